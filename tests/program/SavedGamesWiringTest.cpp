// The game services' saved games in the running program: given a back end
// (started here on 127.0.0.1, as scripts/play starts it) and an account, the
// program's client keeps the slot in the back end under that account, where
// another profile of the same account finds it.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/backend/Database.h"
#include "platform/backend/modules/Modules.h"
#include "platform/gameservices/GameServices.h"
#include "program/ProgramWithBackend.h"

namespace {

using Status = platform::SavedGameRequestStatus;

class SavedGamesWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  SavedGamesWiringTest()
      : ProgramWithBackendTest(
            "savedgames-wiring", "SavedGamesWiringPassword#1",
            {{"TARVELLO_GAME_SERVICES", "signed-in"}, {"TARVELLO_GAME_SERVICES_ACCOUNT", "wiring-player"}}) {}
  std::vector<std::pair<std::string, std::string>> Slots() {
    std::vector<std::pair<std::string, std::string>> rows;
    server_->database().Run([&](platform::backend::Database::Statements& sql) {
      for (const auto& row : sql.Execute("SELECT account, name FROM savedgames"))
        rows.emplace_back(std::get<std::string>(row[0]), std::get<std::string>(row[1]));
      return false;
    });
    return rows;
  }
};

TEST_F(SavedGamesWiringTest, TheProgramsClientKeepsTheSlotInTheBackEndUnderTheAccount) {
  ASSERT_TRUE(StepUntil([] { return platform::GameServices::current() != nullptr; })) << "no game services";
  platform::GameServices& client = *platform::GameServices::current();
  EXPECT_TRUE(client.IsSignedIn());
  EXPECT_EQ(client.localUserId(), "wiring-player");

  std::optional<std::pair<Status, platform::SavedGameMetadata>> opened, committed;
  client.OpenWithAutomaticConflictResolution("TRV_GAME_DATA", platform::DataSource::ReadCacheOrNetwork,
                                             platform::ConflictResolutionStrategy::UseMostRecentlySaved,
                                             [&](Status s, const platform::SavedGameMetadata& m) {
                                               opened = {s, m};
                                             });
  ASSERT_TRUE(StepUntil([&] { return opened.has_value(); }));
  ASSERT_EQ(opened->first, Status::Success);
  const std::string text = R"({"DataInfo":["from the program"]})";
  client.CommitUpdate(opened->second, {}, {text.begin(), text.end()},
                      [&](Status s, const platform::SavedGameMetadata& m) {
                        committed = {s, m};
                      });
  ASSERT_TRUE(StepUntil([&] { return committed.has_value(); }));
  ASSERT_EQ(committed->first, Status::Success);
  EXPECT_EQ(Slots(), (std::vector<std::pair<std::string, std::string>>{{"wiring-player", "TRV_GAME_DATA"}}));

  // Another profile of the account, on its own data folder.
  testing_support::TempFolder other("savedgames-other");
  platform::LocalGameServicesSettings settings = platform::LocalGameServices::SettingsFromEnvironment(other.path());
  platform::LocalGameServices second(settings);
  std::optional<std::pair<Status, platform::SavedGameMetadata>> reopened;
  std::optional<std::vector<uint8_t>> bytes;
  double now = 0;
  second.OpenWithAutomaticConflictResolution("TRV_GAME_DATA", platform::DataSource::ReadCacheOrNetwork,
                                             platform::ConflictResolutionStrategy::UseMostRecentlySaved,
                                             [&](Status s, const platform::SavedGameMetadata& m) {
                                               reopened = {s, m};
                                             });
  ASSERT_TRUE(StepUntil([&] {
    second.Poll(now += 0.01);
    return reopened.has_value();
  }));
  ASSERT_EQ(reopened->first, Status::Success);
  second.ReadBinaryData(reopened->second, [&](Status s, const std::vector<uint8_t>& b) {
    EXPECT_EQ(s, Status::Success);
    bytes = b;
  });
  ASSERT_TRUE(StepUntil([&] {
    second.Poll(now += 0.01);
    return bytes.has_value();
  }));
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), text);
}

}  // namespace
