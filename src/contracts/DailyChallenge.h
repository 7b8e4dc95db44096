#pragma once
// The partner daily challenge (DailyChallengeManager with its progression
// manager, its live-ops record, its views DailyChallengeUIManager and its
// server APIManager).
//
// Without it nothing is unlocked, locked, requested, shown or sent, and no
// call from the pause screen is pending.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace contracts {

enum class DailyChallengePopup { AnnouncementScreen = 0, ConfirmationScreen = 1 };

// The live-ops record of the daily challenge; only its kill switch is read.
struct DailyChallengeLiveOpsData {
  bool isActive = false;
};

class DailyChallenge {
 public:
  virtual ~DailyChallenge() = default;

  // The daily challenge's views are in the game (DailyChallengeUIManager.Instance).
  virtual bool Exists() { return false; }

  // --- The manager --------------------------------------------------------
  virtual bool IsUnlockConditionMet() { return false; }
  // A bonus withdrawal is under way.
  virtual bool IsBonusKcashWithdrawn() { return false; }
  virtual bool IsLevelRewardable() { return false; }
  virtual bool HasLockedLevels() { return false; }
  virtual void CheckEligibility() {}
  // Raised with isEligible when the eligibility answer arrives; null without it.
  virtual engine::Event<bool>* OnEligibityCallbackReceived() { return nullptr; }
  // The static isKGenAPIInitiated: the partner call of this run has started.
  virtual bool isKGenAPIInitiated() { return false; }
  virtual void set_isKGenAPIInitiated(bool value) {}
  virtual bool isRestartCalledFromPause() { return false; }
  virtual void set_isRestartCalledFromPause(bool value) {}
  virtual bool isQuitCalledFromPause() { return false; }
  virtual void set_isQuitCalledFromPause(bool value) {}
  // "WON" or "LOST", as the level end set it.
  virtual std::string levelWinStatus() { return {}; }
  virtual void SetLevelWinStatus(const std::string& status) {}
  // The record; nothing while none has arrived.
  virtual std::optional<DailyChallengeLiveOpsData> LiveOpsData() { return std::nullopt; }

  // --- Its progression record ---------------------------------------------
  // transactionDetails.isTransactionInProgress and isRetryExhausted.
  virtual bool isTransactionInProgress() { return false; }
  virtual bool isRetryExhausted() { return false; }
  virtual void set_isRetryExhausted(bool value) {}
  // progressionManager.SaveData(synToCloud).
  virtual void SaveData(bool synToCloud) {}
  // isMonthlyAnnouncementShown = true, then SaveData(true).
  virtual void MarkMonthlyAnnouncementShown() {}
  // A new empty DailyChallengeProgressionData on the progression manager, then SaveData(true).
  virtual void ResetProgressionData() {}

  // --- Its views and server -----------------------------------------------
  virtual bool IsAnyPopupActive() { return false; }
  // True when the last shown popup took the back key.
  virtual bool OnBack() { return false; }
  // The announcement view (dailyChallengeAutoPopupObj); null when unset.
  virtual engine::GameObject* dailyChallengeAutoPopupObj() { return nullptr; }
  virtual void ShowPopup(DailyChallengePopup popup, std::function<void()> onDone) {}
  virtual void ShowConnectingScreen() {}
  // Hides the first callout view under holder and all its children.
  virtual void HideLevelCallout(engine::Transform* holder) {}
  // Shows the first callout view under holder and all its children, hidden ones included.
  virtual void ShowLevelCallout(engine::Transform* holder) {}
  // APIManager.CompleteChallenge(status).
  virtual void CompleteChallenge(const std::string& status) {}

  // --- On the level map -----------------------------------------------------
  // DailyChallengeManager is registered.
  virtual bool HasManager() { return false; }
  // DailyChallengeEventManager.StartProcess, when that manager is registered.
  virtual void StartEventProcess() {}
  virtual void CheckAndEnableAutoPopup() {}

  // --- While the session service wakes (in the session's fixed order) ---
  // DailyChallengeDependencies.Initialize.
  virtual void InitializeDependencies() {}
};

}  // namespace contracts
