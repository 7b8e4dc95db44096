/*
 * Stands in for engine services in kitchen tests: the test sets plain fields or table rows, the
 * kitchen code reads them through the link interfaces, and the calls it makes are kept as text
 * entries or in lists. Install shares one object between the engine's service slots and the test,
 * so both work on the same state. The recorders hold a raw pointer to a CallLog they don't own, so
 * the log must outlive them. Entries from recorders given the same log stand in call order across
 * features. Answers come from the test's fields or are fixed, so no real game rule is worked out
 * here.
 */
#pragma once
// Recording implementations of the links the street kitchens look up as
// engine services: the upgrade tables (contracts::UpgradeCatalogue and the plates'
// contracts::UpgradeCatalogue read the same rows) and the tutorial
// (contracts::Tutorial), plus the links to later features: missions
// (contracts::Missions), quests (contracts::Quests,
// contracts::Quests, contracts::Quests, contracts::Quests),
// achievements (contracts::Achievements, contracts::Achievements,
// contracts::Achievements) and analytics (AnalyticsManagerLink). Each writes
// what it was asked to a kitchenkit::CallLog as "Feature.Method:args";
// RecordingSinks::InstallAll installs the last four at once.
//
// Header only: a test binary that uses one of these links links the library
// that declares it anyway.
//
//   auto upgrades = kitchenkit::Install<contracts::UpgradeCatalogue>(engine(),
//       std::make_shared<kitchenkit::UpgradeTables>());
//   upgrades->Appliance(0, 6, /*level*/ 1, {1, 2, 3, 4});

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "contracts/Achievements.h"
#include "contracts/Analytics.h"
#include "contracts/Missions.h"
#include "contracts/Quests.h"
#include "contracts/Tutorial.h"
#include "contracts/TutorialSteps.h"
#include "contracts/UpgradeCatalogue.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "gameplay/kitchen/kit/KitchenTestKit.h"
#include "gameplay/kitchen/pasta/KitchenLinks.h"
#include "state/experience/PlayerExperienceLinks.h"

namespace kitchenkit {

// Installs one object as the service of each listed link type.
template <class... Links, class T>
std::shared_ptr<T> Install(engine::Engine& engine, std::shared_ptr<T> object) {
  (engine.SetService<Links>(std::shared_ptr<Links>(object, static_cast<Links*>(object.get()))), ...);
  // The service pointers made above share ownership with this one but point at the link's base
  // part of the object, so the concrete object stays alive while any of them is held. Returning
  // the concrete type lets the test reach rows and fields the link doesn't expose. With no link
  // types listed, the fold expands to nothing and no service is set.
  return object;
}

// "a,b,c" from the arguments, for call-log entries.
template <class... A>
std::string Args(const A&... a) {
  // Default stream formatting decides the text a test must expect: a float 0.5 becomes "0.5", 2.0
  // becomes "2", and a bool becomes 1 or 0.
  std::ostringstream out;
  // Counts the arguments written so far, so the comma goes before each one but the first. Args(4,
  // 7) writes "4" at i = 0, then ",7" at i = 1, giving "4,7"; no arguments give an empty string.
  int i = 0;
  ((out << (i++ ? "," : "") << a), ...);
  return out.str();
}

// The upgrade catalogue by (street, entry); rows not set are missing records.
class UpgradeTables : public contracts::UpgradeCatalogue {
 public:
  // A std::map keeps its elements in place as others are added, so a row reference or pointer
  // handed out earlier stays valid until that row is erased.
  std::map<std::pair<int, int>, IngredientUpgrade> ingredients;
  std::map<std::pair<int, int>, ApplianceUpgrade> appliances;
  std::map<std::pair<int, int>, ProductUpgrade> products;

  // Returns a pointer to the stored row itself, so an edit the test makes later shows through a
  // pointer the caller already has. A pair with no row gives null.
  const IngredientUpgrade* ingredientUpgrade(int street, int entry) override {
    return Find(ingredients, {street, entry});
  }
  const ApplianceUpgrade* applianceUpgrade(int street, int entry) override { return Find(appliances, {street, entry}); }
  const ProductUpgrade* productUpgrade(int street, int entry) override { return Find(products, {street, entry}); }

  // The returned reference is the live row, for setting fields these parameters don't cover.
  IngredientUpgrade& Ingredient(int street, int entry, int level = 0, int unlockLevel = 0,
                                std::vector<int> price = {1, 2, 3, 4}) {
    return Priced(ingredients, &IngredientUpgrade::ingredientID, street, entry, level, unlockLevel, std::move(price));
  }
  // The four values in each list match upgrade levels 0 to 3. By default the capacity stays 1 at
  // each level while the preparation time falls from 4 to 1.
  ApplianceUpgrade& Appliance(int street, int entry, int level = 0, std::vector<int> capacity = {1, 1, 1, 1},
                              int unlockLevel = 0, std::vector<int> preprationTime = {4, 3, 2, 1}) {
    // Creates the row on first use. A second call for the same street and entry rewrites the
    // fields below on that same row and leaves its other fields as they were.
    ApplianceUpgrade& row = appliances[{street, entry}];
    row.applianceID = entry;
    row.upgradeLevel = level;
    row.maxUpgradeLevel = 3;
    row.unlockLevel = unlockLevel;
    row.capacity = std::move(capacity);
    row.preprationTime = std::move(preprationTime);
    return row;
  }
  ProductUpgrade& Product(int street, int entry, int level = 0, int unlockLevel = 0,
                          std::vector<int> price = {5, 6, 7, 8}) {
    return Priced(products, &ProductUpgrade::productID, street, entry, level, unlockLevel, std::move(price));
  }

 private:
  template <class Key, class Row>
  static const Row* Find(const std::map<Key, Row>& rows, const Key& key) {
    // Uses find rather than operator[], which would insert a default row and make a missing record
    // look present.
    auto it = rows.find(key);
    return it == rows.end() ? nullptr : &it->second;
  }
  // An ingredient or product row: its id, levels, prices and 1 experience a level.
  template <class Row>
  static Row& Priced(std::map<std::pair<int, int>, Row>& rows, int Row::*id, int street, int entry, int level,
                     int unlockLevel, std::vector<int> price) {
    Row& row = rows[{street, entry}];
    // The id field has a different name in each row type, so the caller passes it as a pointer to
    // member: ingredientID for ingredients, productID for products. It takes the entry number
    // alone, so the same entry in two streets has the same id.
    row.*id = entry;
    row.upgradeLevel = level;
    row.maxUpgradeLevel = 3;
    row.unlockLevel = unlockLevel;
    row.price = std::move(price);
    row.xpRewarded = {1, 1, 1, 1};
    return row;
  }
};

// The tutorial engine: plain fields the test sets and reads; the operations
// write "OnBoarding.<Method>:<step name>" to the log (when one is given).
class RecordingOnBoarding : public contracts::Tutorial {
 public:
  // The log is optional here: without one, the entries are dropped but the displayed and hidden
  // lists and the drag counter still fill.
  explicit RecordingOnBoarding(CallLog* log = nullptr) : log_(log) {}

  bool playing = false;
  // Set by the test or by displaying a step; hiding a step leaves it alone.
  InGameBoardingIDs current = InGameBoardingIDs::defaultID;
  bool timerDisabled = false;
  float timeBefore = 0;
  bool pastaFirstTime = false;
  bool coffeeFirstTime = false;
  bool garlicBreadFirstTime = false;
  bool burnedPasta = false;
  bool secondCustomer = false;
  bool pizzaFirstTime = false;  // pizzaOrderedFirstTime
  bool oliveLesson = false;     // pizzaBakeWithOliveTutorial
  InGameBoardingIDs previous = InGameBoardingIDs::defaultID;
  std::vector<engine::GameObject*> objects;  // inGameOnBoardingObjs
  engine::GameObject* hourGlass = nullptr;
  // Steps shown and hidden, in order.
  std::vector<InGameBoardingIDs> displayed;
  // Repeats are kept, so the size of the list counts the calls.
  std::vector<InGameBoardingIDs> hidden;
  int dragToggles = 0;

  bool Exists() override { return true; }
  bool onBoardingPlaying() override { return playing; }
  void set_onBoardingPlaying(bool value) override { playing = value; }
  InGameBoardingIDs currentBoardingID() override { return current; }
  bool disableTimer() override { return timerDisabled; }
  void set_disableTimer(bool value) override { timerDisabled = value; }
  float timeBeforeOnBoarding() override { return timeBefore; }
  void set_timeBeforeOnBoarding(float value) override { timeBefore = value; }
  bool orderedPastaFirstTime() override { return pastaFirstTime; }
  void set_orderedPastaFirstTime(bool value) override { pastaFirstTime = value; }
  bool orderedCoffeeFirstTime() override { return coffeeFirstTime; }
  void set_orderedCoffeeFirstTime(bool value) override { coffeeFirstTime = value; }
  bool orderedGarlicBreadFirstTime() override { return garlicBreadFirstTime; }
  void set_orderedGarlicBreadFirstTime(bool value) override { garlicBreadFirstTime = value; }
  bool burnedPastaFirstTime() override { return burnedPasta; }
  void set_burnedPastaFirstTime(bool value) override { burnedPasta = value; }
  bool spawnSecondCustomerForOnBoarding() override { return secondCustomer; }
  void set_spawnSecondCustomerForOnBoarding(bool value) override { secondCustomer = value; }
  bool pizzaOrderedFirstTime() override { return pizzaFirstTime; }
  void set_pizzaOrderedFirstTime(bool value) override { pizzaFirstTime = value; }
  bool pizzaBakeWithOliveTutorial() override { return oliveLesson; }
  void set_pizzaBakeWithOliveTutorial(bool value) override { oliveLesson = value; }
  InGameBoardingIDs previousBoardingID() override { return previous; }
  void set_previousBoardingID(InGameBoardingIDs id) override { previous = id; }
  // Returns a copy of the list, so a caller that adds or removes entries doesn't change the test's
  // own list. The objects pointed to are shared, not owned.
  std::vector<engine::GameObject*> inGameOnBoardingObjs() override { return objects; }
  engine::GameObject* hourGlassObject() override { return hourGlass; }

  // Moves the state as well as recording: after this call, onBoardingPlaying reads true and
  // currentBoardingID reads this step. The previous step is not updated; that takes
  // set_previousBoardingID.
  void DisplayInGameOnBoarding(InGameBoardingIDs id) override {
    displayed.push_back(id);
    current = id;
    playing = true;
    Note("OnBoarding.Display:" + InGameBoarding::ToString(id));
  }
  // Records only. Playing stays true and the current step stays set, so a test that needs the
  // tutorial to have ended must clear playing itself.
  void HideInGameOnBoarding(InGameBoardingIDs id) override {
    hidden.push_back(id);
    Note("OnBoarding.Hide:" + InGameBoarding::ToString(id));
  }
  // The request is logged before the wait and the display after it, so a test can tell a scheduled
  // step from a shown one. A delay of 0.5 logs the step name followed by ",0.5", and the step
  // joins the displayed list only once the routine is resumed past the wait.
  engine::Routine DisplayOnBoardingAfterDelay(InGameBoardingIDs id, float delay) override {
    Note("OnBoarding.DisplayAfterDelay:" + InGameBoarding::ToString(id) + "," + Args(delay));
    co_yield engine::WaitForSeconds(delay);
    DisplayInGameOnBoarding(id);
  }
  void ToggleDragAnimation() override {
    ++dragToggles;
    Note("OnBoarding.ToggleDragAnimation");
  }

  // Looks through the whole history, so it stays true after the step is hidden or another one is
  // shown.
  bool WasDisplayed(InGameBoardingIDs id) const { return std::ranges::find(displayed, id) != displayed.end(); }
  bool WasHidden(InGameBoardingIDs id) const { return std::ranges::find(hidden, id) != hidden.end(); }

 private:
  void Note(const std::string& entry) {
    if (log_) log_->Add(entry);
  }
  CallLog* log_;
};

// The recording tutorial, which also keeps the step a kitchen moves it to.
class StepKeepingOnBoarding : public RecordingOnBoarding {
 public:
  using RecordingOnBoarding::RecordingOnBoarding;
  // Changes the current step without adding to the displayed list, setting playing or writing to
  // the log, so a step set this way stays distinct from one that was displayed.
  void set_currentBoardingID(InGameBoardingIDs id) override { current = id; }
};

// The street's missions: "Missions.<Method>".
class RecordingMissions : public contracts::Missions {
 public:
  // The log is required: the methods use it without a null check, unlike the tutorial recorder.
  explicit RecordingMissions(CallLog* log) : log_(log) {}
  // This check and the ones below answer true whatever was served, so callers take their true
  // branch; the log shows which check was asked for.
  bool ChecknoOfCoffeeServedIn3Seconds() override {
    log_->Add("Missions.ChecknoOfCoffeeServedIn3Seconds");
    return true;
  }
  bool ChecknoOfCoffeeServedIn5Seconds() override {
    log_->Add("Missions.ChecknoOfCoffeeServedIn5Seconds");
    return true;
  }
  bool ChecknoOfPizzaServedIn5Seconds() override {
    log_->Add("Missions.ChecknoOfPizzaServedIn5Seconds");
    return true;
  }
  // The entry copies the method's spelling, capital N included, while several neighbours have
  // "Checkno". Expected strings in tests must match the case exactly.
  bool CheckNoOfPizzaServedIn10Seconds() override {
    log_->Add("Missions.CheckNoOfPizzaServedIn10Seconds");
    return true;
  }
  bool ChecknoOfLemonIcedTeaServedIn7Seconds() override {
    log_->Add("Missions.ChecknoOfLemonIcedTeaServedIn7Seconds");
    return true;
  }
  bool ChecknoOfChickenWingsServedIn8Seconds() override {
    log_->Add("Missions.ChecknoOfChickenWingsServedIn8Seconds");
    return true;
  }
  bool ChecknoOfQuesadillaServedIn4Seconds() override {
    log_->Add("Missions.ChecknoOfQuesadillaServedIn4Seconds");
    return true;
  }
  bool ChecknoOfQuesadillaServedIn10Seconds() override {
    log_->Add("Missions.ChecknoOfQuesadillaServedIn10Seconds");
    return true;
  }
  bool CheckNoOfChimichangaServedIn6Seconds() override {
    log_->Add("Missions.CheckNoOfChimichangaServedIn6Seconds");
    return true;
  }
  bool CheckNoOfSmoothiesServedIn7Seconds() override {
    log_->Add("Missions.CheckNoOfSmoothiesServedIn7Seconds");
    return true;
  }
  void CheckMissions() override { log_->Add("Missions.CheckMissions"); }

 private:
  CallLog* log_;
};

// The daily and custom quests: "Quests.OnEventForQuest:type,subType,value,stars",
// "Quests.Increment:<counter number>", "Quests.iCurrentCustomerServed:<id>";
// the tip counters are plain fields.
class RecordingQuests : public contracts::Quests {
 public:
  explicit RecordingQuests(CallLog* log) : log_(log) {}
  // Reads and writes of the two tip counters are not logged; the test compares the final values.
  int tips = 0;
  int tipsInLoc = 0;
  bool eligible = false;          // isEligibleForQuest
  std::vector<int> questStreets;  // specificQuestLocation

  bool isEligibleForQuest() override { return eligible; }
  // Hands out a reference to the test's own list, so a change made by the caller is visible in
  // questStreets.
  std::vector<int>& specificQuestLocation() override { return questStreets; }

  void set_iCurrentCustomerServed(int id) override { log_->Add("Quests.iCurrentCustomerServed:" + Args(id)); }
  void Increment(contracts::KitchenQuestCounter counter) override {
    // The counter is logged as its enumerator's number, so reordering that enum changes the
    // strings tests expect.
    log_->Add("Quests.Increment:" + Args(static_cast<int>(counter)));
  }
  void OnEventForQuest(contracts::e_QUEST_TYPE type, contracts::e_QUEST_SUB_TYPE subType, int value,
                       int stars) override {
    // Type 2, sub-type 1, value 3 and 0 stars are logged as "Quests.OnEventForQuest:2,1,3,0".
    log_->Add("Quests.OnEventForQuest:" + Args(static_cast<int>(type), static_cast<int>(subType), value, stars));
  }
  int noOfCustGaveTips() override { return tips; }
  void set_noOfCustGaveTips(int value) override { tips = value; }
  int noOfCustGaveTipsInLoc() override { return tipsInLoc; }
  void set_noOfCustGaveTipsInLoc(int value) override { tipsInLoc = value; }

 private:
  CallLog* log_;
};

// The game-services and in-game achievements: "Achievements.CheckGPAchievement:<id>",
// "Achievements.CheckAchievements:<id>", "Achievements.CheckCustomerServedIn3Sec".
// `unlocked` holds the game-services ids that read as unlocked.
class RecordingAchievements : public contracts::Achievements {
 public:
  explicit RecordingAchievements(CallLog* log) : log_(log) {}
  // Filled by the test alone: checking an achievement logs the call but doesn't add its id here.
  std::vector<int> unlocked;

  void CheckGPAchievement(contracts::GPAchievementID id) override {
    log_->Add("Achievements.CheckGPAchievement:" + Args(static_cast<int>(id)));
  }
  bool isGPAchievementUnlocked(contracts::GPAchievementID id) override {
    // Compares by number and writes nothing to the log, so a query leaves no trace among the
    // recorded calls.
    return std::ranges::find(unlocked, static_cast<int>(id)) != unlocked.end();
  }
  bool CheckCustomerServedIn3Sec() override {
    log_->Add("Achievements.CheckCustomerServedIn3Sec");
    return true;
  }
  void LoadCustomAchievements() override { log_->Add("Achievements.LoadCustomAchievements"); }
  void CheckAchievements(contracts::CustomAchievementsIDs id) override {
    log_->Add("Achievements.CheckAchievements:" + Args(static_cast<int>(id)));
  }

 private:
  CallLog* log_;
};

// Analytics: "Analytics.SendAnalyticsEvent:<event number>".
class RecordingAnalytics : public contracts::Analytics {
 public:
  explicit RecordingAnalytics(CallLog* log) : log_(log) {}
  void SendAnalyticsEvent(contracts::AnalyticsEventName name_) override {
    const int eventName = static_cast<int>(name_);
    log_->Add("Analytics.SendAnalyticsEvent:" + Args(eventName));
  }

 private:
  CallLog* log_;
};

// All four installed at once, writing to one log.
struct RecordingSinks {
  std::shared_ptr<RecordingMissions> missions;
  std::shared_ptr<RecordingQuests> quests;
  std::shared_ptr<RecordingAchievements> achievements;
  std::shared_ptr<RecordingAnalytics> analytics;

  // The address of the log goes into all four recorders, so it must stay valid for as long as any
  // of them can be called, whether through the result or through the engine's services.
  static RecordingSinks InstallAll(engine::Engine& engine, CallLog& log) {
    RecordingSinks sinks;
    sinks.missions = Install<contracts::Missions>(engine, std::make_shared<RecordingMissions>(&log));
    sinks.quests = Install<contracts::Quests>(engine, std::make_shared<RecordingQuests>(&log));
    sinks.achievements = Install<contracts::Achievements>(engine, std::make_shared<RecordingAchievements>(&log));
    sinks.analytics = Install<contracts::Analytics>(engine, std::make_shared<RecordingAnalytics>(&log));
    // The result gives the test its handles for setting answers, such as quests->eligible or
    // achievements->unlocked, before the kitchen code runs.
    return sinks;
  }
};

}  // namespace kitchenkit
