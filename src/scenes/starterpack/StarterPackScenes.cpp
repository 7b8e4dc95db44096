#include "scenes/starterpack/StarterPackScenes.h"

namespace starterpackscene {

void AddStarterPackToMenuScene(engine::GameObject* hostObject, MenuSystem* host, engine::GameObject* menuHUD) {
  (void)hostObject;
  (void)host;
  (void)menuHUD;
}

}  // namespace starterpackscene
