#pragma once
// The frame clock, read the way game code expects it. All values are
// float32; they are advanced only by Engine::Step.

#include <cstdint>

namespace engine {

struct TimeState {
  float deltaTime = 0;           // scaled, this frame
  float unscaledDeltaTime = 0;   // this frame
  float time = 0;                // scaled seconds since start, at the start of this frame
  float unscaledTime = 0;        // unscaled seconds since start
  double realtime = 0;           // real seconds since start-up
  float timeScale = 1;           // the game uses only 0 and 1
  float fixedDeltaTime = 0.02f;  // seconds per fixed step, usually 1/50
  float fixedTime = 0;
  float maximumDeltaTime = 1.0f / 3.0f;  // longest step the fixed loop catches up
  int frameCount = 0;
  bool inFixedStep = false;
};

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static float time();
  static float unscaledTime();
  static float realtimeSinceStartup();
  static double realtimeSinceStartupAsDouble();
  static float timeScale();
  static int frameCount();
  static void set_timeScale(float s);
  static void set_fixedDeltaTime(float s);
};

}  // namespace engine
