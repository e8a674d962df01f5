#pragma once
// Everything the game needs registered in an App before its first scene loads: the scenes, the
// popup templates and the providers of the start screen's services. The client's main and the
// end-to-end tests share it, so both run the same game.
namespace app {

// Call once per App, after it exists and before "StartScene" loads.
void RegisterGame();

}  // namespace app
