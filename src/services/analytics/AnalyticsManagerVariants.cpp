// AnalyticsManager's variant reads and writes, answered by the run's SwrveManager.

#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/variants/SwrveManager.h"

namespace analytics {

using variants::SwrveManager;

// The only member here that asks for the manager by pointer, so it can answer no while there is
// none; the others go through GetInstance(), whose result they use directly without a test.
bool AnalyticsManager::IsSwrveRunning() { return SwrveManager::Instance() != nullptr; }
bool AnalyticsManager::IsIamEnabled() { return SwrveManager::GetInstance().IsIamEnabled(); }
void AnalyticsManager::CheckAnyABTestingEnabled() { SwrveManager::GetInstance().CheckAnyABTestingEnabled(); }
bool AnalyticsManager::ramenEnabled() { return SwrveManager::GetInstance()._ramenEnabled; }
bool AnalyticsManager::tacoEnabled() { return SwrveManager::GetInstance()._tacoEnabled; }
bool AnalyticsManager::RedirectToLastPlayedCity() { return SwrveManager::GetInstance()._redirectToLastPlayedCity; }
// The type crosses the contract as a plain int, unlike the rate-us and starter-pack types, which
// cross as the contract's own enums.
int AnalyticsManager::iAP_Type() { return static_cast<int>(SwrveManager::GetInstance().iAP_Type); }
// Both ends of the range are accepted. A refused number is dropped silently, so a caller that must
// know whether it took reads iAP_Type() back.
void AnalyticsManager::set_iAP_Type(int value) {
  // Only the type's own numbers; anything else leaves the variant as it is.
  if (value < static_cast<int>(variants::IAP_type::case_Only_1_D) ||
      value > static_cast<int>(variants::IAP_type::case_none))
    return;
  // The cast checks nothing itself, so the test above must come first; an enumerator numbered
  // after case_none would be refused there until the upper bound moves too.
  SwrveManager::GetInstance().iAP_Type = static_cast<variants::IAP_type>(value);
}
contracts::RateUsVariantNew AnalyticsManager::rateUsVariant() { return SwrveManager::GetInstance().rateUsVariant; }
void AnalyticsManager::SetStarHaul(bool status) { SwrveManager::SetStarHaul(status); }
void AnalyticsManager::set_levelCompleteAdBoosterType(contracts::LevelCompleteAdBoosterType value) {
  SwrveManager::GetInstance().levelCompleteAdBoosterType = value;
}
contracts::StarterPackType AnalyticsManager::starterPackType() { return SwrveManager::GetInstance().starterPackType; }
void AnalyticsManager::set_starterPackType(contracts::StarterPackType value) {
  SwrveManager::GetInstance().starterPackType = value;
}
void AnalyticsManager::set_starterPackSkuSet(contracts::StarterPackSkuSet value) {
  SwrveManager::GetInstance().starterPackSkuSet = value;
}

}  // namespace analytics
