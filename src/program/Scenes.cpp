#include "program/Scenes.h"

#include "core/app/FoundationStartup.h"
#include "core/app/GameEntryPoint.h"
#include "engine/core/Engine.h"
#include "scenes/demo/DemoScene.h"

namespace program {

void RegisterScenes() {
  Corvane::Tarvello::Utilities::RegisterFoundationScenes();
  Corvane::Tarvello::Utilities::BootstrapAfterFirstSceneLoad();

  // An empty stage where only the entry point wakes the foundation services.
  engine::SceneManager::RegisterScene("Boot", [] {
    engine::GameObject::Create("GameEntryPoint")->AddComponent<Corvane::Games::ZQ::GameEntryPoint>();
  });
  demo::RegisterDemoScene();
}

}  // namespace program
