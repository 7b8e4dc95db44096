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

#include "contracts/Defaults.h"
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
  virtual bool Exists() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }

  // --- The manager --------------------------------------------------------
  virtual bool IsUnlockConditionMet() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // A bonus withdrawal is under way.
  virtual bool IsBonusKcashWithdrawn() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool IsLevelRewardable() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool HasLockedLevels() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void CheckEligibility() { TARVELLO_DEFAULT_ANSWER(); }
  // Raised with isEligible when the eligibility answer arrives; null without it.
  virtual engine::Event<bool>* OnEligibityCallbackReceived() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // The static isKGenAPIInitiated: the partner call of this run has started.
  virtual bool isKGenAPIInitiated() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_isKGenAPIInitiated(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  virtual bool isRestartCalledFromPause() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_isRestartCalledFromPause(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  virtual bool isQuitCalledFromPause() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_isQuitCalledFromPause(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  // "WON" or "LOST", as the level end set it.
  virtual std::string levelWinStatus() {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  virtual void SetLevelWinStatus(const std::string& status) { TARVELLO_DEFAULT_ANSWER(); }
  // The record; nothing while none has arrived.
  virtual std::optional<DailyChallengeLiveOpsData> LiveOpsData() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }

  // --- Its progression record ---------------------------------------------
  // transactionDetails.isTransactionInProgress and isRetryExhausted.
  virtual bool isTransactionInProgress() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool isRetryExhausted() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_isRetryExhausted(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  // progressionManager.SaveData(synToCloud).
  virtual void SaveData(bool synToCloud) { TARVELLO_DEFAULT_ANSWER(); }
  // isMonthlyAnnouncementShown = true, then SaveData(true).
  virtual void MarkMonthlyAnnouncementShown() { TARVELLO_DEFAULT_ANSWER(); }
  // A new empty DailyChallengeProgressionData on the progression manager, then SaveData(true).
  virtual void ResetProgressionData() { TARVELLO_DEFAULT_ANSWER(); }

  // --- Its views and server -----------------------------------------------
  virtual bool IsAnyPopupActive() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // True when the last shown popup took the back key.
  virtual bool OnBack() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The announcement view (dailyChallengeAutoPopupObj); null when unset.
  virtual engine::GameObject* dailyChallengeAutoPopupObj() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual void ShowPopup(DailyChallengePopup popup, std::function<void()> onDone) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void ShowConnectingScreen() { TARVELLO_DEFAULT_ANSWER(); }
  // Hides the first callout view under holder and all its children.
  virtual void HideLevelCallout(engine::Transform* holder) { TARVELLO_DEFAULT_ANSWER(); }
  // Shows the first callout view under holder and all its children, hidden ones included.
  virtual void ShowLevelCallout(engine::Transform* holder) { TARVELLO_DEFAULT_ANSWER(); }
  // APIManager.CompleteChallenge(status).
  virtual void CompleteChallenge(const std::string& status) { TARVELLO_DEFAULT_ANSWER(); }

  // --- On the level map -----------------------------------------------------
  // DailyChallengeManager is registered.
  virtual bool HasManager() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // DailyChallengeEventManager.StartProcess, when that manager is registered.
  virtual void StartEventProcess() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void CheckAndEnableAutoPopup() { TARVELLO_DEFAULT_ANSWER(); }

  // --- While the session service wakes (in the session's fixed order) ---
  // DailyChallengeDependencies.Initialize.
  virtual void InitializeDependencies() { TARVELLO_DEFAULT_ANSWER(); }

  // --- The cloud copy's records of the daily challenge ---
  // Each getter gives the saved record (JSON for a record) or nothing while
  // the feature is missing; each setter takes a restored one and stores it
  // on the device without asking for a cloud save, unless said otherwise.
  // the daily challenge's progression record.
  virtual std::optional<std::string> DailyChallengeProgressData() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual void set_DailyChallengeProgressData(const std::string& /*json*/) { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
