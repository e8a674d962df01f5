#pragma once
// The detail board of the selected building site: its title, material, costs, the state label,
// which of the four action buttons are offered, the dispatched commander, and while a
// construction or production runs the countdown, the share done and the crystal price of
// finishing it at once. It derives the state by the sites' own rule, except that it counts the
// finish second as already passed.
#include "base/BuildingRules.h"
#include "data/BuildingState.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/json/Types.h"

#include <string>
#include <string_view>

namespace engine {
class Button;
class Image;
class RawImage;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class LocalizedText;
struct Building_Info;
struct UserBuilding_Info;

class SectorBoard : public engine::Behaviour {
public:
    using BUILDINGSTATE = Define::BUILDINGSTATE;

    static constexpr float kWidth = 660;
    static constexpr float kHeight = 300;

    // The board under `parent` at `pos` (anchored at the parent's centre).
    static SectorBoard* Create(engine::Transform* parent, engine::Vec2 pos);

    struct Widgets {
        engine::Button* _ButtonTryBuildNCompl = nullptr;
        LocalizedText* _LocalTryBuildNCompl = nullptr;
        engine::Button* _ButtonTryHarvest = nullptr;
        engine::Button* _ButtonTryInsCompl = nullptr;
        engine::Text* _TextInsCost = nullptr;
        engine::Button* _ButtonTryCancelNDis = nullptr;
        LocalizedText* _LocalTryCancelNDis = nullptr;
        engine::Text* _TextSector = nullptr;
        engine::Text* _TextRemainTime = nullptr;
        engine::RawImage* _ImageItem = nullptr;
        engine::Text* _TextItem = nullptr;
        engine::RectTransform* _CharGroup = nullptr;
        engine::RawImage* _ImageChar = nullptr;
        engine::RectTransform* _GageParent = nullptr;
        LocalizedText* _LocalState = nullptr;
        engine::Text* _TextPercent = nullptr;
        engine::Image* _ImageFill = nullptr;
        engine::RectTransform* _RectMoneyCost = nullptr;
        engine::Text* _TextMoney = nullptr;
        engine::RectTransform* _RectFuelCost = nullptr;
        engine::Text* _TextFuel = nullptr;
    };
    Widgets widgets;

    const engine::Ref<Building_Info>& _BuildingInfo() const { return m_BuildingInfo; }
    void _BuildingInfo(engine::Ref<Building_Info> info);
    BUILDINGSTATE State() const { return m_State; }

    void SetInfo(const engine::Ref<Building_Info>& buildingInfo);
    void SetState(const Building_Info& building, const UserBuilding_Info* user);
    void SetStateShow(const Building_Info& building, const UserBuilding_Info* user);
    static int GetStarCount(const std::string& countryID, const std::string& diff);
    void SetGage(const Building_Info& building, const UserBuilding_Info& user);
    void SetGageData(float totalTime, std::string_view finishTime);
    void SetInstantCost(double remainSec);

protected:
    void Update() override;

private:
    engine::Ref<Building_Info> m_BuildingInfo;
    BUILDINGSTATE m_State = BUILDINGSTATE::none;
    bool deriving_ = false;
};
