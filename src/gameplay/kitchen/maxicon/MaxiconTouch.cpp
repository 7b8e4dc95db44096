// The steps the tex-mex kitchen's touch files share (MaxiconTouch.h).

#include "gameplay/kitchen/maxicon/MaxiconTouch.h"

#include <algorithm>

#include "app/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/DustBinCharge.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/ingame/InGameState.h"
#include "state/global/Global.h"

namespace maxicontouch {

namespace {

// Drawing orders of a held plate dish's toppings, by child name.
constexpr streetkitchen::LayerOrder kToppingLayers[] = {{"Q", 17},  {"Cs", 19}, {"Cc", 19},
                                                        {"Sc", 16}, {"S", 15},  {"R", 18}};
// What a child of another name is drawn at when it comes first.
constexpr int kFirstUnknownLayer = 16;

}  // namespace

// The match is a substring test, so a copy's suffix does no harm: with sour cream at level 2,
// "SourCream_2(Clone)" gives entry 3. A bowl of another level gives -1.
int ToppingEntryIn(const std::string& name) {
  if (Contains(name, "SourCream_" + L(kSourCreamEntry))) return kSourCreamEntry;
  if (Contains(name, "Salad_" + L(kSaladEntry))) return kSaladEntry;
  if (Contains(name, "Rice_" + L(kRiceEntry))) return kRiceEntry;
  return -1;
}

void ResetPlates(MaxiconKitchenManager& k) {
  for (const auto& plate : k.slab) SetScaleXY(plate.get(), k.platesOrignalScale, k.platesOrignalScale);
}

void ShowSourceAgain(MaxiconKitchenManager& k) {
  streetkitchen::ForgetShownSource(k);
  // TakeSmoothie raises this flag with its hold. Left set, it would carry over into a later hold
  // that never asked for it.
  k.canMatchWithCustomers = false;
}

ProductManager* OfferToPlate(MaxiconKitchenManager& k, engine::Transform* plate) {
  engine::GameObject* holder = streetkitchen::ChildAt(plate != nullptr ? plate->gameObject() : nullptr, 0);
  ProductManager* record = holder != nullptr ? holder->GetComponent<ProductManager>() : nullptr;
  engine::GameObject* held = k.selectedObject.get();
  auto* ingredient = held != nullptr ? held->GetComponent<IngredientDetails>() : nullptr;
  // The record is returned even when nothing was offered, so a non-null result does not mean that
  // the dish took the item; callers have to read its matched flag.
  if (ingredient != nullptr && record != nullptr)
    PlateComposition::SetPlateItemsForMexicanStreet(*record, ingredient->ID);
  return record;
}

void FreeOffPanStation(MaxiconKitchenManager& k, engine::GameObject* held, const MainItem& main) {
  // An auto-cooker item leaves here early: it is neither hidden nor moved, and it keeps its
  // picture.
  if (OnAutoCooker(held)) {
    RestartAutoCookerSlot(main.autoCookerSlot);
    return;
  }
  EmptyWarmerSlot(held);
  // The item is switched off, not destroyed, so the same object remains, back at the position
  // remembered in itemPos.
  held->SetActive(false);
  held->transform()->set_position(k.itemPos);
  ClearSprite(held);
}

void DrawHeld(MaxiconKitchenManager& k, engine::GameObject* held) {
  auto* picture = SpriteOf(held);
  if (picture == nullptr) return;
  picture->set_sortingOrder(kHeldOrder);
  // Only a plate's dish, under its own name or a copy's, has layers to sort. They take orders 15
  // to 19, all above the 14 just given to the dish, so "S" lies lowest and "Cs" or "Cc" on top.
  if (!k.isItemSelected || (held->name() != "Item" && held->name() != "Item(Clone)")) return;
  streetkitchen::DrawLayers(held, kToppingLayers, kFirstUnknownLayer);
}

void SetTrayShadow(int slot, bool on) {
  SpecialItem2* tray = SpecialItem2::instance();
  if (tray == nullptr) return;
  engine::SetShown(At(tray->shadowObj, slot), on);
}

void ShowRefillWhenOut(MaxiconKitchenManager& k) {
  if (Global::ChurrosCount() >= 1) return;
  engine::GameObject* refill = k.refillSpecialItem.get();
  // The button is switched on only while it is off, so repeated calls with no churros left do not
  // run the layout again.
  if (engine::IsAlive(refill) && !refill->activeSelf()) {
    refill->SetActive(true);
    if (InGameState* screen = InGameState::instance()) screen->ComputeSize();
  }
  // This stands outside the button's check, so the shadow is hidden even when the button is
  // already up or gone.
  SetTrayShadow(0, false);
}

}  // namespace maxicontouch
