/*
 * Decides when a store-platform achievement is earned and reports it to the game services.
 * ParseRecords places each record at its member's own number, and that index also names the saved
 * flags and the pending slot. CheckGPAchievement takes the rule from RuleOf, tests the player's
 * statistics against it and hands a reached record to AddAchievement. That sends a report only
 * while online and signed in, and the answer's callback marks the record unlocked only on
 * acceptance, so AddAchivementAgain can try the rest later.
 */
#include "progression/achievements/GPAchievementManager.h"

#include <algorithm>
#include <string>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Contract.h"
#include "contracts/Quests.h"
#include "core/storage/BasicUtilities.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Resources.h"
#include "platform/gameservices/GameServices.h"
#include "progression/achievements/AchievementsDetail.h"
#include "progression/achievements/CustomAchievementsManager.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace achievements {

namespace {

using GP = contracts::GPAchievementID;
using ID = contracts::CustomAchievementsIDs;
using K = GPRuleKind;

// GPRule holds plain function pointers, so the Global values that are variables need these small
// functions around them.
int DiscardsInLevel() { return Global::discardDishesIntoDustbinInALevel; }
bool EarnedBy200() { return Global::isEarningDifferenceFromTargetIs200; }
bool LeftBurntMeal() { return Global::leaveBurntMealMoreThanAMinute; }
int PastaThreeStars() {
  int count = 0;
  // Only the first 40 entries count, fewer if the list is shorter. Stars of 3, 2, 3 give 2,
  // because an entry needs more than two stars.
  for (size_t k = 0; k < 40 && k < Global::starsAchievedPerLevel.size(); ++k)
    if (Global::starsAchievedPerLevel[k] > 2) ++count;
  return count;
}

GPRule Counter(int (*counter)()) { return {K::Counter, counter, nullptr, std::nullopt}; }
GPRule Flag(bool (*flag)()) { return {K::Flag, nullptr, flag, std::nullopt}; }
GPRule InGame(ID id) { return {K::InGame, nullptr, nullptr, id}; }
GPRule Shared(int (*counter)(), ID id) { return {K::SharedTarget, counter, nullptr, id}; }
GPRule None() { return {}; }

int Index(GP id) { return static_cast<int>(id); }

}  // namespace

// Members that share a counter differ only in the targetProgress of their records: with targets of
// 5 and 15, a counter of 7 reaches the first and not the second. A new member needs a case here
// unless the numbered fallback at the end suits it.
GPRule GPAchievementManager::RuleOf(GP id) {
  switch (id) {
    case GP::complete15LevelsWithoutBurningDishInARow:
    case GP::complete5LevelsWithoutBurningDishInARow:
    case GP::complete30LevelsWithoutBurningDishInARow:
      return Counter(&Global::noOfLevelClearedWithoutBurningDishInARow);
    case GP::loseTotal50Customers:
      return Counter(&Global::totalNoCustomersLost);
    case GP::earn1000CoinsInTips:
    case GP::earn3000CoinsInTips:
    case GP::Earn100000tips:
      return Counter(&Global::totalTipsEarned);
    case GP::serve50CustomersWithSpectacles:
      return Counter(&Global::noOfCustomerServedWearingGlasses);
    case GP::dontLoseAnyCustomerFor7LevelsInARow:
      return Counter(&Global::noOfLevelsClearedWithoutLosingCustomerConsecutively);
    case GP::playFor1HourStraight:
      // The flag pointer stays null here, so CheckGPAchievement has to recognise this member by
      // its id before it calls rule.flag().
      return {K::Flag, nullptr, nullptr, std::nullopt};  // the hours of play, below
    case GP::serveACustomers:
    case GP::serve700Customers:
    case GP::serve1500Customers:
    case GP::serve5000Customers:
      return Counter(&Global::totalNoOfCustomersServed);
    case GP::burn100Dishes:
      return Counter(&Global::totalNoOfDishesBurned);
    case GP::serve200CupsOfCoffee:
    case GP::serve500CupsOfCoffee:
      return Counter(&Global::totalNoOfCoffeeServed);
    case GP::completeEveryLevelInPastaStreetWith3Stars:
      return Counter(&PastaThreeStars);
    case GP::earn1000CoinsFromCompletedTasks:
      return Counter(&Global::totalCoinsCollectedByCompletingTask);
    case GP::spend50Gems:
    case GP::Spend2000diamonds:
      return Counter(&Global::totalGemsSpent);
    case GP::spend10000CoinsOnUpgrades:
    case GP::spent50000CoinsOnUpgrades:
      return Counter(&Global::totalCoinsSpent);
    case GP::reachExperienceLevel10:
    case GP::reachExperienceLevel20:
    case GP::reachExperienceLevel30:
      return Counter(&PlayerLevel);
    case GP::earn5000CoinsFromDailyReward:
      return Counter(&Global::totalCoinsCollectedFromDailyReward);
    case GP::complete21LevelsWithoutLosingACustomer:
      return Counter(&Global::noOfAnyLevelClearedWithoutLosingCustomer);
    case GP::playTheGame10DaysInARow:
      return Counter(&Global::noOfDaysPlayerPlayed);
    case GP::complete20LevelsInADay:
      return Counter(&Global::noOfLevelCompletedInADay);
    case GP::Earn20000Coins:
      return Counter(&Global::totalCoinsEarnedThroughoutTheGame);
    case GP::earn200MoreCoinsThanTheTargetScore:
      return Flag(&EarnedBy200);
    case GP::discard10DishesIntoTheRecycleBinInOneLevel:
      return Counter(&DiscardsInLevel);
    case GP::serve4CustomerIn3Secs:
      return InGame(ID::serve4CustomerIn3Secs);
    case GP::loseALevel3TimesInARow:
      return Counter(&Global::totalNoOfTimesLevelFailed);
    case GP::collect10GemsFromDailyRewards:
      return Counter(&Global::totalGemsCollectedFromDailReward);
    case GP::serve3000Drinks:
      return Counter(&Global::totalNoOfDrinksServed);
    case GP::buy6Speakers:
      return Counter(&Global::totalNooFSpeakersOwned);
    case GP::leaveBurntMeal:
      return Flag(&LeftBurntMeal);
    case GP::spend200000CoinsOnUpgrades:
      // With Shared, the number to reach comes from the in-game achievement's record, and this
      // record's own targetProgress is not consulted.
      return Shared(&Global::totalCoinsSpent, ID::spend200000CoinsOnUpgrades);
    case GP::earn1000000Coins:
      return Shared(&Global::totalCoinsEarnedThroughoutTheGame, ID::earn1000000Coins);
    case GP::earn5000CoinsForCompletedMissions:
      return Shared(&Global::totalCoinsCollectedByCompletingTask, ID::earn5000CoinsForCompletedMissions);
    // A check of these members never reports anything, because None leaves reached at false.
    case GP::discardAnyDishWhileYouHave0CoinsInALevel:
    case GP::spend25000CoinsOnUpgrades:
    case GP::completeWithoutMakingAnyOfMainDish:
      return None();
    default: {
      // Members 38 to 59 without a rule above follow the in-game achievement
      // of the same name, one number lower.
      const int n = Index(id);
      // Member 40, if it has no case above, reads in-game achievement 39. The two enums must
      // therefore keep their order in step from here on: a member inserted in just one of them
      // shifts the pairs after it. Numbers below 38 without a case get no rule.
      if (n >= 38 && n < contracts::kGPAchievementCount) return InGame(static_cast<ID>(n - 1));
      return None();
    }
  }
}

// ------------------------------------------------------------------ records and flags

bool GPAchievementManager::ParseRecords(const std::string& text) {
  engine::JsonNode root;
  std::string error;
  // On unusable text the function leaves before it touches gpAchievement, so records built earlier
  // stay in use. The new list is put together aside and moved in only at the end.
  if (!engine::JsonNode::TryParse(text, root, &error) || !root["GPAchievements"].IsArray()) {
    engine::Log::Error("Error: the store-platform achievements' data could not be read" +
                       (error.empty() ? std::string() : ": " + error));
    return false;
  }
  const engine::JsonNode& list = root["GPAchievements"];
  std::vector<GPAchievement> records(static_cast<size_t>(contracts::kGPAchievementCount));
  std::vector<bool> seen(records.size(), false);
  for (size_t i = 0; i < list.Count(); ++i) {
    const engine::JsonNode& e = list[i];
    const int type = e["achievementType"].AsInt();
    // The number is checked before it is used as an index. When two entries name the same member,
    // the first one wins and the second is skipped.
    if (type < 0 || type >= contracts::kGPAchievementCount || seen[static_cast<size_t>(type)]) {
      engine::Log::Warning("Store-platform achievement record " + std::to_string(i) + " names no free member; skipped");
      continue;
    }
    GPAchievement& r = records[static_cast<size_t>(type)];
    r.achievementType = static_cast<GP>(type);
    r.achievementID = e["achievementID"].Value();
    r.xp = e["xp"].AsInt();
    r.targetProgress = e["targetProgress"].AsInt();
    r.cheatValue = e["cheatValue"].AsInt();
    seen[static_cast<size_t>(type)] = true;
  }
  // A member the data leaves out still gets a record, so that index and member number stay equal.
  // Its achievementID is empty, and AddAchievement turns empty ids away, even though a target of 0
  // is easily reached.
  for (size_t i = 0; i < records.size(); ++i)
    if (!seen[i]) {
      engine::Log::Warning("Store-platform achievement " + std::to_string(i) + " has no record; it is never reported");
      records[i].achievementType = static_cast<GP>(i);
    }
  // Saved flags survive a rebuild: the records take what was read already.
  for (size_t i = 0; i < gpAchievement.size() && i < records.size(); ++i) {
    records[i].isUnlocked = gpAchievement[i].isUnlocked;
    records[i].isReported = gpAchievement[i].isReported;
  }
  gpAchievement = std::move(records);
  // No report can start before a successful parse, since AddAchievement refuses an index outside
  // pending_, which is empty until then.
  pending_.assign(gpAchievement.size(), false);
  return true;
}

bool GPAchievementManager::LoadRecordsFromData() {
  std::optional<std::string> text = engine::Resources::LoadText(kRecordsName);
  if (!text) {
    engine::Log::Error(std::string("Error: the packaged ") + kRecordsName + " is missing");
    return false;
  }
  return ParseRecords(*text);
}

// The saved keys carry the record's index, so renumbering the enum's members would hand a player's
// flags to other achievements.
void GPAchievementManager::LoadGPAchievements() {
  for (size_t i = 0; i < gpAchievement.size(); ++i) {
    GPAchievement& r = gpAchievement[i];
    const int n = static_cast<int>(i);
    r.isUnlocked = Global::CatalogueKey(Global::IndexedKey("GPAchievementisUnlocked", n)).GetFlag();
    r.isReported = Global::CatalogueKey(Global::IndexedKey("GPAchievementisReported", n)).GetFlag();
#if defined(TARVELLO_DEV_TOOLS)
    if (Global::isCheatEnabled) r.targetProgress = r.cheatValue;
#endif
  }
  loaded_ = true;
}

// The flags are read at the first check or save. Later calls keep the values in memory, which may
// be newer than what was read.
void GPAchievementManager::EnsureLoaded() {
  if (!loaded_) LoadGPAchievements();
}

void GPAchievementManager::SaveGPAchievements() {
  EnsureLoaded();
  for (size_t i = 0; i < gpAchievement.size(); ++i) {
    const int n = static_cast<int>(i);
    Global::CatalogueKey(Global::IndexedKey("GPAchievementisUnlocked", n)).SetFlag(gpAchievement[i].isUnlocked);
    Global::CatalogueKey(Global::IndexedKey("GPAchievementisReported", n)).SetFlag(gpAchievement[i].isReported);
  }
}

// Gives null for an index outside the list. The pointer goes into the vector, so it must not be
// kept across ParseRecords, which replaces the whole list.
GPAchievement* GPAchievementManager::Record(int index) {
  return index >= 0 && index < static_cast<int>(gpAchievement.size()) ? &gpAchievement[static_cast<size_t>(index)]
                                                                      : nullptr;
}

// Being const, this cannot load the flags itself: it answers false until a load, check or save has
// read them, and also for a number without a record.
bool GPAchievementManager::isUnlocked(GP id) const {
  const int i = Index(id);
  return i >= 0 && i < static_cast<int>(gpAchievement.size()) && gpAchievement[static_cast<size_t>(i)].isUnlocked;
}

// ------------------------------------------------------------------ checks and reports

void GPAchievementManager::CheckGPAchievement(GP id) {
  const int index = Index(id);
  GPAchievement* r = Record(index);
  // Leaving before EnsureLoaded matters: with no records yet, a load would read no flags but still
  // set loaded_, and the saved flags would then not be read by later checks.
  if (!r) return;
  EnsureLoaded();
  // The quest events come before the isUnlocked test below, so serving customers goes on counting
  // for quests after this achievement is unlocked.
  if (id == GP::serveACustomers) {
    contracts::Quests& quests = contracts::Get<contracts::Quests>();
    quests.OnEventForQuest(contracts::e_QUEST_TYPE::ServeCustomers, contracts::e_QUEST_SUB_TYPE::Customers, -1, -1);
    const int served = quests.iCurrentCustomerServed();
    // The subtypes are taken as consecutive from Customer_1, so served = 3 raises Customer_1 + 2.
    // Outside 1 to 6 only the general event above is raised.
    if (served >= 1 && served <= 6)
      quests.OnEventForQuest(contracts::e_QUEST_TYPE::ServeCustomers,
                             static_cast<contracts::e_QUEST_SUB_TYPE>(
                                 static_cast<int>(contracts::e_QUEST_SUB_TYPE::Customer_1) + served - 1),
                             -1, -1);
  }
  // This one report may be made although the record is already unlocked, so it has to stand before
  // the isUnlocked test. AddAchievement clears the request only after its online, sign-in and id
  // checks, so an attempt made offline leaves it standing.
  if (id == GP::completeEveryLevelInPastaStreetWith3Stars && custom && custom->reportPastaLevel40AchievementOnce &&
      PastaThreeStars() >= r->targetProgress) {
    AddAchievement(r->achievementID, index);
    return;
  }
  if (r->isUnlocked) return;
  bool reached = false;
  const GPRule rule = RuleOf(id);
  switch (rule.kind) {
    case K::Counter:
      reached = rule.counter() >= r->targetProgress;
      break;
    case K::Flag:
      if (id == GP::playFor1HourStraight) {
        // Both times become doubles before the subtraction. A start at 100 and a time of 3700 give
        // exactly 3600 seconds, which already counts.
        const double elapsed = static_cast<double>(engine::Time::time()) - static_cast<double>(Global::gameStartTime());
        reached = elapsed >= 3600.0;
      } else {
        reached = rule.flag();
      }
      break;
    case K::InGame:
      // Without a custom manager, the InGame and SharedTarget rules simply count as not reached.
      reached = custom && custom->isUnlocked(*rule.inGame);
      break;
    case K::SharedTarget: {
      const CustomAchievements* inGame = custom ? custom->record(*rule.inGame) : nullptr;
      reached = inGame && rule.counter() >= inGame->targetProgress;
      break;
    }
    case K::None:
      break;
  }
  if (reached) AddAchievement(r->achievementID, index);
}

void GPAchievementManager::AddAchievement(const std::string& achievementID, int index) {
  const bool isOnline = online ? online() : MenuSystem::CheckInternetConnection();
  platform::GameServices* services = platform::GameServices::current();
  if (!isOnline || !services || !services->IsSignedIn()) return;
  // The id is trimmed in a copy. For an id of blanks only, the first erase gets npos as its count
  // and removes everything; the second then computes npos + 1, which wraps to 0, and the empty
  // result is turned away.
  std::string id = achievementID;
  id.erase(0, id.find_first_not_of(" \t\r\n"));
  id.erase(id.find_last_not_of(" \t\r\n") + 1);
  if (id.empty()) return;
  const GPAchievement* pasta = Record(Index(GP::completeEveryLevelInPastaStreetWith3Stars));
  if (custom && pasta && id == pasta->achievementID) custom->reportPastaLevel40AchievementOnce = false;
  if (index < 0 || index >= static_cast<int>(pending_.size()) || pending_[static_cast<size_t>(index)]) return;
  // The slot is marked before the call, so that an answer given during ReportProgress itself still
  // ends with the slot free. Marking it afterwards would block this record for good in that case.
  pending_[static_cast<size_t>(index)] = true;
  // Either answer frees the slot. A refusal leaves both flags as they were, so the next check of
  // this record can report it again.
  services->ReportProgress(id, 100.0, [this, index](bool ok) {
    if (index < static_cast<int>(pending_.size())) pending_[static_cast<size_t>(index)] = false;
    if (!ok) {
      engine::Log::Info("Game services: achievement " + std::to_string(index) +
                        " was not accepted; reported again later");
      return;
    }
    if (GPAchievement* r = Record(index)) {
      r->isUnlocked = true;
      r->isReported = true;
      SaveGPAchievements();
    }
  });
}

// Goes through the ordinary check, so a record is reported only if its rule holds now, and
// unlocked ones are normally passed over.
void GPAchievementManager::AddAchivementAgain() {
  for (size_t i = 0; i < gpAchievement.size(); ++i) CheckGPAchievement(static_cast<GP>(i));
}

// True only if the services' own call says so. Sign-in is not tested here; the button handler does
// that before calling.
bool GPAchievementManager::ShowAchievementsUI() {
  const bool isOnline = online ? online() : MenuSystem::CheckInternetConnection();
  platform::GameServices* services = platform::GameServices::current();
  if (!isOnline || !services) return false;
  return services->ShowAchievementsList();
}

}  // namespace achievements
