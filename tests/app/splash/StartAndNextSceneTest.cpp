// The loading scene from its start to the next scene: the session count, the
// demo-level decision, the one game load, the scene-change step and the guest
// login's two ways on.

#include <gtest/gtest.h>

#include "SplashTestSupport.h"
#include "app/agreement/AgreementChecker.h"
#include "app/splash/SplashGameData.h"
#include "app/splash/SplashService.h"
#include "core/app/AppDependencies.h"
#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Resources.h"
#include "state/experience/PlayerExperience.h"
#include "state/wallet/GameManagerWallet.h"

namespace splash_test {
namespace {

// Reads each object's own flag and ignores its parents, which is enough for the curtain because
// its objects hang directly under the canvas. An empty list counts as nothing shown.
bool AnyShown(const std::vector<engine::GameObject*>& objects) {
  for (auto* go : objects)
    if (go->activeSelf()) return true;
  return false;
}

// Each row sets up a player, opens the scene and logs in as a guest, checking the decision twice:
// the flag after the start, then the path taken after the login. In every row the two agree, so a
// change to one decision without the other fails here.
TEST_F(SplashTest, DemoDecisionAndTheNextScene) {
  struct Case {
    const char* what;
    int coins, gems, xp, level;
    bool demoCompleted, welcomeDone, demoEnabled;
    bool expectDemoAtStart;
    bool expectDemoCurtain;  // else "MainMenu" loads
  } cases[] = {
      {"brand-new player", 0, 0, 0, 1, false, false, true, true, true},
      {"brand-new player past the welcome", 0, 0, 0, 1, false, true, true, true, true},
      {"returning player", 120, 4, 30, 2, true, true, true, false, false},
      // The two steps agree: a player with coins goes to the menus, and the
      // demo is not left open for the map's level 1 to take the demo's path.
      {"coins but no welcome and no demo", 500, 0, 0, 1, false, false, true, false, false},
      {"coins, welcome done", 500, 0, 0, 1, false, true, true, false, false},
      {"demo completed, nothing earned", 0, 0, 0, 1, true, false, true, false, false},
      {"demo switched off", 0, 0, 0, 1, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetStatics();
    RegisterSplashMethods();
    engine::Paths::set_persistentDataPath(dataFolder.path());
    // Written after the reset, which would wipe them, and before the scene opens, because the
    // decision is made as the controller starts.
    GameManagerWallet::set_TC(c.coins);
    GameManagerWallet::set_TG(c.gems);
    PlayerExperience::set_PX(c.xp);
    PlayerExperience::set_PL(c.level);
    Global::set_IsDemoLevelCompleted(c.demoCompleted);
    Global::set_isWelcomingOnBoardingDone(c.welcomeDone);
    Global::isDemoLevelEnabled = c.demoEnabled;

    // Opens the scene anew for each row, whichever scene the last one ended on. Build then
    // refreshes the tree, so the handler used below is this row's.
    OpenSplashWithGameData();
    EXPECT_EQ(ServerDataHandler::OpenDemoLevel(), c.expectDemoAtStart);
    // The row stored the demo as not completed; with the demo switched off, the start itself marks
    // it completed.
    if (!c.demoEnabled) {
      EXPECT_TRUE(Global::IsDemoLevelCompleted());
    }

    tree.handler->GuestLogin();
    if (c.expectDemoCurtain) {
      EXPECT_TRUE(AnyShown(tree.curtain));
      EXPECT_TRUE(ServerDataHandler::OpenDemoLevel());
      EXPECT_TRUE(ServerDataHandler::isDemoLevelPlaying);
      // The demo's path must not load another scene within these 0.5 s, the same span in which the
      // other path has to reach the main menu.
      EXPECT_EQ(SceneAfter(4), ServerDataHandler::kSceneName);
    } else {
      EXPECT_FALSE(AnyShown(tree.curtain));
      EXPECT_FALSE(ServerDataHandler::isDemoLevelPlaying);
      EXPECT_EQ(SceneAfter(4), "MainMenu");
    }
  }
}

// A run killed between the demo's result and its wipe (before the two were
// saved together) left level 1's stars and the demo's coins with the demo
// open and not completed. The next start finishes the hand-over, with one
// line: the demo's progress is wiped, the demo is completed and closed, and
// the first street's level map opens in the main menu scene, where level 1
// then plays as a level.
TEST_F(SplashTest, TheDemosResultSavedWithoutItsHandOverIsHandedOverAtTheNextStart) {
  // SetUp installs no splash service, so this test provides the real one.
  engine().SetService<contracts::Splash>(std::make_shared<SplashService>());  // as the program serves it
  engine::Paths::set_persistentDataPath(dataFolder.path());
  GameManagerWallet::set_TC(61);
  // Saves 3 stars for the first level and then clears the copy in memory, so only storage knows of
  // them, as after a restart of the program.
  Global::starsAchievedPerLevel.at(0) = 3;
  Global::SaveStarsAchievedForLevel(0);
  Global::starsAchievedPerLevel.at(0) = 0;
  Global::set_IsDemoLevelCompleted(false);
  Global::set_isWelcomingOnBoardingDone(false);
  ServerDataHandler::set_OpenDemoLevel(true);
  Global::isDemoLevelEnabled = true;
  std::vector<std::string> warnings;
  // The callback writes to a local vector by reference, so it has to be unsubscribed before the
  // test ends. Warnings on other subjects are left out of the count.
  const int watch = engine::Log::Subscribe([&](const engine::LogMessage& m) {
    if (m.type == engine::LogType::Warning && m.text.find("hand-over") != std::string::npos) warnings.push_back(m.text);
  });

  OpenSplashWithGameData();
  EXPECT_TRUE(ServerDataHandler::OpenDemoLevel()) << "the demo stays open until its hand-over";
  tree.handler->GuestLogin();
  EXPECT_FALSE(AnyShown(tree.curtain)) << "the demo is not played again";
  EXPECT_EQ(SceneAfter(4), "MainMenu");
  engine::Log::Unsubscribe(watch);

  // Covers the start, the login and the frames up to the menu, so a hand-over that ran twice would
  // give 2.
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_TRUE(Global::IsDemoLevelCompleted());
  EXPECT_FALSE(ServerDataHandler::OpenDemoLevel());
  EXPECT_EQ(GameManagerWallet::TC(), 0);
  // The copy in memory was already 0 before the scene opened; only a fresh load from storage shows
  // that the saved 3 was wiped.
  Global::LoadStarsAchievedForLevel(0);
  EXPECT_EQ(Global::starsAchievedPerLevel.at(0), 0);
}

TEST_F(SplashTest, StartCountsTheSessionAndRunsTheClock) {
  ServerDataHandler::set_gameSession(6);
  // A stopped clock, as a paused game would leave behind; the start has to set it running again.
  engine::Time::set_timeScale(0.0f);
  OpenSplash();
  EXPECT_EQ(ServerDataHandler::gameSession(), 7);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(SplashTest, GameDataLoadsOnceOneSecondAfterStart) {
  auto source = std::make_shared<GameDataSource>();
  // Must be installed before the scene opens, so that the load finds this source and not the one
  // from SetUp. No game data is set, which is what makes the controller schedule a load.
  engine().SetService<contracts::RemoteConfig>(source);
  OpenSplash();
  ASSERT_TRUE(tree.handler->IsInvoking("LoadData"));

  // The second is counted from the last frame of OpenSplash, in which the controller started: 7 x
  // 0.125 = 0.875 s is still too early, and the eighth frame reaches it.
  Step(7, kFrame);  // 0.875 s after the start
  EXPECT_EQ(source->reads, 0);
  EXPECT_FALSE(tree.handler->isSceneLoaded);
  Step(1, kFrame);  // 1 s
  EXPECT_EQ(source->reads, 1);
  Step(1, kFrame);
  EXPECT_FALSE(Global::levelDataFromServer.empty()) << "the level data follows a frame later";
  EXPECT_TRUE(tree.handler->isSceneLoaded);
  EXPECT_EQ(session->serverTimeRequests, 1);

  // Five more seconds, long enough for a schedule that was still repeating to read again.
  Step(40, kFrame);
  EXPECT_EQ(source->reads, 1) << "the repeating schedule is cancelled by its first run";
  EXPECT_FALSE(tree.handler->IsInvoking("LoadData"));
}

TEST_F(SplashTest, SecondVisitWithGameDataInMemorySkipsTheLoad) {
  auto source = std::make_shared<GameDataSource>();
  engine().SetService<contracts::RemoteConfig>(source);
  OpenSplashWithGameData();

  EXPECT_FALSE(tree.handler->IsInvoking("LoadData"));
  EXPECT_TRUE(tree.handler->isSceneLoaded) << "the scene-change step runs in the first frame";
  // An optional that was never set does not equal true, so this also shows that the setter was
  // called.
  EXPECT_EQ(session->canGetTimeFromServer, true);
  EXPECT_EQ(session->serverTimeRequests, 1);
  // 2.5 s, well past the 1 s after which a scheduled load would have run.
  Step(20, kFrame);
  EXPECT_EQ(source->reads, 0);
  EXPECT_EQ(session->serverTimeRequests, 1);
}

// The rows spell out one condition: online, and either the automatic login is still due or the
// player is signed in already.
TEST_F(SplashTest, SceneChangeStepSignsInOnlyOnline) {
  struct Case {
    const char* what;
    bool online, autoLogin, signedIn;
    int expectedLogIns;
  } cases[] = {
      {"first start online", true, true, false, 1},
      {"signed in before", true, false, true, 1},
      {"neither", true, false, false, 0},
      {"offline", false, true, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetStatics();
    RegisterSplashMethods();
    engine::Paths::set_persistentDataPath(dataFolder.path());
    // The double outlives the rows and ResetStatics does not touch it, so the count has to start
    // from 0 by hand.
    gameServices->logIns = 0;
    gameServices->signedIn = c.signedIn;
    Global::set_googleAutoLogin(c.autoLogin);
    engine::Application::set_internetReachability(c.online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                           : engine::NetworkReachability::NotReachable);
    OpenSplashWithGameData();
    EXPECT_EQ(gameServices->logIns, c.expectedLogIns);
    // A login uses up the automatic one, so the flag turns false. Without a login it keeps its
    // value: the offline row still has true, leaving the attempt for a later start.
    EXPECT_EQ(Global::googleAutoLogin(), c.expectedLogIns ? false : c.autoLogin);
  }
}

TEST_F(SplashTest, BuiltInGameDataFallback) {
  ReadBuiltInGameData();
  EXPECT_EQ(Global::gameData, engine::Resources::LoadText(kBuiltInGameDataName).value());
  EXPECT_FALSE(Global::gameData.empty());

  // Without this, the text from the first read would still be there and hide a failed second one.
  // The capture starts after the first read for the same reason: it holds only what the second one
  // logs.
  Global::gameData.clear();
  engine::Paths::set_assetsPath(dataFolder.path());  // no packaged resources here
  engine::LogCapture log;
  ReadBuiltInGameData();
  EXPECT_TRUE(Global::gameData.empty()) << "the scene keeps waiting";
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Error: "));
}

TEST_F(SplashTest, GuestLoginRestoresTheCloudCopyWhenSignedInAndOnline) {
  cloud->authenticated = true;
  OpenSplashWithGameData();
  tree.handler->GuestLogin();

  EXPECT_EQ(cloud->loads, 1);
  // The offer handler belongs to the way on without the cloud, so none is created here.
  EXPECT_EQ(offers->created, 0);
  EXPECT_EQ(leagues->loads, 1);
  EXPECT_EQ(Global::previousSceneName, ServerDataHandler::kSceneName);
  EXPECT_TRUE(tree.loadingAnimator->activeSelf());
  EXPECT_FALSE(tree.loginChoice->activeSelf());
  EXPECT_EQ(SceneAfter(4), ServerDataHandler::kSceneName) << "the cloud restore calls the next scene itself";
}

TEST_F(SplashTest, GuestLoginOfflineGoesOnWithoutTheCloud) {
  cloud->authenticated = true;
  // Level 3 keeps the player out of the brand-new case, whose path raises the curtain and stays on
  // this scene.
  PlayerExperience::set_PL(3);
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  OpenSplashWithGameData();
  tree.handler->GuestLogin();

  EXPECT_EQ(cloud->loads, 0);
  EXPECT_EQ(offers->created, 1) << "the server offer handler is created when none exists";
  EXPECT_EQ(SceneAfter(4), "MainMenu");
}

// The exception thrown by the league load has to be caught inside GuestLogin: if it escaped, the
// call below would end the test. Its text goes to the error log, and no scene is loaded.
TEST_F(SplashTest, GuestLoginFailureIsLoggedAndTheLoadingStays) {
  PlayerExperience::set_PL(3);
  leagues->fail = true;
  OpenSplashWithGameData();
  engine::LogCapture log;
  tree.handler->GuestLogin();

  EXPECT_TRUE(log.Contains(engine::LogType::Error, "league data unreadable"));
  EXPECT_TRUE(tree.loadingAnimator->activeSelf());
  EXPECT_EQ(SceneAfter(4), ServerDataHandler::kSceneName);
}

TEST_F(SplashTest, FocusRegainedRestartsTheChecks) {
  OpenSplashWithGameData();
  // The start has made a request of its own, so the checks below compare against this count and
  // not against 0.
  const int requestsAtStart = session->serverTimeRequests;

  engine().SetFocus(false);
  engine().SetFocus(true);
  Step(4, kFrame);
  engine().SetFocus(false);
  engine().SetFocus(true);  // 0.5 s later: the first online check is dropped
  // Now 0.875 s after the second focus but 1.375 s after the first: had the first check survived,
  // its request would be counted already. Two more frames make 1.125 s, and the second check runs.
  Step(7, kFrame);
  EXPECT_EQ(session->serverTimeRequests, requestsAtStart) << "each check waits 1 s of real time";
  Step(2, kFrame);
  EXPECT_EQ(session->serverTimeRequests, requestsAtStart + 1);
  // Another 2 s, to show that the check runs once for a regained focus and does not repeat.
  Step(16, kFrame);
  EXPECT_EQ(session->serverTimeRequests, requestsAtStart + 1);
  EXPECT_TRUE(AgreementChecker::isInternetConnectionChecked());
}

TEST_F(SplashTest, OnlyTheFirstControllerRegisters) {
  OpenSplash();
  // The reference turns false when its object is destroyed, which a raw pointer could not show.
  // The frame stepped below gives the removal time to take effect.
  engine::Ref<engine::GameObject> second = engine::GameObject::Create("Second");
  second->AddComponent<ServerDataHandler>();
  Step(1, kFrame);
  EXPECT_EQ(ServerDataHandler::instance(), tree.handler);
  EXPECT_FALSE(second) << "a second controller removes its own object";

  // Quitting must also clear the static instance, or it would point at a destroyed controller.
  engine().Quit();
  EXPECT_EQ(ServerDataHandler::instance(), nullptr);
}

}  // namespace
}  // namespace splash_test
