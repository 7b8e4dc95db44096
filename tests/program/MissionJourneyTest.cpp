// The pasta street as the program plays it, with the missions the program
// installs: the bot plays levels until the street's first mission completes
// from its counters, the player claims it, its coins and experience arrive,
// and after a restart on the same profile the mission is still claimed, the
// coins still in the wallet and the claim not offered again. The donut
// street, whose missions its kitchen also completes by its own window check:
// a mission completed in play and the game killed in the same frame, before
// anything else could save it, is still complete and claimable on the next
// start.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "autoplay/LevelRun.h"
#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "program/Features.h"
#include "program/HeadlessProgram.h"
#include "program/ProfileFolder.h"
#include "program/Scenes.h"
#include "progression/missions/MissionSystemManager.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/TempFolder.h"

namespace missionjourney {
namespace {

using programtest::HeadlessProgramRun;
using programtest::kFrame;

class MissionJourneyTest : public programtest::ProfileFolderTest {
 protected:
  MissionJourneyTest() : ProfileFolderTest("mission-journey", "MissionJourneyPassword#1") {}
  // The first complete and unclaimed mission of the street.
  static std::optional<contracts::MissionEntry> FirstCompleted(int street = 0) {
    for (const contracts::MissionEntry& m : contracts::Get<contracts::Missions>().missionList(street))
      if (m.isUnlocked && !m.isClaimed) return m;
    return std::nullopt;
  }
};

TEST_F(MissionJourneyTest, TheBotPlaysUntilTheFirstMissionCompletesAndItsClaimedRewardSurvivesARestart) {
  std::optional<contracts::MissionEntry> done;
  int coinsAfterClaim = 0;
  {
    HeadlessProgramRun run;
    ASSERT_NE(dynamic_cast<MissionSystemManager*>(&contracts::Get<contracts::Missions>()), nullptr)
        << "the program serves the missions itself";
    autoplay::PlayOptions play;
    play.frameSeconds = kFrame;
    for (int level = 1; level <= 6 && !done; ++level) {
      const autoplay::LevelOutcome outcome = autoplay::PlayLevel({false, level}, play);
      ASSERT_TRUE(outcome.ended) << autoplay::Describe(outcome);
      done = FirstCompleted();
    }
    ASSERT_TRUE(done.has_value()) << "no pasta mission completed in six levels";
    EXPECT_EQ(done->currentProgress, done->targetProgress);

    const int coinsBefore = GameManagerWallet::TC();
    ASSERT_TRUE(contracts::Get<contracts::Missions>().ClaimMissionReward(done->missionId, {}, {}));
    for (int i = 0; i < 400 && GameManagerWallet::TC() < coinsBefore + done->coins; ++i) run.engine.Step(kFrame);
    coinsAfterClaim = GameManagerWallet::TC();
    EXPECT_EQ(coinsAfterClaim, coinsBefore + done->coins) << "the claim's coins arrived";
    EXPECT_FALSE(contracts::Get<contracts::Missions>().ClaimMissionReward(done->missionId, {}, {}));
  }
  HeadlessProgramRun restarted;
  const std::vector<contracts::MissionEntry> list = contracts::Get<contracts::Missions>().missionList(0);
  ASSERT_GT(list.size(), static_cast<size_t>(done->missionId));
  EXPECT_TRUE(list[done->missionId].isUnlocked);
  EXPECT_TRUE(list[done->missionId].isClaimed) << "the claim was saved";
  EXPECT_EQ(GameManagerWallet::TC(), coinsAfterClaim);
  EXPECT_FALSE(contracts::Get<contracts::Missions>().ClaimMissionReward(done->missionId, {}, {}));
  EXPECT_EQ(GameManagerWallet::TC(), coinsAfterClaim);
}

TEST_F(MissionJourneyTest, ADonutMissionCompletedInPlaySurvivesAKillInTheSameFrameAndIsClaimedAfterwards) {
  constexpr int kDonut = 20;
  testing_support::TempFolder killed{"mission-journey-killed"};
  std::optional<contracts::MissionEntry> done;
  {
    HeadlessProgramRun run;
    autoplay::PlayOptions play;
    play.street = kDonut;
    play.frameSeconds = kFrame;
    // The program's own frame: the step, then the frame's writes made
    // durable. The frame a mission completes in, the profile is taken as a
    // kill would leave it on the disk, and the run goes no further.
    play.frame = [&](float& stepped) {
      stepped = kFrame;
      run.engine.Step(kFrame);
      engine::PlayerPrefs::Commit();
      done = FirstCompleted(kDonut);
      if (!done) return true;
      std::filesystem::copy(
          data_.path(), killed.path(),
          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
      return false;
    };
    for (int level = 1; level <= 5 && !done; ++level) {
      const autoplay::LevelOutcome outcome = autoplay::PlayLevel({false, level}, play);
      ASSERT_TRUE(outcome.ended || done) << autoplay::Describe(outcome);
    }
    ASSERT_TRUE(done.has_value()) << "no donut mission completed in five levels";
  }
  SCOPED_TRACE("donut mission " + std::to_string(done->missionId + 1));
  Global::ResetForTests();
  engine::Paths::set_persistentDataPath(killed.path());
  HeadlessProgramRun restarted;
  Global::cityID = kDonut;
  const std::vector<contracts::MissionEntry> list = contracts::Get<contracts::Missions>().missionList(kDonut);
  ASSERT_GT(list.size(), static_cast<size_t>(done->missionId));
  EXPECT_TRUE(list[done->missionId].isUnlocked) << "the completed mission was lost with the kill";
  EXPECT_EQ(list[done->missionId].currentProgress, list[done->missionId].targetProgress);
  EXPECT_FALSE(list[done->missionId].isClaimed);
  const int coins = GameManagerWallet::TC();
  ASSERT_TRUE(contracts::Get<contracts::Missions>().ClaimMissionReward(done->missionId, {}, {}));
  for (int i = 0; i < 400 && GameManagerWallet::TC() < coins + done->coins; ++i) restarted.engine.Step(kFrame);
  EXPECT_EQ(GameManagerWallet::TC(), coins + done->coins) << "the claim's coins arrived";
}

}  // namespace
}  // namespace missionjourney
