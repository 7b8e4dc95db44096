#pragma once
// What the progress wipe and the profile deletion ask of the features built
// after them. Each is installed as an engine service by its feature
// (engine::Engine::Current().SetService<FacebookManagerWipeLink>(...)) while the
// feature exists; the wipe looks a link up when it needs it and skips the call
// (and, for a kept value, the keeping) while it is absent, as the game skips a
// manager that is not in the scene.
//
// Links declared elsewhere that the wipe also uses: PopUpManagerLink
// (ui/genericui/GenericUiLinks.h), UpgradeManagerLink
// (state/experience/ProgressionLinks.h) and GlobalSessionLink
// (state/global/GlobalLinks.h); the missions, achievements, daily quests and
// daily reward through their contracts (contracts/).

#include <string>

#include "engine/text/DateTime.h"
#include "state/global/GlobalTypes.h"
#include "state/snapshot/PBGameData.h"

// --- The settings screen and the screen host -----------------------------------------

// SettingScript.SetLanguage() (static): the language rule of the device language.
class SettingScriptLanguageLink {
 public:
  virtual ~SettingScriptLanguageLink() = default;
  virtual void SetLanguage() = 0;
};

// MenuSystem.gameTimer.
class MenuSystemTimerLink {
 public:
  virtual ~MenuSystemTimerLink() = default;
  virtual void set_gameTimer(float seconds) = 0;
};

// PauseMenuState.isGamePause (static).
class PauseMenuStateLink {
 public:
  virtual ~PauseMenuStateLink() = default;
  virtual void set_isGamePause(bool value) = 0;
};

// CitySelectionState.isChallengeTimerEnd (static).
class CitySelectionStateWipeLink {
 public:
  virtual ~CitySelectionStateWipeLink() = default;
  virtual void set_isChallengeTimerEnd(bool value) = 0;
};

// --- Values kept across the wipe ------------------------------------------------------------

// FacebookManager: the saved launch flag, the log-in state and the log-out.
class FacebookManagerWipeLink {
 public:
  virtual ~FacebookManagerWipeLink() = default;
  virtual bool launchedOnce() = 0;
  virtual void set_launchedOnce(bool value) = 0;
  // The social network's SDK reports a logged-in user.
  virtual bool IsLoggedIn() = 0;
  virtual void set_isPBFBLoginDone(bool value) = 0;
  // Logs out through the social network's SDK.
  virtual void LogOut() = 0;
};

// ServerDataHandler.OpenDemoLevel (saved flag "OpenDemoLevel").
class ServerDataHandlerDemoLink {
 public:
  virtual ~ServerDataHandlerDemoLink() = default;
  virtual bool OpenDemoLevel() = 0;
  virtual void set_OpenDemoLevel(bool value) = 0;
};

// PlayfabLoginHandler.PlayfabID (empty when none).
class PlayfabLoginHandlerLink {
 public:
  virtual ~PlayfabLoginHandlerLink() = default;
  virtual std::string PlayfabID() = 0;
  virtual void set_PlayfabID(const std::string& id) = 0;
};

// FriendReferFeature.PlayerJoinedThroughInvite.
class FriendReferFeatureLink {
 public:
  virtual ~FriendReferFeatureLink() = default;
  virtual bool PlayerJoinedThroughInvite() = 0;
  virtual void set_PlayerJoinedThroughInvite(bool value) = 0;
};

// The level-replay event's saved bundle versions (LevelReplayabilityManager).
class LevelReplayabilityVersionsLink {
 public:
  virtual ~LevelReplayabilityVersionsLink() = default;
  virtual std::string GetLocalEventABVersion() = 0;
  virtual void SetLocalEventABVersion(const std::string& version) = 0;
  virtual bool HasLocalBundleVersion(CityStateID id) = 0;
  virtual std::string GetLocalBundleVersion(CityStateID id) = 0;
  virtual void SetLocalBundleVersion(CityStateID id, const std::string& version) = 0;
};

// --- Features reset by the wipe ----------------------------------------------------------------

// LeaderboardManager.ResetLeaderboard().
class LeaderboardManagerLink {
 public:
  virtual ~LeaderboardManagerLink() = default;
  virtual void ResetLeaderboard() = 0;
};

// The upgrade catalogue's resets and saves (UpgradeManager).
class UpgradeManagerWipeLink {
 public:
  virtual ~UpgradeManagerWipeLink() = default;
  virtual void ResetUpgradeLevel() = 0;
  virtual void ResetInteriorUpgradeTimer() = 0;
  virtual void ResetObject() = 0;
  virtual void SaveUpgradeLevel() = 0;
  virtual void SaveObject() = 0;
  virtual void set_extraTipAmount(int amount) = 0;
};

};

// CloudDataManager.Instance; installed while the manager exists.
class CloudDataManagerWipeLink {
 public:
  virtual ~CloudDataManagerWipeLink() = default;
  // Deletes this player's saved game of the game services.
  virtual void DeleteSavedGame() = 0;
};

// GooglePlayServices' cloud flags.
class GooglePlayServicesLink {
 public:
  virtual ~GooglePlayServicesLink() = default;
  virtual bool isLoadCalled() = 0;
  virtual void set_isLoadCalled(bool value) = 0;
  virtual void set_isResetDone(bool value) = 0;
};

// CustSupport.isCityUnlockedUsingCustomerSupport.
class CustSupportLink {
 public:
  virtual ~CustSupportLink() = default;
  virtual void set_isCityUnlockedUsingCustomerSupport(bool value) = 0;
};

// --- The delete mail ------------------------------------------------------------------------------
