#pragma once
// One reward cell of the mail reward popup; a tap explains the item.
#include "engine/core/Behaviour.h"
#include "engine/render/Texture.h"
#include "ui/MailPopupItem.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class GameObject;
class RawImage;
class Text;
class Transform;
}  // namespace engine

class GetItemItem : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "GetItemItem";
    static GetItemItem* Build(engine::Transform* parent);

    engine::GameObject* _This = nullptr;
    engine::Button* _Button = nullptr;
    engine::RawImage* _Image_Background = nullptr;
    engine::RawImage* _Image_Item = nullptr;
    engine::RawImage* _Image_Char = nullptr;
    engine::Text* _Text_Amount = nullptr;
    std::shared_ptr<engine::Texture2D> _Texture_None;
    std::shared_ptr<engine::Texture2D> _Texture_Ar;
    std::string item_id;

    // Null hides the cell.
    void SetInfo(const MailPopupItem* item);
    void ButtonClick();

    void Awake() override;
};
