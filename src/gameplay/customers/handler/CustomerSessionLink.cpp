/*
 * Serves the level session through the engine link with the same handler lookups on each call, and
 * holds no state of its own. The placed ids are handed out by value, so a caller may keep them
 * across frames, but they do not follow later changes in the table. Freeing a place works on the
 * spawn handler first and then on the customer record, and either handler may be absent.
 */
#include "gameplay/customers/handler/CustomerSessionLink.h"

#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/handler/CustomerSpawnHandler.h"

float CustomerSessionLink::time() {
  auto* handler = CustomerHandler::instance();
  return handler ? handler->time : 0.0f;
}

int CustomerSessionLink::timeCount() {
  auto* handler = CustomerHandler::instance();
  return handler ? handler->timeCount : 0;
}

void CustomerSessionLink::set_timeCount(int value) {
  if (auto* handler = CustomerHandler::instance()) handler->timeCount = value;
}

// Asking drives the spawning: the handler places due customers before the ids are copied. No value
// means no handler or a due customer still waiting; an empty list means nobody is placed so far.
std::optional<std::vector<int>> CustomerSessionLink::GetCustomerToBeCome() {
  auto* handler = CustomerHandler::instance();
  if (!handler) return std::nullopt;
  const CustomerTable* placed = handler->GetCustomerToBeCome();
  if (!placed) return std::nullopt;
  std::vector<int> ids;
  ids.reserve(placed->size());
  for (const auto& record : *placed) ids.push_back(record ? record->id : -1);
  return ids;
}

int CustomerSessionLink::customerDetailsCount() {
  auto* handler = CustomerHandler::instance();
  return handler ? static_cast<int>(handler->customerDetails.size()) : 0;
}

int CustomerSessionLink::customerDetailsForTotalCount() {
  auto* handler = CustomerHandler::instance();
  return handler ? static_cast<int>(handler->customerDetailsForTotal.size()) : 0;
}

bool CustomerSessionLink::isSpawned(int index) {
  auto* handler = CustomerHandler::instance();
  if (!handler || index < 0 || index >= static_cast<int>(handler->customerDetails.size())) return false;
  const auto& record = handler->customerDetails[static_cast<size_t>(index)];
  return record && record->isSpawned;
}

bool CustomerSessionLink::CountsAsCustomerWent(int index) {
  auto* handler = CustomerHandler::instance();
  // The range is checked against the live table, whose index is also the customer's id, so the
  // same number serves as both arguments below.
  if (!handler || index < 0 || index >= static_cast<int>(handler->customerDetails.size())) return false;
  return CustomerHandler::CountsAsCustomerWent(handler->customerDetails[static_cast<size_t>(index)].get(), index);
}

int CustomerSessionLink::CoinAmountForServedCustomerWhoDidNotPaid() {
  return CustomerHandler::CoinAmountForServedCustomerWhoDidNotPaid();
}

void CustomerSessionLink::FreePlaceAfterCoinsCollected(int place) {
  auto* spawner = CustomerSpawnHandler::instance();
  if (!spawner || place < 0 || place >= static_cast<int>(spawner->placeDetails.size())) return;
  CustomerSpawnDetail& spot = spawner->placeDetails[static_cast<size_t>(place)];
  spot.isBusy = false;
  // The place gets its own transform back from the scene's list, or null when that list is shorter
  // than placeDetails.
  spot.placeTransform =
      place < static_cast<int>(spawner->place.size()) ? spawner->place[static_cast<size_t>(place)].get() : nullptr;
  if (auto* handler = CustomerHandler::instance()) {
    const int id = spot.customerID;
    if (id >= 0 && id < static_cast<int>(handler->customerDetails.size()) &&
        handler->customerDetails[static_cast<size_t>(id)])
      handler->customerDetails[static_cast<size_t>(id)]->isCoinCollected = true;
  }
  // Cleared last, because the id was needed to mark the record. With -1 stored, a repeated call
  // for this place finds no customer to mark.
  spot.customerID = -1;
}
