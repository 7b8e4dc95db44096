#include "progression/quests/CustomQuestManager.h"

#include <algorithm>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Contract.h"
#include "contracts/Session.h"
#include "core/storage/BasicUtilities.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Random.h"
#include "progression/quests/QuestHandler.h"
#include "progression/quests/QuestKeys.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

using engine::PlayerPrefs;

namespace {

constexpr int kRunning = 3;
constexpr int kCompletedIds = 10;

int Int(const char* key, int fallback = 0) { return kQuestKeys.at(key).GetInt(fallback); }
void SetInt(const char* key, int value) { kQuestKeys.at(key).SetInt(value); }
bool Flag(const char* key) { return kQuestKeys.at(key).GetFlag(); }
void SetFlag(const char* key, bool value) { kQuestKeys.at(key).SetFlag(value); }
constexpr const SavedKey& kStartQuestTimer = kQuestKeys["startQuestTimer"];

// The cycle's counters: each counts everywhere, its "InLoc" twin on the
// chosen street only.
const char* const kCounters[] = {"totalNoOfAngryCustServed",
                                 "totalNoOfAngryCustServedInLoc",
                                 "totalDrinksServed",
                                 "totalDrinksServedInLoc",
                                 "uniqueLevels",
                                 "uniqueLevelsInLoc",
                                 "anyLevel",
                                 "anyLevelInLoc",
                                 "totalCustServed",
                                 "totalCustServedInLoc",
                                 "served2orMoreOrder",
                                 "served2orMoreOrderInLoc",
                                 "servedWithin3Sec",
                                 "servedWithin3SecInLoc",
                                 "uniqueLevelsWith2Stars",
                                 "uniqueLevelsWith2StarsInLoc",
                                 "uniqueLevelsWith3Stars",
                                 "uniqueLevelsWith3StarsInLoc",
                                 "noOfCustGaveTips",
                                 "noOfCustGaveTipsInLoc",
                                 "uniqueLevelsCompletedWithoutMissingCust",
                                 "uniqueLevelsCompletedWithoutMissingCustInLoc",
                                 "tipsFromAllCustUniqueLevel",
                                 "tipsFromAllCustInLocUniqueLevel"};
const char* const kLevelLists[] = {"strUniqueLevels", "strTipsFromAllCustUniqueLevel",
                                   "strUniqueLevelsCompletedWithoutMissingCust", "strUniqueLevelsWith2Stars",
                                   "strUniqueLevelsWith3Stars"};

// The progress rule of each quest id.
struct QuestRule {
  int id;
  const char* kind;  // "Complete", "Collect" or "Serve"
  bool location;
  const char* counter;
  const char* twin;
};
const QuestRule kRules[] = {
    {1, "Complete", false, "uniqueLevels", "uniqueLevelsInLoc"},
    {2, "Complete", false, "anyLevel", "anyLevelInLoc"},
    {3, "Complete", false, "uniqueLevelsCompletedWithoutMissingCust", "uniqueLevelsCompletedWithoutMissingCustInLoc"},
    {4, "Complete", false, "uniqueLevelsWith2Stars", "uniqueLevelsWith2StarsInLoc"},
    {5, "Complete", false, "uniqueLevelsWith3Stars", "uniqueLevelsWith3StarsInLoc"},
    {6, "Complete", false, "uniqueLevelsCompletedWithoutMissingCust", "uniqueLevelsCompletedWithoutMissingCustInLoc"},
    {7, "Complete", true, "uniqueLevels", "uniqueLevelsInLoc"},
    {8, "Complete", true, "uniqueLevelsCompletedWithoutMissingCust", "uniqueLevelsCompletedWithoutMissingCustInLoc"},
    {9, "Complete", true, "uniqueLevelsWith2Stars", "uniqueLevelsWith2StarsInLoc"},
    {10, "Complete", true, "uniqueLevelsWith3Stars", "uniqueLevelsWith3StarsInLoc"},
    {11, "Complete", true, "uniqueLevelsCompletedWithoutMissingCust", "uniqueLevelsCompletedWithoutMissingCustInLoc"},
    {12, "Collect", false, "tipsFromAllCustUniqueLevel", "tipsFromAllCustInLocUniqueLevel"},
    {13, "Collect", false, "noOfCustGaveTips", "noOfCustGaveTipsInLoc"},
    {14, "Collect", true, "tipsFromAllCustUniqueLevel", "tipsFromAllCustInLocUniqueLevel"},
    {15, "Collect", true, "noOfCustGaveTips", "noOfCustGaveTipsInLoc"},
    {16, "Serve", false, "totalCustServed", "totalCustServedInLoc"},
    {17, "Serve", false, "totalDrinksServed", "totalDrinksServedInLoc"},
    {18, "Serve", false, "servedWithin3Sec", "servedWithin3SecInLoc"},
    {19, "Serve", false, "totalNoOfAngryCustServed", "totalNoOfAngryCustServedInLoc"},
    {20, "Serve", false, "served2orMoreOrder", "served2orMoreOrderInLoc"},
    {21, "Serve", true, "totalCustServed", "totalCustServedInLoc"},
    {22, "Serve", true, "servedWithin3Sec", "servedWithin3SecInLoc"},
    {23, "Serve", true, "totalNoOfAngryCustServed", "totalNoOfAngryCustServedInLoc"},
    {24, "Serve", true, "served2orMoreOrder", "served2orMoreOrderInLoc"},
    {25, "Serve", false, "totalCustServed", "totalCustServedInLoc"},
};

const char* FiredFlag(const std::string& kind) {
  if (kind == "Serve") return "questCleared1Fired";
  if (kind == "Complete") return "questCleared2Fired";
  return "questCleared3Fired";
}

// The kind word of a running-quest type code.
const char* KindOf(int type) { return type <= 1 ? "Complete" : type <= 3 ? "Collect" : "Serve"; }

const char* KeyOf(contracts::KitchenQuestCounter c) {
  using C = contracts::KitchenQuestCounter;
  switch (c) {
    case C::totalDrinksServed:
      return "totalDrinksServed";
    case C::totalDrinksServedInLoc:
      return "totalDrinksServedInLoc";
    case C::totalCustServed:
      return "totalCustServed";
    case C::totalCustServedInLoc:
      return "totalCustServedInLoc";
    case C::served2orMoreOrder:
      return "served2orMoreOrder";
    case C::served2orMoreOrderInLoc:
      return "served2orMoreOrderInLoc";
    case C::servedWithin3Sec:
      return "servedWithin3Sec";
    case C::servedWithin3SecInLoc:
      return "servedWithin3SecInLoc";
    case C::totalNoOfAngryCustServed:
      return "totalNoOfAngryCustServed";
    case C::totalNoOfAngryCustServedInLoc:
      return "totalNoOfAngryCustServedInLoc";
  }
  return "";
}

bool StreetUnlocked(int street) {
  if (street == 0) return true;
  if (street < static_cast<int>(Global::citiesUnlocked.size()) && Global::citiesUnlocked[static_cast<size_t>(street)])
    return true;
  return Global::Indexed::CUL(street);
}

// Levels of the street with at least one star.
int StarredLevels(int street) {
  if (street < 0 || street >= static_cast<int>(Global::totalLevelsPerCity.size())) return 0;
  const int n = Global::totalLevelsPerCity[static_cast<size_t>(street)];
  int count = 0;
  for (int j = street * n; j < street * n + n; ++j)
    if (j >= 0 && j < static_cast<int>(Global::starsAchievedPerLevel.size()) &&
        Global::starsAchievedPerLevel[static_cast<size_t>(j)] > 0)
      ++count;
  return count;
}

}  // namespace

CustomQuestManager::CustomQuestManager() {
  currentQuest.resize(kRunning);
  for (auto& list : completed_) list.assign(kCompletedIds, 0);
  const int streets = Global::totalCitiesImplemented + 1;
  levelUnlocked_.assign(static_cast<size_t>(streets), 0);
  locationUnlockedForQuest_.assign(static_cast<size_t>(streets), false);
  specificQuestLocation_.assign(static_cast<size_t>(streets), 0);
}

std::shared_ptr<CustomQuestManager> CustomQuestManager::InstallForRun(engine::Engine& engine) {
  auto manager = std::make_shared<CustomQuestManager>();
  engine.SetService<contracts::Quests>(manager);
  return manager;
}

// --- The quest data ---------------------------------------------------------------------------

bool CustomQuestManager::EnsureQuestData() {
  if (quests_) return true;
  if (!Global::questData || Global::questData->empty()) {
    std::string text = QuestHandler::LoadQuestText();
    if (text.empty()) {
      engine::Log::Warning("Quests: no quest data");
      return false;
    }
    Global::questData = text;
  }
  std::string error;
  quests_ = QuestData::Parse(*Global::questData, &error);
  if (!quests_) engine::Log::Error("Quests: the quest data could not be read: " + error);
  return quests_.has_value();
}

// --- Saved state ------------------------------------------------------------------------------

bool CustomQuestManager::isEligibleForQuest() { return Flag("isEligibleForQuest"); }
bool CustomQuestManager::isQuestStarted() { return Flag("isQuestStarted"); }
std::string CustomQuestManager::startQuestTimer() { return kStartQuestTimer.GetString(""); }

void CustomQuestManager::Increment(contracts::KitchenQuestCounter counter) {
  const char* key = KeyOf(counter);
  SetInt(key, Int(key) + 1);
  CheckRunningQuests();
}

int CustomQuestManager::noOfCustGaveTips() { return Int("noOfCustGaveTips"); }
void CustomQuestManager::set_noOfCustGaveTips(int value) {
  SetInt("noOfCustGaveTips", value);
  CheckRunningQuests();
}
int CustomQuestManager::noOfCustGaveTipsInLoc() { return Int("noOfCustGaveTipsInLoc"); }
void CustomQuestManager::set_noOfCustGaveTipsInLoc(int value) {
  SetInt("noOfCustGaveTipsInLoc", value);
  CheckRunningQuests();
}

void CustomQuestManager::ResetCurrentQuest(int count) {
  currentQuest.assign(static_cast<size_t>(std::max(count, 0)), Quest{});
}

void CustomQuestManager::resetQuestProgressVariables() {
  for (const char* key : kCounters) SetInt(key, 0);
  for (const char* key : kLevelLists) kQuestKeys.at(key).SetString("");
  Global::set_isGiftBoxClaimed(false);
  for (const char* key : {"questCleared1Fired", "questCleared2Fired", "questCleared3Fired"}) SetFlag(key, false);
}

void CustomQuestManager::SetQuestDataOnGameStart() {
  DailyQuestsSide::SetQuestDataOnGameStart();
  CheckQuestUnlockCondition();
  if (QuestHandler* file = QuestHandler::instance()) file->Start();
}

// A reset profile holds no cycle: its keys go (absent, they read as none).
void CustomQuestManager::DeleteDatasOnResetGame() {
  DailyQuestsSide::DeleteDatasOnResetGame();
  Global::ResetQuestData();
  kQuestKeys["isQuestStarted"].Delete();
  kStartQuestTimer.Delete();
}

// --- The set-up -------------------------------------------------------------------------------

int CustomQuestManager::CheckLevelsUnlocked() {
  int count = 0;
  for (int s = 0; s <= Global::totalCitiesImplemented; ++s) count += StarredLevels(s);
  Global::set_levelCompletedForQuest(count);
  return count;
}

engine::DateTime CustomQuestManager::QuestNow() {
  contracts::Session& session = contracts::Get<contracts::Session>();
  if (session.isServerTimeFetched()) return session.CurrentTimeFromServerViaTimestamp();
  return engine::DateTime::Now();
}

void CustomQuestManager::CheckQuestUnlockCondition() {
  if (!Global::shouldActivateQuestForPlayer()) return;
  if (!EnsureQuestData()) return;
  Global::LoadQuestData();
  const bool online = MenuSystem::CheckInternetConnection();
  if (isQuestStarted()) {
    // A cycle runs: its quests are linked again. One started offline gets
    // its start now that the clock can be read.
    FetchQuest();
    if (!AssignQuestData()) engine::Log::Error("Quests: a running quest is not in the quest data");
    if (startQuestTimer().empty() && online) {
      const std::string now = QuestNow().ToString();
      kStartQuestTimer.SetString(now);
      Global::serverTimeForQuest = now;
    }
    return;
  }
  if (CheckLevelsUnlocked() < kLevelsToQualify) return;
  resetQuestProgressVariables();
  Global::ResetData();
  SetFlag("isEligibleForQuest", true);
  SetFlag("isQuestStarted", true);
  if (online) {
    const std::string now = QuestNow().ToString();
    kStartQuestTimer.SetString(now);
    Global::serverTimeForQuest = now;
  }
  SetFlag("isQuestEnded", false);
  FetchQuest();
  if (!SetQuests()) {
    // Nothing picked: no cycle runs, and the next set-up tries again.
    SetFlag("isQuestStarted", false);
    kStartQuestTimer.SetString("");
    return;
  }
  LocationStep();
  Global::set_savedSpecificQuestLocationIndex(Global::specificQuestLocationIndex);
}

void CustomQuestManager::FetchQuest() {
  std::vector<int>* lists[] = {&tempClearCommonQuestID,     &tempClearSpecificQuestID, &tempCollectCommonQuestID,
                               &tempCollectSpecificQuestID, &tempServeCommonQuestID,   &tempServeSpecificQuestID};
  for (int type = 0; type < 6; ++type) {
    lists[type]->clear();
    if (!quests_) continue;
    for (const Quest& q : *quests_->OfType(type)) lists[type]->push_back(q.id);
  }
}

bool CustomQuestManager::SetQuests() {
  std::vector<int>* temp[] = {&tempClearCommonQuestID,     &tempClearSpecificQuestID, &tempCollectCommonQuestID,
                              &tempCollectSpecificQuestID, &tempServeCommonQuestID,   &tempServeSpecificQuestID};
  for (int c = 0; c < 6; ++c) {
    std::vector<int>& done = completed_[c];
    if (temp[c]->size() == done.size()) {
      done.assign(done.size(), 0);
      continue;
    }
    for (int id : done) {
      auto it = std::find(temp[c]->begin(), temp[c]->end(), id);
      if (it != temp[c]->end()) temp[c]->erase(it);
    }
  }
  auto draw = [](const std::vector<int>& list, int from) -> std::optional<int> {
    if (static_cast<int>(list.size()) <= from) return std::nullopt;
    return list[static_cast<size_t>(engine::Random::Range(from, static_cast<int>(list.size())))];
  };
  std::optional<int> ids[kRunning];
  int types[kRunning] = {0, 2, 4};
  if (engine::Random::Range(0, 10) < 5) {
    ids[0] = draw(tempClearCommonQuestID, 0);
  } else {
    ids[0] = draw(tempClearSpecificQuestID, 0), types[0] = 1;
  }
  if (types[0] == 1 || engine::Random::Range(0, 10) < 5) {
    ids[1] = draw(tempCollectCommonQuestID, 0);
  } else {
    ids[1] = draw(tempCollectSpecificQuestID, 0), types[1] = 3;
  }
  if (!Global::IsQuestClaimedOnBoardingDone()) {
    if (!tempServeCommonQuestID.empty()) ids[2] = tempServeCommonQuestID[0];
  } else if (types[0] == 1 || types[1] == 3) {
    ids[2] = draw(tempServeCommonQuestID, 1);
  } else {
    ids[2] = draw(tempServeSpecificQuestID, 0), types[2] = 5;
  }
  for (int i = 0; i < kRunning; ++i) {
    if (!ids[i]) {
      engine::Log::Error("Quests: too few quests of type " + std::to_string(types[i]) + " to pick from");
      return false;
    }
  }
  for (int i = 0; i < kRunning; ++i) {
    currentRunningQuests_[static_cast<size_t>(i)] = *ids[i];
    currentRunningQuestType_[static_cast<size_t>(i)] = types[i];
  }
  SetInt("currentRunningQuestReward", engine::Random::Range(0, 3));
  if (!AssignQuestData()) return false;
  LocationRoundRobin();
  resetQuestProgressVariables();
  Global::SaveQuestData();
  return true;
}

bool CustomQuestManager::AssignQuestData() {
  if (!quests_) return false;
  currentQuest.resize(kRunning);
  for (int i = 0; i < kRunning; ++i) {
    std::vector<Quest>* list = quests_->OfType(currentRunningQuestType_[static_cast<size_t>(i)]);
    if (!list) continue;
    auto found = std::find_if(list->begin(), list->end(),
                              [&](const Quest& q) { return q.id == currentRunningQuests_[static_cast<size_t>(i)]; });
    if (found == list->end()) return false;
    currentQuest[static_cast<size_t>(i)] = *found;
    Quest& q = currentQuest[static_cast<size_t>(i)];
    q.isClaimed = i < static_cast<int>(Global::isQuestClaimed.size()) && Global::isQuestClaimed[static_cast<size_t>(i)];
    q.isUnlocked = !q.isClaimed && i < static_cast<int>(Global::isQuestUnlocked.size()) &&
                   Global::isQuestUnlocked[static_cast<size_t>(i)];
    q.isCompleted = q.isClaimed || q.isUnlocked;
  }
  return true;
}

void CustomQuestManager::LocationRoundRobin() {
  const int T = Global::totalCitiesImplemented;
  levelUnlocked_.assign(static_cast<size_t>(T + 1), 0);
  locationUnlockedForQuest_.assign(static_cast<size_t>(T + 1), false);
  specificQuestLocation_.assign(static_cast<size_t>(T + 1), 0);
  for (int s = 0; s <= T; ++s) levelUnlocked_[static_cast<size_t>(s)] = StarredLevels(s);
  for (int j = 0; j <= T; ++j) {
    const int street = T - j;
    if (StreetUnlocked(street)) locationUnlockedForQuest_[static_cast<size_t>(j)] = true;
    // The slot's own street's count decides (the game read another street's).
    const int done = levelUnlocked_[static_cast<size_t>(street)];
    specificQuestLocation_[static_cast<size_t>(j)] =
        locationUnlockedForQuest_[static_cast<size_t>(j)] && done >= 0 && done < 40 ? street : -1;
  }
  specificQuestLocation_[static_cast<size_t>(T)] = 0;
  SetInt("currentQuestXP", PlayerExperience::PL());
}

void CustomQuestManager::LocationStep() {
  const int last = static_cast<int>(specificQuestLocation_.size()) - 1;
  if (last < 0) return;
  const int before = Global::specificQuestLocationIndex;
  int current = before >= last || before < 0 ? 0 : before;
  bool found = false;
  for (int k = current; k <= last; ++k) {
    if (specificQuestLocation_[static_cast<size_t>(k)] != -1 && k != before) {
      current = k, found = true;
      break;
    }
  }
  // Never a slot without a street: the last slot always holds street 0.
  if (!found && specificQuestLocation_[static_cast<size_t>(current)] == -1) current = last;
  Global::specificQuestLocationIndex = current;
}

int CustomQuestManager::ChosenStreet() const {
  const int slot = Global::specificQuestLocationIndex;
  if (slot < 0 || slot >= static_cast<int>(specificQuestLocation_.size())) return 0;
  const int street = specificQuestLocation_[static_cast<size_t>(slot)];
  return street < 0 ? 0 : street;
}

// --- Progress ---------------------------------------------------------------------------------

void CustomQuestManager::CheckConditionsForQuest(int id, const std::string& type, int locationNumber, int targetNumber,
                                                 int questIndex) {
  if (!Global::shouldActivateQuestForPlayer()) return;
  if (questIndex < 0 || questIndex >= static_cast<int>(currentQuest.size())) return;
  const QuestRule* rule = nullptr;
  for (const QuestRule& r : kRules)
    if (r.id == id && type == r.kind) rule = &r;
  if (!rule) return;
  const int counter = Int(rule->location && locationNumber != -1 ? rule->twin : rule->counter);
  Quest& q = currentQuest[static_cast<size_t>(questIndex)];
  // A claimed quest is done with: it is never offered for a second claim.
  if (q.isClaimed) return;
  if (counter < targetNumber) {
    q.currentProgress = counter;
    return;
  }
  q.isUnlocked = true;
  q.isCompleted = true;
  if (questIndex < static_cast<int>(Global::isQuestUnlocked.size()))
    Global::isQuestUnlocked[static_cast<size_t>(questIndex)] = true;
  Global::Indexed::set_isQuestUnlocked(questIndex, true);
  q.currentProgress = targetNumber;
  const char* fired = FiredFlag(rule->kind);
  if (!Flag(fired)) {
    SetFlag(fired, true);
    Global::questId = id;
  }
}

void CustomQuestManager::CheckRunningQuests() {
  if (!isEligibleForQuest() || !isQuestStarted()) return;
  const int choice = Int("currentRunningQuestReward", -1);
  for (int i = 0; i < static_cast<int>(currentQuest.size()) && i < kRunning; ++i) {
    const Quest& q = currentQuest[static_cast<size_t>(i)];
    if (q.id == 0) continue;
    CheckConditionsForQuest(q.id, KindOf(currentRunningQuestType_[static_cast<size_t>(i)]), ChosenStreet(),
                            Quest::Entry(q.targetProgress, choice), i);
  }
}

// --- Claims and the cycle's end ------------------------------------------------------------------

std::vector<contracts::CustomQuestEntry> CustomQuestManager::customQuests() {
  std::vector<contracts::CustomQuestEntry> out;
  if (!isQuestStarted()) return out;
  const int choice = Int("currentRunningQuestReward", -1);
  for (const Quest& q : currentQuest) {
    if (q.id == 0) continue;
    out.push_back({q.id, q.name, q.description, q.currentProgress, Quest::Entry(q.targetProgress, choice),
                   Quest::Entry(q.gc, choice), Quest::Entry(q.pc, choice), q.isCompleted, q.isUnlocked, q.isClaimed});
  }
  return out;
}

bool CustomQuestManager::ClaimQuests(int slot) {
  if (slot < 0 || slot >= static_cast<int>(currentQuest.size())) return false;
  Quest& q = currentQuest[static_cast<size_t>(slot)];
  if (q.id == 0 || !q.isUnlocked || q.isClaimed) return false;
  Pay(slot);
  // Paid: now the claim is recorded, and the quest left out of later picks.
  q.isClaimed = true;
  q.isUnlocked = false;
  if (slot < static_cast<int>(Global::isQuestClaimed.size())) Global::isQuestClaimed[static_cast<size_t>(slot)] = true;
  Global::Indexed::set_isQuestClaimed(slot, true);
  std::vector<int>& done = completed_[std::clamp(currentRunningQuestType_[static_cast<size_t>(slot)], 0, 5)];
  if (std::find(done.begin(), done.end(), q.id) == done.end()) {
    auto free = std::find(done.begin(), done.end(), 0);
    if (free != done.end()) *free = q.id;
  }
  Global::SaveQuestData();
  return true;
}

void CustomQuestManager::Pay(int slot) {
  const Quest& q = currentQuest[static_cast<size_t>(slot)];
  const int choice = Int("currentRunningQuestReward", -1);
  const int coins = Quest::Entry(q.gc, choice);
  const int gems = Quest::Entry(q.pc, choice);
  if (coins > 0) GameManagerWallet::set_TC(GameManagerWallet::TC() + coins);
  if (gems > 0) GameManagerWallet::set_TG(GameManagerWallet::TG() + gems);
  Global::questGC = coins;
  Global::questPC = gems;
  Global::questId = slot;
}

std::optional<engine::DateTime> CustomQuestManager::CycleEnd() {
  const std::string start = startQuestTimer();
  if (!isQuestStarted() || start.empty()) return std::nullopt;
  return Global::ConvertDate(start).AddHours(kCycleHours);
}

contracts::QuestCyclePayout CustomQuestManager::EndQuestCycle(bool giftBoxFull) {
  // What the cycle owes the player is paid before it is cleared.
  contracts::QuestCyclePayout paid;
  for (int i = 0; i < static_cast<int>(currentQuest.size()); ++i) {
    if (!ClaimQuests(i)) continue;
    paid.coins += Global::questGC;
    paid.gems += Global::questPC;
  }
  if (giftBoxFull && !Global::isGiftBoxClaimed()) {
    const int gems = Global::isLowPayoutQuestBucket() ? kGiftBoxGemsLowPayout : kGiftBoxGems;
    GameManagerWallet::set_TC(GameManagerWallet::TC() + kGiftBoxCoins);
    GameManagerWallet::set_TG(GameManagerWallet::TG() + gems);
    Global::set_isGiftBoxClaimed(true);
    paid.coins += kGiftBoxCoins;
    paid.gems += gems;
    paid.giftBox = true;
  }
  Global::set_autoEnableQuestPopup(true);
  SetFlag("isQuestEnded", true);
  SetFlag("isQuestStarted", false);
  SetFlag("isQuestCalloutShown", false);
  kStartQuestTimer.SetString("");
  LocationStep();
  Global::set_savedSpecificQuestLocationIndex(Global::specificQuestLocationIndex);
  Global::ResetQuestData();
  for (int i = 0; i < kRunning; ++i) Global::Indexed::set_currentQuestRewardAmount(i, 0);
  CheckQuestUnlockCondition();
  // The payout is on disk before anyone is told of it.
  PlayerPrefs::Save();
  return paid;
}
