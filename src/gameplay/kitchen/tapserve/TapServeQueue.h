#pragma once
// Tap-to-serve's per-customer queue: a tapped product flies to the customer
// who needs it, and flights to the same customer land one after another in tap
// order, while flights to different customers are in the air together.
//
// The queue does not fly anything itself: the kitchen that owns it gives it
// the flight routine (the pasta kitchen's FlyAndServeToCustomer, the pizza
// kitchen's own) and the behaviour its routines run on. One queue per kitchen,
// created on the kitchen's first tap-serve.
//
// A request keeps weak references: an item or customer that is gone by the
// time its turn comes is dropped, never flown.
//
// Main thread only.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

// One flight to make, copied by value.
struct TapServeDeliveryRequest {
  // A plate's dish, a drink cup, an appetizer piece or a dessert piece.
  engine::Ref<engine::Transform> Item;
  // The customer character (it carries CustomerID).
  engine::Ref<engine::Transform> Customer;
  // The product reserved at the customer (Products); negative when not given.
  int ProductId = -1;
  // The customer record (CustomerID.ID) the character showed when the request
  // was made, i.e. whose reservation the flight holds; -1 when unknown. A
  // character is reused for a later customer once its customer has left, so
  // the flight serves and releases by this id, never by whoever the character
  // shows on arrival.
  int CustomerDetailsId = -1;

  // A request for item and customer. A negative productId is taken from the
  // item: its plate record's productID when that is 0 or more, otherwise its
  // ProductDetails.ID; it stays negative when the item has neither.
  // CustomerDetailsId is the customer's id now.
  static TapServeDeliveryRequest Create(engine::Transform* item, engine::Transform* customer, int productId);
};

class TapServePerCustomerQueue {
 public:
  using FlyAndServeRoutine = std::function<engine::Routine(TapServeDeliveryRequest)>;

  // runner: the behaviour the queue's routines run on (the kitchen); they end
  // with it.
  TapServePerCustomerQueue(engine::Behaviour* runner, FlyAndServeRoutine flyAndServeRoutine);

  // Queues a flight of item to the customer and starts the customer's runner
  // when it is not running. False, and nothing queued, when the runner, item
  // or customer is missing, productId is negative or the customer has no id.
  bool TryEnqueue(engine::Transform* item, engine::Transform* customerTransform, int productId);
  void Enqueue(engine::Transform* item, engine::Transform* customerTransform, int productId);

  // The customer's CustomerID.ID; -1 when the customer or its CustomerID is
  // missing.
  static int GetCustomerDetailsId(const engine::Transform* customerTransform);

  // The character that shows the request's customer record now: its own
  // customer while that still shows the record, else wherever the record is
  // shown, else none (the customer has left; its reservations went with it).
  static engine::Transform* CharacterShowing(const TapServeDeliveryRequest& request);
  // The unit the request holds at its customer given back (a request that
  // will not fly, or whose flight ended); nothing for a negative product or
  // a customer who left.
  static void ReleaseReservation(const TapServeDeliveryRequest& request);

  // The runner of one customer: flies its requests one at a time, oldest
  // first, until its queue is empty, then forgets the customer (also when it
  // is stopped from outside).
  engine::Routine ProcessQueueForCustomer(int customerDetailsId);

  // Whether the customer's runner is running.
  bool IsCustomerActive(int customerDetailsId) const;
  // Requests waiting for the customer (the one in the air not counted).
  int PendingCount(int customerDetailsId) const;

  // Starts a flight on the runner outside any customer's order (a dessert
  // piece flies at once, beside the queued ones); StopAll stops it too.
  // An empty handle without a runner.
  engine::Coroutine StartUnqueued(engine::Routine flight);

  // Every flight in the air and every runner stopped, every waiting request
  // dropped with its reservation given back. The kitchen's reset calls it: a flight that outlived the reset
  // would land on an emptied order. A stopped flight puts its station back
  // itself (see TapServeFlight.h).
  void StopAll();

 private:
  // Shared with the running routines, so that a runner that ends after the
  // queue is gone (its kitchen being torn down) touches nothing freed.
  struct State {
    std::map<int, std::deque<TapServeDeliveryRequest>> _pendingByCustomer;
    std::set<int> _activeCustomers;
    // What StopAll stops: each customer's runner and the flight it waits on,
    // and the flights started outside the queue.
    std::map<int, engine::Coroutine> _runnerByCustomer;
    std::map<int, engine::Coroutine> _flightByCustomer;
    std::vector<engine::Coroutine> _unqueued;
  };

  static engine::Routine RunCustomer(std::shared_ptr<State> state, engine::Ref<engine::Behaviour> runner,
                                     FlyAndServeRoutine fly, int customerDetailsId);

  engine::Ref<engine::Behaviour> _runner;
  FlyAndServeRoutine _flyAndServeRoutine;
  std::shared_ptr<State> state_ = std::make_shared<State>();
};
