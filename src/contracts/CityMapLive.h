#pragma once
// The city map's live side: what its later features add to the map (the rest
// of the enter sequence and its popup checks, the carnival challenge, the
// early unlock of the Brazil street, the shortcut buttons, the venues, the
// all-levels-complete popups, the map's onboarding and its league part).
// Without it the map is the built map alone: nothing happens, checks answer
// false, objects are null, and the map counts as free of popups.

#include <string>

namespace contracts {

class CityMapLive {
 public:
  virtual ~CityMapLive() = default;

  // The rest of the enter sequence, after the map has been restored.
  virtual void OnEnterSequence() {}
  // The league listeners and the rest of leaving the map.
  virtual void OnExitSequence() {}
  // The back key over the popups of the later features, before the map's
  // own popups; true when one was closed.
  virtual bool OnBack() { return false; }
  // The map has no popup open (IsAnyPopUpActive).
  virtual bool IsAnyPopUpActive() { return true; }

  // --- Carnival challenge ---
  virtual void LocalizeChallangeText(int /*cityID*/) {}
  virtual void CheckChallengeTrigger() {}
  virtual void GetCityIDForEnableChallenge() {}
  virtual void settingChallengeUI() {}
  virtual void CarnivalShortcut() {}
  virtual void ChallengeTimerEnd() {}
  virtual void CheckNextCarnivalOnSameSession() {}
  virtual void CheckForCarnivalStartCondition() {}

  // --- Early unlock of the Brazil street ---
  virtual bool ConditionCheck() { return false; }
  virtual bool EarlyUnlockPromotionTime() { return false; }
  virtual void CheckEarlyUnlockCondition(bool /*enableIcon*/) {}
  // Starts the countdown (stopping a running one first) / stops it.
  virtual void StartEarlyUnlockTimer() {}
  virtual void StopEarlyUnlockTimer() {}
  virtual void OpenEarlyUnlockPopup(bool /*isSound*/) {}
  virtual void CloseEarlyUnlockPopup(bool /*isSound*/) {}
  // The store's call after it sold the early unlock (the map checks the
  // store's validated purchase itself).
  virtual void PurchaseSuccesfullUnlockBrazilStreet() {}

  // --- Popup checks, venues, onboarding, leagues ---
  virtual void EnableCustomerSupportPopup() {}
  virtual void EnableOfferButton() {}
  virtual void OnClickCloseCruiseRoyale() {}
  virtual void ShowCruiseRoyaleOnBoarding() {}
  virtual void ShowAllLevelsCompletePopUp() {}
  virtual void ShowAllLevelsCompletedPopup(bool /*showNewPopup*/) {}
  virtual void UIFlowInfoPopup() {}
  virtual void SpaceStreetOnBoarding(bool /*enable*/) {}
  virtual void ShowMapArrivalTutorial() {}
  virtual void SyncProfileNameToLeaderboard() {}

  // --- Shortcuts, leagues, onboarding and small routines of the enter sequence ---
  // The welcome step of a new player.
  virtual void ShowOnBoarding() {}
  // The league status request, the league level's pick, the badges' reset.
  virtual void LeaderboardSetup() {}
  virtual void SetLeaderboardLevel() {}
  virtual void ResetLbPlayButton() {}
  // The league signals the map listens to while it is entered: the status,
  // the level pick and the league's end (LeaderboardStatusUpdated,
  // LeaderboardLevelPicked, ResetLbPlayButton, ResetContinutButtonLbIcon);
  // the demotion check on CheckDemoteCriteria, added later in the enter
  // sequence; and the stop that takes all five off on leaving. Calling any
  // of them twice is harmless.
  virtual void StartLeagueListeners() {}
  virtual void AddLeagueDemotionCheck() {}
  virtual void StopLeagueListeners() {}
  // The star-collect event's and the two chef events' play buttons.
  virtual void StarCollectEventPlayButton() {}
  virtual void PlaySuperChef(int /*ticketCost*/) {}
  virtual void PlayPelbinEvent(int /*ticketCost*/) {}
  // Start the map's one-shot routines: the carnival-participation popup's
  // queueing and the challenge's first-time flag.
  virtual void StartSurfacingCarnivalParticipationPopup() {}
  virtual void StartDisableCityNameOnCityChallenge() {}
  // One copy per countdown and street (see CitySelectionState); false when a
  // copy already runs or there is no map.
  virtual bool IsCountdownRunning(const std::string& /*name*/, int /*street*/) { return false; }

  // --- Asked by the back key ---
  // (The run-over popup and its close belong to contracts::Carnival.)
  // The party bus's converter timer ran out: the map's banner (CheckForConverterTimerEnd).
  virtual void CheckForConverterTimerEnd() {}
};

}  // namespace contracts
