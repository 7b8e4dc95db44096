#pragma once
// A level's lesson on the board: the steps of the level's tutorial script,
// shown one at a time while the event's tutorial chain stands at the board's
// step. It starts when the level's first customer walks up (from the
// script's first step, so a restarted level teaches again from the start),
// asks the screen to show each step (`show`: the screen points at the step's
// cell, counter or named object) and lets only the taught gesture through:
//   - TapOnCell: a tap on the step's cell or the basket;
//   - DoubleTapCell: a double tap on the step's cell, which serves it;
//   - DragToCell: a drag from the step's cell onto its end cell, a merge;
//   - DragToCounter: a drag from the step's cell onto the end counter
//     (the end cell's row), a serve;
//   - DoubleTapOrDrag: either of the two serves;
//   - TanAnyWhere: a press anywhere, nothing on the board.
// A step ends when its gesture is done (a tap passed, a merge made, a serve
// accepted); the next shows a frame later. Once the steps are used up the
// chain moves on by one, the tutorial flag drops (patience and the basket
// run as usual) and the progression is saved on the device. A level whose
// script is done plays as a normal level.

#include <functional>

#include "events/merge/board/BoardSignals.h"
#include "events/merge/data/EventCoreData.h"

namespace Corvane::Modules::MergeEvent {

class LevelManager;
class CustomerManager;
class CellItem;
struct DropTarget;

// What the board's lesson asks of the event's tutorial chain; the event's
// scene installs it. With none installed the board stands alone and a
// level's script runs whenever the level has one.
struct TutorialChain {
  // The chain's step for the level's board once the chain has reached it.
  std::function<const RootFtueStep*()> gamePlayStep;
  // Whether the energy system is on (a step about energy is passed without it).
  std::function<bool()> energyActive;
};
void InstallTutorialChain(TutorialChain chain);
// Whether a level's script may run now: the chain is at the board's step.
bool TutorialChainAtTheBoard();

class BoardTutorial {
 public:
  BoardTutorial(LevelManager& levels, CustomerManager& customers);
  ~BoardTutorial();
  BoardTutorial(const BoardTutorial&) = delete;
  BoardTutorial& operator=(const BoardTutorial&) = delete;

  // The screen shows the step (`tapToContinue`: it ends with a press
  // anywhere) and hides it when it ends.
  std::function<void(const LevelFtueStep& step, bool tapToContinue)> show;
  std::function<void()> hide;

  // The step on screen; none between steps and outside the lesson.
  const LevelFtueStep* Step() const { return step_; }
  bool Running() const { return running_; }

  // A frame: the next step shows a frame after the one before ended.
  void Tick();

  // The gates, asked before the board acts on a gesture.
  bool AllowsTap(const CellItem& item) const;
  bool AllowsDrag(const CellItem& item) const;
  bool AllowsDrop(const DropTarget& target) const;
  // What the board did: a tap it took, a merge it made; a press anywhere.
  void Tapped(const CellItem& item);
  void Merged();
  void Pressed();

 private:
  void OnCustomerEnter(const Customers::Signals::CustomerEnterSignal& signal);
  void OnAccepted(const Foods::Signals::DishAcceptedSignal& signal);
  void Advance();
  void Complete();
  bool AtClickCell(const CellItem& item) const;

  LevelManager* levels_;
  CustomerManager* customers_;
  const LevelFtueStep* step_ = nullptr;
  bool running_ = false;
  bool advanceNextFrame_ = false;
};

}  // namespace Corvane::Modules::MergeEvent
