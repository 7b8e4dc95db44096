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
#include "program/ProgramWithBackend.h"
#include "services/analytics/firebase/FirebaseHandlers.h"

namespace {

class FeedbackWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  FeedbackWiringTest() : ProgramWithBackendTest("feedback-wiring", "FeedbackWiringPassword#1") {}
  std::vector<std::pair<std::string, std::string>> Stored() {
    std::vector<std::pair<std::string, std::string>> rows;
    server_->database().Run([&](platform::backend::Database::Statements& sql) {
      for (const auto& row : sql.Execute("SELECT player, record FROM feedbacks"))
        rows.emplace_back(std::get<std::string>(row[0]), std::get<std::string>(row[1]));
      return false;
    });
    return rows;
  }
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
