// The local back end with its modules, started in this process on 127.0.0.1
// port 0 over a fresh data folder, and asked over real HTTP (cpp-httplib's
// client). The kill test forks a second back end and kills it mid-write.

#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>

#include "platform/backend/Backend.h"
#include "platform/backend/modules/Modules.h"
#include "platform/backend/timeservice/TimeServiceModule.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using platform::backend::Backend;
using platform::backend::BackendSettings;

constexpr std::int64_t kNoon = 1767268800;  // 01/01/2026 12:00:00 UTC
// Also the bound for the deepest nesting a request can bring: 2048 opening and 2048 closing
// brackets fill it exactly.
constexpr std::size_t kBodyLimit = 4096;

// The json library turns a braced list into an object when each of its elements is a pair that
// starts with a string, so the doubled braces matter. GistBody("hello") gives {"description":"a
// log","files":{"log.txt":{"content":"hello"}},"public":true}. Content is escaped by dump(), so
// any UTF-8 text makes a valid body.
std::string GistBody(const std::string& content, const std::string& description = "a log") {
  return json{{"description", description}, {"public", true}, {"files", {{"log.txt", {{"content", content}}}}}}.dump();
}

// Each test gets its own temporary folder with a content and a data folder inside. The data folder
// lasts through Restart(), so a test can end the back end and look at what a new one finds there.
// The clock given to the modules stands still at kNoon.
class BackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    // Two random numbers in the name keep test processes that run side by side from sharing a
    // folder.
    temp_ = fs::temp_directory_path() / ("tarvello_backend_" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(temp_ / "content");
    std::ofstream(temp_ / "content" / "file.txt") << "served";
    Restart();
  }
  void TearDown() override {
    // The back end goes before its folder does. The error code keeps remove_all from throwing, so
    // a folder that cannot be removed does not fail the test.
    backend_.reset();
    std::error_code ec;
    fs::remove_all(temp_, ec);
  }

  // Made afresh on each call but always naming the same folders. The tests that build a second
  // Backend from it drop backend_ first, so that two do not work on one data folder.
  BackendSettings Settings() const {
    return {.contentRoot = (temp_ / "content").string(),
            .dataFolder = (temp_ / "data").string(),
            .bodyLimit = kBodyLimit,
            .modules = platform::backend::Modules({.nowUnixSeconds = [] { return kNoon; }})};
  }
  void Restart() {
    // Without this the new Backend would be constructed while the old one still exists, since an
    // assignment destroys the old object last.
    backend_.reset();
    backend_ = std::make_unique<Backend>(Settings());
    ASSERT_GT(backend_->Start(0), 0) << backend_->lastError();
    // Port 0 lets the system choose, so the port can change with each start and the client has to
    // be made anew.
    client_ = std::make_unique<httplib::Client>("127.0.0.1", backend_->port());
  }

  // A new player's token.
  std::string NewPlayer() {
    auto res = client_->Post(Backend::kSessionPath);
    EXPECT_TRUE(res);
    // Without an answer there is no body to read. The empty token lets the test go on to fail at
    // its next check instead of crashing here.
    if (!res) return {};
    EXPECT_EQ(res->status, 201);
    return json::parse(res->body)["token"].get<std::string>();
  }
  // An empty key leaves the Idempotency-Key header out altogether, which makes an ordinary request
  // whose answer is not kept for replay.
  static httplib::Headers As(const std::string& token, const std::string& key = {}) {
    httplib::Headers h{{"Authorization", "Bearer " + token}};
    if (!key.empty()) h.emplace("Idempotency-Key", key);
    return h;
  }
  httplib::Result Upload(const httplib::Headers& headers, const std::string& body) {
    return client_->Post("/gists", headers, body, "application/json");
  }
  std::int64_t Count(const std::string& table) {
    // No count can be -1, so this value coming back means that the query did not run.
    std::int64_t n = -1;
    backend_->database().Run([&](platform::backend::Database::Statements& sql) {
      n = std::get<std::int64_t>(sql.Execute("SELECT count(*) FROM " + table)[0][0]);
      // This callback only reads. The one in the migrations test, whose row has to last, returns
      // true instead.
      return false;
    });
    return n;
  }

  fs::path temp_;
  std::unique_ptr<Backend> backend_;
  std::unique_ptr<httplib::Client> client_;
};

TEST_F(BackendTest, FirstContactGivesATokenThatTheFileKeepsOnlyAsItsHash) {
  EXPECT_EQ(backend_->baseUrl(), "http://127.0.0.1:" + std::to_string(backend_->port()) + "/");
  auto res = client_->Post(Backend::kSessionPath);
  ASSERT_TRUE(res);
  ASSERT_EQ(res->status, 201);
  const json reply = json::parse(res->body);
  const std::string token = reply["token"];
  EXPECT_EQ(token.size(), 64u);
  EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_FALSE(reply["player"].get<std::string>().empty());
  EXPECT_NE(NewPlayer(), token) << "every first contact is a new player";

  // The back end is stopped before its files are read from outside.
  backend_->Stop();
  std::string bytes;
  // SQLite in write-ahead mode can hold recent rows in the -wal file before they reach the main
  // one, so both are searched. A -wal file that is not there adds nothing.
  for (const char* suffix : {"", "-wal"}) {
    std::ifstream in((temp_ / "data" / "backend.sqlite").string() + suffix, std::ios::binary);
    bytes += std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Guards the search below: with a wrong path there would be no bytes, and a token is never found
  // in nothing.
  EXPECT_FALSE(bytes.empty());
  EXPECT_EQ(bytes.find(token), std::string::npos) << "the token is in the file in the clear";
}

TEST_F(BackendTest, APlayersRouteAnswersOnlyAKnownToken) {
  const std::string token = NewPlayer();
  const std::string body = GistBody("hello");
  // In turn: no header, a scheme with no token, a token of the right length that nobody has, a
  // real token under the wrong scheme, and a real token with no scheme. The last two show that
  // knowing the token is not enough.
  for (const httplib::Headers& headers :
       std::vector<httplib::Headers>{{},
                                     {{"Authorization", "Bearer "}},
                                     {{"Authorization", "Bearer " + std::string(64, 'a')}},
                                     {{"Authorization", "Basic " + token}},
                                     {{"Authorization", token}}}) {
    SCOPED_TRACE(headers.empty() ? "no header" : headers.begin()->second);
    auto upload = Upload(headers, body);
    auto read = client_->Get("/gists/1", headers);
    // A httplib::Result cannot be copied, so the list holds the addresses of the two.
    for (const httplib::Result* res : {&upload, &read}) {
      ASSERT_TRUE(*res);
      EXPECT_EQ((*res)->status, 401);
      // The same words for every case, so the answer does not tell which part of the credentials
      // was wrong.
      EXPECT_EQ((*res)->body, R"({"message":"Bad credentials"})");
    }
  }
  // The refused uploads left no row behind, although their body was a good one.
  EXPECT_EQ(Count("gists"), 0);

  auto res = Upload(As(token), body);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 201);
  // Neither this request nor the next carries a token.
  EXPECT_EQ(client_->Get("/services/index.php")->status, 200) << "the time service is public";
  EXPECT_EQ(client_->Get("/file.txt")->body, "served") << "the content folder is served as before";
}

TEST_F(BackendTest, APlayerReadsItsOwnUploadsAndNoOneElses) {
  const std::string alice = NewPlayer(), bob = NewPlayer();
  auto created = Upload(As(alice), GistBody("alice's log", "crash"));
  ASSERT_TRUE(created);
  ASSERT_EQ(created->status, 201);
  const json gist = json::parse(created->body);
  // baseUrl() already ends in a slash. The id is 1 because this is the first upload into a fresh
  // data file.
  const std::string page = backend_->baseUrl() + "gists/1";
  EXPECT_EQ(gist["id"], "1");
  EXPECT_EQ(gist["html_url"], page);
  EXPECT_EQ(created->get_header_value("Location"), page);

  auto own = client_->Get("/gists/1", As(alice));
  ASSERT_TRUE(own);
  EXPECT_EQ(own->status, 200);
  const json read = json::parse(own->body);
  EXPECT_EQ(read["files"]["log.txt"]["content"], "alice's log");
  EXPECT_EQ(read["description"], "crash");
  EXPECT_EQ(read["public"], true);
  // Only the length, 20 characters, is compared; the time itself is not checked.
  EXPECT_EQ(read["created_at"].get<std::string>().size(), std::string("2026-01-01T12:00:00Z").size());

  // Alice's upload, an id that does not exist, one that is no number, and one too large for 64
  // bits. All four get the same 404 and body, so Bob cannot tell a stranger's upload from a
  // missing one.
  for (const char* id : {"1", "2", "abc", "99999999999999999999"}) {
    SCOPED_TRACE(id);
    auto other = client_->Get(std::string("/gists/") + id, As(bob));
    ASSERT_TRUE(other);
    EXPECT_EQ(other->status, 404);
    EXPECT_EQ(other->body, R"({"message":"Not Found"})");
  }
}

TEST_F(BackendTest, AnIdempotencyKeyGetsItsFirstAnswerAgainAndChangesNothing) {
  const std::string alice = NewPlayer(), bob = NewPlayer();
  auto first = Upload(As(alice, "upload-1"), GistBody("once"));
  ASSERT_TRUE(first);
  ASSERT_EQ(first->status, 201);
  EXPECT_FALSE(first->has_header("Idempotent-Replayed"));

  auto again = Upload(As(alice, "upload-1"), GistBody("once"));
  ASSERT_TRUE(again);
  EXPECT_EQ(again->status, 201);
  // The upload is the same under the same key, so the stored answer comes back byte for byte. A
  // second run would have made a new row with another id.
  EXPECT_EQ(again->body, first->body);
  EXPECT_EQ(again->get_header_value("Location"), first->get_header_value("Location"));
  EXPECT_EQ(again->get_header_value("Idempotent-Replayed"), "true");
  EXPECT_EQ(Count("gists"), 1);

  // The key is known but the body differs from the one it was first used with, so this is neither
  // replayed nor carried out.
  auto reused = Upload(As(alice, "upload-1"), GistBody("something else"));
  ASSERT_TRUE(reused);
  EXPECT_EQ(reused->status, 422) << "a key names one request";
  EXPECT_EQ(Count("gists"), 1);

  auto bobs = Upload(As(bob, "upload-1"), GistBody("once"));
  ASSERT_TRUE(bobs);
  EXPECT_EQ(bobs->status, 201) << "keys are each player's own";
  // The id is 2, so the replay and the refusal before it used none up.
  EXPECT_EQ(json::parse(bobs->body)["id"], "2");

  // The stored answers outlive the process.
  Restart();
  auto later = Upload(As(alice, "upload-1"), GistBody("once"));
  ASSERT_TRUE(later);
  // The body still carries the page address built by the first start. It matches because the
  // answer is read back from the data file and not put together again.
  EXPECT_EQ(later->body, first->body);
  // Alice's one upload and Bob's one; the request after the restart added none.
  EXPECT_EQ(Count("gists"), 2);

  // A key of 256 characters is refused as a bad request, before any upload is made of it.
  EXPECT_EQ(Upload(As(alice, std::string(256, 'k')), GistBody("x"))->status, 400);
}

TEST_F(BackendTest, ABodyThatIsNotJsonAnswers400WithTheReason) {
  const std::string token = NewPlayer();
  for (const char* body : {"", "{", "not json", R"({"files":})", "{\"a\":1}}"}) {
    SCOPED_TRACE(body);
    // Each body goes under its own key. One key for them all would make the second request a reuse
    // with another body, which is answered 422 and not 400.
    auto res = Upload(As(token, std::string("k") + body), body);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 400);
    const json reply = json::parse(res->body);
    EXPECT_EQ(reply["message"], "Problems parsing JSON");
    EXPECT_NE(reply["reason"].get<std::string>().find("parse error"), std::string::npos) << res->body;
  }
  // JSON of the wrong shape is the service's own refusal.
  for (const char* body :
       {R"({"files":{}})", R"({"files":{"a.txt":{"content":""}}})", R"({"files":{"a.txt":"text"}})"}) {
    SCOPED_TRACE(body);
    // Sent without a key, so the count of stored replies below speaks only of the bodies that did
    // not parse.
    EXPECT_EQ(Upload(As(token), body)->status, 422);
  }
  EXPECT_EQ(Count("gists"), 0);
  EXPECT_EQ(Count("idempotent_replies"), 0) << "a body refused before its route ran is not an answer to replay";
}

// Each route of the table, as a request can name it: every "{name}" segment
// filled in.
std::string PathOf(const std::string& pattern) {
  // Copies the pattern up to each '{' and puts x1.json in place of the name: "/gists/{id}" becomes
  // "/gists/x1.json". Every '{' needs its '}': without one, find gives npos, and npos + 1 wraps to
  // 0, which would start the walk over without end.
  std::string path;
  for (std::size_t at = 0; at < pattern.size();) {
    const std::size_t open = pattern.find('{', at);
    // No further name, so the rest of the pattern is copied as it is. A pattern without names
    // passes through whole.
    if (open == std::string::npos) {
      path += pattern.substr(at);
      break;
    }
    path += pattern.substr(at, open - at) + "x1.json";
    at = pattern.find('}', open) + 1;
  }
  return path;
}

// Bodies no route can take, each with a piece of the reason its refusal
// gives. The table walks every route of the back end, so a new route is
// held to it by itself.
TEST_F(BackendTest, EveryJsonRouteAnswersAMalformedBody400WithItsReason) {
  const std::string token = NewPlayer();
  // nested(3) is "[[[]]]": valid JSON of exactly that depth and twice as many bytes.
  const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  // objects(2) is {"a":{"a":1}}, the same kind of depth made of objects instead of arrays.
  const auto objects = [](std::size_t depth) {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) text += R"({"a":)";
    return text + "1" + std::string(depth, '}');
  };
  const struct {
    const char* what;
    std::string body;
    // A piece of text looked for anywhere in the answer's body, so the rest of the wording is free
    // to change.
    const char* reason;
  } cases[] = {
      {"a number out of range", "1e999999", "overflow"},
      {"a negative number out of range", "-1e999999", "overflow"},
      {"a member out of range", R"({"productId":"coinpack","priceAmountMicros":1e400})", "overflow"},
      {"null", "null", "null"},
      {"an array", "[]", "array"},
      {"a number", "7", "number"},
      {"a text", R"("text")", "string"},
      {"true", "true", "boolean"},
      {"one level too deep", nested(Backend::kMaxJsonDepth + 1), "deeper"},
      {"objects too deep", objects(100), "deeper"},
      {"as deep as the body limit allows", nested(kBodyLimit / 2), "deeper"},
      {"a text that is not UTF-8", "{\"a\":\"\xff\"}", "parse error"},
      {"a lone surrogate", R"({"a":"\ud800"})", "parse error"},
      {"not JSON at all", "{\"a\":", "parse error"},
  };
  // Were the deepest body over the limit, it would be refused for its size with 413, and the depth
  // check would go untested.
  ASSERT_LE(nested(kBodyLimit / 2).size(), kBodyLimit);

  // This list only names the routes to ask for. The requests go to the fixture's running back end,
  // which has its own set of the same modules.
  const auto routes = Backend::Routes(platform::backend::Modules({}));
  int jsonRoutes = 0;
  for (const Backend::RouteEntry& route : routes) {
    const std::string path = PathOf(route.path);
    // Raised before the cases run, so it also numbers the current route in the keys below.
    jsonRoutes += route.body == platform::backend::Body::Json;
    for (const auto& c : cases) {
      SCOPED_TRACE(route.method + " " + route.path + ": " + c.what);
      httplib::Request request;
      request.method = route.method;
      request.path = path;
      request.body = c.body;
      const bool readsJson = route.body == platform::backend::Body::Json;
      // The key joins the route's number and the case's name, as in "key-3null", so none is used
      // twice. A repeated key would bring an answer about the key and hide the one about the body.
      // Routes that read no JSON are asked without a key.
      request.headers =
          As(token, readsJson ? std::string("key-") + std::to_string(jsonRoutes) + c.what : std::string());
      request.headers.emplace("Content-Type", "application/json");
      request.headers.emplace("GAME_ID", "TRV");
      auto res = client_->send(request);
      ASSERT_TRUE(res);
      if (!readsJson) {
        // The path holds a made-up name, so a refusal such as 404 is as good as a success here;
        // only a server error counts as a failure.
        EXPECT_LT(res->status, 500) << res->body << ": a route that reads no body still answers";
        continue;
      }
      EXPECT_EQ(res->status, 400) << res->body;
      // Parsing without exceptions: an answer that is not JSON becomes a discarded value, which is
      // no object, and the failure then shows the body.
      const json reply = json::parse(res->body, nullptr, false);
      EXPECT_TRUE(reply.is_object()) << res->body << ": the refusal is the service's JSON shape";
      EXPECT_NE(res->body.find(c.reason), std::string::npos) << res->body << ": the reason is not given";
    }
  }
  // A table whose routes lost their Json mark would skip every strict check above and still pass.
  // This bound catches that.
  EXPECT_GE(jsonRoutes, 20) << "the route table no longer says which routes read a JSON body";
  EXPECT_EQ(Count("idempotent_replies"), 0) << "a body refused before its route ran is not an answer to replay";
}

TEST_F(BackendTest, ABodyOverTheLimitIsRefusedBeforeAnyRouteSeesIt) {
  const std::string token = NewPlayer();
  // The size of everything around the content. The letter x needs no escaping, so each one adds
  // exactly one byte, and the body can be brought to 4096 bytes and then to 4097.
  const std::size_t frame = GistBody("").size();
  const std::string fits = GistBody(std::string(kBodyLimit - frame, 'x'));
  ASSERT_EQ(fits.size(), kBodyLimit);
  // The limit itself is still allowed.
  EXPECT_EQ(Upload(As(token), fits)->status, 201);
  auto over = Upload(As(token), GistBody(std::string(kBodyLimit - frame + 1, 'x')));
  ASSERT_TRUE(over);
  EXPECT_EQ(over->status, 413);
  EXPECT_EQ(Count("gists"), 1);
}

TEST_F(BackendTest, TheTimeServiceAnswersAsTheSessionReadsIt) {
  auto res = client_->Get("/services/index.php");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  EXPECT_EQ(res->get_header_value("Content-Type"), "application/json");
  // The daily-quest configuration's and the party-bus sheet's versions and
  // the ads' and the rate-us popups' server switches ride on every reply (on by default).
  EXPECT_EQ(res->body, R"({"date":"01/01/2026 12:00:00","timestamp":1767268800,"DailyQuestVersion_v3":"1.0.1",)"
                       R"("android_ad_enabled":"True","android_offerwall_enabled":"True","android_rate":"True",)"
                       R"("currentPartyBusConfigVersion_Android":"1.0"})");
  // HEAD is answered on a route that is declared for GET.
  EXPECT_EQ(client_->Head("/services/index.php")->status, 200);
  EXPECT_EQ(client_->Post("/services/index.php")->status, 405) << "a GET service";

  struct Case {
    std::int64_t seconds;
    // The start of Unix time, the leap day of a century year that has one because 2000 divides by
    // 400, and the last second of a day, 43199 seconds after kNoon. The date is written month
    // first.
    const char* date;
  } cases[] = {{0, "01/01/1970 00:00:00"}, {951782400, "02/29/2000 00:00:00"}, {1767311999, "01/01/2026 23:59:59"}};
  // Given the seconds alone, Reply() writes just the date and the timestamp, without the further
  // members of the served answer above.
  for (const auto& c : cases)
    EXPECT_EQ(platform::backend::timeservice::Reply(c.seconds),
              std::string(R"({"date":")") + c.date + R"(","timestamp":)" + std::to_string(c.seconds) + "}");
}

// A player who comes back the next day: the test moves the serving back
// end's clock between two requests, and only the owner of the clock can.
TEST(BackendClockTest, TheTimeServiceFollowsItsClockWhileServing) {
  const fs::path temp =
      fs::temp_directory_path() / ("tarvello_backend_clock_" + std::to_string(std::random_device{}()));
  fs::create_directories(temp / "content");
  // The test and the module share this one object, so a change made here shows in the next answer
  // without a restart. The function inside gives a fixed time, and the moves are added on top of
  // it.
  auto clock = std::make_shared<platform::backend::timeservice::Clock>([] { return kNoon; });
  Backend backend({.contentRoot = (temp / "content").string(),
                   .dataFolder = (temp / "data").string(),
                   .modules = platform::backend::Modules({.clock = clock})});
  ASSERT_GT(backend.Start(0), 0) << backend.lastError();
  httplib::Client client("127.0.0.1", backend.port());
  auto timestamp = [&] {
    auto res = client.Get("/services/index.php");
    EXPECT_TRUE(res);
    // When no answer comes, -1 matches none of the expected times, so the step fails with its name
    // instead of reading a missing body.
    return res ? json::parse(res->body)["timestamp"].get<std::int64_t>() : -1;
  };
  struct Step {
    const char* what;
    std::function<void()> act;
    std::int64_t expected;
  } steps[] = {
      {"unmoved", [] {}, kNoon},
      {"a day on", [&] { clock->MoveOnDays(1); }, kNoon + 86400},
      {"another day on", [&] { clock->MoveOnDays(1); }, kNoon + 2 * 86400},
      {"set back an hour", [&] { clock->SetOffsetSeconds(-3600); }, kNoon - 3600},
  };
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(timestamp(), step.expected) << step.what;
  }
  for (const char* method : {"POST", "PUT", "DELETE"}) {
    auto res = client.send([&] {
      httplib::Request r;
      r.method = method;
      r.path = "/services/index.php";
      r.body = R"({"offset":86400})";
      return r;
    }());
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 405) << method << ": the clock is not set over HTTP";
  }
  // Still the time of the last step: the offset of 86400 in the refused bodies had no effect.
  EXPECT_EQ(timestamp(), kNoon - 3600);
  // The back end is a local that would otherwise live to the end of the test, past the removal of
  // its folder.
  backend.Stop();
  std::error_code ec;
  fs::remove_all(temp, ec);
}

TEST_F(BackendTest, MigrationsAreNumberedAndRecordedInTheFile) {
  // Sorted by module and then by number. A new migration has to be added here at its place.
  // Modules that keep no tables, such as time and storefiles, do not appear.
  EXPECT_EQ(backend_->database().AppliedMigrations(),
            (std::vector<std::string>{
                "accounts 1",   "ads 1",        "cvaccounts 1", "cvaccounts 2", "dailychallenge 1", "feedback 1",
                "leagues 1",    "leagues 2",    "logupload 1",  "partners 1",   "remoteconfig 1",   "remoteconfig 2",
                "savedgames 1", "savedgames 2", "savedgames 3", "session 1",    "social 1",         "social 2",
                "social 3",     "store 1",      "store 2",      "webshop 1"}));
  const std::string token = NewPlayer();
  ASSERT_EQ(Upload(As(token), GistBody("kept"))->status, 201);
  Restart();
  EXPECT_EQ(Count("gists"), 1) << "a second start applies nothing twice and keeps the rows";
  EXPECT_EQ(client_->Get("/gists/1", As(token))->status, 200);

  // A file from a newer back end is left alone.
  backend_->database().Run([](platform::backend::Database::Statements& sql) {
    // The list above ends at "logupload 1", so number 2 stands for a step this program does not
    // know.
    sql.Execute("INSERT INTO schema_migrations (module, number) VALUES ('logupload', 2)");
    return true;
  });
  // Closed first, so that the refusal below comes from the recorded number and not from two back
  // ends on one file.
  backend_.reset();
  Backend older(Settings());
  // Start() gives 0 instead of a port when it refuses, and lastError() holds the reason.
  EXPECT_EQ(older.Start(0), 0);
  EXPECT_NE(older.lastError().find("newer back end"), std::string::npos) << older.lastError();
}

// A reading route runs in a read transaction; the one that makes its row on
// first use must still keep that row (run again as a write), and a stored
// reply under an Idempotency-Key is kept for a reading route too.
TEST(BackendReadingRouteTest, ARowMadeOnFirstUseIsKeptAndLaterCallsOnlyRead) {
  using namespace platform::backend;
  using platform::ContentRequest;
  using platform::ContentResponse;
  std::random_device rd;
  const fs::path temp = fs::temp_directory_path() / ("tarvello_backend_reads_" + std::to_string(rd()));
  fs::create_directories(temp / "content");
  // Counts the handler's runs outside the database, so a run whose database work was undone still
  // counts.
  int runs = 0;
  BackendModule counter{"counter",
                        {{"GET",
                          "/first-seen",
                          Access::Player,
                          Body::None,
                          [&runs](BackendCall& call) {
                            // The handler can run twice for one request, from its first line, so
                            // whatever it does outside the database happens twice. This counter
                            // makes that visible.
                            ++runs;
                            const char* find = "SELECT seen FROM first_seen WHERE player = ?1";
                            auto rows = call.sql.Execute(find, {call.player});
                            if (rows.empty()) {
                              // On the first call this write stops the read transaction, and the
                              // whole handler starts again as a write. The second run stores runs
                              // = 2, so the value in the row tells which run made it.
                              call.sql.Execute("INSERT INTO first_seen (player, seen) VALUES (?1, ?2)",
                                               {call.player, std::int64_t{runs}});
                              // The answer is taken from the stored row, so a first call and a
                              // later one reply through the same path.
                              rows = call.sql.Execute(find, {call.player});
                            }
                            ContentResponse reply;
                            reply.body = std::to_string(std::get<std::int64_t>(rows[0][0]));
                            return reply;
                          },
                          {},
                          Data::Reads}},
                        {{1, "CREATE TABLE first_seen (player TEXT PRIMARY KEY, seen INTEGER NOT NULL)"}}};
  {
    Backend backend(
        {.contentRoot = (temp / "content").string(), .dataFolder = (temp / "data").string(), .modules = {counter}});
    // OpenData() is used instead of Start(): nothing listens here, and the requests go straight to
    // Handle().
    ASSERT_TRUE(backend.OpenData()) << backend.lastError();
    ContentRequest session;
    session.method = "POST";
    session.path = Backend::kSessionPath;
    const ContentResponse first = backend.Handle(session);
    ASSERT_EQ(first.status, 201);
    const std::string token = json::parse(first.body)["token"];
    ContentRequest get;
    get.method = "GET";
    get.path = "/first-seen";
    get.authorization = "Bearer " + token;
    const ContentResponse made = backend.Handle(get);
    EXPECT_EQ(made.status, 200);
    EXPECT_EQ(runs, 2) << "a read, stopped at its write, then the write";
    EXPECT_EQ(made.body, "2");
    // The handler ran a third time but found the row, so the reply is the stored 2 and not the
    // counter's 3.
    EXPECT_EQ(backend.Handle(get).body, "2") << "the row made on first use is kept";
    EXPECT_EQ(runs, 3) << "a later call reads only";

    ContentRequest keyed = get;
    keyed.idempotencyKey = "k1";
    // This is the fourth run. Without a kept reply, the same request right after it would make a
    // fifth.
    EXPECT_EQ(backend.Handle(keyed).status, 200);
    const ContentResponse replayed = backend.Handle(keyed);
    EXPECT_EQ(replayed.body, "2");
    EXPECT_EQ(runs, 4) << "the keyed call's reply was stored and replayed";
    EXPECT_NE(std::find(replayed.headers.begin(), replayed.headers.end(),
                        std::pair<std::string, std::string>{"Idempotent-Replayed", "true"}),
              replayed.headers.end());
  }
  // The back end ended with the block above, so its files are closed before the folder is removed.
  std::error_code ec;
  fs::remove_all(temp, ec);
}

TEST(BackendRoutesTest, EachRouteBelongsToOneModule) {
  const auto modules = platform::backend::Modules({});
  std::string duplicate;
  // Each entry reads method, path and owning module. The name of a route claimed a second time
  // goes to duplicate, which stays empty when there is none.
  const std::vector<std::string> table = Backend::RouteTable(modules, &duplicate);
  EXPECT_EQ(duplicate, "");
  // The session route comes first, then the modules' routes in the order of the module list. The
  // comparison is exact, so a route that is added, moved or given to another module has to be
  // changed here too.
  EXPECT_EQ(table, (std::vector<std::string>{"POST /session session",
                                             "GET /services/index.php time",
                                             "POST /gists logupload",
                                             "GET /gists/{id} logupload",
                                             "PUT /Feedbacks/{file} feedback",
                                             "POST /v1/projects/{project}/namespaces/firebase:fetch remoteconfig",
                                             "POST /games/v1/accounts/signin savedgames",
                                             "POST /games/v1/snapshots/{name}/open savedgames",
                                             "GET /games/v1/snapshots/{name} savedgames",
                                             "PUT /games/v1/snapshots/{name} savedgames",
                                             "DELETE /games/v1/snapshots/{name} savedgames",
                                             "POST /Client/LoginWithAndroidDeviceID accounts",
                                             "POST /Client/GetUserData accounts",
                                             "POST /Client/UpdateUserData accounts",
                                             "POST /Client/ExecuteCloudScript accounts",
                                             "GET /store/v1/products store",
                                             "POST /store/v1/purchases store",
                                             "GET /store/v1/purchases/pending store",
                                             "POST /store/v1/purchases/{token}/confirm store",
                                             "POST /receipts/v1/validate store",
                                             "POST /receipts/v1/consume store",
                                             "GET /Game+Config+Sheets/IAP/{folder}/ServerIAPConfigLive.txt storefiles",
                                             "GET /Game+Config+Sheets/Localisation/{folder}/"
                                             "ServerControlLocalizedDataLive.txt storefiles",
                                             "GET /Game+Config+Sheets/IAPAssets/{folder}/"
                                             "servercontrolassetbundleLive storefiles",
                                             "POST /ads/impressions ads",
                                             "POST /ads/network/reward-callback ads",
                                             "POST /ads/rewards/claim ads",
                                             "GET /ads/offerwall/url ads",
                                             "POST /api/ns/customer/affiliatecv/unsec/player/v1/verify cvaccounts",
                                             "POST /api/ns/customer/affiliatecv/unsec/v2/register cvaccounts",
                                             "POST /api/ns/customer/affiliatecv/unsec/v2/sendOtp cvaccounts",
                                             "POST /api/ns/customer/affiliatecv/v2/unsec/send/login/otp cvaccounts",
                                             "POST /api/ns/customer/affiliatecv/unsec/v3/verifyOtp cvaccounts",
                                             "POST /api/ns/customer/affiliatecv/v4/unsec/verify/login/otp cvaccounts",
                                             "POST /api/ns/customer/affiliatecv/v1/refreshToken cvaccounts",
                                             "POST /api/ns/customer/affiliatecv/unsec/login cvaccounts",
                                             "POST /api/ns/customer/affiliatecv/sec/v2/changePassword cvaccounts",
                                             "POST /api/ns/customer/affiliatecv/sec/v2/update cvaccounts",
                                             "POST /api/ns/customer/affiliatecv/sec/v1/firstLoginReward cvaccounts",
                                             "POST /api/ns/customer/affiliatecv/sec/v1/firstLoginReward/applied "
                                             "cvaccounts",
                                             "POST /api/ns/customer/affiliatecv/xsolla/token/v1/get webshop",
                                             "POST /api/ns/cvs/xsolla/v1/getPurchaseData webshop",
                                             "POST /api/ns/cvs/xsolla/v1/redeemItems webshop",
                                             "POST /Authentication/GetEntityToken leagues",
                                             "POST /CloudScript/ExecuteFunction leagues",
                                             "GET /LeaguesLeaderboard/PlayerImages/{file} leagues",
                                             "POST /partners/wallet/session partners",
                                             "POST /s2s/session partners",
                                             "POST /fe/users/auth/otp/register partners",
                                             "POST /fe/users/auth/otp/resend partners",
                                             "POST /fe/users/auth/otp/verify partners",
                                             "GET /fe/wallet/balance partners",
                                             "POST /fe/wallet/withdraw partners",
                                             "POST /fe/loyalty/event-reward-user-claims/events/{token} partners",
                                             "GET /fe/wallet/transactions partners",
                                             "GET /fe/multiplier-challenge/challenge/{id} dailychallenge",
                                             "GET /fe/multiplier-challenge/transactions/curr-month-earnings "
                                             "dailychallenge",
                                             "POST /fe/multiplier-challenge/transactions/validate-stake-eligibility "
                                             "dailychallenge",
                                             "POST /fe/multiplier-challenge/transactions/perform-stake dailychallenge",
                                             "PUT /fe/multiplier-challenge/transactions/complete-stake "
                                             "dailychallenge",
                                             "POST /Social/Me social",
                                             "POST /Social/AppRequests social",
                                             "POST /Social/Scores social",
                                             "POST /Social/FriendScores social",
                                             "POST /Social/Payments social",
                                             "POST /Social/RedeemPayment social",
                                             "GET /Social/Pictures/{file} social"}));

  auto twice = modules;
  // Claims the first module's first route once more, which is the time service's.
  twice.push_back({"copy", {modules[0].routes[0]}, {}});
  Backend::RouteTable(twice, &duplicate);
  // The later claimant is the one named, not the module that had the route first.
  EXPECT_EQ(duplicate, "GET /services/index.php copy");
  Backend refused(
      {.contentRoot = fs::temp_directory_path().string(),
       .dataFolder = (fs::temp_directory_path() / ("tarvello_backend_dup_" + std::to_string(getpid()))).string(),
       .modules = twice});
  EXPECT_EQ(refused.Start(0), 0);
  EXPECT_NE(refused.lastError().find("claimed twice"), std::string::npos);
}

// A back end in a child process uploads in a loop through its own HTTP front
// and reports each upload that was answered 201; the parent kills it with
// SIGKILL while it goes on, then opens the file again.
TEST_F(BackendTest, AKillInTheMiddleOfWritingLosesNothingThatWasAnswered) {
  // Both go before the fork. A child gets only the thread that called fork, so a running server
  // would be copied without its threads, and an open SQLite connection must not be carried across
  // either.
  backend_.reset();
  client_.reset();
  int acks[2];
  ASSERT_EQ(pipe(acks), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child only writes to the pipe, and the parent closes the other end in its turn.
    close(acks[0]);
    Backend writer(Settings());
    // The codes 3 to 6 tell which step failed, and the parent prints the code. _exit leaves
    // without running the cleanup and exit handlers copied from the test program.
    if (writer.Start(0) == 0) _exit(3);
    httplib::Client client("127.0.0.1", writer.port());
    auto session = client.Post(Backend::kSessionPath);
    if (!session || session->status != 201) _exit(4);
    const httplib::Headers headers = As(json::parse(session->body)["token"].get<std::string>());
    // The loop has no end of its own: the child leaves it by the parent's SIGKILL or by one of the
    // failure codes.
    for (int i = 0;; ++i) {
      const std::string content = "upload " + std::to_string(i);
      auto res = client.Post("/gists", headers, GistBody(content), "application/json");
      if (!res || res->status != 201) _exit(5);
      // The first upload gives "1 upload 0" and a newline. The line is written only after the 201
      // has arrived, so whatever the parent reads had been answered.
      const std::string line = json::parse(res->body)["id"].get<std::string>() + " " + content + "\n";
      // A write this short goes into a pipe in one piece, so the kill leaves a whole line or none.
      if (write(acks[1], line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(6);
    }
  }
  // While the parent held a write end, read() would never report the end, and the last readAcks()
  // would wait forever after the child's death.
  close(acks[1]);
  std::map<std::int64_t, std::string> acknowledged;
  std::string pending;
  // Reads until that many uploads are known or the pipe ends. A read can stop in the middle of a
  // line, so the rest waits in pending for the next one.
  auto readAcks = [&](std::size_t until) {
    char buffer[512];
    while (acknowledged.size() < until) {
      const ssize_t n = read(acks[0], buffer, sizeof buffer);
      if (n <= 0) return;
      pending.append(buffer, static_cast<std::size_t>(n));
      for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
        std::istringstream line(pending.substr(0, end));
        std::int64_t id = 0;
        line >> id;
        // Skips the space after the id. From "1 upload 0" the id is 1 and getline then takes
        // "upload 0".
        line.get();
        std::getline(line, acknowledged[id]);
      }
    }
  };
  // Waits until 200 uploads are in, so the kill falls into steady writing and not into the start.
  readAcks(200);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  // The pipe keeps what the dead child had written. The count can never be reached, so this reads
  // to the end.
  readAcks(SIZE_MAX);  // what it reported before it died
  close(acks[0]);
  // A writer that failed by itself would have exited with a code, and then nothing was killed
  // mid-write.
  ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own with " << WEXITSTATUS(status);
  ASSERT_GE(acknowledged.size(), 200u);

  backend_ = std::make_unique<Backend>(Settings());
  ASSERT_GT(backend_->Start(0), 0) << backend_->lastError();  // opening checks the file's integrity
  std::map<std::int64_t, std::string> stored;
  backend_->database().Run([&](platform::backend::Database::Statements& sql) {
    // The files column holds JSON text, from which the content is taken as the child sent it.
    for (const auto& row : sql.Execute("SELECT id, files FROM gists"))
      stored[std::get<std::int64_t>(row[0])] =
          json::parse(std::get<std::string>(row[1]))["log.txt"]["content"].get<std::string>();
    EXPECT_EQ(std::get<std::string>(sql.Execute("PRAGMA integrity_check")[0][0]), "ok");
    return false;
  });
  for (const auto& [id, content] : acknowledged) {
    ASSERT_TRUE(stored.count(id)) << "answered upload " << id << " is lost";
    EXPECT_EQ(stored[id], content);
  }
  // The child sends the next upload only after reporting the one before, so no more than one row
  // can be stored without its line having come through.
  EXPECT_LE(stored.size(), acknowledged.size() + 1) << "at most the one upload in flight got in unanswered";
}

}  // namespace
