#pragma once
// The debug panel: a scene object that survives scene loads, its access
// check and the actions its controls are bound to. It opens only as
// DebugToolAccess allows (the development environment, or a back-end player
// id on the applied record's allow list); when an applied record no longer
// allows the current player the panel destroys itself.
//
// The grants go through the same code as a player's: coins and gems through
// the wallet, the experience sync of the newer features' claims, the menu's
// coin and gem display, and the features not built yet through their
// contracts (leaderboard, cloud save, reward tower, festival boosters).
//
// The single-feature resets and the payer reset quit the game right after
// saving, so no running feature writes its old state back over the reset.

#include <functional>
#include <string>

#include "contracts/Rewards.h"
#include "core/devtools/DebugToolAccess.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Object.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"

// AddRewards grants the first four reward kinds of the reward model
// (contracts::RewardDataType: coins, gems and the two festival boosters).

class DebugTool : public engine::Behaviour, public DevTools::IDebugToolPanel {
  TRV_COMPONENT(DebugTool, "DebugTool")

 public:
  engine::Ref<engine::ui::InputField> _timeScale;
  engine::Ref<engine::ui::InputField> _rewardVal;
  engine::Ref<engine::ui::Dropdown> _rewardType;
  engine::Ref<engine::ui::Dropdown> _starCountDropDown;
  // The panel's visible root.
  engine::Ref<engine::GameObject> debugParent;
  // Shown for a second when a customer-support fix is applied.
  engine::Ref<engine::GameObject> csTick;

  // The live panel, or null.
  static DebugTool* instance(const engine::SourceLocation& caller = engine::SourceLocation::current());
  static int StarCount() { return _starCount; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  // --- Access ----------------------------------------------------------------------
  static bool IsDebugEnabledForCurrentUser();
  void OpenDebug();
  void CloseDebug();
  // Destroys the panel when the current player is no longer allowed.
  void CheckAndUpdateDebugTool() override;
  static bool IsLiveLink() { return true; }

  // --- Actions (each bound to a control) -------------------------------------------
  // The running level ends as won or lost; only on a street's scene (its name
  // holds "City" or "RVF"). A win books the level's target: the first star's
  // hearts on the festival street, the first star's coins in a street
  // challenge or a chosen seasonal event, else the third star's coins; the
  // special chef mode is left alone. Both tell the daily challenge. The step
  // itself is the level session's, given by the panel's scene
  // (scenes/devtools: devtoolsscene::EndTheLevel) as endLevel; without it
  // there is no level to end.
  void OnLevelWinButtonTap();
  void OnLevelLoseButtonTap();
  std::function<void(bool won)> endLevel;
  // The game's time scale into _timeScale, as text.
  void TimeScale();
  // _timeScale's number as the game's time scale; other text is ignored.
  void UpdateTimeScale();
  void OnApplyButtonTap() { UpdateTimeScale(); }
  // _rewardVal's whole number of the _rewardType kind; other text grants nothing.
  void AddRewards();
  void ResetCoinsNGems();
  void OnStarCountValueChanged();
  // The reward tower's skillets that a run requires.
  void GetSkillet();
  void PostScoreToLb();
  // Asks the leagues for the leaderboard and logs the answer.
  void GetLeaderboard();
  void UploadDataToCloud();
  // Logs the cloud copy's record of who saved it.
  void ForceCheckConflict();
  void RefreshQuest();
  void UnloadUnusedAssets();
  void LaunchIronSourceTestSuit();
  void CopyIdToClipboard();
  // Applies the customer-support test message (a restore of eleven streets,
  // level 45) as a restore arriving from the splash scene would.
  void GetDefaultCsData();
  void ResetStreetAnnouncementPopup();
  // One feature's saved record made new, then the game quits.
  void ResetPlayerProfileData();
  void ResetRollingOffersData();
  void ResetDailyChallengeData();
  void ResetNoAdsData();
  // The piggy bank back to empty at the current player level; its gem payout.
  void ResetPiggyBank();
  void AddGemsToPiggyBank();
  // Kept for the layout's buttons; they do nothing.
  void CopyKinoaId() {}
  void LogCrashlytics() {}
  // The consent service forgets the player's answer, the game's consent state
  // goes back to not received (ids stay home, attribution limited) and the
  // consent form asks again.
  void ResetConsentInfo();
  // Purchases forgotten (count and spend), then the game quits.
  void ResetPayerToNonPayer();
  // Every key of the preference store, then the game quits.
  void ClearLocalData();
  void StopGamePlay();
  // The developer profile reset; nothing while offline.
  void OnClickConfirmDeleteProfile();

  // The customer-support test message of GetDefaultCsData.
  static const std::string& DefaultCsMessage();
  // The tick's time on screen after a customer-support fix, in unscaled seconds.
  static constexpr float kCsTickSeconds = 1.0f;

  static void ResetForTests();

 private:
  static bool IsOnGameScene();
  void CsApplied();

  // The experience sync and the coin and gem display after a grant.
  static void SyncAfterGrant();
  static void Quit();

  static inline int _starCount = 1;
};
