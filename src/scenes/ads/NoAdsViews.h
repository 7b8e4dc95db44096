#pragma once
// The no-ads offer's popups and its HUD icon (the store's no-ads slots are
// the store panel's: scenes/store/NoAdsSlotViews.h). Built when first shown,
// not when the scene loads.

#include "scenes/ads/AdsScenes.h"

namespace adsscene {

void AddNoAdsViews(engine::GameObject* hostObject, engine::GameObject* hud, AdSceneKind kind);

}  // namespace adsscene
