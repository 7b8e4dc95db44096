#pragma once
// Three inert live-ops components the scenes carry.

#include <cstdint>

#include "engine/core/Component.h"

// The upgrade data's download hook: nothing to download in this build.
class GameDataDownloadHandler : public engine::Behaviour {
  TRV_COMPONENT(GameDataDownloadHandler, "GameDataDownloadHandler")

 public:
  void CheckForDownloadingUpgradeData() {}
};

// Play time and taps, logged every interval for diagnosis. It removes its own
// object when created, so in the game's scenes it never counts; Count is the
// per-frame step for a reporter kept alive.
class SandboxSessionReporter : public engine::Behaviour {
  TRV_COMPONENT(SandboxSessionReporter, "SandboxSessionReporter")

 public:
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override { updateInfo = !paused; }

  // One frame: unscaled seconds, and whether the primary button went down or
  // up. Logs "Time Spent: {0}, TapCount: {1}" when an interval is full.
  void Count(float unscaledSeconds, bool pressed, bool released);

  std::uint64_t tapCounts = 0;
  double secondPlayed = 0;
  bool updateInfo = true;
  float interval = 30;
  float timeSpentForInterval = 0;
  bool isDown = false;
  // Off in the game: the reporter removes its own object on Awake.
  bool removeOnAwake = true;
};

// The cloud analytics service's shell: one live component for the run, kept
// across scene loads; a second one removes itself.
class AWSAnalytics : public engine::Behaviour {
  TRV_COMPONENT(AWSAnalytics, "AWSAnalytics")

 public:
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;
  // The stored component; else the first found in the loaded scenes, stored.
  static AWSAnalytics* instance();

 private:
  static inline AWSAnalytics* _instance = nullptr;
};
