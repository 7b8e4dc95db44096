// The local client's saved games on their own (the profile's local cache):
// every call answers once, on a later poll, as its script says, and the slot
// lives at "<folder>/savedgames/<name>" across restarts.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "platform/gameservices/GameServices.h"
#include "support/TempFolder.h"

namespace {

using platform::GameServicesScript;
using platform::LocalGameServices;
using platform::SavedGameMetadata;
using Status = platform::SavedGameRequestStatus;

// Drives the client with a made-up poll time, so waits of many seconds pass at once. Open, Read
// and Commit share one pattern: make the call, check that its callback has not run yet, then poll
// and return what arrived. The caller's now is passed by reference and moves on with the polls, so
// calls on one client follow each other in time. Wall-clock time is separate and fixed per client;
// it supplies the timestamps of commits. Clients made in one test share a folder, which is how a
// restart or a second writer is played.
constexpr const char* kSlot = "TRV_GAME_DATA";

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }
std::string Text(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// One call's answers, with the time of the poll that gave each.
template <typename Value>
struct Answers {
  // The two vectors grow together, so at[i] is the poll time of got[i]. A second entry would mean
  // the call was answered twice.
  std::vector<std::pair<Status, Value>> got;
  std::vector<double> at;
};

class SavedGameScriptsTest : public ::testing::Test {
 protected:
  // The clock given here stands still and is in milliseconds. It has nothing to do with the
  // seconds passed to Poll.
  LocalGameServices Client(GameServicesScript script, int64_t nowMillis = 1'700'000'000'000) {
    platform::LocalGameServicesSettings settings;
    settings.folder = folder_.path();
    settings.script = script;
    settings.nowMillis = [nowMillis] { return nowMillis; };
    return LocalGameServices(settings);
  }
  // Polls from `from` in steps of `step` up to `until` seconds.
  static void PollFor(LocalGameServices& client, double& now, double until, double step = 0.05) {
    // Adding 0.05 over and over gathers rounding errors, and the small slack keeps them from
    // dropping the last poll. Afterwards now lies one step beyond the last poll: from 0 up to 1.0
    // it ends near 1.05.
    for (; now <= until + 1e-9; now += step) client.Poll(now);
  }
  // until is a point in poll time, not a length, so the default of 1.0 suits only a test whose now
  // is still near 0; later calls pass now + 1. It must be late enough for the answer to arrive,
  // because the callback refers to this function's own answers.
  Answers<SavedGameMetadata> Open(LocalGameServices& client, double& now, double until = 1.0) {
    Answers<SavedGameMetadata> answers;
    client.OpenWithAutomaticConflictResolution(kSlot, platform::DataSource::ReadCacheOrNetwork,
                                               platform::ConflictResolutionStrategy::UseMostRecentlySaved,
                                               [&](Status s, const SavedGameMetadata& game) {
                                                 answers.got.emplace_back(s, game);
                                                 answers.at.push_back(now);
                                               });
    EXPECT_TRUE(answers.got.empty()) << "answered inside the call";
    PollFor(client, now, until);
    return answers;
  }
  Answers<std::vector<uint8_t>> Read(LocalGameServices& client, const SavedGameMetadata& game, double& now,
                                     double until) {
    Answers<std::vector<uint8_t>> answers;
    // The callback reads now through the reference that PollFor advances, so it records the time
    // of the poll that ran it.
    client.ReadBinaryData(game, [&](Status s, const std::vector<uint8_t>& bytes) {
      answers.got.emplace_back(s, bytes);
      answers.at.push_back(now);
    });
    EXPECT_TRUE(answers.got.empty()) << "answered inside the call";
    PollFor(client, now, until);
    return answers;
  }
  Answers<SavedGameMetadata> Commit(LocalGameServices& client, const SavedGameMetadata& game, const std::string& text,
                                    double& now, double until) {
    Answers<SavedGameMetadata> answers;
    // The empty braces pass a metadata update with nothing set, so just the bytes are given.
    client.CommitUpdate(game, {}, Bytes(text), [&](Status s, const SavedGameMetadata& kept) {
      answers.got.emplace_back(s, kept);
      answers.at.push_back(now);
    });
    EXPECT_TRUE(answers.got.empty()) << "answered inside the call";
    PollFor(client, now, until);
    return answers;
  }
  std::string SlotFile() const { return folder_.path() + "/savedgames/" + kSlot; }

  testing_support::TempFolder folder_{"gameservices"};
};

TEST_F(SavedGameScriptsTest, EachScriptAnswersTheSavedGamesOnceAndWhenItSays) {
  struct Case {
    GameServicesScript script;
    Status open;
    double openBy;               // latest poll time of the open's answer
    double openNotBefore;        // no answer before this
    std::optional<Status> read;  // after a successful open
  };
  // Where both times are 0, the answer is due at the first poll, which uses the same time as the
  // call. The two slow scripts get one poll step of 0.05 s on top of their wait.
  const Case cases[] = {
      {GameServicesScript::SignedIn, Status::Success, 0.0, 0.0, Status::Success},
      {GameServicesScript::SignedOut, Status::AuthenticationError, 0.0, 0.0, std::nullopt},
      {GameServicesScript::Failing, Status::InternalError, 0.0, 0.0, std::nullopt},
      {GameServicesScript::OpenFails, Status::InternalError, 0.0, 0.0, std::nullopt},
      {GameServicesScript::ReadFails, Status::Success, 0.0, 0.0, Status::InternalError},
      // Late: after 6 s of real time, well inside the 10 s every call is bounded by.
      {GameServicesScript::Late, Status::Success, 6.05, 6.0, Status::Success},
      // No answer at all: the caller's own 5 s runs out first; 10 s bound the wait.
      {GameServicesScript::TimingOut, Status::TimeoutError, 10.05, 10.0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.script));
    LocalGameServices client = Client(c.script);
    // Starting at 100 instead of 0 shows that waits are counted from the call and not from the
    // start of the clock.
    double now = 100.0;
    // Polling goes on for 30 s, well past the longest wait of 10 s, so that a second answer would
    // be caught.
    const auto open = Open(client, now, 100.0 + 30.0);
    ASSERT_EQ(open.got.size(), 1u) << "one answer, however long the client is polled";
    EXPECT_EQ(open.got[0].first, c.open);
    // The slot's name is expected on failures too, not just after a successful open.
    EXPECT_EQ(open.got[0].second.filename, kSlot);
    EXPECT_GE(open.at[0], 100.0 + c.openNotBefore - 1e-9);
    EXPECT_LE(open.at[0], 100.0 + c.openBy + 1e-9);
    EXPECT_EQ(client.waiting(), 0u);
    // Scripts whose open fails have no open game to read.
    if (!c.read) continue;
    EXPECT_TRUE(open.got[0].second.isOpen);
    // Read moves now forward, so the time of the call has to be kept first.
    const double asked = now;
    const auto read = Read(client, open.got[0].second, now, now + 30.0);
    ASSERT_EQ(read.got.size(), 1u);
    EXPECT_EQ(read.got[0].first, *c.read);
    // The same delay applies to the read, with two poll steps of slack: for the late script the
    // answer must come within 6.15 s.
    EXPECT_LE(read.at[0], asked + c.openBy + 0.1);
  }
}

TEST_F(SavedGameScriptsTest, TheLocalCacheKeepsTheSlotAcrossARestartUntilItIsDeleted) {
  double now = 0;
  {
    // This client ends with the block, so the next one can learn of the commit only from the
    // folder.
    LocalGameServices client = Client(GameServicesScript::SignedIn, 1'700'000'123'456);
    const auto open = Open(client, now);
    ASSERT_EQ(open.got.at(0).first, Status::Success);
    EXPECT_EQ(open.got[0].second.lastModifiedTimestamp, 0) << "a new slot was never saved";
    EXPECT_TRUE(std::filesystem::exists(SlotFile())) << "the open made the slot";
    const auto commit = Commit(client, open.got[0].second, "{\"DataInfo\":[1]}", now, now + 1);
    ASSERT_EQ(commit.got.at(0).first, Status::Success);
    // The clock's 1'700'000'123'456 ms become 1'700'000'123 s; the last 456 ms are dropped.
    EXPECT_EQ(commit.got[0].second.lastModifiedTimestamp, 1'700'000'123) << "UTC seconds of the commit";
  }
  // This client's clock stands 123 s before the commit, so the timestamp below must come from the
  // stored slot and not from the clock.
  LocalGameServices again = Client(GameServicesScript::SignedIn);
  const auto open = Open(again, now, now + 1);
  ASSERT_EQ(open.got.at(0).first, Status::Success);
  EXPECT_EQ(open.got[0].second.lastModifiedTimestamp, 1'700'000'123);
  const auto read = Read(again, open.got[0].second, now, now + 1);
  ASSERT_EQ(read.got.at(0).first, Status::Success);
  EXPECT_EQ(Text(read.got[0].second), "{\"DataInfo\":[1]}");

  // Deleting has no callback, and the file must be gone without a further poll.
  again.Delete(open.got[0].second);
  EXPECT_FALSE(std::filesystem::exists(SlotFile()));
  // Opening after the delete succeeds and makes a new slot, which reads as empty instead of
  // failing.
  const auto reopened = Open(again, now, now + 1);
  const auto empty = Read(again, reopened.got.at(0).second, now, now + 1);
  ASSERT_EQ(empty.got.at(0).first, Status::Success);
  EXPECT_TRUE(empty.got[0].second.empty()) << "the delete took the bytes with it";
}

TEST_F(SavedGameScriptsTest, AnOlderCommitLeavesTheNewerCopyInTheCache) {
  double now = 0;
  // Both clients work on one folder, with clocks 100 s apart. The one with the earlier clock
  // commits last, so the order of the calls and the order of the timestamps disagree.
  LocalGameServices newer = Client(GameServicesScript::SignedIn, 1'700'000'200'000);
  LocalGameServices older = Client(GameServicesScript::SignedIn, 1'700'000'100'000);
  const SavedGameMetadata game = Open(newer, now).got.at(0).second;
  ASSERT_EQ(Commit(newer, game, "newer", now, now + 1).got.at(0).first, Status::Success);
  const auto late = Commit(older, game, "older", now, now + 1);
  // Losing to the newer copy is not an error: the commit answers Success, and the metadata tells
  // the caller which copy was kept.
  ASSERT_EQ(late.got.at(0).first, Status::Success);
  EXPECT_EQ(late.got[0].second.lastModifiedTimestamp, 1'700'000'200) << "answers the copy kept";
  EXPECT_EQ(Text(Read(newer, game, now, now + 1).got.at(0).second), "newer");
}

TEST_F(SavedGameScriptsTest, BadCallsAndADamagedCacheFailWithALogLineAndLoseNothingElse) {
  // The capture has to exist before the damaged slot is opened, or the log line would be missed.
  engine::LogCapture capture;
  double now = 0;
  LocalGameServices client = Client(GameServicesScript::SignedIn);
  // Names that would leave the folder, and metadata no open answered.
  for (const std::string name : {"../outside", "", ".hidden", "a/b"}) {
    SCOPED_TRACE(name);
    SavedGameMetadata game;
    game.filename = name;
    // Marked as open, so that the name is the one thing left to refuse.
    game.isOpen = true;
    const auto commit = Commit(client, game, "x", now, now + 1);
    ASSERT_EQ(commit.got.size(), 1u);
    EXPECT_EQ(commit.got[0].first, Status::BadInputError);
  }
  // From inside the savedgames folder, "../outside" would have landed here.
  EXPECT_FALSE(std::filesystem::exists(folder_.path() + "/outside"));
  // The name is good this time, but isOpen is not set, so both commit and read must refuse it.
  SavedGameMetadata unopened;
  unopened.filename = kSlot;
  EXPECT_EQ(Commit(client, unopened, "x", now, now + 1).got.at(0).first, Status::BadInputError);
  EXPECT_EQ(Read(client, unopened, now, now + 1).got.at(0).first, Status::BadInputError);

  // The earlier calls were refused, so the folder may not exist yet, and the stream below would
  // not create it.
  std::filesystem::create_directories(folder_.path() + "/savedgames");
  std::ofstream(SlotFile()) << "not a saved game";
  const auto open = Open(client, now, now + 1);
  EXPECT_EQ(open.got.at(0).first, Status::InternalError);
  EXPECT_TRUE(capture.Contains("is damaged"));
  // The open failed, so the metadata for the commit is put together by hand.
  SavedGameMetadata game;
  game.filename = kSlot;
  game.isOpen = true;
  ASSERT_EQ(Commit(client, game, "fresh", now, now + 1).got.at(0).first, Status::Success)
      << "a commit replaces the damaged copy";
  // Reading back the new bytes shows that the damage did not outlast the commit.
  EXPECT_EQ(Text(Read(client, game, now, now + 1).got.at(0).second), "fresh");
}

TEST_F(SavedGameScriptsTest, TheScriptsAndTheAccountComeFromTheEnvironment) {
  const std::pair<const char*, GameServicesScript> scripts[] = {
      {"open-fails", GameServicesScript::OpenFails},
      {"read-fails", GameServicesScript::ReadFails},
      {"late", GameServicesScript::Late},
      {"timing-out", GameServicesScript::TimingOut},
      {"signed-in", GameServicesScript::SignedIn},
  };
  for (const auto& [name, script] : scripts) {
    ::setenv("TARVELLO_GAME_SERVICES", name, 1);
    EXPECT_EQ(LocalGameServices::ScriptFromEnvironment(), script) << name;
  }
  ::unsetenv("TARVELLO_GAME_SERVICES");

  ::unsetenv("TARVELLO_GAME_SERVICES_ACCOUNT");
  ::setenv("TARVELLO_BACKEND_URL", " http://127.0.0.1:4000 ", 1);
  // Whatever runs this program has to set the variable. The test ends here without it, before the
  // null pointer could be compared with a string.
  const char* store = std::getenv("TARVELLO_GAME_SERVICES_STORE");
  ASSERT_NE(store, nullptr) << "a test program's account store is its own";
  auto settings = LocalGameServices::SettingsFromEnvironment(folder_.path());
  EXPECT_EQ(settings.account, "local-player");
  // The spaces around the address are trimmed, and a closing slash is added.
  EXPECT_EQ(settings.backendUrl, "http://127.0.0.1:4000/");
  EXPECT_EQ(settings.accountStore, store) << "the machine's account store, not the profile's folder";
  ::setenv("TARVELLO_GAME_SERVICES_ACCOUNT", "player-two", 1);
  ::unsetenv("TARVELLO_BACKEND_URL");
  // The settings are a snapshot of the environment, so they are read again after the variables
  // change.
  settings = LocalGameServices::SettingsFromEnvironment(folder_.path());
  // Set directly, so that the id below does not depend on which script the environment names.
  settings.script = GameServicesScript::SignedIn;
  LocalGameServices client(settings);
  EXPECT_EQ(client.localUserId(), "player-two");
  // Without the variable the address stays empty; there is no built-in default.
  EXPECT_TRUE(settings.backendUrl.empty());
  client.SignOut();
  EXPECT_EQ(client.localUserId(), "") << "no id while signed out";
  ::unsetenv("TARVELLO_GAME_SERVICES_ACCOUNT");
}

}  // namespace
