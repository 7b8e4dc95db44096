/*
 * Charges a thrown item and puts the station it came from back into use. ThrowProductCopy sorts a
 * held copy by name, charges the copy's own price and hands its source to ThrowDrink,
 * ThrowAppetizer or ThrowTrayPiece. Those three charge nothing, so a caller that uses one directly
 * has to charge the item itself, while ThrowPlateDish does its own charge. Owners are found by
 * walking up the source's parents, so the code relies on how the objects are nested.
 */
#include "gameplay/kitchen/shared/DustBinStations.h"

#include <string>

#include "contracts/Appliances.h"
#include "contracts/Contract.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/composition/CompositionLinks.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/DustBinCharge.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/trays/DessertTrays.h"

namespace streetkitchen {

void ThrowPlateDish(engine::GameObject* dish, engine::ui::Text* scoreDeduction,
                    engine::Animator* scoreDeductionAnimator, bool keepPicture) {
  if (!engine::IsAlive(dish)) return;
  if (auto* sprite = SpriteOf(dish); sprite != nullptr && !keepPicture) sprite->set_sprite(nullptr);
  dish->SetActive(true);
  for (int i = 0; i < dish->transform()->childCount(); ++i)
    dish->transform()->GetChild(i)->gameObject()->SetActive(false);
  SetSpriteOn(dish, true);
  SetSpriteOn(engine::ParentOf(dish), true);
  auto* record = dish->GetComponent<ProductManager>();
  ChargeDiscard(scoreDeduction, scoreDeductionAnimator, record != nullptr ? record->productPrice : 0);
  if (auto* plate = ParentComponent<PlateDetails>(dish)) plate->ResetPlate();
  if (record != nullptr) record->Reset();
}

void ThrowDrink(engine::GameObject* glass) {
  if (!engine::IsAlive(glass)) return;
  engine::GameObject* managerObject = engine::ParentOf(engine::ParentOf(glass));
  auto* manager = managerObject ? managerObject->GetComponent<BeverageManager>() : nullptr;
  // The refill needs both the manager two levels up and the glass's own dispenser; with either
  // missing it is skipped and the glass still shows again.
  if (auto* dispenser = glass->GetComponent<BeverageDispenser>(); manager && dispenser)
    manager->ResetAfterRightDelivery(dispenser->ID);
  glass->SetActive(true);
  SetSpriteOn(glass, true);
}

void ThrowAppetizer(engine::GameObject* portion) {
  if (!engine::IsAlive(portion)) return;
  portion->SetActive(false);
  if (engine::GameObject* machine = engine::ParentOf(engine::ParentOf(portion)))
    contracts::Get<contracts::AppetizerMachines>().ResetAfterRightDelivery(machine);
  SetSpriteOn(engine::ParentOf(portion), true);
}

bool ThrowProductCopy(engine::GameObject* copy, engine::GameObject* source, engine::ui::Text* scoreDeduction,
                      engine::Animator* scoreDeductionAnimator) {
  if (!engine::IsAlive(copy)) return false;
  const std::string& name = copy->name();
  // A drink needs the exact name, the others only a part of it, and the first match wins: a name
  // holding both "Appetizer" and "SpecialItem1" is a side, and "Main Beverage 2" is no drink.
  const bool drink = name == "Main Beverage";
  const bool side = !drink && Contains(name, "Appetizer");
  const bool tray1 = !drink && !side && Contains(name, "SpecialItem1");
  const bool tray2 = !drink && !side && !tray1 && Contains(name, "SpecialItem2");
  // Leaves before anything is counted or charged, so ThrowFinishedCopy can go on to try the copy
  // as a plate's dish without charging twice.
  if (!drink && !side && !tray1 && !tray2) return false;
  auto* record = copy->GetComponent<ProductDetails>();
  // The price comes from the copy and not from the source, so a null source skips only the
  // station's reset, not the charge.
  ChargeDiscard(scoreDeduction, scoreDeductionAnimator, record != nullptr ? record->price : 0);
  if (drink)
    ThrowDrink(source);
  else if (side)
    ThrowAppetizer(source);
  else
    ThrowTrayPiece(source, /*dessertTray=*/tray2);
  return true;
}

void ThrowTrayPiece(engine::GameObject* piece, bool dessertTray, bool hidePiece) {
  if (!engine::IsAlive(piece)) return;
  if (hidePiece) piece->SetActive(false);
  if (engine::GameObject* trayObject = engine::ParentOf(piece)) {
    if (dessertTray) {
      if (auto* tray = trayObject->GetComponent<SpecialItem2>()) tray->ResetAfterRightDelivery();
    } else if (auto* tray = trayObject->GetComponent<SpecialItem1>()) {
      tray->ResetAfterRightDelivery();
    }
  }
  // Reached also when the tray or its component was not found, so the piece's picture comes back
  // on either way.
  SetSpriteOn(piece, true);
}

}  // namespace streetkitchen
