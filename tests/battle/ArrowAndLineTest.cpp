// The aiming arrow's arc (radius, segment count, crawl and fade), its growth over fixed ticks, the
// drag controller's goal rule and the line it leaves, and the order lines of the battle UI.
#include "tests/battle/BattleRig.h"

#include "battle/ArrowRenderer.h"
#include "battle/Battle_Info.h"
#include "battle/HexTile.h"
#include "battle/Line.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace {

using battle::ArrowController;
using battle::ArrowRenderer;
using battle::Line;
using engine::Vec3;

// Counts the fixed ticks, so a test can step exactly as many as it wants.
class TickCounter : public engine::Behaviour {
public:
    // Counts up from the start of the test and is not reset, so callers compare against an earlier
    // value.
    int ticks = 0;
    void FixedUpdate() override { ++ticks; }
};

// Serves as template for both the segments and the head. It needs an Image, because the fade is
// read back from the image's colour.
engine::GameObject* Piece(engine::Transform* parent) {
    engine::RectTransform* rt = engine::RectTransform::Create("piece", parent);
    rt->gameObject()->AddComponent<engine::Image>();
    return rt->gameObject();
}

// Adds an arrow to the battle rig, under a parent of its own. The tests give the arrow positions
// in the local coordinates of that parent, and the tick counter lets them step its growth exactly.
class ArrowAndLineTest : public battle_test::BattleRig {
protected:
    void SetUp() override {
        // The base comes first, because it provides the root that everything below is attached to.
        BattleRig::SetUp();
        space = engine::RectTransform::Create("space", root->transform());
        arrow = engine::RectTransform::Create("arrow", space)->gameObject()->AddComponent<ArrowRenderer>();
        arrow->segmentTemplate = &Piece;
        arrow->arrowTemplate = &Piece;
        counter = engine::GameObject::Create("ticks", root->transform())->AddComponent<TickCounter>();
    }
    void StepTicks(int n) {
        // The goal is counted from the present value, so calls can follow one another and each
        // adds n ticks.
        const int until = counter->ticks + n;
        // Frames of half a fixed step hold at most one tick each.
        while (counter->ticks < until) h.Step(engine::Time::fixedDeltaTime() * 0.5);
    }
    // Pieces that are not needed stay in the list and are hidden, so the size of the list does not
    // tell how many are seen.
    int ShownSegments() const {
        int n = 0;
        for (engine::Transform* s : arrow->segments) n += s->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }

    // Parent of the arrow. World positions are converted through it before they are compared with
    // the arrow's start and end.
    engine::RectTransform* space = nullptr;
    ArrowRenderer* arrow = nullptr;
    TickCounter* counter = nullptr;
};

TEST_F(ArrowAndLineTest, TheArcsRadiusAndSegmentCountFollowItsHeightAndChord) {
    struct Case {
        float height, segment, chord, radius;
        int count;
    };
    // The radius is height / 2 + chord² / (8 × height): for height 0.5 and chord 2 that is 0.25 +
    // 1 = 1.25. The arc over that chord is about 2.32 long, which at 0.5 a segment is 4.6, rounded
    // up to 5.
    const Case cases[] = {
        {0.5f, 0.5f, 2, 1.25f, 5}, {0.5f, 0.5f, 4, 4.25f, 9}, {1, 0.5f, 2, 1, 7}, {0.5f, 0.25f, 1, 0.5f, 7},
    };
    for (const Case& c : cases) {
        const ArrowRenderer::Arc arc = ArrowRenderer::Measure(c.height, c.segment, c.chord);
        EXPECT_FLOAT_EQ(arc.radius, c.radius);
        EXPECT_EQ(arc.count, c.count) << c.height << " " << c.segment << " " << c.chord;
        // The step is the segment length over the radius, an angle in radians turned into degrees:
        // 0.5 / 1.25 = 0.4, about 22.9 degrees.
        EXPECT_NEAR(arc.stepDegrees, c.segment / c.radius * 57.29578f, 1e-4f);
    }
}

TEST_F(ArrowAndLineTest, TheArcLaysItsSegmentsOnTheCircleFadingAtBothEndsWithTheHeadAtTheEnd) {
    arrow->SetPositions({0, 0, 0}, {0, 0, 2});
    EXPECT_TRUE(arrow->isPlay);
    // Called directly, so the segments are laid out without any time passing on the clock.
    arrow->UpdateSegments();
    ASSERT_EQ(arrow->segments.size(), 5u);
    EXPECT_EQ(ShownSegments(), 5);
    // The top of the arc is 0.5 above the chord and the radius is 1.25, so the centre lies at 0.5
    // - 1.25 = -0.75, under the middle of the chord.
    const Vec3 centre{0, -0.75f, 1};
    for (engine::Transform* s : arrow->segments) {
        const Vec3 p = s->localPosition();
        EXPECT_NEAR((p - centre).magnitude(), 1.25f, 1e-4f);
        EXPECT_NEAR(p.x, 0, 1e-5f);
        // Each points along the radius.
        const Vec3 up = s->localRotation() * Vec3{0, 1, 0};
        EXPECT_NEAR(Vec3::Dot(up, (p - centre).normalized()), 1, 1e-4f);
        const float alpha = s->gameObject()->GetComponent<engine::Image>()->color().a;
        EXPECT_LE(alpha, 1.0f + 1e-5f);
        // Past the end less its fade distance a segment is not seen.
        if (p.z > 2 - arrow->fadeDistance) {
            // The alpha is not held at 0 and may fall below it, so the check allows negative
            // values.
            EXPECT_LE(alpha, 0);
        }
    }
    ASSERT_NE(arrow->arrow, nullptr);
    EXPECT_TRUE(arrow->arrow->gameObject()->activeSelf());
    // The head sits exactly on the end point, while the segments crawl along the arc.
    EXPECT_EQ(arrow->arrow->localPosition(), (Vec3{0, 0, 2}));

    // The segments crawl from the start towards the end as time goes on.
    const float firstZ = arrow->segments[0]->localPosition().z;
    h.StepSeconds(0.2);
    arrow->UpdateSegments();
    EXPECT_NE(arrow->segments[0]->localPosition().z, firstZ);

    // A shorter arc reuses the pieces and hides those it does not need; the object follows start.
    arrow->SetPositions({1, 0, 0}, {1, 0, 0.5f});
    arrow->UpdateSegments();
    // The chord is now 0.5 in place of 2. The list keeps its 5 pieces for later use and fewer of
    // them are shown.
    EXPECT_EQ(arrow->segments.size(), 5u);
    EXPECT_LT(ShownSegments(), 5);
    EXPECT_EQ(arrow->transform()->localPosition(), (Vec3{1, 0, 0}));

    arrow->Dismiss();
    EXPECT_FALSE(arrow->isPlay);
    EXPECT_EQ(ShownSegments(), 0);
    EXPECT_FALSE(arrow->arrow->gameObject()->activeSelf());
    arrow->Dismiss();  // already hidden: nothing happens
    EXPECT_FALSE(arrow->isPlay);
}

TEST_F(ArrowAndLineTest, DrawGrowsOneStepPerFixedTickAndStopsAt24Of25) {
    // The path ends 4 nearer the viewer: (0, 0, 29) becomes (0, 0, 25), one unit per step.
    arrow->Draw({0, 0, 0}, {0, 0, 29});
    EXPECT_TRUE(arrow->isPlay);
    // A fresh draw has no length yet; the end moves away from the start with the fixed ticks.
    EXPECT_EQ(arrow->end, arrow->start);
    StepTicks(1);
    EXPECT_NEAR(arrow->end.z, 1, 1e-5f);
    StepTicks(23);
    EXPECT_NEAR(arrow->end.z, 24, 1e-4f);
    // 24 ticks have passed, and 6 more would carry the end past 25 if the growth did not stop.
    StepTicks(6);
    EXPECT_NEAR(arrow->end.z, 24, 1e-4f) << "it stops one step short";
    // This test does not call UpdateSegments, so the pieces can only have come from the frames
    // stepped above.
    EXPECT_FALSE(arrow->segments.empty()) << "drawn every frame while shown";

    // A new draw starts from its own start; a dismiss stops the growth.
    arrow->Draw({2, 0, 0}, {2, 0, 29});
    EXPECT_EQ(arrow->end, (Vec3{2, 0, 0}));
    StepTicks(2);
    arrow->Dismiss();
    // Taken after the dismiss and compared with itself later, as the end keeps the place it had
    // reached and is not reset.
    const Vec3 stopped = arrow->end;
    StepTicks(3);
    EXPECT_EQ(arrow->end, stopped);
}

TEST_F(ArrowAndLineTest, LinesMoveTheirDepthAndPointTheirHeadAtTheTarget) {
    EXPECT_FLOAT_EQ(Line::LineDepth(10), 5);
    EXPECT_FLOAT_EQ(Line::LineDepth(-3), -2);
    EXPECT_FLOAT_EQ(Line::LineDepth(0), 1);
    struct Angle {
        Vec3 a, b;
        float degrees;
    };
    // The heading is measured from z towards x, so (-2, 0, 0) gives -90. The height is left out:
    // in the third case y falls by 10 and the angle is still 180.
    const Angle angles[] = {
        {{0, 0, 0}, {0, 0, 1}, 0}, {{0, 0, 0}, {1, 0, 1}, 45}, {{1, 5, 1}, {1, -5, 0}, 180}, {{0, 0, 0}, {-2, 0, 0}, -90},
    };
    for (const Angle& c : angles) EXPECT_NEAR(Line::AngleInDeg(c.a, c.b), c.degrees, 1e-4f);
    EXPECT_NEAR(Line::AngleInRad({0, 0, 0}, {1, 0, 1}), engine::kPi / 4, 1e-6f);

    Line* line = Line::Build(root->transform(), Line::kRed);
    line->gameObject()->SetActive(true);
    line->SetLine({0, 0, 10}, {30, 40, -3});
    EXPECT_EQ(line->points()[0], (Vec3{0, 0, 5}));
    EXPECT_EQ(line->points()[1], (Vec3{30, 40, -2}));
    auto* strip = static_cast<engine::RectTransform*>(line->renderer->transform());
    // The strip is as long as the line seen on the map, √(30² + 40²) = 50, and is centred on its
    // middle at (15, 20). The depth does not count towards the length.
    EXPECT_FLOAT_EQ(strip->sizeDelta().x, 50);
    EXPECT_FLOAT_EQ(strip->localPosition().x, 15);
    EXPECT_FLOAT_EQ(strip->localPosition().y, 20);
    EXPECT_EQ(line->_arrow->localPosition(), (Vec3{30, 40, -2}));
    // Seen on the map, the head turns by the heading (y is the map's forward).
    EXPECT_NEAR(line->_arrow->localEulerAngles().z, 360 - Line::AngleInDeg({0, 0, 0}, {30, 0, 40}), 1e-3f);

    // The texture flows towards the target, once a second, from the start each time.
    h.StepSeconds(0.5);
    EXPECT_NEAR(line->renderer->uvRect().x, -0.5f, 0.05f);
    h.StepSeconds(0.7);
    // 1.2 seconds have passed in all. The offset starts over after each full second, so it reads
    // -0.2 and not -1.2.
    EXPECT_NEAR(line->renderer->uvRect().x, -0.2f, 0.05f);
}

TEST_F(ArrowAndLineTest, TheDragTakesAGoalOnlyOnTheOtherSideAndLeavesALineThere) {
    BuildStage();
    battle::HexTile* own = Tile(1, 2);
    battle::HexTile* ownToo = Tile(2, 2);
    battle::HexTile* enemy = Tile(1, 0);
    // The goal rule depends on the sides of these tiles, so the layout of the stage is confirmed
    // before the rule is tested.
    ASSERT_EQ(own->_Side, Side::Alians);
    ASSERT_EQ(ownToo->_Side, Side::Alians);
    ASSERT_EQ(enemy->_Side, Side::Enemy);
    // This local hides the rig's member of the same name, which the last test uses for the battle
    // step.
    auto* controller = engine::GameObject::Create("ArrowController", root->transform())->AddComponent<ArrowController>();
    EXPECT_EQ(ArrowController::Instance, controller);
    controller->_arrowRenderer = arrow;
    controller->_line = [](engine::Transform* parent) { return Line::Build(parent, Line::kRed)->gameObject(); };

    controller->SetGoalTile(enemy);
    EXPECT_EQ(controller->GoalTile, nullptr) << "no start yet";
    controller->SetStartTile(own);
    // Neither the start tile itself nor another tile of the same side is accepted, and a refused
    // tile leaves the goal empty.
    for (battle::HexTile* wrong : {own, ownToo}) {
        controller->SetGoalTile(wrong);
        EXPECT_EQ(controller->GoalTile, nullptr);
    }
    controller->SetGoalTile(enemy);
    EXPECT_EQ(controller->GoalTile, enemy);
    // Releasing a tile that is not the goal changes nothing, so leaving one tile late does not
    // drop a goal already taken on another.
    controller->ReleaseGoalTile(ownToo);
    EXPECT_EQ(controller->GoalTile, enemy);

    // The arguments are whether the pointer is held, whether it was let go in this frame, and
    // where it is. With a goal set, the arrow ends on the goal tile and the pointer's place is not
    // used.
    controller->Drag(true, false, {});
    EXPECT_TRUE(arrow->isPlay);
    EXPECT_EQ(arrow->start, space->InverseTransformPoint(own->transform()->position()));
    EXPECT_EQ(arrow->end, space->InverseTransformPoint(enemy->transform()->position()));

    controller->ReleaseGoalTile(enemy);
    EXPECT_EQ(controller->GoalTile, nullptr);
    controller->Drag(true, false, {300, 400});
    EXPECT_EQ(arrow->end, space->InverseTransformPoint({300, 400, 0})) << "towards the pointer";

    controller->SetGoalTile(enemy);
    // The release leaves a line to the goal and clears both tiles at once. The arrow goes one call
    // later, when the pointer is neither held nor just released.
    controller->Drag(false, true, {});
    EXPECT_TRUE(arrow->isPlay) << "the release frame keeps the arrow";
    EXPECT_EQ(controller->StartTile, nullptr);
    EXPECT_EQ(controller->GoalTile, nullptr);
    Line* left = controller->GetComponentInChildren<Line>();
    ASSERT_NE(left, nullptr);
    EXPECT_TRUE(left->gameObject()->activeSelf());
    const Vec3 target = controller->transform()->InverseTransformPoint(enemy->transform()->position());
    // The depth is not compared, because SetLine moves it through LineDepth.
    EXPECT_FLOAT_EQ(left->points()[1].x, target.x);
    EXPECT_FLOAT_EQ(left->points()[1].y, target.y);
    controller->Drag(false, false, {});
    EXPECT_FALSE(arrow->isPlay);

    // A release without a goal leaves no line.
    controller->SetStartTile(own);
    controller->Drag(false, true, {});
    // The one child is the line left by the first release.
    EXPECT_EQ(controller->transform()->childCount(), 1);
}

TEST_F(ArrowAndLineTest, OrderLinesAreLinesFromTheAttackerToTheTargetOneByOrder) {
    BuildStage();
    battle::HexTile* own = Tile(1, 2);
    battle::HexTile* enemy = Tile(1, 0);
    battle::BattleUnit* unit = own->Deploy(store->List_User_Character[0], false);
    ASSERT_NE(unit, nullptr);
    battle::Battle_Info attack;
    attack.idx = 41;
    attack.Attacker = unit;
    // The copy keeps the attacker, and its own idx makes it a separate order. The type is what
    // turns its line yellow.
    battle::Battle_Info skill = attack;
    skill.idx = 42;
    skill.type = battle::Battle_Info::Type::Skill;

    ui->AddBattleLine(attack, enemy);
    ui->AddBattleLine(skill, enemy);
    ui->AddBattleLine(attack, enemy);  // drawn again: still one line for the order
    // Three calls but two entries, as the lines are kept by the order's idx.
    ASSERT_EQ(ui->list_Battleline.size(), 2u);
    Line* a = ui->list_Battleline.at(41)->GetComponent<Line>();
    Line* s = ui->list_Battleline.at(42)->GetComponent<Line>();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_EQ(a->renderer->color(), Line::kRed);
    EXPECT_EQ(s->renderer->color(), Line::kYellow);
    const engine::Transform* layer = ui->transform();
    const Vec3 from = layer->InverseTransformPoint(own->transform()->position());
    const Vec3 to = layer->InverseTransformPoint(enemy->transform()->position());
    // The ends are in the local coordinates of the battle UI, with the depth moved in the same way
    // as for other lines.
    EXPECT_EQ(a->points()[0], (Vec3{from.x, from.y, Line::LineDepth(from.z)}));
    EXPECT_EQ(a->points()[1], (Vec3{to.x, to.y, Line::LineDepth(to.z)}));

    // Templates of the screen serve when set.
    int made = 0;
    ui->_LineTemplate = [&made](engine::Transform* parent) {
        ++made;
        return Line::Build(parent, {0, 0, 1, 1})->gameObject();
    };
    // Drawing order 41 again replaces its red line with one from the template, so the colour now
    // comes from the template and not from the order's type.
    ui->AddBattleLine(attack, enemy);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(ui->list_Battleline.at(41)->GetComponent<Line>()->renderer->color(), (engine::Color{0, 0, 1, 1}));

    ui->RemoveBattleLine(attack);
    // This takes away the line of order 41. The one of order 42 remains until everything is
    // cleared.
    EXPECT_EQ(ui->list_Battleline.count(41), 0u);
    ui->ClearBattleLine();
    EXPECT_TRUE(ui->list_Battleline.empty());
}

TEST_F(ArrowAndLineTest, TheAimingArrowRunsFromTheSelectedUnitToTheEnemyAimedAtUntilDeselected) {
    BuildStage();
    battle::HexTile* own = Tile(1, 2);
    battle::HexTile* enemy = Tile(1, 0);
    ASSERT_NE(own->Deploy(store->List_User_Character[0], false), nullptr);
    ASSERT_NE(enemy->DeployEnemy(store->List_Enemy[0]), nullptr);
    ui->_ArrowRenderer = arrow;
    // Tiles are chosen here in the targeting step, where an own tile picks the unit and an enemy
    // tile picks its target.
    controller->cur_step = Step::Targeting;

    ui->FixedSelectTile_Battle(enemy);
    EXPECT_FALSE(arrow->isPlay) << "no unit selected";
    // The order matters: the unit has to be selected first, since the same enemy tile drew no
    // arrow without one.
    ui->FixedSelectTile_Battle(own);
    ui->FixedSelectTile_Battle(enemy);
    EXPECT_TRUE(arrow->isPlay);
    EXPECT_EQ(arrow->start, space->InverseTransformPoint(own->transform()->position()));
    ui->DeselectTile_Battle();
    EXPECT_FALSE(arrow->isPlay);

    // Choosing another unit to command drops the target and its arrow.
    ui->FixedSelectTile_Battle(own);
    ui->FixedSelectTile_Battle(enemy);
    ASSERT_TRUE(arrow->isPlay);
    // The unit's own tile starts a new choice, so the old target is dropped although it is the
    // same unit.
    ui->FixedSelectTile_Battle(own);
    EXPECT_FALSE(arrow->isPlay);
}

}  // namespace
