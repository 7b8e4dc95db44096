// The feedback module of the back end over real HTTP (cpp-httplib's client):
// the realtime database's REST write of a player's own feedback record, and
// everything it refuses.

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/backend/modules/Modules.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using platform::backend::Backend;

// Runs a whole back end on a temporary folder for each test, sends it feedback records over HTTP
// and reads the stored rows straight from its database. SetUp starts it on an empty data folder
// and registers two players, whose ids and tokens the tests combine into allowed and refused
// requests. A restart keeps that folder, so rows read after it must have come from the file, not
// from memory.
class FeedbackModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    temp_ = fs::temp_directory_path() / ("tarvello_feedback_" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(temp_ / "content");
    Restart();
    std::tie(alice_, aliceToken_) = NewPlayer();
    std::tie(bob_, bobToken_) = NewPlayer();
  }
  void TearDown() override {
    backend_.reset();
    std::error_code ec;
    fs::remove_all(temp_, ec);
  }
  void Restart() {
    // The old back end has to be gone before a new one opens the same data folder; the assignment
    // below alone would build the new one first and destroy the old one after.
    backend_.reset();
    backend_ = std::make_unique<Backend>(platform::backend::BackendSettings{.contentRoot = (temp_ / "content").string(),
                                                                            .dataFolder = (temp_ / "data").string(),
                                                                            .modules = platform::backend::Modules({})});
    ASSERT_GT(backend_->Start(0), 0) << backend_->lastError();
    // Port 0 lets the system pick a free port, so each start may listen elsewhere and needs its
    // own client.
    client_ = std::make_unique<httplib::Client>("127.0.0.1", backend_->port());
  }
  std::pair<std::string, std::string> NewPlayer() {
    auto res = client_->Post(Backend::kSessionPath);
    EXPECT_TRUE(res && res->status == 201);
    if (!res) return {};
    const json reply = json::parse(res->body);
    return {reply["player"].get<std::string>(), reply["token"].get<std::string>()};
  }
  httplib::Result Put(const std::string& token, const std::string& path, const std::string& body) {
    httplib::Headers headers;
    // An empty token sends no Authorization header at all, which is what the "no token" case
    // needs.
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    return client_->Put(path, headers, body, "application/json");
  }
  // Joined by hand because nlohmann's json sorts an object's members and would put feedBack before
  // playFabID, while the tests compare whole texts. dump() adds the quotes and escapes: id 7 and
  // text hi give {"playFabID":"7","feedBack":"hi"}.
  static std::string Record(const std::string& id, const std::string& text) {
    return R"({"playFabID":)" + json(id).dump() + R"(,"feedBack":)" + json(text).dump() + "}";
  }
  std::vector<std::pair<std::string, std::string>> Stored() {
    std::vector<std::pair<std::string, std::string>> rows;
    backend_->database().Run([&](platform::backend::Database::Statements& sql) {
      for (const auto& row : sql.Execute("SELECT player, record FROM feedbacks ORDER BY player"))
        rows.emplace_back(std::get<std::string>(row[0]), std::get<std::string>(row[1]));
      // Only rows were read, so there is nothing to commit.
      return false;
    });
    return rows;
  }

  fs::path temp_;
  std::unique_ptr<Backend> backend_;
  std::unique_ptr<httplib::Client> client_;
  std::string alice_, aliceToken_, bob_, bobToken_;
};

TEST_F(FeedbackModuleTest, APlayersRecordIsKeptUnderItsIdAndReplacedByTheNext) {
  auto res = Put(aliceToken_, "/Feedbacks/" + alice_ + ".json", Record(alice_, "more pasta levels"));
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  EXPECT_EQ(res->body, Record(alice_, "more pasta levels"));

  // Sent with feedBack first, yet expected in the file with playFabID first: the stored text is
  // the record written anew, not the body's bytes.
  res = Put(aliceToken_, "/Feedbacks/" + alice_ + ".json",
            R"({"feedBack":"ünïcode ✓ \"quoted\"","playFabID":")" + alice_ + "\"}");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  res = Put(bobToken_, "/Feedbacks/" + bob_ + ".json", Record(bob_, std::string(4096, 'b')));
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200) << "a feedback of the bound's length is refused";
  res = Put(bobToken_, "/Feedbacks/" + bob_ + ".json", Record(bob_, "ok"));
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);

  Restart();  // what was answered is in the file
  const auto rows = Stored();
  ASSERT_EQ(rows.size(), 2u);
  // The server hands out the ids, so either player may sort first.
  const auto& aliceRow = rows[0].first == alice_ ? rows[0] : rows[1];
  const auto& bobRow = rows[0].first == alice_ ? rows[1] : rows[0];
  EXPECT_EQ(aliceRow.second, Record(alice_, "ünïcode ✓ \"quoted\"")) << "members in the record's order";
  EXPECT_EQ(bobRow.second, Record(bob_, "ok"));
}

TEST_F(FeedbackModuleTest, EverythingButThePlayersOwnRecordIsRefused) {
  struct Case {
    const char* name;
    std::string token;
    std::string path;
    std::string body;
    int status;
    std::string reply;
  };
  const std::string own = "/Feedbacks/" + alice_ + ".json";
  const std::string denied = R"({"error":"Permission denied"})";
  // An empty reply leaves the text open, and only the status and the error's shape are checked.
  // The 401s come in two forms: a missing or unknown token gets a message, a known player using
  // another's id gets the denied error. In "another player's place" path and record both name Bob
  // and only the token disagrees; in the next case the record's id alone is wrong.
  const std::vector<Case> cases{
      {"no token", "", own, Record(alice_, "x"), 401, R"({"message":"Bad credentials"})"},
      {"unknown token", std::string(64, 'f'), own, Record(alice_, "x"), 401, R"({"message":"Bad credentials"})"},
      {"another player's place", aliceToken_, "/Feedbacks/" + bob_ + ".json", Record(bob_, "x"), 401, denied},
      {"another player's id in the record", aliceToken_, own, Record(bob_, "x"), 401, denied},
      {"no .json", aliceToken_, "/Feedbacks/" + alice_, Record(alice_, "x"), 400, ""},
      {"only .json", aliceToken_, "/Feedbacks/.json", Record(alice_, "x"), 400, ""},
      {"not JSON", aliceToken_, own, "{feedBack", 400, ""},
      {"an array", aliceToken_, own, "[]", 400, ""},
      {"a text", aliceToken_, own, R"("hello")", 400, ""},
      {"empty feedback", aliceToken_, own, Record(alice_, ""), 400, ""},
      {"no feedback", aliceToken_, own, R"({"playFabID":")" + alice_ + R"("})", 400, ""},
      {"a number", aliceToken_, own, R"({"playFabID":")" + alice_ + R"(","feedBack":5})", 400, ""},
      {"an extra member", aliceToken_, own, R"({"playFabID":")" + alice_ + R"(","feedBack":"x","gems":9})", 400, ""},
      {"a feedback past 4096 bytes", aliceToken_, own, Record(alice_, std::string(4097, 'a')), 413, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto res = Put(c.token, c.path, c.body);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, c.status) << res->body;
    if (!c.reply.empty()) {
      EXPECT_EQ(res->body, c.reply);
    }
    // With exceptions off, a body that is not JSON becomes a discarded value, which fails the
    // object check below instead of ending the test.
    const json reply = json::parse(res->body, nullptr, false);
    EXPECT_TRUE(reply.is_object() && (reply.contains("error") || reply.contains("message"))) << res->body;
  }
  // One look after the loop covers all the cases: a record stored before its refusal would still
  // be here.
  EXPECT_TRUE(Stored().empty());
  // Reading is not a route: nothing is read back from the database.
  auto read = client_->Get(own, httplib::Headers{{"Authorization", "Bearer " + aliceToken_}});
  ASSERT_TRUE(read);
  EXPECT_EQ(read->status, 404);
}

}  // namespace
