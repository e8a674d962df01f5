/*
 * Scales the ratio by how far two fingers have moved apart since the pinch began, and puts it back
 * to 1 on enable and disable.
 */
#include "ui/widgets/MultiTouchFinder.h"

void MultiTouchFinder::_Ratio(float value) {
    // Out-of-range values are dropped, not clamped: with bounds 0.5 to 2, a jump from 1.9 to 2.1
    // stays at 1.9.
    if (value > _MaxRatio || value < _minRatio) return;
    const float old = m_Ratio;
    m_Ratio = value;
    if (OnChangeDistance.hasListeners()) OnChangeDistance.Invoke(value, value - old);
}

void MultiTouchFinder::Awake() { engine::Input::SetMultiTouchEnabled(true); }

void MultiTouchFinder::OnEnable() {
    m_LastRatio = 1;
    _Ratio(1);
}

void MultiTouchFinder::OnDisable() {
    m_LastRatio = 1;
    _Ratio(1);
}

void MultiTouchFinder::Update() {
    const int count = engine::Input::touchCount();
    if (count >= 2) {
        _IsMultiTouch = true;
        m_FirstTouch = engine::Input::GetTouch(0);
        m_SecondTouch = engine::Input::GetTouch(1);
        const float distance = (m_FirstTouch.position - m_SecondTouch.position).magnitude();
        if (m_FirstTouch.phase == engine::TouchPhase::Began || m_SecondTouch.phase == engine::TouchPhase::Began) {
            m_OriginMag = distance;
            m_LastRatio = m_Ratio;
        }
        // Fingers that start 100 apart at ratio 1.5 and close to 80 give 1.2; a zero starting
        // distance falls back to 1.
        _Ratio(m_OriginMag == 0 ? 1.0f : distance * m_LastRatio / m_OriginMag);
    } else if (count == 0) {
        // One finger left of a pinch keeps the flag, so it is not taken for a drag.
        _IsMultiTouch = false;
    }
}
