#pragma once
// The info board every armory screen outside the armory list shows: the name box, hit points,
// defence and evasion, and the weapon table, with one way to fill them from an owned armory
// (computed stats) or from a kind at level 1.
#include "data/ArmoryCalcStat.h"
#include "data/ArmoryTables.h"
#include "data/UserRecords.h"
#include "engine/core/Math.h"
#include "engine/json/Types.h"

#include <array>
#include <string>

namespace engine {
class Button;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class ArmoryBaseInfo;
class WeaponTableSetter;

namespace armory {

struct InfoBoard {
    engine::RectTransform* root = nullptr;
    ArmoryBaseInfo* _ArmoryInfo = nullptr;
    std::array<engine::Text*, 3> _TextValue{};
    WeaponTableSetter* _WeaponTable = nullptr;

    // 700 × 460 under its parent's top centre, `top` below it.
    static InfoBoard Build(engine::Transform* parent, float top);

    // An owned armory with its computed values; none shows dashes. Returns its kind's row.
    const Armory_Info* ShowOwned(const engine::Ref<UserArmoryInven_Info>& owned);
    // The three values "N0", or "-" each without values.
    void ShowValues(const float* values);
};

// A full-screen panel root on the screens' dark ground, switched off.
engine::RectTransform* ScreenRoot(const std::string& name, engine::Transform* parent);
// The line under the currency bar: the back button and the screen's title.
struct BackLine {
    engine::RectTransform* root = nullptr;
    engine::Button* back = nullptr;
    engine::Text* title = nullptr;
};
BackLine MakeBackLine(engine::Transform* screen, const std::string& titleKey);

// "N0" texts of three values, or "-" each when `values` is null.
void ShowValues(const std::array<engine::Text*, 3>& texts, const float* values);
// The HP, DEF and AVO rows at the board's top left; their values end before the armory picture.
std::array<engine::Text*, 3> StatRows(engine::Transform* board);

}  // namespace armory
