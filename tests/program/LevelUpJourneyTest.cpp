// A player who reaches a new player level on the way through the menus: the
// level-up screen's Collect closes it and pays (the game has no tutorial to
// mark the level-up lesson done), and the next journey goes on to level 1 and
// its result instead of standing at the level-up screen for good.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/storage/EncryptDecryptData.h"
#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SqlitePreferenceStore.h"
#include "program/Program.h"
#include "program/ThrowawayProfile.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace {

class LevelUpJourney : public programtest::ThrowawayProfileTest {
 protected:
  LevelUpJourney() : ThrowawayProfileTest("levelup") {}

  // One journey on the profile; what it printed.
  std::string Journey(int& exit) {
    testing::internal::CaptureStdout();
    exit = program::Main({"--headless", "--autoplay", "journey"});
    return testing::internal::GetCapturedStdout();
  }

  struct Saved {
    int level = 0, xp = 0, coins = 0;
    bool levelUpWaiting = false;
  };
  // Opens the profile as the program does, lets `change` write to it, and
  // reads back the player level, experience, coins and the waiting level-up.
  template <class F>
  Saved WithProfile(F change) {
    engine::Engine engine;
    engine.SetService<engine::PreferenceStore>(engine::SqlitePreferenceStore::OpenDefault());
    EncryptDecryptData::EnsureReady();
    change();
    engine::PlayerPrefs::Save();
    Saved s{PlayerExperience::PL(), PlayerExperience::PX(), GameManagerWallet::TC(), Global::isPlayerLevelUp()};
    return s;
  }
};

TEST_F(LevelUpJourney, APlayerWhoLevelsUpCollectsTheRewardAndPlaysOn) {
  int exit = -1;
  std::string printed = Journey(exit);
  ASSERT_EQ(exit, program::kExitOk) << printed;

  // One experience point short of the next player level: the next win of
  // level 1 levels the player up.
  const Saved before = WithProfile([] {
    const int target = std::max(PlayerExperience::lastTarget(), 1);
    PlayerExperience::set_PX(target - 1);
  });
  ASSERT_FALSE(before.levelUpWaiting);
  printed = Journey(exit);
  ASSERT_EQ(exit, program::kExitOk) << printed;
  const Saved levelled = WithProfile([] {});
  EXPECT_EQ(levelled.level, before.level + 1) << printed;
  EXPECT_GT(levelled.coins, before.coins) << "the level and the level-up pay";

  // The next start meets the level-up screen on its way to the level map:
  // Collect closes it and the journey goes on to level 1's result.
  printed = Journey(exit);
  EXPECT_EQ(exit, program::kExitOk) << printed;
  EXPECT_NE(printed.find("journey: level 1 won"), std::string::npos) << printed;
  EXPECT_FALSE(WithProfile([] {}).levelUpWaiting) << printed;
}

}  // namespace
