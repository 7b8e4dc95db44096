/*
 * Reads and writes the current engine's TimeState, choosing fixed-step values while a fixed step
 * runs.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {
// Without an engine, calls share one static state, so reads give its defaults until a setter
// changes it.
TimeState& t() {
  static TimeState none;
  Engine* e = Engine::TryCurrent();
  return e ? e->time() : none;
}
}  // namespace

float Time::deltaTime() {
  // A fixed step is never scaled, only stopped: at timeScale 0.5 it still gives 0.02, at 0 it
  // gives 0.
  return t().inFixedStep ? t().fixedDeltaTime * (t().timeScale > 0 ? 1.0f : 0.0f) : t().deltaTime;
}
float Time::unscaledDeltaTime() { return t().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return t().fixedDeltaTime; }
float Time::time() { return t().inFixedStep ? t().fixedTime : t().time; }
float Time::unscaledTime() { return t().unscaledTime; }
// Real time is read afresh at every call, so two reads in one frame differ.
float Time::realtimeSinceStartup() { return static_cast<float>(realtimeSinceStartupAsDouble()); }
double Time::realtimeSinceStartupAsDouble() {
  Engine* e = Engine::TryCurrent();
  return e ? e->clock().RealtimeSeconds() : 0.0;
}
float Time::timeScale() { return t().timeScale; }
int Time::frameCount() { return t().frameCount; }
void Time::set_timeScale(float s) { t().timeScale = s < 0 ? 0 : s; }
void Time::set_fixedDeltaTime(float s) {
  if (s > 0) t().fixedDeltaTime = s;
}

}  // namespace engine
