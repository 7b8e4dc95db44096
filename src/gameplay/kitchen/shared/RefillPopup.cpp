/*
 * Opens and dismisses the level screen's refill popup on behalf of a street kitchen. Each release
 * first spends the stored press, then dismisses a shown popup it did not land on, and last opens
 * the popup if the press and the release were both on the kitchen's icon.
 */
#include "gameplay/kitchen/shared/RefillPopup.h"

#include <optional>
#include <string>

#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "contracts/UpgradeRefills.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "gameplay/level/ingame/InGameState.h"
#include "state/global/Global.h"

namespace streetkitchen {

void OpenSpecialItemRefillPopup(engine::GameObject* kitchenRefillIcon) {
  InGameState* screen = InGameState::instance();
  engine::GameObject* popup = screen != nullptr ? screen->refillPopup.get() : nullptr;
  if (popup == nullptr) return;
  popup->SetActive(true);
  if (engine::Transform* anchor = screen->refillPopupPos.get())
    popup->transform()->set_localPosition(anchor->localPosition());
  engine::SetShown(screen->refillButton.get(), true);
  if (screen->refillButtonGemCostText) {
    if (std::optional<int> gems = contracts::Get<contracts::UpgradeRefills>().RefillPrice(Global::cityID))
      screen->refillButtonGemCostText->set_text(std::to_string(*gems));
  }
  // Reached only past the popup check, so without a popup the icon stays as it was.
  engine::SetShown(kitchenRefillIcon, false);
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
}

void RefillPopupOnRelease(bool& refillButtonPressed, const std::string& hitName, const char* iconName,
                          engine::GameObject* kitchenRefillIcon) {
  const bool pressed = refillButtonPressed;
  refillButtonPressed = false;
  InGameState* screen = InGameState::instance();
  if (screen != nullptr && hitName != "Refill_Popup" && engine::ShownSelf(screen->refillPopup.get()))
    screen->DisableRefillPopupNotPurchased();
  // Comes after the dismissal above: in the other order, a popup opened by this release would be
  // shown already and be dismissed at once, since the icon's name is not the popup's.
  if (pressed && hitName == iconName) OpenSpecialItemRefillPopup(kitchenRefillIcon);
}

}  // namespace streetkitchen
