#pragma once
// Base of the widgets a player operates: interactable state, visual state, selection.
#include "engine/core/Math.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class Graphic;

// Usable only when its own interactable flag and every canvas group above allow it; a widget that
// is not usable still takes touches (it blocks what lies behind it) but does nothing.
class Selectable : public UiBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint };
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };
    struct ColorBlock {
        Color normal{1, 1, 1, 1};
        Color highlighted{0.96f, 0.96f, 0.96f, 1};
        Color pressed{0.78f, 0.78f, 0.78f, 1};
        Color selected{0.96f, 0.96f, 0.96f, 1};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
        float colorMultiplier = 1;
    };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Own flag and canvas groups together.
    bool IsInteractable() const;

    // The graphic tinted by the state (default: a graphic on the same object).
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* g);
    Transition transition() const { return transition_; }
    void SetTransition(Transition t);
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& c);

    State currentState() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }

    // Makes this the event system's selected object.
    void Select();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnCanvasGroupChanged() override { UpdateState(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateState();
    virtual void DoStateTransition(State state);

private:
    bool interactable_ = true;
    Handle<Graphic> target_;
    bool targetSet_ = false;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
};

}  // namespace engine
