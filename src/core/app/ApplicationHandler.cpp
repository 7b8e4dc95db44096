/*
 * Ends the game by way of a scene change: QuitApplication saves, subscribes and starts the load,
 * and the scene-loaded handler requests the quit once the scene with the matching name arrives.
 */
#include "core/app/ApplicationHandler.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"

namespace Corvane::Tarvello::Utilities {

ApplicationHandler::ApplicationHandler() = default;

void ApplicationHandler::QuitApplication() {
  engine::PlayerPrefs::Save();
  std::weak_ptr<int> alive = alive_;
  // Subscribed before the load starts, so the arrival of the quit scene cannot be missed.
  engine::SceneManager::sceneLoaded() +=
      engine::Delegate<engine::Scene&, engine::LoadSceneMode>([this, alive](engine::Scene& s, engine::LoadSceneMode m) {
        if (alive.lock()) SceneManager_sceneLoaded(s, m);
      });
  engine::SceneManager::LoadSceneAsync(QuitAppSceneName);
}

void ApplicationHandler::SceneManager_sceneLoaded(engine::Scene& scene, engine::LoadSceneMode) {
  engine::Log::Info("<color=yellow>SceneManager_sceneLoaded  : " + scene.name() + "</color>");
  // Other scenes that load after the subscription are only logged.
  if (scene.name() == QuitAppSceneName) engine::Engine::Current().RequestQuit();
}

}  // namespace Corvane::Tarvello::Utilities
