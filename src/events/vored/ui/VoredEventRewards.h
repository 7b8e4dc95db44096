#pragma once
// The delivery event's rewards on screen: the main screen's progress bar of
// the day's smileys with a gift box per milestone, the reward items the boxes
// and the reward screens show, the two reward screens with their doubling
// ad, and the bundle's download popup.
//
// The bar shows the count the player last saw (prevMileStoneNum) and fills
// to the day's count when the delivery screen closes; the fill saves the new
// count as it starts, so a fill is never played twice, and it ends with its
// view (the back key given back). A milestone waiting at its end opens the
// milestone screen.
//
// A reward screen pays through the manager's claim: every waiting entry of
// its kind is written off and saved before it is paid, so a second claim, a
// kill or the next map entry pays nothing again. The doubling ad is asked of
// the ads module on the event's placement and doubles only when the back end
// granted it (the placement's hook); a refused or unfinished ad leaves the
// screen open with its claim.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Rewards.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/kit/EventDownloadPopup.h"
#include "events/vored/VoredConfig.h"
#include "events/vored/ui/VoredEventUIView.h"

namespace events::streak::ui {
class StreakEventTooltip;
}

namespace events::vored::ui {

// The delivery line of the delivery screen, by the smileys received.
inline constexpr const char* kVoredDeliveryKey5 = "ziggyrewardscreensmiley5";
inline constexpr const char* kVoredDeliveryKey4 = "ziggyrewardscreensmiley4";
inline constexpr const char* kVoredDeliveryKey3 = "ziggyrewardscreensmiley3";
// The tooltip over the ad button when no ad can be shown.
inline constexpr const char* kVoredNoAdTooltip = "streakTooltip4";

// What the reward screens tell the bar.
struct VoredRewardSignals {
  // The delivery screen closed after its claim: the bar fills.
  static engine::Event<>& UpdateSmily();
};

// One reward: its picture by kind and its amount.
class VoredEventRewardView : public engine::Behaviour {
  TRV_COMPONENT(VoredEventRewardView, "Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventRewardView")
 public:
  engine::Ref<engine::ui::Text> txtReward;
  engine::Ref<engine::ui::Image> rewardIcon;
  std::string coinSprite = "Icon_Coin";
  std::string gemSprite = "Icon_Gem";
  std::optional<contracts::RewardsData> rewardType;
  // Items that fly to the HUD on a claim; a gift box's items never fly.
  bool flies = false;

  // The coin or gem picture (none for another kind) and multiplier x the amount.
  void SetReward(const contracts::RewardsData& reward, bool fly, int multiplier);
  // The picture of a kind; empty for a kind without one.
  std::string GetRewardIcon(contracts::RewardDataType type) const;
  // Flies the reward to the HUD; onLanded runs when it is there, or at once
  // for an item that does not fly.
  void OnPlayTrailEffect(std::function<void()> onLanded);
};

// One milestone on the bar.
class VoredEventGiftBoxView : public engine::Behaviour {
  TRV_COMPONENT(VoredEventGiftBoxView, "Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventGiftBoxView")
 public:
  std::vector<engine::Ref<VoredEventRewardView>> lstReward;
  engine::Ref<engine::GameObject> rangeObj;
  engine::Ref<engine::ui::Text> milestoneNum;
  engine::Ref<VoredEventRewardView> rewardObj;
  engine::Ref<engine::Transform> rewardParent;
  engine::Ref<engine::ui::Image> giftBoxIcon;
  std::string giftBoxClosed = "VoredGiftBox_Closed";
  std::string giftBoxOpened = "VoredGiftBox_Opened";
  VoredEventMilestoneData voredEventMilestoneData;

  // The milestone at its place on a bar of `width` (its left edge at
  // `left`) whose end is `total` smileys.
  void Init(const VoredEventMilestoneData& item, float left, float width, int total);
  void OnUpdateProgressBar(int val);
  void SetGiftBox(bool isClaimed);
  void CreateRewards(const std::string& rewardId);
  bool isOpen() const { return open_; }

 private:
  bool open_ = false;
};

// The bar of the day's smileys on the main screen.
class VoredEventProgressBarView : public engine::Behaviour {
  TRV_COMPONENT(VoredEventProgressBarView, "Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventProgressBarView")
 public:
  engine::Ref<engine::Transform> giftBoxContainer;
  float containerWidth = 0;
  engine::Ref<VoredEventGiftBoxView> giftBoxItem;
  engine::Ref<engine::ui::Image> progressSlider;
  engine::Ref<engine::ui::Text> progressTxt;
  engine::Ref<engine::ui::Text> timerTxt;
  float lerpDuration = 1.0f;
  engine::Ref<engine::GameObject> smilySfx;
  engine::Ref<engine::GameObject> progressBarSfx;
  std::vector<engine::Ref<VoredEventGiftBoxView>> lstGiftBoxItemPool;
  std::vector<engine::Ref<VoredEventGiftBoxView>> lstGiftBoxItem;
  int maxMilestone = 0;

  void OnEnable() override;
  void OnDisable() override;
  void Init();
  void InitProgressBar();
  void InitProgressSlider();
  void StartProgressBarAnimation(std::function<void()> onDone);
  // The milestone screen when a milestone reward waits.
  static void CheckAndEnableMilestoneRewardScreen();
  void SetProgressMilestone(int val);
  void SetSliderVal(float val);
  VoredEventGiftBoxView* GetUnusedGiftBox();
  void DisableAllGiftBoxes();
  void SetSmilySfx(bool on);
  void SetProgressBarSfx(bool on);
  void OnUpdateTimer(int64_t secondsLeft);
  void OnUpdateSmilySignal();
  void OnStateChanged();
  bool isFilling() const { return static_cast<bool>(fill_); }
  // The count the label shows.
  int shownCount() const { return shown_; }

 private:
  engine::Routine AnimateProgressBar(std::function<void()> onDone);
  engine::Coroutine fill_;
  int shown_ = 0;
};

// The smiley counter of the delivery screen.
class VoredEventSmilyRewardView : public engine::Behaviour {
  TRV_COMPONENT(VoredEventSmilyRewardView, "Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventSmilyRewardView")
 public:
  engine::Ref<engine::ui::Text> txtReward;
  engine::Ref<engine::GameObject> smilyVfx;

  void OnEnable() override;
  void SetReward(const std::string& smilyToGive);
  void PlayVfx();
};

// What both reward screens share: the items, the buttons and the ad.
class VoredEventRewardScreenBase : public VoredEventUIView {
 public:
  engine::Ref<engine::ui::Button> watchAdBtn;
  engine::Ref<engine::GameObject> btnGreyImage;
  engine::Ref<engine::ui::Button> notNowBtn;
  engine::Ref<engine::ui::Button> customCloseBtn;
  engine::Ref<engine::ui::Button> tapToClaimBtn;
  engine::Ref<streak::ui::StreakEventTooltip> toolTip;
  std::string toolTipLocaKey = kVoredNoAdTooltip;
  std::vector<engine::Ref<VoredEventRewardView>> lstReward;
  engine::Ref<VoredEventRewardView> rewardObj;
  engine::Ref<engine::Transform> rewardParent;
  // The trigger set on a claim, when the screen has an animator.
  engine::Ref<engine::Animator> rewardAnimator;
  std::string claimAnim = "Claim";

  void OnEnable() override;
  void OnDisable() override;
  // The waiting entries' rewards as items, coins before gems, times the multiplier.
  void CreateRewards(int multiplier);
  void SetButtonUI();
  static bool CanShowAd();
  void SetGreyButtonState();
  // The ads' rewarded-ad-ready event while the screen is open.
  void RewardedVideoAdReadyEvent();
  void ShowNotNowButton();
  void OnWatchAdButtonClicked();
  void OnNotNowClicked();
  void OnCloseButtonClicked();
  virtual void OnPressedClaimBtn() = 0;
  // The back end granted the ad this screen asked for.
  virtual void OnVoredAdWatched() = 0;
  // Escape on a reward not claimed yet claims it and counts as unused; once
  // claimed and not closing, it gives the back key back and closes.
  bool OnBack() override;
  bool hasClaimed() const { return hasClaimed_; }
  // An ad asked for whose answer has not come: the ad button waits for it.
  bool adAsked() const { return adAsked_; }
  int multiplierValue() const { return multiplier_; }

 protected:
  // Milestone entries, or the deliveries'.
  virtual bool IsMilestoneScreen() const = 0;
  // Pays what waits, then flies the items and closes a second after they landed.
  void ClaimAndClose(bool hideHudAfter);
  // The back key given back by Escape; the screen forgets any hold of its own.
  virtual void BackKeyFreed() {}
  bool hasClaimed_ = false;
  int multiplier_ = 1;
  bool adAsked_ = false;
  engine::Coroutine closing_;

 private:
  void AdGranted();
  engine::Routine CloseAfterFlight(bool hideHudAfter);
  engine::Coroutine notNow_;
};

class VoredEventRewardScreenView : public VoredEventRewardScreenBase {
  TRV_COMPONENT(VoredEventRewardScreenView, "Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventRewardScreenView")
 public:
  engine::Ref<VoredEventSmilyRewardView> SmilyRewardView;
  engine::Ref<engine::ui::Text> deliveryInfo;

  void OnEnable() override;
  void InitRewards();
  void SetSmilyRewardView(const std::string& text);
  void SetDeliveryInfo();
  static std::string GetRewardInfo(int smilyReceived, int timeSpent);
  void OnPressedClaimBtn() override;
  void OnVoredAdWatched() override;
  // The claim clip's moment: the smiley counter's effect.
  void PlayVfx();
  // Keeps where the smiley counter sits in the main screen's canvas for the
  // bar's smiley effect; nothing without a main screen.
  void StoreSmilyPosition();

 protected:
  bool IsMilestoneScreen() const override { return false; }
};

class VoredEventMilestoneRewardScreen : public VoredEventRewardScreenBase {
  TRV_COMPONENT(VoredEventMilestoneRewardScreen,
                "Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventMilestoneRewardScreen")
 public:
  // Seconds between the items' appearances; the claim waits for the last.
  float spawnInterval = 0.15f;

  void OnEnable() override;
  void OnDisable() override;
  void InitRewards();
  void OnMilestoneRewardsSpawned();
  void OnPressedClaimBtn() override;
  void OnVoredAdWatched() override;
  bool canClaim() const { return canClaim_; }

 protected:
  bool IsMilestoneScreen() const override { return true; }
  void BackKeyFreed() override { blockedBack_ = false; }

 private:
  engine::Routine SpawnRewards();
  engine::Coroutine spawning_;
  bool canClaim_ = false;
  bool blockedBack_ = false;
};

// The bundle's download popup (the events' one, over the delivery's popup
// base): its close action opens the event.
class VoredEventDownloadPopup : public kit::EventDownloadPopup<VoredEventUIView> {
  TRV_COMPONENT(VoredEventDownloadPopup, "Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventDownloadPopup")

 protected:
  events::bundles::EventBundleHandler* EventBundle() const override;
  bool BundleLoaded() const override;
  std::string DownloadingText() const override;
};

}  // namespace events::vored::ui
