#pragma once
// A material slot of the tactical-training screen (a tap explains the material), and the plain
// widget group of an armory slot of the armory growth screen. Their owners fill the widgets.
#include "engine/core/Behaviour.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class RawImage;
class RectTransform;
class Text;
}  // namespace engine

class MaterialInfo : public engine::Behaviour {
public:
    std::string m_id;
    engine::GameObject* None = nullptr;
    engine::GameObject* Be = nullptr;
    engine::RawImage* _Image_Icon = nullptr;
    engine::Button* _ButtonItem = nullptr;
    engine::Text* _Text_Amount = nullptr;
    // Material names of the icon: greyed out, and empty slot.
    std::string _Gray;
    std::string _None;

    void Start() override;
    // Nothing for an empty slot ("0" or no id).
    void OnClick();
};

struct MaterialArmIcon {
    engine::RectTransform* _Parent = nullptr;
    engine::Button* _Button = nullptr;
    engine::RawImage* _ImageBack = nullptr;
    engine::RawImage* _ImageIcon = nullptr;
    engine::RawImage* _ImageGrade = nullptr;
    engine::Text* _Text_Level = nullptr;
};
