// The events' kit on its own: time passing fires an alarm of the server
// clock once it falls due; a record the back end serves reaches its handler,
// and a changed one arrives on the next fetch; a rewarded ad watched to the
// end is granted once, and one closed early or never shown is not; an event
// bundle the kit serves reaches the game's bundle unit and its sprites load,
// and a broken or withdrawn one reaches it as a failure.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/bundles/BundleFetch.h"
#include "content/islands/AssetBundleUnit.h"
#include "content/paths/AwsUrl.h"
#include "core/remoteconfig/DataHandlerStandIns.h"
#include "core/timing/Scheduler.h"
#include "engine/render/Sprite.h"
#include "engine/storage/FileSystem.h"
#include "events/kit/EventBundles.h"
#include "events/kit/EventTestKit.h"
#include "services/liveops/remoteconfig/RemoteConfigSignals.h"

namespace {

class EventTestKitTest : public event_kit::EventKitTest {
 protected:
  EventTestKitTest() : EventKitTest("event-kit") {}
  void SetUp() override {
    EventKitTest::SetUp();
    clocks.SetAll(engine::DateTime(2027, 3, 1, 9, 0, 0));
  }
};

TEST_F(EventTestKitTest, PassingTimeFiresAServerClockAlarmOnceWhenItFallsDue) {
  int done = 0;
  const engine::DateTime now = offer_kit::Clocks::ServerNow();
  auto alarm = Utilities::Scheduler::Schedule(
      now, now.AddHours(1), {}, {}, [&] { ++done; }, 1.0f);
  Pass(30 * 60);
  EXPECT_EQ(done, 0) << "half way to the end";
  Pass(31 * 60);
  EXPECT_EQ(done, 1);
  Pass(2 * 60 * 60);
  EXPECT_EQ(done, 1) << "an alarm ends once";
}

TEST_F(EventTestKitTest, AServedRecordReachesItsHandlerAndAChangedOneTheNextFetch) {
  auto handler = event_kit::RecordHandler<::RewardFirebaseDataHandler>();
  event_kit::SignalRecorder<RemoteConfigActivatedSignal> activations;
  remote.Serve("TRV_Rewards", R"({"runningStatus":true,"experimentData":{"rewardDataVersion":"V_1.0"}})");
  ASSERT_TRUE(remote.Deliver());
  ASSERT_EQ(handler->received, (std::vector<std::string>{R"({"rewardDataVersion":"V_1.0"})"}));
  remote.Serve("TRV_Rewards", R"({"runningStatus":true,"experimentData":{"rewardDataVersion":"V_1.5"}})");
  ASSERT_TRUE(remote.Deliver());
  EXPECT_EQ(handler->received.back(), R"({"rewardDataVersion":"V_1.5"})");
  EXPECT_EQ(activations.count(), 2);
}

TEST_F(EventTestKitTest, ARewardedAdWatchedToTheEndIsGrantedOnceAndNoOtherIs) {
  const event_kit::AdResult watched = ad.Show("Free_Coins", event_kit::AdOutcome::Granted);
  EXPECT_TRUE(watched.granted);
  EXPECT_EQ(watched.rewardAmount, 25.0) << "the back end's amount for the placement";
  EXPECT_FALSE(ad.Claim(watched.impressionId, "Free_Coins").granted) << "a second claim of the same showing";

  struct Case {
    const char* name;
    event_kit::AdOutcome outcome;
  };
  for (const Case& c :
       {Case{"closed early", event_kit::AdOutcome::ClosedEarly}, Case{"failed", event_kit::AdOutcome::Failed}}) {
    SCOPED_TRACE(c.name);
    const event_kit::AdResult result = ad.Show("Free_Coins", c.outcome);
    EXPECT_FALSE(result.granted);
    EXPECT_EQ(result.rewardAmount, std::nullopt);
  }
}

// ------------------------------------------------------------------ event bundles

namespace AB = Corvane::Tarvello::NewMapExpansion::AssetBundles;

constexpr engine::Rgba kRaceRed{200, 30, 30, 255};

// An event's saved bundle version against the version its record names.
struct RecordVersions : AB::IBundleVersionRecord {
  std::string GetLocalVersion() override { return local; }
  void SetLocalVersion(const std::string& version) override { local = version; }
  std::string GetRemoteVersion() override { return remote; }
  std::string local;
  std::string remote = "V_1.1";
};

class EventBundlesTest : public EventTestKitTest {
 protected:
  void SetUp() override {
    EventTestKitTest::SetUp();
    bundles.emplace(DataFile("content"), server_->baseUrl(), DataFile("bundle-src"));
  }
  void BeforeEngineStops() override {
    if (unit) unit->onDone = nullptr;
    unit.reset();
    bundles.reset();
    EventTestKitTest::BeforeEngineStops();
  }

  // Runs the race's unit as an event owner does (the address of the
  // version, the unit's file in the persistent folder) until it hands over
  // what came; the handed bundle, null for a failure.
  engine::AssetBundlePtr Load(const std::string& url) {
    if (!unit) {
      unit = std::make_shared<AB::HandOverBundleUnit>();
      unit->onDone = [this](engine::AssetBundlePtr bundle) { handed.push_back(std::move(bundle)); };
    }
    handed.clear();
    const engine::AssetBundlePtr opened = unit->RunAt(url, file, "raceeventbundle", [this] { return versions; });
    if (opened) return opened;
    EXPECT_TRUE(StepUntil([&] { return !handed.empty(); }, 3000, 1.0f / 60.0f, std::chrono::microseconds(500)))
        << "the unit never handed over how the fetch of " << url << " ended";
    return handed.empty() ? nullptr : handed.front();
  }

  std::optional<event_kit::EventBundles> bundles;
  std::shared_ptr<RecordVersions> versions = std::make_shared<RecordVersions>();
  std::shared_ptr<AB::HandOverBundleUnit> unit;
  std::vector<engine::AssetBundlePtr> handed;
  const std::string file = content_bundles::PersistentFile("Events/raceeventbundle");
};

TEST_F(EventBundlesTest, AServedRaceBundleReachesTheEventsUnitAndItsSpriteLoads) {
  const std::string url = Corvane::Tarvello::AWS::RaceEventBundleURL().GetURL("V_1.1");
  ASSERT_EQ(url.rfind(server_->baseUrl(), 0), 0u) << "the race's address is on the kit's content server";
  bundles->Serve(url, bundles->Make({{"RaceBanner", kRaceRed}}));

  const engine::AssetBundlePtr bundle = Load(url);

  ASSERT_TRUE(bundle && bundle->isLoaded());
  const engine::SpritePtr banner = bundle->LoadSprite("RaceBanner");
  ASSERT_TRUE(banner);
  ASSERT_FALSE(banner->isPlaceholder());
  EXPECT_EQ(banner->widthPx(), 8);
  EXPECT_EQ(banner->image()->at(3, 3), kRaceRed);
  EXPECT_EQ(versions->local, "V_1.1") << "the fetched version is saved";
  EXPECT_TRUE(engine::File::Exists(file));
}

TEST_F(EventBundlesTest, ABrokenOrWithdrawnRaceBundleReachesTheEventsUnitAsAFailureAndIsNotStored) {
  struct Case {
    const char* name;
    std::optional<event_kit::Broken> broken;  // none: the address is withdrawn
  };
  const Case cases[] = {
      {"an empty reply", event_kit::Broken::Empty},
      {"a page that is no bundle", event_kit::Broken::NotABundle},
      {"a cut-off bundle", event_kit::Broken::CutOff},
      {"a withdrawn bundle", std::nullopt},
  };
  const std::string url = Corvane::Tarvello::AWS::RaceEventBundleURL().GetURL("V_1.1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bundles->Serve(url, bundles->Make({{"RaceBanner", kRaceRed}}));
    if (c.broken) {
      bundles->ServeBroken(url, *c.broken, bundles->Make({{"RaceBanner", kRaceRed}}));
    } else {
      bundles->Withdraw(url);
    }
    engine::File::Delete(file);
    versions->local.clear();
    const int failuresBefore = unit ? unit->failedFetches : 0;

    EXPECT_EQ(Load(url), nullptr);

    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->failedFetches, failuresBefore + 1);
    EXPECT_FALSE(unit->IsBundleLoaded());
    EXPECT_FALSE(engine::File::Exists(file)) << "nothing broken is stored";
    EXPECT_EQ(versions->local, "") << "the version stays unsaved, so the next load fetches again";
  }
}

}  // namespace
