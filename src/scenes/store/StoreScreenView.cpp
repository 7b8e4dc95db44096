#include "scenes/store/StoreScreenView.h"

namespace storescene {

MenuState* AddStoreScreen(engine::GameObject* /*hostObject*/, engine::GameObject* /*hud*/, StoreSceneKind /*kind*/) {
  return nullptr;
}

}  // namespace storescene
