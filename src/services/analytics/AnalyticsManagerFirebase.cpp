// AnalyticsManager's Firebase reads, answered by the run's Firebase handlers.

#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/firebase/FirebaseHandlers.h"

namespace analytics {

std::string AnalyticsManager::pushMessageToken() {
  const FirebaseMessagingHandler* messaging = FirebaseMessagingHandler::Me();
  return messaging ? messaging->pushMessageToken : std::string();
}

std::optional<std::string> AnalyticsManager::FirebaseProjectId() {
  const FirebaseCoreHandler* core = FirebaseCoreHandler::Me();
  return core ? core->ProjectId() : std::nullopt;
}

}  // namespace analytics
