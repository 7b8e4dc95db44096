/*
 * Stands in for seven feature interfaces with one object, so a serve can run without the real
 * features and a test can see what it told them. A call from the kitchen either becomes a text
 * entry in the shared call log, bumps a counter map, or returns a value the test has set
 * beforehand. The log gives a single order across features, while the counter map holds the quest
 * numbers that are read back by name. The timed checks also touch the Global counters, so later
 * serves in the same test see the reset. The log must exist before the object is built and must
 * outlive it.
 */
#pragma once
// Recording stand-ins for the later features the serve and the dust bin
// reach through links (missions, quests, daily quests, achievements,
// analytics, the super-chef challenge, the appetizer machine, the dessert
// callouts) and the tray's price table. Each call goes to the fixture's call
// log as "Feature.Method:args".

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "contracts/Achievements.h"
#include "contracts/Analytics.h"
#include "contracts/Appliances.h"
#include "contracts/Customers.h"
#include "contracts/Missions.h"
#include "contracts/Quests.h"
#include "contracts/UpgradeCatalogue.h"
#include "contracts/UpgradeRefills.h"
#include "contracts/events/SuperChef.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/composition/CompositionLinks.h"
#include "gameplay/kitchen/kit/KitchenLinkRecorders.h"
#include "gameplay/kitchen/pasta/KitchenLinks.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"
#include "state/global/GlobalLinks.h"

namespace pastatest {

// Turns a counter into the text used both as the key of questCounters and in the log. The switch
// has no default; a value outside it yields "?", so such counters would share one key. Add a case
// for a new counter before a test looks it up by name.
inline const char* QuestCounterName(contracts::KitchenQuestCounter c) {
  switch (c) {
    case contracts::KitchenQuestCounter::totalDrinksServed:
      return "totalDrinksServed";
    case contracts::KitchenQuestCounter::totalDrinksServedInLoc:
      return "totalDrinksServedInLoc";
    case contracts::KitchenQuestCounter::totalCustServed:
      return "totalCustServed";
    case contracts::KitchenQuestCounter::totalCustServedInLoc:
      return "totalCustServedInLoc";
    case contracts::KitchenQuestCounter::served2orMoreOrder:
      return "served2orMoreOrder";
    case contracts::KitchenQuestCounter::served2orMoreOrderInLoc:
      return "served2orMoreOrderInLoc";
    case contracts::KitchenQuestCounter::servedWithin3Sec:
      return "servedWithin3Sec";
    case contracts::KitchenQuestCounter::servedWithin3SecInLoc:
      return "servedWithin3SecInLoc";
    case contracts::KitchenQuestCounter::totalNoOfAngryCustServed:
      return "totalNoOfAngryCustServed";
    case contracts::KitchenQuestCounter::totalNoOfAngryCustServedInLoc:
      return "totalNoOfAngryCustServedInLoc";
  }
  return "?";
}

// Implementing the interfaces in one class lets tests reach their settings and results through a
// single pointer, and keeps entries from different features in the order in which they were made.
class ServeLinks : public contracts::Quests,
                   public contracts::Achievements,
                   public contracts::Missions,
                   public contracts::SuperChef,
                   public contracts::AppetizerMachines,
                   public contracts::Analytics,
                   public contracts::Customers {
 public:
  // Keeps the bare pointer without owning it or checking it for null, and most overrides write
  // through it.
  explicit ServeLinks(kitchenkit::CallLog* log) : log_(log) {}

  // --- What the test sets
  bool eligible = false;               // CustomQuestManager.isEligibleForQuest
  // With {0} the serve tests see the InLoc counters move; the test that sets {3} sees them stay at
  // 0 while the plain counters still move.
  std::vector<int> questLocations{0};  // specificQuestLocation
  // Holds the achievement ids cast to int, the same form in which isGPAchievementUnlocked looks
  // them up.
  std::set<int> unlockedGP;            // GP achievements already unlocked
  int superChefMode = 0;               // e_superChefModeType
  // potatoWedges by machine object.
  std::map<engine::GameObject*, std::vector<engine::GameObject*>> machines;
  // What the mission and achievement checks do besides recording (the real
  // ones judge, then set the counter back to 0).
  bool checksResetCounters = true;

  // --- What the test reads
  std::map<std::string, int> questCounters;
  // Starts at -100 so that a test can tell "never set" from a customer id such as 0.
  int currentCustomerServed = -100;

  // contracts::Quests
  void set_iCurrentCustomerServed(int id) override {
    currentCustomerServed = id;
    log_->Add("DailyQuest.iCurrentCustomerServed:" + std::to_string(id));
  }
  void Increment(contracts::KitchenQuestCounter counter) override {
    // The entry is created by the first increment, so an empty map proves that nothing was
    // counted. A test may rely on that only before it reads a counter with [].
    questCounters[QuestCounterName(counter)] += 1;
    log_->Add(std::string("Quest.") + QuestCounterName(counter));
  }
  // contracts::Achievements
  bool isGPAchievementUnlocked(contracts::GPAchievementID id) override {
    return unlockedGP.count(static_cast<int>(id)) > 0;
  }
  bool CheckCustomerServedIn3Sec() override {
    // The count is logged before it is cleared, so the entry holds the number being judged: two
    // customers give "...In3Sec:2" and only then does the counter become 0.
    log_->Add("Achievements.CheckCustomerServedIn3Sec:" + std::to_string(Global::noOfCustomerServedIn3Seconds));
    if (checksResetCounters) Global::noOfCustomerServedIn3Seconds = 0;
    return true;
  }
  // contracts::Missions
  bool ChecknoOfCoffeeServedIn3Seconds() override {
    // Same order as above: the log entry needs the count from before the reset. The 3 s and 5 s
    // checks clear separate counters, so closing one window leaves the other's count alone.
    log_->Add("Missions.ChecknoOfCoffeeServedIn3Seconds:" + std::to_string(Global::noOfCoffeeServedIn3Seconds));
    if (checksResetCounters) Global::noOfCoffeeServedIn3Seconds = 0;
    return true;
  }
  bool ChecknoOfCoffeeServedIn5Seconds() override {
    log_->Add("Missions.ChecknoOfCoffeeServedIn5Seconds:" + std::to_string(Global::noOfCoffeeServedIn5Seconds));
    if (checksResetCounters) Global::noOfCoffeeServedIn5Seconds = 0;
    return true;
  }
  // contracts::SuperChef
  int modeType() override { return superChefMode; }
  void DecreaseLikeForFoodItemsThrown(int count) override {
    log_->Add("SuperChef.DecreaseLikeForFoodItemsThrown:" + std::to_string(count));
    // The call is logged whatever the likes are, but the count is taken off only while the total
    // is above 0.
    if (Global::SuperChefLikesCollectedInLevel > 0) Global::SuperChefLikesCollectedInLevel -= count;
  }
  void EnableMinusLikesAnim() override { log_->Add("SuperChef.EnableMinusLikesAnim"); }
  // contracts::AppetizerMachines
  void StartNow() override { log_->Add("Appetizer.StartNow"); }
  // An unknown machine gives nullopt, while a known machine without portions gives an empty list.
  // The list is returned as a copy, but its pointers lead to the same portion objects, so
  // switching one off is visible through machines too.
  std::optional<std::vector<engine::GameObject*>> potatoWedges(engine::GameObject* machine) override {
    auto it = machines.find(machine);
    if (it == machines.end()) return std::nullopt;
    return it->second;
  }
  // Logs the reset only for a machine listed in machines, and leaves that list unchanged, so a
  // test can still inspect the served portion afterwards.
  void ResetAfterRightDelivery(engine::GameObject* machine) override {
    if (machines.count(machine)) log_->Add("Appetizer.ResetAfterRightDelivery:" + machine->name());
  }
  // contracts::Quests
  void OnEventForQuest(contracts::e_QUEST_TYPE type, contracts::e_QUEST_SUB_TYPE subType, int value,
                       int stars) override {
    // The four numbers are joined in the order type, subtype, value, stars. A finished order with
    // a tip of 4 is therefore found as "7,0,4,-1", and one without a tip as "7,0,0,-1".
    log_->Add("DailyQuest.OnEventForQuest:" +
              kitchenkit::Args(static_cast<int>(type), static_cast<int>(subType), value, stars));
  }
  // The tip counts live in questCounters beside the incremented ones, so tests check both kinds
  // the same way. Reading through [] also creates the key with 0, after which the map is no longer
  // empty.
  int noOfCustGaveTips() override { return questCounters["noOfCustGaveTips"]; }
  void set_noOfCustGaveTips(int value) override { questCounters["noOfCustGaveTips"] = value; }
  int noOfCustGaveTipsInLoc() override { return questCounters["noOfCustGaveTipsInLoc"]; }
  void set_noOfCustGaveTipsInLoc(int value) override { questCounters["noOfCustGaveTipsInLoc"] = value; }
  // contracts::Achievements
  void CheckGPAchievement(contracts::GPAchievementID id) override {
    log_->Add("GP.Check:" + std::to_string(static_cast<int>(id)));
  }
  // AnalyticsManagerLink
  void SendAnalyticsEvent(contracts::AnalyticsEventName name_) override {
    const int eventName = static_cast<int>(name_);
    log_->Add("Analytics:" + std::to_string(eventName));
  }
  void CheckAchievements(contracts::CustomAchievementsIDs id) override {
    log_->Add("Custom.Check:" + std::to_string(static_cast<int>(id)));
  }
  // contracts::Quests
  bool isEligibleForQuest() override { return eligible; }
  // The list getters that return scratch_ share one vector, so a value written through one would
  // show up in the others. Give a list its own member, as questLocations has, before a test
  // depends on its contents.
  std::vector<int>& currentRunningQuests() override { return scratch_; }
  std::vector<int>& currentRunningQuestType() override { return scratch_; }
  std::vector<int>& levelUnlocked() override { return scratch_; }
  std::vector<bool>& locationUnlockedForQuest() override { return flags_; }
  std::vector<int>& specificQuestLocation() override { return questLocations; }
  std::vector<int>& completedClearCommonQuestID() override { return scratch_; }
  std::vector<int>& completedClearSpecificQuestID() override { return scratch_; }
  std::vector<int>& completedCollectCommonQuestID() override { return scratch_; }
  std::vector<int>& completedCollectSpecificQuestID() override { return scratch_; }
  std::vector<int>& completedServeCommonQuestID() override { return scratch_; }
  std::vector<int>& completedServeSpecificQuestID() override { return scratch_; }
  int currentQuestCount() override { return 0; }
  void ResetCurrentQuest(int) override {}
  void ResetSavedCounters() override {}
  // contracts::Customers: the character's dessert order
  bool InstantiateSpecialItem(engine::GameObject& character) override {
    const auto* customer = character.GetComponent<MoveCustomer>();
    // Logs only the first dessert in the order. The item is -1 when the figure has no
    // MoveCustomer, no dessert record or an empty one, so the call still leaves an entry.
    const int item = customer && customer->customerOrderedSpecialItem && !customer->customerOrderedSpecialItem->empty()
                         ? customer->customerOrderedSpecialItem->front().itemId
                         : -1;
    log_->Add("Special.InstantiateSpecialItem:" + std::to_string(item));
    return true;
  }
  void DestroySpecialItem(engine::GameObject& character) override {
    const auto* customer = character.GetComponent<MoveCustomer>();
    // Logs the customer's id, not the dessert's, so "DestroySpecialItem:0" refers to customer 0.
    log_->Add("Special.DestroySpecialItem:" + std::to_string(customer ? customer->customerID : -1));
  }

 private:
  kitchenkit::CallLog* log_;
  std::vector<int> scratch_;
  std::vector<bool> flags_;
};

// Installs one shared object for all seven interfaces and hands it back, so the fixture can set
// and read the same instance that the kitchen talks to. A new base of ServeLinks must be added to
// this list as well.
inline std::shared_ptr<ServeLinks> InstallServeLinks(engine::Engine& engine, kitchenkit::CallLog* log) {
  return kitchenkit::Install<contracts::Quests, contracts::Achievements, contracts::Missions, contracts::SuperChef,
                             contracts::AppetizerMachines, contracts::Analytics, contracts::Customers>(
      engine, std::make_shared<ServeLinks>(log));
}

}  // namespace pastatest
