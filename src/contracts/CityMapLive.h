#pragma once
// The city map's live side: what its later features add to the map (the rest
// of the enter sequence and its popup checks, the carnival challenge, the
// early unlock of the Brazil street, the shortcut buttons, the venues, the
// all-levels-complete popups, the map's onboarding and its league part), and
// what the screens, downloads and street buttons over the live map ask of it
// (its scene loads, its HUD, its download popup and input flags, its
// streets). Without it the map is the built map alone: nothing happens,
// checks answer false, objects are null, and the map counts as free of
// popups.

#include <string>

#include "contracts/Defaults.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace contracts {

class CityMapLive {
 public:
  virtual ~CityMapLive() = default;

  // The rest of the enter sequence, after the map has been restored.
  virtual void OnEnterSequence() { TARVELLO_DEFAULT_ANSWER(); }
  // The league listeners and the rest of leaving the map.
  virtual void OnExitSequence() { TARVELLO_DEFAULT_ANSWER(); }
  // The back key over the popups of the later features, before the map's
  // own popups; true when one was closed.
  virtual bool OnBack() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The map has no popup open (IsAnyPopUpActive).
  virtual bool IsAnyPopUpActive() {
    TARVELLO_DEFAULT_ANSWER();
    return true;
  }
  // The map is clear enough to open the daily-quest panel (isAnyPopUpActiveForDailyQuest).
  virtual bool isAnyPopUpActiveForDailyQuest() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // A HUD icon's lesson waits while this holds: the popup queue shows one, a
  // lesson plays, a player level-up waits or shows, or, on the map, the map
  // holds one of its own popups (the fullest check above).
  virtual bool HoldsAnIconLesson() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }

  // --- Carnival challenge ---
  virtual void LocalizeChallangeText(int /*cityID*/) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void CheckChallengeTrigger() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void GetCityIDForEnableChallenge() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void settingChallengeUI() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void CarnivalShortcut() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void ChallengeTimerEnd() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void CheckNextCarnivalOnSameSession() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void CheckForCarnivalStartCondition() { TARVELLO_DEFAULT_ANSWER(); }

  // --- Early unlock of the Brazil street ---
  virtual bool ConditionCheck() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool EarlyUnlockPromotionTime() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void CheckEarlyUnlockCondition(bool /*enableIcon*/) { TARVELLO_DEFAULT_ANSWER(); }
  // Starts the countdown (stopping a running one first) / stops it.
  virtual void StartEarlyUnlockTimer() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void StopEarlyUnlockTimer() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void OpenEarlyUnlockPopup(bool /*isSound*/) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void CloseEarlyUnlockPopup(bool /*isSound*/) { TARVELLO_DEFAULT_ANSWER(); }
  // The store's call after it sold the early unlock (the map checks the
  // store's validated purchase itself).
  virtual void PurchaseSuccesfullUnlockBrazilStreet() { TARVELLO_DEFAULT_ANSWER(); }

  // --- Popup checks, venues, onboarding, leagues ---
  virtual void EnableCustomerSupportPopup() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void EnableOfferButton() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void OnClickCloseCruiseRoyale() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void ShowCruiseRoyaleOnBoarding() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void ShowAllLevelsCompletePopUp() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void ShowAllLevelsCompletedPopup(bool /*showNewPopup*/) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void UIFlowInfoPopup() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void SpaceStreetOnBoarding(bool /*enable*/) { TARVELLO_DEFAULT_ANSWER(); }
  // The tutorial step the map shows when the truck arrives on a new map.
  virtual void ShowMapArrivalTutorial() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void SyncProfileNameToLeaderboard() { TARVELLO_DEFAULT_ANSWER(); }

  // --- Shortcuts, leagues, onboarding and small routines of the enter sequence ---
  // The welcome step of a new player.
  virtual void ShowOnBoarding() { TARVELLO_DEFAULT_ANSWER(); }
  // The league status request, the league level's pick, the badges' reset.
  virtual void LeaderboardSetup() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void SetLeaderboardLevel() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void ResetLbPlayButton() { TARVELLO_DEFAULT_ANSWER(); }
  // The league signals the map listens to while it is entered: the status,
  // the level pick and the league's end (LeaderboardStatusUpdated,
  // LeaderboardLevelPicked, ResetLbPlayButton, ResetContinutButtonLbIcon);
  // the demotion check on CheckDemoteCriteria, added later in the enter
  // sequence; and the stop that takes all five off on leaving. Calling any
  // of them twice is harmless.
  virtual void StartLeagueListeners() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void AddLeagueDemotionCheck() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void StopLeagueListeners() { TARVELLO_DEFAULT_ANSWER(); }
  // The star-collect event's and the two chef events' play buttons.
  virtual void StarCollectEventPlayButton() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void PlaySuperChef(int /*ticketCost*/) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void PlayPelbinEvent(int /*ticketCost*/) { TARVELLO_DEFAULT_ANSWER(); }
  // Start the map's one-shot routines: the carnival-participation popup's
  // queueing and the challenge's first-time flag.
  virtual void StartSurfacingCarnivalParticipationPopup() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void StartDisableCityNameOnCityChallenge() { TARVELLO_DEFAULT_ANSWER(); }
  // One copy per countdown and street (see CitySelectionState); false when a
  // copy already runs or there is no map.
  virtual bool IsCountdownRunning(const std::string& /*name*/, int /*street*/) {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }

  // --- Asked by the screen host and the screens over the map ---
  // Loads "City" + (id + 1) for streets 0 to 23, "RVF" + (id - 23) above;
  // without the map nothing loads.
  virtual void LoadNextScene(int /*cityIndex*/) { TARVELLO_DEFAULT_ANSWER(); }
  // The map's menu HUD and its all-levels-completed popup; null when the
  // screen has none.
  virtual engine::GameObject* menuHUD() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual engine::GameObject* allLevelsCompletedPopUp() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // The carnival-over popup's view (ChallangeModeFineshPopup); null when unset.
  virtual engine::GameObject* ChallangeModeFineshPopup() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // The state's OnEnter, which re-initialises the map.
  virtual void OnEnter() { TARVELLO_DEFAULT_ANSWER(); }
  // The static CitySelectionState.challengeOfflinePopupActive, read and
  // cleared while the map is live.
  virtual bool challengeOfflinePopupActive() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_challengeOfflinePopupActive(bool /*value*/) { TARVELLO_DEFAULT_ANSWER(); }
  // The map's loading overlay; null when it has none.
  virtual engine::GameObject* loadingScreen() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // Shows the map's quest callout (a fresh quest cycle began); without the
  // map or its callout nothing shows.
  virtual void ShowQuestCallout() { TARVELLO_DEFAULT_ANSWER(); }
  // The texts that follow the language: the street names, the sale texts,
  // and which streets the A/B tests show.
  virtual void ReLocalizeCityNames() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void LocalLizeForSaletext() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void CheckCities() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void CheckRamenStreetAbTest() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void CheckTacoStreetAbTest() { TARVELLO_DEFAULT_ANSWER(); }

  // --- Asked by the street and new-map downloads and the street buttons ---
  // The download popup of streets and of the new map (its parent object is
  // the popup's panel), its internet look (with the progress bar), its
  // no-internet look and its header; the locked-street popup
  // (cityUnlockInfoObjects.cityLockedPopUp) and the stat screen's heading
  // (stats.statsScreenHeading). Null while the map has none.
  virtual engine::GameObject* downloadCityPopup() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual engine::GameObject* internetDownloadCityPopup() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual engine::GameObject* noInternetDownloadCityPopup() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual engine::ui::Text* downloadPopupHeader() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual engine::GameObject* cityLockedPopUp() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual engine::GameObject* statsScreenHeading() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // The map's input flags; without the map no street can be tapped.
  virtual bool canTapOnCityButton() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_canTapOnCityButton(bool /*value*/) { TARVELLO_DEFAULT_ANSWER(); }
  virtual bool tappedOnCityButton() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_tappedOnCityButton(bool /*value*/) { TARVELLO_DEFAULT_ANSWER(); }
  virtual bool isInteractedWithCity() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_isInteractedWithCity(bool /*value*/) { TARVELLO_DEFAULT_ANSWER(); }
  // Puts the download popup's canvas above every other screen.
  virtual void SortDownloadPopupOnTop() { TARVELLO_DEFAULT_ANSWER(); }
  // Shows or hides the canvas of the current map (and, unless onlyCanvas, its parent).
  virtual void SetCurrentCityMapScreen(bool /*enableState*/, bool /*onlyCanvas*/) { TARVELLO_DEFAULT_ANSWER(); }
  // The popup's header: the current street's localised name / "MAP EXPANSION".
  virtual void OnDownloadCityLoadCityName() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void SetNMEHeaderText() { TARVELLO_DEFAULT_ANSWER(); }
  // Panel, popup and internet look on / panel, popup and no-internet look on.
  virtual void ShowDownloadPopup() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void ShowNoInternetPopup() { TARVELLO_DEFAULT_ANSWER(); }
  // Panel, popup and both looks off (with the tap sound).
  virtual void HideDownloadPopup() { TARVELLO_DEFAULT_ANSWER(); }
  // The internet look off.
  virtual void HideDownloadProgress() { TARVELLO_DEFAULT_ANSWER(); }
  // Shows the canvas of NewMapManager.CurrentMapState and hides the others.
  virtual void SwitchMaps() { TARVELLO_DEFAULT_ANSWER(); }
  // Stops the street download the map is running, if any.
  virtual void StopCityDownload() { TARVELLO_DEFAULT_ANSWER(); }
  // The stat screen of an unlocked street / a locked street's purchase or
  // download (0-based street index).
  virtual void SetStatScreen(int /*cityIndex*/) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void OnSelectCity(int /*cityIndex*/) { TARVELLO_DEFAULT_ANSWER(); }

  // --- Asked by the back key ---
  // (The run-over popup and its close belong to contracts::Carnival.)
  // The party bus's converter timer ran out: the map's banner (CheckForConverterTimerEnd).
  virtual void CheckForConverterTimerEnd() { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
