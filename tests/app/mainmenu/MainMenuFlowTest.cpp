/*
 * Follows the main menu from creation to removal: the services it registers, entering and leaving,
 * the changing tips, the screen Play leads to, the check for outdated street bundles and the
 * one-time notice about lost progress. Most tests act on the menu the shared fixture builds; those
 * about start-up load a "MainMenu" scene so that a new menu runs its own start. Time moves on
 * through Step, and waits are tested by stopping once before and once after the moment they end.
 * Preferences, Global and the current state carry over between menus within a test.
 */
#include <fstream>
#include <set>

#include "MainMenuTestSupport.h"
#include "app/mainmenu/MainMenuService.h"
#include "content/bundles/Game.h"
#include "engine/core/Scene.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"
#include "engine/storage/SqlitePreferenceStore.h"
#include "support/TempFolder.h"

namespace mainmenu_test {
namespace {

// The frame counts below take kFrame as 1/64 of a second, so this number and kFrame have to change
// together.
constexpr int kFramesPerSecond = 64;

// --- Creation -------------------------------------------------------------------------------------

TEST_F(MainMenuTest, CreationRegistersTheScreenAndItsServicesUntilItGoes) {
  EXPECT_EQ(MainMenuState::instance(), menu);
  EXPECT_EQ(menu->stateID, StateID::MainMenuState);
  EXPECT_EQ(menu->backID, StateID::NullStateID);
  EXPECT_TRUE(menu->enabled());

  auto* served = engine().FindService<contracts::MainMenu>();
  ASSERT_NE(served, nullptr);
  // The cast to the widgets base matters, since the pointers are compared as that type.
  EXPECT_EQ(served->xpWidgets(), static_cast<MainMenuStateXpWidgets*>(menu));
  EXPECT_EQ(served->assetDownloadingScreen(), menu->assetDownloadingScreen.get());
  menu->rateUspopup = GameObject::Create("RateUs");
  // The popup was assigned after the menu registered itself, so the service must read the menu's
  // field at the time of the call.
  EXPECT_EQ(served->rateUspopup(), menu->rateUspopup.get());
  served->set_dontUpdateHUD(true);
  EXPECT_TRUE(MainMenuState::dontUpdateHUD);
  served->set_dontUpdateHUD(false);
  EXPECT_FALSE(MainMenuState::dontUpdateHUD);

  // The experience logic drives the street banner through the widgets' link.
  served->EnableCityBannerOnEnableCustom();
  served->EnableCityBannerOnDisableCustom();
  // Comparing the whole journal checks the order and also that nothing else was recorded up to
  // here.
  EXPECT_EQ(journal, (Journal{"banner on", "banner off"}));

  engine::Destroy(menuObject);
  // Destroying the object takes effect with a step; before that the menu would still be
  // registered.
  Step();
  EXPECT_EQ(MainMenuState::instance(), nullptr);
  EXPECT_EQ(engine().FindService<contracts::MainMenu>(), nullptr);
  // Looking up the service finds nothing now, but Get still returns an object to call, which
  // answers with no widgets.
  EXPECT_EQ(contracts::Get<contracts::MainMenu>().xpWidgets(), nullptr) << "no main menu, no widgets";
}

TEST_F(MainMenuTest, ANewerMenuKeepsItsServicesWhenTheOlderOneGoes) {
  auto* newer = GameObject::Create("NewerMenu")->AddComponent<MainMenuState>();
  engine::Destroy(menuObject);
  Step();
  EXPECT_EQ(MainMenuState::instance(), newer);
  auto* served = engine().FindService<contracts::MainMenu>();
  // The older menu may only withdraw its own registration. Clearing it blindly would leave the
  // game without the newer menu's services.
  ASSERT_NE(served, nullptr);
  EXPECT_EQ(served->xpWidgets(), static_cast<MainMenuStateXpWidgets*>(newer));
}

// The run's answer keeps the static HUD flag while no main menu exists, and
// answers the rest as the game without a main menu; a second install keeps it.
TEST_F(MainMenuTest, WithoutAMainMenuTheRunsAnswerKeepsTheHudFlag) {
  InstallMainMenuForRun(engine());
  // The run's answer is kept apart from the registered service, so it can be installed while a
  // menu exists and is used once that menu has gone.
  contracts::MainMenu* run = engine().FindStandIn<contracts::MainMenu>();
  ASSERT_NE(run, nullptr);
  InstallMainMenuForRun(engine());
  EXPECT_EQ(engine().FindStandIn<contracts::MainMenu>(), run) << "installed once";

  engine::Destroy(menuObject);
  Step();
  contracts::MainMenu& menu = contracts::Get<contracts::MainMenu>();
  EXPECT_EQ(&menu, run);
  // Both values are written, so the check does not depend on how the flag stood before.
  for (bool held : {true, false}) {
    menu.set_dontUpdateHUD(held);
    EXPECT_EQ(MainMenuState::dontUpdateHUD, held);
  }
  EXPECT_EQ(menu.xpWidgets(), nullptr);
  EXPECT_EQ(menu.rateUspopup(), nullptr);
  EXPECT_EQ(menu.assetDownloadingScreen(), nullptr);
  // Taken before the three calls, each of which must return without starting a routine.
  const size_t routines = engine().runningRoutineCount();
  menu.ShowPlayerLevelUp();
  menu.UpdateTreasury();
  menu.OnClickPlayButton(true);
  EXPECT_EQ(engine().runningRoutineCount(), routines) << "no main menu to run a routine on";
}

TEST_F(MainMenuTest, EnablingAboveLevelOneUnlocksTheDailyQuestIconAndAchievementTutorial) {
  // Switching the component off and on runs its enabling step again. The first round is at the
  // starting level and leaves the icon locked; the second, at level 2, unlocks it.
  menu->set_enabled(false);
  menu->set_enabled(true);
  EXPECT_FALSE(Global::canEnableDailyQuestIcon());
  PlayerExperience::set_PL(2);
  menu->set_enabled(false);
  menu->set_enabled(true);
  EXPECT_TRUE(Global::canEnableDailyQuestIcon());
  EXPECT_TRUE(Global::isAchievementOnBoardingDone());
}

TEST_F(MainMenuTest, StartSignsInToTheGameServicesWhenAutomaticSignInIsOn) {
  engine::LogCapture log;
  // Signing in belongs to the menu's start, which runs with the first step after creation, so the
  // log capture has to exist before it.
  Step();
  EXPECT_TRUE(Journaled("gp login"));
  EXPECT_TRUE(log.Contains("GPLogin 2"));

  journal.clear();
  Global::set_googleAutoLogin(false);
  // Start runs once per component, so the case with automatic sign-in off needs a fresh menu.
  GameObject::Create("OtherMenu")->AddComponent<MainMenuState>();
  Step();
  EXPECT_FALSE(Journaled("gp login"));
}

// --- Entering and leaving -------------------------------------------------------------------------

TEST_F(MainMenuTest, EnteringShowsTheMenuOverTheHiddenMapAndLiftsTheCurtain) {
  // Lets the clock move off zero, about 0.47 s for 30 frames; otherwise a start time that was
  // never set would look the same as a recorded one.
  Step(30, kFrame);
  HideWithParent(menu->mainMenuScreen.get());
  menu->OnEnter();
  EXPECT_TRUE(Shown(menu->mainMenuScreen));
  EXPECT_FALSE(mapCanvas->activeSelf());
  EXPECT_FLOAT_EQ(Global::gameStartTime(), engine::Time::time());
  EXPECT_GT(Global::gameStartTime(), 0.0f);
  EXPECT_TRUE(Journaled("cloud trigger CloudClose"));
  EXPECT_TRUE(Journaled("cloud hidden"));
}

TEST_F(MainMenuTest, EnteringAfterAResetShowsTheMapAndLeavesTheCurtainUp) {
  settings->reset = true;
  settings->clouds = Child("ClosedClouds", hud);
  // Starts hidden so that the map seen afterwards must have been shown by entering.
  mapCanvas->SetActive(false);
  menu->OnEnter();
  EXPECT_FALSE(menu->mainMenuScreen->activeSelf());
  EXPECT_FALSE(menu->mainMenuScreen->parentObject()->activeSelf());
  EXPECT_TRUE(mapCanvas->activeSelf());
  EXPECT_FALSE(settings->clouds->activeSelf());
  EXPECT_TRUE(Journaled("cloud trigger CloudClose"));
  EXPECT_FALSE(Journaled("cloud hidden"));
  // Entering uses up the reset flag, so the next entry shows the menu as usual.
  EXPECT_FALSE(settings->reset);
}

TEST_F(MainMenuTest, LeavingDisablesTheScreenAndShowsTheMap) {
  menu->OnEnter();
  menu->OnExit();
  EXPECT_FALSE(menu->enabled());
  EXPECT_FALSE(menu->mainMenuScreen->activeSelf());
  EXPECT_FALSE(menu->mainMenuScreen->parentObject()->activeSelf());
  EXPECT_TRUE(mapCanvas->activeSelf());
}

// --- Tips --------------------------------------------------------------------------------------------

TEST_F(MainMenuTest, FiveTipsShowFiveDifferentTipsThreeSecondsApartThenANewRound) {
  menu->OnEnter();
  // The first tip is set by entering itself, before a frame has passed.
  std::vector<std::string> shown{menu->tiptxt->text()};
  Step(kFramesPerSecond * 3 / 2, kFrame);  // half way between two changes
  // Changes fall at 3, 6, 9 and 12 s, and the samples are taken at 4.5, 7.5, 10.5 and 13.5 s, well
  // away from each change.
  for (int i = 0; i < 4; ++i) {
    Step(kFramesPerSecond * 3, kFrame);
    shown.push_back(menu->tiptxt->text());
  }
  // A set drops duplicates, so five samples can only equal all five tips if none was repeated.
  EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()), (std::set<std::string>{"T1", "T2", "T3", "T4", "T5"}));
  EXPECT_EQ(menu->textID().size(), 5u);

  Step(kFramesPerSecond * 3, kFrame);
  // The change at 15 s finds all five tips used, so the list starts again and holds just the new
  // one.
  EXPECT_EQ(menu->textID().size(), 1u);
}

TEST_F(MainMenuTest, TipsStopWhenTheScreenIsLeftAndReenteringKeepsOneRotation) {
  menu->OnEnter();
  menu->OnEnter();
  // Each entry draws a tip of its own, hence two.
  EXPECT_EQ(menu->textID().size(), 2u);
  // After 3.5 s one rotation has added one tip, 2 + 1 = 3; if the first entry's rotation were
  // still running there would be 4.
  Step(kFramesPerSecond * 3 + kFramesPerSecond / 2, kFrame);
  EXPECT_EQ(menu->textID().size(), 3u) << "one rotation, not two";

  menu->OnExit();
  const std::string last = menu->tiptxt->text();
  // Seven seconds would cover two more changes if the rotation had survived leaving.
  Step(kFramesPerSecond * 7, kFrame);
  EXPECT_EQ(menu->tiptxt->text(), last);
  EXPECT_EQ(menu->textID().size(), 3u);
}

TEST_F(MainMenuTest, WithoutTipsTheAuthoredTipTextStays) {
  menu->loadingTextData = LoadingTextData{};
  menu->tiptxt->set_text("Authored");
  menu->OnEnter();
  Step(kFramesPerSecond * 4, kFrame);
  EXPECT_EQ(menu->tiptxt->text(), "Authored");
  // An empty range has no number to draw, and -1 says so.
  EXPECT_EQ(menu->GetRandomNo(0, 0), -1);
}

// --- Play button -----------------------------------------------------------------------------------------

TEST_F(MainMenuTest, PlayGoesOnByTheLoadFlagsAfterItsRealTimeWait) {
  struct Row {
    bool interior, exterior, levels;
    StateID expected;
  };
  // The flags rank interior, exterior, levels: with all three set the interior wins, and each
  // following row drops the strongest one left until the city map remains.
  for (const Row& row :
       {Row{true, true, true, StateID::UpgradeMenuState}, Row{false, true, true, StateID::ExteriorUpgradeState},
        Row{false, false, true, StateID::LevelSelectionState}, Row{false, false, false, StateID::CitySelectionState}}) {
    SCOPED_TRACE(StateIDName(row.expected));
    host->changeState(StateID::MainMenuState, false);
    Global::loadInteriorUpgradeScreen = row.interior;
    Global::loadExteriorUpgradeScreen = row.exterior;
    Global::loadLevelSelectionScreen = row.levels;
    // Real time: a paused game still goes on.
    engine::Time::set_timeScale(0.0f);
    menu->StartCoroutine(menu->OnClickPlayButton(0.5f));
    // 16 frames are 0.25 s, still within the 0.5 s wait; the 32 frames after that bring it to 0.75
    // s. With the time scale at 0, a wait in game time would never end.
    Step(kFramesPerSecond / 4, kFrame);
    EXPECT_EQ(host->currentStateID, StateID::MainMenuState);
    Step(kFramesPerSecond / 2, kFrame);
    EXPECT_EQ(host->currentStateID, row.expected);
    EXPECT_EQ(ScreenOf(row.expected)->backID, StateID::NullStateID);
    EXPECT_EQ(Global::loadInteriorUpgradeScreen, row.interior) << "the flags stay";
    engine::Time::set_timeScale(1.0f);
  }
}

// --- Asset check ---------------------------------------------------------------------------------------------

class MainMenuAssetCheckTest : public MainMenuTest {
 protected:
  void SetUp() override {
    // The storage folder is redirected before the base SetUp, because that builds the menu, which
    // must not see another folder.
    engine::Paths::ResetForTests();
    engine::Paths::set_persistentDataPath(folder_.path());
    Game::ResetForTests();
    MainMenuTest::SetUp();
  }
  void TearDown() override {
    MainMenuTest::TearDown();
    Game::ResetForTests();
    engine::Paths::ResetForTests();
  }
  // A stored bundle of street i, marked downloaded or not, at a saved version.
  std::string StoredStreet(int i, bool downloaded, int savedVersion) {
    // Writes the stored preferences rather than the arrays in Global, so the check sees what an
    // earlier run would have left behind.
    engine::PlayerPrefs::SetInt(Global::IndexedKey("citiesDownloaded", i), downloaded ? 1 : 0);
    engine::PlayerPrefs::SetInt(Global::IndexedKey("bundleVersion", i), savedVersion);
    const std::string path = engine::Path::Combine(folder_.path(), Game::BundleFileNameOf(i));
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(path) << "bundle";
    return path;
  }
  // As a member, the folder exists before SetUp and lasts until after TearDown.
  testing_support::TempFolder folder_{"mainmenu"};
};

TEST_F(MainMenuAssetCheckTest, OutdatedDownloadedBundlesAreDeletedBehindTheDownloadScreen) {
  // Only this file meets all the conditions for deletion: marked downloaded, saved one version
  // behind and belonging to an implemented street. Each of the three below misses one of them.
  const std::string outdated = StoredStreet(3, true, Global::bundleVersion[3] - 1);
  const std::string current = StoredStreet(4, true, Global::bundleVersion[4]);
  const std::string notDownloaded = StoredStreet(5, false, Global::bundleVersion[5] - 1);
  const std::string notImplemented = StoredStreet(Global::totalCitiesImplemented + 1, true, 0);
  // Being offline selects the panel without internet and leaves the screen waiting on it.
  SetOffline();

  // The checks follow without a step, so deleting and showing must happen before the routine's
  // wait of 0.2 s.
  menu->StartCoroutine(menu->FillObject(0.2f));
  EXPECT_FALSE(engine::File::Exists(outdated));
  EXPECT_TRUE(engine::File::Exists(current));
  EXPECT_TRUE(engine::File::Exists(notDownloaded));
  EXPECT_TRUE(engine::File::Exists(notImplemented));
  EXPECT_TRUE(Shown(menu->assetDownloadingScreen));
  EXPECT_TRUE(menu->assetDownloadingScreenNoInternet->activeSelf());
  EXPECT_FALSE(menu->assetDownloadingScreenWithInternet->activeSelf());
  EXPECT_FALSE(mapCanvas->activeSelf());
  EXPECT_EQ(Global::noOfAssetBundleNeedsToBeUpdated, 0);
}

TEST_F(MainMenuAssetCheckTest, TheCheckHandsOverToTheContentControllerAndThenToTheMap) {
  GameObject::Create("Game")->AddComponent<Game>();
  StoredStreet(3, true, Global::bundleVersion[3] - 1);
  menu->StartCoroutine(menu->FillObject(0.2f));
  EXPECT_TRUE(menu->assetDownloadingScreenWithInternet->activeSelf());
  EXPECT_FALSE(Global::citiesDownloaded[3]) << "the controller marks the outdated street for a new download";

  // Eight frames are 0.125 s, short of the 0.2 s handed to FillObject; 16 more make 0.375 s, by
  // which time the city map must have taken over.
  Step(kFramesPerSecond / 8, kFrame);
  EXPECT_TRUE(Shown(menu->assetDownloadingScreen));
  EXPECT_EQ(host->currentStateID, StateID::MainMenuState);
  Step(kFramesPerSecond / 4, kFrame);
  EXPECT_FALSE(menu->assetDownloadingScreen->activeSelf());
  EXPECT_TRUE(mapCanvas->activeSelf());
  EXPECT_EQ(host->currentStateID, StateID::CitySelectionState);
}

TEST_F(MainMenuAssetCheckTest, StartRunsTheCheckOnlyInTheMainMenuSceneOutsideALevel) {
  engine::SceneManager::RegisterScene("MainMenu", [] {
    GameObject::Create("Menu")->AddComponent<MainMenuState>()->assetDownloadingScreen = GameObject::Create("Screen");
  });
  const std::string outdated = StoredStreet(3, true, 0);
  // The first load happens during a level and must leave the bundle alone. The second uses the
  // same file and scene with only this flag changed, so the flag accounts for the deletion.
  Global::isGamePlayState = true;
  engine::SceneManager::LoadScene("MainMenu");
  // The loaded menu needs frames for its start, where the check is made.
  Step(2);
  EXPECT_TRUE(engine::File::Exists(outdated));

  Global::isGamePlayState = false;
  engine::SceneManager::LoadScene("MainMenu");
  Step(2);
  EXPECT_FALSE(engine::File::Exists(outdated));
  EXPECT_TRUE(MainMenuState::instance()->assetDownloadingScreen->activeSelf());
}

// --- A broken preference file ------------------------------------------------------------------

// The store could not bring back all of a broken file: the first main menu
// after start-up says so once; a later visit and the next start do not.
TEST_F(MainMenuTest, LostProgressIsToldOnceAtTheFirstMainMenuAndNeverAgain) {
  testing_support::TempFolder folder{"mainmenu-lost"};
  const std::string file = folder.path() + "/prefs.sqlite";
  // Plain text is not a valid SQLite file, so the store cannot recover what it held.
  std::ofstream(file) << "this is a saved game, not a database\n";

  // The popup is built inactive for each load, so an active one means that this menu's own start
  // showed the notice.
  engine::SceneManager::RegisterScene("MainMenu", [] {
    auto* menu = GameObject::Create("Menu")->AddComponent<MainMenuState>();
    menu->notificationPopUp = GameObject::Create("NotificationPopUp");
    menu->notificationTitleText = Label("Title", menu->notificationPopUp.get());
    menu->notificationText = Label("Text", menu->notificationPopUp.get());
    menu->notificationPopUp->SetActive(false);
  });
  // Loads the scene afresh and returns title and text joined by a space, or an empty string when
  // no notice came up, so one comparison covers both cases.
  auto shownNotice = [this] {
    engine::SceneManager::LoadScene("MainMenu");
    Step(2);
    MainMenuState* shown = MainMenuState::instance();
    if (shown == nullptr || !shown->notificationPopUp->activeSelf()) return std::string();
    return shown->notificationTitleText->text() + " " + shown->notificationText->text();
  };

  {
    // The block ends the first run: the engine's reference and this one are both released before
    // the same file is opened again.
    auto store = std::make_shared<engine::SqlitePreferenceStore>(file);
    engine().SetService<engine::PreferenceStore>(store);
    EXPECT_EQ(shownNotice(), "Oops! Some progress could not be recovered.");
    EXPECT_EQ(shownNotice(), "") << "a second visit of the main menu";
    MainMenuState::instance()->OnEnter();
    EXPECT_FALSE(MainMenuState::instance()->notificationPopUp->activeSelf()) << "entering the screen again";
    // Writes the store to disk, so that the next start can know the notice was already given.
    store->Commit();
    engine().RemoveService<engine::PreferenceStore>();
  }
  // A new store on the same path stands for the next start; it must neither find the file broken
  // again nor repeat the notice.
  auto nextRun = std::make_shared<engine::SqlitePreferenceStore>(file);
  engine().SetService<engine::PreferenceStore>(nextRun);
  EXPECT_EQ(shownNotice(), "") << "the next start of the game";
  engine().RemoveService<engine::PreferenceStore>();
}

}  // namespace
}  // namespace mainmenu_test
