// The three-state bundle pattern over the new map's bundle and over an event
// bundle of the same shape, fetched from the local content server: which
// state runs, failures and their retry watch, a damaged stored file, a new
// remote version fetched beside the old file, callers joining one fetch,
// leaving the pop-up, refused file names.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "IslandTestSupport.h"
#include "content/bundles/BundleFetch.h"
#include "content/islands/BundleStates.h"
#include "core/timing/CoroutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/storage/FileSystem.h"

namespace {

using island_test::IslandTest;
using NM_Status = Corvane::Tarvello::NewMapExpansion::AssetBundles::BundleStatus;
namespace AB = Corvane::Tarvello::NewMapExpansion::AssetBundles;

constexpr engine::Rgba kRed{220, 30, 30, 255};

class NewMapBundleTest : public IslandTest {
 protected:
  void WaitLoaded() {
    FramesUntil([this] { return data->IsNewMapAssetsLoaded(); });
  }
  void UntilReports(size_t n) {
    for (int i = 0; i < 4000 && Reports().size() < n; ++i) SettleFrames(1);
    ASSERT_EQ(Reports().size(), n);
  }
  double Now() const { return engine::Time::realtimeSinceStartupAsDouble(); }
};

TEST_F(NewMapBundleTest, TheFirstStateWhoseConditionHoldsDecidesWhatALoadDoes) {
  struct Case {
    const char* name;
    bool fileStored;
    const char* savedVersion;  // null: never saved
    bool fetches;
  };
  const Case cases[] = {
      {"first run: no file, nothing saved", false, nullptr, true},
      {"no file although the version is current", false, "V_1.0", true},
      {"a file of an earlier build", true, "V_0.1", true},
      {"a current file", true, "V_1.0", false},
  };
  const std::vector<uint8_t> stored = MakeBundle({{"Island_1", kRed}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data->SetNewMapAssets();
    engine::File::Delete(BundleFile());
    engine::PlayerPrefs::DeleteKey("NewMapExpansionAssetBundleVersion");
    if (c.fileStored) WriteFile(BundleFile(), stored);
    if (c.savedVersion) manager->SetLocalNewMapExpansionABVersion(c.savedVersion);
    const int before = hits();

    data->LoadNewMapAssets(true);
    WaitLoaded();

    EXPECT_EQ(hits() - before, c.fetches ? 1 : 0);
    EXPECT_EQ(SavedVersion(), "V_1.0");
    EXPECT_EQ(ReadFile(BundleFile()), c.fetches ? served_ : stored);
    EXPECT_EQ(data->newMapAsset->bundleDownloadHandler->bundleStatus, NM_Status::Completed);
    // A background load shows no pop-up.
    EXPECT_TRUE(cityMap->calls.empty());
  }
  ASSERT_EQ(Reports().size(), 3u);
  for (const auto& report : Reports()) {
    EXPECT_EQ(report.outcome, "success");
    EXPECT_EQ(report.bundle, "NewMapData");
  }
}

TEST_F(NewMapBundleTest, FailuresAreReportedNeverStoredAndRetriedAfterGrowingPausesWhileThePopupShows) {
  // A 500, a truncated body, an error page with 200, an empty body, then the bundle.
  RespondWith([this](int hit) {
    platform::ContentResponse r = Good();
    if (hit == 0) return Status(500);
    if (hit == 1) r.body.resize(r.body.size() / 2);
    if (hit == 2) r.body = "<html>Maintenance</html>";
    if (hit == 3) r.body.clear();
    return r;
  });
  data->LoadNewMapAssets(false);
  EXPECT_TRUE(cityMap->PanelShows());
  EXPECT_EQ(cityMap->popup.header->text(), "MAP EXPANSION");
  EXPECT_TRUE(data->isDownloadingNewMapExpansion);

  double lastFailure = 0;
  for (int failure = 1; failure <= 4; ++failure) {
    UntilReports(failure);
    const double now = Now();
    // The watch's first look comes 1, 2, 4 s after the failures before.
    if (failure > 1) {
      EXPECT_GE(now - lastFailure, content_bundles::RetryDelaySeconds(failure - 1));
    }
    lastFailure = now;
    EXPECT_EQ(Reports().back().outcome, "fail");
    EXPECT_EQ(Reports().back().bundle, "NewMapData");
    EXPECT_FALSE(Reports().back().message.empty());
    EXPECT_EQ(data->newMapAsset->bundleDownloadHandler->bundleStatus, NM_Status::Failed);
    EXPECT_FALSE(engine::File::Exists(BundleFile()));
    EXPECT_EQ(SavedVersion(), "V_0.1");
  }
  WaitLoaded();
  EXPECT_EQ(hits(), 5);
  EXPECT_GE(Now() - lastFailure, 8.0);
  EXPECT_EQ(ReadFile(BundleFile()), served_);
  EXPECT_EQ(SavedVersion(), "V_1.0");
  EXPECT_EQ(Reports().back().outcome, "success");
  // Done: the pop-up is closed again.
  EXPECT_FALSE(cityMap->PanelShows());
  EXPECT_FALSE(data->isDownloadingNewMapExpansion);
}

TEST_F(NewMapBundleTest, TheWatchRetriesOnlyWithThePopupOnScreenAndGivesUpOfflineOnceItIsClosed) {
  RespondWith([](int) { return Status(503); });
  data->LoadNewMapAssets(false);
  UntilReports(1);

  // Online, but the pop-up is closed: the watch waits.
  cityMap->HideDownloadPopup();
  Frames(40);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(hits(), 1);
  EXPECT_TRUE(data->newMapAsset->bundleFailedCoroutine.IsRunning());

  cityMap->ShowDownloadPopup();
  UntilReports(2);
  EXPECT_EQ(hits(), 2);

  // Offline with the pop-up closed: the watch ends and nothing comes back.
  SetOnline(false);
  cityMap->HideDownloadPopup();
  Frames(40);
  EXPECT_FALSE(data->newMapAsset->bundleFailedCoroutine.IsRunning());
  SetOnline(true);
  cityMap->ShowDownloadPopup();
  Frames(40);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(hits(), 2);
}

TEST_F(NewMapBundleTest, LeavingThePopupStopsTheRunningFetch) {
  auto entered = std::make_shared<std::atomic<bool>>(false);
  RespondWith([this, entered](int) {
    *entered = true;
    while (!stopStalling_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return Good();
  });
  data->LoadNewMapAssets(false);
  for (int i = 0; i < 2000 && !*entered; ++i) SettleFrames(1);
  ASSERT_TRUE(*entered);
  EXPECT_EQ(data->newMapAsset->bundleDownloadHandler->bundleStatus, NM_Status::InProgress);

  manager->StopAssetDownloadCoroutine();
  EXPECT_FALSE(data->newMapAsset->bundleDownloadHandler->IsFetching());
  stopStalling_ = true;
  for (int i = 0; i < 50; ++i) SettleFrames(1);
  EXPECT_FALSE(data->IsNewMapAssetsLoaded());
  EXPECT_FALSE(engine::File::Exists(BundleFile()));
  EXPECT_TRUE(Reports().empty());
}

TEST_F(NewMapBundleTest, AStoredFileThatDoesNotOpenIsDeletedAndFetchedAgain) {
  WriteFile(BundleFile(), {'n', 'o', 't', ' ', 'a', ' ', 'b', 'u', 'n', 'd', 'l', 'e'});
  manager->SetLocalNewMapExpansionABVersion("V_1.0");

  data->LoadNewMapAssets(true);
  WaitLoaded();

  EXPECT_EQ(hits(), 1);
  EXPECT_EQ(ReadFile(BundleFile()), served_);
}

// An event bundle of the same shape: its own address, file and versions.
class EventVersions : public AB::IBundleVersionRecord {
 public:
  std::string GetLocalVersion() override { return local; }
  void SetLocalVersion(const std::string& version) override { local = version; }
  std::string GetRemoteVersion() override { return remote; }
  std::string local = "V_1.0", remote = "V_2.0";
};

class EventUnit : public AB::AssetBundleUnit {};

TEST_F(NewMapBundleTest, AnEventBundleWithANewRemoteVersionReplacesItsStoredOne) {
  const std::vector<uint8_t> newBundle = MakeBundle({{"Banner", kRed}});
  Serve("EventAssets/RaceEvent/Android/V_2.0/raceeventbundle", newBundle);
  const std::string file = content_bundles::PersistentFile("Events/raceeventbundle");
  WriteFile(file, MakeBundle({{"OldBanner", kRed}}));
  auto versions = std::make_shared<EventVersions>();
  auto unit = std::make_shared<EventUnit>();
  const std::string url = server_->baseUrl() + "EventAssets/RaceEvent/Android/V_2.0/raceeventbundle";
  unit->bundleDownloadHandler = std::make_shared<AB::AssetBundleDownloadHandler>(url, file, "raceeventbundle");
  unit->BuildBundleStates(url, file, versions);

  unit->ExecuteBundleStates();
  FramesUntil([&] { return unit->IsBundleLoaded(); });

  EXPECT_EQ(versions->local, "V_2.0");
  EXPECT_EQ(ReadFile(file), newBundle);
  EXPECT_TRUE(unit->bundleData->Contains("Banner"));

  // Loaded again with the version current: from disk, no request.
  unit->bundleData = nullptr;
  unit->ExecuteBundleStates();
  EXPECT_TRUE(unit->IsBundleLoaded());
  EXPECT_EQ(Hits("/EventAssets/RaceEvent/Android/V_2.0/raceeventbundle"), 1);
}

// A unit at the new map's address with its own file, counting its failures.
class CountingUnit : public AB::AssetBundleUnit {
 public:
  void OnFetchFailed() override { ++failures; }
  int failures = 0;
};

TEST_F(NewMapBundleTest, CallersOfOneAddressShareOneFetchAndEveryOneHearsHowItEnded) {
  struct Case {
    const char* name;
    bool online;
    std::function<platform::ContentResponse()> reply;
    bool fetched;
    int requests;
  };
  auto body = [this](std::string text) {
    platform::ContentResponse r = Good();
    r.body = std::move(text);
    return r;
  };
  const Case cases[] = {
      {"a bundle", true, [this] { return Good(); }, true, 1},
      {"a server error while online", true, [] { return Status(500); }, false, 1},
      {"an empty reply", true, [body] { return body(""); }, false, 1},
      {"a body that is no bundle", true, [body] { return body("<html>Maintenance</html>"); }, false, 1},
      {"offline", false, [this] { return Good(); }, false, 0},
  };
  const std::string url = server_->baseUrl() + std::string(island_test::kBundlePath).substr(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = content_bundles::PersistentFile("Events/sharedbundle");
    engine::File::Delete(file);
    // The reply waits until the second caller has asked, so both meet one fetch.
    auto asked = std::make_shared<std::atomic<bool>>(false);
    RespondWith([&c, asked](int) {
      for (int i = 0; i < 2000 && !*asked; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return c.reply();
    });
    SetOnline(c.online);
    const int before = hits();
    auto unit = std::make_shared<CountingUnit>();
    unit->bundleDownloadHandler = std::make_shared<AB::AssetBundleDownloadHandler>(url, file, "sharedbundle");
    std::vector<int> first, second;  // 1 fetched, 0 failed, per answer

    unit->bundleDownloadHandler->FetchAssetBundle(unit, [&](bool ok) { first.push_back(ok ? 1 : 0); });
    SettleFrames(1);
    unit->bundleDownloadHandler->FetchAssetBundle(unit, [&](bool ok) { second.push_back(ok ? 1 : 0); });
    *asked = true;
    FramesUntil([&] { return !first.empty() && !second.empty(); });

    const std::vector<int> answer{c.fetched ? 1 : 0};
    EXPECT_EQ(first, answer);
    EXPECT_EQ(second, answer);
    EXPECT_EQ(hits() - before, c.requests);
    EXPECT_EQ(unit->IsBundleLoaded(), c.fetched);
    EXPECT_EQ(engine::File::Exists(file), c.fetched) << "only a bundle is stored";
    EXPECT_EQ(unit->failures, c.fetched ? 0 : (c.online ? 1 : 2)) << "each refused fetch tells the unit";
    SetOnline(true);
  }
}

TEST_F(NewMapBundleTest, TwoOwnersOfOneBundleFileShareOneFetch) {
  const std::string url = server_->baseUrl() + std::string(island_test::kBundlePath).substr(1);
  const std::string file = content_bundles::PersistentFile("Events/ownedtwice");
  struct Outcome {
    const char* name;
    bool serves;
  };
  for (const Outcome& c : {Outcome{"the bundle", true}, Outcome{"a server error", false}}) {
    SCOPED_TRACE(c.name);
    engine::File::Delete(file);
    auto asked = std::make_shared<std::atomic<bool>>(false);
    RespondWith([this, asked, serves = c.serves](int) {
      for (int i = 0; i < 2000 && !*asked; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return serves ? Good() : Status(500);
    });
    const int before = hits();
    auto first = std::make_shared<CountingUnit>();
    auto second = std::make_shared<CountingUnit>();
    first->bundleDownloadHandler = std::make_shared<AB::AssetBundleDownloadHandler>(url, file, "ownedtwice");
    second->bundleDownloadHandler = std::make_shared<AB::AssetBundleDownloadHandler>(url, file, "ownedtwice");
    int answers = 0;
    first->bundleDownloadHandler->FetchAssetBundle(first, [&](bool ok) { answers += ok == c.serves; });
    second->bundleDownloadHandler->FetchAssetBundle(second, [&](bool ok) { answers += ok == c.serves; });
    *asked = true;
    FramesUntil([&] { return answers == 2; });

    EXPECT_EQ(answers, 2);
    EXPECT_EQ(hits() - before, 1);
    EXPECT_EQ(first->IsBundleLoaded(), c.serves);
    EXPECT_EQ(second->IsBundleLoaded(), c.serves);
    EXPECT_EQ(second->failures, c.serves ? 0 : 1);
  }
}

TEST_F(NewMapBundleTest, ANewVersionIsFetchedBesideTheOldFileAndAFailedOneKeepsTheOldArt) {
  const std::string file = content_bundles::PersistentFile("Events/versionedbundle");
  const std::vector<uint8_t> old = MakeBundle({{"OldBanner", kRed}});
  const std::string url = server_->baseUrl() + std::string(island_test::kBundlePath).substr(1);
  auto versions = std::make_shared<EventVersions>();
  auto unit = std::make_shared<CountingUnit>();
  unit->bundleDownloadHandler = std::make_shared<AB::AssetBundleDownloadHandler>(url, file, "versionedbundle");
  unit->BuildBundleStates(url, file, versions);
  WriteFile(file, old);

  // Failed attempts, each with nothing in memory: the old file is what the unit holds.
  const std::function<platform::ContentResponse()> failures[] = {
      [] { return Status(500); },
      [this] {
        platform::ContentResponse r = Good();
        r.body = "not a bundle";
        return r;
      },
  };
  for (const auto& failure : failures) {
    unit->bundleData = nullptr;
    RespondWith([&failure](int) { return failure(); });
    const int before = unit->failures;
    unit->ExecuteBundleStates();
    EXPECT_EQ(ReadFile(file), old) << "the old file is kept while the new one downloads";
    FramesUntil([&] { return unit->failures > before; });
    ASSERT_TRUE(unit->IsBundleLoaded());
    EXPECT_TRUE(unit->bundleData->Contains("OldBanner"));
    EXPECT_EQ(ReadFile(file), old);
    EXPECT_EQ(versions->local, "V_1.0");
  }
  // Offline: nothing fetched, the old art still there.
  unit->bundleData = nullptr;
  SetOnline(false);
  unit->ExecuteBundleStates();
  ASSERT_TRUE(unit->IsBundleLoaded());
  EXPECT_TRUE(unit->bundleData->Contains("OldBanner"));
  SetOnline(true);

  // The held old bundle stays in memory until the new one has opened.
  RespondWith([this](int) { return Good(); });
  const engine::AssetBundlePtr held = unit->bundleData;
  unit->ExecuteBundleStates();
  EXPECT_EQ(unit->bundleData, held);
  FramesUntil([&] { return versions->local == "V_2.0"; });
  EXPECT_EQ(ReadFile(file), served_);
  ASSERT_TRUE(unit->IsBundleLoaded());
  EXPECT_FALSE(unit->bundleData->Contains("OldBanner"));
}

TEST_F(NewMapBundleTest, AFileNameThatWouldLeaveTheDataFolderIsRefusedAndNothingIsWritten) {
  Serve("EventAssets/Xsolla/Android/V_1.0/xsollabundle", MakeBundle({{"Shop", kRed}}));
  const std::string file = content_bundles::PersistentFile("../escaped/xsollabundle");
  EXPECT_EQ(file, "");
  auto unit = std::make_shared<EventUnit>();
  const std::string url = server_->baseUrl() + "EventAssets/Xsolla/Android/V_1.0/xsollabundle";
  unit->bundleDownloadHandler = std::make_shared<AB::AssetBundleDownloadHandler>(url, file, "xsollabundle");
  unit->BuildBundleStates(url, file, std::make_shared<EventVersions>());

  unit->ExecuteBundleStates();
  UntilReports(1);

  EXPECT_EQ(Reports()[0].outcome, "fail");
  EXPECT_EQ(Hits("/EventAssets/Xsolla/Android/V_1.0/xsollabundle"), 0);
  EXPECT_FALSE(bundle_test::fs::exists(root_ / "escaped"));
  EXPECT_FALSE(unit->IsBundleLoaded());
}

}  // namespace
