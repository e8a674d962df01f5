#pragma once
// The battle scene's result screen. Opened by the battle with its outcome, it settles the battle
// with the server (a won stage, and every arena battle; a lost or drawn stage sends nothing),
// folds the answer into the store, plays the outcome's intro and shows the rewards, the stars, one
// record row per own unit and the selected commander with his EXP, then leads on: back to the
// menus, the same stage again or the next one.
//
// Every step is a named handler on the panel and its state is public, so the tutorial and the
// end-to-end runs drive it as a player would.
#include "battle/B_Controller.h"
#include "battle/BattleResult.h"
#include "campaign/CharRecode.h"
#include "campaign/ResultRules.h"
#include "data/EnvelopesActions.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class ItemDetail;
class TopGoods;

namespace engine {
class Button;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace campaign {

class ResultPanelDirector;
class RewardIcon;

class BattleResultPanel : public engine::Behaviour, public battle::IBattleResultPanel {
public:
    using Type = battle::B_Controller::Type;
    using Units = result::Units;
    using CharRows = result::CharRows;

    static constexpr int kRecordRows = 6;
    // The strip has room for eight cells; further groups are not shown (the money and the most
    // frequent drops come first in every answer, and eight kinds already fill the row).
    static constexpr int kRewardCells = 8;
    // From this many groups on the strip takes its content's width.
    static constexpr int kWideStrip = 6;
    static constexpr float kExpTween = 0.2f;

    struct Widgets {
        ResultPanelDirector* _Director = nullptr;
        engine::GameObject* _RectWin = nullptr;
        engine::GameObject* _RectLose = nullptr;
        engine::GameObject* _RectDraw = nullptr;
        TopGoods* _TopGoods = nullptr;
        // Rewards.
        engine::RectTransform* _RewardContent = nullptr;
        ItemDetail* _Detail = nullptr;
        // Records.
        std::array<engine::Transform*, kRecordRows> _RecordHolder{};
        engine::Text* _TextGiveDam = nullptr;
        engine::Text* _TextGetDam = nullptr;
        // The selected commander.
        engine::RawImage* _Image_Character = nullptr;
        engine::RawImage* _Image_CharacterBack = nullptr;
        engine::Button* _Button_Illu = nullptr;
        engine::RawImage* _ImageGrade = nullptr;
        engine::RawImage* _ImageProperty = nullptr;
        engine::Text* _TextLevel = nullptr;
        engine::Text* _TextName = nullptr;
        engine::GameObject* _RectExpGroupInfo = nullptr;
        engine::Text* _TextExpGet = nullptr;
        engine::Text* _TextExp = nullptr;
        engine::Image* _ImageExpFill = nullptr;
        // Arena.
        engine::GameObject* _RectPvPGroup = nullptr;
        engine::Text* _TextGetPT = nullptr;
        engine::Text* _TextTotalPT = nullptr;
        engine::Text* _TextTotalWin = nullptr;
        engine::Text* _TextTotalConWin = nullptr;
        // Buttons and costs.
        engine::GameObject* _RectStageButtonGroup = nullptr;
        engine::GameObject* _RectPvPButtonGroup = nullptr;
        engine::Button* _ButtonBack = nullptr;
        engine::Button* _ButtonReplay = nullptr;
        engine::Button* _ButtonNext = nullptr;
        engine::Button* _ButtonBackPvP = nullptr;
        engine::Button* _ButtonBackMain = nullptr;
        engine::GameObject* _RectCostGroup = nullptr;
        engine::Text* _TextFuelCost = nullptr;
        engine::GameObject* _RectNextCostGroup = nullptr;
        engine::Text* _TextNextFuelCost = nullptr;
    };
    Widgets widgets;

    // The screen, built hidden over the battle screen.
    static BattleResultPanel* Build(engine::Transform* parent);
    // The battle's maker of its result panel (battle::IBattleResultPanel::SetMaker).
    static void Register();

    // --- settlement state ---
    STATE _State = STATE::lose;
    bool m_IsInit = false;
    int m_StarCount = 0;
    std::optional<CharRows> m_Befores;
    std::optional<CharRows> m_Afters;
    std::optional<Units> m_Cmds;
    std::vector<result::RewardGroup> m_GetIDs;
    // The settlement's answer went to an error alert: nothing was applied, and the screen leads
    // back to the menus once the alert is closed.
    bool m_SettleFailed = false;
    // The stage-clear answer was applied (the waiting routine goes on).
    bool m_Applied = false;
    // The arena's points of this battle.
    int m_GetPoint = 0;
    std::array<CharRecode*, kRecordRows> _RecordItem{};
    std::array<RewardIcon*, kRewardCells> _RewardIcon{};
    int m_RewardCount = 0;
    CharRecode* m_SelectedRecode = nullptr;
    // The intro played to its end and the buttons are there.
    bool m_Shown = false;

    // --- battle::IBattleResultPanel ---
    void Open(STATE state) override;
    bool IsShown() const override;

    // --- settlement ---
    void SetInit();
    void SetReset();
    void BattleClear(Type type);
    void SetTypeGroup(Type type);
    std::string GetCharSeqJson() const;
    std::string GetStageMissionJson();
    int GetMissionResult(const StageMission_Info& mission) const;
    Units SetCommand(const CharRows* afters);
    void SpecialShopOpen();
    // The stage-clear answer (ErrorCode 100), in its order: money, the five lists, the current
    // stage, the unlock notices, the cleared-stage row, the EXP rows, the units, the rewards.
    void ApplyStageClear(const StageClear_Rp& rp, const engine::Ref<Stage_Info>& stage);
    void ApplyPvpEnd(const PvpEnd_Rp& rp);

    // --- presentation ---
    void SetInfo(STATE state, const std::optional<CharRows>& befores, const std::optional<CharRows>& afters,
                 const std::optional<Units>& cmds, const std::vector<result::RewardGroup>& getIDs);
    void SetInfo(STATE state, const std::optional<Units>& cmds, int getPoint, const engine::Ref<UserPvp_Info>& pvpInfo);
    void SetEmblem(STATE state);
    void SetTopInfo();
    void SetRewardInfo(const std::vector<result::RewardGroup>& getIDs);
    void SetRecordInfo(const CharRows* befores, const Units* cmds);
    void SetMVP(const Units* cmds);
    void OnChangeCharInfo(battle::BattleUnit* cmd, CharRecode* recode);
    void SetSelect(CharRecode* recode);
    void SetSelect(const battle::BattleUnit* cmd);
    void SetCharInfo(const UserCharInven_Info& row);
    void SetExpInfo(const StageClearChar_Info* before, const UserCharInven_Info& after);
    void SetGetInfo(int point);
    void SetTotalInfo(const UserPvp_Info& pvpInfo);
    void SetPvPInfo(int point, const UserPvp_Info& pvpInfo);
    void SetDetailInfo(engine::RectTransform* cell, const std::string& id);
    void ResetDetail();

    // --- navigation ---
    void OnClickBackButton();
    void OnClickReplayButton();
    void OnClickNextButton();
    void OnClickBackPvPButton();
    void OnClickBackMainButton();
    bool CheckEnterStage(const Stage_Info& stage, bool isNext, const result::NextStage& next);
    bool CheckHaveProperty(const Stage_Info& stage) const;
    void SetNextButton();

    // The battle this screen belongs to.
    battle::B_Controller* Controller() const { return battle::B_Controller::instance(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine BattleClearComplete(engine::Ref<Stage_Info> stageInfo);
    engine::Routine PvPClearComplete();
    engine::Routine IntroOpening();
    engine::Routine StageIntro();
    engine::Routine PvPIntro();
    engine::Routine SetCharIllInfo(std::string char_id);
    void SetExpRoutine(const result::ExpShow& show);
    // Records the stage for the battle scene and reloads it (sequence 3).
    void EnterStage(const Stage_Info& stage);
    engine::Routine BattleStartComplete();
    engine::Routine DelayLoad(int type);
    void PlayIntroSound();
    void Alert(const std::string& key);
    Units OwnUnits() const;
    engine::Ref<Stage_Info> BattleStage() const;
    bool IsStage() const;

    engine::RoutineHandle m_Intro;
    engine::RoutineHandle m_CharIllRoutine;
    engine::RoutineHandle m_ExpRoutine;
    engine::RoutineHandle m_Settle;
    engine::Ref<UserPvp_Info> m_PvpInfo;
};

}  // namespace campaign
