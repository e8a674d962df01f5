// The store patches of ServerData: rows of an answer merged into a stored list by seq.
#include "data/ServerData.h"
#include "engine/core/Log.h"

namespace {

// Copies, for each given row, the chosen fields into the first stored row of the same seq.
template <class Row, class Copy>
void PatchBySeq(const engine::List<Row>& stored, const engine::List<Row>& given, Copy copy) {
    // Given rows are applied in their order, so when two carry the same seq the later one's values
    // remain.
    for (const auto& row : given) {
        if (!row) continue;
        for (const auto& mine : stored) {
            // The copy writes through the stored reference: the row object stays the same and only
            // its fields change, so a reader already holding that row sees the new values.
            if (mine && mine->seq == row->seq) {
                copy(*mine, *row);
                break;
            }
        }
    }
}

}  // namespace

void ServerData::ModifyUserTeamInfo(const engine::List<UserTeam_Info>& rows) {
    // The seq is the match key and is not copied. The other seven fields are overwritten together,
    // so a caller changing one slot must still pass a row with all six filled in.
    PatchBySeq(List_User_Team, rows, [](UserTeam_Info& to, const UserTeam_Info& from) {
        to.team_num = from.team_num;
        to.slot_1 = from.slot_1;
        to.slot_2 = from.slot_2;
        to.slot_3 = from.slot_3;
        to.slot_4 = from.slot_4;
        to.slot_5 = from.slot_5;
        to.slot_6 = from.slot_6;
    });
}

void ServerData::ModifyCharacterInven(const engine::List<UserCharInven_Info>& rows) {
    PatchBySeq(List_User_Character, rows, [](UserCharInven_Info& to, const UserCharInven_Info& from) {
        to.cha_id = from.cha_id;
        to.level = from.level;
        to.armory_seq = from.armory_seq;
        to.lock_state = from.lock_state;
        to.get_date = from.get_date;
    });
}

void ServerData::ModifyArmoryInven(const engine::List<UserArmoryInven_Info>& rows) {
    PatchBySeq(List_User_Armory, rows, [](UserArmoryInven_Info& to, const UserArmoryInven_Info& from) {
        to.armory_id = from.armory_id;
        to.level = from.level;
        to.lock_state = from.lock_state;
        to.equip_state = from.equip_state;
        to.get_date = from.get_date;
    });
}

void ServerData::ModifyMaterialInven(const engine::List<UserMatInven_Info>& rows) {
    // The count replaces the stored one and is not added to it: 5 stored and 3 given leaves 3. A
    // count of 0 keeps the row in the list, where DepotUsed skips it.
    PatchBySeq(List_User_Material, rows, [](UserMatInven_Info& to, const UserMatInven_Info& from) {
        to.material_id = from.material_id;
        to.ea = from.ea;
    });
}

void ServerData::ModifyStageInven(const engine::Ref<UserStage_Info>& row) {
    // The search below reads row->seq and the end appends the row, so a null has to stop here.
    if (!row) {
        engine::Log::Warning("ModifyStageInven given no stage row");
        return;
    }
    for (const auto& mine : List_User_Stage) {
        if (mine && mine->seq == row->seq) {
            mine->seq = row->seq;
            mine->user_seq = row->user_seq;
            mine->stage_id = row->stage_id;
            mine->is_mission_1 = row->is_mission_1;
            mine->is_mission_2 = row->is_mission_2;
            mine->is_mission_3 = row->is_mission_3;
            mine->current_stage = row->current_stage;
            return;
        }
    }
    // Other rows keep their current_stage flag, and Define::StageRules::CurrentStage takes the
    // first flagged row in list order, so a caller moving the flag must also pass the old row with
    // it cleared.
    List_User_Stage.push_back(row);
}
