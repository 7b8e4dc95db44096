// The one-at-a-time download queue for data files: sharing of duplicate URLs,
// order, stored files, the stall limit, bundles kept by hash, and failures
// that always reach their callers.

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "RestTest.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleCache.h"
#include "engine/bundle/BundleFormat.h"
#include "engine/core/Time.h"

namespace {

using rest_tests::RestTest;
using Utilities::BasicUtilities;
using Queue = Utilities::DownloadHandler;
using FileType = Utilities::DownloadHandler::FileType;

// Steps the static download queue frame by frame against scripted replies and watches it from
// outside: callbacks, requests sent, files on disk and log lines. Replies are scripted by URL on
// the fake transport, downloads are queued, and frames then run until the expected number of
// callbacks has come. A shared recorder notes each callback, which lets a test check order, result
// and timing together. The queue's hooks and limits are static, so a changed limit has to be put
// back for the tests that follow.
const std::string kA = "https://cdn.example/iap/config.json";
const std::string kB = "https://cdn.example/daily/rewards.json";

// Parallel lists with one entry per callback, so index i describes the same call in all of them.
struct Done {
  std::vector<std::string> order;
  std::vector<std::shared_ptr<engine::WebRequest>> requests;
  std::vector<bool> results;
  std::vector<int> frames;
};

class DownloadQueueTest : public RestTest {
 protected:
  // The returned callback holds a pointer to the fixture, so it may only run while the test is
  // alive.
  Queue::DoneCallback Recorder(const std::string& name) {
    return [this, name](bool ok, const std::shared_ptr<engine::WebRequest>& request) {
      done.order.push_back(name);
      done.requests.push_back(request);
      done.results.push_back(ok);
      done.frames.push_back(engine::Time::frameCount());
    };
  }
  Done done;
};

TEST_F(DownloadQueueTest, SameUrlDownloadsOnceAndEveryCallerHearsInOrder) {
  // The first URL answers three frames late, so the second would overtake it if both ran side by
  // side.
  fake->AddReply(kA, {.status = 200, .body = "{}", .delayFrames = 3});
  fake->AddReply(kB, {.status = 200, .body = "[]"});
  int emptied = 0;
  // Adds 1 for true and 100 for false, so a final count of 1 proves a single call, made with true.
  Queue::TaskCompleted = [&](bool value) { emptied += value ? 1 : 100; };
  Queue::DownloadFile("IAP/NewIAPConfig", kA, FileType::Text, nullptr, Recorder("first"));
  // The file name differs but the URL is the same, and it is the URL that makes this a duplicate.
  Queue::DownloadFile("IAP/NewIAPConfigCopy", kA, FileType::Text, nullptr, Recorder("second"));
  Queue::DownloadFile("Daily/Rewards", kB, FileType::Other, nullptr, Recorder("third"));
  Frames(2);
  EXPECT_EQ(fake->requests().size(), 1u) << "one download at a time";
  FramesUntil([&] { return done.order.size() == 3; });
  // Frames beyond the last callback give a repeated callback, a further request or another
  // completion signal time to show up.
  Frames(20);

  EXPECT_EQ(done.order, (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_EQ(fake->requests().size(), 2u);
  // Compares pointers: both callers of the shared URL are handed the very same request object.
  EXPECT_EQ(done.requests[0], done.requests[1]);
  EXPECT_EQ(done.results, (std::vector<bool>{true, true, true}));
  EXPECT_EQ(emptied, 1);
  EXPECT_TRUE(Queue::downloadStack.empty());
}

TEST_F(DownloadQueueTest, TextIsStoredEncipheredOtherPlainAndReportedOnlyOnceOnDisk) {
  fake->AddReply(kA, {.status = 200, .body = R"({"offer":1})"});
  fake->AddReply(kB, {.status = 200, .body = "raw bytes"});
  int lastProgressFrame = -1;  // the frame before the reply was complete
  Queue::DownloadFile(
      "IAP/NewIAPConfig", kA, FileType::Text, [&](float) { lastProgressFrame = engine::Time::frameCount(); },
      Recorder("text"));
  Queue::DownloadFile("Daily/Rewards", kB, FileType::Other, nullptr, Recorder("other"));
  FramesUntil([&] { return done.order.size() == 2; });

  const std::string stored = ReadFile(DataFile("IAP/NewIAPConfig"));
  // The bytes on disk must differ from the body, while reading with the deciphering flag set gives
  // the body back.
  EXPECT_NE(stored, R"({"offer":1})");
  EXPECT_EQ(BasicUtilities::ReadTextFile("IAP/NewIAPConfig", true), R"({"offer":1})");
  EXPECT_EQ(ReadFile(DataFile("Daily/Rewards")), "raw bytes");
  EXPECT_GE(done.frames[0] - lastProgressFrame, 10) << "the callback waits for the file and ten more frames";
}

TEST_F(DownloadQueueTest, DeleteOriginalRemovesTheOldFileWhenQueued) {
  BasicUtilities::WriteFile("Daily/Rewards", "old", false);
  // The reply never comes, so no download can touch the file, and no frame is stepped before the
  // check. Its absence can only come from the queuing call itself.
  fake->AddReply(kB, {.hang = true});
  Queue::DownloadFile("Daily/Rewards", kB, FileType::Other, nullptr, nullptr, true);
  EXPECT_FALSE(std::filesystem::exists(DataFile("Daily/Rewards")));
}

// The wall clock's side of the stall, set for the length of a case.
struct StallWallSeconds {
  explicit StallWallSeconds(double seconds) { Queue::stallWallSeconds = seconds; }
  ~StallWallSeconds() { Queue::stallWallSeconds = kept; }
  // Member initialisers run before the constructor body, so this reads the limit in force before
  // the new one overwrites it.
  double kept = Queue::stallWallSeconds;
};

TEST_F(DownloadQueueTest, DownloadWithoutProgressForSixHundredFramesIsAbortedAsFailed) {
  StallWallSeconds longEnough(0);  // the wall clock has seen the stall
  fake->AddReply(kA, {.hang = true});
  Queue::DownloadFile("IAP/NewIAPConfig", kA, FileType::Text, nullptr, Recorder("stalled"));
  // 590 frames stay below the limit of 600, and the 20 after the check carry the count to 610, so
  // the abort has to fall between the two checks.
  Frames(590);
  EXPECT_TRUE(done.order.empty());
  Frames(20);
  ASSERT_EQ(done.results, std::vector<bool>{false});
  EXPECT_EQ(done.requests[0]->error(), "Request aborted");
  // The log line has to carry both the reason and the address, so a failed file can be traced from
  // the log.
  EXPECT_TRUE(log().Contains(engine::LogType::Error, "File Download Error: Request aborted => " + kA));
}

// Frames far faster than the game's (a headless run): 600 of them within a
// moment of the wall clock are no stall, so a slow but healthy download is
// not cut off.
TEST_F(DownloadQueueTest, SixHundredFastFramesAloneDoNotAbortADownload) {
  fake->AddReply(kA, {.hang = true});
  Queue::DownloadFile("IAP/NewIAPConfig", kA, FileType::Text, nullptr, Recorder("slow"));
  Frames(700);
  EXPECT_TRUE(done.order.empty()) << "aborted on frames alone";
  // The limit is lowered while the download is still waiting, so it has to be read during the wait
  // and not fixed at the start. The frame count is already past 600, which is why five more frames
  // are enough.
  StallWallSeconds longEnough(0);
  Frames(5);
  EXPECT_EQ(done.results, std::vector<bool>{false}) << "once the wall clock agrees, the frames decide";
}

TEST_F(DownloadQueueTest, FailuresReachTheirCallersAndTheQueueGoesOn) {
  // A server error, a name that would leave the data folder (the first
  // version threw while writing and the queue stopped for good), and a
  // callback that throws.
  fake->AddReply(kA, {.status = 500, .body = "<html>error</html>"});
  fake->AddReply(kB, {.status = 200, .body = "data"});
  const std::string kC = "https://cdn.example/c.json";
  fake->AddReply(kC, {.status = 200, .body = "c"});
  // Queued as plain data with a name inside the data folder, so the status of 500 is what keeps
  // its body off the disk.
  Queue::DownloadFile("IAP/NewIAPConfig", kA, FileType::Other, nullptr, Recorder("server error"));
  Queue::DownloadFile("../escape", kB, FileType::Other, nullptr, Recorder("refused name"));
  // This callback records nothing, so four downloads leave only three entries to wait for.
  Queue::DownloadFile("Thrower/File", kC, FileType::Other, nullptr,
                      [](bool, const std::shared_ptr<engine::WebRequest>&) { throw std::runtime_error("caller bug"); });
  // The query makes this a URL of its own; with the plain one it would join the throwing download
  // instead of running after it.
  Queue::DownloadFile("Last/File", kC + "?again", FileType::Other, nullptr, Recorder("last"));
  // Scripting the reply after queuing is early enough, since three downloads stand ahead of this
  // one and no frame has run yet.
  fake->AddReply(kC + "?again", {.status = 200, .body = "d"});
  FramesUntil([&] { return done.order.size() == 3; });

  EXPECT_EQ(done.order, (std::vector<std::string>{"server error", "refused name", "last"}));
  EXPECT_EQ(done.results, (std::vector<bool>{false, false, true}));
  EXPECT_FALSE(std::filesystem::exists(DataFile("IAP/NewIAPConfig"))) << "an error body is never stored";
  EXPECT_FALSE(std::filesystem::exists(root_ / "escape"));
  // The exception ends up in the log as an exception entry, and "last" completing after it shows
  // that the queue was not stopped by it.
  EXPECT_TRUE(log().Contains(engine::LogType::Exception, "caller bug"));
}

TEST_F(DownloadQueueTest, BundleIsKeptByHashOnlyWhenItIsThatBundle) {
  engine::BundleWriter writer;
  writer.AddText("Street", {'s'});
  const std::vector<uint8_t> bytes = writer.Build();
  // The hash is read from the opened bundle itself, so the good download asks for exactly the
  // content it will receive.
  const engine::Hash128 hash = engine::AssetBundle::Open(bytes).bundle->hash();
  const std::string good = "https://cdn.example/assetCity1", bad = "https://cdn.example/assetCity2";
  fake->AddReply(good, {.status = 200, .body = std::string(bytes.begin(), bytes.end())});
  fake->AddReply(bad, {.status = 200, .body = "<html>maintenance</html>"});
  Queue::DownloadFile("", good, FileType::Other, std::nullopt, nullptr, Recorder("good"), hash, true);
  // Asks for the same hash as the good bundle although the body is a web page. A status of 200 is
  // therefore not enough: the content has to be checked before it counts as downloaded.
  Queue::DownloadFile("", bad, FileType::Other, std::nullopt, nullptr, Recorder("bad"), hash, true);
  FramesUntil([&] { return done.order.size() == 2; });

  EXPECT_EQ(done.results, (std::vector<bool>{true, false}));
  EXPECT_TRUE(Queue::IsAssetBundleDownloaded(good, hash));
  // The good bundle is cached under this same hash by now, so the lookup has to tell the two
  // addresses apart as well.
  EXPECT_FALSE(Queue::IsAssetBundleDownloaded(bad, hash));

  // A cached version needs no network (cdn.example does not resolve).
  http_->UseCurlTransport();
  // Clears the two earlier entries, so that waiting for a size of one means the new callback.
  done = {};
  Queue::DownloadFile("", good, FileType::Other, std::nullopt, nullptr, Recorder("cached"), hash, true);
  FramesUntil([&] { return done.order.size() == 1; });
  EXPECT_EQ(done.results, std::vector<bool>{true});
}

// Every download used to take the content bundles' bounds (600 s, 512 MB), so
// a data file's reply far larger than any data file was read whole before it
// was refused.
TEST_F(DownloadQueueTest, EachDownloadTakesTheBoundsOfItsKind) {
  const std::string text = "https://cdn.example/sheets/huge.txt", other = "https://cdn.example/sheets/huge.json";
  const std::string bundle = "https://cdn.example/assetCity3";
  // One byte over the limit, the smallest body that has to be refused.
  const std::string overDataFile(engine::WebRequest::kDataFile.bytes + 1, 'x');
  fake->AddReply(text, {.status = 200, .body = overDataFile});
  fake->AddReply(other, {.status = 200, .body = overDataFile});
  fake->AddReply(bundle, {.status = 200, .body = "not a bundle"});
  Queue::DownloadFile("Sheets/Huge", text, FileType::Text, nullptr, Recorder("text"));
  Queue::DownloadFile("Sheets/Huge.json", other, FileType::Other, nullptr, Recorder("other"));
  // Only the bounds and the order are checked for this one; whether the download itself succeeds
  // is left open.
  Queue::DownloadFile("", bundle, FileType::Other, std::nullopt, nullptr, Recorder("bundle"), engine::Hash128{}, true);
  FramesUntil([&] { return done.order.size() == 3; });

  ASSERT_EQ(fake->requests().size(), 3u);
  const struct {
    const char* kind;
    engine::WebRequestBounds bounds;
  } kinds[] = {{"text", engine::WebRequest::kDataFile},
               {"other", engine::WebRequest::kDataFile},
               {"bundle", engine::WebRequest::kContentBundle}};
  // The queue sends one request at a time, so requests, callbacks and expected kinds line up by
  // index.
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(kinds[i].kind);
    EXPECT_EQ(done.order[i], kinds[i].kind);
    EXPECT_EQ(fake->requests()[i].maxBodyBytes, kinds[i].bounds.bytes);
    EXPECT_DOUBLE_EQ(fake->requests()[i].totalTimeoutSeconds, kinds[i].bounds.seconds);
  }
  // The data files over their bound fail as too large and leave no file, not
  // even their staging copy.
  for (size_t i = 0; i < 2; ++i) {
    // Stops before index 2, since the bundle's short body is far from any size limit.
    EXPECT_FALSE(done.results[i]);
    EXPECT_EQ(done.requests[i]->result(), engine::WebRequestResult::DataProcessingError);
  }
  EXPECT_FALSE(std::filesystem::exists(DataFile("Sheets/Huge")));
  // The staging name is the final name plus the suffix, so a refused body must leave neither of
  // the two behind.
  EXPECT_FALSE(std::filesystem::exists(DataFile("Sheets/Huge" + std::string(Queue::kStagingSuffix))));
}

TEST_F(DownloadQueueTest, GetRunnerHandsBackTheBodyOrTheError) {
  fake->AddReply(kA, {.status = 200, .body = "hello"});
  std::string body, error;
  WebRequestHandler::Instance()->WebRequest(
      kA, [&](const engine::DownloadHandler& d) { body = d.text(); }, nullptr);
  // No reply is scripted for this address, which the fake transport reports as a failed
  // connection.
  WebRequestHandler::Instance()->WebRequest(kB + "?missing", nullptr, [&](const std::string& e) { error = e; });
  // Empty strings stand for "not called yet", so the scripted body and the error text both have to
  // be non-empty for the wait to end.
  FramesUntil([&] { return !body.empty() && !error.empty(); });
  EXPECT_EQ(body, "hello");
  EXPECT_EQ(error, "Cannot connect to destination host");
}

}  // namespace
