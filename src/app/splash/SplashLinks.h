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

// The shared generic popups (GenericUi.OnBack). Missing link: not taken.
class SplashGenericUiLink {
 public:
  virtual ~SplashGenericUiLink() = default;
  virtual bool OnBack() = 0;
};
