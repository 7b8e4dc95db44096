/*
 * Builds a street in a fresh engine and gives the tests direct access to its customer records. A
 * test sets Global::cityID, calls BuildStreet, fills LevelData through SetRows and then calls
 * StartLevel, which fills the handler's live and totals tables. Stand and AddCallout then put a
 * character and its items into a chosen state without running the spawn or the walk. The handler,
 * the level data and the global state are static, so the fixture resets them around each test. The
 * fakes keep what they are told in public fields and are registered with Install.
 */
#pragma once
// A small street for the customer tests: a customer handler with a pool of
// customer characters (each with its own default children, a CustomerID and a
// stand-in MoveCustomer), a spawn-place handler with its places and coin
// stacks, level rows put straight into LevelData, and recording stand-ins for
// the features the customer table calls. The per-frame event is raised by a
// driver component once a frame, as the screen host does.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "app/splash/ServerDataHandler.h"
#include "contracts/Achievements.h"
#include "contracts/Contract.h"
#include "contracts/Customers.h"
#include "contracts/Quests.h"
#include "contracts/Tutorial.h"
#include "contracts/UpgradeCatalogue.h"
#include "contracts/events/Festival.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "engine/system/Random.h"
#include "gameplay/customers/StillCustomer.h"
#include "gameplay/customers/extras/CustomerQuirks.h"
#include "gameplay/customers/handler/CustomerComponents.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/handler/CustomerService.h"
#include "gameplay/customers/handler/CustomerSpawnHandler.h"
#include "gameplay/customers/orders/CustomerOrderBuilder.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/session/CoinPieces.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelRandom.h"
#include "state/experience/PlayerExperience.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"
#include "state/global/GlobalLinks.h"
#include "support/EngineTest.h"

namespace customers_test {

// The customer character, standing still for the test.
using TestMoveCustomer = StillCustomer;

// Takes the place of the real random choice: a call leaves a trace in calls, in call order, and
// changes nothing else.
class RecordingSpecialCustomerHandler : public SpecialCustomerHandler {
  TRV_COMPONENT(RecordingSpecialCustomerHandler, "RecordingSpecialCustomerHandler")
 public:
  std::vector<std::pair<int, int>> calls;  // (remainingCustomerNo, customerIndex)
  void controlledRandom(int remainingCustomerNo, int customerIndex) override {
    calls.emplace_back(remainingCustomerNo, customerIndex);
  }
};

// Sits beside the handler in place of the street's order builder.
class RecordingOrders : public CustomerOrderBuilder {
  TRV_COMPONENT(RecordingOrders, "RecordingOrders")
 public:
  struct Call {
    int customerToCome, availableCustomer, placeID;
    // Lets a test compare a whole list of calls with the expected one.
    bool operator==(const Call&) const = default;
  };
  std::vector<Call> calls;
  void GetOrder(int customerToCome, int availableCustomer, int placeID) override {
    calls.push_back({customerToCome, availableCustomer, placeID});
    // Marks the live record as ordered, so code that looks at the record afterwards sees an order
    // without callout items being built. Needs a living handler and an index inside its table;
    // neither is checked.
    CustomerHandler::instance()->customerDetails[static_cast<size_t>(customerToCome)]->isOrdered = true;
  }
};

// The plain flags are set by the test. playing can also be changed through the contract, so a test
// can read back what the code wrote there.
struct FakeTutorial : contracts::Tutorial {
  bool Exists() override { return true; }
  bool playing = false;
  bool holdsTimer = false;
  bool secondCustomer = false;
  bool onBoardingPlaying() override { return playing; }
  void set_onBoardingPlaying(bool value) override { playing = value; }
  bool disableTimer() override { return holdsTimer; }
  bool spawnSecondCustomerForOnBoarding() override { return secondCustomer; }
};

// Remembers the extra tip the code writes and hands out the bonuses the test put in.
struct FakeUpgrades : contracts::UpgradeCatalogue {
  int extraTip = -1;  // "not written yet"
  std::vector<contracts::InteriorUpgradeBonus> bonuses;
  std::optional<int> ingredient6Unlock, ingredient9Unlock;
  int extraTipAmount() override { return extraTip; }
  void set_extraTipAmount(int value) override { extraTip = value; }
  // The argument is ignored and the same list comes back for any street, so a level without
  // bonuses has to come from the caller's own decision.
  std::vector<contracts::InteriorUpgradeBonus> InteriorUpgradeBonuses(int) override { return bonuses; }
  std::optional<int> ingredientUnlockLevel(int street, int index) override {
    if (street != 6) return std::nullopt;
    // Answers for street 6 and the ingredients 6 and 9 alone. An unset optional gives the same
    // nullopt as an ingredient it does not know.
    return index == 6 ? ingredient6Unlock : index == 9 ? ingredient9Unlock : std::nullopt;
  }
};

// The level number can be changed by the test, while the hearts stay at 0.
struct FakeFestival : contracts::Festival {
  int level = 1;
  int currentLevelNumber() override { return level; }
  int heartsCollected() override { return 0; }
};

// The quest, daily-quest and achievement hooks of a booked tip.
struct TipHooks : contracts::Quests, contracts::Achievements {
  // Counters that the code reads and writes back through the contract; a test can preset them to
  // start just below a threshold.
  int tips = 0, tipsInLoc = 0;
  std::vector<std::vector<int>> dailyEvents;
  std::vector<int> achievements;
  bool eligible = true;
  std::vector<int> locations{0, 1, 2};
  // One empty list stands behind many of the getters below, which return it by reference. Anything
  // added through one of them would show up in the others.
  std::vector<int> none_;
  std::vector<bool> noneBool_;

  int noOfCustGaveTips() override { return tips; }
  void set_noOfCustGaveTips(int value) override { tips = value; }
  int noOfCustGaveTipsInLoc() override { return tipsInLoc; }
  void set_noOfCustGaveTipsInLoc(int value) override { tipsInLoc = value; }
  void OnEventForQuest(contracts::e_QUEST_TYPE type_, contracts::e_QUEST_SUB_TYPE subType_, int value,
                       int stars) override {
    const int type = static_cast<int>(type_);
    const int subType = static_cast<int>(subType_);
    // Stored as plain ints in the order type, subtype, value, stars, so an expectation can be
    // written as a list of four numbers.
    dailyEvents.push_back({type, subType, value, stars});
  }
  void CheckGPAchievement(contracts::GPAchievementID id_) override {
    const int id = static_cast<int>(id_);
    // Records repeats as well, so a test can tell one check from two.
    achievements.push_back(id);
  }
  bool isEligibleForQuest() override { return eligible; }
  std::vector<int>& specificQuestLocation() override { return locations; }
  std::vector<int>& currentRunningQuests() override { return none_; }
  std::vector<int>& currentRunningQuestType() override { return none_; }
  std::vector<int>& levelUnlocked() override { return none_; }
  std::vector<bool>& locationUnlockedForQuest() override { return noneBool_; }
  std::vector<int>& completedClearCommonQuestID() override { return none_; }
  std::vector<int>& completedClearSpecificQuestID() override { return none_; }
  std::vector<int>& completedCollectCommonQuestID() override { return none_; }
  std::vector<int>& completedCollectSpecificQuestID() override { return none_; }
  std::vector<int>& completedServeCommonQuestID() override { return none_; }
  std::vector<int>& completedServeSpecificQuestID() override { return none_; }
  int currentQuestCount() override { return 0; }
  void ResetCurrentQuest(int) override {}
  void ResetSavedCounters() override {}
};

// Owns the set-up and cleaning of the static state that the customer code shares between tests.
class CustomersTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    CustomerHandler::ResetForTests();
    CustomerSpawnHandler::ResetForTests();
    Global::ResetForTests();
    LevelData::ResetForTests();
    GameManager::ResetForTests();
    MenuSystem::ResetForTests();
    PlayerExperience::ResetForTests();
    // A fixed seed makes the random draws the same in every run; tests that study the draws reseed
    // before each start.
    LevelRandom::InitState(kSeed);
  }
  void TearDown() override {
    // The engine goes first, because destroying the handler still works on static members such as
    // the instance and the reservations. Resetting those earlier would let the dying objects touch
    // them again.
    engine_.reset();
    CustomerHandler::ResetForTests();
    CustomerSpawnHandler::ResetForTests();
    MenuSystem::ResetForTests();
    EngineTest::TearDown();
  }

  static constexpr int kSeed = 20240611;

  // Level rows as the level files write them ("0,2,40,0,3|7").
  static void SetRows(const std::vector<std::string>& rows, int target = 100, float seconds = 90.0f) {
    // Rows of an earlier call are dropped, so a test can call this again between levels.
    LevelData::level.clear();
    for (const std::string& text : rows) {
      LevelData::Row row;
      size_t cell = 0, from = 0;
      // Splits at commas until the row is full or the text ends: "0,2,40,0,3|7" gives 0, 2, 40, 0
      // and 3|7. A short text leaves the remaining cells as Row creates them, and text beyond the
      // last cell is ignored.
      while (cell < row.size()) {
        const size_t comma = text.find(',', from);
        row[cell++] = text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        if (comma == std::string::npos) break;
        from = comma + 1;
      }
      LevelData::level.push_back(row);
    }
    // Follows the number of rows; a test that needs a different declared count overwrites it
    // afterwards.
    LevelData::maxCustomer = static_cast<int>(rows.size());
    LevelData::levelTimer = seconds;
    // Only the first target is given. The other two keep their old values until StartLevel works
    // them out.
    LevelData::levelTarget[0] = target;
  }

  // A street with `characters` customer characters (inactive, each with the
  // street's default children) and `places` counter places with coin stacks.
  void BuildStreet(int characters, int places) {
    // Lives until the function returns, so the street is put together within a single scope.
    engine::ConstructionScope scope;
    auto* handlerObject = engine::GameObject::Create("CustomerHandler");
    handler = handlerObject->AddComponent<CustomerHandler>();
    for (int c = 0; c < characters; ++c) {
      auto* figure = engine::GameObject::Create("Customer" + std::to_string(c));
      auto* move = figure->AddComponent<TestMoveCustomer>();
      figure->AddComponent<CustomerID>();
      figure->AddComponent<CustomerCharacterstics>();
      // Uses the city at this moment, so Global::cityID has to be set before BuildStreet. On
      // street 0 this makes part0 to part8; callout items added later come after them as further
      // children.
      for (int part = 0; part < CustomerHandler::DefaultChildCountForStreet(Global::cityID); ++part)
        engine::GameObject::Create("part" + std::to_string(part), figure->transform());
      // The first own child stands for the patience bar, full.
      move->waitingBar = figure->transform()->GetChild(0);
      for (int exit = 0; exit < 2; ++exit)
        move->customerGoingTarget.push_back(engine::GameObject::Create("Exit" + std::to_string(exit))->transform());
      // Switched off only once its components and children are in place, as a pooled character
      // waiting to be spawned.
      figure->SetActive(false);
      handler->Customers.push_back(figure);
    }
    auto* spawnObject = engine::GameObject::Create("CustomerSpawnHandler");
    spawner = spawnObject->AddComponent<CustomerSpawnHandler>();
    for (int p = 0; p < places; ++p) {
      spawner->place.push_back(engine::GameObject::Create("Place" + std::to_string(p))->transform());
      auto* coins = engine::GameObject::Create("Coin_Gold" + std::to_string(p));
      coins->AddComponent<CoinValue>();
      engine::GameObject::Create("Pile", coins->transform());
      coins->SetActive(false);
      // Pushed in the same round as the place, so coin stack p belongs to place p.
      spawner->coinObj.push_back(coins);
    }
  }

  // Builds the table of the rows now in LevelData.
  void StartLevel() { handler->StartLevel(); }

  engine::GameObject* Figure(int c) const { return handler->Customers[static_cast<size_t>(c)].get(); }
  TestMoveCustomer* Move(int c) const { return Figure(c)->GetComponent<TestMoveCustomer>(); }
  // Returns the record itself, not a copy, so a test can change it in place. The index is not
  // checked; assert the size of the table first when it is in doubt.
  CustomerDetail& Live(int id) const { return *handler->customerDetails[static_cast<size_t>(id)]; }
  CustomerDetail& Totals(int id) const { return *handler->customerDetailsForTotal[static_cast<size_t>(id)]; }

  // Shows character c as the standing customer of record id, as spawning and
  // the walk leave it.
  TestMoveCustomer* Stand(int c, int id, int place = -1) {
    // Needs a table that already holds record id, and for a place also a filled placeDetails. The
    // id goes to the marker, the character and the place, which have to agree for the customer to
    // be found from any of them.
    Figure(c)->SetActive(true);
    Figure(c)->GetComponent<CustomerID>()->ID = id;
    auto* move = Move(c);
    move->customerID = id;
    move->customerNumber = c;
    // Taken from the live table, so the totals record stays out of reach of the character.
    move->customerDetail = {handler->customerDetails[static_cast<size_t>(id)]};
    // Neither coming nor going means that the customer has arrived and is waiting.
    move->isComing = false;
    move->isGoing = false;
    // With the default of -1 the customer stands without a counter place, and no place is marked
    // busy.
    if (place >= 0) {
      auto& spot = spawner->placeDetails[static_cast<size_t>(place)];
      spot.isBusy = true;
      spot.customerID = id;
    }
    return move;
  }

  // A callout item for product over character c, hidden as order building leaves it.
  engine::GameObject* AddCallout(int c, int productId, bool active = false, std::string name = {}) {
    // Without a name the item is called after its product, "11" for product 11. It becomes the
    // last child of the figure, behind the default parts.
    auto* item = engine::GameObject::Create(name.empty() ? std::to_string(productId) : name, Figure(c)->transform());
    item->AddComponent<ProductDetails>()->ID = productId;
    item->SetActive(active);
    return item;
  }

  // Registers an object under one contract. A fake with several, such as TipHooks, is installed
  // once for each of them, and the shared pointer makes the same object answer for both.
  template <class Link, class Impl>
  void Install(const std::shared_ptr<Impl>& impl) {
    engine().SetService<Link>(std::static_pointer_cast<Link>(impl));
  }

  // Both are null until BuildStreet and do not own their objects. They dangle once the objects are
  // destroyed, so a test must not use them after that.
  CustomerHandler* handler = nullptr;
  CustomerSpawnHandler* spawner = nullptr;
};

}  // namespace customers_test
