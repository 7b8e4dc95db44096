/*
 * Leads the player through a level's scripted lesson, one step at a time. The entry of customer 0
 * starts it, Advance shows the current step, and a matching tap, press, merge or accepted dish
 * reaches Complete, after which Tick brings the next step. The step in progress, step_, also
 * decides what the Allows methods let through; with none set, they allow everything. The installed
 * chain is shared by all instances.
 */
#include "events/merge/board/BoardTutorial.h"

#include <utility>

#include "core/signals/SignalManager.h"
#include "engine/core/Log.h"
#include "events/merge/board/Customers.h"
#include "events/merge/board/Dishes.h"
#include "events/merge/board/GridManager.h"
#include "events/merge/board/LevelManager.h"

namespace Corvane::Modules::MergeEvent {
namespace {

TutorialChain& Chain() {
  static TutorialChain chain;
  return chain;
}

bool IsServeStep(Interaction i) {
  return i == Interaction::DoubleTapCell || i == Interaction::DoubleTapOrDrag || i == Interaction::DragToCounter;
}

}  // namespace

void InstallTutorialChain(TutorialChain chain) { Chain() = std::move(chain); }

// With no gamePlayStep installed there is nothing to wait for, so the answer is true.
bool TutorialChainAtTheBoard() { return !Chain().gamePlayStep || Chain().gamePlayStep() != nullptr; }

BoardTutorial::BoardTutorial(LevelManager& levels, CustomerManager& customers)
    : levels_(&levels), customers_(&customers) {
  Hub().SubscribeSignal(this, &BoardTutorial::OnCustomerEnter);
  Hub().SubscribeSignal(this, &BoardTutorial::OnAccepted);
}

BoardTutorial::~BoardTutorial() {
  Hub().UnsubscribeSignal(this, &BoardTutorial::OnCustomerEnter);
  Hub().UnsubscribeSignal(this, &BoardTutorial::OnAccepted);
}

void BoardTutorial::OnCustomerEnter(const Customers::Signals::CustomerEnterSignal& signal) {
  // running_ keeps a second entry of customer 0 from setting the lesson back to its first step.
  if (signal.CustomerId != 0 || running_ || !levels_->EventProgression().isFtueRunning) return;
  if (!levels_->levelFtueInfo()) return;
  running_ = true;
  levels_->EventProgression().completedGPFtueStepId = 0;
  Advance();
}

void BoardTutorial::Advance() {
  // A step still in progress blocks the advance, so only Complete makes room for the next one.
  if (!running_ || step_) return;
  const auto& chain = Chain();
  const RootFtueStep* root = chain.gamePlayStep ? chain.gamePlayStep() : nullptr;
  if (chain.gamePlayStep && !root) return;
  const LevelFtueInfo* script = levels_->levelFtueInfo();
  auto& progression = levels_->EventProgression();
  // The completed count doubles as the index of the next step: in a script of three, 0 to 2 are
  // still to play and 3 ends the lesson. The end is saved at once.
  if (!script || progression.completedGPFtueStepId >= script->ftueSteps.size()) {
    running_ = false;
    ++progression.completedFtueId;
    progression.isFtueRunning = false;
    customers_->SetFtueRunning(false);
    levels_->Save(false);
    engine::Log::Write(engine::LogType::Log, "[Merge-Event] The level's lesson is done");
    return;
  }
  const LevelFtueStep* step = levels_->GetFtueStep();
  if (!step) return;
  // An energy step is passed over without being shown while energy is not active. step_ is set
  // first because Complete does nothing without it.
  if (step->feature == "EnergySystem" && !(chain.energyActive && chain.energyActive())) {
    step_ = step;
    Complete();
    return;
  }
  step_ = step;
  customers_->SetFtueRunning(true);
  const bool tapToContinue = (root && root->showTapToContinue) || step->interactionType == Interaction::TanAnyWhere;
  if (show) show(*step, tapToContinue);
  // A step that asks for nothing ends as it shows.
  if (step->interactionType == Interaction::None) Complete();
}

void BoardTutorial::Complete() {
  if (!step_) return;
  // Cleared before hide is called, so a call back into Complete from there returns at once.
  step_ = nullptr;
  if (hide) hide();
  levels_->IncreaseFtueStepForLevel();
  // The next step waits for Tick, so the input that ended this step cannot also end the one after
  // it.
  advanceNextFrame_ = true;
}

void BoardTutorial::Tick() {
  if (!advanceNextFrame_) return;
  advanceNextFrame_ = false;
  Advance();
}

bool BoardTutorial::AtClickCell(const CellItem& item) const {
  return step_ && item.RowIdx == step_->clickCell.row && item.ColumnIdx == step_->clickCell.column;
}

bool BoardTutorial::AllowsTap(const CellItem& item) const {
  if (!step_) return true;
  switch (step_->interactionType) {
    case Interaction::TapOnCell:
      // Any generator will do for this step, not just the one at clickCell; Tapped completes it by
      // the same rule.
      return item.IsGenerator() || AtClickCell(item);
    case Interaction::DoubleTapCell:
    case Interaction::DoubleTapOrDrag:
      return !item.IsGenerator() && AtClickCell(item);
    default:
      return false;
  }
}

bool BoardTutorial::AllowsDrag(const CellItem& item) const {
  if (!step_) return true;
  switch (step_->interactionType) {
    case Interaction::DragToCell:
    case Interaction::DragToCounter:
    case Interaction::DoubleTapOrDrag:
      return AtClickCell(item);
    default:
      return false;
  }
}

bool BoardTutorial::AllowsDrop(const DropTarget& target) const {
  if (!step_) return true;
  const RowColPosition& end = step_->dragEndCell;
  const bool onEndCell = target.kind == DropTarget::Kind::Cell && target.row == end.row && target.column == end.column;
  // For a counter, the end cell's row holds the counter number. With an end cell of row 2, column
  // 0, DoubleTapOrDrag accepts either cell (2, 0) or counter 2.
  const bool onEndCounter = target.kind == DropTarget::Kind::Counter && target.counter == end.row;
  switch (step_->interactionType) {
    case Interaction::DragToCell:
      return onEndCell;
    case Interaction::DragToCounter:
      return onEndCounter;
    case Interaction::DoubleTapOrDrag:
      return onEndCell || onEndCounter;
    default:
      return false;
  }
}

void BoardTutorial::Tapped(const CellItem& item) {
  if (step_ && step_->interactionType == Interaction::TapOnCell && (item.IsGenerator() || AtClickCell(item)))
    Complete();
}

void BoardTutorial::Merged() {
  // Which dishes merged is not checked here; AllowsDrag and AllowsDrop are what tie the step to
  // its cells.
  if (step_ && step_->interactionType == Interaction::DragToCell) Complete();
}

void BoardTutorial::Pressed() {
  if (step_ && step_->interactionType == Interaction::TanAnyWhere) Complete();
}

void BoardTutorial::OnAccepted(const Foods::Signals::DishAcceptedSignal&) {
  if (step_ && IsServeStep(step_->interactionType)) Complete();
}

}  // namespace Corvane::Modules::MergeEvent
