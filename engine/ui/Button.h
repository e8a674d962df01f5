#pragma once
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    // Raised by a click while the button is usable. Invoke() it to click from code regardless.
    Event<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    // A click as a player makes it: nothing happens while the button is not usable.
    void Press();
};

}  // namespace engine
