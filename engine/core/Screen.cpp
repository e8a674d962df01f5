/*
 * Reads and writes the drawable size held in the App's state; SetSize raises a zero or negative
 * dimension to 1.
 */
#include "engine/core/Screen.h"

#include "engine/core/App.h"

namespace engine {

int Screen::width() { return App::Get().state.screenWidth; }
int Screen::height() { return App::Get().state.screenHeight; }
void Screen::SetSize(int width, int height) {
    auto& s = App::Get().state;
    s.screenWidth = width > 0 ? width : 1;
    s.screenHeight = height > 0 ? height : 1;
}

}  // namespace engine
