#pragma once
// The screen after a compose: the new commander's illustration revealed through a mosaic mask
// over a fading white back, his grade badge dropping in with a flash and a travelling shine, his
// name, branch, base stats and skill. Back returns to the commander list with him selected.
#include "ui/BasePanel.h"

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/json/Types.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Mask;
class RawImage;
class Sprite;
class Text;
class Transform;
}  // namespace engine

struct Skill_Info;
struct UserCharInven_Info;

class CharComposeResultPanel : public BasePanel {
public:
    static constexpr engine::Vec3 kShineEnd{101, -97, 0};
    static constexpr int kMosaicCount = 5;
    static constexpr float kMosaicStep = 0.2f;

    static CharComposeResultPanel* Create(engine::Transform* parent);

    struct Widgets {
        engine::Button* _Button_Back = nullptr;
        engine::RawImage* _Image_WhiteBack = nullptr;
        engine::Image* _Image_Char = nullptr;
        engine::RawImage* _Image_CharMask = nullptr;
        engine::RawImage* _Image_CharBackMask = nullptr;
        // The illustration's mask: its picture's sprite is the mosaic step shown.
        engine::Image* _CharMask = nullptr;
        engine::Image* _Mask_Grade = nullptr;
        std::vector<std::shared_ptr<engine::Sprite>> _Sprite_Mosaic;
        engine::RawImage* _Image_Grade = nullptr;
        engine::RawImage* _Image_GradeEffect = nullptr;
        engine::RawImage* _Image_Property = nullptr;
        engine::Text* _Text_Name = nullptr;
        engine::Text* _Text_AP = nullptr;
        engine::Text* _Text_LS = nullptr;
        engine::Text* _Text_SMT = nullptr;
        engine::GameObject* _Image_None = nullptr;
        engine::RawImage* _Image_Skill = nullptr;
        engine::Text* _Text_SkillName = nullptr;
        engine::Text* _Text_SkillInfo = nullptr;
    };
    Widgets widgets;

    // The shine's travel time and the period of its loop.
    float time = 0.8f;
    float delaytime = 1.5f;

    engine::Ref<UserCharInven_Info> Char_Result;

    void Init() override;
    void Resume() override;
    void Pause() override;
    void Open() override;
    void Dismiss() override;
    engine::Routine BackKey() override;

    void SetInfo(int char_seq);
    void BackClick();
    void ResetData();
    static std::string InsertSkillParam(const Skill_Info& skill, const std::string& info);

private:
    engine::Routine SetCharacter(std::string cha_id);
    engine::Routine Mosaic(int count);
    engine::RoutineHandle routine_character_;
    engine::RoutineHandle routine_Mosaic_;
};
