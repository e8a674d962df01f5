#pragma once
// A scene that shows what the window back end draws: a panel, pictures, Korean and Japanese text,
// a button, a radial gauge, a missing picture, and sprites, a line and particles in the world.
// Built in code; registered as "DemoScene".
#include "engine/render/Texture.h"

namespace engine::sdl::demo {

inline constexpr const char* kSceneName = "DemoScene";

// Where things are, in screen pixels of the 720 × 1280 canvas (lower-left origin, y up).
struct Layout {
    static constexpr Rect kTopBar{0, 1200, 720, 80};
    static constexpr Rect kPanel{40, 560, 640, 600};
    static constexpr Rect kImage{80, 960, 160, 160};
    static constexpr Rect kKoreanText{280, 1050, 380, 60};
    static constexpr Rect kJapaneseText{280, 970, 380, 60};
    static constexpr Rect kRichText{80, 880, 560, 50};
    static constexpr Rect kGauge{80, 640, 160, 160};
    static constexpr Rect kMissing{280, 640, 160, 160};
    static constexpr Rect kButton{480, 680, 160, 80};
    static constexpr Rect kCounter{480, 610, 160, 50};
    // Centre of the world's unit sprite on screen (the camera looks at the origin).
    static constexpr Vec2 kUnitCenter{200, 240};
    static constexpr float kUnitSize = 128;
};

inline constexpr const char* kKoreanText = "대한민국 지휘관";
inline constexpr const char* kJapaneseText = "日本語のテキスト";
inline constexpr const char* kMissingName = "icon_missing";

// Registers the scene with the running App's registry.
void RegisterDemoScene();

}  // namespace engine::sdl::demo
