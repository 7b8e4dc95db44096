// The Realtime Database's write through libcurl to the local back end's
// feedback module, started in this process on 127.0.0.1: the player's own
// record lands in the back end's file, everything else is refused, logged and
// dropped, and no write waits without end.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/json/JsonNode.h"
#include "engine/net/WebRequest.h"
#include "platform/analytics/OutsideServices.h"
#include "platform/backend/Backend.h"
#include "platform/backend/modules/Modules.h"
#include "support/HttpEngineTest.h"

namespace {

using engine::JsonNode;
using namespace platform::analytics;

// Sends feedback writes over real HTTP to a back end running in the same process and compares the
// answers with the rows it kept. The fixture starts the back end, opens two player sessions on it
// and installs the services with an authorize callback that hands out whatever token_ holds, so a
// test changes the writer by changing token_. Write steps frames until an answer comes, and Stored
// reads the database directly. Record puts playFabID before feedBack, and stored records are
// compared with that exact text.
std::string Record(const std::string& id, const std::string& text) {
  JsonNode record = JsonNode::Object();
  record.Set("playFabID", JsonNode(id));
  record.Set("feedBack", JsonNode(text));
  return record.Dump();
}

class DatabaseWriteTest : public testing_support::HttpEngineTest {
 protected:
  DatabaseWriteTest() : HttpEngineTest("analytics-db") {}

  void SetUp() override {
    HttpEngineTest::SetUp();
    // libcurl reads these variables, so a proxy set on the machine could catch the requests meant
    // for the local back end.
    for (const char* v : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) ::unsetenv(v);
    http_->UseCurlTransport();
    backend_ = std::make_unique<platform::backend::Backend>(
        platform::backend::BackendSettings{.contentRoot = DataFile(""),
                                           .dataFolder = (root_ / "backend").string(),
                                           .modules = platform::backend::Modules({})});
    // The sessions below are opened over HTTP, so the back end has to be up first.
    ASSERT_GT(backend_->Start(0), 0) << backend_->lastError();
    NewPlayer(alice_, aliceToken_);
    NewPlayer(bob_, bobToken_);
    OutsideServicesSettings settings;
    settings.script = ServiceScript{};
    // The lambda reads token_ when it is called, not here, where token_ is still empty. An empty
    // token is handed over together with an error text.
    settings.authorizeDatabase = [this](auto give) { give(token_, token_.empty() ? "no session" : ""); };
    services_ = &InstallOutsideServices(engine(), settings);
    token_ = aliceToken_;
  }
  void BeforeEngineStops() override { services_ = nullptr; }
  // The back end object goes after the engine, so it exists for as long as the engine can send to
  // it.
  void AfterEngineStops() override { backend_.reset(); }

  // Posts an empty body to the session address, requires status 201 and takes the id and token
  // from the JSON reply. The results come back through references because GoogleTest's ASSERT
  // macros need a function that returns void.
  void NewPlayer(std::string& player, std::string& token) {
    auto request = engine::WebRequest::Post(backend_->baseUrl() + "session", std::string_view(), "text/plain");
    request->SendWebRequest();
    ASSERT_TRUE(StepUntil([&] { return request->isDone(); }, 5000, 1.0f / 60, std::chrono::milliseconds(1)));
    ASSERT_EQ(request->responseCode(), 201);
    const JsonNode reply = JsonNode::Parse(request->downloadHandler()->text());
    player = reply["player"].text();
    token = reply["token"].text();
  }

  // Writes and waits for the answer.
  TaskResult Write(const std::string& id, const std::string& json) {
    // The optional keeps "no answer yet" apart from an answer that failed.
    std::optional<TaskResult> result;
    services_->database()
        .GetReference(backend_->baseUrl())
        .Child("Feedbacks")
        .Child(id)
        .SetRawJsonValueAsync(json, [&](const TaskResult& r) { result = r; });
    EXPECT_FALSE(result) << "answered inside the call";
    // The millisecond between frames gives the server and the socket real time to work; frames
    // alone would run ahead of them.
    StepUntil([&] { return result.has_value(); }, 5000, 1.0f / 60, std::chrono::milliseconds(1));
    return result.value_or(TaskResult{});
  }

  // Pairs of player id and record text, sorted by player, so that tests can index the rows.
  std::vector<std::pair<std::string, std::string>> Stored() {
    std::vector<std::pair<std::string, std::string>> rows;
    backend_->database().Run([&](platform::backend::Database::Statements& sql) {
      for (const auto& row : sql.Execute("SELECT player, record FROM feedbacks ORDER BY player"))
        rows.emplace_back(std::get<std::string>(row[0]), std::get<std::string>(row[1]));
      return false;
    });
    return rows;
  }

  std::unique_ptr<platform::backend::Backend> backend_;
  // Not owned: it points into the installed set and has to be assigned again after each install.
  OutsideServices* services_ = nullptr;
  std::string alice_, aliceToken_, bob_, bobToken_;
  // The session the next write uses; empty stands for a player without one.
  std::string token_;
};

TEST_F(DatabaseWriteTest, ThePlayersFeedbackIsKeptUnderItsIdAndASecondOneReplacesIt) {
  const TaskResult first = Write(alice_, Record(alice_, "too hard"));
  EXPECT_TRUE(first.ok) << first.error;
  // An assertion, since the next lines index row 0.
  ASSERT_EQ(Stored().size(), 1u);
  EXPECT_EQ(Stored()[0].first, alice_);
  EXPECT_EQ(Stored()[0].second, Record(alice_, "too hard"));

  // This text has feedBack first, the reverse of what Record builds, so the comparison below fails
  // if the text is stored just as it was sent.
  const TaskResult second = Write(alice_, R"({"feedBack":"love the ramen street","playFabID":")" + alice_ + "\"}");
  EXPECT_TRUE(second.ok) << second.error;
  ASSERT_EQ(Stored().size(), 1u) << "one record per player";
  EXPECT_EQ(Stored()[0].second, Record(alice_, "love the ramen street")) << "kept in the record's own order";

  // What the log shows: the place, the id as the install id, no typed text.
  const auto lines = services_->log().LinesOf("FirebaseDatabase", "SetRawJsonValueAsync");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["params"]["node"].Value(), "Feedbacks");
  EXPECT_EQ(lines[0]["params"]["child"].Value(), services_->log().installId());
  EXPECT_EQ(lines[0]["params"]["value"].Value(), LogParams::kWithheld);
  const std::string file = ReadFile(services_->log().path());
  // "too hard" comes from the first write and "ramen" from the second, so both are searched for.
  for (const std::string& secret : {alice_, aliceToken_, std::string("too hard"), std::string("ramen")})
    EXPECT_EQ(file.find(secret), std::string::npos) << secret << " is in the service log";
}

TEST_F(DatabaseWriteTest, AnyOtherWriteIsRefusedLoggedAndDropped) {
  struct Case {
    const char* name;
    std::string token;
    std::string id;
    std::string json;
    // Only a part of the error text, looked up with find, so the words around it may change.
    const char* reason;
  };
  // The first row writes to Bob's place with Alice's token; the second uses Alice's own place but
  // names Bob inside the record. Both the path and the playFabID member are therefore held against
  // the session.
  const std::vector<Case> cases{
      {"another player's place", aliceToken_, bob_, Record(bob_, "spam"), "Permission denied"},
      {"another player's record", aliceToken_, alice_, Record(bob_, "spam"), "Permission denied"},
      {"empty feedback", aliceToken_, alice_, Record(alice_, ""), "Invalid data"},
      {"extra member", aliceToken_, alice_, R"({"playFabID":")" + alice_ + R"(","feedBack":"x","coins":5})",
       "Invalid data"},
      {"not a record", aliceToken_, alice_, "[1,2]", "Invalid data"},
      {"no session", "", alice_, Record(alice_, "x"), "No session"},
      {"unknown token", std::string(64, 'a'), alice_, Record(alice_, "x"), "401"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    token_ = c.token;
    // Cleared for each case, or a warning from an earlier row would satisfy the check below.
    log().Clear();
    const TaskResult result = Write(c.id, c.json);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "dropped"));
    // No valid write is made in this test, so a single row here means that a refused one got
    // through.
    EXPECT_TRUE(Stored().empty());
  }
  // Refused writes must leave the count too, not only successful ones.
  EXPECT_EQ(services_->database().writesInFlight(), 0);
}

TEST_F(DatabaseWriteTest, NoWriteWaitsLongerThanTheTimeAllowed) {
  services_->database().set_timeoutSeconds(0.5);

  // The service never answering: failed once the time is up, not before.
  services_->database().Script(Answer::Silent);
  std::optional<TaskResult> result;
  // The path is given in one piece here, as "Feedbacks/" and the id, where other tests chain two
  // Child calls.
  services_->database()
      .GetReference(backend_->baseUrl())
      .Child("Feedbacks/" + alice_)
      .SetRawJsonValueAsync(Record(alice_, "x"), [&](const TaskResult& r) { result = r; });
  // 20 frames of 0.02 s make 0.4 s, still below the 0.5 s allowed.
  Step(20, 0.02f);
  EXPECT_FALSE(result) << "given up early";
  // Ten more frames bring the total to 0.6 s, past the limit.
  Step(10, 0.02f);
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->ok);
  // Another 1.2 s, so that a write sent after its failure was reported would have time to land.
  Step(60, 0.02f);
  EXPECT_TRUE(Stored().empty());

  // A session that never comes counts against the same time.
  services_->database().Script(Answer::Ready);
  // This callback never calls what it is given, so the write hangs before it has a token. The
  // script is back to Ready, which leaves the session as the only thing to wait for.
  services_->database().set_authorize([](auto) {});
  result.reset();
  services_->database()
      .GetReference(backend_->baseUrl())
      .Child("Feedbacks")
      .Child(alice_)
      .SetRawJsonValueAsync(Record(alice_, "x"), [&](const TaskResult& r) { result = r; });
  Step(20, 0.02f);
  EXPECT_FALSE(result);
  Step(10, 0.02f);
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->ok);
  EXPECT_EQ(services_->database().writesInFlight(), 0);
  // A working callback is needed again, or the next write would fail for want of a session and
  // prove nothing about the script.
  services_->database().set_authorize([this](auto give) { give(token_, ""); });

  // A failing service answers at once, and nothing reaches the back end.
  services_->database().Script(Answer::Failing);
  // Write also checks that the answer does not come inside the call, so a later frame is the
  // earliest it may arrive.
  EXPECT_FALSE(Write(alice_, Record(alice_, "x")).ok);
  EXPECT_TRUE(Stored().empty());

  // No back end at all.
  services_->database().Script(Answer::Ready);
  // Copied before the stop, so the write is aimed at the address where the back end was listening.
  const std::string address = backend_->baseUrl();
  backend_->Stop();
  result.reset();
  services_->database()
      .GetReference(address)
      .Child("Feedbacks")
      .Child(alice_)
      .SetRawJsonValueAsync(Record(alice_, "x"), [&](const TaskResult& r) { result = r; });
  StepUntil([&] { return result.has_value(); }, 2000, 1.0f / 60, std::chrono::milliseconds(1));
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->ok);
}

TEST_F(DatabaseWriteTest, KeysAndValuesTheServiceRefusesThrowBeforeAnythingIsSent) {
  DatabaseReference root = services_->database().GetReference(backend_->baseUrl());
  // The empty key, five forbidden characters and a control character. Child itself throws, before
  // any write exists.
  for (const char* key : {"", "a.b", "a#b", "a$b", "a[b", "a]b", "a\x01"}) {
    SCOPED_TRACE(key);
    EXPECT_THROW(root.Child(key), std::invalid_argument);
  }
  // A slash splits the path into keys, so two in a row hold an empty key between them, which is
  // refused like "" above.
  EXPECT_THROW(root.Child("Feedbacks//x"), std::invalid_argument);
  EXPECT_EQ(root.Child("Feedbacks/x").path(), "Feedbacks/x");
  EXPECT_THROW(root.Child("Feedbacks").SetRawJsonValueAsync("not json", {}), std::invalid_argument);
  // Two schemes that are not HTTP, an empty address, and one with the right scheme but no host.
  for (const char* url : {"", "file:///etc/passwd", "ftp://x", "http://"}) {
    SCOPED_TRACE(url);
    EXPECT_THROW(services_->database().GetReference(url), std::invalid_argument);
  }
  // A write queued by mistake would show in the count after these frames.
  Step(3);
  EXPECT_EQ(services_->database().writesInFlight(), 0);
}

TEST_F(DatabaseWriteTest, AWriteInFlightWhenTheServicesAreReplacedAnswersNothing) {
  bool called = false;
  services_->database()
      .GetReference(backend_->baseUrl())
      .Child("Feedbacks")
      .Child(alice_)
      .SetRawJsonValueAsync(Record(alice_, "late"), [&](const TaskResult&) { called = true; });
  // No frame is stepped between the write and this install, so the write has had no chance to be
  // answered.
  OutsideServicesSettings settings;
  settings.inMemoryLog = true;
  settings.script = ServiceScript{};
  services_ = &InstallOutsideServices(engine(), settings);
  // The sleeps add up to at least 200 ms, time for a real reply to come back and reach the old
  // callback if that were still connected.
  for (int i = 0; i < 200; ++i) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_FALSE(called) << "the old set's answer reached the game";
}

}  // namespace
