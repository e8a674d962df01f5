#pragma once
// One campaign country's progress on the base screen: its small map, its name, the share of its
// normal stages cleared (gauge and percentage), the stars won on normal and on hard stages, a word
// on the selected building slot, and a button to the country's stage screen. The texts follow the
// country when it is written, not later changes of the store.
#include "data/BuildingState.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/json/Types.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class RawImage;
class Text;
class Transform;
}  // namespace engine

struct Country_Info;
struct UserStage_Info;

class CountryInfoBoard : public engine::Behaviour {
public:
    static constexpr float kWidth = 660;
    static constexpr float kHeight = 230;

    // The board under `parent` at `pos` (anchored at the parent's centre).
    static CountryInfoBoard* Create(engine::Transform* parent, engine::Vec2 pos);

    struct Widgets {
        engine::RawImage* _ImageCountry = nullptr;
        engine::Image* _ImageGage = nullptr;
        engine::Text* _TextPercent = nullptr;
        engine::Text* _TextHardStar = nullptr;
        engine::Text* _TextNormalStar = nullptr;
        engine::Text* _TextName = nullptr;
        // The state word; `_LocalPhrase` is the phrase it shows.
        engine::Text* _LocalWord = nullptr;
        engine::Button* _ButtonTryBattleReady = nullptr;
    };
    Widgets widgets;
    std::string _LocalPhrase;

    const engine::Ref<Country_Info>& CountryInfo() const { return m_CountryInfo; }
    void CountryInfo(const engine::Ref<Country_Info>& info);

    void SetInfo();
    // A value of Define::BUILDINGSTATE; any other value leaves the word as it is.
    void SetWord(int state);
    void SetWord(Define::BUILDINGSTATE state) { SetWord(static_cast<int>(state)); }
    void OnTryBattleReadyClick();

    static std::vector<engine::Ref<UserStage_Info>> GetUserNormalStageList(const std::string& mapID);
    static std::vector<engine::Ref<UserStage_Info>> GetUserStageList(const std::string& mapID);
    static int GetStarCount(const std::string& countryID, const std::string& diff);

protected:
    void Awake() override;

private:
    engine::Ref<Country_Info> m_CountryInfo;
};
