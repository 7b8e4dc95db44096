/*
 * Keeps one registered starter and lets it start or activate the social SDK at most once per run.
 * The service object holds no starter itself but looks it up at each call, so it outlives scene
 * changes.
 */
#include "app/connectivity/InitPlugins.h"

#include <memory>

#include "contracts/Contract.h"
#include "contracts/Plugins.h"
#include "contracts/Social.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingLookup.h"
#include "state/global/Global.h"

namespace {

// What the screen host reads of the starter: asked at each call, so it follows
// whichever starter is registered (none: the SDK is not wanted).
class InitPluginsService final : public contracts::Plugins {
 public:
  bool initFB() override {
    InitPlugins* starter = InitPlugins::instance();
    return starter && starter->initFB;
  }
};

}  // namespace

void InstallPluginsForRun(engine::Engine& engine) {
  engine.SetService<contracts::Plugins>(std::make_shared<InitPluginsService>());
}

InitPlugins* InitPlugins::instance(const engine::SourceLocation& caller) {
  // Also covers a call made before the starter's Awake; Awake then finds itself registered and
  // stays.
  if (!_instance) _instance = engine::FindObjectOfType<InitPlugins>();
  return engine::NoteIfMissing<InitPlugins>(_instance.get(), "InitPlugins::instance", caller);
}

void InitPlugins::Awake() {
  if (_instance && _instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  _instance = this;
}

void InitPlugins::Start() {
  if (Global::pluginsInitialized) return;
  // Set before initFB is read, so a first starter with initFB false uses up the run's one start
  // too.
  Global::pluginsInitialized = true;
  if (!initFB) return;
  contracts::Social& social = contracts::Get<contracts::Social>();
  if (social.IsSdkInitialized())
    social.ActivateApp();
  else
    social.InitSdk();
}

void InitPlugins::OnDestroy() {
  // A duplicate removed in Awake also ends here and must not clear the registered starter.
  if (_instance.get() == this) _instance = nullptr;
}

void InitPlugins::OnApplicationQuit() { _instance = nullptr; }
