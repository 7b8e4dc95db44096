// The REST runner against the scripted transport: the reply envelope for each
// kind of outcome, what goes out on the wire, time-outs, refused addresses and
// the callback that must come also when the host dies first.

#include <gtest/gtest.h>

#include <optional>

#include "RestTest.h"
#include "engine/json/JsonNode.h"

namespace {

using engine::JsonNode;
using rest_tests::RestTest;
using Vessik::Core::Api::RestApiExecutor;

// Sends requests through the REST runner with scripted replies and checks both sides: the request
// handed to the transport and the JSON envelope handed to the caller. Most tests go through one
// helper that sends, steps frames and insists on exactly one callback, never made inside the
// sending call. The envelope carries a status code, a result code, the data and, on failure, an
// error. Parsers are registered on the class and not on a runner, so a test that adds one has to
// remove it again.
const std::string kUrl = "https://accounts.example/api/v1/login";

struct Outcome {
  bool isSuccess = false;
  std::string result;
  // Counted and not just flagged, so a second callback for the same request is noticed.
  int callbacks = 0;
  // Parses the text again on each call, so tests that look at several members may keep the node.
  JsonNode envelope() const { return JsonNode::Parse(result); }
};

class RestApiExecutorTest : public RestTest {
 protected:
  // Sends one request and steps until its callback came.
  Outcome Call(std::string_view method, const std::string& url, RestApiExecutor::Headers headers, JsonNode data,
               int maxFrames = 200) {
    // Shared with the callback, because the wait can give up after its frame limit; a late
    // callback then still writes to a live object.
    auto outcome = std::make_shared<Outcome>();
    RestApiExecutor runner(host);
    runner.ExecuteApi(method, url, headers, data, [outcome](bool ok, const std::string& result) {
      outcome->isSuccess = ok;
      outcome->result = result;
      ++outcome->callbacks;
    });
    EXPECT_EQ(outcome->callbacks, 0) << "never inside ExecuteApi";
    FramesUntil([&] { return outcome->callbacks > 0; }, maxFrames);
    // A few frames more, so that a repeated callback would raise the count above one.
    Frames(3);
    EXPECT_EQ(outcome->callbacks, 1);
    return *outcome;
  }
  Outcome Post(const std::string& url = kUrl) {
    return Call("POST", url, {{"Content-Type", "application/json"}}, JsonNode::Object());
  }
  static JsonNode Body(std::string_view json) { return JsonNode::Parse(json); }
};

TEST_F(RestApiExecutorTest, PostSendsJsonAndCallsBackWithTheSuccessEnvelope) {
  fake->AddReply(kUrl, {.status = 200, .headers = {{"Content-Type", "application/json"}}, .body = R"({"a":1})"});
  JsonNode data = JsonNode::Object();
  data.Set("email", JsonNode("cook@example.com"));
  data.Set("deviceId", JsonNode(7));
  Outcome out = Call("POST", kUrl, {{"Content-Type", "application/json"}, {"X-App", "tarvello"}}, data);

  EXPECT_TRUE(out.isSuccess);
  // The envelope is indented by two spaces and its members keep this order. On success the result
  // code is the number 1, and there is no error member.
  EXPECT_EQ(out.result, "{\n  \"code\": 200,\n  \"resultCode\": 1,\n  \"resData\": {\n    \"a\": 1\n  }\n}");
  ASSERT_EQ(fake->requests().size(), 1u);
  const engine::HttpTransferRequest& sent = fake->requests()[0];
  EXPECT_EQ(sent.method, "POST");
  // Unlike the envelope, the body on the wire is compact, with members in the order they were set.
  EXPECT_EQ(std::string(sent.body.begin(), sent.body.end()), R"({"email":"cook@example.com","deviceId":7})");
  // Header names compare without regard to case: two names are equal when neither sorts before the
  // other. Gives the first match, or nothing when the header is missing.
  auto header = [&](std::string_view name) -> std::optional<std::string> {
    for (const auto& [k, v] : sent.headers)
      if (!engine::CaseInsensitiveLess{}(k, name) && !engine::CaseInsensitiveLess{}(name, k)) return v;
    return std::nullopt;
  };
  EXPECT_EQ(header("Content-Type"), "application/json");
  EXPECT_EQ(header("X-App"), "tarvello");
  EXPECT_GT(sent.totalTimeoutSeconds, 0) << "every request has a time-out";
}

TEST_F(RestApiExecutorTest, EnvelopeFollowsTheOutcome) {
  struct Case {
    std::string name;
    engine::FakeHttpReply reply;
    bool isSuccess;
    // The number 1 on full success; otherwise a string made of the transfer result's number and
    // name, such as "3 => ProtocolError".
    JsonNode resultCode;
    // Stays null when the transfer itself went well and only reading the body failed.
    JsonNode error;
    JsonNode resData;
  };
  auto json = [](std::string type) { return engine::HttpHeaderList{{"Content-Type", std::move(type)}}; };
  // Success needs a good transfer, a good status and a readable body. With "text/plain" the status
  // is 200 and the transfer result is "1 => Success", yet the call fails because no parser is
  // registered for that type, and the data member explains it.
  const std::vector<Case> cases = {
      {"error status, JSON body still read",
       {.status = 404, .headers = json("application/json"), .body = R"({"message":"no such user"})"},
       false,
       JsonNode("3 => ProtocolError"),
       JsonNode("HTTP/1.1 404 Not Found"),
       Body(R"({"message":"no such user"})")},
      {"server error",
       {.status = 500, .headers = json("text"), .body = "down"},
       false,
       JsonNode("3 => ProtocolError"),
       JsonNode("HTTP/1.1 500 Internal Server Error"),
       JsonNode("down")},
      {"no parser for the type",
       {.status = 200, .headers = json("text/plain"), .body = "hi"},
       false,
       JsonNode("1 => Success"),
       JsonNode(),
       JsonNode("Reading data of Content-Type: text/plain is not implemented")},
      {"empty text",
       {.status = 200, .headers = json("text"), .body = ""},
       false,
       JsonNode("1 => Success"),
       JsonNode(),
       JsonNode("Response data is Empty")},
      {"empty JSON",
       {.status = 200, .headers = json("application/json"), .body = ""},
       false,
       JsonNode("1 => Success"),
       JsonNode(),
       JsonNode()},
      {"charset right after the semicolon",
       {.status = 200, .headers = json("application/json;charset=utf-8"), .body = R"({"a":1})"},
       true,
       JsonNode(1),
       JsonNode(),
       Body(R"({"a":1})")},
      {"charset the decoder refuses",
       {.status = 200, .headers = json("application/json;charset=latin1"), .body = R"({"a":1})"},
       false,
       JsonNode("1 => Success"),
       JsonNode(),
       JsonNode()},
      {"charset after a blank is not seen",
       {.status = 200, .headers = json("application/json; charset=latin1"), .body = R"({"a":1})"},
       true,
       JsonNode(1),
       JsonNode(),
       Body(R"({"a":1})")},
      {"text/json is kept as text",
       {.status = 200, .headers = json("text/json"), .body = "[1]"},
       true,
       JsonNode(1),
       JsonNode(),
       JsonNode("[1]")},
      {"truncated body",
       {.status = 200,
        .headers = json("application/json"),
        .body = R"({"a":)",
        .failure = engine::TransferFailure::ReceiveFailed},
       false,
       JsonNode("2 => ConnectionError"),
       JsonNode("Failed to receive data"),
       JsonNode()},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    // Each case has an address of its own, so replies scripted for earlier cases cannot answer a
    // later one.
    const std::string url = kUrl + "/" + std::to_string(i);
    fake->AddReply(url, c.reply);
    Outcome out = Post(url);
    JsonNode envelope = out.envelope();
    EXPECT_EQ(out.isSuccess, c.isSuccess);
    // The truncated reply broke off after its status had arrived, so its code is still 200
    // although the result is a connection error.
    EXPECT_EQ(envelope["code"].AsLong(), c.reply.failure == engine::TransferFailure::None ? c.reply.status : 200);
    EXPECT_EQ(envelope["resultCode"], c.resultCode);
    if (c.isSuccess) {
      // The member has to be absent, not merely null, when the call succeeds.
      EXPECT_FALSE(envelope.HasKey("error"));
    } else {
      EXPECT_EQ(envelope["error"], c.error);
    }
    EXPECT_EQ(envelope["resData"], c.resData);
  }
}

TEST_F(RestApiExecutorTest, UnreachableHostAndTimeOutAreConnectionErrors) {
  Outcome unreachable = Post("https://nowhere.example/api");
  EXPECT_FALSE(unreachable.isSuccess);
  EXPECT_EQ(unreachable.envelope()["resultCode"], JsonNode("2 => ConnectionError"));
  // No status line was ever received, which shows as a code of 0.
  EXPECT_EQ(unreachable.envelope()["code"].AsLong(), 0);

  fake->AddReply(kUrl, {.hang = true});
  // A hanging request ends only by its own time-out, so the helper gets 4000 frames here to keep
  // it from giving up first at its usual 200.
  Outcome hung = Call("POST", kUrl, {{"Content-Type", "application/json"}}, JsonNode::Object(), 4000);
  EXPECT_FALSE(hung.isSuccess);
  EXPECT_EQ(hung.envelope()["error"], JsonNode("Request timeout"));
}

TEST_F(RestApiExecutorTest, GetSendsNoBodyAndNoContentLength) {
  fake->AddReply(kUrl, {.status = 200, .headers = {{"Content-Type", "text"}}, .body = "ok"});
  JsonNode data = JsonNode::Object();
  // Data passed along with a GET has to be dropped without failing the call.
  data.Set("ignored", JsonNode(true));
  EXPECT_TRUE(Call("GET", kUrl, {{"Content-Type", "application/json"}}, data).isSuccess);
  const engine::HttpTransferRequest& sent = fake->requests().at(0);
  EXPECT_FALSE(sent.hasBody);
  for (const auto& [name, value] : sent.headers) EXPECT_NE(name, "Content-Length");
}

TEST_F(RestApiExecutorTest, PostWithoutAContentTypeGoesOutAsJson) {
  // Throwing before sending would leave the caller never hearing back.
  fake->AddReply(kUrl, {.status = 200, .headers = {{"Content-Type", "text"}}, .body = "ok"});
  EXPECT_TRUE(Call("POST", kUrl, {}, JsonNode::Object()).isSuccess);
  bool json = false;
  // Looks for the value under whatever header name it was sent, so the spelling of the name does
  // not matter here.
  for (const auto& [name, value] : fake->requests().at(0).headers) json |= value == "application/json";
  EXPECT_TRUE(json);
}

TEST_F(RestApiExecutorTest, RefusedAddressesFailWithoutBeingSent) {
  // In turn: no scheme, a scheme other than HTTP, plain HTTP to a remote host, a user name and
  // password in the address, and a blank in the path.
  for (const std::string url :
       {"accounts.example/login", "ftp://accounts.example/login", "http://accounts.example/login",
        "https://user:pw@accounts.example/login", "https://accounts.example/log in"}) {
    SCOPED_TRACE(url);
    // The helper's checks apply to refusals too, so the failure is reported on a later frame and
    // exactly once, not from inside the sending call.
    Outcome out = Post(url);
    EXPECT_FALSE(out.isSuccess);
    EXPECT_EQ(out.envelope()["resultCode"], JsonNode("2 => ConnectionError"));
    EXPECT_EQ(out.envelope()["code"].AsLong(), 0);
  }
  // Nothing reached the transport for any of the five addresses.
  EXPECT_TRUE(fake->requests().empty());
  // Plain HTTP is accepted for the loopback address, which the tests against a local server depend
  // on.
  EXPECT_TRUE(RestApiExecutor::IsAllowedUrl("http://127.0.0.1:8080/api"));
}

TEST_F(RestApiExecutorTest, HostDestroyedBeforeTheReplyStillCallsBackWithAnAbort) {
  // The reply is due after 30 frames, far later than the host's end after two, so the request is
  // still under way when the host goes.
  fake->AddReply(kUrl, {.status = 200, .body = "{}", .delayFrames = 30});
  Outcome out;
  {
    RestApiExecutor runner(host);
    runner.ExecuteApi("POST", kUrl, {{"Content-Type", "application/json"}}, JsonNode::Object(),
                      [&](bool ok, const std::string& result) {
                        out.isSuccess = ok;
                        out.result = result;
                        ++out.callbacks;
                      });
  }  // the runner may be dropped at once
  // Lets the request get going first, so that the abort meets a running transfer; the cancel count
  // below confirms it.
  Frames(2);
  engine::Destroy(hostObject);
  // Runs past the frame on which the reply was due, so a second callback made from that reply
  // would be counted.
  Frames(40);
  EXPECT_EQ(out.callbacks, 1);
  EXPECT_FALSE(out.isSuccess);
  EXPECT_EQ(out.envelope()["error"], JsonNode("Request aborted"));
  EXPECT_EQ(fake->cancelledCount(), 1);
}

TEST_F(RestApiExecutorTest, ParsersAreSharedByContentTypeAndCanBeReplaced) {
  class PlainParser final : public Vessik::Core::Api::DataParser {
   public:
    bool TryToParseData(const engine::DownloadHandler* body, Vessik::Core::Api::IDataDecoder&, std::string_view,
                        JsonNode& data) override {
      // The prefix shows that the data came from this parser. The decoder and the encoding are
      // ignored, and every body is accepted.
      data = JsonNode("plain:" + body->text());
      return true;
    }
  };
  RestApiExecutor first(host);
  // Registered through the class after a runner was already built; the request below is sent by
  // yet another runner, so the parser has to be shared between them.
  EXPECT_TRUE(RestApiExecutor::RegisterDataParser("text/plain", std::make_shared<PlainParser>()));
  fake->AddReply(kUrl, {.status = 200, .headers = {{"Content-Type", "text/plain"}}, .body = "hi"});
  Outcome out = Post();
  EXPECT_TRUE(out.isSuccess);
  EXPECT_EQ(out.envelope()["resData"], JsonNode("plain:hi"));
  // Needed as clean-up too: the registration outlives this test, and a parser left behind would
  // break the envelope case that expects none for "text/plain".
  EXPECT_TRUE(RestApiExecutor::UnregisterDataParser("text/plain"));
  // Nothing is registered for the type any more, so removing it again reports false.
  EXPECT_FALSE(RestApiExecutor::UnregisterDataParser("text/plain"));
}

}  // namespace
