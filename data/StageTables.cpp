/*
 * Derives a hard enemy row field by field; a field added to Enemy_Info keeps its default here
 * until it is copied too.
 */
#include "data/StageTables.h"

engine::Ref<Enemy_Info> Enemy_Info::HardMode() const {
    auto hard = engine::MakeRef<Enemy_Info>();
    hard->id = id;
    hard->is_boss = is_boss;
    hard->cha_id = cha_id;
    hard->cha_level = cha_level;
    hard->armory_id = armory_id;
    hard->hp = hp * 1.5f;
    hard->def = def * 1.5f;
    hard->avoid = avoid * 1.5f;
    hard->atk = atk * 1.5f;
    hard->cri = cri * 1.5f;
    hard->hit = hit * 1.5f;
    // Lower speed fires earlier, so a larger factor would slow the enemy.
    hard->speed = speed;
    return hard;
}
