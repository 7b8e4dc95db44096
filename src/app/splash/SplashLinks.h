#pragma once
// What the loading scene asks of the features built on top of it.
//
// Each feature installs its link as an engine service
// (engine::Engine::Current().SetService<...>(...)) while it exists. The scene
// looks the link up at the moment of the call and skips the call when there
// is none, as the game skips a manager that is not in the scene; each entry
// says how a missing link answers. The server offer handler is reached through
// GlobalServerIAPLink (state/global/GlobalLinks.h).

#include <optional>
#include <string>

#include "engine/core/Routine.h"

// The session and server-clock manager (SessionHandler). Its GetServerTime
// ends, on "Splash", in ServerDataHandler::instance()->SetFBUI().
class SplashSessionLink {
 public:
  virtual ~SplashSessionLink() = default;
  // SessionHandler.instance exists. Missing link: false.
  virtual bool HasInstance() = 0;
  // The static SessionHandler.canGetTimeFromServer.
  virtual void set_canGetTimeFromServer(bool value) = 0;
  // The server-time request, for the caller to start.
  virtual engine::Routine GetServerTime() = 0;
  virtual void SaveSessionData() = 0;
};

// The shared generic popups (GenericUi.OnBack). Missing link: not taken.
class SplashGenericUiLink {
 public:
  virtual ~SplashGenericUiLink() = default;
  virtual bool OnBack() = 0;
};

// SwrveManager.IsIamEnabled: the in-app message blocker is on screen. Missing
// link: not shown.
class SplashInAppMessageLink {
 public:
  virtual ~SplashInAppMessageLink() = default;
  virtual bool IsIamEnabled() = 0;
};

// InAppPurchaseScript.SetTypeOfPayer: sets the payer type from the purchases
// made.
class SplashPayerLink {
 public:
  virtual ~SplashPayerLink() = default;
  virtual void SetTypeOfPayer() = 0;
};

// The remote platform variables of the current store
// (PlatformVariablesFirebaseDataHandler...GetVariableForCurrentPlatform()).
// Missing link: no record.
class SplashPlatformVariablesLink {
 public:
  virtual ~SplashPlatformVariablesLink() = default;
  // The record's appLink (the app's store page); nothing without a record.
  virtual std::optional<std::string> appLink() = 0;
};

// ConfigResponse.ReadDataFromText: the built-in game data into Global.gameData.
// Missing link: ReadBuiltInGameData (SplashGameData.h) does the same.
class SplashConfigResponseLink {
 public:
  virtual ~SplashConfigResponseLink() = default;
  virtual void ReadDataFromText() = 0;
};

// AdConfigResponse: the ad configuration text kept as "ServerDataForAd.txt"
// in the persistent data folder. Missing link: nothing is written or read.
class SplashAdConfigLink {
 public:
  virtual ~SplashAdConfigLink() = default;
  virtual void WriteAdDataIntoText(const std::string& text) = 0;
  virtual void ReadDataFromText() = 0;
};

// The platform's dialog asking for the permission to post notifications; the
// answer shows in AndroidNative::AreNotificationsEnabledForAndroid, pending
// until the player has answered. Missing link: nothing is asked.
class SplashNotificationPermissionLink {
 public:
  virtual ~SplashNotificationPermissionLink() = default;
  virtual void RequestNotificationPermission() = 0;
};
