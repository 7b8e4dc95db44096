/*
 * Puts the store's parts on a scene: the state from AddStoreScreen goes onto the host's list, then
 * the views that scene needs join the same host object.
 */
#include "scenes/store/StoreScenes.h"

#include "app/menusystem/MenuSystem.h"
#include "scenes/store/FreeRewardViews.h"
#include "scenes/store/MiniStoreViews.h"
#include "scenes/store/OfferViews.h"
#include "scenes/store/StoreScreenView.h"

namespace storescene {

namespace {

// With a null host the state stays on its object but joins no list.
void AddScreen(MenuSystem* host, MenuState* screen) {
  if (host && screen) host->states.emplace_back(screen);
}

}  // namespace

void AddStoreToMenuScene(engine::GameObject* hostObject, MenuSystem* host, engine::GameObject* menuHUD) {
  AddScreen(host, AddStoreScreen(hostObject, menuHUD, StoreSceneKind::Menu));
  AddServerOfferViews(hostObject, menuHUD);
  AddStreetPurchaseView(hostObject);
}

void AddStoreToStreetScene(engine::GameObject* hostObject, MenuSystem* host, engine::GameObject* levelHUD) {
  AddScreen(host, AddStoreScreen(hostObject, levelHUD, StoreSceneKind::Street));
  AddMiniStoreView(hostObject);
}

}  // namespace storescene
