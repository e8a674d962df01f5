#include "battle/BattleUnit.h"

#include "battle/HexTile.h"
#include "engine/core/GameObject.h"

namespace battle {

namespace {
BattleUnit::Maker& CurrentMaker() {
    static BattleUnit::Maker maker;
    return maker;
}
}  // namespace

bool BattleUnit::SetInfo(HexTile* onTile, std::shared_ptr<Command_Info> info, Side unitSide, bool) {
    tile = onTile;
    command_info = std::move(info);
    side = unitSide;
    state = State::None;
    if (tile) tile->_command = this;
    return true;
}

void BattleUnit::Remove() {
    if (!tile) return;
    if (tile->_command == this) {
        tile->_command = nullptr;
        tile->isSet = false;
    }
    tile = nullptr;
}

void BattleUnit::SetMaker(Maker maker) { CurrentMaker() = std::move(maker); }

BattleUnit* BattleUnit::Make(Side unitSide, engine::Transform* parent) {
    if (const Maker& maker = CurrentMaker()) {
        if (BattleUnit* unit = maker(unitSide, parent)) return unit;
    }
    engine::GameObject* go = engine::GameObject::Create(unitSide == Side::Alians ? "Command_Alians" : "Command_Enemy", parent);
    return go->AddComponent<BattleUnit>();
}

}  // namespace battle
