// The bakery chef challenge's screen rules that need no scene: the round
// texts of the main popup and the result, and the event levels a cleared
// level opens.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/localisation/Localization.h"
#include "contracts/Contract.h"
#include "contracts/events/PelbinEvent.h"
#include "core/timing/Scheduler.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/system/Application.h"
#include "events/chef/ChefService.h"
#include "events/chef/ui/PelbinEventUIHandler.h"
#include "events/chef/ui/PelbinScreens.h"
#include "progression/tutorial/OnBoarding.h"
#include "scenes/chefviews/ChefViewTemplates.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace events::chef::ui {
namespace {

using P = PelbinEventUIHandler;

// The state counts from zero, so state 0 reads 1/10 and state 9 reads 10/10. State 3 is tried on
// both screens because the main popup's text there is "Round4/10" without a blank, while the
// result keeps it.
TEST(PelbinRoundTextTest, EachRoundReadsItsNumberOfTenAndOnlyTheMainPopupsFourthHasNoBlank) {
  // RoundText takes its word from the localisation table, so without this key the rows could not
  // match; the assertion stops the test before they fail one by one.
  ASSERT_TRUE(Localization::LoadCsv("KEY,English\nround,Round\n"));
  const struct {
    int state;
    bool mainPopup;
    const char* shows;
  } cases[] = {{0, true, "Round 1/10"}, {0, false, "Round 1/10"}, {3, true, "Round4/10"},   {3, false, "Round 4/10"},
               {4, true, "Round 5/10"}, {9, true, "Round 10/10"}, {9, false, "Round 10/10"}};
  for (const auto& c : cases)
    EXPECT_EQ(P::RoundText(c.state, c.mainPopup), c.shows)
        << "state " << c.state << (c.mainPopup ? " main" : " result");
}

// The count of open levels after a clear is the larger of the old count and the cleared level plus
// one, held at 3. Level 1 cleared with 3 open stays at 3, where level plus one alone would close a
// level.
TEST(PelbinLevelsOpenTest, ClearingALevelOpensTheNextAndNeverClosesOne) {
  const struct {
    int level, completed, after;
  } cases[] = {
      {1, 1, 2},                        // the first clear opens level 2
      {1, 2, 2}, {1, 3, 3},             // level 3 already open stays open
      {2, 2, 3}, {2, 3, 3}, {3, 3, 3},  // clearing the last changes nothing
  };
  for (const auto& c : cases)
    EXPECT_EQ(P::LevelsOpenAfterClearing(c.level, c.completed), c.after)
        << "level " << c.level << " cleared with " << c.completed << " open";
}

// Runs the real service and handler over a small world of fixed answers, with the lessons read
// back from an OnBoarding component.
class PelbinScreensTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine().SetService<engine::PreferenceStore>(prefs_);
    PelbinWorld w;
    w.now = [] { return engine::DateTime::MinValue; };
    w.online = [] { return true; };
    // There is no event data in this world, so tests on this fixture cannot rest on prices or
    // milestones.
    w.variantData = []() -> const PelbinEventClass* { return nullptr; };
    w.onCityMap = [] { return true; };
    service_ = std::make_shared<PelbinEventService>(std::move(w));
    engine().SetService<contracts::PelbinEvent>(service_);
    chefviews::RegisterChefViewTemplates();
    PelbinScreens::InstallForRun();
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    handler_ = PelbinScreens::Instance().Handler();
    // A fatal failure here keeps gtest from running the test body, which uses the pointer without
    // checking it.
    ASSERT_NE(handler_, nullptr);
    tutorial_ = engine::GameObject::Create("OnBoarding")->AddComponent<OnBoarding>();
  }
  void TearDown() override {
    // The views port, the scheduler and the preferences are static and outlast a test, so they are
    // emptied before the next one starts.
    PelbinViewsPort::Install({});
    service_.reset();
    Utilities::Scheduler::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    EngineTest::TearDown();
  }

  std::shared_ptr<engine::MemoryPreferenceStore> prefs_ = std::make_shared<engine::MemoryPreferenceStore>();
  std::shared_ptr<PelbinEventService> service_;
  P* handler_ = nullptr;
  OnBoarding* tutorial_ = nullptr;
};

// The level start teaches the no-burn booster first; its tap brings the
// mode buttons' lesson, which the ticket panel's button or a mode ends.
TEST_F(PelbinScreensTest, TheLevelStartTeachesTheBoosterThenTheModesAndEachEndsOnItsTap) {
  using S = InGameBoardingIDs;
  // Both lessons start unlearnt: the level start shows the booster's lesson while this flag is
  // false, as the test with the flag set shows.
  Global::set_PelbinEventNoBurnOnBoardingDone(false);
  Global::set_PelbinEventTicketPressDone(false);
  handler_->TapOnGOTOLevelSelectionButton();
  EXPECT_EQ(tutorial_->currentBoardingID(), S::pelbinNoBurnIntro);
  // A run already going (tapped) still ends the booster's lesson.
  handler_->tapped = true;
  handler_->SetBurningPowerUp();
  EXPECT_TRUE(Global::PelbinEventNoBurnOnBoardingDone());
  EXPECT_EQ(tutorial_->currentBoardingID(), S::pelbinPickALevel2Begin);
  handler_->tapped = false;

  // The ticket panel's button ends the lesson when two things hold together: a lesson is playing
  // and its step is the modes' one. The second and third rows each take one of them away.
  const struct {
    const char* label;
    bool playing;
    S step;
    bool ends;
  } cases[] = {
      {"the ticket panel during the modes' lesson", true, S::pelbinPickALevel2Begin, true},
      {"the ticket panel during another lesson", true, S::pelbinNoBurnIntro, false},
      {"the ticket panel with no lesson playing", false, S::pelbinPickALevel2Begin, false},
  };
  for (const auto& c : cases) {
    // The first row leaves this flag true, so without the reset the two rows expecting false would
    // fail.
    Global::set_PelbinEventTicketPressDone(false);
    tutorial_->set_currentBoardingID(c.step);
    tutorial_->set_onBoardingPlaying(c.playing);
    handler_->TapOnTicketsBuyButton();
    EXPECT_EQ(Global::PelbinEventTicketPressDone(), c.ends) << c.label;
  }
}

TEST_F(PelbinScreensTest, WithTheBoosterLearntTheLevelStartRemindsOnlyWhenPelbinIsInTheScene) {
  using S = InGameBoardingIDs;
  Global::set_PelbinEventNoBurnOnBoardingDone(true);
  tutorial_->set_currentBoardingID(S::defaultID);
  handler_->TapOnGOTOLevelSelectionButton();
  EXPECT_EQ(tutorial_->currentBoardingID(), S::defaultID) << "a reminder with no Pelbin to show it";
  // Nothing else changes between the two taps, so the reminder must depend on this object being
  // set.
  tutorial_->_PelbinObj = engine::GameObject::Create("Pelbin");
  handler_->TapOnGOTOLevelSelectionButton();
  EXPECT_EQ(tutorial_->currentBoardingID(), S::PelbinReminder);
}

}  // namespace
}  // namespace events::chef::ui
