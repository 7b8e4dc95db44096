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
#include "contracts/Quests.h"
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
struct Features : SessionSplashLink, SessionMenuSystemLink, SessionDependenciesLink, SessionPlayFabSettingsLink, SessionEventWindowsLink, SessionPartyBusLink, SessionFestivalLink, SessionStarterPackOfferLink, SessionStarterPackPopupLink, SessionStarCollectLink, SessionSwrveLink, contracts::Quests, contracts::Achievements, SessionServerIAPLink, SessionCarnivalConfigLink, SessionStoreLink, SessionPlatformVariablesLink, GlobalServerIAPLink {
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
  std::optional<SessionPlatformVariables> platform;
  std::map<int, SessionCarnivalConfigRow> carnivalRows;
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
  std::string DeviceUniqueIdentifier() override { return "backend-device"; }
  void CalculateDefaultStartDate() override { calls.push_back("CalculateDefaultStartDate"); }
  void CheckCarnivalUpdateScenario() override { calls.push_back("CheckCarnivalUpdateScenario"); }
  void CheckChallengeOver() override { calls.push_back("CheckChallengeOver"); }
  void CheckCarnival() override { calls.push_back("CheckCarnival"); }
  void CheckStarHaulAndSuperChefWindows() override { calls.push_back("CheckStarHaulAndSuperChefWindows"); }
  void ReadPartyConfigFromResources() override { calls.push_back("ReadPartyConfigFromResources"); }
  void ReadStoredPartyBusSheet() override { calls.push_back("ReadStoredPartyBusSheet"); }
  void onServerTimeFetched() override { calls.push_back("onServerTimeFetched"); }
  void ProcessData() override { calls.push_back("ProcessData"); }
  void OnInternetConnectionRestored() override { calls.push_back("OnInternetConnectionRestored"); }
  void CheckTriggerCondition() override { calls.push_back("CheckTriggerCondition"); }
  void CheckAnyABTestingEnabled() override { calls.push_back("CheckAnyABTestingEnabled"); }
  void set_str_DailyQuestServerVersionNumber(const std::string& version) override { questVersion = version; }
  void set_currentServerDateTimeForQuest(engine::DateTime localDate) override { questDate = localDate; }
  void set_serverControlFileLiveVersion(const std::string& version) override { storeFilesVersion = version; }
  std::optional<SessionCarnivalConfigRow> GetConfigDatum(int index) override {
    auto it = carnivalRows.find(index);
    if (it == carnivalRows.end()) return std::nullopt;
    return it->second;
  }
  void set_operationTimeOutValue(int value) override { operationTimeOut = value; }
  void SetTypeOfPayer() override { calls.push_back("SetTypeOfPayer"); }
  std::optional<SessionPlatformVariables> GetVariableForCurrentPlatform() override { return platform; }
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
    e.SetService<SessionPlayFabSettingsLink>(features);
    e.SetService<SessionEventWindowsLink>(features);
    e.SetService<SessionPartyBusLink>(features);
    e.SetService<SessionFestivalLink>(features);
    e.SetService<SessionStarterPackOfferLink>(features);
    e.SetService<SessionStarterPackPopupLink>(features);
    e.SetService<SessionStarCollectLink>(features);
    e.SetService<SessionSwrveLink>(features);
    e.SetService<contracts::Quests>(features);
    e.SetService<contracts::Achievements>(features);
    e.SetService<SessionServerIAPLink>(features);
    e.SetService<SessionCarnivalConfigLink>(features);
    e.SetService<SessionStoreLink>(features);
    e.SetService<SessionPlatformVariablesLink>(features);
    e.SetService<GlobalServerIAPLink>(features);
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
