// Joining, reuse, scopes, retries, progress, time-outs, cancellation and
// priorities of downloader operations, against the scripted transport.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "DownloaderTest.h"

namespace {

using downloader_tests::DownloaderTest;
using downloader_tests::Journal;
namespace AD = AsyncDownloader;

// Drives operations of both downloader sets through a scripted transport, one 0.25 s frame at a
// time, and compares the callbacks written to the journal with the requests that reached the
// transport. A typical test scripts its replies, attaches callbacks, calls Create and then steps
// frames until a "finally" entry appears. Callbacks go on before Create because some deliveries,
// such as the first progress value, happen inside it. Operations of one test share the journal, so
// a name prefix tells them apart.
const std::string kItemsUrl = "https://cdn.example/data/items.json";

class OperationTest : public DownloaderTest {
 protected:
  // Entries match as whole strings, so a failure is found only with its full text: "a:catch " plus
  // the URL, a line break and the message.
  int Count(const std::string& entry) const {
    return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
  }
  bool Has(const std::string& entry) const { return Count(entry) > 0; }
};

TEST_F(OperationTest, TwoCallersOfOnePendingUrlShareOneDownloadAndBothHearIt) {
  // Handing the pending download to the later caller only would leave the
  // first caller never hearing back.
  fake->AddReply(kItemsUrl, {.status = 200, .body = "[1,2]"});
  auto first = AD::DownloadTextAsync::Get(kItemsUrl);
  auto second = AD::DownloadTextAsync::Get(kItemsUrl);
  Record(first, "a");
  Record(second, "b");
  std::string text;
  // Takes the place of the Then that Record set on the same operation, which is why the expected
  // journal has no "b:then"; the text proves the delivery instead.
  AD::AsyncOperationExtensions::Then<std::string>(second, [&](const std::string& t) { text = t; });
  first->Create();
  second->Create();
  FramesUntil([&] { return Count("a:finally") + Count("b:finally") == 2; });
  EXPECT_EQ(Requests(), 1u);
  // The order matters as much as the content: both callers get the result before either hears its
  // Finally.
  EXPECT_EQ(journal, (Journal{"a:success", "a:then", "b:success", "a:finally", "b:finally"}));
  EXPECT_EQ(text, "[1,2]");
}

TEST_F(OperationTest, CachedResultIsReusedAfterTheDelayWithoutNetworkOrProgress) {
  fake->AddReply(kItemsUrl, {.status = 200, .body = "[1]"});
  auto first = AD::DownloadTextAsync::Get(kItemsUrl);
  Record(first, "a");
  first->Create();
  FramesUntil([&] { return Has("a:finally"); });

  auto again = AD::DownloadTextAsync::Get(kItemsUrl);
  Record(again, "b");
  std::vector<float> progress;
  again->OnProgressUpdate([&](float p) { progress.push_back(p); });
  // With frames of 0.25 s, one frame is short of the 0.5 s delay, and the three after it bring the
  // total to 1 s, well past it.
  again->SetDelay(0.5f)->Create();
  EXPECT_FALSE(Has("b:success")) << "never inside Create";
  Frames(1);
  EXPECT_FALSE(Has("b:success")) << "not before the delay";
  Frames(3);
  EXPECT_EQ(Requests(), 1u);
  EXPECT_TRUE(Has("b:success") && Has("b:then") && Has("b:finally"));
  // "cached" stands for a disk copy that has been written, not for a result reused from memory,
  // and no copy was asked for here.
  EXPECT_FALSE(Has("b:cached"));
  EXPECT_TRUE(progress.empty());
}

TEST_F(OperationTest, ScopesDecideBetweenReusingJoiningAndDownloadingAgain) {
  fake->AddReply(kItemsUrl, {.status = 200, .body = "v", .delayFrames = 3});

  // A transient download always goes out, and its result is kept...
  auto transient = AD::DownloadTextAsync::Get(kItemsUrl);
  Record(transient, "t");
  transient->AsTransient()->Create();
  FramesUntil([&] { return Has("t:finally"); });
  EXPECT_EQ(Requests(), 1u);

  // ...so a cached one reuses it,
  auto cached = AD::DownloadTextAsync::Get(kItemsUrl);
  Record(cached, "c");
  cached->Create();
  FramesUntil([&] { return Has("c:finally"); });
  EXPECT_EQ(Requests(), 1u);

  // while a single one downloads again, and a second single joins it.
  auto single = AD::DownloadTextAsync::Get(kItemsUrl);
  auto joiner = AD::DownloadTextAsync::Get(kItemsUrl);
  Record(single, "s");
  Record(joiner, "j");
  single->AsSingle()->Create();
  joiner->AsSingle()->Create();
  FramesUntil([&] { return Has("s:finally") && Has("j:finally"); });
  // One request came from the transient download and one is shared by the two singles. A total of
  // 1 would mean a single took the kept result, and 3 that the second single did not join.
  EXPECT_EQ(Requests(), 2u);
}

TEST_F(OperationTest, FailedAttemptsAreRetriedWithGrowingPausesThenReported) {
  // No scripted reply: the host cannot be reached.
  auto op = AD::DownloadTextAsync::Get(kItemsUrl);
  Record(op, "a");
  // The number counts the attempts after the first, so 2 allows three requests in all.
  op->RetryIfFails(2)->Create();
  std::vector<float> sentAt;
  // The condition runs between frames, so each new request is stamped with the engine time of the
  // frame in which it is first seen.
  FramesUntil([&] {
    while (sentAt.size() < Requests()) sentAt.push_back(engine::Time::time());
    return Has("a:finally");
  });
  ASSERT_EQ(sentAt.size(), 3u);
  // Lower bounds only, because a request goes out on a frame and may come somewhat later than the
  // pause of 1 s, then 2 s.
  EXPECT_GE(sentAt[1] - sentAt[0], 1.0f);
  EXPECT_GE(sentAt[2] - sentAt[1], 2.0f);
  // Each retry is announced on its own, but the error reaches Catch once, after the last attempt.
  EXPECT_EQ(journal, (Journal{"a:retry", "a:retry", "a:catch " + kItemsUrl + "\nCannot connect to destination host",
                              "a:failure", "a:finally"}));
}

TEST_F(OperationTest, ServerErrorThenSuccessDeliversOneRetryThenTheResult) {
  fake->AddReply(kItemsUrl, {.status = 500, .body = "oops"});
  fake->AddReply(kItemsUrl, {.status = 200, .body = "ok"});
  auto op = AD::DownloadTextAsync::Get(kItemsUrl);
  Record(op, "a");
  std::string text;
  AD::AsyncOperationExtensions::Then<std::string>(op, [&](const std::string& t) { text = t; });
  // One of the three allowed retries is used; the success ends the operation and the other two are
  // never sent.
  op->RetryIfFails(3)->Create();
  FramesUntil([&] { return Has("a:finally"); });
  EXPECT_EQ(Requests(), 2u);
  EXPECT_EQ(Count("a:retry"), 1);
  EXPECT_EQ(text, "ok");
  EXPECT_FALSE(Has("a:failure"));
}

TEST_F(OperationTest, TruncatedBodyIsAFailureNotAResult) {
  // The status is 200 and part of the body has arrived, so only the transfer failure tells this
  // reply from a good one. Judging by status alone would deliver "[1,2,3" as the result.
  fake->AddReply(kItemsUrl, {.status = 200, .body = "[1,2,3", .failure = engine::TransferFailure::ReceiveFailed});
  auto op = AD::DownloadTextAsync::Get(kItemsUrl);
  Record(op, "a");
  op->Create();
  FramesUntil([&] { return Has("a:finally"); });
  EXPECT_TRUE(Has("a:catch " + kItemsUrl + "\nFailed to receive data"));
  EXPECT_FALSE(Has("a:then"));
}

TEST_F(OperationTest, ProgressStartsInsideCreateAndReachesOneBeforeSuccess) {
  fake->AddReply(kItemsUrl, {.status = 200, .body = std::string(400, 'x'), .bodyChunks = 4});
  auto op = AD::DownloadTextAsync::Get(kItemsUrl);
  Record(op, "a");
  std::vector<float> progress;
  op->OnProgressUpdate([&](float p) {
    progress.push_back(p);
    journal.push_back("progress");
  });
  op->Create();
  // Checked before any frame has run, so the single 0 can only come from Create itself.
  ASSERT_EQ(progress, std::vector<float>{0.0f});
  FramesUntil([&] { return Has("a:finally"); });
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_GT(progress.size(), 3u) << "partial progress is reported";
  EXPECT_EQ(progress.back(), 1.0f);
  EXPECT_LT(std::find(journal.begin(), journal.end(), "progress") - journal.begin(),
            std::find(journal.begin(), journal.end(), "a:success") - journal.begin());
}

// The game's set ends an attempt that made no progress for the period, rounded
// up to whole seconds, as a cancellation without retry.
TEST_F(OperationTest, GameSetTimeOutCancelsAStalledAttemptAfterWholeSeconds) {
  // Both periods must give the same timing, since 2.5 s is rounded up to 3 s. Nothing is delivered
  // in the first 12 frames, and the cancellation falls within the next 4.
  for (double period : {3.0, 2.5}) {
    SCOPED_TRACE(period);
    AD::ResetForTests();
    journal.clear();
    // The transport's request list keeps growing across the loop, so each period needs its own URL
    // for the count below to see only its own requests.
    const std::string url = kItemsUrl + "?p=" + std::to_string(period);
    fake->AddReply(url, {.hang = true});
    auto op = AD::DownloadTextAsync::Get(url);
    Record(op, "a");
    op->SetTimeOut(engine::TimeSpan::FromSeconds(period))->RetryIfFails(2)->Create();
    Seconds(3.0f);
    EXPECT_TRUE(journal.empty());
    Seconds(1.0f);
    EXPECT_EQ(journal, (Journal{"a:cancelled", "a:finally"}));
    // Ten more seconds, longer than the retry pauses of 1 s and 2 s, so a retry wrongly started by
    // the time-out would show up in the count.
    Frames(40);
    EXPECT_EQ(std::count_if(fake->requests().begin(), fake->requests().end(),
                            [&](const engine::HttpTransferRequest& r) { return r.url == url; }),
              1);
  }
}

// The in-house set treats a stalled attempt as failed, so it is retried and
// its caller hears of it (the game's asset handler gets no word of a cancel).
TEST_F(OperationTest, InHouseSetTimeOutFailsTheAttemptAndRetries) {
  // One scripted reply serves both attempts, so the retry hangs as well and two transfers end up
  // aborted.
  fake->AddReply(kItemsUrl, {.hang = true});
  auto op = AD::GitHub::DownloadTextAsync::Get(kItemsUrl);
  Record(op, "a");
  op->SetTimeOut(engine::TimeSpan::FromSeconds(3))->RetryIfFails(1)->Create();
  FramesUntil([&] { return Has("a:finally"); });
  EXPECT_EQ(Requests(), 2u);
  EXPECT_EQ(journal, (Journal{"a:retry", "a:catch " + kItemsUrl + "\nRequest timeout", "a:failure", "a:finally"}));
  EXPECT_EQ(fake->cancelledCount(), 2);
}

TEST_F(OperationTest, CancelDeadlineCountsWholeSecondsFromTheFirstAttempt) {
  fake->AddReply(kItemsUrl, {.hang = true});
  auto op = AD::DownloadTextAsync::Get(kItemsUrl);
  Record(op, "a");
  op->CancelAfter(engine::TimeSpan::FromSeconds(2.7))->Create();
  Seconds(2.0f);
  EXPECT_TRUE(journal.empty());
  // Three more frames reach 2.75 s and the operation must be cancelled by then, so 2.7 s is not
  // rounded up to 3 s as the time-out of the game's set would be.
  Seconds(0.75f);
  EXPECT_EQ(journal, (Journal{"a:cancelled", "a:finally"}));
  EXPECT_EQ(fake->cancelledCount(), 1) << "the request is aborted";
}

TEST_F(OperationTest, CancelDuringTheDelayMakesNoRequest) {
  auto op = AD::DownloadTextAsync::Get(kItemsUrl);
  Record(op, "a");
  op->SetDelay(5)->Create();
  Frames(2);
  op->Cancel();
  // No frame runs between Cancel and this check: the cancellation is delivered inside the call.
  EXPECT_EQ(journal, (Journal{"a:cancelled", "a:finally"}));
  // Runs well past the 5 s delay, when the request would have gone out, and shows that nothing is
  // delivered a second time.
  Seconds(8);
  EXPECT_EQ(Requests(), 0u);
  EXPECT_EQ(journal.size(), 2u);
}

TEST_F(OperationTest, CancelIsRefusedWhenThereIsNothingToCancel) {
  fake->AddReply(kItemsUrl, {.status = 200, .body = "x", .delayFrames = 2});
  auto notCreated = AD::DownloadTextAsync::Get(kItemsUrl);
  notCreated->Cancel();
  auto running = AD::DownloadTextAsync::Get(kItemsUrl);
  auto joined = AD::DownloadTextAsync::Get(kItemsUrl);
  Record(running, "r");
  running->Create();
  joined->Create();
  // An operation that joined another's download cannot cancel it; the one it joined must still
  // finish normally.
  joined->Cancel();
  FramesUntil([&] { return Has("r:finally"); });
  running->Cancel();
  auto inHouse = AD::GitHub::DownloadTextAsync::Get(kItemsUrl);
  inHouse->Cancel();

  // One refusal each for the operation never created, the joined one, the finished one and the
  // in-house one never created.
  EXPECT_EQ(log().Count(engine::LogType::Error), 4u);
  EXPECT_TRUE(log().Contains(engine::LogType::Error,
                             "Can't cancel webrequest which is already finished executing or hasn't started yet"));
  EXPECT_TRUE(log().Contains(engine::LogType::Error,
                             "Can't cancel web request which is already finished executing or hasn't started yet"));
  EXPECT_FALSE(Has("r:cancelled"));
}

TEST_F(OperationTest, LowerPrioritiesGoFirstAndUnprioritisedOperationsWaitForAll) {
  const std::string a = "https://cdn.example/a.json", b = "https://cdn.example/b.json",
                    c = "https://cdn.example/c.json";
  for (const auto& url : {a, b, c}) fake->AddReply(url, {.status = 200, .body = url, .delayFrames = 3});
  auto opA = AD::DownloadTextAsync::Get(a);
  auto opB = AD::DownloadTextAsync::Get(b);
  auto opC = AD::DownloadTextAsync::Get(c);
  Record(opA, "a");
  Record(opB, "b");
  Record(opC, "c");
  opA->SetPriority(1)->Create();
  opB->SetPriority(0)->Create();
  // Without SetPriority the value is -1, yet it does not count as lower than 0: this operation
  // goes last.
  opC->Create();
  std::vector<std::string> order;
  FramesUntil([&] {
    for (size_t i = order.size(); i < Requests(); ++i) order.push_back(fake->requests()[i].url);
    if (order.size() == 2) {
      EXPECT_TRUE(Has("b:finally")) << "A waits for B";
    }
    if (order.size() == 3) {
      EXPECT_TRUE(Has("a:finally")) << "C waits for A";
    }
    return Has("c:finally");
  });
  // A was created first but B is sent first, so the choice is not made inside A's Create.
  EXPECT_EQ(order, (std::vector<std::string>{b, a, c}));
}

TEST_F(OperationTest, DisposedOperationHearsNothingAndIsNoLongerJoined) {
  fake->AddReply(kItemsUrl, {.status = 200, .body = "x", .delayFrames = 4});
  auto disposed = AD::DownloadTextAsync::Get(kItemsUrl);
  Record(disposed, "d");
  disposed->Create();
  Frames(2);
  // The reply takes 4 frames, so after 2 the download is still pending. The later caller must
  // therefore send its own request, making two.
  disposed->Dispose();
  auto later = AD::DownloadTextAsync::Get(kItemsUrl);
  Record(later, "l");
  later->Create();
  FramesUntil([&] { return Has("l:finally"); });
  // Leaves time for the disposed download's reply to come in, so a late delivery to "d" would
  // spoil the journal.
  Frames(10);
  EXPECT_EQ(Requests(), 2u);
  EXPECT_EQ(journal, (Journal{"l:success", "l:then", "l:finally"}));
}

TEST_F(OperationTest, SecondCreateIsRefusedAndAThrowingContinuationStopsNoOne) {
  fake->AddReply(kItemsUrl, {.status = 200, .body = "x", .delayFrames = 2});
  auto first = AD::DownloadTextAsync::Get(kItemsUrl);
  auto second = AD::DownloadTextAsync::Get(kItemsUrl);
  Record(second, "b");
  // The first operation owns the download and hears the result before the one that joined it, so
  // an escaping exception would cost both its own Finally and the second caller's result.
  first->Then([](const std::any&) { throw std::runtime_error("caller bug"); });
  first->Finally([&] { journal.push_back("a:finally"); });
  first->Create();
  first->Create();
  second->Create();
  FramesUntil([&] { return Has("a:finally") && Has("b:finally"); });
  EXPECT_TRUE(log().Contains(engine::LogType::Error, "Already started webRequest on current instance"));
  EXPECT_TRUE(log().Contains(engine::LogType::Exception, "caller bug"));
  EXPECT_TRUE(Has("b:then"));
  EXPECT_EQ(Requests(), 1u);
}

TEST_F(OperationTest, TypedThenOfAnotherTypeIsLoggedNotDelivered) {
  fake->AddReply(kItemsUrl, {.status = 200, .body = "x"});
  auto op = AD::DownloadTextAsync::Get(kItemsUrl);
  bool called = false;
  AD::AsyncOperationExtensions::Then<AD::Texture>(op, [&](const AD::Texture&) { called = true; });
  op->Finally([&] { journal.push_back("finally"); });
  op->Create();
  // Record is not used here, so the Finally above is the only writer and the first entry means the
  // operation has ended.
  FramesUntil([&] { return !journal.empty(); });
  EXPECT_FALSE(called);
  EXPECT_EQ(log().Count(engine::LogType::Exception), 1u);
}

}  // namespace
