#pragma once

namespace engine {

// Frame time of the running App. Scaled values follow timeScale; a time scale of 0 freezes them.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static int frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);
};

}  // namespace engine
