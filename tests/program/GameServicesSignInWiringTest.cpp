// The game services' sign-in in the running program: the program's
// contracts::CloudSave signs in through the run's client and keeps the
// answer (the saved flag "checkAuthentication", the auto-login flag and the
// player's id), a refused sign-in clears both flags, and a sign-out clears
// the saved flag only.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/gameservices/GameServices.h"
#include "program/ProgramInProcess.h"
#include "state/global/Global.h"

namespace {

class GameServicesSignInWiringTest : public programtest::ProgramInProcessTest {
 protected:
  GameServicesSignInWiringTest() : ProgramInProcessTest("signin-wiring", "SignInWiringPassword#1") {}
  void SetUp() override {
    ::setenv("TARVELLO_GAME_SERVICES", "signed-in", 1);
    ::setenv("TARVELLO_GAME_SERVICES_ACCOUNT", "wiring-signin", 1);
    ProgramInProcessTest::SetUp();
  }
  void TearDown() override {
    ProgramInProcessTest::TearDown();
    ::unsetenv("TARVELLO_GAME_SERVICES");
    ::unsetenv("TARVELLO_GAME_SERVICES_ACCOUNT");
  }
  // Ten seconds of frames; the local client answers on the frames alone.
  bool StepUntil(const std::function<bool()>& done) {
    return ProgramInProcessTest::StepUntil(done, 600, 1.0f / 60.0f, false);
  }
};

TEST_F(GameServicesSignInWiringTest, TheProgramsLogInKeepsTheAnswerAndSignOutClearsTheSavedFlag) {
  ASSERT_TRUE(StepUntil([] { return platform::GameServices::current() != nullptr; })) << "no game services";
  auto* client = dynamic_cast<platform::LocalGameServices*>(platform::GameServices::current());
  ASSERT_NE(client, nullptr);
  contracts::CloudSave& cloud = contracts::Get<contracts::CloudSave>();

  // A refused sign-in (the platform signed in but refusing every call).
  client->Script(platform::GameServicesScript::Failing);
  client->SignOut();
  Global::set_checkAuthentication(true);
  Global::set_googleAutoLogin(true);
  ASSERT_TRUE(cloud.LogIn());
  ASSERT_TRUE(StepUntil([] { return !Global::checkAuthentication(); }));
  EXPECT_FALSE(Global::googleAutoLogin());

  client->Script(platform::GameServicesScript::SignedIn);
  client->SignOut();
  Global::set_userGPlayID("null");
  ASSERT_TRUE(cloud.LogIn());
  ASSERT_TRUE(StepUntil([] { return Global::checkAuthentication(); }));
  EXPECT_TRUE(Global::googleAutoLogin());
  EXPECT_EQ(Global::userGPlayID(), "wiring-signin");
  engine::PlayerPrefs::Commit();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("checkAuthentication", -1), 1);

  cloud.SignOut();
  EXPECT_FALSE(Global::checkAuthentication());
  EXPECT_TRUE(Global::googleAutoLogin());
  EXPECT_FALSE(cloud.IsSignedIn());
}

}  // namespace
