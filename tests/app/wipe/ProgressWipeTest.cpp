/*
 * Runs ProgressWipe against fake services, a temporary data folder and a real set of player
 * values, and checks what each of its two forms deletes, keeps and restarts. A test usually plays
 * for a while, presses reset or confirms the profile's deletion, then reads the global state,
 * PlayerPrefs, the files and the fakes' counters. Much of that state is static, so the fixture
 * clears it before and after each test. Scene changes are checked after a Step, because that is
 * when the requested scene becomes active.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/announcement/ZuzePopupManager.h"
#include "app/sound/SoundManager.h"
#include "app/wipe/ProgressWipe.h"
#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "contracts/Settings.h"
#include "contracts/Social.h"
#include "contracts/Splash.h"
#include "core/registry/DependencyResolver.h"
#include "core/registry/VessikDependencyResolver.h"
#include "core/remoteconfig/DataDependencies.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/reset/UnloadGlobal.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::PlayerPrefs;

// The persistent starter pack keeps its values under keys of its own and,
// like every such feature, deletes them when the saved game data is reset.
struct StarterPack : contracts::Offers {
  StarterPack() {
    // The unary plus turns the lambda into a plain function pointer. It captures nothing, so the
    // callback does not depend on this object staying alive.
    UnloadGlobal::onResetAllPlayerPrefData.Add(+[] {
      PlayerPrefs::DeleteKey("PersistentStarterPackCycleNumber");
      PlayerPrefs::DeleteKey("IsPurchasedPersistentStarterPack");
    });
  }
  // Reads PlayerPrefs on each call and keeps no copy. Once the reset callback has run, this gives
  // 0 and false, so a wipe that wants to keep the values has to read them first.
  contracts::PersistentStarterPackValues savedValues() override {
    contracts::PersistentStarterPackValues v;
    v.PersistentStarterPackCycleNumber = PlayerPrefs::GetInt("PersistentStarterPackCycleNumber", 0);
    v.IsPurchasedPersistentStarterPack = PlayerPrefs::GetInt("IsPurchasedPersistentStarterPack", 0) == 1;
    return v;
  }
  void set_savedValues(const contracts::PersistentStarterPackValues& v) override {
    PlayerPrefs::SetInt("PersistentStarterPackCycleNumber", v.PersistentStarterPackCycleNumber);
    PlayerPrefs::SetInt("IsPurchasedPersistentStarterPack", v.IsPurchasedPersistentStarterPack ? 1 : 0);
  }
};

// Starts launched and logged in, so that either a logout or a cleared launch flag shows up as a
// change. Logout counts its calls, which lets a test tell one logout from none or two.
struct Facebook : contracts::Social {
  bool launched = true;
  bool loggedIn = true;
  int logOuts = 0;
  bool launchedOnce() override { return launched; }
  void set_launchedOnce(bool value) override { launched = value; }
  bool IsLoggedIn() override { return loggedIn; }
  // The value is dropped because no test here reads it back.
  void set_isPBFBLoginDone(bool) override {}
  void Logout() override {
    ++logOuts;
    loggedIn = false;
  }
};

// The cloud copy, the game services' flags and the PlayFab login.
struct Cloud : contracts::CloudSave {
  // DeleteSavedGame merely counts and touches no file, so the tests check the local copy on disk
  // separately from the game services' copy.
  int deletes = 0;
  // Starts true so that an offline wipe, which marks the cloud data as not loaded, has something
  // to turn to false.
  bool loadCalled = true;
  bool resetDone = false;
  void DeleteSavedGame() override { ++deletes; }
  bool isLoadCalled() override { return loadCalled; }
  void set_isLoadCalled(bool value) override { loadCalled = value; }
  void set_isResetDone(bool value) override { resetDone = value; }
  std::string id = "PF-1234";
  std::string PlayfabID() override { return id; }
  void set_PlayfabID(const std::string& value) override { id = value; }
};

struct DemoLevel : contracts::Splash {
  bool open = false;
  bool OpenDemoLevel() override { return open; }
  void set_OpenDemoLevel(bool value) override { open = value; }
};

// The token is a plain field so that a test can put awkward characters in it before the delete
// mail is built.
struct Accounts : contracts::Analytics {
  std::string token = "fcm-token";
  std::string pushMessageToken() override { return token; }
};

struct Settings : contracts::Settings {
  int calls = 0;
  void SetLanguage() override { ++calls; }
};

// The stream is a temporary: the file is written and closed by the end of the statement, and
// earlier content is replaced. Opening a symbolic link this way would write to its target.
void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// Gives each test one ProgressWipe wired to fakes that the test can inspect. The data folder and a
// sibling outside folder share one temporary root, so a deletion that strays out of the data
// folder can be noticed.
class ProgressWipeTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    folder = std::make_unique<testing_support::TempFolder>("wipe");
    dataPath = folder->path() + "/data";
    outsidePath = folder->path() + "/outside";
    fs::create_directories(dataPath);
    fs::create_directories(outsidePath);
    engine::Paths::set_persistentDataPath(dataPath);
    // The statics are cleared before anything registers with them. StarterPack's constructor,
    // further down, adds its callback to UnloadGlobal, so clearing after that point would put the
    // callback at risk.
    ResetStatics();
    Corvane::Tarvello::Dependepncy::DataDependencies::Initialize();
    Corvane::Tarvello::ZuzePopup::ZuzePopupDependencies::Initialize();
    opener = std::make_shared<engine::RecordingUrlOpener>();
    engine::Application::SetUrlOpener(opener);
    SetOnline(true);
    // Both scenes are empty: the tests need just the name of the scene that a wipe leads to.
    engine::SceneManager::RegisterScene("Splash", [] {});
    engine::SceneManager::RegisterScene("MainMenu", [] {});

    starterPack = Install<StarterPack, contracts::Offers>();
    facebook = Install<Facebook, contracts::Social>();
    cloud = Install<Cloud, contracts::CloudSave>();
    demo = Install<DemoLevel, contracts::Splash>();
    accounts = Install<Accounts, contracts::Analytics>();
    settings = Install<Settings, contracts::Settings>();

    wipe.sendMailForGDPR = "privacy@example.com";
    // The settings screen gets a canvas as its parent because deleting the profile hides the
    // parent as well as the screen.
    wipe.settingScreen = GameObject::Create("SettingScreen", GameObject::Create("SettingsCanvas")->transform());
    wipe.resetConfirmScreen = GameObject::Create("ResetConfirm");
    wipe.errorPopUpForNoInternet = GameObject::Create("NoInternet");
    // Starts hidden, so finding it active later means that the wipe showed it.
    wipe.errorPopUpForNoInternet->SetActive(false);
    wipe.closedClouds = GameObject::Create("ClosedClouds");
    wipe.closedClouds->SetActive(false);
  }
  void TearDown() override {
    // The engine goes first, while the statics and the data folder still exist. The data path is
    // reset before the folder is removed, so it does not point at a deleted directory.
    engine_.reset();
    ResetStatics();
    engine::Paths::ResetForTests();
    folder.reset();
    EngineTest::TearDown();
  }
  // Called from both SetUp and TearDown, since static state outlives a test and would otherwise
  // leak into the next one in the same process.
  static void ResetStatics() {
    Global::ResetForTests();
    UnloadGlobal::ResetForTests();
    SoundManager::ResetForTests();
    ::DependencyResolver::ResetForTests();
    Vessik::Core::Dependency::DependencyResolver::ResetForTests();
    engine::Application::ResetForTests();
  }
  template <class T, class L>
  std::shared_ptr<T> Install() {
    // The object is registered under its interface L but returned as T. Engine and test share it,
    // so a field changed after SetUp, such as demo->open, is what the wipe sees.
    auto link = std::make_shared<T>();
    engine().SetService<L>(link);
    return link;
  }
  static void SetOnline(bool online) {
    engine::Application::set_internetReachability(online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                         : engine::NetworkReachability::NotReachable);
  }
  // A player some way into the game.
  void PlayedForAWhile() {
    // The values differ from what a wiped game shows, so kept and cleared data can be told apart:
    // PL is 7 here and 1 after a reset, PX 340 and then 0.
    Global::set_SessionCount(41);
    Global::set_noOfPurchasesDone(3);
    Global::set_totalUsdSpentOnIap(19.98f);
    Global::set_oldLanguageSelected("German");
    Global::set_FirstLaunchDate("03/14/2023 09:30:00");
    Global::set_IsAgreementPopUpShown(true);
    Global::set_IsFirstLaunch(false);
    Global::set_isGoogleplayLoggedinOnce(true);
    Global::set_totalNoOfCoffeeServed(250);
    // Both flags use slot 2 on purpose: a reset keeps the downloaded flag and clears the unlocked
    // one for the same city.
    Global::citiesDownloaded[2] = true;
    Global::citiesUnlocked[2] = true;
    PlayerExperience::set_PL(7);
    PlayerExperience::set_PX(340);
    PlayerPrefs::SetInt("TC", 5000);
    PlayerPrefs::SetInt("PersistentStarterPackCycleNumber", 4);
    PlayerPrefs::SetInt("IsPurchasedPersistentStarterPack", 1);
    PlayerPrefs::SetString("ZuzePopupProgress", R"({"isNewUser":false,"hasShownPopup":true})");
  }
  std::string ActiveScene() const { return engine::SceneManager::GetActiveScene().name(); }
  std::string Path(const std::string& name) const { return dataPath + "/" + name; }

  std::unique_ptr<testing_support::TempFolder> folder;
  std::string dataPath;
  std::string outsidePath;
  std::shared_ptr<engine::RecordingUrlOpener> opener;
  std::shared_ptr<StarterPack> starterPack;
  std::shared_ptr<Facebook> facebook;
  std::shared_ptr<Cloud> cloud;
  std::shared_ptr<DemoLevel> demo;
  std::shared_ptr<Accounts> accounts;
  std::shared_ptr<Settings> settings;
  ProgressWipe wipe;
};

// Covers the longer list of kept values, that of the Reset form. The first group of checks is what
// survives, the second what is cleared, and a reset neither logs out nor forgets that Facebook was
// launched.
TEST_F(ProgressWipeTest, AResetKeepsPurchasesSessionsLanguageAndFirstLaunchAndClearsProgress) {
  PlayedForAWhile();
  wipe.OnClickReset();

  EXPECT_EQ(Global::SessionCount(), 41);
  EXPECT_EQ(Global::noOfPurchasesDone(), 3);
  EXPECT_FLOAT_EQ(Global::totalUsdSpentOnIap(), 19.98f);
  EXPECT_EQ(Global::oldLanguageSelected(), "German");
  EXPECT_EQ(Global::FirstLaunchDate(), "03/14/2023 09:30:00");
  EXPECT_TRUE(Global::IsAgreementPopUpShown()) << "a reset from the level result keeps the agreement answer";
  EXPECT_FALSE(Global::IsFirstLaunch());
  EXPECT_TRUE(Global::citiesDownloaded[2]) << "downloaded streets stay downloaded";
  // The saved key is checked besides the array, because a flag kept in memory alone would be lost
  // at the next start.
  EXPECT_EQ(PlayerPrefs::GetInt("citiesDownloaded2", 0), 1);
  EXPECT_EQ(PlayerPrefs::GetString("ZuzePopupProgress"), R"({"isNewUser":false,"hasShownPopup":true})");
  EXPECT_TRUE(facebook->launched);

  EXPECT_FALSE(PlayerPrefs::HasKey("TC")) << "the coins are gone";
  EXPECT_EQ(Global::totalNoOfCoffeeServed(), 0);
  EXPECT_FALSE(Global::citiesUnlocked[2]);
  EXPECT_EQ(PlayerExperience::PL(), 1);
  EXPECT_EQ(PlayerExperience::PX(), 0);
  EXPECT_FALSE(Global::isGoogleplayLoggedinOnce()) << "only the delete form keeps it";
  EXPECT_EQ(facebook->logOuts, 0) << "a reset stays logged in";
  EXPECT_EQ(settings->calls, 1);
}

// The wipe runs StarterPack's callback, which deletes both keys. Finding 4 and 1 afterwards means
// that the values were read before the deletion and written back after it.
TEST_F(ProgressWipeTest, AResetKeepsTheStarterPackValuesItReadBeforeDeleting) {
  PlayedForAWhile();
  wipe.OnClickReset();
  EXPECT_EQ(PlayerPrefs::GetInt("PersistentStarterPackCycleNumber", 0), 4);
  EXPECT_EQ(PlayerPrefs::GetInt("IsPurchasedPersistentStarterPack", 0), 1);
}

// Compared with a reset, this form drops the language (German becomes English), the agreement
// answer and the starter pack, and it logs out of Facebook. It keeps the Google Play flag, which a
// reset clears.
TEST_F(ProgressWipeTest, DeletingTheProfileKeepsLessLogsOutAndRestartsTheGame) {
  PlayedForAWhile();
  wipe.OnClickConfirmDeleteProfile();

  EXPECT_TRUE(wipe.isConfirmDeletePressed);
  EXPECT_EQ(wipe.mailSubject, "Request to delete game data.");
  EXPECT_EQ(Global::oldLanguageSelected(), "English");
  EXPECT_FALSE(Global::IsAgreementPopUpShown());
  EXPECT_FALSE(PlayerPrefs::HasKey("PersistentStarterPackCycleNumber")) << "the delete form keeps no starter pack";
  EXPECT_TRUE(Global::isGoogleplayLoggedinOnce());
  EXPECT_EQ(Global::SessionCount(), 41);
  EXPECT_EQ(facebook->logOuts, 1);
  EXPECT_TRUE(Global::m_bIsRefreshFromSettings);
  EXPECT_FALSE(wipe.settingScreen->activeSelf());
  EXPECT_FALSE(wipe.settingScreen->parentObject()->activeSelf());
  EXPECT_FALSE(wipe.resetConfirmScreen->activeSelf());
  EXPECT_TRUE(wipe.closedClouds->activeSelf());
  // The scene change is pending until the next frame, so the name is compared after one Step.
  Step();
  EXPECT_EQ(ActiveScene(), "Splash");
}

TEST_F(ProgressWipeTest, TheWipeDeletesNothingButThisPlayersDataAndTheLocalCloudCopy) {
  for (WipeForm form : {WipeForm::Reset, WipeForm::DeleteProfile}) {
    SCOPED_TRACE(static_cast<int>(form));
    // Both forms run in the same fixture, so the progress, keys and files that the first pass may
    // have removed are put back before each wipe.
    PlayedForAWhile();
    // A key that is not the game's must survive, which rules out emptying PlayerPrefs as a whole.
    PlayerPrefs::SetString("Tools.ConsoleHistory", "kept");  // not the game's
    PlayerPrefs::SetString("ZuzePopupFirebaseData", R"({"enableFeature":false})");
    const std::string precious = outsidePath + "/precious.txt";
    // Has the same file name as the local save but lies in another folder, so it shows that
    // deletion goes by the full path.
    const std::string outsideCopy = outsidePath + "/TRV_GAME_DATA.txt";
    WriteFile(precious, "someone else's file");
    WriteFile(outsideCopy, "not in the data folder");
    WriteFile(Path("bundle_3.trvb"), "a downloaded street");
    // Creating a symbolic link fails if the path is taken, so whatever is there goes first.
    // Removing a path that does not exist is no error.
    fs::remove(Path("TRV_GAME_DATA.txt"));
    fs::create_symlink(precious, Path("TRV_GAME_DATA.txt"));

    wipe.Wipe(form);

    EXPECT_EQ(PlayerPrefs::GetString("Tools.ConsoleHistory"), "kept");
    EXPECT_EQ(PlayerPrefs::GetString("ZuzePopupFirebaseData"), R"({"enableFeature":false})");
    EXPECT_TRUE(fs::exists(precious)) << "a link out of the data folder is never followed";
    EXPECT_TRUE(fs::exists(outsideCopy));
    EXPECT_TRUE(fs::exists(Path("bundle_3.trvb")));
    // symlink_status looks at the link and not at its target, so even a link left dangling would
    // count as still there.
    EXPECT_FALSE(fs::exists(fs::symlink_status(Path("TRV_GAME_DATA.txt")))) << "the link itself is removed";
  }
}

TEST_F(ProgressWipeTest, OnlineTheLocalAndTheGameServicesCopiesGo) {
  WriteFile(Path("TRV_GAME_DATA.txt"), "{}");
  wipe.OnClickReset();
  EXPECT_FALSE(fs::exists(Path("TRV_GAME_DATA.txt")));
  EXPECT_EQ(cloud->deletes, 1);
  EXPECT_TRUE(cloud->resetDone);
}

TEST_F(ProgressWipeTest, AWipeOfThisDeviceAloneKeepsTheCloudSave) {
  WriteFile(Path("TRV_GAME_DATA.txt"), "{}");
  // The flag splits the two copies: the local file still goes, while the game services' copy stays
  // and isLoadCalled keeps its true, unlike in an offline reset.
  wipe.keepCloudSave = true;
  wipe.OnClickReset();
  EXPECT_FALSE(fs::exists(Path("TRV_GAME_DATA.txt"))) << "the local copy is this device's data";
  EXPECT_EQ(cloud->deletes, 0);
  EXPECT_TRUE(cloud->loadCalled);
}

TEST_F(ProgressWipeTest, AnOfflineResetKeepsTheCloudCopiesAndMarksThemNotFetched) {
  WriteFile(Path("TRV_GAME_DATA.txt"), "{}");
  // Set to true first, so that the false at the end is the reset's doing.
  Global::isDataFetchedFromCloud = true;
  SetOnline(false);
  wipe.OnClickReset();
  EXPECT_TRUE(fs::exists(Path("TRV_GAME_DATA.txt")));
  EXPECT_EQ(cloud->deletes, 0);
  EXPECT_FALSE(cloud->loadCalled);
  EXPECT_FALSE(Global::isDataFetchedFromCloud);
}

// The network is checked before anything else happens: the popup appears, no mail is opened, and
// coins, PL, file and screens stay as they were. OnClickReset, in contrast, goes on while offline.
TEST_F(ProgressWipeTest, ADeleteRequestWithoutNetworkChangesNothing) {
  PlayedForAWhile();
  WriteFile(Path("TRV_GAME_DATA.txt"), "{}");
  SetOnline(false);
  wipe.OnClickConfirmDeleteProfile();
  EXPECT_TRUE(wipe.errorPopUpForNoInternet->activeSelf());
  EXPECT_FALSE(wipe.isConfirmDeletePressed);
  EXPECT_TRUE(opener->opened.empty());
  EXPECT_EQ(PlayerPrefs::GetInt("TC", 0), 5000);
  EXPECT_EQ(PlayerExperience::PL(), 7);
  EXPECT_TRUE(fs::exists(Path("TRV_GAME_DATA.txt")));
  EXPECT_TRUE(wipe.settingScreen->activeSelf());
  // A scene change requested by mistake would become visible only after a frame, hence the Step
  // before the check.
  Step();
  EXPECT_NE(ActiveScene(), "Splash");
}

TEST_F(ProgressWipeTest, TheDeleteMailCarriesTheIdsInsideItsBodyOnly) {
  // The line break here and the ampersand in the token would begin a new header or parameter if
  // they reached the link unencoded.
  cloud->id = "PF-1\r\nBcc: everyone@example.com";

  accounts->token = "tok&cc=spy@example.com";
  // The other two parts stay 0, so writing 12, 34, 0 and 0 without separators gives 123400.
  Global::udidForAmazonaPart1 = 12;
  Global::udidForAmazonaPart2 = 34;
  wipe.OnClickConfirmDeleteProfile();
  ASSERT_EQ(opener->opened.size(), 1u);
  const std::string& link = opener->opened[0];
  // With a start position of 0, rfind can match at the beginning alone, which makes this a prefix
  // check.
  EXPECT_EQ(link.rfind("mailto:privacy@example.com?subject=Request%20to%20delete%20game%20data.&body=", 0), 0u) << link;
  EXPECT_EQ(link.find_first_of("\r\n "), std::string::npos);
  // The search starts one character after the ampersand of &body=, so any hit would be a second,
  // raw ampersand inside the body.
  EXPECT_EQ(link.find("&", link.find("&body=") + 1), std::string::npos) << "one body, no further parameter";
  EXPECT_NE(link.find("PF-1%0D%0ABcc%3A%20everyone%40example.com"), std::string::npos);
  EXPECT_NE(link.find("tok%26cc%3Dspy%40example.com"), std::string::npos);
  EXPECT_NE(link.find("123400"), std::string::npos) << "the tracker id's four parts, one after another";
  EXPECT_EQ(link.find("ReplaceUserID"), std::string::npos);
}

TEST_F(ProgressWipeTest, AResetOverTheOpenDemoLevelGoesStraightToTheFirstStreet) {
  demo->open = true;
  Global::cityID = 5;
  // Saved as not done, so the true read below has to come from the reset.
  PlayerPrefs::SetInt("isPastaOnBoardingDone", 0);
  wipe.OnClickReset();
  EXPECT_FALSE(demo->open);
  EXPECT_TRUE(Global::IsDemoLevelCompleted());
  EXPECT_TRUE(Global::isPastaOnBoardingDone());
  EXPECT_TRUE(Global::loadLevelSelectionScreen);
  EXPECT_EQ(Global::previousSceneName, "MainMenu");
  Step();
  EXPECT_EQ(ActiveScene(), "MainMenu") << "the first street's level map is in the main menu scene";
  EXPECT_EQ(Global::cityID, 0);
}

TEST_F(ProgressWipeTest, WithTheDemoLevelSwitchedOffTheResetClosesItAndRestarts) {
  demo->open = true;
  // The same open demo level leads to MainMenu when this flag is on and to Splash when it is off.
  // The level is closed and marked completed either way.
  Global::isDemoLevelEnabled = false;
  wipe.OnClickReset();
  EXPECT_FALSE(demo->open);
  EXPECT_TRUE(Global::IsDemoLevelCompleted());
  Step();
  EXPECT_EQ(ActiveScene(), "Splash");
}

// Exactly one of the two level lists is reloaded, chosen by the city. For 24 the RVF number falls
// from 9 to 0 and the ordinary one stays 9; for 3 it is the other way round.
TEST_F(ProgressWipeTest, TheFestivalStreetReloadsItsOwnLevelNumbers) {
  struct Row {
    int cityID;
    bool festivalReloaded;
  };
  for (const Row& row : {Row{24, true}, Row{3, false}}) {
    SCOPED_TRACE(row.cityID);
    Global::cityID = row.cityID;
    // Both numbers are set again on each pass, because the pass before has left one of them at 0.
    Global::currentRVFLevelNo[0] = 9;
    Global::currentLevelNo[0] = 9;
    wipe.OnClickReset();
    EXPECT_EQ(Global::currentRVFLevelNo[0], row.festivalReloaded ? 0 : 9);
    EXPECT_EQ(Global::currentLevelNo[0], row.festivalReloaded ? 9 : 0);
  }
}

}  // namespace
