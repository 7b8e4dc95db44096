#include "program/Scenes.h"

#include "engine/core/Engine.h"

namespace program {

void RegisterScenes() {
  // The first scene until the game's start-up scenes exist: an empty stage,
  // enough to prove the loop runs.
  engine::SceneManager::RegisterScene("Boot", [] { engine::GameObject::Create("Boot"); });
}

}  // namespace program
