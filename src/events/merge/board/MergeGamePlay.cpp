/*
 * Builds the parts of one play, starts them with one signal and steps them each frame. The parts
 * share the level manager and the score passed in, which must outlive the play.
 */
#include "events/merge/board/MergeGamePlay.h"

#include "core/signals/SignalManager.h"

namespace Corvane::Modules::MergeEvent {

MergeGamePlay::MergeGamePlay(Setup setup) : levels_(setup.levels), score_(setup.score) {
  // One seed feeds both generators, customers first and board second; swapping the two draws would
  // change what a given seed plays.
  engine::RandomGenerator random(setup.seed);
  // The scorekeeper hears the level's start first, the board next, then the
  // customers (below) with the clock.
  customers_ = std::make_unique<CustomerManager>(*levels_, std::move(setup.counters), std::move(setup.customers),
                                                 engine::RandomGenerator(random.NextUInt()));
  grid_ = std::make_unique<GridManager>(*levels_, *customers_, std::move(setup.grid), std::move(setup.energy),
                                        engine::RandomGenerator(random.NextUInt()));
  kitchen_ = std::make_unique<KitchenManager>(*levels_, *grid_, timer_, *score_, setup.kitchen);
  tutorial_ = std::make_unique<BoardTutorial>(*levels_, *customers_);
  grid_->tutorial = tutorial_.get();
  Hub().SubscribeSignal(this, &MergeGamePlay::OnLevelStart);
  grid_->BuildLayout();
}

MergeGamePlay::~MergeGamePlay() {
  Hub().UnsubscribeSignal(this, &MergeGamePlay::OnLevelStart);
  // The board holds a raw pointer to the tutorial, so it is cleared before the tutorial goes. The
  // rest goes in reverse of construction, users before what they use.
  grid_->tutorial = nullptr;
  tutorial_.reset();
  kitchen_.reset();
  grid_.reset();
  customers_.reset();
}

void MergeGamePlay::StartGame() {
  if (started_) return;
  started_ = true;
  Hub().Fire(Kitchen::Signals::LevelStartSignal{});
}

void MergeGamePlay::OnLevelStart(const Kitchen::Signals::LevelStartSignal&) {
  customers_->PrepareDataForLevel();
  timer_.StartTimer();
}

void MergeGamePlay::Frame(float frameSeconds) {
  timer_.Advance(frameSeconds);
  // Read after Advance, so customers and board get this frame's game time. The kitchen takes
  // engine time, so its waits do not depend on the game clock.
  const float game = timer_.TimeDiff();
  customers_->Tick(game);
  grid_->Frame(game, frameSeconds);
  kitchen_->Tick(frameSeconds);
  tutorial_->Tick();
}

}  // namespace Corvane::Modules::MergeEvent
