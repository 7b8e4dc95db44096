// The consent members of the analytics manager: the run's one consent state.

#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/consent/Consent.h"

namespace analytics {

contracts::GoogleConsentStatus AnalyticsManager::LastKnownConsentStatus() { return Consent{}.LastKnownConsentStatus(); }

bool AnalyticsManager::IsConsentFlowCompleted() { return Consent{}.IsConsentFlowCompleted(); }

void AnalyticsManager::ResetConsentInfo() { Consent{}.ResetConsentInfo(); }

}  // namespace analytics
