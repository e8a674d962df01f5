#include "battle/AutoSetter.h"

#include "data/TeamLookup.h"

#include "battle/B_Controller.h"
#include "data/ServerData.h"
#include "engine/core/Random.h"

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

int AutoSetter::SetAutoToTiles(const std::vector<HexTile*>& tiles) {
    ServerData* store = ServerData::Instance;
    B_Controller* controller = B_Controller::instance();
    if (!store || !controller) return 0;
    const engine::Ref<UserTeam_Info> team = Define::Teams::FindTeam(*store, Define::Teams::SelectedTeam());
    if (!team) return 0;
    int placed = 0;
    for (int seq : {team->slot_1, team->slot_2, team->slot_3, team->slot_4, team->slot_5, team->slot_6}) {
        if (seq == 0 || placed >= kMaxOwnUnits) continue;
        engine::Ref<UserCharInven_Info> commander;
        for (const auto& c : store->List_User_Character) {
            if (c && c->seq == seq) commander = c;
        }
        if (!commander) continue;
        std::string property;
        for (const auto& info : store->List_CharacterInfo) {
            if (info && info->id == commander->cha_id) property = info->property_id;
        }
        const int index = GetRandomIndexByTiles(property, tiles, controller->random());
        if (index < 0) continue;
        if (tiles[static_cast<size_t>(index)]->Deploy(commander, false)) ++placed;
    }
    return placed;
}

}  // namespace battle
