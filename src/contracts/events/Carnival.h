#pragma once
// The carnival challenge's configuration and remote record
// (CarnivalConfigData, DataDependencies.CarnivalFirebaseDataHandler), and its
// parts on the city and level maps. Missing: no row, no record, no popup or
// particles, nothing is picked or saved.

#include <optional>
#include <vector>

#include "contracts/Defaults.h"
#include "contracts/events/EventWindows.h"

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
  virtual std::optional<CarnivalConfigRow> GetConfigDatum(int index) {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  // The remote switch's current record (carnivalFirebaseData, served by
  // contracts::CarnivalSwitch), nothing before one arrived.
  virtual std::optional<CarnivalSwitchRecord> carnivalFirebaseData() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }

  // --- On the city map (CitySelectionState.instance and its statics) ---
  // Picks the street whose challenge the next week enables.
  virtual void GetCityIDForEnableChallenge() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void set_IsChallengeForCurrentWeekCompleted(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  // The cook-off popup of a street (its badge, the shortcut, the automatic
  // participation popup); nothing opens without the feature.
  virtual void OnClickCookOffButton(int cityid) { TARVELLO_DEFAULT_ANSWER(); }
  // The cook-off popup's buy-in; false when nothing was bought.
  virtual bool OnClickPaticipate() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // On each entry to the map: the reward once all challenge levels have stars.
  virtual void CheckChallengeCompleted() { TARVELLO_DEFAULT_ANSWER(); }
  // The run on the map: the trigger refresh (the session's window check,
  // the badge texts), the badge, shortcut and countdown of an open run, the
  // countdown of a street, the end of a run, its cancelling on street 0, the
  // check again later in the same run of the app, and the challenge texts.
  virtual void CheckChallengeTrigger() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void settingChallengeUI() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void StartChallangeTimer(int /*cityID*/) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void ChallengeTimerEnd() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void ResetChallenge() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void CheckNextCarnivalOnSameSession() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void LocalizeChallangeText(int /*index*/) { TARVELLO_DEFAULT_ANSWER(); }
  // The shortcut button and the popup queue's participation popup (kind 13).
  virtual void CarnivalShortcut() { TARVELLO_DEFAULT_ANSWER(); }
  // On each entry to the map: the shortcut shows while this week's street
  // is open or entered and not completed, and the quests panel is not over it.
  virtual void ShowShortcutOnMapEnter() { TARVELLO_DEFAULT_ANSWER(); }
  // The city map's reward popup is shown; its claim button closes it (also
  // the back key's).
  virtual bool IsMapRewardPopupShown() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void ClickOnChallengeRewardPopUp() { TARVELLO_DEFAULT_ANSWER(); }
  // Offers the participation popup while a run is open and not entered.
  virtual void CheckForCarnivalStartCondition() { TARVELLO_DEFAULT_ANSWER(); }
  // The cook-off popup's close button; the run-over popup's close button
  // (also the back key's on both maps).
  virtual void closechallangeModepopup() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void closeChallengeOverPopUp() { TARVELLO_DEFAULT_ANSWER(); }
  // The run-over popup (kind 14), null while none is built; and whether it
  // is shown.
  virtual engine::GameObject* ChallangeModeFineshPopup() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual bool IsChallengeOverPopUpShown() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // Hides the map before the run-over popup shows (its parent's showing).
  virtual void ChallengeOverPopUp() { TARVELLO_DEFAULT_ANSWER(); }
  // The cook-off popup of this week's street opened for the player, with the
  // question for the notification permission (the street's carnival badge).
  virtual void SetCarnivalchanllengeAutopopup() { TARVELLO_DEFAULT_ANSWER(); }

  // --- On the level map (LevelSelection) ---
  // The challenge's completion particles.
  virtual void CallChallengeParticleCoroutine() { TARVELLO_DEFAULT_ANSWER(); }
  // challengeRewardPopup is shown; the next button claims it instead of leaving.
  virtual bool IsChallengeRewardPopupShown() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void ClaimChallangeReward() { TARVELLO_DEFAULT_ANSWER(); }

  // --- While the session service wakes (in the session's fixed order) ---
  // CarnivalDependency.Initialize.
  virtual void InitializeDependencies() { TARVELLO_DEFAULT_ANSWER(); }
  // The carnival data handler's LoadData.
  virtual void LoadData() { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
