#pragma once
// The one object answering contracts::DailyReward for the run: the
// seven-day login reward of the city map and its reward table.
//
// The cycle runs on the session's daily clock (contracts::Session's
// DailyClock: the server's time once known; before that the device's, held
// to at most a day past the last server time seen, so a device clock moved
// on offline opens one more day at most) and counts whole calendar days
// between its dates. Once the server's time is known, a date the device
// clock saved ahead of it is taken back to it, so the cycle never waits for
// the server's calendar to catch up with a moved clock. Each entry of the city map runs the daily check (StartCustom):
// a new day moves the cycle on (day 1 to 7) and hands the popup to the popup
// queue, which opens it (ShowDailyRewardPopup); a claim pays the day's row.
// A gap of two or more days after the first claim ever restarts the cycle.
//
// A day is paid once: the claim's record (isRewardClaimed and the claim's
// date) is written in the same frame as the coins and gems, so the frame's
// commit stores both or, after a kill, neither. Whatever opens the popup
// again that date, nothing more is paid. The doubled claim pays only once
// the ads module reports the rewarded ad as granted by the back end, and the
// partner currency only as the partner's back end grants it.
//
// The popup's parts come from the menu scene's builder (AttachPopup); the
// per-scene flags (a reward received since the last check, a skipped day, a
// doubled reward) start again with each new popup, as the scene's component.
// Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/DailyReward.h"
#include "core/timing/Scheduler.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progression/dailyreward/DailyRewardTable.h"

namespace engine {
class Engine;
}

namespace dailyreward {

// One day item of the popup (DailyRewardUI, RewardImageType, its amount text
// and its animation).
struct DailyRewardDayItem {
  engine::Ref<engine::GameObject> item;
  engine::Ref<engine::GameObject> unlockImage;
  engine::Ref<engine::GameObject> lockImage;
  engine::Ref<engine::GameObject> claimedImage;
  engine::Ref<engine::GameObject> coins;
  engine::Ref<engine::GameObject> coinsGrey;
  engine::Ref<engine::GameObject> gems;
  engine::Ref<engine::GameObject> gemGrey;
  engine::Ref<engine::GameObject> kCash;
  engine::Ref<engine::GameObject> kCashGrey;
  engine::Ref<engine::ui::Text> rewardValueText;
  engine::Ref<engine::Animator> animator;
};

struct DailyRewardPopupParts {
  // The popup root, shown and hidden with its canvas.
  engine::Ref<engine::GameObject> dailyRewardPopUp;
  std::vector<DailyRewardDayItem> days;
  engine::Ref<engine::ui::Button> btnClaimWithoutAds;
  engine::Ref<engine::ui::Button> btnClaimDouble;
  engine::Ref<engine::ui::Button> closeButton;
  engine::Ref<engine::GameObject> loader;
  engine::Ref<engine::GameObject> tooltip;
  engine::Ref<engine::ui::Text> tooltipText;
  engine::Ref<engine::GameObject> rewardDoubledParticle;
  engine::Ref<engine::ui::Text> menuHUDCoins;
  engine::Ref<engine::ui::Text> menuHUDGold;
  // Makes the day items the first time the popup opens (every look of a day
  // is set at each opening); a launch that shows no popup makes none.
  std::function<std::vector<DailyRewardDayItem>()> buildDays;
};

class DailyRewardService final : public contracts::DailyReward {
 public:
  static constexpr int kRewardDays = 7;
  static constexpr const char* kErrorPopupTitle = "oops";
  static constexpr const char* kErrorPopupText = "dailyRewardClaimFail";

  // The run's object; null outside a run that installed it.
  static DailyRewardService* Current();

  DailyRewardService() = default;
  // Its timers go with it; a partner answer arriving later finds nothing.
  ~DailyRewardService() override;
  DailyRewardService(const DailyRewardService&) = delete;
  DailyRewardService& operator=(const DailyRewardService&) = delete;

  // --- contracts::DailyReward ---
  bool rewardRecieved() override { return rewardRecieved_; }
  void UpdateDailyRewardRecieved() override;
  void ShowDailyRewardPopup() override;
  void DisablePopup() override {}
  engine::GameObject* dailyRewardPopUp() override { return parts_.dailyRewardPopUp.get(); }
  std::optional<engine::DateTime> firstLaunchDate() override;
  void set_firstLaunchDate(engine::DateTime date) override;
  void InitializeDependencies() override;
  void StartCustom() override { CheckDailyReward(); }
  int userCurrentDayInGame() override;
  void ShowOfferPopup() override;
  void ClaimAmount() override;
  void ParseDailyRewardData(const std::string& json) override;
  void DownloadData() override;

  // --- The popup ---
  // The menu scene's popup; the per-scene flags start again.
  void AttachPopup(DailyRewardPopupParts parts);
  const DailyRewardPopupParts& parts() const { return parts_; }
  // The double button's tap: the tooltip, then the rewarded ad whose grant
  // doubles today's reward.
  void OnDoubleRewardButtonTap();
  // The close button: a claim while the popup is open.
  void OnClickCloseButton();
  // A rewarded ad of the daily-reward placement was granted by the back end.
  void OnDailyRewardAdWatched();

  // --- The cycle ---
  void CheckDailyReward();
  bool isRewardClaimed() const;
  bool isGoingOnlineFirstTime() const;
  bool isDaySkipped() const { return isDaySkipped_; }
  bool showUI() const { return showUI_; }
  // The cycle's start ("DateInitialized"); nothing while none is saved.
  std::optional<engine::DateTime> startDate() const;
  std::optional<engine::DateTime> lastTimeUserArrived() const;
  std::optional<engine::DateTime> lastTimeUserArrived() override {
    return static_cast<const DailyRewardService&>(*this).lastTimeUserArrived();
  }
  // Today's reward was paid (the claim's date is the session's date).
  bool IsClaimedToday() const;

  // --- The table ---
  // The run's table (claimAmount); empty until read. Once filled it stays
  // for the run.
  const std::vector<DailyRewardAmount>& claimAmount() const { return claimAmount_; }
  // The table in use was read from the packaged text after the given one did not read.
  bool tableFromPackagedCopy() const { return tableFromPackagedCopy_; }
  // The doubling factor of remote configuration (default 2).
  int MultiplyWith() const;

  // The calendar days from the cycle start to now, as text ("0" format).
  std::string GetDaysPassedForAnalytics();

 private:
  // The session's daily clock: the server's once known, else the device's
  // held to a day past the last server time seen.
  engine::DateTime Now() const;
  void TakeBackStampsAheadOf(engine::DateTime now);
  void SetStartDate(engine::DateTime now);
  void EnsureTable();
  void SetUI();
  void SetRewardValueText();
  void ResetDailyRewardUI();
  void ResetUserLoginReward(engine::DateTime now);
  void EnableDisableClaimButton();
  void GreyClaimButtons();
  void ShowLoader(bool on);
  void DisplayErrorPopup();
  // Pays the row of today, times multiplier; false when nothing was paid.
  bool DailyRewardClaimAction(const DailyRewardAmount& row, int multiplier);
  void InvokeDisableDailyRewardPopup();
  void ClosePopupLater(float seconds);
  const DailyRewardAmount* TodayRow() const;
  void SetPopupShown(bool shown);

  DailyRewardPopupParts parts_;
  std::vector<DailyRewardAmount> claimAmount_;
  bool tableFromPackagedCopy_ = false;
  bool tableRead_ = false;

  bool rewardRecieved_ = false;
  bool isDaySkipped_ = false;
  bool showUI_ = false;
  bool hasDoubleRewardReceived_ = false;
  bool isAnimPlaying_ = false;
  // A partner claim is waiting for its answer: no second one starts.
  bool partnerClaimInFlight_ = false;
  int currentTC_ = 0;
  int currentTG_ = 0;
  std::vector<std::shared_ptr<Utilities::Scheduler::TimerInstance>> timers_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

void InstallDailyRewardForRun(engine::Engine& engine);

}  // namespace dailyreward
