#pragma once
// The one object answering contracts::HolidayEvents for the run: the holiday
// events' own counters and flags, kept by the seasonal offers.

#include "contracts/events/HolidayEvents.h"

namespace offers::seasonal {

class HolidayEventsService final : public contracts::HolidayEvents {
 public:
  int OfferBuyCounterDuringChineseEvent() override;
  void set_OfferBuyCounterDuringChineseEvent(int value) override;
};

}  // namespace offers::seasonal
