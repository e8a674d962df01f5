#pragma once
// Tweens of UI widgets, on the generic getter/setter tween; each dies with its widget.
#include "engine/tween/Tween.h"

#include "engine/core/Math.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class MeshText;
class RectTransform;
class Text;

namespace tween {

Tween AnchorPos(RectTransform* rt, Vec2 to, float seconds);
Tween AnchorPosX(RectTransform* rt, float x, float seconds);
Tween AnchorPosY(RectTransform* rt, float y, float seconds);
Tween SizeDelta(RectTransform* rt, Vec2 to, float seconds);
// Image, RawImage, Text and MeshText are graphics: their colour's alpha, or the whole colour.
Tween Fade(Graphic* g, float alpha, float seconds);
Tween Fade(CanvasGroup* group, float alpha, float seconds);
Tween Colour(Graphic* g, Color to, float seconds);
Tween FillAmount(Image* image, float to, float seconds);
// A whole-number size follows the rounded value.
Tween FontSize(Text* text, int to, float seconds);
Tween FontSize(MeshText* text, float to, float seconds);

}  // namespace tween
}  // namespace engine
