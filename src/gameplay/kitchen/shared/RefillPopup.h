#pragma once
// The level screen's special-item refill popup, opened from a street
// kitchen's own refill icon (the empty tray's "+" button): the popup at its
// anchor, its buy button, the price of one refill at the item's bought level
// (whatever the game mode) and the tap sound; the kitchen's icon hides while
// the popup is up.
//
//   if (name == "TruffleRefillButton") streetkitchen::OpenSpecialItemRefillPopup(refillSpecialItem2.get());
//
// Main thread only.

namespace engine {
class GameObject;
}

namespace streetkitchen {

// Nothing without a level screen or its popup. A price the refills cannot
// give leaves the price label's text as it is.
void OpenSpecialItemRefillPopup(engine::GameObject* kitchenRefillIcon);

}  // namespace streetkitchen
