/*
 * Builds a small, predictable merge level and drives it frame by frame for the board tests. Play()
 * assembles the level manager and the game from the fixture's fields, so a test changes event_ or
 * the energy fields before calling it, then taps, drags and runs time through the helpers. Signals
 * published meanwhile are copied into vectors for the test to inspect. A second Play() gives a new
 * board but keeps the recordings and the energy balance, so tests that loop over cases clear or
 * set those themselves.
 */
#pragma once
// A small merge event for board tests: one level on a 3 x 4 board with the
// basket at 0_0, dishes "soup" and "cake" with pictures for levels 0 to 3,
// regular customers only, and a recorder of the level's signals.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/signals/SignalManager.h"
#include "events/merge/board/MergeGamePlay.h"

namespace Corvane::Modules::MergeEvent::testing_board {

using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

// An eighth of a second is exact in binary floating point, so frame times add up without drift: 8
// frames make exactly 1 second.
inline constexpr float kFrame = 0.125f;

inline EventMeta SmallEvent() {
  EventMeta event;
  event.id = 7;
  event.gridSize = {3, 4};
  event.groceryBasketLocation = {0, 0};
  event.tokenPerCustomer = 5;
  event.maxCustomerAtTime = 2;
  // The pairs with equal ends here and below, such as {1, 1}, {2, 2} and {20, 20}, leave a draw
  // between them a single outcome, which keeps timings repeatable.
  event.customerSpawnInterval = {1, 1};
  event.customerProbability = {{CustomerTypes::Regular, 1}};
  event.generationProbability = {100, 0};
  Level level;
  level.levelNo = 1;
  level.customerCount = {2, 2};
  level.fullyUnservedCustomerToLoose = 3;
  level.customerWaitTime = {{CustomerTypes::Regular, {20, 20}, 1.0f, 0}};
  level.maxDishCount = 2;
  level.orderCountProbability = {{1, 100}};
  level.askProbability = {};
  DishProbability soup;
  soup.id = "soup";
  soup.level = 1;
  soup.probability = 100;
  level.askProbability.push_back(soup);
  event.levels.levels.push_back(level);
  // Copied after the first level is complete, so the second differs from it in nothing but its
  // number.
  Level second = level;
  second.levelNo = 2;
  event.levels.levels.push_back(second);
  return event;
}

inline DishCatalogue SmallCatalogue() {
  DishCatalogue catalogue;
  for (const char* id : {"soup", "cake"}) {
    DishCatalogueEntry entry;
    entry.id = id;
    // Level 3 is the last one with a picture, which makes a level 3 dish the top of its kind: two
    // of them cannot merge.
    for (int level = 0; level <= 3; ++level)
      entry.dishLevels.push_back({level, std::string(id) + std::to_string(level)});
    catalogue.spritesData.push_back(entry);
  }
  return catalogue;
}

class BoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Hub::ResetForTests();
    // The id has to match the one SmallEvent() sets.
    progression_.AddNewEvent(7, {}, {});
    Record<Kitchen::Signals::TextToolTipSignal>(tips_);
    Record<Foods::Signals::DishRejectedSignal>(rejected_);
    Record<Foods::Signals::DishAcceptedSignal>(accepted_);
    Record<Customers::Signals::CustomerEnterSignal>(entered_);
    Record<Customers::Signals::CustomerExitSignal>(exited_);
    Record<Kitchen::Signals::LevelFinishSignal>(finished_);
    Record<Kitchen::Signals::LevelFailSignal>(failed_);
    Record<Kitchen::Signals::DontDestroyGamePlaySignal>(reviveAsked_);
    Record<Foods::Signals::EnergyConsumptionSignal>(energySpent_);
    // order_ notes failures and exits in one list, so a test can tell which of the two came first.
    Hub::Me().SubscribeSignal<Customers::Signals::CustomerFailedSignal>(
        engine::Delegate<>([this] { order_.push_back("failed"); }));
  }
  void TearDown() override {
    // The game holds a raw pointer to the level manager, so it is destroyed first.
    play_.reset();
    levels_.reset();
    Hub::ResetForTests();
  }

  template <class T>
  void Record(std::vector<T>& into) {
    // The delegate keeps a reference to the vector, so the vector must outlive the subscription.
    // The recorders are fixture members, and TearDown resets the hub before they are destroyed.
    Hub::Me().SubscribeSignal<T>(engine::Delegate<const T&>([this, &into](const T& s) {
      into.push_back(s);
      if constexpr (std::is_same_v<T, Customers::Signals::CustomerExitSignal>) order_.push_back("exit");
    }));
  }

  // Makes the level's play; `change` adjusts the setup first.
  MergeGamePlay& Play(std::function<void(MergeGamePlay::Setup&)> change = {}) {
    levels_ = std::make_unique<LevelManager>(event_, progression_, std::vector<LevelFtueInfo>{},
                                             [this](bool cloud) { saves_.push_back(cloud); });
    MergeGamePlay::Setup setup;
    setup.levels = levels_.get();
    setup.score = &score_;
    setup.grid.catalogue = SmallCatalogue();
    // A wallet made of callbacks over the fixture's fields, in this order: is energy on, the cost
    // of a dish, can it be paid, pay, give back, open the store, read the balance.
    setup.energy = {[this] { return energyOn_; },
                    [] { return 1u; },
                    [this](uint32_t cost) { return energy_ >= cost; },
                    [this](uint32_t cost) {
                      // The balance is unsigned, so paying 1 from 0 would wrap to a huge number.
                      // The payment is refused and the balance left alone.
                      if (energy_ < cost) return false;
                      energy_ -= cost;
                      return true;
                    },
                    [this](uint32_t cost) { energy_ += cost; },
                    [this] { ++storeOpened_; },
                    [this] { return energy_; }};
    // Runs after the defaults are filled in, so a test can override any of them.
    if (change) change(setup);
    play_ = std::make_unique<MergeGamePlay>(std::move(setup));
    play_->StartGame();
    return *play_;
  }

  void Run(float seconds) {
    // The small tolerance stops a rounding error from adding a frame. Time moves in whole frames,
    // so Run(0.2f) plays two of them, 0.25 seconds.
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) play_->Frame(kFrame);
  }
  GridManager& Grid() { return play_->Grid(); }
  DishItem* Put(int row, int col, const std::string& id, int level) {
    // Places the dish directly, with no tap and no energy spent. The cell must exist, as the
    // pointer is dereferenced unchecked.
    return Grid().GenerateDishOnPlace(*Grid().GetCell(row, col), Dish{id, level});
  }
  DishItem* DishAt(int row, int col) {
    // Null for a place off the board, a free cell and the basket alike. The cast relies on the
    // IsGenerator() test before it.
    Cell* cell = Grid().GetCell(row, col);
    return cell && cell->item && !cell->item->IsGenerator() ? static_cast<DishItem*>(cell->item) : nullptr;
  }
  void Drag(int row, int col, DropTarget target) {
    DishItem* dish = DishAt(row, col);
    // A failed ASSERT leaves this helper, not the test that called it, which carries on with its
    // next line.
    ASSERT_NE(dish, nullptr) << "no dish at " << row << "_" << col;
    ASSERT_TRUE(Grid().BeginDrag(*dish));
    Grid().EndDrag(*dish, target);
  }
  void DoubleTap(int row, int col) {
    DishItem* dish = DishAt(row, col);
    ASSERT_NE(dish, nullptr);
    // Taps use their own clock, apart from the one Run() moves. The first call taps at 1.0 and
    // 1.2, the next at 2.0 and 2.2, so two calls in a row stay 0.8 seconds apart.
    now_ += 1.0f;
    Grid().Click(*dish, now_);
    Grid().Click(*dish, now_ + 0.2f);
  }
  // Waits until `n` customers stand at the counters.
  void WaitForCustomers(size_t n, float limit = 10) {
    for (float t = 0; t < limit && play_->Customers().Customers().size() < n; t += kFrame) play_->Frame(kFrame);
    ASSERT_GE(play_->Customers().Customers().size(), n);
  }

  EventMeta event_ = SmallEvent();
  Progression::Modals::MergeEventProgression progression_;
  std::unique_ptr<LevelManager> levels_;
  LevelScoreData score_;
  std::unique_ptr<MergeGamePlay> play_;
  bool energyOn_ = false;
  uint32_t energy_ = 0;
  int storeOpened_ = 0;
  float now_ = 0;
  std::vector<bool> saves_;
  std::vector<std::string> order_;
  std::vector<Kitchen::Signals::TextToolTipSignal> tips_;
  std::vector<Foods::Signals::DishRejectedSignal> rejected_;
  std::vector<Foods::Signals::DishAcceptedSignal> accepted_;
  std::vector<Customers::Signals::CustomerEnterSignal> entered_;
  std::vector<Customers::Signals::CustomerExitSignal> exited_;
  std::vector<Kitchen::Signals::LevelFinishSignal> finished_;
  std::vector<Kitchen::Signals::LevelFailSignal> failed_;
  std::vector<Kitchen::Signals::DontDestroyGamePlaySignal> reviveAsked_;
  std::vector<Foods::Signals::EnergyConsumptionSignal> energySpent_;
};

}  // namespace Corvane::Modules::MergeEvent::testing_board
