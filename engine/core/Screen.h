#pragma once

namespace engine {

// Size of the drawable area in pixels. Headless runs keep the game's reference size.
class Screen {
public:
    static int width();
    static int height();
    static void SetSize(int width, int height);  // called by the back end on resize
};

}  // namespace engine
