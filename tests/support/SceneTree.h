#pragma once
// Lookups in a built scene's object tree for the scenes' tests: the objects
// of a list of transforms, a child by index, a parent, the ingredient an
// object carries.
//
// Header only; a binary that includes it links the appliances' items library.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"

namespace scenetree {

inline std::vector<engine::GameObject*> Objects(const std::vector<engine::Transform*>& list) {
  std::vector<engine::GameObject*> out;
  for (engine::Transform* t : list) out.push_back(t ? t->gameObject() : nullptr);
  return out;
}
// Child i, or null when there is none.
inline engine::GameObject* Child(engine::GameObject* parent, int i) {
  if (!parent || i >= parent->transform()->childCount()) return nullptr;
  return parent->transform()->GetChild(i)->gameObject();
}
inline engine::GameObject* Parent(engine::GameObject* go) {
  return go && go->transform()->parent() ? go->transform()->parent()->gameObject() : nullptr;
}
// The ingredient id the object carries; -1 for none.
inline int IdOf(engine::GameObject* go) {
  auto* d = go ? go->GetComponent<IngredientDetails>() : nullptr;
  return d ? d->ID : -1;
}

}  // namespace scenetree
