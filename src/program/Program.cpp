#include "program/Program.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace program {

namespace {
// The first scene until the game's start-up scenes exist: an empty stage with
// a camera-less root, enough to prove the loop runs.
void RegisterScenes() {
  engine::SceneManager::RegisterScene("Boot", [] { engine::GameObject::Create("Boot"); });
}
}  // namespace

int Run(const ProgramOptions& options) {
  engine::EngineOptions eo;
  eo.clock = std::make_shared<engine::SystemClock>();
  engine::Engine engine(eo);
  RegisterScenes();

  std::string first = options.scene.empty() ? "Boot" : options.scene;
  if (!engine::SceneManager::HasScene(first)) {
    std::fprintf(stderr, "tarvello: no scene named '%s'\n", first.c_str());
    return 2;
  }
  engine::SceneManager::LoadScene(first);

  // Headless: a fixed frame delta, as fast as the machine allows.
  const float delta = 1.0f / 60.0f;
  int frame = 0;
  while (!engine.quitRequested() && (options.frames < 0 || frame < options.frames)) {
    engine.Step(delta);
    ++frame;
  }
  engine.Quit();
  engine::Log::Info("tarvello: ran " + std::to_string(frame) + " frames");
  return 0;
}

}  // namespace program
