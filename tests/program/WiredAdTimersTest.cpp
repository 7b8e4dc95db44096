// The capped TV, the interstitials' timers and the timed interstitials in the
// running program: the registry hands out the capped TV's own handler for
// "TRV_CappedTv", the session's wake makes its counters available to the cloud
// copy, the ad timers a progress wipe keeps go out and come back through the
// program's ads object, and the timed-interstitial module is installed with
// its condition.

#include <gtest/gtest.h>

#include <memory>

#include "contracts/Ads.h"
#include "contracts/Contract.h"
#include "core/remoteconfig/DataDependencies.h"
#include "engine/storage/PlayerPrefs.h"
#include "program/ProgramInProcess.h"
#include "services/ads/cappedtv/CappedTvQuota.h"
#include "services/ads/timed/TimedInterstitials.h"
#include "state/global/Global.h"

namespace {

using Corvane::Tarvello::Dependepncy::DataDependencies;

class AdTimersWiringTest : public programtest::ProgramInProcessTest {
 protected:
  AdTimersWiringTest() : ProgramInProcessTest("ad-timers-wiring", "AdTimersWiringPassword#1") {}
};

TEST_F(AdTimersWiringTest, TheCappedTvAndTheTimedInterstitialsAreTheProgramsOwn) {
  programtest::ReturningPastaPlayer(2, 3, 4);
  engine::PlayerPrefs::SetInt("CappedTvTotalAdsWatched", 7);
  ASSERT_TRUE(ReachTheMenus());

  auto handler = std::dynamic_pointer_cast<ads::cappedtv::CappedTvFirebaseHandler>(
      DataDependencies::Get<::CappedTvFirebaseHandler>());
  ASSERT_NE(handler, nullptr) << "the registry hands out the capped TV's handler";
  handler->ReceiveRemoteData(R"({"rewardAmount":4})");
  EXPECT_EQ(Global::rewardAmountForCapTV, 4) << "a remote text reaches the gems each capped-TV ad pays";
  EXPECT_EQ(engine::PlayerPrefs::GetString("FirebaseCappedTvData"), R"({"rewardAmount":4})") << "kept for the next run";

  contracts::Ads& ads = contracts::Get<contracts::Ads>();
  EXPECT_EQ(ads.CappedTvTotalAdsWatched(), 7) << "the cloud copy reads the player's counter";

  contracts::AdManagerTimers timers;
  timers.isTimerStartedForCappedTV = true;
  timers.startTimeForCappedTVAdStr = "1773133200";
  timers.isTimerStartedForCruseRoyalFreeSpin = true;
  timers.startTimeForResetFreeSpinAdStr = "kept";
  ads.set_adTimers(timers);
  EXPECT_EQ(ads.adTimers().startTimeForCappedTVAdStr, "1773133200");
  EXPECT_EQ(ads.adTimers().startTimeForResetFreeSpinAdStr, "kept");
  EXPECT_TRUE(ads.adTimers().isTimerStartedForCappedTV);

  auto timerManager =
      std::dynamic_pointer_cast<ads::timed::KinoaAdmonTimerManager>(DataDependencies::Get<::KinoaAdmonTimerManager>());
  ASSERT_NE(timerManager, nullptr) << "the timed interstitials' timer manager took over its stand-in";
  ASSERT_NE(ads::timed::Manager(), nullptr);
  EXPECT_EQ(ads::timed::Manager()->conditionsManager.allConditions.size(), 1u) << "the lifetime-value condition";
  EXPECT_EQ(ads::timed::Manager()->CanShowInterstitialAds(), ads.ShallDisplayInterstitial());
}

}  // namespace
