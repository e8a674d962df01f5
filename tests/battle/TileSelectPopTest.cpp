// The tile popup: its buttons by step and tile, the deploy guard of a full field, and the air
// unit's breathing picture, which every fill stops and resets before it starts again.
#include "tests/battle/BattleRig.h"

#include "battle/BattleScreen.h"
#include "battle/DeployPanel.h"
#include "battle/HexTile.h"
#include "battle/TileSelectPop.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace {

using battle::HexTile;
using battle::TileSelectPop;

// Builds the real battle screen over a small stage, so the popup under test is wired to the same
// panels and buttons as in a battle.
class TileSelectPopTest : public battle_test::BattleRig {
protected:
    void SetUp() override {
        BattleRig::SetUp();
        BuildStage();
        engine::RectTransform* canvas = engine::RectTransform::Create("Canvas", root->transform());
        canvas->SetSizeDelta({720, 1280});
        battle::BuildBattleScreen(*ui, canvas);
        // The popup is made by BuildBattleScreen, so the pointer can be read only after that call.
        pop = ui->_TileSelectPop;
    }

    // Puts the store's first character on the tile and gives the unit an armory of the given
    // branch. The same character may be deployed many times, which is how the tests fill the
    // field. A failed deployment is recorded and null is returned.
    battle::BattleUnit* Own(HexTile* t, const char* branch) {
        battle::BattleUnit* unit = t->Deploy(store->List_User_Character[0], false);
        EXPECT_NE(unit, nullptr);
        Armory_Info armory;
        armory.id = std::string("ar_") + branch;
        // The branch tells the popup whether the picture breathes: ab0003 does, ab0001 does not.
        armory.property_id = branch;
        if (unit) unit->command_info->armory_info = battle_test::Row(armory);
        return unit;
    }

    static bool Shown(const engine::Button* b) { return b->gameObject()->activeSelf(); }
    // Gives the visible buttons as letters in the fixed order of the table below, so a unit's
    // release and replace buttons read LR whatever order they were shown in.
    std::string ShownButtons() const {
        const auto& w = pop->widgets;
        std::string out;
        const std::pair<const char*, engine::Button*> all[] = {{"C", w._ButtonConfirm}, {"D", w._ButtonDeploy}, {"L", w._ButtonRelease},
                                                               {"R", w._ButtonReplace}, {"X", w._ButtonCancel}, {"A", w._ButtonAttack}};
        for (const auto& [name, b] : all)
            if (Shown(b)) out += name;
        return out;
    }

    TileSelectPop* pop = nullptr;
};

TEST_F(TileSelectPopTest, TheButtonsFitTheStepAndTheTile) {
    Own(Tile(1, 2), "ab0001");
    struct Case {
        const char* name;
        Step step;
        HexTile* tile;
        const char* shown;  // Confirm, Deploy, reLease, Replace, cancel (X), Attack
    };
    const std::vector<Case> cases = {
        {"deployment, enemy tile", Step::SetCharacter, Tile(1, 0), "C"},
        {"deployment, empty own tile", Step::SetCharacter, Tile(2, 2), "D"},
        {"deployment, own tile with a unit", Step::SetCharacter, Tile(1, 2), "LR"},
        {"targeting, enemy tile", Step::Targeting, Tile(1, 0), "A"},
        // An own tile in the targeting step leaves the buttons as they were.
        {"targeting, own tile after the enemy", Step::Targeting, Tile(1, 2), "A"},
    };
    // The cases share one popup and must keep their order: the last expects the attack button left
    // over from the case before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controller->cur_step = c.step;
        pop->SetInit(c.tile);
        EXPECT_EQ(ShownButtons(), c.shown);
    }
}

TEST_F(TileSelectPopTest, AFullFieldDisablesDeployOnAnEmptyTileButStillLetsReplace) {
    controller->cur_step = Step::SetCharacter;
    // Five units stand on the row y = 2, one short of the limit, so deploying on an empty tile is
    // still allowed.
    for (int x = 1; x <= 5; ++x) Own(Tile(x, 2), "ab0001");
    pop->SetInit(Tile(1, 3));
    EXPECT_TRUE(pop->widgets._ButtonDeploy->interactable()) << "five stand";
    // The sixth unit fills the field. The popup is filled again afterwards, since the button's
    // state is checked after a fresh SetInit.
    Own(Tile(2, 3), "ab0001");
    pop->SetInit(Tile(1, 3));
    EXPECT_FALSE(pop->widgets._ButtonDeploy->interactable());
    // Calling the handler directly goes past the disabled button, which shows that the handler
    // itself refuses to open the panel.
    pop->OnClickDeploy();
    EXPECT_FALSE(ui->_DeployPanel->gameObject()->activeSelf()) << "a seventh unit has no panel";
    // This tile already has a unit, so the count would stay at six and the panel may open.
    pop->SetInit(Tile(1, 2));
    pop->OnClickDeploy();
    EXPECT_TRUE(ui->_DeployPanel->gameObject()->activeSelf()) << "replacing keeps six";
    EXPECT_EQ(ui->_DeployPanel->Cur_Tile, Tile(1, 2));
}

TEST_F(TileSelectPopTest, TheAttackButtonFollowsTheWeaponUnlessASkillIsAimed) {
    controller->cur_step = Step::Targeting;
    battle::BattleUnit* unit = Own(Tile(1, 2), "ab0001");
    ASSERT_NE(Tile(1, 0)->DeployEnemy(store->List_Enemy[0]), nullptr);
    Weapon_Stat empty;
    // The default weapon values leave the unit without rounds, and ammo is raised to 1 further
    // down to switch the button on.
    unit->command_stat.weapon_stat[0] = empty;
    // The attacker is the unit on the selected tile; the tile given to SetInit is its target.
    ui->select_tile = Tile(1, 2);
    pop->SetInit(Tile(1, 0));
    EXPECT_FALSE(pop->widgets._ButtonAttack->interactable()) << "no rounds";
    // A default skill row is enough, since the button changes as soon as a skill is selected, even
    // with no rounds left.
    ui->select_skill = battle_test::Row(Skill_Info{});
    pop->Refresh();
    EXPECT_TRUE(pop->widgets._ButtonAttack->interactable()) << "a skill being aimed";
    ui->select_skill = nullptr;
    unit->command_stat.weapon_stat[0]->ammo = 1;
    pop->Refresh();
    EXPECT_TRUE(pop->widgets._ButtonAttack->interactable());
}

TEST_F(TileSelectPopTest, EveryFillStopsTheAirUnitsBreathingBeforeStartingItAgain) {
    controller->cur_step = Step::SetCharacter;
    Own(Tile(1, 2), "ab0003");
    Own(Tile(2, 2), "ab0001");
    engine::RawImage* base = pop->widgets._ImageArmoryBase;
    engine::RawImage* shadow = pop->widgets._ImageArmoryShadow;
    pop->gameObject()->SetActive(true);
    // Other tweens may be running on the screen, so the checks look at the difference from this
    // count and not at the total.
    const int before = engine::tween::ActiveCount();
    pop->SetInit(Tile(1, 2));
    EXPECT_EQ(engine::tween::ActiveCount() - before, 3) << "the base's scale, the shadow's scale and alpha";
    // Gives the scale time to move away from 1; otherwise the check for a reset after the refills
    // would prove nothing.
    h.StepSeconds(0.7);
    // If a fill did not stop the old tweens, four refills would leave 15 running instead of 3.
    for (int fill = 0; fill < 4; ++fill) pop->SetInit(Tile(1, 2));
    EXPECT_EQ(engine::tween::ActiveCount() - before, 3) << "refills of the air unit keep three tweens, not more";
    EXPECT_FLOAT_EQ(base->transform()->localScale().x, 1) << "each starts again from rest";

    h.StepSeconds(0.7);
    EXPECT_GT(base->transform()->localScale().x, 1.0f);
    pop->SetInit(Tile(2, 2));
    EXPECT_EQ(engine::tween::ActiveCount() - before, 0) << "a ground unit does not breathe";
    // A tween that was still alive would move the scale or alpha again during this half second.
    h.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(base->transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(shadow->transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(shadow->color().a, 1);
}

}  // namespace

namespace {

// The weather effects of the battle screen, built by the same screen.
class BattleWeatherTest : public TileSelectPopTest {};

TEST_F(BattleWeatherTest, EachWeatherIdShowsItsEffectAndThunderFlashesEveryFewSeconds) {
    struct Case {
        const char* id;
        bool cloud, rain, snow;
    };
    // The last three ids have no effect among these objects, the empty id included, so all three
    // must stay hidden.
    for (const Case& c : {Case{"wt0002", true, false, false}, Case{"wt0004", false, true, false},
                          Case{"wt0005", false, false, true}, Case{"wt0001", false, false, false},
                          Case{"wt0008", false, false, false}, Case{"", false, false, false}}) {
        SCOPED_TRACE(c.id);
        // The objects are hidden by hand before each id, so what is visible afterwards comes from
        // this SetWE call alone.
        for (engine::GameObject* o : {ui->_Cloud, ui->_Rain, ui->_Snow}) o->SetActive(false);
        ui->SetWE(c.id);
        EXPECT_EQ(ui->_Cloud->activeSelf(), c.cloud);
        EXPECT_EQ(ui->_Rain->activeSelf(), c.rain);
        EXPECT_EQ(ui->_Snow->activeSelf(), c.snow);
    }
    EXPECT_EQ(ui->thunderFlashes, 0);
    ui->SetWE("wt0006");
    h.StepSeconds(4.5);
    EXPECT_EQ(ui->thunderFlashes, 0) << "the first wait is 5 seconds at the least";
    // The time since SetWE is now 64.5 s. Two of the longest waits take 58 s, so at least two
    // flashes have come. At most twelve of the shortest fit in, which gives 24 with two flashes
    // each.
    h.StepSeconds(60);
    // Waits of 5 to 29 seconds, one or two flashes each: between 2 and 24 flashes in a minute.
    EXPECT_GE(ui->thunderFlashes, 2);
    EXPECT_LE(ui->thunderFlashes, 24);
    EXPECT_TRUE(ui->_Thunder->activeSelf());
}

}  // namespace
