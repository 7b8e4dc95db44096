#include "scenes/ads/CappedTvViews.h"

namespace adsscene {

void AddCappedTvViews(engine::GameObject* /*hostObject*/, engine::GameObject* /*hud*/, AdSceneKind /*kind*/) {}

}  // namespace adsscene
