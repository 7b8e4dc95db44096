#pragma once
// The festival's screens: the main screen with its four phase cards, the
// festival street's level map with its fifteen level cards, and the reward
// tile and the golden fridge's reward screen. Each is a behaviour of a view
// template (src/scenes/festivalscreens/) whose objects, texts and lists the
// template sets; every part may be missing and is then passed over.
//
// A shown screen draws itself at once from one read of the festival
// (FestivalScreenFacts) through its decisions (FestivalMainScreenModel,
// FestivalLevelMapModel, FestivalRewardScreenModel), and again once a
// second while a countdown shows; its buttons ask those decisions and do
// what they answer.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/menusystem/StateID.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/festival/FestivalLevelMapModel.h"
#include "events/festival/FestivalMainScreenModel.h"
#include "events/festival/FestivalRecords.h"
#include "events/festival/ui/FestivalView.h"

namespace Corvane::Tarvello::RuvaneFestival::Ui {

using events::festival::RewardData;

// What the screens ask of the rest of the festival: the level map of a
// phase, the objective popup of a level, the pass's information popups and
// the reward table.
class FestivalScreenHost {
 public:
  FestivalScreenHost() = delete;
  // Selects the phase and takes the player to the festival street's level map.
  static void OpenLevelMap(int phase);
  // Selects the level (from 1) and opens its objective popup.
  static void OpenLevelObjective(int phase, int levelNumber);
  static void OpenKeyInfo();
  static void OpenFridgeInfo();
  // The festival's reward table as the festival reads it (the device's
  // copy, else the packaged one); empty (no rewards shown) while it cannot
  // be used. A table set here is shown in its place; nothing goes back to
  // the festival's.
  static const events::festival::RvfPhaseRewardData& RewardTable();
  static void SetRewardTable(std::optional<events::festival::RvfPhaseRewardData> table);
};

// The reward tile: the reward type's picture and its quantity; the coin and
// gem effects play when the rewards are collected.
class RewardCard : public engine::Behaviour {
  TRV_COMPONENT(RewardCard, "Corvane.Tarvello.RuvaneFestival.Ui.RewardCard")
 public:
  engine::Ref<engine::ui::Image> imgRewardType;
  engine::Ref<engine::ui::Text> txtRewardQuantity;
  // One per reward type index; only coins (0) and gems (1) ever play.
  std::vector<engine::Ref<engine::GameObject>> rewardEffect;
  contracts::RewardDataType rewardType = contracts::RewardDataType::Coins;

  void OnEnable() override;
  void OnDisable() override;
  // The first picture and text under the card stand in for missing ones.
  void Init();
  void SetReward(int type, const std::string& value);
  void ShowingRewardEffect();
  void DisableRewardEffects();

  // The picture of each reward type.
  static std::string SpriteOf(contracts::RewardDataType type);
  // Every shown tile plays its effect (collect on a festival reward view).
  static void TryShowingRewardEffect();
};

// A reward screen's cards, made from its template as it needs them and kept
// for its next showing: one of `pool` not showing, else a new hidden one under
// `holder` (kept in the pool); null without a template or a holder.
RewardCard* UnusedRewardCard(std::vector<engine::Ref<RewardCard>>& pool, RewardCard* cardTemplate,
                             engine::Transform* holder);
// Hides the cards a screen shows and forgets them.
void HideRewardCards(std::vector<engine::Ref<RewardCard>>& shown);

// One phase card: exactly one of its five state views is shown.
class EventPhase : public engine::Behaviour {
  TRV_COMPONENT(EventPhase, "Corvane.Tarvello.RuvaneFestival.Ui.Component.EventPhase")
 public:
  int PhaseID = 0;
  engine::Ref<engine::ui::Text> txtTitle;
  engine::Ref<engine::GameObject> unlockedState, lockedState, coolDownState, comingSoonState, completedState;
  engine::Ref<engine::ui::Text> unlockedTimer, unlockedProgress, lockedProgress, coolDownTimer, completedTimer;
  std::vector<engine::Ref<engine::GameObject>> lockedWithoutGoldenKey, lockedWithGoldenKey;
  std::vector<engine::Ref<engine::GameObject>> completedWithoutGoldenKey, completedWithGoldenKeyAndNotClaimed,
      completedWithGoldenKeyAndClaimed;
  // The unlocked view's play button, and those of the views the pass keeps playable.
  std::vector<engine::Ref<engine::ui::Button>> playButtons;
  engine::Ref<engine::ui::Button> lockedGetKeyButton, completedGetKeyButton;

  void OnEnable() override;
  void OnDisable() override;
  void SetUi(const events::festival::PhaseCardView& card);
  events::festival::PhaseCardState CurrentPhase() const { return current_; }

  void OnClickPlay();
  void OnLockedGetKeyTapped();
  void OnCompletedGetKeyTapped();

 private:
  events::festival::PhaseCardState current_ = events::festival::PhaseCardState::ComingSoon;
};

// The festival's main screen: the event countdown, the get-key offers and
// the row of phase cards.
class MainScreen : public FestivalView {
  TRV_COMPONENT(MainScreen, "Corvane.Tarvello.RuvaneFestival.Ui.MainScreen")
 public:
  // The back key closes the screen as its cross does.
  void BackAction() override { OnCloseButtonTap(); }

  engine::Ref<engine::ui::Text> txtTimer;
  std::vector<engine::Ref<engine::GameObject>> getKeyObjs;
  std::vector<engine::Ref<EventPhase>> eventPhases;
  engine::Ref<engine::ui::ScrollRect> rvfScrollRect;
  engine::Ref<engine::ui::Button> closeButton, getKeyButton, keyInfoButton, fridgeInfoButton;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Redraws the countdown, the offers and every card.
  void SetPhases();
  // The manager's phaseUpdated while shown: a phase that opened or ended,
  // or the end notice hidden over the screen, redraws the cards.
  void OnPhaseUpdated() { SetPhases(); }
  // The countdowns only, once a second while shown.
  void RefreshTimers();
  void OnGetKeyButtonTap();
  void OnCloseButtonTap();
  void OnKeyInfoButtonTap();
  void OnFridgeInfoButtonTap();
  // The tutorial's trigger: the row scrolls to the running phase.
  void ScrollBasedOnEvent();

 private:
  static engine::Routine TimerRoutine(engine::Ref<MainScreen> self);
  // The row was sent to the last phase on this showing: the player's own
  // scrolling is not undone each second.
  bool scrolledToLastPhase_ = false;
};

// One level card of the festival level map.
class LevelCard : public engine::Behaviour {
  TRV_COMPONENT(LevelCard, "Corvane.Tarvello.RuvaneFestival.Ui.LevelCard")
 public:
  engine::Ref<engine::ui::Text> txtLevelNo;
  int levelId = 0;
  engine::Ref<engine::ui::Button> levelBtn;
  engine::Ref<engine::ui::Image> levelBtnIcon;
  engine::Ref<engine::GameObject> levelGlowObj, completedTickMark, truckIcon;
  engine::Ref<engine::GameObject> blueReward, goldenReward;
  std::vector<engine::Ref<RewardCard>> blueRewardCards, goldenRewardCards;
  engine::Ref<engine::GameObject> goldenKeyLockBtn, claimedObj;
  engine::Ref<engine::ui::Button> claimBtn;

  void OnEnable() override;
  void OnDisable() override;
  void SetUi(const events::festival::LevelCardView& card, const std::vector<engine::SpritePtr>& sprites);
  void SetTruckIcon(bool shown);
  void OnLevelBtnTap();
  void ClaimReward();

  // Fills the free slots of `cards` in order; rewards past the last slot are not shown.
  static void SetRewardData(const std::vector<RewardData>& rewards, const std::vector<engine::Ref<RewardCard>>& cards);
};

// The festival street's level map of the selected phase.
class LevelSelectionScreen : public engine::Behaviour {
  TRV_COMPONENT(LevelSelectionScreen, "Corvane.Tarvello.RuvaneFestival.Ui.LevelSelectionScreen")
 public:
  std::vector<engine::Ref<LevelCard>> levelCards;
  engine::Ref<engine::GameObject> claimAllBtn, getKeyBtn, quickPlayBtn;
  engine::Ref<engine::ui::Text> quickPlayLevelText, levelCounter, txtPhase;
  engine::Ref<engine::ui::ScrollRect> levelScrollRect;
  // The active level's button, a level not yet done, a completed level.
  std::vector<engine::SpritePtr> levelBtnSprites;
  engine::Ref<engine::ui::Image> goldenFridgeFilled;
  engine::Ref<engine::ui::Button> closeButton;

  void OnEnable() override;
  void OnDisable() override;
  // The back key reaches the map only through the festival's own back key
  // (the view manager's OnBack, whose onBackPressed is the map's close once
  // no festival view is open): read here as well, one press would close a
  // popup and leave the map with it.
  void InitLevelData();
  // The popup queue's festival flags for the selected phase (free rewards
  // waiting, the phase's completion not shown yet), gathered again at once;
  // left alone, with a log line, while the festival is switched off.
  void CheckForPopUp();
  void SnapScrollToCard(int card);
  void OnPlayBtnTapped();
  void ClaimAllReward();
  void OnGetKeyTapped();
  void OnCloseBtnTapped();
  // A level card's button and claim, `level` 0-based.
  void OnLevelBtnTap(int level);
  void ClaimLevel(int level);
  // The tutorial's trigger: 1 or more sends the row to its last card.
  void GoToEndLevelMap(int e);

 private:
  void PlaceTruck(const events::festival::TruckPlacement& truck);
};

// Shows the festival street's level map over the level selection while the
// level selection runs on the festival street, and hides it on every other
// screen; the map is made from its template the first time it is needed.
class FestivalLevelMapHost : public engine::Behaviour {
  TRV_COMPONENT(FestivalLevelMapHost, "Corvane.Tarvello.RuvaneFestival.Ui.FestivalLevelMapHost")
 public:
  static constexpr std::string_view kTemplate = "RvfLevelSelectionScreen";
  engine::Ref<engine::GameObject> levelMap;

  void OnEnable() override;
  void OnDisable() override;
  void OnStateChanged(StateID state);
};

// The golden fridge's reward screen: the rewards are granted and the fridge
// saved collected as the screen fills; collect only plays the effects.
//
// Opened by the view manager, whose collect action is the view's onClose,
// it fills itself a frame after it is shown with the reward table's golden
// fridge, unless its opener filled it first.
class RewardScreen : public FestivalView {
  TRV_COMPONENT(RewardScreen, "Corvane.Tarvello.RuvaneFestival.Ui.RewardScreen")
 public:
  void BackAction() override { OnCloseButtonTap(); }

  // The tile template and the parent new tiles are made under.
  engine::Ref<RewardCard> rewardCardTemplate;
  engine::Ref<engine::Transform> holder;
  std::vector<engine::Ref<RewardCard>> availableRewardCards;
  std::vector<engine::Ref<RewardCard>> lstRewardCards;
  std::vector<RewardData> availableRewards;
  engine::Ref<engine::ui::Button> collectButton, closeButton;
  bool isRewardClaimed = false;
  bool isClosing = false;
  std::function<void()> onCollectCallBack;

  void OnEnable() override;
  void OnDisable() override;
  // Pays (once per fridge) and shows `rewards`.
  void SetRewardData(const std::vector<RewardData>& rewards, std::function<void()> onCollect);
  RewardCard* GetUnUsedRewardcard();
  void DisableRewards();
  void OnCollectButtonTap();
  void OnCloseButtonTap();
  void OnClose();

 private:
  static engine::Routine FillRoutine(engine::Ref<RewardScreen> self);
  static engine::Routine CloseRoutine(engine::Ref<RewardScreen> self);
  bool filled_ = false;
};

// The festival reward popup ("RuvaneFestivalRewardEarned", and the unclaimed
// rewards' "RVF_UnclaimedReward"): what a claim paid, a tile per reward. The
// claim has paid it already and held the HUD's balances; collect (its
// button, the cross or the back key) plays the tiles' effects, runs the
// collect action once, lets the HUD show the new balances, and hides the
// popup a moment later. On the level map it raises the festival's balance
// bar while shown.
class RvfRewardScreen : public FestivalView, public FestivalRewardsView {
  TRV_COMPONENT(RvfRewardScreen, "Corvane.Tarvello.RuvaneFestival.Ui.RvfRewardScreen")
 public:
  void BackAction() override { OnClose(); }

  std::vector<engine::Ref<RewardCard>> lstRewardCards;
  engine::Ref<engine::ui::Button> collectButton, closeButton;
  std::function<void()> onCollectCallBack;
  bool isClosing = false;

  void OnEnable() override;
  void OnDisable() override;
  // Shows `rewards` from the next frame, one per card in order; rewards past
  // the last card are not shown.
  void SetRewardData(const std::vector<contracts::RewardData>& rewards, std::function<void()> onCollect) override;
  void OnCollectButtonTap() { OnClose(); }
  void OnCloseButtonTap() { OnClose(); }
  void OnClose();

 private:
  void Fill(const std::vector<contracts::RewardData>& rewards);
  void HideCards();
  static engine::Routine FillRoutine(engine::Ref<RvfRewardScreen> self, std::vector<contracts::RewardData> rewards);
  static engine::Routine CloseRoutine(engine::Ref<RvfRewardScreen> self);
  bool raisedHud_ = false;
};

}  // namespace Corvane::Tarvello::RuvaneFestival::Ui
