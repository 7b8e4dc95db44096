#pragma once
// The screen of a merge level in play: the HUD (tokens earned, customers
// served of the target, the pause button), the counters with their customers
// (their orders and patience bars) and the board with its basket and dishes.
// Dishes are dragged, tapped and double-tapped through the engine's pointer
// events; a drop looks under the pointer for a cell (layer "Grid") or a
// counter (layer "CustomerOrder").
//
// The scene opens a level with OpenMergeLevel; the screen owns the level's
// play and steps it every frame, starting it at its first frame. Pausing
// (the pause button or the back key) stops the game clock; the pause dialog
// resumes or quits. The level's end shows its result, whose Continue (or the
// back key) fires QuitSignal; a quit calls `onLeave` and the screen goes,
// taking every timer and flight of the level with it. The level's lesson
// shows each of its steps through the event's tutorial overlay (FtueSignal),
// the hand on the cell, counter or object the step names.

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "events/merge/board/MergeGamePlay.h"
#include "events/merge/board/ReviveOffer.h"

namespace mergeviews {

struct MergeLevelSetup {
  Corvane::Modules::MergeEvent::MergeGamePlay::Setup play;
  // The scene's way back to the hub, after a quit.
  std::function<void()> onLeave;
  // The revive offer's wallet and terms; none: no revive is offered (the
  // level's kitchen settings then offer none either).
  std::optional<Corvane::Modules::MergeEvent::ReviveOffer::Wallet> reviveWallet;
  Corvane::Modules::MergeEvent::ReviveBoosterInfo reviveInfo;
  int sortingOrder = 20;
};

class MergeLevelScreen;

// Makes the screen (a root canvas "MergeGamePlay") and its level's play.
MergeLevelScreen* OpenMergeLevel(MergeLevelSetup setup);

class MergeLevelScreen : public engine::Behaviour {
  TRV_COMPONENT(MergeLevelScreen, "Corvane.Modules.MergeEvent.View.GamePlayHandler")
 public:
  ~MergeLevelScreen() override;
  void Update() override;
  void OnDestroy() override;

  // The back key: pause, resume, or leave the result. Always taken.
  bool OnBack();
  void Pause();
  void Resume();

  Corvane::Modules::MergeEvent::MergeGamePlay* Play() { return play_.get(); }
  bool Paused() const { return paused_; }
  bool ResultShown() const;
  // The revive offer over the frozen level (the clock stopped until it closes).
  bool CanOfferRevive() const { return setup_.reviveWallet.has_value(); }
  void ShowRevive();
  bool ReviveShown() const;
  // The item view of a board item (for the pointer).
  engine::GameObject* ItemObject(const Corvane::Modules::MergeEvent::CellItem* item) const;
  engine::GameObject* CounterObject(int counter) const;

  struct Parts;

 private:
  friend MergeLevelScreen* OpenMergeLevel(MergeLevelSetup setup);
  friend class MergeItemView;
  void Build();
  void Sync();
  void SyncHits();
  void FitBoard();
  void SyncCustomers();
  void SyncHud();
  void ShowResult(bool won, int64_t tokens);
  void TakeRevive(bool withEnergy);
  void AskToConfirm(bool quit);
  void Confirmed();
  void CloseRevive();
  void OnFinish(const Corvane::Modules::MergeEvent::Kitchen::Signals::LevelFinishSignal& s);
  void OnFail(const Corvane::Modules::MergeEvent::Kitchen::Signals::LevelFailSignal& s);
  void OnQuit(const Corvane::Modules::MergeEvent::Kitchen::Signals::QuitSignal& s);
  void OnTip(const Corvane::Modules::MergeEvent::Kitchen::Signals::TextToolTipSignal& s);
  // The level's lesson step, shown through the tutorial overlay once the
  // board's views are drawn: pointed at its cell, counter or named object.
  void ShowLessonStep();
  void HideLessonStep();

  MergeLevelSetup setup_;
  std::shared_ptr<Corvane::Modules::MergeEvent::MergeGamePlay> play_;
  std::shared_ptr<Parts> parts_;
  uint64_t drawnRevision_ = ~uint64_t{0};
  bool hudDirty_ = true;
  bool paused_ = false;
  bool leaving_ = false;
  float tipLeft_ = 0;
  std::shared_ptr<Corvane::Modules::MergeEvent::ReviveOffer> revive_;
  const Corvane::Modules::MergeEvent::LevelFtueStep* lessonStep_ = nullptr;
  bool lessonTapToContinue_ = false;
  bool lessonShown_ = false;
  // The screen's size the step was pointed out at (a new size points again).
  int lessonWidth_ = 0, lessonHeight_ = 0;
};

}  // namespace mergeviews
