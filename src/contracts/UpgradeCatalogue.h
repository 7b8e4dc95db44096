#pragma once
// The upgrade catalogue (UpgradeManager, while it is the scene's catalogue):
// what the kitchens, the plates and the trays, the order callouts, the
// customers, the level screen, the street art, the sound manager, the
// progress wipe, the screen host, the main menu, the player state, the city
// map, the level map and the result screen ask of its records. Every answer
// reads the records as stored: upgradeLevel the level bought, no game mode
// applied. Without the catalogue there is no record (a kitchen reads level
// 0, unlock level 0 and capacity 0; a callout's top level counts as 3), no
// exterior bonus and no tip bonus, no unlock level (a lesson that needs one
// does not apply), the cooking loops are timed from 0 (the tapas croquettes
// from 3 seconds), the wipe has nothing to reset or save, no exterior
// upgrade is started, no price is known, there is no experience table,
// every table is empty and a street has no upgrade progress.

#include <optional>
#include <vector>

#include "contracts/Defaults.h"

// The kitchen records (gameplay/kitchen/catalogue/UpgradeRecords.h).
struct ApplianceUpgrade;
struct IngredientUpgrade;
struct ProductUpgrade;

namespace contracts {

// The XP table of the upgrade catalogue (its "PlayerXP" entry). Row r of the
// three lists is the step from level r+1 to level r+2: target[r] XP needed,
// rewardedCoins[r] coins and rewardedGolds[r] gems granted.
struct PlayerXP {
  int initialTarget = 0;
  int variable = 0;
  std::vector<int> target;
  std::vector<int> rewardedCoins;
  std::vector<int> rewardedGolds;
};

// What one interior upgrade of a street gives at its current level.
struct InteriorUpgradeBonus {
  int tipValue = 0;               // extra tip coins
  int extraCustomer = 0;          // extra customers
  float tipTime = 0.0f;           // seconds of patience, also booked as tip time
  float customerWaitTime = 0.0f;  // seconds of patience
};

// One upgrade record of the catalogue, as the city map, the level map and
// the result screen read it.
struct CityMapUpgradeItem {
  int upgradeLevel = 0;
  int maxUpgradeLevel = 0;
  // By level.
  std::vector<int> upgradeCostCoins;
  std::vector<int> upgradeCostGolds;
};

// The street's upgrade progress (0 to 1 each) after a refresh.
struct CityMapUpgradeProgress {
  float currentFoodUpgradeProgress = 0;
  float currentPriceIncreasedProgress = 0;
  float currentTimeDecreasedProgress = 0;
  float interiorCurrentUpgradeProgress = 0;
  float currentWaitTimeProgress = 0;
  float currentExtraCustomerProgress = 0;
  float currentTipTimeProgress = 0;
  float currentTipAmountProgress = 0;
};

class UpgradeCatalogue {
 public:
  virtual ~UpgradeCatalogue() = default;

  // --- The kitchen records (the kitchens, the plates, the trays, the result screen) ---
  // ingredientUpgardePerCity[street].ingredientUpgrade[entry],
  // applianceUpgradePerCity[street].applianceUpgrade[entry] and
  // productUpgradePerCity[street].productUpgrade[entry]; null when absent.
  virtual const IngredientUpgrade* ingredientUpgrade(int /*street*/, int /*entry*/) {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual const ApplianceUpgrade* applianceUpgrade(int /*street*/, int /*entry*/) {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual const ProductUpgrade* productUpgrade(int /*street*/, int /*entry*/) {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }

  // --- Levels (the order callouts, the street art) ---
  // The record's upgradeLevel; nothing when the street has no such record.
  virtual std::optional<int> ingredientUpgradeLevel(int /*street*/, int /*index*/) {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual std::optional<int> applianceUpgradeLevel(int /*street*/, int /*index*/) {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual std::optional<int> productUpgradeLevel(int /*street*/, int /*index*/) {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  // productUpgradePerCity[street].productUpgrade[index].maxUpgradeLevel.
  virtual std::optional<int> productMaxUpgradeLevel(int /*street*/, int /*index*/) {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }

  // --- The customers and the level start ---
  // The static UpgradeManager.extraTipAmount (set_extraTipAmount below).
  virtual int extraTipAmount() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  // exteriorUpgradePerCity[street].interiorUpgrade, each read at its upgradeLevel.
  virtual std::vector<InteriorUpgradeBonus> InteriorUpgradeBonuses(int /*street*/) {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  // The record's unlockLevel; nothing for an entry that does not exist.
  virtual std::optional<int> ingredientUnlockLevel(int /*street*/, int /*index*/) {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual std::optional<int> productUnlockLevel(int /*street*/, int /*index*/) {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual std::optional<int> applianceUnlockLevel(int /*street*/, int /*index*/) {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }

  // --- The cooking loops' times ---
  // Entry upgradeLevel of preprationTime of appliance `appliance` of street
  // `city` (applianceUpgradePerCity[city].applianceUpgrade).
  virtual int AppliancePreparationTime(int /*city*/, int /*appliance*/) {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  // The same appliance's preprationTime at its maxUpgradeLevel.
  virtual int ApplianceTopPreparationTime(int /*city*/, int /*appliance*/) {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  // The festival truck's appliance (rvfApplianceUpgradePerCity[city - 24]),
  // at its upgrade level.
  virtual int FestivalPreparationTime(int /*city*/, int /*appliance*/) {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  // The tapas kitchen's auto-fryer croquette time and its clip length.
  virtual int autoFryerCroquetteTimeTapas() {
    TARVELLO_DEFAULT_ANSWER();
    return 3;
  }
  virtual int tapasClipLength() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }

  // --- The progress wipe's resets and saves ---
  virtual void ResetUpgradeLevel() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void ResetInteriorUpgradeTimer() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void ResetObject() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void SaveUpgradeLevel() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void SaveObject() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void set_extraTipAmount(int /*amount*/) { TARVELLO_DEFAULT_ANSWER(); }

  // --- The screen host and the main menu ---
  // exteriorUpgradePerCity[city].interiorUpgrade[item].isUpgradeStarted;
  // false for an entry that does not exist.
  virtual bool isExteriorUpgradeStarted(int /*city*/, int /*item*/) {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // applianceUpgradePerCity[city].applianceUpgrade[appliance].upgradeCostCoins[level];
  // -1 when there is no such entry.
  virtual int applianceUpgradeCostCoins(int /*city*/, int /*appliance*/, int /*level*/) {
    TARVELLO_DEFAULT_ANSWER();
    return -1;
  }

  // --- The experience table and the table sizes (the player's experience,
  // the cloud snapshot and the data reset) ---
  // UpgradeManager.playerXP; null until the catalogue is loaded.
  virtual const PlayerXP* playerXP() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // Entries of street 0's lists applianceUpgradeLevel, productUpgradeLevel,
  // ingredientUpgradeLevel, interiorUpgradeLevel, applianceUpgradeStartime,
  // productUpgradeStartime and ingredientUpgradeStartime.
  virtual int applianceUpgradeLevelCount() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  virtual int productUpgradeLevelCount() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  virtual int ingredientUpgradeLevelCount() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  virtual int interiorUpgradeLevelCount() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  virtual int applianceUpgradeStartimeCount() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  virtual int productUpgradeStartimeCount() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  virtual int ingredientUpgradeStartimeCount() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  // Length of the second dimension (items) of newCitiesApplianceUpgradeLevel,
  // newCitiesProductUpgradeLevel and newCitiesIngredientUpgradeLevel.
  virtual int newCitiesApplianceItemCount() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  virtual int newCitiesProductItemCount() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  virtual int newCitiesIngredientItemCount() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  // Entries of a street's records in exteriorUpgradePerCity (interiorUpgrade),
  // applianceUpgradePerCity (applianceUpgrade), productUpgradePerCity
  // (productUpgrade) and ingredientUpgardePerCity (ingredientUpgrade); nothing
  // when the street has no such record.
  virtual std::optional<int> exteriorUpgradeCount(int /*street*/) {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual std::optional<int> applianceUpgradeCount(int /*street*/) {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual std::optional<int> productUpgradeCount(int /*street*/) {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual std::optional<int> ingredientUpgradeCount(int /*street*/) {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }

  // --- The city map, the level map and the result screen ---
  // UpdateUpgradeLevelAppliance, ...Ingredients, ...Product for the street,
  // then CalculateProgressForAll and CalculateUpgradeAffected.
  virtual void RefreshStreet(int /*street*/) { TARVELLO_DEFAULT_ANSWER(); }
  // The shares of the last refresh of a street.
  virtual CityMapUpgradeProgress progress() {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  // The street's records; an absent entry of a table is nothing.
  virtual std::vector<std::optional<CityMapUpgradeItem>> exteriorUpgrades(int /*street*/) {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  virtual std::vector<std::optional<CityMapUpgradeItem>> ingredientUpgrades(int /*street*/) {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  virtual std::vector<std::optional<CityMapUpgradeItem>> productUpgrades(int /*street*/) {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  virtual std::vector<std::optional<CityMapUpgradeItem>> applianceUpgrades(int /*street*/) {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
};

}  // namespace contracts
