#pragma once
// The streak event (StreakEventDependencies: its manager, bundle handler and
// StreakEventUiManager). Missing: not loaded, state Locked, status None,
// nothing took the back key.

#include <functional>
#include <optional>
#include <string>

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
  DownloadPopup = 7,
};

class StreakEvent {
 public:
  virtual ~StreakEvent() = default;

  // Raised around the streak's HUD-icon tutorial; never without the manager.
  virtual engine::Event<>& onStreakFTUE() { return onStreakFTUE_; }
  virtual engine::Event<>& onStreakFTUEEnded() { return onStreakFTUEEnded_; }

  virtual StreakEventState currentState() { return StreakEventState::Locked; }
  // streakEventProgressData.streakStatus.
  virtual StreakStatus streakStatus() { return StreakStatus::None; }
  // The streak bundle's data is loaded.
  virtual bool IsBundleLoaded() { return false; }
  virtual void ShowPopup(StreakEventPopup popup, std::function<void()> onDone) {}
  // StreakEventUiManager.Instance.OnBack(): true when a streak popup took the key.
  virtual bool OnBack() { return false; }

  // Advances or breaks the streak with the level's stars.
  virtual void UpdateStreakData(int stars) {}
  // The win trail is to be shown once.
  virtual bool showTrailOnce() { return false; }
  // Invokes the manager's displayProgressOnNormalLevelGoal when it is set.
  virtual void displayProgressOnNormalLevelGoal() {}

  // --- While the session service wakes (in the session's fixed order) ---
  // StreakEventDependencies.Initialize.
  virtual void InitializeDependencies() {}

  // streakEventProgressData.isTopOnFTUECompleted: the HUD-icon tutorial is
  // over; the write goes back through the property, which saves it.
  virtual bool isTopOnFTUECompleted() { return false; }
  virtual void set_isTopOnFTUECompleted(bool value) {}

  // --- Asked by the city map on each entry ---
  virtual void StartProcess() {}
  // Starts handing out a pending milestone reward when online; the answer is not used.
  virtual bool WaitTillRewardIsDistributed() { return false; }
  // The bundle's version in the remote record, and the one held locally.
  virtual std::optional<std::string> RemoteBundleVersion() { return std::nullopt; }
  virtual std::string LocalBundleVersion() { return ""; }
  // Loads the bundle stored at path; false when there is none.
  virtual bool LoadBundleFromDisk(const std::string& /*path*/) { return false; }
  virtual void LoadStreakEventBundle(bool /*fromAutoPopup*/) {}
  // The progress record's milestones; the record is saved with its cloud copy.
  virtual int milestoneNum() { return 0; }
  virtual void set_prevMilestoneNum(int /*value*/) {}
  virtual void set_streakStatus(StreakStatus /*status*/) {}
  virtual void SaveProgressData() {}
  // The remote record exists with enableFeature set.
  virtual bool IsFeatureEnabled() { return false; }
  virtual bool isMainScreenSeenOnce() { return false; }
  // The main streak popup (StreakEventPopup mainScreen): loaded yet, and its
  // loading (StreakEventUiManager.LoadPopup), which answers its PopUp entry.
  virtual bool IsMainPopupLoaded() { return false; }
  virtual PopUp* LoadMainPopup() { return nullptr; }
  // StreakEventIconHandler.RefreshIconState, when the handler exists.
  virtual void RefreshIconState() {}

 private:
  engine::Event<> onStreakFTUE_;
  engine::Event<> onStreakFTUEEnded_;
};

}  // namespace contracts
