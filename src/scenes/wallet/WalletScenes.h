#pragma once
// Puts the partner wallet on the main menu's scene: its popup manager, the
// templates of its screens (named by the view table
// "Ridove/RidovePrefabNameSO"), and its D-Ized icon in its slot of the HUD's
// offers with the tutorial's pointing hand.

namespace engine {
class GameObject;
}

namespace walletscene {

void RegisterWalletTemplates();
void AddWalletToMenuScene(engine::GameObject* menuHUD);

}  // namespace walletscene
