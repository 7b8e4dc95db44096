#include "scenes/accounts/AccountScenes.h"

namespace accountsscene {

void AddAccountToMenuScene(engine::GameObject* /*hostObject*/, MenuSystem* /*host*/, engine::GameObject* /*menuHUD*/) {}

}  // namespace accountsscene
