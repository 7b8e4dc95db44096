// The streak as a returning player meets it over two runs of the program on
// one profile, against the local back end that serves the record switching it
// on: the bot's three first-time wins climb the early ladder to its rewarded
// step, the game closes and opens again hours later with the streak where it
// was, the icon's main screen offers the milestone and its claim pays once,
// and a third run neither pays it again nor loses it. No member of the streak
// answers from the contract's defaults on the way.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "autoplay/LevelRun.h"
#include "contracts/All.h"
#include "contracts/Contract.h"
#include "contracts/DefaultsLog.h"
#include "engine/storage/Paths.h"
#include "events/streak/StreakConfig.h"
#include "events/streak/StreakProgress.h"
#include "events/streak/StreakService.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"
#include "program/ProgramInProcess.h"
#include "program/ProgramOverRestarts.h"
#include "state/global/Global.h"

namespace {

using contracts::Get;
using contracts::StreakEventState;
using contracts::StreakStatus;
namespace StreakProgress = events::streak::StreakProgress;

class StreakJourneyTest : public programtest::ProgramOverRestartsTest {
 protected:
  // Long enough for a player to come back later the same day, short of the
  // early event's end.
  static constexpr std::int64_t kAway = 5 * 60 * 60;

  StreakJourneyTest() : ProgramOverRestartsTest("streak-journey", "StreakJourney#1") {}

  void BeforeTheFirstRun(platform::backend::Backend& backend) override {
    std::ifstream in(engine::Paths::assetsPath() + "/content/" + platform::backend::remoteconfig::kValuesFile);
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json values = nlohmann::json::parse(text.str(), nullptr, false);
    nlohmann::json record = nlohmann::json::parse(values.value("TRV_StreakEvent", std::string()), nullptr, false);
    record["experimentData"]["enableFeature"] = true;
    platform::backend::remoteconfig::SetValue(backend.database(), "TRV_StreakEvent", record.dump());
  }
  events::streak::StreakService* Streak() {
    return dynamic_cast<events::streak::StreakService*>(&Get<contracts::StreakEvent>());
  }
  // Onto the city map with the served record read and the streak running.
  bool TheStreakRunsOnTheMap() {
    if (!OnTheCityMap([] { return events::streak::StreakEventFirebaseDataHandler::Current().enableFeature; }))
      return false;
    return StepUntil([this] { return Streak() && Streak()->currentState() == StreakEventState::Running; }, 600);
  }
  // The streak's bundle in place at its version, as an earlier download left it.
  bool TheBundleIsOnTheDevice() {
    events::streak::StreakService& streak = *Streak();
    const std::filesystem::path file = streak.bundle().LocalBundlePath();
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::copy_file(
        engine::Paths::assetsPath() + "/content/EventAssets/StreakEvent/Android/V_1.0/streakevent", file,
        std::filesystem::copy_options::overwrite_existing);
    streak.bundle().set_LocalBundleVersion(*streak.RemoteBundleVersion());
    streak.LoadBundleFromDisk(file.string());
    return StepUntil([&streak] { return streak.IsBundleLoaded(); }, 300);
  }
  autoplay::LevelOutcome PlayPastaLevel(int level) {
    autoplay::PlayOptions options;
    options.frameSeconds = programtest::kFrame;
    options.frame = [&](float& stepped) {
      engine_->Step(programtest::kFrame);
      stepped = programtest::kFrame;
      return true;
    };
    return autoplay::PlayLevel({false, level}, options);
  }
  static void NoStreakMemberAnsweredFromItsDefaults() {
    for (const std::string& entry : contracts::DefaultsAnsweredByFeatures())
      EXPECT_NE(contracts::ContractOf(entry), "StreakEvent") << entry << " answered from its defaults";
  }
};

TEST_F(StreakJourneyTest, ThreeFirstTimeWinsReachAMilestoneThatARestartKeepsAndItsClaimPaysOnce) {
  contracts::ForgetDefaultsAnswered();
  programtest::ReturningPastaPlayer(4, 5, 6);
  Global::set_IsDemoLevelCompleted(true);
  Global::set_isMissionOnBoardingDone(true);
  Global::set_isAchievementOnBoardingDone(true);
  Global::set_isCollectAllCoinsOnBoardingDone(true);
  ASSERT_TRUE(TheStreakRunsOnTheMap());
  EXPECT_EQ(StreakProgress::Progress().eventId, 1) << "a returning player's first streak";
  ASSERT_TRUE(TheBundleIsOnTheDevice());
  // The icon's lesson and the event's introduction behind the player.
  Streak()->set_isTopOnFTUECompleted(true);
  events::streak::StreakEventProgressData seen = StreakProgress::Progress();
  seen.isStreakEventInfoShown = true;
  StreakProgress::SetProgress(seen);

  // Three levels never won, one after another, each won by the bot.
  for (int level = 5; level <= 7; ++level) {
    const autoplay::LevelOutcome won = PlayPastaLevel(level);
    ASSERT_TRUE(won.won()) << "level " << level << ": " << autoplay::Describe(won);
    EXPECT_EQ(StreakProgress::Progress().milestoneNum, level - 4) << "after level " << level;
  }
  EXPECT_EQ(StreakProgress::Progress().streakStatus, StreakStatus::Won) << "the third win reaches a rewarded step";
  NoStreakMemberAnsweredFromItsDefaults();

  // The game closed before the claim, opened again hours later.
  RestartLater(kAway);
  ASSERT_TRUE(TheStreakRunsOnTheMap());
  const events::streak::StreakEventProgressData kept = StreakProgress::Progress();
  EXPECT_EQ(kept.eventId, 1) << "the restart started another streak";
  EXPECT_EQ(kept.milestoneNum, 3) << "the restart lost the wins";
  ASSERT_TRUE(TheBundleIsOnTheDevice());

  const std::vector<contracts::RewardsData> reward = Get<contracts::Rewards>().GetRewardData("rg_1");
  ASSERT_FALSE(reward.empty()) << "the reward tables name the early ladder's first reward";
  int64_t coinsDue = 0, gemsDue = 0;
  for (const contracts::RewardsData& r : reward) {
    if (r.rewardType == contracts::RewardDataType::Coins) coinsDue += r.rewardValue;
    if (r.rewardType == contracts::RewardDataType::Gems) gemsDue += r.rewardValue;
  }
  contracts::Wallet& wallet = Get<contracts::Wallet>();
  const int64_t coins = wallet.Balance(contracts::Currency::Coins);
  const int64_t gems = wallet.Balance(contracts::Currency::Gems);
  ASSERT_TRUE(Tap("StreakEventIcon")) << "no streak icon on the map after the restart";
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("StreakClaimButton"); }, 900)) << "no milestone popup";
  ASSERT_TRUE(Tap("StreakClaimButton"));
  Tap("StreakClaimButton");
  EXPECT_EQ(wallet.Balance(contracts::Currency::Coins), coins + coinsDue);
  EXPECT_EQ(wallet.Balance(contracts::Currency::Gems), gems + gemsDue);
  ASSERT_TRUE(Tap("StreakClaimEffectOkButton")) << "no claim effect";
  EXPECT_TRUE(StepUntil([] { return !programtest::Shown("StreakMainCloseButton"); }, 120)) << "the main screen stays";
  NoStreakMemberAnsweredFromItsDefaults();

  // A third run pays nothing more and keeps what was paid.
  const int64_t coinsPaid = wallet.Balance(contracts::Currency::Coins);
  const int64_t gemsPaid = wallet.Balance(contracts::Currency::Gems);
  RestartLater(60 * 60);
  ASSERT_TRUE(OnTheCityMap([] { return events::streak::StreakEventFirebaseDataHandler::Current().enableFeature; }));
  StepUntil([] { return false; }, 120);
  EXPECT_EQ(Get<contracts::Wallet>().Balance(contracts::Currency::Coins), coinsPaid) << "paid again or lost";
  EXPECT_EQ(Get<contracts::Wallet>().Balance(contracts::Currency::Gems), gemsPaid) << "paid again or lost";
  EXPECT_FALSE(programtest::Shown("StreakClaimButton")) << "the claimed milestone is offered again";
}

}  // namespace
