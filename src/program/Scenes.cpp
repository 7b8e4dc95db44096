#include "program/Scenes.h"

#include "core/app/FoundationStartup.h"
#include "core/app/GameEntryPoint.h"
#include "engine/core/Engine.h"

namespace program {

void RegisterScenes() {
  Corvane::Tarvello::Utilities::RegisterFoundationScenes();
  Corvane::Tarvello::Utilities::BootstrapAfterFirstSceneLoad();

  // The first scene until the game's start-up scenes exist: the entry point
  // wakes the foundation services, nothing else is on stage.
  engine::SceneManager::RegisterScene("Boot", [] {
    engine::GameObject::Create("GameEntryPoint")->AddComponent<Corvane::Games::ZQ::GameEntryPoint>();
  });
}

}  // namespace program
