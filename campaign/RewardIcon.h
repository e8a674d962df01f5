#pragma once
// A reward cell of the result screen: the item's icon, its grade badge where the item has one and
// the count. A tap explains the item in the battle's own popup; holding the cell shows the small
// detail box above it until the finger lifts.
#include "engine/core/Behaviour.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class RawImage;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class LongButton;

namespace campaign {

class RewardIcon : public engine::Behaviour {
public:
    static constexpr float kSize = 96;

    engine::RectTransform* _Parent = nullptr;
    engine::RawImage* _Image_Item = nullptr;
    engine::RawImage* _Image_Rating = nullptr;
    engine::Text* _Text_Count = nullptr;
    LongButton* _Button = nullptr;
    std::string m_id;

    std::function<void(engine::RectTransform* cell, const std::string& id)> OnSetDetail;
    std::function<void()> OnReSetDetail;

    static RewardIcon* Build(engine::Transform* parent);

    // The icon by the id's family ("sc" material, "ch" commander, "ar" armory, "bm", "bp"
    // blueprint, "md" medal) and the count with thousands separators; an unknown family hides
    // the cell.
    void SetInfo(const std::string& dataID, int64_t ea);

    void OnClick();
};

}  // namespace campaign
