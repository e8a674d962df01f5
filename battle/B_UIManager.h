#pragma once
// The battle screen's hub: the canvas with its tile and unit layers, the map, the weather, the
// overlay that lifts the tiles of interest, the selection state of the player's taps (deployment
// and order targeting), the order lines, the battle's own alerts, the popups' slides and the back
// key. It keeps no per-turn logic: the step machine and the order actions call it.
#include "battle/HexTileMap.h"
#include "battle/Side.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/json/Types.h"
#include "net/Services.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Weather_Info;
struct StageMap_Info;
struct Skill_Info;
class ItemExplainPopup;
class OneButtonAlert;

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Fog::Vision {
class VisionSystem;
}

namespace battle {

class ArrowRenderer;
class AttackCheckPop;
class AutoPop;
class AttackCutscene;
class BattleFlow;
class BattleReadyPop;
class BattleUnit;
class BottomInfo;
class SideEnemyInfo;
class IStageMissionBoard;
class BroadCast;
class Talk;
class B_Result;
class B_Log;
class DeployPanel;
class DeployPop;
class DeployTilePop;
class HexTile;
class PausePop;
class TileSelectPop;
class TopInfo;
struct Battle_Info;
struct ColorAdjustMaterial;

// The battle's plain alert: one text and one button.
struct PlainAlert {
    engine::GameObject* root = nullptr;
    engine::Text* text = nullptr;
    engine::Button* button = nullptr;
};

class B_UIManager : public engine::Behaviour, public net::BattleAlerts {
public:
    // Anchored x of the side popups when shown, and of all three when slid out.
    static constexpr float kDeployPopX = 101.8f;
    static constexpr float kTileSelectPopX = 110;
    static constexpr float kBattleReadyPopX = 110.5f;
    static constexpr float kHiddenX = 620;
    static constexpr float kSlideSeconds = 0.1f;
    static constexpr float kOverlaySeconds = 0.3f;

    // --- weather ---
    engine::GameObject* _Rain = nullptr;
    engine::GameObject* _Snow = nullptr;
    engine::GameObject* _Cloud = nullptr;
    // Hidden and shown again for every flash of a thunderstorm.
    engine::GameObject* _Thunder = nullptr;
    // Flashes shown so far (the thunder routine's count, for what watches the storm).
    int thunderFlashes = 0;

    // --- map and layers ---
    engine::Transform* _StandardTile = nullptr;
    engine::Transform* _UnitLayer = nullptr;
    HexTileMap* _HexTileMap = nullptr;
    engine::Ref<Weather_Info> weather;
    // The overlay over the map and the two side layers that put a side's tiles above or below it.
    engine::Image* _Block01 = nullptr;
    engine::Transform* _EnemyTile = nullptr;
    engine::Transform* _AlianceTile = nullptr;
    engine::CanvasGroup* _EnemyTileBottom = nullptr;
    engine::CanvasGroup* _AlianceTileBottom = nullptr;
    // Where a selected tile and its unit are lifted to; the second overlay of the deployment.
    engine::Transform* _TopTileLayer = nullptr;
    engine::GameObject* _Block02 = nullptr;
    engine::Transform* _Line_Layer = nullptr;
    // Where a unit carried by a long press draws, over the rest of the field.
    engine::Transform* _Accuracy_Layer = nullptr;
    // One drawn line per queued order, by the order's idx.
    std::map<int, engine::GameObject*> list_Battleline;

    // --- the selection of the player's taps ---
    // Deployment: the own tile tapped last; targeting: the unit being given an order.
    HexTile* select_tile = nullptr;
    // Deployment: the enemy tile tapped last; targeting: the target of the order being edited.
    HexTile* target_tile = nullptr;
    int select_weapon_idx = 0;
    // The skill being aimed, none otherwise.
    engine::Ref<Skill_Info> select_skill;
    // A long press is under way: clicks on tiles are ignored.
    bool isLong = false;

    // --- popups, HUD and alerts ---
    DeployPop* _DeployPop = nullptr;
    DeployTilePop* _DeployTilePop = nullptr;
    DeployPanel* _DeployPanel = nullptr;
    TileSelectPop* _TileSelectPop = nullptr;
    AttackCheckPop* _AttackCheckPop = nullptr;
    BattleReadyPop* _BattleReadyPop = nullptr;
    BottomInfo* _BottomInfo = nullptr;
    TopInfo* _TopInfo = nullptr;
    // The enemy counter of stage battles; none until the screen has its top bar.
    SideEnemyInfo* _SideEnemyInfo = nullptr;
    // The stage's star missions; none without the campaign's board.
    IStageMissionBoard* _BattleMission = nullptr;
    // The back key reaches these two by their handlers' names while they are shown.
    AutoPop* _AutoPop = nullptr;
    PausePop* _PausePop = nullptr;
    ItemExplainPopup* _ItemExplainPopup = nullptr;
    PlainAlert _Obj_Alert;
    OneButtonAlert* _OneButtonAlert = nullptr;
    // The text keys the two alerts show now (empty: their message is shown as it came).
    std::string alertKey;
    std::string oneButtonAlertKey;
    // Particle groups hidden while popups cover the field, with the count of nested requests.
    std::vector<engine::GameObject*> _EffectGroup;
    int m_StackCount = 0;
    // The colour-adjust material the HUD's marks pulse with (a copy each); none: no pulse.
    std::shared_ptr<ColorAdjustMaterial> _HSBCMat;

    // The fog of war: in force exactly while its object is shown (fog and night weathers).
    Fog::Vision::VisionSystem* _VisionSystem = nullptr;
    // The battle ticker; none in a battle built without its screen.
    BroadCast* _BroadCast = nullptr;

    // --- speech bubbles ---
    // Their layer over the field; none in a battle built without its screen (no bubble is made).
    engine::Transform* _Talk_Layer = nullptr;
    // The name of a unit's bubble while it is shown: "{0}_talk" with the unit object's identity.
    static std::string TalkName(const BattleUnit& unit);
    // A bubble at the unit saying the line, framed by the unit's side; none without the layer.
    Talk* MakeTalk(BattleUnit* unit, const std::string& text);
    // The scene's own result screen and log window: built hidden, opened by nothing in the
    // battle's flow (the outcome goes to the result panel; nothing writes to the log).
    B_Result* _Result = nullptr;
    B_Log* _Log = nullptr;

    // --- cut-ins, the aiming arrow, order lines and the flow strip (none without the screen) ---
    AttackCutscene* _AttackCutscene = nullptr;
    // Lies in its own space under the line layer, whose unit is kArrowUnit field units.
    ArrowRenderer* _ArrowRenderer = nullptr;
    BattleFlow* _BattleFlow = nullptr;
    // The order lines' templates: the standard one and the yellow one of skill orders. Without
    // them a plain line of the same look is made.
    engine::TemplateBuilder _LineTemplate;
    engine::TemplateBuilder _YellowLineTemplate;
    static constexpr float kArrowUnit = 100;
    // Grows the aiming arrow from one tile to another.
    void DrawAimArrow(HexTile* from, HexTile* to);
    void DismissAimArrow();

    // --- map and weather ---
    void SetWeather(const engine::Ref<Weather_Info>& weather_info);
    // The look of one of the record's three weathers.
    void SetWE(const std::string& weather_id);
    bool FogOfWarOn() const;
    void SetTileMap(const engine::Ref<StageMap_Info>& map_info);
    void RefreshAllTile();
    void RefreshAllTileColors() { RefreshAllTile(); }
    void MoveTiles(Side side);
    void MoveTilesToInit();
    void ActiveBlock01(bool active, float seconds);
    // 1: own zone above the overlay; 2: enemy zone above, own below; 3: both above.
    void SetBlockSibling(int type);
    BattleUnit* InstantiateCommand(Side side);

    // --- popup slides ---
    void ShowDeployPop(float delay);
    void HideDeployPop();
    void ShowTileSelectPop(HexTile* tile, float delay);
    void HideTileSelectPop();
    void ShowBattleReadyPop(float delay);
    void HideBattleReadyPop();
    void OpenDeployPanel(HexTile* tile);

    // --- selection ---
    void SelectTile(HexTile* tile);
    void DeselectTile();
    void SelectTile_Deploy(HexTile* tile);
    void DeselectTile_Deploy();
    void FixedSelectTile_Battle(HexTile* tile);
    void DeselectTile_Battle();
    void SetSelectAliansTile(HexTile* tile);
    void SetSelectEnemyTile(HexTile* tile);
    // Puts a lifted tile and its unit back and re-tints the map; none only re-tints.
    void Deselect(HexTile* tile);
    void DeselectTargetTile();
    void ColorTargetTile(BattleUnit* unit);

    // --- order lines ---
    void AddBattleLine(const Battle_Info& order);
    void AddBattleLine(const Battle_Info& order, HexTile* target);
    void RemoveBattleLine(const Battle_Info& order);
    void ClearBattleLine();

    // --- alerts (the server client's in a battle) and effects ---
    void OpenAlert(const std::string& phrase, const std::string& msg) override;
    void OpenOneButtonAlert(const std::string& phrase, const std::string& msg) override;
    int OneButtonAlertAnswer() const override;
    void SetAlertToSession() override;
    // Somebody can show the step machine's alerts: the battle's own, else the registered one.
    bool CanAlert() const;
    // The one-button alert is answered, or there is none to wait for.
    bool AlertClosed() const;
    void SetEffectActive(bool active);
    void OpenItemExplainPopup(const std::string& id);
    // The plain alert's button: hides it and runs the one-time action, if one is set.
    void AlertButtonClick();

    // The back key's case for what is shown now, first match wins; see HandleBackKey.
    enum class BackCase { AutoPop, PlainAlert, OneButtonAlert, ItemPopup, DeployPanel, PausePop, Pause };
    BackCase CurrentBackCase() const;
    // Acts on the back key as if it went down now (the tutorial's gates are the caller's).
    void HandleBackKey();
    // The tutorial lets the back key act: finished far enough and not running a scripted step.
    static bool BackKeyAllowed();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine ThunderRoutine();
    void Slide(engine::GameObject* popup, bool show, float x, float delay, std::function<void()> after = {});
    static bool Shown(const engine::GameObject* o);
    net::BattleAlerts* previousAlerts_ = nullptr;
    bool registered_ = false;
    std::function<void()> alertAction_;
};

// The battle's UI manager, or none outside a battle.
B_UIManager* BattleUI();

}  // namespace battle
