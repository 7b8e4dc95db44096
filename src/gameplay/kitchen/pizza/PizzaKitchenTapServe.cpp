// Tap-serving on the pizza street: where the remote switch allows it, one tap
// on a finished item (a baked or plated pizza, a filled iced tea, a plate of
// wings, a truffle) reserves a unit at the waiting customer who needs it most
// and flies a copy there; the serve happens on arrival. Flights to one
// customer land one after another, flights to different customers fly side
// by side, and while any flies a touch on another finished item sends it
// after them.
//
// The flight itself, with its clean-up, is every street's
// (kitchen/tapserve/TapServeFlight.h); this file gives the pizza street's
// landing point and size (the matching order callout, followed while the
// customer walks) and its steps after landing. The kitchen's reset stops
// every flight still in the air.
//
// Main thread only.

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/pizza/PizzaKitchenManager.h"
#include "gameplay/kitchen/pizza/PizzaTouch.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/tapserve/TapServeFlight.h"
#include "gameplay/kitchen/tapserve/TapServeQueue.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/ingame/InGameState.h"
#include "state/global/Global.h"

using namespace pizzatouch;

namespace {

// Without a callout the copy lands over the customer's item place, or over
// the customer when it has none.
const engine::Vector3 kItemPlaceOffset{-0.175f, 0.764f, 0};
const engine::Vector3 kAboveCustomer{0, 0.25f, 0};
// A callout's scale never drops below this as a landing size.
constexpr float kMinLandingScale = 0.01f;

// A finished item's product id from its ProductDetails; -1 without one.
int ProductIdOf(const engine::GameObject* object) {
  auto* record = object->GetComponent<ProductDetails>();
  return record != nullptr ? record->ID : -1;
}

}  // namespace

bool PizzaKitchenManager::IsCity1TapOnlyServingEnabled() {
  return streetkitchen::TapOnlyServingEnabled("PizzaKitchenManager gate check");
}

bool PizzaKitchenManager::TryTapServePizzaItem(engine::Transform* itemTransform, ProductManager* pm) {
  if (itemTransform == nullptr || pm == nullptr || !pm->isItemPrepared) return false;
  const int id = ResolvePreparedProductId(pm);
  return id >= 0 && TryTapServeProduct(itemTransform, id);
}

bool PizzaKitchenManager::TryTapServeProduct(engine::Transform* item, int productID) {
  return streetkitchen::TryTapServeProduct(GetTapServePerCustomerQueue(), item, productID);
}

TapServePerCustomerQueue& PizzaKitchenManager::GetTapServePerCustomerQueue() { return streetkitchen::QueueOf(*this); }

engine::Routine PizzaKitchenManager::FlyAndServeToCustomer(engine::Transform* itemToServe,
                                                           engine::Transform* customerTransform) {
  TapServeDeliveryRequest request =
      TapServeDeliveryRequest::Create(engine::IsAlive(itemToServe) ? itemToServe : nullptr,
                                      engine::IsAlive(customerTransform) ? customerTransform : nullptr, -1);
  co_yield FlyAndServeToCustomer(std::move(request));
}

engine::Routine PizzaKitchenManager::FlyAndServeToCustomer(TapServeDeliveryRequest request) {
  streetkitchen::TapServeFlightSteps steps;
  steps.kitchenName = "PizzaKitchenManager";
  steps.endPosition = &ResolveTapServeFlyEndPosition;
  steps.followCustomer = true;
  steps.targetScale = &ResolveTapServeFlyTargetScale;
  steps.serve = [this](engine::Transform* customer, engine::Transform* item, int productId) {
    CheckProduct(customer, item, productId);
  };
  steps.afterLanding = [this](int productId) {
    EnablePlateParticle();
    if (productId != kTruffleId || Global::ChocolateTruffleCount() > 0) return;
    // The last truffle went: the tray offers its refill.
    if (engine::GameObject* refill = refillSpecialItem2.get(); refill != nullptr && !refill->activeSelf())
      refill->SetActive(true);
    if (InGameState* screen = InGameState::instance()) {
      screen->EnableRefillPlusButton();
      screen->ComputeSize();
    }
    SetTrayShadow(0, false);
  };
  return streetkitchen::FlyTapServe(*this, tapServeInFlightCount, matched, std::move(request), std::move(steps));
}

bool PizzaKitchenManager::TryHandleParallelTapServeWhileInFlight() {
  if (!IsCity1TapOnlyServingEnabled() || selectedObject || engine::Camera::main() == nullptr) return false;
  engine::GameObject* hit = KitchenPointerRay::HitUnderPointer();
  if (hit == nullptr) return false;
  const std::string name = hit->name();
  // A touch on a finished item is taken even when nothing can fly.
  if (name == "Main Beverage" || (Contains(name, "Appetizer") && !Contains(name, "Raw"))) {
    if (const int id = ProductIdOf(hit); id >= 0) TryTapServeProduct(hit->transform(), id);
    return true;
  }
  if (Contains(name, "Plate")) {
    if (engine::GameObject* pizza = ChildAt(hit, 0)) {
      if (auto* record = pizza->GetComponent<ProductManager>()) TryTapServePizzaItem(pizza->transform(), record);
    }
    return true;
  }
  if (Contains(name, "Item")) {
    if (auto* record = hit->GetComponent<ProductManager>()) TryTapServePizzaItem(hit->transform(), record);
    return true;
  }
  return false;
}

engine::Transform* PizzaKitchenManager::ResolveTapServeCalloutTransform(engine::Transform* customerTransform,
                                                                        int productId) {
  if (!engine::IsAlive(customerTransform)) return nullptr;
  const std::string idText = std::to_string(productId);
  const std::string* productIdStr = productId >= 0 ? &idText : nullptr;
  engine::Transform* firstRegular = nullptr;
  engine::Transform* firstInactiveMatch = nullptr;
  for (int i = customerTransform->childCount() - 1; i >= CustomerHandler::customerDefaultChildCount && i >= 0; --i) {
    engine::Transform* callout = customerTransform->GetChild(i);
    if (!IsRegularOrderCalloutChild(callout)) continue;
    if (firstRegular == nullptr) firstRegular = callout;
    if (!CalloutMatchesProduct(callout, productId, productIdStr)) continue;
    if (callout->gameObject()->activeSelf()) return callout;
    if (firstInactiveMatch == nullptr) firstInactiveMatch = callout;
  }
  if (firstInactiveMatch != nullptr) return firstInactiveMatch;
  return productId < 0 ? firstRegular : nullptr;
}

engine::Vector3 PizzaKitchenManager::GetCalloutFlyWorldPosition(engine::Transform* callout) {
  if (!engine::IsAlive(callout)) return {};
  bool any = false;
  float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  for (engine::SpriteRenderer* renderer :
       callout->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    if (!renderer->sprite()) continue;
    const engine::Rect b = renderer->WorldBounds();
    if (!any) {
      xMin = b.xMin();
      xMax = b.xMax();
      yMin = b.yMin();
      yMax = b.yMax();
      any = true;
    } else {
      xMin = std::min(xMin, b.xMin());
      xMax = std::max(xMax, b.xMax());
      yMin = std::min(yMin, b.yMin());
      yMax = std::max(yMax, b.yMax());
    }
  }
  if (!any) return callout->position();
  return {(xMin + xMax) / 2.0f, (yMin + yMax) / 2.0f, callout->position().z};
}

engine::Vector3 PizzaKitchenManager::GetPizzaStreetCalloutFallbackPosition(engine::Transform* customerTransform) {
  if (!engine::IsAlive(customerTransform)) return {};
  if (engine::Transform* place = customerTransform->Find("ItemPlace")) return place->position() + kItemPlaceOffset;
  return customerTransform->position() + kAboveCustomer;
}

engine::Vector3 PizzaKitchenManager::ResolveTapServeFlyEndPosition(engine::Transform* customerTransform,
                                                                   int productId) {
  if (engine::Transform* callout = ResolveTapServeCalloutTransform(customerTransform, productId))
    return GetCalloutFlyWorldPosition(callout);
  return GetPizzaStreetCalloutFallbackPosition(customerTransform);
}

float PizzaKitchenManager::ResolveTapServeFlyTargetScale(engine::Transform* customerTransform, int productId,
                                                         float startScale) {
  if (engine::Transform* callout = ResolveTapServeCalloutTransform(customerTransform, productId))
    return std::max(callout->lossyScale().x, kMinLandingScale);
  return startScale * 0.5f;
}
