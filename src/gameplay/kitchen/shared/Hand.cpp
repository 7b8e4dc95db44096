/*
 * Works on the kitchen's own fields through references, so each change outlives the short-lived
 * Hand. Pick stores the item and its scale, EnlargeOnFirstFrame may then resize it once, and LetGo
 * or Drop puts the scale back and clears the fields for the next pick. The scale has to be
 * remembered before the resize, or the enlarged size would be what comes back.
 */
#include "gameplay/kitchen/shared/Hand.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace streetkitchen {

void Hand::Pick(engine::GameObject* item) {
  selectedObject_ = item;
  if (item != nullptr) RememberScale(item->transform());
}

void Hand::RememberScale(const engine::Transform* from) {
  if (from == nullptr) return;
  const engine::Vector3 s = from->localScale();
  scaleX_ = s.x;
  scaleY_ = s.y;
}

bool Hand::EnlargeOnFirstFrame(const PickUpScaleRule& rule) {
  engine::GameObject* item = held();
  if (item == nullptr || !doScale_) return false;
  // Cleared before the rule is asked, so a Keep uses up the pick's one turn too and still returns
  // true.
  doScale_ = false;
  const PickUpScale change = rule ? rule(item->name()) : PickUpScale::Keep();
  engine::Transform* t = item->transform();
  switch (change.kind) {
    case PickUpScale::Kind::Keep:
      break;
    // An item picked at scale 0.8 and grown by 1.75 becomes 1.4, while scaleX_ and scaleY_ hold
    // 0.8 for the way back.
    case PickUpScale::Kind::Grow: {
      const engine::Vector3 s = t->localScale();
      t->set_localScale({s.x * change.value.x, s.y * change.value.y, s.z});
      break;
    }
    case PickUpScale::Kind::Set:
      t->set_localScale(change.value);
      break;
    case PickUpScale::Kind::SetXY:
      t->set_localScale({change.value.x, change.value.y, t->localScale().z});
      break;
  }
  return true;
}

void Hand::RestoreScale() {
  engine::GameObject* item = held();
  if (item == nullptr) return;
  engine::Transform* t = item->transform();
  t->set_localScale({scaleX_, scaleY_, t->localScale().z});
}

void Hand::LetGo() {
  // Has to run before Clear, which empties the hand and zeroes the remembered scale.
  RestoreScale();
  Clear();
}

void Hand::Drop() {
  engine::GameObject* item = held();
  if (item == nullptr) return;
  RestoreScale();
  engine::Destroy(item);
  Clear();
}

void Hand::Clear() {
  doScale_ = true;
  scaleX_ = 0;
  scaleY_ = 0;
  selectedObject_ = nullptr;
}

bool PickUpByName::Matches(const std::string& name) const {
  switch (test) {
    case Test::Contains:
      return name.find(text) != std::string::npos;
    case Test::Is:
      return name == text;
    case Test::Any:
      return true;
  }
  return false;
}

PickUpScaleRule PickUpByNames(std::span<const PickUpByName> table) {
  return [table](const std::string& name) {
    // Narrow tests belong first: with Contains "Slab" ahead of Is "Slab(CloneStorage)", the second
    // line could never be reached.
    for (const PickUpByName& line : table)
      if (line.Matches(name)) return line.change;
    return PickUpScale::Keep();
  };
}

}  // namespace streetkitchen
