// The campaigns and the partner reward programme in the running program
// against the local back end: the one object that answers their contract
// takes "TRV_Kinoa" and "TRV_Trophee" from the live-ops pass. Served as
// authored, the feature stays off and leaves nothing on the device; served
// switched on, the programme shows at its placement and its final reward is
// paid once.

#include <gtest/gtest.h>

#include <string>

#include "contracts/Campaigns.h"
#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"
#include "program/ProgramWithBackend.h"
#include "services/campaigns/CampaignHandlers.h"
#include "services/campaigns/CampaignsService.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace {

using contracts::TropheePlacement;

campaigns::CampaignsService* Campaigns() {
  return dynamic_cast<campaigns::CampaignsService*>(&contracts::Get<contracts::Campaigns>());
}

class CampaignsWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  explicit CampaignsWiringTest(bool switchedOn = false)
      : ProgramWithBackendTest("campaigns-wiring", "CampaignsWiring#1"), switchedOn_(switchedOn) {}

  void SetUp() override {
    ProgramWithBackendTest::SetUp();
    programtest::ReturningPastaPlayer(4, 5, 4);
  }
  void BeforeTheProgramStarts() override {
    if (!switchedOn_) return;
    platform::backend::remoteconfig::SetValue(
        server_->database(), "TRV_Kinoa",
        R"({"runningStatus":true,"experimentName":"campaigns","variantName":"on","experimentData":)"
        R"({"enableTemplateFeature":true,"timeOutDuration":4.0}})");
    platform::backend::remoteconfig::SetValue(
        server_->database(), "TRV_Trophee",
        R"({"runningStatus":true,"experimentName":"programme","variantName":"on","experimentData":)"
        R"({"enableFeature":true,"unlockAtXp":2,"tropheePlacementData":[)"
        R"({"placement":"LevelSelection","enablePlacement":true,"finalRewardId":"r_1"}]}})");
  }

  bool switchedOn_;
};

TEST_F(CampaignsWiringTest, InAnOrdinaryRunTheFeatureIsOffAndLeavesNothingOnTheDevice) {
  ASSERT_NE(Campaigns(), nullptr) << "the campaigns contract is its service's";
  ASSERT_TRUE(ReachTheMenus());
  for (TropheePlacement placement :
       {TropheePlacement::CitySelectionScreen, TropheePlacement::LevelSelection, TropheePlacement::ExteriorScreen})
    EXPECT_FALSE(contracts::Get<contracts::Campaigns>().IsTropheeActive(placement));
  EXPECT_FLOAT_EQ(campaigns::KinoaFirebaseHandler::Current().timeOutDuration, 10.0f);
  EXPECT_FALSE(campaigns::KINOA_FIREBASE_DATA_PP.Has());
  EXPECT_FALSE(campaigns::TROPHEE_FIREBASE_DATA_PP.Has());
  EXPECT_FALSE(campaigns::kTropheeRewardsGranted.Has());
  EXPECT_EQ(contracts::Get<contracts::Campaigns>().KinoaProgressionData(), R"({"userId":""})")
      << "the cloud copy's campaign slot is the campaigns' record";
}

class SwitchedOnCampaignsWiringTest : public CampaignsWiringTest {
 protected:
  SwitchedOnCampaignsWiringTest() : CampaignsWiringTest(true) {}
};

TEST_F(SwitchedOnCampaignsWiringTest, TheServedRecordsReachTheFeatureAndTheProgrammesRewardIsPaidOnce) {
  ASSERT_TRUE(ReachTheMenus());
  ASSERT_TRUE(StepUntil([] { return campaigns::KinoaFirebaseHandler::Current().timeOutDuration == 4.0f; }, 1200))
      << "the live-ops pass handed \"TRV_Kinoa\" to the campaigns";
  ASSERT_TRUE(StepUntil(
      [] { return contracts::Get<contracts::Campaigns>().IsTropheeActive(TropheePlacement::LevelSelection); }, 1200))
      << "the live-ops pass handed \"TRV_Trophee\" to the programme";
  EXPECT_FALSE(contracts::Get<contracts::Campaigns>().IsTropheeActive(TropheePlacement::ExteriorScreen));

  const std::vector<contracts::RewardsData> prize = contracts::Get<contracts::Rewards>().GetRewardData("r_1");
  ASSERT_FALSE(prize.empty()) << "the reward tables hold the programme's final reward";
  const int before = GameManagerWallet::TC() + GameManagerWallet::TG();
  ASSERT_TRUE(Campaigns()->TropheeReward().OnSetTropheeReward("r_1", "LevelSelection"));
  const int paid = GameManagerWallet::TC() + GameManagerWallet::TG() - before;
  EXPECT_GT(paid, 0) << "the wallet got nothing";
  EXPECT_FALSE(Campaigns()->TropheeReward().OnSetTropheeReward("r_1", "LevelSelection"));
  EXPECT_EQ(GameManagerWallet::TC() + GameManagerWallet::TG() - before, paid) << "paid twice";
}

}  // namespace
