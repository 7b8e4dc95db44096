#pragma once
// What an achievement or a mission grants when its reward flies to the HUD.

#include <optional>
#include <string>

namespace contracts {

struct RewardsGrant {
  int coins = 0;
  int xp = 0;
  // Absent when the entry has no title.
  std::optional<std::string> title;
};

}  // namespace contracts
