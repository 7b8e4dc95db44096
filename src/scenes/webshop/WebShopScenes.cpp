#include "scenes/webshop/WebShopScenes.h"

namespace webshopscene {

void AddWebShopToMenuScene(engine::GameObject* /*hostObject*/, MenuSystem* /*host*/, engine::GameObject* /*menuHUD*/) {}

}  // namespace webshopscene
