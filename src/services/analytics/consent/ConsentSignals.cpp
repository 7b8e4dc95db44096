/*
 * Maps a consent status to a fixed text for the logs.
 */
#include "services/analytics/consent/ConsentSignals.h"

namespace analytics {

std::string_view ConsentStatusName(contracts::GoogleConsentStatus status) {
  using S = contracts::GoogleConsentStatus;
  switch (status) {
    case S::Failed:
      return "Failed";
    case S::Required:
      return "Required";
    case S::Received:
      return "Received";
    case S::Declined:
      return "Declined";
    case S::NotRequired:
      return "NotRequired";
    case S::Unknown:
      return "Unknown";
  }
  // Reached only by a number cast to the enum that matches no member.
  return "Unknown";
}

}  // namespace analytics
