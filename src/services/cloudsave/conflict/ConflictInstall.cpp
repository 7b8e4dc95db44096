/*
 * Registers the multi-device check, clears the state of an earlier run and adds a frame step that
 * makes the receiver and offers a waiting conflict choice.
 */
#include "services/cloudsave/conflict/ConflictInstall.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "services/cloudsave/conflict/DataConflictManager.h"
#include "services/cloudsave/conflict/ReceiverForIOS.h"
#include "services/cloudsave/snapshot/GoogleCloudSave.h"

namespace cloudsave {

void InstallConflictForRun(engine::Engine& engine) {
  DataConflictManager::Initialize();
  // Follows Initialize because Shared() looks the check up in the registry.
  if (auto check = DataConflictManager::Shared()) check->ResetForRun();
  ReceiverForIOS::RegisterMethods();
  GoogleCloudSave::pendingChoice.reset();
  // The mutable lambda owns the reference between frames, so Ensure is not called again while the
  // receiver lives.
  engine.AddSystem(engine::FramePhase::EarlyUpdate, [receiver = engine::Ref<ReceiverForIOS>()]() mutable {
    // The receiver is made with the first scene and lives for the run.
    if (!receiver && engine::SceneManager::GetActiveScene().isLoaded()) receiver = ReceiverForIOS::Ensure();
    if (GoogleCloudSave::pendingChoice) GoogleCloudSave::ShowPendingChoice();
  });
}

}  // namespace cloudsave
