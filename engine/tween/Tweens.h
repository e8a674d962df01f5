#pragma once
// Starting and stopping tweens.
//
// Every tween is bound to a target object: when the target (or, for a component, its object) is
// destroyed, the tween is killed and never touches it again, so setters may capture the target
// as a raw pointer. Tweens advance once per frame in the Tweens phase, on game time scaled by
// Time::timeScale unless SetUpdate(true) asks for unscaled time. A tween started during a frame
// counts its time from the next frame on and captures its start value when it starts (after its
// delay). With no SetEase, a tween eases out quadratically (kDefaultEase).
//
// Stopping is by object: Kill(x) ends every tween bound to x's object or to any component of it.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace engine {

class LineRenderer;
class Object;
class SpriteRenderer;
class Transform;

namespace tween {

// ---- transforms ----
Tween Move(Transform* t, Vec3 to, float seconds);
Tween MoveX(Transform* t, float x, float seconds);
Tween MoveY(Transform* t, float y, float seconds);
Tween LocalMove(Transform* t, Vec3 to, float seconds);
Tween LocalMoveX(Transform* t, float x, float seconds);
Tween LocalMoveY(Transform* t, float y, float seconds);
Tween Scale(Transform* t, float uniform, float seconds);
Tween Scale(Transform* t, Vec3 to, float seconds);
Tween ScaleX(Transform* t, float x, float seconds);
Tween ScaleY(Transform* t, float y, float seconds);
// Euler angles in degrees; each axis turns the short way round. SetRelative() turns by the given
// angles instead, any number of turns included.
Tween Rotate(Transform* t, Vec3 euler, float seconds);
Tween LocalRotate(Transform* t, Vec3 euler, float seconds);
// About the local forward axis, the 2D rotation.
Tween LocalRotateZ(Transform* t, float degrees, float seconds);

// ---- 2D renderers ----
Tween Tint(SpriteRenderer* r, Color to, float seconds);
Tween Fade(SpriteRenderer* r, float alpha, float seconds);
Tween TextureOffset(LineRenderer* r, Vec2 to, float seconds);

// ---- any value ----
// The getter reads the start value when the tween starts; the setter gets every new value.
Tween To(Object* target, std::function<float()> get, std::function<void(float)> set, float to, float seconds);
Tween To(Object* target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float seconds);
Tween To(Object* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float seconds);
Tween To(Object* target, std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds);
// From a given start value; `onValue` gets every value.
Tween Value(Object* target, float from, float to, float seconds, std::function<void(float)> onValue);
Tween Value(Object* target, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> onValue);
Tween Value(Object* target, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> onValue);
Tween Value(Object* target, Color from, Color to, float seconds, std::function<void(Color)> onValue);
// Counts whole numbers (rounded to the nearest) for number texts.
Tween Count(Object* target, int from, int to, float seconds, std::function<void(int)> set);

// ---- calls and timelines ----
// Calls `fn` once, `seconds` from the next frame on. A null target binds it to nothing.
Tween DelayedCall(Object* target, float seconds, std::function<void()> fn);
// An empty timeline; dies with its target (null: with nothing).
Sequence NewSequence(Object* target = nullptr);

// ---- stopping ----
// The number of tweens and sequences ended.
int Kill(Object* target, bool complete = false);
int KillAll(bool complete = false);
bool IsTweening(Object* target);
// Standalone tweens and sequences still running.
int ActiveCount();

}  // namespace tween
}  // namespace engine
