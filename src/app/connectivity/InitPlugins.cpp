#include "app/connectivity/InitPlugins.h"

#include <memory>

#include "app/menusystem/MenuSystemLinks.h"
#include "contracts/Contract.h"
#include "contracts/Social.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingLookup.h"
#include "state/global/Global.h"

namespace {

// What the screen host reads of the starter: asked at each call, so it follows
// whichever starter is registered (none: the SDK is not wanted).
class InitPluginsMenuLink final : public MenuInitPluginsLink {
 public:
  bool initFB() override {
    InitPlugins* starter = InitPlugins::instance();
    return starter && starter->initFB;
  }
};

}  // namespace

InitPlugins* InitPlugins::instance(const engine::SourceLocation& caller) {
  if (!_instance) _instance = engine::FindObjectOfType<InitPlugins>();
  return engine::NoteIfMissing<InitPlugins>(_instance.get(), "InitPlugins::instance", caller);
}

void InitPlugins::Awake() {
  if (_instance && _instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  _instance = this;
  // It reads whichever starter is there, so it stays for the run, beneath
  // any service that answers instead.
  engine::Engine::Current().SetStandIn<MenuInitPluginsLink>(std::make_shared<InitPluginsMenuLink>());
}

void InitPlugins::Start() {
  if (Global::pluginsInitialized) return;
  Global::pluginsInitialized = true;
  if (!initFB) return;
  contracts::Social& social = contracts::Get<contracts::Social>();
  if (social.IsSdkInitialized())
    social.ActivateApp();
  else
    social.InitSdk();
}

void InitPlugins::OnDestroy() {
  if (_instance.get() == this) _instance = nullptr;
}

void InitPlugins::OnApplicationQuit() { _instance = nullptr; }
