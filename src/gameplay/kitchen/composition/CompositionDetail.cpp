/*
 * Supplies the shared steps from which the street routines build a plate: finding and showing
 * pieces under the plate's holder, choosing pictures by level, moving the tutorial, and one
 * complete routine for plates with a main dish and sides. Lookups answer null, -1, 0 or an empty
 * optional when something is missing, and the object helpers accept a null object, so their calls
 * chain without checks in between. ComposeMainAndSides takes an id through guards, sound,
 * acceptance and the plate's common tail. It writes the shared flag ProductManager::added on some
 * paths only, so its caller has to clear the flag first.
 */
#include "gameplay/kitchen/composition/CompositionDetail.h"

#include <algorithm>

#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "state/global/Global.h"

namespace composition {

void PlaySFX(SoundState state) {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(state, false);
}

int SlotId(const ProductManager& plate) {
  const PlateDetails* slot = plate.Slot();
  return slot ? slot->ID : -1;
}

bool IsShown(const engine::GameObject* object) { return object && object->activeSelf(); }

engine::GameObject* ChildAt(const engine::GameObject* parent, int index) {
  if (!parent || index < 0 || index >= parent->transform()->childCount()) return nullptr;
  return parent->transform()->GetChild(index)->gameObject();
}

engine::GameObject* FirstChild(const engine::GameObject* parent) { return ChildAt(parent, 0); }

engine::GameObject* ChildNamed(const engine::GameObject* parent, std::string_view name) {
  if (!parent) return nullptr;
  const engine::Transform* t = parent->transform();
  for (int i = 0; i < t->childCount(); ++i) {
    engine::GameObject* child = t->GetChild(i)->gameObject();
    if (child->name() == name) return child;
  }
  return nullptr;
}

bool NameContains(const engine::GameObject* object, std::string_view part) {
  return object && object->name().find(part) != std::string::npos;
}

std::optional<int> IngredientOf(const engine::GameObject* piece) {
  const auto* details = piece ? piece->GetComponent<IngredientDetails>() : nullptr;
  if (!details) return std::nullopt;
  return details->ID;
}

// The count includes matching pieces that were already on, so it tells how many pieces carry the
// id, not how many changed.
int ShowEveryPiece(const engine::GameObject* parent, int ingredientId) {
  if (!parent) return 0;
  int shown = 0;
  const engine::Transform* t = parent->transform();
  for (int i = 0; i < t->childCount(); ++i) {
    engine::GameObject* child = t->GetChild(i)->gameObject();
    // An empty optional never equals an int, so children without IngredientDetails are skipped
    // here too.
    if (IngredientOf(child) != ingredientId) continue;
    child->SetActive(true);
    ++shown;
  }
  return shown;
}

engine::GameObject* ShowPieceWithInner(ProductManager& plate, int ingredientId) {
  engine::GameObject* piece = plate.ShowFirstPiece(ingredientId);
  if (engine::GameObject* inner = FirstChild(piece)) inner->SetActive(true);
  return piece;
}

bool ContainsAny(const ProductManager& plate, std::initializer_list<int> ids) {
  return std::any_of(ids.begin(), ids.end(), [&](int id) { return plate.Contains(id); });
}

void CopyShownContent(ProductManager& plate, const engine::GameObject* source) {
  if (!source) return;
  engine::GameObject* holder = plate.item.get();
  const engine::Transform* t = source->transform();
  for (int i = 0; i < t->childCount(); ++i) {
    engine::GameObject* child = t->GetChild(i)->gameObject();
    if (!child->activeSelf()) continue;
    const std::optional<int> id = IngredientOf(child);
    if (!id) continue;
    // Two shown children with the same id add it once, yet each still switches on its own namesake
    // below. A null holder still receives the ids; only the showing is skipped.
    if (!plate.Contains(*id)) plate.ingredientIDs.push_back(*id);
    if (engine::GameObject* same = ChildNamed(holder, child->name())) same->SetActive(true);
  }
}

int StoredLevel(int entry) {
  const IngredientUpgrade* record = ProductManager::IngredientEntry(entry);
  return record ? record->upgradeLevel : 0;
}

int PictureLevel(int entry) { return Global::isSuperChefGameMode ? 3 : StoredLevel(entry); }

void SetPicture(engine::GameObject* piece, const std::vector<engine::SpritePtr>& pictures, int level) {
  // Four pictures accept levels 0 to 3; level 4 or an empty list leaves the present picture.
  if (!piece || level < 0 || level >= static_cast<int>(pictures.size())) return;
  if (auto* renderer = piece->GetComponent<engine::SpriteRenderer>()) renderer->set_sprite(pictures[level]);
}

void EnablePicture(engine::GameObject* piece) {
  if (!piece) return;
  if (auto* renderer = piece->GetComponent<engine::SpriteRenderer>()) renderer->set_enabled(true);
}

void ComposeMainAndSides(ProductManager& plate, int id, const MainAndSides& street, int startingPrice,
                         ProductManager::Matcher matcher) {
  if (id == -1 || !plate.canPutIngredients || plate.Contains(id)) return;
  // Played before acceptance is decided, so a refused second main dish is heard as well.
  PlaySFX(street.sound);
  // With firstMain 14 the main dishes are 14, 15 and 16, and 17 is already a side.
  const bool isMain = id >= street.firstMain && id < street.firstMain + 3;
  if (plate.ingredientIDs.empty()) {
    // A side may come first.
    ProductManager::added = !isMain;
    plate.ingredientIDs.push_back(id);
    plate.ShowFirstPiece(id);
  } else if (id < street.firstSide) {
    // A second main dish is refused; the plate is matched again as it is.
    if (!ContainsAny(plate, {street.firstMain, street.firstMain + 1, street.firstMain + 2})) {
      // `added` is not touched for a main dish joining sides; it keeps the false the caller set,
      // so the kitchen does not destroy the dragged dish.
      plate.ingredientIDs.push_back(id);
      plate.ShowFirstPiece(id);
    }
  } else {
    ProductManager::added = true;
    plate.ingredientIDs.push_back(id);
    plate.ShowFirstPiece(id);
  }
  ProductManager::PlateTail tail;
  tail.startingPrice = startingPrice;
  tail.pricedFrom = street.firstMain;
  tail.pricedTo = street.lastId;
  tail.entryBase = street.firstMain;
  // Ids of another street (the space-street kitchen's tap-then-tap drop uses
  // the tex-mex step) are priced like the id before them.
  tail.outside = ProductManager::PlateTail::Outside::PreviousEntry;
  plate.RunCommonTail(tail, matcher);
}

contracts::Tutorial& Tutorial() { return contracts::Get<contracts::Tutorial>(); }

bool TutorialPlaying() { return Tutorial().onBoardingPlaying(); }

bool TutorialPlayingAt(InGameBoardingIDs step) {
  // Both conditions count: a matching step id is ignored while no lesson is playing.
  contracts::Tutorial& tutorial = Tutorial();
  return tutorial.onBoardingPlaying() && tutorial.currentBoardingID() == step;
}

void MoveStep(InGameBoardingIDs from, InGameBoardingIDs to) {
  contracts::Tutorial& tutorial = Tutorial();
  tutorial.HideInGameOnBoarding(from);
  tutorial.DisplayInGameOnBoarding(to);
}

}  // namespace composition
