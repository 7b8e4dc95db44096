/*
 * Counts play time and taps for a periodic log line, and keeps a single analytics component across
 * scene loads through a static pointer.
 */
#include "services/liveops/utility/LiveOpsUtilities.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

void SandboxSessionReporter::Awake() {
  if (removeOnAwake) engine::Destroy(gameObject());
}

void SandboxSessionReporter::Update() {
  Count(engine::Time::unscaledDeltaTime(), engine::Input::GetMouseButtonDown(0), engine::Input::GetMouseButtonUp(0));
}

void SandboxSessionReporter::Count(float unscaledSeconds, bool pressed, bool released) {
  if (!updateInfo) return;
  timeSpentForInterval += unscaledSeconds;
  secondPlayed += unscaledSeconds;
  if (interval > 0 && timeSpentForInterval >= interval) {
    engine::Log::Info("Time Spent: " + std::to_string(secondPlayed) + ", TapCount: " + std::to_string(tapCounts));
    // Keeps the remainder, so the next interval is not stretched: 30.5 seconds with an interval of
    // 30 leaves 0.5. A 75-second frame logs once and leaves 15.
    timeSpentForInterval = std::fmod(timeSpentForInterval, interval);
  }
  if (pressed) isDown = true;
  // A release counts only after a recorded press, and a press and release in one frame make a tap.
  if (released && isDown) {
    isDown = false;
    ++tapCounts;
  }
}

void AWSAnalytics::Awake() {
  if (_instance && _instance != this) {
    engine::Destroy(this);
    return;
  }
  _instance = this;
  engine::DontDestroyOnLoad(gameObject());
}

void AWSAnalytics::OnDestroy() {
  // A duplicate being destroyed must not clear the pointer to the component that stays.
  if (_instance == this) _instance = nullptr;
}

void AWSAnalytics::OnApplicationQuit() { _instance = nullptr; }

AWSAnalytics* AWSAnalytics::instance() {
  if (!_instance) _instance = engine::FindObjectOfType<AWSAnalytics>();
  return _instance;
}
