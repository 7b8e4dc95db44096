// The wrapper's fetch and activation through libcurl to the local back end's
// remote-configuration module, started in this process on 127.0.0.1: what the
// values file says is what the game reads, every attempt ends in one
// activation signal, and a failed or garbled fetch keeps the values before it.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/signals/SignalManager.h"
#include "platform/analytics/OutsideServices.h"
#include "platform/backend/Backend.h"
#include "platform/backend/modules/Modules.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"
#include "platform/remoteconfig/FirebaseRemoteConfig.h"
#include "services/analytics/firebase/FirebaseSignals.h"
#include "services/liveops/remoteconfig/RemoteConfigSignals.h"
#include "services/liveops/remoteconfig/RemoteConfigWrapper.h"
#include "support/HttpEngineTest.h"

namespace {

using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;
using platform::analytics::Answer;
using platform::remoteconfig::FirebaseRemoteConfig;

// Each test starts with a running back end, an installed service and a wrapper after Init. The two
// hub handlers record what the wrapper signals: activated_ and failed_ count up for the whole
// test, while order_ keeps the sequence as letters. A test triggers a fetch, waits in Activated,
// then compares values and order_.
class RemoteConfigWrapperTest : public testing_support::HttpEngineTest {
 protected:
  RemoteConfigWrapperTest() : HttpEngineTest("rc-wrapper") {}
  void SetUp() override {
    HttpEngineTest::SetUp();
    for (const char* v : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) ::unsetenv(v);
    http_->UseCurlTransport();
    std::filesystem::create_directories(DataFile("content/RemoteConfig"));
    // The three members differ in shape: a string that holds escaped JSON, a plain string, and a
    // real JSON object. The object comes back as text with its keys in alphabetical order, not in
    // the order written here.
    WriteFile(DataFile("content/RemoteConfig/RemoteConfigValues.json"),
              R"({"TRV_ZuzePopup":"{\"runningStatus\":false,\"experimentData\":{\"enableFeature\":false}}",)"
              R"("AB_1":"1","Plane_Feature_2":{"runningStatus":false,"experimentData":{}}})");
    StartBackend();
    platform::analytics::OutsideServicesSettings settings;
    settings.inMemoryLog = true;
    settings.script = platform::analytics::ServiceScript{};
    platform::analytics::InstallOutsideServices(engine(), settings);
    // Needs the back end already started, because its base URL is handed over here.
    service_ = &platform::remoteconfig::InstallRemoteConfigService(engine(), backend_->baseUrl());
    Hub::Me().SubscribeSignal<RemoteConfigActivatedSignal>(this, &RemoteConfigWrapperTest::OnActivated);
    Hub::Me().SubscribeSignal<RemoteConfigFetchFailedSignal>(this, &RemoteConfigWrapperTest::OnFailed);
    wrapper_ = std::make_shared<liveops::RemoteConfigWrapper>();
    wrapper_->Init();
  }
  // The hub is a singleton that outlives the fixture, so both handlers must be taken off it before
  // this object goes. The pairs have to match those subscribed in SetUp.
  void BeforeEngineStops() override {
    Hub::Me().UnsubscribeSignal<RemoteConfigActivatedSignal>(this, &RemoteConfigWrapperTest::OnActivated);
    Hub::Me().UnsubscribeSignal<RemoteConfigFetchFailedSignal>(this, &RemoteConfigWrapperTest::OnFailed);
    wrapper_.reset();
    service_ = nullptr;
  }
  // The back end goes last, so the server is still up while the engine stops.
  void AfterEngineStops() override { backend_.reset(); }

  // Also called in mid-test to restart the server. The old back end is destroyed before the new
  // one opens the same data folder, and that folder is kept, so stored values survive the restart.
  // The base URL may change, so a caller that restarts must give the service the new one.
  void StartBackend() {
    backend_.reset();
    backend_ = std::make_unique<platform::backend::Backend>(
        platform::backend::BackendSettings{.contentRoot = DataFile("content"),
                                           .dataFolder = (root_ / "backend").string(),
                                           .modules = platform::backend::Modules({})});
    // Set before Start so that lines logged during the start are caught. The list is not cleared
    // on a restart.
    backend_->SetLogger([this](const std::string& line) { backendLines_.push_back(line); });
    ASSERT_GT(backend_->Start(0), 0) << backend_->lastError();
  }
  // Steps until the attempt's activation signal; false when none comes.
  bool Activated(int count) {
    // count is the total since the test began, not a number for one attempt: the second fetch of a
    // test waits for 2. The limit is 3000 steps of 1/60 second, 50 seconds of engine time.
    return StepUntil([&] { return activated_ >= count; }, 3000, 1.0f / 60, std::chrono::milliseconds(1));
  }

  std::unique_ptr<platform::backend::Backend> backend_;
  std::vector<std::string> backendLines_;
  // Not owned: it points at the service that the install call returned, and is cleared before the
  // engine stops.
  FirebaseRemoteConfig* service_ = nullptr;
  std::shared_ptr<liveops::RemoteConfigWrapper> wrapper_;
  int activated_ = 0;
  int failed_ = 0;
  // Each signal in the order it came: 'F' failed, 'A' activated.
  std::string order_;
  void OnActivated() {
    ++activated_;
    order_ += 'A';
  }
  void OnFailed() {
    ++failed_;
    order_ += 'F';
  }
};

TEST_F(RemoteConfigWrapperTest, FirebaseReadinessFetchesTheBackEndsValuesAndAChangedValueArrivesOnTheNextFetch) {
  // No fetch is asked for here: the signal alone must make the wrapper start one.
  Hub::Me().Fire<FirebaseIsReadySignal>();
  ASSERT_TRUE(Activated(1));
  EXPECT_EQ(order_, "A");
  EXPECT_EQ(wrapper_->GetValue("AB_1").StringValue(), "1");
  // A JSON member of the values file is served as its text.
  EXPECT_EQ(wrapper_->GetValue("Plane_Feature_2").StringValue(), R"({"experimentData":{},"runningStatus":false})");
  // An unknown key reads as an empty string.
  EXPECT_EQ(wrapper_->GetValue("TRV_Unknown").StringValue(), "");

  // Changes the running server's database, not the values file, so the new value needs no restart.
  platform::backend::remoteconfig::SetValue(backend_->database(), "AB_1", "2");
  wrapper_->FetchAndActivate();
  ASSERT_TRUE(Activated(2));
  EXPECT_EQ(wrapper_->GetValue("AB_1").StringValue(), "2");
  EXPECT_EQ(failed_, 0);
  // Every fetch went to the server, with a zero cache expiry.
  auto& log = platform::analytics::OutsideServices::Current()->log();
  // One fetch came from the readiness signal and one from the direct call. The count is asserted
  // first because the loop below would pass on an empty list.
  const auto fetches = log.LinesOf("FirebaseRemoteConfig", "FetchAsync");
  ASSERT_EQ(fetches.size(), 2u);
  for (const auto& line : fetches) EXPECT_EQ(line["params"]["cacheExpirationSeconds"].AsInt(), 0);
}

TEST_F(RemoteConfigWrapperTest, AFailedCancelledOrGarbledFetchSignalsOnceAndKeepsTheValuesBeforeIt) {
  // A good fetch first, so that there is a value, "1", for the failures to keep.
  wrapper_->FetchAndActivate();
  ASSERT_TRUE(Activated(1));
  ASSERT_EQ(wrapper_->GetValue("AB_1").StringValue(), "1");

  struct Case {
    const char* name;
    std::function<void()> arrange;
  };
  // The rows share one service and run in order, so a row first undoes what would spoil it:
  // "cancelled" sets the answer back to Ready, and "no back end" turns cancelling off. Reordering
  // them changes what they test.
  const Case cases[] = {
      {"failing", [&] { service_->Script(Answer::Failing); }},
      {"cancelled",
       [&] {
         service_->Script(Answer::Ready);
         service_->cancelNextFetches();
       }},
      {"no back end",
       [&] {
         service_->cancelNextFetches(false);
         service_->set_address("http://127.0.0.1:1/");
       }},
      {"not the service's answer", [&] { service_->set_address(backend_->baseUrl() + "session-not-here/"); }},
  };
  int attempts = 1;
  for (const Case& c : cases) {
    c.arrange();
    order_.clear();
    // The server now holds "9", so a fetch that got through by mistake would show up as "9" in
    // place of "1".
    platform::backend::remoteconfig::SetValue(backend_->database(), "AB_1", "9");
    wrapper_->FetchAndActivate();
    // attempts starts at 1 for the good fetch, so the four rows wait for 2, 3, 4 and 5. order_ is
    // cleared for each row, so "FA" means one failure followed by one activation.
    ASSERT_TRUE(Activated(++attempts)) << c.name;
    EXPECT_EQ(order_, "FA") << c.name;
    EXPECT_EQ(wrapper_->GetValue("AB_1").StringValue(), "1") << c.name;
  }
}

TEST_F(RemoteConfigWrapperTest, AServiceThatNeverAnswersSignalsNothing) {
  service_->Script(Answer::Silent);
  wrapper_->FetchAndActivate();
  Step(120);
  EXPECT_EQ(activated_, 0);
  // One fetch still in flight shows that the request was made, so the zero above is not due to a
  // fetch that did not start.
  EXPECT_EQ(service_->fetchesInFlight(), 1);
}

TEST_F(RemoteConfigWrapperTest, AnUnreadableValuesFileKeepsTheValuesOfTheLastStart) {
  // SetUp has already started a back end on the good file, so its values are in the data folder
  // when the restart meets the broken one.
  WriteFile(DataFile("content/RemoteConfig/RemoteConfigValues.json"), "{ not json");
  StartBackend();
  // Other modules may log their own start first.
  EXPECT_TRUE(std::any_of(backendLines_.begin(), backendLines_.end(), [](const std::string& line) {
    return line.find("RemoteConfigValues.json") != std::string::npos;
  }));
  service_->set_address(backend_->baseUrl());
  // This is the wrapper's first fetch in the test, so the "1" below must come from the restarted
  // server and not from values the wrapper held before.
  wrapper_->FetchAndActivate();
  ASSERT_TRUE(Activated(1));
  EXPECT_EQ(wrapper_->GetValue("AB_1").StringValue(), "1");
}

}  // namespace
