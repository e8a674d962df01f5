#pragma once
// The restart of the whole game: the view goes dark, the bundles are unloaded, the server object
// (and the store on it) is destroyed and the start scene is loaded alone.
#include <functional>

namespace Define::Amisc {

// Set by the server layer: destroys its long-lived object. Unset, the store's own object is
// destroyed instead, which is the same object once start-up has put the store there.
void SetServerObjectDestroyer(std::function<void()> destroy);

// Used by the idle reboot, the logout and the language change.
void Reboot();

}  // namespace Define::Amisc
