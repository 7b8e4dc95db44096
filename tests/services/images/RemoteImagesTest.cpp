// Pictures fetched by address: the first load downloads and keeps a disk
// copy named from the address's hash, later loads are answered from memory
// or from that copy; a reply that is no PNG, too large a picture or a failed
// request leaves the caller's default with a log line; the last caller
// waiting for a key is the one answered.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/net/HttpService.h"
#include "engine/render/Image.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"
#include "services/images/RemoteImages.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

using images::RemoteImages;

std::string PngOf(int width, int height, const std::string& scratch) {
  engine::Image image(width, height, {200, 40, 40, 255});
  EXPECT_TRUE(image.SavePng(scratch));
  const std::vector<std::uint8_t> bytes = engine::File::ReadAllBytes(scratch);
  return {bytes.begin(), bytes.end()};
}

class RemoteImagesTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Paths::set_persistentDataPath(folder_.path());
    http_ = &engine::HttpService::Install(engine()).UseFakeTransport();
    small_ = PngOf(8, 8, folder_.path() + "/small.png");
  }
  // Loads and steps until answered; what came (null: nothing).
  engine::SpritePtr LoadNow(RemoteImages& images, const std::string& key, const std::string& url) {
    bool answered = false;
    engine::SpritePtr got;
    images.Load(key, url, [&](const engine::SpritePtr& picture) {
      answered = true;
      got = picture;
    });
    for (int i = 0; i < 120 && !answered; ++i) Step();
    EXPECT_TRUE(answered) << key << " was never answered";
    return got;
  }
  testing_support::TempFolder folder_{"remote-images"};
  engine::FakeHttpTransport* http_ = nullptr;
  std::string small_;
};

TEST_F(RemoteImagesTest, APictureIsKeptInMemoryAndOnDiskUnderItsAddresssHash) {
  const std::string url = "http://127.0.0.1:9/LeaguesLeaderboard/PlayerImages/../../secrets.png";
  http_->AddReply(url, {.body = small_});
  RemoteImages images("LeaguesLeaderboard/PlayerImages");
  const engine::SpritePtr picture = LoadNow(images, "P1", url);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->widthPx(), 8);
  EXPECT_EQ(images.Held("P1"), picture);
  // The copy's name is the hash's, inside the cache's folder, whatever the address holds.
  const std::string name = RemoteImages::CopyNameOf(url);
  EXPECT_EQ(name.size(), 36u);
  EXPECT_EQ(name.find_first_not_of("0123456789abcdef"), 32u);
  const std::string copy = images.CopyPathOf(url);
  EXPECT_EQ(copy, folder_.path() + "/LeaguesLeaderboard/PlayerImages/" + name);
  EXPECT_TRUE(engine::File::Exists(copy));
  EXPECT_EQ(http_->requests().size(), 1u);

  // A new run answers from the copy without asking the server.
  RemoteImages again("LeaguesLeaderboard/PlayerImages");
  ASSERT_NE(LoadNow(again, "P1", url), nullptr);
  EXPECT_EQ(http_->requests().size(), 1u);
}

TEST_F(RemoteImagesTest, WhatIsNoSmallPngOrNeverComesLeavesTheDefault) {
  const std::string big = PngOf(RemoteImages::kMaxSide + 1, 4, folder_.path() + "/big.png");
  struct Case {
    const char* what;
    engine::FakeHttpReply reply;
  };
  const Case cases[] = {
      {"not a picture", {.body = "<html>gone</html>"}},
      {"too wide a picture", {.body = big}},
      {"missing", {.status = 404, .body = "no such player"}},
      {"larger than the bound", {.body = std::string(RemoteImages::kMaxBytes + 1, 'x')}},
      {"the connection failed", {.status = 0, .failure = engine::TransferFailure::CannotConnect}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string url = "http://127.0.0.1:9/p/" + std::to_string(++n) + ".png";
    http_->AddReply(url, c.reply);
    RemoteImages images("Pictures");
    engine::LogCapture log;
    EXPECT_EQ(LoadNow(images, "P", url), nullptr);
    EXPECT_TRUE(log.Contains("the default shows"));
    EXPECT_EQ(images.Held("P"), nullptr);
    EXPECT_FALSE(engine::File::Exists(images.CopyPathOf(url))) << "nothing kept of it";
  }
  // No address: answered at once with nothing.
  RemoteImages images("Pictures");
  bool answered = false;
  images.Load("P", "", [&](const engine::SpritePtr& picture) { answered = picture == nullptr; });
  EXPECT_TRUE(answered);
}

TEST_F(RemoteImagesTest, OnlyTheLastCallerWaitingForAKeyIsAnswered) {
  const std::string url = "http://127.0.0.1:9/p/two.png";
  http_->AddReply(url, {.body = small_, .delayFrames = 3});
  RemoteImages images("Pictures");
  int first = 0, second = 0;
  images.Load("P", url, [&](const engine::SpritePtr&) { ++first; });
  images.Load("P", url, [&](const engine::SpritePtr& picture) { second += picture ? 1 : 100; });
  for (int i = 0; i < 60; ++i) Step();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(http_->requests().size(), 1u) << "one download for both";
}

}  // namespace
