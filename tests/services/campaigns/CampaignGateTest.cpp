// The campaign popups' gate over the live game: each case sets one objection
// (with every earlier check passing) and expects a closed gate naming that
// check, and none of the later checks asked.

#include <gtest/gtest.h>

#include <string>

#include "CampaignsTestKit.h"
#include "app/menusystem/MenuSystem.h"
#include "contracts/Tutorial.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace {

// Puts the live game into one state at a time and asks the service whether a campaign popup may
// open. The fixture installs this stub as the tutorial service and a set of probes that answer
// from its own fields, so a case changes an answer by assigning a field. The first test walks a
// table of states and reads the verdict from the return value and the captured log; the second
// asks with the probes cleared. Scene, host and flags must be in place before the question is put.
struct TutorialStub : contracts::Tutorial {
  bool Exists() override { return true; }
  bool onBoardingPlaying() override { return playing; }
  bool playing = false;
};

class CampaignGateTest : public campaigns_kit::CampaignsTest {
 protected:
  // The base set-up runs first because the scenes and the tutorial service go into the engine it
  // provides. The probe lambdas capture this fixture, so they answer with whatever its fields hold
  // at the time of the question.
  void SetUp() override {
    CampaignsTest::SetUp();
    for (const char* name : {"Splash", "Menu", "MergeGame"}) engine::SceneManager::RegisterScene(name, [] {});
    engine().SetService<contracts::Tutorial>(tutorial);
    // This probe alone counts its calls. A count of zero afterwards shows that the chain ended
    // before it put the events question here.
    probes.voredEventPopupShown = [this] {
      ++eventsAsked;
      return voredShown;
    };
    probes.rollingOffersPopupShown = [this] { return offersShown; };
    probes.raceEventPopupShown = [this] { return raceShown; };
    campaigns::Probes() = probes;
  }
  void TearDown() override {
    MenuSystem::ResetForTests();
    CampaignsTest::TearDown();
  }

  void Enter(const char* scene) {
    engine::SceneManager::LoadScene(scene);
    Step();
  }
  // The screen goes straight into the field, so the gate sees a host standing on that screen
  // without a state change having been run.
  MenuSystem* Host(StateID screen) {
    auto* host = engine::GameObject::Create("MenuSystem")->AddComponent<MenuSystem>();
    host->set_enabled(false);  // its own start-up would change screens
    host->currentStateID = screen;
    return host;
  }

  std::shared_ptr<TutorialStub> tutorial = std::make_shared<TutorialStub>();
  int eventsAsked = 0;
  bool voredShown = false;
  bool offersShown = false;
  bool raceShown = false;
};

// The rows follow the order of the chain. The "lesson playing" row, for example, has a host, a map
// screen and an entered map, so the two checks before the tutorial one pass and the logged name
// must be FTUEConditionChecker.
TEST_F(CampaignGateTest, TheChainStopsAtTheFirstObjectionInItsOrderAndOpensWhenNoneObjects) {
  struct Case {
    const char* name;
    const char* scene;
    bool hasHost;
    StateID screen;
    bool mapEntered;
    bool lesson;
    bool exitAnimation;
    bool vored, offers, race;
    const char* failing;  // null: the gate opens
  };
  const StateID map = StateID::LevelSelectionState;
  const Case cases[] = {
      {"no screen host", "Menu", false, map, true, false, false, false, false, false, "InGamePlayConditionChecker"},
      {"during a level", "Menu", true, StateID::InGameState, true, false, false, false, false, false,
       "InGamePlayConditionChecker"},
      {"on the pause screen", "Menu", true, StateID::PauseMenuState, true, false, false, false, false, false,
       "InGamePlayConditionChecker"},
      {"on the loading scene", "Splash", true, map, true, false, false, false, false, false,
       "SplashSceneConditionChecker"},
      {"no map entered in this run", "Menu", true, StateID::CitySelectionState, false, false, false, false, false,
       false, "SplashSceneConditionChecker"},
      {"a lesson playing", "Menu", true, map, true, true, false, false, false, false, "FTUEConditionChecker"},
      {"a popup animating out", "Menu", true, map, true, false, true, false, false, false, "AnimationConditionChecker"},
      {"the delivery event's popup", "Menu", true, map, true, false, false, true, false, false,
       "EventsConditionChecker"},
      {"the rolling offers' popup", "Menu", true, map, true, false, false, false, true, false,
       "EventsConditionChecker"},
      {"the race's popup", "Menu", true, map, true, false, false, false, false, true, "EventsConditionChecker"},
      {"a merge scene", "MergeGame", true, map, true, false, false, false, false, false, "EventsConditionChecker"},
      {"the level map, nothing up", "Menu", true, map, true, false, false, false, false, false, nullptr},
  };
  // Compared letter for letter with what the service logs, so a change to the wording there has to
  // be made here too.
  const std::string prefix = "Failed conditon check of - Corvane.Tarvello.KinoaClient.PopupHandler.ConditionChecker.";
  for (const Case& c : cases) {
    Enter(c.scene);
    // Drops the host left by the row before; without this the rows would inherit each other's
    // screens. The flags are assigned after the reset so that it cannot undo them.
    MenuSystem::ResetForTests();
    if (c.hasHost) Host(c.screen);
    Global::IsGameLoadedFromSplash = c.mapEntered;
    tutorial->playing = c.lesson;
    MenuSystem::isBackDisabled = c.exitAnimation;
    voredShown = c.vored;
    offersShown = c.offers;
    raceShown = c.race;
    eventsAsked = 0;

    // A fresh capture for each row, opened after the row's set-up, so a line logged for an earlier
    // row cannot satisfy this one.
    engine::LogCapture log;
    EXPECT_EQ(service->IsShowPopupConditionMet(), c.failing == nullptr) << c.name;
    if (c.failing) {
      EXPECT_TRUE(log.Contains("[Kinoa] Show Popup conditon not met. " + prefix + c.failing)) << c.name;
      // The events rows do reach the probe, so the zero count is asked just of rows that fail at
      // an earlier check.
      if (std::string(c.failing) != "EventsConditionChecker") {
        EXPECT_EQ(eventsAsked, 0) << c.name << ": asked on";
      }
    } else {
      EXPECT_TRUE(log.Contains("[Kinoa] Show Popup condition met")) << c.name;
    }
  }
}

// Empty probes replace the ones from SetUp. The events check must take a missing callback as
// "nothing shown", neither calling it nor closing the gate. The host stands on the city selection
// screen, so the gate is also seen to open away from the level map.
TEST_F(CampaignGateTest, AnEventPopupQuestionNobodyAnswersDoesNotHoldThePopupsBack) {
  Enter("Menu");
  Host(StateID::CitySelectionState);
  Global::IsGameLoadedFromSplash = true;
  campaigns::Probes() = {};
  EXPECT_TRUE(service->IsShowPopupConditionMet());
}

}  // namespace
