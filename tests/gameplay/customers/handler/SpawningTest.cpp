// Spawning: free places, due customers by the spawn clock, the hand-over to
// the customer character, the tutorial's customers, the character shortage,
// the extra-time booster's customers, automatic coin collection and the
// departure of customers out of patience.

#include <gtest/gtest.h>

#include <set>

#include "CustomersTestSupport.h"
#include "contracts/Tutorial.h"
#include "contracts/events/Festival.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "gameplay/level/session/LevelRandom.h"

using namespace customers_test;

namespace {

// The start place GetEmptySpawnPlace draws first after InitState(seed).
int StartDraw(int seed, int places) { return engine::RandomGenerator(static_cast<uint32_t>(seed)).Range(0, places); }

}  // namespace

// The search draws one start place and walks upward to the last place without wrapping round. With
// places 2 and 3 busy, a draw of 0 gives 0 and a draw of 1 gives 1, while 2 and 3 both give -1
// although two places are free.
TEST_F(CustomersTest, FreePlaceSearchStartsAtTheDrawnPlace) {
  BuildStreet(1, 4);
  spawner->placeDetails[2].isBusy = true;
  spawner->placeDetails[3].isBusy = true;
  std::set<int> results;
  for (int seed = 1; seed <= 24; ++seed) {
    // Seeding right before the call makes its first draw the one StartDraw predicts from a
    // separate generator. A draw taken between the two lines would break the match.
    LevelRandom::InitState(seed);
    const int start = StartDraw(seed, 4);
    const int found = spawner->GetEmptySpawnPlace();
    // A draw of a busy place does not look back at the free ones before it.
    EXPECT_EQ(found, start < 2 ? start : -1) << "seed " << seed;
    results.insert(found);
  }
  // Guards the loop against passing on a narrow sample: the 24 seeds must have hit both free
  // places and at least one busy one.
  EXPECT_EQ(results, (std::set<int>{-1, 0, 1}));

  // Places after the drawn one are searched.
  spawner->placeDetails[2].isBusy = false;
  // Place 2 is now the one free place, so draws of 0, 1 and 2 all walk up to it, while a draw of 3
  // starts behind it and gives -1.
  spawner->placeDetails[0].isBusy = true;
  spawner->placeDetails[1].isBusy = true;
  for (int seed = 1; seed <= 12; ++seed) {
    LevelRandom::InitState(seed);
    const int start = StartDraw(seed, 4);
    EXPECT_EQ(spawner->GetEmptySpawnPlace(), start <= 2 ? 2 : -1) << "seed " << seed;
  }
}

// The fixed tutorial place of every street: place 1 on some streets, place 0
// on the others and the festival truck.
TEST_F(CustomersTest, EveryStreetsTutorialSeatsItsCustomerWhereItAlwaysHas) {
  auto tutorial = std::make_shared<FakeTutorial>();
  tutorial->playing = true;
  Install<contracts::Tutorial>(tutorial);
  const std::set<int> secondPlace = {1, 3, 8, 9, 11, 14, 17, 19, 20};
  for (int street : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 24}) {
    Global::cityID = street;
    BuildStreet(1, 4);
    EXPECT_EQ(spawner->GetEmptySpawnPlace(), secondPlace.contains(street) ? 1 : 0) << "street " << street;
    // BuildStreet makes a new handler and spawner for the next street, so the old pair is
    // destroyed and a frame run first. Busy flags set on one street then cannot reach the next.
    engine::Destroy(handler->gameObject());
    engine::Destroy(spawner->gameObject());
    Step();
  }
}

// During a tutorial the place depends on the street and not on a draw, and there is no fallback:
// once the fixed place is busy the answer is -1, though the other three places are free.
TEST_F(CustomersTest, TutorialUsesTheStreetsFixedPlace) {
  auto tutorial = std::make_shared<FakeTutorial>();
  tutorial->playing = true;
  Install<contracts::Tutorial>(tutorial);
  const std::pair<int, int> streets[] = {{0, 0}, {1, 1}, {2, 0}, {9, 1}, {20, 1}, {24, 0}};
  for (auto [street, expected] : streets) {
    Global::cityID = street;
    BuildStreet(1, 4);
    EXPECT_EQ(spawner->GetEmptySpawnPlace(), expected) << "street " << street;
    spawner->placeDetails[static_cast<size_t>(expected)].isBusy = true;
    EXPECT_EQ(spawner->GetEmptySpawnPlace(), -1) << "street " << street;
    engine::Destroy(handler->gameObject());
    engine::Destroy(spawner->gameObject());
    Step();
  }
}

TEST_F(CustomersTest, DueCustomersComeByTheSpawnClock) {
  Global::cityID = 0;
  BuildStreet(4, 2);
  auto* orders = handler->gameObject()->AddComponent<RecordingOrders>();
  // A row holds the customer's id, the number of items, the patience in seconds, the second it is
  // due and the item ids, which are split by "|" when there are several. Customer 2 is thus due at
  // second 12 and customer 3 at second 13.
  SetRows({"0,1,30,0,3", "1,1,30,0,4", "2,1,30,12,5", "3,1,30,13,7"});
  StartLevel();
  Step();

  // Second 0: both customers due now take the two places, in table order.
  ASSERT_NE(handler->GetCustomerToBeCome(), nullptr);
  ASSERT_EQ(handler->cDetails.size(), 2u);
  EXPECT_EQ(handler->cDetails[0]->id, 0);
  EXPECT_EQ(handler->cDetails[1]->id, 1);
  EXPECT_TRUE(spawner->placeDetails[0].isBusy && spawner->placeDetails[1].isBusy);
  ASSERT_EQ(orders->calls.size(), 2u);
  EXPECT_EQ(orders->calls[0].customerToCome, 0);
  EXPECT_EQ(orders->calls[1].customerToCome, 1);

  // Second 13: two more are due, but every place is taken.
  handler->timeCount = 13;
  // Null here means that a customer who is due could not be placed. It does not mean that the list
  // of placed customers is empty: two are still in cDetails.
  EXPECT_EQ(handler->GetCustomerToBeCome(), nullptr);
  EXPECT_EQ(handler->cDetails.size(), 2u);

  // One place frees: the customer due first comes, the one behind it waits.
  const int freed = orders->calls[0].placeID;
  spawner->placeDetails[static_cast<size_t>(freed)].isBusy = false;
  // The result is null even though this call places customer 2, because customer 3 is also due and
  // finds no place. Whether somebody came has to be read from cDetails, not from the return value.
  EXPECT_EQ(handler->GetCustomerToBeCome(), nullptr);
  ASSERT_EQ(handler->cDetails.size(), 3u);
  EXPECT_EQ(handler->cDetails[2]->id, 2);
  // The character is compared with itself, so which one was picked is left open. What is checked
  // is that customer 2 was handed over with the place freed above.
  EXPECT_EQ(orders->calls[2], (RecordingOrders::Call{2, orders->calls[2].availableCustomer, freed}));
  EXPECT_FALSE(Live(3).isSpawned);
}

TEST_F(CustomersTest, PlacingHandsTheCustomerToItsCharacter) {
  Global::cityID = 0;
  BuildStreet(3, 2);
  auto* orders = handler->gameObject()->AddComponent<RecordingOrders>();
  SetRows({"0,2,30,0,3|7"});
  StartLevel();
  // The movement components are switched off beforehand so that the enabled() check below proves
  // that placing a customer switches its character's component on.
  for (int c = 0; c < 3; ++c) Move(c)->set_enabled(false);
  handler->GetCustomerToBeCome();

  ASSERT_EQ(orders->calls.size(), 1u);
  const auto call = orders->calls[0];
  const int c = call.availableCustomer;
  const int p = call.placeID;
  EXPECT_TRUE(Figure(c)->activeSelf());
  EXPECT_EQ(Figure(c)->GetComponent<CustomerID>()->ID, 0);
  EXPECT_EQ(spawner->placeDetails[static_cast<size_t>(p)].customerID, 0);
  EXPECT_TRUE(Live(0).isSpawned);
  EXPECT_TRUE(Live(0).isOrdered);

  const TestMoveCustomer* move = Move(c);
  EXPECT_TRUE(move->enabled());
  ASSERT_EQ(move->customerDetail.size(), 1u);
  // Compares addresses, not contents. Handler and character must work on one record, so that a
  // change of patience or a served flag made through one is seen through the other.
  EXPECT_EQ(move->customerDetail[0].get(), &Live(0)) << "the character shares the live record";
  // Two numberings meet here: customerNumber is the index of the character, while
  // customerDataIndex and customerID refer to the customer in the table. Character 2 may well play
  // customer 0.
  EXPECT_EQ(move->customerNumber, c);
  EXPECT_EQ(move->customerDataIndex, 0);
  EXPECT_EQ(move->customerID, 0);
  EXPECT_EQ(move->placeID, p);
  EXPECT_EQ(move->target.get(), spawner->place[static_cast<size_t>(p)].get());
  EXPECT_TRUE(move->isComing);
  EXPECT_FALSE(move->isGoing);

  // Placed once: later frames leave it where it is.
  handler->timeCount = 30;
  // The clock is far past the customer's due second 0, so the due time alone would let it come
  // again. A second order call or a second entry in cDetails would show that.
  handler->GetCustomerToBeCome();
  EXPECT_EQ(orders->calls.size(), 1u);
  EXPECT_EQ(handler->cDetails.size(), 1u);
}

// No order component is added to the handler here, in contrast to the tests with RecordingOrders.
// Placing must then mark the customers as ordered itself.
TEST_F(CustomersTest, WithoutOrderBuildingAPlacedCustomerCountsAsOrdered) {
  BuildStreet(2, 2);
  SetRows({"0,1,30,0,3", "1,1,30,0,3"});
  StartLevel();
  ASSERT_NE(handler->GetCustomerToBeCome(), nullptr);
  EXPECT_TRUE(Live(0).isOrdered && Live(1).isOrdered);
  // With both places taken nothing placed is looked at again.
  EXPECT_NE(handler->GetCustomerToBeCome(), nullptr);
}

TEST_F(CustomersTest, LevelTimeRunsFromTheHandlersStartUnlessTheTutorialHoldsIt) {
  auto tutorial = std::make_shared<FakeTutorial>();
  Install<contracts::Tutorial>(tutorial);
  Install<contracts::Tutorial>(tutorial);
  BuildStreet(2, 2);
  SetRows({});
  StartLevel();
  // startTime is read after this frame because the level time counts from the handler's first
  // frame, not from StartLevel.
  Step();  // the handler's first frame
  const float start = handler->startTime;
  Step(10, 0.1f);
  handler->GetCustomerToBeCome();
  EXPECT_NEAR(handler->time, engine::Time::time() - start, 1e-5f);
  const float before = handler->time;

  tutorial->playing = true;
  tutorial->holdsTimer = true;
  Step(10, 0.1f);
  handler->GetCustomerToBeCome();
  EXPECT_FLOAT_EQ(handler->time, before) << "a held step freezes the level time";

  // A step that does not hold the clock lets it run.
  tutorial->holdsTimer = false;
  // No frame runs between this ask and the held one, yet the time jumps by about one second, from
  // roughly 1.0 to 2.0. The hold stops the value from being updated but does not take the held
  // second out of the level time.
  handler->GetCustomerToBeCome();
  EXPECT_GT(handler->time, before + 0.9f);
}

// All three customers are due at second 0 and two places exist, so without the tutorial more than
// one could come. Customers 0 and 1 get characters 0 and 1 here.
TEST_F(CustomersTest, TutorialStepLetsOnlyItsOwnCustomerCome) {
  Global::cityID = 1;
  auto tutorial = std::make_shared<FakeTutorial>();
  tutorial->playing = true;
  Install<contracts::Tutorial>(tutorial);
  Install<contracts::Tutorial>(tutorial);
  auto picker = std::make_shared<FakeFestival>();
  picker->level = 9;
  Install<contracts::Festival>(picker);
  BuildStreet(3, 2);
  auto* special = handler->gameObject()->AddComponent<RecordingSpecialCustomerHandler>();
  handler->specialCustomerHandler = special;
  SetRows({"0,1,30,0,12", "1,1,30,0,13", "2,1,30,0,14"});
  StartLevel();

  handler->GetCustomerToBeCome();
  ASSERT_EQ(handler->cDetails.size(), 1u);
  EXPECT_EQ(handler->cDetails[0]->id, 0);
  EXPECT_TRUE(Figure(0)->activeSelf());
  EXPECT_EQ(Move(0)->placeID, 1) << "street 1 uses place 1 for its tutorial";
  EXPECT_TRUE(special->calls.empty()) << "no special customers during a tutorial step";

  handler->GetCustomerToBeCome();
  EXPECT_EQ(handler->cDetails.size(), 1u) << "customer 2 waits although it is due";

  // The tutorial lets the second customer come once the first has left its place.
  tutorial->secondCustomer = true;
  // Allowing the second customer is not enough by itself. The tutorial on this street seats its
  // customers on place 1, so that place has to be free again before customer 1 can come.
  spawner->placeDetails[1].isBusy = false;
  handler->GetCustomerToBeCome();
  ASSERT_EQ(handler->cDetails.size(), 2u);
  EXPECT_EQ(handler->cDetails[1]->id, 1);
  EXPECT_TRUE(Figure(1)->activeSelf());
  EXPECT_EQ(Move(1)->customerNumber, 1);
  EXPECT_FALSE(Figure(2)->activeSelf());
}

// The pick runs from festival level 6 on, or on an earlier level once either of the two
// onboardings is done. Level 5 with neither done gives no pick, and level 1 with one of them done
// does.
TEST_F(CustomersTest, SpecialCustomerPickRunsOnTheFestivalsLaterLevels) {
  struct Case {
    int festivalLevel;
    bool impatientDone, indecisiveDone;
    bool picks;
  };
  const Case cases[] = {
      {5, false, false, false}, {6, false, false, true}, {1, true, false, true}, {1, false, true, true}};
  Global::cityID = 24;
  for (const Case& c : cases) {
    auto festival = std::make_shared<FakeFestival>();
    festival->level = c.festivalLevel;
    Install<contracts::Festival>(festival);
    // Both flags are global and outlive a pass of the loop, so they are written for each case.
    // Otherwise the impatient flag set by the third case would still be true in the fourth.
    Global::set_CaribbeanImpatientCustomerOnboardingDone(c.impatientDone);
    Global::set_CaribbeanIndecisiveCustomerOnboardingDone(c.indecisiveDone);
    BuildStreet(4, 4);
    auto* special = handler->gameObject()->AddComponent<RecordingSpecialCustomerHandler>();
    handler->specialCustomerHandler = special;
    // The first customer is due at once and the other two at second 9, so one placing happens and
    // the pick is told that 2 customers are still to come.
    SetRows({"0,1,30,0,1", "1,1,30,9,1", "2,1,30,9,1"});
    StartLevel();
    handler->GetCustomerToBeCome();
    if (c.picks) {
      ASSERT_EQ(special->calls.size(), 1u) << "festival level " << c.festivalLevel;
      EXPECT_EQ(special->calls[0].first, 2) << "two customers come after the first";
      EXPECT_EQ(special->calls[0].second, Move(special->calls[0].second)->customerNumber);
    } else {
      EXPECT_TRUE(special->calls.empty()) << "festival level " << c.festivalLevel;
    }
    engine::Destroy(handler->gameObject());
    engine::Destroy(spawner->gameObject());
    Step();
  }
}

TEST_F(CustomersTest, DemoLevelCustomersUseTheFirstThreeCharacters) {
  ServerDataHandler::set_OpenDemoLevel(true);
  BuildStreet(6, 4);
  std::vector<std::string> rows;
  for (int i = 0; i < 3; ++i) rows.push_back(std::to_string(i) + ",1,30,0,3");
  SetRows(rows);
  StartLevel();
  handler->GetCustomerToBeCome();
  // The asks are repeated because one may leave a due customer waiting although a place is free: a
  // draw that lands on a busy place does not look back at the free ones before it.
  handler->GetCustomerToBeCome();
  handler->GetCustomerToBeCome();
  ASSERT_EQ(handler->cDetails.size(), 3u);
  for (int c = 0; c < 6; ++c) EXPECT_EQ(Figure(c)->activeSelf(), c < 3) << "character " << c;
}

TEST_F(CustomersTest, ACustomerWithoutAFreeCharacterWaitsInsteadOfDrawingForever) {
  BuildStreet(2, 4);
  SetRows({"0,1,30,0,3", "1,1,30,0,3", "2,1,30,0,3", "3,1,30,0,3"});
  StartLevel();
  engine::LogCapture log;
  // Two characters, four places: the third customer finds a place but no character.
  for (int frame = 0; frame < 4; ++frame) handler->GetCustomerToBeCome();
  // Two characters serve customers 0 and 1. The search for a third must end when none is free,
  // since drawing until a free one turns up would hang the frame.
  EXPECT_EQ(handler->cDetails.size(), 2u);
  EXPECT_FALSE(Live(2).isSpawned);
  EXPECT_EQ(handler->GetCustomerToBeCome(), nullptr);
  int busy = 0;
  for (const auto& spot : spawner->placeDetails) busy += spot.isBusy ? 1 : 0;
  // The place may be marked busy once a character is found and not before. Marking it first would
  // lose a place on each failed ask, with nobody standing there to free it.
  EXPECT_EQ(busy, 2) << "a waiting customer takes no place";
  // Besides the notes of the contract members that answered from their
  // defaults (each once a run), one line for the whole wait.
  size_t waitLines = 0;
  // The wait spans several asks, and a warning on each of them would flood the log, so the count
  // must stay at one. Notes about default answers are left out because they do not concern the
  // wait.
  for (const engine::LogMessage& m : log.messages())
    if (m.type == engine::LogType::Warning && m.text.find(" answered from its defaults ") == std::string::npos)
      ++waitLines;
  EXPECT_EQ(waitLines, 1u) << "one line for the whole wait";
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[Customer_Debug] Customer 2 is due but all 2 customer"));

  // A character comes back to the pool: the waiting customer comes.
  Figure(Move(0)->customerNumber)->SetActive(false);
  // An inactive figure counts as free. Two of the four places are involved in the draw as busy or
  // just left, so an ask may still miss a free one; up to 8 are allowed, and the loop stops as
  // soon as customer 2 is there.
  for (int frame = 0; frame < 8 && !Live(2).isSpawned; ++frame) handler->GetCustomerToBeCome();
  EXPECT_TRUE(Live(2).isSpawned);
  EXPECT_EQ(Move(0)->customerID, 2);
}

TEST_F(CustomersTest, DemoLevelWaitsWhenItsThreeCharactersAreBusy) {
  ServerDataHandler::set_OpenDemoLevel(true);
  BuildStreet(5, 4);
  // An active figure counts as taken. With all four places free, the customer can be waiting for a
  // character alone, and the idle characters 3 and 4 must not step in on the demo level.
  for (int c = 0; c < 3; ++c) Figure(c)->SetActive(true);
  SetRows({"0,1,30,0,3"});
  StartLevel();
  EXPECT_EQ(handler->GetCustomerToBeCome(), nullptr);
  EXPECT_FALSE(Live(0).isSpawned);
  EXPECT_FALSE(Figure(3)->activeSelf() || Figure(4)->activeSelf());
}

TEST_F(CustomersTest, ExtraTimeBoosterAddsThreeLaterCustomers) {
  BuildStreet(2, 2);
  SetRows({"0,2,30,0,3|7", "1,1,41,20,4", "2,1,25,60,5"});
  StartLevel();
  Global::totalNoOfCustomers = 3;
  handler->AddCustomerForExtraTimeBooster();
  ASSERT_EQ(handler->customerDetails.size(), 6u);
  ASSERT_EQ(handler->customerDetailsForTotal.size(), 6u);
  // The new customers follow the last due second of the table in steps of five: 60 + 5, 60 + 10
  // and 60 + 15.
  const float due[] = {65.0f, 70.0f, 75.0f};
  for (int id = 3; id < 6; ++id) {
    EXPECT_EQ(Live(id).id, id);
    EXPECT_FLOAT_EQ(Live(id).spawnTime, due[id - 3]);
    // The live record and the one kept for the totals are separate objects, so patience running
    // down or a changed id in one leaves the other as it was.
    EXPECT_NE(&Live(id), &Totals(id));
    EXPECT_FALSE(Live(id).isOrderedSpecialItem);
    // A copy of one of the customers before it.
    const auto& copied = *std::find_if(handler->customerDetailsForTotal.begin(), handler->customerDetailsForTotal.end(),
                                       [&](const CustomerDetailPtr& r) { return r->itemID == Live(id).itemID; });
    // The three rows order different items, so the item list tells which row was copied. The
    // patience is compared after cutting it to whole seconds: 41 stays 41, and 41.7 would become
    // 41.
    EXPECT_FLOAT_EQ(Live(id).waitingTime, static_cast<float>(static_cast<int>(copied->waitingTime)));
  }
  EXPECT_EQ(LevelData::maxCustomer, 6);
  EXPECT_EQ(Global::totalNoOfCustomers, 6);

  // An empty table has nobody to copy.
  SetRows({});
  StartLevel();
  engine::LogCapture log;
  // With no rows the booster must leave the lists and the maximum at zero and log an error,
  // instead of drawing from an empty range.
  handler->AddCustomerForExtraTimeBooster();
  EXPECT_TRUE(handler->customerDetails.empty());
  EXPECT_EQ(LevelData::maxCustomer, 0);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[Customer_Debug]"));
}

TEST_F(CustomersTest, ChefEventCoinsAreCollectedTheFrameTheyAppear) {
  Global::isSuperChefGameMode = true;
  BuildStreet(2, 3);
  SetRows({"0,1,30,0,3"});
  StartLevel();
  Stand(0, 0, 1);
  auto* coins = spawner->coinObj[1].get();
  auto* value = coins->GetComponent<CoinValue>();
  value->amount = 34;
  value->XP = 5;
  value->placeID = 1;
  const int xpBefore = PlayerExperience::PX();
  // The first frame runs with the coin object still inactive. The amount of 34 is already set, so
  // this shows that the active object triggers the collection and not the amount.
  Step();
  EXPECT_TRUE(spawner->busy[1]) << "busy while the customer has not paid";
  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), 0);

  coins->SetActive(true);
  Step();
  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), 34);
  EXPECT_EQ(PlayerExperience::PX(), xpBefore + 5);
  EXPECT_EQ(Global::totalXPEarned(), 5);
  EXPECT_FALSE(spawner->placeDetails[1].isBusy);
  EXPECT_FALSE(spawner->busy[1]);
  EXPECT_EQ(spawner->placeDetails[1].customerID, -1);
  EXPECT_TRUE(Live(0).isCoinCollected);
  // The counter is emptied together with the place. Amounts left behind could be booked again when
  // the coin object is next shown.
  EXPECT_EQ(value->amount, 0);
  EXPECT_EQ(value->placeID, -1);
  EXPECT_FALSE(coins->activeSelf());

  // Disabled, the handler leaves the counter alone.
  spawner->set_enabled(false);
  spawner->placeDetails[2].isBusy = true;
  spawner->placeDetails[2].customerID = 0;
  spawner->coinObj[2]->GetComponent<CoinValue>()->amount = 10;
  spawner->coinObj[2]->SetActive(true);
  Step();
  // Place 2 holds 10 coins in an active object, which would give 44 if the disabled component
  // still collected.
  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), 34);
}

TEST_F(CustomersTest, NormalLevelsOnlyMirrorTheBusyPlaces) {
  BuildStreet(1, 3);
  spawner->placeDetails[2].isBusy = true;
  spawner->coinObj[2]->GetComponent<CoinValue>()->amount = 10;
  spawner->coinObj[2]->SetActive(true);
  Step();
  // The mirror has four slots whatever the street's size. Three places were built, so the last
  // slot stays false.
  EXPECT_EQ(spawner->busy, (std::array<bool, 4>{false, false, true, false}));
  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), 0) << "the player collects coins on a normal level";
}

TEST_F(CustomersTest, CustomersOutOfPatienceAreSentAway) {
  BuildStreet(3, 3);
  SetRows({"0,2,40,0,3|7", "1,1,35,0,4"});
  StartLevel();
  TestMoveCustomer* move = Stand(2, 1, 0);
  AddCallout(2, 4);
  // The patience has run 0.2 seconds below zero. Of the 35 seconds in the table, 35 - (-0.2) =
  // 35.2 have passed, which is the delay expected below.
  Live(1).waitingTime = -0.2f;
  Live(1).isWaitingTimeOver = true;
  handler->WaitTimeOver();

  EXPECT_TRUE(move->isGoing);
  EXPECT_TRUE(move->target == move->customerGoingTarget[0] || move->target == move->customerGoingTarget[1]);
  // The removed callout is counted after a frame has run, because destroyed objects leave the
  // hierarchy with the frame and not at the call.
  Step();
  EXPECT_EQ(Figure(2)->transform()->childCount(), CustomerHandler::customerDefaultChildCount)
      << "the order's callout items are gone";
  // The id -1 marks a record whose customer has left. The record stays in the table, so the
  // indices of the others do not shift.
  EXPECT_EQ(Live(1).id, -1);
  EXPECT_FLOAT_EQ(Global::delayInDelivery, 35.2f);
  EXPECT_EQ(Global::totalItemsOrdered, 1);
  EXPECT_EQ(Global::totalItemsServed, 0);
  EXPECT_FALSE(Move(0)->isGoing) << "customers with patience left stay";
}

TEST_F(CustomersTest, LevelSessionReadsTheTableThroughTheCustomersContract) {
  BuildStreet(2, 2);
  SetRows({"0,1,30,0,3", "1,1,30,50,3"});
  StartLevel();
  CustomerService answer;  // what the level session asks (contracts::Customers)
  contracts::Customers* session = &answer;
  EXPECT_TRUE(session->HasCustomers());
  session->set_timeCount(4);
  EXPECT_EQ(handler->timeCount, 4);
  EXPECT_EQ(session->customerDetailsCount(), 2);
  EXPECT_EQ(session->customerDetailsForTotalCount(), 2);

  const std::vector<int>* placed = session->GetCustomerToBeCome();
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(*placed, std::vector<int>{0});
  EXPECT_TRUE(session->isSpawned(0));
  EXPECT_FALSE(session->isSpawned(1));
  // Index 5 lies past the two records. Such an ask must answer false and not read outside the
  // table.
  EXPECT_FALSE(session->isSpawned(5));
  EXPECT_FLOAT_EQ(session->time(), handler->time);

  // The session books the coins on a place: the place is free again.
  const int character = Figure(0)->activeSelf() ? 0 : 1;
  const int place = Move(character)->placeID;
  ASSERT_GE(place, 0);
  Live(0).isServed = true;
  session->FreePlaceAfterCoinsCollected(place);
  const auto& spot = spawner->placeDetails[static_cast<size_t>(place)];
  EXPECT_FALSE(spot.isBusy);
  EXPECT_EQ(spot.customerID, -1);
  // Freeing resets the busy flag and the customer id but must keep the place's transform, which
  // the next customer needs as its target.
  EXPECT_EQ(spot.placeTransform.get(), spawner->place[static_cast<size_t>(place)].get());
  EXPECT_TRUE(Live(0).isCoinCollected);
  EXPECT_TRUE(session->CountsAsCustomerWent(0));
  session->FreePlaceAfterCoinsCollected(9);  // no such place: nothing happens

  // The level's per-frame count in one ask: the same as asking record by
  // record, and a count past the table reads only the records there are.
  for (int count : {0, 1, 2, 9}) {
    int spawned = 0, went = 0;
    for (int i = 0; i < count; ++i) {
      spawned += session->isSpawned(i) ? 1 : 0;
      went += session->CountsAsCustomerWent(i) ? 1 : 0;
    }
    const contracts::Customers::LiveTally tally = session->TallyLive(count);
    EXPECT_EQ(tally.spawned, spawned) << count << " records";
    EXPECT_EQ(tally.went, went) << count << " records";
  }
  // Fixed numbers back up the comparison above, which would also hold if both ways counted
  // nothing. Customer 0 counts as spawned and as gone at the same time.
  EXPECT_EQ(session->TallyLive(2).spawned, 1);
  EXPECT_EQ(session->TallyLive(2).went, 1);

  // Without a handler the session sees no customers.
  engine::Destroy(handler->gameObject());
  Step();
  // The same service object is asked again after the handler is gone, so it must notice the loss
  // itself and give empty answers instead of using the destroyed handler.
  EXPECT_FALSE(session->HasCustomers());
  EXPECT_EQ(session->customerDetailsCount(), 0);
  EXPECT_EQ(session->TallyLive(2).went, 0);
  EXPECT_EQ(session->GetCustomerToBeCome(), nullptr);
  EXPECT_FLOAT_EQ(session->time(), 0.0f);
}

// The level session keeps the list of placed customers the contract hands
// out from frame to frame; the list must follow the table, never a frame
// behind it.
TEST_F(CustomersTest, ThePlacedCustomersTheSessionReadsFollowTheTableFromAskToAsk) {
  BuildStreet(3, 3);
  SetRows({"0,1,30,0,3", "1,1,30,0,4", "2,1,30,12,5"});
  StartLevel();
  CustomerService answer;
  contracts::Customers* session = &answer;
  // Copies the list at each ask, so a later change to it cannot alter a result already taken. Null
  // becomes -99, which cannot be confused with an empty list or with the -1 of a customer who
  // left.
  auto ask = [&]() -> std::vector<int> {
    const std::vector<int>* placed = session->GetCustomerToBeCome();
    return placed ? *placed : std::vector<int>{-99};
  };

  EXPECT_EQ(ask(), (std::vector<int>{0, 1}));
  EXPECT_EQ(ask(), (std::vector<int>{0, 1})) << "a frame where nobody came";
  session->set_timeCount(12);
  EXPECT_EQ(ask(), (std::vector<int>{0, 1, 2})) << "a customer due later came";

  // A customer out of patience leaves: its record no longer carries its id.
  Live(1).isWaitingTimeOver = true;
  handler->WaitTimeOver();
  // The entry of the departed customer keeps its position and reads -1. A list that is only
  // extended when somebody comes would still show 1 here.
  EXPECT_EQ(ask(), (std::vector<int>{0, -1, 2}));

  // The next level starts with nobody placed, then places its own.
  SetRows({"0,1,30,5,3"});
  StartLevel();
  session->set_timeCount(0);
  // The new customer is due at second 5, so at second 0 nobody waits and the answer is an empty
  // list and not null.
  EXPECT_EQ(ask(), std::vector<int>{}) << "the last level's customers are still listed";
  session->set_timeCount(5);
  // Places and characters still carry the state of the previous customers. Both are freed by hand,
  // since the new customer needs a free place and an inactive figure to come.
  spawner->placeDetails[0].isBusy = spawner->placeDetails[1].isBusy = spawner->placeDetails[2].isBusy = false;
  for (int c = 0; c < 3; ++c) Figure(c)->SetActive(false);
  EXPECT_EQ(ask(), std::vector<int>{0});
}
