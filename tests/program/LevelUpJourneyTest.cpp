// A player one experience point short of the next player level wins a level:
// the level-up screen comes on the way back to the menus, its Collect closes
// it and pays the level's reward, and the player goes on to the level map.
// The screen used to close only once a tutorial had been through it, and the
// game has none: every player stayed on their first level-up.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/storage/SqlitePreferenceStore.h"
#include "program/Program.h"
#include "program/ThrowawayProfile.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace {

struct SavedProgress {
  int stars = 0, coins = 0, gems = 0, unlocked = 0, playerLevel = 0, experience = 0;
};

class LevelUpJourney : public programtest::ThrowawayProfileTest {
 protected:
  LevelUpJourney() : ThrowawayProfileTest("levelup") {}

  std::optional<SavedProgress> Report() {
    int exit = -1;
    std::istringstream printed(Run("report", exit));
    EXPECT_EQ(exit, program::kExitOk);
    for (std::string line; std::getline(printed, line);) {
      SavedProgress s;
      if (std::sscanf(line.c_str(),
                      "saved: level 1 stars %d, coins %d, gems %d, street 1 unlocked to level %d, player level %d, "
                      "experience %d",
                      &s.stars, &s.coins, &s.gems, &s.unlocked, &s.playerLevel, &s.experience) == 6)
        return s;
    }
    return std::nullopt;
  }
};

TEST_F(LevelUpJourney, ALevelUpOnAWonLevelIsCollectedAndThePlayerGoesOnToTheLevelMap) {
  int exit = -1;
  const std::string first = Run("journey", exit);
  ASSERT_EQ(exit, program::kExitOk) << first;
  // The experience the player's level needs, as the run worked it out.
  const int target = PlayerExperience::Target();
  const std::optional<SavedProgress> before = Report();
  ASSERT_TRUE(before.has_value());
  ASSERT_GT(target, before->experience) << "the first journey already crossed a player level";

  WithProfile([&] { PlayerExperience::set_PX(target - 1); });
  // The journey plays on at the street's next open level, the one after level 1.
  const std::string level = "level " + std::to_string(before->unlocked);
  const std::string onward = Run("journey-on", exit);
  EXPECT_EQ(exit, program::kExitOk) << onward;
  EXPECT_NE(onward.find("stop result " + std::to_string(before->unlocked)), std::string::npos) << onward;
  EXPECT_NE(onward.find("stop level map again"), std::string::npos) << "stuck on the level-up screen?\n" << onward;
  int levelCoins = 0, stars = 0, served = 0, customers = 0;
  const size_t at = onward.find(level + ": coins");
  ASSERT_NE(at, std::string::npos) << onward;
  ASSERT_EQ(std::sscanf(onward.c_str() + at + level.size(), ": coins %d, stars %d, customers %d/%d", &levelCoins,
                        &stars, &served, &customers),
            4);

  const std::optional<SavedProgress> after = Report();
  ASSERT_TRUE(after.has_value());
  EXPECT_EQ(after->playerLevel, before->playerLevel + 1);
  EXPECT_LT(after->experience, target) << "the target's experience was spent on the level";
  // The level-up's reward comes on top of what the level paid, in coins and gems.
  EXPECT_GT(after->coins, before->coins + levelCoins);
  EXPECT_GT(after->gems, before->gems);
  bool owed = true;
  WithProfile([&] { owed = Global::isPlayerLevelUp(); });
  EXPECT_FALSE(owed) << "the level-up screen was not collected";
}

}  // namespace
