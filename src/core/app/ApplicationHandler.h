#pragma once
// The application service that ends the game: it saves the preferences, then
// loads the dedicated scene "AppQuit", whose arrival quits. Built once by the
// game's registry (AppDependencies); owns no scene object.

#include <memory>

#include "engine/core/Scene.h"

namespace Corvane::Tarvello::Utilities {

class ApplicationHandler {
 public:
  static constexpr const char* QuitAppSceneName = "AppQuit";

  ApplicationHandler();
  ApplicationHandler(const ApplicationHandler&) = delete;
  ApplicationHandler& operator=(const ApplicationHandler&) = delete;

  // Writes the preference store to storage at once, listens for scene loads
  // (for good: every later load writes its log line) and starts replacing
  // every open scene by "AppQuit".
  void QuitApplication();

 private:
  void SceneManager_sceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);

  // The scene-loaded handlers hold this weakly, so a handler that outlives
  // this object does nothing instead of reaching a dead one.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Corvane::Tarvello::Utilities
