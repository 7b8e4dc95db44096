#pragma once
// The consent side of contracts::Analytics: the run's one consent state, kept
// by ConsentFormHelper, as the contract reads it. The analytics manager
// forwards its consent members here; the other pieces of the feature ask
// ConsentAllowsIds before anything that carries an id goes out.

#include "contracts/Analytics.h"

namespace analytics {

class Consent {
 public:
  contracts::GoogleConsentStatus LastKnownConsentStatus() const;
  bool IsConsentFlowCompleted() const;
  void ResetConsentInfo();
  // Received or NotRequired.
  bool ConsentAllowsIds() const;
};

}  // namespace analytics
