// The ads module in the running program: the run's front holds the AppLovin
// and AdMob adapters and selects the one the content configures; the
// authored reward amounts are in use from the start, and the "AdsData" value
// the local back end serves reaches the ads' handler in the dispatch pass,
// the authored amounts standing in for every placement it does not name.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "contracts/Ads.h"
#include "core/rest/BackendSession.h"
#include "core/signals/SignalManager.h"
#include "platform/backend/Backend.h"
#include "platform/backend/modules/Modules.h"
#include "program/ProgramInProcess.h"
#include "services/ads/livedata/AdLiveData.h"
#include "services/ads/system/AdsSystem.h"
#include "services/liveops/remoteconfig/RemoteConfigSignals.h"

namespace {

using contracts::AdPlacement;
using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

constexpr const char* kServedAmounts =
    R"({"AdsData":"{\"runningStatus\":false,\"experimentData\":{\"rewardsData\":[{\"placement\":\"Free_Coins\",\"rewardAmount\":35}]}}"})";

class AdsModuleWiringTest : public programtest::ProgramInProcessTest {
 protected:
  AdsModuleWiringTest() : ProgramInProcessTest("ads-wiring", "AdsWiringPassword#1") {}

  void SetUp() override {
    for (const char* v : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) ::unsetenv(v);
    BackendSession::ResetForTests();
    const std::string content = data_.path() + "/content";
    std::filesystem::create_directories(content + "/RemoteConfig");
    std::ofstream(content + "/RemoteConfig/RemoteConfigValues.json") << kServedAmounts;
    server_ = std::make_unique<platform::backend::Backend>(platform::backend::BackendSettings{
        .contentRoot = content, .dataFolder = data_.path() + "/backend", .modules = platform::backend::Modules({})});
    ASSERT_GT(server_->Start(0), 0) << server_->lastError();
    ::setenv(BackendSession::kAddressVariable, server_->baseUrl().c_str(), 1);
    ProgramInProcessTest::SetUp();
    Hub::Me().SubscribeSignal<RemoteConfigActivatedSignal>(this, &AdsModuleWiringTest::OnActivated);
  }
  void TearDown() override {
    Hub::Me().UnsubscribeSignal<RemoteConfigActivatedSignal>(this, &AdsModuleWiringTest::OnActivated);
    ProgramInProcessTest::TearDown();
    ::unsetenv(BackendSession::kAddressVariable);
    BackendSession::ResetForTests();
    server_.reset();
  }
  void OnActivated() { ++activated_; }

  std::unique_ptr<platform::backend::Backend> server_;
  int activated_ = 0;
};

TEST_F(AdsModuleWiringTest, TheFrontServesTheConfiguredAdapterAndTheServedAmountsReachTheRun) {
  ads::system::AdsSystemManager* front = ads::system::Front();
  ASSERT_NE(front, nullptr) << "no ads front for the run";
  EXPECT_EQ(ads::system::ConfiguredNetworkName(), "AppLovin");
  front->SetupNetwork("AdMob");
  EXPECT_EQ(front->CurrentNetworkName(), "AdMob");
  front->SetupNetwork(ads::system::ConfiguredNetworkName());
  EXPECT_EQ(front->CurrentNetworkName(), "AppLovin");

  // The authored amounts, before any remote value.
  EXPECT_EQ(ads::livedata::RewardAmountFor(AdPlacement::Free_Coins), 20.0);

  engine::SceneManager::LoadScene(program::kFirstScene);
  ASSERT_TRUE(StepUntil([&] { return activated_ > 0; }));
  EXPECT_EQ(ads::livedata::RewardAmountFor(AdPlacement::Free_Coins), 35.0);
  EXPECT_EQ(ads::livedata::RewardAmountFor(AdPlacement::Level_Earning_Booster), 50.0);
  EXPECT_EQ(ads::system::Front(), front) << "the front lives for the run";
}

}  // namespace
