// Web requests against the scripted transport: every frame is one poll, so
// these tests pin down exactly when a request finishes and what it reports.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/net/HttpService.h"
#include "engine/net/WebRequest.h"
#include "support/EngineTest.h"
#include "support/FileContents.h"

using namespace engine;

namespace {

const std::string kUrl = "https://api.example/items";

// Replaces the network with a scripted transport: a test registers replies by address, sends, and
// then steps frames. Nothing moves on real time, so the number of steps decides what has arrived.
class WebRequestTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    http_ = &HttpService::Install(engine());
    // Set for the transport installed here. Tests that put in another service or transport use the
    // reference they get then, not this pointer.
    fake_ = &http_->UseFakeTransport();
  }

  // The reply is registered before the request goes out, and the operation is kept in lastOp_ for
  // tests that need its callbacks or progress.
  std::shared_ptr<WebRequest> SendGet(FakeHttpReply reply) {
    fake_->AddReply(kUrl, std::move(reply));
    auto r = WebRequest::Get(kUrl);
    lastOp_ = r->SendWebRequest();
    return r;
  }

  HttpService* http_ = nullptr;
  std::shared_ptr<WebRequestAsyncOperation> lastOp_;
  FakeHttpTransport* fake_ = nullptr;
};

// --- Outcome mapping ---------------------------------------------------------

struct OutcomeCase {
  const char* name;
  FakeHttpReply reply;
  WebRequestResult result;
  std::int64_t responseCode;
  std::string error;
  std::string body;
};

// The table tells three groups apart. A reply below 400 is a success, even a 302 that was not
// followed; an error status is a protocol error; a broken transfer is a connection error, or a
// data processing error when storing failed. A status or body that had already arrived stays
// readable after a failure.
TEST_F(WebRequestTest, MapsEveryKindOfEndingToResultCodeAndErrorText) {
  // Builds a reply that breaks off with the given failure. Status 0 stands for a failure before
  // any status line came.
  auto failing = [](TransferFailure f, std::int64_t status = 0, std::string body = {}) {
    FakeHttpReply r;
    r.status = status;
    r.failure = f;
    r.body = std::move(body);
    return r;
  };
  const OutcomeCase cases[] = {
      {"200", {.status = 200, .body = "ok"}, WebRequestResult::Success, 200, "", "ok"},
      {"204 empty", {.status = 204}, WebRequestResult::Success, 204, "", ""},
      {"302 not followed is still a reply", {.status = 302}, WebRequestResult::Success, 302, "", ""},
      {"404 keeps its body",
       {.status = 404, .body = "{\"e\":1}"},
       WebRequestResult::ProtocolError,
       404,
       "HTTP/1.1 404 Not Found",
       "{\"e\":1}"},
      {"500",
       {.status = 500, .body = "boom"},
       WebRequestResult::ProtocolError,
       500,
       "HTTP/1.1 500 Internal Server Error",
       "boom"},
      {"unknown status", {.status = 599}, WebRequestResult::ProtocolError, 599, "HTTP/1.1 599", ""},
      {"refused", failing(TransferFailure::CannotConnect), WebRequestResult::ConnectionError, 0,
       "Cannot connect to destination host", ""},
      {"no such host", failing(TransferFailure::CannotResolveHost), WebRequestResult::ConnectionError, 0,
       "Cannot resolve destination host", ""},
      {"tls", failing(TransferFailure::SslFailure), WebRequestResult::ConnectionError, 0,
       "Unable to complete SSL connection", ""},
      {"redirect limit", failing(TransferFailure::TooManyRedirects, 302), WebRequestResult::ConnectionError, 302,
       "Redirect limit exceeded", ""},
      {"dropped mid-body", failing(TransferFailure::ReceiveFailed, 200, "part"), WebRequestResult::ConnectionError, 200,
       "Failed to receive data", "part"},
      {"write refused", failing(TransferFailure::WriteFailed, 200), WebRequestResult::DataProcessingError, 200,
       "Failed to write data", ""},
      {"unknown", failing(TransferFailure::Unknown), WebRequestResult::ConnectionError, 0, "Unknown Error", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one address, so an earlier reply must not be left to answer the next one.
    fake_->ClearReplies();
    auto r = SendGet(c.reply);
    // These replies have no delay and come in one piece, so a single poll ends the request.
    Step();
    ASSERT_TRUE(r->isDone());
    EXPECT_EQ(r->result(), c.result);
    EXPECT_EQ(r->responseCode(), c.responseCode);
    EXPECT_EQ(r->error(), c.error);
    EXPECT_EQ(r->downloadHandler()->text(), c.body);
    // Exactly one of the two old-style flags is set for a failure, and neither for a success. Data
    // processing errors count as network errors.
    EXPECT_EQ(r->isHttpError(), c.result == WebRequestResult::ProtocolError);
    EXPECT_EQ(r->isNetworkError(),
              c.result == WebRequestResult::ConnectionError || c.result == WebRequestResult::DataProcessingError);
  }
}

// Pins the numeric values, so reordering the enum fails here even if the rest still compiles.
TEST_F(WebRequestTest, ResultNamesNumbersAndStatusTextsAreFixed) {
  EXPECT_EQ(static_cast<int>(WebRequestResult::InProgress), 0);
  EXPECT_EQ(static_cast<int>(WebRequestResult::Success), 1);
  EXPECT_EQ(static_cast<int>(WebRequestResult::ConnectionError), 2);
  EXPECT_EQ(static_cast<int>(WebRequestResult::ProtocolError), 3);
  EXPECT_EQ(static_cast<int>(WebRequestResult::DataProcessingError), 4);
  EXPECT_STREQ(ToString(WebRequestResult::ProtocolError), "ProtocolError");
  EXPECT_EQ(HttpStatusText(401), "Unauthorized");
}

// --- When things happen --------------------------------------------------------

TEST_F(WebRequestTest, FinishesAndCallsBackOnlyInsideTheFramePoll) {
  // The first two polls use up the delay and the third brings the reply.
  fake_->AddReply(kUrl, {.status = 200, .body = "x", .delayFrames = 2});
  auto r = WebRequest::Get(kUrl);
  int calls = 0;
  auto op = r->SendWebRequest();
  op->OnCompleted([&](AsyncOperation& done) {
    ++calls;
    EXPECT_TRUE(r->isDone()) << "the request reads as done inside its callback";
    // The callback gets the very operation that SendWebRequest returned.
    EXPECT_EQ(&done, op.get());
  });
  EXPECT_FALSE(r->isDone());
  EXPECT_EQ(r->result(), WebRequestResult::InProgress);
  EXPECT_EQ(op->webRequest(), r);

  // The fourth entry checks that a finished request stays finished on later frames, and the count
  // below that it does not report again.
  const bool doneAfter[] = {false, false, true, true};  // two frames of delay, then the reply
  for (bool expected : doneAfter) {
    Step();
    EXPECT_EQ(r->isDone(), expected) << "frame " << engine().frameCount();
    EXPECT_EQ(op->isDone(), expected);
  }
  EXPECT_EQ(calls, 1);

  int late = 0;
  op->OnCompleted([&](AsyncOperation&) { ++late; });
  EXPECT_EQ(late, 1) << "a callback added after the end runs at once";
}

// A request that cannot start is not reported from inside SendWebRequest. The caller still gets an
// operation to attach a callback to, and hears of the failure at the next poll, as with any other
// ending.
TEST_F(WebRequestTest, FailuresFoundWhileSendingAreStillReportedByThePoll) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<WebRequest>()> make;
    WebRequestResult result;
    std::string error;
  };
  const auto tempDir = std::filesystem::temp_directory_path();
  const Case cases[] = {
      {"aborted before sending",
       [] {
         auto r = WebRequest::Get(kUrl);
         r->Abort();
         return r;
       },
       WebRequestResult::ConnectionError, "Request aborted"},
      {"download file cannot be created",
       [&] {
         auto r = WebRequest::Get(kUrl);
         // A regular file where a folder should be.
         const auto blocker = tempDir / "tarvello_net_blocker";
         std::ofstream(blocker) << "x";
         // The target lies below a regular file, so its folder cannot be created and opening the
         // download fails.
         r->set_downloadHandler(std::make_shared<DownloadHandlerFile>((blocker / "out.bin").string()));
         return r;
       },
       WebRequestResult::DataProcessingError, "Failed to write data"},
  };
  // A good reply is waiting, so a request that did slip through would succeed and be caught by the
  // checks.
  fake_->AddReply(kUrl, {.status = 200});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = c.make();
    int calls = 0;
    r->SendWebRequest()->OnCompleted([&](AsyncOperation&) { ++calls; });
    EXPECT_FALSE(r->isDone());
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_TRUE(r->isDone());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(r->result(), c.result);
    EXPECT_EQ(r->error(), c.error);
    // No reply was ever received, so there is no status to report.
    EXPECT_EQ(r->responseCode(), 0);
  }
  EXPECT_TRUE(fake_->requests().empty()) << "neither request may reach the network";
  std::filesystem::remove(tempDir / "tarvello_net_blocker");
}

TEST_F(WebRequestTest, WithoutATransportRequestsFailToConnect) {
  // With no transport at all, sending must still work and end in an ordinary failure at the poll.
  http_->SetTransport(nullptr);
  auto r = WebRequest::Get(kUrl);
  r->SendWebRequest();
  Step();
  EXPECT_EQ(r->result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(r->responseCode(), 0);
}

TEST_F(WebRequestTest, SendingNeedsTheServiceAndHappensOnce) {
  auto r = WebRequest::Get(kUrl);
  // The request was created while the service existed; what counts is whether there is one at the
  // moment of sending.
  engine().RemoveService<HttpService>();
  EXPECT_THROW(r->SendWebRequest(), std::logic_error);
  // A failed attempt does not use the request up: the same object is sent successfully further
  // down.
  EXPECT_FALSE(r->isSent());
  std::string reason;
  // Reports the same problem as a null result and a reason instead of an exception.
  EXPECT_EQ(r->TrySendWebRequest(reason), nullptr);
  EXPECT_NE(reason.find("no HttpService"), std::string::npos) << reason;

  // The pointer from SetUp belonged to the removed service, so it is replaced, and the reply is
  // given to the new fake transport.
  http_ = &HttpService::Install(engine());
  http_->UseFakeTransport().AddReply(kUrl, {});
  reason.clear();
  EXPECT_NE(r->TrySendWebRequest(reason), nullptr);
  EXPECT_TRUE(reason.empty());
  EXPECT_EQ(r->TrySendWebRequest(reason), nullptr) << "sent once only";
  EXPECT_FALSE(reason.empty());
  EXPECT_THROW(r->SendWebRequest(), std::logic_error);
  // Address and headers are frozen once the request is sent; changing them then is a logic error,
  // not a silent no-op.
  EXPECT_THROW(r->set_url("https://other.example/"), std::logic_error);
  EXPECT_THROW(r->SetRequestHeader("X-A", "1"), std::logic_error);
  Step();
  EXPECT_EQ(r->result(), WebRequestResult::Success) << "the service installed again still polls";
}

TEST_F(WebRequestTest, CallbacksSeeEveryRequestOfTheFrameDoneAndCanThrowOrSendMore) {
  // Takes in the exception logged by the poll, so the test can look for its text.
  LogCapture log;
  fake_->AddReply("https://a.example/", {.body = "a"});
  fake_->AddReply("https://b.example/", {.body = "b"});
  fake_->AddReply("https://c.example/", {.body = "c"});
  auto a = WebRequest::Get("https://a.example/");
  auto b = WebRequest::Get("https://b.example/");
  // Declared outside the callback so that the request sent from within it can still be examined
  // afterwards.
  std::shared_ptr<WebRequest> c;
  bool aSawBDone = false, bRan = false;
  // The poll marks all requests that ended as done before it runs the first callback, which is why
  // a's callback can already see b finished.
  a->SendWebRequest()->OnCompleted([&](AsyncOperation&) {
    aSawBDone = b->isDone();
    c = WebRequest::Get("https://c.example/");
    c->SendWebRequest();
    // Thrown last, after the new request is sent: the poll must log it, go on to b's callback and
    // keep c in flight.
    throw std::runtime_error("handler fault");
  });
  b->SendWebRequest()->OnCompleted([&](AsyncOperation&) { bRan = true; });

  Step();
  EXPECT_TRUE(aSawBDone) << "both ended in this frame, so both read as done in either callback";
  EXPECT_TRUE(bRan) << "a throwing callback must not keep the next request from reporting";
  EXPECT_TRUE(log.Contains(LogType::Exception, "handler fault"));
  ASSERT_TRUE(c);
  EXPECT_FALSE(c->isDone()) << "a request sent from a callback reports on a later frame";
  Step();
  EXPECT_EQ(c->downloadHandler()->text(), "c");
}

TEST_F(WebRequestTest, ADroppedRequestStillReportsToItsCallback) {
  fake_->AddReply(kUrl, {.body = "kept"});
  std::string seen;
  // Request and operation are temporaries that nobody holds after this statement, so the service
  // has to keep both alive until the callback has run.
  WebRequest::Get(kUrl)->SendWebRequest()->OnCompleted([&](AsyncOperation& op) {
    // The operation leads back to its request, which is how a callback reads a reply without
    // having captured the request.
    seen = static_cast<WebRequestAsyncOperation&>(op).webRequest()->downloadHandler()->text();
  });
  Step();
  EXPECT_EQ(seen, "kept");
  // After reporting, the service lets go of the request as well.
  EXPECT_EQ(http_->inFlightCount(), 0u);
}

// --- Waits on the wall clock ----------------------------------------------------

// A transfer under way is a wait on the wall clock. Asked between frames, the
// service takes in what arrived, so a reply that came ends the wait at once;
// the request still reads as done, and its callback runs, in the next
// frame's poll.
TEST_F(WebRequestTest, ATransferUnderWayWaitsOnTheWallClockUntilItsReplyCame) {
  // Asking Pending() is not a passive look: it lets the service take in what has arrived. The
  // number and order of the calls below are therefore part of the test.
  WallClockWaits& waits = engine().wallClockWaits();
  EXPECT_FALSE(waits.Pending());
  auto hanging = SendGet({.hang = true});
  EXPECT_TRUE(waits.Pending());
  EXPECT_TRUE(waits.Pending()) << "looking again brings nothing that never comes";
  hanging->Abort();
  EXPECT_FALSE(waits.Pending()) << "an aborted request waits for nothing";
  // Lets the aborted request report, so only the next one is left in flight.
  Step();

  // The delay of one is used up by the first Pending() and the reply is taken in by the second,
  // all without a frame.
  fake_->AddReply("https://other.example/", {.status = 200, .body = "x", .delayFrames = 1});
  auto r = WebRequest::Get("https://other.example/");
  int calls = 0;
  r->SendWebRequest()->OnCompleted([&](AsyncOperation&) { ++calls; });
  EXPECT_TRUE(waits.Pending()) << "nothing had arrived at the first look";
  EXPECT_FALSE(waits.Pending()) << "the reply had come by the second";
  // The data is in, but the state visible to the game changes only in a frame's poll.
  EXPECT_FALSE(r->isDone());
  EXPECT_EQ(calls, 0);
  Step();
  EXPECT_TRUE(r->isDone());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(r->result(), WebRequestResult::Success);
  EXPECT_EQ(r->downloadHandler()->text(), "x");

  auto refused = WebRequest::Get("ftp://files.example/");
  refused->SendWebRequest();
  // The refused request is unfinished until the next step, yet it must not hold anyone up, because
  // nothing can arrive for it.
  EXPECT_FALSE(waits.Pending()) << "a request that fails before it is sent waits for nothing";
  Step();
  EXPECT_TRUE(refused->isDone());
}

// --- Abort --------------------------------------------------------------------

TEST_F(WebRequestTest, AbortStopsTheTransferAndReportsAtTheNextPoll) {
  auto r = SendGet({.hang = true});
  int calls = 0;
  lastOp_->OnCompleted([&](AsyncOperation&) { ++calls; });
  // A second, independent request keeps running.
  fake_->AddReply("https://other.example/", {.delayFrames = 5});
  auto other = WebRequest::Get("https://other.example/");
  other->SendWebRequest();
  // With a delay of 5 the other reply comes on its sixth poll. Three steps here and one after the
  // abort leave it unfinished, and the three further down complete it.
  Step(3);
  r->Abort();
  // The transport is told at once, while the request itself ends at the next poll.
  EXPECT_EQ(fake_->cancelledCount(), 1);
  EXPECT_FALSE(r->isDone());
  Step();
  EXPECT_TRUE(r->isDone());
  EXPECT_EQ(r->result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(r->error(), "Request aborted");
  EXPECT_EQ(r->responseCode(), 0);
  EXPECT_FALSE(other->isDone());

  r->Abort();  // after the end: nothing changes
  EXPECT_EQ(r->error(), "Request aborted");
  Step(3);
  EXPECT_EQ(other->result(), WebRequestResult::Success);
  // Aborting a finished request must not turn its success into a failure.
  other->Abort();
  EXPECT_EQ(other->result(), WebRequestResult::Success);
  EXPECT_EQ(calls, 1);
}

TEST_F(WebRequestTest, ReplacingTheTransportAbortsWhatWasInFlight) {
  auto r = SendGet({.hang = true});
  Step();
  // A hanging request could never end by itself once its transport is gone, so replacing the
  // transport has to abort it; the next poll reports that.
  http_->UseFakeTransport();
  Step();
  EXPECT_EQ(r->error(), "Request aborted");
}

// --- Progress -------------------------------------------------------------------

TEST_F(WebRequestTest, DownloadProgressFollowsTheBodyAndEndsAtOne) {
  // 400 bytes in 4 chunks bring 100 bytes per step, so progress goes 0.25, 0.5, 0.75 and then 1
  // with the last chunk.
  auto r = SendGet({.body = std::string(400, 'x'), .bodyChunks = 4});
  auto& op = *lastOp_;
  EXPECT_EQ(r->downloadProgress(), 0.0f);
  const float expected[] = {0.25f, 0.5f, 0.75f};
  for (float p : expected) {
    Step();
    EXPECT_FLOAT_EQ(r->downloadProgress(), p);
    EXPECT_FLOAT_EQ(op.progress(), p);
    // The quarters are exact in a float, so the product converts to 100, 200 and 300 without a
    // rounding error.
    EXPECT_EQ(r->downloadedBytes(), static_cast<std::uint64_t>(p * 400));
  }
  Step();
  EXPECT_TRUE(r->isDone());
  EXPECT_EQ(r->downloadProgress(), 1.0f);
}

TEST_F(WebRequestTest, ProgressOfAReplyWithoutLengthKeepsMovingBelowOne) {
  // 4 MiB in 8 chunks of 512 KiB. Without a length the true fraction is unknown, so the value may
  // only creep upwards, and 1.0 is reserved for the end.
  auto r = SendGet({.body = std::string(4 << 20, 'x'), .bodyChunks = 8, .sendContentLength = false});
  float last = r->downloadProgress();
  // Seven of the eight chunks; the step after the loop brings the last one and ends the request.
  for (int i = 0; i < 7; ++i) {
    Step();
    ASSERT_FALSE(r->isDone());
    EXPECT_GT(r->downloadProgress(), last) << "a stall watcher must see every new byte as progress";
    EXPECT_LT(r->downloadProgress(), 1.0f);
    last = r->downloadProgress();
  }
  Step();
  EXPECT_EQ(r->downloadProgress(), 1.0f);
}

TEST_F(WebRequestTest, UploadProgressIsZeroUntilSentAndOneWhenDone) {
  fake_->AddReply(kUrl, {.delayFrames = 1});
  auto r = WebRequest::Post(kUrl, std::string_view("payload"), "text/plain");
  EXPECT_EQ(r->uploadProgress(), 0.0f);
  r->SendWebRequest();
  Step(2);
  EXPECT_TRUE(r->isDone());
  EXPECT_EQ(r->uploadProgress(), 1.0f);
  // "payload" is 7 bytes.
  EXPECT_EQ(r->uploadedBytes(), 7u);
}

// --- Time-outs (on the engine's manual clock) -------------------------------------

TEST_F(WebRequestTest, DefaultTimeOutEndsARequestThatMakesNoProgress) {
  auto r = SendGet({.hang = true});
  // Two separate limits go out with each request: one for the time without any progress, one for
  // the time as a whole.
  EXPECT_EQ(fake_->requests().back().stallTimeoutSeconds, HttpService::kDefaultTimeoutSeconds);
  EXPECT_EQ(fake_->requests().back().totalTimeoutSeconds, HttpService::kDefaultBounds.seconds);
  // 29 s is still below the default of 30 s; the two further steps bring it to 31 s and over the
  // limit.
  Step(29, 1.0f);
  EXPECT_FALSE(r->isDone());
  Step(2, 1.0f);
  ASSERT_TRUE(r->isDone());
  EXPECT_EQ(r->result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(r->error(), "Request timeout");
  EXPECT_EQ(r->responseCode(), 0);
}

TEST_F(WebRequestTest, DefaultTimeOutDoesNotEndASlowDownloadThatKeepsArriving) {
  // 40 chunks, one per frame of 1 s: longer than the 30 s default in total.
  auto r = SendGet({.body = std::string(40, 'x'), .bodyChunks = 40});
  // Each frame brings a byte and so restarts the stall time. 45 frames are enough for the 40
  // chunks, with a few to spare.
  Step(45, 1.0f);
  EXPECT_EQ(r->result(), WebRequestResult::Success);
}

TEST_F(WebRequestTest, OwnTimeOutLimitsTheWholeRequest) {
  fake_->AddReply(kUrl, {.body = std::string(40, 'x'), .bodyChunks = 40});
  auto r = WebRequest::Get(kUrl);
  // Unlike the default time-out, a time set on the request counts from its start, whether or not
  // bytes keep coming.
  r->set_timeout(5);
  r->SendWebRequest();
  EXPECT_EQ(fake_->requests().back().totalTimeoutSeconds, 5);
  EXPECT_EQ(fake_->requests().back().stallTimeoutSeconds, HttpService::kDefaultTimeoutSeconds);
  // 4 s of the allowed 5 have passed, then 6 s after the next two steps, while the full body would
  // need about 40.
  Step(4, 1.0f);
  EXPECT_FALSE(r->isDone());
  Step(2, 1.0f);
  EXPECT_EQ(r->error(), "Request timeout");
  EXPECT_EQ(r->responseCode(), 200) << "the reply had begun";
}

// A server that keeps a reply alive a byte at a time must not hold a request
// for ever: without bounds of its own, a request has the service's.
TEST_F(WebRequestTest, ARequestWithoutBoundsOfItsOwnEndsAtTheDefaultTimeEvenWhileBytesKeepComing) {
  const int seconds = static_cast<int>(HttpService::kDefaultBounds.seconds);
  // One byte per 1 s frame for three times the allowed time: the stall limit never applies, so
  // only the total bound can end this request.
  auto r = SendGet({.body = std::string(static_cast<size_t>(seconds) * 3, 'x'), .bodyChunks = seconds * 3});
  // One second short of the bound, and two steps later one second past it.
  Step(seconds - 1, 1.0f);
  EXPECT_FALSE(r->isDone());
  Step(2, 1.0f);
  ASSERT_TRUE(r->isDone());
  EXPECT_EQ(r->result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(r->error(), "Request timeout");

  http_->set_defaultBounds({.seconds = 3});
  auto shorter = SendGet({.hang = true});
  Step(4, 1.0f);
  EXPECT_EQ(shorter->error(), "Request timeout");
  // An empty set of bounds brings back the built-in values, for the size as well as for the time.
  http_->set_defaultBounds({});
  EXPECT_EQ(http_->defaultBounds().seconds, HttpService::kDefaultBounds.seconds);
  EXPECT_EQ(http_->defaultBounds().bytes, HttpService::kDefaultBounds.bytes);
}

// --- Reply size ------------------------------------------------------------------------

TEST_F(WebRequestTest, AReplyOverItsBoundFailsAndKeepsNothing) {
  struct Case {
    const char* name;
    FakeHttpReply reply;
    std::uint64_t bound;
    WebRequestResult result;
    std::uint64_t received;  // bytes that reached the handler and stayed
  };
  // An announced 101 bytes is already over 100. Without a length, 100 and 200 bytes still fit
  // under 250 and the third chunk makes 300; the two chunks taken in before are then dropped too.
  // A body of exactly 100 passes.
  const Case cases[] = {
      {"announced length over the bound",
       {.body = std::string(101, 'x')},
       100,
       WebRequestResult::DataProcessingError,
       0},
      {"unannounced length over the bound, in chunks",
       {.body = std::string(300, 'x'), .bodyChunks = 3, .sendContentLength = false},
       250,
       WebRequestResult::DataProcessingError,
       0},
      {"exactly the bound", {.body = std::string(100, 'x'), .bodyChunks = 4}, 100, WebRequestResult::Success, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake_->ClearReplies();
    fake_->AddReply(kUrl, c.reply);
    auto r = WebRequest::Get(kUrl);
    r->set_maxResponseBytes(c.bound);
    r->SendWebRequest();
    // More steps than the longest case has chunks.
    Step(8);
    ASSERT_TRUE(r->isDone());
    EXPECT_EQ(r->result(), c.result);
    EXPECT_EQ(r->downloadHandler()->data().size(), c.received);
    if (c.result != WebRequestResult::Success) {
      EXPECT_EQ(r->error(), "Reply too large");
      // The detail text names the bound, so a log shows which limit was hit.
      EXPECT_NE(r->errorDetail().find(std::to_string(c.bound)), std::string::npos) << r->errorDetail();
    }
  }
}

TEST_F(WebRequestTest, EachKindOfRequestGoesOutWithItsBounds) {
  struct Case {
    const char* name;
    std::optional<WebRequestBounds> kind;
    WebRequestBounds expected;
  };
  const Case cases[] = {
      {"none given", std::nullopt, HttpService::kDefaultBounds},
      {"small reply", WebRequest::kSmallReply, WebRequest::kSmallReply},
      {"content bundle", WebRequest::kContentBundle, WebRequest::kContentBundle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake_->AddReply(kUrl, {});
    auto r = WebRequest::Get(kUrl);
    // Without a kind, set_bounds is not called at all, so the service's defaults have to be filled
    // in when the request is sent.
    if (c.kind) r->set_bounds(*c.kind);
    r->SendWebRequest();
    EXPECT_EQ(fake_->requests().back().totalTimeoutSeconds, c.expected.seconds);
    EXPECT_EQ(fake_->requests().back().maxBodyBytes, c.expected.bytes);
    // Finishes the request before the next case sends to the same address.
    Step(2);
  }
  EXPECT_LE(WebRequest::kSmallReply.seconds, 3.0) << "the start of the game waits for small replies";
}

// --- Addresses ------------------------------------------------------------------------

TEST_F(WebRequestTest, OnlyHttpAndHttpsAddressesAreFetched) {
  // Covers other schemes, a scheme in capitals, an address with no scheme and an empty one. Each
  // is refused before sending and reported at the poll.
  for (const char* url : {"file:///etc/passwd", "FILE:///etc/passwd", "ftp://files.example/items", "gopher://x/",
                          "javascript:alert(1)", "items.json", ""}) {
    SCOPED_TRACE(url);
    // A reply is ready for the address, so a request that got through would come back with a
    // readable body.
    fake_->AddReply(url, {.body = "must never be read"});
    auto r = WebRequest::Get(url);
    r->SendWebRequest();
    Step();
    ASSERT_TRUE(r->isDone());
    EXPECT_EQ(r->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(r->error(), "Unsupported protocol");
    EXPECT_TRUE(r->downloadHandler()->data().empty());
  }
  EXPECT_TRUE(fake_->requests().empty()) << "a refused address never reaches the transport";

  // The scheme is compared without regard to case when it allows an address, too.
  fake_->AddReply("HTTPS://api.example/x", {.body = "ok"});
  auto web = WebRequest::Get("HTTPS://api.example/x");
  web->SendWebRequest();
  Step(2);
  EXPECT_EQ(web->result(), WebRequestResult::Success);
  EXPECT_FALSE(fake_->requests().back().localFile);

  // GetLocalFile marks the request as local, which is what sets it apart from a Get with the same
  // file: address, refused above.
  auto local = WebRequest::GetLocalFile("/data/copy.txt");
  EXPECT_EQ(local->url(), "file:///data/copy.txt");
  local->SendWebRequest();
  EXPECT_TRUE(fake_->requests().back().localFile) << "the transport reads it as a local file";
  Step(2);
}

TEST_F(WebRequestTest, ServiceDefaultTimeOutCanBeChanged) {
  http_->set_defaultTimeoutSeconds(5);
  auto r = SendGet({.hang = true});
  // 6 s without progress against the new limit of 5.
  Step(6, 1.0f);
  EXPECT_EQ(r->error(), "Request timeout");
  // Zero does not mean "no limit" here: it restores the default.
  http_->set_defaultTimeoutSeconds(0);
  EXPECT_EQ(http_->defaultTimeoutSeconds(), HttpService::kDefaultTimeoutSeconds);
}

// --- What goes out -------------------------------------------------------------------

TEST_F(WebRequestTest, RequestGoesOutWithItsMethodHeadersAndBody) {
  // No frame is stepped in this test. It looks at what was handed to the transport inside
  // SendWebRequest, so the reply itself does not matter.
  fake_->AddReply(kUrl, {});
  struct Case {
    const char* name;
    std::function<std::shared_ptr<WebRequest>()> make;
    std::string method;
    std::string body;  // empty with hasBody false means no body at all
    bool hasBody;
    std::string contentType;
  };
  WebForm form;
  form.AddField("name", "Chef Tarv");
  // A number is written out as text: the body becomes name=Chef+Tarv&level=12.
  form.AddField("level", 12);
  const Case cases[] = {
      {"GET", [] { return WebRequest::Get(kUrl); }, "GET", "", false, ""},
      {"HEAD", [] { return WebRequest::Head(kUrl); }, "HEAD", "", false, ""},
      {"DELETE", [] { return WebRequest::Delete(kUrl); }, "DELETE", "", false, ""},
      {"POST json", [] { return WebRequest::Post(kUrl, std::string_view("{\"a\":1}"), "application/json"); }, "POST",
       "{\"a\":1}", true, "application/json"},
      {"PUT bytes",
       [] {
         return WebRequest::Put(kUrl, std::vector<std::uint8_t>{1, 2, 3});
       },
       "PUT", std::string("\x01\x02\x03"), true, "application/octet-stream"},
      {"POST form", [&] { return WebRequest::Post(kUrl, form); }, "POST", "name=Chef+Tarv&level=12", true,
       "application/x-www-form-urlencoded"},
      {"form on a GET stays a GET",
       [&] {
         auto r = WebRequest::Get(kUrl);
         // Attaching a form sets the body and the content type but leaves the method as it was.
         r->SetFormBody(form);
         return r;
       },
       "GET", "name=Chef+Tarv&level=12", true, "application/x-www-form-urlencoded"},
      {"own Content-Type header wins",
       [] {
         auto r = WebRequest::Post(kUrl, std::string_view("x"), "text/plain");
         // Replaces the type given to Post even though the name is spelled in lower case.
         r->SetRequestHeader("content-type", "application/json");
         return r;
       },
       "POST", "x", true, "application/json"},
      {"lower-case method", [] { return WebRequest::Create(kUrl, "post"); }, "POST", "", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = c.make();
    r->SendWebRequest();
    const HttpTransferRequest& sent = fake_->requests().back();
    EXPECT_EQ(sent.method, c.method);
    EXPECT_EQ(sent.hasBody, c.hasBody);
    EXPECT_EQ(std::string(sent.body.begin(), sent.body.end()), c.body);
    // Stays empty when no such header goes out, which is what the cases without a body expect.
    std::string contentType;
    for (const auto& [n, v] : sent.headers)
      if (n == "Content-Type" || n == "content-type") contentType = v;
    EXPECT_EQ(contentType, c.contentType);
  }
}

TEST_F(WebRequestTest, RequestHeadersReplaceByNameAndNeverFrameTheBody) {
  // Registered under the escaped address, because that is the one the transport is asked for: the
  // blank becomes %20 and the two bytes of the accented letter %C3%A9.
  fake_->AddReply("https://api.example/a%20b?q=%C3%A9", {});
  auto r = WebRequest::Post("https://api.example/a b?q=\xC3\xA9", std::string_view("12345"), "text/plain");
  r->SetRequestHeader("X-Token", "old");
  // Names are compared without case, so this replaces the value above. The loop below finds a
  // single header, still under its first spelling "X-Token".
  r->SetRequestHeader("x-token", "new");
  r->SetRequestHeader("Content-Length", "999");  // the game sets it; the real length must win
  r->set_redirectLimit(0);
  EXPECT_EQ(r->GetRequestHeader("X-TOKEN"), "new");
  EXPECT_THROW(r->SetRequestHeader("Bad Name", "v"), std::invalid_argument);
  // A line break inside a value would start a new header line on the wire, so it is rejected when
  // the header is set.
  EXPECT_THROW(r->SetRequestHeader("X-Injected", "v\r\nHost: evil"), std::invalid_argument);
  EXPECT_THROW(r->set_method("GE T"), std::invalid_argument);
  r->SendWebRequest();

  const HttpTransferRequest& sent = fake_->requests().back();
  EXPECT_EQ(sent.url, "https://api.example/a%20b?q=%C3%A9") << "blanks and non-ASCII bytes are escaped";
  EXPECT_EQ(sent.redirectLimit, 0);
  int tokens = 0;
  for (const auto& [n, v] : sent.headers) {
    // The caller's length is left out of the list; the transport works out the real one from the
    // body.
    EXPECT_NE(n, "Content-Length");
    if (n == "X-Token") {
      ++tokens;
      EXPECT_EQ(v, "new");
    }
  }
  EXPECT_EQ(tokens, 1);
  Step();
  EXPECT_EQ(r->result(), WebRequestResult::Success);
}

// --- Reply headers ---------------------------------------------------------------------

TEST_F(WebRequestTest, ResponseHeadersAreFoundInAnyCaseAndRepeatsAreJoined) {
  auto r = SendGet(
      {.headers = {{"content-type", "application/json; charset=utf-8"}, {"Set-Cookie", "a=1"}, {"Set-Cookie", "b=2"}},
       .body = "{}"});
  Step();
  EXPECT_EQ(r->GetResponseHeader("Content-Type"), "application/json; charset=utf-8");
  // Repeated headers become one value, joined with a comma and a blank in the order they came.
  EXPECT_EQ(r->GetResponseHeader("SET-COOKIE"), "a=1, b=2");
  EXPECT_EQ(r->GetResponseHeader("X-Missing"), "");
  const ResponseHeaders& all = r->GetResponseHeaders();
  // The map itself ignores case: the reply spelled this name in lower case.
  EXPECT_EQ(all.count("Content-Type"), 1u);
  // Not scripted above: the fake transport adds the length of "{}" by itself.
  EXPECT_EQ(all.at("content-length"), "2");
}

// --- Text and forms ----------------------------------------------------------------------

TEST(WebTextTest, BodyTextIsAlwaysValidUtf8) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string text;
  };
  // The replacement character U+FFFD in UTF-8, put in wherever the input is not valid.
  const std::string bad = "\xEF\xBF\xBD";
  // A broken sequence gets one replacement for the part that could still have become a character.
  // E2 82 is a good beginning, so it is replaced once. After ED the byte A0 is not allowed, nor 90
  // after F4, so those sequences fail at their first byte and every byte gets its own replacement.
  const Case cases[] = {
      {"plain", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8D\x95", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8D\x95"},
      {"byte-order mark dropped", "\xEF\xBB\xBFhi", "hi"},
      {"lone continuation byte", "a\x80z", "a" + bad + "z"},
      {"Latin-1 byte", "caf\xE9!", "caf" + bad + "!"},
      {"overlong slash", "\xC0\xAF", bad + bad},
      {"surrogate half", "\xED\xA0\x80x", bad + bad + bad + "x"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", bad + bad + bad + bad},
      {"lead without its continuation", "\xE2\x82z", bad + "z"},
      {"cut at the end", "ok\xE2\x82", "ok" + bad},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DecodeUtf8Text(reinterpret_cast<const std::uint8_t*>(c.bytes.data()), c.bytes.size()), c.text);
  }
}

TEST(WebTextTest, FormFieldsArePercentEncoded) {
  // These characters pass unchanged. "~" is not among them and becomes %7E below.
  EXPECT_EQ(WebForm::Escape("aZ09*-._"), "aZ09*-._");
  // A blank turns into "+", so a real plus has to go out as %2B to be told apart from it.
  EXPECT_EQ(WebForm::Escape("a b&c=d+e/f?%"), "a+b%26c%3Dd%2Be%2Ff%3F%25");
  EXPECT_EQ(WebForm::Escape("\xC3\xA9~"), "%C3%A9%7E");
  WebForm form;
  EXPECT_TRUE(form.empty());
  form.AddField("k", "v 1");
  // A name may occur twice: both fields are kept, in the order they were added.
  form.AddField("k", "v&2");
  EXPECT_EQ(form.text(), "k=v+1&k=v%262");
  EXPECT_EQ(form.headers().front().second, "application/x-www-form-urlencoded");
}

// --- Download into a file ------------------------------------------------------------------

class WebRequestFileTest : public WebRequestTest {
 protected:
  // The folder carries the test's name and is emptied first, so files left by an earlier run
  // cannot influence the checks.
  void SetUp() override {
    WebRequestTest::SetUp();
    dir_ = std::filesystem::temp_directory_path() /
           ("tarvello_net_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    WebRequestTest::TearDown();
  }
  // Sends a request whose body goes to target() and counts its callbacks in completions_.
  std::shared_ptr<WebRequest> SendToFile(FakeHttpReply reply) {
    fake_->AddReply(kUrl, std::move(reply));
    auto r = WebRequest::Get(kUrl);
    r->set_downloadHandler(std::make_shared<DownloadHandlerFile>(target().string()));
    r->SendWebRequest()->OnCompleted([this](AsyncOperation&) { ++completions_; });
    return r;
  }
  // The folder "sub" is not created by the fixture, so the download has to make it.
  std::filesystem::path target() const { return dir_ / "sub" / "data.bin"; }
  // Everything in the folder: a failed download must leave no partial file behind.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    if (std::filesystem::exists(dir_))
      for (const auto& e : std::filesystem::recursive_directory_iterator(dir_))
        if (e.is_regular_file()) names.push_back(e.path().filename().string());
    return names;
  }
  std::filesystem::path dir_;
  int completions_ = 0;
};

TEST_F(WebRequestFileTest, SuccessMovesTheWholeBodyIntoPlace) {
  auto r = SendToFile({.body = "first second", .bodyChunks = 3});
  // Two of the three chunks have arrived, so data is already stored somewhere, but not under the
  // final name.
  Step(2);
  EXPECT_FALSE(std::filesystem::exists(target())) << "the target appears only when complete";
  Step();
  ASSERT_EQ(r->result(), WebRequestResult::Success);
  EXPECT_EQ(testing_support::ReadFile(target()), "first second");
  // The folder holds the target alone, so the temporary file was moved and not copied.
  EXPECT_EQ(Files(), std::vector<std::string>{"data.bin"});
  // The body went to disk, and the handler keeps no second copy in memory.
  EXPECT_TRUE(r->downloadHandler()->data().empty());
  EXPECT_TRUE(r->downloadHandler()->isDone());
}

TEST_F(WebRequestFileTest, FailureLeavesNoFileAndKeepsTheOldOne) {
  struct Case {
    const char* name;
    FakeHttpReply reply;
    bool abort;
  };
  const Case cases[] = {
      {"error status", {.status = 500, .body = "oops"}, false},
      {"dropped mid-body", {.body = "part", .failure = TransferFailure::ReceiveFailed}, false},
      {"aborted", {.body = "abcdef", .bodyChunks = 6}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fake_->ClearReplies();
    // Each case begins without a folder, so files of the case before are not counted.
    std::filesystem::remove_all(dir_);
    auto r = SendToFile(c.reply);
    // For the first two cases this step already ends the request. For the aborted one it brings
    // the first of six chunks, so there is partial data to clean up.
    Step();
    if (c.abort) {
      r->Abort();
      Step();
    }
    EXPECT_NE(r->result(), WebRequestResult::Success);
    EXPECT_TRUE(Files().empty());

    // The same failure with an earlier copy in place leaves that copy alone.
    fake_->ClearReplies();
    // An output stream does not create folders: this relies on "sub" left behind by the failed
    // download above. Only files are expected to vanish, not the folder.
    std::ofstream(target()) << "old copy";
    r = SendToFile(c.reply);
    Step();
    if (c.abort) {
      r->Abort();
      Step();
    }
    EXPECT_EQ(testing_support::ReadFile(target()), "old copy");
    EXPECT_EQ(Files(), std::vector<std::string>{"data.bin"});
  }
}

TEST_F(WebRequestFileTest, ShutdownWithADownloadInFlightCleansUpWithoutCallingBack) {
  auto r = SendToFile({.body = "abcdef", .bodyChunks = 6});
  Step();
  ASSERT_FALSE(r->isDone());
  // Destroys the engine with its services while one of six chunks is stored. The test still holds
  // the request, so its final state can be read afterwards.
  engine_.reset();
  // The request must not be left looking as if it were running, since no poll will ever finish it.
  EXPECT_TRUE(r->isDone());
  EXPECT_EQ(r->error(), "Request aborted");
  EXPECT_TRUE(Files().empty()) << "no temporary file survives the engine";
  EXPECT_EQ(completions_, 0) << "callbacks must not run into a torn-down engine";
}

}  // namespace
