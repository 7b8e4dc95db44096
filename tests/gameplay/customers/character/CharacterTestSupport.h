#pragma once
// A small street for the customer character's tests: the customer handler and
// its counter places (each with its coin pile and tip marker), a pool of
// characters made from the prefab, two exits, the level session holding the
// characters' sprite lists, and recording stand-ins for every feature the
// character calls. Customers come through the real spawning code; the
// stand-in for order building puts placeholder callouts on them. The
// per-frame event is raised once a frame, as the screen host does.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "contracts/Achievements.h"
#include "contracts/Appliances.h"
#include "contracts/Boosters.h"
#include "contracts/Customers.h"
#include "contracts/Missions.h"
#include "contracts/Quests.h"
#include "contracts/Tutorial.h"
#include "contracts/UpgradeCatalogue.h"
#include "contracts/events/Festival.h"
#include "contracts/events/SuperChef.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/system/Random.h"
#include "gameplay/customers/character/CustomerCharacterPrefab.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerComponents.h"
#include "gameplay/customers/handler/CustomerHandler.h"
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
#include "support/EngineTest.h"

namespace character_test {

// Order building as far as the character needs it: one hidden placeholder
// callout per ordered item, named by its product id, in the callout's slots;
// a dessert customer gets its special-item record. It sits beside the
// handler in place of the street's order builder.
class FakeOrders : public CustomerOrderBuilder {
  TRV_COMPONENT(FakeOrders, "FakeOrders")
 public:
  // Works on the handler's own lists: customerToCome picks the record and availableCustomer the
  // pooled character. Neither index is checked, and placeID is not used. The figure must carry a
  // MoveCustomer if the record has a special item.
  void GetOrder(int customerToCome, int availableCustomer, int placeID) override {
    CustomerHandler* handler = CustomerHandler::instance();
    const CustomerDetailPtr& record = handler->customerDetails[static_cast<size_t>(customerToCome)];
    engine::GameObject* figure = handler->Customers[static_cast<size_t>(availableCustomer)].get();
    const float slotY[] = {1.36f, 0.6f, -0.16f};
    int slot = 0;
    // A record without item ids gives an empty list and so no callouts. value_or returns a copy,
    // which lives as long as the loop does.
    for (int id : record->itemID.value_or(std::vector<int>{})) {
      auto* item = engine::GameObject::Create(std::to_string(id), figure->transform());
      item->AddComponent<ProductDetails>()->ID = id;
      auto* art = item->AddComponent<engine::SpriteRenderer>();
      art->set_sprite(engine::Sprites::Get("Dish_" + std::to_string(id)));
      art->set_sortingOrder(9);
      // Only three heights exist, so a fourth item (slot 3) is held at index 2 and lies on top of
      // the third at -0.16.
      item->transform()->set_localPosition({-1.65f, slotY[std::min(slot, 2)], 1});
      item->transform()->set_localScale({0.6f, 0.6f, 1});
      // Starts hidden, so an order does not show while its customer is still walking in.
      item->SetActive(false);
      ++slot;
    }
    if (record->isOrderedSpecialItem) {
      auto* move = figure->GetComponent<MoveCustomer>();
      // Replaces whatever special items the pooled character still had. The time passed is
      // absolute: 5 s after the current engine time.
      move->customerOrderedSpecialItem =
          std::vector<SpecialItemDetail>{SpecialItemDetail(customerToCome, record->specialItemID, availableCustomer,
                                                           engine::Time::time() + 5.0f, false, 8.0f, false, false)};
    }
    // Set even when the record has no items, so the customer counts as having ordered.
    record->isOrdered = true;
  }
};

// The tutorial exists but does not play until a test says so. Setters change the same fields the
// getters return, so the character sees its own writes, as with the real state.
struct FakeTutorial : contracts::Tutorial {
  bool Exists() override { return true; }
  bool playing = false;
  bool holdsTimer = false;
  // Stays empty until the setter is called, so a test can tell "never set" from "set to 0".
  std::optional<float> timeBefore;
  std::vector<contracts::OnBoardingOrderFlag> flags;
  std::vector<std::string> shown;
  std::string previous;

  bool onBoardingPlaying() override { return playing; }
  void set_onBoardingPlaying(bool value) override { playing = value; }
  bool disableTimer() override { return holdsTimer; }
  bool spawnSecondCustomerForOnBoarding() override { return false; }
  void set_disableTimer(bool value) override { holdsTimer = value; }
  void set_timeBeforeOnBoarding(float value) override { timeBefore = value; }
  void SetOrderFlag(contracts::OnBoardingOrderFlag flag) override { flags.push_back(flag); }
  // The previous step by its catalogue name; none when empty.
  InGameBoardingIDs previousBoardingID() override {
    // A name that Parse does not know also ends up as defaultID, so a misspelt step in a test
    // looks like no previous step.
    return InGameBoarding::Parse(previous).value_or(InGameBoardingIDs::defaultID);
  }
  // Keeps the step names in the order shown. It does not touch previous; a test sets that itself.
  void DisplayInGameOnBoarding(InGameBoardingIDs step) override { shown.push_back(InGameBoarding::ToString(step)); }
};

// Serves two contracts, so it has to be installed once for each. Installing the same object both
// times keeps the orders and the drinks in one place.
struct FakeKitchens : contracts::StreetKitchen, contracts::Beverages {
  std::vector<std::pair<contracts::StreetKitchenId, int>> resets;
  std::vector<int> drinksStarted;
  // A Ref, so a bin destroyed during the test reads as null rather than as a dangling pointer.
  engine::Ref<engine::GameObject> bin;
  contracts::StreetKitchenId binOwner = contracts::StreetKitchenId::KitchenManager;

  void ResetCustomerOrderScale(contracts::StreetKitchenId kitchen, int customerNumber) override {
    resets.emplace_back(kitchen, customerNumber);
  }
  engine::GameObject* dustbin(contracts::StreetKitchenId kitchen) override {
    // Only the owning kitchen hands out the bin. A character that asks the wrong kitchen for its
    // street gets null, which makes the mistake visible.
    return kitchen == binOwner ? bin.get() : nullptr;
  }
  void StartNow(int index) override { drinksStarted.push_back(index); }
};

// Reports a handler from the start, but the pop-up is null until a test supplies one.
struct FakeBoost : contracts::Boosters {
  engine::Ref<engine::GameObject> popup;
  bool HasHandler() override { return true; }
  engine::GameObject* BoostPopUp() override { return popup.get(); }
};

// Hearts add up over the calls, so a test checks the sum rather than the single amounts.
struct FakeFestival : contracts::Festival {
  bool jukeBox = false;
  int hearts = 0;
  int completed = 0;
  bool jukeBoxBooster() override { return jukeBox; }
  void AddHeartsCollected(int value) override { hearts += value; }
  int CompletedKitchenOnboarding() override { return completed; }
};

// Keeps one entry per call, so the length of a list tells how often the character called and the
// values tell with what.
struct FakeChef : contracts::SuperChef {
  int mode = 0;
  std::vector<int> likes;
  std::vector<bool> animations;
  int modeType() override { return mode; }
  void IncreaseLikeForFoodItemsServed(int count) override { likes.push_back(count); }
  void PlayVedazaPastryAnimation(bool play) override { animations.push_back(play); }
};

// The daily quests, achievements, the upgrade tip bonus and the missions.
struct FakeHooks : contracts::Quests, contracts::Achievements, contracts::UpgradeCatalogue, contracts::Missions {
  std::vector<std::vector<int>> quests;
  std::vector<int> achievements;
  int extraTip = 0;
  int missionChecks = 0;

  void OnEventForQuest(contracts::e_QUEST_TYPE type_, contracts::e_QUEST_SUB_TYPE subType_, int value,
                       int stars) override {
    // Stored as plain ints, so a test can compare a whole event with a short list: type, subtype,
    // value, stars.
    const int type = static_cast<int>(type_);
    const int subType = static_cast<int>(subType_);
    quests.push_back({type, subType, value, stars});
  }
  void CheckGPAchievement(contracts::GPAchievementID id_) override {
    const int id = static_cast<int>(id_);
    achievements.push_back(id);
  }
  int extraTipAmount() override { return extraTip; }
  // Overwrites the amount that extraTipAmount returns, so a value written by the character is seen
  // by the next reader.
  void set_extraTipAmount(int value) override { extraTip = value; }
  // No interior bonuses and no unlock levels: with these empty answers, the extra tip is the one
  // upgrade value a test can vary.
  std::vector<contracts::InteriorUpgradeBonus> InteriorUpgradeBonuses(int) override { return {}; }
  std::optional<int> ingredientUnlockLevel(int, int) override { return std::nullopt; }
  void CheckMissions() override { ++missionChecks; }
};

// Owns the street and the helpers that act on it. The helpers go through the handler pointer, so
// they may be used only after BuildStreet.
class CharacterTest : public testing_support::EngineTest {
 protected:
  // dt exact in binary: 0.3 s of patience tick is five such frames (0.3125 s).
  static constexpr float kDt = 0.0625f;
  // Any fixed value would do; it makes the level's random choices repeat from run to run. Tests
  // that expect a particular choice depend on it.
  static constexpr int kSeed = 20240611;
  // Where the characters wait off screen, the places and the exits.
  static constexpr float kStartX = 9.0f;
  static constexpr float kPlaceSpacing = 4.0f;

  // The reset comes before the seed and the prefab registration, so that it cannot undo either of
  // them.
  void SetUp() override {
    EngineTest::SetUp();
    ResetStatics();
    LevelRandom::InitState(kSeed);
    RegisterCustomerCharacterPrefabs();
  }
  void TearDown() override {
    // The engine goes first: its objects are destroyed while the statics they may refer to are
    // still in place, and whatever they write on the way out is then cleared.
    engine_.reset();
    ResetStatics();
    EngineTest::TearDown();
  }
  // Runs on both sides of a test, against leftovers from other fixtures and for the benefit of the
  // next one. A class whose static state the characters come to use has to be added here.
  static void ResetStatics() {
    CustomerHandler::ResetForTests();
    CustomerSpawnHandler::ResetForTests();
    Global::ResetForTests();
    LevelData::ResetForTests();
    GameManager::ResetForTests();
    MenuSystem::ResetForTests();
    PlayerExperience::ResetForTests();
    MoveCustomer::ResetForTests();
    engine::AnimatorControllers::ResetForTests();
  }

  // Level rows as the level files write them: "id,items,waitingTime,spawnTime,ids|...".
  static void SetRows(const std::vector<std::string>& rows) {
    LevelData::level.clear();
    for (const std::string& text : rows) {
      LevelData::Row row;
      size_t cell = 0, from = 0;
      // Splits at commas only, so "0,2,40,0,0|4" gives five cells, the last being "0|4". Stops at
      // the last comma or when the row is full: missing cells stay empty and surplus ones are
      // dropped.
      while (cell < row.size()) {
        const size_t comma = text.find(',', from);
        row[cell++] = text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        if (comma == std::string::npos) break;
        from = comma + 1;
      }
      LevelData::level.push_back(row);
    }
    // Keeps the customer count in step with the rows. The timer and the first target are fixed
    // values, so a test that needs others sets them after this call.
    LevelData::maxCustomer = static_cast<int>(rows.size());
    LevelData::levelTimer = 90.0f;
    LevelData::levelTarget[0] = 100;
  }

  // A street of the current Global::cityID with `characters` characters from
  // the prefab and `places` counter places along the counter.
  void BuildStreet(int characters, int places) {
    // Call it once per test: a second call would append to exits, and the new characters would
    // still walk to the first pair.
    engine::ConstructionScope scope;
    auto* handlerObject = engine::GameObject::Create("CustomerHandler");
    handler = handlerObject->AddComponent<CustomerHandler>();
    orders = handlerObject->AddComponent<FakeOrders>();
    auto* sessionObject = engine::GameObject::Create("GameManager");
    session = sessionObject->AddComponent<GameManager>();
    // The session only lends its lists to the characters. Switched off, it does not run its own
    // frame updates, and Spawn does the spawning instead.
    session->set_enabled(false);
    for (int e = 0; e < 2; ++e) {
      auto* exit = engine::GameObject::Create("Exit" + std::to_string(e));
      exit->transform()->set_position({e == 0 ? 14.0f : -14.0f, 0, 0});
      exits.push_back(exit->transform());
    }
    for (int c = 0; c < characters; ++c) {
      engine::GameObject* figure = InstantiateCustomerCharacter(Global::cityID);
      // Names count from 1 while Figure and Move count from 0: "Customer1" is Figure(0).
      figure->set_name("Customer" + std::to_string(c + 1));
      figure->transform()->set_position({kStartX, 0, 0});
      auto* move = figure->GetComponent<MoveCustomer>();
      move->customerGoingTarget = {exits[0], exits[1]};
      // The handler's list, the session's list and the sprite lists below are filled in the same
      // order, so one index means the same character in each.
      handler->Customers.push_back(figure);
      session->customersObj.push_back(figure);
      CustomerSpriteHandler sprites;
      // The argument true includes inactive children, so hidden parts are listed too. Dishes
      // ordered later are not in the list, since GetOrder adds them after this point.
      for (auto* r : figure->GetComponentsInChildren<engine::SpriteRenderer>(true)) sprites.sprites.emplace_back(r);
      session->customerSpriteHandler.push_back(sprites);
    }
    auto* spawnObject = engine::GameObject::Create("CustomerSpawnHandler");
    spawner = spawnObject->AddComponent<CustomerSpawnHandler>();
    for (int p = 0; p < places; ++p) {
      auto* place = engine::GameObject::Create("Place" + std::to_string(p));
      // Centres the row on x = 0: three places stand at -4, 0 and 4, and a single place at 0.
      place->transform()->set_position({-kPlaceSpacing * (places - 1) / 2.0f + kPlaceSpacing * p, 0, 0});
      spawner->place.push_back(place->transform());
      // The coin pile is a child of its place, while the tip marker below is a separate object.
      // Both lists run parallel to the places, and both objects start hidden.
      auto* coins = engine::GameObject::Create("Coin_Gold", place->transform());
      coins->AddComponent<CoinValue>();
      coins->SetActive(false);
      spawner->coinObj.push_back(coins);
      auto* tip = engine::GameObject::Create("Tip" + std::to_string(p));
      tip->SetActive(false);
      spawner->tipObj.push_back(tip);
    }
  }

  void StartLevel() { handler->StartLevel(); }

  // Places the customers due at spawn second `second`, as the level session does.
  void Spawn(int second = 0) {
    // Sets the clock outright instead of advancing it, so a test may jump to any second. With
    // frames of kDt, one second is 16 frames.
    handler->timeCount = second;
    handler->GetCustomerToBeCome();
  }

  template <class Link, class Impl>
  void Install(const std::shared_ptr<Impl>& impl) {
    engine().SetService<Link>(std::static_pointer_cast<Link>(impl));
  }

  engine::GameObject* Figure(int c) const { return handler->Customers[static_cast<size_t>(c)].get(); }
  MoveCustomer* Move(int c) const { return Figure(c)->GetComponent<MoveCustomer>(); }
  // Returns the handler's own record, not a copy, so a test can change a customer through it.
  CustomerDetail& Live(int id) const { return *handler->customerDetails[static_cast<size_t>(id)]; }
  // The character showing record id.
  MoveCustomer* MoveOf(int id) const {
    // Looks at active characters only: one waiting in the pool may still hold the id of a customer
    // it showed before.
    for (size_t c = 0; c < handler->Customers.size(); ++c)
      if (Figure(static_cast<int>(c))->activeSelf() && Move(static_cast<int>(c))->customerID == id)
        return Move(static_cast<int>(c));
    return nullptr;
  }
  // Steps until the character of record id stands at its place; false when it
  // does not arrive within `frames`.
  bool WalkIn(int id, int frames = 200) {
    // The default of 200 frames is 12.5 s of game time. It does not spawn anyone, so Spawn has to
    // come first, and it steps at least one frame even if the customer already stands there.
    for (int f = 0; f < frames; ++f) {
      Step(1, kDt);
      MoveCustomer* move = MoveOf(id);
      if (move && !move->isComing) return true;
    }
    return false;
  }
  // The state the body's animator plays.
  static std::string State(const MoveCustomer* move) {
    // Layer 0 is the animator's base layer.
    return move->customerAnimator->GetCurrentAnimatorStateInfo(0).name;
  }
  static std::string Face(const MoveCustomer* move) {
    return move->CustomerPrefab->transform()->Find("Face")->GetComponent<engine::SpriteRenderer>()->sprite()->name();
  }
  // Changes only the height and keeps the width, so a test can put a customer at a given patience
  // without waiting for it.
  static void SetBar(MoveCustomer* move, float y) {
    engine::Vector3 s = move->waitingBar->localScale();
    move->waitingBar->set_localScale({s.x, y, s.z});
  }

  // Null until BuildStreet. The engine owns these objects, so the pointers are not valid once
  // TearDown has dropped it.
  FakeOrders* orders = nullptr;
  CustomerHandler* handler = nullptr;
  CustomerSpawnHandler* spawner = nullptr;
  GameManager* session = nullptr;
  std::vector<engine::Ref<engine::Transform>> exits;
};

}  // namespace character_test
