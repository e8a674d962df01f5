// A stage battle played by hand in the battle scene, with touches on the real widgets: two
// commanders deployed through the tile popup and the deployment panel, the deployment completed,
// a weapon changed in the unit bar, an attack previewed and confirmed, a skill aimed and placed, a
// preview cancelled, and the turn started through the missing-orders question.
#include "battle/B_BattleManager.h"
#include "battle/B_Controller.h"
#include "battle/B_UIManager.h"
#include "battle/BattleHud.h"
#include "battle/BattleScene.h"
#include "battle/BattleUnit.h"
#include "battle/CharDeployScroll.h"
#include "battle/DeployPanel.h"
#include "battle/DeployPop.h"
#include "battle/HexTile.h"
#include "battle/LongPressManager.h"
#include "battle/TileSelectPop.h"
#include "battle/WeaponScroll.h"
#include "data/PlayerPrefsKey.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/battle/BattleTables.h"
#include "tests/boot/StartFixture.h"
#include "ui/widgets/ItemExplainPopup.h"

#include <algorithm>

namespace {

using Step = battle::B_Controller::Step;
using Key = Define::PlayerPrefsKey;
using battle::Battle_Info;
using battle_test::Row;

// Signs a user in and prepares the data for a stage, but leaves the battle scene unloaded; each
// test enters it through SceneLoader. From then on the tests act through taps and injected touches
// and read the battle's state directly.
class BattleByHandTest : public boot_test::StartFixture {
protected:
    void SetUp() override {
        StartFixture::SetUp();
        battle::BattleScene::Register();
        // A fixed seed makes the battle's random rolls repeat from run to run. It is meant for the
        // next battle, so it has to be set before the scene loads.
        battle::B_Controller::SetNextSeed(5u);
        // Records every step reported, so a test can still find a step that the battle has already
        // left.
        battle::B_Controller::SetStepObserver([this](Step s) { steps.push_back(s); });
        SignIn("u7");
        ServerData& store = *ServerData::Instance;
        store.User->current_fuel = 10;
        store.User->is_tuto = 1;
        store.User->tuto_num = 8;
        // The edits below index into the armory and character lists, so this must come before
        // them.
        battle_test::FillStandardWorld(store);
        // Two army commanders with a tank of two weapons each.
        Weapon_Info gun;
        gun.id = "wp_gun";
        gun.wp_type_id = "wt0001";
        // A copy of the gun, so both weapons share one type and differ only by id.
        Weapon_Info rocket = gun;
        rocket.id = "wp_rocket";
        store.List_Weapon = engine::List<Weapon_Info>({Row(gun), Row(rocket)});
        store.List_Armory[0]->wp_id_1 = "wp_gun";
        store.List_Armory[0]->wp_id_2 = "wp_rocket";
        Character_Info second;
        second.id = "ch03";
        second.property_id = "ab0001";
        store.List_CharacterInfo.push_back(Row(second));
        // Points the second owned character at the new commander, so the deployment panel has two
        // different ones to offer.
        store.List_User_Character[1]->cha_id = "ch03";
        store.List_User_Armory = engine::List<UserArmoryInven_Info>::Empty();
        for (int i = 0; i < 2; ++i) {
            UserArmoryInven_Info tank;
            // The tanks get 501 and 502, and each owned character is linked to its tank by that
            // same number; the two must stay in step.
            tank.seq = 501 + i;
            tank.armory_id = "ar_tank";
            tank.level = 1;
            store.List_User_Armory.push_back(Row(tank));
            store.List_User_Character[static_cast<size_t>(i)]->armory_seq = 501 + i;
        }
        engine::Prefs::SetInt(Key::BattleAuto, 0);
        engine::Prefs::SetInt(Key::BattleType, 0);
        engine::Prefs::SetString(Key::SelectStage, "st0001");
        // The answer the test server gives when the stage is started; without it the battle would
        // have no success reply to go on with.
        server.SetAnswer("game/stage_start", R"({"ErrorCode":100,"msg":"success"})");
        // Additive loading keeps the scenes that are already loaded.
        engine::SceneManager::LoadScene("UIScene", engine::LoadSceneMode::Additive);
        h.Step();
    }
    void TearDown() override {
        // The observer captures this fixture, so it is removed before the fixture goes away. The
        // seed is cleared as well, so that it does not carry over into another test.
        battle::B_Controller::SetStepObserver(nullptr);
        battle::B_Controller::SetNextSeed(std::nullopt);
        StartFixture::TearDown();
    }

    // Null until the battle scene is up. UI() and Tile() go through it without a check, so they
    // may be used only after a wait has seen Battle() set.
    battle::B_Controller* Battle() const { return battle::B_Controller::instance(); }
    battle::B_UIManager* UI() const { return Battle()->_UIManager; }
    battle::HexTile* Tile(int x, int y) const { return UI()->_HexTileMap->GetHexTile(x, y); }
    // Looks at the whole hierarchy, so a widget that is itself active but sits under a hidden
    // parent counts as hidden.
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }

    // Taps and lets the popups' slides settle.
    void TapAndSettle(const engine::Component* widget) {
        // Looked up before the tap, since the tap may change what lies on top; it serves only the
        // failure message. A failed ASSERT here leaves this helper, not the test that called it.
        engine::GameObject* top = engine::testing::UiDriver::TargetAt(engine::testing::UiDriver::CenterOf(widget->gameObject()));
        ASSERT_TRUE(ui.Tap(widget)) << widget->gameObject()->name() << " took no touch; on top: " << (top ? top->name() : "nothing");
        h.StepSeconds(0.3);
    }
    // Tiles are hexagons under the field's scale; the tap lands on the cell the player sees.
    void TapTile(int x, int y) { TapAndSettle(Tile(x, y)); }

    // Counts queued orders of one type. An attack preview is in the same queue, so it is counted
    // too, and empty entries are skipped.
    int Orders(Battle_Info::Type type) const {
        const auto& q = Battle()->_BattleManager->list_battle;
        return static_cast<int>(std::count_if(q.begin(), q.end(), [&](const auto& o) { return o && o->type == type; }));
    }

    engine::testing::UiDriver ui{h};
    std::vector<Step> steps;
};

TEST_F(BattleByHandTest, TheTeamIsDeployedOrderedAndTheTurnStartedByTouches) {
    // The scene transition is a coroutine and needs a behaviour to run on.
    auto* caller = engine::GameObject::Create("caller")->AddComponent<engine::Behaviour>();
    caller->StartRoutine(SceneLoader::Transition(1));
    // Battle() is tested first, because the rest of the condition dereferences it while the scene
    // may still be loading.
    ASSERT_TRUE(h.RunUntil([&] { return Battle() && Battle()->cur_step == Step::SetCharacter && Shown(UI()->_DeployPop); }, 30,
                           "the deployment popup"));
    h.StepSeconds(1);
    battle::DeployPop* deployPop = UI()->_DeployPop;
    battle::TileSelectPop* tilePop = UI()->_TileSelectPop;
    battle::DeployPanel* panel = UI()->_DeployPanel;
    EXPECT_FALSE(deployPop->widgets._Button_Complete->interactable()) << "nobody placed yet";

    // --- deployment by hand: a tile, its popup's deploy button, the panel's deploy button ---
    TapTile(1, 2);
    EXPECT_EQ(UI()->select_tile, Tile(1, 2));
    ASSERT_TRUE(Shown(tilePop));
    EXPECT_FALSE(Shown(deployPop)) << "the tile popup takes the deployment popup's place";
    TapAndSettle(tilePop->widgets._ButtonDeploy);
    ASSERT_TRUE(Shown(panel));
    EXPECT_EQ(panel->m_Type, battle::DeployPanel::TYPE::single);
    ASSERT_NE(panel->cur_char_inven, nullptr) << "the first listed commander is chosen";
    // Kept by value, because the panel's choice changes when it is opened again for the second
    // tile.
    const int first = panel->cur_char_inven->seq;
    TapAndSettle(panel->widgets._Button_Deploy);
    EXPECT_FALSE(Shown(panel));
    ASSERT_NE(Tile(1, 2)->_command, nullptr);
    EXPECT_EQ(Tile(1, 2)->_command->command_info->char_inven->seq, first);
    EXPECT_TRUE(Shown(deployPop)) << "placing closes the tile selection";

    TapTile(2, 2);
    TapAndSettle(tilePop->widgets._ButtonDeploy);
    ASSERT_TRUE(Shown(panel));
    // The placed commander is greyed and listed last; the other one is chosen.
    const auto& cells = panel->widgets._ScrollController->list_cell_data;
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_TRUE(cells[0].enable);
    EXPECT_FALSE(cells[1].enable);
    EXPECT_EQ(cells[1].char_inven->seq, first);
    // Pressing the greyed cell selects it but its deploy button refuses.
    battle::CharDeployScrollViewCell* greyed = panel->widgets._ScrollController->widgets.scrollView->CellOf(1);
    ASSERT_NE(greyed, nullptr);
    TapAndSettle(greyed);
    EXPECT_EQ(panel->cur_char_inven->seq, first);
    EXPECT_FALSE(panel->widgets._Button_Deploy->interactable());
    // The deploy button refuses the placed commander, so the choice goes back to the free one
    // before deploying.
    battle::CharDeployScrollViewCell* other = panel->widgets._ScrollController->widgets.scrollView->CellOf(0);
    ASSERT_NE(other, nullptr);
    TapAndSettle(other);
    const int second = panel->cur_char_inven->seq;
    EXPECT_NE(second, first);
    TapAndSettle(panel->widgets._Button_Deploy);
    ASSERT_NE(Tile(2, 2)->_command, nullptr);
    EXPECT_EQ(Tile(2, 2)->_command->command_info->char_inven->seq, second);
    // Units and power entries are kept side by side, one of each per placed commander.
    EXPECT_EQ(Battle()->_BattleManager->list_aliance_cmd.size(), 2u);
    EXPECT_EQ(Battle()->_BattleManager->list_aliance_power.size(), 2u);
    ASSERT_TRUE(deployPop->widgets._Button_Complete->interactable());

    // --- the deployment completed: the stage starts and the first orders are asked for ---
    TapAndSettle(deployPop->widgets._Button_Complete);
    // The step alone is not enough: the ready popup must be up as well, since the orders below are
    // given from that state.
    ASSERT_TRUE(h.RunUntil([&] { return Battle()->cur_step == Step::Targeting && Shown(UI()->_BattleReadyPop); }, 30,
                           "the orders of turn 1"));
    h.StepSeconds(1);
    EXPECT_FALSE(Shown(deployPop));
    // The plain units of the core carry no stats of their own: give each two loaded weapons.
    for (battle::BattleUnit* unit : Battle()->_BattleManager->list_aliance_cmd) {
        // Done before any unit is tapped, because the unit bar picks the first weapon that can
        // fire, and that depends on these values.
        for (int slot = 0; slot < 2; ++slot) {
            Weapon_Stat w;
            w.ammo = 4;
            w.hit = 80;
            w.speed = 1;
            unit->command_stat.weapon_stat[static_cast<size_t>(slot)] = w;
        }
    }
    // Both units stay on their tiles while orders are given, so these pointers serve for the rest
    // of the test.
    battle::BattleUnit* a = Tile(1, 2)->_command;
    battle::BattleUnit* b = Tile(2, 2)->_command;

    // --- an attack with the second weapon: unit, weapon cell, enemy, the popup's attack button ---
    TapTile(1, 2);
    battle::BottomInfo* bar = UI()->_BottomInfo;
    ASSERT_TRUE(Shown(bar));
    battle::WeaponScrollController* weapons = bar->widgets._scroll;
    ASSERT_EQ(weapons->list_cell_data.size(), 2u);
    // Slots count from 0: the gun is 0 and the rocket 1, in the order the armory row names them.
    EXPECT_EQ(UI()->select_weapon_idx, 0) << "the first weapon that can fire";
    battle::WeaponScrollViewCell* rocket = weapons->scrollView->CellOf(1);
    ASSERT_NE(rocket, nullptr);
    TapAndSettle(rocket);
    EXPECT_EQ(UI()->select_weapon_idx, 1);
    TapTile(1, 0);
    ASSERT_NE(Battle()->cur_battle_info, nullptr) << "a first tap on the enemy previews";
    EXPECT_EQ(Battle()->cur_battle_info->Weapon_Idx, 1);
    ASSERT_TRUE(Shown(tilePop->widgets._ButtonAttack));
    TapAndSettle(tilePop->widgets._ButtonAttack);
    // Confirming empties the preview pointer while the order stays in the queue, where it is found
    // by its type and its unit.
    EXPECT_EQ(Battle()->cur_battle_info, nullptr);
    const auto attack = Battle()->_BattleManager->GetBattleInfo(Battle_Info::Type::Attack, a);
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->Target_Tile, Tile(1, 0));
    EXPECT_EQ(attack->Weapon_Idx, 1);
    // Order lines are keyed by the order's idx, so an order and its line can be matched later when
    // one is cancelled.
    EXPECT_EQ(UI()->list_Battleline.count(attack->idx), 1u) << "its order line is drawn";
    EXPECT_EQ(UI()->select_tile, nullptr);
    EXPECT_TRUE(Shown(UI()->_BattleReadyPop));
    EXPECT_EQ(UI()->_BattleReadyPop->widgets._Text_Count->text(), "(1/2)") << "one of the two has its order";

    // --- a skill aimed at an enemy through the unit bar's skill button ---
    Skill_Info strike;
    strike.id = "sk0004";
    strike.need_gage = 40;
    // Given to the unit before it is tapped, so that the bar finds a skill and enough points to
    // enable its button.
    b->skill_info = Row(strike);
    Battle()->_BattleManager->SkillPoint_Aliance = 100;
    TapTile(2, 2);
    ASSERT_TRUE(bar->widgets._Button_Skill->interactable());
    TapAndSettle(bar->widgets._Button_Skill);
    EXPECT_NE(UI()->select_skill, nullptr);
    // With a skill selected, the tap on the target queues the order at once; there is no preview
    // to confirm as with an attack.
    TapTile(2, 0);
    const auto skill = Battle()->_BattleManager->GetBattleInfo(Battle_Info::Type::Skill, b);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->Target_Tile, Tile(2, 0));
    // The cost is taken when the order is queued, not when it is played: 100 - 40 = 60.
    EXPECT_EQ(Battle()->_BattleManager->SkillPoint_Aliance, 60);
    EXPECT_EQ(UI()->list_Battleline.count(skill->idx), 1u);

    // --- a preview cancelled: the unit tapped again drops it, the confirmed orders stay ---
    TapTile(1, 2);
    // The first unit already has an attack on another enemy, so this preview makes two attacks in
    // the queue until it is confirmed or dropped.
    TapTile(2, 0);
    ASSERT_NE(Battle()->cur_battle_info, nullptr);
    EXPECT_EQ(Orders(Battle_Info::Type::Attack), 2) << "the preview waits in the queue beside the order";
    TapTile(1, 2);
    EXPECT_EQ(Battle()->cur_battle_info, nullptr);
    EXPECT_EQ(Orders(Battle_Info::Type::Attack), 1);
    // Compares with the order fetched earlier, so it proves that the confirmed attack was left
    // alone and not replaced by an equal one.
    EXPECT_EQ(Battle()->_BattleManager->GetBattleInfo(Battle_Info::Type::Attack, a), attack);
    EXPECT_EQ(Orders(Battle_Info::Type::Skill), 1);
    // A tap on a decoration cell lets the unit go and brings the ready popup back.
    battle::BaseHexTile* decoration = nullptr;
    for (engine::GameObject* o : UI()->_HexTileMap->GetAllTileObjects()) {
        // Decoration cells have a BaseHexTile but no HexTile. The loop keeps the last one it
        // meets, or null if the map has none.
        if (!o->GetComponent<battle::HexTile>()) decoration = o->GetComponent<battle::BaseHexTile>();
    }
    ASSERT_NE(decoration, nullptr);
    TapAndSettle(decoration);
    EXPECT_EQ(UI()->select_tile, nullptr);
    EXPECT_TRUE(Shown(UI()->_BattleReadyPop));
    // The back key with the item popup over the field closes it, nothing else.
    UI()->_ItemExplainPopup->Open();
    ui.PressBack();
    EXPECT_FALSE(Shown(UI()->_ItemExplainPopup));

    // One unit has an attack and the other a skill, so both kinds count as an order; the dropped
    // preview left no trace in the count.
    EXPECT_EQ(UI()->_BattleReadyPop->widgets._Text_Count->text(), "(2/2)");

    // --- the skill order cancelled from the unit bar: its points come back ---
    TapTile(2, 2);
    // Since the bar holds a queued skill, the same button that started the aiming now cancels the
    // order.
    ASSERT_EQ(bar->battle_info, skill) << "the bar shows the unit's queued skill";
    TapAndSettle(bar->widgets._Button_Skill);
    EXPECT_EQ(Orders(Battle_Info::Type::Skill), 0);
    // The full cost returns: 60 + 40 = 100.
    EXPECT_EQ(Battle()->_BattleManager->SkillPoint_Aliance, 100);
    EXPECT_EQ(UI()->list_Battleline.count(skill->idx), 0u);
    EXPECT_EQ(bar->battle_info, nullptr);
    // The start button sits on the ready popup, which comes back only once the unit is let go.
    TapAndSettle(decoration);

    // --- the turn started: a unit without any order is asked about first ---
    TapAndSettle(UI()->_BattleReadyPop->widgets._Button_BattleStart);
    ASSERT_TRUE(Shown(UI()->_AttackCheckPop)) << "the second unit has no order left";
    // Asking does not move the battle on; it stays in Targeting until the question is confirmed,
    // and cancelling leaves it there too.
    EXPECT_EQ(Battle()->cur_step, Step::Targeting);
    TapAndSettle(UI()->_AttackCheckPop->widgets._Button_Cancel);
    EXPECT_FALSE(Shown(UI()->_AttackCheckPop));
    EXPECT_EQ(Battle()->cur_step, Step::Targeting);
    TapAndSettle(UI()->_BattleReadyPop->widgets._Button_BattleStart);
    TapAndSettle(UI()->_AttackCheckPop->widgets._Button_Confirm);
    // Searched in the recorded steps, because the battle may have moved past StartBattle while the
    // tap settled.
    EXPECT_NE(std::find(steps.begin(), steps.end(), Step::StartBattle), steps.end()) << "the turn is played";
    EXPECT_TRUE(UI()->list_Battleline.empty()) << "the lines go when the playback starts";
}


TEST_F(BattleByHandTest, ALongPressCarriesADeployedCommanderToAnotherTile) {
    auto* caller = engine::GameObject::Create("caller")->AddComponent<engine::Behaviour>();
    caller->StartRoutine(SceneLoader::Transition(1));
    ASSERT_TRUE(h.RunUntil([&] { return Battle() && Battle()->cur_step == Step::SetCharacter && Shown(UI()->_DeployPop); }, 30,
                           "the deployment popup"));
    h.StepSeconds(1);
    TapTile(1, 2);
    TapAndSettle(UI()->_TileSelectPop->widgets._ButtonDeploy);
    TapAndSettle(UI()->_DeployPanel->widgets._Button_Deploy);
    battle::BattleUnit* unit = Tile(1, 2)->_command;
    ASSERT_NE(unit, nullptr);
    const int seq = unit->command_info->char_inven->seq;
    // A copy taken before the drag, so the later comparison is not made against the live list.
    const auto power = Battle()->_BattleManager->list_aliance_power;

    // Held still past the long press, then moved over two tiles and lifted on the second.
    const engine::Vec2 from = engine::testing::UiDriver::CenterOf(Tile(1, 2)->gameObject());
    const engine::Vec2 over = engine::testing::UiDriver::CenterOf(Tile(2, 2)->gameObject());
    const engine::Vec2 to = engine::testing::UiDriver::CenterOf(Tile(3, 2)->gameObject());
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, from);
    // Nothing moves during these 0.4 s; holding still is what turns the touch into a drag.
    h.StepSeconds(0.4);
    ASSERT_TRUE(battle::LongPressManager::Instance()->Dragging());
    // Six moves at 1/6 to 6/6 of the way, so the last lands exactly on the target, with a frame
    // stepped after each so that the drag follows every position.
    for (int i = 1; i <= 6; ++i) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Moved, engine::Vec2::Lerp(from, over, i / 6.0f));
        h.Step();
    }
    EXPECT_GT(Tile(2, 2)->tintFactor, 0) << "the free tile under the finger is tinted";
    // Checked to within 1 unit, while the touch is still down and the unit has not yet been
    // placed.
    EXPECT_NEAR(unit->transform()->position().x, over.x, 1) << "the unit follows the finger";
    for (int i = 1; i <= 6; ++i) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Moved, engine::Vec2::Lerp(over, to, i / 6.0f));
        h.Step();
    }
    EXPECT_EQ(Tile(2, 2)->tintFactor, 0) << "a tile left behind loses its tint";
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, to);
    h.StepSeconds(0.3);

    EXPECT_EQ(Tile(1, 2)->_command, nullptr);
    // The unit lands on the tile under the release, not on the free tile it was carried across.
    ASSERT_NE(Tile(3, 2)->_command, nullptr);
    // Compared by the commander's seq, so the check holds whether or not the unit object is the
    // same one as before.
    EXPECT_EQ(Tile(3, 2)->_command->command_info->char_inven->seq, seq);
    // A move changes only the tile: the power list neither gains nor loses an entry.
    EXPECT_EQ(Battle()->_BattleManager->list_aliance_power, power);
    EXPECT_EQ(UI()->select_tile, nullptr) << "the release selects nothing";
    // The tint belongs to the drag, so the tile that received the unit must lose it as well.
    EXPECT_EQ(Tile(3, 2)->tintFactor, 0);
}

}  // namespace
