#include "scenes/limitedtime/LimitedTimeScenes.h"

namespace limitedtimescene {

void AddLimitedTimeToMenuScene(engine::GameObject* hostObject, MenuSystem* host, engine::GameObject* menuHUD) {
  (void)hostObject;
  (void)host;
  (void)menuHUD;
}

}  // namespace limitedtimescene
