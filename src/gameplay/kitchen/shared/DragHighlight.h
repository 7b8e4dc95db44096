#pragma once
// What a street kitchen's drag shows under the dragged item, the same on
// every street: the dust bin's lid opens over the bin, and over a customer
// the order callouts that match the item grow (the kitchen's own
// CheckProductDelivery) together with the customer's figure; off the
// customer everything shrinks back.
//
//   streetkitchen::SetDustBinLid(dustbin.get(), hit);
//   streetkitchen::HighlightCustomersUnderDrag(*this, hit, held, /*places=*/8);
//
// The kitchen keeps, under the game's names, `scaleCustomers` (one record per
// counter place "Customer1", "Customer2", ...), `customerScaledObj`,
// `scaledObj`, CheckProductDelivery(customer, item) and
// ResetCustomerOrderScale(). Main thread only.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "gameplay/kitchen/shared/KitchenRecords.h"

namespace streetkitchen {

// The lid follows what lies under the item: "open" shown exactly over the
// object named "DustBin", "close" anywhere else; over nothing it stays.
inline void SetDustBinLid(engine::GameObject* dustbin, const engine::GameObject* hit) {
  if (hit == nullptr || !engine::IsAlive(dustbin)) return;
  const bool overBin = hit->name() == "DustBin";
  if (engine::Transform* open = dustbin->transform()->Find("open")) open->gameObject()->SetActive(overBin);
  if (engine::Transform* close = dustbin->transform()->Find("close")) close->gameObject()->SetActive(!overBin);
}

// How many pixels the dragged item rides above the finger: the kitchen's
// offsetY under a finger, so the finger does not hide it; none under a mouse
// pointer, which hides nothing: the drop is decided under the item, so there
// it is decided where the player points.
inline float HeldLift(float offsetY) {
  return engine::Input::pointerDevice() == engine::PointerDevice::Mouse ? 0.0f : offsetY;
}

// Every customer figure back at its resting size.
inline void RestoreCustomerFigures(std::vector<ScaleCustomers>& scaleCustomers) {
  for (ScaleCustomers& place : scaleCustomers)
    if (engine::Transform* figure = place.customerobj.get())
      figure->set_localScale({place.originalScaleX, place.originalScaleY, 1});
}

// An order callout under a matching item grows by `factor` in x and y, kept
// between `low` and `high`; z stays. Called again while the item rests there,
// it keeps growing up to `high`.
inline void GrowCallout(engine::Transform* callout, float factor, float low, float high) {
  const engine::Vector3 s = callout->localScale();
  callout->set_localScale({std::clamp(s.x * factor, low, high), std::clamp(s.y * factor, low, high), s.z});
}

// How much a customer figure grows under a matching item: the front places
// (1 to 3) stand nearer and need less to stand out.
inline float FigureGrowth(int place) { return place < 3 ? 0.005f : 0.015f; }

// The customer highlight of one drag frame, for the object `hit` under the
// held item; nothing when nothing is under it. `places` counter places are
// named "Customer1" to "Customer<places>"; the figure at place index i grows
// by growth(i), a street's own measure.
template <class Kitchen>
void HighlightCustomersUnderDrag(Kitchen& k, engine::GameObject* hit, engine::GameObject* held, int places,
                                 float (*growth)(int place) = &FigureGrowth) {
  if (hit == nullptr) return;
  const std::string& name = hit->name();
  if (name.find("Customer") != std::string::npos) {
    k.ResetCustomerOrderScale();
    RestoreCustomerFigures(k.scaleCustomers);
    k.scaledObj = k.CheckProductDelivery(hit, held);
    if (!k.scaledObj.objTransform || !k.scaledObj.isScaleCustomer) return;
    for (int place = 0; place < places && place < static_cast<int>(k.scaleCustomers.size()); ++place) {
      if (name != "Customer" + std::to_string(place + 1)) continue;
      ScaleCustomers& entry = k.scaleCustomers[static_cast<size_t>(place)];
      engine::Transform* figure = entry.customerobj.get();
      if (figure == nullptr) return;
      const float added = growth(place);
      figure->set_localScale({entry.originalScaleX + added, entry.originalScaleY + added, 1});
      k.customerScaledObj = figure;
      return;
    }
    return;
  }
  engine::Transform* callout = k.scaledObj.objTransform.get();
  if (callout == nullptr) return;
  callout->set_localScale({k.scaledObj.originalScale, k.scaledObj.originalScale, callout->localScale().z});
  k.ResetCustomerOrderScale();
  if (k.customerScaledObj) {
    RestoreCustomerFigures(k.scaleCustomers);
    k.customerScaledObj = nullptr;
  }
  k.scaledObj = ScaledDeliveryItems{};
}

}  // namespace streetkitchen
