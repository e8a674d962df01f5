#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

// The full-screen overlay that shows the client is waiting for the server. Its object's active
// state is the wait; the spinner group appears only once a wait has lasted half a second of game
// time, so quick answers cause no flicker.
//
// Transfers show it through Hold/Release, which count: the overlay stays up until the last
// transfer that asked for it has ended.
class ServerLoading : public engine::Behaviour {
public:
    static inline ServerLoading* Instance = nullptr;
    static constexpr double kSpinnerDelaySeconds = 0.5;
    // Above the popup layer (100) and the loading scene (200).
    static constexpr int kSortingOrder = 300;
    static constexpr float kBackAlpha = 0.6f;
    static constexpr float kSpinDegreesPerSecond = 270;

    // Builds the overlay, hidden: its own full-screen canvas with the dimmed touch-taking
    // backdrop, the effect band and the spinner group.
    static ServerLoading* Create(engine::Transform* parent = nullptr);

    // The delayed group (spinner and its effect), the background and the effect.
    engine::GameObject* _TectEffectGroup = nullptr;
    engine::GameObject* _Image_Back = nullptr;
    engine::GameObject* _Effect = nullptr;
    engine::RoutineHandle m_DelayRoutine;

    // The start-up load switches the background and the effect off around its requests.
    void SetStartSceneLoadingActive(bool active);
    engine::Routine DelayActive();

    void Hold();
    void Release();
    int holds() const { return holds_; }

    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int holds_ = 0;
    engine::RectTransform* spinner_ = nullptr;
    float spin_ = 0;
};
