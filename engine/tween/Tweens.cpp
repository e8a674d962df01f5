/*
 * Builds the tweens for transforms, sprites, lines and plain values, and passes requests to stop
 * or count them on to TweenManager. A starting function packs its end value into at most four
 * floats and hands the manager callbacks: a writer for new values and, where no start value is
 * given, a reader to fetch it. Transform tweens go through TransformTween, getter/setter tweens
 * through GetSet, and tweens with a known start through FromTo. Starting uses TweenManager::Get(),
 * while stopping and asking use Find() and treat a null manager as having no tweens.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"

#include <cmath>
#include <utility>

namespace engine::tween {
namespace {

enum class Prop : uint8_t { Position, LocalPosition, LocalScale, Rotation, LocalRotation };
// Bits that combine into a mask: kAll is 1 + 2 + 4 = 7.
enum Axis : uint8_t { kX = 1, kY = 2, kZ = 4, kAll = 7 };

// Read and Write must handle the same properties in the same units, since a tween starts from what
// Read returns and feeds Write. Both rotations are Euler angles here. A Prop without a case would
// read as zero and never be written.
Vec3 Read(const Transform* t, Prop p) {
    switch (p) {
        case Prop::Position: return t->position();
        case Prop::LocalPosition: return t->localPosition();
        case Prop::LocalScale: return t->localScale();
        case Prop::Rotation: return t->eulerAngles();
        case Prop::LocalRotation: return t->localEulerAngles();
    }
    return {};
}

void Write(Transform* t, Prop p, Vec3 v) {
    switch (p) {
        case Prop::Position: t->SetPosition(v); break;
        case Prop::LocalPosition: t->SetLocalPosition(v); break;
        case Prop::LocalScale: t->SetLocalScale(v); break;
        case Prop::Rotation: t->SetRotation(Quat::Euler(v)); break;
        case Prop::LocalRotation: t->SetLocalEulerAngles(v); break;
    }
}

// Only the axes in `mask` are written, so separate tweens of x and y can run side by side.
Tween TransformTween(Transform* t, Prop prop, Vec3 to, uint8_t mask, float seconds) {
    // A null transform is logged and yields a default Tween; nothing reaches the manager.
    if (!t) {
        Log::Error("tween: no transform to animate");
        return {};
    }
    // Only the Euler properties are flagged as angles, so that they turn the short way round: from
    // 350 to 10 degrees is a turn of 20, not of 340. Positions and scales must stay plain numbers.
    const bool angular = prop == Prop::Rotation || prop == Prop::LocalRotation;
    const float end[3] = {to.x, to.y, to.z};
    // The null start makes the manager take the start value from the reader. All three channels
    // run even for a single axis: MoveX to 5 has the end {5, 0, 0}, and the writer's mask discards
    // y and z.
    return TweenManager::Get().NewTweener(
        t, 3, nullptr, end, seconds,
        [t, prop](float* v) {
            Vec3 cur = Read(t, prop);
            v[0] = cur.x;
            v[1] = cur.y;
            v[2] = cur.z;
        },
        [t, prop, mask](const float* v) {
            // With a partial mask the current value is read again at every write, so the other
            // axes keep whatever another tween or game code has just set. With kAll each component
            // is overwritten, so the read is skipped.
            Vec3 cur = mask == kAll ? Vec3{} : Read(t, prop);
            if (mask & kX) cur.x = v[0];
            if (mask & kY) cur.y = v[1];
            if (mask & kZ) cur.z = v[2];
            Write(t, prop, cur);
        },
        angular);
}

// Packing of the value types into the manager's floats.
inline int Dims(float) { return 1; }
inline int Dims(Vec2) { return 2; }
inline int Dims(Vec3) { return 3; }
inline int Dims(Color) { return 4; }
// Pack must write exactly Dims(v) floats, and Unpack must read them in the same order. Four is the
// limit, because GetSet and FromTo use buffers of four floats.
inline void Pack(float v, float* o) { o[0] = v; }
inline void Pack(Vec2 v, float* o) { o[0] = v.x; o[1] = v.y; }
inline void Pack(Vec3 v, float* o) { o[0] = v.x; o[1] = v.y; o[2] = v.z; }
inline void Pack(Color v, float* o) { o[0] = v.r; o[1] = v.g; o[2] = v.b; o[3] = v.a; }
// Overloads cannot differ by return type alone, so Unpack is a template with one specialisation
// per value type. The primary template has no body; a new type needs its own Dims, Pack and
// Unpack.
template <typename T>
T Unpack(const float* o);
template <>
float Unpack<float>(const float* o) { return o[0]; }
template <>
Vec2 Unpack<Vec2>(const float* o) { return {o[0], o[1]}; }
template <>
Vec3 Unpack<Vec3>(const float* o) { return {o[0], o[1], o[2]}; }
template <>
Color Unpack<Color>(const float* o) { return {o[0], o[1], o[2], o[3]}; }

// Adapts typed accessors to the manager's float arrays. The start is passed as null, so it comes
// from `get` when the tween starts.
template <typename T>
Tween GetSet(Object* target, std::function<T()> get, std::function<void(T)> set, T to, float seconds) {
    float end[4] = {};
    Pack(to, end);
    std::function<void(float*)> reader;
    // An empty function is left empty rather than wrapped: a lambda around it would look callable
    // and throw std::bad_function_call when run.
    if (get) reader = [g = std::move(get)](float* v) { Pack(g(), v); };
    std::function<void(const float*)> writer;
    if (set) writer = [s = std::move(set)](const float* v) { s(Unpack<T>(v)); };
    return TweenManager::Get().NewTweener(target, Dims(to), nullptr, end, seconds, std::move(reader),
                                          std::move(writer));
}

// The counterpart of GetSet for a known start value: it passes a start array and no reader, so the
// target's current state plays no part.
template <typename T>
Tween FromTo(Object* target, T from, T to, float seconds, std::function<void(T)> onValue) {
    float start[4] = {};
    float end[4] = {};
    Pack(from, start);
    Pack(to, end);
    std::function<void(const float*)> writer;
    if (onValue) writer = [s = std::move(onValue)](const float* v) { s(Unpack<T>(v)); };
    return TweenManager::Get().NewTweener(target, Dims(to), start, end, seconds, nullptr, std::move(writer));
}

}  // namespace

Tween Move(Transform* t, Vec3 to, float s) { return TransformTween(t, Prop::Position, to, kAll, s); }
// In the single-axis calls the zeros are only fillers; the mask keeps them from reaching the
// transform.
Tween MoveX(Transform* t, float x, float s) { return TransformTween(t, Prop::Position, {x, 0, 0}, kX, s); }
Tween MoveY(Transform* t, float y, float s) { return TransformTween(t, Prop::Position, {0, y, 0}, kY, s); }
Tween LocalMove(Transform* t, Vec3 to, float s) { return TransformTween(t, Prop::LocalPosition, to, kAll, s); }
Tween LocalMoveX(Transform* t, float x, float s) { return TransformTween(t, Prop::LocalPosition, {x, 0, 0}, kX, s); }
Tween LocalMoveY(Transform* t, float y, float s) { return TransformTween(t, Prop::LocalPosition, {0, y, 0}, kY, s); }
// The uniform factor goes to z as well, so a scale of 2 ends at {2, 2, 2}.
Tween Scale(Transform* t, float u, float s) { return TransformTween(t, Prop::LocalScale, {u, u, u}, kAll, s); }
Tween Scale(Transform* t, Vec3 to, float s) { return TransformTween(t, Prop::LocalScale, to, kAll, s); }
Tween ScaleX(Transform* t, float x, float s) { return TransformTween(t, Prop::LocalScale, {x, 0, 0}, kX, s); }
Tween ScaleY(Transform* t, float y, float s) { return TransformTween(t, Prop::LocalScale, {0, y, 0}, kY, s); }
Tween Rotate(Transform* t, Vec3 e, float s) { return TransformTween(t, Prop::Rotation, e, kAll, s); }
Tween LocalRotate(Transform* t, Vec3 e, float s) { return TransformTween(t, Prop::LocalRotation, e, kAll, s); }
Tween LocalRotateZ(Transform* t, float deg, float s) {
    return TransformTween(t, Prop::LocalRotation, {0, 0, deg}, kZ, s);
}

// The renderer tweens return a default Tween for a null renderer, without logging.
Tween Tint(SpriteRenderer* r, Color to, float s) {
    if (!r) return {};
    // The value type is spelled out because a template cannot deduce T of std::function<T()> from
    // a lambda.
    return GetSet<Color>(r, [r] { return r->color; }, [r](Color c) { r->color = c; }, to, s);
}

Tween Fade(SpriteRenderer* r, float alpha, float s) {
    if (!r) return {};
    // Writes alpha alone, so red, green and blue can change meanwhile. A Tint on the same renderer
    // writes alpha too, so the two would overwrite each other.
    return GetSet<float>(r, [r] { return r->color.a; }, [r](float a) { r->color.a = a; }, alpha, s);
}

Tween TextureOffset(LineRenderer* r, Vec2 to, float s) {
    if (!r) return {};
    return GetSet<Vec2>(r, [r] { return r->textureOffset; }, [r](Vec2 v) { r->textureOffset = v; }, to, s);
}

// The To overloads can leave T to be deduced, since their arguments are already std::function
// objects.
Tween To(Object* target, std::function<float()> get, std::function<void(float)> set, float to, float s) {
    return GetSet(target, std::move(get), std::move(set), to, s);
}
Tween To(Object* target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float s) {
    return GetSet(target, std::move(get), std::move(set), to, s);
}
Tween To(Object* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float s) {
    return GetSet(target, std::move(get), std::move(set), to, s);
}
Tween To(Object* target, std::function<Color()> get, std::function<void(Color)> set, Color to, float s) {
    return GetSet(target, std::move(get), std::move(set), to, s);
}

Tween Value(Object* target, float from, float to, float s, std::function<void(float)> fn) {
    return FromTo(target, from, to, s, std::move(fn));
}
Tween Value(Object* target, Vec2 from, Vec2 to, float s, std::function<void(Vec2)> fn) {
    return FromTo(target, from, to, s, std::move(fn));
}
Tween Value(Object* target, Vec3 from, Vec3 to, float s, std::function<void(Vec3)> fn) {
    return FromTo(target, from, to, s, std::move(fn));
}
Tween Value(Object* target, Color from, Color to, float s, std::function<void(Color)> fn) {
    return FromTo(target, from, to, s, std::move(fn));
}

// Runs as a float tween and rounds each value just before the setter. Halves go away from zero:
// 1.4 gives 1, 1.5 gives 2 and -1.5 gives -2. The setter may get the same number several times in
// a row, as it is called per value, not per change.
Tween Count(Object* target, int from, int to, float s, std::function<void(int)> set) {
    std::function<void(float)> rounded;
    if (set) rounded = [f = std::move(set)](float v) { f(static_cast<int>(std::lround(v))); };
    return FromTo(target, static_cast<float>(from), static_cast<float>(to), s, std::move(rounded));
}

Tween DelayedCall(Object* target, float seconds, std::function<void()> fn) {
    return TweenManager::Get().NewCall(target, seconds, std::move(fn));
}

Sequence NewSequence(Object* target) { return TweenManager::Get().NewSequence(target); }

// Returns 0 when Find() gives no manager, so stopping tweens during shutdown or before the first
// tween needs no check by the caller.
int Kill(Object* target, bool complete) {
    TweenManager* m = TweenManager::Find();
    return m ? m->Kill(target, complete) : 0;
}

int KillAll(bool complete) {
    TweenManager* m = TweenManager::Find();
    return m ? m->KillAll(complete) : 0;
}

bool IsTweening(Object* target) {
    TweenManager* m = TweenManager::Find();
    return m && m->IsTweening(target);
}

int ActiveCount() {
    TweenManager* m = TweenManager::Find();
    return m ? m->activeCount() : 0;
}

}  // namespace engine::tween
