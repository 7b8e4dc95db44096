/*
 * Answers the holiday-events contract by handing the Chinese event's purchase counter straight to
 * ChineseNewYearEvent, which keeps it in the saved keys.
 */
#include "services/offers/seasonal/HolidayEventsService.h"

#include "services/offers/seasonal/SeasonalOffers.h"

namespace offers::seasonal {

int HolidayEventsService::OfferBuyCounterDuringChineseEvent() {
  return ChineseNewYearEvent::OfferBuyCounterDuringChineseEvent();
}
void HolidayEventsService::set_OfferBuyCounterDuringChineseEvent(int value) {
  ChineseNewYearEvent::set_OfferBuyCounterDuringChineseEvent(value);
}

}  // namespace offers::seasonal
