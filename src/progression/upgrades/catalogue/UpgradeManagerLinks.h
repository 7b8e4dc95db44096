#pragma once
// The upgrade catalogue's answers to what other layers ask of it
// (contracts::UpgradeCatalogue). UpgradeManager installs one of these as the
// contract's engine service while it is enabled and removes it again (only
// where it is still the one installed) when it goes. Every answer reads the
// static tables of UpgradeManager at the moment of the call: records as
// stored, upgradeLevel the level bought, no game mode applied. An answer that
// reads the catalogue has it read first when the run's is still to be read
// (UpgradeManager::EnsureLoaded).
//
// The festival truck's preparation times come from its own catalogue
// (RVFUpgradeManager). What the catalogue does not hold is answered as the
// contract's defaults answer: the tapas street's
// fryer and clip times (3 and 0, from the tapas kitchen while it is live),
// and the upgrade shares of the city map, which stay 0 until the effect
// totals are built.

#include <memory>
#include <optional>
#include <vector>

#include "contracts/UpgradeCatalogue.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"

namespace engine {
class ServiceSet;
}

class UpgradeManagerLinks : public contracts::UpgradeCatalogue {
 public:
  // Installs `links` as the contract's service, through `set`.
  static void Install(engine::ServiceSet& set, const std::shared_ptr<UpgradeManagerLinks>& links);

  // --- Kitchen, plate and tray records --------------------------------------------------------
  const IngredientUpgrade* ingredientUpgrade(int street, int entry) override;
  const ApplianceUpgrade* applianceUpgrade(int street, int entry) override;
  const ProductUpgrade* productUpgrade(int street, int entry) override;

  // --- Levels --------------------------------------------------------------------------------
  std::optional<int> ingredientUpgradeLevel(int street, int index) override;
  std::optional<int> applianceUpgradeLevel(int street, int index) override;
  std::optional<int> productUpgradeLevel(int street, int index) override;
  std::optional<int> productMaxUpgradeLevel(int street, int index) override;

  // --- Customers and level start --------------------------------------------------------------
  int extraTipAmount() override;
  void set_extraTipAmount(int value) override;
  std::vector<contracts::InteriorUpgradeBonus> InteriorUpgradeBonuses(int street) override;
  std::optional<int> ingredientUnlockLevel(int street, int index) override;
  std::optional<int> productUnlockLevel(int street, int index) override;
  std::optional<int> applianceUnlockLevel(int street, int index) override;

  // --- Sounds ---------------------------------------------------------------------------------
  int AppliancePreparationTime(int city, int appliance) override;
  int ApplianceTopPreparationTime(int city, int appliance) override;
  // The festival truck's appliances (street 24) at their upgrade level.
  int FestivalPreparationTime(int city, int appliance) override;
  // The tapas kitchen's own times, while it is live (3 and 0 without it).
  int autoFryerCroquetteTimeTapas() override;
  int tapasClipLength() override;

  // --- Experience table and table sizes --------------------------------------------------------
  const contracts::PlayerXP* playerXP() override;
  int applianceUpgradeLevelCount() override;
  int productUpgradeLevelCount() override;
  int ingredientUpgradeLevelCount() override;
  // Street 0 keeps no separate exterior level table: its exterior records.
  int interiorUpgradeLevelCount() override;
  int applianceUpgradeStartimeCount() override;
  int productUpgradeStartimeCount() override;
  int ingredientUpgradeStartimeCount() override;
  int newCitiesApplianceItemCount() override;
  int newCitiesProductItemCount() override;
  int newCitiesIngredientItemCount() override;
  std::optional<int> exteriorUpgradeCount(int street) override;
  std::optional<int> applianceUpgradeCount(int street) override;
  std::optional<int> productUpgradeCount(int street) override;
  std::optional<int> ingredientUpgradeCount(int street) override;

  // --- Resets and saves ------------------------------------------------------------------------
  void ResetUpgradeLevel() override;
  void ResetInteriorUpgradeTimer() override;
  void ResetObject() override;
  void SaveUpgradeLevel() override;
  void SaveObject() override;

  // --- Menus and the city map --------------------------------------------------------------------
  bool isExteriorUpgradeStarted(int city, int item) override;
  int applianceUpgradeCostCoins(int city, int appliance, int level) override;
  void RefreshStreet(int street) override;
  // The shares of the last refresh of a street (RefreshStreet).
  contracts::CityMapUpgradeProgress progress() override;
  std::vector<std::optional<contracts::CityMapUpgradeItem>> exteriorUpgrades(int street) override;
  std::vector<std::optional<contracts::CityMapUpgradeItem>> ingredientUpgrades(int street) override;
  std::vector<std::optional<contracts::CityMapUpgradeItem>> productUpgrades(int street) override;
  std::vector<std::optional<contracts::CityMapUpgradeItem>> applianceUpgrades(int street) override;
};
