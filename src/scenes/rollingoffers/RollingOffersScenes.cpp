#include "scenes/rollingoffers/RollingOffersScenes.h"

namespace rollingoffersscene {

void AddRollingOffersToMenuScene(engine::GameObject* /*hostObject*/, MenuSystem* /*host*/,
                                 engine::GameObject* /*menuHUD*/) {}

}  // namespace rollingoffersscene
