// Assets by name from bundles published with a manifest: the manifest first,
// then the bundle by its hash; memory, the bundle cache, joining, failures
// and cancellation, each request ending in one completion.

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "AssetsTest.h"
#include "engine/bundle/BundleCache.h"

namespace {

using assets_tests::AssetsTest;
using assets_tests::Completion;
using assets_tests::kFolder;
using assets_tests::kMergeEventBundle;
namespace AH = Vessik::Engine::AssetHandler;

// The local folder of the requests. Together with the asset name it identifies a running download,
// as in "MergeEvent/One" for CancelDownloadByUrl.
constexpr const char* kLocal = "MergeEvent";

// Adds labelled outcomes to AssetsTest: each request writes its completion under a label of its
// own, so several requests can run at once and be checked separately.
class AssetBundleHandlerTest : public AssetsTest {
 protected:
  void GetSprite(const std::string& name, const std::string& as, std::vector<float>* progress = nullptr) {
    handler().GetAssetByAssetName<engine::Sprite>(
        kFolder, kLocal, name,
        [progress](float p) {
          // Progress is optional. The callback holds a bare pointer, so a vector passed in has to
          // outlive the request.
          if (progress) progress->push_back(p);
        },
        SpriteInto(done[as]));
  }
  // True after a success or a failure. Asking about an unknown label creates an empty entry, which
  // counts as not ended.
  bool Ended(const std::string& as) { return done[as].calls > 0; }

  // A std::map keeps its entries in place when others are added, so a running request's callback
  // can go on writing to its entry while later requests add labels.
  std::map<std::string, Completion> done;
};

TEST_F(AssetBundleHandlerTest, TheManifestLeadsToTheBundleAndItsAssetOfTheSameName) {
  const auto bundle = MakeBundle(kMergeEventBundle);
  Publish(kMergeEventBundle, kMergeEventBundle, bundle);
  std::vector<float> progress;
  GetSprite(kMergeEventBundle, "a", &progress);
  FramesUntil([&] { return Ended("a"); });

  const Completion& a = done["a"];
  EXPECT_EQ(a.calls, 1);
  ASSERT_TRUE(a.ok) << a.error;
  ASSERT_TRUE(a.sprite);
  EXPECT_EQ(a.sprite->name(), kMergeEventBundle);
  EXPECT_EQ(a.error, "");
  // The manifest's file name is lower-cased, the bundle's address is not.
  EXPECT_EQ(RequestedUrls(),
            (std::vector<std::string>{kFolder + "merge-event-generic.json", kFolder + kMergeEventBundle}));
  // At least three reports are expected: 0 at the start, 0.5 once the manifest is in, and 1 at the
  // end, never falling in between.
  ASSERT_GE(progress.size(), 3u);
  EXPECT_EQ(progress.front(), 0.0f);
  EXPECT_EQ(progress.back(), 1.0f);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_NE(std::find(progress.begin(), progress.end(), 0.5f), progress.end()) << "the manifest is the first half";
  // The folder's hash is saved; the bundle is in the engine's cache.
  EXPECT_EQ(engine::PlayerPrefs::GetString("__ManifestHashes"),
            R"({")" + kFolder + R"(":")" + HashOf(bundle) + R"("})");
  EXPECT_TRUE(engine::BundleCache().IsCached(kFolder + kMergeEventBundle, engine::Hash128::Parse(HashOf(bundle))));
  EXPECT_TRUE(handler().IsAssetDownloadedByName(kFolder + kMergeEventBundle));
  // A finished request must leave this map, or later requests for the same asset would join an
  // operation that has already ended.
  EXPECT_TRUE(handler().onGoingOperation.empty());
}

TEST_F(AssetBundleHandlerTest, ADeliveredAssetIsAnsweredAtOnceWithoutTheNetwork) {
  Publish(kMergeEventBundle, kMergeEventBundle, MakeBundle(kMergeEventBundle));
  GetSprite(kMergeEventBundle, "first");
  FramesUntil([&] { return Ended("first"); });
  // Remembers the count so far; an unchanged count at the end shows that memory answered both
  // later requests.
  const size_t requests = fake->requests().size();

  std::vector<float> progress;
  GetSprite(kMergeEventBundle, "again", &progress);
  // No frame has run since the request, so the completion was called inside GetAssetByAssetName.
  // Progress gets a single 0 on this path and no closing 1.
  EXPECT_EQ(done["again"].calls, 1) << "before the call returns";
  EXPECT_EQ(done["again"].sprite, done["first"].sprite);
  EXPECT_EQ(progress, (std::vector<float>{0.0f}));
  // The same asset untyped, from memory too.
  handler().GetAssetByAssetName(kFolder, kLocal, kMergeEventBundle, nullptr, AnyInto(done["any"]));
  EXPECT_TRUE(done["any"].ok);
  EXPECT_EQ(done["any"].asset.kind, engine::BundleEntryKind::Sprite);
  EXPECT_EQ(fake->requests().size(), requests);
}

TEST_F(AssetBundleHandlerTest, AManifestNamingAnotherBundleLeadsThereEveryTime) {
  // The folder publishes "Generic" as the bundle "Merge-Event-Generic-V2".
  Publish("Generic", "Merge-Event-Generic-V2", MakeBundle("Merge-Event-Generic-V2"));
  GetSprite("Generic", "first");
  FramesUntil([&] { return Ended("first"); });
  ASSERT_TRUE(done["first"].ok) << done["first"].error;
  EXPECT_EQ(done["first"].sprite->name(), "Merge-Event-Generic-V2");
  // The collection is keyed by the bundle name from the manifest and not by the requested name.
  // That is why the second request for "Generic" below is given frames to finish instead of being
  // expected at once.
  EXPECT_TRUE(handler().loadedCollection.count(kFolder + "Merge-Event-Generic-V2"));

  // The kept manifest leads to the same bundle, which the downloader still holds.
  const size_t requests = fake->requests().size();
  GetSprite("Generic", "second");
  FramesUntil([&] { return Ended("second"); });
  EXPECT_TRUE(done["second"].ok) << done["second"].error;
  EXPECT_EQ(done["second"].sprite, done["first"].sprite);
  EXPECT_EQ(fake->requests().size(), requests);
}

TEST_F(AssetBundleHandlerTest, EveryFailureReachesItsCallerOnce) {
  const auto bundle = MakeBundle(kMergeEventBundle);
  // Built from a range, so zero bytes in the bundle are copied too instead of ending the string.
  const std::string body(bundle.begin(), bundle.end());
  const std::string manifestUrl = kFolder + "merge-event-generic.json";
  const std::string goodManifest = Manifest(kMergeEventBundle, HashOf(bundle));
  struct Case {
    const char* label;
    std::string manifest;  // empty: answered 500
    std::string bundle;    // empty: answered 404
    // Most cases ask for the valid name; the last one overrides it to test a path given by the
    // caller.
    const char* name = kMergeEventBundle;
  };
  const std::vector<Case> cases = {
      {"manifest answers 500", "", body},
      {"manifest is not JSON", "<html>oops</html>", body},
      {"manifest without a hash", Manifest(kMergeEventBundle, "not-a-hash"), body},
      {"manifest names a path", Manifest("../../IAP/secret", HashOf(bundle)), body},
      {"bundle missing", goodManifest, ""},
      {"bundle is an error page", goodManifest, "<html>gateway</html>"},
      {"bundle of another version", goodManifest,
       [] {
         // The same bundle name with different content: the manifest still carries the first
         // bundle's hash, so the two do not match.
         const auto other = MakeBundle(kMergeEventBundle, "other");
         return std::string(other.begin(), other.end());
       }()},
      {"bundle without that asset", Manifest(kMergeEventBundle, HashOf(MakeBundle("Another"))),
       [] {
         // Here the manifest carries this bundle's own hash, so the version check has nothing to
         // object to and the request fails on the missing asset.
         const auto other = MakeBundle("Another");
         return std::string(other.begin(), other.end());
       }()},
      {"bundle name is a path", goodManifest, body, "../Merge-Event-Generic"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Restart, replies and bundle cache are all cleared for each case. Otherwise a manifest or
    // bundle left from an earlier case could answer, and the failure under test would not occur.
    Restart();
    fake->ClearReplies();
    engine::BundleCache().Clear();
    if (c.manifest.empty()) {
      fake->AddReply(manifestUrl, {.status = 500, .body = "down"});
    } else {
      fake->AddReply(manifestUrl, {.status = 200, .body = c.manifest});
    }
    if (c.bundle.empty()) {
      fake->AddReply(kFolder + kMergeEventBundle, {.status = 404, .body = "none"});
    } else {
      fake->AddReply(kFolder + kMergeEventBundle, {.status = 200, .body = c.bundle});
    }
    GetSprite(c.name, c.label);
    FramesUntil([&] { return Ended(c.label); });
    // Runs a few frames past the end, so that a second completion would have time to arrive before
    // the calls are counted.
    Frames(4);
    const Completion& got = done[c.label];
    EXPECT_EQ(got.calls, 1);
    EXPECT_FALSE(got.ok);
    EXPECT_FALSE(got.hadResult);
    EXPECT_NE(got.error, "");
    EXPECT_TRUE(handler().onGoingOperation.empty());
  }
}

TEST_F(AssetBundleHandlerTest, AStalledDownloadFailsAfterItsAttempts) {
  // The manifest never finishes, so all four requests are for the manifest and the bundle is not
  // reached.
  fake->AddReply(kFolder + "merge-event-generic.json", {.status = 200, .body = "", .hang = true});
  GetSprite(kMergeEventBundle, "stalled");
  FramesUntil([&] { return Ended("stalled"); });
  EXPECT_FALSE(done["stalled"].ok);
  EXPECT_NE(done["stalled"].error.find("Request timeout"), std::string::npos) << done["stalled"].error;
  EXPECT_EQ(fake->requests().size(), 4u) << "a first attempt and three retries";
}

TEST_F(AssetBundleHandlerTest, RequestsForARunningDownloadJoinIt) {
  Publish(kMergeEventBundle, kMergeEventBundle, MakeBundle(kMergeEventBundle));
  GetSprite(kMergeEventBundle, "sprite");
  // Asks for the same asset untyped while the typed request is still running. One operation serves
  // both, and each caller gets its own completion with the same sprite.
  handler().GetAssetByAssetName(kFolder, kLocal, kMergeEventBundle, nullptr, AnyInto(done["any"]));
  EXPECT_EQ(handler().onGoingOperation.size(), 1u);
  FramesUntil([&] { return Ended("sprite") && Ended("any"); });
  EXPECT_TRUE(done["sprite"].ok);
  EXPECT_TRUE(done["any"].ok);
  EXPECT_EQ(done["any"].asset.sprite, done["sprite"].sprite);
  EXPECT_EQ(fake->requests().size(), 2u) << "one manifest, one bundle";
}

TEST_F(AssetBundleHandlerTest, CancelledDownloadsReportFailureAndNeverSuccess) {
  for (const char* name : {"One", "Two", "Three"}) {
    const auto bundle = MakeBundle(name);
    fake->AddReply(kFolder + Lower(name) + ".json",
                   {.status = 200, .body = Manifest(name, HashOf(bundle)), .delayFrames = 6});
    fake->AddReply(kFolder + name, {.status = 200, .body = std::string(bundle.begin(), bundle.end())});
    GetSprite(name, name);
  }
  // Two frames are fewer than the manifests' delay of six, so all three downloads are still
  // waiting when they are cancelled.
  Frames(2);
  ASSERT_EQ(handler().onGoingOperation.size(), 3u);
  handler().CancelDownloadByUrl(std::string(kLocal) + "/One");
  // Cancelling completes the request on the spot, with no frame in between.
  EXPECT_EQ(done["One"].calls, 1);
  EXPECT_EQ(done["One"].error, AH::AssetBundleHandler::kCancelledError);

  // "One" has already been completed by its own cancellation, so this call must not report it
  // again; the count of 1 below covers that.
  handler().CancelAllOnGoingDownload();
  EXPECT_TRUE(handler().onGoingOperation.empty());
  // Well past the six-frame delay, so a late manifest reply that still led to a success or a
  // bundle request would show up here.
  Frames(40);
  for (const char* name : {"One", "Two", "Three"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(done[name].calls, 1);
    EXPECT_FALSE(done[name].ok);
  }
  EXPECT_EQ(fake->requests().size(), 3u) << "no bundle was asked for";
}

TEST_F(AssetBundleHandlerTest, SavedHashesAreMergedWithoutOverwritingMemory) {
  engine::PlayerPrefs::SetString("__ManifestHashes", R"({"https://a/":"11","https://b/":"22"})");
  AH::AssetBundleHandler& h = handler();
  EXPECT_EQ(h.manifestHashes.at("https://a/"), "11") << "read when the handler is made";
  // Memory now says 99 and the saved text still says 11. Loading again must keep the 99, since a
  // hash already in memory takes precedence over the saved one.
  h.manifestHashes["https://a/"] = "99";
  h.LoadHashes();
  EXPECT_EQ(h.manifestHashes.at("https://a/"), "99");
  EXPECT_EQ(h.manifestHashes.at("https://b/"), "22");

  engine::PlayerPrefs::SetString("__ManifestHashes", "{not json");
  // Made directly because the constructor is what reads the saved hashes. Text that cannot be
  // parsed leaves the map empty and does not throw.
  AH::AssetBundleHandler unreadable;
  EXPECT_TRUE(unreadable.manifestHashes.empty());
}

TEST_F(AssetBundleHandlerTest, BundlesAreNotFoundByGuid) {
  // Both GUID requests fail inside the call, so the checks follow without running a frame.
  handler().GetAssetByGuid("0f3c", nullptr, AnyInto(done["guid"]));
  handler().GetAsset(AH::AssetReference{"0f3c"}, nullptr, AnyInto(done["ref"]));
  for (const char* c : {"guid", "ref"}) {
    EXPECT_EQ(done[c].calls, 1);
    EXPECT_EQ(done[c].error, "Asset bundle Does not work with GUID");
  }
  // This query has no completion to carry an error, so it throws instead.
  EXPECT_THROW(handler().IsAssetDownloadedByGuid("0f3c"), std::logic_error);
  // A packaged resource record is looked up by its name.
  Publish(kMergeEventBundle, kMergeEventBundle, MakeBundle(kMergeEventBundle));
  AH::ResourceAsset resource;
  resource.name = kMergeEventBundle;
  handler().GetAsset<engine::Sprite>(kFolder, kLocal, resource, nullptr, SpriteInto(done["resource"]));
  FramesUntil([&] { return Ended("resource"); });
  EXPECT_TRUE(done["resource"].ok);
}

TEST_F(AssetBundleHandlerTest, TextFilesNeedAnAddressAndReportTheirOutcome) {
  // A blank address is the caller's mistake and throws at once, whereas a failed download is
  // reported through the completion.
  EXPECT_THROW(handler().DownloadTextFromUrl("  ", "Events/", nullptr, nullptr), std::invalid_argument);
  fake->AddReply("https://cdn.example/merge/data.json", {.status = 200, .body = R"({"event":1})"});
  fake->AddReply("https://cdn.example/merge/none.json", {.status = 404, .body = "none"});
  std::vector<std::string> outcomes;
  auto record = [&](bool ok, const std::string& text, const std::string& error) {
    // Packs an outcome into one string, with a closing "!" if there was an error text. "failed:!"
    // is thus a failure with no text but with an error.
    outcomes.push_back((ok ? "ok:" : "failed:") + text + (error.empty() ? "" : "!"));
  };
  handler().DownloadTextFromUrl("https://cdn.example/merge/data.json", "Events/", nullptr, record);
  handler().DownloadTextFromUrl("https://cdn.example/merge/none.json", "Events/", nullptr, record);
  FramesUntil([&] { return outcomes.size() == 2; });
  // The two downloads may finish in either order; sorting puts "failed" before "ok" for the
  // comparison.
  std::sort(outcomes.begin(), outcomes.end());
  EXPECT_EQ(outcomes, (std::vector<std::string>{"failed:!", R"(ok:{"event":1})"}));
  // The file is awaited separately, since the completion alone is not taken as proof that it has
  // been written. Its name is the last part of the address, placed under Events/.
  FramesUntil([&] { return std::filesystem::exists(DataFile("Events/data.json")); });
  EXPECT_EQ(ReadFile(DataFile("Events/data.json")), R"({"event":1})");
}

}  // namespace
