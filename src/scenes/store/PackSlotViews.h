#pragma once
// The pack slot templates the store's sections copy, and the panel's pack
// lists view (IAPMenuUIElements).

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace store::slots {
class IAPSlotData;
class IAPComboSlotData;
class IAPSpecialComboSlotData;
class IAPMenuUIElements;
}  // namespace store::slots

namespace storescene {

// The size of one slot of each kind, for the sections' layouts.
inline constexpr engine::Vector2 kPackSlotSize{200, 260};
inline constexpr engine::Vector2 kComboSlotSize{300, 260};
inline constexpr engine::Vector2 kSpecialSlotSize{300, 280};

// What a single pack slot's pictures show: the section's currency (or its
// boosters), five growing heaps for the pack's icon types 1 to 5.
enum class PackArt { Coins, Gems, Boosters };

// Each builds a hidden template slot under the parent; its buy button is
// "StoreBuy" until a fill names it after the pack.
store::slots::IAPSlotData* BuildPackSlot(engine::Transform* parent, PackArt art = PackArt::Coins);
store::slots::IAPComboSlotData* BuildComboSlot(engine::Transform* parent);
store::slots::IAPSpecialComboSlotData* BuildSpecialSlot(engine::Transform* parent);

// The store panel's pack lists: the lists component on the panel object,
// the special-offer grid ("StoreSpecialOffers", a scroll view the offer
// cascade fills through the component) at `at` of the parent, and the older
// packs' price lists that the store controller's price localisation writes
// (kept hidden: the older packs are not sold on this panel). Call once, when
// the panel is built.
store::slots::IAPMenuUIElements* BuildPackListsView(engine::GameObject* storePanel, engine::Transform* parent,
                                                    engine::Vector2 size, engine::Vector2 at = {});

}  // namespace storescene
