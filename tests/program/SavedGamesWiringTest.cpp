// The game services' saved games in the running program: given a back end
// (started here on 127.0.0.1, as scripts/play starts it) and an account, the
// program's client keeps the slot in the back end under that account, where
// another profile of the same account finds it and another player's device
// that names the account without its credential does not.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "engine/crypto/Crypto.h"
#include "platform/backend/Backend.h"
#include "platform/backend/Database.h"
#include "platform/backend/modules/Modules.h"
#include "platform/gameservices/GameServices.h"
#include "program/ProgramWithBackend.h"

namespace {

using Status = platform::SavedGameRequestStatus;

// Requests here are asynchronous: a call only registers a callback, and the answer arrives while
// the test steps the program. The helpers wrap that wait and read the savedgames table straight
// from the back end's database, so a test can compare what a client was told with what was stored.
// The tests share the program's own client, reached through GameServices::current(), and build
// further LocalGameServices by hand to play other devices.
class SavedGamesWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  // The account named here is the one SlotData selects by and the tests compare with, so the
  // places must change together.
  SavedGamesWiringTest()
      : ProgramWithBackendTest(
            "savedgames-wiring", "SavedGamesWiringPassword#1",
            {{"TARVELLO_GAME_SERVICES", "signed-in"}, {"TARVELLO_GAME_SERVICES_ACCOUNT", "wiring-player"}}) {}
  // Steps the program and polls `client` until `done`.
  bool PollUntil(platform::LocalGameServices& client, const std::function<bool()>& done) {
    // The program keeps stepping between polls, and each poll moves the time on by 0.01, so three
    // steps from zero poll at 0.01, 0.02 and 0.03.
    return StepUntil([&] {
      client.Poll(clock_ += 0.01);
      return done();
    });
  }
  // Pass null for `polled` when the client is the program's own, which stepping the program is
  // enough to answer; a client made by the test must be passed as both arguments, or nothing polls
  // it. With no answer in time the expectation fails and the result is empty.
  std::optional<std::pair<Status, platform::SavedGameMetadata>> OpenWith(platform::GameServices& client,
                                                                         platform::LocalGameServices* polled) {
    std::optional<std::pair<Status, platform::SavedGameMetadata>> opened;
    client.OpenWithAutomaticConflictResolution("TRV_GAME_DATA", platform::DataSource::ReadCacheOrNetwork,
                                               platform::ConflictResolutionStrategy::UseMostRecentlySaved,
                                               [&](Status s, const platform::SavedGameMetadata& m) {
                                                 // Status and metadata are copied out, because the
                                                 // callback's references need not outlive the call.
                                                 opened = {s, m};
                                               });
    // Any answer ends the wait, a refusal included; judging the status is left to the caller.
    const auto answered = [&] { return opened.has_value(); };
    EXPECT_TRUE(polled ? PollUntil(*polled, answered) : StepUntil(answered));
    return opened;
  }
  // Gives the stored text of the account's first row, still in its Base64 form, or an empty string
  // when the account has no row.
  std::string SlotData() {
    std::string data;
    server_->database().Run([&](platform::backend::Database::Statements& sql) {
      const auto rows = sql.Execute("SELECT data FROM savedgames WHERE account = 'wiring-player'");
      if (!rows.empty()) data = std::get<std::string>(rows[0][0]);
      return false;
    });
    return data;
  }
  // Kept across PollUntil calls, so a client polled in several waits never sees its time go
  // backwards.
  double clock_ = 0;
  // Reads without an account filter, so a row written under a wrong account or name shows up in
  // the comparison too.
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
  // The client may not exist until the program has stepped, so this wait must come before
  // current() is dereferenced.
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
  // The commit needs the metadata that the open delivers, so the two requests can't be sent
  // together.
  ASSERT_TRUE(StepUntil([&] { return opened.has_value(); }));
  ASSERT_EQ(opened->first, Status::Success);
  const std::string text = R"({"DataInfo":["from the program"]})";
  client.CommitUpdate(opened->second, {}, {text.begin(), text.end()},
                      [&](Status s, const platform::SavedGameMetadata& m) {
                        committed = {s, m};
                      });
  ASSERT_TRUE(StepUntil([&] { return committed.has_value(); }));
  ASSERT_EQ(committed->first, Status::Success);
  // Equality with a one-element list checks the account, the slot's name and that no second row
  // was made.
  EXPECT_EQ(Slots(), (std::vector<std::pair<std::string, std::string>>{{"wiring-player", "TRV_GAME_DATA"}}));

  // Another profile of the account, on its own data folder.
  testing_support::TempFolder other("savedgames-other");
  // The same environment gives this client the same account; only the data folder differs, and the
  // account store stays as the settings give it.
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
  // The program does not poll this second client, so the test does it inside the wait.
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
  // The second profile never wrote the slot itself, so equal bytes mean it received what the
  // program's client committed.
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), text);
}

// A player on another machine who names the program's account (his own
// platform account store) reads, overwrites and deletes nothing of it.
TEST_F(SavedGamesWiringTest, AnotherPlayersDeviceNamingTheAccountWithoutItsCredentialLeavesTheSlotAlone) {
  ASSERT_TRUE(StepUntil([] { return platform::GameServices::current() != nullptr; })) << "no game services";
  platform::GameServices& client = *platform::GameServices::current();
  const auto opened = OpenWith(client, nullptr);
  ASSERT_TRUE(opened && opened->first == Status::Success);
  const std::string text = R"({"DataInfo":["the player's own"]})";
  std::optional<Status> committed;
  client.CommitUpdate(opened->second, {}, {text.begin(), text.end()},
                      [&](Status s, const platform::SavedGameMetadata&) { committed = s; });
  ASSERT_TRUE(StepUntil([&] { return committed.has_value(); }));
  ASSERT_EQ(*committed, Status::Success);
  // Taken before the stranger acts, as the baseline for the final comparison. It must not be
  // empty, or two missing rows would compare as equal.
  const std::string saved = SlotData();
  ASSERT_FALSE(saved.empty());

  testing_support::TempFolder elsewhere("savedgames-elsewhere");
  platform::LocalGameServicesSettings settings = platform::LocalGameServices::SettingsFromEnvironment(elsewhere.path());
  // A separate account store is what makes this client a stranger: the account name stays the
  // same, but the credential kept by the player's device is not there.
  settings.accountStore = elsewhere.path() + "/his-machines-accounts";
  ASSERT_EQ(settings.account, "wiring-player");
  platform::LocalGameServices stranger(settings);
  const auto refused = OpenWith(stranger, &stranger);
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(refused->first, Status::AuthenticationError);
  // The stranger's own open was refused, so the owner's metadata is borrowed to aim the commit and
  // the delete at the real slot.
  platform::SavedGameMetadata slot = opened->second;
  std::optional<Status> overwritten;
  const std::string his = R"({"DataInfo":["overwritten"]})";
  stranger.CommitUpdate(slot, {}, {his.begin(), his.end()},
                        [&](Status s, const platform::SavedGameMetadata&) { overwritten = s; });
  ASSERT_TRUE(PollUntil(stranger, [&] { return overwritten.has_value(); }));
  EXPECT_EQ(*overwritten, Status::AuthenticationError);
  // Delete takes no callback here; the open after it shows the stranger is still refused and gives
  // his client more polls before the row is read.
  stranger.Delete(slot);
  EXPECT_EQ(OpenWith(stranger, &stranger)->first, Status::AuthenticationError);

  EXPECT_EQ(SlotData(), saved) << "the slot changed";
  EXPECT_EQ(OpenWith(client, nullptr)->first, Status::Success) << "the player's own client still signs in";
}

// The back end stopped and started again on its data folder while the game
// runs: the game, still at the address it started with, finds it there, its
// sign-in of before still good, and saves and reads the slot again; while it
// was down, the call failed within its bound and the game went on.
TEST_F(SavedGamesWiringTest, TheRunningGameReachesABackEndRestartedOnItsDataFolder) {
  ASSERT_TRUE(StepUntil([] { return platform::GameServices::current() != nullptr; })) << "no game services";
  platform::GameServices& client = *platform::GameServices::current();
  // Opened before the stop, and its metadata is used again for the commit after the restart
  // without a new open.
  const auto opened = OpenWith(client, nullptr);
  ASSERT_TRUE(opened && opened->first == Status::Success);
  // Copied now, since the server object is destroyed on the next step.
  const std::string url = server_->baseUrl();

  // From here until RestartBackend there is no server object, so the database helpers can't be
  // used in between.
  server_.reset();
  const auto down = OpenWith(client, nullptr);
  // Two separate checks: the call must be answered even with the back end down, and that answer
  // must not be a success.
  ASSERT_TRUE(down.has_value());
  EXPECT_NE(down->first, Status::Success) << "nothing answers at the address";

  RestartBackend();
  EXPECT_EQ(server_->baseUrl(), url) << "the back end came back at another address";
  const std::string text = R"({"DataInfo":["after the restart"]})";
  std::optional<Status> committed;
  client.CommitUpdate(opened->second, {}, {text.begin(), text.end()},
                      [&](Status s, const platform::SavedGameMetadata&) { committed = s; });
  ASSERT_TRUE(StepUntil([&] { return committed.has_value(); }));
  EXPECT_EQ(*committed, Status::Success);
  // The column holds Base64, so the text's first three bytes {"D are stored as eyJE; decoding
  // first lets the comparison run on the original bytes.
  EXPECT_EQ(engine::crypto::Base64Decode(SlotData()), std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace
