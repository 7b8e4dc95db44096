/*
 * Runs a cycle of three quests: it picks them, measures them from saved counters, pays them and
 * starts the next cycle. CheckQuestUnlockCondition relinks a running cycle or, once enough levels
 * have a star, draws new quests through SetQuests and then chooses a street. Kitchen events and
 * won levels raise counters and call CheckRunningQuests, which goes through the rule table to
 * MeasureQuest. ClaimQuests pays a finished quest, and EndQuestCycle pays what is still owed
 * before it clears the state and tries a new set-up. Quest state lives in this object, in Global's
 * lists and in saved keys, and has to change in all of them together.
 */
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

// Slot 0 holds a Complete quest, slot 1 a Collect quest and slot 2 a Serve quest.
constexpr int kRunning = 3;
// Places for claimed quest ids per type; a 0 marks a free place.
constexpr int kCompletedIds = 10;

// These helpers find a key by its name in kQuestKeys, so a counter added to the lists below needs
// an entry there as well.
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
// Names of the levels already counted in this cycle, joined by commas, one list for each counter
// that takes a level once. They must be emptied together with the counters, or levels won in the
// last cycle would not count in the new one.
const char* const kLevelLists[] = {"strUniqueLevels", "strTipsFromAllCustUniqueLevel",
                                   "strUniqueLevelsCompletedWithoutMissingCust", "strUniqueLevelsWith2Stars",
                                   "strUniqueLevelsWith3Stars"};

// The progress routine of each quest id under its kind word; a
// location-specific id measures the chosen street's twin counter.
struct QuestRule {
  int id;
  const char* kind;  // "Complete", "Collect" or "Serve"
  bool location;
  CustomQuestManager::ProgressRoutine routine;
};
using M = CustomQuestManager;
// CheckConditionsForQuest takes the first row whose id and kind both match, so a quest with an id
// missing here makes no progress. Ids may share a routine: 16 and 25 both count customers served
// anywhere.
const QuestRule kRules[] = {
    {1, "Complete", false, &M::Complete_UniqueLevels},
    {2, "Complete", false, &M::CompleteAny_Levels},
    {3, "Complete", false, &M::Complete_LevelsWithoutMissingCustomers},
    {4, "Complete", false, &M::Complete_LevelsWithAtleast2Stars},
    {5, "Complete", false, &M::Complete_LevelsWith3Stars},
    {6, "Complete", false, &M::Complete_LevelsByServingAllCustomers},
    {7, "Complete", true, &M::Complete_UniqueLevels},
    {8, "Complete", true, &M::Complete_LevelsWithoutMissingCustomers},
    {9, "Complete", true, &M::Complete_LevelsWithAtleast2Stars},
    {10, "Complete", true, &M::Complete_LevelsWith3Stars},
    {11, "Complete", true, &M::Complete_LevelsByServingAllCustomers},
    {12, "Collect", false, &M::CollectTipsFromAllCustomersIn_Levels},
    {13, "Collect", false, &M::CollectTipsFrom_Customers},
    {14, "Collect", true, &M::CollectTipsFromAllCustomersIn_Levels},
    {15, "Collect", true, &M::CollectTipsFrom_Customers},
    {16, "Serve", false, &M::Serve_NumberOfCustomers},
    {17, "Serve", false, &M::Serve_Drinks},
    {18, "Serve", false, &M::Serve_CustomersWithin3secFromTimeTheyOrdered},
    {19, "Serve", false, &M::Serve_AngryCustomers},
    {20, "Serve", false, &M::Serve_CustomersWhoOrderTwoOrMoreDishes},
    {21, "Serve", true, &M::Serve_NumberOfCustomers},
    {22, "Serve", true, &M::Serve_CustomersWithin3secFromTimeTheyOrdered},
    {23, "Serve", true, &M::Serve_AngryCustomers},
    {24, "Serve", true, &M::Serve_CustomersWhoOrderTwoOrMoreDishes},
    {25, "Serve", false, &M::Serve_NumberOfCustomers},
};

// The flag each kind sets at its first completion of a cycle.
constexpr const char* kServeFired = "questCleared1Fired";
// The numbers in these keys do not follow the slots: Serve has 1 but sits in slot 2, Complete has
// 2 but sits in slot 0, and Collect has 3 but sits in slot 1.
constexpr const char* kCompleteFired = "questCleared2Fired";
constexpr const char* kCollectFired = "questCleared3Fired";

// The kind word of a running-quest type code.
const char* KindOf(int type) { return type <= 1 ? "Complete" : type <= 3 ? "Collect" : "Serve"; }

// The names returned for the listed counters are also in kCounters, so a new cycle sets them to 0.
// A new enum value needs its name in both places.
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

// The street must not be negative, because it indexes the list in memory. That list is asked first
// and the saved flag second; either one is enough to open the street.
bool StreetUnlocked(int street) {
  // The first street is open from the first start.
  if (street == 0) return true;
  if (street < static_cast<int>(Global::citiesUnlocked.size()) && Global::citiesUnlocked[static_cast<size_t>(street)])
    return true;
  return Global::Indexed::CUL(street);
}

// Levels of the street with at least one star.
int StarredLevels(int street) {
  if (street < 0 || street >= static_cast<int>(Global::totalLevelsPerCity.size())) return 0;
  // Star counts of all streets lie in one flat array, street after street. Street 2 with 40 levels
  // covers entries 80 to 119; entries beyond the array's end count as levels without a star.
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
  // Street numbers run from 0 through totalCitiesImplemented, which makes one more street than
  // that number.
  const int streets = Global::totalCitiesImplemented + 1;
  levelUnlocked_.assign(static_cast<size_t>(streets), 0);
  locationUnlockedForQuest_.assign(static_cast<size_t>(streets), false);
  specificQuestLocation_.assign(static_cast<size_t>(streets), 0);
}

// The engine finds the manager under the Quests contract; the caller receives a shared pointer to
// the same object.
std::shared_ptr<CustomQuestManager> CustomQuestManager::InstallForRun(engine::Engine& engine) {
  auto manager = std::make_shared<CustomQuestManager>();
  engine.SetService<contracts::Quests>(manager);
  return manager;
}

// --- The quest data ---------------------------------------------------------------------------

bool CustomQuestManager::EnsureQuestData() {
  // The data is parsed once. After a success, later changes to Global::questData are not looked
  // at.
  if (quests_) return true;
  if (!Global::questData || Global::questData->empty()) {
    std::string text = QuestHandler::LoadQuestText();
    if (text.empty()) {
      engine::Log::Warning("Quests: no quest data");
      return false;
    }
    // The text stays in Global, so another call parses it from there without loading it again.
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

// Raises exactly the counter it is given. Whether the event counts at all, and whether the
// street's twin rises too, is for the caller to decide. The check follows at once, so a quest
// completes on the event that reaches its target.
void CustomQuestManager::Increment(contracts::KitchenQuestCounter counter) {
  const char* key = KeyOf(counter);
  SetInt(key, Int(key) + 1);
  CheckRunningQuests();
}

namespace {

// Adds the level's name to the saved list; false when it was there already.
bool AddToLevelList(const char* list, const std::string& level) {
  const SavedKey& key = kQuestKeys.at(list);
  const std::string names = key.GetString("");
  size_t from = 0;
  // Whole names between commas are compared, so A1 is not mistaken for A12. In the list A1,A12 the
  // pieces start at 0 and 3, and the next start, 7, is past the length of 6 and ends the loop. An
  // empty list gives one empty piece, which matches no usable name.
  while (from <= names.size()) {
    const size_t end = std::min(names.find(',', from), names.size());
    if (names.compare(from, end - from, level) == 0) return false;
    from = end + 1;
  }
  // The level must not be empty or contain a comma; OnLevelWonForQuest checks both before it
  // calls.
  key.SetString(names.empty() ? level : names + "," + level);
  return true;
}

}  // namespace

// Turns one won level into counter changes. The anyLevel counter rises at each win, while the
// others rise once per level and cycle, guarded by their saved lists. The running quests are
// checked once, after all counters are up to date.
void CustomQuestManager::OnLevelWonForQuest(const contracts::QuestLevelWin& win) {
  // The kitchens' counting gate.
  if (!isEligibleForQuest() || !MenuSystem::CheckInternetConnection() ||
      Global::levelCompletedForQuest() < kLevelsToQualify || !Global::IsQuestActivatedOnBoardingDone())
    return;
  // A comma inside the name would split it into two entries of the saved list, and it would never
  // be found again.
  if (win.level.empty() || win.level.find(',') != std::string::npos) {
    engine::Log::Warning("Quests: a won level without a usable name is not counted");
    return;
  }
  // An index outside the slots counts as no chosen street, so then just the counters for all
  // streets rise.
  const int slot = Global::specificQuestLocationIndex;
  const bool chosenStreet = slot >= 0 && slot < static_cast<int>(specificQuestLocation_.size()) &&
                            specificQuestLocation_[static_cast<size_t>(slot)] == win.street;
  auto raise = [&](const char* counter, const char* twin) {
    SetInt(counter, Int(counter) + 1);
    if (chosenStreet) SetInt(twin, Int(twin) + 1);
  };
  // A first win of a new level with three stars raises this counter, uniqueLevels and both star
  // counters. Winning the same level again in the cycle raises just this one, unless the new win
  // meets a condition the earlier ones missed.
  raise("anyLevel", "anyLevelInLoc");
  if (AddToLevelList("strUniqueLevels", win.level)) raise("uniqueLevels", "uniqueLevelsInLoc");
  // The stars must be tested before the list, because AddToLevelList also records the name. The
  // other way round a one-star win would use the level up, and a later two-star win would no
  // longer count.
  if (win.stars >= 2 && AddToLevelList("strUniqueLevelsWith2Stars", win.level))
    raise("uniqueLevelsWith2Stars", "uniqueLevelsWith2StarsInLoc");
  if (win.stars >= 3 && AddToLevelList("strUniqueLevelsWith3Stars", win.level))
    raise("uniqueLevelsWith3Stars", "uniqueLevelsWith3StarsInLoc");
  if (!win.customerLost && AddToLevelList("strUniqueLevelsCompletedWithoutMissingCust", win.level))
    raise("uniqueLevelsCompletedWithoutMissingCust", "uniqueLevelsCompletedWithoutMissingCustInLoc");
  if (win.everyCustomerTipped && AddToLevelList("strTipsFromAllCustUniqueLevel", win.level))
    raise("tipsFromAllCustUniqueLevel", "tipsFromAllCustInLocUniqueLevel");
  CheckRunningQuests();
}

int CustomQuestManager::noOfCustGaveTips() { return Int("noOfCustGaveTips"); }
// Takes the new total, not an amount to add, and checks the running quests at once.
void CustomQuestManager::set_noOfCustGaveTips(int value) {
  SetInt("noOfCustGaveTips", value);
  CheckRunningQuests();
}
int CustomQuestManager::noOfCustGaveTipsInLoc() { return Int("noOfCustGaveTipsInLoc"); }
// The street's count is stored apart from the overall one; setting either leaves the other as it
// was.
void CustomQuestManager::set_noOfCustGaveTipsInLoc(int value) {
  SetInt("noOfCustGaveTipsInLoc", value);
  CheckRunningQuests();
}

void CustomQuestManager::ResetCurrentQuest(int count) {
  // A negative count is taken as 0; cast directly to size_t it would ask for an enormous vector.
  currentQuest.assign(static_cast<size_t>(std::max(count, 0)), Quest{});
}

// Counters, level lists, the gift box and the first-completion flags belong to one cycle and are
// cleared together. Clearing a counter without its list would leave levels that can't be counted
// again.
void CustomQuestManager::resetQuestProgressVariables() {
  for (const char* key : kCounters) SetInt(key, 0);
  for (const char* key : kLevelLists) kQuestKeys.at(key).SetString("");
  Global::set_isGiftBoxClaimed(false);
  // With these cleared, MeasureQuest can again record the first completed quest of each kind in
  // Global::questId.
  for (const char* key : {"questCleared1Fired", "questCleared2Fired", "questCleared3Fired"}) SetFlag(key, false);
}

void CustomQuestManager::SetQuestDataOnGameStart() {
  DailyQuestsSide::SetQuestDataOnGameStart();
  // The set-up loads the quest text itself through EnsureQuestData, so it does not rely on the
  // handler's Start below.
  CheckQuestUnlockCondition();
  if (QuestHandler* file = QuestHandler::instance()) file->Start();
}

// A reset profile holds no cycle: its keys go (absent, they read as none).
void CustomQuestManager::DeleteDatasOnResetGame() {
  DailyQuestsSide::DeleteDatasOnResetGame();
  Global::ResetQuestData();
  // The quests in memory are left in place, but without this key CheckRunningQuests and
  // customQuests pass them over.
  kQuestKeys["isQuestStarted"].Delete();
  kStartQuestTimer.Delete();
}

// --- The set-up -------------------------------------------------------------------------------

int CustomQuestManager::CheckLevelsUnlocked() {
  int count = 0;
  for (int s = 0; s <= Global::totalCitiesImplemented; ++s) count += StarredLevels(s);
  // The count is stored as well as returned, because OnLevelWonForQuest tests the stored value
  // before it counts a win.
  Global::set_levelCompletedForQuest(count);
  return count;
}

// Prefers the server's time and falls back to the device's clock while none has been fetched, so a
// cycle may be stamped with device time.
engine::DateTime CustomQuestManager::QuestNow() {
  contracts::Session& session = contracts::Get<contracts::Session>();
  if (session.isServerTimeFetched()) return session.CurrentTimeFromServerViaTimestamp();
  return engine::DateTime::Now();
}

// Either links a running cycle to the quest data again or, when none runs and enough levels have a
// star, starts one. Calling it repeatedly is fine: a running cycle keeps its quests and its start
// time.
void CustomQuestManager::CheckQuestUnlockCondition() {
  if (!Global::shouldActivateQuestForPlayer()) return;
  if (!EnsureQuestData()) return;
  // This must come before AssignQuestData, which copies the claimed and unlocked flags from
  // Global's lists into the quests.
  Global::LoadQuestData();
  const bool online = MenuSystem::CheckInternetConnection();
  if (isQuestStarted()) {
    // A cycle runs: its quests are linked again. One started offline gets
    // its start now that the clock can be read.
    FetchQuest();
    // A missing quest is logged and the cycle goes on, so its end can still be reached and a new
    // pick made.
    if (!AssignQuestData()) engine::Log::Error("Quests: a running quest is not in the quest data");
    // Just an empty start is filled in. Stamping it at each call would push the end of the cycle
    // back every time.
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
  // A cycle begun offline runs without a start time. CycleEnd gives no end for it until a later
  // call made online has stamped it.
  if (online) {
    const std::string now = QuestNow().ToString();
    kStartQuestTimer.SetString(now);
    Global::serverTimeForQuest = now;
  }
  SetFlag("isQuestEnded", false);
  // SetQuests takes ids out of these lists, so they must be filled afresh before each pick.
  FetchQuest();
  if (!SetQuests()) {
    // Nothing picked: no cycle runs, and the next set-up tries again.
    SetFlag("isQuestStarted", false);
    kStartQuestTimer.SetString("");
    return;
  }
  // This has to follow SetQuests, which rebuilds the table of streets that the step walks through.
  LocationStep();
  Global::set_savedSpecificQuestLocationIndex(Global::specificQuestLocationIndex);
}

void CustomQuestManager::FetchQuest() {
  std::vector<int>* lists[] = {&tempClearCommonQuestID,     &tempClearSpecificQuestID, &tempCollectCommonQuestID,
                               &tempCollectSpecificQuestID, &tempServeCommonQuestID,   &tempServeSpecificQuestID};
  // The list's position is the quest type: 0 and 1 are Complete quests, 2 and 3 Collect, 4 and 5
  // Serve, with the common type first and the street-specific one second in each pair.
  for (int type = 0; type < 6; ++type) {
    lists[type]->clear();
    // Without quest data the lists end up empty, and SetQuests then reports too few quests.
    if (!quests_) continue;
    for (const Quest& q : *quests_->OfType(type)) lists[type]->push_back(q.id);
  }
}

// Draws one quest of each kind, gives all three one reward choice and prepares the cycle's data.
// It returns false when a kind has too few quests or a drawn one can't be found in the data; the
// caller then takes the started flag back.
bool CustomQuestManager::SetQuests() {
  std::vector<int>* temp[] = {&tempClearCommonQuestID,     &tempClearSpecificQuestID, &tempCollectCommonQuestID,
                              &tempCollectSpecificQuestID, &tempServeCommonQuestID,   &tempServeSpecificQuestID};
  for (int c = 0; c < 6; ++c) {
    std::vector<int>& done = completed_[c];
    if (temp[c]->size() == done.size()) {
      done.assign(done.size(), 0);
      continue;
    }
    // Claimed ids leave the temporary list and not quests_, so AssignQuestData can still find a
    // claimed quest while its cycle runs.
    for (int id : done) {
      auto it = std::find(temp[c]->begin(), temp[c]->end(), id);
      if (it != temp[c]->end()) temp[c]->erase(it);
    }
  }
  // Picks at random from index from to the end, the upper bound being excluded: a list of 4 with
  // from 1 gives index 1, 2 or 3. A list with nothing at or after from gives no id.
  auto draw = [](const std::vector<int>& list, int from) -> std::optional<int> {
    if (static_cast<int>(list.size()) <= from) return std::nullopt;
    return list[static_cast<size_t>(engine::Random::Range(from, static_cast<int>(list.size())))];
  };
  std::optional<int> ids[kRunning];
  // The common type of each kind; a branch below that draws a street-specific quest changes its
  // entry to the odd number after it.
  int types[kRunning] = {0, 2, 4};
  // The numbers 0 to 4 out of 0 to 9 make this an even chance.
  if (engine::Random::Range(0, 10) < 5) {
    ids[0] = draw(tempClearCommonQuestID, 0);
  } else {
    ids[0] = draw(tempClearSpecificQuestID, 0), types[0] = 1;
  }
  // At most one of the three quests is tied to a street. Complete gets it in half of the picks and
  // Collect in a quarter. In the remaining quarter Serve gets it, provided the claim onboarding is
  // done.
  if (types[0] == 1 || engine::Random::Range(0, 10) < 5) {
    ids[1] = draw(tempCollectCommonQuestID, 0);
  } else {
    ids[1] = draw(tempCollectSpecificQuestID, 0), types[1] = 3;
  }
  // Until the claim onboarding is done, the Serve quest is the first one left in the common list
  // and not a random one.
  if (!Global::IsQuestClaimedOnBoardingDone()) {
    if (!tempServeCommonQuestID.empty()) ids[2] = tempServeCommonQuestID[0];
  } else if (types[0] == 1 || types[1] == 3) {
    // Index 0 is left out of this draw, so a list with a single quest left counts as too few.
    ids[2] = draw(tempServeCommonQuestID, 1);
  } else {
    ids[2] = draw(tempServeSpecificQuestID, 0), types[2] = 5;
  }
  // All three ids are checked before one is stored, so a failed draw leaves the running ids and
  // types as they were.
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
  // One index from 0 to 2 serves all three quests. Target, coins and gems are all read at this
  // index, so a quest pays the reward that stands at the same place as its target.
  SetInt("currentRunningQuestReward", engine::Random::Range(0, 3));
  if (!AssignQuestData()) return false;
  LocationRoundRobin();
  resetQuestProgressVariables();
  Global::SaveQuestData();
  return true;
}

// Fills the running slots with copies from the quest data and puts the player's flags on them. It
// stops at the first id it can't find, so the slots before that one are already filled when it
// returns false.
bool CustomQuestManager::AssignQuestData() {
  if (!quests_) return false;
  currentQuest.resize(kRunning);
  for (int i = 0; i < kRunning; ++i) {
    std::vector<Quest>* list = quests_->OfType(currentRunningQuestType_[static_cast<size_t>(i)]);
    if (!list) continue;
    auto found = std::find_if(list->begin(), list->end(),
                              [&](const Quest& q) { return q.id == currentRunningQuests_[static_cast<size_t>(i)]; });
    if (found == list->end()) return false;
    // A copy, so progress and flags are written to the running quest and the loaded data stays
    // unchanged for later cycles.
    currentQuest[static_cast<size_t>(i)] = *found;
    Quest& q = currentQuest[static_cast<size_t>(i)];
    // A claim outranks an unlock: with both flags saved the quest comes back as claimed and
    // completed but no longer claimable. A list in Global that is too short reads as false.
    q.isClaimed = i < static_cast<int>(Global::isQuestClaimed.size()) && Global::isQuestClaimed[static_cast<size_t>(i)];
    q.isUnlocked = !q.isClaimed && i < static_cast<int>(Global::isQuestUnlocked.size()) &&
                   Global::isQuestUnlocked[static_cast<size_t>(i)];
    q.isCompleted = q.isClaimed || q.isUnlocked;
  }
  return true;
}

// Builds the table of streets a quest may be tied to, the newest street first. With T = 5, slot 0
// stands for street 5 and slot 5 for street 0. A slot holds -1 when its street is locked or has 40
// or more starred levels.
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
    // With 39 starred levels an open street keeps its slot; with 40 it drops out.
    specificQuestLocation_[static_cast<size_t>(j)] =
        locationUnlockedForQuest_[static_cast<size_t>(j)] && done >= 0 && done < 40 ? street : -1;
  }
  // Street 0 keeps the last slot even when it has 40 starred levels, so LocationStep has a street
  // to land on in every case.
  specificQuestLocation_[static_cast<size_t>(T)] = 0;
  SetInt("currentQuestXP", PlayerExperience::PL());
}

// Moves to the next slot that has a street, starting over after the last one. With slots -1, 4,
// -1, 0 and index 1, slot 1 is skipped as the present one and slot 2 as empty, so the index
// becomes 3. From 3 the search starts at 0 and ends at slot 1.
void CustomQuestManager::LocationStep() {
  const int last = static_cast<int>(specificQuestLocation_.size()) - 1;
  if (last < 0) return;
  const int before = Global::specificQuestLocationIndex;
  int current = before >= last || before < 0 ? 0 : before;
  bool found = false;
  for (int k = current; k <= last; ++k) {
    // The present slot is skipped, so the street changes whenever another slot has one. With a
    // single slot nothing is found and the index stays at 0.
    if (specificQuestLocation_[static_cast<size_t>(k)] != -1 && k != before) {
      current = k, found = true;
      break;
    }
  }
  // Never a slot without a street: the last slot always holds street 0.
  if (!found && specificQuestLocation_[static_cast<size_t>(current)] == -1) current = last;
  Global::specificQuestLocationIndex = current;
}

// Falls back to street 0 for a bad index or an empty slot and so never returns a negative number.
// MeasureQuest reads -1 as all streets, so a street-specific quest would otherwise be measured
// with the wrong counter.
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
  // A rule that is not tied to a street passes -1 in place of the street, which makes MeasureQuest
  // read the overall counter. When no rule matches, nothing happens.
  for (const QuestRule& r : kRules)
    if (r.id == id && type == r.kind)
      return (this->*r.routine)(r.location ? locationNumber : -1, targetNumber, questIndex, id);
}

// All progress routines end here, so this is where a quest's progress and completion are decided.
// The counter is read afresh from its saved key, which lets progress survive a restart without
// being stored in the quest.
void CustomQuestManager::MeasureQuest(const char* counter, const char* twin, const char* firstCompletion,
                                      int locationNumber, int targetNumber, int questIndex, int questID) {
  if (questIndex < 0 || questIndex >= static_cast<int>(currentQuest.size())) return;
  // The street number just selects the counter. The twin was raised for the chosen street at the
  // time of the event, so no street is compared here.
  const int value = Int(locationNumber == -1 ? counter : twin);
  Quest& q = currentQuest[static_cast<size_t>(questIndex)];
  // A claimed quest is done with: it is never offered for a second claim.
  if (q.isClaimed) return;
  // A count of 3 against a target of 5 shows 3 and stops here. A count of 7 completes the quest
  // and shows 5, since the progress is capped at the target. A target of 0 is met at once.
  if (value < targetNumber) {
    q.currentProgress = value;
    return;
  }
  // This part runs again at each check until the quest is claimed; repeating it sets the same
  // values.
  q.isUnlocked = true;
  q.isCompleted = true;
  // The unlock goes to the running quest, to Global's list and to the saved key, because
  // AssignQuestData later rebuilds the quest from Global's list.
  if (questIndex < static_cast<int>(Global::isQuestUnlocked.size()))
    Global::isQuestUnlocked[static_cast<size_t>(questIndex)] = true;
  Global::Indexed::set_isQuestUnlocked(questIndex, true);
  q.currentProgress = targetNumber;
  // Just the first completion of a kind in a cycle sets questId; later checks and later quests of
  // that kind leave it alone.
  if (!Flag(firstCompletion)) {
    SetFlag(firstCompletion, true);
    Global::questId = questID;
  }
}

// The progress routines, one per measure.
void CustomQuestManager::Serve_NumberOfCustomers(int locationNumber, int targetNumber, int questIndex, int questID) {
  MeasureQuest("totalCustServed", "totalCustServedInLoc", kServeFired, locationNumber, targetNumber, questIndex,
               questID);
}
// The one rule using this routine covers all streets, so the street's twin is not measured through
// kRules.
void CustomQuestManager::Serve_Drinks(int locationNumber, int targetNumber, int questIndex, int questID) {
  MeasureQuest("totalDrinksServed", "totalDrinksServedInLoc", kServeFired, locationNumber, targetNumber, questIndex,
               questID);
}
void CustomQuestManager::Serve_CustomersWithin3secFromTimeTheyOrdered(int locationNumber, int targetNumber,
                                                                      int questIndex, int questID) {
  MeasureQuest("servedWithin3Sec", "servedWithin3SecInLoc", kServeFired, locationNumber, targetNumber, questIndex,
               questID);
}
void CustomQuestManager::Serve_AngryCustomers(int locationNumber, int targetNumber, int questIndex, int questID) {
  MeasureQuest("totalNoOfAngryCustServed", "totalNoOfAngryCustServedInLoc", kServeFired, locationNumber, targetNumber,
               questIndex, questID);
}
void CustomQuestManager::Serve_CustomersWhoOrderTwoOrMoreDishes(int locationNumber, int targetNumber, int questIndex,
                                                                int questID) {
  MeasureQuest("served2orMoreOrder", "served2orMoreOrderInLoc", kServeFired, locationNumber, targetNumber, questIndex,
               questID);
}
// Counts different levels: a level won twice in one cycle counts once, unlike in
// CompleteAny_Levels.
void CustomQuestManager::Complete_UniqueLevels(int locationNumber, int targetNumber, int questIndex, int questID) {
  MeasureQuest("uniqueLevels", "uniqueLevelsInLoc", kCompleteFired, locationNumber, targetNumber, questIndex, questID);
}
void CustomQuestManager::CompleteAny_Levels(int locationNumber, int targetNumber, int questIndex, int questID) {
  MeasureQuest("anyLevel", "anyLevelInLoc", kCompleteFired, locationNumber, targetNumber, questIndex, questID);
}
void CustomQuestManager::Complete_LevelsWithoutMissingCustomers(int locationNumber, int targetNumber, int questIndex,
                                                                int questID) {
  MeasureQuest("uniqueLevelsCompletedWithoutMissingCust", "uniqueLevelsCompletedWithoutMissingCustInLoc",
               kCompleteFired, locationNumber, targetNumber, questIndex, questID);
}
// A three-star win raises this counter as well, because OnLevelWonForQuest tests for two stars or
// more.
void CustomQuestManager::Complete_LevelsWithAtleast2Stars(int locationNumber, int targetNumber, int questIndex,
                                                          int questID) {
  MeasureQuest("uniqueLevelsWith2Stars", "uniqueLevelsWith2StarsInLoc", kCompleteFired, locationNumber, targetNumber,
               questIndex, questID);
}
void CustomQuestManager::Complete_LevelsWith3Stars(int locationNumber, int targetNumber, int questIndex, int questID) {
  MeasureQuest("uniqueLevelsWith3Stars", "uniqueLevelsWith3StarsInLoc", kCompleteFired, locationNumber, targetNumber,
               questIndex, questID);
}
// Reads the same counters as Complete_LevelsWithoutMissingCustomers, so a won level without a lost
// customer moves both kinds of quest.
void CustomQuestManager::Complete_LevelsByServingAllCustomers(int locationNumber, int targetNumber, int questIndex,
                                                              int questID) {
  MeasureQuest("uniqueLevelsCompletedWithoutMissingCust", "uniqueLevelsCompletedWithoutMissingCustInLoc",
               kCompleteFired, locationNumber, targetNumber, questIndex, questID);
}
// In this twin's name InLoc stands in the middle and not at the end, so the name can't be built by
// adding a suffix to the counter's.
void CustomQuestManager::CollectTipsFromAllCustomersIn_Levels(int locationNumber, int targetNumber, int questIndex,
                                                              int questID) {
  MeasureQuest("tipsFromAllCustUniqueLevel", "tipsFromAllCustInLocUniqueLevel", kCollectFired, locationNumber,
               targetNumber, questIndex, questID);
}
// Its counters are written through set_noOfCustGaveTips and set_noOfCustGaveTipsInLoc, not through
// Increment.
void CustomQuestManager::CollectTipsFrom_Customers(int locationNumber, int targetNumber, int questIndex, int questID) {
  MeasureQuest("noOfCustGaveTips", "noOfCustGaveTipsInLoc", kCollectFired, locationNumber, targetNumber, questIndex,
               questID);
}

// Measures each filled slot again from the saved counters. It must run after a counter changes,
// since neither the shown progress nor a completion is updated in any other way during a cycle.
void CustomQuestManager::CheckRunningQuests() {
  if (!isEligibleForQuest() || !isQuestStarted()) return;
  const int choice = Int("currentRunningQuestReward", -1);
  for (int i = 0; i < static_cast<int>(currentQuest.size()) && i < kRunning; ++i) {
    const Quest& q = currentQuest[static_cast<size_t>(i)];
    if (q.id == 0) continue;
    // The target is the entry at the cycle's reward choice, the same index that Pay uses for coins
    // and gems. The slot number goes along so that MeasureQuest can write to this quest.
    CheckConditionsForQuest(q.id, KindOf(currentRunningQuestType_[static_cast<size_t>(i)]), ChosenStreet(),
                            Quest::Entry(q.targetProgress, choice), i);
  }
}

// --- Claims and the cycle's end ------------------------------------------------------------------

std::vector<contracts::CustomQuestEntry> CustomQuestManager::customQuests() {
  // The entries are copies, so a caller has to ask again to see new progress. Between cycles the
  // list is empty.
  std::vector<contracts::CustomQuestEntry> out;
  if (!isQuestStarted()) return out;
  const int choice = Int("currentRunningQuestReward", -1);
  for (const Quest& q : currentQuest) {
    if (q.id == 0) continue;
    // The values are matched to the entry's fields by position, so their order here must follow
    // the order of the fields in CustomQuestEntry.
    out.push_back({q.id, q.name, q.description, q.currentProgress, Quest::Entry(q.targetProgress, choice),
                   Quest::Entry(q.gc, choice), Quest::Entry(q.pc, choice), q.isCompleted, q.isUnlocked, q.isClaimed});
  }
  return out;
}

// Pays a completed quest once and returns true just when it paid. A slot outside the list, an
// empty one, or a quest that is unfinished or already claimed changes nothing.
bool CustomQuestManager::ClaimQuests(int slot) {
  if (slot < 0 || slot >= static_cast<int>(currentQuest.size())) return false;
  Quest& q = currentQuest[static_cast<size_t>(slot)];
  if (q.id == 0 || !q.isUnlocked || q.isClaimed) return false;
  Pay(slot);
  // Paid: now the claim is recorded, and the quest left out of later picks.
  q.isClaimed = true;
  // Global's unlocked entry keeps its value; AssignQuestData lets the claim outrank it when the
  // quest is rebuilt.
  q.isUnlocked = false;
  if (slot < static_cast<int>(Global::isQuestClaimed.size())) Global::isQuestClaimed[static_cast<size_t>(slot)] = true;
  Global::Indexed::set_isQuestClaimed(slot, true);
  // The clamp keeps a type outside 0 to 5 from reaching past the six lists.
  std::vector<int>& done = completed_[std::clamp(currentRunningQuestType_[static_cast<size_t>(slot)], 0, 5)];
  if (std::find(done.begin(), done.end(), q.id) == done.end()) {
    // The id goes into the first free place. Once all ten are taken it is not recorded, and the
    // quest can be drawn again.
    auto free = std::find(done.begin(), done.end(), 0);
    if (free != done.end()) *free = q.id;
  }
  Global::SaveQuestData();
  return true;
}

// Credits the slot's rewards without testing whether they are due or already paid; ClaimQuests has
// to do that first.
void CustomQuestManager::Pay(int slot) {
  const Quest& q = currentQuest[static_cast<size_t>(slot)];
  const int choice = Int("currentRunningQuestReward", -1);
  const int coins = Quest::Entry(q.gc, choice);
  const int gems = Quest::Entry(q.pc, choice);
  // An amount of 0 makes no wallet entry.
  if (coins > 0) GameManagerWallet::Add(contracts::Currency::Coins, coins, {"Quest Reward"});
  if (gems > 0) GameManagerWallet::Add(contracts::Currency::Gems, gems, {"Quest Reward"});
  // Both amounts are stored even when they are 0, because EndQuestCycle adds them up after each
  // claim and would otherwise count the previous quest's reward twice.
  Global::questGC = coins;
  Global::questPC = gems;
  Global::questId = slot;
}

// Gives no end when no cycle runs, and also for a cycle started offline that has no start time
// yet.
std::optional<engine::DateTime> CustomQuestManager::CycleEnd() {
  const std::string start = startQuestTimer();
  if (!isQuestStarted() || start.empty()) return std::nullopt;
  return Global::ConvertDate(start).AddHours(kCycleHours);
}

// Pays what is owed, closes the running cycle and tries to start the next one. The order matters:
// the new set-up clears the counters and the gift box flag, so all payments must come before it.
contracts::QuestCyclePayout CustomQuestManager::EndQuestCycle(bool giftBoxFull) {
  // What the cycle owes the player is paid before it is cleared.
  contracts::QuestCyclePayout paid;
  for (int i = 0; i < static_cast<int>(currentQuest.size()); ++i) {
    // ClaimQuests refuses unfinished and already claimed quests, so just the completed ones the
    // player left unclaimed are added to the total.
    if (!ClaimQuests(i)) continue;
    paid.coins += Global::questGC;
    paid.gems += Global::questPC;
  }
  // Whether the box is full is the caller's finding; the saved flag keeps a box the player has
  // already opened from paying again.
  if (giftBoxFull && !Global::isGiftBoxClaimed()) {
    // The low payout group differs in gems alone; the coins are the same for both.
    const int gems = Global::isLowPayoutQuestBucket() ? kGiftBoxGemsLowPayout : kGiftBoxGems;
    GameManagerWallet::Add(contracts::Currency::Coins, kGiftBoxCoins, {"Quest Reward"});
    GameManagerWallet::Add(contracts::Currency::Gems, gems, {"Quest Reward"});
    Global::set_isGiftBoxClaimed(true);
    paid.coins += kGiftBoxCoins;
    paid.gems += gems;
    paid.giftBox = true;
  }
  Global::set_autoEnableQuestPopup(true);
  SetFlag("isQuestEnded", true);
  // This must be cleared before CheckQuestUnlockCondition below, which would otherwise link the
  // finished cycle again in place of picking a new one.
  SetFlag("isQuestStarted", false);
  SetFlag("isQuestCalloutShown", false);
  kStartQuestTimer.SetString("");
  LocationStep();
  Global::set_savedSpecificQuestLocationIndex(Global::specificQuestLocationIndex);
  Global::ResetQuestData();
  for (int i = 0; i < kRunning; ++i) Global::Indexed::set_currentQuestRewardAmount(i, 0);
  // A new cycle starts right away when the levels still qualify and a pick succeeds; otherwise
  // none runs until a later call.
  CheckQuestUnlockCondition();
  // The payout is on disk before anyone is told of it.
  PlayerPrefs::Save();
  return paid;
}
