// The steps the oriental kitchen's touch files share (AsianTouch.h).

#include "gameplay/kitchen/oriental/AsianTouch.h"

#include "engine/core/Engine.h"
#include "gameplay/appliances/items/IngredientDetails.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/RefillPopup.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/ingame/InGameState.h"
#include "state/global/Global.h"

namespace asiantouch {

namespace {

// Drawing orders of a held plate's layers, by child name.
constexpr streetkitchen::LayerOrder kPlateLayers[] = {{"T", 18}, {"F", 18},  {"S", 18},
                                                      {"B", 17}, {"Sg", 16}, {"N", 16}};
// What a child of another name is drawn at when it comes first.
constexpr int kFirstUnknownLayer = 16;

}  // namespace

int SideEntryIn(const std::string& name) {
  if (Contains(name, "BokChoy_" + L(kBokChoyEntry))) return kBokChoyEntry;
  if (Contains(name, "SoyGravy_" + L(kSoyGravyEntry))) return kSoyGravyEntry;
  if (Contains(name, "Noodles_" + L(kNoodlesEntry))) return kNoodlesEntry;
  return -1;
}

void ResetPlates(AsianKitchenManager& k) {
  for (const auto& plate : k.slab) SetScaleXY(plate.get(), k.platesOrignalScale, k.platesOrignalScale);
}

void DrawHeldPlate(const engine::GameObject* held) {
  if (!engine::IsAlive(held) || (held->name() != "Item" && held->name() != "Item(Clone)")) return;
  streetkitchen::DrawLayers(held, kPlateLayers, kFirstUnknownLayer);
}

ProductManager* OfferToPlate(AsianKitchenManager& k, engine::Transform* plate) {
  engine::GameObject* holder = streetkitchen::ChildAt(plate != nullptr ? plate->gameObject() : nullptr, 0);
  ProductManager* record = holder != nullptr ? holder->GetComponent<ProductManager>() : nullptr;
  engine::GameObject* held = k.selectedObject.get();
  auto* ingredient = held != nullptr ? held->GetComponent<IngredientDetails>() : nullptr;
  if (ingredient != nullptr && record != nullptr)
    PlateComposition::SetPlateItemsForAsianStreet(*record, ingredient->ID);
  return record;
}

void FreeOffPanStation(AsianKitchenManager& k, engine::GameObject* held, const streetkitchen::PanItem& protein) {
  if (streetkitchen::OnAutoCooker(held)) {
    streetkitchen::RestartAutoCookerSlot(protein.autoCookerSlot);
    return;
  }
  streetkitchen::EmptyWarmerSlot(held);
  held->SetActive(false);
  held->transform()->set_position(k.itemPos);
  ClearSprite(held);
}

void SetTrayShadow(int slot, bool on) {
  SpecialItem2* tray = SpecialItem2::instance();
  if (tray == nullptr) return;
  engine::SetShown(At(tray->shadowObj, slot), on);
}

void ShowRefillWhenOut(AsianKitchenManager& k) {
  if (Global::AsianPuddingCount() >= 1) return;
  engine::SetShown(k.refillSpecialItem.get(), true);
  SetTrayShadow(0, false);
}

void RefillSteps(AsianKitchenManager& k, const engine::GameObject* hit, bool dragged) {
  const std::string& name = hit->name();
  InGameState* screen = InGameState::instance();
  if (screen != nullptr && name != "Refill_Popup" && engine::ShownSelf(screen->refillPopup.get()))
    screen->DisableRefillPopupNotPurchased();
  if (!k.isRefillButtonPressed || name != "RefillPuddingButton") return;
  // The bin takes no throw while the popup is up; closing the popup opens it again.
  if (dragged)
    streetkitchen::SetBoxCollider(streetkitchen::ChildAt(k.dustbin.get(), 2), false);
  else
    k.DisableDustBinCollider();
  streetkitchen::OpenSpecialItemRefillPopup(k.refillSpecialItem.get());
  if (!dragged) engine::SetShown(k.refillSpecialItem.get(), true);
}

}  // namespace asiantouch
