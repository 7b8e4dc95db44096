#pragma once
// The in-house analytics module as the game runs it: one manager with one
// Firebase and one Facebook tracker beside it, initialised once made. The
// trackers' custom-data callbacks and the consent read come from the owner.
//
//   auto module = MakeInHouseModule(consentRead);
//   module->manager.TrackEvent("rolling_offer", metrics, attributes);

#include <memory>

#include "services/analytics/inhouse/AnalyticManager.h"
#include "services/analytics/inhouse/ConsentGate.h"
#include "services/analytics/inhouse/FacebookAnalyticsTracker.h"
#include "services/analytics/inhouse/FirebaseAnalyticsTracker.h"

namespace Corvane::Engine::Modules::Analytics {

struct InHouseModule {
  Implementation::AnalyticManager manager;
  std::shared_ptr<Firebase::FirebaseAnalyticsTracker> firebase;
  std::shared_ptr<Facebook::FacebookAnalyticsTracker> facebook;
};

std::shared_ptr<InHouseModule> MakeInHouseModule(IdsMayLeave idsMayLeave);

}  // namespace Corvane::Engine::Modules::Analytics
