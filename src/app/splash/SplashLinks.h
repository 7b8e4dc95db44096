#pragma once
// What the loading scene asks of the features built on top of it.
//
// Each feature installs its link as an engine service
// (engine::Engine::Current().SetService<...>(...)) while it exists. The scene
// looks the link up at the moment of the call and skips the call when there
// is none, as the game skips a manager that is not in the scene; each entry
// says how a missing link answers. The ads, the payer type and the server offer
// handler are the contracts' (contracts/Ads.h, contracts/Store.h).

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

// The account-login module's popups (CVUIManager.OnBack). Missing link: the
// key is not taken.
class SplashAccountPopupLink {
 public:
  virtual ~SplashAccountPopupLink() = default;
  // True when a shown popup took the back key.
  virtual bool OnBack() = 0;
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

// The game-services sign-in (GooglePlayServices.instance). Missing link: not
// signed in, and no sign-in starts (googleAutoLogin stays as it is).
class SplashGameServicesLink {
 public:
  virtual ~SplashGameServicesLink() = default;
  virtual bool IsSignedIn() = 0;
  virtual void LogIn() = 0;
};

// The cloud-save manager of the scene (CloudDataManager.Instance). Missing
// link: not signed in to the cloud.
class SplashCloudLink {
 public:
  virtual ~SplashCloudLink() = default;
  virtual bool IsAuthenticated() = 0;
  // Restores the cloud copy; calls ServerDataHandler::instance()->LoadNextScene()
  // when finished or timed out.
  virtual void LoadFromCloud() = 0;
};

// The social login (FacebookManager). Missing link: not logged in, the flow
// never launched, no error.
class SplashSocialLink {
 public:
  virtual ~SplashSocialLink() = default;
  virtual bool IsLoggedIn() = 0;
  // The current access token's user id; empty when there is none.
  virtual std::string AccessTokenUserId() = 0;
  virtual bool launchedOnce() = 0;
  virtual void set_userId(const std::string& id) = 0;
  // The message popup shows a failed social login.
  virtual bool isFBError() = 0;
};

// The league manager (LeaderboardManager.LoadCitiesUnlocked).
class SplashLeaderboardLink {
 public:
  virtual ~SplashLeaderboardLink() = default;
  virtual void LoadCitiesUnlocked() = 0;
};

