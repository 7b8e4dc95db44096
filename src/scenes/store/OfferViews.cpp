#include "scenes/store/OfferViews.h"

namespace storescene {

void AddServerOfferViews(engine::GameObject* /*hostObject*/, engine::GameObject* /*menuHUD*/) {}

}  // namespace storescene
