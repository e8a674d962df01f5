#pragma once
// The stage list of a daily or event map on the stage screen: every stage of the map whatever its
// difficulty on its own stage map, and for the chosen stage the map's name and flag (the group's
// first map for the three maps of an event group), the number "1-n", the weather and the drops,
// medals last. It raises nothing: the stage screen reads `_StageInfo` when the battle starts.
#include "campaign/StageDetails.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/json/Types.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Button;
class RawImage;
class Text;
class Transform;
}  // namespace engine

class EventStageMap;
struct Stage_Info;
struct UserStage_Info;

class EventBoard : public engine::Behaviour {
public:
    static constexpr engine::Vec2 kSize{680, 360};

    // The board at the top of `parent`, its top edge at `y`.
    static EventBoard* Create(engine::Transform* parent, float y);

    struct Widgets {
        EventStageMap* _EventStageMap = nullptr;
        engine::Text* _TextCountryName = nullptr;
        engine::RawImage* _Image_MapIcon = nullptr;
        std::array<engine::RawImage*, campaign::kWeatherIcons> _ImageWeather{};
        engine::Text* _Text_StageNum = nullptr;
        std::vector<StageRewardItem*> _StageReward;
    };
    Widgets widgets;

    // Written directly by the stage screen (its set-up and its back button), without the setters.
    std::string m_CountryID;
    engine::Ref<Stage_Info> m_StageInfo;

    const std::string& _CountryID() const { return m_CountryID; }
    void Set_CountryID(const std::string& countryID);
    const engine::Ref<Stage_Info>& _StageInfo() const { return m_StageInfo; }
    void Set_StageInfo(const engine::Ref<Stage_Info>& stageInfo);

    // The map from its first stage.
    void SetInfo();
    // The map with the given stage selected.
    void SetInfo(const engine::Ref<Stage_Info>& stageInfo);
    // Selects the stage at that position among the map's stages; outside the list nothing changes.
    void SetInfo(int index);
    void OnClickStage(int index);

    // The player's rows of the cleared stages of the map (every difficulty), in stage order.
    static std::vector<engine::Ref<UserStage_Info>> GetUserStageList(const std::string& map_id);
    std::vector<engine::Ref<Stage_Info>> Stages() const;
    // The flag a map flies: the three maps of an event group show their group's first map's.
    static std::string FlagOf(const std::string& map_id);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void SetStageInfo(const Stage_Info* stage, int index);
    void SetReward(const Stage_Info& stage);
    // The stage map's fill: it selects a marker (the given stage's, else the first), which comes
    // back as OnClickStage.
    void SetItemOn(const std::vector<engine::Ref<UserStage_Info>>& cleared, const engine::Ref<Stage_Info>& stage);
};
