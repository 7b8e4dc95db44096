// A player who has been through the first levels buys the pasta street's
// first exterior item as a player would: from the main menu to the level
// map, its exterior button, the item, buy, install now; a new start of the
// game finds the item one level up and the price paid.
//
// Level 1 pays too little for an exterior level, so the profile is given the
// coins and gems of a few more levels, and the kitchen screen's lesson (which
// brings the exterior button onto the level map) counts as done.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/storage/SqlitePreferenceStore.h"
#include "program/Program.h"
#include "program/ThrowawayProfile.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace {

struct Wallet {
  int coins = 0, gems = 0, playerLevel = 0, experience = 0;
};

class ExteriorJourney : public programtest::ThrowawayProfileTest {
 protected:
  ExteriorJourney() : ThrowawayProfileTest("exterior") {}

  // What a new start finds: the wallet and the first exterior item's line.
  std::optional<Wallet> Report(std::string& exterior) {
    int exit = -1;
    std::istringstream printed(Run("report", exit));
    EXPECT_EQ(exit, program::kExitOk);
    std::optional<Wallet> wallet;
    for (std::string line; std::getline(printed, line);) {
      Wallet w;
      int stars = 0, unlocked = 0;
      if (std::sscanf(line.c_str(),
                      "saved: level 1 stars %d, coins %d, gems %d, street 1 unlocked to level %d, player level %d, "
                      "experience %d",
                      &stars, &w.coins, &w.gems, &unlocked, &w.playerLevel, &w.experience) == 6)
        wallet = w;
      if (line.rfind("saved exterior:", 0) == 0) exterior = line;
    }
    return wallet;
  }

  // The end of the last run's log.
  std::string LogTail(size_t count = 80) {
    std::ifstream in(dir_ / "data" / "tarvello.log");
    std::vector<std::string> tail;
    for (std::string line; std::getline(in, line);) {
      tail.push_back(line);
      if (tail.size() > count) tail.erase(tail.begin());
    }
    std::string out;
    for (const std::string& l : tail) out += l + "\n";
    return out;
  }
};

TEST_F(ExteriorJourney, TheTablesAreBoughtAndInstalledFromTheLevelMapAndARestartKeepsThem) {
  int exit = -1;
  const std::string first = Run("journey-on", exit);
  ASSERT_EQ(exit, program::kExitOk) << first;
  std::string exterior;
  const std::optional<Wallet> before = Report(exterior);
  ASSERT_TRUE(before.has_value());
  EXPECT_EQ(exterior, "saved exterior: street 1 tables level 0, installed");

  WithProfile([&] {
    GameManagerWallet::set_TC(before->coins + 1000);
    GameManagerWallet::set_TG(before->gems + 10);
    Global::set_isUpgradeScreenOnBoardingDone(true);
    // A returning player: the exterior screen's first-visit tour (where the
    // tutorial's row buys the first item) is behind them too.
    Global::set_isExteriorUpgradeOnBoardingDone(true);
    // And the achievements screen has been opened before: its lesson was
    // done there, and the map no longer turns a tap into the quests screen.
    Global::set_isAchievementOnBoardingDone(true);
    Global::set_autoEnableQuestPopup(false);
    // And the level map's prompts (tap level 1, then level 2) are behind them.
    Global::set_isLetsStartCookingOnBoardingDone(true);
  });
  const std::string visit = Run("exterior", exit);
  EXPECT_EQ(exit, program::kExitOk) << visit << "--- its log:\n" << LogTail();
  for (const char* stop : {"stop level map", "stop exterior screen", "stop exterior buy", "stop exterior install now",
                           "stop exterior installed"})
    EXPECT_NE(visit.find(stop), std::string::npos) << stop << "\n" << visit;

  const std::optional<Wallet> after = Report(exterior);
  ASSERT_TRUE(after.has_value());
  EXPECT_EQ(exterior, "saved exterior: street 1 tables level 1, installed");
  // The first level's 300 coins and 10 experience points, and the install
  // now's 2 gems and 1 point; a player level crossed on the way pays its
  // reward on top.
  if (after->playerLevel == before->playerLevel) {
    EXPECT_EQ(after->coins, before->coins + 1000 - 300);
    EXPECT_EQ(after->gems, before->gems + 10 - 2);
    EXPECT_EQ(after->experience, before->experience + 11);
  } else {
    EXPECT_GE(after->coins, before->coins + 1000 - 300);
    EXPECT_GE(after->gems, before->gems + 10 - 2);
  }
}

}  // namespace
