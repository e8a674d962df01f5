// The orbiting hexagons, the turning circles and the flip-books on a stepped clock.
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/effects/FlipBooks.h"
#include "ui/effects/OrbitEffects.h"

#include <gtest/gtest.h>

#include <array>
#include <algorithm>
#include <cmath>

using engine::GameObject;
using engine::Vec3;

namespace {

// The anchor each hexagon heads for in its first step: 0 and 3 go to anchor 2, 1 and 2 to anchor
// 5. The same values must return after six steps and after hiding.
constexpr std::array<int, 4> kFirstTargets = {2, 5, 5, 2};

// Sets up four hexagons and six anchors with a step time of one second. The anchors lie 60 degrees
// apart on a circle of radius 100, so neighbours are 100 units apart and anchor (i + 3) % 6 is
// opposite anchor i.
class Hexagons : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* root = GameObject::Create("Hexa");
        // Kept inactive until every image, anchor and marker is wired, so the effect does not wake
        // with empty slots.
        root->SetActive(false);
        hexa = root->AddComponent<Effect_Hexa>();
        hexa->revolution_Speed = 1;
        for (size_t i = 0; i < 4; ++i) hexa->_Hexa[i]._Image = GameObject::Create("Hexa" + std::to_string(i), root->transform())->transform();
        for (size_t i = 0; i < 6; ++i) {
            // Degrees to radians: anchor 2 is at 120 degrees, which puts it at about (-50, 86.6).
            const float angle = static_cast<float>(i) * 60.0f * 3.14159265f / 180.0f;
            engine::Transform* anchor = GameObject::Create("Pos" + std::to_string(i), root->transform())->transform();
            anchor->SetLocalPosition({100 * std::cos(angle), 100 * std::sin(angle), 0});
            hexa->_Pos[i] = anchor;
        }
        hexa->_TimeCheck = GameObject::Create("TimeCheck", root->transform())->transform();
        root->SetActive(true);
    }
    // How close hexagon `hex` comes to anchor `anchor` within the next `seconds`, frame by frame.
    float Closest(int hex, int anchor, double seconds) {
        // The distance before the first frame counts too. The call also moves the clock, so
        // whatever is checked after it sees the state `seconds` later.
        float best = Distance(At(hex), Anchor(anchor));
        for (double t = 0; t < seconds; t += h.frameSeconds()) {
            h.Step();
            // The smallest distance is kept rather than the last one, because a hexagon sets off
            // for its next anchor as soon as it has landed.
            best = std::min(best, Distance(At(hex), Anchor(anchor)));
        }
        return best;
    }
    Vec3 At(int i) const { return hexa->_Hexa[static_cast<size_t>(i)]._Image->localPosition(); }
    Vec3 Anchor(int i) const { return hexa->_Pos[static_cast<size_t>(i)]->localPosition(); }
    static float Distance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

    engine::testing::Harness h;
    Effect_Hexa* hexa = nullptr;
};

TEST_F(Hexagons, TwoStepForwardAndTwoBackwardAndSixStepsBringTheTargetsRound) {
    h.Step();
    hexa->isStart = true;
    // A step lands on its anchor as the next one sets off (within a few frames of travel).
    constexpr float kLanding = 8;
    // Hexagon 0 climbs one anchor a step and hexagon 3 goes down one, both starting with anchor 2.
    // After six entries each has visited all the anchors once.
    const int forward[6] = {2, 3, 4, 5, 0, 1};
    const int backward[6] = {2, 1, 0, 5, 4, 3};
    for (int step = 0; step < 6; ++step) {
        SCOPED_TRACE(step);
        const Vec3 before3 = At(3);
        // The window is slightly longer than the one-second step, so the landing falls inside it.
        EXPECT_LT(Closest(0, forward[step], 1.03), kLanding);
        // Hexagon 1 keeps opposite hexagon 0: on the first step (2 + 3) % 6 = 5, its entry in
        // kFirstTargets. It is measured only at the end of the window, when the next step may
        // already be under way, hence the extra 5 units.
        EXPECT_LT(Distance(At(1), Anchor((forward[step] + 3) % 6)), kLanding + 5);
        EXPECT_LT(Distance(At(3), Anchor(backward[step])), kLanding + 5) << before3.x;
    }
    h.StepSeconds(0.1);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(hexa->_Hexa[i].target_Idx, kFirstTargets[i]) << "round after six steps: " << i;
}

TEST_F(Hexagons, PausingHalfwayHalvesTheStepAndTheNextStepIsWholeAgain) {
    h.Step();
    hexa->isStart = true;
    h.StepSeconds(0.5);
    // The marker's x tells how much of the step is done, with 81 as the full way. Half a step
    // would read 40.5.
    const float marker = hexa->_TimeCheck->localPosition().x;
    EXPECT_GT(marker, 20.0f);
    EXPECT_LT(marker, 60.0f);
    hexa->isStart = false;
    // Clearing the flag is noticed on a frame, so one must pass before the pause can be checked.
    h.Step();
    EXPECT_FALSE(hexa->IsOrbiting());
    // A marker at 40.5 would leave 1 - 40.5 / 81 = 0.5 of the one-second step.
    EXPECT_NEAR(hexa->remainTime, 1.0f - marker / 81.0f, 1e-4) << "the share not yet travelled";
    EXPECT_FLOAT_EQ(hexa->_TimeCheck->localPosition().x, 0);
    const Vec3 held = At(0);
    h.StepSeconds(1);
    EXPECT_FLOAT_EQ(At(0).x, held.x) << "paused hexagons stay where they stopped";

    hexa->isStart = true;
    // Copied now because remainTime goes back to the full second once the interrupted step has
    // landed.
    const double rest = hexa->remainTime;
    // Makes sure there is still way to go. Otherwise the landing check on the next line would pass
    // without any movement.
    EXPECT_GT(Distance(At(0), Anchor(2)), 20);
    EXPECT_LT(Closest(0, 2, rest + 0.08), 4) << "the rest of the step in the rest of the time";
    EXPECT_EQ(hexa->_Hexa[0].target_Idx, 3);
    EXPECT_FLOAT_EQ(hexa->remainTime, 1.0f);
    // Had the shortened time been kept for this step, the hexagon would have reached anchor 3
    // within these 0.8 seconds. The 0.3 seconds that follow complete the full second.
    EXPECT_GT(Closest(0, 3, 0.8), 15) << "the next step takes the whole second";
    EXPECT_LT(Closest(0, 3, 0.3), 8);
}

TEST_F(Hexagons, HidingPutsThemBackAtRestForTheNextShow) {
    hexa->isStart = true;
    h.StepSeconds(1.3);
    hexa->gameObject()->SetActive(false);
    // The fixture gives the hexagons no positions, so 41 and -71 are the effect's own resting
    // places. They are checked with no frame in between, so the reset has to happen during the
    // hide itself.
    EXPECT_FLOAT_EQ(At(0).x, 41);
    EXPECT_FLOAT_EQ(At(1).y, -71);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(hexa->_Hexa[i].target_Idx, kFirstTargets[i]);
    EXPECT_FLOAT_EQ(hexa->remainTime, hexa->revolution_Speed);
}

std::vector<std::shared_ptr<engine::Sprite>> Frames(int n) {
    std::vector<std::shared_ptr<engine::Sprite>> frames;
    // Every frame gets a sprite of its own, so comparing pointers is enough to tell which frame is
    // shown.
    for (int i = 0; i < n; ++i) frames.push_back(engine::Sprite::FromTexture(std::make_shared<engine::Texture2D>(2, 2)));
    return frames;
}

template <class Book>
Book* MakeBook(int frames, float seconds) {
    GameObject* go = engine::RectTransform::Create("Book")->gameObject();
    // Left hidden for the caller to show, so the frames and the frame time are in place when the
    // book wakes.
    go->SetActive(false);
    go->AddComponent<engine::Image>();
    auto* book = go->AddComponent<Book>();
    book->_Effect = Frames(frames);
    book->repeatSpeed = seconds;
    return book;
}

TEST(FlipBooks, TheCircleBookPlaysOnceHoldsTheLastFrameAndRewindsWhenTheFlagDrops) {
    engine::testing::Harness h;
    auto* book = MakeBook<Circle_CA_Effect>(4, 0.1f);
    book->gameObject()->SetActive(true);
    // Four frames of 0.1 seconds are through after 0.4, so by now the book has been holding its
    // last frame for a while.
    h.StepSeconds(1);
    EXPECT_EQ(book->frameIndex(), 3);
    EXPECT_EQ(book->_Image->sprite(), book->_Effect[3]);
    book->isPlay = false;
    h.StepSeconds(0.2);
    EXPECT_EQ(book->_Image->sprite(), book->_Effect[0]) << "rewound within a frame time";
    book->isPlay = true;
    // Only about one frame time has passed, too little to get from frame 0 to frame 3, so a book
    // that jumped to its end would be caught.
    h.StepSeconds(0.12);
    EXPECT_NE(book->_Image->sprite(), book->_Effect[3]) << "plays through again from the start";
    h.StepSeconds(1);
    EXPECT_EQ(book->_Image->sprite(), book->_Effect[3]);
}

TEST(FlipBooks, AOneTimeBookEndsOnItsLastFrameAndABackwardOneNeverEnds) {
    engine::testing::Harness h;
    auto* once = MakeBook<BaseEffect>(3, 0.1f);
    once->isOneTime = true;
    once->gameObject()->SetActive(true);
    std::vector<std::shared_ptr<engine::Sprite>> seen{once->_Image->sprite()};
    for (int i = 0; i < 20; ++i) {
        h.Step();
        // A sprite is noted only when it changes. The list can equal _Effect only if no frame was
        // skipped and none came back after the last.
        if (once->_Image->sprite() != seen.back()) seen.push_back(once->_Image->sprite());
    }
    EXPECT_EQ(seen, once->_Effect) << "frames 0, 1, 2 in order";
    EXPECT_TRUE(once->isEnd);

    auto* back = MakeBook<BaseEffect>(3, 0.1f);
    back->isOneTime = true;
    back->isReverse = true;
    back->gameObject()->SetActive(true);
    // Time for one change at 0.1 but not for a second at 0.2.
    h.StepSeconds(0.17);
    EXPECT_EQ(back->_Image->sprite(), back->_Effect[2]) << "backward from 0 wraps to the last frame";
    // Some twenty more frame times, over six rounds of three frames, and isOneTime still does not
    // end a backward book.
    h.StepSeconds(2);
    EXPECT_FALSE(back->isEnd);
}

TEST(Circles, NotReadyStopsThemDimAndReadyTurnsThemAgainBrighter) {
    engine::testing::Harness h;
    GameObject* root = GameObject::Create("Circles");
    root->SetActive(false);
    auto* circles = root->AddComponent<Effect_Circle>();
    circles->isStart = true;
    for (int i = 0; i < 2; ++i) {
        circles->_Circles.push_back(
            engine::RectTransform::Create("Circle" + std::to_string(i), root->transform())->gameObject()->AddComponent<engine::Image>());
    }
    root->SetActive(true);
    h.StepSeconds(1.1);
    const float even = circles->_Circles[0]->transform()->localEulerAngles().z;
    const float odd = circles->_Circles[1]->transform()->localEulerAngles().z;
    // Angles read from 0 to 360, so a small turn the other way shows up as a large one: -30
    // degrees reads as 330. That is why 180 separates the two directions.
    EXPECT_GT(even, 0);
    EXPECT_LT(even, 180) << "even circles turn one way";
    EXPECT_GT(odd, 180) << "odd circles the other";

    circles->NotReadyCompose();
    EXPECT_FALSE(circles->IsTurning());
    const float still = circles->_Circles[0]->transform()->localEulerAngles().z;
    h.StepSeconds(2);
    EXPECT_FLOAT_EQ(circles->_Circles[0]->transform()->localEulerAngles().z, still);
    // The dimmed alpha is 80 / 255, about 0.31, against 150 / 255, about 0.59, once ready again.
    for (engine::Image* c : circles->_Circles) EXPECT_FLOAT_EQ(c->color().a, 80 / 255.0f);

    circles->ReadyCompose();
    EXPECT_TRUE(circles->IsTurning());
    for (engine::Image* c : circles->_Circles) EXPECT_FLOAT_EQ(c->color().a, 150 / 255.0f);
    h.StepSeconds(1.1);
    EXPECT_NE(circles->_Circles[0]->transform()->localEulerAngles().z, still);
}

}  // namespace
