#pragma once
// The special items (every street's ready-made dessert sold from a tray) as
// the kitchen upgrade screen and the level screen buy them: the unlock for
// gems, the refill of an empty or half-empty tray up to its maximum, the
// refill popup of the level screen and the kitchen's dust bin beneath it.
//
// The stock, unlock flag and product record of each street are the trays'
// own table (SpecialItemStreet, gameplay/kitchen/trays); this adds each
// item's stock limits, gem prices and labels (SpecialItemLimits below), kept
// as statics so the remote refill data can replace a street's prices for the
// whole run. A refill's price is the entry of the street's price array at its
// product record's level.
//
// Everything acts on the street being played (Global::cityID) and runs on the
// main thread from button handlers. The kitchen upgrade screen calls
// UnlockSpecialItems and RefillSpecialItem2 from its special-item rows; the
// level screen's popup calls RefillSpecialItem2 (LevelRefillPopup).
//
// Guards kept on purpose:
//  - an unlock of an item that is already unlocked, or of a street and index
//    that sell nothing, is refused before any payment (a double tap paid twice);
//  - a product level beyond its price array has no refill price: the refill
//    is refused, nothing is charged;
//  - a gem shortage that pauses a level always gives the level back: when the
//    text popup, the mini store and the store are all gone again (or never
//    came, as in a street scene without the main menu), the time scale and
//    the sound effects are restored (LevelPauseGuard).

#include <array>
#include <optional>
#include <string>
#include <vector>

// The limits and refill prices of every special item (defaults as the game
// ships them; the remote refill data may replace a street's price array).
struct SpecialItemLimits {
  // The stock a refill fills the tray to.
  static inline int maxSI2 = 8;
  static inline int maxCountChoclateTruffle = 8;
  static inline int maxCountChurros = 8;
  static inline int maxCountDonuts = 8;
  static inline int maxCountCookies = 8;
  static inline int maxCountPudding = 8;
  static inline int maxCountKeyLime = 8;
  static inline int maxCountDanishPastry = 8;
  static inline int maxCountCupcake = 8;
  static inline int maxCountCakePop = 8;
  static inline int maxCountFortuneCookie = 8;
  static inline int maxCountCherryTrat = 8;
  static inline int maxBlackForestCake = 8;
  static inline int maxTresLechesCake = 8;
  static inline int maxTessaractChurros = 8;
  static inline int maxCountMochi = 8;
  static inline int maxCountFlan = 8;
  static inline int maxCountHalwa = 8;
  static inline int maxCountPapaya = 4;
  static inline int maxCountCaramelBrownie = 8;
  static inline int maxCountCheeseCake = 8;
  // The stock the unlock gives.
  static inline int defaultSI2 = 3;
  static inline int defaultCountChoclateTruffle = 3;
  static inline int defaultCountChurros = 3;
  static inline int defaultCountDonuts = 3;
  static inline int defaultCountCookies = 3;
  static inline int defaultCountPudding = 3;
  static inline int defaultCountKeyLime = 3;
  static inline int defaultCountDanishPastry = 3;
  static inline int defaultCountCupcake = 3;
  static inline int defaultCountCakePop = 3;
  static inline int defaultCountFortuneCookie = 3;
  static inline int defaultCountCherryTrat = 3;
  static inline int defaultBlackForestCake = 3;
  static inline int defaultTresLechesCake = 3;
  static inline int defaultTessaractChurros = 3;
  static inline int defaultCountMochi = 3;
  static inline int defaultCountFlan = 3;
  static inline int defaultCountHalwa = 3;
  static inline int defaultCountPapaya = 3;
  static inline int defaultCountCPBrownie = 3;
  static inline int defaultChessecakeBar = 3;
  // Gems of one refill by the product record's level 0 to 2 (the cheesecake
  // of street 0 is UpgradeManager::refillCostSI2, levels 0 to 3).
  static inline std::vector<int> refillCostChoclateTruffle = {2, 3, 4};
  static inline std::vector<int> refillCostChurros = {3, 4, 6};
  static inline std::vector<int> refillCostDonuts = {4, 6, 8};
  static inline std::vector<int> refillCostCookies = {4, 6, 8};
  static inline std::vector<int> refillCostAsianPudding = {3, 4, 6};
  static inline std::vector<int> refillCostBBQ_KeyLime = {1, 2, 3};
  static inline std::vector<int> refillCostDanishPastry = {5, 7, 9};
  static inline std::vector<int> refillCostCupcake = {3, 4, 5};
  static inline std::vector<int> refillCostCakePop = {1, 2, 3};
  static inline std::vector<int> refillBubbleTeaFortuneCookies = {1, 2, 3};
  static inline std::vector<int> refillCostCherryTrat = {3, 3, 4};
  static inline std::vector<int> refillCostBlackForestCake = {1, 2, 3};
  static inline std::vector<int> refillCostTresLechesCake = {1, 2, 3};
  static inline std::vector<int> refillCostTessaractChurros = {4, 5, 6};
  static inline std::vector<int> refillCostRamen_Mochi = {5, 10, 12};
  static inline std::vector<int> refillCostTaco_Flan = {1, 2, 4};
  static inline std::vector<int> refillCostTandoor_Halwa = {2, 3, 4};
  static inline std::vector<int> refillCostPapayaCream = {3, 3, 4};
  static inline std::vector<int> refillCostCaramelPopcornBrownie = {3, 4, 5};
  static inline std::vector<int> refillCostCheesecakeBars = {3, 4, 5};

  // Replaces one street's refill prices (street 0: four values, streets 1 to
  // 20: three); a wrong count or a negative price is refused with a log line
  // and the prices stay. True when taken.
  static bool SetRefillCosts(int street, const std::vector<int>& prices);
  // Back to the shipped values.
  static void ResetForTests();
};

// The kitchen's refill button a street's refill popup hides.
enum class HiddenKitchenRefill { None, First, Second };

// One street's special item beyond the trays' table.
struct SpecialItemInfo {
  // An unlock row that takes the unlock button of every row.
  static constexpr int kAnyRow = -2;

  int street;
  int productRecord;                        // into the street's product upgrade records
  std::array<int, 2> unlockRows;            // the row indices whose unlock button opens it (kAnyRow, or -1 for none)
  int shippedMaxCount;                      // the full tray as shipped
  HiddenKitchenRefill hiddenKitchenRefill;  // the kitchen button its refill popup hides
  int* maxCount;                            // the full tray
  int* startCount;                          // the stock the unlock gives
  std::vector<int>* refillCost;             // gems by the product record's level
  const char* unlockLabel;                  // the item its unlock's spend report names
  const char* refillLabel;                  // the item a refill's spend report names
  const char* analyticsLabel;               // the refill's currency-sink name after the street's
  const char* refilledOnceKey;              // the saved refilled-once flag; null where the street has none
  void (*set_unlocked)();

  // Streets 0 (special item 2) to 20; null for any other id.
  static const SpecialItemInfo* For(int street);
};

class SpecialItems {
 public:
  SpecialItems() = delete;

  // The unlock button of a special-item row (a fixed index per row).
  static void UnlockSpecialItems(int itemIndex);

  // The refill popup's buy button and the refill button of a row.
  static void RefillSpecialItem2();
  // The level's refill plus button (or a kitchen's refill icon): opens the popup.
  static void EnableRefillPopupForSpecialItem2();
  static void EnableDustBinCollider();
  static void DisableDustBinCollider();

  // The gems one refill of the street's special item costs now; nothing for
  // a street without one or a level beyond its price array.
  static std::optional<int> RefillPrice(int street);
  // The same at a given level of its product record (the upgrade screen
  // shows the price a purchase is about to bring).
  static std::optional<int> RefillPrice(int street, int level);

  // The saved refilled-once flags (integer keys named as the flag: 1 true).
  static bool RefilledOnce(const std::string& key);
  static void SetRefilledOnce(const std::string& key, bool value);
  // The flag of the first street's row 5 (nothing in the refills sets it).
  static constexpr const char* kRefilledOnceSI1 = "refilledOnceSI1";
};
