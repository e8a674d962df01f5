/*
 * Animates UI widgets by wrapping one property of each in a getter and a setter for To(), which
 * builds the tween. Values go in through the widgets' own setter methods. The accessors
 * dereference the widget, so callers must pass a non-null pointer.
 */
#include "engine/tween/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace engine::tween {

// The tween is killed with its target, so the accessors may hold the raw pointer.

Tween AnchorPos(RectTransform* rt, Vec2 to, float seconds) {
    return To(rt, [rt] { return rt->anchoredPosition(); }, [rt](Vec2 v) { rt->SetAnchoredPosition(v); }, to, seconds);
}

// The setter takes y afresh at each write, so an AnchorPosY tween can run on the same rectangle; a
// captured y would undo its movement.
Tween AnchorPosX(RectTransform* rt, float x, float seconds) {
    return To(
        rt, [rt] { return rt->anchoredPosition().x; },
        [rt](float v) { rt->SetAnchoredPosition({v, rt->anchoredPosition().y}); }, x, seconds);
}

Tween AnchorPosY(RectTransform* rt, float y, float seconds) {
    return To(
        rt, [rt] { return rt->anchoredPosition().y; },
        [rt](float v) { rt->SetAnchoredPosition({rt->anchoredPosition().x, v}); }, y, seconds);
}

Tween SizeDelta(RectTransform* rt, Vec2 to, float seconds) {
    return To(rt, [rt] { return rt->sizeDelta(); }, [rt](Vec2 v) { rt->SetSizeDelta(v); }, to, seconds);
}

Tween Fade(Graphic* g, float alpha, float seconds) {
    return To(g, [g] { return g->color().a; }, [g](float a) { g->SetAlpha(a); }, alpha, seconds);
}

Tween Fade(CanvasGroup* group, float alpha, float seconds) {
    return To(group, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, alpha, seconds);
}

// Writes all four channels, alpha included, so it competes with a Fade running on the same
// graphic.
Tween Colour(Graphic* g, Color to, float seconds) {
    return To(g, [g] { return g->color(); }, [g](Color c) { g->SetColor(c); }, to, seconds);
}

Tween FillAmount(Image* image, float to, float seconds) {
    return To(image, [image] { return image->fillAmount(); }, [image](float v) { image->SetFillAmount(v); }, to,
              seconds);
}

// The tween runs in float and only the written size is rounded: going from 20 to 21, 20.4 still
// sets 20 and 20.5 sets 21.
Tween FontSize(Text* text, int to, float seconds) {
    return To(
        text, [text] { return static_cast<float>(text->fontSize()); },
        [text](float v) { text->SetFontSize(static_cast<int>(std::lround(v))); }, static_cast<float>(to), seconds);
}

// The size is a float here, so fractional sizes are set unrounded.
Tween FontSize(MeshText* text, float to, float seconds) {
    return To(text, [text] { return text->fontSize(); }, [text](float v) { text->SetFontSize(v); }, to, seconds);
}

}  // namespace engine::tween
