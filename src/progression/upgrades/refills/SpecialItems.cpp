/*
 * Sells the streets' special items for gems: a one-time unlock, then refills that fill the tray to
 * its limit. The table kItems ties a street's product record, unlock rows, limits, price list,
 * labels and saved flag together, and its entries must stay in street order because they are found
 * by index. Both purchases run their checks first and charge only when none of them refuses, then
 * change the saved state, report the spend and refresh the upgrade marks. Opening the refill popup
 * switches the dust bin's collider off, and a completed refill switches it on again.
 */
#include "progression/upgrades/refills/SpecialItems.h"

#include <array>
#include <string>
#include <string_view>

#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "contracts/Achievements.h"
#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Quests.h"
#include "contracts/Tutorial.h"
#include "contracts/UpgradeScreens.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/ingame/InGameState.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "progression/upgrades/refills/RefillsDetail.h"
#include "progression/upgrades/refills/SpecialItemKeys.h"
#include "progression/upgrades/refills/UpgradeShortage.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

using Step = InGameBoardingIDs;

namespace {

// This street is the exception in much of the code below: it sells two items, is unlocked by
// product index instead of table row, has four refill prices instead of three and runs tutorial
// steps.
constexpr int kPastaStreet = 0;
// The highest street index with an entry. kItems and kShippedPrices hold one entry more than this
// number, so a new street means extending both along with it.
constexpr int kLastStreet = 20;
// Street 0's first special item (the bruschetta) and its record.
constexpr int kSpecialItem1Record = 4;
constexpr const char* kSpecialItem1Label = "Loc1_CheeseCake";

using L = SpecialItemLimits;

// The unlock rows: streets 6 and 15 keep their dessert in record 0 while
// its row passes 2, both of street 1's rows (2 and 5) open the truffle, and
// streets 17 and 18 open theirs from any row.
// clang-format off
const std::array<SpecialItemInfo, 21> kItems{{
  {0, 5, {5, -1}, 8, HiddenKitchenRefill::None,
   &L::maxSI2, &L::defaultSI2, &UpgradeManager::refillCostSI2,
   "Loc1_CheeseCake", "Loc1_CheeseCake", ".cheese_cake.during_gameplay", "refilledOnceSI2",
   [] { Global::set_IsSpecialItem_2_Unlocked(1); }},
  {1, 2, {2, 5}, 8, HiddenKitchenRefill::Second,
   &L::maxCountChoclateTruffle, &L::defaultCountChoclateTruffle, &L::refillCostChoclateTruffle,
   "Loc2_ChocolateTruffle", "Loc2_ChocolateTruffle", ".chocolate_truffle.during_gameplay",
   "refilledOnceChocolateTruffle", [] { Global::set_ChocolateTruffleUnlocked(1); }},
  {2, 2, {2, -1}, 8, HiddenKitchenRefill::First,
   &L::maxCountChurros, &L::defaultCountChurros, &L::refillCostChurros,
   "Loc3_Churros", "Loc3_Churros", ".churros.during_gameplay", "refilledOnceChurros",
   [] { Global::set_ChurrosUnlocked(1); }},
  {3, 2, {2, -1}, 8, HiddenKitchenRefill::None,
   &L::maxCountDonuts, &L::defaultCountDonuts, &L::refillCostDonuts,
   "Loc4_Donut", "Loc4_Donuts", ".donuts.during_gameplay", "refilledOnceDonuts",
   [] { Global::set_DonutUnlocked(1); }},
  {4, 2, {2, -1}, 8, HiddenKitchenRefill::None,
   &L::maxCountCookies, &L::defaultCountCookies, &L::refillCostCookies,
   "Loc5_Cookies", "Loc5_Cookies", ".cookies.during_gameplay", "refilledOnceCookies",
   [] { Global::set_CookiesUnlocked(1); }},
  {5, 2, {2, -1}, 8, HiddenKitchenRefill::None,
   &L::maxCountPudding, &L::defaultCountPudding, &L::refillCostAsianPudding,
   "Loc6_AsianPudding", "Loc6_AsianPudding", ".asian_pudding.during_gameplay", "refilledOnceAsianPudding",
   [] { Global::set_AsianPuddingUnlocked(1); }},
  {6, 0, {2, -1}, 8, HiddenKitchenRefill::None,
   &L::maxCountKeyLime, &L::defaultCountKeyLime, &L::refillCostBBQ_KeyLime,
   "Loc7_BBQKeyLimePie", "Loc7_BBQKeyLimePie", ".bbq_key_lime_pie.during_gameplay", "refilledOnceBBQ_KeyLime",
   [] { Global::set_BBQKeyLimePieUnlock(1); }},
  {7, 0, {0, -1}, 8, HiddenKitchenRefill::None,
   &L::maxCountDanishPastry, &L::defaultCountDanishPastry, &L::refillCostDanishPastry,
   "Loc8_DanishPastry", "Loc8_DanishPastry", ".danish_pastry.during_gameplay", "refilledOnceDanishPastry",
   [] { Global::set_BreakfastDanishPastryUnlock(1); }},
  {8, 3, {3, -1}, 8, HiddenKitchenRefill::None,
   &L::maxCountCupcake, &L::defaultCountCupcake, &L::refillCostCupcake,
   "Loc9_Cupcake", "Loc9_Cupcake", ".cupcake.during_gameplay", "refilledOnceCupcake",
   [] { Global::set_CupCakeUnlocked(1); }},
  {9, 3, {3, -1}, 8, HiddenKitchenRefill::None,
   &L::maxCountCakePop, &L::defaultCountCakePop, &L::refillCostCakePop,
   "Loc10_CakePop", "Loc10_CakePop", ".cake_pop.during_gameplay", "refilledOnceCakePop",
   [] { Global::set_CakePopUnlock(1); }},
  {10, 5, {5, -1}, 8, HiddenKitchenRefill::None,
   &L::maxCountFortuneCookie, &L::defaultCountFortuneCookie, &L::refillBubbleTeaFortuneCookies,
   "Loc11_FortuneCookies", "Loc11_FortuneCookies", ".fortune_cookies.during_gameplay", "refilledOnceFortuneCookies",
   [] { Global::set_BubbleTeaFortuneCookiesUnlock(1); }},
  {11, 2, {2, -1}, 8, HiddenKitchenRefill::None,
   &L::maxCountCherryTrat, &L::defaultCountCherryTrat, &L::refillCostCherryTrat,
   "Loc12_CherryTart", "Loc12_CherryTart", ".cherry_tart.during_gameplay", "cherryBakewellTarts",
   [] { Global::set_FishAndChipsCherryTratUnlock(1); }},
  {12, 2, {2, -1}, 8, HiddenKitchenRefill::None,
   &L::maxBlackForestCake, &L::defaultBlackForestCake, &L::refillCostBlackForestCake,
   "Loc13_BlackForestCake", "Loc13_BlackForestCake", ".black_forest_cake.during_gameplay",
   "refilledOnceBlackForestCake", [] { Global::set_AlpineBlackForestCakeUnlocked(1); }},
  {13, 4, {4, -1}, 8, HiddenKitchenRefill::None,
   &L::maxTresLechesCake, &L::defaultTresLechesCake, &L::refillCostTresLechesCake,
   "Loc14_TresLechesCake", "Loc14_TresLechesCake", ".tres_leches_cake.during_gameplay",
   "refilledOnceTresLechesCake", [] { Global::set_IsTapasTresLechesCakeUnlock(1); }},
  {14, 2, {2, -1}, 8, HiddenKitchenRefill::None,
   &L::maxTessaractChurros, &L::defaultTessaractChurros, &L::refillCostTessaractChurros,
   "Loc15_TessaractChurros", "Loc15_TessaractChurros", ".tessaract_churros.during_gameplay", nullptr,
   [] { Global::set_TessaractChurrosUnlocked(1); }},
  {15, 0, {2, -1}, 8, HiddenKitchenRefill::None,
   &L::maxCountMochi, &L::defaultCountMochi, &L::refillCostRamen_Mochi,
   "Loc16_RamenMochi", "Loc16_RamenMochi", ".ramen_mochi.during_gameplay", "refilledOnceRamen_Mochi",
   [] { Global::set_RamenMochiUnlock(1); }},
  {16, 0, {0, -1}, 8, HiddenKitchenRefill::None,
   &L::maxCountFlan, &L::defaultCountFlan, &L::refillCostTaco_Flan,
   "Loc17_TacoFlan", "Loc17_TacoFlan", ".taco_flan.during_gameplay", "refilledOnceTaco_Flan",
   [] { Global::set_TacoFlanUnlocked(1); }},
  {17, 0, {SpecialItemInfo::kAnyRow, -1}, 8, HiddenKitchenRefill::None,
   &L::maxCountHalwa, &L::defaultCountHalwa, &L::refillCostTandoor_Halwa,
   "Loc18_TandoorHalwa", "Loc18_TandoorHalwa", ".tandoor_halwa.during_gameplay", "refilledOnceTandoor_Halwa",
   [] { Global::set_tandoorHalwaUnlocked(true); }},
  {18, 2, {SpecialItemInfo::kAnyRow, -1}, 4, HiddenKitchenRefill::None,
   &L::maxCountPapaya, &L::defaultCountPapaya, &L::refillCostPapayaCream,
   "Loc19_PapyaCream", "Loc19_PapayaCream", ".papaya_cream.during_gameplay", nullptr,
   [] { Global::set_BrazilPapyaCreamUnlocked(1); }},
  {19, 3, {3, -1}, 8, HiddenKitchenRefill::None,
   &L::maxCountCaramelBrownie, &L::defaultCountCPBrownie, &L::refillCostCaramelPopcornBrownie,
   "Loc19_CPBrownie", "Loc19_CPBrownie", ".caramelBrownie.during_gameplay", "refilledOnceCaramelBrownie",
   [] { Global::set_CaramelPopcornBrownieUnlocked(1); }},
  {20, 2, {2, -1}, 8, HiddenKitchenRefill::None,
   &L::maxCountCheeseCake, &L::defaultChessecakeBar, &L::refillCostCheesecakeBars,
   "Loc20_CheeseCake", "Loc20_CheeseCake", ".cheesecake_bars.during_gameplay", nullptr,
   [] { Global::set_DonutStCheesecakeBarsUnlock(1); }},
}};

// The shipped prices, for ResetForTests and the street-by-street check of
// the remote data.
const std::array<std::vector<int>, 21> kShippedPrices{{
  {1, 1, 2, 3}, {2, 3, 4}, {3, 4, 6}, {4, 6, 8}, {4, 6, 8}, {3, 4, 6}, {1, 2, 3}, {5, 7, 9}, {3, 4, 5},
  {1, 2, 3}, {1, 2, 3}, {3, 3, 4}, {1, 2, 3}, {1, 2, 3}, {4, 5, 6}, {5, 10, 12}, {1, 2, 4}, {2, 3, 4},
  {3, 3, 4}, {3, 4, 5}, {3, 4, 5},
}};
// clang-format on

void PlaySfx(SoundState state) {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(state, false);
}

using refills_detail::InLevel;

// The gem and upgrade achievements every gem spend checks.
void CheckSpendAchievements() {
  // Both purchases call this after adding the price to the GemsSpent total, so a check that reads
  // the total sees the current purchase. The two lists overlap because custom and GP achievements
  // are checked through separate calls.
  contracts::Achievements& achievements = contracts::Get<contracts::Achievements>();
  using GP = contracts::GPAchievementID;
  using Custom = contracts::CustomAchievementsIDs;
  for (Custom id : {Custom::spend20Gems, Custom::spend50Gems, Custom::Spend2000diamonds})
    achievements.CheckAchievements(id);
  for (GP id : {GP::spend50Gems, GP::Spend2000diamonds}) achievements.CheckGPAchievement(id);
}

// Can be null, so callers test the result or fall back to level 0 and an empty name.
const ProductUpgrade* Record(int street, int index) { return UpgradeManager::Product(street, index); }

std::string ProductName(const ProductUpgrade* record) { return record ? record->productName : std::string(); }

// The unlock's product record: street 0 takes the index (4 or 5), the others
// their dessert's record; -1 when the combination sells nothing.
int UnlockRecord(int street, int itemIndex) {
  // The pasta street sells two desserts, the first of them outside the table.
  if (street == kPastaStreet) return itemIndex == kSpecialItem1Record || itemIndex == 5 ? itemIndex : -1;
  const SpecialItemInfo* info = SpecialItemInfo::For(street);
  if (!info) return -1;
  // Street 1 has rows 2 and 5, so index 5 gives record 2, while index 3 gives -1. Street 6 matches
  // row 2 but returns record 0. The test for row >= 0 keeps an unused slot of -1 from matching an
  // index of -1.
  for (int row : info->unlockRows)
    if (row == SpecialItemInfo::kAnyRow || (row >= 0 && row == itemIndex)) return info->productRecord;
  return -1;
}

// Street 0's first item has no entry in the table, so its flag is read directly; other items ask
// their street's tray. A street without a tray counts as not unlocked.
bool AlreadyUnlocked(int street, int record) {
  if (street == kPastaStreet && record == kSpecialItem1Record) return Global::IsSpecialItem_1_Unlocked() >= 1;
  const SpecialItemStreet* tray = SpecialItemStreet::For(street);
  return tray && tray->unlocked();
}

// Street 0's first tutorial step of a newly unlocked item.
void StartUnlockLesson(int record) {
  // The two items mirror each other: a lesson is skipped if the item's own lesson was done, and
  // its opening step depends on whether the other item's lesson has been seen.
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  if (record == kSpecialItem1Record) {
    if (Global::isBruschettaOnBoardingDone()) return;
    tutorial.set_onBoardingPlaying(true);
    tutorial.DisplayInGameOnBoarding(Global::isCheeseCakeOnBoardingDone() ? Step::onceBruschettaMsgUI
                                                                          : Step::youCanServeBruschettaUI);
    return;
  }
  // Reached for record 5, the only other record UnlockRecord returns for this street.
  if (Global::isCheeseCakeOnBoardingDone()) return;
  tutorial.set_onBoardingPlaying(true);
  tutorial.DisplayInGameOnBoarding(Global::isBruschettaOnBoardingDone() ? Step::onceCheeseCakeMsgUI
                                                                        : Step::youCanServeCheeseCakeUI);
}

// The ran-out-of-cheesecake step holds the level; a refill tap ends it (even
// one that then falls short of gems).
void EndRanOutOfCheeseCakeStep() {
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  // Time has to run again before the level continues, whatever the refill does next.
  engine::Time::set_timeScale(1.0f);
  tutorial.HideInGameOnBoarding(Step::ranOutOfCheeseCakes);
  // Moves the start forward by the length of the step, so the pause does not count as level time.
  // With a start of 100, a step begun at 130 and a tap at 142, the start becomes 112 and the
  // elapsed time stays 30.
  if (CustomerHandler* customers = CustomerHandler::instance())
    customers->startTime += engine::Time::time() - tutorial.timeBeforeOnBoarding();
  tutorial.set_onBoardingPlaying(false);
  tutorial.set_disableTimer(false);
  // Refill tests this flag, so the step is not ended a second time.
  Global::set_isRanOutOfCheeseOnBoardingDone(true);
}

// The streets whose kitchen takes its dessert tray out of touch when the
// tray runs out, so a refill must give it back.
bool HasTrayCollider(int street) { return (street >= 2 && street <= 6) || (street >= 14 && street <= 18); }

// The checks run from the cheapest to the wallet, and each one that fails returns before any gems
// are taken.
void Refill(int street) {
  const SpecialItemInfo* info = SpecialItemInfo::For(street);
  const SpecialItemStreet* tray = SpecialItemStreet::For(street);
  if (!info || !tray) return;
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  // During a tutorial the tap is ignored, except on street 0 in the step that is waiting for
  // exactly this refill.
  if (tutorial.onBoardingPlaying()) {
    if (street != kPastaStreet || tutorial.currentBoardingID() != Step::ranOutOfCheeseCakes) return;
  }
  // A full tray costs nothing. Otherwise the price is for filling up and not per piece: with a
  // limit of 8, going from 7 to 8 costs as much as going from 0 to 8.
  if (tray->count() >= *info->maxCount) return;
  // After the check above, a tutorial still playing here can only be in the ran-out-of-cheesecake
  // step.
  if (street == kPastaStreet && tutorial.onBoardingPlaying() && !Global::isRanOutOfCheeseOnBoardingDone() &&
      !Global::isRanOutOfBruschettaOnBoardingDone())
    EndRanOutOfCheeseCakeStep();

  // Read with the same fallback to 0 as in RefillPrice, so the level in the log and in the spend
  // report is the one the price was chosen by.
  const ProductUpgrade* record = Record(street, info->productRecord);
  const int level = record ? record->upgradeLevel : 0;
  const std::optional<int> price = SpecialItems::RefillPrice(street);
  if (!price) {
    engine::Log::Error("The special item of street " + std::to_string(street) + " has no refill price for level " +
                       std::to_string(level) + "; nothing is refilled");
    PlaySfx(SoundState::SFX_BUTTON_TAP_DISABLE);
    return;
  }
  // A balance equal to the price is enough: 3 gems buy a refill for 3. The refusal leaves the
  // popup open and the tray unchanged.
  if (GameManagerWallet::TG() < *price) {
    GemShortage::Refuse(*price, ProductName(record) + "_");
    return;
  }

  // Nothing below can refuse the purchase, so the filled tray and the payment go together. The
  // screen may be missing, in which case only its icon and popup are skipped.
  InGameState* screen = InGameState::instance();
  if (screen) engine::SetShown(screen->refillSpecialItem2.get(), false);
  // The street's count is set in every case; the tray in the kitchen is filled only when a level
  // is being played and the tray exists.
  tray->set_count(*info->maxCount);
  if (InLevel())
    if (SpecialItem2* dessert = SpecialItem2::instance()) dessert->Fill();
  // Streets 14, 18 and 20 have a null key and keep no such flag. The null test must come first,
  // because the lookup builds a string from the key.
  if (info->refilledOnceKey && !SpecialItems::RefilledOnce(info->refilledOnceKey))
    SpecialItems::SetRefilledOnce(info->refilledOnceKey, true);
  GameManagerWallet::Spend(contracts::Currency::Gems, *price, {"Special Item Purchase During Gameplay"});
  PlayerExperience::IncreaseXPForSourceAndSync();
  GameManagerWallet::AddToTotal(GameManagerWallet::Total::GemsSpent, *price);
  if (screen) engine::SetShown(screen->refillPopup.get(), false);

  contracts::Analytics& analytics = contracts::Get<contracts::Analytics>();
  // The table's label already begins with a dot, so none is added: street 3 gives "special_item.",
  // the city name and ".donuts.during_gameplay". It is set ahead of the report and the event so
  // that it names this purchase when they run.
  Global::currencySunkNameForSwrve = "special_item." + analytics.GetCityNameBasedOnID(street) + info->analyticsLabel;
  GameManagerWallet::ReportSpent(0, *price, {"Special Item Purchase During Gameplay", info->refillLabel}, level);
  analytics.SendAnalyticsEvent(contracts::AnalyticsEventName::special_item_purchased);

  // Undoes the switch-off made by EnableRefillPopupForSpecialItem2 when the popup was opened.
  SpecialItems::EnableDustBinCollider();
  if (HasTrayCollider(street)) contracts::Get<contracts::StreetKitchen>().EnableDessertTrayCollider();
  CheckSpendAchievements();
  PlaySfx(SoundState::SFX_ITEM_PURCHASE_SUCCESS);
  // Comes last, when the balance and the count already have their new values.
  contracts::Get<contracts::UpgradeScreens>().RefreshUpgradeScreenMarks();
}

}  // namespace

// ------------------------------------------------------------------ the tables

const SpecialItemInfo* SpecialItemInfo::For(int street) {
  // The range is tested while the index is still signed; a negative street would turn into a huge
  // index in the cast below.
  if (street < 0 || street > kLastStreet) return nullptr;
  return &kItems[static_cast<size_t>(street)];
}

// Replaces a street's list as a whole or not at all, so a bad delivery never leaves a mix of old
// and new prices. The result tells the caller whether the list was taken.
bool SpecialItemLimits::SetRefillCosts(int street, const std::vector<int>& prices) {
  const SpecialItemInfo* info = SpecialItemInfo::For(street);
  if (!info) {
    engine::Log::Warning("Refill prices for street " + std::to_string(street) + ", which sells no special item");
    return false;
  }
  // The position in the list is the product's upgrade level, so street 0 needs prices for levels 0
  // to 3 and the others for levels 0 to 2.
  const size_t expected = street == kPastaStreet ? 4 : 3;
  bool negative = false;
  for (int price : prices) negative = negative || price < 0;
  // For street 2, {3, 4, 6} is taken, while {3, 4} is too short and {3, -1, 6} has a negative
  // price. Zero passes and makes the refill free.
  if (prices.size() != expected || negative) {
    engine::Log::Warning("The refill prices of street " + std::to_string(street) +
                         " are not usable; the prices stay as they were");
    return false;
  }
  *info->refillCost = prices;
  return true;
}

void SpecialItemLimits::ResetForTests() {
  // The table holds pointers to the live limits and prices, so writing through them resets the
  // values the game reads. The limit becomes 8, or 4 on street 18, and the start count 3.
  for (const SpecialItemInfo& info : kItems) {
    *info.refillCost = kShippedPrices[static_cast<size_t>(info.street)];
    *info.maxCount = info.shippedMaxCount;
    *info.startCount = 3;
  }
}

// ------------------------------------------------------------------ flags

bool SpecialItems::RefilledOnce(const std::string& key) { return kSpecialItemKeys.at(key).GetFlag(); }

// The key has to be listed in kSpecialItemKeyList, so a table entry with a new refilledOnceKey
// needs a line there as well.
void SpecialItems::SetRefilledOnce(const std::string& key, bool value) { kSpecialItemKeys.at(key).SetFlag(value); }

// ------------------------------------------------------------------ prices

std::optional<int> SpecialItems::RefillPrice(int street) {
  // Uses the product's current upgrade level, or level 0 when the record is missing. With the
  // shipped prices, street 3 at level 1 costs 6 and street 0 at level 2 costs 2.
  const SpecialItemInfo* info = SpecialItemInfo::For(street);
  if (!info) return std::nullopt;
  const ProductUpgrade* record = Record(street, info->productRecord);
  return RefillPrice(street, record ? record->upgradeLevel : 0);
}

std::optional<int> SpecialItems::RefillPrice(int street, int level) {
  const SpecialItemInfo* info = SpecialItemInfo::For(street);
  if (!info) return std::nullopt;
  const std::vector<int>& prices = *info->refillCost;
  // A level past the end has no price instead of falling back to the last one: street 3 with its
  // three prices returns nothing at level 3, and Refill then refuses.
  if (level < 0 || level >= static_cast<int>(prices.size())) return std::nullopt;
  const int price = prices[static_cast<size_t>(level)];
  // Tested here as well, because the lists are plain variables that can be written without going
  // through SetRefillCosts, street 0's being one of UpgradeManager's.
  if (price < 0) return std::nullopt;
  return price;
}

// ------------------------------------------------------------------ unlock

void SpecialItems::UnlockSpecialItems(int itemIndex) {
  // Read once, so the price, the flag, the stock and the reports all concern the same street.
  const int street = Global::cityID;
  const int index = UnlockRecord(street, itemIndex);
  const ProductUpgrade* record = index >= 0 ? Record(street, index) : nullptr;
  // A second tap on an item that is already open ends here, so an unlock cannot be paid for twice.
  if (!record || AlreadyUnlocked(street, index)) {
    engine::Log::Warning("No special item to unlock on street " + std::to_string(street) + " with index " +
                         std::to_string(itemIndex) + "; nothing is charged");
    PlaySfx(SoundState::SFX_BUTTON_TAP_DISABLE);
    return;
  }
  // The unlock is priced by the first entry of upgradeCostGolds, but the amount is compared with
  // and taken from the gem balance.
  const int price = ValueAtLevel(record->upgradeCostGolds, 0);
  if (record->upgradeCostGolds.empty() || price < 0) {
    engine::Log::Error("The special item \"" + record->productName +
                       "\" has no usable unlock price; nothing is bought");
    PlaySfx(SoundState::SFX_BUTTON_TAP_DISABLE);
    return;
  }
  if (GameManagerWallet::TG() < price) {
    GemShortage::Refuse(price, record->productName + "_");
    return;
  }
  // Copied so that the report further down does not depend on the record staying unchanged through
  // the calls in between.
  const std::string productName = record->productName;

  // The total is raised before the achievement check, and the payment comes before the unlock
  // flag, all after the last point where the purchase can be refused.
  GameManagerWallet::Spend(contracts::Currency::Gems, price, {"Special Item"});
  PlayerExperience::IncreaseXPForSourceAndSync();
  GameManagerWallet::AddToTotal(GameManagerWallet::Total::GemsSpent, price);
  CheckSpendAchievements();
  PlaySfx(SoundState::SFX_ITEM_PURCHASE_SUCCESS);

  // A view is enough, since both branches point it at text that lives as long as the program.
  std::string_view item;  // the unlock's name in its spend report
  if (street == kPastaStreet && index == kSpecialItem1Record) {
    Global::set_IsSpecialItem_1_Unlocked(1);  // its stock keeps its saved value
    item = kSpecialItem1Label;
  } else {
    // Not null here: a valid index for anything but street 0's first item means the street lies
    // within the table.
    const SpecialItemInfo* info = SpecialItemInfo::For(street);
    info->set_unlocked();
    // An unlock gives a starting stock and not a full tray, for instance 3 of 8 with the values
    // ResetForTests sets. The rest is bought as a refill.
    SpecialItemStreet::For(street)->set_count(*info->startCount);
    item = info->unlockLabel;
  }
  Global::set_totalNumberOfItemsUnlocked(Global::totalNumberOfItemsUnlocked() + 1);
  // Runs after the unlock flag is set, so the lesson starts on an item that is already open.
  if (street == kPastaStreet) StartUnlockLesson(index);

  contracts::Analytics& analytics = contracts::Get<contracts::Analytics>();
  // Unlike the refill's label, the product name carries no leading dot, so the separators are
  // added here. The ending tells an unlock apart from a refill made during play.
  Global::currencySunkNameForSwrve =
      "special_item." + analytics.GetCityNameBasedOnID(street) + "." + productName + ".outside_gameplay";
  GameManagerWallet::ReportSpent(0, price, {"Ingredient_Upgrade", item});
  contracts::Quests& quests = contracts::Get<contracts::Quests>();
  // One unlock counts towards two quest kinds, kitchen items and kitchen ingredients, by one each.
  quests.OnEventForQuest(contracts::e_QUEST_TYPE::Upgrades, contracts::e_QUEST_SUB_TYPE::Kitchen_Items, 1, -1);
  quests.OnEventForQuest(contracts::e_QUEST_TYPE::Upgrades, contracts::e_QUEST_SUB_TYPE::Kitchen_Ingredents, 1, -1);
  // Saved only once the payment, the unlock flag and the stock are all in place, so the upload
  // holds the whole purchase.
  contracts::Get<contracts::CloudSave>().SaveAllDataToCloud();
  CitySelectionState::set_LastPlayedCityID(street);
  contracts::Get<contracts::UpgradeScreens>().RefreshUpgradeScreenMarks();
}

// ------------------------------------------------------------------ refills and the popup

void SpecialItems::RefillSpecialItem2() { Refill(Global::cityID); }

void SpecialItems::EnableRefillPopupForSpecialItem2() {
  InGameState* screen = InGameState::instance();
  if (screen) engine::SetShown(screen->refillPopup.get(), true);
  // Pairs with the switch-on at the end of a successful refill. A refused refill returns before
  // that point and also before the popup is hidden, so the bin stays off while the popup is still
  // up.
  DisableDustBinCollider();
  const int street = Global::cityID;
  // Past this check the street has a table entry, which the switch below relies on when it uses
  // the entry without a null test.
  if (street < 0 || street > kLastStreet || !screen) return;
  // Local positions are copied, so the popup lands on the anchor only while their parents share
  // the same placement.
  if (engine::GameObject* popup = screen->refillPopup.get())
    if (engine::Transform* anchor = screen->refillPopupPos.get())
      popup->transform()->set_localPosition(anchor->localPosition());
  // Comes from the same lookup that Refill charges by, so the shown and the paid price agree. With
  // no price the old text stays.
  if (engine::ui::Text* cost = screen->refillButtonGemCostText.get())
    if (std::optional<int> price = RefillPrice(street)) cost->set_text(std::to_string(*price));
  contracts::StreetKitchen& kitchen = contracts::Get<contracts::StreetKitchen>();
  // Street 0's refill icon belongs to the level screen, whereas the icons handled below belong to
  // the kitchen.
  if (street == kPastaStreet) engine::SetShown(screen->refillSpecialItem2.get(), false);
  // Only streets 1 and 2 have an icon to hide here: street 1 the second one, street 2 the first.
  switch (SpecialItemInfo::For(street)->hiddenKitchenRefill) {
    case HiddenKitchenRefill::None:
      break;
    case HiddenKitchenRefill::First:
      engine::SetShown(kitchen.refillSpecialItem(), false);
      break;
    case HiddenKitchenRefill::Second:
      engine::SetShown(kitchen.refillSpecialItem2(), false);
      break;
  }
  PlaySfx(SoundState::SFX_BUTTON_TAP);
}

void SpecialItems::EnableDustBinCollider() {
  // Outside streets 0 to 20 the kitchen is not asked at all. DisableDustBinCollider has the same
  // limits, so the two calls stay a matching pair.
  if (Global::cityID < 0 || Global::cityID > kLastStreet) return;
  contracts::Get<contracts::StreetKitchen>().EnableDustBinCollider();
}

void SpecialItems::DisableDustBinCollider() {
  if (Global::cityID < 0 || Global::cityID > kLastStreet) return;
  contracts::Get<contracts::StreetKitchen>().DisableDustBinCollider();
}
