// The game services' sign-in as the game keeps it: the saved flags and the
// player's id after a signed-in or a failed answer, a screen asked for while
// signed out shown by the next sign-in and kept through a failed one, and the
// sign-out; over the local client, answered when the test polls it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/system/Application.h"
#include "platform/gameservices/GameServices.h"
#include "progression/achievements/AchievementsService.h"
#include "progression/achievements/GooglePlayAchievementButtonHandler.h"
#include "services/cloudsave/CloudSaveService.h"
#include "services/cloudsave/signin/GameServicesSession.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace {

using Script = platform::GameServicesScript;

// Fixture that runs the sign-in over a local client which answers only when polled, so a test can
// look at the state between the request and its answer. A test usually picks an outcome with
// SignedOutWith, starts a sign-in through the session, the contract or the button, and then calls
// Answer.
class SignInStepsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Global and PlayerPrefs are static and outlive the fixture, so both are reset here and again
    // in TearDown; otherwise flags saved by one test would be the starting state of the next.
    Global::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    engine().SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
    // Set for each test because one of them goes offline, and the achievements button asks for
    // nothing without a network.
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    client = std::make_shared<platform::LocalGameServices>("", Script::SignedIn);
    platform::InstallGameServices(engine(), client);
    achievements = std::make_shared<achievements::AchievementsService>(std::string("{}"), std::string());
    engine().SetService<contracts::Achievements>(achievements);
    service = std::make_shared<cloudsave::CloudSaveService>(platform::GameServicesSignIn(client));
    engine().SetService<contracts::CloudSave>(service);
    platform::GameServices::gpsStatusChanged().Add(engine::Delegate<bool>::Bind(this, &SignInStepsTest::Told));
  }
  void TearDown() override {
    // The event is static and would keep calling into a destroyed fixture. The delegate is bound
    // anew here, so removal relies on two delegates with the same object and method comparing
    // equal.
    platform::GameServices::gpsStatusChanged().Remove(engine::Delegate<bool>::Bind(this, &SignInStepsTest::Told));
    service.reset();
    achievements.reset();
    EngineTest::TearDown();
    Global::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
  }
  void Told(bool state) { told.push_back(state); }
  // Every call waiting on the client is answered (the silent ones as failed).
  void Answer() {
    // The clock moves by 1 and then by 1000, so the first Answer polls at 1 and 1001 and the
    // second at 1002 and 2002. The long jump is for a client scripted never to answer, whose
    // sign-in has to end as failed.
    client->Poll(now_ += 1);
    client->Poll(now_ += 1000);
  }
  // The client signed out but able to sign in again as `script` says.
  void SignedOutWith(Script script) {
    client->Script(script);
    client->SignOut();
    // Cleared last, so a status reported by the sign-out itself is not counted with the answer
    // that follows.
    told.clear();
  }
  cloudsave::GameServicesSession& session() { return service->session(); }
  // The saved flag as the store holds it (1 or 0; -1 when never written).
  static int SavedCheckAuthentication() { return engine::PlayerPrefs::GetInt("checkAuthentication", -1); }

  std::shared_ptr<platform::LocalGameServices> client;
  std::shared_ptr<achievements::AchievementsService> achievements;
  std::shared_ptr<cloudsave::CloudSaveService> service;
  // Each status in the order it was told. Tests compare the whole list, so a second notification
  // fails them just as a missing one does.
  std::vector<bool> told;
  double now_ = 0;
};

TEST_F(SignInStepsTest, TheAnswerSetsOrClearsTheSavedFlagsAndTheIdAndTellsTheButtonFirst) {
  struct Case {
    const char* name;
    Script script;
    bool success;
  };
  const Case cases[] = {
      {"signed in", Script::SignedIn, true},
      {"refused", Script::Failing, false},
      {"never answered", Script::TimingOut, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both flags start at the opposite of the expected result, so a success has to set them and a
    // failure has to clear them; a step that did nothing would fail in each case.
    Global::set_checkAuthentication(!c.success);
    Global::set_googleAutoLogin(!c.success);
    Global::set_userGPlayID("null");
    SignedOutWith(c.script);
    bool flagWhenTold = !c.success;
    // Reads the flag at the moment of the notification. For a good sign-in it must still be false
    // then, although it is true once Answer returns.
    const engine::Delegate<bool> watch([&flagWhenTold](bool) { flagWhenTold = Global::checkAuthentication(); });
    // Added after SignedOutWith so it sees only the answer, and removed at the end of the pass
    // because it refers to a local of this iteration.
    platform::GameServices::gpsStatusChanged().Add(watch);

    ASSERT_TRUE(contracts::Get<contracts::CloudSave>().LogIn());
    EXPECT_EQ(Global::checkAuthentication(), !c.success) << "nothing changes before the answer";
    Answer();

    EXPECT_EQ(told, std::vector<bool>{c.success});
    EXPECT_EQ(flagWhenTold, !c.success) << "the button is told before the steps run";
    EXPECT_EQ(Global::checkAuthentication(), c.success);
    EXPECT_EQ(SavedCheckAuthentication(), c.success ? 1 : 0);
    EXPECT_EQ(Global::googleAutoLogin(), c.success);
    EXPECT_EQ(Global::userGPlayID(), c.success ? "local-player" : "null");
    platform::GameServices::gpsStatusChanged().Remove(watch);
  }
}

// Two halves: a LogIn that returns false leaves the flags alone even when the client is polled,
// and a sign-in already under way completes without the service that began it.
TEST_F(SignInStepsTest, NoSignInThatCouldNotStartChangesNothingAndAnAnswerAfterTheServiceIsGoneStillCounts) {
  Global::set_checkAuthentication(true);
  Global::set_googleAutoLogin(true);
  SignedOutWith(Script::SignedOut);
  EXPECT_FALSE(session().LogIn());
  Answer();
  EXPECT_TRUE(told.empty());
  EXPECT_TRUE(Global::checkAuthentication());
  EXPECT_TRUE(Global::googleAutoLogin());

  Global::set_googleAutoLogin(false);
  SignedOutWith(Script::SignedIn);
  ASSERT_TRUE(session().LogIn());
  // The engine's reference and the fixture's both have to go for the service to be destroyed
  // before the answer. From here on session() must not be called, since it dereferences the
  // pointer just reset.
  engine().SetService<contracts::CloudSave>(std::shared_ptr<contracts::CloudSave>());
  service.reset();
  Answer();
  EXPECT_TRUE(Global::googleAutoLogin());
  EXPECT_EQ(Global::userGPlayID(), "local-player");
}

// A request made while signed out is remembered as a flag on the session. The last request wins:
// achievements followed by leaderboard leaves only the leaderboard flag, so the later sign-in
// opens no list and one leaderboard.
TEST_F(SignInStepsTest, AScreenAskedForWhileSignedOutWaitsThroughAFailedSignInAndOpensOnTheNextOne) {
  struct Case {
    const char* name;
    std::function<void(cloudsave::GameServicesSession&)> ask;
    int lists;
    int leaderboards;
  };
  const Case cases[] = {
      {"achievements", [](cloudsave::GameServicesSession& s) { s.DisplayAchievement(); }, 1, 0},
      {"leaderboard", [](cloudsave::GameServicesSession& s) { s.DisplayLeaderboard(); }, 0, 1},
      {"leaderboard after achievements",
       [](cloudsave::GameServicesSession& s) {
         s.DisplayAchievement();
         s.DisplayLeaderboard();
       },
       0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One client serves all the cases and its counters keep running, so each case measures from
    // the values it starts with.
    const int lists = client->listsShown();
    const int leaderboards = client->leaderboardsShown();
    SignedOutWith(Script::Failing);
    // No LogIn is needed here: asking for a screen while signed out starts the sign-in that Answer
    // then fails.
    c.ask(session());
    Answer();
    EXPECT_EQ(client->listsShown(), lists);
    EXPECT_EQ(client->leaderboardsShown(), leaderboards);
    EXPECT_EQ(session().achievementButtonClicked(), c.lists == 1) << "kept after the failed sign-in";
    EXPECT_EQ(session().leaderboardButtonClicked(), c.leaderboards == 1);
    EXPECT_FALSE(Global::checkAuthentication());
    EXPECT_FALSE(Global::googleAutoLogin());

    // The login button, later.
    SignedOutWith(Script::SignedIn);
    ASSERT_TRUE(contracts::Get<contracts::CloudSave>().LogIn());
    Answer();
    EXPECT_EQ(client->listsShown(), lists + c.lists);
    EXPECT_EQ(client->leaderboardsShown(), leaderboards + c.leaderboards);
    EXPECT_FALSE(session().achievementButtonClicked());
    EXPECT_FALSE(session().leaderboardButtonClicked());

    // Honoured once: the next sign-in shows nothing.
    ASSERT_TRUE(session().LogIn());
    Answer();
    EXPECT_EQ(client->listsShown(), lists + c.lists);
    EXPECT_EQ(client->leaderboardsShown(), leaderboards + c.leaderboards);
  }
}

TEST_F(SignInStepsTest, SignedInTheScreenOpensAtOnceAndTheAchievementsButtonSignsInFirstWhenSignedOut) {
  Global::set_userGPlayID("null");
  // The client starts signed in, so the list opens without a poll. The same call also refreshes
  // the player's id, which is why it was set to "null" first.
  session().DisplayAchievement();
  EXPECT_EQ(client->listsShown(), 1);
  EXPECT_EQ(Global::userGPlayID(), "local-player");
  EXPECT_EQ(Global::invokedFromState, "CitySelectionScreen");
  EXPECT_FALSE(session().achievementButtonClicked());

  auto* button =
      engine::GameObject::Create("GameServices")->AddComponent<achievements::GooglePlayAchievementButtonHandler>();
  SignedOutWith(Script::SignedIn);
  button->OnClickAchievements();
  EXPECT_EQ(client->listsShown(), 1) << "not before the sign-in's answer";
  Answer();
  EXPECT_EQ(client->listsShown(), 2);
  EXPECT_TRUE(Global::checkAuthentication());

  // Offline the button asks for nothing.
  SignedOutWith(Script::SignedIn);
  // Signed out and offline, the click must neither leave a pending request on the session nor
  // queue a call on the client; a leftover flag would open the list at some later sign-in.
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  button->OnClickAchievements();
  EXPECT_FALSE(session().achievementButtonClicked());
  EXPECT_EQ(client->waiting(), 0u);
}

TEST_F(SignInStepsTest, SignOutClearsTheSavedFlagAndTellsTheButtonButKeepsTheAutoLogin) {
  struct Case {
    const char* name;
    bool withClient;
  };
  // The second case builds its service on an empty weak pointer. Clearing the flag and telling the
  // button once must therefore not depend on a client being there.
  for (const Case c : {Case{"with the client", true}, Case{"without a client", false}}) {
    SCOPED_TRACE(c.name);
    // Set to true again in each pass, or the second case would pass on the flag the first one had
    // cleared.
    Global::set_checkAuthentication(true);
    Global::set_googleAutoLogin(true);
    told.clear();
    std::shared_ptr<cloudsave::CloudSaveService> signingOut =
        c.withClient ? service
                     : std::make_shared<cloudsave::CloudSaveService>(
                           platform::GameServicesSignIn(std::weak_ptr<platform::GameServices>()));
    signingOut->SignOut();
    EXPECT_FALSE(Global::checkAuthentication());
    EXPECT_EQ(SavedCheckAuthentication(), 0);
    EXPECT_TRUE(Global::googleAutoLogin());
    EXPECT_EQ(told, std::vector<bool>{false});
  }
}

}  // namespace
