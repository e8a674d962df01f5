#pragma once
// A scripted player for smoke runs: taps through the start-up (the guest start, every OK, agree and
// close, the session-lost popup's included, the touch to start) with real touches, reports the
// home screen once it shows, and then quits. What the run ends with tells a smoke run how it went:
// 0 on the home screen, the game's own status when it quit on the way (maintenance, no server),
// and kExitAutoplayUnfinished when it found nothing to press for kStuckSeconds of wall time.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "ui/Define_Panel.h"

#include <functional>
#include <string>

class MainPanel;
class StagePanel;
class WorldItem;
class WorldMap;
namespace campaign {
class BattleResultPanel;
}
namespace engine {
class Button;
class GameObject;
}

namespace app {

class AutoPlay : public engine::Behaviour {
public:
    // A kept object carrying the player.
    static AutoPlay* Create();

    void Update() override;

    static constexpr double kStuckSeconds = 180;
    // The home screen was reported in this process.
    static bool ReachedHome();
    // What takes the window's picture mid-run (the road's result screen); none: no picture.
    static void SetCapture(std::function<void()> capture);

    // The home screen, when it is up and shown.
    static MainPanel* Home();
    // "home screen: <nick> LV.<n> money <m> crystal <c>", from the screen's own texts.
    static std::string Describe(const MainPanel& home);
    // The button a player would press next: the guest start, or the topmost OK, agree or close.
    static engine::Button* NextButton();
    // Types `nick` into the first-nickname popup when it is shown with an empty field.
    static void FillNickname(const std::string& nick);
    static constexpr const char* kNickname = "Captain";
    // Setting naming what to open from the home screen before quitting: "settings" presses the
    // settings button of the currency bar, "commanders" the home screen's commander button,
    // "armory" its armory button; "armory-growth" goes on to the growth board of the first armory
    // that can gain levels and takes the automatic choice; "armory-enhance" goes on to the
    // enhancement screen of the armory shown first; "formation" the formation button;
    // "deploy", in a battle started on its own by hand, taps an own tile and its popup's deploy
    // button and quits once the deployment panel is up; "battle-result", in a battle started on
    // its own and played to its end, shows the battle scene's own result screen with that battle's
    // damage dealt and taken, in place of the result panel, and quits once it has settled;
    // "pause", in a battle started on its own with automatic play, presses the top bar's pause
    // button once the first turn plays and quits once the pause popup has settled.
    // "ready" and "orders", in a battle started on its own by hand, deploy automatically through
    // the deployment popup and its panel, complete the deployment and give the first own unit an
    // attack on the first enemy; "ready" quits with the ready popup back, "orders" once a second
    // own unit is selected and the unit bar shows it.
    // "base" selects the first country's marker on the world map and presses its box's base button,
    // and quits once that country's base screen has settled.
    // "battle-choice" presses the home screen's battle button and quits once the battle-mode menu
    // has settled; "stage" goes on through the menu's start to the stage screen of the latest stage.
    // "first-stage" plays the main road: through the battle-mode menu and the stage screen into
    // the latest stage, deployed and fought automatically, to the settled result screen (whose
    // picture the capture takes) and back through the stage screen to the home screen.
    static constexpr const char* kOpenSetting = "autoplay.open";

private:
    // The settings popup is the top of the popup stack and shown.
    static bool SettingsShown();
    // The commander screen is the current panel and shown.
    static bool CommandersShown();
    static bool PanelShown(Define::Panel which);
    // The campaign's result screen once its intro has played and its buttons are there.
    static campaign::BattleResultPanel* SettledResult();
    // The stage screen when it is the current panel and shown.
    static StagePanel* ShownStage();
    // Presses the button when nothing covers it, and quits kSettleSeconds after `shown` holds.
    void OpenFromHome(const MainPanel* home, engine::Button* button, bool shown, const char* what, double now);
    static constexpr double kSettleSeconds = 1.5;
    // Touches the widget's centre when nothing covers it; false when something does.
    bool Touch(const engine::GameObject* widget);
    void OpenDeployPanel(double now);
    // At the battle's outcome, the scene's own result screen with the battle's figures.
    void OpenBattleResult(double now);
    // The campaign's result screen once a battle started on its own has ended on it.
    void OpenResultScreen(double now);
    // In the first turn's playback, the top bar's pause button.
    void OpenPausePopup(double now);
    // One step of the way from the deployment to an order given (and another unit selected).
    void BattleOrders(double now, bool selectAnother);
    // The next thing a player would touch, as a screen point; false when there is nothing.
    static bool NextTouch(engine::Vec2* point);
    // One step of the way to the growth board with materials chosen, then the quit.
    void ArmoryGrowth(double now);
    // From the armory screen to the enhancement screen of the armory it shows.
    void ArmoryEnhance(double now);
    // One step of the way from the commander list to the training board with an ability chosen.
    void TacticalTraining(double now);
    // On the stage screen of a country or an event map: the campaign board's star-reward box
    // opened when a reward is due, then the quit.
    void StageBoards(bool campaign, double now);
    int workStep_ = 0;
    // From home: the world map's marker of the last played country selected, its box unrolled
    // (world-map); or the first event group's marker selected and its battle button pressed, on to
    // the event stage chooser (event-stage).
    void WorldMapStep(const MainPanel* home, bool toChooser, double now);
    // The world map's marker brought into view and touched.
    void SelectMarker(WorldMap* map, WorldItem* item);
    // From home: the first country's marker selected, its box's base button pressed, on to that
    // country's base screen (base).
    void BaseStep(const MainPanel* home, double now);
    // At that base: its third site's dispatch screen (dispatch-screen).
    void DispatchScreenStep(double now);
    static constexpr const char* kBaseCountry = "mp0001";
    // One step of the road through the first stage; false while the start-up still plays.
    bool FirstStage(double now);
    void AdvanceRoad(int step);
    static void MarkReachedHome();
    int roadStep_ = 0;
    double roadStepAt_ = 0;
    double roadStepSince_ = 0;
    double startPressedAt_ = 0;

    double wait_ = 0;
    double homeSeen_ = -1;
    double idleSince_ = -1;
    double openedAt_ = -1;
    // When the battle step the scripted player waits in was first seen.
    double battleStepSeen_ = -1;
    bool describedHome_ = false;
    bool fingerDown_ = false;
    engine::Vec2 point_;
};

}  // namespace app
