#pragma once
// The hand of a street kitchen: the held item `selectedObject` and the scale
// bookkeeping every kitchen keeps beside it under the same names. A pick
// remembers the item's scale (scaleX, scaleY) and sets doScale; on the first
// frame that finds the item in the hand the kitchen's per-frame hook enlarges
// it once, by the kitchen's own rule for the item's name; whoever lets go of
// the item puts that scale back.
//
//   // touch down
//   streetkitchen::Hand::Of(*this).Pick(copy);
//   // the kitchen's per-frame hook
//   streetkitchen::Hand::Of(*this).EnlargeOnFirstFrame(&PizzaPickUpScale);
//   // the item is placed, served or thrown away
//   streetkitchen::Hand::Of(*this).Drop();
//
// A Hand is a view over the kitchen's own fields, made for one call.
// Main thread only.

#include <functional>
#include <span>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace streetkitchen {

// How a picked item changes size on its first frame in the hand.
struct PickUpScale {
  enum class Kind { Keep, Grow, Set, SetXY };
  Kind kind = Kind::Keep;
  // Grow: the factor on x and y (z kept). Set: the whole local scale.
  // SetXY: x and y of the local scale (z kept).
  engine::Vector3 value{1, 1, 1};

  static PickUpScale Keep() { return {}; }
  static PickUpScale Grow(float factor) { return {Kind::Grow, {factor, factor, 1}}; }
  static PickUpScale Set(engine::Vector3 scale) { return {Kind::Set, scale}; }
  static PickUpScale SetXY(float x, float y) { return {Kind::SetXY, {x, y, 1}}; }
};

// A kitchen's rule: the held item's name to the change it gets. Names embed
// the street's current upgrade levels, so a rule works them out at each call.
using PickUpScaleRule = std::function<PickUpScale(const std::string& heldName)>;

// One line of a rule written as a table of name tests: the held item's name
// contains `text`, is exactly `text`, or (Any) whatever it is.
struct PickUpByName {
  enum class Test { Contains, Is, Any };
  Test test;
  const char* text;
  PickUpScale change;

  bool Matches(const std::string& name) const;
};

// The rule of a table: the change of the first line that matches the name,
// in table order; Keep when none does. The table must outlive the rule.
//
//   static const streetkitchen::PickUpByName kPickUps[] = {
//       {Test::Is, "Slab(CloneStorage)", PickUpScale::SetXY(0.6f, 0.6f)},
//       {Test::Contains, "Slab", PickUpScale::SetXY(0.9f, 0.9f)},
//       {Test::Any, "", PickUpScale::Grow(1.75f)}};
//   streetkitchen::Hand::Of(*this).EnlargeOnFirstFrame(streetkitchen::PickUpByNames(kPickUps));
PickUpScaleRule PickUpByNames(std::span<const PickUpByName> table);

class Hand {
 public:
  Hand(engine::Ref<engine::GameObject>& selectedObject, bool& doScale, float& scaleX, float& scaleY)
      : selectedObject_(selectedObject), doScale_(doScale), scaleX_(scaleX), scaleY_(scaleY) {}

  // The hand of a kitchen that declares the four fields under the game's names.
  template <class Kitchen>
  static Hand Of(Kitchen& kitchen) {
    return Hand(kitchen.selectedObject, kitchen.doScale, kitchen.scaleX, kitchen.scaleY);
  }

  // `item` goes into the hand; its current local scale is what letting go
  // puts back. doScale is left as it is: letting go of the last item set it.
  void Pick(engine::GameObject* item);
  // scaleX and scaleY from `from`'s local scale (a copy taken from a source
  // remembers the source's scale).
  void RememberScale(const engine::Transform* from);

  // The once-per-pick enlargement: with an item in the hand and doScale set,
  // clears doScale and applies rule(item name). False when it did not run.
  bool EnlargeOnFirstFrame(const PickUpScaleRule& rule);

  // The held item's x and y scale back to scaleX and scaleY (z kept).
  // Nothing when the hand is empty.
  void RestoreScale();
  // The item stays where it is, at its remembered scale, and is no longer
  // held: doScale set, scaleX and scaleY 0. Runs also on an empty hand.
  void LetGo();
  // The held item is used up: its scale restored, destroyed, and the hand
  // let go. Nothing when the hand is empty.
  void Drop();

  engine::GameObject* held() const { return selectedObject_.get(); }

 private:
  void Clear();

  engine::Ref<engine::GameObject>& selectedObject_;
  bool& doScale_;
  float& scaleX_;
  float& scaleY_;
};

}  // namespace streetkitchen
