#pragma once
// The screens of a run up the tower, made by ZadudUvAruziraUiManager:
//
// - MainGameplayScreen: the track of stage tiles with its marker, four
//   cloches, the two rows counting the coins and gems won in the run, the
//   grand reward waiting at the top, and close, collect and info. The player
//   lifts one cloche a stage: a reward flies to its row and the run climbs a
//   stage once the other cloches showed what they hid; burnt food opens the
//   burnt popup. Above the last stage the grand reward popup opens.
// - BurntPopupScreen: burnt food; continue is free once a run, then costs
//   the rising gem price (short of gems opens the store, the popup stays).
// - BurntExitPopupScreen: giving up after burnt food forfeits what the run
//   gathered.
// - ExitPopupScreen: the main screen's close (quit) and collect forms;
//   leaving takes what the run gathered through the quit reward popup.
// - QuitRewardPopupScreen and RewardPopupScreen: grant on opening (the run's
//   rewards, and the grand reward for the top), so a kill after opening
//   loses nothing; the button closes them with the main screen.
//
// Each popup's close handler is also the back key's.

#include <optional>
#include <string>
#include <vector>

#include "contracts/Rewards.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/tower/TowerRun.h"
#include "events/tower/ui/TowerViews.h"

namespace events::tower::ui {

// The picture of a reward kind and its icon index: the tower's reward icon table.
std::string TOFRewardSprite(const contracts::RewardIconData& icon);
// The coin or gem picture of a row by the amount's size class.
std::string RewardRowSprite(int amount, bool isCoins);

// One reward row: coins or gems, its figure growing as rewards add up.
class RewardTextUnit : public engine::Behaviour {
  TRV_COMPONENT(RewardTextUnit, "Corvane.Tarvello.ZadudUvAruzira.Ui.Component.RewardTextUnit")

 public:
  engine::Ref<engine::ui::Image> rewardImg;
  engine::Ref<engine::GameObject> rewardImageObj;
  engine::Ref<engine::ui::Text> rewardTxt;

  // Adds the reward to the figure (the whole number before the first blank).
  void SetRewardText(const contracts::RewardsData& reward);
  // The figure and picture of `amount` of "Coins", else gems.
  void SimpleText(int amount, const std::string& type);
  void EnableRewardImageObj();
  void ResetText();
  std::string GetText() const;
  int Amount() const;
};

// One cloche: its lid until lifted, then what it hid.
class ClocheUnit : public engine::Behaviour {
  TRV_COMPONENT(ClocheUnit, "Corvane.Tarvello.ZadudUvAruzira.Ui.Component.ClocheUnit")

 public:
  engine::Ref<engine::GameObject> lid;
  engine::Ref<engine::ui::Image> clocheRewardImg;
  engine::Ref<engine::ui::Text> clocheRewardAmountTxt;
  engine::Ref<engine::GameObject> amountBadge;
  engine::Ref<engine::ui::Button> button;
  int clocheId = 0;

  // The tap sends the cloche's pick once a stage.
  void OnClocheTap();
  void SetInteraction(bool interaction);
  // A reward (its icon record and records), or burnt food for none.
  void SetClocheRewardData(const std::optional<contracts::RewardIconData>& rewardData,
                           const std::vector<contracts::RewardsData>& rewardList);
  // Covered again, ready for the next stage.
  void ResetAnim();
  bool ClocheTappedOn() const { return clocheTappedOn_; }
  // What the lifted cloche shows: burnt food, a reward, or nothing yet.
  bool ShowsBurntFood() const { return lifted_ && burnt_; }
  bool ShowsReward() const { return lifted_ && !burnt_; }

 private:
  bool clocheTappedOn_ = false;
  bool lifted_ = false;
  bool burnt_ = false;
};

// A stage tile of the track: its number, its tier's colour and a sheen
// while it is the stage being played.
class RewardStage : public engine::Behaviour {
  TRV_COMPONENT(RewardStage, "Corvane.Tarvello.ZadudUvAruzira.Ui.RewardStage")

 public:
  engine::Ref<engine::ui::Text> text;
  engine::Ref<engine::ui::Image> imgSelf;
  engine::Ref<engine::GameObject> sheen;

  void SetStageText(int index);
  void SetTier(StageTier tier);
  void PlaySheenFX(bool play);
  std::string GetText() const;
};

class MainGameplayScreen : public TowerView {
  TRV_COMPONENT(MainGameplayScreen, "Corvane.Tarvello.ZadudUvAruzira.Ui.MainGameplayScreen")

 public:
  std::vector<engine::Ref<ClocheUnit>> clochesObjList;
  // Row 0 coins, row 1 gems.
  std::vector<engine::Ref<RewardTextUnit>> rewardObjList;
  engine::Ref<engine::GameObject> rewardScreenObj;
  // The flying coin (0) and gem (1).
  std::vector<engine::Ref<engine::ui::RectTransform>> rewardEffectList;
  engine::Ref<engine::ui::Text> grandRewardGoldText;
  engine::Ref<engine::ui::Text> grandRewardGemText;
  engine::Ref<engine::GameObject> greyCloseBtn;
  engine::Ref<engine::GameObject> greyCollectButton;
  // The five tiles in view, in order, and the marker over the current one.
  std::vector<engine::Ref<RewardStage>> stageTransform;
  engine::Ref<engine::ui::RectTransform> levelIndicator;
  // The chef beside the cloches.
  engine::Ref<engine::SkeletonGraphic> pizzaGirlSkelGraphic;

  void OnEnable() override;
  void OnDisable() override;

  // The start of a run: stage 0, nothing gathered, the cloches open.
  void SetData();
  // A cloche's pick: burnt food or the stage's drawn reward.
  void SetRewardDetails(int clocheId);
  void OnCloseTap() override;
  void OnCloseTapped() { OnCloseTap(); }
  void OnCollectTap();
  void OnInfoTap();
  void ResetCloches(bool fullReset);
  void DisableGreyBtn(bool inNoUse);
  // The stage `levelIndex` begins: the marker and tiles, the stage's draw.
  void UpdateLevelIndicator(int levelIndex);
  void HandleRewardDataOnStageBegin(int levelIndex);

  bool ignoreTap() const { return ignoreTap_; }
  const StageDraw& draw() const { return draw_; }
  int totalStages() const { return totalStages_; }

 private:
  bool BurntFoodProbability();
  std::optional<std::string> SelectReward(bool randomPick);
  void ShowCovers(bool show);
  void OnClocheTapped(int clocheId);
  void OnInteraction(bool interaction);
  void AddFinalRewardAndEndGame();
  engine::Routine OpenGameoverLater();
  engine::Routine RewardEffect(int clocheId, std::vector<contracts::RewardsData> records);
  engine::Routine MarkerAfterStart();

  StageDraw draw_;
  bool ignoreTap_ = false;
  int totalStages_ = 5;
};

class BurntPopupScreen : public TowerView {
  TRV_COMPONENT(BurntPopupScreen, "Corvane.Tarvello.ZadudUvAruzira.Ui.BurntPopupScreen")

 public:
  engine::Ref<engine::GameObject> rewardScreenObj;
  engine::Ref<engine::ui::Text> continueGemCostText;
  engine::Ref<engine::GameObject> freeCostText;
  engine::Ref<engine::GameObject> gemImage;
  std::vector<engine::Ref<RewardTextUnit>> rewardText;

  void OnDisable() override;
  void SetData();
  void OnContinueTap();
  void OnCloseTap() override;
  void OnCloseTapped() { OnCloseTap(); }
  bool rewardEarn() const { return rewardEarn_; }

 private:
  bool rewardEarn_ = false;
};

class BurntExitPopupScreen : public TowerView {
  TRV_COMPONENT(BurntExitPopupScreen, "Corvane.Tarvello.ZadudUvAruzira.Ui.BurntExitPopupScreen")

 public:
  std::vector<engine::Ref<RewardTextUnit>> rewardText;

  void OnDisable() override;
  void SetData();
  void OnTapYes();
  void OnTapNo() { OnCloseTap(); }
};

class ExitPopupScreen : public TowerView {
  TRV_COMPONENT(ExitPopupScreen, "Corvane.Tarvello.ZadudUvAruzira.Ui.ExitPopupScreen")

 public:
  // The quit form's and the collect form's parts.
  engine::Ref<engine::GameObject> quitButton;
  engine::Ref<engine::GameObject> exitHeaderText;
  engine::Ref<engine::GameObject> exitInfoText;
  engine::Ref<engine::GameObject> collectButton;
  engine::Ref<engine::GameObject> collectHeaderText;
  engine::Ref<engine::GameObject> collectInfoText;

  void SetPopUpData_ExitPopUp();
  void SetPopUpData_CollectPopUp();
  void OnQuitTap();
  void OnStayTap() { OnCloseTap(); }

 private:
  void ShowForm(bool quit);
};

// Both reward popups: the run's rows, granted when the data is set. While
// one shows, the HUD's store buttons are switched off.
class TowerRewardPopup : public TowerView {
 public:
  // Row 0 coins, row 1 gems: the run's totals.
  std::vector<engine::Ref<RewardTextUnit>> rewardText;

  void OnEnable() override;
  void OnDisable() override;
  void OnCloseTap() override;
  const std::vector<contracts::RewardsData>& rewardsCollectedList() const { return rewardsCollectedList_; }

 protected:
  void SetRunRewards();
  engine::Routine CloseWithEffect();
  std::vector<contracts::RewardsData> rewardsCollectedList_;
  bool closing_ = false;
};

class QuitRewardPopupScreen : public TowerRewardPopup {
  TRV_COMPONENT(QuitRewardPopupScreen, "Corvane.Tarvello.ZadudUvAruzira.Ui.QuitRewardPopupScreen")

 public:
  void SetData() { SetRunRewards(); }
  void OnContinueTap() { OnCloseTap(); }
};

class RewardPopupScreen : public TowerRewardPopup {
  TRV_COMPONENT(RewardPopupScreen, "Corvane.Tarvello.ZadudUvAruzira.Ui.RewardPopupScreen")

 public:
  // Row 0 coins, row 1 gems of the grand reward.
  std::vector<engine::Ref<RewardTextUnit>> grandRewardList;

  void OnDisable() override;
  void SetData();
  void OnCollectTap() { OnCloseTap(); }
  const std::vector<contracts::RewardsData>& grandRewards() const { return grandRewards_; }

 private:
  std::vector<contracts::RewardsData> grandRewards_;
};

// The door to a run while the tower runs: the skillets gathered against
// those a run needs, the time left and play. The first opening shows the
// rules by itself a second later; play before then is refused.
class EntryPopupScreen : public TowerView {
  TRV_COMPONENT(EntryPopupScreen, "Corvane.Tarvello.ZadudUvAruzira.Ui.EntryPopupScreen")

 public:
  engine::Ref<engine::ui::Text> timerText;
  engine::Ref<engine::ui::Text> skilletCostText;
  engine::Ref<engine::ui::Text> entryPopupDescText;
  // The play button's skillet price, hidden while the free run is there.
  std::vector<engine::Ref<engine::GameObject>> playBtnObjects;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnPlayTap();
  void OnCloseBtnTap() { OnCloseTap(); }

  // "TOF_EventStart_Text_1" with its colour marks, shaped for Arabic.
  static std::string DescriptionText();

 private:
  void setData();
  void SetLocalisedText();
  void SetPlayButton();
  void SetTimer(int64_t secondsLeft);
  engine::Routine ShowInfoLater();
  engine::Routine StartRunWhenReady();
  std::string writtenIn_;
  bool starting_ = false;
};

}  // namespace events::tower::ui
