/*
 * Prepares the quit scene and defers the low-memory handler until a scene has loaded.
 */
#include "core/app/FoundationStartup.h"

#include <memory>

#include "core/app/ApplicationHandler.h"
#include "core/app/LowMemoryHandler.h"
#include "engine/core/Engine.h"

namespace Corvane::Tarvello::Utilities {

void RegisterFoundationScenes() {
  if (!engine::SceneManager::HasScene(ApplicationHandler::QuitAppSceneName))
    engine::SceneManager::RegisterScene(ApplicationHandler::QuitAppSceneName, [] {});
}

void BootstrapAfterFirstSceneLoad() {
  // Shared, so that copies of the delegate see one flag; the handler stays subscribed, and the
  // flag turns later loads into no-ops.
  auto done = std::make_shared<bool>(false);
  engine::SceneManager::sceneLoaded() +=
      engine::Delegate<engine::Scene&, engine::LoadSceneMode>([done](engine::Scene&, engine::LoadSceneMode) {
        if (*done) return;
        *done = true;
        LowMemoryHandler::Bootstrap();
      });
}

}  // namespace Corvane::Tarvello::Utilities
