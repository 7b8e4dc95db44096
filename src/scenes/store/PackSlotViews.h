#pragma once
// The pack slot templates the store's sections copy, and the panel's pack
// lists view (IAPMenuUIElements).

namespace engine {
class Transform;
}
namespace store::slots {
class IAPSlotData;
class IAPComboSlotData;
class IAPSpecialComboSlotData;
}  // namespace store::slots

namespace storescene {

// Each builds a hidden template slot under the parent.
store::slots::IAPSlotData* BuildPackSlot(engine::Transform* parent);
store::slots::IAPComboSlotData* BuildComboSlot(engine::Transform* parent);
store::slots::IAPSpecialComboSlotData* BuildSpecialSlot(engine::Transform* parent);

}  // namespace storescene
