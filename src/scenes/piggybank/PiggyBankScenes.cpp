#include "scenes/piggybank/PiggyBankScenes.h"

namespace piggybankscene {

void AddPiggyBankToMenuScene(engine::GameObject* /*hostObject*/, MenuSystem* /*host*/,
                             engine::GameObject* /*menuHUD*/) {}

}  // namespace piggybankscene
