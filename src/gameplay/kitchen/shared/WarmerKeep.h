#pragma once
// A held cooked main item kept on a food-warmer place (the tex-mex food
// warmer, the breakfast hot plate): the place takes no more touches, its
// piece shows the item (its name, ingredient record and picture), the
// station the item came from is freed (a pan emptied, another warmer place
// emptied, the auto-cooker's pan running again) and the hold ends. Each
// street gives its price table, its sound and, where its places differ, the
// piece's look on its place.
//
//   streetkitchen::KeepOnWarmer(*this, place, *item, arrival,
//                               {.street = kStreet, .sound = SoundState::SFX_MEX_COSTER, .autoCookerOn = on,
//                                .placePiece = {}});
//
// Inline: it touches the pans and the auto-cooker, which the kitchens that
// have them link. Main thread only.

#include <functional>
#include <optional>

#include "app/sound/SoundState.h"
#include "engine/core/GameObject.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/shared/DustBinCharge.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/PanItems.h"
#include "gameplay/kitchen/shared/StationBits.h"

namespace streetkitchen {

// What a street does its own way when it keeps an item on its warmer.
struct WarmerKeep {
  int street = 0;             // whose ingredient prices the piece's record takes
  SoundState sound{};         // played on a drop, not at the end of a flight home
  bool autoCookerOn = false;  // the street's auto-cooker is running
  // The street's look for the piece on its place, called once the piece is
  // shown and before it takes the item's name; empty: the piece as it stands.
  std::function<void(engine::GameObject* piece)> placePiece;
  // The place's child that shows the kept item.
  int pieceChild = 0;
  // Played on a drop when another warmer place is freed by it; empty: `sound`
  // again.
  std::optional<SoundState> freedSound = std::nullopt;
};

// Keeps k's held `item` (the cooked item the held object is) on `place`.
// At the end of a flight home (`arrival`) no sound plays and an item from
// the auto-cooker stays where the flight left it. False, with nothing
// changed, when nothing is held or the place has no piece.
template <class Kitchen>
bool KeepOnWarmer(Kitchen& k, engine::GameObject* place, const PanItem& item, bool arrival, const WarmerKeep& how) {
  engine::GameObject* held = k.selectedObject.get();
  engine::GameObject* piece = ChildAt(place, how.pieceChild);
  if (held == nullptr || piece == nullptr) return false;

  SetBoxCollider(place, false);
  piece->SetActive(true);
  if (how.placePiece) how.placePiece(piece);
  piece->set_name(item.cooked);
  auto* record = piece->GetComponent<IngredientDetails>();
  if (record == nullptr) record = piece->AddComponent<IngredientDetails>();
  record->ID = item.id;
  record->price = IngredientPrice(how.street, item.entry);
  record->XP = Ingredients::XPFor(item.id);
  if (!arrival) PlaySfx(how.sound);
  if (auto* look = SpriteOf(piece)) look->set_sprite(SpriteOf(held) != nullptr ? SpriteOf(held)->sprite() : nullptr);

  engine::GameObject* station = engine::ParentOf(held);
  const bool fromAutoCooker = OnAutoCooker(held);
  if (auto* pan = station != nullptr ? station->GetComponent<FryingPanDetails>() : nullptr) {
    pan->ResetAfterPuttingInRightPlace();
  } else if (station != nullptr && Contains(station->name(), "Storage")) {
    // The place it came from is free now: left marked as taken, it would be
    // lost for the rest of the level.
    EmptyWarmerSlot(held);
    if (!arrival) PlaySfx(how.freedSound.value_or(how.sound));
  }
  if (!arrival || !fromAutoCooker) held->transform()->set_position(k.itemPos);
  if (auto* look = SpriteOf(held)) look->set_sprite(nullptr);
  held->SetActive(false);
  if (how.autoCookerOn && fromAutoCooker) RestartAutoCookerSlot(item.autoCookerSlot);
  Hand::Of(k).LetGo();
  return true;
}

}  // namespace streetkitchen
