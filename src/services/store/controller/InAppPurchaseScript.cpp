/*
 * Creates the store controller as a service of the engine and keeps it subscribed to the
 * failed-start signal for exactly as long as it lives.
 */
#include "services/store/controller/InAppPurchaseScript.h"

#include <memory>

#include "core/signals/SignalManager.h"
#include "engine/core/Engine.h"
#include "services/store/purchasing/BillingSystem.h"

namespace store {

namespace {
using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;
}  // namespace

InAppPurchaseScript::InAppPurchaseScript(engine::Engine& engine) : engine_(engine) {
  Hub::Me().SubscribeSignal<OnIAPInitFailedSignal>(this, &InAppPurchaseScript::OnStoreCouldNotStart);
}
InAppPurchaseScript::~InAppPurchaseScript() {
  // Mirrors the constructor's subscription, so that the signal is not delivered to a destroyed
  // controller.
  Hub::Me().UnsubscribeSignal<OnIAPInitFailedSignal>(this, &InAppPurchaseScript::OnStoreCouldNotStart);
}

// Null while no engine is current, so callers have to test the result.
InAppPurchaseScript* InAppPurchaseScript::Instance() {
  engine::Engine* engine = engine::Engine::TryCurrent();
  return engine ? engine->FindService<InAppPurchaseScript>() : nullptr;
}

void InAppPurchaseScript::InstallForRun(engine::Engine& engine) {
  engine.SetService<InAppPurchaseScript>(std::make_shared<InAppPurchaseScript>(engine));
}

}  // namespace store
