#pragma once
// The no-ads offer's popups, its HUD icon and the store's no-ads slots.
// Built when first shown, not when the scene loads.

#include "scenes/ads/AdsScenes.h"

namespace adsscene {

void AddNoAdsViews(engine::GameObject* hostObject, engine::GameObject* hud, AdSceneKind kind);

}  // namespace adsscene
