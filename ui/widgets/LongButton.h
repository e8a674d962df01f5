#pragma once
// Tells a tap from a long press: holding for holdTime fires onLongPress once, and the release
// that ends it fires onUp instead of onClick.
#include "engine/core/Behaviour.h"
#include "engine/ui/Event.h"
#include "engine/ui/EventInterfaces.h"

class LongButton : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerClickHandler {
public:
    engine::Event<> onClick;
    engine::Event<> onLongPress;
    engine::Event<> onUp;

    bool pointerDown = false;
    float pointerDownTimer = 0;
    bool isLong = false;
    float holdTime = 0.5f;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& e) override;
    void FixedUpdate() override;
    void OnDisable() override;

    void ResetData();

private:
    // Waits for the end of the frame so the click that follows the release still sees isLong.
    engine::Routine ResetAtEndOfFrame();
};
