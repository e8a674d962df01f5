#pragma once
// The names of the battle's effect pools; the battle bundle holds a picture of each name (the
// sample game's generator makes them).
#include <array>
#include <string_view>

namespace units {

// Every name the battle asks a pool for.
inline constexpr std::array<std::string_view, 61> kEffectPoolNames = {
    "GunBullet01", "GunBullet02", "CannonBullet01", "CannonBullet02", "MissileBullet01", "MissileBullet02",
    "BombBullet01", "BombBullet02", "BombBullet03", "BombBullet04", "BombBullet05",
    "Ef_Smoke_01", "SoftPunchHeavy", "SmokeWhiteSoft", "Ef_Explosion_01", "Ef_Explosion_02", "Ef_Explosion_03",
    "expl_01", "expl_02", "expl_03", "expl_04", "expl_05",
    "MissileSmoke", "Dead", "BuffText", "SkillLoad", "Lightning",
    "Skill0001", "Skill0002", "Skill0003", "Skill0004", "Skill0005", "Skill0006", "Skill0007", "Skill0008",
    "Skill0009", "Skill0010_01", "Skill0010_02", "Skill0011", "Skill0012", "Skill0013", "Skill0014", "Skill0015",
    "Skill0016", "Skill0017", "Skill0018", "Skill0019_a", "Skill0019_e", "Skill0020", "Skill0021", "Skill0022_a",
    "Skill0023", "Skill0024_a", "Skill0024_e", "Skill0025", "Skill0026", "Skill0027", "Skill0028", "Skill0029",
    "Skill1000", "Skill1006"};

}  // namespace units
