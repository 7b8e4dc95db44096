// The steps the oriental kitchen's touch files share (AsianTouch.h).

#include "gameplay/kitchen/oriental/AsianTouch.h"

#include "engine/core/Engine.h"
#include "gameplay/kitchen/shared/RefillPopup.h"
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

void DrawHeldPlate(const engine::GameObject* held) {
  if (!engine::IsAlive(held) || (held->name() != "Item" && held->name() != "Item(Clone)")) return;
  streetkitchen::DrawLayers(held, kPlateLayers, kFirstUnknownLayer);
}

void ShowRefillWhenOut(AsianKitchenManager& k) {
  if (Global::AsianPuddingCount() >= 1) return;
  engine::SetShown(k.refillSpecialItem.get(), true);
  SetTrayShadow(0, false);
}

void RefillSteps(AsianKitchenManager& k, const engine::GameObject* hit, bool dragged) {
  const bool opens = k.isRefillButtonPressed && hit->name() == "RefillPuddingButton";
  streetkitchen::RefillPopupOnRelease(k.isRefillButtonPressed, hit->name(), "RefillPuddingButton",
                                      k.refillSpecialItem.get());
  if (!opens) return;
  // The bin takes no throw while the popup is up; closing the popup opens it again.
  if (dragged)
    streetkitchen::SetBoxCollider(streetkitchen::ChildAt(k.dustbin.get(), 2), false);
  else
    k.DisableDustBinCollider();
  if (!dragged) engine::SetShown(k.refillSpecialItem.get(), true);
}

}  // namespace asiantouch
