// The result screen's doubling ad in the running program, end to end: the
// button shows the mediation stand-in's ad on the placeholder ad screen, the
// stand-in opens the showing at the local back end, the network's signed
// reward callback records its reward, and the game pays the back end's
// percent of the level's coins (its placement table's, not the game's own)
// only once the back end grants that showing's claim; once per level. An ad
// closed before the back end's length pays nothing, and so does one that ran
// to its end without the network's signed callback.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "app/adsheet/AdSheet.h"
#include "autoplay/LevelRun.h"
#include "contracts/Ads.h"
#include "contracts/Contract.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/UiDriver.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "platform/backend/ads/AdsProtocol.h"
#include "program/ProgramInProcess.h"
#include "program/ProgramWithBackend.h"
#include "services/ads/manager/AdManager.h"
#include "services/ads/revenue/AdRevenue.h"
#include "services/ads/rewarded/RewardedAds.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace {

using contracts::AdPlacement;
using programtest::kFrame;

// The back end's percent of the level's coins the doubling pays (its
// placement table; the game's own authored percent is 50).
constexpr int kBackEndsPercent = 80;

class RewardedAdWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  explicit RewardedAdWiringTest(std::map<std::string, std::string> env = {})
      : ProgramWithBackendTest("rewarded-ad", "RewardedAdPassword#1", WithTheAdsScript(std::move(env))) {}
  static std::map<std::string, std::string> WithTheAdsScript(std::map<std::string, std::string> env) {
    env.emplace("TARVELLO_ADS_SCRIPT", "*:fill=yes,delay=0,revenue=0.01");
    return env;
  }
  void SetUp() override {
    ads::manager::ResetForTests();
    ads::revenue::ResetForTests();
    ads::rewarded::ResetForTests();
    // The back end's placement table, in the content folder it serves.
    std::filesystem::create_directories(data_.path() + "/Ads");
    std::ofstream(data_.path() + "/Ads/AdsData.json")
        << R"({"rewardsData":[{"placement":"Level_Earning_Booster","rewardAmount":)" << kBackEndsPercent
        << R"(,"rewardName":"Percent"}]})";
    ProgramWithBackendTest::SetUp();
    Global::isAdEnabledFromServer = true;
  }
  void TearDown() override {
    ProgramWithBackendTest::TearDown();
    ads::rewarded::ResetForTests();
    ads::manager::ResetForTests();
    ads::revenue::ResetForTests();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Step(kFrame);
  }
  // Level 1 of the pasta street won, the result screen up.
  void WinALevel() {
    programtest::ReturningPastaPlayer(2, 3, 4);
    autoplay::PrepareLevel({false, 1});
    engine::SceneManager::LoadScene("City1");
    for (int i = 0; i < 200 && !(GameManager::instance() && GameManager::canGoInside); ++i) engine_.Step(kFrame);
    ASSERT_TRUE(GameManager::canGoInside) << "play did not start on City1";
    Frames(4);
    LevelEarnings::OfThisRun().SetOutright(LevelData::levelTarget[0] + 5);
    LevelData::levelTimer = CustomerHandler::instance()->time - 0.5f;
    for (int i = 0; i < 600 && !autoplay::ResultScreenUp(); ++i) Frames(1);
    ASSERT_TRUE(autoplay::ResultScreenUp()) << "the result screen did not come";
    Frames(60);
  }
  // Level 1 of the pasta street played to its end with these coins, the
  // result screen up.
  void PlayLevelOneTo(int coins) {
    for (int i = 0; i < 400 && !(GameManager::instance() && GameManager::canGoInside); ++i) engine_.Step(kFrame);
    ASSERT_TRUE(GameManager::canGoInside) << "play did not start on City1";
    Frames(4);
    LevelEarnings::OfThisRun().SetOutright(coins);
    LevelData::levelTimer = CustomerHandler::instance()->time - 0.5f;
    for (int i = 0; i < 600 && !autoplay::ResultScreenUp(); ++i) Frames(1);
    ASSERT_TRUE(autoplay::ResultScreenUp()) << "the result screen did not come";
    Frames(60);
  }
  // Real seconds of frames, for the ad's length on the back end's clock.
  void RunFor(double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    StepUntil([&] { return std::chrono::steady_clock::now() >= until; }, 100000, 1.0f / 60.0f);
  }
  bool WatchTheDoublingAd(double seconds) {
    if (!StepUntil([] { return programtest::Shown("LevelEarningBoosterAdButton"); }, 2000)) return false;
    if (!engine::ui::UiDriver::Tap("LevelEarningBoosterAdButton")) return false;
    if (!StepUntil([] { return adsheet::Shown() != nullptr; }, 2000)) return false;
    RunFor(seconds);
    if (!engine::ui::UiDriver::Tap("AdSheetClose")) return false;
    return StepUntil([] { return adsheet::Shown() == nullptr; }, 2000);
  }
};

TEST_F(RewardedAdWiringTest, TheResultScreensDoublingAdPaysTheBackEndsAmountOnceAgainstItsRecord) {
  WinALevel();
  const int shown = ads::rewarded::rewardAmountForLevelEarningBooster();
  ASSERT_GT(shown, 0) << "the level's doubling amount was not counted";
  const int due = ads::manager::Statics().levelEarningBasicAmount * kBackEndsPercent / 100;
  ASSERT_NE(due, shown) << "the back end's amount cannot be told from the game's";
  const int before = GameManagerWallet::TC();

  // Closed before the back end's length (5 s) ran: the back end holds no
  // reward for that showing, so nothing is paid.
  ASSERT_TRUE(WatchTheDoublingAd(0.5));
  RunFor(1.0);
  EXPECT_EQ(GameManagerWallet::TC(), before) << "an ad closed early paid";

  // Run to its end (the back end's 5 s): paid once the claim is granted.
  ASSERT_TRUE(WatchTheDoublingAd(6.0));
  ASSERT_TRUE(StepUntil([&] { return GameManagerWallet::TC() != before; }, 3000))
      << "the back end's grant did not pay the doubling";
  EXPECT_EQ(GameManagerWallet::TC(), before + due);
  EXPECT_EQ(contracts::Get<contracts::Ads>().TotalAdsViewedCount(), 1);

  // The same level's coins are doubled once.
  RunFor(1.0);
  contracts::Get<contracts::Ads>().ShowRewardedAd(AdPlacement::Level_Earning_Booster, nullptr);
  RunFor(1.0);
  EXPECT_EQ(adsheet::Shown(), nullptr) << "a second doubling ad was shown for the same level";
  EXPECT_EQ(GameManagerWallet::TC(), before + due);
}

// A level lost with a few coins and won on its retry: the retry's doubling
// pays the back end's percent of the retry's own coins, not of the lost run's.
TEST_F(RewardedAdWiringTest, TheRetrysDoublingAdPaysFromTheRetrysOwnCoins) {
  programtest::ReturningPastaPlayer(2, 3, 4);
  autoplay::PrepareLevel({false, 1});
  engine::SceneManager::LoadScene("City1");
  for (int i = 0; i < 200 && !GameManager::instance(); ++i) engine_.Step(kFrame);
  ASSERT_NO_FATAL_FAILURE(PlayLevelOneTo(std::max(LevelData::levelTarget[0] / 3, 1)));
  const int lostCoins = LevelEarnings::OfThisRun().coins();
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("RetryButton"); }, 2000)) << "the lost level offers no retry";
  ASSERT_TRUE(engine::ui::UiDriver::Tap("RetryButton"));
  for (int i = 0; i < 200 && autoplay::ResultScreenUp(); ++i) engine_.Step(kFrame);

  const int wonCoins = LevelData::levelTarget[0] + 5;
  ASSERT_NE(wonCoins, lostCoins);
  ASSERT_NO_FATAL_FAILURE(PlayLevelOneTo(wonCoins));
  const int due = wonCoins * kBackEndsPercent / 100;
  const int before = GameManagerWallet::TC();
  ASSERT_TRUE(WatchTheDoublingAd(6.0));
  ASSERT_TRUE(StepUntil([&] { return GameManagerWallet::TC() != before; }, 3000))
      << "the back end's grant did not pay the retry's doubling";
  EXPECT_EQ(GameManagerWallet::TC() - before, due)
      << "the lost run's " << lostCoins << " coins would pay " << lostCoins * kBackEndsPercent / 100;
}

// The back key on the doubling ad's sheet, run to its end over the result,
// closes the sheet alone: the one press also backed out of the result, so the
// player found the level map where the result and its doubled coins had been.
// The next press is the result's own again.
TEST_F(RewardedAdWiringTest, TheBackKeyOnAFinishedDoublingAdClosesTheAdAndLeavesTheResultUp) {
  WinALevel();
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("LevelEarningBoosterAdButton"); }, 2000));
  ASSERT_TRUE(engine::ui::UiDriver::Tap("LevelEarningBoosterAdButton"));
  ASSERT_TRUE(StepUntil([] { return adsheet::Shown() != nullptr; }, 2000));
  RunFor(6.0);
  ASSERT_NE(adsheet::Shown(), nullptr) << "the ad closed by itself";
  auto backKey = [this] {
    engine::InputFeed::KeyDown(engine::KeyCode::Escape);
    Frames(1);
    engine::InputFeed::KeyUp(engine::KeyCode::Escape);
  };
  // The way out of the result runs behind the loading curtain: a few
  // seconds of frames show whether one was started.
  auto leftTheResult = [this] { return StepUntil([] { return !autoplay::ResultScreenUp(); }, 400); };
  backKey();
  EXPECT_EQ(adsheet::Shown(), nullptr) << "the back key left the ad up";
  EXPECT_FALSE(leftTheResult()) << "one back key closed the ad and left the result too";
  backKey();
  EXPECT_TRUE(leftTheResult()) << "the result no longer answers the back key";
}

// The ad network's stand-in signs with another secret than the back end's:
// its reward callback is refused, so the ad watched to its end pays nothing.
class UnsignedRewardedAdWiringTest : public RewardedAdWiringTest {
 protected:
  UnsignedRewardedAdWiringTest()
      : RewardedAdWiringTest({{platform::backend::ads::kNetworkSecretVariable, "not the network's secret"}}) {}
};

TEST_F(UnsignedRewardedAdWiringTest, ADoublingAdWithoutTheNetworksSignedCallbackPaysNothing) {
  WinALevel();
  const int before = GameManagerWallet::TC();
  ASSERT_TRUE(WatchTheDoublingAd(6.0));
  RunFor(2.0);
  EXPECT_EQ(GameManagerWallet::TC(), before) << "an ad the network never confirmed paid";
  EXPECT_EQ(contracts::Get<contracts::Ads>().TotalAdsViewedCount(), 0);
}

}  // namespace
