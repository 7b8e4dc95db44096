// The rate-us feedback in the running program: the Firebase database write
// goes to the local back end the program was given (started here on
// 127.0.0.1, on a free port, as scripts/play starts it) with the run's session
// token, and the back end keeps the player's record.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include "core/rest/BackendSession.h"
#include "platform/backend/Backend.h"
#include "platform/backend/Database.h"
#include "platform/backend/modules/Modules.h"
#include "program/ProgramInProcess.h"
#include "services/analytics/firebase/FirebaseHandlers.h"

namespace {

class FeedbackWiringTest : public programtest::ProgramInProcessTest {
 protected:
  FeedbackWiringTest() : ProgramInProcessTest("feedback-wiring", "FeedbackWiringPassword#1") {}
  void SetUp() override {
    for (const char* v : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) ::unsetenv(v);
    BackendSession::ResetForTests();
    server_ = std::make_unique<platform::backend::Backend>(
        platform::backend::BackendSettings{.contentRoot = data_.path(),
                                           .dataFolder = data_.path() + "/backend",
                                           .modules = platform::backend::Modules({})});
    ASSERT_GT(server_->Start(0), 0) << server_->lastError();
    ::setenv(BackendSession::kAddressVariable, server_->baseUrl().c_str(), 1);
    ProgramInProcessTest::SetUp();
  }
  void TearDown() override {
    ProgramInProcessTest::TearDown();
    ::unsetenv(BackendSession::kAddressVariable);
    BackendSession::ResetForTests();
    server_.reset();
  }
  template <class Done>
  bool StepUntil(Done done) {
    for (int i = 0; i < 5000; ++i) {
      if (done()) return true;
      engine_.Step(1.0f / 60.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  std::vector<std::pair<std::string, std::string>> Stored() {
    std::vector<std::pair<std::string, std::string>> rows;
    server_->database().Run([&](platform::backend::Database::Statements& sql) {
      for (const auto& row : sql.Execute("SELECT player, record FROM feedbacks"))
        rows.emplace_back(std::get<std::string>(row[0]), std::get<std::string>(row[1]));
      return false;
    });
    return rows;
  }

  std::unique_ptr<platform::backend::Backend> server_;
};

TEST_F(FeedbackWiringTest, APlayersFeedbackReachesTheBackEndTheProgramWasGiven) {
  auto* database = FirebaseRealtimeDatabaseHandler::Me();
  ASSERT_NE(database, nullptr);
  EXPECT_EQ(database->databaseUrl, server_->baseUrl()) << "the packaged address is not the running back end's";
  ASSERT_TRUE(StepUntil([&] { return database->isInitialised; })) << "the database never started";
  ASSERT_TRUE(StepUntil([&] { return !BackendSession::PlayerId(server_->baseUrl()).empty(); }));
  const std::string player = BackendSession::PlayerId(server_->baseUrl());

  database->WriteFeedbackToDatabase(RateUsFeedbackData{player, "more noodle streets"});
  ASSERT_TRUE(StepUntil([&] { return !Stored().empty(); })) << "the back end kept no feedback";
  const auto rows = Stored();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].first, player);
  EXPECT_EQ(rows[0].second, R"({"playFabID":")" + player + R"(","feedBack":"more noodle streets"})");
}

}  // namespace
