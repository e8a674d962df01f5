#include "battle/AutoSetter.h"

#include "data/TeamLookup.h"

#include "battle/B_BattleManager.h"
#include "battle/B_Controller.h"
#include "battle/BattleUnit.h"
#include "data/AmiscStats.h"
#include "data/ServerData.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace battle {

AutoSetter* AutoSetter::_Instance = nullptr;

void AutoSetter::Awake() { _Instance = this; }
void AutoSetter::OnDestroy() {
    if (_Instance == this) _Instance = nullptr;
}

bool AutoSetter::CheckUseAbleTerrain(std::string_view property_id, const Terrain_Info* terrain) {
    if (!terrain) return false;
    if (property_id == "ab0001") return terrain->use_a == 1;
    if (property_id == "ab0002") return terrain->use_n == 1;
    if (property_id == "ab0003") return terrain->use_af == 1;
    return false;
}

int AutoSetter::GetRandomIndexByTiles(std::string_view property_id, const std::vector<HexTile*>& tiles,
                                      engine::RandomGenerator& random) {
    std::vector<int> fitting;
    for (size_t i = 0; i < tiles.size(); ++i) {
        const HexTile* t = tiles[i];
        if (t && !t->isSet && CheckUseAbleTerrain(property_id, t->info.get())) fitting.push_back(static_cast<int>(i));
    }
    if (fitting.empty()) return -1;
    return fitting[static_cast<size_t>(random.Range(0, static_cast<int>(fitting.size())))];
}

namespace {

std::string PropertyOf(const ServerData& store, const UserCharInven_Info& commander) {
    for (const auto& info : store.List_CharacterInfo) {
        if (info && info->id == commander.cha_id) return info->property_id;
    }
    return {};
}

}  // namespace

int AutoSetter::SetAutoToTiles(const std::vector<HexTile*>& tiles) {
    ServerData* store = ServerData::Instance;
    if (!store) return 0;
    const engine::Ref<UserTeam_Info> team = Define::Teams::FindTeam(*store, Define::Teams::SelectedTeam());
    if (!team) return 0;
    std::vector<engine::Ref<UserCharInven_Info>> commanders;
    for (int seq : Define::Teams::Slots(*team)) {
        if (seq == 0) continue;
        for (const auto& c : store->List_User_Character) {
            if (c && c->seq == seq) commanders.push_back(c);
        }
    }
    return SetAutoToTiles(tiles, commanders);
}

int AutoSetter::SetAutoToTiles(const std::vector<HexTile*>& tiles, const std::vector<engine::Ref<UserCharInven_Info>>& commanders) {
    ServerData* store = ServerData::Instance;
    B_Controller* controller = B_Controller::instance();
    if (!store || !controller || !controller->_BattleManager) return 0;
    B_BattleManager& bm = *controller->_BattleManager;
    int placed = 0;
    for (const auto& commander : commanders) {
        if (!commander || static_cast<int>(bm.list_aliance_cmd.size()) >= kMaxOwnUnits) continue;
        const bool onField = std::any_of(bm.list_aliance_cmd.begin(), bm.list_aliance_cmd.end(), [&](const BattleUnit* u) {
            return u->command_info && u->command_info->char_inven && u->command_info->char_inven->seq == commander->seq;
        });
        if (onField) continue;
        const int index = GetRandomIndexByTiles(PropertyOf(*store, *commander), tiles, controller->random());
        if (index < 0) continue;
        bm.list_aliance_power[commander->seq] = Define::Amisc::CalcPower(commander);
        if (tiles[static_cast<size_t>(index)]->Deploy(commander, false)) {
            ++placed;
        } else {
            bm.list_aliance_power.erase(commander->seq);
        }
    }
    return placed;
}

engine::Ref<UserCharInven_Info> AutoSetter::GetCharInvenAutoToTile(
    const HexTile* tile, const std::vector<engine::Ref<UserCharInven_Info>>& candidates) const {
    const ServerData* store = ServerData::Instance;
    if (!tile || !store) return nullptr;
    for (const auto& c : candidates) {
        if (c && CheckUseAbleTerrain(PropertyOf(*store, *c), tile->info.get())) return c;
    }
    return nullptr;
}

}  // namespace battle
