#pragma once
// What the settings screen asks of the features built after it. Each is
// installed as an engine service by its feature
// (engine::Engine::Current().SetService<SettingsFacebookLink>(...)) while the
// feature exists; the screen looks a link up at the moment of the call and
// skips the call (or reads "no", "not signed in", "not running") while it is
// absent, as the game skips a manager that is not in the scene.
//
// Links declared elsewhere that the screen also uses: AnalyticsManagerLink
// (SendAnalyticsEvent) of state/experience/PlayerExperienceLinks.h;
// CitySelectionStateDownloadLink
// (SetCurrentCityMapScreen) of content/bundles/ContentLinks.h;
// MenuCitySelectionLink (menuHUD), MenuInGameLink (inGameHUD) and
// contracts::MergeEvent (SetMuteValue) of app/menusystem/MenuSystemLinks.h;
// AnalyticsTrackerIdLink, FirebaseMessagingTokenLink and
// PlayfabLoginHandlerLink of app/wipe/WipeLinks.h.

#include <string>

#include "engine/core/GameObject.h"

// The pause screen (PauseMenuState): its static isGamePause and the panel the
// settings cover while they are open over a paused level.
class SettingsPauseLink {
 public:
  virtual ~SettingsPauseLink() = default;
  // The static PauseMenuState.isGamePause: a level is paused.
  virtual bool isGamePause() = 0;
  // The pause screen's pauseMenu (shown under a parent); null when none.
  virtual engine::GameObject* pauseMenu() = 0;
};

// The social network: its SDK's log-in state and the game's manager
// (FacebookManager.instance).
class SettingsFacebookLink {
 public:
  virtual ~SettingsFacebookLink() = default;
  // The SDK reports a logged-in user.
  virtual bool IsLoggedIn() = 0;
  // The saved FacebookManager.launchedOnce: the log-in flow was launched once.
  virtual bool launchedOnce() = 0;
  // FacebookManager.userId; empty when none.
  virtual std::string userId() = 0;
  virtual void Logout() = 0;
  // FacebookManager.CallFBLogin(source); the settings pass 0.
  virtual void CallFBLogin(int source) = 0;
  // The log-out confirmation's two answers.
  virtual void OnClickConfirmFBLogout() = 0;
  virtual void OnClickCancelFBLogout() = 0;
  // The host's static MenuSystem.fetchDataCalledFromFBLogout, which only the
  // social log-in flow reads.
  virtual void set_fetchDataCalledFromFBLogout(bool value) = 0;
};

// The game services (GooglePlayServices.instance and the platform's local user).
class SettingsGooglePlayLink {
 public:
  virtual ~SettingsGooglePlayLink() = default;
  // The platform's local user is authenticated.
  virtual bool IsSignedIn() = 0;
  virtual void LogIn() = 0;
  virtual void SignOut() = 0;
  // The local user's id; empty when none.
  virtual std::string localUserId() = 0;
};

// The leagues (LeaderboardManager).
class SettingsLeaderboardLink {
 public:
  virtual ~SettingsLeaderboardLink() = default;
  // LeaderboardManager.IsRunning.
  virtual bool IsRunning() = 0;
};

// The player-profile live-ops record (PlayerProfileFirebaseData, through the
// profile manager of the dependency registry).
class SettingsPlayerProfileLink {
 public:
  virtual ~SettingsPlayerProfileLink() = default;
  // The record's killSwitch: the display-name editing is offered.
  virtual bool killSwitch() = 0;
};

// The display-name input of the settings (LeaderBoardNameInput_settings, a
// component on settingScreen); installed while that component exists.
class SettingsNameInputLink {
 public:
  virtual ~SettingsNameInputLink() = default;
  // Its LB_NameInputPopup is shown.
  virtual bool IsNameInputPopupShown() = 0;
  virtual void DisableNameboardPopup() = 0;
};

// The level screen's objects beyond MenuInGameLink's inGameHUD
// (InGameState.instance); installed while it exists. Null when missing.
class SettingsInGameLink {
 public:
  virtual ~SettingsInGameLink() = default;
  virtual engine::GameObject* superChefInGameHUD() = 0;
  virtual engine::GameObject* inGameGameplayHUD() = 0;
  virtual engine::GameObject* gamePlay() = 0;
};

// The level map of a street scene (LevelSelection); installed while it exists.
class SettingsLevelSelectionLink {
 public:
  virtual ~SettingsLevelSelectionLink() = default;
  // The quests panel (its root carries a canvas); null when none.
  virtual engine::GameObject* dailyQuestSystemScreen() = 0;
};

// The city map's texts that follow the language (CitySelectionState.instance);
// installed while the city map exists.
class SettingsCitySelectionLink {
 public:
  virtual ~SettingsCitySelectionLink() = default;
  virtual void ReLocalizeCityNames() = 0;
  virtual void LocalLizeForSaletext() = 0;
  // The challenge texts of the street cityID.
  virtual void LocalizeChallangeText(int cityID) = 0;
  virtual void CheckCities() = 0;
  virtual void CheckRamenStreetAbTest() = 0;
  virtual void CheckTacoStreetAbTest() = 0;
};

