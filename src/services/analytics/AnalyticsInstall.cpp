#include "services/analytics/AnalyticsInstall.h"

#include <memory>
#include <string>

#include "contracts/Analytics.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "platform/analytics/OutsideServices.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/PlatformOutlets.h"
#include "services/analytics/catalogue/EventRouting.h"
#include "services/analytics/consent/ConsentFormHelper.h"
#include "services/analytics/firebase/FirebaseHandlers.h"
#include "services/analytics/gamestatelabs/hook/GameStateLabsHook.h"
#include "services/analytics/properties/front/AnalyticsManagerProperties.h"
#include "services/analytics/singular/SingularWrapper.h"
#include "services/analytics/variants/SwrveManager.h"

namespace analytics {

void InstallAnalyticsForRun(engine::Engine& engine) {
  auto manager = std::make_shared<AnalyticsManager>();
  manager->set_consentAllowsIds([] { return ConsentFormHelper::ConsentAllowsIds(); });
  manager->set_routing(LoadRoutingTable());
  // The outside services of the run: the ones already installed, or a set of their own.
  if (!platform::analytics::OutsideServices::Current()) platform::analytics::InstallOutsideServices(engine);
  auto outlets = std::make_shared<PlatformOutlets>();
  // Firebase events leave only while the Firebase glue says it is ready.
  outlets->set_firebaseReadiness(
      [] { return FirebaseCoreHandler::Me() && FirebaseCoreHandler::Me()->isInitialized; },
      [] { return FirebaseAnalyticsEvents::Me() && FirebaseAnalyticsEvents::Me()->isFirebaseAnalyticReady; });
  // The attribution SDK is started by its wrapper, with the consent state.
  outlets->set_ensureSingular([](const std::string& reason) { SingularWrapper::EnsureInitialized(reason); });
  manager->set_outlets(outlets);
  engine.SetService<contracts::Analytics>(manager);
  // The run's one manager settles the start-up language and measures every
  // scene load from here on; a later copy does neither. The language waits
  // for the first scene, when the run's back ends are all in place (a run
  // that installs the features on an engine with no preference store yet
  // would otherwise lose the choice with the store it went to). The first
  // scene's own start (the agreement scene's language rule) comes after its
  // load, so it sees the device's language stored.
  if (AnalyticsManager::instance() == manager.get()) {
    std::weak_ptr<AnalyticsManager> alive = manager;
    auto languageSettled = std::make_shared<bool>(false);
    engine.sceneLoaded.Add(engine::Delegate<engine::Scene&, engine::LoadSceneMode>(
        [alive, languageSettled](engine::Scene& scene, engine::LoadSceneMode) {
          std::shared_ptr<AnalyticsManager> live = alive.lock();
          if (!live) return;
          if (!*languageSettled) {
            *languageSettled = true;
            live->ResettingLanguage();
          }
          live->SceneLoadChanged(scene.name());
        }));
  }
  InstallGameStateLabs(engine, *manager);
  TopicsAndProperties::InstallTopicsAndPropertiesForRun(engine);
  // Variants and Firebase glue: the run's SwrveManager, then the Firebase
  // start-up (its analytics collection follows the manager's consent read).
  variants::SwrveManager::InstallForRun(engine);
  InstallFirebaseForRun(engine);
  if (FirebaseAnalyticsEvents* firebase = FirebaseAnalyticsEvents::Me())
    firebase->set_consentAllowsIds(
        [] { return AnalyticsManager::instance() && AnalyticsManager::instance()->ConsentAllowsIds(); });
}

}  // namespace analytics
