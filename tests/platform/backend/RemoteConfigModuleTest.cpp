// The remote-configuration module of the back end over real HTTP
// (cpp-httplib's client): the values file loaded at each start and served by
// one fetch, texts as they are and other JSON as its text.

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/backend/modules/Modules.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using platform::backend::Backend;

// Writes a values file, starts a whole back end on it and checks what the fetch route answers over
// HTTP. Unlike a fixture that starts its server in SetUp, each test calls Start with its own file
// text, and may call it again to restart on the same data folder with another file. Values can
// also be changed directly in the running back end's database, and log lines are gathered to show
// what a start reported.
class RemoteConfigModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    temp_ = fs::temp_directory_path() / ("tarvello_rc_" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(temp_ / "content" / "RemoteConfig");
  }
  void TearDown() override {
    // The logger holds a pointer to this fixture and appends to lines_, which is declared after
    // backend_ and would be destroyed before it; ending the back end here keeps the logger from
    // outliving its list.
    backend_.reset();
    std::error_code ec;
    fs::remove_all(temp_, ec);
  }
  void Start(const std::string& values) {
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the back end reads it.
    std::ofstream(temp_ / "content" / platform::backend::remoteconfig::kValuesFile) << values;
    backend_.reset();
    // Cleared once the old back end is gone, so Logged answers for the latest start alone.
    lines_.clear();
    backend_ = std::make_unique<Backend>(platform::backend::BackendSettings{.contentRoot = (temp_ / "content").string(),
                                                                            .dataFolder = (temp_ / "data").string(),
                                                                            .modules = platform::backend::Modules({})});
    // Set before Start, because the values file is loaded during it and its complaints would
    // otherwise be missed.
    backend_->SetLogger([this](const std::string& line) { lines_.push_back(line); });
    ASSERT_GT(backend_->Start(0), 0) << backend_->lastError();
  }
  json Fetch(int expectStatus = 200, const std::string& body = R"({"appInstanceId":"x"})") {
    // Made anew for each fetch, as a restart may have changed the port.
    httplib::Client client("127.0.0.1", backend_->port());
    auto res = client.Post("/v1/projects/tarvello-local/namespaces/firebase:fetch", body, "application/json");
    EXPECT_TRUE(res);
    if (!res) return {};
    EXPECT_EQ(res->status, expectStatus) << res->body;
    return json::parse(res->body, nullptr, false);
  }
  bool Logged(const std::string& fragment) const {
    for (const std::string& line : lines_)
      if (line.find(fragment) != std::string::npos) return true;
    return false;
  }

  fs::path temp_;
  std::unique_ptr<Backend> backend_;
  std::vector<std::string> lines_;
};

TEST_F(RemoteConfigModuleTest, EveryKeyOfTheFileIsServedAsItsText) {
  Start(R"({"A":"1","B":{"runningStatus":false,"experimentData":{"x":1}},"C":null,"D":5})");
  const json reply = Fetch();
  EXPECT_EQ(reply["state"], "UPDATE");
  // B comes back as compact text with its members sorted, D's number 5 as "5", and C is left out
  // because it is null; the log names it instead.
  EXPECT_EQ(reply["entries"],
            (json{{"A", "1"}, {"B", R"({"experimentData":{"x":1},"runningStatus":false})"}, {"D", "5"}}));
  EXPECT_EQ(reply["fetchTime"].get<std::string>().size(), 23u);  // yyyy-MM-dd HH:mm:ss.fff
  EXPECT_TRUE(Logged("\"C\""));
}

TEST_F(RemoteConfigModuleTest, ANewStartTakesTheFileAgainAndAnUnreadableOneKeepsTheLastValues) {
  Start(R"({"A":"1","B":"2"})");
  platform::backend::remoteconfig::SetValue(backend_->database(), "A", "changed");
  EXPECT_EQ(Fetch()["entries"]["A"], "changed");

  // The new file replaces the whole set: the changed A gives way to "3", and B, absent from the
  // file, is gone.
  Start(R"({"A":"3"})");
  EXPECT_EQ(Fetch()["entries"], (json{{"A", "3"}}));

  // An array cut short cannot be parsed, so the values kept in the data folder by the start before
  // are still served.
  Start("[1, 2");
  EXPECT_TRUE(Logged("RemoteConfigValues.json"));
  EXPECT_EQ(Fetch()["entries"], (json{{"A", "3"}}));
}

// The entries are kept built between fetches; every change of a value must
// still reach the next fetch, and the reply keeps the text it always had.
TEST_F(RemoteConfigModuleTest, TheKeptReplyFollowsEveryChangeOfTheValues) {
  Start(R"({"A":"1","B":"two \"quoted\" \u00e9"})");
  httplib::Client client("127.0.0.1", backend_->port());
  auto raw = [&] {
    auto res = client.Post("/v1/projects/tarvello-local/namespaces/firebase:fetch", R"({"appInstanceId":"x"})",
                           "application/json");
    EXPECT_TRUE(res);
    return res ? res->body : std::string();
  };
  const std::string first = raw();
  const std::string second = raw();
  EXPECT_EQ(json::parse(second).dump(), second) << "the reply's members in order, written compactly";
  // Only the entries are compared, since fetchTime may differ between the two replies.
  EXPECT_EQ(json::parse(second)["entries"], json::parse(first)["entries"]);
  EXPECT_EQ(json::parse(second)["entries"], (json{{"A", "1"}, {"B", "two \"quoted\" \u00e9"}}));

  platform::backend::remoteconfig::SetValue(backend_->database(), "A", "changed");
  EXPECT_EQ(Fetch()["entries"]["A"], "changed");
  platform::backend::remoteconfig::SetValue(backend_->database(), "C", "new");
  EXPECT_EQ(Fetch()["entries"], (json{{"A", "changed"}, {"B", "two \"quoted\" \u00e9"}, {"C", "new"}}));
  platform::backend::remoteconfig::RemoveValue(backend_->database(), "B");
  EXPECT_EQ(Fetch()["entries"], (json{{"A", "changed"}, {"C", "new"}}));
  platform::backend::remoteconfig::RemoveValue(backend_->database(), "A");
  platform::backend::remoteconfig::RemoveValue(backend_->database(), "C");
  // Removing the last value gives the same state as a file that never had any.
  EXPECT_EQ(Fetch()["state"], "NO_TEMPLATE");
}

TEST_F(RemoteConfigModuleTest, NothingAuthoredIsNoTemplateAndABodyThatIsNotAnObjectIsRefused) {
  Start("{}");
  const json reply = Fetch();
  EXPECT_EQ(reply["state"], "NO_TEMPLATE");
  EXPECT_FALSE(reply.contains("entries"));
  // Valid JSON, but an array: it is refused for its type, not its syntax.
  Fetch(400, "[]");
}

}  // namespace
