#pragma once
// What the session service asks of the screens and features built on top of
// it. Each feature installs its link as an engine service
// (engine::Engine::Current().SetService<Link>(...)) while it exists; the
// session service looks the link up at the moment of the call and skips the
// call when there is none, as the game skips a manager that is not there.
//
// The screen host's online test is the host's contract
// (contracts::ScreenHost). The store, its configuration handler and the starter-pack
// offers are the contracts' (contracts/Store.h, contracts/Offers.h), and so is what the features built later register
// and load while the session wakes (each on its own contract).

#include <cstdint>
#include <optional>
#include <string>

#include "engine/text/DateTime.h"

// The loading scene's controller (ServerDataHandler.instance). It keeps
// pointing at the controller after the loading scene is left, so the link may
// stay installed as long as that object lives.
class SessionSplashLink {
 public:
  virtual ~SessionSplashLink() = default;
  // Shows the loading text, the login buttons and the terms buttons.
  virtual void SetFBUI() = 0;
  // Shows the notification popup with the localised update texts.
  virtual void ShowUpdatePopUp() = 0;
};
