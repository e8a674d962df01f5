#pragma once
#include <array>

#include "data/ActionRecords.h"
#include "data/ArmoryTables.h"
#include "data/CharacterTables.h"
#include "data/StageTables.h"
#include "data/UserRecords.h"
#include "engine/json/Types.h"

// The rows behind one battle unit, gathered once from the store: an own commander, a stage enemy or
// one unit of an arena opponent. It refers to the store's rows and never changes them; only a stage
// enemy's armory and weapons (scaled) and a made-up level row are private copies. Every lookup takes
// the first matching row; no match leaves the field empty. A changed commander gets a new one.
class Command_Info {
public:
    engine::Ref<UserCharInven_Info> char_inven;
    engine::Ref<UserArmoryInven_Info> armory_inven;
    engine::Ref<Enemy_Info> enemy_info;
    engine::Ref<Character_Info> char_info;
    engine::Ref<CharLevel_Info> char_level_info;
    engine::Ref<CharacterTacticalTraining_Info> tt_info;
    // Learnt abilities, column by column; an entry is empty where a learnt cell names no row.
    engine::List<CharacterTacticalTrainingAbility_Info> list_tta_info;
    engine::Ref<Medal_Info> medal01_info;
    engine::Ref<Medal_Info> medal02_info;
    engine::Ref<Armory_Info> armory_info;
    engine::Ref<ArmoryLevel_Info> armory_level_info;
    engine::Ref<ArmoryRF_Info> rf01_info;
    engine::Ref<ArmoryRF_Info> rf02_info;
    engine::Ref<ArmoryRF_Info> rf03_info;
    // The ability of the armory's first slot.
    engine::Ref<ArmorySA_Info> sa_info;
    // The abilities of the open slots, in slot order.
    engine::List<ArmorySA_Info> list_sa_info;
    // Slots wp_id_1..wp_id_3; empty where the armory names no existing weapon.
    std::array<engine::Ref<Weapon_Info>, 3> weapon_info;

    // A commander the player owns; its armory and medals come from the player's lists.
    explicit Command_Info(const engine::Ref<UserCharInven_Info>& char_inven);
    // A stage enemy (on a hard stage, the caller passes the HardMode copy). Its armory is level 1,
    // with no training, medals, reinforcement or active ability; armory and weapon stats are scaled
    // by the enemy's factors.
    explicit Command_Info(const engine::Ref<Enemy_Info>& enemy_info);
    // One unit of an arena opponent's team; its rows come with the record, the static rows from
    // the player's own tables.
    explicit Command_Info(const engine::Ref<PvpEnemy_Info>& pvp_enemy_info);

    // Abilities of the cells of is_tta holding 1, column by column, top row first.
    static engine::List<CharacterTacticalTrainingAbility_Info> GetAvailableTTAList(
        const UserCharInven_Info& char_inven, const engine::Ref<CharacterTacticalTraining_Info>& tt_info);
    // The medal of an owned medal's seq; 0 is an empty slot.
    static engine::Ref<Medal_Info> GetMedalInfo(int md_seq);
    // Slot 1 always, then each open slot: 2-5 with the armory's ids, 6-10 with the item's own.
    static engine::List<ArmorySA_Info> GetAvailableSAList(const UserArmoryInven_Info& armory_inven,
                                                          const Armory_Info& armory_info);

private:
    // The steps shared by own and opponent commanders, from the commander row to its training.
    void SetCommander();
    // The armory part, given the item row; ends early when the item names no known armory.
    void SetArmory();
};
