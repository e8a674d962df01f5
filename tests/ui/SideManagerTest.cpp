/*
 * Drives two side sheets, Mail (0) and Friend (1), through a SideManager and checks which one is
 * open, where its sliding body stands and which lifecycle calls were made. The fixture builds the
 * canvas, backgrounds, bodies and buttons by hand and registers both sides before a test starts.
 * Stepping the harness moves the slides, while taps and the back key go through the UiDriver.
 * Sides and panels write to one shared log, so the order of calls between them can be compared.
 */
#include "PanelTestSupport.h"

#include "ui/BaseSide.h"
#include "ui/SideEffect.h"
#include "ui/SideManager.h"

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace paneltest;

namespace {

class TestSide : public BaseSide {
public:
    Calls* calls = nullptr;
    std::string tag;
    void Init() override {
        calls->push_back(tag + ".Init");
        // Binds the buttons listed in _Button_Back, so that list has to be filled before the side
        // is first shown.
        BindBackButtons();
    }
    void Resume() override { calls->push_back(tag + ".Resume"); }
    void Pause() override { calls->push_back(tag + ".Pause"); }
    void Open() override { gameObject()->SetActive(true); }
    void Dismiss() override { gameObject()->SetActive(false); }

protected:
    void RefreshHome() override { calls->push_back(tag + ".RefreshHome"); }
};

// The home screen's back key as it is meant to go: an open side first, else the quit question.
Routine HomeBack(Calls* calls) {
    // A true result means that an open side took the key; only with no side open does the quit
    // question follow.
    if (!SideManager::Instance->PressBackOfOpenSide()) calls->push_back("quit?");
    co_return;
}
class HomePanel : public LoggingPanel {
public:
    Routine BackKey() override { return HomeBack(calls); }
};

// Columns 0 and 1 are fully clear and 2 and 3 opaque, so on a 100-wide button the left 50 units
// are clear.
std::shared_ptr<Sprite> LeftHalfClear() {
    auto tex = std::make_shared<Texture2D>(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) tex->SetPixel(x, y, {1, 1, 1, x < 2 ? 0.0f : 1.0f});
    }
    return Sprite::FromTexture(tex);
}

struct SideObjects {
    TestSide* side = nullptr;
    RectTransform* body = nullptr;
    Button* background = nullptr;
    Button* arrow = nullptr;
};

class Sides : public ::testing::Test {
protected:
    Calls calls;
    FakeServices services;
    engine::testing::Harness h;
    engine::testing::UiDriver ui{h};
    RectTransform* canvas = nullptr;
    SideManager* sides = nullptr;
    SideObjects mail, buddy;

    static Button* ButtonBox(const char* name, Transform* parent, Vec2 at, Vec2 size) {
        RectTransform* r = RectTransform::Create(name, parent);
        r->SetAnchoredPosition(at);
        r->SetSizeDelta(size);
        r->gameObject()->AddComponent<Image>();
        return r->gameObject()->AddComponent<Button>();
    }

    // A full-screen side: a dimmed background, and a 500-wide body carrying the arrow tab and bar.
    SideObjects MakeSide(const char* tag) {
        SideObjects o;
        RectTransform* root = RectTransform::Create(tag, canvas);
        root->SetSizeDelta({720, 1280});
        // Kept inactive while the parts are added, so Init waits for the first open, when the log,
        // tag and back buttons are in place.
        root->gameObject()->SetActive(false);
        o.background = ButtonBox("Background", root, {0, 0}, {720, 1280});
        o.body = RectTransform::Create("Body", root);
        o.body->SetSizeDelta({500, 1280});
        o.body->gameObject()->AddComponent<Image>();
        // Parked at 650, the 500-wide body has its left edge at 400, past the root's right edge at
        // 360.
        o.body->SetLocalPosition({SideEffect::kOffX, 0, 0});
        o.arrow = ButtonBox("Arrow", o.body, {-200, 0}, {100, 100});
        o.arrow->GetComponent<Image>()->SetSprite(LeftHalfClear());
        Button* bar = ButtonBox("Bar", o.body, {-240, 300}, {20, 200});
        bar->GetComponent<Image>()->SetSprite(LeftHalfClear());
        root->gameObject()->AddComponent<SideEffect>()->_Side = o.body;
        o.side = root->gameObject()->AddComponent<TestSide>();
        o.side->calls = &calls;
        o.side->tag = tag;
        o.side->_Button_Back = {o.background, o.arrow, bar};
        return o;
    }

    void SetUp() override {
        // The canvas comes first because MakeSide parents each side to it.
        canvas = RectTransform::Create("Canvas");
        canvas->gameObject()->AddComponent<Canvas>();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        sides = GameObject::Create("SideManager")->AddComponent<SideManager>();
        mail = MakeSide("Mail");
        buddy = MakeSide("Friend");
        sides->SetSide(Define::MainSide::Mail, mail.side);
        sides->SetSide(Define::MainSide::Friend, buddy.side);
    }
    float BodyX(const SideObjects& o) const { return o.body->localPosition().x; }
};

TEST_F(Sides, OpeningSlidesInFromTheRightAndClosingParksTheBodyAtOnce) {
    sides->OpenMail();
    EXPECT_EQ(sides->Cur_Side, 0);
    EXPECT_EQ(sides->GetSide(), mail.side);
    EXPECT_EQ(calls, (Calls{"Mail.Init", "Mail.Resume"}));
    EXPECT_FLOAT_EQ(BodyX(mail), 650);
    h.StepSeconds(0.1);
    // Ease-in quint: barely moved halfway through.
    EXPECT_GT(BodyX(mail), 550);
    // Half of the time raised to the fifth power is about 0.03, so the body has covered some 20 of
    // its 650 units and stands near 630.
    EXPECT_LT(BodyX(mail), 650);
    h.StepSeconds(0.15);
    EXPECT_FLOAT_EQ(BodyX(mail), 0);

    sides->CloseSide();
    EXPECT_EQ(sides->Cur_Side, -1);
    EXPECT_FALSE(mail.side->gameObject()->activeSelf());
    EXPECT_EQ(calls.back(), "Mail.Pause");
    EXPECT_FLOAT_EQ(BodyX(mail), 650);

    calls.clear();
    // Closing with no side open makes no lifecycle call and leaves -1.
    sides->CloseSide();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(sides->Cur_Side, -1);
}

TEST_F(Sides, ASideClosedMidSlideOpensNextFromTheRightEdge) {
    sides->OpenMail();
    h.StepSeconds(0.15);
    // Makes sure the slide is really under way; otherwise finding the body at 650 afterwards would
    // prove nothing.
    ASSERT_LT(BodyX(mail), 600);
    // Only one side is open at a time: opening Friend hides Mail and parks its body in the same
    // call, before any frame passes.
    sides->OpenFriend();
    EXPECT_EQ(sides->Cur_Side, 1);
    EXPECT_FALSE(mail.side->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(BodyX(mail), 650);
    h.StepSeconds(0.3);
    // The killed slide does not come back to move the hidden body.
    EXPECT_FLOAT_EQ(BodyX(mail), 650);
    EXPECT_FLOAT_EQ(BodyX(buddy), 0);

    calls.clear();
    sides->OpenFriend();
    // Opening the side that is already open pauses and resumes it and restarts the slide from 650.
    // Init is missing because the side woke at its first open.
    EXPECT_EQ(calls, (Calls{"Friend.Pause", "Friend.Resume"}));
    EXPECT_FLOAT_EQ(BodyX(buddy), 650);
    h.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(BodyX(buddy), 0);
}

TEST_F(Sides, TheBackButtonsCloseExceptOnTheClearPartsOfTheTab) {
    sides->OpenMail();
    h.StepSeconds(0.3);
    const Vec2 arrow = engine::testing::UiDriver::CenterOf(mail.arrow->gameObject());
    // 25 units left of the centre is in the clear half. The touch falls through to the body, which
    // lies behind the whole tab and closes nothing, and not to the background, which would close
    // the side.
    ui.TapAt({arrow.x - 25, arrow.y});
    EXPECT_EQ(sides->Cur_Side, 0);
    ui.TapAt({arrow.x + 25, arrow.y});
    EXPECT_EQ(sides->Cur_Side, -1);
    EXPECT_EQ(calls.back(), "Mail.Pause");
    // Two taps but one click sound: the tap on the clear half pressed no button.
    EXPECT_EQ(services.sound.played, std::vector<std::string>{"se 000se Bullet 0.000000"});

    sides->OpenMail();
    h.StepSeconds(0.3);
    // The centred 500-wide body covers 110 to 610 of the 720 units, so x = 30 reaches only the
    // background.
    ui.TapAt({30, 640});  // the dimmed area left of the body
    EXPECT_EQ(sides->Cur_Side, -1);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Mail.RefreshHome"), calls.end());
}

TEST_F(Sides, TheBackKeyClosesTheOpenSideBeforeAnythingElse) {
    HomePanel* home = MakePanel<HomePanel>(&calls, "Main");
    home->Open();
    sides->OpenMail();
    h.StepSeconds(0.3);
    calls.clear();
    ui.PressBack();
    EXPECT_EQ(sides->Cur_Side, -1);
    // RefreshHome comes before Pause, so home is refreshed before the side is told it is closing.
    EXPECT_EQ(calls, (Calls{"Mail.RefreshHome", "Mail.Pause"}));
    ui.PressBack();
    EXPECT_EQ(calls.back(), "quit?");
}

}  // namespace
