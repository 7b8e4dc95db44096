#include "scenes/persistentpack/PersistentPackScenes.h"

namespace persistentpackscene {

void AddPersistentPackToMenuScene(engine::GameObject* hostObject, MenuSystem* host, engine::GameObject* menuHUD) {
  (void)hostObject;
  (void)host;
  (void)menuHUD;
}

}  // namespace persistentpackscene
