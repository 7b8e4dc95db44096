#include "program/Program.h"

#include <cstdio>
#include <memory>

#include "content/analytics/AnalyticsManagerLink.h"
#include "core/storage/EncryptDecryptData.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Screenshot.h"
#include "engine/system/Random.h"
#include "platform/android/AndroidPlatform.h"
#include "program/Backends.h"
#include "program/Scenes.h"

namespace program {

int Main(const std::vector<std::string>& args) {
  std::string error;
  auto options = ParseOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "tarvello: %s\n%s", error.c_str(), Usage().c_str());
    return kExitUsage;
  }
  if (options->help) {
    std::printf("%s", Usage().c_str());
    return kExitOk;
  }
  return Run(*options);
}

int Run(const ProgramOptions& options) {
  // Saved data is enciphered with DES, which OpenSSL keeps in its legacy
  // provider, with the key from the cipher settings. Without either nothing
  // could be stored safely: stop here rather than ever write progress in the
  // clear.
  try {
    EncryptDecryptData::EnsureReady();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tarvello: %s\n", e.what());
    return kExitUnavailable;
  }

  // Declared before the engine so it outlives it: the engine's services may
  // still use the back ends while they shut down.
  std::unique_ptr<Backends> backends;
  engine::EngineOptions eo;
  eo.clock = std::make_shared<engine::SystemClock>();
  engine::Engine engine(eo);
  // The one place randomness is seeded from the clock.
  engine::Random::SeedFromClock(engine.clock());
  // Until the analytics services exist, content reports are kept in memory.
  engine.SetService<AnalyticsManagerAmazonLink>(std::make_shared<AnalyticsEventRecorder>());

  RegisterScenes();
  const std::string first = options.scene.empty() ? kFirstScene : options.scene;
  if (!engine::SceneManager::HasScene(first)) {
    std::fprintf(stderr, "tarvello: no scene named '%s'\n", first.c_str());
    return kExitUsage;
  }

  backends = Backends::Choose(options);
  backends->Install(engine);
  // The phone's side of the Android bridge, as the desktop stands in for it
  // (notifications become desktop notices, the referrer stays empty).
  platform::InstallDesktopAndroidPlatform(engine);
  if (options.screenshotEvery > 0) engine::Screenshot::InstallPeriodicCapture(options.outDir, options.screenshotEvery);
  engine::SceneManager::LoadScene(first);

  int frame = 0;
  float delta = 0;
  while (!engine.quitRequested() && (options.frames < 0 || frame < options.frames) && backends->BeginFrame(delta)) {
    engine.Step(delta);
    backends->EndFrame();
    ++frame;
  }
  engine.Quit();
  engine::Log::Info("tarvello: ran " + std::to_string(frame) + " frames (" + backends->name() + ")");
  return kExitOk;
}

}  // namespace program
