#include "scenes/store/PackSlotViews.h"

#include "engine/core/GameObject.h"
#include "services/store/slots/PackSlots.h"

namespace storescene {

namespace {

template <typename Slot>
Slot* Template(engine::Transform* parent, const char* name) {
  engine::GameObject* slot = engine::GameObject::Create(name);
  if (parent) slot->transform()->SetParent(parent, false);
  slot->SetActive(false);
  return slot->AddComponent<Slot>();
}

}  // namespace

store::slots::IAPSlotData* BuildPackSlot(engine::Transform* parent) {
  return Template<store::slots::IAPSlotData>(parent, "IAPSlot");
}
store::slots::IAPComboSlotData* BuildComboSlot(engine::Transform* parent) {
  return Template<store::slots::IAPComboSlotData>(parent, "IAPComboSlot");
}
store::slots::IAPSpecialComboSlotData* BuildSpecialSlot(engine::Transform* parent) {
  return Template<store::slots::IAPSpecialComboSlotData>(parent, "IAPSpecialComboSlot");
}

}  // namespace storescene
