// The animation-event receivers, reached by name the way an animation reaches
// them, against recording stand-ins for the screens above them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/localisation/ScriptLocalize.h"
#include "app/mainmenu/MainMenuLinks.h"
#include "app/menusystem/MenuSystem.h"
#include "contracts/Analytics.h"
#include "contracts/CityMapLive.h"
#include "contracts/Contract.h"
#include "contracts/LevelMapLive.h"
#include "contracts/LevelResult.h"
#include "contracts/MainMenu.h"
#include "contracts/ScreenHost.h"
#include "contracts/Social.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Selectable.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"
#include "ui/animevents/AnimationEvents.h"

namespace {

using engine::GameObject;

struct RecordingHost : contracts::ScreenHost {
  int transitions = 0;
  int hides = 0;
  void StartStateTransition() override { ++transitions; }
  void HideCloud() override { ++hides; }
};

struct FixedScreen : contracts::ScreenHost {
  StateID id = StateID::MainMenuState;
  int currentStateID() override { return static_cast<int>(id); }
};

// Counts the level-ups handed over and gives out whatever popup the test has set; with popup left
// null it stands for a menu that has no rate-us popup.
struct RecordingMainMenu : contracts::MainMenu {
  int levelUps = 0;
  GameObject* popup = nullptr;
  void ShowPlayerLevelUp() override { ++levelUps; }
  GameObject* rateUspopup() override { return popup; }
};

// Keeps the events in the order they were sent, so comparing the whole vector proves both which
// event went out and that nothing else went with it.
struct RecordingAnalytics : contracts::Analytics {
  std::vector<contracts::AnalyticsEventName> sent;
  void SendAnalyticsEvent(contracts::AnalyticsEventName eventName) override { sent.push_back(eventName); }
};

struct CityMap : contracts::CityMapLive {
  GameObject* hud = nullptr;
  GameObject* menuHUD() override { return hud; }
};

// Both pointers start null and can be set back to null halfway through a test, which turns the
// same installed service into a map without tooltips.
struct LevelMap : contracts::LevelMapLive {
  GameObject* toolTip = nullptr;
  GameObject* gems = nullptr;
  GameObject* spaceStreetToolTip() override { return toolTip; }
  GameObject* gems30() override { return gems; }
};

struct Swrve : contracts::Analytics {
  int variant = 0;
  contracts::RateUsVariantNew rateUsVariant() override { return static_cast<contracts::RateUsVariantNew>(variant); }
};

struct RateUsManager : contracts::Social {
  bool shown = false;
  bool IsRateUsPopupShown() override { return shown; }
};

// Shares its name with the contract it implements, so the base has to be written with its
// namespace. The buttons are null until a test creates them, because a Button needs a GameObject
// in a running engine.
struct LevelResult : contracts::LevelResult {
  engine::ui::Button* next = nullptr;
  engine::ui::Button* mission = nullptr;
  engine::ui::Button* resultScreenNextButton() override { return next; }
  engine::ui::Button* missionButton() override { return mission; }
};

class AnimationEventsTest : public testing_support::EngineTest {
 protected:
  // The static state is reset before anything is built, since it outlives a single test. The
  // method names are registered after the registry reset, because Fire finds the receiver's
  // methods through that registry. The null audio backend lets sounds start without a sound
  // device.
  void SetUp() override {
    EngineTest::SetUp();
    Global::ResetForTests();
    SoundManager::ResetForTests();
    engine::MethodRegistry::ResetForTests();
    engine::AnimatorControllers::ResetForTests();
    ScriptLocalize::languageSelected = nullptr;
    MenuSystem::isBackDisabled = false;
    engine::AudioService::Install(engine(), std::make_shared<engine::NullAudioBackend>());
    RegisterAnimationEventsMethods();
    receiver = GameObject::Create("Animated")->AddComponent<AnimationEvents>();
  }
  // The engine goes first, so that objects and services are destroyed while the static state they
  // may use is still in place; the statics are cleared after that, and the base class finishes
  // last.
  void TearDown() override {
    engine_.reset();
    MenuSystem::isBackDisabled = false;
    ScriptLocalize::languageSelected = nullptr;
    engine::MethodRegistry::ResetForTests();
    engine::AnimatorControllers::ResetForTests();
    SoundManager::ResetForTests();
    Global::ResetForTests();
    EngineTest::TearDown();
  }

  template <class Link, class T>
  std::shared_ptr<T> Install() {
    auto link = std::make_shared<T>();
    engine().SetService<Link>(link);
    return link;
  }
  // The way an animation event reaches the receiver: by its name.
  void Fire(const std::string& name) { ASSERT_TRUE(engine::MethodRegistry::Call(receiver, name)) << name; }

  // Not owned here: the object belongs to the scene. The demo-level test points it at a new
  // receiver after its scene change.
  AnimationEvents* receiver = nullptr;
};

// Walks through the four curtain events. The back flag is set to true again ahead of an event that
// should clear it, so a flag left false by the step before cannot pass for a result.
TEST_F(AnimationEventsTest, CurtainEndsReachTheHostAndFreeTheBackKey) {
  auto host = Install<contracts::ScreenHost, RecordingHost>();

  MenuSystem::isBackDisabled = true;
  Fire("StartStateTransition");
  EXPECT_EQ(host->transitions, 1);
  EXPECT_TRUE(MenuSystem::isBackDisabled) << "the close end keeps the screens busy while the next scene loads";

  Fire("FewSecondsBeforeDisableCloud");
  EXPECT_FALSE(MenuSystem::isBackDisabled);
  EXPECT_EQ(host->hides, 0) << "the curtain stays up until the open animation ends";

  MenuSystem::isBackDisabled = true;
  Fire("DisableCloudObject");
  EXPECT_FALSE(MenuSystem::isBackDisabled);
  EXPECT_EQ(host->hides, 1);

  MenuSystem::isBackDisabled = true;
  Fire("DisableBackDisabledFlag");
  EXPECT_FALSE(MenuSystem::isBackDisabled);

  // Without a host (a scene that has none) the events only clear the flag.
  engine().RemoveService<contracts::ScreenHost>();
  // StartStateTransition leaves the flag alone, as the first step showed, so it is
  // DisableCloudObject that clears it here. The counters stay at 1 from the earlier fires because
  // the removed host is no longer called.
  MenuSystem::isBackDisabled = true;
  Fire("StartStateTransition");
  Fire("DisableCloudObject");
  EXPECT_FALSE(MenuSystem::isBackDisabled);
  EXPECT_EQ(host->transitions, 1);
  EXPECT_EQ(host->hides, 1);
}

TEST_F(AnimationEventsTest, DemoLevelCurtainLoadsTheFirstStreetInLevelMode) {
  std::string built;
  // The builder captures built by reference and fills it when the scene is really built, so the
  // string tells a finished load from one that was merely asked for.
  engine::SceneManager::RegisterScene(AnimationEvents::kDemoLevelSceneName, [&] { built = "City1"; });
  auto analytics = Install<contracts::Analytics, RecordingAnalytics>();
  // Moves the clock off its starting point, so that the loadTime check below can tell a stored
  // time from an untouched zero. No step lies between reading realtime and the fire, so the two
  // values must agree.
  Step(30, 0.125f);
  const float realtime = engine::Time::realtimeSinceStartup();

  Fire("LoadCityForDemoLevel");
  EXPECT_TRUE(Global::isGamePlayState);
  EXPECT_TRUE(MenuSystem::isBackDisabled) << "no back key while the street loads";
  EXPECT_TRUE(Global::IsFTUEGoaLShownEventRegistered());
  EXPECT_EQ(analytics->sent, std::vector{contracts::AnalyticsEventName::ftue_l1_level_start});
  EXPECT_EQ(Global::previousSceneName, "MainMenu");
  EXPECT_FLOAT_EQ(Global::loadTime, realtime);
  // The load is taken up by the next engine step, not inside the event; the checks above therefore
  // see the state before the change, the ones below the new scene.
  Step();
  EXPECT_EQ(built, "City1");
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "City1");

  // The first-level start is reported once per player, not once per curtain.
  receiver = GameObject::Create("Animated")->AddComponent<AnimationEvents>();
  // Global is not reset between the two curtains, so the registration checked above still stands.
  // The new receiver finds it and sends nothing, and the list stays at one entry.
  Fire("LoadCityForDemoLevel");
  EXPECT_EQ(analytics->sent.size(), 1u);
}

// The event counts its own calls: calls one and two leave the animator running with count at 2,
// the third switches it off and sets count to 0. The second round repeats this on the same
// receiver, which would fail at once if the count carried on from 3.
TEST_F(AnimationEventsTest, DisableAnimationStopsTheAnimatorOnTheThirdPass) {
  auto* animator = receiver->gameObject()->AddComponent<engine::Animator>();
  for (int round = 0; round < 2; ++round) {
    animator->set_enabled(true);
    Fire("DisableAnimation");
    Fire("DisableAnimation");
    EXPECT_TRUE(animator->enabled()) << "round " << round;
    EXPECT_EQ(receiver->count, 2);
    Fire("DisableAnimation");
    EXPECT_FALSE(animator->enabled()) << "round " << round;
    EXPECT_EQ(receiver->count, 0) << "the count starts over for the next time the animation runs";
  }
}

// Two conditions guard the handover. FixedScreen starts on the main menu, so in the first fire the
// screen is no obstacle and it is the absent level-up that stops it.
TEST_F(AnimationEventsTest, LevelUpIsHandedToTheMainMenuOnlyWhenPendingAndOffTheCityMap) {
  auto menu = Install<contracts::MainMenu, RecordingMainMenu>();
  auto screen = Install<contracts::ScreenHost, FixedScreen>();

  Fire("ShowPlayerLevelUp");
  EXPECT_EQ(menu->levelUps, 0) << "no level-up pending";

  Global::set_isPlayerLevelUp(true);
  screen->id = StateID::CitySelectionState;
  Fire("ShowPlayerLevelUp");
  EXPECT_EQ(menu->levelUps, 0) << "the city map shows its own level-up";

  // The level-up flag is not set again here. The refusal on the city map must therefore have left
  // it pending, or this fire would have nothing to hand over.
  screen->id = StateID::LevelResultState;
  Fire("ShowPlayerLevelUp");
  EXPECT_EQ(menu->levelUps, 1);
}

// The tips need two things to agree: the saved language name and, when the settings screen is
// linked, its live pick. In the first fire no language has been set and languageSelected is null,
// and that state counts as English. The loading object itself does not depend on the language.
TEST_F(AnimationEventsTest, LoadingTipsShowOnlyForEnglish) {
  GameObject* loading = GameObject::Create("Loading");
  GameObject* tips = GameObject::Create("Tips");
  loading->SetActive(false);
  tips->SetActive(false);
  receiver->loadingObject = loading;
  receiver->tipsObject = tips;

  Fire("EnableLoading");
  EXPECT_TRUE(loading->activeSelf());
  EXPECT_TRUE(tips->activeSelf());

  Fire("DisableLoading");
  EXPECT_FALSE(loading->activeSelf());
  EXPECT_FALSE(tips->activeSelf());

  Global::set_oldLanguageSelected("German");
  Fire("EnableLoading");
  EXPECT_TRUE(loading->activeSelf());
  EXPECT_FALSE(tips->activeSelf());

  // The saved name says English but the settings screen still shows another pick.
  Fire("DisableLoading");
  Global::set_oldLanguageSelected("English");
  // The live pick wins over the saved name: with English saved and FRENCH picked the tips stay
  // hidden. The lambda captures nothing, and TearDown sets the link back to null so that it does
  // not reach the next test.
  ScriptLocalize::languageSelected = [] { return Languages::FRENCH; };
  Fire("EnableLoading");
  EXPECT_FALSE(tips->activeSelf());
}

// The event brings the HUD back after a level result unless the rate-us popup of the flow in use
// is showing. Variant 0 looks at the main menu's popup, and just on street 0; variants 1 and 2 ask
// the manager, whatever the street.
TEST_F(AnimationEventsTest, LevelResultBringsTheCityMapHudBackUnlessARateUsPopupIsUp) {
  GameObject* canvas = GameObject::Create("Canvas_CityMap");
  GameObject* hud = GameObject::Create("MenuHUD", canvas->transform());
  GameObject* menuRateUs = GameObject::Create("RateUsPopUp");
  auto city = Install<contracts::CityMapLive, CityMap>();
  city->hud = hud;
  auto menu = Install<contracts::MainMenu, RecordingMainMenu>();
  menu->popup = menuRateUs;
  auto swrve = Install<contracts::Analytics, Swrve>();
  auto rateUs = Install<contracts::Social, RateUsManager>();
  auto screen = Install<contracts::ScreenHost, FixedScreen>();

  struct Case {
    const char* what;
    int variant;
    int street;
    bool menuPopupShown;
    bool managerPopupShown;
    StateID screen;
    bool hudShown;
  };
  // The popup that should not count is often up on purpose. In the second row the manager's popup
  // is shown, yet variant 0 ignores it and the HUD returns; in the fourth the menu's popup is up,
  // yet variant 2 ignores that one.
  const Case cases[] = {
      {"old flow on another street", 0, 3, true, true, StateID::LevelResultState, true},
      {"old flow, first street, menu popup hidden", 0, 0, false, true, StateID::LevelResultState, true},
      {"old flow, first street, menu popup up", 0, 0, true, false, StateID::LevelResultState, false},
      {"new flow, manager popup hidden", 2, 0, true, false, StateID::LevelResultState, true},
      {"new flow, manager popup up", 1, 5, false, true, StateID::LevelResultState, false},
      {"on the city map itself", 0, 3, false, false, StateID::CitySelectionState, false},
  };
  for (const Case& c : cases) {
    // Both objects are switched off before each case, so finding them on can only be the work of
    // this fire and not a leftover of the row before.
    canvas->SetActive(false);
    hud->SetActive(false);
    swrve->variant = c.variant;
    Global::cityID = c.street;
    menuRateUs->SetActive(c.menuPopupShown);
    rateUs->shown = c.managerPopupShown;
    screen->id = c.screen;
    MenuSystem::isBackDisabled = true;
    Fire("LevelResultAnimationEnd");
    // The back key is freed in each case, including those where the HUD stays hidden; the popup
    // holds back the HUD and nothing else.
    EXPECT_FALSE(MenuSystem::isBackDisabled) << c.what;
    EXPECT_EQ(hud->activeSelf(), c.hudShown) << c.what;
    EXPECT_EQ(canvas->activeSelf(), c.hudShown) << c.what << ": the HUD's parent goes with it";
  }

  // Without the rate-us manager nothing of it can be in the way.
  engine().RemoveService<contracts::Social>();
  hud->SetActive(false);
  // Variant 1 belongs to the flow that asks the manager, so this is the setting in which an absent
  // manager matters. It has to count as no popup shown.
  swrve->variant = 1;
  screen->id = StateID::LevelResultState;
  Fire("LevelResultAnimationEnd");
  EXPECT_TRUE(hud->activeSelf());
}

// The receiver asks the level map for its tooltip and gem objects when the event fires. The
// animation is stopped on the tooltip's first child while the tooltip stays visible; the gems
// object is hidden outright.
TEST_F(AnimationEventsTest, TheLevelMapsTooltipsAreStilledAndHiddenOnTheLiveMap) {
  auto levels = Install<contracts::LevelMapLive, LevelMap>();
  levels->toolTip = GameObject::Create("SpaceStreetToolTip");
  GameObject* arrow = GameObject::Create("Arrow", levels->toolTip->transform());
  auto* animator = arrow->AddComponent<engine::Animator>();
  levels->gems = GameObject::Create("Gems30");

  Fire("DisableToolTipAnimator");
  EXPECT_FALSE(animator->enabled()) << "the tooltip's first child carries the animation";
  EXPECT_TRUE(levels->toolTip->activeSelf());
  Fire("Disable30Gems");
  EXPECT_FALSE(levels->gems->activeSelf());

  // A tooltip without the animated child, and a map without tooltips, are left alone.
  animator->set_enabled(true);
  // The arrow still hangs under the first tooltip, which the map no longer hands out. Its animator
  // staying on shows that the receiver works on the tooltip it gets now, not on one remembered
  // from the earlier fire.
  levels->toolTip = GameObject::Create("BareToolTip");
  Fire("DisableToolTipAnimator");
  EXPECT_TRUE(animator->enabled());
  levels->toolTip = nullptr;
  levels->gems = nullptr;
  Fire("DisableToolTipAnimator");
  Fire("Disable30Gems");
  EXPECT_TRUE(animator->enabled());
}

TEST_F(AnimationEventsTest, ResultOnboardingFreesTheButtonsButKeepsMissionsShutInTheDemo) {
  auto result = Install<contracts::LevelResult, LevelResult>();
  result->next = GameObject::Create("Next")->AddComponent<engine::ui::Button>();
  result->mission = GameObject::Create("Mission")->AddComponent<engine::ui::Button>();
  // Closes both buttons before each fire, each by the switch the event is expected to open: next
  // by its component being enabled, mission by being interactable.
  auto reset = [&] {
    result->next->set_enabled(false);
    result->mission->set_interactable(false);
  };

  reset();
  engine::PlayerPrefs::SetInt("OpenDemoLevel", 1);
  Fire("ShowMissionOrAchievementOnBoarding");
  EXPECT_TRUE(result->next->enabled());
  EXPECT_FALSE(result->mission->interactable());

  reset();
  engine::PlayerPrefs::SetInt("OpenDemoLevel", 0);
  Fire("ShowMissionOrAchievementOnBoarding");
  EXPECT_TRUE(result->next->enabled());
  EXPECT_TRUE(result->mission->interactable());

  reset();
  Install<contracts::ScreenHost, FixedScreen>()->id = StateID::CitySelectionState;
  Fire("ShowMissionOrAchievementOnBoarding");
  EXPECT_FALSE(result->next->enabled());
}

TEST_F(AnimationEventsTest, CloudSoundPlaysOnTheSplashPlayerWhenBothAreSet) {
  GameObject* go = GameObject::Create("SoundManagerForSplash");
  auto* splash = go->AddComponent<SoundManagerForSplash>();
  auto* sfx = go->AddComponent<engine::AudioSource>();
  // With play on awake switched off, isPlaying can turn true through the event alone. The first
  // fire has a player but no clip and must stay silent; the second has both.
  sfx->set_playOnAwake(false);
  splash->sfxSource = sfx;
  receiver->soundManagerForSplashObj = splash;

  Fire("PlayCloudSound");
  EXPECT_FALSE(sfx->isPlaying()) << "no woosh clip set";

  receiver->cloudWoosh = engine::AudioClips::Get("Sound/SFX_CLOUD_WOOSH");
  Fire("PlayCloudSound");
  EXPECT_TRUE(sfx->isPlaying());
}

TEST_F(AnimationEventsTest, EveryReceiverAnswersByNameWithNothingInstalled) {
  // Animations of screens that are not in the scene still call their events.
  const char* names[] = {"DisableToolTipAnimator", "LevelResultAnimationEnd", "Disable30Gems",
                         "ShowOnBoardingOfHand",   "ShowPlayerLevelUp",       "ShowMissionOrAchievementOnBoarding",
                         "PlayHUDCoinAddSound",    "PlayHUDGemAddSound",      "PlayHUDXPAddSound",
                         "HideHourGlass",          "QuestAnimationOver",      "EnableLoading",
                         "DisableLoading",         "PlayCloudSound"};
  engine::LogCapture log;
  // The assertion inside Fire leaves Fire and not this test, so the loop still goes through the
  // remaining names and reports each one that has no registered method.
  for (const char* name : names) Fire(name);
  EXPECT_TRUE(Global::dailyQuestAnimationOver);
  for (engine::LogType type : {engine::LogType::Error, engine::LogType::Exception}) EXPECT_EQ(log.Count(type), 0u);
  // No warning but the notes of contract members answering from their
  // defaults (the features are not installed), once each.
  for (const engine::LogMessage& m : log.messages()) {
    if (m.type == engine::LogType::Warning) {
      EXPECT_NE(m.text.find(" answered from its defaults "), std::string::npos) << m.text;
    }
  }
}

}  // namespace
