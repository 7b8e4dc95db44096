#pragma once
// The holiday events themselves, as other screens ask of them (their offers
// are the offers' contract): the Chinese New Year event's counter and the
// Thanksgiving event's flags. Missing: nothing bought, not shown.

#include "contracts/Defaults.h"

namespace contracts {

class HolidayEvents {
 public:
  virtual ~HolidayEvents() = default;

  // ChineseNewYearEvent.OfferBuyCounterDuringChineseEvent.
  virtual int OfferBuyCounterDuringChineseEvent() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  virtual void set_OfferBuyCounterDuringChineseEvent(int value) { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
