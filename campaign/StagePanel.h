#pragma once
// The stage screen: the stages of one map and the press that starts a battle on one of them. A
// campaign map (numbered below 100) shows the stage list with the chosen stage's enemies and fuel
// cost; a daily or event map shows its stage list with the entry box. The start runs the checks
// in a fixed order (inventory room, a deployable commander, then the fuel or the map group's
// entries), records the battle in "PP_BATTLETYPE" and "PP_SELECTSTAGE", lets the story manager
// play what is due at a stage start, and hands over to the loading scene. The screen sends
// nothing: the battle scene reports the start and takes the fuel or the entry.
#include "ui/BasePanel.h"
#include "ui/PanelFeeds.h"

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/json/Types.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

class EventBoard;
class EventInfoBoard;
class GageLoading;
class StageBoard;
class StageEnemyBoard;
class StageTeamInfoBoard;
class TopGoods;
struct Stage_Info;

class StagePanel : public BasePanel, public IStageFeed {
public:
    static constexpr const char* kHelpPage = "pt0012";
    // The campaign part's strip of 680 x 270 for the team summary board: centred, its top edge this
    // far below the top of the screen (under the stage board, above the enemy board).
    static constexpr float kTeamStripTop = -686;
    static constexpr engine::Vec2 kTeamStripSize{680, 270};

    static StagePanel* Create(engine::Transform* parent);

    struct Widgets {
        engine::Button* _ButtonBack = nullptr;
        engine::Button* _ButtonHelp = nullptr;
        TopGoods* _TopGoods = nullptr;
        engine::GameObject* _Obj_Stage = nullptr;
        StageBoard* _StageBoard = nullptr;
        StageEnemyBoard* _EnemyBoard = nullptr;
        StageTeamInfoBoard* _TeamInfoBoard = nullptr;
        engine::Button* _Button_StageStart = nullptr;
        engine::Text* _TextCost = nullptr;
        engine::GameObject* _Obj_Evnet = nullptr;
        EventBoard* _EventBoard = nullptr;
        EventInfoBoard* _EventInfoBoard = nullptr;
        engine::Button* _Button_EventStart = nullptr;
        GageLoading* _Loading = nullptr;
    };
    Widgets widgets;

    // The stage handed in by the opener, then that of the last start press; null after Back.
    engine::Ref<Stage_Info> stage_info;

    const std::string& _CountryID() const { return m_CountryID; }
    // Stores the map and gives it to the board of its part, which shows its first stage.
    void Set_CountryID(const std::string& countryID);

    // BasePanel
    void Init() override;
    void Resume() override;
    void Pause() override {}
    void Open() override;
    void Dismiss() override;
    engine::Routine BackKey() override;

    // IStageFeed: called by PanelManager::OpenStage once the screen is current.
    void SetInfo(const std::string& map_id, const engine::Ref<Stage_Info>& stageInfo) override;

    // Handlers; the tutorial presses the start and the back by these names.
    void OnBattleStartClick();
    void OnBackClick();
    void OnHelpClick();
    void OnChangeStage(const engine::Ref<Stage_Info>& stageInfo);

    void SetBattleCost(const engine::Ref<Stage_Info>& stageInfo);
    // Starts the hand-off to the loading scene unless one is running already.
    void BattleStart();
    // The hand-off is under way (from the start until the loading scene shows its sequence).
    bool IsStarting() const;

private:
    // The start check that refuses the stage, as its alert key; empty when the battle may start.
    static std::string StartRefusal(const Stage_Info& stage);
    engine::Routine BattleStartComplete(engine::Ref<Stage_Info> stageInfo);
    bool CampaignShown() const;

    std::string m_CountryID;
    engine::RoutineHandle m_StartRoutine;
};
