/*
 * Bounds the loading scene's wait for a cloud read by looking at the clock each frame and acting
 * only on due ticks. A frame system calls OnFrame, which paces GoogleCloudTimer; that either stops
 * because the wait is over or counts up to StopLoadingGoogleCloud. The count, the limit and the
 * outcome flags are static and outlive an instance, so InstallForRun has to reset them. The two
 * scene callbacks can be replaced, and an empty one is skipped.
 */
#include "services/cloudsave/signin/CloudLoadingWatchdog.h"

#include <memory>
#include <string>

#include "app/splash/ServerDataHandler.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "services/cloudsave/document/CloudDataManager.h"

namespace cloudsave {

bool CloudLoadingWatchdog::isiCloudLoadingFail = false;
bool CloudLoadingWatchdog::isLastCloudCalloutCompleted = false;
float CloudLoadingWatchdog::cloudLoadingTimer = 0;
float CloudLoadingWatchdog::cloudLoadingMaxWaitingTime = 10;

namespace {
bool LoadingSceneWentOn() { return engine::SceneManager::GetActiveScene().name() != ServerDataHandler::kSceneName; }
void LoadingSceneGoesOn() {
  if (ServerDataHandler* loading = ServerDataHandler::instance()) loading->LoadNextScene();
}
}  // namespace

CloudLoadingWatchdog::CloudLoadingWatchdog(engine::Engine& engine)
    : sceneWentOn(LoadingSceneWentOn), moveOn(LoadingSceneGoesOn), engine_(engine) {
  // The callback holds a bare this, so the destructor has to remove the system before the object
  // goes.
  system_ = engine_.AddSystem(engine::FramePhase::PreLateUpdate, [this] { OnFrame(); });
}

CloudLoadingWatchdog::~CloudLoadingWatchdog() { engine_.RemoveSystem(system_); }

CloudLoadingWatchdog* CloudLoadingWatchdog::current() {
  engine::Engine* engine = engine::Engine::TryCurrent();
  return engine ? engine->FindService<CloudLoadingWatchdog>() : nullptr;
}

void CloudLoadingWatchdog::InstallForRun(engine::Engine& engine) {
  isiCloudLoadingFail = false;
  isLastCloudCalloutCompleted = false;
  cloudLoadingTimer = 0;
  cloudLoadingMaxWaitingTime = 10;
  engine.SetService<CloudLoadingWatchdog>(std::make_shared<CloudLoadingWatchdog>(engine));
}

void CloudLoadingWatchdog::RestartGoogleCloudTimer() {
  running_ = true;
  // A restart moves only the next tick: with four ticks already counted, six more reach a limit of
  // 10.
  nextTickAt_ = engine_.time().realtime + kFirstTickSeconds;
}

void CloudLoadingWatchdog::CancelGoogleCloudTimer() { running_ = false; }

void CloudLoadingWatchdog::OnFrame() {
  if (!running_ || engine_.time().realtime < nextTickAt_) return;
  // Set from the planned time, not the current one, so late frames add no drift. After a stall
  // until 35 with a tick due at 11, successive frames tick for 11, 21 and 31.
  nextTickAt_ += kTickSeconds;
  GoogleCloudTimer();
}

void CloudLoadingWatchdog::GoogleCloudTimer() {
  // The read was answered, or the scene went on by itself: nothing to watch.
  if (GooglePlayServices::isLoadCalled() || (sceneWentOn && sceneWentOn())) {
    isLastCloudCalloutCompleted = true;
    CancelGoogleCloudTimer();
    return;
  }
  cloudLoadingTimer += 1;
  if (cloudLoadingMaxWaitingTime > cloudLoadingTimer) return;
  CancelGoogleCloudTimer();
  StopLoadingGoogleCloud();
}

void CloudLoadingWatchdog::StopLoadingGoogleCloud() {
  isiCloudLoadingFail = true;
  if (isLastCloudCalloutCompleted || (sceneWentOn && sceneWentOn())) return;
  // Marked before moveOn runs, so a second call returns above without moving the scene again.
  isLastCloudCalloutCompleted = true;
  engine::Log::Warning("CLD:: the cloud read did not end in " +
                       std::to_string(static_cast<int>(cloudLoadingMaxWaitingTime)) +
                       " checks; the loading scene goes on without it");
  if (moveOn) moveOn();
}

}  // namespace cloudsave
