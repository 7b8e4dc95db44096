/*
 * Turns the ids dropped on a plate into a key, a price and an experience total, then hands the
 * result to a matcher. The list ingredientIDs is the source; spriteName, productPrice and XP are
 * derived from it again by each run of the common tail, so they must not be adjusted by hand
 * between steps. Piece lookups walk the direct children of the holder, and upgrade lookups use the
 * street in Global::cityID at the moment of the call.
 */
#include "gameplay/kitchen/plates/ProductManager.h"

#include <algorithm>

#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "contracts/UpgradeCatalogue.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "state/global/Global.h"

namespace {

void PlaySFX(SoundState state) {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(state, false);
}

// The pasta street's ids: a base for each kind of dish and what goes on it.
constexpr int kRedBase = Ingredients::pastaBase;
constexpr int kWhiteBase = Ingredients::tacoBase;
constexpr int kRedSauce = Ingredients::Ingredient_1;
constexpr int kLastRedTopping = Ingredients::Ingredient_3;
constexpr int kWhiteSauce = Ingredients::Ingredient_5;
constexpr int kWhiteTopping = Ingredients::Ingredient_6;

}  // namespace

// The sprite is looked up once, on the record's own object; until then spriteRender is empty,
// which is why Reset tests it first.
void ProductManager::Start() { spriteRender = GetComponent<engine::SpriteRenderer>(); }

// ------------------------------------------------------------------ pieces and upgrade entries

bool ProductManager::Contains(int ingredientId) const {
  return std::find(ingredientIDs.begin(), ingredientIDs.end(), ingredientId) != ingredientIDs.end();
}

// Only direct children are examined, in hierarchy order, and inactive ones count too;
// ShowFirstPiece depends on that to find a piece that is still hidden.
engine::GameObject* ProductManager::FirstPieceCarrying(int ingredientId) const {
  engine::GameObject* holder = item.get();
  if (!holder) return nullptr;
  engine::Transform* t = holder->transform();
  for (int i = 0; i < t->childCount(); ++i) {
    engine::GameObject* child = t->GetChild(i)->gameObject();
    auto* details = child->GetComponent<IngredientDetails>();
    if (details && details->ID == ingredientId) return child;
  }
  return nullptr;
}

engine::GameObject* ProductManager::ShowFirstPiece(int ingredientId) {
  engine::GameObject* piece = FirstPieceCarrying(ingredientId);
  if (piece) piece->SetActive(true);
  return piece;
}

PlateDetails* ProductManager::Slot() const {
  engine::GameObject* holder = item.get();
  engine::GameObject* slot = holder ? holder->parentObject() : nullptr;
  return slot ? slot->GetComponent<PlateDetails>() : nullptr;
}

const IngredientUpgrade* ProductManager::IngredientEntry(int entry) {
  return contracts::Get<contracts::UpgradeCatalogue>().ingredientUpgrade(Global::cityID, entry);
}

const ApplianceUpgrade* ProductManager::ApplianceEntry(int entry) {
  return contracts::Get<contracts::UpgradeCatalogue>().applianceUpgrade(Global::cityID, entry);
}

int ProductManager::IngredientEntryPrice(int entry) {
  const IngredientUpgrade* record = IngredientEntry(entry);
  if (!record) {
    // The warning is limited to the case where a catalogue is being served but lacks the entry.
    // With no catalogue at all, the price is 0 without a log line.
    if (contracts::Served<contracts::UpgradeCatalogue>())
      engine::Log::Warning("[ProductManager] street " + std::to_string(Global::cityID) +
                           " has no ingredient upgrade entry " + std::to_string(entry) + "; priced 0");
    return 0;
  }
  return ValueAtLevel(record->price, record->upgradeLevel);
}

int ProductManager::ApplianceCapacity(int entry) {
  const ApplianceUpgrade* record = ApplianceEntry(entry);
  return record ? ValueAtLevel(record->capacity, record->upgradeLevel) : 0;
}

int ProductManager::AppliancePreparationTime(int entry) {
  const ApplianceUpgrade* record = ApplianceEntry(entry);
  return record ? ValueAtLevel(record->preprationTime, record->upgradeLevel) : 0;
}

// ------------------------------------------------------------------ common tail

void ProductManager::RunCommonTail(const PlateTail& tail, Matcher matcher) {
  // Sorting makes the key independent of the order of dropping: 2, 0, 1 and 0, 2, 1 both give
  // "0,1,2,". Duplicates are not removed here and would be priced twice, so the composition step
  // must refuse them beforehand.
  std::sort(ingredientIDs.begin(), ingredientIDs.end());
  spriteName.clear();
  productPrice = tail.startingPrice;
  XP = 0;
  int previousEntry = 0;
  for (const int id : ingredientIDs) {
    spriteName += std::to_string(id);
    spriteName += ',';
    std::optional<int> entry;
    bool rewarded = true;
    if (tail.priceEntry) {
      entry = tail.priceEntry(id, previousEntry);
    } else if (id >= tail.pricedFrom && id <= tail.pricedTo) {
      // With a range of 10 to 15 and an entryBase of 8, for example, id 12 is priced at entry 4.
      entry = id - tail.entryBase;
    } else {
      switch (tail.outside) {
        case PlateTail::Outside::EntryZero:
          entry = 0;
          break;
        case PlateTail::Outside::PreviousEntry:
          // With a range of 1 to 6 and an entryBase of 0, ids 3 and 9 would both be priced at
          // entry 3, because 9 falls outside and repeats the entry before it.
          entry = previousEntry;
          break;
        case PlateTail::Outside::Nothing:
          rewarded = false;
          break;
      }
    }
    // An id that gets no entry leaves previousEntry alone, so a later id can still fall back on
    // the last entry really used.
    if (entry) {
      productPrice += IngredientEntryPrice(*entry);
      previousEntry = *entry;
    }
    if (rewarded) XP += tail.experience ? tail.experience(id) : Ingredients::XPFor(id);
  }
  // Runs last because the matcher works from the key just rebuilt; a null matcher leaves the
  // earlier match result standing.
  if (matcher) (this->*matcher)();
}

// ------------------------------------------------------------------ the pasta street

void ProductManager::SetPlateItems(int ingredientId) {
  // Cleared before the guards, so each early return below reports the piece as not used up. Those
  // returns also leave the key, price and match as they were.
  added = false;
  const bool isBase = ingredientId == kRedBase || ingredientId == kWhiteBase;
  // The first id on a plate must be a base.
  if (!isBase && (ingredientId == -1 || ingredientIDs.empty())) return;
  if (Contains(ingredientId)) return;
  // The kitchen sounds the two sauces itself, as it pours them.
  if (ingredientId != kRedSauce && ingredientId != kWhiteSauce) PlaySFX(SoundState::SFX_ON_PLATE);

  if (ingredientIDs.empty()) {
    ingredientIDs.push_back(ingredientId);
    ShowFirstPiece(ingredientId);
  } else {
    // The smallest id is always the base, since the toppings of base 0 are 1 to 3 and those of
    // base 4 are 5 and 6. A plate holding 4, 5, 6 therefore yields 4.
    const int base = *std::min_element(ingredientIDs.begin(), ingredientIDs.end());
    const bool onRed = base == kRedBase && ingredientId >= kRedSauce && ingredientId <= kLastRedTopping;
    const bool onWhite = base == kWhiteBase && ingredientId >= kWhiteSauce && ingredientId <= kWhiteTopping;
    if (onRed || onWhite) {
      // The toppings are used up on the plate; a sauce goes back to its pan.
      added = ingredientId != kRedSauce && ingredientId != kWhiteSauce;
      ingredientIDs.push_back(ingredientId);
      ShowFirstPiece(ingredientId);
    }
    // A second base, or an ingredient of the other dish, is refused; the
    // plate is matched again as it is.
  }

  // Each pasta id is priced at the entry of the same number: 1 to 6 through the range with an
  // entryBase of 0, and the red base 0, which lies outside it, through EntryZero. A plate of 0, 1,
  // 2 thus costs entries 0, 1 and 2 together.
  PlateTail tail;
  tail.pricedFrom = kRedSauce;
  tail.pricedTo = kWhiteTopping;
  tail.entryBase = 0;
  tail.outside = PlateTail::Outside::EntryZero;
  RunCommonTail(tail, &ProductManager::CheckProduct);
}
