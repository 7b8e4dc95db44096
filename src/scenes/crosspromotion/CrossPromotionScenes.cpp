#include "scenes/crosspromotion/CrossPromotionScenes.h"

namespace crosspromotionscene {

void AddCrossPromotionToMenuScene(engine::GameObject* /*hostObject*/, MenuSystem* /*host*/,
                                  engine::GameObject* /*menuHUD*/) {}

}  // namespace crosspromotionscene
