// The merge event's remote content: the data document (accepted, kept and
// answered from the kept copy; refused when it is not JSON or does not hold
// together, then neither kept nor answered from disk; bounded retries), the
// three bundles by their names, and the port's schedule pass over them: a
// sound document starts the first event at once and raises the HUD icon, a
// refused one keeps the event closed with nothing saved. Energy refills paid
// from the game's wallet, the module's rewards paid into the game, once.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "app/popups/PopUpManager.h"
#include "content/assets/AssetHandlerTypes.h"
#include "content/downloader/AsyncDownloader.h"
#include "contracts/Rewards.h"
#include "core/net/ServerTime.h"
#include "core/timing/CoroutineScheduler.h"
#include "core/timing/CoroutineSystemScheduler.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/storage/Paths.h"
#include "engine/system/MainThreadQueue.h"
#include "events/merge/data/ResourcesManager.h"
#include "events/merge/energy/EnergyHandler.h"
#include "events/merge/game/MergeEventKeys.h"
#include "events/merge/game/MergeEventLiveOpsHandler.h"
#include "events/merge/game/MergeEventPort.h"
#include "events/merge/game/MergeEventService.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/HttpEngineTest.h"

namespace events::merge {
namespace content_tests {

namespace mev = Corvane::Modules::MergeEvent;
using mev::ResourcesManager;

// Drives the document manager, the port and the service against a fake HTTP server whose replies
// are the content files published on disk. A test registers replies, feeds the live-ops records to
// the handler, starts a manager or port and steps frames until a callback counter moves. Document
// copy, cached address and saved progression stay on the device between objects, so dropping a
// manager or port and making another stands for a restart. Cases that must start fresh therefore
// delete those keys and files themselves.
const std::string kBase = "https://cdn.example/";
// Must equal the base address plus the record's jsonDataFolderFormat with its dataVersion in {0}:
// "v1" gives .../Data/v1/MergeEventCoreData.json. If the two drift apart, the reply is registered
// under an address that is not asked for.
const std::string kDocumentUrl = kBase + "EventAssets/MergeEvent/Data/v1/MergeEventCoreData.json";
const std::string kBundles = kBase + "EventAssets/MergeEvent/Android/V_1.0/";
// The host answers with this fixed moment as the server's time, so start and end times can be
// compared with known values.
const engine::DateTime kContentNow(2027, 3, 1, 9, 30, 0, engine::DateTimeKind::Utc);

// Both triggers stand at 3: the fixture's default level 5 passes them, and the closed-event test
// uses 2 to stay below. In the bundle formats {1} becomes the platform folder and {0} the version,
// which gives Android/V_1.0 as in kBundles.
constexpr const char* kCoreRecord = R"({"isActive":true,"dataVersion":"v1","assetBundleVersion":"V_1.0",
  "jsonDataFolderFormat":"EventAssets/MergeEvent/Data/{0}/MergeEventCoreData.json",
  "genericAssetBundleFolderFormat":"EventAssets/MergeEvent/{1}/{0}",
  "eventAssetBundleFolderFormat":"EventAssets/MergeEvent/{1}/{0}",
  "downloadTrigger":{"isSingleTriggerValue":true,"triggerValue":3},
  "unlockTrigger":{"isSingleTriggerValue":true,"triggerValue":3},
  "eventStatus":[{"id":1,"name":"Noodle Bar","isActive":true}]})";
constexpr const char* kEnergyRecord = R"({"isActive":true,"defaultCount":4,"max":5,"regenerateTimeInSec":120})";

// Binary mode keeps bundle bytes exact, as their hash is checked. A file that can't be opened
// reads as an empty string, so a missing file shows up later, as a failed parse or bundle open.
std::string Published(const std::string& relative) {
  std::ifstream in(engine::Paths::assetsPath() + "/content/" + relative, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}
std::string AuthoredDocument() { return Published("EventAssets/MergeEvent/Data/v1/MergeEventCoreData.json"); }

// Two ways in: Manager() and Fetch() test the document alone, while SwitchOn() and Port() run the
// whole schedule pass. Both meet the same fake server and the same stored keys.
class MergeContentTest : public testing_support::HttpEngineTest {
 protected:
  MergeContentTest() : HttpEngineTest("merge-content") {}
  // These are process-wide singletons, so work queued by one test would run in the next. There are
  // two separate coroutine schedulers, and both need the reset.
  static void ResetAll() {
    AsyncDownloader::ResetForTests();
    CoroutineScheduler::ResetForTests();
    Corvane::Engine::CoroutineSystem::CoroutineScheduler::ResetForTests();
    engine::MainThreadQueue::ResetForTests();
  }
  void ResetStatics() override { ResetAll(); }
  // Port and manager go before the singletons are reset and while the engine still runs; left to
  // the fixture's destructor, they would outlive both.
  void BeforeEngineStops() override {
    port_.reset();
    manager_.reset();
    ResetAll();
  }
  // Register() comes before any test body, since SwitchOn() and Running() use
  // MergeEventLiveOpsHandler::Current() without a check.
  void SetUp() override {
    HttpEngineTest::SetUp();
    MergeEventLiveOpsHandler::Register();
    Corvane::Engine::Utilities::ServerTime::SetTimeOption(Corvane::Engine::Utilities::TimeOptions::ServerTime);
  }

  // The parse result is dereferenced unchecked, so kCoreRecord must stay readable under
  // kReadOptions. Each call gives a fresh copy, which a test may change, as the switched-off case
  // does with isActive.
  mev::MergeEventLiveOpsInfo Record() const {
    mev::MergeEventLiveOpsInfo info = *engine::FromJson<mev::MergeEventLiveOpsInfo>(kCoreRecord, mev::kReadOptions);
    info.SetBaseUrl(kBase);
    return info;
  }
  // Made on first use and again after manager_.reset(), which is how a test plays a restart:
  // memory is lost, the kept copy and its cached address stay. The listener is added once per
  // manager, so one outcome gives one entry in outcomes_.
  ResourcesManager& Manager() {
    if (!manager_) {
      manager_ = std::make_unique<ResourcesManager>(nullptr);
      manager_->SetLiveOpsValue(Record());
      manager_->MergeMetaDataDownloadedEvent.Add([this](bool ok) { outcomes_.push_back(ok); });
    }
    return *manager_;
  }
  // Asks for the document and waits for its outcome.
  bool Fetch() {
    // Outcomes of earlier fetches stay in the list, even across managers, so the wait is for
    // growth, not for a non-empty list.
    const size_t before = outcomes_.size();
    Manager().StartDownloadMetaData();
    EXPECT_TRUE(StepUntil([&] { return outcomes_.size() > before; }, 4000, 0.25f, std::chrono::microseconds(0)));
    // A wait that runs out also returns false, but the expectation above has then already failed
    // the test.
    return outcomes_.size() > before && outcomes_.back();
  }
  // Counts exact matches over the fake's whole request history. ClearReplies() does not shorten
  // that history, so the expected numbers in a test add up across its phases.
  size_t RequestsOf(const std::string& url) const {
    size_t n = 0;
    for (const auto& r : fake->requests()) n += r.url == url;
    return n;
  }
  // A bundle needs two replies: the manifest under the lower-case name and the bundle under the
  // name as written, such as merge-event-1-main.json and Merge-Event-1-Main. The cast to unsigned
  // char is needed because tolower is undefined for negative values.
  void PublishBundle(const std::string& name) {
    std::string lower = name;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string folder = "EventAssets/MergeEvent/Android/V_1.0/";
    fake->AddReply(kBundles + lower + ".json", {.status = 200, .body = Published(folder + lower + ".json")});
    fake->AddReply(kBundles + name, {.status = 200, .body = Published(folder + name)});
  }

  // The new port is built before the assignment destroys the old one, so a test that wants the old
  // one gone first resets port_ itself. The icon counters belong to the fixture and carry on
  // across ports.
  MergeEventPort& Port() {
    port_ = std::make_unique<MergeEventPort>(Host());
    port_->CreateHudIconSignal.Add([this] { ++iconsShown_; });
    port_->DestroyHudIconSignal.Add([this] { ++iconsHidden_; });
    return *port_;
  }
  MergeEventPort::Host Host() {
    MergeEventPort::Host host;
    host.online = [] { return true; };
    host.serverTimeFetched = [] { return true; };
    host.serverNow = [] { return kContentNow; };
    // Read at each call, not copied, so a test may set playerLevel_ at any time before the pass
    // that should see it.
    host.playerLevel = [this] { return playerLevel_; };
    host.hearRun = false;
    return host;
  }
  // Stands in for the remote configuration: the base address first, then the event's record and
  // the energy settings under their own keys. Tests call it before the port starts, since the
  // port's pass works from these records.
  void SwitchOn() {
    auto handler = MergeEventLiveOpsHandler::Current();
    handler->SetAwsBaseURL(kBase);
    handler->ReceiveRemoteDataFor("TRV_MergeEvent", kCoreRecord);
    handler->ReceiveRemoteDataFor("TRV_MergeEvent_EnergySystem", kEnergyRecord);
  }
  void Frames(int n) { Step(n, 0.25f); }

  std::unique_ptr<ResourcesManager> manager_;
  std::unique_ptr<MergeEventPort> port_;
  std::vector<bool> outcomes_;
  int64_t playerLevel_ = 5;
  int iconsShown_ = 0;
  int iconsHidden_ = 0;
};

TEST_F(MergeContentTest, OnlyADocumentThatReadsAndHoldsTogetherIsTakenAndKept) {
  std::string broken = AuthoredDocument();
  const std::string board = R"("gridSize": {"rows": 7, "columns": 7})";
  // Guards the replace below: if the authored document were laid out differently, the search would
  // find nothing and there would be no broken board to test.
  ASSERT_NE(broken.find(board), std::string::npos);
  broken.replace(broken.find(board), board.size(), R"("gridSize": {"rows": 0, "columns": 7})");
  struct Case {
    const char* name;
    std::string body;
    bool accepted;
  };
  // The refusals fail at different depths. A leading space is legal JSON and is still refused,
  // "{}" is JSON without the needed content, and the last row reads well but describes a board of
  // 0 x 7 cells.
  const std::vector<Case> cases = {
      {"the authored document", AuthoredDocument(), true},
      {"a space before the brace", " " + AuthoredDocument(), false},
      {"an error page", "<html>502 Bad Gateway</html>", false},
      {"an object without events", "{}", false},
      {"a board without rows", broken, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every trace of the previous row has to go. The first row is accepted and kept, and all rows
    // use one address, so without these deletes its copy on disk would answer the rows after it.
    manager_.reset();
    outcomes_.clear();
    engine::File::Delete(ResourcesManager::DocumentCopyPath());
    kJsonDataUrlCachedKey.Delete();
    fake->ClearReplies();
    fake->AddReply(kDocumentUrl, {.status = 200, .body = c.body});
    EXPECT_EQ(Fetch(), c.accepted);
    EXPECT_EQ(Manager().CoreData() != nullptr, c.accepted) << "a refused text leaves no document";
    // The cached address is what marks the copy on disk as valid for a URL, so it may be written
    // for an accepted text and for no other.
    EXPECT_EQ(kJsonDataUrlCachedKey.GetString() == kDocumentUrl, c.accepted);
    EXPECT_EQ(engine::File::TryReadAllText(ResourcesManager::DocumentCopyPath()).has_value(), c.accepted)
        << "only an accepted text is kept on the device";
    EXPECT_FALSE(Manager().IsDownloadingMeta());
  }
  // The log gathers over all rows, so it is checked once after the loop; the second message comes
  // from the board with zero rows.
  EXPECT_TRUE(log().Contains("Event data is not in Json format."));
  EXPECT_TRUE(log().Contains("the board has no cells"));
}

// What the content server publishes for the merge event holds together: the
// authored document reads and validates, and every event it names has its
// main and sticker bundles, each with a manifest naming an asset the bundle
// holds under the hash the bundle has; so does the generic bundle.
TEST(MergePublishedContent, EveryBundleTheDocumentNeedsIsPublishedWithTheAssetItsManifestNames) {
  std::optional<mev::EventCoreData> data = mev::ReadEventCoreData(AuthoredDocument());
  ASSERT_TRUE(data.has_value());
  // The validator returns its complaints as text, and comparing with an empty list prints them
  // when the test fails.
  EXPECT_EQ(mev::ValidateEventCoreData(*data), std::vector<std::string>{});
  // With no events the loop below would check the generic bundle alone and still pass.
  ASSERT_FALSE(data->events.empty());
  // One generic bundle plus two for each event: id 1 adds Merge-Event-1-Main and
  // Merge-Event-1-Stickers.
  std::vector<std::string> bundles{std::string(ResourcesManager::kGenericBundle)};
  for (const mev::EventMeta& event : data->events) {
    bundles.push_back(ResourcesManager::EventBundleName(event.id));
    bundles.push_back(ResourcesManager::StickerBundleName(event.id));
  }
  const std::string folder = "EventAssets/MergeEvent/Android/V_1.0/";
  for (const std::string& name : bundles) {
    SCOPED_TRACE(name);
    std::string lower = name;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::optional<Vessik::Engine::AssetHandler::CustomManifest> manifest =
        engine::FromJson<Vessik::Engine::AssetHandler::CustomManifest>(Published(folder + lower + ".json"));
    ASSERT_TRUE(manifest.has_value()) << "no manifest";
    const std::string bytes = Published(folder + name);
    engine::BundleLoadResult opened = engine::AssetBundle::Open(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    ASSERT_TRUE(opened.bundle) << "no bundle: " << opened.message;
    // The hash is taken from the opened bundle and compared with the manifest's, so a bundle
    // rebuilt without its manifest, or the reverse, fails here.
    EXPECT_EQ(opened.bundle->hash().ToString(), manifest->hash);
    EXPECT_TRUE(opened.bundle->Contains(manifest->assetName)) << manifest->assetName;
  }
}

TEST_F(MergeContentTest, TheKeptCopyAnswersTheSameAddressAndARefusedTextIsFetchedAgain) {
  fake->AddReply(kDocumentUrl, {.status = 200, .body = "not a document"});
  EXPECT_FALSE(Fetch());
  EXPECT_FALSE(Fetch());
  // Two fetches, two requests. Had the refused text been kept, the second fetch would have been
  // answered from disk and the count would be 1.
  EXPECT_EQ(RequestsOf(kDocumentUrl), 2u) << "a refused text is not answered from disk";

  fake->ClearReplies();
  fake->AddReply(kDocumentUrl, {.status = 200, .body = AuthoredDocument()});
  EXPECT_TRUE(Fetch());
  // The next start asks for the same address: the kept copy answers.
  manager_.reset();
  EXPECT_TRUE(Fetch());
  // Two refused requests and one accepted make 3; the fetch after the restart added none, so its
  // document came from the kept copy.
  EXPECT_EQ(RequestsOf(kDocumentUrl), 3u);
  ASSERT_NE(Manager().CoreData(), nullptr);
  EXPECT_EQ(Manager().CoreData()->events.at(0).title, "Noodle Bar");

  // A kept copy damaged on the device is dropped and fetched again.
  HttpEngineTest::WriteFile(ResourcesManager::DocumentCopyPath(), "{\"events\": [{\"id\": 0");
  manager_.reset();
  // The damaged copy costs one failed fetch, which also clears the cached address. The second
  // fetch then goes to the server, and that is the single request that takes the count from 3 to
  // 4.
  EXPECT_FALSE(Fetch());
  EXPECT_FALSE(kJsonDataUrlCachedKey.Has());
  EXPECT_TRUE(Fetch());
  EXPECT_EQ(RequestsOf(kDocumentUrl), 4u);
}

TEST_F(MergeContentTest, AFailingServerIsAskedABoundedNumberOfTimes) {
  fake->AddReply(kDocumentUrl, {.status = 503, .body = "busy"});
  EXPECT_FALSE(Fetch());
  // One first try plus kDocumentRetries more, all within one StartDownloadMetaData() call that
  // reports a single outcome at the end.
  EXPECT_EQ(RequestsOf(kDocumentUrl), 1u + ResourcesManager::kDocumentRetries);
  EXPECT_TRUE(log().Contains("Event Json data download fail."));
  EXPECT_FALSE(engine::File::TryReadAllText(ResourcesManager::DocumentCopyPath()).has_value());
}

TEST_F(MergeContentTest, TheBundlesGoByTheirNamesAndNothingIsFetchedWhileTheFeatureIsOff) {
  EXPECT_EQ(ResourcesManager::EventBundleName(7), "Merge-Event-7-Main");
  EXPECT_EQ(ResourcesManager::StickerBundleName(7), "Merge-Event-7-Stickers");

  mev::MergeEventLiveOpsInfo off = Record();
  off.isActive = false;
  // A manager of its own, because Manager() would hand it the switched-on record.
  ResourcesManager manager(nullptr);
  manager.SetLiveOpsValue(off);
  std::string error;
  // The refusal arrives inside the call: no frame is stepped before error is checked. The empty
  // return value means that there is no local path to expect.
  EXPECT_EQ(
      manager.DownloadEventAssets(7, {}, [&](bool, const mev::BundleCatalogue*, const std::string& e) { error = e; }),
      "");
  EXPECT_EQ(error, "Kill Switch Activated");
  // Event 7 was asked for, but the id stays at 0 because the switch is tested before the event is
  // taken over.
  EXPECT_EQ(manager.EventId(), 0) << "a switched-off record changes no event";
  manager.StartDownloadMetaData();
  EXPECT_TRUE(fake->requests().empty());
}

TEST_F(MergeContentTest, TheFirstEventStartsAtOnceWithItsBundlesAndTheIconShows) {
  SwitchOn();
  fake->AddReply(kDocumentUrl, {.status = 200, .body = AuthoredDocument()});
  for (const char* name : {"Merge-Event-Generic", "Merge-Event-1-Main", "Merge-Event-1-Stickers"}) PublishBundle(name);
  MergeEventPort& port = Port();
  ASSERT_TRUE(port.Init());
  // The icon signal serves as the end mark of the pass: once it has come, the document is in, the
  // event is started and the energy wallet exists, as the checks below expect.
  ASSERT_TRUE(StepUntil([&] { return iconsShown_ > 0; }, 4000, 0.25f, std::chrono::microseconds(0)));

  EXPECT_TRUE(port.IsMetaDownloaded());
  EXPECT_EQ(port.EventId(), 1);
  ASSERT_NE(port.CurrentEventMeta(), nullptr);
  EXPECT_EQ(port.CurrentEventMeta()->title, "Noodle Bar");
  const auto* current = port.EventData().GetCurrentEventProgression();
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->status, mev::Progression::Modals::EventStatus::Running);
  EXPECT_NEAR(current->eventStartedOn, kContentNow.ToUnixTimeSeconds(), 60) << "started on the server's clock";
  // The authored length is 4320 minutes, so the end lies 4320 * 60 = 259200 seconds, three days,
  // after the start.
  EXPECT_EQ(current->eventEndsOn, current->eventStartedOn + 4320 * 60);
  EXPECT_EQ(current->energy.balance, 4u) << "the event's starting energy";
  ASSERT_NE(port.EnergySystem(), nullptr);
  EXPECT_EQ(iconsShown_, 1);
  EXPECT_NE(kProgressionKey.GetString().find("\"eventId\":1"), std::string::npos) << "kept on the device";

  // Later passes of the same run only check the end again.
  port.HandlePreDownload();
  Frames(20);
  EXPECT_EQ(iconsShown_, 1);
  EXPECT_EQ(RequestsOf(kDocumentUrl), 1u) << "the accepted document is not fetched again this run";

  // A new event's own bundles come when the player opens it: then its main
  // bundle and the stickers of every played event, one completion at the end.
  EXPECT_FALSE(port.IsAssetReady());
  std::vector<std::pair<bool, std::string>> ends;
  port.AssetDownloadCompleteEvent.Add([&](bool ok, std::string error) { ends.emplace_back(ok, error); });
  float lastProgress = 0;
  port.AssetDownloadProgressEvent.Add([&](float p) { lastProgress = p; });
  EXPECT_EQ(port.LoadAssets(1), "MergeEvent/AssetsBundles/Merge-Event-1-Main");
  ASSERT_TRUE(StepUntil([&] { return !ends.empty(); }, 4000, 0.25f, std::chrono::microseconds(0)));
  // Steps on past the first completion, so that a second one, for the stickers say, would still
  // land in ends and break the comparison.
  Frames(8);
  EXPECT_EQ(ends, (std::vector<std::pair<bool, std::string>>{{true, ""}}));
  EXPECT_TRUE(port.IsAssetReady());
  EXPECT_FLOAT_EQ(lastProgress, 1.0f);
  EXPECT_EQ(RequestsOf(kBundles + "Merge-Event-1-Stickers"), 1u);
}

TEST_F(MergeContentTest, ARestartKeepsTheEventsEnergyAndGivesNoSecondStartingEnergy) {
  SwitchOn();
  fake->AddReply(kDocumentUrl, {.status = 200, .body = AuthoredDocument()});
  PublishBundle("Merge-Event-Generic");
  ASSERT_TRUE(Port().Init());
  ASSERT_TRUE(StepUntil([&] { return iconsShown_ > 0; }, 4000, 0.25f, std::chrono::microseconds(0)));
  ASSERT_NE(port_->EnergySystem(), nullptr);
  // Starts from the record's defaultCount of 4, so 3 spent leaves 1. That is neither zero nor the
  // starting value, which makes a lost balance and a repeated grant both visible after the
  // restart.
  ASSERT_TRUE(port_->EnergySystem()->Reduce(3));
  EXPECT_EQ(port_->EnergySystem()->Balance(), 1u);

  // The game starts again: the same event, its energy as it was left.
  port_.reset();
  // Without this the wait below would end at once on the first port's icon, before the second port
  // had done its pass.
  iconsShown_ = 0;
  ASSERT_TRUE(Port().Init());
  ASSERT_TRUE(StepUntil([&] { return iconsShown_ > 0; }, 4000, 0.25f, std::chrono::microseconds(0)));
  EXPECT_EQ(port_->EventId(), 1);
  ASSERT_NE(port_->EnergySystem(), nullptr);
  EXPECT_EQ(port_->EnergySystem()->Balance(), 1u) << "kept, and the starting energy is given once per event";
  EXPECT_EQ(port_->EventData().events.size(), 1u) << "no second event was started";
}

TEST_F(MergeContentTest, ARefusedDocumentOrAPlayerBelowTheTriggersKeepsTheEventClosed) {
  struct Case {
    const char* name;
    std::string document;
    int64_t playerLevel;
  };
  // Each row breaks one condition and keeps the other: garbage comes with a level that passes, and
  // the sound document with level 2 against triggers of 3.
  for (const Case& c : {Case{"garbage", "garbage", 5}, Case{"below the triggers", AuthoredDocument(), 2}}) {
    SCOPED_TRACE(c.name);
    kProgressionKey.Delete();
    fake->ClearReplies();
    SwitchOn();
    fake->AddReply(kDocumentUrl, {.status = 200, .body = c.document});
    PublishBundle("Merge-Event-Generic");
    playerLevel_ = c.playerLevel;
    MergeEventPort& port = Port();
    ASSERT_TRUE(port.Init());
    // Nothing is expected to happen, so there is no signal to wait for; a fixed run of frames
    // gives a wrongly started event time to appear.
    Frames(60);
    EXPECT_EQ(port.EventId(), 0);
    EXPECT_EQ(port.EventData().GetCurrentEventProgression(), nullptr);
    EXPECT_EQ(iconsShown_, 0);
    EXPECT_FALSE(kProgressionKey.Has()) << "nothing saved changes";
  }
  EXPECT_TRUE(log().Contains("[Merge-Event] - Meta Data Download Failed"));
}

TEST_F(MergeContentTest, TheTutorialStepAskedForIsTheOneAfterTheLastDoneOnItsScreen) {
  MergeEventService service;
  EXPECT_EQ(service.GetRootFtueStep(20), nullptr) << "nothing before the module started";
  SwitchOn();
  fake->AddReply(kDocumentUrl, {.status = 200, .body = AuthoredDocument()});
  PublishBundle("Merge-Event-Generic");
  service.StartPort(Host());
  ASSERT_TRUE(StepUntil([&] { return service.Port()->EventId() == 1; }, 4000, 0.25f, std::chrono::microseconds(0)));
  struct Case {
    int completed, screen;
    const char* key;  // none: no step
  };
  // With nothing done the next step belongs to screen 20, so screen 0 gets none; with step 1 done
  // it is the other way round. A step is thus offered only when it is next and on the screen asked
  // for.
  for (const Case& c : {Case{0, 20, "mergeFtueHudIcon"}, Case{0, 0, nullptr}, Case{1, 20, nullptr},
                        Case{1, 0, "mergeFtueIntro"}, Case{2, 0, nullptr}}) {
    SCOPED_TRACE(::testing::Message() << "done " << c.completed << ", screen " << c.screen);
    // Written straight into the port's progression; the service reads the same data, as the next
    // line checks.
    service.Port()->EventData().completedFtueId = c.completed;
    EXPECT_EQ(service.completedFtueId(), c.completed);
    const std::shared_ptr<contracts::RootFtueStep> step = service.GetRootFtueStep(c.screen);
    // Compares presence on both sides, so an unexpected step fails as well as a missing one, and
    // the key is read only when there is a step.
    ASSERT_EQ(step != nullptr, c.key != nullptr);
    if (step) {
      EXPECT_EQ(step->dialogLocKey, c.key);
    }
  }
}

TEST_F(MergeContentTest, AnEndedEventWaitsInThePopupQueueAndItsEndFlowFetchesTheBundlesFirst) {
  MergeEventService service;
  SwitchOn();
  fake->AddReply(kDocumentUrl, {.status = 200, .body = AuthoredDocument()});
  for (const char* name : {"Merge-Event-Generic", "Merge-Event-1-Main", "Merge-Event-1-Stickers"}) PublishBundle(name);
  // The flag is static and may be left over from elsewhere. Cleared here, a true value later can
  // only come from this test's event.
  PopUpManager::set_IsMergeEventExpireFlowEnabledForUser(false);
  service.StartPort(Host());
  ASSERT_TRUE(StepUntil([&] { return service.Port()->EventId() == 1; }, 4000, 0.25f, std::chrono::microseconds(0)));
  EXPECT_FALSE(PopUpManager::IsMergeEventExpireFlowEnabledForUser()) << "a running event has no end flow";

  // The event's time is up: the next pass queues its end flow.
  service.Port()->EventData().GetCurrentEventProgression()->eventStartedOn -= 4321 * 60;
  service.Port()->HandlePreDownload();
  ASSERT_TRUE(StepUntil([] { return PopUpManager::IsMergeEventExpireFlowEnabledForUser(); }, 4000, 0.25f,
                        std::chrono::microseconds(0)));
  EXPECT_EQ(service.Port()->EventData().GetCurrentEventProgression()->status,
            mev::Progression::Modals::EventStatus::Running)
      << "the record stays running until an end screen closes it";

  // The queue clears its flag and asks: without the event's bundles they come first, then it asks again.
  PopUpManager::set_IsMergeEventExpireFlowEnabledForUser(false);
  // The main and sticker bundles are not on the device yet, so this call starts their download and
  // leaves no end flow pending. The flag is raised again once they are ready.
  service.ShowPopup();
  EXPECT_FALSE(service.TakePendingEndFlow());
  ASSERT_TRUE(StepUntil([] { return PopUpManager::IsMergeEventExpireFlowEnabledForUser(); }, 4000, 0.25f,
                        std::chrono::microseconds(0)));
  EXPECT_TRUE(service.Port()->IsAssetReady());
  // Leaves the static flag down for the tests that follow.
  PopUpManager::set_IsMergeEventExpireFlowEnabledForUser(false);
}

// The game's rewards over the game's wallet: it takes only what the wallet
// covers and records what it was asked to pay.
class RecordingRewards : public contracts::Rewards {
 public:
  // A balance equal to the price is enough. Each price is compared on its own with the balance
  // held.
  bool HasLowCurrency(const std::vector<contracts::RewardsData>& prices) override {
    for (const auto& p : prices)
      if (p.rewardValue > Held(p.rewardType)) return true;
    return false;
  }
  contracts::RewardAmounts DeductCurrencies(const std::vector<contracts::RewardsData>& prices, const std::string&,
                                            int) override {
    ++deductions;
    contracts::RewardAmounts taken;
    for (const auto& p : prices) {
      // An uncovered price is skipped and left out of the returned amounts, so the caller can tell
      // from the result what was really taken. The balance is read anew for each price, after the
      // deductions before it.
      if (p.rewardValue > Held(p.rewardType)) continue;
      const bool coins = p.rewardType == contracts::RewardDataType::Coins;
      GameManagerWallet::SetOutright(coins ? contracts::Currency::Coins : contracts::Currency::Gems,
                                     static_cast<int32_t>(Held(p.rewardType) - p.rewardValue), "test");
      (coins ? taken.coins : taken.gems) += p.rewardValue;
    }
    return taken;
  }
  // Records the rewards and leaves the wallet alone, so wallet checks see purchases and nothing
  // else.
  contracts::RewardAmounts GiveRewards(const std::vector<contracts::RewardsData>& rewards, bool, engine::Vector3, bool,
                                       int) override {
    for (const auto& r : rewards) paid.emplace_back(r.rewardType, r.rewardValue);
    return {};
  }
  std::vector<contracts::RewardsData> GetRewardData(const std::string& id) override {
    if (id == "merge_combo") {
      // The coins entry keeps the default reward type, which is Coins; the reward lookup test
      // relies on that when it expects module type 0 for this group.
      contracts::RewardsData coins, gems;
      coins.rewardValue = 300;
      gems.rewardType = contracts::RewardDataType::Gems;
      gems.rewardValue = 6;
      return {coins, gems};
    }
    if (id == "merge_cash") {
      contracts::RewardsData cash;
      cash.rewardType = contracts::RewardDataType::KCash;
      cash.rewardValue = 40;
      return {cash};
    }
    return {};
  }
  // Knows two purses: whatever is not Coins is read from the gems balance.
  static int64_t Held(contracts::RewardDataType type) {
    return type == contracts::RewardDataType::Coins ? GameManagerWallet::TC() : GameManagerWallet::TG();
  }
  int deductions = 0;
  std::vector<std::pair<contracts::RewardDataType, int>> paid;
};

class MergeWalletTest : public MergeContentTest {
 protected:
  // The rewards service needs the running engine, so the base set-up comes first, and it must be
  // in place before a test makes its port.
  void SetUp() override {
    MergeContentTest::SetUp();
    engine().SetService<contracts::Rewards>(rewards_);
  }
  // The first event running, its energy wallet made.
  MergeEventPort& Running(const char* energyRecord) {
    auto handler = MergeEventLiveOpsHandler::Current();
    handler->SetAwsBaseURL(kBase);
    handler->ReceiveRemoteDataFor("TRV_MergeEvent", kCoreRecord);
    handler->ReceiveRemoteDataFor("TRV_MergeEvent_EnergySystem", energyRecord);
    fake->AddReply(kDocumentUrl, {.status = 200, .body = AuthoredDocument()});
    PublishBundle("Merge-Event-Generic");
    // Called once per row of a table, so the count must start from zero or the wait would end on
    // the previous row's icon.
    iconsShown_ = 0;
    MergeEventPort& port = Port();
    EXPECT_TRUE(port.Init());
    EXPECT_TRUE(StepUntil([&] { return iconsShown_ > 0; }, 4000, 0.25f, std::chrono::microseconds(0)));
    return port;
  }
  std::shared_ptr<RecordingRewards> rewards_ = std::make_shared<RecordingRewards>();
};

TEST_F(MergeWalletTest, ARefillIsPaidFromTheGamesWalletOnlyWhenItCoversThePrice) {
  using R = MergeEventPort::RefillResult;
  struct Case {
    const char* name;
    const char* energy;  // the energy settings; the event starts with defaultCount
    int coins, gems;
    R result;
    uint32_t energyAfter;
    int coinsAfter, gemsAfter;
  };
  // Without refillCostType the price is in coins, and 1 means gems. The first row pays 600 - 500 =
  // 100 and gains 1 + 3 = 4 energy. A named count may pass the maximum, 4 + 10 = 14 over 5.
  // Without a count the refill fills up to it, so 2 becomes 5 for the full price of 100, and at 5
  // of 5 nothing is charged.
  const std::vector<Case> cases = {
      {"coins cover it", R"({"isActive":true,"defaultCount":1,"max":5,"refillCost":500,"refillCount":3})", 600, 0,
       R::Bought, 4, 100, 0},
      {"one coin short", R"({"isActive":true,"defaultCount":1,"max":5,"refillCost":500,"refillCount":3})", 499, 50,
       R::NotEnough, 1, 499, 50},
      {"paid in gems",
       R"({"isActive":true,"defaultCount":1,"max":5,"refillCost":10,"refillCostType":1,"refillCount":3})", 0, 12,
       R::Bought, 4, 0, 2},
      {"a bought refill passes the maximum",
       R"({"isActive":true,"defaultCount":4,"max":5,"refillCost":100,"refillCount":10})", 100, 0, R::Bought, 14, 0, 0},
      {"no count named: up to the maximum", R"({"isActive":true,"defaultCount":2,"max":5,"refillCost":100})", 150, 0,
       R::Bought, 5, 50, 0},
      {"no count named and full", R"({"isActive":true,"defaultCount":5,"max":5,"refillCost":100})", 150, 0,
       R::NothingToBuy, 5, 150, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    port_.reset();
    // The starting energy is given once per event, so a saved event would keep the last row's
    // balance. Deleting it lets the event start again with this row's defaultCount.
    kProgressionKey.Delete();
    fake->ClearReplies();
    GameManagerWallet::SetOutright(contracts::Currency::Coins, c.coins, "test");
    GameManagerWallet::SetOutright(contracts::Currency::Gems, c.gems, "test");
    MergeEventPort& port = Running(c.energy);
    ASSERT_NE(port.EnergySystem(), nullptr);
    EXPECT_EQ(port.PurchaseEnergyRefill(), c.result);
    EXPECT_EQ(port.EnergySystem()->Balance(), c.energyAfter);
    EXPECT_EQ(GameManagerWallet::TC(), c.coinsAfter);
    EXPECT_EQ(GameManagerWallet::TG(), c.gemsAfter);
    EXPECT_NE(kProgressionKey.GetString().find("\"energyBalance\":" + std::to_string(c.energyAfter)), std::string::npos)
        << "the energy is kept on the device";
  }
}

TEST_F(MergeWalletTest, TheModulesRewardsReachTheGameByTypeAndAMilestoneIsPaidOnce) {
  MergeEventPort& port = Running(kEnergyRecord);
  using T = contracts::RewardDataType;
  struct Case {
    int moduleType;
    int64_t count;
    std::vector<std::pair<T, int>> paid;
  };
  // Module types 0, 1, 4 and 5 have a counterpart in the game. Types 2 and 3 and a count of zero
  // pay nothing, and HandleReward() must then return false.
  for (const Case& c : std::vector<Case>{{0, 100, {{T::Coins, 100}}},
                                         {1, 5, {{T::Gems, 5}}},
                                         {4, 1, {{T::NoBurn, 1}}},
                                         {5, 2, {{T::JukeBox, 2}}},
                                         {2, 10, {}},
                                         {3, 1, {}},
                                         {0, 0, {}}}) {
    SCOPED_TRACE(::testing::Message() << "type " << c.moduleType << " count " << c.count);
    rewards_->paid.clear();
    EXPECT_EQ(port.HandleReward(c.moduleType, c.count), !c.paid.empty());
    EXPECT_EQ(rewards_->paid, c.paid);
  }
  mev::MilestoneReward group;
  group.rewardGroupId = "merge_combo";
  // The group holds 300 coins and 6 gems, and just the first entry is reported, as module type and
  // count.
  EXPECT_EQ(port.GetRewardInfo(group), (std::pair<int, int64_t>{0, 300}));
  group.rewardGroupId = "merge_cash";
  // The count of 40 is still reported when the type has no match; an unknown group gives no
  // entries, so both fall back to -1 and 0.
  EXPECT_EQ(port.GetRewardInfo(group), (std::pair<int, int64_t>{-1, 40})) << "a game type the module has not";
  group.rewardGroupId = "no_such_group";
  EXPECT_EQ(port.GetRewardInfo(group), (std::pair<int, int64_t>{-1, 0}));

  // The authored first milestone (200 coins) once its tokens are in.
  rewards_->paid.clear();
  EXPECT_FALSE(port.ClaimMilestone(1)) << "still locked";
  // Opens the milestone directly instead of earning tokens. The claim then runs from locked
  // through unlocked to claimed, saved as status 2, and just the middle state pays.
  port.EventData().UnlockMilestone(1);
  EXPECT_TRUE(port.ClaimMilestone(1));
  EXPECT_FALSE(port.ClaimMilestone(1)) << "a second claim pays nothing";
  EXPECT_EQ(rewards_->paid, (std::vector<std::pair<T, int>>{{T::Coins, 200}}));
  EXPECT_NE(kProgressionKey.GetString().find(R"({"id":1,"status":2})"), std::string::npos)
      << "the claim is kept on the device";
}

}  // namespace content_tests
}  // namespace events::merge
