/*
 * Places observers and units on a small fog grid, steps whole frames and reads back who is shown,
 * which cells are lit and how often the grid was relit. Observers join and leave through queues
 * that are applied at the next update, so a check follows a step unless it looks at the queues
 * themselves. The same frame carries the light on to the units, where it shows in their visible
 * flag and in the layer and alpha of their picture. Player numbers act as bit flags: 1 is the own
 * side, 2 the enemy and 3 both. World positions turn into cells as 16 + x / 10, so 100 falls in
 * cell 26.
 */
#include "FogRig.h"

#include "battle/fog/Vision.h"
#include "battle/fog/VisionManager.h"
#include "engine/render/Layers.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <vector>

using Fog::Vision::Visible;
using Fog::Vision::VisionManager;
using Fog::Vision::VisionSystem;
using FogVision = Fog::Vision::Vision;

namespace {

// A 32 × 32 grid of 10-unit cells centred on the origin, with its manager running.
class FogObservers : public ::testing::Test {
protected:
    engine::testing::Harness h;
    VisionSystem* system = nullptr;
    VisionManager* manager = nullptr;

    void SetUp() override {
        system = fogtest::MakeSystem(32, 32, 10, {}, false);
        manager = system->gameObject()->AddComponent<VisionManager>();
        // One frame passes before a test adds observers, so the manager is already running when
        // they ask to join.
        h.Step();
    }

    // Makes an observer that waits in the manager's queue; it lights nothing until the caller
    // steps a frame. Range is given in world units, not cells.
    FogVision* Observer(int player, engine::Vec3 at, float range = 50) {
        engine::GameObject* go = engine::GameObject::Create("Eye");
        go->transform()->SetPosition(at);
        auto* v = go->AddComponent<FogVision>();
        v->SetVision(player, range);
        return v;
    }

    // An object with a picture under it, as a unit's parts are.
    Visible* Seen(int player, engine::Vec3 at, engine::Vec2 bounds = {50, 50}) {
        engine::GameObject* go = engine::GameObject::Create("Unit");
        go->transform()->SetPosition(at);
        engine::RectTransform* picture = engine::RectTransform::Create("Picture", go->transform());
        picture->gameObject()->AddComponent<engine::Image>();
        auto* v = go->AddComponent<Visible>();
        v->player = player;
        v->bounds = bounds;
        // Starts hidden, so a unit found visible later must have been switched on by a frame's
        // update.
        v->SetVisible(false);
        return v;
    }

    static float PictureAlpha(const Visible* v) {
        return v->gameObject()->GetComponentInChildren<engine::Image>(true)->canvasAlpha();
    }
    // Reads the layer of the child and not of the unit itself, which proves that the switch
    // reaches the parts that are drawn.
    static int PictureLayer(const Visible* v) {
        return engine::GetLayer(v->transform()->GetChild(0)->gameObject());
    }
};

TEST_F(FogObservers, WhoIsShownFollowsTheFlagsAndTheFootprint) {
    struct Case {
        const char* name;
        int observer;
        engine::Vec3 eye;
        int seen;
        engine::Vec3 at;
        engine::Vec2 bounds;
        bool shown;
        engine::Vec3 pivot{};
    };
    // The light stays near the eye, so the bounds decide the border cases: at 100 with a width of
    // 120 the footprint starts at 40 and is lit, while at 150 with a width of 50 it starts at 125
    // and is not. In the corner case the eye stands in cell 31, the last one, and the unit's
    // centre at 170 lies off the grid, yet its footprint reaches back to 70. A pivot is added to
    // the position: 150 - 140 puts the footprint at 10. Rows that name no pivot get zero.
    const Case cases[] = {
        {"an own unit beside an own observer", 1, {0, 0, 0}, 1, {30, 0, 0}, {50, 50}, true},
        {"an own unit out of range", 1, {0, 0, 0}, 1, {150, 0, 0}, {50, 50}, false},
        {"a wide footprint reaches into the light", 1, {0, 0, 0}, 1, {100, 0, 0}, {120, 20}, true},
        {"an enemy beside an own observer", 1, {0, 0, 0}, 2, {10, 0, 0}, {50, 50}, false},
        {"an enemy beside an enemy observer", 2, {0, 0, 0}, 2, {10, 0, 0}, {50, 50}, false},
        {"a revealed enemy lights its own surroundings", 3, {0, 0, 0}, 3, {10, 0, 0}, {50, 50}, true},
        {"a footprint past the grid's corner", 1, {150, 150, 0}, 1, {170, 170, 0}, {200, 200}, true},
        {"a pivot moves the footprint into the light", 1, {0, 0, 0}, 1, {150, 0, 0}, {20, 20}, true, {-140, 0, 0}},
        {"a pivot moves the footprint out of it", 1, {0, 0, 0}, 1, {0, 0, 0}, {20, 20}, false, {0, 140, 0}},
    };
    for (const Case& c : cases) {
        FogVision* eye = Observer(c.observer, c.eye);
        Visible* unit = Seen(c.seen, c.at, c.bounds);
        unit->_Pivot = c.pivot;
        h.Step();
        EXPECT_EQ(unit->visible, c.shown) << c.name;
        EXPECT_EQ(PictureAlpha(unit), c.shown ? 1.0f : 0.0f) << c.name;
        EXPECT_EQ(PictureLayer(unit), engine::LayerMask::NameToLayer(c.shown ? "Default" : "Hidden")) << c.name;
        engine::Destroy(eye->gameObject());
        engine::Destroy(unit->gameObject());
        // The removals need a frame of their own; otherwise the old eye could still light the grid
        // for the next case.
        h.Step();
    }
}

TEST_F(FogObservers, AUnitSwitchesLayersAsAnObserverWalksPast) {
    Visible* unit = Seen(1, {0, 0, 0});
    FogVision* eye = Observer(1, {-150, 0, 0});
    std::vector<bool> shown;
    // The stops fall on both sides of the limit: 80 units are 8 cells, one more than the 3 + 4
    // that can meet, and 40 units are 4 cells.
    for (float x : {-150.0f, -80.0f, -40.0f, 0.0f, 40.0f, 80.0f, 150.0f}) {
        eye->transform()->SetPosition({x, 0, 0});
        h.Step();
        shown.push_back(unit->visible);
        EXPECT_EQ(PictureLayer(unit) == engine::LayerMask::NameToLayer("Default"), unit->visible) << x;
        EXPECT_EQ(PictureAlpha(unit), unit->visible ? 1.0f : 0.0f) << x;
    }
    // The footprint reaches 3 cells either side and the light 4: seen from 70 units off.
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true, true, true, false, false}));
    // A revealed enemy's flags take part from the next frame.
    unit->player = 2;
    // The eye now stands on the unit, so distance is out of the question and the flags alone
    // decide.
    eye->transform()->SetPosition({0, 0, 0});
    h.Step();
    EXPECT_FALSE(unit->visible) << "an own observer does not show an enemy";
    unit->player = 3;
    h.Step();
    EXPECT_TRUE(unit->visible);
}

TEST_F(FogObservers, ObserversJoinAndLeaveAtTheNextUpdateInTheOrderAsked) {
    FogVision* a = Observer(1, {0, 0, 0});
    FogVision* b = Observer(1, {100, 0, 0});
    EXPECT_TRUE(manager->_visions.empty()) << "observers wait for the next update";
    h.Step();
    EXPECT_EQ(manager->_visions, (std::vector<FogVision*>{a, b}));
    // Each switch is queued and not applied at once. Joins and leaves go to separate lists, so the
    // order is kept within a list but not between the two.
    a->SetEnabled(false);
    a->SetEnabled(true);
    b->SetEnabled(false);
    b->SetEnabled(true);
    b->SetEnabled(false);
    EXPECT_EQ(manager->_addedVisions, (std::vector<FogVision*>{a, b}));
    EXPECT_EQ(manager->_removedVisions, (std::vector<FogVision*>{a, b, b}));
    h.Step();
    // Added first (a, b, a, b), then each removal takes the first occurrence.
    EXPECT_EQ(manager->_visions, (std::vector<FogVision*>{a}));
    EXPECT_TRUE(manager->_addedVisions.empty());
    EXPECT_TRUE(manager->_removedVisions.empty());
    // The eyes stood in cells 16 and 26. Ten cells lie between them, more than the light of the
    // first can cross, so cell 26 would be lit by the second one alone.
    EXPECT_TRUE(system->_visionMatrix.IsVisible(1, 16, 16));
    EXPECT_FALSE(system->_visionMatrix.IsVisible(1, 26, 16)) << "the disabled observer lights nothing";
}

// Uses relightCount to tell a frame that recomputed the light from one that left it alone; the
// visible result would look the same in both.
TEST_F(FogObservers, TheGridIsRelitOnlyWhenSomethingChanged) {
    FogVision* eye = Observer(1, {0, 0, 0});
    h.Step();
    const int first = manager->relightCount();
    h.StepFrames(5);
    EXPECT_EQ(manager->relightCount(), first) << "a still frame relights nothing";
    // From 0 to 2 the eye stays inside its 10-unit cell, and the comparison is made on cells.
    eye->transform()->SetPosition({2, 2, 0});
    h.Step();
    EXPECT_EQ(manager->relightCount(), first) << "a move within the cell changes nothing";
    struct Change {
        const char* name;
        void (*apply)(FogVision*, VisionSystem*);
    };
    // The changes pile up on one eye: after the first row it stands in cell 19, after the third
    // its range is 80. Each must therefore differ from the state left by the rows before it, or no
    // relight would follow. The lambdas capture nothing, which lets them convert to the plain
    // function pointer in Change.
    const Change changes[] = {
        {"a move to another cell", [](FogVision* v, VisionSystem*) { v->transform()->SetPosition({30, 0, 0}); }},
        {"new flags", [](FogVision* v, VisionSystem*) { v->player = 3; }},
        {"a new range", [](FogVision* v, VisionSystem*) { v->range = 80; }},
        {"a new ground level", [](FogVision* v, VisionSystem*) { v->groundLevel = 1; }},
        {"a full clear", [](FogVision*, VisionSystem* s) { s->Clear(); }},
        {"the other side's view shown", [](FogVision*, VisionSystem* s) { s->_activePlayers = 3; }},
        {"the filled circle", [](FogVision*, VisionSystem* s) { s->updateMethod = true; }},
    };
    for (const Change& c : changes) {
        const int before = manager->relightCount();
        c.apply(eye, system);
        h.Step();
        EXPECT_EQ(manager->relightCount(), before + 1) << c.name;
        // The eye's own cell must still be lit after the change. Asking for player 1 keeps working
        // after the flags become 3, because 3 contains 1.
        EXPECT_TRUE(system->_visionMatrix.IsVisible(1, eye->position.x, eye->position.y)) << c.name;
    }
    // Far off, the old place is no longer lit, only remembered.
    eye->transform()->SetPosition({150, 0, 0});
    h.Step();
    // Cell 16 was lit again after the full clear, since the eye in cell 19 with range 80 covers
    // it; that is why it can still be remembered here. From 150 the eye is 15 cells away.
    const int old = system->_visionMatrix.Index(16, 16);
    EXPECT_FALSE(system->_visionMatrix.IsVisible(1, old));
    EXPECT_TRUE(system->_visionMatrix.WasVisible(1, old));
}

TEST_F(FogObservers, AFullClearForgetsWhatWasSeen) {
    FogVision* eye = Observer(1, {0, 0, 0});
    h.Step();
    // At 120 the eye is in cell 28, twelve cells from where it began, so the relight after the
    // clear cannot touch the old cell and bring its memory back.
    eye->transform()->SetPosition({120, 0, 0});
    h.Step();
    const int before = system->_visionMatrix.Index(16, 16);
    EXPECT_FALSE(system->_visionMatrix.IsVisible(1, before));
    EXPECT_TRUE(system->_visionMatrix.WasVisible(1, before));
    system->Clear();
    h.Step();
    EXPECT_FALSE(system->_visionMatrix.WasVisible(1, before));
    EXPECT_TRUE(system->_visionMatrix.WasVisible(1, system->_visionMatrix.Index(28, 16)))
        << "what is seen now is remembered again";
}

// Uses no fixture, because the fixture would create the manager that has to be absent here.
TEST(FogObserversAlone, WithoutAManagerNothingRegisters) {
    engine::testing::Harness h;
    engine::GameObject* go = engine::GameObject::Create("Eye");
    auto* v = go->AddComponent<FogVision>();
    auto* seen = go->AddComponent<Visible>();
    v->SetVision(1, 50);
    h.Step();
    // Switching the object off takes the leaving path too, which has to cope with a missing
    // manager just as joining does.
    go->SetActive(false);
    h.Step();
    EXPECT_EQ(VisionManager::Instance(), nullptr);
    EXPECT_FALSE(seen->visible);
}

}  // namespace
