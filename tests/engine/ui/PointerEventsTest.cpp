/*
 * Drives touches and the mouse over overlapping widgets and checks which objects receive which
 * pointer events, in what order. Input is injected directly or through the driver, the event
 * system turns it into events on the object under the pointer, and recorders write them to a
 * shared log that the tests compare as a whole. Buttons are checked by counting clicks. A second
 * fixture puts a button inside a scrolling list to test the point at which a press turns into a
 * drag.
 */
#include "UiTestScene.h"

#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using engine::testing::UiDriver;

namespace {

// Screen position of the scene root's centre. Boxes are placed relative to the root, so a box at
// {-200, 0} is touched at kCenter + {-200, 0}.
constexpr Vec2 kCenter{360, 640};

// Writes every pointer event it receives into a shared log, tagged with its name.
class Recorder : public Behaviour,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
public:
    // The log is borrowed, so it has to outlive the component.
    Recorder(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
    void OnPointerEnter(PointerEventData&) override { log_->push_back(name_ + ":enter"); }
    void OnPointerExit(PointerEventData&) override { log_->push_back(name_ + ":exit"); }
    void OnPointerDown(PointerEventData& e) override {
        log_->push_back(name_ + ":down");
        lastId = e.pointerId;
        downTime = Time::time();
    }
    void OnPointerUp(PointerEventData&) override {
        log_->push_back(name_ + ":up");
        // Simulated time, so the result depends on the frames stepped and not on the speed of the
        // machine.
        heldFor = Time::time() - downTime;
    }
    void OnPointerClick(PointerEventData&) override { log_->push_back(name_ + ":click"); }
    // Starts with a value no test expects, so a press that never arrived shows up as a wrong id.
    int lastId = -100;
    float downTime = 0, heldFor = 0;

private:
    std::vector<std::string>* log_;
    std::string name_;
};

// Counts the phases of a drag and keeps the position reported at its start, which shows how far
// the finger had moved by then.
class DragRecorder : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void OnBeginDrag(PointerEventData& e) override {
        ++begins;
        beginAt = e.position;
    }
    void OnDrag(PointerEventData&) override { ++drags; }
    void OnEndDrag(PointerEventData&) override { ++ends; }
    int begins = 0, drags = 0, ends = 0;
    Vec2 beginAt{};
};

class PointerEvents : public ::testing::Test {
protected:
    // Declared before the harness so that it is destroyed after it: recorders may still hold a
    // pointer to this log while the harness shuts down.
    std::vector<std::string> log;
    engine::testing::Harness h;
    uitest::Scene scene = uitest::MakeScene();
    UiDriver ui{h};
};

TEST_F(PointerEvents, TapOnANonInteractableButtonDoesNothingAndDoesNotFallThrough) {
    int backClicks = 0, clicks = 0;
    // Created first and therefore drawn below the button, and large enough to lie under the whole
    // of it. A touch that fell through would be counted here.
    Button* behind = uitest::ImageBox("behind", scene.root, {0, 0}, {400, 400})->gameObject()->AddComponent<Button>();
    behind->onClick.AddListener([&] { ++backClicks; });
    Button* button = uitest::ImageBox("button", scene.root, {0, 0}, {200, 100})->gameObject()->AddComponent<Button>();
    button->onClick.AddListener([&] { ++clicks; });

    button->SetInteractable(false);
    EXPECT_TRUE(ui.Tap(button));  // the touch lands on it ...
    EXPECT_EQ(clicks, 0);         // ... and nothing happens, neither there nor behind it
    EXPECT_EQ(backClicks, 0);
    EXPECT_EQ(button->currentState(), Selectable::State::Disabled);

    button->SetInteractable(true);
    CanvasGroup* group = button->gameObject()->AddComponent<CanvasGroup>();
    // The button's own flag is true again, so only the group can stop this click.
    group->SetInteractable(false);
    ui.Tap(button);
    EXPECT_EQ(clicks, 0);
    group->SetInteractable(true);
    ui.Tap(button);
    EXPECT_EQ(clicks, 1);

    // Invoking the event from code is a programmatic click and ignores the state.
    button->SetInteractable(false);
    button->onClick.Invoke();
    // One click from the tap and one from the direct call.
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerEvents, ATapOnALabelClicksItsButton) {
    int clicks = 0;
    Button* button = uitest::ImageBox("button", scene.root, {0, 0}, {300, 100})->gameObject()->AddComponent<Button>();
    button->onClick.AddListener([&] { ++clicks; });
    RectTransform* label = uitest::Box("label", button->transform(), {0, 0}, {280, 80});
    label->gameObject()->AddComponent<Text>()->SetText("OK");
    // The label lies on top and is what the touch hits. It has no click handler, so the click has
    // to go up to the button, its parent.
    ASSERT_EQ(UiDriver::TargetAt(kCenter), label->gameObject());
    ui.TapAt(kCenter);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEvents, PressReleaseAndClickOrderAndReleaseElsewhere) {
    auto* a = uitest::ImageBox("a", scene.root, {-200, 0}, {100, 100})->gameObject()->AddComponent<Recorder>(&log, "a");
    uitest::ImageBox("b", scene.root, {200, 0}, {100, 100})->gameObject()->AddComponent<Recorder>(&log, "b");
    ui.TapAt(kCenter + Vec2{-200, 0});
    // A finger has no hover once it is lifted, so the tap ends with an exit, after the click.
    EXPECT_EQ(log, (std::vector<std::string>{"a:enter", "a:down", "a:up", "a:click", "a:exit"}));
    EXPECT_EQ(a->lastId, 0);

    // Pressed on a, released over b: a gets its release but no one clicks; the finger's hover follows.
    log.clear();
    Input::InjectTouch(0, TouchPhase::Began, kCenter + Vec2{-200, 0});
    // One step for each phase, so that the move to b is handled as a hover change before the
    // release.
    h.Step();
    Input::InjectTouch(0, TouchPhase::Moved, kCenter + Vec2{200, 0});
    h.Step();
    Input::InjectTouch(0, TouchPhase::Ended, kCenter + Vec2{200, 0});
    h.Step();
    // The release goes to the object that was pressed, even though the finger is over b by then. A
    // click needs press and release on the same object.
    EXPECT_EQ(log, (std::vector<std::string>{"a:enter", "a:down", "a:exit", "b:enter", "a:up", "b:exit"}));
}

TEST_F(PointerEvents, EnterAndExitWalkTheHierarchyOnlyAsFarAsTheCommonParent) {
    RectTransform* panel = uitest::Box("panel", scene.root, {0, 0}, {400, 200});
    panel->gameObject()->AddComponent<Recorder>(&log, "panel");
    uitest::ImageBox("left", panel, {-100, 0}, {100, 100})->gameObject()->AddComponent<Recorder>(&log, "left");
    uitest::ImageBox("right", panel, {100, 0}, {100, 100})->gameObject()->AddComponent<Recorder>(&log, "right");
    Input::InjectMouseMove(kCenter + Vec2{-100, 0});
    h.Step();
    // The panel has no graphic of its own; it is entered because its child was hit, and the child
    // comes first.
    EXPECT_EQ(log, (std::vector<std::string>{"left:enter", "panel:enter"}));
    log.clear();
    Input::InjectMouseMove(kCenter + Vec2{100, 0});
    h.Step();
    // Both boxes are children of the panel, so the pointer never left it and the panel logs
    // nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"left:exit", "right:enter"}));
    log.clear();
    h.StepFrames(3);  // a still mouse sends nothing
    EXPECT_TRUE(log.empty());
    // 300 above the centre is outside the panel, which reaches only 100 up, so both levels are
    // left, child first.
    Input::InjectMouseMove(kCenter + Vec2{0, 300});
    h.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"right:exit", "panel:exit"}));
}

TEST_F(PointerEvents, MouseClicksLikeATouch) {
    int clicks = 0;
    Button* button = uitest::ImageBox("button", scene.root, {0, 0}, {200, 100})->gameObject()->AddComponent<Button>();
    button->onClick.AddListener([&] { ++clicks; });
    Input::InjectMouseMove(kCenter);
    Input::InjectMouseButton(0, true);
    Input::InjectMouseButton(0, false);  // spread over two frames by the input queue
    // The first frame handles the move and the press, the second the release, which makes the
    // click.
    h.StepFrames(2);
    EXPECT_EQ(clicks, 1);
}

// A button inside a scrolling list: a short wiggle is still a tap, a longer move scrolls instead.
class DragThreshold : public PointerEvents {
protected:
    void SetUp() override {
        view = uitest::Box("view", scene.root, {0, 0}, {400, 600});
        // The image gives the view a graphic that pointers can hit.
        view->gameObject()->AddComponent<Image>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        content = uitest::Box("content", view, {0, 0}, {400, 2000});
        // The content is much taller than the view, 2000 against 600, so there is room to scroll
        // either way from the middle.
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        button = uitest::ImageBox("row", content, {0, 0}, {400, 100})->gameObject()->AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        // On the same object as the button, so the log shows the press and release that the button
        // gets.
        button->gameObject()->AddComponent<Recorder>(&log, "row");
        // Shares the view with the ScrollRect, and both receive the same drag, which started on
        // the row below them in the hierarchy.
        drag = view->gameObject()->AddComponent<DragRecorder>();
        // A fixed value, so the distances in the tests can be chosen just below or well above it.
        scene.events->SetPixelDragThreshold(20);
    }
    int clicks = 0;
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    Button* button = nullptr;
    DragRecorder* drag = nullptr;
};

TEST_F(DragThreshold, MovementBelowTheThresholdStillClicks) {
    ui.Drag(button->gameObject(), {0, 0}, {0, 19}, 0.2);
    EXPECT_EQ(clicks, 1);
    // 19 px is one short of the threshold: no drag begins and the list stays where it was.
    EXPECT_EQ(drag->begins, 0);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
}

TEST_F(DragThreshold, MovementPastTheThresholdDragsAndCancelsTheClick) {
    ui.Drag(button->gameObject(), {0, 0}, {0, 200}, 0.25);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(drag->begins, 1);
    EXPECT_EQ(drag->ends, 1);
    // The movement is spread over several frames, so the drag arrives as a series of small steps.
    EXPECT_GE(drag->drags, 5);
    EXPECT_GE(drag->beginAt.y - (kCenter.y), 20);  // it began once the finger was 20 px away
    // The row was released when the drag took over, before the finger lifted.
    EXPECT_EQ(std::count(log.begin(), log.end(), "row:up"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "row:click"), 0);
    // Less than the full 200, because part of the way is used up before the drag begins.
    EXPECT_GT(content->anchoredPosition().y, 150);  // the list followed the finger
}

TEST_F(DragThreshold, ThresholdComesFromTheDeviceDensity) {
    // Half a centimetre at 320 dots per inch, truncated.
    scene.events->SetPixelDragThreshold(static_cast<int>(0.5f * 320 / 2.54f));
    // 0.5 × 320 / 2.54 is about 62.99, and the cast cuts it to 62.
    EXPECT_EQ(scene.events->pixelDragThreshold(), 62);
    // Sideways, so that the finger stays on the 400 wide row.
    ui.Drag(button->gameObject(), {0, 0}, {61, 0}, 0.2);
    // 61 px is below the threshold and still counts as a tap.
    EXPECT_EQ(clicks, 1);
    ui.Drag(button->gameObject(), {0, 0}, {63, 0}, 0.2);
    // 63 px is past it: the click count stays at 1 and the one drag begins. It begins even though
    // the list scrolls only vertically.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(drag->begins, 1);
}

TEST_F(PointerEvents, LongPressHoldsTheTouchForTheGivenTime) {
    auto* rec = uitest::ImageBox("cell", scene.root, {0, 0}, {100, 100})->gameObject()->AddComponent<Recorder>(&log, "cell");
    ui.LongPress(rec->gameObject(), 0.5);
    // The hold is made of whole frames, hence the tolerance.
    EXPECT_NEAR(rec->heldFor, 0.5, 0.05);
    // Holding does not change the outcome: a long press still ends in a click.
    EXPECT_EQ(log, (std::vector<std::string>{"cell:enter", "cell:down", "cell:up", "cell:click", "cell:exit"}));
}

TEST_F(PointerEvents, ACancelledTouchReleasesWithoutAClick) {
    uitest::ImageBox("cell", scene.root, {0, 0}, {100, 100})->gameObject()->AddComponent<Recorder>(&log, "cell");
    Input::InjectTouch(0, TouchPhase::Began, kCenter);
    h.Step();
    Input::InjectTouch(0, TouchPhase::Canceled, kCenter);
    h.Step();
    // The same sequence as a tap but without the click, so a widget can drop its pressed look
    // without acting.
    EXPECT_EQ(log, (std::vector<std::string>{"cell:enter", "cell:down", "cell:up", "cell:exit"}));
}

TEST_F(PointerEvents, TwoFingersPressTwoWidgetsAtOnce) {
    auto* a = uitest::ImageBox("a", scene.root, {-200, 0}, {100, 100})->gameObject()->AddComponent<Recorder>(&log, "a");
    auto* b = uitest::ImageBox("b", scene.root, {200, 0}, {100, 100})->gameObject()->AddComponent<Recorder>(&log, "b");
    Input::InjectTouch(3, TouchPhase::Began, kCenter + Vec2{-200, 0});
    Input::InjectTouch(7, TouchPhase::Began, kCenter + Vec2{200, 0});
    h.Step();
    // For touches the pointer id is the finger id, which keeps the two presses apart.
    EXPECT_EQ(a->lastId, 3);
    EXPECT_EQ(b->lastId, 7);
    EXPECT_TRUE(scene.events->IsPointerOverGameObject(3));
    Input::InjectTouch(3, TouchPhase::Ended, kCenter + Vec2{-200, 0});
    Input::InjectTouch(7, TouchPhase::Ended, kCenter + Vec2{200, 0});
    h.Step();
    // Only the number of clicks is checked, since both releases fall into the same frame and their
    // order does not matter here.
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:click"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "b:click"), 1);
}

TEST_F(PointerEvents, SwitchingTheEventSystemOffMidPressReleasesThePress) {
    auto* rec = uitest::ImageBox("cell", scene.root, {0, 0}, {100, 100})->gameObject()->AddComponent<Recorder>(&log, "cell");
    Input::InjectTouch(0, TouchPhase::Began, kCenter);
    h.Step();
    scene.events->gameObject()->SetActive(false);
    // Checked before the next step: switching off must send the release and the exit at once, or
    // the widget would stay pressed with nobody left to release it.
    EXPECT_EQ(log, (std::vector<std::string>{"cell:enter", "cell:down", "cell:up", "cell:exit"}));
    Input::InjectTouch(0, TouchPhase::Ended, kCenter);
    h.Step();
    // The finger lifts only now, and that late release must not turn into a click.
    EXPECT_EQ(std::count(log.begin(), log.end(), "cell:click"), 0);
    (void)rec;
}

}  // namespace
