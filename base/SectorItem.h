#pragma once
// One building site of a country's base: its state from the tables, the player's row, the
// country's stars and the server clock; the face of that state, the countdown and gauge of a
// running construction or production, and the amount the building yields.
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

class BuildingEff;
class LocalizedText;
struct Building_Info;
struct UserBuilding_Info;

class SectorItem : public engine::Behaviour {
public:
    using BUILDINGSTATE = Define::BUILDINGSTATE;

    static constexpr float kWidth = 150;
    static constexpr float kHeight = 190;
    static constexpr engine::Color kMore{0, 1, 0, 1};
    static constexpr engine::Color kPlain{1, 1, 1, 1};

    // The site under `parent` at `pos` (anchored at the parent's centre).
    static SectorItem* Create(engine::Transform* parent, engine::Vec2 pos);

    struct Widgets {
        engine::Button* _ButtonSector = nullptr;
        engine::Image* _ImageButton = nullptr;
        engine::RawImage* _Image_Select = nullptr;
        engine::RectTransform* _UnlockParent = nullptr;
        engine::RectTransform* _LockParent = nullptr;
        engine::RectTransform* _RectBuildAbleParent = nullptr;
        engine::Image* _ImageFill = nullptr;
        engine::Text* _TextTime = nullptr;
        engine::Text* _TextState = nullptr;
        LocalizedText* _LocalState = nullptr;
        engine::RawImage* _ImageItem = nullptr;
        engine::Text* _textCount = nullptr;
        engine::Image* _ImageDeco = nullptr;
        BuildingEff* _Effect = nullptr;
        engine::Text* _TextStar = nullptr;
    };
    Widgets widgets;
    engine::Color _ColorHarvest{1, 0.55f, 0.16f, 1};
    engine::Color _ColorWait{0.55f, 0.8f, 1, 1};

    // The last derived state; the host writes none for a site its country lacks.
    BUILDINGSTATE _State = BUILDINGSTATE::none;

    const engine::Ref<Building_Info>& _BuildingInfo() const { return m_BuildingInfo; }
    void _BuildingInfo(engine::Ref<Building_Info> info);

    void SetInfo(const engine::Ref<Building_Info>& info);
    void SetState(const Building_Info* building, const UserBuilding_Info* user);
    static int GetStarCount(const std::string& countryID, const std::string& diff);
    void SetItemCount(const Building_Info* building, const UserBuilding_Info* user);
    void SetStateShow(const Building_Info* building);
    void SetColor(engine::Color color);
    void SetGage(const Building_Info* building, const UserBuilding_Info* user, BUILDINGSTATE state);
    void SetGateData(float totalTime, std::string_view finishTime);

protected:
    void Update() override;

private:
    engine::Ref<Building_Info> m_BuildingInfo;
    bool deriving_ = false;
    base::RedrawGate redraw_;
};
