#include "services/liveops/handlers/HandlersInstall.h"

#include <memory>

#include "core/registry/DependencyResolver.h"
#include "engine/core/Engine.h"
#include "services/liveops/handlers/FeatureRecordHandlers.h"
#include "services/liveops/handlers/FeatureSwitchHandlers.h"
#include "services/liveops/handlers/TapMechanicsFirebaseDataHandler.h"

namespace liveops::handlers {

namespace {

template <class StandIn, class Mine>
std::shared_ptr<Mine> Put() {
  auto mine = std::make_shared<Mine>();
  ::DependencyResolver::Register<StandIn>(std::shared_ptr<StandIn>(mine));
  return mine;
}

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
  std::shared_ptr<TapMechanicsFirebaseDataHandler> tap =
      Put<::TapMechanicsFirebaseDataHandler, TapMechanicsFirebaseDataHandler>();
  engine.SetService<contracts::TapMechanics>(tap);
}

}  // namespace liveops::handlers
