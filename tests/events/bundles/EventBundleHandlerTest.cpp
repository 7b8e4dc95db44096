// The events' bundle handler on the kit's content server: each event's bundle
// is fetched from its own address into its own file on the first request and
// kept at the version its record names; a newer version is fetched beside the
// old art, which stays when the new one fails; the local-only load never
// fetches; the download popup hears the progress and the offline moment of a
// foreground request only; an event that keeps an empty hand-over keeps it.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/popups/PopUpManager.h"
#include "core/registry/DependencyResolver.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "events/bundles/EventBundleHandler.h"
#include "events/kit/EventBundles.h"
#include "events/kit/EventTestKit.h"
#include "events/profile/ProfileBundle.h"
#include "events/profile/ProfileHandlers.h"
#include "events/profile/ProfileService.h"

namespace {

using events::bundles::EventBundleHandler;
using events::bundles::EventBundleMember;

constexpr engine::Rgba kOld{200, 30, 30, 255};
constexpr engine::Rgba kNew{30, 30, 200, 255};

class EventBundleHandlerTest : public event_kit::EventKitTest {
 protected:
  EventBundleHandlerTest() : EventKitTest("event-bundles") {}
  void SetUp() override {
    EventKitTest::SetUp();
    bundles.emplace(DataFile("content"), server_->baseUrl(), DataFile("bundle-src"));
  }
  void BeforeEngineStops() override {
    handler.reset();
    bundles.reset();
    EventKitTest::BeforeEngineStops();
  }

  EventBundleHandler& Handler(const EventBundleMember& member) {
    handler = std::make_unique<EventBundleHandler>(member, [this] { return remote; });
    handler->onDone += [this] { ++done; };
    handler->progress += [this](float value) { lastProgress = value; };
    handler->showDownloadPanel = [this] { ++downloadPanels; };
    handler->showNoInternetPanel = [this] { ++noInternetPanels; };
    return *handler;
  }
  // Asks and runs frames until the handler hands a bundle over (or fails to).
  void Load(bool inBackground) {
    const int before = done;
    handler->LoadEventBundle(inBackground);
    StepUntil([&] { return done > before; }, 3000, 1.0f / 60.0f, std::chrono::microseconds(500));
  }
  engine::Rgba Colour(const char* sprite) const {
    if (!handler->bundleData) return {};
    const engine::SpritePtr s = handler->bundleData->LoadSprite(sprite);
    return s && s->image() ? s->image()->at(3, 3) : engine::Rgba{};
  }

  std::optional<event_kit::EventBundles> bundles;
  std::unique_ptr<EventBundleHandler> handler;
  std::string remote = "V_1.1";
  int done = 0, downloadPanels = 0, noInternetPanels = 0;
  float lastProgress = -1;
};

TEST_F(EventBundleHandlerTest, EachEventsBundleComesFromItsAddressIntoItsFileAtItsVersion) {
  struct Case {
    const EventBundleMember* member;
    const char* savedKey;
    const char* defaultVersion;
    const char* file;
  };
  const Case cases[] = {
      {&events::bundles::kRaceBundle, "RaceEventAssetBundleVersion", "V_1.0", "RaceEvent/EventAssets/raceeventbundle"},
      {&events::bundles::kStreakBundle, "StreakEventAssetBundleVersion", "V_0.1",
       "StreakEvent/StreakEventAssets/StreakEvent"},
      {&events::bundles::kVoredBundle, "VoredEventAssetBundleVersion", "V_1.0",
       "VoredEvent/EventAssets/ziggyeventbundle"},
      {&events::bundles::kTowerBundle, "ZadudUvAruziraAssetBundleVersion", "V_0.1", "ZadudUvAruzira/TOFFolder/TOFData"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member->event);
    EventBundleHandler& h = Handler(*c.member);
    EXPECT_EQ(h.LocalBundleVersion(), c.defaultVersion) << "before any bundle";
    EXPECT_NE(h.LocalBundlePath().find(c.file), std::string::npos) << h.LocalBundlePath();
    const std::string url = c.member->address("V_1.1");
    ASSERT_EQ(url.rfind(server_->baseUrl(), 0), 0u);
    bundles->Serve(url, bundles->Make({{"Banner", kNew}}));

    // The bundle's folder is made before the fetch: its name went with a
    // closing slash the persistent folder refused, so no folder was made
    // and the log told of a refused name and an empty path.
    const engine::LogCapture log;
    Load(false);
    EXPECT_FALSE(log.Contains("refused name")) << c.member->folder;
    EXPECT_FALSE(log.Contains("Cannot create folder")) << c.member->folder;

    ASSERT_TRUE(h.bundleData && h.bundleData->isLoaded());
    EXPECT_EQ(Colour("Banner"), kNew);
    EXPECT_TRUE(engine::File::Exists(h.LocalBundlePath()));
    EXPECT_EQ(h.LocalBundleVersion(), "V_1.1");
    EXPECT_EQ(engine::PlayerPrefs::GetString(c.savedKey), "V_1.1");
    EXPECT_GE(downloadPanels, 1) << "a foreground fetch shows the download panel";
    EXPECT_GE(lastProgress, 0.0f) << "the popup hears the progress";

    // Loaded and current: a second request fetches nothing.
    bundles->Withdraw(url);
    const int before = done;
    h.LoadEventBundle(false);
    Step(30);
    EXPECT_EQ(done, before);
    EXPECT_EQ(Colour("Banner"), kNew);
  }
}

TEST_F(EventBundleHandlerTest, ANewerVersionIsFetchedBesideTheOldArtWhichStaysWhenTheNewOneFails) {
  EventBundleHandler* h = &Handler(events::bundles::kRaceBundle);
  bundles->Serve(events::bundles::kRaceBundle.address("V_1.1"), bundles->Make({{"Banner", kOld}}));
  Load(true);
  ASSERT_EQ(Colour("Banner"), kOld);

  // The next start: the record names V_1.2, whose bundle is broken.
  remote = "V_1.2";
  h = &Handler(events::bundles::kRaceBundle);
  bundles->ServeBroken(events::bundles::kRaceBundle.address("V_1.2"), event_kit::Broken::NotABundle);
  Load(true);
  EXPECT_EQ(Colour("Banner"), kOld) << "the previous art stays";
  EXPECT_TRUE(engine::File::Exists(h->LocalBundlePath()));
  EXPECT_EQ(h->LocalBundleVersion(), "V_1.1") << "so the next request fetches V_1.2 again";

  // V_1.2 published whole: the next request takes it.
  h = &Handler(events::bundles::kRaceBundle);
  bundles->Serve(events::bundles::kRaceBundle.address("V_1.2"), bundles->Make({{"Banner", kNew}}));
  Load(true);
  EXPECT_EQ(Colour("Banner"), kNew);
  EXPECT_EQ(h->LocalBundleVersion(), "V_1.2");
}

TEST_F(EventBundleHandlerTest, TheLocalLoadOpensOnlyACurrentFileAndNeverFetches) {
  EventBundleHandler* h = &Handler(events::bundles::kVoredBundle);
  const std::string url = events::bundles::kVoredBundle.address("V_1.1");
  bundles->Serve(url, bundles->Make({{"Banner", kOld}}));

  // No file: nothing is fetched.
  h->TryLoadBundleFromLocal();
  Step(30);
  EXPECT_FALSE(h->bundleData);
  EXPECT_FALSE(engine::File::Exists(h->LocalBundlePath()));

  Load(true);
  ASSERT_TRUE(h->bundleData);
  bundles->Withdraw(url);

  // The next start, the file current: opened from disk.
  h = &Handler(events::bundles::kVoredBundle);
  h->TryLoadBundleFromLocal();
  Step(5);
  EXPECT_EQ(Colour("Banner"), kOld);

  // A record naming another version: the mismatch loads nothing.
  remote = "V_1.3";
  h = &Handler(events::bundles::kVoredBundle);
  EXPECT_TRUE(h->IsVersionMismatch());
  h->TryLoadBundleFromLocal();
  Step(30);
  EXPECT_FALSE(h->bundleData);
}

TEST_F(EventBundleHandlerTest, OfflineTheForegroundPopupShowsNoInternetAndEachEventTakesTheEmptyHandOverItsWay) {
  struct Case {
    const EventBundleMember* member;
    bool inBackground;
    int noInternetPanels;
    bool handedOver;
  };
  const Case cases[] = {
      {&events::bundles::kRaceBundle, false, 1, true},    {&events::bundles::kRaceBundle, true, 0, true},
      {&events::bundles::kStreakBundle, false, 1, false}, {&events::bundles::kVoredBundle, false, 1, true},
      {&events::bundles::kTowerBundle, false, 1, false},
  };
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.member->event) + (c.inBackground ? " in the background" : ""));
    EventBundleHandler& h = Handler(*c.member);
    noInternetPanels = 0;
    bundles->Serve(c.member->address("V_1.1"), bundles->Make({{"Banner", kNew}}));
    h.LoadEventBundle(c.inBackground);
    Step(10);
    EXPECT_EQ(noInternetPanels, c.noInternetPanels);
    EXPECT_EQ(h.handedOver, c.handedOver);
    EXPECT_FALSE(h.bundleData);
    EXPECT_FALSE(engine::File::Exists(h.LocalBundlePath()));
    EXPECT_EQ(h.LocalBundleVersion(), c.member->defaultVersion) << "nothing came, so nothing is saved";
  }
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

// Online, the address serves no bundle: a player's own request of an event
// that takes no empty hand-over has its popup told, once, as an offline one
// is, so the popup does not go on showing a download that ended; the race's
// empty hand-over raises its done notice instead, and a background request
// shows nothing.
TEST_F(EventBundleHandlerTest, AFetchThatBringsNothingEndsTheForegroundPopupsDownload) {
  struct Case {
    const EventBundleMember* member;
    bool inBackground;
    int noInternetPanels;
    int done;
  };
  const Case cases[] = {
      {&events::bundles::kStreakBundle, false, 1, 0},
      {&events::bundles::kStreakBundle, true, 0, 0},
      {&events::bundles::kTowerBundle, false, 1, 0},
      {&events::bundles::kRaceBundle, false, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.member->event) + (c.inBackground ? " in the background" : ""));
    EventBundleHandler& h = Handler(*c.member);
    noInternetPanels = 0;
    done = 0;
    engine::LogCapture log;
    h.LoadEventBundle(c.inBackground);
    const std::string ended = std::string("No ") + c.member->event + " bundle came";
    StepUntil([&] { return log.Contains(ended); }, 2000, 1.0f / 60.0f, std::chrono::microseconds(500));
    Step(10);
    EXPECT_EQ(noInternetPanels, c.noInternetPanels);
    EXPECT_EQ(done, c.done);
    EXPECT_FALSE(h.bundleData);
  }
}

TEST(EventBundleProgressText, ShowsTheWholePercentCutDown) {
  const std::pair<float, const char*> cases[] = {
      {0.456f, "Progress- 45%"}, {0.999f, "Progress- 99%"}, {1.0f, "Progress- 100%"}, {0.0f, "Progress- 0%"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(events::bundles::DownloadProgressText("Progress", value), text);
}

}  // namespace

namespace {

// The profile's bundle as the city map asks for it: due until a bundle of the
// record's version is in, its pictures then drawn by the avatar's name; never
// with the profile switched off; a broken bundle leaves it due. A bundle that
// comes puts the selection screen on the automatic popup queue, once.
TEST_F(EventBundleHandlerTest,
       TheProfilesBundleRegistersItsPicturesQueuesTheSelectionScreenOnceAndStaysDueUntilItIsIn) {
  ::DependencyResolver::ResetForTests();
  events::profile::RegisterProfileHandlers();
  auto& liveOps = dynamic_cast<events::profile::PlayerProfileFirebaseDataHandler&>(
      *::DependencyResolver::Resolve<::PlayerProfileFirebaseDataHandler>());
  const events::bundles::EventBundleMember& member = events::profile::ProfileBundleMember();
  EXPECT_NE(member.address("V_1.0").find("EventAssets/PlayerProfile/Android/V_1.0/playerprofilebundle"),
            std::string::npos);

  auto profile = std::make_unique<events::profile::ProfileService>();
  liveOps.ReceiveRemoteData(R"({"killSwitch":true})");
  EXPECT_FALSE(profile->IsPlayerProfileBundleDue()) << "the profile is off";
  profile->LoadPlayerProfileBundle(true);
  Step(30);
  EXPECT_FALSE(engine::File::Exists(profile->Bundle().handler().LocalBundlePath()));

  liveOps.ReceiveRemoteData(R"({"killSwitch":false,"assetBundleVersion":"V_1.1"})");
  EXPECT_TRUE(profile->IsPlayerProfileBundleDue());
  bundles->ServeBroken(member.address("V_1.1"), event_kit::Broken::NotABundle);
  int handOvers = 0;
  profile->Bundle().handler().onDone += [&] { ++handOvers; };
  PopUpManager::set_IsPlayerProfilePopupEnableForUser(false);
  profile->LoadPlayerProfileBundle(true);
  ASSERT_TRUE(StepUntil([&] { return log().Contains("No player profile bundle came"); }, 3000, 1.0f / 60.0f,
                        std::chrono::microseconds(500)));
  EXPECT_FALSE(profile->Bundle().IsLoaded());
  EXPECT_EQ(handOvers, 0);
  EXPECT_FALSE(PopUpManager::IsPlayerProfilePopupEnableForUser()) << "no art, no automatic popup";
  EXPECT_TRUE(profile->IsPlayerProfileBundleDue()) << "the next visit fetches again";
  EXPECT_EQ(engine::PlayerPrefs::GetString("PlayerProfileBundleVersion", "V_1.0"), "V_1.0");

  bundles->Serve(member.address("V_1.1"), bundles->Make({{"Avatar_chef0002", kNew}}));
  profile->LoadPlayerProfileBundle(true);
  StepUntil([&] { return handOvers > 0; }, 3000, 1.0f / 60.0f, std::chrono::microseconds(500));
  ASSERT_TRUE(profile->Bundle().IsLoaded());
  EXPECT_EQ(handOvers, 1);
  const engine::SpritePtr picture = engine::Sprites::Find("Avatar_chef0002");
  ASSERT_TRUE(picture && picture->image());
  EXPECT_EQ(picture->image()->at(3, 3), kNew);
  EXPECT_FALSE(profile->IsPlayerProfileBundleDue());
  EXPECT_EQ(engine::PlayerPrefs::GetString("PlayerProfileBundleVersion"), "V_1.1");
  EXPECT_TRUE(PopUpManager::IsPlayerProfilePopupEnableForUser()) << "the selection screen is queued (kind 87)";

  // Once it has surfaced, a later bundle queues it no more.
  PopUpManager::set_IsPlayerProfilePopupEnableForUser(false);
  profile->SetAutoPopupShown(true);
  events::profile::ProfileService::Manager().CheckAndEnablePlayerProfilePopup();
  EXPECT_FALSE(PopUpManager::IsPlayerProfilePopupEnableForUser());

  profile.reset();
  ::DependencyResolver::ResetForTests();
}

}  // namespace
