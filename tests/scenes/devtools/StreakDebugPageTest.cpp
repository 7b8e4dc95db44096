// The debug panel's streak page over the streak's serving object: its tab
// shows it alone; it shows the saved steps and the event's state; Apply with
// empty step fields keeps the saved steps and changes only the status, and
// with numbers replaces them; the reset saves an empty record, after which
// the next evaluation creates event 1 anew on the early ladder; the lesson's
// reset plays the icon's introduction again. Its buttons stay inside the page.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "events/streak/StreakProgress.h"
#include "events/streak/StreakService.h"
#include "events/streak/devtools/StreakDebug.h"
#include "scenes/devtools/DebugPageChecks.h"
#include "scenes/devtools/DebugPanelView.h"
#include "support/TempFolder.h"
#include "support/ViewTestSupport.h"

namespace {

using contracts::StreakStatus;
using events::streak::StreakEventProgressData;
namespace progress = events::streak::StreakProgress;

// Drives the streak page of the debug panel against a real StreakService whose clock, connection,
// player level and remote record are fixed functions. The tests write a progress record, let the
// page show and edit it, and read it back through the StreakProgress functions that the page's
// edits end up in. The service must be registered before the panel is built and opened, and a
// record must be saved before the tab is tapped for the page to show it.
struct QuietCloud : contracts::CloudSave {
  void SaveAllDataToCloud() override {}
};

class StreakDebugPageTest : public viewtest::ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    engine::Paths::set_persistentDataPath(temp_.path());
    engine().SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
    engine().SetService<contracts::CloudSave>(std::make_shared<QuietCloud>());
    events::streak::StreakWorld world;
    // The clock stands still at this second. The test below sets its event's start one hour before
    // the same number, so the two have to be changed together.
    world.now = [] { return int64_t{1'704'103'200}; };
    world.online = [] { return true; };
    world.menuReady = [] { return true; };
    world.playerLevel = [] { return 9; };
    world.config = [] {
      events::streak::StreakEventFirebaseData config;
      config.enableFeature = true;
      // The early ladder is one milestone at step 3, which is where the total of 3 after the reset
      // comes from.
      config.eventEarlyUnlocked.streakEventMilestone = {{3, "coins"}};
      return config;
    };
    world.level = [] { return std::pair<int, int>(0, 1); };
    world.levelSlot = [] { return 0; };
    world.chefMode = [] { return false; };
    world.setAutoPopup = [](bool) {};
    streak_ = std::make_shared<events::streak::StreakService>(std::move(world));
    engine().SetService<contracts::StreakEvent>(streak_);
    v_ = devtoolsscene::BuildDebugPanelView();
    v_.tool->OpenDebug();
  }
  void TearDown() override {
    // Drops the fixture's own reference before the stored preferences are cleared.
    streak_.reset();
    engine::PlayerPrefs::ResetForTests();
    ViewTest::TearDown();
    engine::Paths::ResetForTests();
  }
  void Tap(const char* button) { v_.buttons.at(button)->onClick.Invoke(); }

  testing_support::TempFolder temp_{"streak-debug-page"};
  std::shared_ptr<events::streak::StreakService> streak_;
  devtoolsscene::DebugPanelView v_;
};

TEST_F(StreakDebugPageTest, ApplyEditsOnlyWhatWasEnteredAndTheResetStartsEventOneAnew) {
  // Each field the test later edits or resets starts away from its default, so a value that was
  // kept can be told from one that was cleared. The current and previous steps differ, 4 and 3, so
  // mixing them up would show.
  StreakEventProgressData saved;
  saved.eventId = 4;
  saved.eventStartTime = 1'704'103'200 - 3600;
  saved.milestoneNum = 4;
  saved.prevMilestoneNum = 3;
  saved.isTopOnFTUECompleted = true;
  progress::SetProgress(saved);

  Tap("StreakTab");
  EXPECT_TRUE(v_.streakPage->activeSelf());
  EXPECT_FALSE(v_.actionsPage->activeSelf());
  EXPECT_FALSE(v_.infoPage->activeSelf());
  EXPECT_EQ(v_.streak->milestoneNum->text(), "4");
  EXPECT_EQ(v_.streak->prevMilestoneNum->text(), "3");
  EXPECT_EQ(v_.streak->eventState->text(), "Locked") << "nothing evaluated yet";

  v_.streak->milestoneNum->set_text("");
  v_.streak->prevMilestoneNum->set_text("");
  // The enum's number is used as the dropdown's index, so the options must stand in the same order
  // as the StreakStatus values.
  v_.streak->streakStatus->set_value(static_cast<int>(StreakStatus::Lost));
  Tap("StreakApply");
  EXPECT_EQ(progress::Progress().milestoneNum, 4);
  EXPECT_EQ(progress::Progress().prevMilestoneNum, 3);
  EXPECT_EQ(progress::Progress().streakStatus, StreakStatus::Lost);

  // The two step fields are judged separately: 7 is taken while x beside it is ignored, leaving
  // the previous step at 3. One bad field does not cancel the whole Apply.
  v_.streak->milestoneNum->set_text("7");
  v_.streak->prevMilestoneNum->set_text("x");
  Tap("StreakApply");
  EXPECT_EQ(progress::Progress().milestoneNum, 7);
  EXPECT_EQ(progress::Progress().prevMilestoneNum, 3) << "what is no number leaves the step";

  // The flag was saved as true above, so false here can only come from this button.
  Tap("StreakResetOnBoarding");
  EXPECT_FALSE(progress::Progress().isTopOnFTUECompleted);
  Tap("StreakToggleLoadResource");
  EXPECT_TRUE(streak_->manager().canLoadFromResource);

  Tap("StreakResetData");
  EXPECT_EQ(progress::Progress(), StreakEventProgressData{});
  // The reset leaves an empty record and no event. This evaluation creates event 1, and its number
  // differs from the 4 saved at the start, so the old event cannot pass for the new one.
  streak_->StartProcess();
  EXPECT_EQ(streak_->currentState(), contracts::StreakEventState::Running);
  EXPECT_EQ(progress::Progress().eventId, 1);
  EXPECT_EQ(streak_->manager().GetEvent()->TotalMilestone(), 3) << "the early ladder";
  // The page's state and timer texts are read only after these steps, while the service's state
  // above is read directly after the evaluation.
  Step(70);
  EXPECT_EQ(v_.streak->eventState->text(), "Running");
  EXPECT_FALSE(v_.streak->eventTimer->text().empty());
  EXPECT_FALSE(v_.streak->eventStartTime->text().empty());
}

TEST_F(StreakDebugPageTest, EveryButtonOfTheStreakPageStaysInsideIt) {
  Tap("StreakTab");
  Step();
  // The count guards against a check that finds no buttons and passes. It has to follow any button
  // added to or taken from this page.
  EXPECT_EQ(devtoolstest::ExpectButtonsInside(v_, v_.streakPage), 8);

  // A shot of the page for a person to look at ($TARVELLO_SCREENSHOT_DIR keeps it).
  const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
  // A missing or empty variable sends the picture to the test's temporary folder, so the capture
  // itself is exercised on each run.
  const std::string path = std::string(keep && *keep ? keep : temp_.path()) + "/debug_panel_streak.png";
  EXPECT_TRUE(engine::Screenshot::Capture(path)) << path;
}

}  // namespace
