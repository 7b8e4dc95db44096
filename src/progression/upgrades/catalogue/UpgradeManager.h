#pragma once
// The upgrade catalogue of every street and the player's saved upgrade state.
//
// The catalogue (products, ingredients, appliances and exterior items of each
// street with their per-level prices, costs, rewards, install times and
// effects, plus the player experience table) is rebuilt from the game-data
// text once per start-up by ParseUpgradeData. The player's progress lives
// apart from it in the preference store: every kitchen item's level and
// install start time as a scrambled integer (Global::ScrambledText), and every
// exterior item as one JSON text of its whole record. ParseUpgradeData merges
// both into the fresh tables.
//
// All state is static, indexed by street id (24 slots; the festival truck,
// 24, has tables of its own elsewhere). The component is the scene object that
// owns the catalogue for the run: while it exists it answers, through
// UpgradeManagerLinks, contracts::UpgradeCatalogue, which the kitchens,
// customers, screens and resets ask. InstallUpgradeManagerForRun puts one in place for the whole run.
//
// Key rule for a kitchen value of street s, item i: street 0 uses the street-0
// word followed by i ("PUL3"); any other street uses row r = s - 1 and the
// word followed by r and i, with the word's underscore form from row 11 on
// ("NCIUL103" for row 10 item 3, "NCIUL_112" for row 11 item 2; without the
// underscore that would be row 1 item 12). Exterior records: "interior" + i on
// street 0, "exterior" + s + i on streets 1 to 10, "exterior_" + s + i from 11.
//
// Deliberate choices:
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

#include "contracts/UpgradeCatalogue.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Services.h"
#include "engine/text/DateTime.h"
#include "progression/upgrades/catalogue/UpgradeCatalogueRecords.h"

class UpgradeManagerLinks;
void InstallUpgradeManagerForRun();

// What the exterior upgrade screen shows of the install timers. The screen
// installs itself as this service while it exists; without it the timers
// still count, complete and save, and nothing is drawn.
class ExteriorInstallDisplay {
 public:
  virtual ~ExteriorInstallDisplay() = default;
  // One step of a running install of item `id` of street `cityID`: the
  // remaining time as "hh:mm:ss" (hours past 24 when a day or more is left)
  // and the share of the install time that has passed.
  virtual void ShowInstallTick(int cityID, int id, const std::string& timerText, float progress) = 0;
  // The install ended: the record's level is raised and saved.
  virtual void ShowInstallDone(int cityID, int id) = 0;
};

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
  static inline std::optional<contracts::PlayerXP> playerXP;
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
  // held, and merges the saved exterior records and kitchen levels. It
  // writes back only the exterior records whose stored text the merge
  // changes (the catalogue's lists moved) or that do not read; a record with
  // nothing saved stays unsaved, since its next load reads the catalogue's
  // record again, so a new profile's load writes nothing. Throws
  // UpgradeDataFormatError (or engine::JsonParseError for text that is not
  // JSON) on the first bad value: what was built stays, the kinds not yet
  // read keep their previous tables, and nothing is merged.
  static void ParseUpgradeData(const std::string& jsonString);
  // The start-up's read of the game data: while the run's catalogue is
  // still to be read (EnsureLoaded), only the experience table is taken and
  // the rest stays to be read on its first ask; else as ParseUpgradeData.
  static void ReadGameDataAtStart(const std::string& jsonString);
  static void ParseProductData(const std::string& jsonString);
  static void ParseIngredientData(const std::string& jsonString);
  static void ParseApplianceData(const std::string& jsonString);
  static void ParseExteriorData(const std::string& jsonString);
  // With makePlayerXpNull the held table is dropped and read anew.
  static void ParsePlayerData(const std::string& jsonString, bool makePlayerXpNull);

  // The catalogue of the run InstallUpgradeManagerForRun put in place is read
  // the first time something asks for it, not on the first frame (the
  // agreement and splash screens show none of it). Every lookup, saved-level
  // slot, save and reset of this class asks first, and so every answer of
  // the contract does; code that reads the tables above directly calls this
  // before it reads them. Nothing to do once it is read, outside such a run,
  // or after any parse of the game data.
  static void EnsureLoaded() {
    if (loadPendingFor_ != 0) LoadPendingCatalogue();
  }
  static bool loadPending() { return loadPendingFor_ != 0; }
  // Called just after the run's catalogue is read on its first ask, for
  // what a screen built before then works out from it.
  static inline engine::Event<> catalogueRead;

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

  // The saved exterior records read over the tables as they are; writes
  // back those the merge changes and, as the tables hold them now, those with
  // nothing saved.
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
  // An item's entry of the kitchen tables (level, install start time) on a
  // street; null outside the tables.
  static int* KitchenLevelSlot(KitchenKind kind, int street, int item);
  static int* KitchenStartTimeSlot(KitchenKind kind, int street, int item);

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
  static UpgradeManager* instance(const engine::SourceLocation& caller = engine::SourceLocation::current());

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  // --- Exterior install timers and notification times (UpgradeTimers.cpp) ------------------
  //
  // A bought exterior level installs after its install time: the purchase
  // stores the start date on the record and StartTimer runs CalculateTime,
  // which steps every 0.2 s of game time and calls UpgradeDone once the time
  // is up. Start dates are written in one fixed form ("2026-12-28T03:38:52",
  // ExteriorDateText) whatever the device's date settings; texts written by
  // an older build in the device's own form are still read. The clock is the
  // server's (the session service's time, on the device's wall clock) once a
  // reply has arrived in this run, else the device's.
  //
  // Deliberate choices:
  //  - the remaining time, the share and the notification time count whole
  //    days (dropping them would make a two-day install tell the notifications
  //    and the ad speed-up it had hours left);
  //  - each notification scan starts afresh instead of keeping the least
  //    value of every earlier scan, which could fire for a timer long done;
  //    with the kitchen timers off the kitchen time is cleared;
  //  - a start date that cannot be read at all restarts the install from now
  //    (saved) instead of completing it or waiting for ever.
  static constexpr int kExteriorItems = 17;
  static constexpr const char* KitchenUpgradeNotificationMessage = "You have a new item delivered to your kitchen";
  static constexpr float kTimerStepSeconds = 0.2f;

  // A timer routine runs for the item; all false on a new object.
  std::array<std::array<bool, kExteriorItems>, kStreetSlots> newCitiesisUpgradeTimerStarted{};

  // Starts CalculateTime for the item when none runs for it and the record's
  // upgrade is started.
  void StartTimer(int cityID, int id);
  engine::Routine CalculateTime(int cityID, int id);
  // Raises the level of a started item, ends its timer, saves the record,
  // refreshes the street's effect totals, tells the screen, and (unless gems
  // were spent, whose caller saves itself) copies the save to the cloud.
  void UpgradeDone(int cityID, int id, bool gemSpent);
  void TrackVIZ_UpgradeCompleteEvent_OnTimerComplete(int cityID, int id);
  // The "exterior_upgrade" event of an install finished (by its timer, or now
  // for `speedUpCost` gems) on `street`, with the costs of the level reached;
  // `speedUpType` is the sink type it names (a timer's end names the last
  // spend's, Global::sinkType).
  static void Track_ExteriorUpgrade_Instant_VIZEvent(const InteriorUpgrade& eu, int street, int coinCost, int gemCost,
                                                     int speedUpCost, const std::string& speedUpType);

  // Seconds left of the item's install, negative when past; -1 without a
  // start date (also for an item that does not exist).
  static int CalculateUpgradeRemainingTime(int cityID, int itemID);
  // The install timer's text as its next step writes it ("hh:mm:ss"); empty
  // for an item with no running install.
  static std::string InstallTimerText(int cityID, int itemID);
  // The rewarded-ad speed-up: moves the start date back by `percent` % of
  // the remaining seconds and saves the record. False (nothing changed) for
  // an item without a running install.
  static bool SpeedUpExteriorInstall(int cityID, int itemID, int percent);
  // The seconds SpeedUpExteriorInstall would take off now; 0 for an item
  // without a running install.
  static int ExteriorSpeedUpSeconds(int cityID, int itemID, int percent);
  // A speed-up as its analytics metric reports it: whole minutes taken off.
  static double SpeedUpMetricMinutes(int secondsTakenOff);
  // Whether a street's saved progress holds an install that may be running:
  // an exterior record with a start date (or one that does not read), or a
  // kitchen item's start time. Read from the saved values alone, so a caller
  // can leave the catalogue unread when there is nothing to count.
  static bool AnySavedInstall(int street);
  // Global::upgradeNotificationTime and Global::noOfItemsForNotification for
  // the current street's exterior timers. Neither reads the catalogue while
  // it is still to be read and no install is saved: the reminders scheduled
  // at quit would otherwise parse the whole game data for nothing.
  static void CalculateUpgradeNotificationTime();
  // Global::KitchenUpgradeNotificationTime for the current street's kitchen timers.
  static void CalculateKitchenUpgradeNotificationTime();
  // 1970-01-01 00:00:00 plus timestamp seconds, and back (fraction cut off).
  static engine::DateTime GetTime(int timestamp);
  static int GetEpochTime(engine::DateTime date);

  // The clock exterior installs count on.
  static engine::DateTime ExteriorClockNow();
  // The stored form of a start date, and its reading (also of the older
  // texts in a device's own form); nothing for text that is no date.
  static std::string ExteriorDateText(engine::DateTime date);
  static std::optional<engine::DateTime> ReadExteriorDate(std::string_view text);
  // The install time of the item's next level in seconds (at most its maximum's).
  static double ExteriorInstallSeconds(const InteriorUpgrade& record);
  // Marks a bought level as installing from now and saves the record.
  static void StartExteriorInstall(int cityID, int id);

  // --- Effect totals and shares (UpgradeEffects.cpp) ----------------------------------------
  //
  // Exterior totals of Global::cityID (CalculateProgressForAll), the next
  // values of one item (CalculateNextUpgradeValue), the street's food totals
  // (CalculateUpgradeAffected) and the all-street shares of the daily quests.
  // A share whose total is 0 (a street without items of that kind) is 0
  // rather than a division by zero; the daily-quest checks count a kind
  // without items anywhere as complete.
  static inline int interiorMaxUpgradeCount = 0;
  static inline int interiorCurrentUpgradeCount = 0;
  static inline float interiorCurrentUpgradeProgress = 0;
  static inline int maxExtraCustomer = 0;
  static inline int currentExtraCustomer = 0;
  static inline float maxWaitTime = 0;
  static inline float currentWaitTime = 0;
  static inline float maxTipTime = 0;
  static inline float currentTipTime = 0;
  static inline int maxTipAmount = 0;
  static inline int currentTipAmount = 0;
  static inline float currentExtraCustomerProgress = 0;
  static inline float currentWaitTimeProgress = 0;
  static inline float currentTipTimeProgress = 0;
  static inline float currentTipAmountProgress = 0;
  static inline std::array<int, kExteriorItems> extraCustomerArr{};
  static inline std::array<float, kExteriorItems> waitTimeArr{};
  static inline std::array<float, kExteriorItems> tipTimeArr{};
  static inline std::array<int, kExteriorItems> tipAmountArr{};
  static inline std::array<float, kExteriorItems> extraCustomerProgress{};
  static inline std::array<float, kExteriorItems> waitTimeProgress{};
  static inline std::array<float, kExteriorItems> tipTimeProgress{};
  static inline std::array<float, kExteriorItems> tipAmountProgress{};
  static inline int nextExtraCustomer = 0;
  static inline float nextWaitTime = 0;
  static inline float nextTipTime = 0;
  static inline int nextTipAmount = 0;
  static inline float nextExtraCustomerProgress = 0;
  static inline float nextWaitTimeProgress = 0;
  static inline float nextTipTimeProgress = 0;
  static inline float nextTipAmountProgress = 0;
  static inline int maxCountFoodUpgrade = 0;
  static inline int currentCountFoodUpgrade = 0;
  static inline int maxPriceIncreament = 0;
  static inline int currentPriceIncreament = 0;
  static inline float maxTimeDecreament = 0;
  static inline float currentTimeDecreament = 0;
  static inline float currentFoodUpgradeProgress = 0;
  static inline float currentPriceIncreasedProgress = 0;
  static inline float currentTimeDecreasedProgress = 0;
  static inline float AppliancesUpgradePercentage = 0;
  static inline float ProductUpgradePercentage = 0;
  static inline float ExteriorUpgradePercentage = 0;
  static inline float TotalUpgradePercentage = 0;

  static void CalculateProgressForAll();
  static void CalculateNextUpgradeValue(int i);
  static void CalculateUpgradeAffected();
  // The same totals of another street (the city map's statistics of the
  // street it opened).
  static void CalculateProgressForAll(int street);
  static void CalculateUpgradeAffected(int street);
  static bool CalculateUpgradeStateForAppliances_DailyQuestRelated();
  static bool CalculateUpgradeStateForProductIngredients_DailyQuestRelated();
  static bool CalculateUpgradeStateForExterior_DailyQuestRelated();
  static bool CheckForDailyQuestDependencies();
  static void ResetEffectTotals();

  static void ResetForTests();

 private:
  friend void InstallUpgradeManagerForRun();
  // Reads the run's catalogue, then starts the live manager's install timers.
  static void LoadPendingCatalogue();
  // Resumes the current street's installs still under way, also those that
  // ended while the game was closed.
  void ResumeInstalls();

  // The engine (its serial) whose first ask loads the catalogue; 0 for none.
  static inline unsigned long long loadPendingFor_ = 0;
  // The start-up's document (Global::gameData) was handed over and left
  // unread: the first ask reads that text rather than the file again.
  static inline bool startDocumentWaiting_ = false;
  static inline engine::Ref<UpgradeManager> _instance;
  std::shared_ptr<UpgradeManagerLinks> links_;
  engine::ComponentServices services_;
};

// Puts one UpgradeManager in place for the whole run: on the first frame,
// before the first scene is built (the preference store is in place by
// then), a kept object "UpgradeManager" carrying the component is created,
// which answers the contract from then on; the catalogue itself
// (UpgradeManager::LoadGameData) is read when it is first asked for
// (UpgradeManager::EnsureLoaded). Called once per engine, from the program's
// scene registration.
void InstallUpgradeManagerForRun();
