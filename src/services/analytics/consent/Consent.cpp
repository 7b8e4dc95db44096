/*
 * Forwards the consent questions and the reset to ConsentFormHelper's statics, so objects of this
 * class hold no state and all give the same answers.
 */
#include "services/analytics/consent/Consent.h"

#include "services/analytics/consent/ConsentFormHelper.h"

namespace analytics {

contracts::GoogleConsentStatus Consent::LastKnownConsentStatus() const {
  return ConsentFormHelper::LastKnownConsentStatus();
}

bool Consent::IsConsentFlowCompleted() const { return ConsentFormHelper::IsConsentFlowCompleted(); }

void Consent::ResetConsentInfo() { ConsentFormHelper::ResetConsentInfo(); }

bool Consent::ConsentAllowsIds() const { return ConsentFormHelper::ConsentAllowsIds(); }

}  // namespace analytics
