/*
 * Binds the run's live-ops handler classes to the registry types that other code resolves, and
 * gives the engine a tap-mechanics service that forwards to one of them. InstallHandlersForRun
 * records type pairs only, and the service looks its handler up again at each call. A caller of
 * contracts::TapMechanics therefore goes through the service to the registry and then to the
 * handler, and gets "off" when the lookup finds none.
 */
#include "services/liveops/handlers/HandlersInstall.h"

#include <memory>
#include <string>

#include "contracts/Tutorial.h"
#include "core/registry/DependencyResolver.h"
#include "engine/core/Engine.h"
#include "services/liveops/handlers/FeatureRecordHandlers.h"
#include "services/liveops/handlers/FeatureSwitchHandlers.h"
#include "services/liveops/handlers/TapMechanicsFirebaseDataHandler.h"

namespace liveops::handlers {

namespace {

template <class StandIn, class Mine>
void Put() {
  ::DependencyResolver::Register<StandIn, Mine>();
}

// The run's tap mechanics: the registry's handler, or off without one.
class TapMechanicsAnswer : public contracts::TapMechanics {
 public:
  // Without a handler there is no record to save, so the call does nothing.
  void EnsurePersistentCacheSynced(const std::string& reason) override {
    if (TapMechanicsFirebaseDataHandler* handler = handlers::TapMechanics())
      handler->EnsurePersistentCacheSynced(reason);
  }
  bool IsTapEnabledForCity(int cityID) override {
    TapMechanicsFirebaseDataHandler* handler = handlers::TapMechanics();
    return handler && handler->IsTapEnabledForCity(cityID);
  }
};

}  // namespace

void InstallHandlersForRun(engine::Engine& engine) {
  Put<::BalancyFirebaseDataHandler, BalancyFirebaseDataHandler>();
  Put<::RewardFirebaseDataHandler, RewardFirebaseDataHandler>();
  Put<::CustomizedInterstitialFirebaseDataHandler, CustomizedInterstitialFirebaseDataHandler>();
  Put<::CustomizedInterstitialManager, CustomizedInterstitialManager>();
  Put<::PlaneFirebaseDataHandler, PlaneFirebaseDataHandler>();
  Put<::PlatformVariablesFirebaseDataHandler, PlatformVariablesFirebaseDataHandler>();
  Put<::WelcomeBackFirebaseDataHandler, WelcomeBackFirebaseDataHandler>();
  Put<::TestColorFirebaseDataHandler, TestColorFirebaseDataHandler>();
  Put<::Corvane::Tarvello::PiggyBankFirebase::Manager::PiggyBankFirebaseDataHandler, PiggyBankFirebaseDataHandler>();
  Put<::EtbFirebaseDataHandler, EtbFirebaseDataHandler>();
  Put<::Corvane::Tarvello::CityUnlock::Manager::CityUnlockFirebaseDataHandler, CityUnlockFirebaseDataHandler>();
  Put<::ForcedWinLiveOpsHandler, ForcedWinLiveOpsHandler>();
  Put<::TapMechanicsFirebaseDataHandler, TapMechanicsFirebaseDataHandler>();
  // The answer object holds no handler pointer, so setting the service here does not build the
  // handler early.
  engine.SetService<contracts::TapMechanics>(std::make_shared<TapMechanicsAnswer>());
}

}  // namespace liveops::handlers
