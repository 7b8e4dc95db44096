// The game's first three scenes as a player goes through them: the agreement
// scene, the loading scene's login choice, the guest login into the main menu
// (or the demo level), the back key on the login choice, and return visits.

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "StartupFlowSupport.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "app/sound/SoundState.h"
#include "contracts/Session.h"
#include "core/app/ApplicationHandler.h"
#include "engine/core/Event.h"
#include "engine/render/Image.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Image.h"
#include "services/cloudsave/conflict/ConflictInstall.h"
#include "services/cloudsave/snapshot/GoogleCloudSave.h"
#include "state/wallet/GameManagerWallet.h"

namespace startup_flow {
namespace {

using engine::GameObject;

// The main menu's screen is the one current screen, and the curtain is gone.
void ExpectMainMenuShowing() {
  MenuSystem* host = MenuSystem::instance();
  ASSERT_NE(host, nullptr);
  ASSERT_NE(MainMenuState::instance(), nullptr);
  EXPECT_EQ(host->currentStateID, StateID::MainMenuState);
  EXPECT_EQ(host->CurrentState(), MainMenuState::instance());
  EXPECT_TRUE(StartupFlowTest::Shown(MainMenuState::instance()->mainMenuScreen.get()));
  EXPECT_FALSE(StartupFlowTest::Shown(host->cloudObject.get())) << "the curtain still covers the menu";
  EXPECT_FALSE(MenuSystem::isBackDisabled);
}

// The main menu's own track plays on the scene's music source.
void ExpectMainMenuMusic() {
  SoundManager* sound = SoundManager::instance();
  ASSERT_NE(sound, nullptr);
  ASSERT_TRUE(sound->bgMusicSource);
  EXPECT_TRUE(sound->bgMusicSource->isPlaying());
  ASSERT_NE(sound->bgMusicSource->clip(), nullptr);
  EXPECT_EQ(sound->bgMusicSource->clip(), sound->ClipAt(SoundStateInfoOf(SoundState::BG_MUSIC_MAIN).slot));
  EXPECT_FALSE(sound->bgMusicSource->mute());
}

TEST_F(StartupFlowTest, OfflineEmptyProfileGoesFromTheAgreementThroughTheLoginChoiceToTheMainMenu) {
  std::vector<StateID> switches;
  MenuSystem::OnStateChanged.Add(engine::Delegate<StateID>([&switches](StateID id) { switches.push_back(id); }));

  ASSERT_TRUE(LaunchToLoginChoice());
  EXPECT_TRUE(Global::IsAgreementPopUpShown());
  EXPECT_TRUE(ConnectionCheck::isInternetConnectionChecked);
  // The session service fell back to its offline data and led to the choice.
  EXPECT_FALSE(SessionHandler::isServerTimeFetched);
  auto* splashSound = engine::FindObjectOfType<SoundManagerForSplash>();
  ASSERT_NE(splashSound, nullptr);
  EXPECT_TRUE(splashSound->bgMusicSource->isPlaying()) << "the splash music starts with the login choice";
  EXPECT_EQ(ServerDataHandler::instance()->loadingText->text(), Localization::Get("loading"));
  EXPECT_TRUE(switches.empty());

  TapOn("GuestButton");
  ASSERT_TRUE(RunUntilScene(startup::kMainMenuSceneName, 5));
  Step(3, kFrame);

  ExpectMainMenuShowing();
  EXPECT_EQ(switches, std::vector<StateID>{StateID::MainMenuState});
  ExpectMainMenuMusic();
  // Without the first street there is no demo level: it counts as done.
  EXPECT_TRUE(Global::IsDemoLevelCompleted());
  EXPECT_FALSE(ServerDataHandler::OpenDemoLevel());
  // The first objects of the run are still there.
  EXPECT_NE(SessionHandler::instance(), nullptr);
  EXPECT_NE(AndroidNative::instance(), nullptr);
  EXPECT_EQ(Global::previousSceneName, startup::kSplashSceneName);
  EXPECT_EQ(Escaped(), std::vector<std::string>{});
}

// The start-up decodes no picture: the scenes are laid out from the sizes in
// the files' headers, and a picture's pixels are decoded when it is first
// painted. The first paint of the menu decodes what it shows.
TEST_F(StartupFlowTest, TheMainMenuIsReachedWithNoPictureDecodedAndItsFirstPaintDecodesWhatItShows) {
  ASSERT_NE(OpenMainMenuAsGuest(), nullptr);
  auto waiting = [] {
    std::set<const engine::Sprite*> undecoded;
    for (engine::GameObject* go : engine::AllSceneObjects(true))
      for (engine::ui::Image* image : go->GetComponents<engine::ui::Image>())
        if (image->sprite() && !image->sprite()->decoded()) undecoded.insert(image->sprite().get());
    return undecoded;
  };
  const size_t before = waiting().size();
  EXPECT_GT(before, 20u) << "the menu's pictures come from files";

  engine::Image frame;
  engine::RenderPipeline::Render(frame);
  EXPECT_LT(waiting().size(), before) << "the paint decoded the pictures it drew";
  // What stays undecoded is what the frame did not draw: the screens not shown.
  for (engine::GameObject* go : engine::AllSceneObjects(false))
    for (engine::ui::Image* image : go->GetComponents<engine::ui::Image>())
      if (image->isActiveAndEnabled() && image->sprite() && image->color().a > 0) {
        EXPECT_TRUE(image->sprite()->decoded()) << go->name() << " shows but was not decoded";
      }
}

TEST_F(StartupFlowTest, WithTheTimeServiceAnsweringTheServerClockIsSetBeforeTheLoginChoice) {
  Online(R"({"date":"06/15/2025 10:30:00","timestamp":1749983400})");

  ASSERT_TRUE(LaunchToLoginChoice());
  EXPECT_TRUE(MenuSystem::isOnlinePlayer);
  EXPECT_TRUE(SessionHandler::isServerTimeFetched);
  SessionHandler* session = SessionHandler::instance();
  ASSERT_NE(session, nullptr);
  EXPECT_EQ(session->currentTimeStamp, 1749983400);
  EXPECT_EQ(session->serverDateUTC.ToString("MM/dd/yyyy HH:mm:ss"), "06/15/2025 10:30:00");
  int timeRequests = 0;
  for (const auto& request : fake->requests())
    if (request.url == MenuSystem::TimeServiceUrl()) ++timeRequests;
  EXPECT_GE(timeRequests, 2) << "the connection check and the server-time fetch";

  TapOn("GuestButton");
  ASSERT_TRUE(RunUntilScene(startup::kMainMenuSceneName, 5));
  Step(3, kFrame);
  ExpectMainMenuShowing();
  ExpectMainMenuMusic();
  // The screen host reads the session's server clock, not the device's.
  auto* clock = engine::FindCurrentService<contracts::Session>();
  ASSERT_NE(clock, nullptr);
  EXPECT_EQ(clock->CurrentTimeFromServerViaTimestamp().Year(), 2025);
  EXPECT_EQ(Escaped(), std::vector<std::string>{});
}

// Who goes where from the login choice once the build has the first street.
struct NextSceneCase {
  const char* name;
  int coins;
  const char* scene;
  bool demo;
};
void PrintTo(const NextSceneCase& c, std::ostream* os) { *os << c.name; }

class StartupNextSceneTest : public StartupFlowTest, public ::testing::WithParamInterface<NextSceneCase> {};

TEST_P(StartupNextSceneTest, GuestLoginGoesOnByTheWallet) {
  const NextSceneCase& c = GetParam();
  engine::SceneManager::RegisterScene(AnimationEvents::kDemoLevelSceneName, [] { GameObject::Create("FirstStreet"); });
  Global::isDemoLevelEnabled = engine::SceneManager::HasScene(AnimationEvents::kDemoLevelSceneName);
  Global::set_isWelcomingOnBoardingDone(c.coins > 0);
  GameManagerWallet::set_TC(c.coins);

  ASSERT_TRUE(LaunchToLoginChoice());
  TapOn("GuestButton");
  if (c.demo) {
    ServerDataHandler* splash = ServerDataHandler::instance();
    ASSERT_NE(splash, nullptr);
    ASSERT_FALSE(splash->cloudObj.empty());
    EXPECT_TRUE(Shown(splash->cloudObj.front().get())) << "the demo curtain closes over the loading scene";
  }
  ASSERT_TRUE(RunUntilScene(c.scene, 5));
  EXPECT_EQ(ServerDataHandler::OpenDemoLevel(), c.demo);
  EXPECT_EQ(ServerDataHandler::isDemoLevelPlaying, c.demo);
  EXPECT_EQ(Global::isGamePlayState, c.demo);
  if (!c.demo) {
    Step(3, kFrame);
    ExpectMainMenuShowing();
  }
}

INSTANTIATE_TEST_SUITE_P(Players, StartupNextSceneTest,
                         ::testing::Values(NextSceneCase{"Returning", 100, startup::kMainMenuSceneName, false},
                                           NextSceneCase{"BrandNew", 0, AnimationEvents::kDemoLevelSceneName, true}),
                         [](const ::testing::TestParamInfo<NextSceneCase>& p) { return std::string(p.param.name); });

TEST_F(StartupFlowTest, BackKeyTwiceOnTheLoginChoiceQuitsTheGame) {
  ASSERT_TRUE(LaunchToLoginChoice());
  ServerDataHandler* splash = ServerDataHandler::instance();

  PressBack();
  EXPECT_TRUE(Shown(splash->pressAgainToExit.get()));
  EXPECT_FALSE(engine().quitRequested());

  PressBack();
  ASSERT_TRUE(RunUntil([this] { return engine().quitRequested(); }, 3, "the quit"));
  EXPECT_EQ(ActiveScene(), Corvane::Tarvello::Utilities::ApplicationHandler::QuitAppSceneName);
}

// The loading scene's multiple-device question: Yes runs the decision's
// answer (go on here); No starts the loading over, and its login choice comes
// back. Its Ok used to reload the scene with nothing to show the login choice
// again, so the player sat on "Loading..." for good.
TEST_F(StartupFlowTest, TheMultipleDeviceQuestionGoesOnOrStartsTheLoadingOverToItsLoginChoice) {
  ASSERT_TRUE(LaunchToLoginChoice());
  ServerDataHandler* splash = ServerDataHandler::instance();
  engine::GameObject* first = splash->gameObject();
  int yes = 0, no = 0;
  ASSERT_TRUE(splash->AskMultipleDevice([&] { ++yes; }, [&] { ++no; }));
  Step(1, kFrame);
  EXPECT_EQ(splash->multipleDeviceOnlinePopUp->GetComponentInChildren<engine::ui::Text>(true)->text(),
            Localization::GetWithArabicFix("oops"));
  TapOn("YesButton");
  Step(1, kFrame);
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(no, 0);
  EXPECT_FALSE(Shown(splash->multipleDeviceOnlinePopUp.get()));

  // No as the restore decision answers it: the loading starts over.
  ASSERT_TRUE(splash->AskMultipleDevice([&] { ++yes; }, [] { ServerDataHandler::RestartLoading(); }));
  Step(1, kFrame);
  TapOn("NoButton");
  ASSERT_TRUE(
      RunUntil([&] { return ServerDataHandler::instance() && ServerDataHandler::instance()->gameObject() != first; }, 5,
               "the loading scene again"));
  EXPECT_EQ(ActiveScene(), startup::kSplashSceneName);
  EXPECT_FALSE(Shown(ServerDataHandler::instance()->multipleDeviceOnlinePopUp.get()));
  ASSERT_TRUE(RunUntil([] { return Shown(ServerDataHandler::instance()->facebookButtonParent.get()); }, 30,
                       "the login choice again"));
  EXPECT_EQ(yes, 1);
}

// The conflict choice asked for on the loading scene, which has no screen
// host: the loading goes on at once and the choice opens on the main menu,
// filled with both copies; keeping the device's richer copy applies at once.
TEST_F(StartupFlowTest, AChoiceAskedOnTheLoadingSceneOpensOnTheMainMenu) {
  cloudsave::InstallConflictForRun(engine());
  GoogleCloudSave::conflictDataOptionChosen.clear();
  ASSERT_TRUE(LaunchToLoginChoice());
  GameManagerWallet::set_TC(900);
  PBGameData cloud;
  cloud.playerLevel = PlayerExperience::PL();
  cloud.playerExperience = PlayerExperience::PX();
  cloud.coins = 100;
  cloud.gems = GameManagerWallet::TG();
  GoogleCloudSave module;
  ASSERT_EQ(module.ReturnHigherData(cloud), HigherData::deviceGC);
  module.SetResetSyncPopUpForPB(cloud);
  ASSERT_TRUE(RunUntilScene(startup::kMainMenuSceneName, 5));
  MenuSystem* host = MenuSystem::instance();
  ASSERT_NE(host, nullptr);
  ASSERT_TRUE(RunUntil([&] { return Shown(host->resetSyncPopUp.get()); }, 5, "the choice on the main menu"));
  EXPECT_EQ(host->cloudData.coins->text(), "100");
  EXPECT_EQ(host->mobileData.coins->text(), "900");
  host->OnClickSelectSyncOption(2);
  host->OnClickConfirm();
  Step(2, kFrame);
  EXPECT_FALSE(Shown(host->resetSyncPopUp.get()));
  EXPECT_EQ(GoogleCloudSave::conflictDataOptionChosen, "LocalSave");
  EXPECT_EQ(ActiveScene(), startup::kMainMenuSceneName);
  EXPECT_TRUE(Escaped().empty()) << ::testing::PrintToString(Escaped());
}

template <class T>
int Count() {
  return static_cast<int>(engine::FindObjectsOfType<T>(true).size());
}

TEST_F(StartupFlowTest, ReturnVisitsKeepOneOfEachLongLivedObject) {
  ASSERT_TRUE(LaunchToLoginChoice());
  TapOn("GuestButton");
  ASSERT_TRUE(RunUntilScene(startup::kMainMenuSceneName, 5));
  Step(3, kFrame);
  SessionHandler* session = SessionHandler::instance();

  // The main menu's refresh restarts from the loading scene.
  MainMenuState::instance()->OnClickRefresh();
  ASSERT_TRUE(RunUntilScene(startup::kSplashSceneName, 5));
  ASSERT_TRUE(RunUntil(LoginChoiceShown, 10, "the login choice after the refresh"));
  EXPECT_EQ(Count<ServerDataHandler>(), 1);
  EXPECT_EQ(Count<PopUpManager>(), 1) << "the popup queue outlives the main menu";

  // A wipe starts the game again in the agreement scene.
  engine::SceneManager::LoadScene(startup::kAgreementSceneName);
  ASSERT_TRUE(RunUntilScene(startup::kSplashSceneName, 10));
  ASSERT_TRUE(RunUntil(LoginChoiceShown, 10, "the login choice after the agreement scene"));
  TapOn("GuestButton");
  ASSERT_TRUE(RunUntilScene(startup::kMainMenuSceneName, 5));
  Step(3, kFrame);

  EXPECT_EQ(Count<SessionHandler>(), 1);
  EXPECT_EQ(SessionHandler::instance(), session) << "the first session service stays";
  EXPECT_EQ(Count<Corvane::Games::ZQ::GameEntryPoint>(), 1);
  EXPECT_EQ(Count<AndroidNative>(), 1);
  EXPECT_EQ(Count<PopUpManager>(), 1);
  EXPECT_EQ(Count<MenuSystem>(), 1);
  EXPECT_EQ(Count<SoundManager>(), 1);
  ExpectMainMenuShowing();
  EXPECT_EQ(Escaped(), std::vector<std::string>{});
}

}  // namespace
}  // namespace startup_flow
