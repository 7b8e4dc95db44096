#pragma once
// The daily challenge (DailyChallengeManager with its progression, its
// event timing, its server calls and its level-end flow): the one object
// that answers contracts::DailyChallenge for the run.
//
// A player whose partner wallet has a session stakes an attempt on a street
// level never won before; the partner's back end takes the stake at the
// level's start and settles it at its end, and alone decides what a win
// pays (the reply's rewardEarned, entered in the wallet's ledger).
//
// - The record comes from "TRV_KGen_DailyChallenge" (DailyChallengeLiveOpsManager,
//   held for the run only: every run starts switched off).
// - The progression is saved under "DailyChallengeProgression" (after every
//   change, with a cloud copy) and travels as dailyChallengeProgressData.
// - The day's and the month's windows follow the server clock and are
//   written only once the server's time has arrived.
// - A stake keeps its own outcome: the level that took it records it at its
//   end; a stake left open (no connection, the retries given up, the game
//   killed) is settled on the next map with that outcome, "LOST" when the
//   level never ended.
// - The screens are a port (ChallengeScreens): where none is installed, or a
//   screen is missing, each screen's follow-up runs at once, so the level's
//   result is never held.
// Main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/DailyChallenge.h"
#include "core/remoteconfig/DataHandlerStandIns.h"
#include "core/savedkeys/SavedKeys.h"
#include "core/timing/Scheduler.h"
#include "engine/core/Event.h"
#include "engine/text/TimeSpan.h"
#include "services/partners/daily_challenge/ChallengeApi.h"
#include "services/partners/daily_challenge/ChallengeRecords.h"

namespace engine {
class Engine;
}
namespace partners::wallet {
class RidoveMainHandler;
}

namespace partners::daily_challenge {

inline constexpr SavedKey kDailyChallengeProgression{"DailyChallengeProgression"};
inline constexpr SavedKey kDailyChallengeKeyList[] = {kDailyChallengeProgression};
inline constexpr SavedKeyTable kDailyChallengeKeys{"DailyChallenge", kDailyChallengeKeyList};

// The answer of the eligibility check that means a stake may be taken.
inline constexpr const char* kEligibilityMessage = "User is eligible to join the challenge.";
// The partner's code for a stake it no longer holds in progress.
inline constexpr const char* kTransactionNotFound = "STAKE_AND_EARN_EXISTING_IN_PROGRESS_TRANSACTION_NOT_FOUND";
inline constexpr const char* kWon = "WON";
inline constexpr const char* kLost = "LOST";

// Takes "TRV_KGen_DailyChallenge" from the remote-configuration pass.
class DailyChallengeLiveOpsManager : public ::Corvane::DailyChallenge::Manager::DailyChallengeLiveOpsManager {
 public:
  const Corvane::DailyChallenge::Modals::DailyChallengeLiveOpsData& LiveOpsData() const { return record_; }
  // A blank text changes nothing; "null" or a text that is no record installs
  // the defaults (off), logged.
  void SetFirebaseData(std::string_view rawJson);
  void ReceiveRemoteData(std::string_view rawJson) override { SetFirebaseData(rawJson); }

 private:
  Corvane::DailyChallenge::Modals::DailyChallengeLiveOpsData record_;
};

// The challenge's screens (DailyChallengeUIManager). Show answers false when
// it has no screen of the kind: the service then runs the follow-up itself.
enum class Screen {
  Announcement = 0,
  Confirmation = 1,
  Connecting = 2,
  ConnectionFailed = 3,
  Lost = 4,
  Retry = 5,
  Reward = 6,
};
class ChallengeScreens {
 public:
  virtual ~ChallengeScreens() = default;
  // rewardEarned: the partner's pay, for the reward screen.
  virtual bool Show(Screen screen, int rewardEarned, std::function<void()> onDone) = 0;
  virtual void Close(Screen screen) = 0;
  virtual bool OnBack() = 0;
  virtual bool IsAnyPopupActive() const = 0;
  // The announcement's pop-up-queue entry, once loaded; null without one.
  virtual engine::GameObject* AutoPopupObject() = 0;
  virtual void ShowLevelCallout(engine::Transform* holder) = 0;
  virtual void HideLevelCallout(engine::Transform* holder) = 0;
};

class DailyChallengeService : public contracts::DailyChallenge {
 public:
  DailyChallengeService();
  ~DailyChallengeService() override;

  // --- contracts::DailyChallenge ---
  bool Exists() override { return true; }
  bool IsUnlockConditionMet() override;
  bool IsBonusKcashWithdrawn() override;
  bool IsLevelRewardable() override;
  bool HasLockedLevels() override;
  void CheckEligibility() override;
  engine::Event<bool>* OnEligibityCallbackReceived() override { return &onEligibility_; }
  bool isKGenAPIInitiated() override { return kGenApiInitiated_; }
  void set_isKGenAPIInitiated(bool value) override { kGenApiInitiated_ = value; }
  bool isRestartCalledFromPause() override { return restartFromPause_; }
  void set_isRestartCalledFromPause(bool value) override { restartFromPause_ = value; }
  bool isQuitCalledFromPause() override { return quitFromPause_; }
  void set_isQuitCalledFromPause(bool value) override { quitFromPause_ = value; }
  std::string levelWinStatus() override { return levelWinStatus_; }
  void SetLevelWinStatus(const std::string& status) override;
  std::optional<contracts::DailyChallengeLiveOpsData> LiveOpsData() override;
  bool isTransactionInProgress() override { return progression_.transactionDetails.isTransactionInProgress; }
  bool isRetryExhausted() override { return progression_.transactionDetails.isRetryExhausted; }
  void set_isRetryExhausted(bool value) override { progression_.transactionDetails.isRetryExhausted = value; }
  void SaveData(bool synToCloud) override;
  void MarkMonthlyAnnouncementShown() override;
  void ResetProgressionData() override;
  bool IsAnyPopupActive() override;
  bool OnBack() override;
  engine::GameObject* dailyChallengeAutoPopupObj() override;
  void ShowPopup(contracts::DailyChallengePopup popup, std::function<void()> onDone) override;
  void ShowConnectingScreen() override;
  void HideLevelCallout(engine::Transform* holder) override;
  void ShowLevelCallout(engine::Transform* holder) override;
  void CompleteChallenge(const std::string& status) override;
  bool HasManager() override { return true; }
  void StartEventProcess() override { StartProcess(); }
  void CheckAndEnableAutoPopup() override;
  void InitializeDependencies() override;
  std::optional<std::string> DailyChallengeProgressData() override;
  void set_DailyChallengeProgressData(const std::string& json) override;

  // --- The level start: the stake (the Partners object's PerformChallenge) ---
  void PerformChallenge();

  // --- The rules ---
  bool IsFeatureEnabled() const;
  bool IsAnnouncementShown() const { return progression_.isMonthlyAnnouncementShown; }
  bool CanShowAnnouncementPopup() { return HasLockedLevels() && !IsAnnouncementShown(); }
  bool CanRetry() const;
  static int GetLastLevelStars();
  static int GetCurrentLevelStars();
  // The level about to be played is one of its street's own, not of an
  // event's track.
  static bool OnTheStreetsOwnLevels();
  int RetryCountForCurrentLevel() const { return retryCount_; }

  // --- The day's and the month's windows ---
  // Evaluates both windows (on the server clock, once its time arrived) and,
  // while today's challenge runs, starts their alarms.
  void StartProcess();
  bool IsEventActive() const { return eventActive_; }
  // The countdowns of the windows' alarms (the daily and monthly timer
  // handlers): the time left, once a second while an alarm runs. Screens add
  // their handlers while they show. An alarm that passes its end fires its
  // window's signal (ChallengeSignals.h), which opens the next window.
  engine::Event<engine::TimeSpan>& DailyEventActiveTimer() { return dailyEventActiveTimer_; }
  engine::Event<engine::TimeSpan>& MonthlyEventActiveTimer() { return monthlyEventActiveTimer_; }
  // The time left in the saved window on the server clock; zero when it has
  // passed or was never opened.
  engine::TimeSpan DailyTimeLeft() const;
  engine::TimeSpan MonthlyTimeLeft() const;
  bool IsDailyTimerRunning() const { return static_cast<bool>(dailyAlarm_); }
  bool IsMonthlyTimerRunning() const { return static_cast<bool>(monthlyAlarm_); }

  // --- The screens' follow-ups (their buttons and back keys) ---
  // Confirmation: play on.
  void OnGoBackButtonClicked();
  // Confirmation: give the stake up as lost.
  void HandleCloseButton();
  void HandleRetryFlow();
  // Connection failed: the result, the stake kept for a map to settle.
  void HandleConnectionFailedContinue();
  // Lost and reward: the result.
  void HandleLostContinue();
  void HandleRewardContinue();

  // --- The server calls (APIManager) ---
  void FetchChallengeDetails();
  void GetCurrentMonthEarning();

  // --- Inspection and wiring ---
  const Corvane::DailyChallenge::Modals::DailyChallengeProgressionData& Progression() const { return progression_; }
  const Corvane::DailyChallenge::Modals::DailyChallengeLiveOpsData& Record() const;
  Corvane::DailyChallenge::APIs::APIMainHandler& MainAPIHandler() { return *api_; }
  void SetScreens(std::unique_ptr<ChallengeScreens> screens);
  // The reward of the last settled win, as the partner paid it.
  int LastRewardEarned() const { return lastRewardEarned_; }
  void LoadData();

 private:
  partners::wallet::RidoveMainHandler* Wallet() const;
  bool HasWalletSession() const;
  bool OnMap() const;
  void Show(Screen screen, int rewardEarned = 0);
  void RunFollowUp(Screen screen);
  void ResetTransactionDetails();
  void AskForResult();
  void RunPauseAction(int button);
  bool HandleErrorResponse(const std::string& body);
  bool CheckMonthlyEventStatus();
  bool CheckDailyEventStatus();
  bool AreUnlockConditionsMet();
  void OnCompleteChallengeResponse(const Corvane::DailyChallenge::APIs::APICallback& reply, const std::string& outcome);
  void StartTimer();
  void StartMonthlyTimer();
  // Runs an alarm over the saved window [start, end) on the server clock.
  std::shared_ptr<Utilities::Scheduler::AlarmInstance> ScheduleAlarm(std::int64_t start, std::int64_t end,
                                                                     engine::Event<engine::TimeSpan>& countdown,
                                                                     std::function<void()> ended);
  // The analytics of the partner platform, through the wallet's bridge.
  void TrackAnalytics(const std::string& eventName, const std::vector<double>& metrics,
                      const std::vector<std::string>& attributes);

  Corvane::DailyChallenge::Modals::DailyChallengeProgressionData progression_;
  std::unique_ptr<Corvane::DailyChallenge::APIs::APIMainHandler> api_;
  std::unique_ptr<ChallengeScreens> screens_;
  engine::Event<bool> onEligibility_;
  engine::Event<engine::TimeSpan> dailyEventActiveTimer_;
  engine::Event<engine::TimeSpan> monthlyEventActiveTimer_;
  std::shared_ptr<Utilities::Scheduler::AlarmInstance> dailyAlarm_;
  std::shared_ptr<Utilities::Scheduler::AlarmInstance> monthlyAlarm_;
  // StartProcess on each window's end signal, held to be removed.
  engine::Delegate<> onWindowEnded_;
  std::string levelWinStatus_ = kLost;
  bool quitFromPause_ = false;
  bool restartFromPause_ = false;
  bool kGenApiInitiated_ = false;
  bool eventActive_ = false;
  // The stake of the level being played was taken in this run: its end
  // records the stake's outcome.
  bool stakedLevelRunning_ = false;
  // A completion is in flight: a second one waits for its answer.
  bool completing_ = false;
  bool detailsFetched_ = false;
  int retryCount_ = 0;
  int lastRewardEarned_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The run's daily challenge: the serving object with its saved progression,
// its live-ops handler in the registry, and the wallet's PerformChallenge
// (the level start's stake) routed to it.
void InstallDailyChallengeForRun(engine::Engine& engine, partners::wallet::RidoveMainHandler* wallet);

}  // namespace partners::daily_challenge
