// Content bundles through the downloader (kept in the engine's bundle cache by
// URL and hash, checked before they are trusted) and the release of results
// when the scene changes.

#include <gtest/gtest.h>

#include <algorithm>

#include "DownloaderTest.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleCache.h"
#include "engine/core/Scene.h"

namespace {

using downloader_tests::DownloaderTest;
using downloader_tests::Journal;
namespace AD = AsyncDownloader;

// On loopback with a closed port: if the cache ever failed, the second fetch
// would be refused at once and never leave the machine.
const std::string kBundleUrl = "http://127.0.0.1:9/bundles/Merge-Event-Generic";

// Runs the same bundle through the in-house downloader and the game's own. The journal inherited
// from DownloaderTest records each operation's events, and the tests read the outcome from it.
class BundleTest : public DownloaderTest {
 protected:
  void SetUp() override {
    DownloaderTest::SetUp();
    bytes = MakeBundle();
    // The hash is read back from the built bundle, so a request with this hash matches exactly
    // these bytes.
    hash = engine::AssetBundle::Open(bytes).bundle->hash().ToString();
    // LoadScene needs a registered scene to go to; an empty one is enough to set off the release
    // of results.
    engine::SceneManager::RegisterScene("Next", [] {});
  }
  bool Has(const std::string& entry) const { return std::find(journal.begin(), journal.end(), entry) != journal.end(); }
  // The frames after LoadScene let the change and the release of marked results take place before
  // a test looks.
  void ChangeScene() {
    engine::SceneManager::LoadScene("Next");
    Frames(2);
  }
  // Accepts operations of both downloader sets. Clear the journal before a second Fetch in one
  // test: an old "a:finally" would end the wait at once and return a null bundle.
  template <class Op>
  engine::AssetBundlePtr Fetch(const std::shared_ptr<Op>& op) {
    Record(op, "a");
    engine::AssetBundlePtr bundle;
    // The handler writes to a local variable by reference, so Fetch must not return before the
    // operation is over. It is attached before Create, so even an immediate result is not missed.
    AD::detail::TypedThen<engine::AssetBundlePtr>(
        op, std::function<void(const engine::AssetBundlePtr&)>([&](const engine::AssetBundlePtr& b) { bundle = b; }));
    op->Create();
    FramesUntil([&] { return Has("a:finally"); });
    // Stays null when the operation failed, as the success handler then never ran.
    return bundle;
  }

  std::vector<uint8_t> bytes;
  std::string hash;
};

TEST_F(BundleTest, InHouseBundleIsKeptByHashAndServedFromTheCacheNextTime) {
  fake->AddReply(kBundleUrl, {.status = 200, .body = BundleBody(bytes)});
  engine::AssetBundlePtr bundle = Fetch(AD::GitHub::DownloadAssetBundleAsync::Get(kBundleUrl, hash));
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->LoadTextAsset("Greeting")->text(), "hello");
  EXPECT_TRUE(Has("a:cached"));
  // The cache is asked with URL and hash together, the pair the bundle was stored under.
  EXPECT_TRUE(engine::BundleCache().IsCached(kBundleUrl, engine::Hash128::Parse(hash)));

  // Drops the results held in memory, so the second fetch cannot be answered from there.
  AD::ResetForTests();
  journal.clear();
  UseCurl();  // the bundle must now come from the cache
  auto again = AD::GitHub::DownloadAssetBundleAsync::Get(kBundleUrl, hash);
  bool isCached = false;
  // This form reports through its argument whether the bundle is on disk, before the operation has
  // started.
  again->LoadFromDiskIfExists(isCached);
  EXPECT_TRUE(isCached);
  engine::AssetBundlePtr fromCache = Fetch(again);
  ASSERT_TRUE(fromCache);
  EXPECT_EQ(fromCache->LoadTextAsset("Greeting")->text(), "hello");
}

TEST_F(BundleTest, BodiesThatAreNotTheBundleAskedForFailAndAreNeverKept) {
  // A valid bundle that opens without trouble; only its hash differs from the one asked for, so
  // only the hash check can turn it down.
  const std::vector<uint8_t> other = MakeBundle("another version");
  const std::vector<std::pair<std::string, engine::FakeHttpReply>> cases = {
      {"server error", {.status = 500, .body = "<html>500</html>"}},
      {"error page with 200", {.status = 200, .body = "<html>please log in</html>"}},
      {"another version", {.status = 200, .body = BundleBody(other)}},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const auto& [name, reply] = cases[i];
    SCOPED_TRACE(name);
    AD::ResetForTests();
    journal.clear();
    // A URL of its own for each case, so no reply or cache entry carries over from the one before.
    const std::string url = kBundleUrl + "/" + std::to_string(i);
    fake->AddReply(url, reply);
    const size_t before = Requests();
    engine::AssetBundlePtr bundle = Fetch(AD::GitHub::DownloadAssetBundleAsync::Get(url, hash)->RetryIfFails(1));
    EXPECT_FALSE(bundle);
    EXPECT_TRUE(Has("a:failure"));
    EXPECT_FALSE(Has("a:cached"));
    // The first request and one retry make 2. The difference is used because the count runs on
    // through all the cases.
    EXPECT_EQ(Requests() - before, 2u);
    EXPECT_FALSE(engine::BundleCache().IsCached(url, engine::Hash128::Parse(hash)));
  }
}

TEST_F(BundleTest, GameSetUsesTheHashOnlyAfterLoadFromDiskIfExists) {
  fake->AddReply(kBundleUrl, {.status = 200, .body = BundleBody(bytes)});
  EXPECT_TRUE(Fetch(AD::DownloadAssetBundleAsync::Get(kBundleUrl, hash)));
  // The hash was passed, but without LoadFromDiskIfExists this set must not store the bundle.
  EXPECT_FALSE(engine::BundleCache().IsCached(kBundleUrl, engine::Hash128::Parse(hash)));

  // Without the reset, the second Get could be given the result of the first and never reach the
  // cache step.
  AD::ResetForTests();
  journal.clear();
  EXPECT_TRUE(Fetch(AD::DownloadAssetBundleAsync::Get(kBundleUrl, hash)->LoadFromDiskIfExists()));
  EXPECT_TRUE(engine::BundleCache().IsCached(kBundleUrl, engine::Hash128::Parse(hash)));
}

TEST_F(BundleTest, MarkedBundleIsUnloadedOnSceneChangeAndFetchedAgainLater) {
  fake->AddReply(kBundleUrl, {.status = 200, .body = BundleBody(bytes)});
  // With an empty hash there is nothing to store the bundle under, so a later fetch has to go to
  // the network.
  auto op = AD::DownloadAssetBundleAsync::Get(kBundleUrl, "");
  // The callback is asked at the scene change, and true allows the release.
  op->Unload(AD::UnloadMode::OnSceneChange, [](const std::string&) { return true; });
  engine::AssetBundlePtr bundle = Fetch(op);
  ASSERT_TRUE(bundle && bundle->isLoaded());

  ChangeScene();
  EXPECT_FALSE(bundle->isLoaded());
  // The objects loaded from the bundle must go with it, not just the bundle itself.
  EXPECT_TRUE(bundle->unloadedWithObjects());
  journal.clear();
  EXPECT_TRUE(Fetch(AD::DownloadAssetBundleAsync::Get(kBundleUrl, "")));
  // The second request proves that the unloaded bundle was also dropped from the results in
  // memory; otherwise the dead one would be handed out again.
  EXPECT_EQ(Requests(), 2u);
}

TEST_F(BundleTest, ReleaseFindsTheResultOfItsOwnTypeWhateverWasMadeLater) {
  // Consulting only the results of the type made last would keep this
  // picture in memory for good.
  using TextureCache = AD::Internal::CachedAsyncOperation<AD::Texture>;
  const std::string picture = "https://cdn.example/p.png";
  // Placed straight into the results, so the test needs no download to have something to release.
  TextureCache::cachedResults[picture] = std::make_shared<engine::Image>(1, 1);
  auto texture = AD::DownloadTextureAsync::Get(picture);
  texture->Unload(AD::UnloadMode::OnSceneChange, [](const std::string&) { return true; });
  // Made last and of another result type, but never started; the release must still find the
  // picture among the textures.
  auto text = AD::DownloadTextAsync::Get("https://cdn.example/t.json");
  ChangeScene();
  EXPECT_EQ(TextureCache::cachedResults.count(picture), 0u);
}

TEST_F(BundleTest, MarksAreUsedOnceAndOnlyForTheirMode) {
  using TextCache = AD::Internal::CachedAsyncOperation<std::string>;
  using InHouseTextCache = AD::GitHub::Internal::CachedAsyncOperation<std::string>;
  // The two downloader sets keep separate registries, so marks made in one are not counted in the
  // other.
  auto& registry = AD::Internal::UnloadContentAsync::GetInstance();
  auto& inHouse = AD::GitHub::Internal::UnloadContentAsync::GetInstance();

  TextCache::cachedResults["kept"] = "k";
  TextCache::cachedResults["none"] = "n";
  InHouseTextCache::cachedResults["manual"] = "m";
  int asked = 0;
  // Answers false, so the result must survive although its mark is used up; the counter shows how
  // often it was asked.
  AD::DownloadTextAsync::Get("kept")->Unload(AD::UnloadMode::OnSceneChange, [&](const std::string&) {
    ++asked;
    return false;
  });
  // The callback would allow the release, but a mark with mode None is not even registered, as the
  // count below shows.
  AD::DownloadTextAsync::Get("none")->Unload(AD::UnloadMode::None, [](const std::string&) { return true; });
  AD::GitHub::DownloadTextAsync::Get("manual")->Unload(AD::GitHub::UnloadMode::ManualLevelUnload,
                                                       [](const std::string&) { return true; });
  EXPECT_EQ(registry.ObservedCount(AD::UnloadMode::None), 0u);

  ChangeScene();
  // A second change shows that the first one consumed the mark: were it still there, asked would
  // be 2.
  ChangeScene();
  EXPECT_EQ(asked, 1) << "a mark is asked once";
  EXPECT_EQ(registry.ObservedCount(AD::UnloadMode::OnSceneChange), 0u);
  // "kept" stays because its callback refused, "none" because it was never marked for release.
  EXPECT_EQ(TextCache::cachedResults.size(), 2u);
  EXPECT_EQ(InHouseTextCache::cachedResults.count("manual"), 1u);
  // A scene change does not touch marks of another mode, so this one is still waiting along with
  // its result.
  EXPECT_EQ(inHouse.ObservedCount(AD::GitHub::UnloadMode::ManualLevelUnload), 1u);
}

}  // namespace
