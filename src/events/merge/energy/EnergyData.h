#pragma once
// The energy wallet of one merge event, saved inside the event's progression
// record (under "energy"; the balance under "energyBalance"). Stamps are
// whole seconds since 1970-01-01 UTC, 0 for none.

#include <cstdint>

#include "engine/json/JsonRecord.h"

namespace Corvane::Modules::EnergySystem::Modals {

struct EnergyData {
  template <class Self, class V>
  static void TrvJsonVisit(Self& self, V&& visit) {
    visit("lastModifiedTime", self.lastModifiedTime);
    visit("energyBalance", self.balance);
    visit("lastRegenerateTime", self.lastRegenerateTime);
    visit("infiniteSeconds", self.infiniteSeconds);
    visit("infiniteStartTime", self.infiniteStartTime);
    visit("lastTimeViaVideoAd", self.lastTimeViaVideoAd);
    visit("lastRequestTime", self.lastRequestTime);
  }
  int64_t lastModifiedTime = 0;
  uint32_t balance = 5;
  // The start of the running regeneration interval; 0: none.
  int64_t lastRegenerateTime = 0;
  uint32_t infiniteSeconds = 0;
  int64_t infiniteStartTime = 0;
  int64_t lastTimeViaVideoAd = 0;
  int64_t lastRequestTime = 0;
};

}  // namespace Corvane::Modules::EnergySystem::Modals
