// One account on two devices and a kill on one, played by the built program
// against the back end in this process, each device on its own profile
// folder and device id: the second device opened moments after the first
// one saved is asked whether to go on there and goes on (it used to stay on
// "Loading..." for good); both played offline and reconnected, no coin or
// gem one earned goes without the player's answer; and a single device
// killed at a table of moments of a new and of a returning player's way
// never starts on a choice between its own copies, nor loses what it had.

#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "JourneyFixture.h"

namespace e2e {
namespace {

class CloudDevices : public CloudSaveJourney {
 protected:
  // Device `name`: its own profile folder and device id, the same account.
  void OnDevice(const std::string& name) {
    UseNewProfile(name);
    env_["TARVELLO_DEVICE_ID"] = "e2e-" + name;
  }
  // Without the back end (its saved games and time service out of reach), or with it again.
  void Offline() {
    const std::string closed = LoopbackUrl(ClosedLoopbackPort());
    env_["TARVELLO_BACKEND_URL"] = closed;
    UseContentUrl(closed);
  }
  void Online() {
    UseContentUrl(onlineUrl_);
    env_["TARVELLO_BACKEND_URL"] = onlineUrl_;
  }
  void SetUp() override {
    CloudSaveJourney::SetUp();
    onlineUrl_ = contentUrl_;
  }
  std::string ProfileLog() const {
    std::ifstream in(profile_ + "/tarvello.log");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The lines of a journey's output that start with `start`.
  static int Count(const Journey& j, const std::string& start) {
    int n = 0;
    std::istringstream lines(j.output);
    for (std::string line; std::getline(lines, line);)
      if (line.rfind(start, 0) == 0) ++n;
    return n;
  }

  std::string onlineUrl_;
};

// The second device opened while the first one's save is a moment old (the
// back end's clock stands, so it stays so): the loading scene asks, and the
// player goes on there with the first device's progress; asked to start the
// loading over, the login choice comes back and the question with it.
TEST_F(CloudDevices, ASecondDeviceOpenedMomentsAfterTheFirstsSaveIsAskedAndGoesOn) {
  OnDevice("first");
  const Journey first = RunJourney("journey-on");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  ASSERT_TRUE(first.level1.has_value()) << first.output;

  OnDevice("second");
  const Journey second = RunJourney("journey", {"--other-device", "no-then-yes", "--give-up-after", "20"});
  EXPECT_EQ(Count(second, "other device: restart the loading"), 1) << second.output;
  EXPECT_EQ(Count(second, "other device: continue here"), 1) << second.output;
  EXPECT_TRUE(second.ReachedScene("MainMenu")) << "the second device stayed on the loading scene\n" << second.output;
  EXPECT_FALSE(second.Passed("level demo")) << "the first device's progress came with the answer\n" << second.output;
  const std::optional<Saved> saved = Report();
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->stars, first.level1->stars);
}

// Both devices played offline: the first won levels 2 to 4, one at a start,
// up to a level-up (its gems kept), the second played on to the first
// decoration and spent its gems to install it at once. The second
// reconnects first and its copy, ahead in experience, goes to the cloud;
// when the first reconnects the cloud's copy would take its gems: the
// player chooses. Keeping this device's copy keeps its coins and gems;
// taking the cloud's is the player's own answer. (The copy with more
// experience used to be applied whole.)
TEST_F(CloudDevices, DevicesThatPlayedOfflineAskBeforeACopyTakesTheCoinsOrGemsTheOtherEarned) {
  for (const char* answer : {"device", "cloud"}) {
    SCOPED_TRACE(answer);
    env_["TARVELLO_GAME_SERVICES_ACCOUNT"] = std::string("e2e-offline-") + answer;
    Online();
    OnDevice(std::string("first-") + answer);
    ASSERT_EQ(RunJourney("journey-on").exitCode, 0);
    MoveBackEndClockOnDays(1);
    OnDevice(std::string("second-") + answer);
    ASSERT_EQ(RunJourney("journey-on").exitCode, 0) << "the second device takes the first one's progress";

    Offline();
    OnDevice(std::string("first-") + answer);
    // Three starts: one level's experience is far from a level-up. (The
    // waits on the wall clock once raced the game clock through hours, and
    // "Play for 1 hour straight" paid its experience on the way.)
    for (int start = 0; start < 3; ++start) ASSERT_EQ(RunJourney("journey-on").exitCode, 0);
    const std::optional<Saved> firstOffline = Report();
    OnDevice(std::string("second-") + answer);
    const Journey decorated = RunJourney("exterior");
    ASSERT_EQ(decorated.exitCode, 0) << decorated.output;
    const std::optional<Saved> secondOffline = Report();
    ASSERT_TRUE(firstOffline && secondOffline);
    ASSERT_GT(secondOffline->unlocked, firstOffline->unlocked) << "the second device is ahead";
    ASSERT_GT(firstOffline->gems, secondOffline->gems) << "the first device holds gems the second spent";

    // The second reconnects: its own earlier copy is in the cloud, its later
    // state goes up (the run ends once the cloud has answered the write).
    MoveBackEndClockOnDays(1);
    Online();
    const Journey back = RunJourney("journey", {"--kill-at", "OnGameSave -> status"});
    EXPECT_EQ(back.exitCode, 128 + SIGKILL) << "the second device's copy did not go up\n" << back.output;
    EXPECT_EQ(Count(back, "sync choice"), 0) << back.output;

    MoveBackEndClockOnDays(1);
    OnDevice(std::string("first-") + answer);
    const Journey reconnected = RunJourney("journey", {"--sync-choice", answer, "--give-up-after", "20"});
    ASSERT_EQ(Count(reconnected, "sync choice: device coins " + std::to_string(firstOffline->coins) + " gems " +
                                     std::to_string(firstOffline->gems) + ", cloud coins " +
                                     std::to_string(secondOffline->coins) + " gems " +
                                     std::to_string(secondOffline->gems) + " -> " + answer),
              1)
        << "the player was not asked\n"
        << reconnected.output;
    const std::optional<Saved> after = Report();
    ASSERT_TRUE(after.has_value());
    // The copy kept, and on it the level the journey then won (the journey
    // picks its level before the choice, so after the cloud's copy it plays
    // one of that copy's won levels again).
    const bool device = std::string(answer) == "device";
    const Saved& kept = device ? *firstOffline : *secondOffline;
    EXPECT_EQ(after->unlocked, kept.unlocked + (device ? 1 : 0)) << reconnected.output;
    EXPECT_GE(after->gems, kept.gems);
    EXPECT_GE(after->coins, kept.coins);
  }
}

// A new player's demo and level 1: the saves of a level's end (its result,
// experience, achievements, the map's checks) go up as one document per
// level played, where each of them sent the whole document again.
TEST_F(CloudDevices, ALevelPlayedSendsAtMostOneUpload) {
  OnDevice("uploads");
  const Journey played = RunJourney("journey-on");
  ASSERT_EQ(played.exitCode, 0) << played.output;
  const int levels = Count(played, "level demo: coins") + static_cast<int>(played.levels.size());
  ASSERT_GE(levels, 2) << played.output;
  const std::string log = ProfileLog();
  int uploads = 0;
  for (size_t at = log.find("CLD:: committing"); at != std::string::npos; at = log.find("CLD:: committing", at + 1))
    ++uploads;
  EXPECT_GE(uploads, 1) << "nothing went up\n" << played.output;
  EXPECT_LE(uploads, levels) << log;
}

// Killed a second after level 1's result, before its save went up: the
// device still holds the level, the next start sends it, and a reinstall on
// the same account and device gets it from the cloud (its map asks for a later level).
TEST_F(CloudDevices, AKillRightAfterALevelKeepsItAndTheNextStartUploadsIt) {
  OnDevice("killed-after-level");
  {
    auto child = Start("journey-on", {"--kill-at", "level 1: coins", "--kill-later", "60"});
    ASSERT_EQ(child->Finish(), 128 + SIGKILL) << "the moment did not come\n" << child->Output();
  }
  const std::optional<Saved> held = Report();
  ASSERT_TRUE(held.has_value());
  ASSERT_GE(held->stars, 1) << "level 1's result was lost to the kill";

  const Journey next = RunJourney("journey", {"--kill-at", "OnGameSave -> status"});
  EXPECT_EQ(next.exitCode, 128 + SIGKILL) << "the next start did not upload\n" << next.output;

  UseNewProfile("reinstalled");
  const Journey restored = RunJourney("journey");
  ASSERT_EQ(restored.exitCode, 0) << restored.output;
  EXPECT_FALSE(restored.Passed("level demo")) << "the cloud did not hold the progress\n" << restored.output;
  EXPECT_EQ(restored.levels.count(1), 0u) << "level 1 did not reach the cloud\n" << restored.output;
  const std::optional<Saved> saved = Report();
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->stars, held->stars);
}

// A kill on one device at each of a table of moments, the back end on: the
// next start on that device plays on, never asks the player to choose
// between its own copies (a kill after the demo's result went up but before
// its hand-over's wipe used to), and what the device held after the kill is
// still held after it: coins, gems and level 1's stars.
struct KillPoint {
  const char* name;
  const char* line;
  int nth;
  int framesLater;
};

// A new player's journey-on: the demo, its result and hand-over, level 1 and
// its result, and the first writes of the document.
constexpr KillPoint kNewPlayerKills[] = {
    {"in the demo", "level demo started", 1, 0},
    {"the demo's payment", "[LevelResult] the level pays", 1, 1},
    {"the demo's result", "level demo: coins", 1, 0},
    {"the demo's result screen", "stop result demo", 1, 0},
    {"before the demo's hand-over", "stop result demo", 1, 30},
    {"a second and a half later", "stop result demo", 1, 90},
    {"the first commit", "CLD:: committing", 1, 0},
    {"a frame into the first commit", "CLD:: committing", 1, 1},
    {"the first commit's answer", "OnGameSave -> status", 1, 0},
    {"level 1's payment", "[LevelResult] the level pays", 2, 1},
    {"level 1's result", "level 1: coins", 1, 0},
    {"half a second after level 1's result", "stop result 1", 1, 30},
    {"the second commit", "CLD:: committing", 2, 1},
};

// A returning player (the demo and level 1 behind, saved to the cloud) on
// journey-5: levels 2 to 5, their results and the writes between them, the
// kitchen purchase after level 4.
constexpr KillPoint kReturningPlayerKills[] = {
    {"level 2's start", "level 2 started", 1, 0},        {"level 2's payment", "[LevelResult] the level pays", 1, 1},
    {"level 2's result", "stop result 2", 1, 30},        {"a commit", "CLD:: committing", 1, 1},
    {"a commit's answer", "OnGameSave -> status", 1, 0}, {"level 3's payment", "[LevelResult] the level pays", 2, 60},
    {"a later commit", "CLD:: committing", 3, 0},        {"the kitchen purchase", "lesson tapOnTheUpgradeBtn", 1, 30},
    {"level 5's result", "stop result 5", 1, 0},
};

class CloudKills : public CloudDevices {
 protected:
  void KillAndStartAgain(const KillPoint& kill, const std::string& plan, bool returning) {
    SCOPED_TRACE(kill.name);
    static int rows = 0;
    const std::string row = std::to_string(++rows);
    env_["TARVELLO_GAME_SERVICES_ACCOUNT"] = "e2e-kills-" + row;
    OnDevice("killed-" + row);
    if (returning) {
      ASSERT_EQ(RunJourney("journey-on").exitCode, 0);
    }
    {
      auto child = Start(plan, {"--kill-at", kill.line, "--kill-at-nth", std::to_string(kill.nth), "--kill-later",
                                std::to_string(kill.framesLater)});
      ASSERT_EQ(child->Finish(), 128 + SIGKILL) << "the moment did not come\n" << child->Output();
    }
    const std::optional<Saved> held = Report();
    ASSERT_TRUE(held.has_value());
    const Journey next = RunJourney("journey", {"--give-up-after", "20"});
    EXPECT_EQ(next.exitCode, 0) << "the next start did not play on\n" << next.output;
    EXPECT_EQ(Count(next, "sync choice"), 0) << "one device was asked to choose between its own copies\n"
                                             << next.output;
    const std::optional<Saved> after = Report();
    ASSERT_TRUE(after.has_value());
    EXPECT_GE(after->coins, held->coins) << "coins lost";
    EXPECT_GE(after->gems, held->gems) << "gems lost";
    EXPECT_GE(after->stars, held->stars) << "level 1's stars lost";
    EXPECT_GE(after->unlocked, held->unlocked);
  }
};

TEST_F(CloudKills, ANewPlayerKilledAtAnyOfTheseMomentsStartsWithoutAChoiceAndLosesNothing) {
  for (const KillPoint& kill : kNewPlayerKills) KillAndStartAgain(kill, "journey-on", false);
}

TEST_F(CloudKills, AReturningPlayerKilledAtAnyOfTheseMomentsStartsWithoutAChoiceAndLosesNothing) {
  for (const KillPoint& kill : kReturningPlayerKills) KillAndStartAgain(kill, "journey-5", true);
}

}  // namespace
}  // namespace e2e
