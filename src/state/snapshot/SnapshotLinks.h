#pragma once
// What the cloud snapshot asks of the features built on top of the player
// state, beyond ProgressionLinks.h and GlobalLinks.h (the payer type). Each is
// an engine service installed by its feature; while one is absent its values
// read as a fresh player's (false, 0, nothing).

#include <optional>
#include <string>

#include "state/snapshot/PBGameData.h"

// The mission list (NewMissionManager._newMissionLIst).
class NewMissionManagerLink {
 public:
  virtual ~NewMissionManagerLink() = default;
  // Missions of a street; nothing when the list has no entry for it.
  virtual std::optional<int> missionCount(int street) = 0;
};

// The social-network manager's saved flag (FacebookManager.launchedOnce).
class FacebookManagerLink {
 public:
  virtual ~FacebookManagerLink() = default;
  virtual bool launchedOnce() = 0;
};

