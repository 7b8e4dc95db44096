// The merge event's back key: who takes a press, in which order, and the
// pause dialog when none does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/signals/SignalManager.h"
#include "events/merge/port/MergeEventBackButtonHandler.h"
#include "events/merge/port/ViewSignals.h"
#include "support/EngineTest.h"

namespace Corvane::Modules::MergeEvent {
namespace {

using Taken = MergeEventBackButtonHandler::Taken;
using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

// A press runs through MergeEventBackButtonHandler with hooks that log their own names, so both
// the taker and the order of asking can be compared. One test sets the hooks and walks the order.
// The other leaves openPause unset and listens on the shared signal hub for the request sent
// instead. The hub is a singleton, so the fixture empties it before and after each test, while the
// engine is up.
class MergeBackKeyTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Hub::ResetForTests();
  }
  void TearDown() override {
    Hub::ResetForTests();
    EngineTest::TearDown();
  }
};

// The flags are the hooks' answers in the order of asking. Several rows leave later flags true on
// purpose: the tutorial row also has loader and noAds set, yet expects just "tutorial" asked,
// which proves that the press stops at its first taker.
struct Case {
  const char* name;
  bool tutorial, loader, noAds, locked, topScreenCloses;
  Taken taken;
  // The hooks asked, in order.
  std::vector<std::string> asked;
};

TEST_F(MergeBackKeyTest, TheFirstToTakeThePressEndsItAndThePauseOpensWhenNoneDid) {
  const std::vector<Case> cases = {
      {"a tutorial step on screen", true, true, true, false, true, Taken::TutorialStep, {"tutorial"}},
      {"the loader shown", false, true, true, false, true, Taken::Loader, {"tutorial", "loader"}},
      {"a no-ads popup", false, false, true, false, true, Taken::NoAds, {"tutorial", "loader", "noAds"}},
      {"the back key locked",
       false,
       false,
       false,
       true,
       true,
       Taken::Locked,
       {"tutorial", "loader", "noAds", "locked"}},
      {"a dialog open on the hub",
       false,
       false,
       false,
       false,
       true,
       Taken::TopScreen,
       {"tutorial", "loader", "noAds", "locked", "top"}},
      {"the board with nothing open",
       false,
       false,
       false,
       false,
       false,
       Taken::Pause,
       {"tutorial", "loader", "noAds", "locked", "top", "pause"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> asked;
    // The inner lambda outlives this call, so it copies name and answer; only the log is held by
    // reference, and it lives as long as the handler's case.
    auto hook = [&asked](const char* name, bool answer) {
      return [&asked, name, answer] {
        asked.push_back(name);
        return answer;
      };
    };
    MergeEventBackButtonHandler handler;
    handler.tutorialStepShown = hook("tutorial", c.tutorial);
    handler.isLoaderActive = hook("loader", c.loader);
    handler.backButtonHandler = hook("noAds", c.noAds);
    handler.isBackButtonDisabled = hook("locked", c.locked);
    handler.onBackButtonPress = hook("top", c.topScreenCloses);
    handler.openPause = [&asked] { asked.push_back("pause"); };
    EXPECT_EQ(handler.OnBackKey(), c.taken);
    EXPECT_EQ(asked, c.asked);
  }
}

// Heard on the hub: the screen changes asked for.
struct ScreenChanges {
  void On(const View::Signals::ScreenChangeSignal& s) { seen.emplace_back(s.Screen, s.ShowHideOption); }
  std::vector<std::pair<EventScreen, ScreenOption>> seen;
};

TEST_F(MergeBackKeyTest, WithoutAPauseOfItsOwnTheKeyAsksForThePauseDialog) {
  ScreenChanges changes;
  Hub::Me().SubscribeSignal(&changes, &ScreenChanges::On);
  MergeEventBackButtonHandler handler;
  // With openPause empty the handler falls back to a ScreenChangeSignal. The top-screen hook
  // answers false so that the press gets that far.
  handler.onBackButtonPress = [] { return false; };
  EXPECT_EQ(handler.OnBackKey(), Taken::Pause) << "no hook set: the offers' no-ads popups take nothing";
  const std::vector<std::pair<EventScreen, ScreenOption>> pause = {{EventScreen::Pause, ScreenOption::ShowAsDialog}};
  EXPECT_EQ(changes.seen, pause);

  changes.seen.clear();
  handler.onBackButtonPress = [] { return true; };
  EXPECT_EQ(handler.OnBackKey(), Taken::TopScreen);
  EXPECT_TRUE(changes.seen.empty()) << "the top screen took it: no pause";
  // The hub was given a pointer to a local, so it must let go before changes leaves scope.
  Hub::Me().UnsubscribeSignal(&changes, &ScreenChanges::On);
}

}  // namespace
}  // namespace Corvane::Modules::MergeEvent
