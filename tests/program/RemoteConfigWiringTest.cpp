// Remote configuration in the running program: the values the local back end
// (started here on 127.0.0.1, as scripts/play starts it) serves reach their
// handlers once Firebase is ready, and with the back end down or answering
// nothing usable the game starts on the values its handlers cached.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "app/announcement/ZuzePopupManager.h"
#include "contracts/Contract.h"
#include "contracts/RemoteConfig.h"
#include "core/registry/DependencyResolver.h"
#include "core/remoteconfig/IVarWrapper.h"
#include "core/rest/BackendSession.h"
#include "core/signals/SignalManager.h"
#include "platform/backend/Backend.h"
#include "platform/backend/modules/Modules.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"
#include "program/ProgramInProcess.h"
#include "services/liveops/remoteconfig/RemoteConfigSignals.h"
#include "services/liveops/remoteconfig/RemoteConfigWrapper.h"

namespace {

using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;
using Corvane::Tarvello::ZuzePopup::ZuzePopupDependencies;

// The default is on: a handler that shows it off took the value.
constexpr const char* kZuzeOff =
    R"({"TRV_ZuzePopup":"{\"runningStatus\":false,\"experimentData\":{\"enableFeature\":false}}"})";

class RemoteConfigWiringTest : public programtest::ProgramInProcessTest {
 protected:
  RemoteConfigWiringTest() : ProgramInProcessTest("rc-wiring", "RcWiringPassword#1") {}

  // Starts the back end over a content folder whose values file holds `values`
  // and points the program at `address` (the back end's own when empty).
  // `cached`: the handler's text an earlier run kept.
  void StartProgram(const std::string& values, const std::string& addressSuffix = {}, bool backendUp = true,
                    const char* cached = nullptr) {
    for (const char* v : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) ::unsetenv(v);
    BackendSession::ResetForTests();
    const std::string content = data_.path() + "/content";
    std::filesystem::create_directories(content + "/RemoteConfig");
    std::ofstream(content + "/RemoteConfig/RemoteConfigValues.json") << values;
    server_ = std::make_unique<platform::backend::Backend>(platform::backend::BackendSettings{
        .contentRoot = content, .dataFolder = data_.path() + "/backend", .modules = platform::backend::Modules({})});
    ASSERT_GT(server_->Start(0), 0) << server_->lastError();
    const std::string address = server_->baseUrl() + addressSuffix;
    if (!backendUp) server_->Stop();
    ::setenv(BackendSession::kAddressVariable, address.c_str(), 1);
    ProgramInProcessTest::SetUp();
    if (cached) Global::CatalogueKey("ZuzePopupFirebaseData").SetString(cached);
    Hub::Me().SubscribeSignal<RemoteConfigActivatedSignal>(this, &RemoteConfigWiringTest::OnActivated);
    subscribed_ = true;
  }
  void SetUp() override {}
  void TearDown() override {
    if (subscribed_)
      Hub::Me().UnsubscribeSignal<RemoteConfigActivatedSignal>(this, &RemoteConfigWiringTest::OnActivated);
    ProgramInProcessTest::TearDown();
    ::unsetenv(BackendSession::kAddressVariable);
    BackendSession::ResetForTests();
    server_.reset();
  }
  void OnActivated() { ++activated_; }
  // The start-up scene (where the registry of handlers is set up), until the
  // first activation's pass has run.
  bool PassRan() {
    engine::SceneManager::LoadScene(program::kFirstScene);
    return StepUntil([&] { return activated_ > 0; });
  }

  std::unique_ptr<platform::backend::Backend> server_;
  int activated_ = 0;
  bool subscribed_ = false;
};

TEST_F(RemoteConfigWiringTest, AValueOnTheBackEndReachesItsHandlerAndTheConnectionCheckerReachesTheWrapper) {
  StartProgram(kZuzeOff);
  ASSERT_TRUE(PassRan());
  auto handler = ZuzePopupDependencies::ZuzePopupFirebaseDataHandler();
  ASSERT_NE(handler, nullptr);
  EXPECT_FALSE(handler->ZuzePopupFirebaseData.enableFeature);
  // The text is kept, for the next start offline.
  EXPECT_NE(handler->FirebaseZuzePopupData().find("false"), std::string::npos);
  // What the connection checker resolves is the run's wrapper.
  auto wrapper = ::DependencyResolver::Resolve<IVarWrapper>();
  ASSERT_NE(wrapper, nullptr);
  EXPECT_NE(dynamic_cast<liveops::RemoteConfigWrapper*>(wrapper.get()), nullptr);
  EXPECT_EQ(wrapper->GetValue("TRV_ZuzePopup").StringValue().find("runningStatus"), 2u);
}

// The forced win of the first levels, changed on the back end between two
// starts: the next start's pass applies the new record, which the level's end
// reads through the remote configuration.
TEST_F(RemoteConfigWiringTest, AForcedWinChangedOnTheBackEndAppliesAtTheNextStart) {
  StartProgram(
      R"({"TRV_ForcedWin":"{\"runningStatus\":false,\"experimentData\":{\"featureEnabled\":true,\"levelCount\":3}}"})");
  // Before the pass: the built-in record.
  contracts::ForcedWinData before = contracts::Get<contracts::RemoteConfig>().ForcedWinLiveOpsData();
  EXPECT_TRUE(before.featureEnabled);
  EXPECT_EQ(before.levelCount, 3);
  // The live-ops team turns it off and shortens it; this run has fetched already or will
  // fetch the new text at its start, as the next start does.
  platform::backend::remoteconfig::SetValue(
      server_->database(), "TRV_ForcedWin",
      R"({"runningStatus":true,"experimentName":"fw_test","variantName":"B","experimentData":{"featureEnabled":false,"levelCount":1}})");
  ASSERT_TRUE(PassRan());
  const contracts::ForcedWinData after = contracts::Get<contracts::RemoteConfig>().ForcedWinLiveOpsData();
  EXPECT_FALSE(after.featureEnabled);
  EXPECT_EQ(after.levelCount, 1);
}

// A back end that is not there, a route that is not the service's, and a
// values file the back end cannot read.
struct Unusable {
  const char* name;
  const char* values;
  const char* suffix;
  bool up;
};

class RemoteConfigUnusableTest : public RemoteConfigWiringTest, public testing::WithParamInterface<Unusable> {};

TEST_P(RemoteConfigUnusableTest, TheGameStartsOnTheValueItsHandlerCached) {
  // What an earlier run cached: the popup switched off.
  StartProgram(GetParam().values, GetParam().suffix, GetParam().up, R"({"enableFeature":false})");
  ASSERT_TRUE(PassRan());
  auto handler = ZuzePopupDependencies::ZuzePopupFirebaseDataHandler();
  ASSERT_NE(handler, nullptr);
  EXPECT_FALSE(handler->ZuzePopupFirebaseData.enableFeature);
  EXPECT_NE(handler->FirebaseZuzePopupData().find("false"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Cases, RemoteConfigUnusableTest,
                         testing::Values(Unusable{"BackEndDown", kZuzeOff, "", false},
                                         Unusable{"AnotherRoute", kZuzeOff, "not-the-service/", true},
                                         Unusable{"UnreadableValuesFile", "{ garbage", "", true}),
                         [](const testing::TestParamInfo<Unusable>& p) { return std::string(p.param.name); });

}  // namespace
