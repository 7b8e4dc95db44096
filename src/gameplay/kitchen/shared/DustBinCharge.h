#pragma once
// What a throw into a street kitchen's dust bin costs, the same on every
// street; which items a bin takes and how their stations reset stay with
// each kitchen.
//
//   void PizzaKitchenManager::HandleDustBin() {
//     if (selectedObject) {
//       streetkitchen::BeginThrow();
//       wrongDelivery = false;
//       ... by the held item's name:
//       streetkitchen::ChargeDiscard(scoreDeduction.get(), scoreDeductionAnimator.get(), price);
//     }
//     streetkitchen::CheckDiscardAchievements();
//   }
//
// Main thread only.

#include "app/sound/SoundState.h"

namespace contracts {
class ChefEvent;
}

namespace engine {
class Animator;
namespace ui {
class Text;
}
}  // namespace engine

namespace streetkitchen {

// The opening of a throw: in super-chef mode a like is lost (1 in the mode
// types 0 to 2, 0 in any other) and the minus-likes animation plays; then
// the bin's sound.
void BeginThrow(SoundState sound = SoundState::SFX_DUST_BIN_DUMP);
// The same for a street whose chef event is another: while `inMode` (the
// event's mode is played) `event` loses the like and plays the animation.
void BeginThrow(bool inMode, contracts::ChefEvent& event, SoundState sound = SoundState::SFX_DUST_BIN_DUMP);

// A discard counted: thrown while the level has earned nothing yet (fewer
// than 1 coin collected), Global::isDishDumpInDustbinWhileEarningZero is set
// and its achievement checked; Global::discardDishesIntoDustbinInALevel + 1.
void CountDiscard();

// The deduction of `value` coins: the label shows "-" and the value, its
// animator gets "DeductTrigger", and the value is added to the pending
// deduction GameManager::coinsLost, which GameManager takes off the level's
// coins at its next frame. Added, not set: two throws before that frame are
// both paid. A value below 0 (a bad price record) deducts 0. A missing label
// or animator is skipped.
void ShowDeduction(engine::ui::Text* scoreDeduction, engine::Animator* scoreDeductionAnimator, int value);

// CountDiscard, then ShowDeduction: the charge of one thrown item.
void ChargeDiscard(engine::ui::Text* scoreDeduction, engine::Animator* scoreDeductionAnimator, int value);

// A street kitchen's throw begun: BeginThrow and the kitchen's
// wrongDelivery cleared. The answer charges a price on the kitchen's own
// deduction label and animator (ChargeDiscard).
//
//   auto charge = streetkitchen::BeginKitchenThrow(k);
//   charge(streetkitchen::IngredientPrice(K::kStreet, entry));
template <class Kitchen>
auto BeginKitchenThrow(Kitchen& k) {
  BeginThrow();
  k.wrongDelivery = false;
  return [&k](int price) { ChargeDiscard(k.scoreDeduction.get(), k.scoreDeductionAnimator.get(), price); };
}

// What a thrown ingredient costs: its price at the level bought
// (price[upgradeLevel]), also in super-chef mode where the names read level
// 3; 0 without a record.
int IngredientPrice(int street, int entry);

// The achievement checks that close every call of a bin, also with nothing
// held: discard10DishesIntoTheRecycleBinInOneLevel, custom and game services.
void CheckDiscardAchievements();

}  // namespace streetkitchen
