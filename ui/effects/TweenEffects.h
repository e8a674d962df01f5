#pragma once
// Components that give a UI element a looping motion or blink for as long as it is shown and put
// it back in its resting state when it is hidden. They start when their object is shown; nothing
// calls them.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace engine {
class Graphic;
class Image;
class RectTransform;
class Text;
}  // namespace engine

// A list of tweens set with the scene, at most one per kind of value.
class TweenEffect : public engine::Behaviour {
public:
    enum class EFFECTTYPE { none = 0, alpha = 1, anchoredPositionX = 2 };
    // Once plays one pass; Clamp starts every pass from the start again; PingPong goes back and forth.
    enum class LoopKind { Once, Clamp, PingPong };

    struct TweenSet {
        EFFECTTYPE _EffectType = EFFECTTYPE::none;
        LoopKind _LoopType = LoopKind::Once;
        engine::Ease _EaseType = engine::kDefaultEase;
        float _Time = 1;
        float _To = 0;    // alpha 0..1, or anchored x
        float _From = 0;  // put back on reset
    };

    std::vector<TweenSet> _TweenSet;
    engine::RectTransform* _Rect = nullptr;
    engine::Graphic* _Graph = nullptr;

    // Cancels the tweens and puts every used entry's value back at its _From.
    void ReSetTween();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { ReSetTween(); }

private:
    // Only the first entry of each kind counts.
    std::vector<const TweenSet*> UsedEntries() const;
};

// Blinks rt_Obj's image between its alpha and _To.
class TwinkleEffect : public engine::Behaviour {
public:
    engine::RectTransform* rt_Obj = nullptr;
    float _To = 0;
    float _FromTime = 1;

    void OnEnable() override;
    void OnDisable() override;
};

// Pulses its own text to half alpha and back; hidden, it takes the colour it had at creation.
class TwinkleGuideText : public engine::Behaviour {
public:
    static constexpr float kAlpha = 0.5f;
    static constexpr float kSeconds = 1.3f;

    engine::Color origin_color{};

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Text* text_ = nullptr;
};

// Blinks _Image between its alpha and `to`; StartAni starts the blink again.
class BlingEffect : public engine::Behaviour {
public:
    engine::Image* _Image = nullptr;
    float to = 0;
    float time = 1;

    void StartAni();
    void OnEnable() override { StartAni(); }
    // Opaque white again; the blink goes on until it is started anew.
    void OnDisable() override;

private:
    engine::Tween loop_;
};

// Bobs a scroll arrow 10 units down and back from where it rests at creation.
class ScrollArrEffect : public engine::Behaviour {
public:
    static constexpr float kDrop = 10;
    static constexpr float kSeconds = 0.7f;

    engine::Vec3 vPos{};

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::RectTransform* rect_ = nullptr;
};

// The selected map's pulse: its image to alpha 0.4 and back; hidden, alpha 1 in the same colour.
class MapSelectEffect : public engine::Behaviour {
public:
    static constexpr float kAlpha = 0.4f;
    static constexpr float kSeconds = 0.8f;

    engine::Image* _Image_Map = nullptr;
    engine::Color curColor{};

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
