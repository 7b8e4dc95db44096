#pragma once
// The scene's ad manager and its ad buttons (the result screen's earnings
// booster, the store's free coins, the casino's free spin, the exterior
// speed-up).
// Built when first shown, not when the scene loads.

#include "scenes/ads/AdsScenes.h"

namespace adsscene {

void AddAdManagerViews(engine::GameObject* hostObject, MenuSystem* host, engine::GameObject* hud, AdSceneKind kind);

}  // namespace adsscene
