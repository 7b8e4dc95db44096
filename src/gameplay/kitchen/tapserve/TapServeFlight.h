#pragma once
// One tap-serve flight of a street kitchen: a copy of the tapped item flies
// from the item's station to the customer the product was reserved for, the
// kitchen serves it on arrival, and the station is put back as it was. The
// pasta and pizza kitchens run their FlyAndServeToCustomer through it; each
// gives its own landing point, size and after-landing steps.
//
//   engine::Routine PizzaKitchenManager::FlyAndServeToCustomer(TapServeDeliveryRequest request) {
//     streetkitchen::TapServeFlightSteps steps;
//     steps.kitchenName = "PizzaKitchenManager";
//     steps.endPosition = &ResolveTapServeFlyEndPosition;
//     steps.followCustomer = true;
//     steps.serve = [this](auto* customer, auto* item, int id) { CheckProduct(customer, item, id); };
//     return streetkitchen::FlyTapServe(*this, tapServeInFlightCount, matched, std::move(request), steps);
//   }
//
// The flight, frame by frame: the source (the item, or the plate it lies on)
// is copied as "TapServe_FlyItem", drawn 20 orders above it; the source's
// shown pictures and live colliders are switched off; the copy moves in a
// straight line at 30 world units per second (at least 0.1 s) and lands on
// the end point. The serve goes only to the customer record the unit was
// reserved for (a character is reused for a later customer once its own has
// left): a customer who left meanwhile gets nothing. Then, always, the copy is
// destroyed, the pictures and colliders come back (a served drink's
// dispenser stays untouchable until its next fill), the reservation is given
// back and the kitchen's in-flight count goes down.
//
// The same clean-up runs when the flight is stopped midway (the kitchen's
// reset stops every flight, TapServePerCustomerQueue::StopAll), so a stopped
// flight leaves no copy in the air, no hidden station and no count behind.
//
// Main thread only.

#include <functional>
#include <memory>
#include <utility>

#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "gameplay/kitchen/tapserve/TapServeQueue.h"
#include "state/global/Global.h"

namespace streetkitchen {

struct TapServeFlightSteps {
  // The kitchen's class name, for the log line of a serve that failed.
  const char* kitchenName = "KitchenManager";
  // Where the copy lands, for the customer and the reserved product.
  std::function<engine::Vector3(engine::Transform* customer, int productId)> endPosition;
  // True: the end point is asked again every frame, so the copy follows a
  // customer who walks. False: it is asked once, at the start.
  bool followCustomer = false;
  // The copy's x and y scale on landing, from its start scale in x; unset,
  // the copy keeps its size.
  std::function<float(engine::Transform* customer, int productId, float startScale)> targetScale;
  // The serve on arrival: the kitchen's CheckProduct with the reserved product.
  std::function<void(engine::Transform* customer, engine::Transform* item, int productId)> serve;
  // After a landing's clean-up (not after a stop): the kitchen's own steps,
  // e.g. the plates' sparkles and the dessert tray's refill button.
  std::function<void(int productId)> afterLanding;
};

// The flight of `request` for `kitchen`, which hosts it and owns
// `inFlightCount` and `matched` (the serve handshake: cleared before the
// serve, read after it, cleared again at the end). Once the kitchen is gone
// the flight touches neither.
engine::Routine FlyTapServe(engine::Behaviour& kitchen, int& inFlightCount, bool& matched,
                            TapServeDeliveryRequest request, TapServeFlightSteps steps);

// The tap-serve of a product from a tap: the customer who needs it most
// (CustomerHandler::GetFirstCustomerForProduct) gets a unit reserved and the
// flight is queued for that customer. A queue that refuses gives the
// reservation back. False when nothing was queued (no customer needs it, or
// every unit it needs is already on its way).
bool TryTapServeProduct(TapServePerCustomerQueue& queue, engine::Transform* item, int productID);

// Whether the remote tap-mechanics switch lets the current street serve by
// tap; asked at every touch, the live-ops handler first syncing its cached
// copy (`reason` names the asker in its log).
inline bool TapOnlyServingEnabled(const char* reason) {
  contracts::TapMechanics& handler = contracts::Get<contracts::TapMechanics>();
  handler.EnsurePersistentCacheSynced(reason);
  return handler.IsTapEnabledForCity(Global::cityID);
}

// The kitchen's queue (`_tapServePerCustomerQueue`), made on first use with
// the kitchen as the runner of its routines and the kitchen's
// FlyAndServeToCustomer(request) as the flight, so the flights end with it.
template <class Kitchen>
TapServePerCustomerQueue& QueueOf(Kitchen& kitchen) {
  if (!kitchen._tapServePerCustomerQueue) {
    kitchen._tapServePerCustomerQueue = std::make_shared<TapServePerCustomerQueue>(
        &kitchen,
        [&kitchen](TapServeDeliveryRequest request) { return kitchen.FlyAndServeToCustomer(std::move(request)); });
  }
  return *kitchen._tapServePerCustomerQueue;
}

}  // namespace streetkitchen
