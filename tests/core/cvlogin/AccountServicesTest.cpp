// The account module's dependency manager and the login client's listening on
// the signal hub.

#include <gtest/gtest.h>

#include <typeindex>

#include "core/cvlogin/AccountSignals.h"
#include "core/cvlogin/CloudScriptHandler.h"
#include "core/cvlogin/CvLoginHandler.h"
#include "core/cvlogin/DIManager.h"
#include "core/registry/VessikDependencyResolver.h"
#include "core/signals/SignalManager.h"
#include "support/EngineTest.h"

namespace {

using Corvane::Games::CvLogin::CloudScriptHandler;
using Corvane::Games::CvLogin::CvLoginHandler;
using Corvane::Games::CvLogin::DIManager;
using Corvane::Games::Signals::ReadyToStartGame;
using InHouse = Vessik::Core::Dependency::DependencyResolver;
using Vessik::Core::SignalSystem::SignalManager;

// Checks that the account services are mapped first, built on demand and never doubled, and that
// the login client's subscription lasts exactly as long as the client. The in-house resolver and
// the signal hub are process-wide, so both are reset before and after each test. Register must run
// before ForceResolve, which builds what Register mapped.
class AccountServicesTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    InHouse::ResetForTests();
    Hub::ResetForTests();
  }
  void TearDown() override {
    InHouse::ResetForTests();
    Hub::ResetForTests();
    EngineTest::TearDown();
  }
  using Hub = Vessik::Core::Singleton::Singleton<SignalManager>;
  // Looks into the instance map instead of resolving, so that asking cannot itself build the
  // service.
  static bool Built(std::type_index t) { return InHouse::instances().count(t) > 0; }
};

TEST_F(AccountServicesTest, RegisterMapsBothServicesAndForceResolveBuildsEachOnce) {
  DIManager::Register();
  EXPECT_EQ(InHouse::types().count(typeid(CvLoginHandler)), 1u);
  EXPECT_EQ(InHouse::types().count(typeid(CloudScriptHandler)), 1u);
  EXPECT_FALSE(Built(typeid(CvLoginHandler)));
  EXPECT_FALSE(Built(typeid(CloudScriptHandler)));

  DIManager::ForceResolve();
  auto login = InHouse::Resolve<CvLoginHandler>();
  auto cloud = InHouse::Resolve<CloudScriptHandler>();
  ASSERT_NE(login, nullptr);
  ASSERT_NE(cloud, nullptr);

  DIManager::Register();  // the account screens register again
  DIManager::ForceResolve();
  // The second round must return the same objects. A rebuilt login client would lose its state and
  // could leave a second subscription, which the count of 1 below rules out.
  EXPECT_EQ(InHouse::Resolve<CvLoginHandler>(), login);
  EXPECT_EQ(InHouse::Resolve<CloudScriptHandler>(), cloud);
  EXPECT_EQ(Hub::Me().SubscriberCount<ReadyToStartGame>(), 1u);
}

// The hub keeps a plain pointer to the client; a client that went without
// leaving would be called after its death.
TEST_F(AccountServicesTest, LoginClientListensForTheGameBeingReadyWhileItLives) {
  // Overrides the listener to record the flag of each signal, so the order and number of calls can
  // be compared.
  struct RecordingLogin : CvLoginHandler {
    void ReadyToStartGameListener(const ReadyToStartGame& signal) override { seen.push_back(signal.IsLoggedIn()); }
    std::vector<bool> seen;
  };
  {
    // The block ends the client's life while the hub lives on. Its destructor has to leave the hub
    // before the count and the last Fire below.
    RecordingLogin login;
    Hub::Me().Fire(ReadyToStartGame{});
    Hub::Me().Fire(ReadyToStartGame(true));
    EXPECT_EQ(login.seen, (std::vector<bool>{false, true}));
  }
  EXPECT_EQ(Hub::Me().SubscriberCount<ReadyToStartGame>(), 0u);
  Hub::Me().Fire(ReadyToStartGame(true));  // nobody left to call
}

}  // namespace
