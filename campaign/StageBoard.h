#pragma once
// The campaign half of the stage screen for one country map: its stages of one difficulty on the
// stage map, the normal/hard switch, and for the chosen stage its name, flag and number, weather,
// drops and three star missions with the ones met. For the map and difficulty as a whole it shows
// the share of cleared stages, the star total and the box of the three star rewards (10, 20 and 30
// stars), which the player claims from the server. Every pick raises `_OnChangeStage`, on which the
// stage screen updates its enemy board and its fuel cost.
//
// One difficulty is read everywhere: CheckDiff(). The lists, the toggles, the reward icons, the
// reward box and the claim all take its answer, so the box never offers the rewards of another
// difficulty than the stages shown.
#include "campaign/StageDetails.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/json/Types.h"
#include "engine/ui/Event.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class Sprite;
class Text;
class Toggle;
class Transform;
}  // namespace engine

class StageMap;
struct MailPopupItem;
struct Stage_Info;
struct StageMissRwd_Info;
struct UserStage_Info;
struct UserStageMissRwd_Info;
struct UserMissRwdGet_Rp;

class StageBoard : public engine::Behaviour {
public:
    static constexpr int kMaxStages = 10;
    static constexpr int kMissions = 3;
    static constexpr engine::Vec2 kSize{680, 500};
    // The reward icons of the box: 80 wide, 90 apart.
    static constexpr float kIconWidth = 80;
    static constexpr float kIconStep = 90;

    // The board at the top of `parent`, its top edge at `y`.
    static StageBoard* Create(engine::Transform* parent, float y);

    struct MissionIcon {
        engine::Image* _ImageNotGet = nullptr;
        engine::RawImage* _ImageItem = nullptr;
        engine::Text* _Text_Amount = nullptr;
        engine::Text* _TextCount = nullptr;
        engine::RectTransform* _RectClear = nullptr;
    };

    struct Widgets {
        StageMap* _StageMap = nullptr;
        engine::Text* _TextPercent = nullptr;
        engine::Image* _ImageGage = nullptr;
        engine::Text* _TextCountryName = nullptr;
        engine::Text* _Text_Stage = nullptr;
        engine::RawImage* _Image_MapIcon = nullptr;
        std::array<engine::RawImage*, campaign::kWeatherIcons> _ImageWeather{};
        engine::Text* _Text_StageNum = nullptr;
        engine::Toggle* _ToggleNormal = nullptr;
        engine::Toggle* _ToggleHard = nullptr;
        std::array<engine::Text*, kMissions> _MissionContent{};
        std::vector<engine::Image*> _Image_MissionStar;
        std::array<engine::Image*, kMissions> _ImageMissionClear{};
        engine::Text* _TextStarCount = nullptr;
        engine::Button* _Button_Reward = nullptr;
        engine::RectTransform* _RewardAbleEffect = nullptr;
        engine::Button* _Button_Get = nullptr;
        engine::RectTransform* _GetAbleEffect = nullptr;
        engine::GameObject* _RewardBox = nullptr;
        std::array<MissionIcon, 3> _MissionIcons{};
        engine::RectTransform* _RectRewardContent = nullptr;
        engine::Image* _Image_StageStar = nullptr;
        std::vector<StageRewardItem*> _StageReward;
        std::shared_ptr<engine::Sprite> _Sprite_NomalStar;
        std::shared_ptr<engine::Sprite> _Sprite_HardStar;
    };
    Widgets widgets;

    // A stage was picked (also when the board picks one itself on showing a map).
    engine::Event<const engine::Ref<Stage_Info>&> _OnChangeStage;

    std::string m_CountryID;
    engine::Ref<Stage_Info> m_StageInfo;

    const std::string& _CountryID() const { return m_CountryID; }
    // Stores the map and shows it from its first stage.
    void Set_CountryID(const std::string& countryID);
    const engine::Ref<Stage_Info>& _StageInfo() const { return m_StageInfo; }
    // Stores the stage and shows the map with it selected.
    void Set_StageInfo(const engine::Ref<Stage_Info>& stageInfo);

    void SetInfo(const std::string& countryID);
    void SetInfo(const std::string& countryID, const engine::Ref<Stage_Info>& stageInfo);
    // Selects the stage at that position of the map's stages of the difficulty in force and
    // refreshes every detail; an index outside the list changes nothing.
    void SetInfo(int index);
    // A marker picked on the map: the selection, then `_OnChangeStage`.
    void OnClickStage(int index);
    // The three star-reward icons of the map at the difficulty in force.
    void InitMissionReward(const std::string& m_id);

    void OnNomalValueChange(bool value);
    void OnHardValueChange(bool value);
    // Opens the reward box while it is closed, closes it otherwise.
    void RewardClick();
    // Claims the star rewards due: one claim at a time.
    void GetClick();
    bool IsClaiming() const;

    // The difficulty in force: the preference while no stage is shown; afterwards hard only when
    // the shown stage's map has all ten normal stages cleared and the preference asks for hard.
    std::string CheckDiff() const;
    // The player's rows of the cleared stages of the map at that difficulty, in stage order.
    static std::vector<engine::Ref<UserStage_Info>> GetUserStageList(const std::string& mapID, const std::string& diff);
    static int GetStarCount(const std::vector<engine::Ref<UserStage_Info>>& list);
    // The stages of the shown map at the difficulty in force.
    std::vector<engine::Ref<Stage_Info>> Stages() const;

    // Where the claim frame of the open box stands, by the star total and the claims at 10, 20 and
    // 30: the claimable icons from the first one on; nothing when no claim is due.
    struct Frame {
        float x = 0;
        float width = 0;
        bool operator==(const Frame&) const = default;
    };
    static std::optional<Frame> ClaimFrame(int stars, bool got10, bool got20, bool got30);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void InitDifficulty(const std::string& map_id);
    void SetDifficulty();
    void SetStageInfo(const Stage_Info* stage, int index);
    void SetGage(int count);
    void SetMissionContent(const Stage_Info& stage);
    void SetMissionCurrent(const Stage_Info* stage, const UserStageMissRwd_Info* claim,
                           const std::vector<engine::Ref<UserStage_Info>>& cleared);
    void SetMissionClear(const Stage_Info* stage);
    void SetMissionReward(const UserStageMissRwd_Info* claim);
    void SetRewardButton(const UserStageMissRwd_Info* claim, const std::vector<engine::Ref<UserStage_Info>>& cleared);
    void SetMissionStarGetCount(const std::vector<engine::Ref<UserStage_Info>>& cleared);
    void SetGetButton();
    void SetStageReward(const Stage_Info& stage);
    void SetStarSprite(const std::string& diff);
    // The stage map's fill: it selects a marker (the given stage's, else the first), which comes
    // back as OnClickStage.
    void SetItemOn(const std::vector<engine::Ref<UserStage_Info>>& cleared, const std::string& diff,
                   const engine::Ref<Stage_Info>& stage);
    void SetRewardLabel(const char* key);
    // A difficulty switched on: stored, then the map shown from its first stage at it.
    void ChooseDiff(const std::string& d);

    engine::Routine TryRewardGet(std::string map_id, std::string diff);
    // The claim's answer applied to the store: the account row, the claim row, the popup list.
    void ApplyRewardGet(const UserMissRwdGet_Rp& rp, const std::string& map_id, const std::string& diff);

    engine::RoutineHandle m_ClaimRoutine;
};
