/*
 * Reads and writes the frame clock held in the running App's time state, so nothing is cached here
 * and two reads differ only if that state changed between them.
 */
#include "engine/core/Time.h"

#include "engine/core/App.h"

namespace engine {
namespace {
App::TimeState& T() { return App::Get().time; }
}  // namespace

float Time::deltaTime() { return static_cast<float>(T().deltaTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(T().unscaledDeltaTime); }
float Time::fixedDeltaTime() { return static_cast<float>(T().fixedDeltaTime); }
void Time::SetFixedDeltaTime(float seconds) { T().fixedDeltaTime = seconds; }
float Time::time() { return static_cast<float>(T().time); }
// Float steps widen as the value grows: from 131072 seconds on they are 1/64 s, so long spans need
// the double.
double Time::timeAsDouble() { return T().time; }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
double Time::unscaledTimeAsDouble() { return T().unscaledTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(T().realtime); }
double Time::realtimeSinceStartupAsDouble() { return T().realtime; }
int Time::frameCount() { return T().frameCount; }
float Time::timeScale() { return T().timeScale; }
// A negative scale is stored as 0.
void Time::SetTimeScale(float scale) { T().timeScale = scale < 0 ? 0 : scale; }

}  // namespace engine
