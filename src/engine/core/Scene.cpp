/*
 * Forwards the static scene calls to the current Engine, which owns the registry, the active scene
 * and the events; no state is held here.
 */
#include "engine/core/Scene.h"

#include "engine/core/Engine.h"

namespace engine {

// Skips destroyed objects that are still in the list, so the result can be shorter than
// rootCount(). The pointers do not own their objects.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  for (auto& r : roots_)
    if (r->alive()) out.push_back(r.get());
  return out;
}

void SceneManager::RegisterScene(std::string name, Builder builder) {
  Engine::Current().RegisterScene(std::move(name), std::move(builder));
}
bool SceneManager::HasScene(std::string_view name) { return Engine::Current().HasScene(name); }
void SceneManager::LoadScene(std::string_view name) { Engine::Current().RequestSceneLoad(name, false); }
AsyncOperationPtr SceneManager::LoadSceneAsync(std::string_view name) {
  return Engine::Current().RequestSceneLoad(name, true);
}
Scene& SceneManager::GetActiveScene() { return Engine::Current().activeScene(); }
// Fixed at one: the DontDestroyOnLoad scene is not counted.
int SceneManager::sceneCount() { return 1; }
Event<Scene&, LoadSceneMode>& SceneManager::sceneLoaded() { return Engine::Current().sceneLoaded; }
Event<Scene&>& SceneManager::sceneUnloaded() { return Engine::Current().sceneUnloaded; }
Event<Scene&, Scene&>& SceneManager::activeSceneChanged() { return Engine::Current().activeSceneChanged; }

}  // namespace engine
