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

#include "core/devtools/DebugToolAccess.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"

// The festival reward kinds of AddRewards (RewardDataType).
enum class RewardDataType { coins = 0, gems = 1, noBurnBooster = 2, jukeBox = 3 };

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
  static DebugTool* instance();
  static int StarCount() { return _starCount; }

  void Awake() override;
  void OnEnable() override;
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
  void UploadDataToCloud();
  void CopyIdToClipboard();
  // Purchases forgotten (count and spend), then the game quits.
  void ResetPayerToNonPayer();
  // Every key of the preference store, then the game quits.
  void ClearLocalData();
  void StopGamePlay();
  // The developer profile reset; nothing while offline.
  void OnClickConfirmDeleteProfile();

  static void ResetForTests();

 private:
  // The experience sync and the coin and gem display after a grant.
  static void SyncAfterGrant();
  static void Quit();

  static inline int _starCount = 1;
};
