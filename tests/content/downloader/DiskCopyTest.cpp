// Disk copies of text and pictures: where they land, that they are only ever
// made inside the persistent data folder, that a failed write never counts as
// cached, and that a later operation reads a copy instead of the network.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "DownloaderTest.h"
#include "engine/render/Image.h"

namespace {

using downloader_tests::DownloaderTest;
using downloader_tests::Journal;
namespace AD = AsyncDownloader;

class DiskCopyTest : public DownloaderTest {
 protected:
  bool Has(const std::string& entry) const { return std::find(journal.begin(), journal.end(), entry) != journal.end(); }

  // Made in the test's own folder, which goes with the test.
  std::string PngBytes(int w, int h) const {
    const std::string path = (root_ / "picture.png").string();
    engine::Image(w, h, {10, 20, 30, 255}).SavePng(path);
    return ReadFile(path);
  }

  // Runs one download of `url` with the copy set up by `configure`, until its
  // Finally and, when a copy is expected, its OnCached.
  template <class Op>
  void Run(const std::shared_ptr<Op>& op, bool expectCached) {
    Record(op, "a");
    Start(op, expectCached);
  }
  template <class Op>
  void Start(const std::shared_ptr<Op>& op, bool expectCached) {
    op->Create();
    FramesUntil([&] { return Has("a:finally") && (!expectCached || Has("a:cached")); });
  }
};

TEST_F(DiskCopyTest, GameSetCopyIsNamedAfterTheUrlAndServesALaterLookup) {
  // Loopback with a closed port: should the copy ever be missed, the real
  // transport's request is refused at once and never leaves the machine.
  const std::string url = "http://127.0.0.1:9/data/items.json";
  fake->AddReply(url, {.status = 200, .body = "[1,2]"});
  Run(AD::DownloadTextAsync::Get(url)->CacheToDisk(""), true);
  EXPECT_EQ(ReadFile(DataFile("items.txt")), "[1,2]");
  EXPECT_LT(std::find(journal.begin(), journal.end(), "a:then"), std::find(journal.begin(), journal.end(), "a:cached"))
      << "the copy is reported once written, after the result";

  UseCurl();  // the copy is read through a "file://" request
  AD::ResetForTests();
  journal.clear();
  auto later = AD::DownloadTextAsync::Get(url);
  Record(later, "a");
  std::string text;
  AD::AsyncOperationExtensions::Then<std::string>(later, [&](const std::string& t) { text = t; });
  Start(later->LoadFromDiskIfExists(), false);
  EXPECT_EQ(text, "[1,2]");
  EXPECT_EQ(later->currentUrl(), "file://" + DataFile("items.txt"));
}

TEST_F(DiskCopyTest, InHouseSetCopyTakesTheFolderOfThePathAndTheFileOfTheUrl) {
  struct Case {
    std::string lastSegment;
    std::string cachePath;
    std::string expected;  // "" for no copy
  };
  const std::vector<Case> cases = {
      {"data.json", "Events/", "Events/data.json"},
      {"data", "Events/", "Events/data.txt"},
      {"x.json", "Bundles/abc.json", "Bundles/x.json"},
      {"y.json", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lastSegment + " / " + c.cachePath);
    journal.clear();
    AD::ResetForTests();
    const std::string url = "https://cdn.example/event/" + c.lastSegment;
    fake->AddReply(url, {.status = 200, .body = "body of " + c.lastSegment});
    auto op = AD::GitHub::DownloadTextAsync::Get(url);
    op->CacheToDisk(c.cachePath);
    Run(op, !c.expected.empty());
    Frames(4);
    if (c.expected.empty()) {
      EXPECT_FALSE(Has("a:cached"));
      EXPECT_FALSE(DataFileExists(c.lastSegment));
    } else {
      EXPECT_EQ(ReadFile(DataFile(c.expected)), "body of " + c.lastSegment);
    }
  }
}

TEST_F(DiskCopyTest, CopyNamesThatWouldLeaveTheDataFolderMakeNoCopy) {
  const std::string url = "https://cdn.example/p/evil.json";
  fake->AddReply(url, {.status = 200, .body = "x"});
  const std::filesystem::path outside = root_ / "outside.txt";

  Run(AD::DownloadTextAsync::Get(url)->CacheToDisk("../outside"), false);
  EXPECT_TRUE(Has("a:then")) << "the download itself still succeeds";

  journal.clear();
  AD::ResetForTests();
  Run(AD::GitHub::DownloadTextAsync::Get(url)->CacheToDisk((root_ / "abs").string() + "/"), false);
  Frames(4);
  EXPECT_FALSE(std::filesystem::exists(outside));
  EXPECT_FALSE(std::filesystem::exists(root_ / "abs"));
  EXPECT_FALSE(Has("a:cached"));
  EXPECT_TRUE(log().Contains(engine::LogType::Warning, "No disk copy for the refused name"));
}

TEST_F(DiskCopyTest, FailedWriteIsReportedAndNeverCountsAsCached) {
  const std::string url = "https://cdn.example/e/data.json";
  fake->AddReply(url, {.status = 200, .body = "x"});
  WriteFile(DataFile("Events"), "a file where the folder should be");
  auto op = AD::GitHub::DownloadTextAsync::Get(url)->CacheToDisk("Events/");
  Run(op, false);
  FramesUntil([&] { return log().Contains(engine::LogType::Error, "could not be written"); });
  EXPECT_FALSE(Has("a:cached"));
  EXPECT_FALSE(DataFileExists("Events/data.json"));
}

TEST_F(DiskCopyTest, PictureThatDoesNotDecodeFailsAndIsNotCopied) {
  const std::string url = "https://cdn.example/avatars/p1.png";
  fake->AddReply(url, {.status = 200, .body = "<html>captive portal</html>"});
  Run(AD::DownloadTextureAsync::Get(url)->CacheToDisk(""), false);
  EXPECT_TRUE(Has("a:catch " + url + "\nThe picture could not be decoded"));
  EXPECT_FALSE(Has("a:then"));
  Frames(4);
  EXPECT_FALSE(DataFileExists("p1.png"));
}

TEST_F(DiskCopyTest, PictureDecodesAndItsBytesAreKeptAsReceived) {
  const std::string url = "https://cdn.example/avatars/p2.png";
  const std::string png = PngBytes(2, 3);
  fake->AddReply(url, {.status = 200, .body = png});
  auto op = AD::DownloadTextureAsync::Get(url)->CacheToDisk("");
  Record(op, "a");
  AD::Texture picture;
  AD::AsyncOperationExtensions::Then<AD::Texture>(op, [&](const AD::Texture& t) { picture = t; });
  Start(op, true);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 2);
  EXPECT_EQ(picture->height(), 3);
  EXPECT_EQ(ReadFile(DataFile("p2.png")), png);
}

}  // namespace
