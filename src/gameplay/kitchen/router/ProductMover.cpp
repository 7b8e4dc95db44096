/*
 * Routes a touch on a kitchen item to the kitchen of the current street. Kitchens enter themselves
 * in a table by street id; each touch phase asks Route for a target and, when there is one, calls
 * its matching handler. An open mini store or result screen blocks the touch, as does a street
 * with no kitchen to answer. The ray helpers at the end find which object lies under the pointer
 * or under a carried item.
 */
#include "gameplay/kitchen/router/ProductMover.h"

#include <array>

#include "app/menusystem/MenuSystem.h"
#include "engine/input/Input.h"
#include "state/global/Global.h"

namespace {

constexpr int kLastNumberedStreet = 20;

// Indexed by street id 0..24; the gaps (21 to 23) stay null.
std::array<TouchKitchen*, TouchKitchens::kFestivalTruck + 1>& Table() {
  // Built on first call, so a kitchen may register before this file's own globals are set up;
  // every slot starts null.
  static std::array<TouchKitchen*, TouchKitchens::kFestivalTruck + 1> table{};
  return table;
}

bool MiniStoreOpen() {
  MenuSystem* menus = MenuSystem::instance();
  return menus != nullptr && engine::ShownSelf(menus->miniStoreOuterBG.get());
}

}  // namespace

bool TouchKitchens::Dispatches(int street) {
  return (street >= 0 && street <= kLastNumberedStreet) || street == kFestivalTruck;
}

// The last kitchen registered for a street wins. An id outside the table, such as 22, is refused
// with false, which also keeps the index in bounds.
bool TouchKitchens::Register(int street, TouchKitchen* kitchen) {
  if (!Dispatches(street)) return false;
  Table()[static_cast<size_t>(street)] = kitchen;
  return true;
}

void TouchKitchens::Unregister(int street, TouchKitchen* kitchen) {
  if (!Dispatches(street)) return;
  auto& slot = Table()[static_cast<size_t>(street)];
  // Clears the slot only for its present holder: if kitchen B registered before kitchen A left,
  // A's call must not remove B.
  if (slot == kitchen) slot = nullptr;
}

TouchKitchen* TouchKitchens::Find(int street) {
  return Dispatches(street) ? Table()[static_cast<size_t>(street)] : nullptr;
}

void TouchKitchens::ResetForTests() { Table().fill(nullptr); }

TouchKitchen* ProductMover::Route() const {
  // The mini store covers the kitchen on every street, also on ids that
  // dispatch nowhere, so it is asked first.
  if (MiniStoreOpen()) return nullptr;
  const int street = Global::cityID;
  if (!TouchKitchens::Dispatches(street)) return nullptr;

  TouchKitchen* target = nullptr;
  const TouchKitchen* screenOwner = nullptr;
  // On this street the touch goes to the item's own kitchen, while the result screen is looked up
  // on the registered one.
  if (street == TouchKitchens::kPastaStreet) {
    // An item placed without its kitchen reference does not react.
    target = dynamic_cast<TouchKitchen*>(KitchenManager.get());
    if (target == nullptr) return nullptr;
    // The live instance owns the result screen; without one registered the
    // item's own kitchen is the only one there is.
    screenOwner = TouchKitchens::Find(street);
    if (screenOwner == nullptr) screenOwner = target;
  } else {
    target = TouchKitchens::Find(street);
    if (target == nullptr) return nullptr;
    screenOwner = target;
  }
  if (engine::ShownSelf(screenOwner->resultScreen())) return nullptr;
  return target;
}

void ProductMover::Forward(Phase phase) const {
  // Asked afresh for each phase, so a kitchen can get a Down without its Up when a screen opens in
  // between.
  TouchKitchen* kitchen = Route();
  if (kitchen == nullptr) return;
  switch (phase) {
    case Phase::Down:
      kitchen->OnMouseDownCustom();
      break;
    case Phase::Drag:
      kitchen->OnMouseDragCustom();
      break;
    case Phase::Up:
      kitchen->OnMouseUpCustom();
      break;
  }
}

void ProductMover::OnMouseDown() { Forward(Phase::Down); }
void ProductMover::OnMouseDrag() { Forward(Phase::Drag); }
void ProductMover::OnMouseUp() { Forward(Phase::Up); }

std::optional<engine::Vector3> KitchenPointerRay::PointerWorld() {
  engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return std::nullopt;
  return camera->ScreenToWorldPoint(engine::Input::mousePosition());
}

engine::Ray KitchenPointerRay::At(engine::Vector2 worldXY) {
  return engine::Ray{engine::Vector3{worldXY.x, worldXY.y, kDepth}, engine::Vector3{0, 0, 1}};
}

engine::GameObject* KitchenPointerRay::HitAt(engine::Vector2 worldXY, const engine::GameObject* ignoreTree) {
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(At(worldXY), hit, engine::Mathf::Infinity, engine::Physics::DefaultRaycastLayers,
                                ignoreTree))
    return nullptr;
  return hit.gameObject();
}

engine::GameObject* KitchenPointerRay::HitUnderItem(const engine::GameObject* item, engine::RaycastHit& hit,
                                                    float maxDistance) {
  // Cleared first, so a caller reusing the record finds no earlier hit after a null return.
  hit = engine::RaycastHit{};
  if (!engine::IsAlive(item)) return nullptr;
  const engine::Vector3 at = item->transform()->position();
  // The item is passed as the tree to ignore, since it lies at the very point being probed.
  if (!engine::Physics::Raycast(At({at.x, at.y}), hit, maxDistance, engine::Physics::DefaultRaycastLayers, item))
    return nullptr;
  return hit.gameObject();
}

engine::GameObject* KitchenPointerRay::HitUnderPointer(const engine::GameObject* ignoreTree) {
  auto world = PointerWorld();
  if (!world) return nullptr;
  return HitAt(engine::Vector2{world->x, world->y}, ignoreTree);
}
