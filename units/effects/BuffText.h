#pragma once
// The floating label that names a buff landing on a unit (attack up, stunned, ...), green and
// rising for a good effect, red and sinking for a bad one, fading away; a pooled "BuffText"
// object on the buff text layer. Labels over enemies hidden by the fog of war are not popped.
#include "data/BuffType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <string>
#include <string_view>
#include <vector>

#include "data/ServiceTables.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace units {

class Command;

class BuffText : public engine::Behaviour {
public:
    using BuffType1 = Define::BuffType1;
    static constexpr engine::Color black{0, 0, 0, 1};
    static constexpr engine::Color green{0, 1, 0, 1};
    static constexpr engine::Color red{1, 0, 0, 1};
    static constexpr engine::Color transparent{0, 0, 0, 0};
    static constexpr float kRestY = -20;

    engine::Text* _Text = nullptr;
    // The "UNIT_NOTICE" rows, read by the first label made in the run.
    static inline std::vector<Localize_Info> list_localize;

    // Over a unit after `delay` seconds of game time; nothing over an enemy the fog hides.
    static BuffText* PopBuffText(Command* target, BuffType1 buff, float delay);
    static BuffText* PopBuffText(engine::GameObject* target, BuffType1 buff, float delay);
    static void PopBuffTextDouble(Command* target, BuffType1 buff01, BuffType1 buff02);

    void SetText(BuffType1 buff, float delay);
    engine::Routine DelaySetText(BuffType1 buff, float delay);
    void TweenText(bool good);
    void Disable();

    static std::string GetBuffText(BuffType1 buff);
    static std::string GetLocalizeText(std::string_view id);
    static bool GetBuffGood(BuffType1 buff);
    // The "UNIT_NOTICE" key of a kind; empty for kinds without a label.
    static std::string_view BuffKey(BuffType1 buff);

    void Awake() override;
    void OnDisable() override;
};

}  // namespace units
