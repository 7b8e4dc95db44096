// The customers of a merge level and the level's end: arrivals at the first
// free counter up to the target, serving at a counter and by double tap (the
// least patient customer who wants the dish), patience running out, and the
// win, the fail and the revive.

#include <gtest/gtest.h>

#include <algorithm>

#include "BoardTestSupport.h"
#include "events/merge/board/PortLinks.h"

namespace Corvane::Modules::MergeEvent::testing_board {
namespace {

// Equal ends fix the drawn target at 4. Nobody is served here, so each customer leaves on lost
// patience, and the loss limit of 10 lies above the target so that four losses can't end the level
// early. With one customer at a time the next comes only after the last has gone, which is why two
// minutes are run.
TEST_F(BoardTest, CustomersComeToTheFirstFreeCounterUpToTheTarget) {
  event_.levels.levels[0].customerCount = {4, 4};
  event_.levels.levels[0].maxDishCount = 4;
  event_.levels.levels[0].fullyUnservedCustomerToLoose = 10;
  event_.maxCustomerAtTime = 1;
  Play();
  Run(120);
  ASSERT_EQ(entered_.size(), 4u) << "a target of 4 sends exactly 4";
  for (size_t i = 0; i < entered_.size(); ++i) {
    // Ids count arrivals from 0, so the index into the recorded entries is also the expected id.
    EXPECT_EQ(entered_[i].CustomerId, static_cast<int>(i));
    EXPECT_EQ(entered_[i].CounterNumber, 0) << "one at a time, always the first counter";
  }
}

// The gap is random, so the cases check bounds and not a value. Equal ends of 3 may still give up
// to 4, and an interval given the wrong way round, 5 to 2, must be drawn as 2 to 5.
TEST_F(BoardTest, TheSpawnGapIsDrawnFromTheInterval) {
  struct Case {
    MinMax interval;
    float lo, hi;
  };
  for (const Case& c : {Case{{3, 3}, 3, 4}, Case{{5, 2}, 2, 5}}) {
    // The trace label packs both ends into one number: 33 for the first case, 52 for the reversed
    // one.
    SCOPED_TRACE(c.interval.min * 10 + c.interval.max);
    event_.customerSpawnInterval = c.interval;
    Play();
    const float gap = play_->Customers().CustomerSpawnTime();
    EXPECT_GE(gap, c.lo);
    EXPECT_LE(gap, c.hi);
  }
}

// Follows a win from the two drops to the saved progress. Both customers want one soup of level 1,
// and each drop names its counter, so the dish goes to that customer and no search for a taker is
// involved.
TEST_F(BoardTest, ADishDroppedOnACustomerIsServedAndTheLevelIsWon) {
  Play();
  WaitForCustomers(2);
  // The balance is read before any dish is served, so the check further down measures what the win
  // adds.
  const int64_t tokensBefore = progression_.GetCurrentEventProgression()->token;
  Put(2, 0, "soup", 1);
  Put(2, 1, "soup", 1);
  Drag(2, 0, DropTarget::AtCounter(0));
  Drag(2, 1, DropTarget::AtCounter(1));
  EXPECT_EQ(accepted_.size(), 2u);
  EXPECT_TRUE(Grid().Dishes().empty()) << "served dishes leave the board";
  EXPECT_TRUE(Grid().ServedDishes().empty());
  // Both orders are complete but the level has not yet reported its end, so this click hits the
  // basket between the last serving and the win.
  Grid().Click(*Grid().Generator(), 5.0f);
  EXPECT_TRUE(Grid().Dishes().empty()) << "after the last customer the basket makes nothing";
  Run(1);
  ASSERT_EQ(finished_.size(), 1u);
  EXPECT_EQ(finished_[0].LevelNo, 1);
  // Two served customers at the level's 5 tokens each give 10. The same 10 must reach the
  // progression's balance.
  EXPECT_EQ(finished_[0].EarnedToken, 10);
  EXPECT_EQ(finished_[0].CustomerFullyServedCount, 2);
  auto* running = progression_.GetCurrentEventProgression();
  EXPECT_EQ(running->token, tokensBefore + 10);
  EXPECT_EQ(running->nextLevel, 2);
  EXPECT_EQ(running->levelAttemptCount, 0);
  // The recorder keeps the cloud flag of each save, so a vector of one false says both that there
  // was one save and that it was local.
  EXPECT_EQ(saves_, std::vector<bool>{false}) << "saved once, without a cloud update";
  EXPECT_TRUE(Grid().Cells().empty()) << "the board is cleared at the level's end";
  EXPECT_FALSE(play_->Timer().IsRunning());
}

// The kind matches the order but the level does not (soup 2 against soup 1), so matching has to
// compare both. A refused dish must be back in its cell and must not linger among the served
// dishes, where it would be lost to the player.
TEST_F(BoardTest, AWrongDishIsRefusedAndGoesBack) {
  Play();
  WaitForCustomers(1);
  Put(2, 0, "soup", 2);
  Drag(2, 0, DropTarget::AtCounter(0));
  EXPECT_EQ(rejected_.size(), 1u);
  ASSERT_NE(DishAt(2, 0), nullptr);
  EXPECT_TRUE(Grid().ServedDishes().empty());
}

TEST_F(BoardTest, AnOrderOfTwoEqualDishesNeedsBoth) {
  event_.levels.levels[0].customerCount = {1, 1};
  // A single entry is the only choice of the draw, so the one customer is sure to order two
  // dishes.
  event_.levels.levels[0].orderCountProbability = {{2, 100}};
  Play();
  WaitForCustomers(1);
  const auto& customer = *play_->Customers().Customers().front();
  // Both entries of the order are the same soup. Serving must strike one match per dish: the order
  // goes 2, 1, 0, and a removal of every equal entry would empty it on the first drop.
  ASSERT_EQ(customer.PendingOrder().size(), 2u);
  Put(2, 0, "soup", 1);
  Put(2, 1, "soup", 1);
  Drag(2, 0, DropTarget::AtCounter(0));
  EXPECT_EQ(customer.PendingOrder().size(), 1u);
  EXPECT_FALSE(customer.IsLeaving());
  Drag(2, 1, DropTarget::AtCounter(0));
  EXPECT_TRUE(customer.IsLeaving()) << "the second completes the order";
}

// The target of a double tap is chosen when the tap is made, but the serving happens at landing.
// Between the two the dish is neither on offer to the player nor accepted by the customer, and
// each of these states is checked in turn.
TEST_F(BoardTest, ADoubleTapGoesToTheLeastPatientCustomerAfterItsFlight) {
  Play();
  WaitForCustomers(1);
  // Three seconds before the wait for the second customer let the first one's patience run down,
  // so that the two timers differ and there is a clear least patient customer.
  Run(3);
  WaitForCustomers(2);
  const auto& customers = play_->Customers().Customers();
  // The expected customer is worked out from the timers and not assumed to be the first to arrive,
  // since patience decides and not the order of arrival.
  const int lessPatient = customers[0]->PatientTimer() < customers[1]->PatientTimer() ? 0 : 1;
  const auto* expected = customers[static_cast<size_t>(lessPatient)].get();
  Put(2, 0, "soup", 1);
  DoubleTap(2, 0);
  ASSERT_EQ(Grid().Flights().size(), 1u);
  EXPECT_EQ(Grid().Flights()[0].counter, expected->SlotId);
  EXPECT_FALSE(DishAt(2, 0)->isInteractionAllowed) << "a flying dish takes no input";
  EXPECT_TRUE(accepted_.empty()) << "served only when the flight lands";
  // The flight lasts a quarter of a second. Two frames of 0.125 add up to exactly 0.25 in binary
  // floating point, so the first must leave the dish in the air and the second must land it.
  play_->Frame(0.125f);
  EXPECT_TRUE(accepted_.empty());
  play_->Frame(0.125f);
  ASSERT_EQ(accepted_.size(), 1u);
  EXPECT_TRUE(expected->PendingOrder().empty());
}

// Covers two ways to find no taker: no customer at all, and a customer whose order lacks the dish.
// In both the refusal is immediate, with no flight, and the dish keeps its cell and its input.
TEST_F(BoardTest, ADoubleTapNoOneWantsStaysInItsCell) {
  Play();
  Put(2, 0, "soup", 1);
  DoubleTap(2, 0);
  EXPECT_EQ(rejected_.size(), 1u) << "no customer yet";
  WaitForCustomers(1);
  // The soup from the first try still holds its cell, so the cake goes into the next one.
  Put(2, 1, "cake", 1);
  DoubleTap(2, 1);
  EXPECT_EQ(rejected_.size(), 2u) << "no customer wants cake";
  EXPECT_TRUE(Grid().Flights().empty());
  ASSERT_NE(DishAt(2, 1), nullptr);
  EXPECT_TRUE(DishAt(2, 1)->isInteractionAllowed);
}

TEST_F(BoardTest, ADishRefusedAfterItsFlightReturnsAndCanBeTouchedAgain) {
  // A target of three keeps the level running after the first serving, and one customer at a time
  // leaves nobody else waiting for the flying soup.
  event_.levels.levels[0].customerCount = {3, 3};
  event_.levels.levels[0].maxDishCount = 3;
  event_.maxCustomerAtTime = 1;
  Play();
  WaitForCustomers(1);
  Put(2, 0, "soup", 1);
  Put(2, 1, "soup", 1);
  DoubleTap(2, 0);
  ASSERT_EQ(Grid().Flights().size(), 1u);
  // The customer is served by another dish while the first one flies.
  Drag(2, 1, DropTarget::AtCounter(0));
  Run(0.25f);
  ASSERT_EQ(rejected_.size(), 1u);
  DishItem* back = DishAt(2, 0);
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->isInteractionAllowed);
  EXPECT_TRUE(Grid().ServedDishes().empty());
  // Starting a drag proves the release in practice: a dish whose flag or flight had not been
  // cleared would refuse to be picked up.
  EXPECT_TRUE(Grid().BeginDrag(*back));
}

// With a target of two, one served and one lost customer account for everybody, so the level has
// to be decided. It is a fail although the loss limit was not set here, and a failed level must
// leave the progression as it was.
TEST_F(BoardTest, ACustomerOutOfPatienceLeavesLostAndOneLossFailsTheLevel) {
  Play();
  WaitForCustomers(2);
  Put(2, 0, "soup", 1);
  Drag(2, 0, DropTarget::AtCounter(1));
  Run(25);
  ASSERT_GE(exited_.size(), 2u);
  // The lost customer is found by its open order and not by its place in the list, as a served one
  // leaves with nothing pending.
  const auto lost = std::find_if(exited_.begin(), exited_.end(), [](auto& e) { return e.PendingOrder > 0; });
  ASSERT_NE(lost, exited_.end());
  EXPECT_EQ(lost->PendingOrder, 1);
  const std::vector<std::string> exitThenFailed = {"exit", "exit", "failed"};
  EXPECT_EQ(order_, exitThenFailed) << "the lost customer's exit comes before its failure";
  ASSERT_EQ(failed_.size(), 1u);
  EXPECT_TRUE(finished_.empty()) << "one served and one lost is no win";
  // One served customer at 5 tokens. The amount is reported with the fail while the balance stays
  // 0, the next level stays 1 and nothing is saved.
  EXPECT_EQ(failed_[0].EarnedToken, 5) << "the fail shows the tokens";
  EXPECT_EQ(progression_.GetCurrentEventProgression()->token, 0) << "but never adds them";
  EXPECT_EQ(progression_.GetCurrentEventProgression()->nextLevel, 1);
  EXPECT_TRUE(saves_.empty());
}

// One loss reaches the limit of 1, so the other two customers of the target never enter. The first
// test of the suite has the opposite setting, a limit that can't be reached.
TEST_F(BoardTest, TheLossLimitEndsTheLevelAtOnce) {
  event_.levels.levels[0].customerCount = {3, 3};
  event_.levels.levels[0].maxDishCount = 3;
  event_.levels.levels[0].fullyUnservedCustomerToLoose = 1;
  event_.maxCustomerAtTime = 1;
  Play();
  Run(24);
  EXPECT_EQ(failed_.size(), 1u) << "the first lost customer ends a level of three";
  EXPECT_EQ(entered_.size(), 1u);
}

TEST_F(BoardTest, AStoppedClockFreezesPatience) {
  Play();
  WaitForCustomers(1);
  const auto& customer = *play_->Customers().Customers().front();
  const float before = customer.PatientTimer();
  play_->Timer().StopTimer();
  // A minute is far longer than the patience of an unserved customer, who is lost within 25
  // seconds in the tests above. Any leak of time past the stopped clock would show as an exit.
  Run(60);
  EXPECT_FLOAT_EQ(customer.PatientTimer(), before);
  EXPECT_TRUE(exited_.empty());
  play_->Timer().StartTimer();
  Run(1);
  // The clock goes on from the value it stopped at: after one second exactly one second is
  // missing, with no catching up for the minute in between.
  EXPECT_FLOAT_EQ(customer.PatientTimer(), before - 1);
}

// The level's only customer is lost, the revive is asked for instead of a fail, and the continued
// level must be won by the added customers alone. The test fires the two signals itself, so no
// offer screen takes part.
TEST_F(BoardTest, ARevivedLevelForgetsItsLossAndNeedsOneMoreResultPerAddedCustomerButOne) {
  event_.levels.levels[0].customerCount = {1, 1};
  Play([](MergeGamePlay::Setup& s) {
    s.kitchen.reviveActive = true;
    // The number of added customers is held in both the kitchen's and the customers' settings. One
    // counts the results needed, the other sends the arrivals, so the two must agree.
    s.kitchen.customersToBeAdded = 2;
    s.customers.customersToBeAdded = 2;
  });
  Run(25);
  ASSERT_EQ(reviveAsked_.size(), 1u);
  EXPECT_EQ(reviveAsked_[0].customerLostCount, 1);
  EXPECT_TRUE(failed_.empty()) << "the board waits for the revive";
  EXPECT_EQ(entered_.size(), 1u);

  Hub::Me().Fire(Kitchen::Signals::ContinueLevelGamePlaySignal{});
  Hub::Me().Fire(Kitchen::Signals::RefillPatientMeterAndAddCustomerSignal{});
  // The target was 1 and the lost customer's place is taken by one of the added two, hence 1 + 2 -
  // 1 = 2 servings. With the loss count back at 0, both newcomers are needed for the win.
  EXPECT_EQ(play_->Kitchen().MaxCustomerToServe(), 2) << "1 + customersToBeAdded - 1";
  EXPECT_EQ(score_.totalCustomer, 2);
  EXPECT_EQ(play_->Kitchen().Lost(), 0);
  // Both added customers come and are served.
  for (int served = 0; served < 2; ++served) {
    WaitForCustomers(1);
    Put(2, 0, "soup", 1);
    // The counter is read from the waiting customer, so the loop holds wherever the newcomer sits
    // down.
    Drag(2, 0, DropTarget::AtCounter(play_->Customers().Customers().front()->SlotId));
    Run(1);
  }
  // One customer lost before the revive plus the two added after it.
  EXPECT_EQ(entered_.size(), 3u);
  EXPECT_EQ(finished_.size(), 1u) << "the loss before the revive no longer counts";
}

}  // namespace
}  // namespace Corvane::Modules::MergeEvent::testing_board

namespace Corvane::Modules::MergeEvent::testing_board {
namespace {

// The multiplier applies only when the deal is active, the event has an extension time other than
// 0 and the multiplier itself is not 0. One case meets all three, 5 x 3 = 15, and each of the
// others breaks one and stays at 5.
TEST_F(BoardTest, TheExtensionDealMultipliesAWonLevelsTokensOnceTheEventWasExtended) {
  struct Case {
    const char* what;
    bool dealActive;
    int64_t extendedOn;
    int multiplier;
    int64_t earned;
  };
  const Case cases[] = {
      {"extended, times 3", true, 100, 3, 15},
      {"a multiplier of 0 changes nothing", true, 100, 0, 5},
      {"not extended", true, 0, 3, 5},
      {"the deal off", false, 100, 3, 5},
  };
  event_.levels.levels[0].customerCount = {1, 1};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The fixture is shared by all cases. The win of the last case moved the progression on to
    // level 2, so the level is set back and the recorded finishes are cleared before the next.
    finished_.clear();
    progression_.GetCurrentEventProgression()->nextLevel = 1;
    progression_.GetCurrentEventProgression()->eventExtendedOn = c.extendedOn;
    MergeEventLiveOpsInfo core;
    ExtensionDealLiveOpsInfo deal;
    deal.isActive = c.dealActive;
    deal.tokenMultiplier = c.multiplier;
    Play([&](MergeGamePlay::Setup& s) { s.kitchen = KitchenSettingsOf(core, deal, true); });
    WaitForCustomers(1);
    Put(2, 0, "soup", 1);
    Drag(2, 0, DropTarget::AtCounter(0));
    Run(1);
    ASSERT_EQ(finished_.size(), 1u);
    EXPECT_EQ(finished_[0].EarnedToken, c.earned);
    // The score has to carry the multiplied amount as well, or it would disagree with the finish
    // signal.
    EXPECT_EQ(score_.tokenEarned, c.earned);
  }
}

// The same lost level as in the revive test, but with settings built from the event's own
// defaults, so the loss goes straight to the fail.
TEST_F(BoardTest, WithTheReviveSwitchedOffALossFailsTheLevel) {
  event_.levels.levels[0].customerCount = {1, 1};
  MergeEventLiveOpsInfo core;  // the kill switch is on by default
  Play([&](MergeGamePlay::Setup& s) { s.kitchen = KitchenSettingsOf(core, {}, true); });
  Run(25);
  EXPECT_TRUE(reviveAsked_.empty());
  EXPECT_EQ(failed_.size(), 1u);
}

}  // namespace
}  // namespace Corvane::Modules::MergeEvent::testing_board

namespace Corvane::Modules::MergeEvent::testing_board {
namespace {

TEST_F(BoardTest, CustomerTypesTheirLooksAndTheIndecisiveLateOrder) {
  event_.customerProbability = {{CustomerTypes::Indecisive, 1}};
  // The added wait time has equal ends, so this type's patience is exactly 30 and can be told from
  // that of the regular customers.
  event_.levels.levels[0].customerWaitTime.push_back({CustomerTypes::Indecisive, {30, 30}, 1.0f, 0});
  Play([](MergeGamePlay::Setup& s) {
    // The entry's own 9 tokens win over the level's amount. The regular entry beside it must not
    // be picked, as the probabilities name only the indecisive type.
    s.customers.customers = {{CustomerTypes::Regular, true, "Chef", 0}, {CustomerTypes::Indecisive, true, "Ponder", 9}};
  });
  WaitForCustomers(1);
  const auto& customer = *play_->Customers().Customers().front();
  EXPECT_EQ(customer.CustomerType, CustomerTypes::Indecisive);
  EXPECT_EQ(customer.look, "Ponder");
  EXPECT_EQ(customer.Token, 9) << "the entry's own tokens";
  EXPECT_FLOAT_EQ(customer.FullPatience(), 30) << "its type's wait time";
  EXPECT_TRUE(customer.PendingOrder().empty()) << "it makes up its mind first";
  // After 1.75 seconds the shortest delay of 2 has not passed. The next 3.5 bring the total to
  // 5.25, past the longest delay of 5, so both checks hold whatever delay was drawn.
  Run(1.75f);
  EXPECT_TRUE(customer.PendingOrder().empty());
  Run(3.5f);
  EXPECT_EQ(customer.PendingOrder().size(), 1u) << "within 2 to 5 seconds";
}

// The draw can only give the royal type, whose entry is switched off. The customer then takes
// everything from the regular entry, and since that entry has 0 tokens the level's 5 apply.
TEST_F(BoardTest, ATypeNotAllowedComesAsARegular) {
  event_.customerProbability = {{CustomerTypes::Royal, 1}};
  Play([](MergeGamePlay::Setup& s) {
    s.customers.customers = {{CustomerTypes::Regular, true, "Chef", 0}, {CustomerTypes::Royal, false, "Crown", 50}};
  });
  WaitForCustomers(1);
  const auto& customer = *play_->Customers().Customers().front();
  EXPECT_EQ(customer.CustomerType, CustomerTypes::Regular);
  EXPECT_EQ(customer.look, "Chef");
  EXPECT_EQ(customer.Token, 5) << "the level's tokens per customer";
}

}  // namespace
}  // namespace Corvane::Modules::MergeEvent::testing_board

namespace Corvane::Modules::MergeEvent::testing_board {
namespace {

// Runs the same scripted level twice, with the board's tutorial held back and with it allowed.
// When held, an ordinary customer must come and the script must not mark the tutorial as running.
TEST_F(BoardTest, ALevelsTutorialScriptWaitsForTheBoardsSteps) {
  LevelFtueInfo script;
  script.levelNo = 1;
  script.isActive = true;
  script.maxCustomerAtTime = 1;
  script.ftueSteps.resize(2);
  script.Customers = {{CustomerTypes::Regular, {{"cake", 0}}}};
  for (bool run : {false, true}) {
    SCOPED_TRACE(run ? "run" : "held");
    progression_.isFtueRunning = false;
    // The game keeps a plain pointer to the level manager, so it has to go before the manager is
    // replaced.
    play_.reset();
    levels_ = std::make_unique<LevelManager>(event_, progression_, std::vector<LevelFtueInfo>{script},
                                             [this](bool cloud) { saves_.push_back(cloud); });
    // The game is set up by hand because it must use the level manager that was built with the
    // script.
    MergeGamePlay::Setup setup;
    setup.levels = levels_.get();
    setup.score = &score_;
    setup.grid.catalogue = SmallCatalogue();
    setup.customers.runLevelTutorial = run;
    play_ = std::make_unique<MergeGamePlay>(std::move(setup));
    play_->StartGame();
    play_->Frame(kFrame);
    play_->Frame(kFrame);
    EXPECT_EQ(progression_.isFtueRunning, run);
    // The scripted customer is there after the two frames; an ordinary one has its spawn gap to
    // wait for.
    if (!run) WaitForCustomers(1);
    ASSERT_FALSE(play_->Customers().Customers().empty());
    const Dish cake{"cake", 0};
    const auto& order = play_->Customers().Customers().front()->PendingOrder();
    // One check serves both rounds: the order equals the script's cake exactly when the script
    // runs.
    EXPECT_EQ(order == std::vector<Dish>{cake}, run) << "the script's customer and order only when it runs";
  }
}

}  // namespace
}  // namespace Corvane::Modules::MergeEvent::testing_board
