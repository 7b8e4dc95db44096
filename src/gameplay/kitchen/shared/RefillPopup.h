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

#include <string>

namespace engine {
class GameObject;
}

namespace streetkitchen {

// Nothing without a level screen or its popup. A price the refills cannot
// give leaves the price label's text as it is.
void OpenSpecialItemRefillPopup(engine::GameObject* kitchenRefillIcon);

// The release's part in it, `hitName` being what the lifted finger is over:
// anywhere but on the popup ("Refill_Popup") an open popup closes unbought;
// over the kitchen's refill icon `iconName`, after a touch-down on that icon
// (`refillButtonPressed`), the popup opens. The press is used up by this
// release either way, so a later touch that starts elsewhere and ends over
// the icon opens nothing.
//
//   streetkitchen::RefillPopupOnRelease(isRefillButtonPressed, hit->name(), "RefillCookiesButton",
//                                       refillSpecialItem.get());
void RefillPopupOnRelease(bool& refillButtonPressed, const std::string& hitName, const char* iconName,
                          engine::GameObject* kitchenRefillIcon);

}  // namespace streetkitchen
