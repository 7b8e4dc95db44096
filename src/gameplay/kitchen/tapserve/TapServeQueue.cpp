/*
 * Keeps one line of waiting flights for each customer record and runs them on the kitchen's
 * behaviour. TryEnqueue appends a request to the record's deque and starts RunCustomer unless one
 * is already active. That coroutine takes requests from the front, starts the kitchen's flight
 * routine and waits for it before taking the next. The maps and sets live in a State held by
 * shared pointer, which the enqueuing side, the runners and StopAll all work on. A reservation
 * travels with its request, so a request dropped before its flight starts has to pass through
 * ReleaseReservation.
 */
#include "gameplay/kitchen/tapserve/TapServeQueue.h"

#include <functional>
#include <utility>

#include "engine/core/GameObject.h"
#include "gameplay/customers/handler/CustomerComponents.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"

// The plate is asked before the details, and 0 counts as a real product. A plate showing 0 gives
// 0, while a plate showing -1 on an item whose details say 7 gives 7.
TapServeDeliveryRequest TapServeDeliveryRequest::Create(engine::Transform* item, engine::Transform* customer,
                                                        int productId) {
  TapServeDeliveryRequest request;
  request.Item = item;
  request.Customer = customer;
  if (productId < 0 && engine::IsAlive(item)) {
    const auto* plate = item->GetComponent<ProductManager>();
    const auto* details = item->GetComponent<ProductDetails>();
    if (plate && plate->productID >= 0)
      productId = plate->productID;
    else if (details)
      productId = details->ID;
  }
  request.ProductId = productId;
  // Read now rather than on arrival, because the character may show another record by then.
  request.CustomerDetailsId = TapServePerCustomerQueue::GetCustomerDetailsId(customer);
  return request;
}

TapServePerCustomerQueue::TapServePerCustomerQueue(engine::Behaviour* runner, FlyAndServeRoutine flyAndServeRoutine)
    : _runner(runner), _flyAndServeRoutine(std::move(flyAndServeRoutine)) {}

int TapServePerCustomerQueue::GetCustomerDetailsId(const engine::Transform* customerTransform) {
  if (!engine::IsAlive(customerTransform)) return -1;
  const auto* id = customerTransform->GetComponent<CustomerID>();
  return id ? id->ID : -1;
}

engine::Transform* TapServePerCustomerQueue::CharacterShowing(const TapServeDeliveryRequest& request) {
  engine::Transform* flownTo = request.Customer.get();
  // Without a record id there is nothing to compare, so the original character is returned
  // whatever it shows now, or null if it is gone.
  if (request.CustomerDetailsId < 0) return flownTo;
  if (flownTo && GetCustomerDetailsId(flownTo) == request.CustomerDetailsId) return flownTo;
  // If the request was made for record 12 and its character now shows 15, record 12 is looked up
  // among the active customers, so customer 15's reservations stay untouched.
  return CustomerHandler::FindActiveCustomerTransform(request.CustomerDetailsId);
}

void TapServePerCustomerQueue::ReleaseReservation(const TapServeDeliveryRequest& request) {
  if (request.ProductId < 0) return;
  if (engine::Transform* holder = CharacterShowing(request))
    CustomerHandler::ReleaseCustomerProductTapReservation(holder, request.ProductId);
}

// A refusal releases nothing here: the reservation stays with the caller, which has to give it
// back.
bool TapServePerCustomerQueue::TryEnqueue(engine::Transform* item, engine::Transform* customerTransform,
                                          int productId) {
  if (!_runner || !engine::IsAlive(item) || !engine::IsAlive(customerTransform) || productId < 0) return false;
  const int id = GetCustomerDetailsId(customerTransform);
  if (id < 0) return false;
  // Queued before the runner starts, since the runner's first step already looks for a request and
  // would end on an empty line.
  state_->_pendingByCustomer[id].push_back(TapServeDeliveryRequest{item, customerTransform, productId, id});
  if (!state_->_activeCustomers.contains(id)) {
    engine::Coroutine runner = _runner->StartCoroutine(ProcessQueueForCustomer(id));
    // A runner that ended inside its first step has already forgotten the customer.
    if (runner.IsRunning()) state_->_runnerByCustomer[id] = runner;
  }
  return true;
}

// For callers that do not need to know whether the request was accepted.
void TapServePerCustomerQueue::Enqueue(engine::Transform* item, engine::Transform* customerTransform, int productId) {
  TryEnqueue(item, customerTransform, productId);
}

// Hands copies to a static routine, so the coroutine holds no pointer to this queue and can
// outlast it.
engine::Routine TapServePerCustomerQueue::ProcessQueueForCustomer(int customerDetailsId) {
  return RunCustomer(state_, _runner, _flyAndServeRoutine, customerDetailsId);
}

engine::Routine TapServePerCustomerQueue::RunCustomer(std::shared_ptr<State> state,
                                                      engine::Ref<engine::Behaviour> runner, FlyAndServeRoutine fly,
                                                      int customerDetailsId) {
  // From here until the clean-up, TryEnqueue only appends for this customer and starts no second
  // runner, which keeps the flights in tap order.
  state->_activeCustomers.insert(customerDetailsId);
  // However the runner ends, the customer is free for a new one.
  const std::function<void()> forget = [state, customerDetailsId] {
    state->_activeCustomers.erase(customerDetailsId);
    state->_pendingByCustomer.erase(customerDetailsId);
    state->_runnerByCustomer.erase(customerDetailsId);
    state->_flightByCustomer.erase(customerDetailsId);
  };
  engine::Finally release(forget);

  for (;;) {
    // Looked up afresh on each round, because StopAll or a new tap may change the map while this
    // routine waits on a flight.
    auto pending = state->_pendingByCustomer.find(customerDetailsId);
    if (pending == state->_pendingByCustomer.end() || pending->second.empty()) break;
    // Copied out before the pop, which destroys the queued original.
    TapServeDeliveryRequest request = pending->second.front();
    pending->second.pop_front();
    // Waiting may have outlived the tapped item or the customer; the unit it
    // held is free again.
    if (!request.Item || !request.Customer || !runner || !fly) {
      ReleaseReservation(request);
      continue;
    }
    // The flight runs on its own, so that a flight that fails ends only itself.
    engine::Coroutine flight = runner->StartCoroutine(fly(request));
    // A flight that finished within its first step leaves nothing to wait for, so the next request
    // follows at once.
    if (!flight.IsRunning()) continue;
    state->_flightByCustomer[customerDetailsId] = flight;
    co_yield flight;
  }
}

bool TapServePerCustomerQueue::IsCustomerActive(int customerDetailsId) const {
  return state_->_activeCustomers.contains(customerDetailsId);
}

int TapServePerCustomerQueue::PendingCount(int customerDetailsId) const {
  auto pending = state_->_pendingByCustomer.find(customerDetailsId);
  return pending == state_->_pendingByCustomer.end() ? 0 : static_cast<int>(pending->second.size());
}

engine::Coroutine TapServePerCustomerQueue::StartUnqueued(engine::Routine flight) {
  if (!_runner) return {};
  // Finished handles are dropped at each new start, so the list does not grow with every dessert
  // served.
  std::erase_if(state_->_unqueued, [](const engine::Coroutine& c) { return !c.IsRunning(); });
  engine::Coroutine started = _runner->StartCoroutine(std::move(flight));
  if (started.IsRunning()) state_->_unqueued.push_back(started);
  return started;
}

void TapServePerCustomerQueue::StopAll() {
  // Taken out first: a stopped routine's clean-up may come back to the queue.
  std::map<int, engine::Coroutine> flights = std::move(state_->_flightByCustomer);
  std::map<int, engine::Coroutine> runners = std::move(state_->_runnerByCustomer);
  std::vector<engine::Coroutine> unqueued = std::move(state_->_unqueued);
  // A moved-from container is only guaranteed to be valid, not empty, so each one is cleared
  // explicitly.
  state_->_flightByCustomer.clear();
  state_->_runnerByCustomer.clear();
  state_->_unqueued.clear();
  std::map<int, std::deque<TapServeDeliveryRequest>> pending = std::move(state_->_pendingByCustomer);
  state_->_pendingByCustomer.clear();
  // Covers the waiting requests only. A flight already in the air gives its own reservation back
  // when it is stopped below.
  for (const auto& [id, requests] : pending)
    for (const TapServeDeliveryRequest& request : requests) ReleaseReservation(request);
  if (engine::Behaviour* runner = _runner.get()) {
    // The runners first, so that none starts the next flight of its customer.
    for (const auto& [id, handle] : runners) runner->StopCoroutine(handle);
    for (const auto& [id, handle] : flights) runner->StopCoroutine(handle);
    for (const engine::Coroutine& handle : unqueued) runner->StopCoroutine(handle);
  }
  state_->_activeCustomers.clear();
}
