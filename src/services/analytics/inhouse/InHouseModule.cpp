/*
 * Builds the module in a fixed order: the consent callback is set on the Firebase tracker, both
 * trackers are placed in the manager, and only then is the manager initialised.
 */
#include "services/analytics/inhouse/InHouseModule.h"

namespace Corvane::Engine::Modules::Analytics {

std::shared_ptr<InHouseModule> MakeInHouseModule(IdsMayLeave idsMayLeave) {
  auto module = std::make_shared<InHouseModule>();
  module->firebase = std::make_shared<Firebase::FirebaseAnalyticsTracker>();
  module->firebase->set_idsMayLeave(std::move(idsMayLeave));
  module->facebook = std::make_shared<Facebook::FacebookAnalyticsTracker>();
  module->manager.Place(module->firebase);
  module->manager.Place(module->facebook);
  module->manager.Initialize();
  return module;
}

}  // namespace Corvane::Engine::Modules::Analytics
