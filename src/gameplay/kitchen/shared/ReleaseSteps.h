#pragma once
// The steps every street's release decision shares, as the base of the
// street's own `Release` (the one streetkitchen::DecideRelease drives): a
// tap answers only the street's refill button, and what no row places flies
// home.
//
//   class Release : public streetkitchen::ReleaseSteps<K> {
//    public:
//     explicit Release(K& kitchen) : ReleaseSteps(kitchen, "CupCakeRefillButton") {}
//     void Dragged(engine::GameObject* hit);
//   };
//
// Main thread only.

#include "engine/core/GameObject.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/KitchenStep.h"
#include "gameplay/kitchen/shared/RefillPopup.h"

namespace streetkitchen {

template <class Kitchen>
class ReleaseSteps : public KitchenStep<Kitchen> {
 public:
  // `refillButton`: the name of the street's refill button (a string literal).
  ReleaseSteps(Kitchen& kitchen, const char* refillButton)
      : KitchenStep<Kitchen>(kitchen), refillButton_(refillButton) {}

  // A release over the refill button opens the refill popup when the press
  // began on it (RefillPopupOnRelease); the press is this touch's only.
  void TapHit(const engine::GameObject* hit) {
    RefillPopupOnRelease(k_.isRefillButtonPressed, hit->name(), refillButton_, k_.refillSpecialItem.get());
  }
  // The held copy flies home (SendCopyBack).
  void SendBack() { SendCopyBack(k_); }

 protected:
  using KitchenStep<Kitchen>::k_;

 private:
  const char* refillButton_;
};

}  // namespace streetkitchen
