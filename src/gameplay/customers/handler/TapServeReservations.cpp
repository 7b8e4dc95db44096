// Tap-to-serve: which standing customer a tapped product flies to, and the
// units already promised to each customer so that two quick taps never send a
// customer more than it still wants. A promise is not taken back when its unit
// arrives; it goes when a flight is refused, when the customer runs out of
// patience, at the next level start or when the handler ends.

#include <algorithm>

#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerComponents.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/handler/CustomerSpawnHandler.h"

namespace {

// Lives for one search only; patienceLeft is a copy of the live record's waitingTime at that
// moment.
struct Candidate {
  engine::Transform* figure;
  float patienceLeft;
};

// Least patience first; of two equal ones the earlier counter place wins.
engine::Transform* LeastPatient(std::vector<Candidate>& candidates) {
  if (candidates.empty()) return nullptr;
  // Candidates are collected in the order of placeDetails, and a stable sort keeps that order
  // among equals. With 8, 5 and 5 left at places 0, 1 and 2, place 1 is chosen.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.patienceLeft < b.patienceLeft; });
  return candidates.front().figure;
}

// PlaceCustomer sets isComing and WaitTimeOver sets isGoing, so customers on their way in or out
// are refused. A null figure or one without a MoveCustomer gives false too.
bool StandsAtItsPlace(const engine::Transform* figure) {
  const auto* move = figure ? figure->GetComponent<MoveCustomer>() : nullptr;
  return move && !move->isComing && !move->isGoing;
}

// The id shown by a customer character, or nothing.
const CustomerID* MarkerOf(const engine::Transform* customerTransform) {
  // A pointer can outlast its object, so null alone is not enough to test. Without a marker the
  // reserve calls return false and a release does nothing.
  if (!customerTransform || !engine::IsAlive(customerTransform->gameObject())) return nullptr;
  return customerTransform->GetComponent<CustomerID>();
}

}  // namespace

// Only chooses a customer; the unit is not promised until ReserveCustomerProductForTapServe is
// called. Null when no customer at a busy place can take the product.
engine::Transform* CustomerHandler::GetFirstCustomerForProduct(int productID) {
  CustomerHandler* handler = instance();
  CustomerSpawnHandler* spawner = CustomerSpawnHandler::instance();
  if (!handler || !spawner) return nullptr;
  std::vector<Candidate> candidates;
  for (const CustomerSpawnDetail& spot : spawner->placeDetails) {
    // Checked before the id is used, since a free place may hold its own number or -1 there
    // instead of a customer's id.
    if (!spot.isBusy) continue;
    const CustomerDetail* record = LiveRecord(spot.customerID);
    if (!record || record->isServed) continue;
    engine::Transform* figure = FindActiveCustomerTransform(spot.customerID);
    if (!figure || IsOrderListGhost(figure, record)) continue;
    const int eligible = CountTapServeEligibleProduct(figure, record, productID);
    // Compares promises with wants: a customer wanting 2 stays a candidate with 1 promised and
    // drops out with 2, so the next tap goes to someone else.
    if (eligible <= 0 || GetTapServeReservationCount(spot.customerID, productID) >= eligible) continue;
    if (!StandsAtItsPlace(figure)) continue;
    candidates.push_back({figure, record->waitingTime});
  }
  return LeastPatient(candidates);
}

engine::Transform* CustomerHandler::GetFirstCustomerForSpecialItem(int specialProductID) {
  CustomerHandler* handler = instance();
  CustomerSpawnHandler* spawner = CustomerSpawnHandler::instance();
  if (!handler || !spawner) return nullptr;
  std::vector<Candidate> candidates;
  for (const CustomerSpawnDetail& spot : spawner->placeDetails) {
    if (!spot.isBusy) continue;
    const CustomerDetail* record = LiveRecord(spot.customerID);
    if (!record || record->isServedSpecialItem || record->specialItemID != specialProductID ||
        GetTapServeReservationCount(spot.customerID, specialProductID) > 0)
      continue;
    engine::Transform* figure = FindActiveCustomerTransform(spot.customerID);
    if (!figure || !StandsAtItsPlace(figure)) continue;
    // Not null here, because StandsAtItsPlace is true only for a figure that has this component.
    const auto* move = figure->GetComponent<MoveCustomer>();
    if (!move->customerOrderedSpecialItem || move->customerOrderedSpecialItem->empty()) continue;
    // Only the first entry counts. The dessert has its own state beside the record's, and both
    // must still be open for the same product.
    const SpecialItemDetail& dessert = move->customerOrderedSpecialItem->front();
    if (!dessert.isOrdered || dessert.isServed || dessert.isTimeOver || dessert.itemId != specialProductID) continue;
    candidates.push_back({figure, record->waitingTime});
  }
  return LeastPatient(candidates);
}

// Makes its own check of what the customer still wants instead of relying on an earlier search.
// With 2 wanted, the first two calls return true and raise the count to 1 and 2; the third returns
// false.
bool CustomerHandler::ReserveCustomerProductForTapServe(const engine::Transform* customerTransform, int productId) {
  if (!instance() || productId < 0) return false;
  const CustomerID* marker = MarkerOf(customerTransform);
  if (!marker) return false;
  const CustomerDetail* record = LiveRecord(marker->ID);
  if (!record || record->isServed) return false;
  const int remaining = CountTapServeEligibleProduct(customerTransform, record, productId);
  if (remaining == 0) return false;
  const int promised = GetTapServeReservationCount(marker->ID, productId);
  if (promised >= remaining) return false;
  // The brackets create missing entries, which is why this line comes after all the checks: a
  // refused promise leaves nothing in the map.
  _tapServeReservations[marker->ID][productId] = promised + 1;
  return true;
}

bool CustomerHandler::ReserveCustomerSpecialItemForTapServe(const engine::Transform* customerTransform,
                                                            int specialProductId) {
  if (!instance() || specialProductId < 0) return false;
  const CustomerID* marker = MarkerOf(customerTransform);
  if (!marker) return false;
  const CustomerDetail* record = LiveRecord(marker->ID);
  if (!record || record->isServedSpecialItem || record->specialItemID != specialProductId) return false;
  // A customer wants at most one dessert.
  if (GetTapServeReservationCount(marker->ID, specialProductId) >= 1) return false;
  // Kept in the same map as the regular products, under the dessert's id, so
  // ReleaseCustomerProductTapReservation can give it back as well.
  _tapServeReservations[marker->ID][specialProductId] = 1;
  return true;
}

// Takes back one promised unit. An unknown customer or product changes nothing, so a surplus call
// cannot push a count below zero.
void CustomerHandler::ReleaseCustomerProductTapReservation(const engine::Transform* customerTransform, int productId) {
  if (productId < 0) return;
  const CustomerID* marker = MarkerOf(customerTransform);
  if (!marker) return;
  auto customer = _tapServeReservations.find(marker->ID);
  if (customer == _tapServeReservations.end()) return;
  auto product = customer->second.find(productId);
  if (product == customer->second.end() || product->second < 1) return;
  // Entries that reach zero are removed, and so is a customer left with none; the map holds only
  // open promises.
  if (--product->second == 0) {
    customer->second.erase(product);
    if (customer->second.empty()) _tapServeReservations.erase(customer);
  }
}

// Works by id and not by figure, so it needs no living character. Negative ids, such as the -1 of
// a departed record, are ignored.
void CustomerHandler::ReleaseAllTapReservationsForCustomer(int customerDetailsId) {
  if (customerDetailsId >= 0) _tapServeReservations.erase(customerDetailsId);
}

void CustomerHandler::ClearTapServeReservations() { _tapServeReservations.clear(); }

// Uses find and not brackets, so that asking about a customer or product does not add an entry.
int CustomerHandler::GetTapServeReservationCount(int customerDetailsId, int productId) {
  auto customer = _tapServeReservations.find(customerDetailsId);
  if (customer == _tapServeReservations.end()) return 0;
  auto product = customer->second.find(productId);
  return product == customer->second.end() ? 0 : product->second;
}

// The callout on screen decides first. If it shows 2 of the product the answer is 2; if it shows
// only other products the answer is 0. The record's own order is counted only when the figure has
// no regular callout items at all.
int CustomerHandler::CountTapServeEligibleProduct(const engine::Transform* customerTransform,
                                                  const CustomerDetail* customerDetail, int productID) {
  if (!customerDetail || productID < 0) return 0;
  const int shown = CountRegularCalloutChildren(customerTransform, productID, false);
  if (shown > 0) return shown;
  if (CountTotalRegularCalloutChildren(customerTransform) == 0) return CountRequestedProduct(customerDetail, productID);
  return 0;
}

int CustomerHandler::CountRemainingProductOrder(const engine::Transform* customerTransform,
                                                const CustomerDetail* customerDetail, int productID) {
  return CountTapServeEligibleProduct(customerTransform, customerDetail, productID);
}
