/*
 * Answers a street's upgrade questions from the shared catalogue: the level an entry plays at, the
 * level bought, an appliance's capacity and the level an item unlocks at. Rows are looked up again
 * on each call, so nothing read from them is kept here. Levels are returned as stored, without
 * passing through KeptLevel, which callers apply themselves when they need the 0 to 3 range. A
 * missing row reads as level 0 or capacity 0, while an unlock query gives no value and logs an
 * error.
 */
#include "gameplay/kitchen/shared/StreetLevels.h"

#include <set>
#include <string>
#include <tuple>

#include "contracts/Contract.h"
#include "contracts/UpgradeCatalogue.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "state/global/Global.h"

namespace streetkitchen {

int KeptLevel(int level, const char* kitchen) {
  if (level >= 0 && level <= kSuperChefLevel) return level;
  // Only out-of-range levels get here, so the nearest bound is the low or the high end: -2 becomes
  // 0 and 7 becomes 3.
  const int kept = level < 0 ? 0 : kSuperChefLevel;
  engine::Log::Warning(
      "Saved upgrade level " + std::to_string(level) + " is outside 0 to 3; level " + std::to_string(kept) + " is used",
      kitchen);
  return kept;
}

namespace {

contracts::UpgradeCatalogue& Upgrades() { return contracts::Get<contracts::UpgradeCatalogue>(); }

// The rows already reported missing in this run, so a catalogue without a
// row says so once, not on every level start.
std::set<std::tuple<int, char, int>>& ReportedMissingRows() {
  static std::set<std::tuple<int, char, int>> reported;
  return reported;
}

template <class Row>
std::optional<int> UnlockLevelOf(const Row* row, int street, char kind, const char* kindName, int entry) {
  if (row) return row->unlockLevel;
  // The insert succeeds only for a new key, which limits the log to one error per row. The kind
  // letter keeps ingredient 4 and appliance 4 of one street apart.
  if (ReportedMissingRows().insert({street, kind, entry}).second) {
    engine::Log::Error(std::string("The upgrade catalogue has no ") + kindName + " " + std::to_string(entry) +
                       " for street " + std::to_string(street) + "; the item stays locked");
  }
  return std::nullopt;
}

template <class Row>
int LevelOf(const Row* row) {
  return row ? row->upgradeLevel : 0;
}

}  // namespace

const IngredientUpgrade* StreetLevels::IngredientRow(int entry) const {
  return Upgrades().ingredientUpgrade(street_, entry);
}
const ApplianceUpgrade* StreetLevels::ApplianceRow(int entry) const {
  return Upgrades().applianceUpgrade(street_, entry);
}
const ProductUpgrade* StreetLevels::ProductRow(int entry) const { return Upgrades().productUpgrade(street_, entry); }

int StreetLevels::Ingredient(int entry) const {
  // Super-chef mode never consults the catalogue here, so even an entry without a row plays at the
  // top level.
  return Global::isSuperChefGameMode ? kSuperChefLevel : BoughtIngredient(entry);
}
int StreetLevels::Appliance(int entry) const {
  return Global::isSuperChefGameMode ? kSuperChefLevel : BoughtAppliance(entry);
}
int StreetLevels::Product(int entry) const {
  return Global::isSuperChefGameMode ? kSuperChefLevel : LevelOf(ProductRow(entry));
}
int StreetLevels::BoughtIngredient(int entry) const { return LevelOf(IngredientRow(entry)); }
int StreetLevels::BoughtAppliance(int entry) const { return LevelOf(ApplianceRow(entry)); }
int StreetLevels::BoughtProduct(int entry) const { return LevelOf(ProductRow(entry)); }

int StreetLevels::Capacity(int entry) const {
  const ApplianceUpgrade* row = ApplianceRow(entry);
  // The row is checked first because Appliance can return 3 in super-chef mode with no row behind
  // it; the capacity is then still 0.
  return row ? ValueAtLevel(row->capacity, Appliance(entry)) : 0;
}

int StreetLevels::BoughtCapacity(int entry) const {
  const ApplianceUpgrade* row = ApplianceRow(entry);
  return row ? ValueAtLevel(row->capacity, BoughtAppliance(entry)) : 0;
}

std::optional<int> StreetLevels::IngredientUnlock(int entry) const {
  return UnlockLevelOf(IngredientRow(entry), street_, 'i', "ingredient", entry);
}
std::optional<int> StreetLevels::ApplianceUnlock(int entry) const {
  return UnlockLevelOf(ApplianceRow(entry), street_, 'a', "appliance", entry);
}
std::optional<int> StreetLevels::ProductUnlock(int entry) const {
  return UnlockLevelOf(ProductRow(entry), street_, 'p', "product", entry);
}

void StreetLevels::AddUnlockedItems(int count) {
  // Adds to the running total, so two calls with 3 raise it by 6.
  Global::set_totalNumberOfItemsUnlocked(Global::totalNumberOfItemsUnlocked() + count);
}

void StreetLevels::ResetForTests() { ReportedMissingRows().clear(); }

}  // namespace streetkitchen
