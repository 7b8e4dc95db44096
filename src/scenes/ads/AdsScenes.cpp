/*
 * Both entry points run the same three builders and differ only in the AdSceneKind they pass,
 * which decides what each builder adds to the scene.
 */
#include "scenes/ads/AdsScenes.h"

#include "scenes/ads/AdButtonViews.h"
#include "scenes/ads/CappedTvViews.h"
#include "scenes/ads/NoAdsViews.h"

namespace adsscene {

void AddAdsToMenuScene(engine::GameObject* hostObject, MenuSystem* host, engine::GameObject* menuHUD) {
  AddAdManagerViews(hostObject, host, menuHUD, AdSceneKind::Menu);
  AddCappedTvViews(hostObject, menuHUD, AdSceneKind::Menu);
  AddNoAdsViews(hostObject, menuHUD, AdSceneKind::Menu);
}

void AddAdsToStreetScene(engine::GameObject* hostObject, MenuSystem* host, engine::GameObject* levelHUD) {
  AddAdManagerViews(hostObject, host, levelHUD, AdSceneKind::Street);
  // For Street this adds nothing: AddCappedTvViews returns early unless the kind is Menu.
  AddCappedTvViews(hostObject, levelHUD, AdSceneKind::Street);
  AddNoAdsViews(hostObject, levelHUD, AdSceneKind::Street);
}

}  // namespace adsscene
