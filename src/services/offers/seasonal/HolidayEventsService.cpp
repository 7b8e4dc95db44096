#include "services/offers/seasonal/HolidayEventsService.h"

namespace offers::seasonal {

int HolidayEventsService::OfferBuyCounterDuringChineseEvent() {
  return contracts::HolidayEvents::OfferBuyCounterDuringChineseEvent();
}
void HolidayEventsService::set_OfferBuyCounterDuringChineseEvent(int value) {
  contracts::HolidayEvents::set_OfferBuyCounterDuringChineseEvent(value);
}

}  // namespace offers::seasonal
