// The shipped sample bundle over real HTTP from the local content server:
// offline first, then online; a broken manifest; a text file's disk copy
// serving when the endpoint is gone.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "AssetsTest.h"

namespace {

using assets_tests::AssetsTest;
using assets_tests::Completion;
using assets_tests::kMergeEventBundle;
namespace AH = Vessik::Engine::AssetHandler;

constexpr const char* kPath = "EventAssets/MergeEvent/Android/V_1.0/";

// Each request records into its own named Completion, and the map gives SpriteInto and AnyInto a
// lasting place to write. Those callbacks keep a reference, and std::map elements stay at the same
// address when further keys are added, so a completion that is still pending keeps a valid target.
class AssetsContentServerTest : public AssetsTest {
 protected:
  std::map<std::string, Completion> done;
};

TEST_F(AssetsContentServerTest, OfflineTheRequestFailsAndOnlineTheSampleBundleArrives) {
  UseContentServer();
  // ClosedAddress() starts a server, notes its port and stops it again, so nothing is listening
  // when this request goes out.
  handler().GetAssetByAssetName<engine::Sprite>(ClosedAddress() + kPath, "MergeEvent", kMergeEventBundle, nullptr,
                                                SpriteInto(done["offline"]));
  FramesUntil([&] { return done["offline"].calls > 0; });
  EXPECT_FALSE(done["offline"].ok);

  handler().GetAssetByAssetName<engine::Sprite>(server_->baseUrl() + kPath, "MergeEvent", kMergeEventBundle, nullptr,
                                                SpriteInto(done["online"]));
  FramesUntil([&] { return done["online"].calls > 0; });
  ASSERT_TRUE(done["online"].ok) << done["online"].error;
  EXPECT_EQ(done["online"].sprite->widthPx(), 32);
  EXPECT_EQ(done["online"].sprite->heightPx(), 24);

  // The route that UseContentServer adds answers 500 for this manifest, so the request fails
  // although the server itself is reachable.
  handler().GetAssetByAssetName(server_->baseUrl() + "Broken/", "MergeEvent", kMergeEventBundle, nullptr,
                                AnyInto(done["broken"]));
  FramesUntil([&] { return done["broken"].calls > 0; });
  EXPECT_FALSE(done["broken"].ok);
}

TEST_F(AssetsContentServerTest, ATextFilesDiskCopyServesWhenTheEndpointIsGone) {
  UseContentServer();
  const std::string url = server_->baseUrl() + kPath + "merge-event-generic.json";
  std::vector<std::string> texts;
  auto record = [&](bool ok, const std::string& text, const std::string&) { texts.push_back(ok ? text : "failed"); };
  handler().DownloadTextFromUrl(url, "MergeEvent/", nullptr, record);
  FramesUntil([&] { return !texts.empty(); });
  // The text can reach the callback before its copy is on disk. Stopping the server without this
  // wait could leave the second request with neither source.
  FramesUntil([&] { return std::filesystem::exists(DataFile("MergeEvent/merge-event-generic.json")); });
  ASSERT_NE(texts[0], "failed");

  server_->Stop();
  // Restart drops the handler and the static state but leaves the data folder, so the second text
  // has to come from the file.
  Restart();
  handler().DownloadTextFromUrl(url, "MergeEvent/", nullptr, record);
  FramesUntil([&] { return texts.size() == 2; });
  EXPECT_EQ(texts[1], texts[0]);
}

// A cached bundle is read from disk through a "file://" request, which only
// the real transport serves.
TEST_F(AssetsContentServerTest, AfterARestartAnUnchangedBundleComesFromTheCacheAndANewHashIsFetched) {
  const std::filesystem::path content = root_ / "content";
  const std::filesystem::path folder = content / "EventAssets/Test/Android/V_1.0";
  PublishFiles(folder, kMergeEventBundle, MakeBundle(kMergeEventBundle, "v1"));
  UseContentServer(content.string());
  const std::string url = server_->baseUrl() + "EventAssets/Test/Android/V_1.0/";
  // Every call needs a new key: with a used one, calls is already above zero and the wait would
  // end before the new request had an outcome.
  auto get = [&](const std::string& as) {
    handler().GetAssetByAssetName<engine::Sprite>(url, "Test", kMergeEventBundle, nullptr, SpriteInto(done[as]));
    FramesUntil([&] { return done[as].calls > 0; });
    EXPECT_TRUE(done[as].ok) << as << ": " << done[as].error;
  };
  get("first");
  // One manifest and one bundle make 2. The unchanged round adds only a manifest, giving 3, and
  // the changed round adds both, giving 5.
  FramesUntil([&] { return served_->load() == 2; });

  Restart();
  get("unchanged");
  EXPECT_EQ(served_->load(), 3) << "the manifest only";
  EXPECT_TRUE(log().Contains("Retrieved from Cache, URL: " + url + kMergeEventBundle));

  Restart();
  // The new salt alters the "Notes" text and with it the bundle's hash, while the name and URL
  // stay the same.
  PublishFiles(folder, kMergeEventBundle, MakeBundle(kMergeEventBundle, "v2"));
  get("changed");
  FramesUntil([&] { return served_->load() == 5; });
  EXPECT_EQ(served_->load(), 5) << "the manifest and the new bundle";
}

}  // namespace
