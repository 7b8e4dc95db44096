// Packaged resources through the downloader's machinery, and the tag presets
// of the game's set.

#include <gtest/gtest.h>

#include <algorithm>

#include "DownloaderTest.h"

namespace {

using downloader_tests::DownloaderTest;
using downloader_tests::Journal;
namespace AD = AsyncDownloader;

// Loads packaged resources through the same operations as downloads, and checks how a tag copies
// preset values onto an operation. SetUp points the assets folder into the test's own folder and
// puts one text there, while the preset file exists only in a test that calls WriteConfig. The
// preset tests never call Create: they read the operation's request fields straight after SetTag.
class ResourcesAndPresetsTest : public DownloaderTest {
 protected:
  void SetUp() override {
    DownloaderTest::SetUp();
    engine::Paths::set_assetsPath((root_ / "assets").string());
    WriteFile((root_ / "assets/resources/Texts/Greeting.txt").string(), "hi there");
  }
  bool Has(const std::string& entry) const { return std::find(journal.begin(), journal.end(), entry) != journal.end(); }
  void WriteConfig(const std::string& json) {
    WriteFile((root_ / "assets/resources/DownloadConfig.json").string(), json);
  }
};

TEST_F(ResourcesAndPresetsTest, PackagedTextIsLoadedAndAMissingOneFailsAfterItsRetries) {
  auto op = AD::DownloadResourcesAsync<engine::TextAsset>::Get("Texts/Greeting");
  Record(op, "a");
  std::shared_ptr<engine::TextAsset> asset;
  // The resource key has no extension: "Texts/Greeting" finds Greeting.txt under assets/resources.
  AD::AsyncOperationExtensions::Then<std::shared_ptr<engine::TextAsset>>(
      op, [&](const std::shared_ptr<engine::TextAsset>& a) { asset = a; });
  op->Create();
  FramesUntil([&] { return Has("a:finally"); });
  ASSERT_TRUE(asset);
  EXPECT_EQ(asset->text(), "hi there");

  journal.clear();
  auto missing = AD::GitHub::DownloadResourcesAsync<engine::TextAsset>::Get("Texts/Nothing");
  Record(missing, "m");
  missing->RetryIfFails(1)->Create();
  FramesUntil([&] { return Has("m:finally"); });
  EXPECT_EQ(missing->Key(), "Texts/Nothing");
  // For a packaged resource the error text is the key alone, with no reason after it.
  EXPECT_EQ(journal, (Journal{"m:retry", "m:catch Texts/Nothing", "m:failure", "m:finally"}));
}

TEST_F(ResourcesAndPresetsTest, PackagedOperationsRefuseDiskOptionsWithAWarning) {
  auto op = AD::DownloadResourcesAsync<engine::Sprite>::Get("Anything");
  bool isCached = false;
  // The last call is an overload that reports through its argument. It sets the flag to true
  // although no disk copy exists, and checkInCache stays false.
  op->CacheToDisk("x")->LoadFromDiskIfExists()->LoadFromDiskIfExists(isCached);
  EXPECT_TRUE(isCached);
  EXPECT_TRUE(log().Contains(engine::LogType::Warning, "Asset loaded from Resources cannot be cached to disk"));
  EXPECT_TRUE(log().Contains(engine::LogType::Warning, "Asset can only be loaded from Resources and not disk"));
  EXPECT_FALSE(op->request()->checkInCache);
}

TEST_F(ResourcesAndPresetsTest, TagAppliesTheFirstMatchingPresetAndLeavesOthersUnchanged) {
  WriteConfig(R"({"list":[
      {"tag":"LeaderboardAssets","timeOutDuration":5,"priority":2,"cacheToDisk":true,"loadFromDiskIfExists":true,"unloadMode":1},
      {"tag":"LeaderboardAssets","timeOutDuration":9}]})");
  auto tagged = AD::DownloadTextureAsync::Get("https://cdn.example/avatars/p7.png");
  AD::AsyncOperationExtensions::SetTag(tagged, AD::DownloadTag::LeaderboardAssets);
  // Two entries carry this tag, with 5 s and 9 s; the first one wins and the second is not merged
  // in.
  EXPECT_EQ(tagged->request()->timeOutPeriod, engine::TimeSpan::FromSeconds(5));
  EXPECT_EQ(tagged->request()->priority, 2);
  EXPECT_TRUE(tagged->request()->checkInCache);
  // The copy's name comes from the last part of the URL without its extension, so p7.png gives
  // "p7".
  EXPECT_EQ(tagged->localCachePath, "p7");
  EXPECT_EQ(AD::Internal::UnloadContentAsync::GetInstance().ObservedCount(AD::UnloadMode::OnSceneChange), 1u);

  auto untagged = AD::DownloadTextureAsync::Get("https://cdn.example/avatars/p8.png");
  // Tags are compared with case, so this lower-case spelling matches no preset and the defaults
  // stay: no time-out, priority -1 and no copy path.
  AD::AsyncOperationExtensions::SetTag(untagged, "leaderboardassets");
  EXPECT_EQ(untagged->request()->timeOutPeriod, engine::TimeSpan::Zero);
  EXPECT_EQ(untagged->request()->priority, -1);
  EXPECT_TRUE(untagged->localCachePath.empty());
}

TEST_F(ResourcesAndPresetsTest, MissingPresetsChangeNothingAndSaySo) {
  auto op = AD::DownloadTextAsync::Get("https://cdn.example/a.json");
  // WriteConfig was not called, so there is no preset file to read; SetTag warns and leaves the
  // time-out at zero.
  AD::AsyncOperationExtensions::SetTag(op, AD::DownloadTag::LevelAssets);
  EXPECT_EQ(op->request()->timeOutPeriod, engine::TimeSpan::Zero);
  EXPECT_TRUE(log().Contains(engine::LogType::Warning, "DownloadConfig"));
}

}  // namespace
