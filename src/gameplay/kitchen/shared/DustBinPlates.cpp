// A plate's dish thrown into the dust bin (DustBinPlates.h).

#include "gameplay/kitchen/shared/DustBinPlates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/DustBinCharge.h"
#include "gameplay/kitchen/shared/StationBits.h"

namespace streetkitchen {

void ThrowPlateDish(engine::GameObject* dish, engine::ui::Text* scoreDeduction,
                    engine::Animator* scoreDeductionAnimator, bool keepPicture) {
  if (!engine::IsAlive(dish)) return;
  if (auto* sprite = SpriteOf(dish); sprite != nullptr && !keepPicture) sprite->set_sprite(nullptr);
  dish->SetActive(true);
  // Goes over the direct children only; whatever hangs below them goes out of sight with its
  // parent, while the dish itself stays active.
  for (int i = 0; i < dish->transform()->childCount(); ++i)
    dish->transform()->GetChild(i)->gameObject()->SetActive(false);
  SetSpriteOn(dish, true);
  SetSpriteOn(engine::ParentOf(dish), true);
  auto* record = dish->GetComponent<ProductManager>();
  // The price is read before Reset runs on the same record, so the charge cannot depend on what
  // Reset leaves there. A dish without a record is still counted as a discard, at price 0.
  ChargeDiscard(scoreDeduction, scoreDeductionAnimator, record != nullptr ? record->productPrice : 0);
  if (auto* plate = ParentComponent<PlateDetails>(dish)) plate->ResetPlate();
  if (record != nullptr) record->Reset();
}

}  // namespace streetkitchen
