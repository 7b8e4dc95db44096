#pragma once
// The capped TV's buttons and its next-ad popup.
// Built when first shown, not when the scene loads.

#include "scenes/ads/AdsScenes.h"

namespace adsscene {

void AddCappedTvViews(engine::GameObject* hostObject, engine::GameObject* hud, AdSceneKind kind);

}  // namespace adsscene
