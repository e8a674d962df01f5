#pragma once
// One ability cell of the tactical-training board: background, selection frame, the can't-learn
// overlay, the ability's icon, level, name and explanation, or the lock with its level. The board
// fills it; hidden, it returns to its plain state (content shown, lock and overlay off).
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/json/Types.h"

#include <array>

namespace engine {
class Button;
class GameObject;
class Image;
class RawImage;
class Text;
class Transform;
}  // namespace engine

struct CharacterTacticalTrainingAbility_Info;

class TTAInfo : public engine::Behaviour {
public:
    static constexpr engine::Vec2 kSize{210, 100};
    static TTAInfo* Build(engine::Transform* parent);

    struct Widgets {
        engine::GameObject* _Parent = nullptr;
        engine::Image* _Background = nullptr;
        engine::GameObject* _Image_Select = nullptr;
        engine::GameObject* _Image_CantLearn = nullptr;
        engine::Button* _Button = nullptr;
        engine::GameObject* _Info = nullptr;
        engine::RawImage* _Image = nullptr;
        engine::Text* _Text_Lv = nullptr;
        engine::Text* _Text_Name = nullptr;
        engine::Text* _Text_Explain = nullptr;
        engine::GameObject* _Lock = nullptr;
        engine::Text* _Text_LockLv = nullptr;
    };
    Widgets widgets;
    // The two backgrounds: [0] open, [1] locked or learnt.
    std::array<engine::Color, 2> _Sprite_BG{engine::Color::FromHex(0x2E4A62), engine::Color::FromHex(0x3A3F47)};

    engine::Ref<CharacterTacticalTrainingAbility_Info> info;
    bool isLearn = false;

    // Which of the two backgrounds is shown.
    int background() const { return background_; }
    void SetBackground(int which);

protected:
    void OnDisable() override;

private:
    int background_ = 0;
};
