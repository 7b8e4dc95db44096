// Tap-to-serve on the pasta street: where the remote switch allows it, a tap
// on a ready dish, coffee or garlic bread reserves the product at the waiting
// customer who needs it most and flies a copy of it there; the serve happens
// on arrival and the kitchen is put back in order. The cheesecake's flight is
// started by the touch down itself, outside the per-customer queue.
//
// Deliberate choices:
//  - a flight gives back exactly the reservation it was made with: the
//    customer record it was reserved for, not whoever the customer character
//    shows on arrival (a character is reused once its customer has left), and
//    it serves only that customer;
//  - a reservation whose flight the queue refuses is given back at once;
//  - the flying copy takes no touches (its colliders are off), so a coffee
//    under its path can still be tapped.

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/pasta/KitchenLinks.h"
#include "gameplay/kitchen/pasta/KitchenManager.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/tapserve/TapServeQueue.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/ingame/InGameState.h"
#include "state/global/Global.h"

namespace {

// World units per second of a flying copy; a flight lasts at least kMinFlightSeconds.
constexpr float kFlightSpeed = 30.0f;
constexpr float kMinFlightSeconds = 0.1f;
// A copy flying to a customer without a matching callout lands this far above it.
constexpr float kAboveCustomer = 0.25f;
// The flying copy draws this many orders above its source.
constexpr int kFlightSortingRaise = 20;
constexpr const char* kFlyItemName = "TapServe_FlyItem";
constexpr const char* kMainBeverageName = "Main Beverage";

engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, float f) { return a + (b - a) * f; }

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

// The character that shows the customer record now: the flight's own
// customer while it still shows that record, else wherever the record is
// shown, else none (the customer has left; its reservations went with it).
engine::Transform* CharacterShowing(engine::Transform* flownTo, int customerDetailsId) {
  if (customerDetailsId < 0) return flownTo;
  if (flownTo && TapServePerCustomerQueue::GetCustomerDetailsId(flownTo) == customerDetailsId) return flownTo;
  return CustomerHandler::FindActiveCustomerTransform(customerDetailsId);
}

}  // namespace

bool KitchenManager::IsCity0TapOnlyServingEnabled() {
  contracts::TapMechanics& handler = contracts::Get<contracts::TapMechanics>();
  handler.EnsurePersistentCacheSynced("KitchenManager gate check");
  return handler.IsTapEnabledForCity(Global::cityID);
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
  if (productID < 0 || !engine::IsAlive(item)) return;
  engine::Transform* customer = CustomerHandler::GetFirstCustomerForProduct(productID);
  if (!customer || !CustomerHandler::ReserveCustomerProductForTapServe(customer, productID)) return;
  if (!GetTapServePerCustomerQueue().TryEnqueue(item->transform(), customer, productID))
    CustomerHandler::ReleaseCustomerProductTapReservation(customer, productID);
}

TapServePerCustomerQueue& KitchenManager::GetTapServePerCustomerQueue() {
  if (!_tapServePerCustomerQueue) {
    // The queue runs its flights on this kitchen, so they end with it.
    _tapServePerCustomerQueue = std::make_shared<TapServePerCustomerQueue>(
        this, [this](TapServeDeliveryRequest request) { return FlyAndServeToCustomer(std::move(request)); });
  }
  return *_tapServePerCustomerQueue;
}

engine::Routine KitchenManager::FlyAndServeToCustomer(engine::GameObject* itemToServe,
                                                      engine::GameObject* customerTransform) {
  TapServeDeliveryRequest request = TapServeDeliveryRequest::Create(
      engine::IsAlive(itemToServe) ? itemToServe->transform() : nullptr,
      engine::IsAlive(customerTransform) ? customerTransform->transform() : nullptr, -1);
  co_yield FlyAndServeToCustomer(std::move(request));
}

engine::Routine KitchenManager::FlyAndServeToCustomer(TapServeDeliveryRequest request) {
  const engine::Ref<engine::Transform> itemToServe = request.Item;
  const engine::Ref<engine::Transform> customerTransform = request.Customer;
  const int productId = request.ProductId;
  if (!itemToServe || !customerTransform) co_return;

  ++tapServeInFlightCount;
  // However the flight ends (landed, failed, stopped with the scene), it no
  // longer counts.
  const engine::Ref<KitchenManager> self(this);
  auto landed = [self] {
    if (KitchenManager* kitchen = self.get())
      kitchen->tapServeInFlightCount = std::max(0, kitchen->tapServeInFlightCount - 1);
  };
  engine::Finally countDown(landed);

  // A dish flies with its plate.
  engine::Transform* source = itemToServe.get();
  if (engine::Transform* parent = source->parent(); parent && parent->GetComponent<PlateDetails>()) source = parent;

  BeverageDispenser* dispenser = itemToServe->GetComponent<BeverageDispenser>();
  if (!dispenser) dispenser = source->GetComponent<BeverageDispenser>();
  if (!dispenser) dispenser = source->GetComponentInChildren<BeverageDispenser>(true);
  const engine::Ref<BeverageDispenser> servedBeverageDispenser(dispenser);

  const engine::Ref<engine::GameObject> flyObj(
      engine::Instantiate(source->gameObject(), source->position(), source->rotation()));

  // The source vanishes and cannot be touched while its copy flies.
  std::vector<engine::Ref<engine::SpriteRenderer>> renderersToRestore;
  for (engine::SpriteRenderer* renderer : source->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    if (!renderer->enabled()) continue;
    renderersToRestore.emplace_back(renderer);
    renderer->set_enabled(false);
  }
  std::vector<engine::Ref<engine::Collider>> collidersToRestore;
  for (engine::Collider* collider : source->gameObject()->GetComponentsInChildren<engine::Collider>(true)) {
    if (!collider->enabled()) continue;
    collidersToRestore.emplace_back(collider);
    collider->set_enabled(false);
  }

  if (engine::GameObject* copy = flyObj.get()) {
    copy->set_name(kFlyItemName);
    for (engine::SpriteRenderer* renderer : copy->GetComponentsInChildren<engine::SpriteRenderer>(true))
      renderer->set_sortingOrder(renderer->sortingOrder() + kFlightSortingRaise);
    for (engine::Collider* collider : copy->GetComponentsInChildren<engine::Collider>(true))
      collider->set_enabled(false);
  }

  const engine::Vector3 startPos = source->position();
  engine::Vector3 endPos = customerTransform->position() + engine::Vector3{0, kAboveCustomer, 0};
  if (productId >= 0 && CustomerHandler::instance()) {
    if (engine::Transform* callout = CalloutFor(customerTransform.get(), productId)) endPos = callout->position();
  }

  float t = 0;
  const float duration = std::max(engine::Vector3::Distance(startPos, endPos) / kFlightSpeed, kMinFlightSeconds);
  while (t < duration) {
    if (engine::GameObject* copy = flyObj.get())
      copy->transform()->set_position(Lerp(startPos, endPos, std::clamp(t / duration, 0.0f, 1.0f)));
    t += engine::Time::deltaTime();
    co_yield nullptr;
  }
  if (engine::GameObject* copy = flyObj.get()) copy->transform()->set_position(endPos);

  // The serve, only to the customer the product was reserved for.
  engine::Transform* reservedCustomer = CharacterShowing(customerTransform.get(), request.CustomerDetailsId);
  matched = false;
  if (itemToServe && reservedCustomer == customerTransform.get()) {
    try {
      CheckProduct(customerTransform.get(), itemToServe.get(), productId);
    } catch (const std::exception& e) {
      engine::Log::Error("[KitchenManager] CheckProduct threw during tap-serve fly delivery (productId=" +
                         std::to_string(productId) + "): " + e.what());
    } catch (...) {
      engine::Log::Error("[KitchenManager] CheckProduct threw during tap-serve fly delivery (productId=" +
                         std::to_string(productId) + "): unknown exception");
    }
  }
  const bool served = matched;

  // Clean-up, whatever the serve did.
  if (flyObj) engine::Destroy(flyObj);
  for (const auto& renderer : renderersToRestore)
    if (renderer) renderer->set_enabled(true);
  // A served cup's dispenser stays untouchable until its next fill.
  engine::Transform* keptOff = served && servedBeverageDispenser ? servedBeverageDispenser->transform() : nullptr;
  for (const auto& collider : collidersToRestore) {
    if (!collider) continue;
    if (keptOff && collider->transform()->IsChildOf(keptOff)) continue;
    collider->set_enabled(true);
  }
  if (productId >= 0) {
    if (engine::Transform* holder = CharacterShowing(customerTransform.get(), request.CustomerDetailsId))
      CustomerHandler::ReleaseCustomerProductTapReservation(holder, productId);
  }
  EnablePlateParticle();
  if (productId == Products::SpecialItem2) {
    if (InGameState* screen = InGameState::instance()) screen->EnableRefillPlusButton();
    if (Global::SI_2_Count() <= 0) {
      SpecialItem2* tray = SpecialItem2::instance();
      if (tray && !tray->shadowObj.empty() && tray->shadowObj[0]) tray->shadowObj[0]->SetActive(false);
    }
  }
  matched = false;
}
