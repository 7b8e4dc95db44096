#pragma once
// The streak event (StreakEventDependencies: its manager, bundle handler and
// StreakEventUiManager). Missing: not loaded, state Locked, status None,
// nothing took the back key.

#include <functional>
#include <optional>
#include <string>

#include "contracts/Defaults.h"
#include "contracts/events/EventAnalytics.h"
#include "engine/core/Event.h"

class PopUp;

namespace contracts {

// StreakEventManager.EventStates.
enum class StreakEventState {
  Locked = 0,
  Running = 1,
  CoolDown = 2,
  Reset = 3,
};

// StreakStatus of the saved streak progress.
enum class StreakStatus {
  None = 0,
  Won = 1,
  Lost = 2,
  Restore = 3,
};

// StreakEventPopup: the streak views.
enum class StreakEventPopup {
  mainScreen = 0,
  infoScreen = 1,
  progressRestored = 2,
  rewardedMilestoneReached = 3,
  LostStreakEvent = 4,
  EventCompleted = 5,
  RewardClaim = 6,
  DownloadPopup = 7,
  MilestoneOnGoals = 8,
};

class StreakEvent {
 public:
  virtual ~StreakEvent() = default;

  // The analytics reporter of the streak, filled before it names an analytics
  // event; null while the feature has none.
  virtual const EventAnalyticsSlots* AnalyticsReporter() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }

  // Raised around the streak's HUD-icon tutorial; never without the manager.
  virtual engine::Event<>& onStreakFTUE() {
    TARVELLO_DEFAULT_ANSWER();
    return onStreakFTUE_;
  }
  virtual engine::Event<>& onStreakFTUEEnded() {
    TARVELLO_DEFAULT_ANSWER();
    return onStreakFTUEEnded_;
  }

  virtual StreakEventState currentState() {
    TARVELLO_DEFAULT_ANSWER();
    return StreakEventState::Locked;
  }
  // streakEventProgressData.streakStatus.
  virtual StreakStatus streakStatus() {
    TARVELLO_DEFAULT_ANSWER();
    return StreakStatus::None;
  }
  // The streak bundle's data is loaded.
  virtual bool IsBundleLoaded() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void ShowPopup(StreakEventPopup popup, std::function<void()> onDone) { TARVELLO_DEFAULT_ANSWER(); }
  // StreakEventUiManager.Instance.OnBack(): true when a streak popup took the key.
  virtual bool OnBack() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }

  // Advances or breaks the streak with the level's stars.
  virtual void UpdateStreakData(int stars) { TARVELLO_DEFAULT_ANSWER(); }
  // The win trail is to be shown once.
  virtual bool showTrailOnce() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // Invokes the manager's displayProgressOnNormalLevelGoal when it is set.
  virtual void displayProgressOnNormalLevelGoal() { TARVELLO_DEFAULT_ANSWER(); }

  // --- While the session service wakes (in the session's fixed order) ---
  // StreakEventDependencies.Initialize.
  virtual void InitializeDependencies() { TARVELLO_DEFAULT_ANSWER(); }

  // streakEventProgressData.isTopOnFTUECompleted: the HUD-icon tutorial is
  // over; the write goes back through the property, which saves it.
  virtual bool isTopOnFTUECompleted() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_isTopOnFTUECompleted(bool value) { TARVELLO_DEFAULT_ANSWER(); }

  // --- Asked by the city map on each entry ---
  virtual void StartProcess() { TARVELLO_DEFAULT_ANSWER(); }
  // Starts handing out a pending milestone reward when online; the answer is not used.
  virtual bool WaitTillRewardIsDistributed() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The bundle's version in the remote record, and the one held locally.
  virtual std::optional<std::string> RemoteBundleVersion() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual std::string LocalBundleVersion() {
    TARVELLO_DEFAULT_ANSWER();
    return "";
  }
  // Loads the bundle stored at path; false when there is none.
  virtual bool LoadBundleFromDisk(const std::string& /*path*/) {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void LoadStreakEventBundle(bool /*fromAutoPopup*/) { TARVELLO_DEFAULT_ANSWER(); }
  // The progress record's milestones; the record is saved with its cloud copy.
  virtual int milestoneNum() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  virtual void set_prevMilestoneNum(int /*value*/) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void set_streakStatus(StreakStatus /*status*/) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void SaveProgressData() { TARVELLO_DEFAULT_ANSWER(); }
  // The remote record exists with enableFeature set.
  virtual bool IsFeatureEnabled() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool isMainScreenSeenOnce() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The main streak popup (StreakEventPopup mainScreen): loaded yet, and its
  // loading (StreakEventUiManager.LoadPopup), which answers its PopUp entry.
  virtual bool IsMainPopupLoaded() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual PopUp* LoadMainPopup() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // StreakEventIconHandler.RefreshIconState, when the handler exists.
  virtual void RefreshIconState() { TARVELLO_DEFAULT_ANSWER(); }

 private:
  engine::Event<> onStreakFTUE_;
  engine::Event<> onStreakFTUEEnded_;

 public:
  // --- The cloud copy's records of the streak event ---
  // Each getter gives the saved record (JSON for a record) or nothing while
  // the feature is missing; each setter takes a restored one and stores it
  // on the device without asking for a cloud save, unless said otherwise.
  // StreakEventManager.streakEventProgressData.
  virtual std::optional<std::string> StreakEventProgressData() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual void set_StreakEventProgressData(const std::string& /*json*/) { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
