#pragma once
// Puts the web shop's screens, the HUD onboarding step and the store slot on
// the main menu's scene. The screens and the slot are the art bundle's
// templates ("Canvas_XsollaRewards", "Canvas_CVPopup", "XsollaIAPPack"),
// registered here and copied when first shown.

#include <string_view>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class MenuSystem;
namespace store::screen {
class StoreUIHandler;
}

namespace webshopscene {

inline constexpr std::string_view kRewardScreenTemplate = "Canvas_XsollaRewards";
inline constexpr std::string_view kLoginRequiredTemplate = "Canvas_CVPopup";
inline constexpr std::string_view kStoreSlotTemplate = "XsollaIAPPack";
void RegisterWebShopTemplates();

void AddWebShopToMenuScene(engine::GameObject* hostObject, MenuSystem* host, engine::GameObject* menuHUD);

// The slot's row, first in the store's full list, with its handler and the
// slot's onboarding step on the view.
void AddWebShopStoreSlot(store::screen::StoreUIHandler& view, engine::Transform* list);

}  // namespace webshopscene
