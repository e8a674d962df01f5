#pragma once
// The commander screens build with the menu screens' widget makers.
#include "ui/ScreenLook.h"

#include "engine/ui/Text.h"

#include <string>

namespace charui = screenui;

// Null-tolerant switches of the widgets a board may not have built.
namespace charshow {
inline void Show(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
inline void Show(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
inline void SetText(engine::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}
}  // namespace charshow
