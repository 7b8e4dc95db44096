/*
 * Builds the table of achievements from the game data, measures each one against the game's
 * counters, and saves, unlocks and pays them. ParseAchievementData must fill the table first; it
 * then loads the saved flags and progress, and until that has happened the lookups by id return
 * null. A check goes through CheckAchievements, which uses a counter table where the id has a row
 * and CheckComputed otherwise; both unlock first and adjust the shown progress after. Progress of
 * the whole table lives in one comma-separated text, while the unlocked and claimed flags have a
 * key per achievement. Claims pay coins and experience before the claimed flag is saved and
 * flushed.
 */
#include "progression/achievements/CustomAchievementsManager.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "app/splash/ServerDataHandler.h"
#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Quests.h"
#include "contracts/Tutorial.h"
#include "core/storage/GameDataTree.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/PlayerPrefs.h"
#include "progression/achievements/AchievementsDetail.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "progression/upgrades/exterior_screen/ExteriorUpgradeState.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace achievements {

namespace {

using ID = CustomAchievementsIDs;
using GP = GPAchievementID;

// The enum value doubles as the place in customAchievements, the place in the saved progress text
// and the number in the saved keys, so renumbering the enum would attach saved data to other
// achievements.
int N(ID id) { return static_cast<int>(id); }

// The value of a counter case, and the setter of the game's counter it
// follows (none where the value is not a counter of its own).
struct CounterCase {
  ID id;
  // Read afresh at each check, so the record holds only a copy of the counter.
  int (*value)();
  std::optional<GP> storePlatform;
  ProgressRule progress;
  // Null for the player level and for the dishes discarded in one level: KeepRestoredProgress then
  // changes the record and leaves the source alone.
  void (*raise)(const int&) = nullptr;
};

// Several rows may share one counter with different targets and rules: totalCoinsSpent, for
// example, feeds three spending achievements. Raising a shared counter therefore moves all the
// achievements that follow it.
const std::vector<CounterCase>& CounterCases() {
  using R = ProgressRule;
  static const std::vector<CounterCase> cases = {
      {ID::serveACustomers, &Global::totalNoOfCustomersServed, std::nullopt, R::Follow,
       &Global::set_totalNoOfCustomersServed},
      {ID::dontLoseASingleCustomerForAny7LevelsInARow, &Global::noOfLevelsClearedWithoutLosingCustomerConsecutively,
       GP::dontLoseAnyCustomerFor7LevelsInARow, R::Follow,
       &Global::set_noOfLevelsClearedWithoutLosingCustomerConsecutively},
      {ID::serve50CustomersWithSpectacles, &Global::noOfCustomerServedWearingGlasses,
       GP::serve50CustomersWithSpectacles, R::Follow, &Global::set_noOfCustomerServedWearingGlasses},
      {ID::complete15LevelsInARowWithoutBurningDish, &Global::noOfLevelClearedWithoutBurningDishInARow, std::nullopt,
       R::Follow, &Global::set_noOfLevelClearedWithoutBurningDishInARow},
      {ID::collectATotalOf100CoinsInTipsFromCustomers, &Global::totalTipsEarned, std::nullopt, R::Follow,
       &Global::set_totalTipsEarned},
      {ID::serve75CupsOfCoffee, &Global::totalNoOfCoffeeServed, std::nullopt, R::Follow,
       &Global::set_totalNoOfCoffeeServed},
      {ID::reachExperienceLevel10, &PlayerLevel, std::nullopt, R::Follow},
      {ID::complete30LevelsInARowWithoutBurningDish, &Global::noOfLevelClearedWithoutBurningDishInARow, std::nullopt,
       R::Follow, &Global::set_noOfLevelClearedWithoutBurningDishInARow},
      {ID::earn500CoinsFromCompletedTasks, &Global::totalCoinsCollectedByCompletingTask, std::nullopt, R::Follow,
       &Global::set_totalCoinsCollectedByCompletingTask},
      {ID::serve700Customers, &Global::totalNoOfCustomersServed, std::nullopt, R::Follow,
       &Global::set_totalNoOfCustomersServed},
      {ID::reachExperienceLevel20, &PlayerLevel, std::nullopt, R::Follow},
      {ID::complete5LevelsWithoutLosingACustomer, &Global::noOfAnyLevelClearedWithoutLosingCustomer, std::nullopt,
       R::Follow, &Global::set_noOfAnyLevelClearedWithoutLosingCustomer},
      {ID::reachExperienceLevel30, &PlayerLevel, std::nullopt, R::Follow},
      {ID::serve1000CupsOfCoffee, &Global::totalNoOfCoffeeServed, std::nullopt, R::Follow,
       &Global::set_totalNoOfCoffeeServed},
      {ID::complete21LevelsWithoutLosingACustomer, &Global::noOfAnyLevelClearedWithoutLosingCustomer,
       GP::complete21LevelsWithoutLosingACustomer, R::Follow, &Global::set_noOfAnyLevelClearedWithoutLosingCustomer},
      {ID::serve1500Customers, &Global::totalNoOfCustomersServed, std::nullopt, R::Follow,
       &Global::set_totalNoOfCustomersServed},
      {ID::lose50Customers, &Global::totalNoCustomersLost, std::nullopt, R::Follow, &Global::set_totalNoCustomersLost},
      {ID::spend10000CoinsOnUpgrades, &Global::totalCoinsSpent, std::nullopt, R::Follow, &Global::set_totalCoinsSpent},
      {ID::burn100Dishes, &Global::totalNoOfDishesBurned, std::nullopt, R::Follow, &Global::set_totalNoOfDishesBurned},
      {ID::earn50000Coins, &Global::totalCoinsEarnedThroughoutTheGame, std::nullopt, R::Follow,
       &Global::set_totalCoinsEarnedThroughoutTheGame},
      {ID::Earn10000CoinsInTips, &Global::totalTipsEarned, std::nullopt, R::Follow, &Global::set_totalTipsEarned},
      {ID::playTheGame10DaysInARow, &Global::noOfDaysPlayerPlayed, std::nullopt, R::Follow,
       &Global::set_noOfDaysPlayerPlayed},
      {ID::complete20LevelsInADay, &Global::noOfLevelCompletedInADay, std::nullopt, R::Follow,
       &Global::set_noOfLevelCompletedInADay},
      {ID::spend20Gems, &Global::totalGemsSpent, std::nullopt, R::Follow, &Global::set_totalGemsSpent},
      {ID::spend50Gems, &Global::totalGemsSpent, std::nullopt, R::Follow, &Global::set_totalGemsSpent},
      {ID::discard10DishesIntoTheRecycleBinInOneLevel, [] { return Global::discardDishesIntoDustbinInALevel; },
       std::nullopt, R::Follow},
      {ID::loseALevel3TimesInARow, &Global::totalNoOfTimesLevelFailed, std::nullopt, R::Follow,
       &Global::set_totalNoOfTimesLevelFailed},
      {ID::get5000CoinsJustFromDailyReward, &Global::totalCoinsCollectedFromDailyReward, std::nullopt, R::Follow,
       &Global::set_totalCoinsCollectedFromDailyReward},
      {ID::get10GemsJustFromDailyRewards, &Global::totalGemsCollectedFromDailReward, std::nullopt, R::Follow,
       &Global::set_totalGemsCollectedFromDailReward},
      {ID::spent50000CoinsOnUpgrades, &Global::totalCoinsSpent, GP::spent50000CoinsOnUpgrades, R::FollowBelowTarget,
       &Global::set_totalCoinsSpent},
      {ID::serve5000Customers, &Global::totalNoOfCustomersServed, GP::serve5000Customers, R::FollowBelowTarget,
       &Global::set_totalNoOfCustomersServed},
      {ID::serve3000Drinks, &Global::totalNoOfDrinksServed, GP::serve3000Drinks, R::FollowBelowTarget,
       &Global::set_totalNoOfDrinksServed},
      {ID::buy6Speakers, &Global::totalNooFSpeakersOwned, GP::buy6Speakers, R::FollowBelowTarget,
       &Global::set_totalNooFSpeakersOwned},
      {ID::spend200000CoinsOnUpgrades, &Global::totalCoinsSpent, GP::spend200000CoinsOnUpgrades, R::FollowBelowTarget,
       &Global::set_totalCoinsSpent},
      {ID::earn1000000Coins, &Global::totalCoinsEarnedThroughoutTheGame, GP::earn1000000Coins, R::FollowBelowTarget,
       &Global::set_totalCoinsEarnedThroughoutTheGame},
      {ID::earn5000CoinsForCompletedMissions, &Global::totalCoinsCollectedByCompletingTask,
       GP::earn5000CoinsForCompletedMissions, R::FollowBelowTarget, &Global::set_totalCoinsCollectedByCompletingTask},
      {ID::Spend2000diamonds, &Global::totalGemsSpent, std::nullopt, R::FollowBelowTarget, &Global::set_totalGemsSpent},
      {ID::Earn100000tips, &Global::totalTipsEarned, std::nullopt, R::FollowBelowTarget, &Global::set_totalTipsEarned},
      {ID::Earn10000CoinsForCompletedMissions, &Global::totalCoinsCollectedByCompletingTask,
       GP::Earn10000CoinsForCompletedMissions, R::FollowBelowTarget, &Global::set_totalCoinsCollectedByCompletingTask},
  };
  return cases;
}

// Null means the id has no counter row, which sends CheckAchievements on to CheckComputed.
const CounterCase* CounterCaseOf(ID id) {
  for (const CounterCase& c : CounterCases())
    if (c.id == id) return &c;
  return nullptr;
}

// The computed cases: street of the three-star ones, N of the upgraded ones.
// `progress`: how the case's progress is shown: following the street's stars
// (pasta), from the street's stars while its list is short of the target
// (StreetStars), or not at all (the oriental street's).
struct StarStreet {
  ID id;
  // Used both as the key into levelAllStars and as the street whose slots CalculateStarsPerCity
  // counts.
  int street;
  GP storePlatform;
  ProgressRule progress;
};
constexpr std::array<StarStreet, 6> kStarStreets = {{
    {ID::completeEveryLevelInPastaStreetWith3Stars, 0, GP::completeEveryLevelInPastaStreetWith3Stars,
     ProgressRule::Follow},
    {ID::completeAllLevelInPizzaStreetWith3Stars, 1, GP::completeAllLevelInPizzaStreetWith3Stars,
     ProgressRule::StreetStars},
    {ID::CompleteAllLevelsInTexMexStreetWith3Stars, 2, GP::CompleteAllLevelsInTexMexStreetWith3Stars,
     ProgressRule::StreetStars},
    {ID::CompleteAllLevelsInBakerStreetWith3Stars, 3, GP::CompleteAllLevelsInBakerStreetWith3Stars,
     ProgressRule::StreetStars},
    {ID::CompleteAllLevelsinSandwichStreetWith3Stars, 4, GP::CompleteAllLevelsinSandwichStreetWith3Stars,
     ProgressRule::StreetStars},
    {ID::CompleteAllLevelsInAsianStreetWith3Stars, 5, GP::CompleteAllLevelsInAsianStreetWith3Stars, ProgressRule::None},
}};
struct UpgradedStreets {
  ID id;
  // How many streets must be full to unlock. The record's targetProgress from the game data only
  // limits the progress shown, so the two numbers have to agree.
  int streets;
  GP storePlatform;
};
constexpr std::array<UpgradedStreets, 3> kUpgradedStreets = {{
    {ID::fullyUpgradeThreeRuvanes, 3, GP::fullyUpgradeThreeRuvanes},
    {ID::FullyUpgradeFiveRuvanes, 5, GP::FullyUpgradeFiveRuvanes},
    {ID::fullyUpgradeSevenRuvanes, 7, GP::fullyUpgradeSevenRuvanes},
}};

// Asks with count because indexing the map would add an empty list for a street that has none, and
// the next call would then find it.
bool HasStarList(int street) { return Global::levelAllStars.count(street) > 0; }

// Every record of one kind at its maximum; `any` is raised when the kind has records.
template <class Record>
bool AllMaxed(const std::optional<std::vector<Record>>& records, bool& any, bool skipProducts = false) {
  // A missing list counts as maxed but leaves `any` as it was, so it neither blocks a street nor
  // makes one full by itself.
  if (!records) return true;
  bool maxed = true;
  for (const Record& r : *records) {
    // Compiled only for records that have a productID. The skipped products are passed over before
    // `any` is raised, so a list holding nothing else counts as having no records.
    if constexpr (requires { r.productID; })
      if (skipProducts && (r.productID == 8 || r.productID == 9 || r.productID == 10)) continue;
    any = true;
    if (r.upgradeLevel != r.maxUpgradeLevel) maxed = false;
  }
  return maxed;
}

// The pointer leads into the table itself and is null for a street below 0 or past its end, so
// callers test it before use.
template <class T>
const T* Slot(const std::vector<T>& table, int street) {
  return street >= 0 && street < static_cast<int>(table.size()) ? &table[static_cast<size_t>(street)] : nullptr;
}

// Hours of play since the main menu was last entered, on the game clock.
int HoursPlayed() {
  const double elapsed = static_cast<double>(engine::Time::time()) - static_cast<double>(Global::gameStartTime());
  // The cast drops the fraction: 3599 seconds give 0 hours and 3600 give 1. A start time later
  // than the current clock gives 0 instead of a negative count.
  return elapsed <= 0 ? 0 : static_cast<int>(elapsed / 3600.0);
}

// `from` decides whether the first street counts: with streets 0, 1 and 2 unlocked, from 0 gives 3
// and from 1 gives 2. It must not be negative, as it is turned into an unsigned index.
int UnlockedStreets(int from) {
  int count = 0;
  for (size_t s = static_cast<size_t>(from); s < Global::citiesUnlocked.size(); ++s)
    if (Global::citiesUnlocked[s]) ++count;
  return count;
}

// One star is enough for a level to count as won. Levels whose slot lies past the saved star list
// count as not won, so a short or empty list is no error.
int WonLevels() {
  int won = 0;
  for (int s = 0; s <= Global::totalCitiesImplemented; ++s) {
    const int perStreet = s < static_cast<int>(Global::totalLevelsPerCity.size())
                              ? Global::totalLevelsPerCity[static_cast<size_t>(s)]
                              : CustomAchievementsManager::kLevelsPerStreet;
    for (int k = 0; k < perStreet; ++k) {
      const int slot = s * perStreet + k;
      if (slot >= 0 && slot < static_cast<int>(Global::starsAchievedPerLevel.size()) &&
          Global::starsAchievedPerLevel[static_cast<size_t>(slot)] >= 1)
        ++won;
    }
  }
  return won;
}

bool BoughtA500XpLevel() {
  // The upgrade table is read directly below and would be empty if the catalogue had not been
  // loaded yet.
  UpgradeManager::EnsureLoaded();
  const auto& table = UpgradeManager::exteriorUpgradePerCity;
  for (int s = 0; s < static_cast<int>(table.size()) && s <= Global::totalCitiesImplemented; ++s) {
    const auto& items = table[static_cast<size_t>(s)].interiorUpgrade;
    if (!items) continue;
    // An item's rewards are searched from entry 0 up to its current level: at upgradeLevel 2,
    // entries 0, 1 and 2 of xpRewarded are looked at, and a 500 in entry 3 does not count yet.
    for (const InteriorUpgrade& item : *items)
      for (size_t k = 0; k < item.xpRewarded.size(); ++k)
        if (item.xpRewarded[k] >= 500 && static_cast<int>(k) <= item.upgradeLevel) return true;
  }
  return false;
}

}  // namespace

// ------------------------------------------------------------------ the catalogue

bool CustomAchievementsManager::ParseAchievementData(const std::string& jsonString) {
  // Parsing happens only while the table is not built. A later call skips to the load at the end,
  // which then just refreshes the counts, and returns true whatever the text holds.
  if (!built()) {
    // The tree is the one the upgrade catalogue read from the same text.
    std::string error;
    const std::shared_ptr<const engine::JsonNode> tree = Utilities::ReadGameDataTree(jsonString, &error);
    if (!tree) {
      engine::Log::Error("Error: the game data could not be read for the achievements: " + error);
      return false;
    }
    const engine::JsonNode& root = *tree;
    const engine::JsonNode& list = root["Achievements"];
    // Tested before the table is touched, so unusable data leaves the records and noOfAchievements
    // as they were.
    if (!list.IsArray() || list.Count() == 0) {
      engine::Log::Error("Error: the game data has no \"Achievements\" array; no achievement can be earned");
      return false;
    }
    // Entries beyond the known ids are dropped, since no enum value exists for them; a shorter
    // list gives a shorter table, and record() returns null for the ids it lacks.
    const int count = std::min<int>(static_cast<int>(list.Count()), contracts::kCustomAchievementCount);
    if (static_cast<int>(list.Count()) != contracts::kCustomAchievementCount)
      engine::Log::Warning("The game data has " + std::to_string(list.Count()) + " achievements instead of " +
                           std::to_string(contracts::kCustomAchievementCount) + "; the missing ones stay locked");
    noOfAchievements = count;
    customAchievements.assign(static_cast<size_t>(count), CustomAchievements{});
    achIDs.clear();
    for (int i = 0; i < count; ++i) {
      const engine::JsonNode& e = list[static_cast<size_t>(i)];
      CustomAchievements& r = customAchievements[static_cast<size_t>(i)];
      // The id comes from the position in the array, not from a field in the data. Inserting or
      // reordering entries in the game data would shift titles, targets and rewards onto other
      // achievements.
      r.achievementsIDs = static_cast<ID>(i);
      achIDs.push_back(r.achievementsIDs);
      r.title = e["achievement_title"].IsString() ? e["achievement_title"].Value() : std::string();
      r.description = e["achievement_description"].IsString() ? e["achievement_description"].Value() : std::string();
      r.targetProgress = e["achievement_value"].AsInt();
      r.xp = e["achievement_xp"].AsInt();
      r.coins = e["achievement_coins"].AsInt();
      r.cheatValue = e["cheat_value"].AsInt();
      // With a target of 0 a counter still at 0 would already satisfy the "value >= target" test
      // and unlock at the first check.
      if (r.targetProgress <= 0) {
        engine::Log::Warning("Achievement " + std::to_string(i) + " has no target in the game data; it counts to 1");
        r.targetProgress = 1;
      }
    }
  }
  LoadCustomAchievements();
  return true;
}

// The first call reads the storage into the records. Later calls keep what is in memory and only
// count the unlocked ones again, so progress not yet saved is not overwritten.
void CustomAchievementsManager::LoadCustomAchievements() {
  // Counted up from zero in the loop below; without the reset a second call would add the same
  // achievements again.
  Global::achievementCompletedCount = 0;
  const std::vector<std::optional<int32_t>> progress =
      isAchievementsLoaded ? std::vector<std::optional<int32_t>>{} : ProgressList(/*reportDamage=*/true);
  // Lets the first save after this load look once more for progress keys of the older form and
  // remove them.
  if (!isAchievementsLoaded) oldProgressKeysChecked_ = false;
  for (CustomAchievements& r : customAchievements) {
    const int id = N(r.achievementsIDs);
    if (!isAchievementsLoaded) {
      const SavedSlots& saved = Slots(id);
      r.isUnlocked = saved.unlocked.GetFlag();
      r.isClaimed = saved.claimed.GetFlag();
      r.currentProgress = SavedProgress(progress, id);
    }
    if (r.isUnlocked) ++Global::achievementCompletedCount;
#if defined(TARVELLO_DEV_TOOLS)
    // Replaces the target in the record itself, so checks, progress limits and the screen all see
    // the cheat value from here on.
    if (Global::isCheatEnabled) r.targetProgress = r.cheatValue;
#endif
  }
  isAchievementsLoaded = true;
  // The share of unlocked achievements from 0 to 1: 25 of 100 give 0.25. The cast keeps the
  // division from being done in whole numbers, and an empty table gives 0.
  achievementCompletedProgress =
      noOfAchievements > 0 ? static_cast<float>(Global::achievementCompletedCount) / noOfAchievements : 0.0f;
}

// Puts an unloaded table into the locked state without reading storage. The loaded flag is set
// before LoadCustomAchievements is called, so that call only does the counting; a table already
// loaded keeps its values.
void CustomAchievementsManager::FailsafeForAchievementLoad() {
  if (!isAchievementsLoaded)
    for (CustomAchievements& r : customAchievements) {
      r.isUnlocked = false;
      r.isClaimed = false;
      r.currentProgress = 0;
    }
  isAchievementsLoaded = true;
  LoadCustomAchievements();
}

// Takes a count restored from elsewhere. A restored 120 with the counter at 80 lifts the counter
// to 120; with the counter at 150 the counter stays, and the next check can bring the record up to
// it. The record changes in memory only, so the caller still has to save.
void CustomAchievementsManager::KeepRestoredProgress(ID id, int count) {
  CustomAchievements* r = record(id);
  if (!r) return;
  r->currentProgress = std::max(count, 0);
  // The next check takes the progress from the counter it follows: the
  // counter is raised to the restored count, as the other device had it.
  if (const CounterCase* c = CounterCaseOf(id); c && c->raise && c->value() < r->currentProgress)
    c->raise(r->currentProgress);
}

// Writes the flags of one record, but the progress text as a whole, because the progress of all
// achievements shares it. An id without a record is ignored.
void CustomAchievementsManager::SaveCustomAchievements(int id) {
  const CustomAchievements* r = record(static_cast<ID>(id));
  if (!r) return;
  SaveFlags(*r);
  SaveProgress(id);
}

void CustomAchievementsManager::SaveFlags(const CustomAchievements& r) {
  // Saved as the load reads them: an achievement not begun stays unwritten.
  const SavedSlots& saved = Slots(N(r.achievementsIDs));
  saved.unlocked.SaveFlag(r.isUnlocked);
  saved.claimed.SaveFlag(r.isClaimed);
}

// Splits the text so that place n holds the progress of id n. "5,,12" gives 5, an empty place and
// 12: an unreadable entry keeps its place, so the ones after it do not slide onto other ids.
std::vector<std::optional<int32_t>> CustomAchievementsManager::ProgressList(bool reportDamage) const {
  const std::string text = Global::achievementsProgress();
  std::vector<std::optional<int32_t>> list;
  if (text.empty()) return list;
  bool damaged = false;
  // The test is "<=" so that a text ending in a comma still yields its last, empty entry: for "5,"
  // the second round starts at 2, which is the text's length.
  for (size_t from = 0; from <= text.size();) {
    size_t to = text.find(',', from);
    if (to == std::string::npos) to = text.size();
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data() + from, text.data() + to, value);
    // The number must fill the whole entry: "12x" stops early and is refused, and a value too
    // large for 32 bits comes back as an error.
    if (error == std::errc() && end == text.data() + to) {
      list.emplace_back(value);
    } else {
      list.emplace_back();
      damaged = true;
    }
    from = to + 1;
  }
  // SaveProgress asks with false, so damage is logged when loading and not again at each save.
  if (damaged && reportDamage)
    engine::Log::Error("The saved achievements' progress \"" + text +
                       "\" has entries that are no numbers; those achievements read their own old keys");
  return list;
}

// Prefers the shared text; an empty place or one past its end falls back to the achievement's own
// old key, and to 0 where that is absent too.
int32_t CustomAchievementsManager::SavedProgress(const std::vector<std::optional<int32_t>>& list, int id) {
  const size_t at = static_cast<size_t>(id);
  if (at < list.size() && list[at]) return *list[at];
  return Slots(id).progress.GetInt(0);
}

namespace {

// What an achievement's progress reads with no text saved once its first
// check has run, besides 0: the player level for the three that follow it
// until they are unlocked (a new player's level, 1, is read with nothing
// saved). A text holding no other progress need not be written.
int32_t ReadWithoutText(const CustomAchievements& r) {
  const ID id = r.achievementsIDs;
  const bool followsTheLevel =
      id == ID::reachExperienceLevel10 || id == ID::reachExperienceLevel20 || id == ID::reachExperienceLevel30;
  // Mirrors the Follow rule, which replaces a progress of 0 only when the target is not negative.
  // Changing that rule or the ids that follow the level means changing this as well.
  return followsTheLevel && !r.isUnlocked && r.targetProgress >= 0 ? PlayerLevel() : 0;
}

}  // namespace

// Rewrites the text for the whole table. With no id it is a full save; with an id, that record's
// value counts even before the load, while the others are taken from storage.
void CustomAchievementsManager::SaveProgress(std::optional<int> onlyId) {
  // Before the load, only the record asked for holds a value of its own:
  // every other place keeps what is saved.
  const bool loaded = isAchievementsLoaded;
  const bool stored = !Global::achievementsProgress().empty();
  const std::vector<std::optional<int32_t>> saved =
      stored ? ProgressList(false) : std::vector<std::optional<int32_t>>{};
  std::string text;
  bool anyBegun = false;
  for (size_t i = 0; i < customAchievements.size(); ++i) {
    const int id = static_cast<int>(i);
    int32_t value = 0;
    // Before the load the records still hold zeros, and writing those would wipe saved progress.
    // So only the requested record is taken from memory then.
    if (loaded || (onlyId && *onlyId == id)) {
      value = customAchievements[i].currentProgress;
    } else {
      value = SavedProgress(saved, id);
    }
    if (i > 0) text += ',';
    text += std::to_string(value);
    // An existing text is always rewritten. Without one, a new player at level 1 whose level
    // achievements read 1 and the rest 0 leaves this false, while a single achievement at 3 raises
    // it.
    anyBegun = anyBegun || stored || (value != 0 && value != ReadWithoutText(customAchievements[i]));
  }
  // Entries past this catalogue (a shorter game data) stay as they were saved.
  for (size_t i = customAchievements.size(); i < saved.size(); ++i) {
    text += ',';
    // An unreadable entry is kept as an empty place between its commas, so later entries hold
    // their positions.
    if (saved[i]) text += std::to_string(*saved[i]);
  }
  // A fresh profile whose achievements all read as they would with no text
  // writes nothing.
  if (!stored && !anyBegun) return;
  // Set before the old keys are deleted below, because the values read from those keys now exist
  // only in this text.
  Global::set_achievementsProgress(text);
  // The old keys are read only where the text holds nothing: once it holds
  // every achievement, they go in the same commit.
  if (oldProgressKeysChecked_) return;
  // Raised before the sweep so that later saves skip it; the next load from storage lowers it
  // again.
  oldProgressKeysChecked_ = true;
  for (size_t i = 0; i < customAchievements.size(); ++i) {
    const SavedSlots& slots = Slots(static_cast<int>(i));
    if (slots.progress.Has()) slots.progress.Delete();
  }
}

// Builds the three keys of an id at first use and keeps them, which spares the repeated saves from
// making key names again. The id must not be negative, as the cast would turn it into a huge
// index. Use the returned reference before asking for a higher id, since the store may grow.
const CustomAchievementsManager::SavedSlots& CustomAchievementsManager::Slots(int id) {
  const size_t at = static_cast<size_t>(id);
  if (at >= slots_.size()) slots_.resize(at + 1);
  if (!slots_[at])
    slots_[at] = SavedSlots{Global::CatalogueKey(Global::IndexedKey("isUnlocked", id)),
                            Global::CatalogueKey(Global::IndexedKey("isClaimed", id)),
                            Global::CatalogueKey(Global::IndexedKey("currentProgress", id))};
  return *slots_[at];
}

// Flags are written record by record, the shared progress text once at the end instead of once per
// achievement.
void CustomAchievementsManager::SaveCustomAchievements() {
  for (const CustomAchievements& r : customAchievements) SaveFlags(r);
  SaveProgress(std::nullopt);
}

// `index` counts from 1, unlike the ids: Unlock passes id 4 as 5, and the save takes the 1 off
// again. The save comes first, so an achievement without a usable name is still stored and only
// the analytics event is left out.
void CustomAchievementsManager::ReportAchievementCleared(int index, const std::optional<std::string>& name) {
  SaveCustomAchievements(index - 1);
  if (!name || name->empty() || *name == "null") return;
  Global::achievementID = index;
  Global::achievementName = *name;
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::achievement_cleared);
}

// A street number of 0 or more counts that street's levels with three stars; a negative number
// counts them over all streets.
int CustomAchievementsManager::CalculateStarsPerCity(int cityID) const {
  const std::vector<int>& stars = Global::starsAchievedPerLevel;
  if (cityID >= 0) {
    int count = 0;
    for (int k = 0; k < kLevelsPerStreet; ++k) {
      // Streets lie one after the other in the star list, each taking kLevelsPerStreet slots: with
      // 40 per street, level index 5 of street 2 would be slot 85. Slots past the end count as not
      // starred.
      const size_t slot = static_cast<size_t>(cityID * kLevelsPerStreet + k);
      if (slot < stars.size() && stars[slot] == 3) ++count;
    }
    return count;
  }
  const int count = static_cast<int>(std::count(stars.begin(), stars.end(), 3));
  const CustomAchievements* all = record(ID::Complete250LevelsWith3Stars);
  // Capped at the target: 260 levels against a target of 250 return 250, which still passes the
  // "at least the target" test. Without the record the plain count is returned.
  return all && count > all->targetProgress ? all->targetProgress : count;
}

// Clears the records in memory only. The saved keys and the completed count stay as they are until
// a save and a load follow.
void CustomAchievementsManager::ClearAchievementProgress() {
  for (CustomAchievements& r : customAchievements) {
    r.isUnlocked = false;
    r.isClaimed = false;
    r.currentProgress = 0;
  }
}

// Null for an id outside the table, which includes every id before the data is parsed. The pointer
// goes into the vector, so it does not outlive a rebuild of the table.
CustomAchievements* CustomAchievementsManager::record(ID id) {
  const int i = N(id);
  return i >= 0 && i < static_cast<int>(customAchievements.size()) ? &customAchievements[static_cast<size_t>(i)]
                                                                   : nullptr;
}

const CustomAchievements* CustomAchievementsManager::record(ID id) const {
  // Shares the range test of the other overload; the record is handed out as const again, so
  // nothing can be changed through it.
  return const_cast<CustomAchievementsManager*>(this)->record(id);
}

bool CustomAchievementsManager::isUnlocked(ID id) const {
  const CustomAchievements* r = record(id);
  return r && r->isUnlocked;
}

// ------------------------------------------------------------------ the checks

const std::vector<AchievementCase>& CustomAchievementsManager::Cases() {
  // Gathers the three tables and the single cases into one list, built at the first call.
  static const std::vector<AchievementCase> cases = [] {
    using R = ProgressRule;
    std::vector<AchievementCase> all;
    for (const CounterCase& c : CounterCases()) all.push_back({c.id, c.storePlatform, c.progress});
    for (const StarStreet& s : kStarStreets) all.push_back({s.id, s.storePlatform, s.progress});
    for (const UpgradedStreets& u : kUpgradedStreets) all.push_back({u.id, u.storePlatform, R::UpgradedStreets});
    // For the cases added singly here, CheckComputed names its rules itself and does not read this
    // list, so a changed rule has to be changed in both places.
    all.push_back({ID::Complete250LevelsWith3Stars, GP::Complete250LevelsWith3Stars, R::None});
    all.push_back({ID::fullyUpgradeYourRuvane, std::nullopt, R::Reset});
    all.push_back({ID::earn500XpFromSingleUpgrade, GP::earn500XpFromSingleUpgrade, R::Reset});
    all.push_back({ID::unlock1AdditionalLocation, GP::unlock1AdditionalLocation, R::None});
    all.push_back({ID::unlock6AdditionalLocation, GP::unlock6AdditionalLocation, R::Count});
    all.push_back({ID::Complete200Levels, GP::Complete200Levels, R::Follow});
    all.push_back({ID::playFor1HourStraight, std::nullopt, R::Reset});
    all.push_back({ID::earn200MoreCoinsThanTheTargetScore, GP::earn200MoreCoinsThanTheTargetScore, R::Reset});
    all.push_back({ID::throwAwayFood, GP::throwAwayFood, R::ResetWhenFalse});
    all.push_back({ID::leaveBurntMeal, GP::leaveBurntMeal, R::ResetWhenFalse});
    all.push_back({ID::serve4CustomerIn3Secs, GP::serve4CustomerIn3Secs, R::None});
    // The tables above are grouped by kind; sorting brings the cases into id order.
    std::sort(all.begin(), all.end(), [](const AchievementCase& a, const AchievementCase& b) { return a.id < b.id; });
    return all;
  }();
  return cases;
}

bool CustomAchievementsManager::StreetFullyUpgraded(int street) {
  UpgradeManager::EnsureLoaded();
  bool any = false;
  bool full = true;
  // A street outside a table adds nothing to the verdict, and each table found can only turn
  // `full` from true to false.
  if (const auto* s = Slot(UpgradeManager::ingredientUpgardePerCity, street))
    full = AllMaxed(s->ingredientUpgrade, any) && full;
  if (const auto* s = Slot(UpgradeManager::productUpgradePerCity, street))
    full = AllMaxed(s->productUpgrade, any, true) && full;
  if (const auto* s = Slot(UpgradeManager::applianceUpgradePerCity, street))
    full = AllMaxed(s->applianceUpgrade, any) && full;
  if (const auto* s = Slot(UpgradeManager::exteriorUpgradePerCity, street))
    full = AllMaxed(s->interiorUpgrade, any) && full;
  // A street without a single record would otherwise pass as full, since nothing in it is below
  // its maximum.
  return any && full;
}

// Does not ask whether the achievement is already unlocked: the callers test that, and without
// their test each check would save and send the event again.
void CustomAchievementsManager::Unlock(CustomAchievements& r, std::optional<GPAchievementID> storePlatform) {
  r.isUnlocked = true;
  // Pins the progress to the target, so a counter that jumped from 4 to 7 past a target of 5 reads
  // 5 of 5.
  r.currentProgress = r.targetProgress;
  if (storePlatform && checkStorePlatform) checkStorePlatform(*storePlatform);
  // Also does the saving, so both fields above must be set before it.
  ReportAchievementCleared(N(r.achievementsIDs) + 1, r.title);
}

void CustomAchievementsManager::ApplyProgress(CustomAchievements& r, ProgressRule rule, int value, bool flag) {
  // Callers run this right after a possible Unlock; leaving here keeps the progress at the target
  // Unlock gave it.
  if (r.isUnlocked) return;
  switch (rule) {
    case ProgressRule::Follow:
      // The gate looks at the progress already stored, not at the new value, so a stored progress
      // above the target stays as it is.
      if (r.currentProgress <= r.targetProgress) r.currentProgress = value;
      break;
    case ProgressRule::FollowBelowTarget:
    case ProgressRule::UpgradedStreets:
      // A value at or past the target is not taken over: with a target of 5, a 4 is shown and a 6
      // leaves the old progress standing.
      if (value < r.targetProgress) r.currentProgress = value;
      break;
    case ProgressRule::Reset:
      if (r.currentProgress <= r.targetProgress) r.currentProgress = 0;
      break;
    case ProgressRule::ResetWhenFalse:
      // With the flag true the progress is left alone.
      if (!flag) r.currentProgress = 0;
      break;
    case ProgressRule::Count:
      r.currentProgress = value;
      break;
    // Nothing to do here: the star streets depend on the length of their list as well, which
    // CheckComputed looks at itself.
    case ProgressRule::StreetStars:
    case ProgressRule::None:
      break;
  }
}

// Tests one achievement and may unlock it. Unlocking saves by itself, but a mere change of
// progress stays in memory until one of the save methods runs.
void CustomAchievementsManager::CheckAchievements(ID id) {
  if (ServerDataHandler::OpenDemoLevel()) return;
  CustomAchievements* r = record(id);
  if (!r) {
    // Only ids the game knows but the data lacks are worth a warning, and one is enough, since
    // checks run again and again.
    if (N(id) >= 0 && N(id) < contracts::kCustomAchievementCount && !warnedShortTable_) {
      warnedShortTable_ = true;
      engine::Log::Warning("Achievement " + std::to_string(N(id)) + " has no record in the game data; not checked");
    }
    return;
  }
  if (const CounterCase* c = CounterCaseOf(id)) {
    // Kept ahead of reading the counter, so whatever this call changes in it is seen by the same
    // check.
    if (id == ID::buy6Speakers)
      if (MenuSystem* host = MenuSystem::instance())
        if (host->gameObject()->GetComponent<ExteriorUpgradeState>()) ExteriorUpgradeState::CheckForSpeakersUnlocked();
    const int value = c->value();
    // Unlocking comes before the progress rule. In the other order Follow could first write a
    // value past the target; this way Unlock settles it and the rule then leaves it alone.
    if (value >= r->targetProgress && !r->isUnlocked) Unlock(*r, c->storePlatform);
    ApplyProgress(*r, c->progress, c->value(), false);
    return;
  }
  CheckComputed(*r);
}

// True means the id is handled here, even when nothing was unlocked or changed; it is not a sign
// of success.
bool CustomAchievementsManager::CheckComputed(CustomAchievements& r) {
  const ID id = r.achievementsIDs;
  for (const StarStreet& s : kStarStreets) {
    if (s.id != id) continue;
    // A street without a star list is left entirely alone: neither unlocked nor given a progress.
    if (!HasStarList(s.street)) return true;
    const int d = CalculateStarsPerCity(s.street);
    if (d >= r.targetProgress && !r.isUnlocked) Unlock(r, s.storePlatform);
    // For StreetStars the list's length decides: with a target of 40, a list of 25 levels and 12
    // of them at three stars, the progress becomes 12. Once the list has 40 entries the progress
    // is no longer updated here.
    if (s.progress == ProgressRule::Follow) {
      ApplyProgress(r, ProgressRule::Follow, d, false);
    } else if (s.progress == ProgressRule::StreetStars && !r.isUnlocked &&
               static_cast<int>(Global::levelAllStars[s.street].size()) < r.targetProgress) {
      r.currentProgress = d;
    }
    return true;
  }
  for (const UpgradedStreets& u : kUpgradedStreets) {
    if (u.id != id) continue;
    // Counted anew at each check. With 4 full streets, the achievement for three unlocks and the
    // one for five shows 4, provided its target is above 4.
    int full = 0;
    for (int s = 0; s < Global::totalCitiesImplemented; ++s)
      if (StreetFullyUpgraded(s)) ++full;
    if (full >= u.streets && !r.isUnlocked) Unlock(r, u.storePlatform);
    ApplyProgress(r, ProgressRule::UpgradedStreets, full, false);
    return true;
  }
  switch (id) {
    case ID::Complete250LevelsWith3Stars: {
      // Waits until the street with index 6 has its star list, however many stars the other
      // streets hold.
      if (!HasStarList(6) || r.isUnlocked) return true;
      if (CalculateStarsPerCity(-1) >= r.targetProgress) Unlock(r, GP::Complete250LevelsWith3Stars);
      return true;
    }
    case ID::fullyUpgradeYourRuvane:
      // Leaves before the progress is reset too, so a current street past the implemented ones
      // changes nothing.
      if (Global::cityID > Global::totalCitiesImplemented) return true;
      if (StreetFullyUpgraded(Global::cityID) && !r.isUnlocked) Unlock(r, std::nullopt);
      // There is no partial progress to show for such a yes-or-no goal, so while locked it is put
      // back to 0.
      ApplyProgress(r, ProgressRule::Reset, 0, false);
      return true;
    case ID::earn500XpFromSingleUpgrade:
      if (BoughtA500XpLevel() && !r.isUnlocked) Unlock(r, GP::earn500XpFromSingleUpgrade);
      ApplyProgress(r, ProgressRule::Reset, 0, false);
      return true;
    case ID::unlock1AdditionalLocation:
      // Counts from street 0, so two unlocked streets make one additional location.
      if (UnlockedStreets(0) >= 2 && !r.isUnlocked) Unlock(r, GP::unlock1AdditionalLocation);
      return true;
    case ID::unlock6AdditionalLocation: {
      if (r.isUnlocked) return true;
      // Starts at street 1, so the first street is left out: five further streets show a progress
      // of 5, the sixth unlocks.
      const int e = UnlockedStreets(1);
      if (e >= 6)
        Unlock(r, GP::unlock6AdditionalLocation);
      else
        r.currentProgress = e;
      return true;
    }
    case ID::Complete200Levels: {
      const int e = WonLevels();
      if (e >= r.targetProgress && !r.isUnlocked) Unlock(r, GP::Complete200Levels);
      ApplyProgress(r, ProgressRule::Follow, e, false);
      return true;
    }
    case ID::playFor1HourStraight:
      if (HoursPlayed() >= 1 && !r.isUnlocked) Unlock(r, std::nullopt);
      ApplyProgress(r, ProgressRule::Reset, 0, false);
      return true;
    case ID::earn200MoreCoinsThanTheTargetScore:
      if (Global::isEarningDifferenceFromTargetIs200 && !r.isUnlocked)
        Unlock(r, GP::earn200MoreCoinsThanTheTargetScore);
      ApplyProgress(r, ProgressRule::Reset, 0, false);
      return true;
    case ID::throwAwayFood:
      if (Global::isDishDumpInDustbinWhileEarningZero && !r.isUnlocked) Unlock(r, GP::throwAwayFood);
      // The flag can only be true here on an achievement already unlocked just above or earlier,
      // so for a locked one the progress goes to 0.
      ApplyProgress(r, ProgressRule::ResetWhenFalse, 0, Global::isDishDumpInDustbinWhileEarningZero);
      return true;
    case ID::leaveBurntMeal:
      if (Global::leaveBurntMealMoreThanAMinute && !r.isUnlocked) Unlock(r, GP::leaveBurntMeal);
      ApplyProgress(r, ProgressRule::ResetWhenFalse, 0, Global::leaveBurntMealMoreThanAMinute);
      return true;
    default:
      return false;  // serve4CustomerIn3Secs has its own check
  }
}

// Runs through the table in id order and passes over the unlocked ones. The save at the end is
// needed for the progress that changed without an unlock.
void CustomAchievementsManager::CheckLockedAchievements() {
  for (int n = 0; n < noOfAchievements; ++n) {
    const auto id = static_cast<ID>(n);
    if (!isUnlocked(id)) CheckAchievements(id);
  }
  SaveCustomAchievements();
}

// Stands apart from the other checks because it also uses up its counter: a count short of the
// target is thrown away, so the next attempt starts from 0.
void CustomAchievementsManager::CheckCustomerServedIn3Sec() {
  CustomAchievements* r = record(ID::serve4CustomerIn3Secs);
  if (!r) {
    Global::noOfCustomerServedIn3Seconds = 0;
    return;
  }
  if (Global::noOfCustomerServedIn3Seconds < r->targetProgress || r->isUnlocked) {
    Global::noOfCustomerServedIn3Seconds = 0;
  } else {
    // This branch leaves the counter standing; the next call finds the achievement unlocked and
    // clears it.
    Unlock(*r, GP::serve4CustomerIn3Secs);
  }
  if (!r->isUnlocked && r->currentProgress < r->targetProgress) r->currentProgress = 0;
  SaveCustomAchievements();
}

// ------------------------------------------------------------------ claims

namespace {

// The street scenes are named "City" and their number; the claim refreshes
// the last street played and the cloud copy there.
void NoteStreetScene() {
  const std::string scene = engine::SceneManager::GetActiveScene().name();
  const size_t at = scene.find("City");
  if (at == std::string::npos) return;
  // Skips the four letters of "City", leaving the number.
  const std::string digits = scene.substr(at + 4);
  // Keeps std::stoi from throwing on a name such as "CityMap", whose rest is no number. "City3"
  // passes and is stored as street 2, as street ids count from 0.
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return;
  CitySelectionState::set_LastPlayedCityID(std::stoi(digits) - 1);
  contracts::Get<contracts::CloudSave>().SaveAllDataToCloud();
}

}  // namespace

// Pays one achievement and returns true only when it was paid. A locked, already claimed or
// unknown id gets the disabled-button sound and changes no balance, so a double tap pays once.
bool CustomAchievementsManager::ClaimAchievements(int id) {
  if (Global::isPlayerLevelUp()) {
    PlaySfx(SoundState::SFX_BUTTON_TAP_DISABLE);
    return false;
  }
  // Raised before the claim is judged, so it is also set by a tap that is refused below.
  claimAchievementClicked = true;
  CustomAchievements* r = record(static_cast<ID>(id));
  if (!r || !r->isUnlocked || r->isClaimed) {
    PlaySfx(SoundState::SFX_BUTTON_TAP_DISABLE);
    return false;
  }
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  // Only when the tutorial is pointing at this very button is its hint closed, and the missions
  // hint started if that one is still due.
  if (tutorial.onBoardingPlaying() && tutorial.currentBoardingID() == InGameBoardingIDs::achievementClaimBtn &&
      !Global::isAchievementOnBoardingDone()) {
    tutorial.set_onBoardingPlaying(false);
    tutorial.HideInGameOnBoarding(InGameBoardingIDs::achievementClaimBtn);
    if (!Global::isMissionOnBoardingDone() && Global::showOnBoardingForMissions()) {
      tutorial.set_onBoardingPlaying(true);
      if (MainMenuState* menu = MainMenuState::instance())
        menu->StartCoroutine(tutorial.DisplayOnBoardingAfterDelay(InGameBoardingIDs::missionTapHereMsg2, 0.1f));
    }
  }
  NoteStreetScene();

  // Paid first: the claim is saved in the same batch of writes as the coins,
  // and a claimed achievement is never paid again.
  const int coins = std::clamp(r->coins, 0, kMostCoinsPerClaim);
  const int xp = std::clamp(r->xp, 0, kMostCoinsPerClaim);
  if (coins != r->coins || xp != r->xp)
    engine::Log::Warning("Achievement " + std::to_string(id) + " has a reward out of range in the game data");
  GameManagerWallet::Add(contracts::Currency::Coins, coins, {"Achievement Reward"});
  Global::xpSourced = xp;
  GameManagerWallet::ReportSourced(coins, 0, {"Achievement Reward", r->title});
  // Both totals are raised before CalculatePlayerExperience runs, so it works from the experience
  // that includes this reward.
  PlayerExperience::set_PX(PlayerExperience::PX() + xp);
  Global::set_totalXPEarned(Global::totalXPEarned() + xp);
  PlayerExperience::CalculatePlayerExperience();
  // Must be set before the save on the next line, which writes the flag; otherwise the achievement
  // would load as unclaimed and could be paid again.
  r->isClaimed = true;
  SaveCustomAchievements(id);
  engine::PlayerPrefs::Save();

  PlaySfx(SoundState::SFX_REWARD_CLAIM);
  // Comes after the tutorial step above, which still needs to find this flag false on the first
  // claim.
  if (!Global::isAchievementOnBoardingDone()) Global::set_isAchievementOnBoardingDone(true);
  // Called last, so a listener finds the reward paid and the record marked as claimed. It may be
  // left unset.
  if (claimed) claimed(id);
  return true;
}

// The level-up test stands first, so during a level-up the quests are not asked at all and nothing
// is paid. A refusal by the quests ends the same way, with the disabled-button sound.
bool CustomAchievementsManager::ClaimQuests(int id) {
  // The quests pay from their data, once per quest of the cycle.
  if (Global::isPlayerLevelUp() || !contracts::Get<contracts::Quests>().ClaimQuests(id)) {
    PlaySfx(SoundState::SFX_BUTTON_TAP_DISABLE);
    return false;
  }
  engine::PlayerPrefs::Save();
  NoteStreetScene();
  PlaySfx(SoundState::SFX_REWARD_CLAIM);
  return true;
}

}  // namespace achievements
