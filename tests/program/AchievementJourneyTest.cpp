// A new player claims the first achievement as a player would: the demo,
// level 1 and its result, the level map, the map's trophy button, the claim
// button of "serve a customer" on the achievements tab, until the menu HUD
// shows the coins. A later start finds it claimed with its coins kept.

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <sstream>
#include <string>

#include "program/Program.h"
#include "program/ThrowawayProfile.h"

namespace {

struct SavedClaim {
  int coins = 0, claimed = -1;
};

class AchievementJourney : public programtest::ThrowawayProfileTest {
 protected:
  AchievementJourney() : ThrowawayProfileTest("achievement") {}

  std::optional<SavedClaim> Report() {
    int exit = -1;
    std::istringstream printed(Run("report", exit));
    EXPECT_EQ(exit, program::kExitOk);
    for (std::string line; std::getline(printed, line);) {
      const size_t coins = line.find(", coins ");
      const size_t claimed = line.find("achievement 1 claimed ");
      if (line.rfind("saved:", 0) != 0 || coins == std::string::npos || claimed == std::string::npos) continue;
      SavedClaim s;
      s.coins = std::stoi(line.substr(coins + 8));
      s.claimed = std::stoi(line.substr(claimed + 22));
      return s;
    }
    return std::nullopt;
  }
};

TEST_F(AchievementJourney, ANewPlayerClaimsTheFirstAchievementAndItStaysClaimedAfterARestart) {
  int exit = -1;
  const std::string journey = Run("journey-achievement", exit);
  ASSERT_EQ(exit, program::kExitOk) << journey;
  for (const char* stop : {"stop result 1", "stop level map again", "stop achievements button", "stop achievements",
                           "stop achievement claimed"})
    EXPECT_NE(journey.find(stop), std::string::npos) << stop << "\n" << journey;
  const size_t at = journey.find("achievement 1 claimed: coins on the HUD ");
  ASSERT_NE(at, std::string::npos) << journey;
  const int hudCoins = std::stoi(journey.substr(at + 40));

  const std::optional<SavedClaim> after = Report();
  ASSERT_TRUE(after.has_value());
  EXPECT_EQ(after->claimed, 1) << "the claim did not survive the restart";
  EXPECT_EQ(after->coins, hudCoins) << "the coins the HUD showed are the coins saved";
}

}  // namespace
