#pragma once
// The upgrade catalogue's answers to every link other layers declared for it.
// UpgradeManager installs one of these as the engine service of each link
// while it is enabled and removes it again (only where it is still the one
// installed) when it goes. Every answer reads the static tables of
// UpgradeManager at the moment of the call: records as stored, upgradeLevel
// the level bought, no game mode applied.
//
// Answered links:
//   KitchenUpgradeLink       (gameplay/kitchen/shared)    kitchen records
//   PlateUpgradeLink         (gameplay/kitchen/plates)    kitchen records
//   TraysUpgradeLink         (gameplay/kitchen/trays)     product records
//   CalloutUpgradeLink       (gameplay/customers/orders)  levels
//   CustomersUpgradeLink     (gameplay/customers/handler) exterior bonuses, tip amount, unlock levels
//   InGameUpgradeLink        (gameplay/level/ingame)      unlock levels
//   StreetSpriteUpgradeLink  (gameplay/level/sprites)     levels
//   UpgradeManagerLink       (state/experience)           experience table, table sizes
//   CityMapUpgradeLink       (progression/citymap)        street refresh, records
//   ResultsUpgradeLink       (progression/results)        product records (a second
//                            object: its productUpgrades differs from the city map's)
// and the contract contracts::UpgradeCatalogue: the preparation times of the
// sound manager, the wipe's resets and saves, the exterior timers running of
// the screen host and the appliance prices of the main menu.
//
// What the catalogue does not hold is answered as the link's comment says a
// missing link counts: the festival truck's appliances (null, 0), the tapas
// street's fryer and clip times (3 and 0), and the upgrade shares of the city
// map, which stay 0 until the effect totals are built.

#include <optional>
#include <vector>

#include "contracts/UpgradeCatalogue.h"
#include "gameplay/customers/handler/CustomersLinks.h"
#include "gameplay/customers/orders/OrdersLinks.h"
#include "gameplay/kitchen/pasta/KitchenLinks.h"
#include "gameplay/kitchen/plates/PlatesLinks.h"
#include "gameplay/kitchen/shared/StreetKitchenLinks.h"
#include "gameplay/kitchen/trays/TraysLinks.h"
#include "gameplay/level/ingame/InGameLinks.h"
#include "gameplay/level/sprites/SpritesLinks.h"
#include "progression/citymap/CityMapLinks.h"
#include "progression/results/ResultsLinks.h"
#include "state/experience/ProgressionLinks.h"

namespace engine {
class ServiceSet;
}

class UpgradeManagerLinks : public KitchenUpgradeLink,
                            public PlateUpgradeLink,
                            public TraysUpgradeLink,
                            public CalloutUpgradeLink,
                            public CustomersUpgradeLink,
                            public InGameUpgradeLink,
                            public StreetSpriteUpgradeLink,
                            public UpgradeManagerLink,
                            public CityMapUpgradeLink,
                            public contracts::UpgradeCatalogue {
 public:
  // Installs `links` (and the result screen's reader beside it) as the
  // service of every link above, through `set`.
  static void Install(engine::ServiceSet& set, const std::shared_ptr<UpgradeManagerLinks>& links);

  // --- Kitchen, plate and tray records --------------------------------------------------------
  const IngredientUpgrade* ingredientUpgrade(int street, int entry) override;
  const ApplianceUpgrade* applianceUpgrade(int street, int entry) override;
  const ProductUpgrade* productUpgrade(int street, int entry) override;
  // The festival truck has tables of its own, not held here.
  const ApplianceUpgrade* festivalApplianceUpgrade(int entry) override { return nullptr; }

  // --- Levels --------------------------------------------------------------------------------
  std::optional<int> ingredientUpgradeLevel(int street, int index) override;
  std::optional<int> applianceUpgradeLevel(int street, int index) override;
  std::optional<int> productUpgradeLevel(int street, int index) override;
  std::optional<int> productMaxUpgradeLevel(int street, int index) override;

  // --- Customers and level start --------------------------------------------------------------
  int extraTipAmount() override;
  void set_extraTipAmount(int value) override;
  std::vector<InteriorUpgradeBonus> InteriorUpgradeBonuses(int street) override;
  std::optional<int> ingredientUnlockLevel(int street, int index) override;
  std::optional<int> productUnlockLevel(int street, int index) override;
  std::optional<int> applianceUnlockLevel(int street, int index) override;

  // --- Sounds ---------------------------------------------------------------------------------
  int AppliancePreparationTime(int city, int appliance) override;
  int ApplianceTopPreparationTime(int city, int appliance) override;
  int FestivalPreparationTime(int city, int appliance) override { return 0; }
  // The tapas kitchen's own times, while it is live (3 and 0 without it).
  int autoFryerCroquetteTimeTapas() override;
  int tapasClipLength() override;

  // --- Experience table and table sizes --------------------------------------------------------
  const PlayerXP* playerXP() override;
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
  CityMapUpgradeProgress progress() override;
  std::vector<std::optional<CityMapUpgradeItem>> exteriorUpgrades(int street) override;
  std::vector<std::optional<CityMapUpgradeItem>> ingredientUpgrades(int street) override;
  std::vector<std::optional<CityMapUpgradeItem>> productUpgrades(int street) override;
  std::vector<std::optional<CityMapUpgradeItem>> applianceUpgrades(int street) override;
};
