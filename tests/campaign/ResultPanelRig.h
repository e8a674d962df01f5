#pragma once
// The result screen over a battle's objects without the battle scene: the server object against
// the recorded server, the real popup layer and loading screen, a controller past its stat step
// with the standard world's stage and the player's two commanders as own units, and the screen
// built on a canvas of its own. Tests set the answers, open the screen with an outcome and read
// the store, the requests and the widgets.
#include "battle/AutoSetter.h"
#include "battle/B_BattleManager.h"
#include "battle/B_Controller.h"
#include "battle/B_DataManager.h"
#include "battle/B_UIManager.h"
#include "battle/HexTileMap.h"
#include "campaign/BattleResultPanel.h"
#include "campaign/ResultPanelDirector.h"
#include "campaign/RewardIcon.h"
#include "campaign/StageClearNotice.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/battle/BattleTables.h"
#include "tests/boot/StartFixture.h"
#include "units/Command.h"

#include <string>
#include <vector>

namespace campaign_test {

using battle_test::Row;
using STATE = battle::IBattleResultPanel::STATE;

class ResultPanelRig : public boot_test::StartFixture {
protected:
    using Step = battle::B_Controller::Step;
    using Type = battle::B_Controller::Type;

    void SetUp() override {
        StartFixture::SetUp();
        SignIn("u7");
        ServerData& s = Store();
        battle_test::FillStandardWorld(s);
        battle_test::DistinctArmedTeam(s, 400);
        s.User->current_fuel = 10;
        s.User->money = 3'000'000'000;
        s.User->e_ticket_1 = s.User->e_ticket_2 = s.User->e_ticket_3 = s.User->e_ticket_4 = 5;
        Stage_Info second = *s.List_Stage[0];
        second.id = "st0002";
        second.use_fuel = 6;
        s.List_Stage.push_back(Row(second));
        s.List_StageMap.push_back(Row(battle_test::MapRow("st0002", battle_test::StandardCells())));
        s.List_StageMission = engine::List<StageMission_Info>::Empty();
        server.SetAnswer("user/user_fuel_info",
                         R"({"ErrorCode":100,"msg":"","data":{"current_fuel":10,"last_use_fuel_time":"0000-00-00 00:00:00"}})");
        campaign::SetStageClearListener(nullptr);

        root = engine::GameObject::Create("B_Controller");
        root->SetActive(false);
        controller = root->AddComponent<battle::B_Controller>();
        // Past the stat step: the commander's group shows, and the controller's own start is ignored.
        controller->cur_step = Step::EndBattle;
        controller->_DataManager = data = root->AddComponent<battle::B_DataManager>();
        controller->_BattleManager = bm = root->AddComponent<battle::B_BattleManager>();
        controller->_AutoSetter = root->AddComponent<battle::AutoSetter>();
        ui = root->AddComponent<battle::B_UIManager>();
        ui->_HexTileMap = engine::GameObject::Create("HexTileMap", root->transform())->AddComponent<battle::HexTileMap>();
        // The battle's plain alert, so its key can be read.
        ui->_Obj_Alert.root = engine::GameObject::Create("Alert", root->transform());
        ui->_Obj_Alert.text = engine::RectTransform::Create("Text", ui->_Obj_Alert.root->transform())
                                  ->gameObject()
                                  ->AddComponent<engine::Text>();
        ui->_Obj_Alert.root->SetActive(false);
        controller->_UIManager = ui;
        engine::RectTransform* canvas = engine::RectTransform::Create("Canvas", root->transform());
        canvas->SetSizeDelta({720, 1280});
        panel = campaign::BattleResultPanel::Build(canvas);
        controller->_ResultPanel = panel;
        root->SetActive(true);
        data->stage_info = s.List_Stage[0];
        // Deployed in the other order than the commander list (101, 102).
        for (int i : {1, 0}) AddOwnUnit(s.List_User_Character[i]);
        h.Step();
        server.ClearRequests();
    }
    void TearDown() override {
        campaign::SetStageClearListener(nullptr);
        engine::Destroy(root);
        StartFixture::TearDown();
    }

    static ServerData& Store() { return *ServerData::Instance; }

    units::Command* AddOwnUnit(const engine::Ref<UserCharInven_Info>& row) {
        auto* unit = engine::GameObject::Create("unit", root->transform())->AddComponent<units::Command>();
        unit->side = battle::Side::Alians;
        unit->command_info = std::make_shared<Command_Info>(row);
        unit->max_hp = 100;
        unit->command_stat.armory_stat.hp = 100;
        bm->AddUnit(unit);
        units.push_back(unit);
        return unit;
    }

    void AddMission(const char* id, const char* p1, int order) {
        StageMission_Info m;
        m.stage_id = "st0001";
        m.mission_id = id;
        m.param1 = p1;
        m.order = order;
        Store().List_StageMission.push_back(Row(m));
    }

    // Opens the screen and waits for its intro to end with the buttons shown.
    void OpenAndSettle(STATE state) {
        panel->Open(state);
        ASSERT_TRUE(h.RunUntil([&] { return panel->m_Shown; }, 10, "the result screen"));
    }

    std::vector<std::string> RoutesSent() const {
        std::vector<std::string> out;
        for (const auto& r : server.requests()) out.push_back(r.route);
        return out;
    }
    std::string Field(const std::string& route, const std::string& name) const {
        for (const auto& r : nettest::RequestsTo(server, route))
            for (const auto& [k, v] : r.fields)
                if (k == name) return v;
        return "<none>";
    }
    bool Active(engine::GameObject* o) const { return o && o->activeInHierarchy(); }
    bool Active(engine::Component* c) const { return c && c->gameObject()->activeInHierarchy(); }

    engine::GameObject* root = nullptr;
    battle::B_Controller* controller = nullptr;
    battle::B_DataManager* data = nullptr;
    battle::B_BattleManager* bm = nullptr;
    battle::B_UIManager* ui = nullptr;
    campaign::BattleResultPanel* panel = nullptr;
    std::vector<units::Command*> units;
};

}  // namespace campaign_test
