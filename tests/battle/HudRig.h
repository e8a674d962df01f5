#pragma once
// The small battle with its screen built (unit bar, ready popup, enemy counter, tile popup) and
// the ticker and the long-press handler in place: own commanders deployed through the controller,
// and helpers to arm them and to count the ticker's lines.
#include "battle/BattleHud.h"
#include "battle/BattleScreen.h"
#include "battle/BroadCast.h"
#include "battle/HexTile.h"
#include "battle/LongPressManager.h"
#include "battle/SideEnemyInfo.h"
#include "engine/ui/RectTransform.h"
#include "tests/battle/BattleRig.h"
#include "tests/data/FakeLocalizing.h"

#include <algorithm>
#include <string>

namespace battle_test {

class HudRig : public BattleRig {
protected:
    void SetUp() override {
        BattleRig::SetUp();
        BuildStage();
        DistinctArmedTeam(*store, 400);
        engine::RectTransform* canvas = engine::RectTransform::Create("Canvas", root->transform());
        canvas->SetSizeDelta({720, 1280});
        battle::BuildBattleScreen(*ui, canvas);
        ui->_BroadCast = ticker = battle::BroadCast::Build(canvas);
        ui->_Accuracy_Layer = engine::RectTransform::Create("_Accuracy_Layer", canvas);
        press = root->AddComponent<battle::LongPressManager>();
        auto& dic = store->Dic_LocalizeInfo;
        dic["BOT_NOTICE"] = engine::List<Localize_Info>({Notice("no0006", "WRONG SIDE"), Notice("no0008", "ALL READY")});
    }

    static engine::Ref<Localize_Info> Notice(const std::string& key, const std::string& text) {
        Localize_Info row;
        row.type = "BOT_NOTICE";
        row.key = key;
        row.kr_info = text;
        return Row(row);
    }
    int TickerLines(const std::string& text) const {
        return static_cast<int>(std::count_if(ticker->contents.begin(), ticker->contents.end(),
                                              [&](const battle::BroadCastContent& c) { return c.txt == text; }));
    }

    // An own commander of the store on a tile, with a loaded weapon in slot 0.
    battle::BattleUnit* Own(int x, int y, int commander) {
        controller->DeployChar(Tile(x, y), store->List_User_Character[static_cast<size_t>(commander)]);
        battle::BattleUnit* unit = Tile(x, y)->_command;
        if (unit) Arm(*unit, 0, 5, 0);
        return unit;
    }
    static void Arm(battle::BattleUnit& unit, int slot, float ammo, float cur_turn) {
        Weapon_Stat w;
        w.ammo = ammo;
        w.cur_turn = cur_turn;
        w.speed = 1;
        unit.command_stat.weapon_stat[static_cast<size_t>(slot)] = w;
    }
    battle::BattleUnit* Enemy(int x, int y) { return Tile(x, y)->DeployEnemy(store->List_Enemy[0]); }

    // A queued order of a unit (the target tile is the enemy tile (1, 0)).
    std::shared_ptr<battle::Battle_Info> Order(battle::BattleUnit* unit, battle::Battle_Info::Type type, int need_gage = 0) {
        auto order = std::make_shared<battle::Battle_Info>();
        order->idx = nextIdx++;
        order->type = type;
        order->Attacker = unit;
        order->Target_Tile = Tile(1, 0);
        if (type == battle::Battle_Info::Type::Skill) {
            Skill_Info s;
            s.id = "sk0004";
            s.need_gage = need_gage;
            order->skill_info = Row(s);
        }
        bm->list_battle.push_back(order);
        return order;
    }

    amisc_test::FakeLocalizing localizing;
    battle::BroadCast* ticker = nullptr;
    battle::LongPressManager* press = nullptr;
    int nextIdx = 900;
};

}  // namespace battle_test
