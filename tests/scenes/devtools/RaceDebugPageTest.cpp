// The debug panel's race page over the race's serving object: its tab shows
// it alone; it shows the event's and round's state; Apply sets the chosen
// participant's score capped at the round's target and stamped on the race's
// clock, and text that is no number leaves it; the reset saves an empty
// record, after which the next evaluation creates event 1 anew from the early
// race. Its buttons stay inside the page.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "events/race/RaceManager.h"
#include "events/race/RaceService.h"
#include "events/race/devtools/RaceDebug.h"
#include "scenes/devtools/DebugPageChecks.h"
#include "scenes/devtools/DebugPanelView.h"
#include "support/TempFolder.h"
#include "support/ViewTestSupport.h"

namespace {

using events::race::RaceEventProgress;
using events::race::RaceManager;

// Drives the race page of the debug panel against a real RaceService whose surroundings are plain
// functions, so time, connection, player level and remote record are fixed. The one configured
// round has a target of 10, which the score checks rely on. SetUp fills the world, moves it into
// the service, gives the manager its bots and only then builds and opens the panel. Results are
// read back through RaceManager's progress record more than through the page's texts.
constexpr int64_t kRaceNow = 1'704'189'600;  // 2024-01-02 10:00 UTC

struct QuietRaceCloud : contracts::CloudSave {
  void SaveAllDataToCloud() override {}
};

class RaceDebugPageTest : public viewtest::ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    engine::Paths::set_persistentDataPath(temp_.path());
    engine().SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
    engine().SetService<contracts::CloudSave>(std::make_shared<QuietRaceCloud>());
    events::race::RaceWorld world;
    world.now = [] { return kRaceNow; };
    world.online = [] { return true; };
    world.bundleLoaded = [] { return true; };
    world.playerLevel = [] { return 9; };
    // The record holds one early event with a single round and nothing else, so an event created
    // from it can only have that round, with its target of 10.
    world.config = [] {
      events::race::RaceEventFirebaseData config;
      config.enableFeature = true;
      events::race::RaceEventRoundData round;
      round.roundId = 1;
      round.requiredFuel = 10;
      config.eventEarlyUnlocked.raceEventRounds = {round};
      return config;
    };
    world.bestStars = [] { return 0; };
    world.chefMode = [] { return false; };
    world.playerName = [] { return std::string("You"); };
    // The remaining hooks do nothing: popups and fuel reports are outside what this page's tests
    // look at.
    world.setPopupFlag = [](events::race::RacePopupFlag, bool) {};
    world.rebuildPopups = [] {};
    world.reportLevelFuel = [](int) {};
    race_ = std::make_shared<events::race::RaceService>(std::move(world));
    // A reference into the manager, so these lines change the manager's own data. The names and
    // icons come to five each, enough for the four bots of the round to differ.
    auto& data = race_->manager().data();
    data.botNames = {"Ana", "Ben", "Cy", "Dee", "Eli"};
    data.truckIcons.truckIcons = {"a", "b", "c", "d", "e"};
    events::race::RaceEventBotScoreRoundData bots;
    bots.participantData.resize(4);
    // The outer list has one entry per round and matches the single configured round; the entry
    // holds the four default bot records made above.
    data.botScoreData = events::race::RaceEventBotScoreData{{bots}};
    engine().SetService<contracts::RaceEvent>(race_);
    v_ = devtoolsscene::BuildDebugPanelView();
    v_.tool->OpenDebug();
  }
  void TearDown() override {
    race_.reset();
    engine::PlayerPrefs::ResetForTests();
    ViewTest::TearDown();
    engine::Paths::ResetForTests();
  }
  void Tap(const char* button) { v_.buttons.at(button)->onClick.Invoke(); }
  // Reads the progress afresh on each call, so a tap's effect shows at once. The local copy keeps
  // the round alive while it is read. A round must have been started and the index must be in
  // range, as neither is checked here.
  static int Score(int participant) {
    const RaceEventProgress p = RaceManager::Progress();
    return p.GetCurrentRound()->participantData[static_cast<size_t>(participant)].score;
  }

  testing_support::TempFolder temp_{"race-debug-page"};
  std::shared_ptr<events::race::RaceService> race_;
  devtoolsscene::DebugPanelView v_;
};

TEST_F(RaceDebugPageTest, ApplySetsTheChosenScoreCappedAndTheResetStartsEventOneAnew) {
  // The evaluation creates the event and the next call starts its round. Both have to come before
  // Apply, which needs a current round whose participants it can change.
  race_->StartProcess();
  race_->manager().StartNextRound();
  Tap("RaceTab");
  EXPECT_TRUE(v_.racePage->activeSelf());
  EXPECT_FALSE(v_.streakPage->activeSelf());
  EXPECT_FALSE(v_.actionsPage->activeSelf());
  Step(70);
  EXPECT_EQ(v_.race->eventState->text(), "Running");
  EXPECT_EQ(v_.race->roundState->text(), "Started");
  EXPECT_FALSE(v_.race->eventTimer->text().empty());

  // Participant 2 is given 25 against a target of 10, so 10 is saved. The injected clock does not
  // move, so the stamp can be compared exactly.
  v_.race->participant->set_value(2);
  v_.race->score->set_text("25");
  Tap("RaceApply");
  EXPECT_EQ(Score(2), 10) << "capped at the round's target";
  EXPECT_EQ(RaceManager::Progress().GetCurrentRound()->participantData[2].lastUpdatedScore, kRaceNow);
  // The score stood at 10, so a text wrongly read as zero would show up here as 0.
  v_.race->score->set_text("x");
  Tap("RaceApply");
  EXPECT_EQ(Score(2), 10) << "what is no number leaves the score";
  // A score below the target goes through unchanged: 4 stays 4. Choosing another participant also
  // shows that the selection is read at each Apply.
  v_.race->participant->set_value(0);
  v_.race->score->set_text("4");
  Tap("RaceApply");
  EXPECT_EQ(Score(0), 4);

  Tap("RaceToggleLoadResource");
  EXPECT_TRUE(race_->manager().canLoadFromResource);
  Tap("RaceCopyProgress");

  Tap("RaceResetAll");
  // Comparing with a default record covers the whole record at once. The reset itself creates no
  // event; that takes the evaluation on the next line.
  EXPECT_EQ(RaceManager::Progress(), RaceEventProgress{});
  race_->StartProcess();
  EXPECT_EQ(race_->manager().currentState(), events::race::RaceEventState::Running);
  EXPECT_EQ(RaceManager::Progress().eventId, 1);
}

TEST_F(RaceDebugPageTest, EveryButtonOfTheRacePageStaysInsideIt) {
  Tap("RaceTab");
  Step();
  // Four is the number of buttons the test above taps: apply, load switch, copy and reset. A new
  // button on the page has to raise it.
  EXPECT_EQ(devtoolstest::ExpectButtonsInside(v_, v_.racePage), 4);

  // A shot of the page for a person to look at ($TARVELLO_SCREENSHOT_DIR keeps it).
  const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
  const std::string path = std::string(keep && *keep ? keep : temp_.path()) + "/debug_panel_race.png";
  EXPECT_TRUE(engine::Screenshot::Capture(path)) << path;
}

}  // namespace
