// A served dish's coins as the program pays them, on the pasta street played
// by the bot: the customer's bill, the stack it leaves on the counter, the
// level's coins when the stack is picked up, the HUD, and the balance the
// result pays and saves. Each level (a retry too) pays its own coins once.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "autoplay/LevelRun.h"
#include "contracts/Contract.h"
#include "contracts/UpgradeCatalogue.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SqlitePreferenceStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/handler/CustomerSpawnHandler.h"
#include "gameplay/level/session/CoinPieces.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "program/ProgramInProcess.h"
#include "state/wallet/GameManagerWallet.h"

namespace dishcoinsjourney {
namespace {

constexpr float kStep = 1.0f / 30.0f;
constexpr int kCoinsBefore = 500;

// The coins on each counter place's stack now (0 for a place without one).
std::vector<int> CounterAmounts() {
  std::vector<int> amounts;
  CustomerSpawnHandler* places = GameManager::awake() ? CustomerSpawnHandler::instance() : nullptr;
  if (!places) return amounts;
  for (const CustomerSpawnDetail& place : places->placeDetails) {
    engine::Transform* spot = place.placeTransform.get();
    CoinValue* stack = spot && spot->childCount() > 0 ? spot->GetChild(0)->GetComponent<CoinValue>() : nullptr;
    amounts.push_back(stack ? stack->amount : 0);
  }
  return amounts;
}

// One dish followed: the first customer whose coins were laid on the counter.
struct FollowedDish {
  int customer = -1;  // its row in CustomerHandler::customerDetails
  int place = -1;     // the counter place its coins lie on
  int billed = 0;     // its bill when it left
  int laid = 0;       // the coins its stack held
  bool pickedUp = false;
};

class DishCoinsJourneyTest : public programtest::ProgramInProcessTest {
 protected:
  DishCoinsJourneyTest() : ProgramInProcessTest("dish-coins", "DishCoinsPassword#1") {}

  // One frame as the program's loop runs it: stepped, then the frame's
  // writes committed (the result's hold keeps them back until it is saved).
  void Frame() {
    engine_.Step(kStep);
    engine::PlayerPrefs::Commit();
  }

  // The bot plays `level` to its result; `watch` runs after each frame.
  autoplay::LevelOutcome Play(int level, bool loadScene, const std::function<void()>& watch = {},
                              const std::function<void()>& onStarted = {}) {
    autoplay::PlayOptions options;
    options.prepare = loadScene;
    options.loadScene = loadScene;
    options.onStarted = onStarted;
    options.afterEndSeconds = 10.0f;
    options.frame = [this, &watch](float& stepped) {
      Frame();
      stepped = kStep;
      if (watch) watch();
      return true;
    };
    autoplay::LevelOutcome outcome = autoplay::PlayLevel({false, level}, options);
    for (int i = 0; i < 600 && !autoplay::ResultScreenUp(); ++i) Frame();
    return outcome;
  }

  // The balance as the profile's file holds it: the frame's writes committed
  // and the store opened again from disk (it serves from then on, so this is
  // a test's last look).
  int SavedBalance() {
    engine::PlayerPrefs::Commit();
    engine_.SetService<engine::PreferenceStore>(std::make_shared<engine::SqlitePreferenceStore>(
        data_.path() + "/" + engine::SqlitePreferenceStore::kDefaultFileName));
    return GameManagerWallet::TC();
  }
};

TEST_F(DishCoinsJourneyTest, OneDishsCoinsGoFromItsBillOverTheCounterIntoTheSavedBalance) {
  programtest::ReturningPastaPlayer(2, 3, 4);
  GameManagerWallet::set_TC(kCoinsBefore);
  LevelEarnings& run = LevelEarnings::OfThisRun();

  FollowedDish dish;
  std::vector<int> before;
  int earnedBefore = 0;
  int chargeBefore = 0;
  auto watch = [&] {
    CustomerHandler* customers = GameManager::awake() ? CustomerHandler::instance() : nullptr;
    const std::vector<int> now = CounterAmounts();
    if (customers && dish.place < 0) {
      // The first stack laid for a customer of the level.
      CustomerSpawnHandler* places = CustomerSpawnHandler::instance();
      for (size_t i = 0; places && i < now.size() && i < places->placeDetails.size(); ++i) {
        const int id = places->placeDetails[i].customerID;
        if (now[i] < 1 || id < 0 || id >= static_cast<int>(customers->customerDetails.size())) continue;
        const CustomerDetail& record = *customers->customerDetails[static_cast<size_t>(id)];
        dish = {id, static_cast<int>(i), record.billAmount, now[i], false};
        const int tip = record.tipAmount >= 1
                            ? record.tipAmount + contracts::Get<contracts::UpgradeCatalogue>().extraTipAmount()
                            : 0;
        EXPECT_GT(record.billAmount, 0) << "coins laid for a customer who was not billed";
        EXPECT_EQ(now[i], record.billAmount + tip) << "the stack holds the bill and its tip";
        break;
      }
    } else if (dish.place >= 0 && !dish.pickedUp && static_cast<size_t>(dish.place) < before.size() &&
               before[static_cast<size_t>(dish.place)] > 0 && now[static_cast<size_t>(dish.place)] == 0) {
      // Picked up this frame: the level's coins grew by what left the
      // counter (this stack and any other taken in the same frame), less
      // the dust bin's charge booked in it.
      dish.pickedUp = true;
      int emptied = 0;
      for (size_t i = 0; i < before.size() && i < now.size(); ++i)
        if (before[i] > 0 && now[i] == 0) emptied += before[i];
      EXPECT_EQ(before[static_cast<size_t>(dish.place)], dish.laid) << "the stack changed while it lay there";
      EXPECT_EQ(run.coins() - earnedBefore, emptied - chargeBefore)
          << "the followed stack of " << dish.laid << " coins did not land in the level's coins";
    }
    before = now;
    earnedBefore = run.coins();
    chargeBefore = GameManager::coinsLost;
  };
  const autoplay::LevelOutcome outcome = Play(1, true, watch);
  ASSERT_TRUE(outcome.ended) << autoplay::Describe(outcome);
  ASSERT_TRUE(autoplay::ResultScreenUp());
  ASSERT_GE(dish.customer, 0) << "no customer's coins were laid on the counter";
  EXPECT_TRUE(dish.pickedUp) << "the followed dish's coins stayed on the counter";
  EXPECT_GT(dish.billed, 0);

  EXPECT_EQ(outcome.coins, run.coins()) << "the bot's count and the level's coins differ";
  GameManager* session = GameManager::instance();
  ASSERT_NE(session, nullptr);
  EXPECT_EQ(session->currentEarnLabel->text(), std::to_string(run.coins())) << "the HUD shows other coins";
  EXPECT_TRUE(run.paid());
  const int paid = kCoinsBefore + run.coins() + GameManager::bonus;
  EXPECT_EQ(GameManagerWallet::TC(), paid);
  EXPECT_EQ(SavedBalance(), paid) << "the profile's file holds another balance";
}

TEST_F(DishCoinsJourneyTest, ARetryAndTheNextLevelEachStartFromNothingAndPayOnlyTheirOwnCoins) {
  programtest::ReturningPastaPlayer(2, 3, 4);
  GameManagerWallet::set_TC(kCoinsBefore);
  LevelEarnings& run = LevelEarnings::OfThisRun();

  const autoplay::LevelOutcome first = Play(1, true);
  ASSERT_TRUE(first.ended) << autoplay::Describe(first);
  ASSERT_GT(run.coins(), 0);
  const int afterFirst = GameManagerWallet::TC();
  ASSERT_EQ(afterFirst, kCoinsBefore + run.coins() + GameManager::bonus);

  // The retry: its scene loads again, and so does the level's hand-over,
  // whose leaving must not pay the first run a second time.
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("RetryButton"); }, 2000, kStep, false))
      << "the result offers no retry";
  ASSERT_TRUE(engine::ui::UiDriver::Tap("RetryButton"));
  bool startedAtNothing = false;
  int atRetryStart = -1;
  const autoplay::LevelOutcome retried = Play(1, false, {}, [&] {
    startedAtNothing = run.coins() == 0 && !run.paid();
    atRetryStart = GameManagerWallet::TC();
  });
  ASSERT_TRUE(retried.ended) << autoplay::Describe(retried);
  EXPECT_TRUE(startedAtNothing) << "the retry started with the first run's coins";
  EXPECT_EQ(atRetryStart, afterFirst) << "leaving for the retry paid the first run again";
  const int afterRetry = GameManagerWallet::TC();
  EXPECT_EQ(afterRetry, afterFirst + run.coins() + GameManager::bonus) << "the retry paid other coins than its own";

  int atNextStart = -1;
  startedAtNothing = false;
  const autoplay::LevelOutcome next = Play(2, true, {}, [&] {
    startedAtNothing = run.coins() == 0 && !run.paid();
    atNextStart = GameManagerWallet::TC();
  });
  ASSERT_TRUE(next.ended) << autoplay::Describe(next);
  EXPECT_TRUE(startedAtNothing) << "level 2 started with level 1's coins";
  EXPECT_EQ(atNextStart, afterRetry) << "leaving level 1's result paid it again";
  EXPECT_EQ(GameManagerWallet::TC(), afterRetry + run.coins() + GameManager::bonus);
  EXPECT_EQ(SavedBalance(), GameManagerWallet::TC());
}

}  // namespace
}  // namespace dishcoinsjourney
