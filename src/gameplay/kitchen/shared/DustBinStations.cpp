#include "gameplay/kitchen/shared/DustBinStations.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/kitchen/composition/CompositionLinks.h"
#include "gameplay/kitchen/trays/DessertTrays.h"

namespace streetkitchen {

namespace {

void SetSpriteOn(engine::GameObject* go, bool on) {
  if (!engine::IsAlive(go)) return;
  if (auto* sprite = go->GetComponent<engine::SpriteRenderer>()) sprite->set_enabled(on);
}

}  // namespace

void ThrowDrink(engine::GameObject* glass) {
  if (!engine::IsAlive(glass)) return;
  engine::GameObject* managerObject = engine::ParentOf(engine::ParentOf(glass));
  auto* manager = managerObject ? managerObject->GetComponent<BeverageManager>() : nullptr;
  if (auto* dispenser = glass->GetComponent<BeverageDispenser>(); manager && dispenser)
    manager->ResetAfterRightDelivery(dispenser->ID);
  glass->SetActive(true);
  SetSpriteOn(glass, true);
}

void ThrowAppetizer(engine::GameObject* portion) {
  if (!engine::IsAlive(portion)) return;
  portion->SetActive(false);
  if (auto* machines = engine::FindCurrentService<CompositionSideMachineLink>()) {
    if (engine::GameObject* machine = engine::ParentOf(engine::ParentOf(portion)))
      machines->ResetAfterRightDelivery(machine);
  }
  SetSpriteOn(engine::ParentOf(portion), true);
}

void ThrowTrayPiece(engine::GameObject* piece, bool dessertTray) {
  if (!engine::IsAlive(piece)) return;
  piece->SetActive(false);
  if (engine::GameObject* trayObject = engine::ParentOf(piece)) {
    if (dessertTray) {
      if (auto* tray = trayObject->GetComponent<SpecialItem2>()) tray->ResetAfterRightDelivery();
    } else if (auto* tray = trayObject->GetComponent<SpecialItem1>()) {
      tray->ResetAfterRightDelivery();
    }
  }
  SetSpriteOn(piece, true);
}

}  // namespace streetkitchen
