// The unit bar of the targeting step (its skill part, branch tints, gauge, skill button and
// weapon choice), the ready popup (its count, the all-ready line, the start and its question)
// and the enemy counter.
#include "tests/battle/HudRig.h"

#include "battle/AutoSetter.h"
#include "battle/Battle_Info.h"
#include "battle/SkillParamText.h"
#include "battle/TileSelectPop.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ItemExplainPopup.h"

namespace battle_test {
namespace {

using battle::Battle_Info;
using State = battle::BattleUnit::State;

// Null counts as hidden, and activeInHierarchy makes an object under an inactive parent hidden
// too, whatever its own flag says.
bool Shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }
bool Shown(const engine::Component* c) { return c && Shown(c->gameObject()); }

// Sets just the id and the cost in points; tests that need a skill on the unit assign this row
// before calling SetInfo.
engine::Ref<Skill_Info> SkillRow(const char* id, int need_gage) {
    Skill_Info s;
    s.id = id;
    s.need_gage = need_gage;
    return Row(s);
}

// The own unit stands on tile (1, 2) and the enemy on (1, 0), with the controller already at the
// targeting step. The bar takes its unit from the tile passed to SetInfo, so a test changes the
// unit first and calls SetInfo afterwards.
class BottomInfoTest : public HudRig {
protected:
    void SetUp() override {
        HudRig::SetUp();
        controller->cur_step = Step::Targeting;
        unit = Own(1, 2, 0);
        ASSERT_NE(unit, nullptr);
        enemy = Enemy(1, 0);
        bar = ui->_BottomInfo;
    }
    // These two read how far the marker and the number have moved along the gauge. Both move over
    // time, so step the clock before reading them.
    float BarY() const { return bar->widgets._Image_SkillBar->anchoredPosition().y; }
    float TextY() const { return engine::RectTransform::Of(bar->widgets._Text_SkillGauge->gameObject())->anchoredPosition().y; }

    battle::BattleUnit* unit = nullptr;
    battle::BattleUnit* enemy = nullptr;
    battle::BottomInfo* bar = nullptr;
};

TEST_F(BottomInfoTest, SkillPartFollowsTheSkillItsCooldownAndItsQueuedOrder) {
    struct Case {
        const char* name;
        bool skill;
        int turnsLeft;
        bool queued;
        bool interactable;
        bool white;
        const char* turnText;
        const char* spText;
    };
    const Case cases[] = {
        {"no skill", false, 0, false, false, false, "", "-"},
        {"two turns left", true, 2, false, false, false, "TURN 2", "SP 30"},
        {"one turn left", true, 1, false, false, false, "TURN 1", "SP 30"},
        {"ready", true, 0, false, true, true, "", "SP 30"},
        {"ready and ordered", true, 0, true, true, true, "", "SP 30"},
    };
    bm->battle_turn = 3;
    // 80 points cover the cost of 30, so cost never blocks the button here and only the skill and
    // its cooldown decide.
    bm->SkillPoint_Aliance = 80;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bm->list_battle.clear();
        unit->skill_info = c.skill ? SkillRow("sk0004", 30) : nullptr;
        // The cooldown is stored as the turn in which the skill is ready again. At turn 3 with two
        // turns left it holds 5 and the bar shows "TURN 2"; when it equals the current turn the
        // skill is ready.
        unit->cur_skill_turn = bm->battle_turn + c.turnsLeft;
        const auto order = c.queued ? Order(unit, Battle_Info::Type::Skill, 30) : nullptr;
        bar->SetInfo(Tile(1, 2));
        const auto& w = bar->widgets;
        EXPECT_EQ(Shown(w._Image_SkillIcon), c.skill);
        EXPECT_EQ(w._Button_Skill->interactable(), c.interactable);
        // Without a skill the icon is hidden and also grey, so the colour is checked in that case
        // as well.
        EXPECT_EQ(w._Image_SkillIcon->color() == battle::BottomInfo::kGrey, !c.white);
        EXPECT_EQ(w._Text_SkillTurn->text(), c.turnText);
        EXPECT_EQ(w._Text_SkillSP->text(), c.spText);
        // The bar finds the unit's queued skill order itself during SetInfo, and a null here means
        // that none is queued.
        EXPECT_EQ(bar->battle_info, order);
        EXPECT_EQ(Shown(w._Skill_Select), c.queued);
        // The gauge runs to its value over a short time, so its text is read only after it has
        // settled.
        h.StepSeconds(0.2);
        EXPECT_EQ(w._Text_SkillGauge->text(), "80") << "the gauge shows the side's points in every case";
    }
}

TEST_F(BottomInfoTest, TypeLabelAndItsBackingAreTintedByTheArmorysBranch) {
    struct Case {
        const char* branch;
        engine::Color tint;
    };
    const Case cases[] = {
        {"ab0001", {0.0745f, 1, 0.3529f, 1}},
        {"ab0003", {0, 0.9058f, 1, 1}},
        {"ab0002", {1, 1, 1, 1}},
        {"", {1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.branch);
        Armory_Info armory;
        armory.id = "ar_tank";
        armory.property_id = c.branch;
        // The armory row is replaced for each case, and SetInfo must run again before the tint
        // follows it. Branches without a tint of their own fall back to white.
        unit->command_info->armory_info = Row(armory);
        bar->SetInfo(Tile(1, 2));
        EXPECT_EQ(bar->widgets._Text_ArmoryType->color(), c.tint);
        const engine::Color backing = bar->widgets._Image_ArmoryType_Parent->color();
        // The backing takes the red, green and blue of the tint but may have its own alpha, so
        // alpha is set to 1 before comparing.
        EXPECT_EQ(engine::Color(backing.r, backing.g, backing.b, 1), c.tint);
    }
}

TEST_F(BottomInfoTest, GaugeMarkerAndTextStayWithinTheGauge) {
    struct Case {
        int points;
        float bar;
        float text;
        float fill;
    };
    // Refunds are added without the bound of 100, so the gauge can be given more than it holds.
    const Case cases[] = {{0, 0, 0, 0}, {50, 72.5f, 65.5f, 0.5f}, {100, 145, 131, 1}, {140, 145, 131, 1}, {-20, 0, 0, 0}};
    bar->SetInfo(Tile(1, 2));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        bar->SetSkillGauge(c.points);
        h.StepSeconds(0.2);
        EXPECT_NEAR(BarY(), c.bar, 1e-3);
        EXPECT_NEAR(TextY(), c.text, 1e-3);
        EXPECT_NEAR(bar->widgets._Image_SkillGauge->fillAmount(), c.fill, 1e-3);
        // Only the positions and the fill are bounded; the text still gives the real number, such
        // as 140 or -20.
        EXPECT_EQ(bar->widgets._Text_SkillGauge->text(), engine::Composite("{0:N0}", {c.points}));
    }
}

TEST_F(BottomInfoTest, SkillButtonCancelsAQueuedOrderAndGivesItsPointsBack) {
    unit->skill_info = SkillRow("sk0004", 40);
    bm->SkillPoint_Aliance = 60;
    // An attack by the same unit is queued beside the skill, to show that cancelling picks by
    // order type and not by unit alone.
    const auto attack = Order(unit, Battle_Info::Type::Attack);
    const auto skill = Order(unit, Battle_Info::Type::Skill, 40);
    // The order's line is kept under its idx, so cancelling has to remove it from there too or it
    // would stay drawn.
    ui->AddBattleLine(*skill, Tile(1, 0));
    ASSERT_EQ(ui->list_Battleline.count(skill->idx), 1u);
    bar->SetInfo(Tile(1, 2));
    // The bar must already hold the order, as this is what makes the press cancel it instead of
    // selecting the skill.
    ASSERT_EQ(bar->battle_info, skill);
    bar->SkillClick();
    // The 60 points left and the 40 of the cancelled order make 100.
    EXPECT_EQ(bm->SkillPoint_Aliance, 100);
    EXPECT_EQ(bm->GetBattleInfo(Battle_Info::Type::Skill, unit), nullptr);
    EXPECT_EQ(bm->GetBattleInfo(Battle_Info::Type::Attack, unit), attack) << "only the skill order goes";
    EXPECT_EQ(ui->list_Battleline.count(skill->idx), 0u);
    EXPECT_EQ(bar->battle_info, nullptr);
    EXPECT_FALSE(Shown(bar->widgets._Skill_Select));
    h.StepSeconds(0.2);
    EXPECT_EQ(bar->widgets._Text_SkillGauge->text(), "100");
}

TEST_F(BottomInfoTest, SkillButtonAimsAtTheSideTheSkillActsOnOrSaysTheTargetIsWrong) {
    unit->skill_info = SkillRow("sk0004", 30);  // acts on an enemy
    bm->SkillPoint_Aliance = 50;
    // The bar's unit is the selected tile, but there is no target tile yet, so the first press can
    // only select the skill and put out the ticker line.
    ui->select_tile = Tile(1, 2);
    bar->SetInfo(Tile(1, 2));

    bar->SkillClick();
    EXPECT_EQ(ui->select_skill, unit->skill_info) << "selected, waiting for a target";
    EXPECT_TRUE(Shown(bar->widgets._Skill_Select));
    EXPECT_EQ(TickerLines("WRONG SIDE"), 1);
    EXPECT_TRUE(bm->list_battle.empty());
    bar->SkillClick();
    EXPECT_EQ(ui->select_skill, nullptr) << "a second press unselects it";
    EXPECT_FALSE(Shown(bar->widgets._Skill_Select));

    // The skill is unselected at this point, so one press with an enemy tile as target goes
    // straight to an order, with no separate selecting step. It is paid at once: 50 - 30 = 20.
    ui->target_tile = Tile(1, 0);
    bar->SkillClick();
    const auto order = bm->GetBattleInfo(Battle_Info::Type::Skill, unit);
    ASSERT_NE(order, nullptr) << "ordered on the enemy tile at once";
    EXPECT_EQ(order->Target_Tile, Tile(1, 0));
    EXPECT_EQ(bm->SkillPoint_Aliance, 20);
    EXPECT_EQ(bar->battle_info, order) << "the bar shows the new order";
    // Still the one line from the first press; neither unselecting nor ordering adds another.
    EXPECT_EQ(TickerLines("WRONG SIDE"), 1);
    h.StepSeconds(0.2);
    EXPECT_EQ(bar->widgets._Text_SkillGauge->text(), "20");
}

TEST_F(BottomInfoTest, SkillButtonDoesNothingForASkillThatCannotBePaid) {
    // The cost of 60 is above the 50 points held, so the press is dropped before selection and
    // without a ticker line.
    unit->skill_info = SkillRow("sk0004", 60);
    bm->SkillPoint_Aliance = 50;
    bar->SetInfo(Tile(1, 2));
    bar->SkillClick();
    EXPECT_EQ(ui->select_skill, nullptr);
    EXPECT_FALSE(Shown(bar->widgets._Skill_Select));
    EXPECT_EQ(TickerLines("WRONG SIDE"), 0);
}

TEST_F(BottomInfoTest, WeaponChoiceShowsHitChancesAndBecomesTheAttackOnTheTarget) {
    // Weapon slot 1 gets ammo 3 and no cooldown, so it can be chosen.
    Arm(*unit, 1, 3, 0);
    bar->SetInfo(Tile(1, 2));
    // Both tiles must be set before the weapon is chosen, because the preview in cur_battle_info
    // is made from them during the WeaponSelected call.
    ui->select_tile = Tile(1, 2);
    ui->target_tile = Tile(1, 0);
    bar->WeaponSelected(1);
    EXPECT_EQ(ui->select_weapon_idx, 1);
    ASSERT_NE(controller->cur_battle_info, nullptr) << "the attack is previewed with that weapon";
    EXPECT_EQ(controller->cur_battle_info->Weapon_Idx, 1);
}

TEST_F(BottomInfoTest, LongPressOnTheSkillExplainsIt) {
    bar->SetInfo(Tile(1, 2));
    bar->SetSkillDetail();
    EXPECT_FALSE(Shown(ui->_ItemExplainPopup)) << "no skill, nothing to explain";
    unit->skill_info = SkillRow("sk0004", 30);
    // The bar is set again so that it takes up the skill just given to the unit.
    bar->SetInfo(Tile(1, 2));
    bar->SetSkillDetail();
    EXPECT_TRUE(Shown(ui->_ItemExplainPopup));
}

TEST_F(BottomInfoTest, HidingTheBarForgetsTheShownOrder) {
    unit->skill_info = SkillRow("sk0004", 30);
    Order(unit, Battle_Info::Type::Skill, 30);
    bar->SetInfo(Tile(1, 2));
    ASSERT_NE(bar->battle_info, nullptr);
    // Only the object is deactivated and no method of the bar is called, so the order must be
    // dropped by the deactivation itself, however the bar gets hidden.
    bar->gameObject()->SetActive(false);
    EXPECT_EQ(bar->battle_info, nullptr);
}

// The number of places in the text decides how many parameters are given, not the highest index.
// "{1} after {0}" has two places, so param1 and param2 are given and it reads "20 after 10". Five
// places are more than the four parameters, and the result is empty.
TEST(SkillParamTextTest, ParametersArePutInAsManyAsTheTextAsksFor) {
    Skill_Info skill;
    skill.param1 = 10;
    skill.param2 = 20;
    skill.param3 = 30;
    skill.param4 = 40;
    struct Case {
        const char* info;
        const char* expected;
    };
    const Case cases[] = {
        {"no numbers", "no numbers"},
        {"{0}% more", "10% more"},
        {"{0} {1} {2} {3}", "10 20 30 40"},
        {"{1} after {0}", "20 after 10"},
        {"{3}{2}{1}{0}", "40302010"},
        // One place asked for: only param1 is given, and the text keeps what it cannot fill.
        {"{1} alone", "{1} alone"},
        {"{0}{1}{2}{3}{4}", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(battle::InsertSkillParam(skill, c.info), c.expected) << c.info;
    // The bar's own function must give the same result as the free one.
    EXPECT_EQ(battle::BottomInfo::InsertSkillParam(skill, "{0}"), "10");
}

// ---------------------------------------------------------------- the ready popup

class ReadyPopTest : public HudRig {
protected:
    void SetUp() override {
        HudRig::SetUp();
        controller->cur_step = Step::Targeting;
        // Records the steps the controller reports, so a test can tell whether the start button
        // moved the battle on or held it. cur_step is assigned directly above, before the observer
        // is set.
        battle::B_Controller::SetStepObserver([this](Step s) { steps.push_back(s); });
        pop = ui->_BattleReadyPop;
    }
    void TearDown() override {
        // The observer captures this fixture and is held statically, so it has to be removed
        // before the fixture is destroyed; a later step change would otherwise call into a dead
        // object.
        battle::B_Controller::SetStepObserver(nullptr);
        HudRig::TearDown();
    }
    // Slot 0 gets ammo 5 and no cooldown, so a living unit from here could fire and the start
    // question applies to it until it has an order.
    battle::BattleUnit* Armed(bool dead) {
        battle::BattleUnit* u = AddUnit(Side::Alians, dead);
        Arm(*u, 0, 5, 0);
        return u;
    }
    // The popup slides in and out, and 0.3 s lets a slide finish. Without the wait the next call
    // would meet a popup still in motion, which is a case of its own below.
    void ShowAndSettle() {
        ui->ShowBattleReadyPop(0);
        h.StepSeconds(0.3);
    }
    void HideAndSettle() {
        ui->HideBattleReadyPop();
        h.StepSeconds(0.3);
    }
    std::string CountText() const { return pop->widgets._Text_Count->text(); }

    battle::BattleReadyPop* pop = nullptr;
    std::vector<Step> steps;
};

TEST_F(ReadyPopTest, CountIsOrderedOverAliveAndAllReadyIsSaidOncePerShowing) {
    struct Case {
        const char* name;
        std::vector<bool> dead;
        std::vector<int> ordered;
        const char* text;
        int lines;
    };
    const Case cases[] = {
        {"all three ordered", {false, false, false}, {0, 1, 2}, "(3/3)", 1},
        {"one of three dead, the others ordered", {false, false, true}, {0, 1}, "(2/2)", 1},
        {"one of three ordered", {false, false, false}, {1}, "(1/3)", 0},
        {"a dead unit's leftover order counts", {false, true}, {0, 1}, "(2/1)", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Units, orders and ticker lines from the case before would all enter the counts, so each
        // case starts with them emptied.
        bm->list_aliance_cmd.clear();
        bm->list_battle.clear();
        ticker->contents.clear();
        std::vector<battle::BattleUnit*> units;
        for (bool d : c.dead) units.push_back(Armed(d));
        // Even places get an attack and odd ones a skill, because both kinds count as ordered.
        for (int i : c.ordered) Order(units[static_cast<size_t>(i)], i % 2 ? Battle_Info::Type::Skill : Battle_Info::Type::Attack);
        ShowAndSettle();
        EXPECT_EQ(CountText(), c.text);
        EXPECT_EQ(TickerLines("ALL READY"), c.lines);
        HideAndSettle();
        ShowAndSettle();
        // Hiding in between makes this a new showing, so the line is said again: two in total when
        // all are ready, still none otherwise.
        EXPECT_EQ(TickerLines("ALL READY"), 2 * c.lines) << "once more for the second showing";
        HideAndSettle();
    }
}

TEST_F(ReadyPopTest, ShownAgainWhileSlidingOutItStillRecounts) {
    battle::BattleUnit* a = Armed(false);
    Armed(false);
    ShowAndSettle();
    ASSERT_EQ(CountText(), "(0/2)");
    ui->HideBattleReadyPop();
    // 0.04 s is too short for the slide to end, which the assertion below confirms, so Show is
    // called on a popup that is still active.
    h.StepSeconds(0.04);
    ASSERT_TRUE(Shown(pop)) << "still sliding out";
    Order(a, Battle_Info::Type::Attack);
    ui->ShowBattleReadyPop(0);
    // Read without stepping time: the recount belongs to the Show call itself and does not wait
    // for the slide.
    EXPECT_EQ(CountText(), "(1/2)");
}

TEST_F(ReadyPopTest, AskedToShowWhileStandingShownIsNoNewShowing) {
    Order(Armed(false), Battle_Info::Type::Attack);
    ShowAndSettle();
    ASSERT_EQ(TickerLines("ALL READY"), 1);
    // There is no hide between the two calls, so the popup never went away and the ready line must
    // not be repeated.
    ShowAndSettle();
    EXPECT_EQ(TickerLines("ALL READY"), 1);
}

TEST_F(ReadyPopTest, StartAsksOnlyWhenAnOrdinaryUnitWithoutOrdersCouldFire) {
    struct Case {
        const char* name;
        State state;
        float ammo;
        float cur_turn;
        bool ordered;
        bool asks;
    };
    const Case cases[] = {
        {"ordinary, ready weapon, no order", State::None, 5, 0, false, true},
        {"stunned, no order", State::Stun, 5, 0, false, false},
        {"spy, no order", State::Spy, 5, 0, false, false},
        {"dead, no order", State::Dead, 5, 0, false, false},
        {"weapon cooling", State::None, 5, 3, false, false},
        {"weapon empty", State::None, 0, 0, false, false},
        {"ordinary with a skill order", State::None, 5, 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bm->list_aliance_cmd.clear();
        bm->list_battle.clear();
        battle::BattleUnit* u = AddUnit(Side::Alians, false);
        u->state = c.state;
        Arm(*u, 0, c.ammo, c.cur_turn);
        // Slot 2 holds a weapon without ammo, so slot 0 alone decides whether the unit could fire,
        // and an empty extra slot must not change the answer.
        Arm(*u, 2, 0, 0);
        if (c.ordered) Order(u, Battle_Info::Type::Skill);
        // True means that some ordinary unit has no order of either kind yet still has a weapon
        // with ammo and no cooldown. Failing one of these, as with ammo 0 or a cooldown of 3, is
        // enough for false.
        EXPECT_EQ(battle::BattleReadyPop::CheckNoAttacker(), c.asks);
    }
}

TEST_F(ReadyPopTest, StartWithNobodyLeftToOrderMovesOnAndOtherwiseAsks) {
    battle::BattleUnit* u = Armed(false);
    ShowAndSettle();
    pop->BattleStartClick();
    EXPECT_TRUE(Shown(ui->_AttackCheckPop));
    EXPECT_TRUE(steps.empty()) << "the question holds the step";
    // The question is closed by hand, so that seeing it hidden after the second press means it was
    // not asked again.
    ui->_AttackCheckPop->gameObject()->SetActive(false);
    // A stunned unit is not expected to give orders, so nobody is left to ask about and the same
    // press now starts the battle.
    u->state = State::Stun;
    pop->BattleStartClick();
    EXPECT_FALSE(Shown(ui->_AttackCheckPop));
    ASSERT_FALSE(steps.empty());
    // Only the first recorded step is checked, since the battle may run on to further steps by
    // itself.
    EXPECT_EQ(steps.front(), Step::StartBattle);
}

TEST_F(ReadyPopTest, AutoButtonOrdersEveryOwnUnitAndRecounts) {
    // The automatic choice needs a usable weapon: the type row is put in the store and the gun
    // refers to it by the same id, wt0001. Both units then carry that gun in slot 0, and the enemy
    // gives them a target.
    WeaponType_Info type;
    type.id = "wt0001";
    type.atk_type = 1;
    store->List_WeaponType = engine::List<WeaponType_Info>({Row(type)});
    Weapon_Info gun;
    gun.id = "wp_gun";
    gun.wp_type_id = "wt0001";
    battle::BattleUnit* a = Own(1, 2, 0);
    battle::BattleUnit* b = Own(2, 2, 1);
    ASSERT_TRUE(a && b);
    for (battle::BattleUnit* u : {a, b}) u->command_info->weapon_info[0] = Row(gun);
    Enemy(1, 0);
    ShowAndSettle();
    ASSERT_EQ(CountText(), "(0/2)");
    pop->AutoClick();
    EXPECT_NE(bm->GetBattleInfo(Battle_Info::Type::Attack, a), nullptr);
    EXPECT_NE(bm->GetBattleInfo(Battle_Info::Type::Attack, b), nullptr);
    // Read straight after the press, with no time stepped, so AutoClick has to recount the popup
    // before it returns.
    EXPECT_EQ(CountText(), "(2/2)");
    EXPECT_EQ(TickerLines("ALL READY"), 1);
}

// ---------------------------------------------------------------- the enemy counter

class EnemyCounterTest : public HudRig {};

TEST_F(EnemyCounterTest, TotalComingAndDeathsOfTheStageWaves) {
    battle::SideEnemyInfo* counter = ui->_SideEnemyInfo;
    ASSERT_NE(counter, nullptr);
    data->SetStageInfo("st0001");
    // The stage has to be chosen first, because SetInit takes the totals from the stage's waves.
    counter->SetInit(*data);
    EXPECT_EQ(counter->_TotalCount, 3) << "two enemies in the first wave, one in the third, the rest empty";
    EXPECT_EQ(counter->_ComingCount, 3);
    EXPECT_EQ(counter->ReduceComing(), 2);
    // Raising the death count does not touch the text; SetInfo writes it and starts the pop.
    counter->InCreaseDeath();
    counter->SetInfo();
    engine::Text* total = counter->widgets._TextTotalCount;
    // The deaths stand in italics two sizes above the label's own font, followed by the total.
    // With a font size of 20 the tag would ask for 22.
    EXPECT_EQ(total->text(), engine::Composite("<size={0}><i>1</i></size>/3", {total->fontSize() + 2}));
    h.StepSeconds(0.1);
    EXPECT_GT(total->transform()->localScale().x, 1.5f) << "the text pops";
    h.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(total->transform()->localScale().x, 1);

    // Each refresh moves one enemy from coming to dead. Two are coming and one is dead, so the
    // first two calls reach 0 and 3; the other three must neither go below zero nor pass the
    // total.
    for (int i = 0; i < 5; ++i) counter->SetRefresh();
    EXPECT_EQ(counter->_ComingCount, 0);
    EXPECT_EQ(counter->_DeathCount, 3);
    counter->SetComing();
    EXPECT_EQ(counter->widgets._TextComingCount->text(), "0");
}

TEST_F(EnemyCounterTest, AStageShowsItWithTheStagesTotal) {
    battle::SideEnemyInfo* counter = ui->_SideEnemyInfo;
    EXPECT_FALSE(Shown(counter)) << "built hidden";
    // The type is set before the step, because the map step shows the counter for a stage and
    // fills it from the stage chosen in data.
    controller->cur_type = Type::Stage;
    data->SetStageInfo("st0001");
    controller->SetStep(Step::SetMap);
    EXPECT_TRUE(Shown(counter));
    engine::Text* total = counter->widgets._TextTotalCount;
    EXPECT_EQ(total->text(), engine::Composite("<size={0}><i>0</i></size>/3", {total->fontSize() + 2}));
}

}  // namespace
}  // namespace battle_test
