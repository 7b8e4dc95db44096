#include "gameplay/kitchen/tapserve/TapServeFlight.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/plates/PlateDetails.h"

namespace streetkitchen {

namespace {

// World units per second of a flying copy; a flight lasts at least kMinFlightSeconds.
constexpr float kFlightSpeed = 30.0f;
constexpr float kMinFlightSeconds = 0.1f;
// The flying copy draws this many orders above its source.
constexpr int kFlightSortingRaise = 20;
constexpr const char* kFlyItemName = "TapServe_FlyItem";

}  // namespace

// What a flight has to put back, however it ends: landed, failed, or stopped
// with the kitchen's reset or the scene. Not file-local: FlyTapServe holds one
// across its waits, and g++ wants what a routine holds to have a name outside
// the file.
struct FlightCleanUp {
  engine::Ref<engine::Behaviour> kitchen;
  int* inFlightCount = nullptr;
  engine::Ref<engine::GameObject> flyObj;
  std::vector<engine::Ref<engine::SpriteRenderer>> renderersToRestore;
  std::vector<engine::Ref<engine::Collider>> collidersToRestore;
  // Colliders on or under this stay off (a served drink's dispenser).
  engine::Ref<engine::Transform> keptOff;
  TapServeDeliveryRequest request;

  FlightCleanUp() = default;
  FlightCleanUp(const FlightCleanUp&) = delete;
  FlightCleanUp& operator=(const FlightCleanUp&) = delete;
  ~FlightCleanUp() {
    Restore();
    if (kitchen && inFlightCount != nullptr) *inFlightCount = std::max(0, *inFlightCount - 1);
  }
  // Everything but the count; runs once.
  void Restore() {
    if (restored) return;
    restored = true;
    if (flyObj) engine::Destroy(flyObj);
    for (const auto& renderer : renderersToRestore)
      if (renderer) renderer->set_enabled(true);
    for (const auto& collider : collidersToRestore) {
      if (!collider) continue;
      if (keptOff && collider->transform()->IsChildOf(keptOff.get())) continue;
      collider->set_enabled(true);
    }
    TapServePerCustomerQueue::ReleaseReservation(request);
  }
  bool restored = false;
};

engine::Routine FlyTapServe(engine::Behaviour& kitchen, int& inFlightCount, bool& matched,
                            TapServeDeliveryRequest request, TapServeFlightSteps steps) {
  const engine::Ref<engine::Transform> itemToServe = request.Item;
  const engine::Ref<engine::Transform> customerTransform = request.Customer;
  const int productId = request.ProductId;
  if (!itemToServe || !customerTransform) co_return;

  const engine::Ref<engine::Behaviour> self(&kitchen);
  ++inFlightCount;
  FlightCleanUp cleanUp;
  cleanUp.kitchen = self;
  cleanUp.inFlightCount = &inFlightCount;
  cleanUp.request = request;

  // A dish flies with its plate.
  engine::Transform* source = itemToServe.get();
  if (engine::Transform* parent = source->parent(); parent && parent->GetComponent<PlateDetails>()) source = parent;

  BeverageDispenser* dispenser = itemToServe->GetComponent<BeverageDispenser>();
  if (!dispenser) dispenser = source->GetComponent<BeverageDispenser>();
  if (!dispenser) dispenser = source->GetComponentInChildren<BeverageDispenser>(true);
  const engine::Ref<BeverageDispenser> servedBeverageDispenser(dispenser);

  cleanUp.flyObj = engine::Instantiate(source->gameObject(), source->position(), source->rotation());

  // The source vanishes and cannot be touched while its copy flies.
  for (engine::SpriteRenderer* renderer : source->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    if (!renderer->enabled()) continue;
    cleanUp.renderersToRestore.emplace_back(renderer);
    renderer->set_enabled(false);
  }
  for (engine::Collider* collider : source->gameObject()->GetComponentsInChildren<engine::Collider>(true)) {
    if (!collider->enabled()) continue;
    cleanUp.collidersToRestore.emplace_back(collider);
    collider->set_enabled(false);
  }

  // The flying copy takes no touches, so a station under its path can still be tapped.
  engine::Vector3 startScale{1, 1, 1};
  if (engine::GameObject* copy = cleanUp.flyObj.get()) {
    copy->set_name(kFlyItemName);
    for (engine::SpriteRenderer* renderer : copy->GetComponentsInChildren<engine::SpriteRenderer>(true))
      renderer->set_sortingOrder(renderer->sortingOrder() + kFlightSortingRaise);
    for (engine::Collider* collider : copy->GetComponentsInChildren<engine::Collider>(true))
      collider->set_enabled(false);
    startScale = copy->transform()->localScale();
  }

  const engine::Vector3 startPos = source->position();
  // A customer gone on the way (the scene let it go) leaves the copy heading
  // for where it was last seen; the serve is then skipped.
  engine::Vector3 endPos = startPos;
  const std::function<engine::Vector3()> endPoint = [&steps, &customerTransform, productId, &endPos] {
    if (!steps.endPosition || !customerTransform) return endPos;
    return steps.endPosition(customerTransform.get(), productId);
  };
  const float targetScale =
      steps.targetScale ? steps.targetScale(customerTransform.get(), productId, startScale.x) : startScale.x;
  const bool scales = static_cast<bool>(steps.targetScale);
  endPos = endPoint();

  float t = 0;
  const float duration = std::max(engine::Vector3::Distance(startPos, endPos) / kFlightSpeed, kMinFlightSeconds);
  while (t < duration) {
    if (steps.followCustomer) endPos = endPoint();
    const float k = std::clamp(t / duration, 0.0f, 1.0f);
    if (engine::GameObject* copy = cleanUp.flyObj.get()) {
      copy->transform()->set_position(startPos + (endPos - startPos) * k);
      if (scales) {
        const float s = startScale.x + (targetScale - startScale.x) * k;
        copy->transform()->set_localScale({s, s, startScale.z});
      }
    }
    t += engine::Time::deltaTime();
    co_yield nullptr;
  }
  if (steps.followCustomer) endPos = endPoint();
  if (engine::GameObject* copy = cleanUp.flyObj.get()) {
    copy->transform()->set_position(endPos);
    if (scales) copy->transform()->set_localScale({targetScale, targetScale, startScale.z});
  }

  // The serve, only to the customer the product was reserved for.
  engine::Transform* reservedCustomer = TapServePerCustomerQueue::CharacterShowing(request);
  matched = false;
  if (itemToServe && customerTransform && reservedCustomer == customerTransform.get() && steps.serve) {
    const std::string failed =
        std::string("[") + steps.kitchenName +
        "] CheckProduct threw during tap-serve fly delivery (productId=" + std::to_string(productId) + "): ";
    try {
      steps.serve(customerTransform.get(), itemToServe.get(), productId);
    } catch (const std::exception& e) {
      engine::Log::Error(failed + e.what());
    } catch (...) {
      engine::Log::Error(failed + "unknown exception");
    }
  }
  if (!self) co_return;  // the serve ended the scene; the clean-up touches only what still exists
  if (matched && servedBeverageDispenser) cleanUp.keptOff = servedBeverageDispenser->transform();
  cleanUp.Restore();
  if (steps.afterLanding) steps.afterLanding(productId);
  if (self) matched = false;
}

bool TryTapServeProduct(TapServePerCustomerQueue& queue, engine::Transform* item, int productID) {
  if (productID < 0 || !engine::IsAlive(item)) return false;
  engine::Transform* customer = CustomerHandler::GetFirstCustomerForProduct(productID);
  if (!customer || !CustomerHandler::ReserveCustomerProductForTapServe(customer, productID)) return false;
  if (queue.TryEnqueue(item, customer, productID)) return true;
  CustomerHandler::ReleaseCustomerProductTapReservation(customer, productID);
  return false;
}

}  // namespace streetkitchen
