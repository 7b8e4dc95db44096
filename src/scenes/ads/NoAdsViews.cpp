#include "scenes/ads/NoAdsViews.h"

namespace adsscene {

void AddNoAdsViews(engine::GameObject* /*hostObject*/, engine::GameObject* /*hud*/, AdSceneKind /*kind*/) {}

}  // namespace adsscene
