// The back key on the screens and popups a player meets in the first hour,
// opened the way a player opens them: in the real "MainMenu" scene over the
// city map and over the pasta street's level map, and in the pasta street's
// level, its pause and its result. One press closes what is on top (or goes
// back one screen) and leaves the player where they can go on: the screen
// under it stays, and the map is not left in the same press.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "MapSceneSupport.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/settings/SettingScript.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "gameplay/level/session/GameManager.h"
#include "progression/achievements/AchievementsService.h"
#include "progression/achievements/AchievementsState.h"
#include "scenes/pastastreet/PastaStreet.h"

namespace startup_flow {
namespace {

using engine::ShownInHierarchy;

MenuSystem* Host() { return MenuSystem::instance(); }
StateID Current() { return Host() ? Host()->currentStateID : StateID::NullStateID; }
SettingScript* Settings() { return Host() ? Host()->gameObject()->GetComponent<SettingScript>() : nullptr; }
bool SettingsOpen() { return Settings() && Settings()->enabled(); }
bool LanguageListOpen() { return SettingsOpen() && ShownInHierarchy(Settings()->languageSelectionPopUp.get()); }
bool AchievementsUp(int tab) {
  auto* screen = achievements::AchievementsState::instance();
  return Current() == StateID::AchievementState && screen && ShownInHierarchy(screen->achievementScreen.get()) &&
         screen->selectedTab == tab;
}
bool StatScreenUp() {
  CitySelectionState* map = CitySelectionState::instance();
  return map && ShownInHierarchy(map->stats.statScreen.get());
}
bool LevelUpUp() {
  MainMenuState* menu = MainMenuState::instance();
  return menu && (ShownInHierarchy(menu->playerLevelUpScreen.get()) ||
                  ShownInHierarchy(menu->newCityUnlockLevelUpScreen.get()));
}
// The missions lesson on the level map, shown as the map shows its prompts:
// its step waits for a tap on the missions button, not for a tap anywhere.
void MissionLessonDue() { Global::set_isMissionOnBoardingDone(false); }
void ShowMissionLesson() {
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  tutorial.DisplayInGameOnBoarding(InGameBoardingIDs::missionTapHereMsg1);
  ASSERT_TRUE(tutorial.IsStepObjectShown(InGameBoardingIDs::missionTapHereMsg1));
  tutorial.set_onBoardingPlaying(true);
  ASSERT_FALSE(tutorial.currentStepEndsOnAnyTap());
}
// The kitchen upgrade lesson's last step, on the upgrade screen: it waits for
// a tap on the buy button.
void ShowBuyLesson() {
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  tutorial.DisplayInGameOnBoarding(InGameBoardingIDs::tapOnTheUpgradeBtn);
  ASSERT_TRUE(tutorial.IsStepObjectShown(InGameBoardingIDs::tapOnTheUpgradeBtn));
  tutorial.set_onBoardingPlaying(true);
  ASSERT_FALSE(tutorial.currentStepEndsOnAnyTap());
}
bool BuyLessonOn() {
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  return Current() == StateID::UpgradeMenuState && tutorial.onBoardingPlaying() &&
         tutorial.currentBoardingID() == InGameBoardingIDs::tapOnTheUpgradeBtn;
}
bool MissionLessonOn() {
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  return tutorial.onBoardingPlaying() && tutorial.currentBoardingID() == InGameBoardingIDs::missionTapHereMsg1;
}
bool NotificationUp() {
  MainMenuState* menu = MainMenuState::instance();
  return menu && ShownInHierarchy(menu->notificationPopUp.get());
}

// Where the row starts: the city map, the level map, or the pasta street's
// level 2 played again from the level map, its goal taken away.
enum class Map { City, Level, Street };

class BackKeyFlowTest;

struct BackRow {
  const char* name;
  Map on;
  // Opens the screen or popup as a player does; the fixture is on the map.
  std::function<void(BackKeyFlowTest&)> open;
  // It is up.
  std::function<bool()> shown;
  // The screen one press leaves the player on.
  StateID after;
  // What else is still up after the press (the screen under a popup).
  std::function<bool()> stays = [] { return true; };
  // The player's own state over the returning player's.
  std::function<void()> player = [] {};
  // A second press, with nothing left over the screen, leaves it as it is.
  bool pressAgain = false;
  // The scene the press leaves the player in, and how long it may take to
  // get there (a curtain between scenes).
  const char* scene = startup::kMainMenuSceneName;
  float seconds = 0.5f;
};
void PrintTo(const BackRow& row, std::ostream* out) { *out << row.name; }

class BackKeyFlowTest : public UpgradeSceneTest, public ::testing::WithParamInterface<BackRow> {
 public:
  void SetUp() override {
    UpgradeSceneTest::SetUp();
    // As the program's registration list does: the achievements for the run.
    achievements::InstallAchievementsForRun(engine());
  }
  void ResetStatics() override {
    UpgradeSceneTest::ResetStatics();
    achievements::AchievementsState::ResetForTests();
  }

  // A returning player past the first lessons, with the first levels won.
  static void ReturningPlayer() {
    Global::set_isLevelUpOnBoardingDone(true);
    Global::set_isAppetizerUnlocked(true);
    ReturningUpgradePlayer();
  }

  bool OpenCityMap() {
    if (!OpenMainMenuAsGuest()) return false;
    TapOn("PlayButton");
    if (!RunUntil([] { return Current() == StateID::CitySelectionState && !MenuSystem::isBackDisabled; }, 3,
                  "the city map"))
      return false;
    Step(static_cast<int>(2.0f / kFrame), kFrame);
    // Zuze's introduction greets a returning player once; its OK closes it.
    engine::GameObject* zuze = engine::GameObject::Find("ZuzePopup");
    if (zuze && zuze->activeInHierarchy()) TapOn("ZuzePopup/Panel/OkButton");
    Step(static_cast<int>(0.5f / kFrame), kFrame);
    return CitySelectionState::instance() != nullptr;
  }

  // From the level map into level 2 again, as a player plays it: its
  // button, the curtain, the goal a tap takes away.
  void PlayLevelTwo() {
    TapOn("Level_2");
    ASSERT_TRUE(RunUntilScene(pastastreet::kSceneName, 8));
    ASSERT_TRUE(RunUntil(
        [] {
          return Current() == StateID::InGameState && !MenuSystem::isBackDisabled &&
                 !ShownInHierarchy(Host()->cloudObject.get());
        },
        8, "the curtain open over the pasta street"));
    ASSERT_TRUE(RunUntil([] { return Shown(engine::GameObject::Find("LevelGoalDisplay")); }, 3, "the goal"));
    ASSERT_TRUE(RunUntil([] { return !Shown(engine::GameObject::Find("Canvas_LevelGoal/BgOverlay")); }, 10,
                         "the level under way"));
    Wait(0.5f);
  }
  // The level's time runs out below its first target: the session finds it
  // over on its next frame and the result counts up its stars, then shows its
  // buttons.
  void LoseTheLevel() {
    GameManager* session = GameManager::instance();
    ASSERT_NE(session, nullptr);
    session->canEndLevel = true;
    ASSERT_TRUE(RunUntil([] { return Current() == StateID::LevelResultState; }, 15, "the result screen"));
    ASSERT_TRUE(RunUntil([] { return !MenuSystem::isBackDisabled; }, 5, "the result's buttons"));
  }

  using UpgradeSceneTest::RunUntil;
  void Wait(float seconds) { Step(static_cast<int>(seconds / kFrame), kFrame); }
  void Press(const std::string& name) { TapOn(name); }
  void TapObject(engine::GameObject* go) { Tap(go); }
};

TEST_P(BackKeyFlowTest, OnePressClosesTheTopScreenAndLeavesTheOneUnderIt) {
  const BackRow& row = GetParam();
  ReturningPlayer();
  row.player();
  if (row.on == Map::City) {
    ASSERT_TRUE(OpenCityMap());
  } else {
    // The street's own scene for the rows played in it.
    if (row.on == Map::Street) pastastreet::RegisterPastaStreetScene();
    ASSERT_NE(OpenPastaStreetLevelMap(), nullptr);
    if (row.on == Map::Street) {
      PlayLevelTwo();
      if (HasFatalFailure()) return;
    }
  }
  const StateID map = Current();
  row.open(*this);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(RunUntil(row.shown, 3, std::string(row.name) + " up"));
  Wait(0.5f);

  PressBack();
  RunUntil([&] { return !row.shown() && Current() == row.after && ActiveScene() == row.scene; }, row.seconds,
           "the screen after the press");
  Wait(0.5f);
  EXPECT_FALSE(row.shown()) << row.name << " is still up after the back key";
  EXPECT_EQ(Current(), row.after) << "the press leaves the player on this screen";
  EXPECT_TRUE(row.stays()) << "the screen under it stays";
  EXPECT_EQ(ActiveScene(), row.scene);
  if (row.after == map && map == StateID::CitySelectionState) {
    EXPECT_EQ(CitySelectionState::instance()->exitValue, 0) << "the press that closed it does not arm the exit";
  }
  EXPECT_FALSE(MenuSystem::isBackDisabled && !Shown(Host()->cloudObject.get()))
      << "the key is left locked with no curtain running";
  if (row.pressAgain) {
    PressBack();
    Wait(1.0f);
    EXPECT_EQ(Current(), row.after) << "a second press leaves the screen as it is";
    EXPECT_TRUE(row.stays()) << "and what is on it";
  }
  EXPECT_EQ(Escaped(), std::vector<std::string>{});
}

const BackRow kRows[] = {
    {"CityMapSettings", Map::City, [](BackKeyFlowTest& t) { t.Press("MapSettingsButton"); }, SettingsOpen,
     StateID::CitySelectionState},
    {"CityMapLanguageList", Map::City,
     [](BackKeyFlowTest& t) {
       t.Press("MapSettingsButton");
       t.Press("DropDownButton");
     },
     LanguageListOpen, StateID::CitySelectionState, SettingsOpen},
    {"StatScreen", Map::City, [](BackKeyFlowTest& t) { t.Press("Play_City1"); }, StatScreenUp,
     StateID::CitySelectionState},
    {"Achievements", Map::City, [](BackKeyFlowTest& t) { t.Press("MapAchievementsButton"); },
     [] { return AchievementsUp(1); }, StateID::CitySelectionState},
    {"MissionsTab", Map::City,
     [](BackKeyFlowTest& t) {
       t.Press("MapAchievementsButton");
       t.Press("Tab_Missions/Unselected");
     },
     [] { return AchievementsUp(2); }, StateID::CitySelectionState},
    {"LevelUpNote", Map::City,
     [](BackKeyFlowTest&) {
       Global::set_isPlayerLevelUp(true);
       MainMenuState* menu = MainMenuState::instance();
       menu->StartCoroutine(menu->ShowPlayerLevelUp());
     },
     LevelUpUp, StateID::CitySelectionState},
    {"LevelMapSettings", Map::Level, [](BackKeyFlowTest& t) { t.Press("SettingsButton"); }, SettingsOpen,
     StateID::LevelSelectionState},
    {"LevelMapLanguageList", Map::Level,
     [](BackKeyFlowTest& t) {
       t.Press("SettingsButton");
       t.Press("DropDownButton");
     },
     LanguageListOpen, StateID::LevelSelectionState, SettingsOpen},
    {"LevelMapQuests", Map::Level, [](BackKeyFlowTest& t) { t.Press("QuestsButton"); },
     [] { return Current() == StateID::AchievementState; }, StateID::LevelSelectionState},
    {"KitchenUpgrade", Map::Level,
     [](BackKeyFlowTest& t) { t.TapObject(LevelSelection::instance()->upgradeButton->gameObject()); },
     [] { return Current() == StateID::UpgradeMenuState; }, StateID::LevelSelectionState},
    {"ExteriorUpgrade", Map::Level,
     [](BackKeyFlowTest& t) { t.TapObject(LevelSelection::instance()->exteriorUpgradeButton->gameObject()); },
     [] { return Current() == StateID::ExteriorUpgradeState; }, StateID::LevelSelectionState},
    {"LevelMapNotification", Map::Level,
     [](BackKeyFlowTest&) {
       MainMenuState::instance()->DisplayNotificationPopUp(true, "Hurray!", "You earned 5 coins");
     },
     NotificationUp, StateID::LevelSelectionState},
    // A step that waits for its target leaves the key to the popups over it,
    // and the map is not left under it.
    {"NotificationOverALesson", Map::Level,
     [](BackKeyFlowTest&) {
       ShowMissionLesson();
       ASSERT_TRUE(MissionLessonOn());
       MainMenuState::instance()->DisplayNotificationPopUp(true, "Hurray!", "You earned 5 coins");
     },
     NotificationUp, StateID::LevelSelectionState, MissionLessonOn, MissionLessonDue, true},
    {"NotificationOverTheUpgradeLesson", Map::Level,
     [](BackKeyFlowTest& t) {
       t.TapObject(LevelSelection::instance()->upgradeButton->gameObject());
       ASSERT_TRUE(t.RunUntil([] { return Current() == StateID::UpgradeMenuState; }, 3, "the kitchen upgrade screen"));
       ShowBuyLesson();
       MainMenuState::instance()->DisplayNotificationPopUp(true, "Hurray!", "You earned 5 coins");
     },
     NotificationUp, StateID::UpgradeMenuState, BuyLessonOn, [] {}, true},
    {"LevelMapLevelUpNote", Map::Level,
     [](BackKeyFlowTest&) {
       Global::set_isPlayerLevelUp(true);
       MainMenuState* menu = MainMenuState::instance();
       menu->StartCoroutine(menu->ShowPlayerLevelUp());
     },
     LevelUpUp, StateID::LevelSelectionState},
    // In the level: the pause button's screen goes back to the level, and
    // the result of a level lost leaves it as its way on does: to the
    // kitchen upgrades, which the player can afford, in the street's scene.
    {"LevelPause", Map::Street, [](BackKeyFlowTest& t) { t.Press("PauseButton"); },
     [] { return Current() == StateID::PauseMenuState; }, StateID::InGameState,
     [] { return GameManager::instance() != nullptr; }, [] {}, false, pastastreet::kSceneName},
    {"LevelResult", Map::Street, [](BackKeyFlowTest& t) { t.LoseTheLevel(); },
     [] { return Current() == StateID::LevelResultState; }, StateID::UpgradeMenuState,
     [] { return !MenuSystem::isBackDisabled; }, [] {}, false, pastastreet::kSceneName, 5.0f},
};

INSTANTIATE_TEST_SUITE_P(Screens, BackKeyFlowTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<BackRow>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace startup_flow
