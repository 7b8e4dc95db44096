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
// resumes or quits. The info button's how-to-play and, on a tap without
// energy, the energy refill stop the clock while they show; the back key
// closes them. The level's end shows its result, whose Continue (or the
// back key) fires QuitSignal; a quit calls `onLeave` and the screen goes,
// taking every timer and flight of the level with it. The level's lesson
// shows each of its steps through the event's tutorial overlay (FtueSignal),
// the hand on the cell, counter or object the step names.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "events/merge/board/MergeGamePlay.h"
#include "events/merge/board/ReviveOffer.h"
#include "scenes/mergeviews/BackgroundMusic.h"

namespace mergeviews {

// The energy refill the level offers when the basket is tapped without
// energy: its terms and the purchase (paid by the game's wallet).
struct EnergyRefillOffer {
  enum class Answer { Bought, NotEnough, NothingToBuy };
  int refillCount = 0;
  int refillCost = 0;
  // 0 coins, 1 gems.
  int costType = 0;
  int dealPercentage = 0;
  uint32_t max = 0;
  std::function<Answer()> buy;
  std::function<bool()> online;
};

struct MergeLevelSetup {
  Corvane::Modules::MergeEvent::MergeGamePlay::Setup play;
  // The refill popup, opened by a tap without energy; none: the play's own
  // `energy.openStore` answers such a tap.
  std::optional<EnergyRefillOffer> energyRefill;
  // The scene's way back to the hub, after a quit.
  std::function<void()> onLeave;
  // The revive offer's wallet and terms; none: no revive is offered (the
  // level's kitchen settings then offer none either).
  std::optional<Corvane::Modules::MergeEvent::ReviveOffer::Wallet> reviveWallet;
  Corvane::Modules::MergeEvent::ReviveBoosterInfo reviveInfo;
  // The pause popup's Settings: the game's settings screen over the paused
  // level, which its close and the back key leave for the pause popup again.
  // None: the pause popup offers no settings.
  std::function<void()> openSettings;
  // The game's store over the level when the wallet cannot pay the refill
  // (offline: the internet popup); the refill stays under it. None: the
  // refill only says the wallet is short.
  std::function<void()> openStore;
  // The level's background music, from the level's start to its result;
  // none: the level is silent.
  std::shared_ptr<Vessik::Engine::Sounds::Modals::SoundInfo> bgSound;
  // The store is over the level (the refill or the offer under it is then
  // not the top screen).
  std::function<bool()> storeShown;
  int sortingOrder = 20;
};

class MergeLevelScreen;

// A dish's face: its picture from the catalogue; without one, its kind's
// colour with a pip per level (never its id in letters).
engine::ui::Image* DishFace(const std::string& name, engine::Transform* parent,
                            const Corvane::Modules::MergeEvent::DishCatalogue& catalogue,
                            const Corvane::Modules::MergeEvent::Dish& dish, engine::Vector2 size);
// The picture of a customer of that type.
std::string CustomerSprite(Corvane::Modules::MergeEvent::CustomerTypes type);

// Makes the screen (a root canvas "MergeGamePlay") and its level's play.
MergeLevelScreen* OpenMergeLevel(MergeLevelSetup setup);

class MergeLevelScreen : public engine::Behaviour {
  TRV_COMPONENT(MergeLevelScreen, "Corvane.Modules.MergeEvent.View.GamePlayHandler")
 public:
  ~MergeLevelScreen() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The back key's turn for the level's dialogs: the top one closes (the
  // pause popup resumes, the result leaves); false when none is up.
  bool CloseTopDialog();
  void Pause();
  void Resume();

  Corvane::Modules::MergeEvent::MergeGamePlay* Play() { return play_.get(); }
  bool Paused() const { return paused_; }
  // The background music's player in the audio manager; 0 while none.
  int64_t MusicPlayerId() const { return music_.PlayerId(); }
  bool ResultShown() const;
  // The revive offer over the frozen level (the clock stopped until it closes).
  bool CanOfferRevive() const { return setup_.reviveWallet.has_value(); }
  void ShowRevive();
  bool ReviveShown() const;
  // How to play, over the level (its clock stopped until it closes).
  void ShowGameInfo();
  void CloseGameInfo();
  bool GameInfoShown() const;
  // The energy refill, over the level (its clock stopped until it closes).
  void ShowEnergyRefill();
  void BuyEnergy();
  void CloseEnergyRefill();
  bool EnergyRefillShown() const;
  // The item view of a board item (for the pointer).
  engine::GameObject* ItemObject(const Corvane::Modules::MergeEvent::CellItem* item) const;
  engine::GameObject* CounterObject(int counter) const;
  // Where the lesson's step asks for the player's gesture, in screen points:
  // a tap (or a double tap) at `from`, or a drag from `from` to `to`.
  struct LessonGesture {
    engine::Vector2 from, to;
    bool drag = false;
    bool doubleTap = false;
  };
  std::optional<LessonGesture> LessonStepGesture() const;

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
  void PlaceMergeTip(const engine::Rect& room, const engine::Rect& board, float scale);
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
  // The game's counters while the refill or the revive offer is the top
  // screen; a purchase keeps them a moment after its dialog went.
  void SyncHudCounters();
  void KeepCountersAfterPurchase(float seconds);

  MergeLevelSetup setup_;
  std::shared_ptr<Corvane::Modules::MergeEvent::MergeGamePlay> play_;
  std::shared_ptr<Parts> parts_;
  uint64_t drawnRevision_ = ~uint64_t{0};
  bool hudDirty_ = true;
  bool paused_ = false;
  BackgroundMusic music_;
  bool leaving_ = false;
  float tipLeft_ = 0;
  bool countersAsked_ = false;
  float countersKeptFor_ = 0;
  std::shared_ptr<Corvane::Modules::MergeEvent::ReviveOffer> revive_;
  const Corvane::Modules::MergeEvent::LevelFtueStep* lessonStep_ = nullptr;
  bool lessonTapToContinue_ = false;
  bool lessonShown_ = false;
  // The screen's size the step was pointed out at (a new size points again).
  int lessonWidth_ = 0, lessonHeight_ = 0;
};

}  // namespace mergeviews
