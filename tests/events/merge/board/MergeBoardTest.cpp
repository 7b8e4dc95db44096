// The board of a merge level: its cells, the drop table (merge, swap,
// return), the basket's taps with and without energy, its automatic batches
// on the game clock, and perishing.

#include <gtest/gtest.h>

#include "BoardTestSupport.h"
#include "events/merge/board/PortLinks.h"

namespace Corvane::Modules::MergeEvent::testing_board {
namespace {

TEST_F(BoardTest, TheCellsRunRowByRowWithColoursOnTheDiagonals) {
  Play();
  const auto& cells = Grid().Cells();
  ASSERT_EQ(cells.size(), 12u);
  EXPECT_EQ(cells.front().name, "0_0");
  EXPECT_EQ(cells.back().name, "2_3");
  for (const Cell& cell : cells) {
    // Compares addresses, so GetCell has to return the stored cell itself and not a copy.
    EXPECT_EQ(&cell, Grid().GetCell(cell.RowIndex, cell.ColumnIndex));
    // Neighbours in a row or column differ and diagonals match: 0_0 gives 0, 0_1 and 1_0 give 1,
    // 1_1 gives 0 again.
    EXPECT_EQ(cell.colorIndex, (cell.RowIndex + cell.ColumnIndex) % 2) << cell.name;
  }
  ASSERT_NE(Grid().GetCell(0, 0)->item, nullptr);
  EXPECT_TRUE(Grid().GetCell(0, 0)->item->IsGenerator()) << "the basket stands in the event's cell";
}

TEST_F(BoardTest, TheDropTable) {
  // One drag from 1_0 with the board expected afterwards. An empty id stands for a free cell both
  // before and after.
  struct Case {
    const char* what;
    Dish dragged;  // at 1_0
    Dish other;    // at 1_1 (empty id: the cell stays free)
    DropTarget target;
    // Afterwards: the dish at 1_0 and at 1_1 (empty id: none).
    Dish at10, at11;
    int mergeFails;
  };
  const Dish none{};
  // In the top-level case the two dishes are identical, so the board looks the same after the
  // swap. The failure count of 1 is what shows that a merge was tried.
  const Case cases[] = {
      {"equal dishes merge one level up in the target cell",
       {"soup", 1},
       {"soup", 1},
       DropTarget::AtCell(1, 1),
       none,
       {"soup", 2},
       0},
      {"a top-level twin fails to merge and swaps",
       {"soup", 3},
       {"soup", 3},
       DropTarget::AtCell(1, 1),
       {"soup", 3},
       {"soup", 3},
       1},
      {"a different dish swaps", {"soup", 1}, {"cake", 1}, DropTarget::AtCell(1, 1), {"cake", 1}, {"soup", 1}, 0},
      {"a different level swaps", {"soup", 1}, {"soup", 2}, DropTarget::AtCell(1, 1), {"soup", 2}, {"soup", 1}, 0},
      {"its own cell leaves it in place",
       {"soup", 1},
       {"cake", 1},
       DropTarget::AtCell(1, 0),
       {"soup", 1},
       {"cake", 1},
       0},
      {"a free cell takes it", {"soup", 1}, none, DropTarget::AtCell(1, 1), none, {"soup", 1}, 0},
      {"the basket's cell sends it back", {"soup", 1}, none, DropTarget::AtCell(0, 0), {"soup", 1}, none, 0},
      {"a counter without a customer sends it back", {"soup", 1}, none, DropTarget::AtCounter(0), {"soup", 1}, none, 0},
      {"nothing under it sends it back", {"soup", 1}, none, DropTarget::Nothing(), {"soup", 1}, none, 0},
      {"off the board sends it back", {"soup", 1}, none, DropTarget::AtCell(5, 9), {"soup", 1}, none, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new game for each case, so the board holds the basket and nothing else before the dishes
    // are placed.
    Play();
    int fails = 0;
    // Set after Play(), because the grid belongs to the game just made. The callback refers to a
    // local of this loop pass.
    Grid().onMergeFail = [&](const DishItem&) { ++fails; };
    Put(1, 0, c.dragged.id, c.dragged.level);
    if (!c.other.id.empty()) Put(1, 1, c.other.id, c.other.level);
    Drag(1, 0, c.target);
    auto current = [&](int r, int col) { return DishAt(r, col) ? DishAt(r, col)->Current() : Dish{}; };
    EXPECT_EQ(current(1, 0), c.at10);
    EXPECT_EQ(current(1, 1), c.at11);
    EXPECT_EQ(fails, c.mergeFails);
    // Every dish names the cell that holds it, once.
    size_t held = 0;
    // Counts dishes by walking the cells and compares that with the grid's own list. A merge must
    // leave 1 in both and a swap 2, so a dish lost, left behind or held by two cells would make
    // the numbers differ.
    for (const Cell& cell : Grid().Cells())
      if (cell.item && !cell.item->IsGenerator()) {
        ++held;
        EXPECT_EQ(cell.item->RowIdx, cell.RowIndex);
        EXPECT_EQ(cell.item->ColumnIdx, cell.ColumnIndex);
      }
    EXPECT_EQ(held, Grid().Dishes().size());
    EXPECT_EQ(Grid().GetDishesFromTheGrid().size(), held);
  }
}

TEST_F(BoardTest, TheBasketsTapWithAndWithoutEnergy) {
  struct Case {
    const char* what;
    bool energyOn;
    uint32_t balance;
    bool boardFull;
    // Afterwards.
    size_t dishesMade;
    uint32_t balanceAfter;
    int storeOpened;
    size_t spentSignals;
    bool fullTip;
  };
  // The full board pays and is refunded, so the balance reads 3 before and after, and no
  // consumption signal is sent. With an empty wallet the tap stops earlier, at the store.
  const Case cases[] = {
      {"energy off: a free dish", false, 0, false, 1, 0, 0, 0, false},
      {"energy on: one unit for a dish", true, 3, false, 1, 2, 0, 1, false},
      {"no energy: the store opens, nothing made", true, 0, false, 0, 0, 1, 0, false},
      {"full board: the unit comes back and the tip shows", true, 3, true, 0, 3, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    energyOn_ = c.energyOn;
    energy_ = c.balance;
    // Play() does not clear the counters and recordings, so each case starts them afresh.
    storeOpened_ = 0;
    tips_.clear();
    energySpent_.clear();
    Play();
    if (c.boardFull)
      for (const Cell& cell : Grid().Cells())
        if (!cell.IsOccupied()) Put(cell.RowIndex, cell.ColumnIndex, "cake", 0);
    // Read after the filling, so the 11 filler dishes do not count as made by the tap.
    const size_t before = Grid().Dishes().size();
    Grid().Click(*Grid().Generator(), 1.0f);
    EXPECT_EQ(Grid().Dishes().size() - before, c.dishesMade);
    EXPECT_EQ(energy_, c.balanceAfter);
    EXPECT_EQ(storeOpened_, c.storeOpened);
    EXPECT_EQ(energySpent_.size(), c.spentSignals);
    // Searches for the key instead of counting tips, since other tips may have been recorded too.
    const bool fullTip =
        std::any_of(tips_.begin(), tips_.end(), [](auto& t) { return t.Key == "MergeEvent_BoardFull"; });
    EXPECT_EQ(fullTip, c.fullTip);
  }
}

TEST_F(BoardTest, TheBasketMakesOneLevelUnderTheAskedDish) {
  Play();
  // The basket chooses by what is being asked for, so a customer has to be present before the tap.
  // The order is soup 1, and one level under it is soup 0.
  WaitForCustomers(1);
  Grid().Click(*Grid().Generator(), 1.0f);
  ASSERT_EQ(Grid().Dishes().size(), 1u);
  EXPECT_EQ(Grid().Dishes().front()->Current(), (Dish{"soup", 0})) << "two of them merge into the asked soup 1";
}

TEST_F(BoardTest, AutomaticBatchesRunOnlyOnTheRunningGameClock) {
  // Two dishes every 5 seconds. Set before Play(), which builds the level from event_.
  event_.generationInfo = {5, 2};
  Play();
  Run(5.5f);
  EXPECT_EQ(Grid().Dishes().size(), 2u) << "two dishes after 5 seconds";
  play_->Timer().StopTimer();
  Run(20);
  EXPECT_EQ(Grid().Dishes().size(), 2u) << "a stopped clock (a dialog) makes none";
  play_->Timer().StartTimer();
  // The clock had reached 5.5 when it stopped, so 5 more seconds bring it to 10.5, past the second
  // batch at 10. Had the 20 stopped seconds counted, there would be more than 4 dishes.
  Run(5);
  EXPECT_EQ(Grid().Dishes().size(), 4u);
}

TEST_F(BoardTest, NoBatchesWithoutAnInterval) {
  // An interval of 0 switches the batches off; it does not mean a batch on every frame.
  event_.generationInfo = {0, 2};
  Play();
  Run(30);
  EXPECT_TRUE(Grid().Dishes().empty());
}

TEST_F(BoardTest, ADishPerishesAfterItsDelayAndCountdownAndAMergeRescuesIt) {
  // A delay of 10 seconds, then a countdown of 5, so an untouched dish lasts 15 seconds.
  event_.disappearInfo = {true, 10, {5, 5}};
  // The test runs for 25.375 seconds, longer than the usual 20 second wait, so the customers are
  // made patient enough not to leave during it.
  event_.levels.levels[0].customerWaitTime[0].waitTimeRange = {100, 100};
  Play();
  DishItem* left = Put(2, 0, "cake", 1);
  Put(2, 1, "cake", 1);
  // One frame short of the 10 second delay. The next two frames reach 10.125, and the countdown is
  // showing.
  Run(9.875f);
  EXPECT_FALSE(left->CountdownShown());
  Run(0.25f);
  EXPECT_TRUE(left->CountdownShown());
  EXPECT_FLOAT_EQ(left->CountdownLength(), 5);
  // A merge onto the counting dish restarts its delay.
  Drag(2, 1, DropTarget::AtCell(2, 0));
  // The same object is still in the target cell: the dish merged onto survives and goes up a
  // level, and the dragged one disappears.
  ASSERT_EQ(DishAt(2, 0), left);
  EXPECT_EQ(left->DishUpgradeLevel(), 2);
  EXPECT_FALSE(left->CountdownShown());
  // Counted from the merge, 14.75 seconds is just under the full 15, and the half second after it
  // ends at 15.25, past it.
  Run(14.75f);
  ASSERT_EQ(DishAt(2, 0), left) << "not gone before delay and countdown have passed";
  Run(0.5f);
  EXPECT_EQ(DishAt(2, 0), nullptr);
  EXPECT_TRUE(Grid().Dishes().empty());
  EXPECT_FALSE(Grid().GetCell(2, 0)->IsOccupied());
}

TEST_F(BoardTest, ADraggedDishHoldsItsPerishDelay) {
  event_.disappearInfo = {true, 2, {1, 1}};
  Play();
  DishItem* dish = Put(2, 2, "cake", 0);
  // Picked up before any frame has run, so none of the 2 second delay has been used. Held for 5
  // seconds it still shows no countdown, and 2.25 seconds after the drop it does.
  ASSERT_TRUE(Grid().BeginDrag(*dish));
  Run(5);
  EXPECT_FALSE(dish->CountdownShown());
  Grid().EndDrag(*dish, DropTarget::Nothing());
  Run(2.25f);
  EXPECT_TRUE(dish->CountdownShown());
}

}  // namespace
}  // namespace Corvane::Modules::MergeEvent::testing_board

namespace Corvane::Modules::MergeEvent::testing_board {
namespace {

TEST_F(BoardTest, TheEventsCatalogueMergesEachAskedKindUpToItsHighestAskedLevel) {
  // Soup is asked at level 2 here and at level 1 in the next level, and the higher one counts: the
  // catalogue knows soup 0 to 2 and cake 0 to 1. Bread is not asked for, so even its level 0 is
  // unknown.
  event_.levels.levels[0].askProbability = {{{"soup", 2}, 50}, {{"cake", 1}, 50}};
  event_.levels.levels[1].askProbability = {{{"soup", 1}, 100}};
  const DishCatalogue catalogue = DishCatalogueOf(event_);
  struct Case {
    const char* id;
    int level;
    bool known;
  };
  for (const Case c : {Case{"soup", 0, true}, Case{"soup", 2, true}, Case{"soup", 3, false}, Case{"cake", 1, true},
                       Case{"cake", 2, false}, Case{"bread", 0, false}}) {
    SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.level));
    EXPECT_EQ(catalogue.GetSpriteForDishLevel(c.id, c.level) != nullptr, c.known);
  }
  DishItem soup({"soup", 0}, {}, 0);
  // The first upgrade brings the new item to level 0 and the next two to levels 1 and 2, so three
  // calls succeed. The fourth is refused and leaves the level at 2.
  for (int level = 0; level <= 2; ++level) EXPECT_TRUE(soup.UpgradeItem(catalogue)) << "made, then merged to " << level;
  EXPECT_FALSE(soup.UpgradeItem(catalogue)) << "as far as the event asks";
  EXPECT_EQ(soup.DishUpgradeLevel(), 2);
}

TEST_F(BoardTest, TheEventsWalletPaysTheBasketAndGetsItsUnitBackFromAFullBoard) {
  EnergySystem::Modals::EnergyData wallet;
  wallet.balance = 5;
  EnergySystem::LiveOps::LiveOpsSettings settings;
  settings.isActive = true;
  settings.max = 5;
  settings.consumption = 1;
  // The clock returns the same moment on every call, so no time passes for the handler and the
  // balances below change through the taps and the test's own assignment.
  EnergySystem::Handlers::EnergyHandler handler(
      wallet, settings, [] { return int64_t{1'800'000'000}; }, [](bool) {});
  // Replaces the fixture's callbacks with the real handler's, so energyOn_ and energy_ play no
  // part here. The store counter is still the fixture's.
  Play([&](MergeGamePlay::Setup& s) { s.energy = EnergyOf(&handler, settings, [this] { ++storeOpened_; }); });
  Grid().Click(*Grid().Generator(), 1.0f);
  EXPECT_EQ(wallet.balance, 4u);
  ASSERT_EQ(Grid().Dishes().size(), 1u);
  // The basket and the dish just made take 2 of the 12 cells, and this fills the other 10.
  for (const Cell& cell : Grid().Cells())
    if (!cell.IsOccupied()) Put(cell.RowIndex, cell.ColumnIndex, "cake", 0);
  Grid().Click(*Grid().Generator(), 2.0f);
  EXPECT_EQ(wallet.balance, 4u) << "the full board's tap gave its unit back";
  // Emptied directly in the wallet the handler was given. The next tap finds nothing to pay with
  // and opens the store.
  wallet.balance = 0;
  Grid().Click(*Grid().Generator(), 3.0f);
  EXPECT_EQ(storeOpened_, 1);
  EXPECT_EQ(wallet.balance, 0u) << "never below 0";
}

}  // namespace
}  // namespace Corvane::Modules::MergeEvent::testing_board
