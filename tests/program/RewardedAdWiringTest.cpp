// The result screen's doubling ad in the running program, end to end: the
// button shows the mediation stand-in's ad on the placeholder ad screen, the
// stand-in records the showing at the local back end, and the game pays the
// level's extra coins only once the back end grants that showing's claim;
// once per level. An ad closed before the back end's length pays nothing.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "app/adsheet/AdSheet.h"
#include "autoplay/LevelRun.h"
#include "contracts/Ads.h"
#include "contracts/Contract.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiDriver.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/session/GameManager.h"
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

class RewardedAdWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  RewardedAdWiringTest()
      : ProgramWithBackendTest("rewarded-ad", "RewardedAdPassword#1",
                               {{"TARVELLO_ADS_SCRIPT", "*:fill=yes,delay=0,revenue=0.01"}}) {}
  void SetUp() override {
    ads::manager::ResetForTests();
    ads::revenue::ResetForTests();
    ads::rewarded::ResetForTests();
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
    GameManager::coinsCollected = LevelData::levelTarget[0] + 5;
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

TEST_F(RewardedAdWiringTest, TheResultScreensDoublingAdPaysItsCoinsOnceAgainstTheBackEndsRecord) {
  WinALevel();
  const int due = ads::rewarded::rewardAmountForLevelEarningBooster();
  ASSERT_GT(due, 0) << "the level's doubling amount was not counted";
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

}  // namespace
