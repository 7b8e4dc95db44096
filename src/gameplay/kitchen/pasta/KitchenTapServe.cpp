// Tap-to-serve on the pasta street: where the remote switch allows it, a tap
// on a ready dish, coffee or garlic bread reserves the product at the waiting
// customer who needs it most and flies a copy of it there; the serve happens
// on arrival and the kitchen is put back in order. The cheesecake's flight is
// started by the touch down itself, beside the per-customer queue.
//
// The flight itself, with its clean-up, is every street's
// (kitchen/tapserve/TapServeFlight.h); this file gives the pasta street's
// landing point (the matching callout, else above the customer) and its steps
// after landing. The kitchen's reset stops every flight still in the air.

#include <utility>

#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/pasta/KitchenLinks.h"
#include "gameplay/kitchen/pasta/KitchenManager.h"
#include "gameplay/kitchen/tapserve/TapServeFlight.h"
#include "gameplay/kitchen/tapserve/TapServeQueue.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/ingame/InGameState.h"
#include "state/global/Global.h"

namespace {

// A copy flying to a customer without a matching callout lands this far above it.
constexpr float kAboveCustomer = 0.25f;
constexpr const char* kMainBeverageName = "Main Beverage";

// The shown order callout of the customer for the product, searched from the
// last child down; null when there is none.
engine::Transform* CalloutFor(engine::Transform* customer, int productId) {
  for (int i = customer->childCount() - 1; i >= CustomerHandler::customerDefaultChildCount && i >= 0; --i) {
    engine::Transform* callout = customer->GetChild(i);
    if (!callout->gameObject()->activeSelf()) continue;
    const auto* details = callout->GetComponent<ProductDetails>();
    if (details && details->ID == productId) return callout;
  }
  return nullptr;
}

}  // namespace

bool KitchenManager::IsCity0TapOnlyServingEnabled() {
  return streetkitchen::TapOnlyServingEnabled("KitchenManager gate check");
}

bool KitchenManager::TryHandleParallelCoffeeTapServeWhileInFlight() {
  if (!IsCity0TapOnlyServingEnabled() || selectedObject || !engine::Camera::main()) return false;
  engine::GameObject* hit = KitchenPointerRay::HitUnderPointer();
  if (!hit || hit->name() != kMainBeverageName) return false;
  const auto* details = hit->GetComponent<ProductDetails>();
  if (details && details->ID == Products::MainBeverage) {
    itemSelected = hit;
    isItemSelected = true;
    TryTapServeProduct(hit, Products::MainBeverage);
  }
  return true;
}

void KitchenManager::TryTapServeProduct(engine::GameObject* item, int productID) {
  if (!engine::IsAlive(item)) return;
  streetkitchen::TryTapServeProduct(GetTapServePerCustomerQueue(), item->transform(), productID);
}

TapServePerCustomerQueue& KitchenManager::GetTapServePerCustomerQueue() { return streetkitchen::QueueOf(*this); }

engine::Routine KitchenManager::FlyAndServeToCustomer(engine::GameObject* itemToServe,
                                                      engine::GameObject* customerTransform) {
  TapServeDeliveryRequest request = TapServeDeliveryRequest::Create(
      engine::IsAlive(itemToServe) ? itemToServe->transform() : nullptr,
      engine::IsAlive(customerTransform) ? customerTransform->transform() : nullptr, -1);
  co_yield FlyAndServeToCustomer(std::move(request));
}

engine::Routine KitchenManager::FlyAndServeToCustomer(TapServeDeliveryRequest request) {
  streetkitchen::TapServeFlightSteps steps;
  steps.kitchenName = "KitchenManager";
  steps.endPosition = [](engine::Transform* customer, int productId) {
    if (productId >= 0 && CustomerHandler::instance()) {
      if (engine::Transform* callout = CalloutFor(customer, productId)) return callout->position();
    }
    return customer->position() + engine::Vector3{0, kAboveCustomer, 0};
  };
  steps.serve = [this](engine::Transform* customer, engine::Transform* item, int productId) {
    CheckProduct(customer, item, productId);
  };
  steps.afterLanding = [this](int productId) {
    EnablePlateParticle();
    if (productId != Products::SpecialItem2) return;
    if (InGameState* screen = InGameState::instance()) screen->EnableRefillPlusButton();
    if (Global::SI_2_Count() <= 0) {
      SpecialItem2* tray = SpecialItem2::instance();
      if (tray && !tray->shadowObj.empty() && tray->shadowObj[0]) tray->shadowObj[0]->SetActive(false);
    }
  };
  return streetkitchen::FlyTapServe(*this, tapServeInFlightCount, matched, std::move(request), std::move(steps));
}
