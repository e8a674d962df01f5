/*
 * Feeds hand-built SDL events to an EventTranslator and checks what game code then reads from
 * Input and Application. Input is read after a harness step, so the events handled since the
 * previous step are seen together as one frame; the quit flag is read straight after Handle(). The
 * fixture keeps one translator for a whole test, so held buttons and finger ids carry over between
 * steps. Key code mapping is checked apart from the fixture, through a free function.
 */
#include "engine/sdl/EventTranslator.h"

#include "engine/core/Application.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Input.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

using namespace engine;
using engine::sdl::EventTranslator;

namespace {

SDL_Event MouseButton(bool down, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

// SDL gives finger positions as fractions of the window with y counted from the top, not as pixels
// like the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(bool down, SDL_Keycode k, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = k;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

class Events : public ::testing::Test {
protected:
    engine::testing::Harness h;
    // The canvas size scales finger fractions and flips y: a mouse y of 200 becomes 1280 - 200 =
    // 1080.
    EventTranslator events{720, 1280};
    void SetUp() override { Input::Attach(); }
};

TEST_F(Events, MousePositionsFlipIntoScreenCoordinates) {
    events.Handle(MouseButton(true, 100, 200));
    h.Step();
    EXPECT_EQ(Input::mousePosition(), (Vec2{100, 1080}));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // SDL's copy of a touch as a mouse is dropped: the finger itself is reported.
    events.Handle(MouseButton(false, 600, 600, SDL_TOUCH_MOUSEID));
    h.Step();
    // Had the touch copy been handled, the button would be up and the pointer at (600, 680).
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (Vec2{100, 1080}));
    events.Handle(MouseButton(false, 100, 200));
    h.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(Events, FingersGetSmallIdsAcrossTheCanvas) {
    events.Handle(Finger(SDL_FINGERDOWN, 987654321, 0.25f, 0.75f));
    events.Handle(Finger(SDL_FINGERDOWN, 5, 1.0f, 0.0f));
    h.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // 0.25 × 720 = 180 and (1 - 0.75) × 1280 = 320.
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{180, 320}));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).position, (Vec2{720, 1280}));

    events.Handle(Finger(SDL_FINGERMOTION, 987654321, 0.5f, 0.5f));
    events.Handle(Finger(SDL_FINGERUP, 987654321, 0.5f, 0.5f));
    h.Step();
    // Motion and release fall in one step: the touch reports the final phase together with the
    // moved position.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{360, 640}));
    // The freed id goes to the next finger down; motion of an unknown finger is ignored.
    events.Handle(Finger(SDL_FINGERMOTION, 77, 0.1f, 0.1f));
    events.Handle(Finger(SDL_FINGERDOWN, 42, 0.1f, 0.1f));
    h.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    // The ended touch has left the list, so the finger still down comes first and the new one
    // second, with id 0 again.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
}

TEST_F(Events, EscapeIsTheBackKeyTextIsTypedAndCloseQuits) {
    events.Handle(Key(true, SDLK_ESCAPE));
    h.Step();
    EXPECT_TRUE(Input::backKeyDown());
    events.Handle(Key(false, SDLK_ESCAPE));
    h.Step();
    // The release above means no key is held, so the repeat flag alone keeps this from counting as
    // a press.
    events.Handle(Key(true, SDLK_ESCAPE, true));  // a held key's repeats are not presses
    h.Step();
    EXPECT_FALSE(Input::backKeyDown());

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "한글", sizeof(text.text.text));
    events.Handle(text);
    h.Step();
    EXPECT_EQ(Input::inputString(), "한글");

    EXPECT_FALSE(Application::isQuitting());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_TRUE(events.Handle(quit));
    EXPECT_TRUE(Application::isQuitting());
}

TEST(KeyCodes, SdlKeysMapToTheGamesCodes) {
    const std::pair<SDL_Keycode, KeyCode> table[] = {
        {SDLK_a, KeyCode::A},           {SDLK_z, KeyCode::Z},         {SDLK_0, KeyCode::Alpha0},
        {SDLK_9, KeyCode::Alpha9},      {SDLK_h, KeyCode::H},         {SDLK_RETURN, KeyCode::Return},
        {SDLK_KP_ENTER, KeyCode::KeypadEnter}, {SDLK_BACKSPACE, KeyCode::Backspace}, {SDLK_AC_BACK, KeyCode::Escape},
        {SDLK_F1, KeyCode::F1},         {SDLK_F12, KeyCode::F12},     {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_PAGEDOWN, KeyCode::PageDown}, {SDLK_LSHIFT, KeyCode::LeftShift}, {SDLK_CAPSLOCK, KeyCode::None},
    };
    // Not a plain one-to-one table: the Android back key shares Escape, and a key without a code
    // gives None.
    for (const auto& [sdl, code] : table) EXPECT_EQ(sdl::KeyCodeOf(sdl), code) << "SDL key " << sdl;
}

}  // namespace
