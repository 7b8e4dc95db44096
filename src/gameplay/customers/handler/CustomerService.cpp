/*
 * Answers the level session's questions about customers by looking up the registered handler anew
 * on each call, so no handler pointer outlives a scene here. Queries by index check the range
 * against the live table first and treat a bad index as false. Two calls do more than read: asking
 * for the placed customers makes the handler place those that are due, and freeing a place changes
 * both the spawn handler's place and the customer's record. The dessert calls go straight to
 * CustomerExtras and need no handler.
 */
#include "gameplay/customers/handler/CustomerService.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/extras/CustomerExtras.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/handler/CustomerSpawnHandler.h"

bool CustomerService::HasCustomers() { return CustomerHandler::instance() != nullptr; }

float CustomerService::time() {
  auto* handler = CustomerHandler::instance();
  return handler ? handler->time : 0.0f;
}

int CustomerService::timeCount() {
  auto* handler = CustomerHandler::instance();
  return handler ? handler->timeCount : 0;
}

void CustomerService::set_timeCount(int value) {
  if (auto* handler = CustomerHandler::instance()) handler->timeCount = value;
}

// Not a plain read: the handler places due customers and refreshes its level time during this
// call. Null means either no handler or a due customer who has to wait, while an empty list means
// nobody has been placed yet. The returned pointer leads to placedIds_, so the next ask overwrites
// what the caller sees.
const std::vector<int>* CustomerService::GetCustomerToBeCome() {
  auto* handler = CustomerHandler::instance();
  if (!handler) return nullptr;
  const CustomerTable* placed = handler->GetCustomerToBeCome();
  if (!placed) return nullptr;
  // Read again at every ask, in place: a record's id is cleared when its
  // customer leaves out of patience, and a new level empties the table, so
  // only the table itself says what the list holds.
  placedIds_.resize(placed->size());
  // A missing record becomes -1 rather than being skipped, which keeps position i here equal to
  // position i in the placing order.
  for (size_t i = 0; i < placed->size(); ++i) placedIds_[i] = (*placed)[i] ? (*placed)[i]->id : -1;
  return &placedIds_;
}

int CustomerService::customerDetailsCount() {
  auto* handler = CustomerHandler::instance();
  return handler ? static_cast<int>(handler->customerDetails.size()) : 0;
}

int CustomerService::customerDetailsForTotalCount() {
  auto* handler = CustomerHandler::instance();
  return handler ? static_cast<int>(handler->customerDetailsForTotal.size()) : 0;
}

bool CustomerService::isSpawned(int index) {
  auto* handler = CustomerHandler::instance();
  if (!handler || index < 0 || index >= static_cast<int>(handler->customerDetails.size())) return false;
  const auto& record = handler->customerDetails[static_cast<size_t>(index)];
  return record && record->isSpawned;
}

bool CustomerService::CountsAsCustomerWent(int index) {
  auto* handler = CustomerHandler::instance();
  if (!handler || index < 0 || index >= static_cast<int>(handler->customerDetails.size())) return false;
  // The slot may hold no record; the null pointer is passed on and the handler's rule decides,
  // unlike isSpawned, which answers false itself.
  return CustomerHandler::CountsAsCustomerWent(handler->customerDetails[static_cast<size_t>(index)].get(), index);
}

contracts::Customers::LiveTally CustomerService::TallyLive(int count) {
  LiveTally tally;
  auto* handler = CustomerHandler::instance();
  if (!handler) return tally;
  // The smaller bound wins: a count of 10 with 7 records visits 0 to 6, and a count of zero or
  // less visits none. The two tallies are independent, so one customer can add to both.
  const int n = std::min(count, static_cast<int>(handler->customerDetails.size()));
  for (int i = 0; i < n; ++i) {
    const CustomerDetail* record = handler->customerDetails[static_cast<size_t>(i)].get();
    if (record && record->isSpawned) ++tally.spawned;
    if (CustomerHandler::CountsAsCustomerWent(record, i)) ++tally.went;
  }
  return tally;
}

int CustomerService::CoinAmountForServedCustomerWhoDidNotPaid() {
  return CustomerHandler::CoinAmountForServedCustomerWhoDidNotPaid();
}

void CustomerService::FreePlaceAfterCoinsCollected(int place) {
  auto* spawner = CustomerSpawnHandler::instance();
  if (!spawner || place < 0 || place >= static_cast<int>(spawner->placeDetails.size())) return;
  CustomerSpawnDetail& spot = spawner->placeDetails[static_cast<size_t>(place)];
  spot.isBusy = false;
  spot.placeTransform =
      place < static_cast<int>(spawner->place.size()) ? spawner->place[static_cast<size_t>(place)].get() : nullptr;
  if (auto* handler = CustomerHandler::instance()) {
    // The id must be read before it is reset below, since it is the only link from the place to
    // the customer who paid. Without a handler the place is still freed and only the record's mark
    // is left out.
    const int id = spot.customerID;
    if (id >= 0 && id < static_cast<int>(handler->customerDetails.size()) &&
        handler->customerDetails[static_cast<size_t>(id)])
      handler->customerDetails[static_cast<size_t>(id)]->isCoinCollected = true;
  }
  spot.customerID = -1;
}

bool CustomerService::InstantiateSpecialItem(engine::GameObject& character) {
  if (auto* move = character.GetComponent<MoveCustomer>()) CustomerExtras::PlaceSpecialItem(*move);
  // True is returned even when the character has no MoveCustomer and nothing was placed, so the
  // result does not tell whether a dessert appeared.
  return true;
}

void CustomerService::DestroySpecialItem(engine::GameObject& character) {
  if (auto* move = character.GetComponent<MoveCustomer>()) CustomerExtras::RemoveSpecialItem(*move);
}
