#include "scenes/ads/AdButtonViews.h"

namespace adsscene {

void AddAdManagerViews(engine::GameObject* /*hostObject*/, MenuSystem* /*host*/, engine::GameObject* /*hud*/,
                       AdSceneKind /*kind*/) {}

}  // namespace adsscene
