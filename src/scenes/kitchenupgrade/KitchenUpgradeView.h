#pragma once
// The object tree of the kitchen upgrade screen: two tab buttons (equipment,
// ingredients) with their "!" badges, each tab's page with a grid of row
// cards that scrolls sideways (picture, name, lock with its unlock level,
// info and description texts, level marks, the buy button with its coin and
// gem prices, the experience reward, the affordable and never-upgraded
// marks, the maxed mark, the upgrade effect, and on product cards the
// special item's unlock and refill prices), the back, next and store
// buttons, the lesson's row panel, every row's install countdown, the
// auto-cooker's card with its information popup, and the popup of items
// delivered on the level map. BuildKitchenUpgradeView creates the objects
// hidden in the active scene; AddKitchenUpgradeScreen adds the wired screen
// component, its install timers and its auto-cooker offers to the screen
// host's object.
//
// Each grid holds the most items of a kind a street has (12); the screen
// shows the rows its street has records for, each with the picture its
// street's kitchen draws the item with (resources/UpgradeScreens/
// KitchenItemPictures.tsv, bound on entering the screen). Layout:
// landscape, reference resolution 1280 x 720.

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "progression/upgrades/kitchen_screen/UpgradeMenuState.h"
#include "progression/upgrades/kitchen_timers/UpgradeTimerViews.h"

namespace kitchenupgradescene {

inline constexpr const char* kKitchenUpgradeCanvasName = "Canvas_KitchenUpgrade";
// Over the maps (5 and 6) and a street's result, below the menu HUD (10).
inline constexpr int kKitchenUpgradeSortingOrder = 7;
inline constexpr int kRowCount = UpgradeManager::kNewCitiesItems;
inline constexpr int kLevelMarks = 5;
inline constexpr const char* kItemDeliveryCanvasName = "Canvas_ItemDelivery";
// The delivery popup shows over the level map and the screen's HUD.
inline constexpr int kDeliveryAboveScreen = 5;

// Builds the objects and hands them to `screen`, the buttons wired to it; a
// street scene puts the canvas over its level and result (sortingOrder).
void BuildKitchenUpgradeView(UpgradeMenuState& screen, int sortingOrder = kKitchenUpgradeSortingOrder);

// Adds the screen to the host's object, wired, its objects and the delivery
// popup made now or when the screen is first opened (`made`); returns it for
// the host's list of screens. Until its objects are made the install timers
// and the auto-cooker offers work without the rows.
UpgradeMenuState* AddKitchenUpgradeScreen(engine::GameObject* hostObject,
                                          int sortingOrder = kKitchenUpgradeSortingOrder,
                                          ScreenObjects made = ScreenObjects::MadeWithScene);

// Makes the delivery popup of a screen whose objects are made when it is
// first opened now, with the scene: where a popup queue gathers its entries
// as the scene loads (the main menu's), a delivery that came while the
// screen was away still gets its turn on the maps.
void AddItemDeliveryPopupNow(UpgradeMenuState& screen, int sortingOrder = kKitchenUpgradeSortingOrder);

// The item-delivery popup on its own canvas, hidden; its close and collect
// buttons open the kitchen upgrade screen.
UpgradeItemDeliveryPopUp* BuildItemDeliveryPopup(int sortingOrder);

// A "!" on a button outside the screen (the level map's upgrade button) that
// the screen's refresh shows while anything on either tab can be bought.
void AddOutsideBadge(UpgradeMenuState& screen, engine::ui::Button* button);

// The street auto-cookers' icons on the same button (hidden), handed to the
// screen's icon fields; the screen's refresh shows the current street's
// while its offer is open and the gems cover it.
void AddAutoCookerNotifyIcons(UpgradeMenuState& screen, engine::ui::Button* button);

}  // namespace kitchenupgradescene
