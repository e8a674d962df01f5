#pragma once
// The small detail box of one item id, shown while a reward icon is held.
#include "engine/core/Behaviour.h"

#include <string>

namespace engine {
class RawImage;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class ItemDetail : public engine::Behaviour {
public:
    static constexpr int kContentFontSize = 14;
    // Built hidden.
    static ItemDetail* Build(engine::Transform* parent);

    engine::RectTransform* _Parent = nullptr;
    engine::RawImage* _Image_Icon = nullptr;
    engine::RawImage* _Image_rating = nullptr;
    engine::Text* _Text_Name = nullptr;
    engine::Text* _Text_Content = nullptr;
    engine::Text* _Text_Count = nullptr;

    // An id of another family leaves the box as it was, but for the content size.
    void SetInfo(const std::string& itemID);
};
