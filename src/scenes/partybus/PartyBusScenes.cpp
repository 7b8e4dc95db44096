#include "scenes/partybus/PartyBusScenes.h"

namespace partybusscene {

void AddPartyBusToMenuScene(engine::GameObject* /*hostObject*/, MenuSystem* /*host*/, engine::GameObject* /*menuHUD*/) {
}

}  // namespace partybusscene
