// Saving and uploading the console's logs: the text, the log folder that a
// typed name cannot leave, the redaction of what leaves the game, and the
// upload against the local back end's route over real HTTP.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DevToolsTestSupport.h"
#include "contracts/CloudSave.h"
#include "core/devtools/LogRedaction.h"
#include "core/devtools/LogWriters.h"
#include "core/rest/BackendSession.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/net/HttpService.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/backend/Backend.h"
#include "platform/backend/modules/Modules.h"

namespace devtoolstest {
namespace {

namespace fs = std::filesystem;
using DevTools::LogRedaction;
using SimpleLogger::GistsWriter;
using SimpleLogger::LocalLogWriter;
using SimpleLogger::Data::EngineLogType;
using SimpleLogger::Data::LogData;

// Appears in the sample records without any label, so removing it depends on knowing the player's
// id, not on recognising a pattern.
constexpr const char* kPlayerId = "7F3A9C21D04E";

// One record has a stack trace that ends in a newline and the other has none, which covers both
// shapes of the framed text.
std::vector<LogData> SomeRecords() {
  return {{"Level 3 won", "at Result.Show()\n", EngineLogType::Log, "09:15:02 PM"},
          {"login ok for " + std::string(kPlayerId), "", EngineLogType::Warning, "09:15:03 PM"}};
}

// Collects the outcome of a write. A successful write fills result with a path or page address and
// leaves error empty; a failed one does the opposite.
struct Done {
  bool called = false;
  std::string result;
  std::string error;
  SimpleLogger::LogWriteDone callback() {
    // The callback captures this, so the Done object must stay in place and alive until the write
    // has completed. The tests keep it on the stack and wait before leaving.
    return [this](const std::string& r, const std::string& e) {
      called = true;
      result = r;
      error = e;
    };
  }
};

TEST(LogTextTest, EachRecordIsFramedAndTheListEnds) {
  const std::string rule(47, '-');
  // Each record is the time, the message, the stack trace and a rule of 47 dashes. An empty stack
  // trace still leaves its separators: the message is followed by two newlines, then nothing, then
  // one more, which makes the three newlines before the second rule.
  EXPECT_EQ(SimpleLogger::BaseLogWriter::ProcessLogs(SomeRecords()),
            "[09:15:02 PM]\n\nLevel 3 won\n\nat Result.Show()\n\n" + rule + "\n\n" + "[09:15:03 PM]\n\nlogin ok for " +
                kPlayerId + "\n\n\n" + rule + "\n\nEnd of logs.");
  // An empty list still yields the closing line, so the text is never empty.
  EXPECT_EQ(SimpleLogger::BaseLogWriter::ProcessLogs({}), "End of logs.");
}

TEST(LogRedactionTest, TokensPasswordsAndPlayerIdsAreRedacted) {
  struct Case {
    const char* label;
    std::string text;
    std::string redacted;
  };
  // Secrets known by value. The second has only two characters; replacing it everywhere would
  // damage ordinary words, so it is ignored.
  const std::vector<std::string> secrets = {kPlayerId, "ab"};
  // Two mechanisms meet here: known values are replaced wherever they occur, and unknown values
  // are replaced when a label such as a token, password or id field precedes them. The label stays
  // readable, and the replaced part ends at the value's own delimiter: the quote in JSON, the
  // ampersand in a form.
  const Case cases[] = {
      {"a known id anywhere", std::string("joined ") + kPlayerId + " today", "joined [redacted] today"},
      {"a secret too short to replace by value", "about ab", "about ab"},
      {"the panel's id line", "Playfab ID =============== 99ZZ", "Playfab ID =============== [redacted]"},
      {"a bearer header", "Authorization: Bearer ghp_Xy12Zz", "Authorization: Bearer [redacted]"},
      {"a JSON token", R"({"access_token":"eyJhbGci.x","n":1})", R"({"access_token":"[redacted]","n":1})"},
      {"a form password", "user=ann&password=hunter22&x=1", "user=ann&password=[redacted]&x=1"},
      {"a labelled token", "FCM Token: fcm-123-abc", "FCM Token: [redacted]"},
      {"a session ticket", "SessionTicket=AB12-CD34", "SessionTicket=[redacted]"},
      {"an id field", R"({"PlayFabId":"ZZ9","level":4})", R"({"PlayFabId":"[redacted]","level":4})"},
      {"an empty value stays empty", "FCM Token: \nAd id:", "FCM Token: \nAd id:"},
      {"redaction is not applied twice", "Token: [redacted]", "Token: [redacted]"},
      {"ordinary text", "Served 4 pastas in 12 s", "Served 4 pastas in 12 s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(LogRedaction::Redact(c.text, secrets), c.redacted);
  }
}

TEST(LogRedactionTest, LongTokensGoWholeAndAnEndlessWordIsLeftAlone) {
  const std::string jwt(3000, 'J');
  // The whole 3000-character token has to go; a length limit in the matching would leave its tail
  // in the text.
  EXPECT_EQ(LogRedaction::Redact("id_token=" + jwt + " next", {}), "id_token=[redacted] next");
  EXPECT_EQ(LogRedaction::Redact("Bearer " + jwt, {}), "Bearer [redacted]");
  const std::string word(300000, 'w');
  // A single word of 300000 characters has no label and must come back unchanged. Its size would
  // expose matching whose stack depth or running time grows badly with the length of a word.
  EXPECT_EQ(LogRedaction::Redact(word, {}), word);
}

class LogWritersTest : public DevToolsTest {};

// Supplies the player's id through the same service the game uses, which is where the writers
// learn the value to redact.
struct SignedInAsThePlayer : contracts::CloudSave {
  std::string PlayfabID() override { return kPlayerId; }
};

TEST_F(LogWritersTest, ATypedNameCannotLeaveTheLogFolder) {
  struct Case {
    const char* typed;
    bool accepted;
  };
  // The rules are stricter than staying inside the folder requires: separators of either style, a
  // colon, a control character, a question mark and two dots in a row are all refused, so "x..y"
  // fails although it names no parent. Padding around a name is accepted, but a name of spaces
  // only is not.
  const Case cases[] = {
      {"crash on level 3", true},
      {"  padded  ", true},
      {"", false},
      {"   ", false},
      {".", false},
      {"..", false},
      {"../outside", false},
      {"a/b", false},
      {"a\\b", false},
      {"/etc/passwd", false},
      {"C:evil", false},
      {"x..y", false},
      {"tab\there", false},
      {"q?", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(LocalLogWriter::SafeFileName(c.typed).has_value(), c.accepted);
  }
  Done done;
  LocalLogWriter writer;
  // Completes before the call returns, so no engine step is needed here, and a refused name is
  // reported through the callback instead of an exception.
  writer.WriteLogs(SomeRecords(), "", "../../escape", "d", done.callback());
  EXPECT_TRUE(done.called);
  EXPECT_TRUE(done.result.empty());
  EXPECT_FALSE(done.error.empty());
  // From the Logs folder, two steps up lead to the parent of the data folder, which is where an
  // unchecked name would have landed.
  EXPECT_FALSE(fs::exists(fs::path(dataPath()).parent_path() / "escape"));
  // The name is checked before the folder is created, so a refused save leaves nothing behind.
  EXPECT_FALSE(fs::exists(fs::path(dataPath()) / "Logs"));
}

TEST_F(LogWritersTest, SavingWritesARedactedFileInTheLogFolder) {
  engine().SetService<contracts::CloudSave>(std::make_shared<SignedInAsThePlayer>());
  // A token that is known only from the preferences; it enters the extra text below and has to be
  // gone from the saved file.
  engine::PlayerPrefs::SetString("TrvTokenForAbTest", "ab-token-5531");
  clock().SetUtcNowUnixMs(1772917509000LL);  // 2026-03-07 21:05:09, local = UTC
  Done done;
  LocalLogWriter writer;
  // Gathered after the sign-in and the preference are in place, because it reports the current
  // values.
  const std::string extra = SimpleLogger::AdditionalLogData().GetData();
  writer.WriteLogs(SomeRecords(), extra, "crash", "after the pasta level", done.callback());
  ASSERT_TRUE(done.called);
  ASSERT_TRUE(done.error.empty()) << done.error;
  // The name is the typed one, then the day and month, then a 12-hour time with underscores in
  // place of colons: 21:05:09 becomes 09_05_09 PM.
  EXPECT_EQ(done.result, dataPath() + "/Logs/crash - 07 March - 09_05_09 PM.txt");
  const std::string text = engine::File::ReadAllText(done.result);
  // The description comes first, then a blank line, then the logs; the additional information
  // follows the closing line.
  EXPECT_EQ(text.rfind("after the pasta level\n\n[09:15:02 PM]", 0), 0u) << text;
  EXPECT_EQ(text.find(kPlayerId), std::string::npos) << text;
  EXPECT_EQ(text.find("ab-token-5531"), std::string::npos) << text;
  EXPECT_NE(text.find("AB Test Token: [redacted]"), std::string::npos) << text;
  EXPECT_NE(text.find("End of logs.\n\n\n\nAdditional Info"), std::string::npos) << text;

  // The same name in the same second replaces the file.
  Done again;
  // The test clock has not moved, so the same typed name gives the same path. The file is replaced
  // as a whole: the new text starts at the beginning and the folder still holds one file.
  writer.WriteLogs({}, "", "crash", "second", again.callback());
  EXPECT_EQ(again.result, done.result);
  EXPECT_EQ(engine::File::ReadAllText(done.result).rfind("second\n\nEnd of logs.", 0), 0u);
  EXPECT_EQ(engine::Directory::GetFiles(dataPath() + "/Logs").size(), 1u);
}

// Runs a real back end on a local port and opens one session with it. That session's token serves
// both for uploads and for reading back what was stored. Requests advance only while the engine
// steps, which is why the helpers below call Step in a loop.
class UploadTest : public LogWritersTest {
 protected:
  void SetUp() override {
    LogWritersTest::SetUp();
    // libcurl reads these variables; a proxy set on the developer's machine would otherwise
    // receive the requests meant for the local server. The upper-case HTTP_PROXY is absent from
    // the list because libcurl ignores it.
    for (const char* v : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) ::unsetenv(v);
    engine::HttpService::Install(engine()).UseCurlTransport();
    server = std::make_unique<platform::backend::Backend>(platform::backend::BackendSettings{
        .contentRoot = dataPath(), .dataFolder = dataPath() + "/backend", .modules = platform::backend::Modules({})});
    // Port 0 lets the system pick a free port, so test runs side by side do not collide. Start
    // returns the chosen port.
    ASSERT_GT(server->Start(0), 0) << server->lastError();
    // The first contact creates a new player and answers 201 with that player's token.
    auto session = Send(engine::WebRequest::Post(server->baseUrl() + "session", std::string_view(), "text/plain"));
    ASSERT_EQ(session->responseCode(), 201);
    token = engine::JsonNode::Parse(session->downloadHandler()->text())["token"].text();
    ASSERT_FALSE(token.empty());
  }
  void TearDown() override {
    // The engine is taken down before the server, so the server outlives the client side.
    LogWritersTest::TearDown();
    server.reset();
  }
  void WaitFor(const Done& done) {
    // Waits for at least ten seconds in the worst case, as each of the 10000 rounds sleeps for a
    // millisecond or more, and stops as soon as the callback has run.
    for (int i = 0; i < 10000 && !done.called; ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(done.called);
  }
  std::shared_ptr<engine::WebRequest> Send(std::shared_ptr<engine::WebRequest> request) {
    request->SendWebRequest();
    for (int i = 0; i < 10000 && !request->isDone(); ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // An EXPECT is used because ASSERT needs a function returning void. After a timeout the
    // request is still returned, so the caller's own checks fail too.
    EXPECT_TRUE(request->isDone());
    return request;
  }
  // The upload as the back end keeps it, read back with the token.
  engine::JsonNode Gist(const std::string& id) {
    auto request = engine::WebRequest::Get(server->baseUrl() + "gists/" + id);
    request->SetRequestHeader("Authorization", "Bearer " + token);
    Send(request);
    EXPECT_EQ(request->responseCode(), 200);
    return engine::JsonNode::Parse(request->downloadHandler()->text());
  }
  std::string Endpoint() const {
    std::string base = server->baseUrl();
    // The server's address ends in a slash. Removing it gives the other accepted form of an
    // endpoint, so the tests can pass either one.
    base.pop_back();
    return base;
  }
  std::unique_ptr<platform::backend::Backend> server;
  std::string token;
};

TEST_F(UploadTest, AnUploadBecomesAGistWhosePageComesBack) {
  engine().SetService<contracts::CloudSave>(std::make_shared<SignedInAsThePlayer>());
  // The extra slash and the whitespace around the token are deliberate: the writer has to
  // normalise both, or the route would not match and the header would be malformed.
  GistsWriter writer(Endpoint() + "/", "  " + token + "\n");
  Done done;
  // Sensitive values are placed in the additional text and in the description as well as in the
  // logs, because each of these is sent.
  writer.WriteLogs(SomeRecords(), "Playfab id: " + std::string(kPlayerId), "level3.txt", "login " + token,
                   done.callback());
  WaitFor(done);
  EXPECT_EQ(done.error, "");
  // The back end numbers uploads from 1, and the writer passes on the address of the new page.
  EXPECT_EQ(done.result, server->baseUrl() + "gists/1");
  const engine::JsonNode gist = Gist("1");
  // The search covers the complete stored document, so a value left in any field, not only in the
  // content, fails the test.
  const std::string body = gist.ToString();
  EXPECT_EQ(body.find(kPlayerId), std::string::npos) << body;
  EXPECT_EQ(body.find(token), std::string::npos) << body;
  EXPECT_EQ(gist["description"].text(), "login [redacted]");
  EXPECT_TRUE(gist["public"].IsBool());
  const std::string content = gist["files"]["level3.txt"]["content"].text();
  EXPECT_NE(content.find("Level 3 won"), std::string::npos);
  EXPECT_NE(content.find("End of logs.\nPlayfab id: [redacted]"), std::string::npos) << content;
}

TEST_F(UploadTest, ARejectedUploadCompletesWithTheStatusName) {
  GistsWriter writer(Endpoint(), "wrong");
  Done done;
  writer.WriteLogs(SomeRecords(), "", "f.txt", "", done.callback());
  WaitFor(done);
  EXPECT_EQ(done.result, "");
  // An HTTP refusal is reported by its status name, here that of status 401, with an empty result.
  EXPECT_EQ(done.error, "Unauthorized");
  auto none = engine::WebRequest::Get(server->baseUrl() + "gists/1");
  none->SetRequestHeader("Authorization", "Bearer " + token);
  // Asked with a valid token, so a 404 means that nothing exists, not that the reader was refused.
  EXPECT_EQ(Send(none)->responseCode(), 404) << "nothing was stored";
}

TEST_F(UploadTest, NoServerAnsweringCompletesWithAnError) {
  // The address is taken while the server still runs; stopping it then leaves a port where nothing
  // answers.
  const std::string endpoint = Endpoint();
  server->Stop();
  GistsWriter writer(endpoint, token);
  Done done;
  writer.WriteLogs(SomeRecords(), "", "f.txt", "", done.callback());
  WaitFor(done);
  EXPECT_EQ(done.result, "");
  // The text of a connection failure depends on the transport, so only its presence is checked.
  EXPECT_FALSE(done.error.empty());
}

// With no token given, the writer to the back end gets one the way every
// client of the back end does: its first contact answers a new player's
// token, which the writer keeps in memory and uploads under. The gist is
// that player's, another player does not see it, and the token is in no log
// line, no stored preference and nothing uploaded.
TEST_F(UploadTest, WithoutATokenTheBackEndsFirstContactGivesTheUploadsSession) {
  // The session is shared by the whole process, so one left by an earlier test has to be dropped
  // for this writer to make a first contact of its own.
  BackendSession::ResetForTests();
  // Opened before the writer exists, so the lines logged during the first contact are captured
  // too.
  engine::LogCapture logs;
  const std::shared_ptr<GistsWriter> writer = GistsWriter::ForSettings(Endpoint(), "", server->baseUrl());
  ASSERT_TRUE(writer);
  Done done;
  writer->WriteLogs(SomeRecords(), "", "first.txt", "first upload", done.callback());
  WaitFor(done);
  ASSERT_EQ(done.error, "");
  EXPECT_EQ(done.result, server->baseUrl() + "gists/1");
  Done again;
  // The second upload reuses the session of the first. A new first contact would create another
  // player, and the loop below could then not read both uploads under one token.
  writer->WriteLogs(SomeRecords(), "", "second.txt", "second upload", again.callback());
  WaitFor(again);
  EXPECT_EQ(again.result, server->baseUrl() + "gists/2");

  // The run's session with the back end is the one the uploads used.
  std::string session;
  // The result is read straight after the call without stepping the engine, so Obtain has to
  // answer at once from the session it already holds.
  BackendSession::Obtain(server->baseUrl(), [&](const std::string& t, const std::string&) { session = t; });
  ASSERT_FALSE(session.empty());
  EXPECT_NE(session, token) << "the fixture's own first contact is another player";
  for (const char* id : {"1", "2"}) {
    auto own = engine::WebRequest::Get(server->baseUrl() + "gists/" + id);
    own->SetRequestHeader("Authorization", "Bearer " + session);
    EXPECT_EQ(Send(own)->responseCode(), 200) << id;
    const std::string body = own->downloadHandler()->text();
    EXPECT_EQ(body.find(session), std::string::npos) << body;
  }
  auto other = engine::WebRequest::Get(server->baseUrl() + "gists/1");
  other->SetRequestHeader("Authorization", "Bearer " + token);
  // Another player gets the same 404 as for a missing upload.
  EXPECT_EQ(Send(other)->responseCode(), 404) << "another player's upload";

  for (const engine::LogMessage& line : logs.messages())
    EXPECT_EQ((line.text + line.stackTrace).find(session), std::string::npos) << line.text;
  // Keys are searched for the token as a substring, while values are compared whole, as typed
  // string preferences.
  for (const std::string& key : engine::PlayerPrefs::store().Keys()) {
    EXPECT_EQ(key.find(session), std::string::npos) << key;
    EXPECT_EQ(engine::PlayerPrefs::store().Get(key) == engine::PreferenceValue(session), false) << key;
  }
}

TEST_F(UploadTest, AFailedFirstContactCompletesTheUploadWithItsError) {
  BackendSession::ResetForTests();
  struct Case {
    const char* name;
    std::string root;
    std::string error;
  };
  // The content server alone answers no first contact; a stopped one nothing.
  platform::ContentServer content(dataPath());
  ASSERT_GT(content.Start(0), 0);
  // Copied before Stop, for the case in which nothing listens.
  const std::string stopped = server->baseUrl();
  server->Stop();
  for (const Case& c : {Case{"no session route", content.baseUrl(), "no session with the back end: Method Not Allowed"},
                        Case{"no server", stopped, "no session with the back end: "}}) {
    SCOPED_TRACE(c.name);
    // Asks for a session directly, bypassing the choice made from settings, since neither address
    // here would have to match a configured one.
    const std::shared_ptr<GistsWriter> writer = GistsWriter::WithBackendSession(c.root);
    Done done;
    writer->WriteLogs(SomeRecords(), "", "f.txt", "", done.callback());
    WaitFor(done);
    EXPECT_EQ(done.result, "");
    // Only the start is compared. The first case fixes the whole reason; the second fixes just the
    // prefix, because the connection error after it can vary.
    EXPECT_EQ(done.error.rfind(c.error, 0), 0u) << done.error;
  }
}

// Which writer the console gets: a given token always wins; without one,
// only the back end's own address gets a first contact (the Gists service
// or another server gets no upload at all).
TEST(UploadSettingsTest, WithoutATokenOnlyTheBackEndsAddressGetsAWriter) {
  struct Case {
    const char* endpoint;
    const char* token;
    const char* backend;
    bool writer;
  };
  // A null writer means that uploading is not available. Addresses are compared after trimming
  // spaces and the final slash, so the fourth row matches, and a token of blanks counts as none.
  // The port belongs to the comparison: 8124 does not match 8123.
  for (const Case& c : {
           Case{"https://api.github.com", "ghp_1234", "", true},
           Case{"https://api.github.com", "ghp_1234", "http://127.0.0.1:8123/", true},
           Case{"http://127.0.0.1:8123", "", "http://127.0.0.1:8123/", true},
           Case{"http://127.0.0.1:8123/", " \n", " http://127.0.0.1:8123", true},
           Case{"https://api.github.com", "", "http://127.0.0.1:8123/", false},
           Case{"http://127.0.0.1:9", "", "", false},
           Case{"http://127.0.0.1:8124", "", "http://127.0.0.1:8123/", false},
       }) {
    SCOPED_TRACE(std::string(c.endpoint) + " [" + c.token + "] " + c.backend);
    const std::shared_ptr<GistsWriter> writer = GistsWriter::ForSettings(c.endpoint, c.token, c.backend);
    EXPECT_EQ(writer != nullptr, c.writer);
  }
  ::unsetenv(GistsWriter::kEndpointVariable);
  ::setenv(BackendSession::kAddressVariable, " http://127.0.0.1:8123 ", 1);
  // The surrounding spaces are removed and a final slash is added, giving the one form used for
  // joining routes.
  EXPECT_EQ(BackendSession::AddressFromEnvironment(), "http://127.0.0.1:8123/");
  // With no endpoint of its own configured, the upload goes to the back end's address.
  EXPECT_EQ(GistsWriter::EndpointFromEnvironment(), "http://127.0.0.1:8123/");
  ::setenv(GistsWriter::kEndpointVariable, "https://api.github.com", 1);
  // An explicit endpoint takes precedence over the back end's address, which is still set at this
  // point.
  EXPECT_EQ(GistsWriter::EndpointFromEnvironment(), "https://api.github.com");
  ::unsetenv(GistsWriter::kEndpointVariable);
  ::unsetenv(BackendSession::kAddressVariable);
  EXPECT_EQ(BackendSession::AddressFromEnvironment(), "");
  std::string error;
  BackendSession::Obtain("", [&](const std::string&, const std::string& e) { error = e; });
  // An empty address is answered through the callback right away, without an exception or a
  // request.
  EXPECT_EQ(error, "no back end address");
}

TEST(UploadSettingsTest, TheEndpointAndTokenComeFromTheDevelopersEnvironment) {
  ::unsetenv(BackendSession::kAddressVariable);
  ::unsetenv(GistsWriter::kEndpointVariable);
  ::unsetenv(GistsWriter::kTokenVariable);
  // With neither variable set, the public GitHub API is the endpoint; the missing token then keeps
  // a writer from being created for it.
  EXPECT_EQ(GistsWriter::EndpointFromEnvironment(), "https://api.github.com");
  EXPECT_EQ(GistsWriter::TokenFromEnvironment(), "");
  ::setenv(GistsWriter::kEndpointVariable, "http://127.0.0.1:8123", 1);
  ::setenv(GistsWriter::kTokenVariable, " t0k3n \n", 1);
  EXPECT_EQ(GistsWriter::EndpointFromEnvironment(), "http://127.0.0.1:8123");
  // The token is trimmed, so a line break picked up when the variable was set does not end up in a
  // request header.
  EXPECT_EQ(GistsWriter::TokenFromEnvironment(), "t0k3n");
  ::unsetenv(GistsWriter::kEndpointVariable);
  ::unsetenv(GistsWriter::kTokenVariable);
}

}  // namespace
}  // namespace devtoolstest
