#pragma once
// The carnival challenge's configuration and remote record
// (CarnivalConfigData, DataDependencies.CarnivalFirebaseDataHandler), and its
// parts on the city and level maps. Missing: no row, no record, no popup or
// particles, nothing is picked or saved.

#include <optional>

namespace engine {
class GameObject;
}

namespace contracts {

// One row of the carnival configuration.
struct CarnivalConfigRow {
  int challengeCoinCost = 0;
  int challengeGemCost = 0;
  int challengeCoinRewarded = 0;
  int challengeGemRewarded = 0;
};

// The carnival challenge's remote-configuration record.
struct CarnivalSwitchRecord {
  bool enableFeature = false;
  int unlockAtXp = 0;
};

class Carnival {
 public:
  virtual ~Carnival() = default;

  // GetConfigDatum(index); nothing when there is no such row.
  virtual std::optional<CarnivalConfigRow> GetConfigDatum(int index) { return std::nullopt; }
  // The remote switch's current record (carnivalFirebaseData, served by
  // contracts::CarnivalSwitch), nothing before one arrived.
  virtual std::optional<CarnivalSwitchRecord> carnivalFirebaseData() { return std::nullopt; }

  // --- On the city map (CitySelectionState.instance and its statics) ---
  // Picks the street whose challenge the next week enables.
  virtual void GetCityIDForEnableChallenge() {}
  virtual void set_IsChallengeForCurrentWeekCompleted(bool value) {}
  // The cook-off popup of a street (its badge, the shortcut, the automatic
  // participation popup); nothing opens without the feature.
  virtual void OnClickCookOffButton(int cityid) {}
  // The cook-off popup's buy-in; false when nothing was bought.
  virtual bool OnClickPaticipate() { return false; }
  // On each entry to the map: the reward once all challenge levels have stars.
  virtual void CheckChallengeCompleted() {}
  // The run on the map: the trigger refresh (the session's window check,
  // the badge texts), the badge, shortcut and countdown of an open run, the
  // countdown of a street, the end of a run, its cancelling on street 0, the
  // check again later in the same run of the app, and the challenge texts.
  virtual void CheckChallengeTrigger() {}
  virtual void settingChallengeUI() {}
  virtual void StartChallangeTimer(int /*cityID*/) {}
  virtual void ChallengeTimerEnd() {}
  virtual void ResetChallenge() {}
  virtual void CheckNextCarnivalOnSameSession() {}
  virtual void LocalizeChallangeText(int /*index*/) {}
  // The shortcut button and the popup queue's participation popup (kind 13).
  virtual void CarnivalShortcut() {}
  // On each entry to the map: the shortcut shows while this week's street
  // is open or entered and not completed, and the quests panel is not over it.
  virtual void ShowShortcutOnMapEnter() {}
  // The city map's reward popup is shown; its claim button closes it (also
  // the back key's).
  virtual bool IsMapRewardPopupShown() { return false; }
  virtual void ClickOnChallengeRewardPopUp() {}
  // Offers the participation popup while a run is open and not entered.
  virtual void CheckForCarnivalStartCondition() {}
  // The cook-off popup's close button; the run-over popup's close button
  // (also the back key's on both maps).
  virtual void closechallangeModepopup() {}
  virtual void closeChallengeOverPopUp() {}
  // The run-over popup (kind 14), null while none is built; and whether it
  // is shown.
  virtual engine::GameObject* ChallangeModeFineshPopup() { return nullptr; }
  virtual bool IsChallengeOverPopUpShown() { return false; }
  // Hides the map before the run-over popup shows (its parent's showing).
  virtual void ChallengeOverPopUp() {}
  // The cook-off popup of this week's street opened for the player, with the
  // question for the notification permission (the street's carnival badge).
  virtual void SetCarnivalchanllengeAutopopup() {}

  // --- On the level map (LevelSelection) ---
  // The challenge's completion particles.
  virtual void CallChallengeParticleCoroutine() {}
  // challengeRewardPopup is shown; the next button claims it instead of leaving.
  virtual bool IsChallengeRewardPopupShown() { return false; }
  virtual void ClaimChallangeReward() {}

  // --- While the session service wakes (in the session's fixed order) ---
  // CarnivalDependency.Initialize.
  virtual void InitializeDependencies() {}
  // The carnival data handler's LoadData.
  virtual void LoadData() {}
};

}  // namespace contracts
