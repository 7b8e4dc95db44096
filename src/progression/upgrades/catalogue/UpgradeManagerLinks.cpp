/*
 * Turns calls on the upgrade catalogue contract into reads of UpgradeManager's static tables,
 * keeping no state of its own. Install registers one object, and callers then reach it through the
 * contract. Row and list lookups come back as pointers, and the small templates here turn them
 * into optionals or plain items, so a missing row needs no handling at each call. Time lookups
 * answer 0 and the cost lookup -1 where there is no row. The city map shares are the exception to
 * plain lookups: RefreshStreet has them worked out, and progress copies the results.
 */
#include "progression/upgrades/catalogue/UpgradeManagerLinks.h"

#include "contracts/Contract.h"
#include "contracts/UpgradeCatalogue.h"
#include "contracts/kitchens/TapasKitchen.h"
#include "engine/core/Engine.h"
#include "engine/core/Services.h"
#include "progression/upgrades/catalogue/RVFUpgradeManager.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"

namespace {

// Keeps "no such row" apart from "row at level 0": a null row gives nullopt, a row nobody has
// bought yet gives 0. A template because the ingredient, appliance and product rows are separate
// types that share the field name.
template <class Row>
std::optional<int> LevelOf(const Row* row) {
  return row ? std::optional<int>(row->upgradeLevel) : std::nullopt;
}
template <class Row>
std::optional<int> UnlockOf(const Row* row) {
  return row ? std::optional<int>(row->unlockLevel) : std::nullopt;
}
// A street without a list gives nullopt, while a list that exists but has no rows gives 0.
template <class List>
std::optional<int> CountOf(const List* list) {
  return list ? std::optional<int>(static_cast<int>(list->size())) : std::nullopt;
}

// Copies the level, the maximum and both cost fields of each row, in row order, so an item's
// position is its row index. Each optional pushed here holds a value. A null list gives an empty
// result, which looks the same as a list without rows; the count methods below tell the two apart.
template <class Row>
std::vector<std::optional<contracts::CityMapUpgradeItem>> CityMapItems(const std::vector<Row>* rows) {
  std::vector<std::optional<contracts::CityMapUpgradeItem>> items;
  if (!rows) return items;
  for (const Row& row : *rows)
    items.push_back(contracts::CityMapUpgradeItem{row.upgradeLevel, row.maxUpgradeLevel, row.upgradeCostCoins,
                                                  row.upgradeCostGolds});
  return items;
}

}  // namespace

// The service is registered under the contract's type, not under UpgradeManagerLinks, so a lookup
// has to ask for contracts::UpgradeCatalogue. The shared pointer leaves the caller holding its own
// reference.
void UpgradeManagerLinks::Install(engine::ServiceSet& set, const std::shared_ptr<UpgradeManagerLinks>& links) {
  set.Install<contracts::UpgradeCatalogue>(links);
}

// --- Records -----------------------------------------------------------------------------

const IngredientUpgrade* UpgradeManagerLinks::ingredientUpgrade(int street, int entry) {
  // The manager's pointer is passed on as it is, without a copy, so a caller has to check for null
  // before reading a field.
  return UpgradeManager::Ingredient(street, entry);
}
const ApplianceUpgrade* UpgradeManagerLinks::applianceUpgrade(int street, int entry) {
  return UpgradeManager::Appliance(street, entry);
}
const ProductUpgrade* UpgradeManagerLinks::productUpgrade(int street, int entry) {
  return UpgradeManager::Product(street, entry);
}

// --- Levels ----------------------------------------------------------------------------------

std::optional<int> UpgradeManagerLinks::ingredientUpgradeLevel(int street, int index) {
  return LevelOf(UpgradeManager::Ingredient(street, index));
}
std::optional<int> UpgradeManagerLinks::applianceUpgradeLevel(int street, int index) {
  return LevelOf(UpgradeManager::Appliance(street, index));
}
std::optional<int> UpgradeManagerLinks::productUpgradeLevel(int street, int index) {
  return LevelOf(UpgradeManager::Product(street, index));
}
std::optional<int> UpgradeManagerLinks::productMaxUpgradeLevel(int street, int index) {
  const ProductUpgrade* row = UpgradeManager::Product(street, index);
  return row ? std::optional<int>(row->maxUpgradeLevel) : std::nullopt;
}

// --- Customers and level start ------------------------------------------------------------------

int UpgradeManagerLinks::extraTipAmount() { return UpgradeManager::extraTipAmount; }
// Writes the manager's static directly, without a range check or a save. Every reader of that
// static sees the new amount from then on.
void UpgradeManagerLinks::set_extraTipAmount(int value) { UpgradeManager::extraTipAmount = value; }

// Gives one bonus per exterior row, in row order, with each value picked from the row's own
// per-level lists at the level bought. Rows still at their starting level are included too, so an
// index in the result matches the row's index. A street without exterior rows gives an empty list.
std::vector<contracts::InteriorUpgradeBonus> UpgradeManagerLinks::InteriorUpgradeBonuses(int street) {
  std::vector<contracts::InteriorUpgradeBonus> bonuses;
  const std::vector<InteriorUpgrade>* rows = UpgradeManager::Exteriors(street);
  if (!rows) return bonuses;
  for (const InteriorUpgrade& row : *rows) {
    const int level = row.upgradeLevel;
    bonuses.push_back({ValueAtLevel(row.tipValue, level), ValueAtLevel(row.extraCustomer, level),
                       DecimalAtLevel(row.tipTime, level), DecimalAtLevel(row.customerWaitTime, level)});
  }
  return bonuses;
}

std::optional<int> UpgradeManagerLinks::ingredientUnlockLevel(int street, int index) {
  return UnlockOf(UpgradeManager::Ingredient(street, index));
}
std::optional<int> UpgradeManagerLinks::productUnlockLevel(int street, int index) {
  return UnlockOf(UpgradeManager::Product(street, index));
}
std::optional<int> UpgradeManagerLinks::applianceUnlockLevel(int street, int index) {
  return UnlockOf(UpgradeManager::Appliance(street, index));
}

// --- Sounds --------------------------------------------------------------------------------------

int UpgradeManagerLinks::AppliancePreparationTime(int city, int appliance) {
  const ApplianceUpgrade* row = UpgradeManager::Appliance(city, appliance);
  // Read at the level bought, so the answer changes with each upgrade; ApplianceTopPreparationTime
  // reads the same list at the row's maximum level. Comparing the two shows how much time is still
  // to be gained.
  return row ? ValueAtLevel(row->preprationTime, row->upgradeLevel) : 0;
}
int UpgradeManagerLinks::ApplianceTopPreparationTime(int city, int appliance) {
  const ApplianceUpgrade* row = UpgradeManager::Appliance(city, appliance);
  return row ? ValueAtLevel(row->preprationTime, row->maxUpgradeLevel) : 0;
}
int UpgradeManagerLinks::FestivalPreparationTime(int city, int appliance) {
  // The festival catalogue takes no street, so the city has to be checked here. Without this test
  // another city's appliance index would be answered with a festival row.
  if (city != RVFUpgradeManager::kStreet) return 0;
  const ApplianceUpgrade* row = RVFUpgradeManager::Appliance(appliance);
  return row ? ValueAtLevel(row->preprationTime, row->upgradeLevel) : 0;
}
int UpgradeManagerLinks::autoFryerCroquetteTimeTapas() {
  // The kitchen is looked up on each call and not kept, so a change of kitchen needs no notice
  // here.
  return contracts::Get<contracts::TapasKitchen>().autoFryerCroquetteTimeTapas();
}
int UpgradeManagerLinks::tapasClipLength() { return contracts::Get<contracts::TapasKitchen>().clipLength(); }

// --- Experience table and table sizes ---------------------------------------------------------------

const contracts::PlayerXP* UpgradeManagerLinks::playerXP() {
  // The first table read in a run stays, and the start-up reads it ahead of
  // the rest of the catalogue.
  if (!UpgradeManager::playerXP) UpgradeManager::EnsureLoaded();
  // Points at the manager's own table, not at a copy, so the caller must not free it. It is null
  // when the table is still absent after the load.
  return UpgradeManager::playerXP ? &*UpgradeManager::playerXP : nullptr;
}
int UpgradeManagerLinks::applianceUpgradeLevelCount() {
  return static_cast<int>(UpgradeManager::applianceUpgradeLevel.size());
}
int UpgradeManagerLinks::productUpgradeLevelCount() {
  return static_cast<int>(UpgradeManager::productUpgradeLevel.size());
}
int UpgradeManagerLinks::ingredientUpgradeLevelCount() {
  return static_cast<int>(UpgradeManager::ingredientUpgradeLevel.size());
}
// Counts the exterior rows of street 0, and turns a missing list into 0 because this answer has no
// way to say "unknown".
int UpgradeManagerLinks::interiorUpgradeLevelCount() { return exteriorUpgradeCount(0).value_or(0); }
int UpgradeManagerLinks::applianceUpgradeStartimeCount() {
  return static_cast<int>(UpgradeManager::applianceUpgradeStartime.size());
}
int UpgradeManagerLinks::productUpgradeStartimeCount() {
  return static_cast<int>(UpgradeManager::productUpgradeStartime.size());
}
int UpgradeManagerLinks::ingredientUpgradeStartimeCount() {
  return static_cast<int>(UpgradeManager::ingredientUpgradeStartime.size());
}
// Appliances, products and ingredients share one constant, so changing kNewCitiesItems changes all
// three answers together.
int UpgradeManagerLinks::newCitiesApplianceItemCount() { return UpgradeManager::kNewCitiesItems; }
int UpgradeManagerLinks::newCitiesProductItemCount() { return UpgradeManager::kNewCitiesItems; }
int UpgradeManagerLinks::newCitiesIngredientItemCount() { return UpgradeManager::kNewCitiesItems; }
std::optional<int> UpgradeManagerLinks::exteriorUpgradeCount(int street) {
  return CountOf(UpgradeManager::Exteriors(street));
}
std::optional<int> UpgradeManagerLinks::applianceUpgradeCount(int street) {
  return CountOf(UpgradeManager::Appliances(street));
}
std::optional<int> UpgradeManagerLinks::productUpgradeCount(int street) {
  return CountOf(UpgradeManager::Products(street));
}
std::optional<int> UpgradeManagerLinks::ingredientUpgradeCount(int street) {
  return CountOf(UpgradeManager::IngredientRecords(street));
}

// --- Resets and saves ---------------------------------------------------------------------------------

void UpgradeManagerLinks::ResetUpgradeLevel() { UpgradeManager::ResetUpgradeLevel(); }
void UpgradeManagerLinks::ResetInteriorUpgradeTimer() { UpgradeManager::ResetInteriorUpgradeTimer(); }
void UpgradeManagerLinks::ResetObject() { UpgradeManager::ResetObject(); }
void UpgradeManagerLinks::SaveUpgradeLevel() { UpgradeManager::SaveUpgradeLevel(); }
void UpgradeManagerLinks::SaveObject() { UpgradeManager::SaveObject(); }

// --- Menus and the city map -----------------------------------------------------------------------------

bool UpgradeManagerLinks::isExteriorUpgradeStarted(int city, int item) {
  const InteriorUpgrade* row = UpgradeManager::Exterior(city, item);
  // A row that does not exist counts as not started.
  return row && row->isUpgradeStarted;
}

// The level is used directly as an index into the cost list, so it is checked against both ends
// first. With three costs listed, levels 0 to 2 give a cost and level 3 gives -1. The -1 also
// stands for a missing row, and keeps both cases apart from an upgrade that costs 0.
int UpgradeManagerLinks::applianceUpgradeCostCoins(int city, int appliance, int level) {
  const ApplianceUpgrade* row = UpgradeManager::Appliance(city, appliance);
  if (!row || level < 0 || level >= static_cast<int>(row->upgradeCostCoins.size())) return -1;
  return row->upgradeCostCoins[static_cast<size_t>(level)];
}

// Runs the three per-kind level updates before the two calculations, all for the same street. The
// shares this leaves in UpgradeManager's statics are what progress hands out next, so refresh a
// street before asking for its shares.
void UpgradeManagerLinks::RefreshStreet(int street) {
  UpgradeManager::UpdateUpgradeLevelAppliance(street);
  UpgradeManager::UpdateUpgradeLevelIngredients(street);
  UpgradeManager::UpdateUpgradeLevelProduct(street);
  UpgradeManager::CalculateProgressForAll(street);
  UpgradeManager::CalculateUpgradeAffected(street);
}

contracts::CityMapUpgradeProgress UpgradeManagerLinks::progress() {
  // The shares of the current street are worked out as the catalogue is read.
  UpgradeManager::EnsureLoaded();
  // The result is a copy: a later RefreshStreet does not change a value already handed out, and
  // the caller has to ask again.
  contracts::CityMapUpgradeProgress p;
  p.currentFoodUpgradeProgress = UpgradeManager::currentFoodUpgradeProgress;
  p.currentPriceIncreasedProgress = UpgradeManager::currentPriceIncreasedProgress;
  p.currentTimeDecreasedProgress = UpgradeManager::currentTimeDecreasedProgress;
  p.interiorCurrentUpgradeProgress = UpgradeManager::interiorCurrentUpgradeProgress;
  p.currentWaitTimeProgress = UpgradeManager::currentWaitTimeProgress;
  p.currentExtraCustomerProgress = UpgradeManager::currentExtraCustomerProgress;
  p.currentTipTimeProgress = UpgradeManager::currentTipTimeProgress;
  p.currentTipAmountProgress = UpgradeManager::currentTipAmountProgress;
  return p;
}

std::vector<std::optional<contracts::CityMapUpgradeItem>> UpgradeManagerLinks::exteriorUpgrades(int street) {
  return CityMapItems(UpgradeManager::Exteriors(street));
}
std::vector<std::optional<contracts::CityMapUpgradeItem>> UpgradeManagerLinks::ingredientUpgrades(int street) {
  return CityMapItems(UpgradeManager::IngredientRecords(street));
}
std::vector<std::optional<contracts::CityMapUpgradeItem>> UpgradeManagerLinks::productUpgrades(int street) {
  return CityMapItems(UpgradeManager::Products(street));
}
std::vector<std::optional<contracts::CityMapUpgradeItem>> UpgradeManagerLinks::applianceUpgrades(int street) {
  return CityMapItems(UpgradeManager::Appliances(street));
}
