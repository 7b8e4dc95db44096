#include "scenes/playpoints/PlayPointsScenes.h"

namespace playpointsscene {

void AddPlayPointsToMenuScene(engine::GameObject* /*hostObject*/, MenuSystem* /*host*/,
                              engine::GameObject* /*menuHUD*/) {}

}  // namespace playpointsscene
