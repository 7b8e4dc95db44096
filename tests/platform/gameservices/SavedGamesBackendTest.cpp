// The local client's saved games in the back end's saved-games module
// (through libcurl to a back end started in this process): profiles and
// devices on one account share the slot, the later commit wins, another
// account never sees it, another player's device that names the account
// without its credential gets nothing, and a lost token or a back end that is
// gone is answered once, within the bound.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonNode.h"
#include "platform/backend/Backend.h"
#include "platform/backend/modules/Modules.h"
#include "platform/gameservices/GameServices.h"
#include "support/HttpEngineTest.h"

namespace {

using platform::GameServicesScript;
using platform::LocalGameServices;
using platform::SavedGameMetadata;
using Status = platform::SavedGameRequestStatus;

constexpr const char* kAccountSlot = "TRV_GAME_DATA";

int64_t SystemMillis() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

class SavedGamesBackendTest : public testing_support::HttpEngineTest {
 protected:
  SavedGamesBackendTest() : HttpEngineTest("savedgames") {}

  void SetUp() override {
    HttpEngineTest::SetUp();
    for (const char* v : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) ::unsetenv(v);
    http_->UseCurlTransport();
    StartBackend();
  }
  void BeforeEngineStops() override { clients_.clear(); }
  void AfterEngineStops() override { backend_.reset(); }

  void StartBackend() {
    backend_ = std::make_unique<platform::backend::Backend>(
        platform::backend::BackendSettings{.contentRoot = DataFile(""),
                                           .dataFolder = (root_ / "backend").string(),
                                           .modules = platform::backend::Modules({})});
    ASSERT_GT(backend_->Start(port_), 0) << backend_->lastError();
    port_ = backend_->port();
  }

  // A profile (its own data folder) of `account`, whose clock reads `millis`
  // (now when 0), on a machine whose platform account store is `store` (the
  // test's one player's when empty).
  LocalGameServices& Profile(const std::string& folder, const std::string& account, int64_t millis = 0,
                             const std::string& store = "player-store") {
    platform::LocalGameServicesSettings settings;
    settings.folder = (root_ / folder).string();
    settings.script = GameServicesScript::SignedIn;
    settings.backendUrl = backend_->baseUrl();
    settings.account = account;
    settings.accountStore = (root_ / store).string();
    if (millis) settings.nowMillis = [millis] { return millis; };
    clients_.push_back(std::make_unique<LocalGameServices>(settings));
    return *clients_.back();
  }

  // Steps frames, polling the client on its own real-time clock, until `done`.
  void Await(LocalGameServices& client, const std::function<bool()>& done) {
    ASSERT_TRUE(StepUntil(
        [&] {
          client.Poll(clock_ += 0.01);
          return done();
        },
        3000, 1.0f / 60, std::chrono::milliseconds(1)));
  }

  std::pair<Status, SavedGameMetadata> Open(LocalGameServices& client) {
    std::vector<std::pair<Status, SavedGameMetadata>> got;
    client.OpenWithAutomaticConflictResolution(
        kAccountSlot, platform::DataSource::ReadCacheOrNetwork,
        platform::ConflictResolutionStrategy::UseMostRecentlySaved,
        [&](Status s, const SavedGameMetadata& game) { got.emplace_back(s, game); });
    Await(client, [&] { return !got.empty(); });
    Settle(client);
    EXPECT_EQ(got.size(), 1u);
    return got.empty() ? std::pair{Status::InternalError, SavedGameMetadata{}} : got[0];
  }
  // `fromKept`: the bytes handed over as the caller's own (the cloud save's way).
  std::pair<Status, SavedGameMetadata> Commit(LocalGameServices& client, const std::string& text,
                                              bool fromKept = false) {
    const auto [opened, game] = Open(client);
    EXPECT_EQ(opened, Status::Success);
    std::vector<std::pair<Status, SavedGameMetadata>> got;
    auto done = [&](Status s, const SavedGameMetadata& kept) { got.emplace_back(s, kept); };
    if (fromKept)
      client.CommitUpdateFrom(game, {}, {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, done);
    else
      client.CommitUpdate(game, {}, {text.begin(), text.end()}, done);
    Await(client, [&] { return !got.empty(); });
    Settle(client);
    EXPECT_EQ(got.size(), 1u);
    return got.empty() ? std::pair{Status::InternalError, SavedGameMetadata{}} : got[0];
  }
  // The slot's bytes as the profile reads them; the status's name when it fails.
  std::string Read(LocalGameServices& client) {
    const auto [opened, game] = Open(client);
    if (opened != Status::Success) return std::string(platform::GameServices::StatusName(opened));
    std::vector<std::pair<Status, std::vector<uint8_t>>> got;
    client.ReadBinaryData(game, [&](Status s, const std::vector<uint8_t>& bytes) { got.emplace_back(s, bytes); });
    Await(client, [&] { return !got.empty(); });
    Settle(client);
    EXPECT_EQ(got.size(), 1u);
    if (got.empty()) return "no answer";
    if (got[0].first != Status::Success) return std::string(platform::GameServices::StatusName(got[0].first));
    return {got[0].second.begin(), got[0].second.end()};
  }
  // A few more frames: a second answer would show here.
  void Settle(LocalGameServices& client) {
    for (int i = 0; i < 5; ++i) {
      StepUntil([] { return true; }, 1, 1.0f / 60, std::chrono::milliseconds(1));
      client.Poll(clock_ += 0.01);
    }
  }

  std::unique_ptr<platform::backend::Backend> backend_;
  std::vector<std::unique_ptr<LocalGameServices>> clients_;
  double clock_ = 0;
  int port_ = 0;
};

TEST_F(SavedGamesBackendTest, TwoProfilesOnOneAccountShareTheSlotThroughTheBackEnd) {
  LocalGameServices& first = Profile("profile-a", "alice");
  LocalGameServices& second = Profile("profile-b", "alice");
  EXPECT_EQ(Read(second), "") << "a new slot holds nothing";
  ASSERT_EQ(Commit(first, "progress of the first profile").first, Status::Success);
  EXPECT_EQ(Read(second), "progress of the first profile");
  ASSERT_EQ(Commit(second, "progress of the second").first, Status::Success);
  EXPECT_EQ(Read(first), "progress of the second");
  EXPECT_FALSE(std::filesystem::exists(root_ / "profile-a" / "savedgames"))
      << "with a back end the slot is the account's, not the profile's cache";
}

// A saved game goes up as Base64 inside the request and comes back as the
// back end decodes it: a document whose texts need every escape of the JSON
// writer, then every byte value at every place of the encoder's steps, comes
// back byte for byte.
TEST_F(SavedGamesBackendTest, EveryByteOfADocumentComesBackAsItWentUp) {
  std::string escapes;
  for (int c = 1; c < 128; ++c) escapes += static_cast<char>(c);
  escapes += "\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8d\x95";
  std::string text = "{\"City_0\":[{\"name\":";
  engine::AppendJsonString(text, escapes);
  text += "}]}";
  ASSERT_NE(text.find("\\u0001"), std::string::npos);
  ASSERT_NE(text.find("\\\""), std::string::npos);
  for (int round = 0; round < 40; ++round)
    for (int b = 0; b < 256; ++b) text += static_cast<char>((b * 7 + round) & 255);
  for (bool fromKept : {false, true}) {
    for (std::size_t trim : {0u, 1u, 2u}) {
      SCOPED_TRACE(std::to_string(trim) + (fromKept ? " from the caller's bytes" : ""));
      LocalGameServices& device = Profile("device-" + std::to_string(trim) + (fromKept ? "k" : ""), "alice");
      const std::string sent = text.substr(0, text.size() - trim);
      ASSERT_EQ(Commit(device, sent, fromKept).first, Status::Success);
      EXPECT_EQ(Read(device), sent);
    }
  }
}

TEST_F(SavedGamesBackendTest, OneAccountOnTwoDevicesSeesTheLaterCommitWhateverOrderTheyArrive) {
  const int64_t now = SystemMillis();
  LocalGameServices& earlier = Profile("device-1", "alice", now - 120'000);
  LocalGameServices& later = Profile("device-2", "alice", now - 60'000);
  const auto kept = Commit(later, "saved on the second device a minute ago");
  ASSERT_EQ(kept.first, Status::Success);
  EXPECT_EQ(kept.second.lastModifiedTimestamp, (now - 60'000) / 1000) << "UTC seconds of the commit";
  // The first device's commit was made earlier but arrives now: it does not win.
  const auto late = Commit(earlier, "saved on the first device two minutes ago");
  ASSERT_EQ(late.first, Status::Success);
  EXPECT_EQ(late.second.lastModifiedTimestamp, (now - 60'000) / 1000) << "answers the copy kept";
  EXPECT_EQ(Read(earlier), "saved on the second device a minute ago");
  EXPECT_EQ(Read(later), "saved on the second device a minute ago");
}

TEST_F(SavedGamesBackendTest, AnotherAccountNeitherReadsNorOverwritesTheSlot) {
  LocalGameServices& alice = Profile("alice", "alice");
  LocalGameServices& bob = Profile("bob", "bob");
  ASSERT_EQ(Commit(alice, "alice's progress").first, Status::Success);
  EXPECT_EQ(Read(bob), "") << "bob's slot of the same name is his own";
  ASSERT_EQ(Commit(bob, "bob's progress").first, Status::Success);
  bob.Delete(Open(bob).second);
  Settle(bob);
  EXPECT_EQ(Read(alice), "alice's progress");
}

// Another player's device that names alice's account (its own platform
// account store, so it has not got her credential): every call is refused as
// an authentication error, and alice's slot is as she saved it.
TEST_F(SavedGamesBackendTest, AnotherPlayersDeviceThatNamesTheAccountWithoutItsCredentialGetsNothing) {
  LocalGameServices& alice = Profile("alice", "alice");
  ASSERT_EQ(Commit(alice, "alice's progress").first, Status::Success);

  LocalGameServices& stranger = Profile("stranger", "alice", 0, "stranger-store");
  const auto [opened, game] = Open(stranger);
  EXPECT_EQ(opened, Status::AuthenticationError);
  EXPECT_EQ(Read(stranger), "AuthenticationError");
  // Handed an open game's metadata (as if an open had answered), it still
  // neither overwrites nor deletes.
  SavedGameMetadata slot = game;
  slot.filename = kAccountSlot;
  slot.isOpen = true;
  std::vector<Status> committed;
  const std::string text = "the stranger's progress";
  stranger.CommitUpdate(slot, {}, {text.begin(), text.end()},
                        [&](Status s, const SavedGameMetadata&) { committed.push_back(s); });
  Await(stranger, [&] { return !committed.empty(); });
  EXPECT_EQ(committed, std::vector<Status>{Status::AuthenticationError});
  stranger.Delete(slot);
  // The open waits for the same sign-in as the delete: once it is answered,
  // so is the delete's.
  EXPECT_EQ(Open(stranger).first, Status::AuthenticationError);

  EXPECT_EQ(Read(alice), "alice's progress");
  EXPECT_EQ(Read(Profile("alice-second-device", "alice")), "alice's progress")
      << "her own second device, with her machine's account store, signs in";
}

TEST_F(SavedGamesBackendTest, ATokenTheBackEndForgotFailsOnceAndTheNextCallSignsInAgain) {
  LocalGameServices& alice = Profile("alice", "alice");
  ASSERT_EQ(Commit(alice, "kept").first, Status::Success);
  backend_->database().Run([](platform::backend::Database::Statements& sql) {
    sql.Execute("DELETE FROM savedgame_sessions");
    return true;
  });
  EXPECT_EQ(Open(alice).first, Status::AuthenticationError);
  EXPECT_EQ(Read(alice), "kept");
}

TEST_F(SavedGamesBackendTest, TheSlotOutlivesARestartOfTheBackEndAndAGoneBackEndTimesOutOnce) {
  LocalGameServices& alice = Profile("alice", "alice");
  ASSERT_EQ(Commit(alice, "before the restart").first, Status::Success);
  backend_.reset();
  EXPECT_EQ(Open(alice).first, Status::TimeoutError) << "nothing answers at the address";
  StartBackend();
  EXPECT_EQ(Read(alice), "before the restart");
  EXPECT_EQ(Read(Profile("fresh-profile", "alice")), "before the restart") << "a new sign-in after the restart";
}

}  // namespace
