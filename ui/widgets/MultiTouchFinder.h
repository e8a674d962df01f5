#pragma once
// A two-finger pinch turned into a zoom ratio within bounds; every change is reported.
#include "engine/core/Behaviour.h"
#include "engine/ui/Event.h"
#include "engine/ui/Input.h"

class MultiTouchFinder : public engine::Behaviour {
public:
    // (new ratio, new minus old)
    using OnChangeDistanceDel = engine::Event<float, float>;

    float _MaxRatio = 2;
    float _minRatio = 0.5f;
    // Stays set until every finger is lifted, so the map ignores the finger left after a pinch.
    bool _IsMultiTouch = false;
    engine::Touch m_FirstTouch{};
    engine::Touch m_SecondTouch{};
    float m_OriginMag = 0;
    float m_Ratio = 1;
    float m_LastRatio = 1;
    OnChangeDistanceDel OnChangeDistance;

    float _Ratio() const { return m_Ratio; }
    // Values outside the bounds are ignored.
    void _Ratio(float value);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};
