#pragma once
// The tile popup the battle UI slides in for a selected tile, in the deployment and the targeting
// step: the terrain with its texts, the unit standing there (picture, HP, level and name, armory
// type and values, three weapons, hit chance) and the buttons that fit the step; and the question
// asked when the turn starts while some unit could still attack.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/json/Types.h"

#include <array>

struct Weapon_Info;

namespace engine {
class Button;
class GameObject;
class Image;
class RawImage;
class Text;
class Transform;
}  // namespace engine

namespace battle {

class BattleUnit;
class EffectiveTile;
class HexTile;

class TileSelectPop : public engine::Behaviour {
public:
    // The air unit's picture breathes: the base to this scale, the shadow to its scale and alpha.
    static constexpr float kAirBaseScale = 1.1f;
    static constexpr float kAirShadowScale = 0.4f;
    static constexpr float kAirShadowAlpha = 0.5f;
    static constexpr float kAirSeconds = 2.0f;

    struct Widgets {
        engine::Image* _ImageTile = nullptr;
        EffectiveTile* _EffectiveTile = nullptr;
        engine::Text* _TileName = nullptr;
        engine::Text* _TileDeploy = nullptr;
        engine::Text* _TileEffect = nullptr;
        engine::GameObject* _ObjArmory = nullptr;
        engine::RawImage* _ImageArmoryBase = nullptr;
        engine::RawImage* _ImageArmoryHead = nullptr;
        engine::RawImage* _ImageArmoryShadow = nullptr;
        engine::GameObject* _IconChar = nullptr;
        engine::Text* _IconCharHp = nullptr;
        engine::GameObject* _Accuracy = nullptr;
        engine::Text* _AccuracyText = nullptr;
        engine::Text* _TextName = nullptr;
        engine::GameObject* _RectArmType = nullptr;
        engine::Text* _TextArmType = nullptr;
        std::array<engine::Text*, 3> _TextArmValue{};
        std::array<engine::RawImage*, 3> _ImageWeaponType{};
        std::array<engine::Text*, 3> _TextWeaponName{};
        engine::Button* _ButtonConfirm = nullptr;
        engine::Button* _ButtonDeploy = nullptr;
        engine::Button* _ButtonRelease = nullptr;
        engine::Button* _ButtonReplace = nullptr;
        engine::Button* _ButtonCancel = nullptr;
        engine::Button* _ButtonAttack = nullptr;
    };
    Widgets widgets;
    HexTile* m_Tile = nullptr;

    static TileSelectPop* Build(engine::Transform* parent);

    void SetInit(HexTile* tile);
    void SetInfo(HexTile* tile);
    void SetButton();
    void SetButtonInSetCharacter();
    void SetButtonInTargeting();
    void Refresh();
    bool CheckAttack() const;
    void SetTileImage();
    void SetArmory();
    void SetAccuracy();
    void SetTileTextInfo();
    void SetCharacterInfo(const BattleUnit* unit);
    void SetArmoryInfo(const BattleUnit* unit);
    void SetWeaponInfo(const engine::Ref<Weapon_Info>& weapon, int slot);
    // Called once the popup has slid out; its content stays until the next fill.
    void Dismiss() {}

    void OnClickConfirm();
    void OnClickDeploy();
    void OnClickRelease();
    void OnClickCancel();
    void OnClickAttack();

    // Under fog, an enemy unit that has not been revealed shows nothing of itself.
    static bool Concealed(const BattleUnit* unit);

protected:
    void Awake() override;

private:
    // Stops the air unit's breathing and puts the picture back at rest.
    void ResetArmoryPicture();
};

class AttackCheckPop : public engine::Behaviour {
public:
    struct Widgets {
        engine::Button* _Button_Confirm = nullptr;
        engine::Button* _Button_Cancel = nullptr;
    };
    Widgets widgets;

    static AttackCheckPop* Build(engine::Transform* parent);

    void Show();
    void Hide();
    void ConfirmClick();
    void CancelClick();

protected:
    void Awake() override;
};

}  // namespace battle
