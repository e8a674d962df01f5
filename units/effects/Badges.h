#pragma once
// The two widgets over a battle unit: its badge (commander icon, HP bar and number, the cooldown
// gauge running down to the second its order fires, buff icons, the HP preview of the damage
// ordered against it, the dead mark) and the hit-chance label over an enemy while a weapon is
// picked.
#include "engine/core/Behaviour.h"

#include <string>

#include <memory>

namespace engine {
class Font;
class GameObject;
class Image;
class RawImage;
class Text;
class Transform;
}  // namespace engine

namespace battle {
struct BaseBuff;
}

namespace units {

class Command;

// The font of the battle's labels in the player's language; none headless, without the game's
// localization manager.
std::shared_ptr<engine::Font> BattleFont();
bool BattleInJapanese();

class Command_CharIcon : public engine::Behaviour {
public:
    engine::Image* _Image_Hp = nullptr;
    engine::Image* _Image_HpBack = nullptr;
    engine::Text* _Text_Hp = nullptr;
    engine::Image* _Image_Cool = nullptr;
    engine::RawImage* _Image_Character = nullptr;
    engine::RawImage* _ImageDead = nullptr;
    engine::Transform* _Buff_Parent = nullptr;
    float speed = 0;
    Command* command = nullptr;

    // A badge with its parts under `parent`, in the field's units.
    static Command_CharIcon* Create(engine::Transform* parent);

    void SetInfo(Command* cmd);
    void Reset();
    void SetSpeed(float value);
    void SetPreDamage(float damage);
    void SetPreDamageToPer(float per);
    void AddBuff(const battle::BaseBuff& buff);
    void RemoveBuff(const battle::BaseBuff& buff);
    static std::string BuffIconName(const battle::BaseBuff& buff);
    // The HP number: rounded up, digits grouped.
    static std::string HpText(float hp);

    void Update() override;

private:
    void ShowDead(bool dead);
};

class Command_Accuracy : public engine::Behaviour {
public:
    engine::Image* _Mask = nullptr;
    engine::Text* _Text = nullptr;

    static Command_Accuracy* Create(engine::Transform* parent);

    void Show(float val);
    void Show(const std::string& val);
    static std::string GetValue(float val);
    void Dismiss();
};

}  // namespace units
