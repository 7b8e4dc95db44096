#pragma once
// The offers a level makes when it ends below its first star target (the
// extra-time offer, the time booster; a league level's extra time and its
// quit confirmation; a chef event level's extra life), as the bot meets them: which one is
// up, the button that takes it and the one that closes it, and whether the
// player's gems (or boosters owned) pay for it.

#include <optional>
#include <string>

#include "engine/core/GameObject.h"

namespace autoplay {

struct ShownOffer {
  std::string name;                     // "extra time", "time booster"
  engine::GameObject* take = nullptr;   // its buy (or use) button
  engine::GameObject* close = nullptr;  // its close button
  bool affordable = false;              // the wallet pays for it now
};

// The offer whose popup is up; nothing while none is.
std::optional<ShownOffer> ShownLevelEndOffer();

}  // namespace autoplay
