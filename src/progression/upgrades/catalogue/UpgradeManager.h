#pragma once
// The upgrade catalogue of every street and the player's saved upgrade state.
//
// The catalogue (products, ingredients, appliances and exterior items of each
// street with their per-level prices, costs, rewards, install times and
// effects, plus the player experience table) is rebuilt from the game-data
// text once per start-up by ParseUpgradeData. The player's progress lives
// apart from it in the preference store: every kitchen item's level and
// install start time as a scrambled integer (Global::Shuffle), and every
// exterior item as one JSON text of its whole record. ParseUpgradeData merges
// both into the fresh tables.
//
// All state is static, indexed by street id (24 slots; the festival truck,
// 24, has tables of its own elsewhere). The component is the scene object that
// owns the catalogue for the run: while it exists it answers, through
// UpgradeManagerLinks, every link the kitchens, customers, screens and resets
// look up. InstallUpgradeManagerForRun puts one in place for the whole run.
//
// Key rule for a kitchen value of street s, item i: street 0 uses the street-0
// word followed by i ("PUL3"); any other street uses row r = s - 1 and the
// word followed by r and i, with the word's underscore form from row 11 on
// ("NCIUL103" for row 10 item 3, "NCIUL_112" for row 11 item 2; without the
// underscore that would be row 1 item 12). Exterior records: "interior" + i on
// street 0, "exterior" + s + i on streets 1 to 10, "exterior_" + s + i from 11.
//
// Where this differs from the game's first version, on purpose:
//  - a saved exterior text that is not a readable record counts as no saved
//    record (a warning is logged and the catalogue's record is stored in its
//    place) instead of ending the whole catalogue load on every start;
//  - a street whose data fails to read keeps an empty list rather than
//    records filled up to the bad member;
//  - a kitchen record beyond the saved-level table of its street (street 0
//    has 7 ingredients, 6 products and 7 appliances; the others 12 of each)
//    reads level 0 and is never saved, instead of indexing past the table.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Services.h"
#include "progression/upgrades/catalogue/UpgradeCatalogueRecords.h"
#include "state/experience/ProgressionLinks.h"

class UpgradeManagerLinks;

class UpgradeManager : public engine::Behaviour {
 public:
  TRV_COMPONENT(UpgradeManager, "UpgradeManager")

  static constexpr int kStreetSlots = 24;
  static constexpr int kNewCitiesItems = 12;
  // The saved-level tables of street 0.
  static constexpr int kStreetZeroIngredients = 7;
  static constexpr int kStreetZeroProducts = 6;
  static constexpr int kStreetZeroAppliances = 7;
  static constexpr int kStreetZeroStartTimes = 7;

  // The start-time words of the saved keys.
  static constexpr const char* cityOneIngridientUpgradeStartimeConst = "CityOneIngridientUpgradeStartTime";
  static constexpr const char* cityOneProductUpgradeStartimeConst = "CityOneProductUpgradeStartTime";
  static constexpr const char* cityOneApplianceUpgradeStartimeConst = "CityOneApplianceUpgradeStartTime";
  static constexpr const char* newCitiesIngridientUpgradeStartimeConst = "NewCitiesIngridientUpgradeStartTime";
  static constexpr const char* newCitiesProductUpgradeStartimeConst = "NewCitiesProductUpgradeStartTime";
  static constexpr const char* newCitiesApplianceUpgradeStartimeConst = "NewCitiesApplianceUpgradeStartTime";

  // The packaged game data the catalogue is read from when no downloaded
  // copy of it is in the persistent data folder.
  static constexpr const char* kGameDataName = "ProductData/ServerData";

  using CityGrid = std::array<std::array<int, kNewCitiesItems>, kStreetSlots>;

  // --- The catalogue --------------------------------------------------------------------
  // The street key prefixes, street ids 0 to 20 ("" for the pasta street).
  static const std::array<std::string_view, 21> keyName;

  // Empty until the first parse of the run; then 24 slots each.
  static inline std::vector<ProductUpgradePerCity> productUpgradePerCity;
  static inline std::vector<IngredientUpgardePerCity> ingredientUpgardePerCity;
  static inline std::vector<ApplianceUpgradePerCity> applianceUpgradePerCity;
  static inline std::vector<ExteriorUpgradePerCity> exteriorUpgradePerCity;
  // The experience table; the first one read in a run stays.
  static inline std::optional<PlayerXP> playerXP;
  // The street's exterior tip bonus, set when a level's customers are built.
  static inline int extraTipAmount = 0;
  // Gems for one cheesecake refill, by the cheesecake's product level 0 to 3;
  // the remote refill data may replace them.
  static inline std::vector<int> refillCostSI2 = {1, 1, 2, 3};

  // --- Saved kitchen levels and start times (mirrors of the store) ------------------------
  static inline std::vector<int> ingredientUpgradeLevel = std::vector<int>(kStreetZeroIngredients, 0);
  static inline std::vector<int> productUpgradeLevel = std::vector<int>(kStreetZeroProducts, 0);
  static inline std::vector<int> applianceUpgradeLevel = std::vector<int>(kStreetZeroAppliances, 0);
  static inline std::vector<int> ingredientUpgradeStartime = std::vector<int>(kStreetZeroStartTimes, 0);
  static inline std::vector<int> productUpgradeStartime = std::vector<int>(kStreetZeroStartTimes, 0);
  static inline std::vector<int> applianceUpgradeStartime = std::vector<int>(kStreetZeroStartTimes, 0);
  // Row s - 1 holds street s.
  static inline CityGrid newCitiesIngredientUpgradeLevel{};
  static inline CityGrid newCitiesProductUpgradeLevel{};
  static inline CityGrid newCitiesApplianceUpgradeLevel{};
  static inline CityGrid newCitiesIngredientUpgradeStartime{};
  static inline CityGrid newCitiesProductUpgradeStartime{};
  static inline CityGrid newCitiesApplianceUpgradeStartime{};

  // --- Reading the game data ------------------------------------------------------------
  // Rebuilds the four item tables, reads the experience table unless one is
  // held, merges the saved exterior records and kitchen levels, and writes
  // the exterior records back. Throws UpgradeDataFormatError (or
  // engine::JsonParseError for text that is not JSON) on the first bad value:
  // what was built stays, the kinds not yet read keep their previous tables,
  // and nothing is merged.
  static void ParseUpgradeData(const std::string& jsonString);
  static void ParseProductData(const std::string& jsonString);
  static void ParseIngredientData(const std::string& jsonString);
  static void ParseApplianceData(const std::string& jsonString);
  static void ParseExteriorData(const std::string& jsonString);
  // With makePlayerXpNull the held table is dropped and read anew.
  static void ParsePlayerData(const std::string& jsonString, bool makePlayerXpNull);

  // The game data of this run: the downloaded copy in the persistent data
  // folder when there is one, else the packaged text; a copy that fails to
  // read falls back to the packaged text. Every failure is logged as "Error: "
  // with its message and never leaves this call; returns whether a parse
  // completed.
  static bool LoadGameData();

  // --- Saved state ------------------------------------------------------------------------
  static void LoadUpgradeLevel();
  static void SaveUpgradeLevel();
  // The level and start time of one item, for each kind whose flag is set.
  static void SaveUpgradeLevel(int cityID, int itemID, bool isIngredient, bool isProduct, bool isAppliance);
  // Table levels into the street's records, capped at each record's maximum.
  static void UpdateUpgradeLevelIngredients(int cityIndex);
  static void UpdateUpgradeLevelProduct(int cityIndex);
  static void UpdateUpgradeLevelAppliance(int cityIndex);
  static void UpdateUpgradeLevelIngredients();
  static void UpdateUpgradeLevelProduct();
  static void UpdateUpgradeLevelAppliance();

  static void LoadObject();
  // Name, id, level and timer fields from fromGameFile (the saved record); the
  // maximum and every per-level list from loadedData (the catalogue's).
  static InteriorUpgrade RetainValuesForExteriorUpgrade(const InteriorUpgrade& loadedData,
                                                        const InteriorUpgrade& fromGameFile);
  static void SaveObject();
  // Stores one exterior record and flushes the store to disk.
  static void SaveSingleObject(int cityID, int i);
  static void ResetObject();
  static void ResetUpgradeLevel();
  static void ResetInteriorUpgradeTimer();

  // The saved keys.
  enum class KitchenKind { Ingredient, Product, Appliance };
  static std::string LevelKey(KitchenKind kind, int street, int item);
  static std::string StartTimeKey(KitchenKind kind, int street, int item);
  static std::string ExteriorKey(int street, int item);

  // --- Lookups (null or nothing when the table, street or entry is absent) --------------------
  static std::vector<ProductUpgrade>* Products(int street);
  static std::vector<IngredientUpgrade>* IngredientRecords(int street);
  static std::vector<ApplianceUpgrade>* Appliances(int street);
  static std::vector<InteriorUpgrade>* Exteriors(int street);
  static ProductUpgrade* Product(int street, int index);
  static IngredientUpgrade* Ingredient(int street, int index);
  static ApplianceUpgrade* Appliance(int street, int index);
  static InteriorUpgrade* Exterior(int street, int index);

  // --- The scene object -------------------------------------------------------------------
  // The registered manager; when none is, the first one in the loaded scenes,
  // which is then registered.
  static UpgradeManager* instance();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  static void ResetForTests();

 private:
  static inline engine::Ref<UpgradeManager> _instance;
  std::shared_ptr<UpgradeManagerLinks> links_;
  engine::ComponentServices services_;
};

// Puts one UpgradeManager in place for the whole run: on the first frame,
// before the first scene is built (the preference store is in place by
// then), the catalogue is read (UpgradeManager::LoadGameData) and a kept
// object "UpgradeManager" carrying the component is created. Called once per
// engine, from the program's scene registration.
void InstallUpgradeManagerForRun();
