// The counter coins: what a collection books, which places send coins flying
// to the HUD, the coins that cannot be booked, and the collect-all-coins
// lesson that starts at a street's exact count of stacks.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Tutorial.h"
#include "engine/ui/Text.h"
#include "gameplay/kitchen/shared/CounterCoins.h"
#include "gameplay/kitchen/shared/FrameKitchens.h"
#include "gameplay/kitchen/shared/SharedKitchenFixture.h"
#include "gameplay/level/session/CoinPieces.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "state/global/Global.h"
#include "ui/rewards/MoveCollectable.h"

namespace sharedtest {
namespace {

using engine::GameObject;
using engine::Vector3;

// Builds a small counter scene by hand and runs coin collection and the coins lesson against it. A
// stack carries its amount, experience and place index and is listed with the spawner; collecting
// it adds the amount to the run's earnings, frees the place, and may hang a flying picture under
// the flight parent, whose children the tests count. The lesson tests reuse the scene with a
// kitchen and a recording tutorial, and depend on the same spawner list. Earnings, experience and
// the global flags are shared state, so several tests compare against a value read beforehand or
// set a flag back between cases.
class CounterCoinsTest : public SharedKitchenTest {
 protected:
  void SetUp() override {
    SharedKitchenTest::SetUp();
    UseSound();
    {
      engine::ConstructionScope scope;
      handler = scene.Object("CustomerHandler")->AddComponent<CustomerHandler>();
      spawn = scene.Object("CustomerSpawnHandler")->AddComponent<CustomerSpawnHandler>();
      for (const char* name : {"C1", "C5"}) {
        // The list is still empty on the first pass, so C1 stands at x -2 and C5 at x 2. Their
        // positions in the list, 0 and 1, are the place ids used by the stacks.
        GameObject* place = scene.Object(name, {places.empty() ? -2.0f : 2.0f, -4, 0});
        spawn->place.push_back(place->transform());
        places.push_back(place);
      }
      flights = scene.Object("Flights")->AddComponent<GenerateCollectableCoins>();
    }
    // Starts on the menu setting so that the booking test can see the collection switch it off.
    flights->isMenuHUD = true;
    flights->parentObj = scene.Object("InFlight")->transform();
    flights->coinObjInGame = scene.Object("CoinPicture", {0, 20, 0});
    hud = scene.Object("HudCoins", {-8, 4.5f, 0});
    for (int i = 0; i < 2; ++i) {
      // Customer i sits at index i and is seated on place i below. Collecting on place 0 must
      // therefore mark customer 0 and leave customer 1 alone.
      handler->customerDetails.push_back(std::make_shared<CustomerDetail>(
          i, 0, std::vector<int>{}, true, true, true, false, 0.0f, 0.0f, 10, 2, false, 3, 0, false, false, -1, false));
      spawn->placeDetails[static_cast<size_t>(i)].customerID = i;
      spawn->placeDetails[static_cast<size_t>(i)].isBusy = true;
    }
  }

  // A stack of `amount` coins and `xp` experience on place `index`, with its
  // sparkle child; registered with the spawner's coin list.
  GameObject* Coin(int index, int amount, int xp) {
    // The stack is a child of its place and stands on it. The index is not range-checked, so it
    // must be 0 or 1.
    GameObject* coin = scene.Object("Coin_Gold", places[static_cast<size_t>(index)]->transform()->position(),
                                    places[static_cast<size_t>(index)]);
    auto* value = coin->AddComponent<CoinValue>();
    value->amount = amount;
    value->placeID = index;
    value->XP = xp;
    // Has to stay the stack's first child: the booking test reads it with GetChild(0).
    scene.Object("Sparkle", {}, coin);
    spawn->coinObj.push_back(coin);
    return coin;
  }

  // Sets the HUD target and leaves the other options at their defaults, so each test changes just
  // the option it is about.
  streetkitchen::CounterCoinPickUp PickUp() const {
    streetkitchen::CounterCoinPickUp how;
    how.flyTo = hud->transform();
    return how;
  }
  // Pictures of earlier flights may still hang here, so a test with several collections compares
  // the count before and after each one.
  int CoinsInFlight() const { return flights->parentObj->childCount(); }

  CustomerHandler* handler = nullptr;
  CustomerSpawnHandler* spawn = nullptr;
  GenerateCollectableCoins* flights = nullptr;
  std::vector<GameObject*> places;
  GameObject* hud = nullptr;
};

TEST_F(CounterCoinsTest, ACollectionBooksTheCoinsShowsThemAndFreesThePlace) {
  GameObject* coin = Coin(0, 12, 3);
  auto* display = scene.Object("Popup", {}, places[0])->AddComponent<CounterCoinsDisplay>();
  display->txtCoinCount = scene.Object("PopupText")->AddComponent<engine::ui::Text>();
  // Starting from 5 tells adding from overwriting: 5 + 12 gives 17, while a replaced total would
  // read 12.
  LevelEarnings::OfThisRun().SetOutright(5);
  const int px = PlayerExperience::PX();
  std::vector<std::string> seen;
  streetkitchen::CounterCoinPickUp how = PickUp();
  // Runs inside the collection, so the string freezes the state at that moment. For this stack it
  // reads 12/3, coins 17, popup +12, and no experience gained so far.
  how.onBooked = [&](const streetkitchen::CollectedCoins& c) {
    // A street's own bookkeeping sees the coins booked and shown, the experience not yet given.
    seen.push_back(std::to_string(c.amount) + "/" + std::to_string(c.XP) + " coins " +
                   std::to_string(LevelEarnings::OfThisRun().coins()) + " popup " + display->txtCoinCount->text() +
                   " px +" + std::to_string(PlayerExperience::PX() - px));
  };

  const std::optional<streetkitchen::CollectedCoins> booked = streetkitchen::CollectCounterCoins(coin, how);

  ASSERT_TRUE(booked.has_value());
  EXPECT_EQ(booked->amount, 12);
  EXPECT_EQ(booked->XP, 3);
  // Comparing the whole list also proves that the callback ran exactly once.
  EXPECT_EQ(seen, std::vector<std::string>{"12/3 coins 17 popup +12 px +0"});
  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), 17);
  EXPECT_EQ(PlayerExperience::PX(), px + 3);
  EXPECT_EQ(Global::totalXpEarnedPerLevel, 3);
  EXPECT_FALSE(spawn->placeDetails[0].isBusy);
  // The value -1 stands for no customer, so the place is both not busy and without an owner.
  EXPECT_EQ(spawn->placeDetails[0].customerID, -1);
  EXPECT_TRUE(handler->customerDetails[0]->isCoinCollected);
  EXPECT_FALSE(handler->customerDetails[1]->isCoinCollected);
  EXPECT_FALSE(coin->activeSelf());
  EXPECT_FALSE(coin->transform()->GetChild(0)->gameObject()->activeSelf());
  EXPECT_EQ(coin->GetComponent<CoinValue>()->amount, 0);
  // A stack with place -1 is no longer counted by CoinsOnCounter, so a collected one cannot help
  // to start the lesson.
  EXPECT_EQ(coin->GetComponent<CoinValue>()->placeID, -1);
  EXPECT_TRUE(sound.Heard(SoundState::SFX_COIN_PICK));
  EXPECT_FALSE(flights->isMenuHUD) << "the in-level HUD takes the flights";

  ASSERT_EQ(CoinsInFlight(), 1);
  auto* flying = flights->parentObj->GetChild(0)->GetComponent<MoveCollectable>();
  ASSERT_NE(flying, nullptr);
  // Only x and y are compared; the depth of the flight's target is left open.
  EXPECT_EQ(flying->targetPos.x, hud->transform()->position().x);
  EXPECT_EQ(flying->targetPos.y, hud->transform()->position().y);
}

TEST_F(CounterCoinsTest, OnlyTheStreetsFlyingPlacesSendCoinsToTheHud) {
  struct Case {
    std::string what;
    int place;
    std::vector<std::string> flyingPlaces;  // empty: the default C1 to C4
    bool toHud;
    bool flies;
  };
  // The first two cases differ only in the place, the second and third only in the street's list,
  // and the first and last only in the HUD target, so each pair isolates one condition for a
  // flight.
  const std::vector<Case> cases{
      {"C1, a default flying place", 0, {}, true, true},
      {"C5, not among them", 1, {}, true, false},
      {"a street that names C5", 1, {"C5"}, true, true},
      {"no HUD target", 0, {}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* coin = Coin(c.place, 4, 1);
    const int before = CoinsInFlight();
    const int coins = LevelEarnings::OfThisRun().coins();
    streetkitchen::CounterCoinPickUp how = PickUp();
    // An empty list in the table means "keep the default places", not "no place flies", so it must
    // not be copied over.
    if (!c.flyingPlaces.empty()) how.flyingPlaces = c.flyingPlaces;
    if (!c.toHud) how.flyTo = nullptr;
    // Collecting leaves -1 here, and the later cases return to places 0 and 1, so the customer is
    // seated again before each collection.
    spawn->placeDetails[static_cast<size_t>(c.place)].customerID = c.place;

    EXPECT_TRUE(streetkitchen::CollectCounterCoins(coin, how).has_value());
    // Each stack is worth 4, and the earnings keep growing through the loop, hence the comparison
    // with the total read above.
    EXPECT_EQ(LevelEarnings::OfThisRun().coins(), coins + 4) << "booked either way";
    EXPECT_EQ(CoinsInFlight() - before, c.flies ? 1 : 0);
  }
}

TEST_F(CounterCoinsTest, CoinsTheCounterCannotBookStayWithoutFlightOrSound) {
  // Regression: such coins used to fly to the HUD with the pick-up sound, as if collected.
  GameObject* stray = scene.Object("Coin_Gold", {0, -4, 0}, scene.Object("Shelf"));
  // Has coins to give, but its parent Shelf is not one of the spawner's places.
  stray->AddComponent<CoinValue>()->amount = 7;
  // The opposite case: it lies on a real place but carries no CoinValue, so there is no amount to
  // book.
  GameObject* valueless = scene.Object("Coin_Gold", {}, places[0]);

  EXPECT_FALSE(streetkitchen::CollectCounterCoins(stray, PickUp()).has_value());
  EXPECT_FALSE(streetkitchen::CollectCounterCoins(valueless, PickUp()).has_value());
  EXPECT_FALSE(streetkitchen::CollectCounterCoins(nullptr, PickUp()).has_value());

  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), 0);
  EXPECT_TRUE(stray->activeSelf());
  EXPECT_EQ(stray->GetComponent<CoinValue>()->amount, 7);
  EXPECT_EQ(CoinsInFlight(), 0);
  EXPECT_FALSE(sound.Heard(SoundState::SFX_COIN_PICK));
  // The stack without a value lies on place 0, so this shows that a refused collection does not
  // free the place under it.
  EXPECT_TRUE(spawn->placeDetails[0].isBusy);
}

TEST_F(CounterCoinsTest, WithheldExperienceStillBooksTheCoins) {
  const int px = PlayerExperience::PX();
  streetkitchen::CounterCoinPickUp how = PickUp();
  // The stack still carries 3 experience, so the unchanged totals below come from this switch and
  // not from an empty stack.
  how.awardExperience = false;
  EXPECT_TRUE(streetkitchen::CollectCounterCoins(Coin(0, 12, 3), how).has_value());
  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), 12);
  EXPECT_EQ(PlayerExperience::PX(), px);
  EXPECT_EQ(Global::totalXpEarnedPerLevel, 0);
}

// --- The collect-all-coins lesson ----------------------------------------------------------

class CoinsLessonTest : public CounterCoinsTest {
 protected:
  void SetUp() override {
    CounterCoinsTest::SetUp();
    kitchen = scene.Object("Kitchen")->AddComponent<HoldingKitchen>();
    // The recorder is kept as well as installed, because the tests both read its playing flag and
    // reset it between cases.
    onBoarding =
        kitchenkit::Install<contracts::Tutorial>(engine(), std::make_shared<kitchenkit::RecordingOnBoarding>(&calls));
  }
  // `count` stacks lying on the counter.
  void Stacks(int count) {
    // Alternates between the two places, so three stacks put two on C1 and one on C5. The lesson
    // counts stacks, not occupied places.
    for (int i = 0; i < count; ++i) Coin(i % 2, 1, 0);
  }

  HoldingKitchen* kitchen = nullptr;
  std::shared_ptr<kitchenkit::RecordingOnBoarding> onBoarding;
};

TEST_F(CoinsLessonTest, TheLessonStartsOnlyAtTheStreetsExactCountOfStacks) {
  struct Case {
    std::string what;
    int forLesson;
    int stacks;
    bool starts;
  };
  const std::vector<Case> cases{
      {"3 of 3", 3, 3, true},
      {"2 of 3", 3, 2, false},
      {"4 of 3", 3, 4, false},
      {"a street of 2, at 2", 2, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Stacks of the previous case would otherwise still be counted: 3 left over plus 2 new ones
    // would read as 5.
    spawn->coinObj.clear();
    Stacks(c.stacks);
    // A started lesson leaves this true, and a following case that must not start would then look
    // as if it had.
    onBoarding->playing = false;
    // The count has to match exactly. Four stacks for a lesson of three do not start it, so this
    // is not an "at least" test.
    EXPECT_EQ(streetkitchen::CheckAllCoinsCollected(*kitchen, c.forLesson), c.starts);
    EXPECT_EQ(onBoarding->playing, c.starts);
  }
}

// The frame's check reads each street's count of stacks and whether its
// super-chef levels have the lesson.
TEST_F(CoinsLessonTest, EachStreetsKitchenStartsTheLessonAtItsOwnCountAndSuperChefRule) {
  auto* taco = scene.Object("Taco")->AddComponent<TacoLikeKitchen>();
  auto* tandoor = scene.Object("Tandoor")->AddComponent<TandoorLikeKitchen>();
  auto* brazil = scene.Object("Brazil")->AddComponent<BrazilLikeKitchen>();
  struct Case {
    std::string what;
    std::function<void()> check;
    int stacks;
    bool superChef;
    bool starts;
  };
  // Taco needs 3 stacks and has no lesson in super-chef levels; tandoor needs 2 and Brazil 3, and
  // both keep the lesson there.
  const std::vector<Case> cases{
      {"taco at 3", [taco] { taco->CheckAllCoinsCollected(); }, 3, false, true},
      {"taco at 2", [taco] { taco->CheckAllCoinsCollected(); }, 2, false, false},
      {"taco at 3, super-chef", [taco] { taco->CheckAllCoinsCollected(); }, 3, true, false},
      {"tandoor at 2", [tandoor] { tandoor->CheckAllCoinsCollected(); }, 2, false, true},
      {"tandoor at 3", [tandoor] { tandoor->CheckAllCoinsCollected(); }, 3, false, false},
      {"tandoor at 2, super-chef", [tandoor] { tandoor->CheckAllCoinsCollected(); }, 2, true, true},
      {"Brazil at 3, super-chef", [brazil] { brazil->CheckAllCoinsCollected(); }, 3, true, true},
      {"Brazil at 4", [brazil] { brazil->CheckAllCoinsCollected(); }, 4, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    spawn->coinObj.clear();
    Stacks(c.stacks);
    Global::isSuperChefGameMode = c.superChef;
    onBoarding->playing = false;
    c.check();
    EXPECT_EQ(onBoarding->playing, c.starts);
  }
  // The flag is global, so it is put back for later tests even if the table comes to end on a
  // super-chef case.
  Global::isSuperChefGameMode = false;
}

TEST_F(CoinsLessonTest, OnlyShownStacksWithAPlaceCountAndADoneLessonNeverStartsAgain) {
  Stacks(3);
  // Five stacks end up in the spawner's list; leaving out this hidden one and the one without a
  // place gives 3.
  GameObject* hidden = Coin(0, 1, 0);
  hidden->SetActive(false);
  Coin(1, 1, 0)->GetComponent<CoinValue>()->placeID = -1;  // already collected
  EXPECT_EQ(streetkitchen::CoinsOnCounter(), 3);

  // The count already fits the lesson, so only this flag can hold it back below.
  Global::set_isCollectAllCoinsOnBoardingDone(true);
  EXPECT_FALSE(streetkitchen::CheckAllCoinsCollected(*kitchen, 3));
  EXPECT_FALSE(onBoarding->playing);
  EXPECT_TRUE(calls.entries().empty());
}

TEST_F(CoinsLessonTest, TheStartedLessonHoldsTheClockShowsItsStepAndStopsPlay) {
  Stacks(3);
  // Moves the clock away from zero, so that the recorded time can be told from a field that was
  // never set.
  RunGameSeconds(2.0f);
  const float now = engine::Time::time();

  ASSERT_TRUE(streetkitchen::CheckAllCoinsCollected(*kitchen, 3));
  EXPECT_TRUE(onBoarding->timerDisabled);
  EXPECT_FLOAT_EQ(onBoarding->timeBefore, now);
  EXPECT_TRUE(calls.Has("OnBoarding.DisplayAfterDelay:collectAllCoins,1"));

  // At 0.2 s the quarter second has not passed yet. The last 0.05 s must then go by within the
  // five frames allowed below.
  RunGameSeconds(0.2f);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "play goes on for a quarter second";
  EXPECT_TRUE(RunUntil([] { return engine::Time::timeScale() == 0.0f; }, /*maxFrames=*/5));
}

}  // namespace
}  // namespace sharedtest
