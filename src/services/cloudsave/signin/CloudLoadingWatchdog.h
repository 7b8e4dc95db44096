#pragma once
// The cloud-loading watchdog (GooglePlayServices' GoogleCloudTimer): started
// as the loading scene starts its cloud read, it counts one tick a second
// after the start and one every 10 seconds after that, and on
// the tick that reaches cloudLoadingMaxWaitingTime (the tenth from 0, 91
// seconds after the start) gives up: isiCloudLoadingFail is set and the
// loading scene goes on (ServerDataHandler::LoadNextScene), unless the
// scene's own path has already taken it on. A restart does not reset the
// count. It counts real seconds, as the cloud read's own time-out does: it
// bounds a wait for an outside answer, which a fast-forwarded or slowed game
// clock must not shorten or stretch.
//
// The scene is never moved on twice: isLastCloudCalloutCompleted is set as
// soon as the cloud read has been answered (isLoadCalled) or the scene has
// gone on by itself, and by the give-up itself; with it set the watchdog
// stops without moving anything.

#include <functional>

namespace engine {
class Engine;
}

namespace cloudsave {

class CloudLoadingWatchdog {
 public:
  static constexpr float kFirstTickSeconds = 1.0f;
  static constexpr float kTickSeconds = 10.0f;

  explicit CloudLoadingWatchdog(engine::Engine& engine);
  ~CloudLoadingWatchdog();
  CloudLoadingWatchdog(const CloudLoadingWatchdog&) = delete;
  CloudLoadingWatchdog& operator=(const CloudLoadingWatchdog&) = delete;

  // The run's watchdog; null when none is installed.
  static CloudLoadingWatchdog* current();
  // Puts a fresh watchdog in place for the run, its run flags at their start values.
  static void InstallForRun(engine::Engine& engine);

  void RestartGoogleCloudTimer();
  void CancelGoogleCloudTimer();
  // One tick.
  void GoogleCloudTimer();
  void StopLoadingGoogleCloud();
  bool running() const { return running_; }

  // The run flags.
  static bool isiCloudLoadingFail;
  static bool isLastCloudCalloutCompleted;
  static float cloudLoadingTimer;
  static float cloudLoadingMaxWaitingTime;

  // Whether the loading scene has already gone on, and how it goes on; the
  // loading scene's handler unless a test puts its own.
  std::function<bool()> sceneWentOn;
  std::function<void()> moveOn;

 private:
  void OnFrame();

  engine::Engine& engine_;
  int system_ = -1;
  bool running_ = false;
  double nextTickAt_ = 0;
};

}  // namespace cloudsave
