// The weekly carnival as the program plays it: the program's own carnival
// (registered as Run does) chooses the pasta street for a player who has
// cleared its first 18 levels, the cook-off popup opens from the map's call,
// the buy-in takes its coins and gems, the street's first challenge level
// (from the packaged challenge levels) is played by the bot to a win and its
// star is saved, and with all fifteen starred the next map entry pays the
// reward once.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "autoplay/LevelRun.h"
#include "contracts/Contract.h"
#include "contracts/events/Carnival.h"
#include "core/crypto/CipherSettings.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/storage/Paths.h"
#include "gameplay/level/session/GameManager.h"
#include "program/Backends.h"
#include "program/Features.h"
#include "program/ProgramOptions.h"
#include "program/Scenes.h"
#include "progression/carnival/CarnivalChallenge.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/TempFolder.h"

namespace {

class CarnivalJourneyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Paths::set_persistentDataPath(data_.path());
    Corvane::Framework::Cryptography::CipherSettings::SetForTests(
        {"CarnivalJourneyPassword#1", "Salt123456", "IvIvIvIvIvIvIvIv"});
    program::ProgramOptions options;
    options.headless = true;
    backends_ = program::Backends::Choose(options);
    program::RegisterFeatures(engine_);
    program::RegisterScenes();
    backends_->Install(engine_);
    engine::AudioService::Install(engine_, std::make_shared<engine::NullAudioBackend>());
  }
  void TearDown() override {
    engine_.Quit();
    engine::Paths::ResetForTests();
  }

  testing_support::TempFolder data_{"carnival-journey"};
  std::unique_ptr<program::Backends> backends_;
  engine::Engine engine_;
};

TEST_F(CarnivalJourneyTest, ChooseBuyInWinAChallengeLevelAndCollectTheReward) {
  auto* carnival = dynamic_cast<carnival::CarnivalChallenge*>(&contracts::Get<contracts::Carnival>());
  ASSERT_NE(carnival, nullptr) << "the program's carnival is the built one";

  // A returning player: the pasta street's first 18 levels cleared, level 10,
  // enough in the wallet; the carnival switched on and the run window open
  // (what the remote switch and the session's server time give).
  Global::citiesUnlocked[0] = true;
  for (int i = 0; i < 18; ++i) Global::starsAchievedPerLevel[static_cast<size_t>(i)] = 2;
  PlayerExperience::set_PL(10);
  GameManagerWallet::set_TC(20000);
  GameManagerWallet::set_TG(20);
  carnival->SetSwitchRecord(contracts::CarnivalSwitchRecord{true, 5});

  carnival->GetCityIDForEnableChallenge();
  ASSERT_EQ(Global::cityIDForEnableChallenge(), 0) << "the only unlocked street that can host it";
  Global::isChallangeUnlocked[0] = true;

  contracts::Carnival& served = contracts::Get<contracts::Carnival>();
  served.OnClickCookOffButton(0);
  ASSERT_TRUE(carnival->lastCookOff);
  EXPECT_TRUE(carnival->lastCookOff->participateEnabled);
  ASSERT_TRUE(served.OnClickPaticipate());
  EXPECT_EQ(GameManagerWallet::TC(), 3500);
  EXPECT_EQ(GameManagerWallet::TG(), 6);

  // Challenge level 1, opened as the challenge's level map opens it: the
  // challenge numbers are set, the street's level number stays the one the
  // player reached (level 19 is next), so the kitchen has what it unlocked.
  Global::challangeLevelNumber = 1;
  GameManager::challangeLevelNumber = 0;
  autoplay::PlayOptions play;
  play.frameSeconds = 0.125f;
  const autoplay::LevelOutcome outcome = autoplay::PlayLevel({false, 19}, play);
  ASSERT_TRUE(outcome.started) << autoplay::Describe(outcome);
  EXPECT_TRUE(outcome.won()) << autoplay::Describe(outcome);
  EXPECT_EQ(Global::starsAchievedPerChallangeLevel[0], 1) << "the challenge level's star";
  EXPECT_EQ(Global::starsAchievedPerLevel[18], 0) << "the normal level 19 is not played";

  // The other fourteen starred, back on the map: the reward, once.
  for (int i = 1; i < 15; ++i) Global::starsAchievedPerChallangeLevel[static_cast<size_t>(i)] = 1;
  Global::SaveChallangeStarsAchievedPerLevel();
  const int coinsBefore = GameManagerWallet::TC();
  served.CheckChallengeCompleted();
  ASSERT_TRUE(carnival->lastReward);
  EXPECT_EQ(GameManagerWallet::TC(), coinsBefore + 30000);
  EXPECT_EQ(Global::cityIDForEnableChallenge(), -1);
  served.CheckChallengeCompleted();
  EXPECT_FALSE(carnival->lastReward);
  EXPECT_EQ(GameManagerWallet::TC(), coinsBefore + 30000);
}

}  // namespace
