#pragma once
// Stations brought to a state on demand, on the kit's driven clock:
//
//   kitchenkit::StartBaking(*oven, "7,10,");        // as a pizza released on the slot
//   ASSERT_TRUE(RunUntil(kitchenkit::OvenReady(*oven)));
//   ASSERT_TRUE(RunUntil(kitchenkit::OvenBurnt(*oven)));   // left in, it burns
//
// The slot bakes and burns by its own clock (the level screen up, no lesson
// holding the timer). Header only: the test binary links the ovens.

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "gameplay/appliances/ovens/PizzaOven.h"
#include "gameplay/kitchen/plates/ProductManager.h"

namespace kitchenkit {

// The slot's item starts baking the composition `key` (ingredient ids, each
// followed by a comma), as when a pizza is released on the slot.
inline void StartBaking(PizzaOven& oven, const std::string& key) {
  oven.set_IsEmpty(false);
  if (oven.item) oven.item->gameObject()->SetActive(true);
  oven.startNow(nullptr, key);
}

inline ProductManager* OvenRecord(PizzaOven& oven) {
  return oven.item ? oven.item->GetComponent<ProductManager>() : nullptr;
}

// The slot's pizza is ready to take out.
inline std::function<bool()> OvenReady(PizzaOven& oven) {
  engine::Ref<PizzaOven> slot(&oven);
  return [slot] {
    PizzaOven* o = slot.get();
    ProductManager* record = o ? OvenRecord(*o) : nullptr;
    return o && !o->isBaking && record && record->isItemPrepared;
  };
}

// The slot's pizza burnt (it stopped counting and is no longer servable).
inline std::function<bool()> OvenBurnt(PizzaOven& oven) {
  engine::Ref<PizzaOven> slot(&oven);
  return [slot] {
    PizzaOven* o = slot.get();
    ProductManager* record = o ? OvenRecord(*o) : nullptr;
    return o && !o->isBaking && !o->updateNow && record && !record->isItemPrepared;
  };
}

}  // namespace kitchenkit
