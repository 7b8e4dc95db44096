#include "services/store/controller/InAppPurchaseScript.h"

#include <memory>

#include "engine/core/Engine.h"

namespace store {

InAppPurchaseScript::InAppPurchaseScript(engine::Engine& engine) : engine_(engine) {}
InAppPurchaseScript::~InAppPurchaseScript() = default;

InAppPurchaseScript* InAppPurchaseScript::Instance() {
  engine::Engine* engine = engine::Engine::TryCurrent();
  return engine ? engine->FindService<InAppPurchaseScript>() : nullptr;
}

void InAppPurchaseScript::InstallForRun(engine::Engine& engine) {
  engine.SetService<InAppPurchaseScript>(std::make_shared<InAppPurchaseScript>(engine));
}

}  // namespace store
