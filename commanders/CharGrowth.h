#pragma once
// The growth board of the commander screen: up to 7 owned commanders fed into the shown one. Below
// his maximum level they give EXP (growth mode); at it, copies of him give training points
// (training mode). It previews EXP and cost, picks materials on request, confirms, sends
// "game/cha_growth", plays the growth effect, applies the answer and opens the level-up popup.
#include "commanders/CharRules.h"
#include "commanders/CommanderCard.h"
#include "ui/widgets/Char_Icon.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <array>
#include <optional>

namespace engine {
class Button;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class CharacterPanel;
class GrowthEffect;
struct CharacterGrowth_Rp;

class CharGrowth : public engine::Behaviour {
public:
    using CharRows = commanders::CharRows;
    static constexpr int kMaxMaterials = commanders::kMaxMaterials;
    static constexpr engine::Vec3 readyPos{0, 410, 0};
    static constexpr engine::Vec3 originPos{1, 1, 1};

    static CharGrowth* Build(engine::Transform* parent, CharacterPanel* panel);

    using Growth_Char = CommanderCard;
    struct MaterialIcon {
        engine::GameObject* _Parent = nullptr;
        engine::RectTransform* rect = nullptr;
        engine::RawImage* _Image_Char = nullptr;
        engine::RawImage* _Image_Grade = nullptr;
        engine::RawImage* _Image_Property = nullptr;
        engine::Text* _Text_Lv = nullptr;
    };
    struct Widgets {
        Growth_Char _Main;
        std::array<MaterialIcon, kMaxMaterials> Material_Char;
        std::array<engine::Button*, kMaxMaterials> _Button_Material{};
        engine::Button* _Button_Growth = nullptr;
        engine::Button* _Button_Auto = nullptr;
        engine::Button* _Button_Back = nullptr;
        engine::Button* _ButtonHelp = nullptr;
        engine::Image* _Image_LvBar = nullptr;
        engine::Text* _Text_Exp = nullptr;
        engine::Text* _Text_Money = nullptr;
        engine::RectTransform* _Move = nullptr;
        engine::GameObject* _Fade = nullptr;
        GrowthEffect* growthEffect = nullptr;
    };
    Widgets widgets;

    // The target: the store row shown when the board opened, refreshed after a growth.
    const engine::Ref<UserCharInven_Info>& Target() const { return target_; }
    const Character_Info* TargetInfo() const { return targetInfo_; }
    const CharRows& List_Material() const { return materials_; }
    int plusExp() const { return cost_.plusExp; }
    int money() const { return cost_.money; }

    void SetInfo();
    void OpenEffect();
    void ResetData();
    void ResetEffect();
    void BackClick();
    void OnHelpClick();
    void GrowthClick();
    void AutoClick();
    void CalculateInfo();
    bool CheckMaxLv() const;
    void SetExpUI();
    // Removes the material of slot idx.
    void MaterialClick(int idx);
    // A tapped usable entry joins the materials (the list control's growth taps).
    void AddMaterial(const engine::Ref<UserCharInven_Info>& row);
    void SetIcon(int i, const UserCharInven_Info& row);
    void ResetListOrder();
    void ResetMain();
    int GetMaxTTPoint() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine CloseEffect();
    engine::Routine Growth();
    engine::Routine WaitEffect(CharacterGrowth_Rp answer);
    void SetReady(bool ready);
    void AddPicks(const CharRows& picks);
    static void Alert(const char* key);

    CharacterPanel* panel_ = nullptr;
    engine::Ref<UserCharInven_Info> target_;
    const Character_Info* targetInfo_ = nullptr;
    CharRows materials_;
    commanders::GrowthCost cost_;
    engine::RoutineHandle growthRoutine_;
    engine::RoutineHandle closeRoutine_;
    engine::RoutineHandle waitRoutine_;
};
