// The back key on the screens and popups a player meets in the first hour, in
// the real "MainMenu" scene and opened the way a player opens them: over the
// city map and over the pasta street's level map. One press closes what is on
// top (or goes back one screen) and leaves the player where they can go on:
// the screen under it stays, and the map is not left in the same press.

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
#include "progression/achievements/AchievementsService.h"
#include "progression/achievements/AchievementsState.h"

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

enum class Map { City, Level };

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
    ASSERT_NE(OpenPastaStreetLevelMap(), nullptr);
  }
  const StateID map = Current();
  row.open(*this);
  ASSERT_TRUE(RunUntil(row.shown, 3, std::string(row.name) + " up"));
  Wait(0.5f);

  PressBack();
  Wait(0.5f);
  EXPECT_FALSE(row.shown()) << row.name << " is still up after the back key";
  EXPECT_EQ(Current(), row.after) << "the press leaves the player on this screen";
  EXPECT_TRUE(row.stays()) << "the screen under it stays";
  EXPECT_EQ(ActiveScene(), startup::kMainMenuSceneName);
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
};

INSTANTIATE_TEST_SUITE_P(Screens, BackKeyFlowTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<BackRow>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace startup_flow
