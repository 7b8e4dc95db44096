#pragma once
// The result screen's rate-us gates (the star-rating flow of the A/B variants
// other than the old one): never again once stars were submitted or after two
// skips, and at most once a day by the session's server clock.

#include "engine/text/DateTime.h"

namespace social::rating {

class ResultRateUs {
 public:
  // Whether it may open at now (read once by the caller).
  static bool MayOpen(engine::DateTime now);
  // Saves now as the last opening.
  static void MarkOpened(engine::DateTime now);
};

}  // namespace social::rating
