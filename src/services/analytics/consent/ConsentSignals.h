#pragma once
// GoogleConsentCompletedSignal: published through the signal hub once the
// player's consent flow has ended, whatever its outcome, with that outcome.
// The attribution wrapper and, later, the ads listen for it; a component that
// starts after the flow reads ConsentFormHelper's statics instead.

#include <string_view>

#include "contracts/Analytics.h"

struct GoogleConsentCompletedSignal {
  static constexpr std::string_view StaticTypeName = "GoogleConsentCompletedSignal";
  contracts::GoogleConsentStatus ConsentStatus = contracts::GoogleConsentStatus::Unknown;
};

namespace analytics {

// The status's member name ("Failed", "Required", "Received", "Declined",
// "NotRequired", "Unknown"), as the logs write it.
std::string_view ConsentStatusName(contracts::GoogleConsentStatus status);

}  // namespace analytics
