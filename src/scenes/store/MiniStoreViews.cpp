#include "scenes/store/MiniStoreViews.h"

namespace storescene {

void AddMiniStoreView(engine::GameObject* /*hostObject*/) {}
void AddStreetPurchaseView(engine::GameObject* /*hostObject*/) {}

}  // namespace storescene
