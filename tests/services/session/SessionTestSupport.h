#pragma once
// The session service on a manual clock with the scripted HTTP transport,
// recording stand-ins for every feature it calls, and the statics put back
// between tests.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "content/paths/AwsConstants.h"
#include "contracts/Achievements.h"
#include "contracts/Analytics.h"
#include "contracts/Offers.h"
#include "contracts/Quests.h"
#include "contracts/RemoteConfig.h"
#include "contracts/Store.h"
#include "contracts/events/Carnival.h"
#include "contracts/events/EventWindows.h"
#include "contracts/events/Festival.h"
#include "contracts/events/PartyBus.h"
#include "contracts/events/StarCollectEvent.h"
#include "core/registry/DependencyResolver.h"
#include "core/registry/VessikDependencyResolver.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodRegistry.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/system/Application.h"
#include "services/session/LLServerDateTime.h"
#include "services/session/SessionHandler.h"
#include "services/session/SessionLinks.h"
#include "state/global/Global.h"
#include "state/global/GlobalLinks.h"
#include "support/HttpEngineTest.h"

namespace engine {
// Readable dates in failure messages.
inline void PrintTo(const DateTime& date, std::ostream* os) { *os << date.ToString("o"); }
}  // namespace engine

namespace session_test {

using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

inline constexpr const char* kContentBase = "http://127.0.0.1:38421/";
inline constexpr const char* kTimeServiceUrl = "http://127.0.0.1:38421/services/index.php";

// Every feature the session service calls, recording each call by name.
struct Features : SessionSplashLink,
                  SessionMenuSystemLink,
                  SessionDependenciesLink,
                  contracts::EventWindows,
                  contracts::PartyBus,
                  contracts::Festival,
                  contracts::RemoteConfig,
                  contracts::StarCollectEvent,
                  contracts::Analytics,
                  contracts::Quests,
                  contracts::Achievements,
                  contracts::Carnival,
                  contracts::Offers,
                  contracts::Store {
  std::vector<std::string> calls;
  // Calls of one name.
  int Count(const std::string& name) const {
    int n = 0;
    for (const std::string& c : calls) n += c == name ? 1 : 0;
    return n;
  }
  bool Called(const std::string& name) const { return Count(name) > 0; }

  bool connected = true;
  bool onlinePlayer = true;
  std::optional<contracts::PlatformVariables> platform;
  std::map<int, contracts::CarnivalConfigRow> carnivalRows;
  bool storeHandlerExists = false;
  std::string questVersion;
  std::string storeFilesVersion;
  std::optional<int> operationTimeOut;
  std::optional<engine::DateTime> questDate;
  std::vector<SessionDependencySet> initialized;
  std::vector<SessionDataLoad> loads;

  void SetFBUI() override { calls.push_back("SetFBUI"); }
  void ShowUpdatePopUp() override { calls.push_back("ShowUpdatePopUp"); }
  bool CheckInternetConnection() override { return connected; }
  bool isOnlinePlayer() override { return onlinePlayer; }
  void Initialize(SessionDependencySet set) override {
    initialized.push_back(set);
    calls.push_back("Initialize");
  }
  void RegisterCVProgressionManager() override { calls.push_back("RegisterCVProgressionManager"); }
  void LoadData(SessionDataLoad load) override { loads.push_back(load); }
  std::optional<std::string> DeviceUniqueIdentifier() override { return "backend-device"; }
  void CalculateDefaultStartDate() override { calls.push_back("CalculateDefaultStartDate"); }
  void CheckCarnivalUpdateScenario() override { calls.push_back("CheckCarnivalUpdateScenario"); }
  void CheckChallengeOver() override { calls.push_back("CheckChallengeOver"); }
  void CheckCarnival() override { calls.push_back("CheckCarnival"); }
  void CheckStarHaulAndSuperChefWindows() override { calls.push_back("CheckStarHaulAndSuperChefWindows"); }
  void ReadPartyConfigFromResources() override { calls.push_back("ReadPartyConfigFromResources"); }
  void ReadStoredPartyBusSheet() override { calls.push_back("ReadStoredPartyBusSheet"); }
  void onServerTimeFetched() override { calls.push_back("onServerTimeFetched"); }
  void ProcessStarterPackData() override { calls.push_back("ProcessData"); }
  void OnInternetConnectionRestored() override { calls.push_back("OnInternetConnectionRestored"); }
  void CheckTriggerCondition() override { calls.push_back("CheckTriggerCondition"); }
  void CheckAnyABTestingEnabled() override { calls.push_back("CheckAnyABTestingEnabled"); }
  void set_str_DailyQuestServerVersionNumber(const std::string& version) override { questVersion = version; }
  void set_currentServerDateTimeForQuest(engine::DateTime localDate) override { questDate = localDate; }
  void set_serverControlFileLiveVersion(const std::string& version) override { storeFilesVersion = version; }
  std::optional<contracts::CarnivalConfigRow> GetConfigDatum(int index) override {
    auto it = carnivalRows.find(index);
    if (it == carnivalRows.end()) return std::nullopt;
    return it->second;
  }
  void set_operationTimeOutValue(int value) override { operationTimeOut = value; }
  void SetTypeOfPayer() override { calls.push_back("SetTypeOfPayer"); }
  std::optional<contracts::PlatformVariables> GetVariableForCurrentPlatform() override { return platform; }
  bool HandlerExists() override { return storeHandlerExists; }
  void CreateHandler() override { calls.push_back("CreateHandler"); }
  void RestartFromLocal() override { calls.push_back("RestartFromLocal"); }
};

class SessionTest : public testing_support::HttpEngineTest {
 protected:
  SessionTest() : HttpEngineTest("session") {}

  void ResetStatics() override {
    SessionHandler::ResetForTests();
    LLUtilities::ServerDateTime::ResetForTests();
    ::DependencyResolver::ResetForTests();
    Vessik::Core::Dependency::DependencyResolver::ResetForTests();
    Hub::ResetForTests();
    Global::ResetForTests();
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
    engine::Application::ResetForTests();
    engine::MethodRegistry::ResetForTests();
    unsetenv(Corvane::Tarvello::AWS::AwsConstants::kTimeServiceUrlVariable);
  }
  void SetUp() override {
    HttpEngineTest::SetUp();
    Corvane::Tarvello::AWS::AwsConstants::SetBaseUrlForTests(kContentBase);
    RegisterSessionMethods();
    InstallFeatures();
  }
  void AfterEngineStops() override { ResetStatics(); }

  void InstallFeatures() {
    engine::Engine& e = engine();
    e.SetService<SessionSplashLink>(features);
    e.SetService<SessionMenuSystemLink>(features);
    e.SetService<SessionDependenciesLink>(features);
    e.SetService<contracts::RemoteConfig>(features);
    e.SetService<contracts::EventWindows>(features);
    e.SetService<contracts::PartyBus>(features);
    e.SetService<contracts::Festival>(features);
    e.SetService<contracts::StarCollectEvent>(features);
    e.SetService<contracts::Analytics>(features);
    e.SetService<contracts::Quests>(features);
    e.SetService<contracts::Achievements>(features);
    e.SetService<contracts::Carnival>(features);
    e.SetService<contracts::Offers>(features);
    e.SetService<contracts::Store>(features);
  }

  // A session object that has woken and started. Waking switches the log off,
  // as the released game does; it is switched on again so tests can read it.
  SessionHandler* MakeSession(const std::string& name = "SessionHandler") {
    engine::GameObject* go = engine::GameObject::Create(name);
    auto* session = go->AddComponent<SessionHandler>();
    engine::Log::SetEnabled(true);
    Step();
    return session;
  }

  void Reply(const std::string& body, int status = 200) {
    fake->AddReply(kTimeServiceUrl, engine::FakeHttpReply{.status = status, .body = body});
  }
  void ReplyWith(engine::FakeHttpReply reply) { fake->AddReply(kTimeServiceUrl, std::move(reply)); }

  // Opens the gate and runs one fetch on the session object to its end,
  // stepping frames of dt. The frame in which it ends is the last one stepped.
  void Fetch(SessionHandler* session, float dt = 0.25f, int maxFrames = 400) {
    SessionHandler::canGetTimeFromServer = true;
    engine::Coroutine fetch = session->StartCoroutine(session->GetServerTime());
    for (int i = 0; i < maxFrames && fetch.IsRunning(); ++i) Step(1, dt);
    ASSERT_FALSE(fetch.IsRunning()) << "the fetch did not end";
  }

  std::shared_ptr<Features> features = std::make_shared<Features>();
};

}  // namespace session_test
