#pragma once
// One slot card of a team: the commander in the slot with the armory he wears, or an empty card
// with a bouncing arrow that invites the player to fill the slot. The formation screen makes six
// and a seventh as the preview of the selected commander; the arena's defence screen uses the
// same card. The card only displays: its host wires its buttons and opens its button group.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class SlideText;

class FormationItemInfo : public engine::Behaviour {
public:
    static constexpr engine::Vec2 kSize{300, 250};
    static constexpr engine::Color color_None{1, 1, 1, 100.0f / 255.0f};
    static constexpr float kArrowRestY = -70;
    static constexpr float kArrowBounceY = -78;
    static constexpr float kArrowScale = 1.5f;
    static constexpr float kArrowLeg = 0.4f;

    // A card under parent, centred on it.
    static FormationItemInfo* Build(engine::Transform* parent, const std::string& name);

    struct Widgets {
        engine::Image* _Image_Default = nullptr;
        engine::Image* _Image_Select = nullptr;
        engine::GameObject* _Info = nullptr;
        engine::RawImage* _Image_ArmoryIllu = nullptr;
        engine::Image* _Image_IlluBack = nullptr;
        engine::Text* _Text_LV = nullptr;
        engine::Text* _Text_BattlePower = nullptr;
        engine::Text* _Text_Type = nullptr;
        SlideText* _SlideText = nullptr;
        engine::Image* _Image_Tile = nullptr;
        engine::RawImage* _Image_BatIcon = nullptr;
        engine::RawImage* _Image_CharIcon = nullptr;
        engine::RawImage* _Image_CharRating = nullptr;
        engine::Text* _Text_CharLV = nullptr;
        engine::GameObject* _NoneImage = nullptr;
        engine::RectTransform* _Arrow = nullptr;
        engine::Button* _Button_Main = nullptr;
        engine::GameObject* _FormButton = nullptr;
        engine::Button* _Button_Release = nullptr;
        engine::Button* _Button_TryChange = nullptr;
    };
    Widgets widgets;

    // The owned commander with that seq, or an empty card for 0. A seq naming no owned commander
    // is an empty card; a commander whose armory rows are missing shows only his own part.
    // Either way the card's buttons close.
    void SetInfo(int char_seq);
    void ArrowPingpong();
    void SetArrowInitPos();
    bool IsEmpty() const;
    // The tile sprite name of the last branch shown ("ti0016" army, "ti0070" navy, "ti0079" air).
    const std::string& tileName() const { return tileName_; }

    void SetTextName(const std::string& name);

private:
    void Empty();
    std::string tileName_;
};
