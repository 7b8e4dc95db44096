/*
 * Gives session tests a fixture that installs two shared feature objects as the engine's services,
 * so calls made by the session land in plain vectors and fields that a test can read or preset.
 * Small structs turn the registration and load calls of a contract into one pure virtual Woke.
 * Features and WakingFeatures implement it, and both append to the same vector, which keeps one
 * order across the two objects. Other overrides add a name to a second vector, answer from a
 * preset field or keep the last value passed. A test presets fields, clock and replies, calls
 * MakeSession, may run Fetch, and then reads what was recorded.
 */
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
#include "contracts/Ads.h"
#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "contracts/DailyChallenge.h"
#include "contracts/DailyReward.h"
#include "contracts/Leagues.h"
#include "contracts/LevelReplay.h"
#include "contracts/Offers.h"
#include "contracts/Partners.h"
#include "contracts/Quests.h"
#include "contracts/RemoteConfig.h"
#include "contracts/Rewards.h"
#include "contracts/ScreenHost.h"
#include "contracts/Social.h"
#include "contracts/Splash.h"
#include "contracts/Store.h"
#include "contracts/events/Carnival.h"
#include "contracts/events/EventWindows.h"
#include "contracts/events/Festival.h"
#include "contracts/events/PartyBus.h"
#include "contracts/events/RaceEvent.h"
#include "contracts/events/StarCollectEvent.h"
#include "contracts/events/StreakEvent.h"
#include "contracts/events/SuperChef.h"
#include "contracts/events/TowerEvent.h"
#include "contracts/events/VoredEvent.h"
#include "core/net/LLServerDateTime.h"
#include "core/registry/DependencyResolver.h"
#include "core/registry/VessikDependencyResolver.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodRegistry.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/system/Application.h"
#include "services/session/SessionHandler.h"
#include "state/global/Global.h"
#include "state/global/GlobalLinks.h"
#include "support/HttpEngineTest.h"

namespace engine {
// Readable dates in failure messages.
inline void PrintTo(const DateTime& date, std::ostream* os) { *os << date.ToString("o"); }
}  // namespace engine

namespace session_test {

using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

// SetUp hands this to AwsConstants in every test, because ResetStatics resets that type as well.
inline constexpr const char* kContentBase = "http://127.0.0.1:38421/";
// Reply and ReplyWith file their scripted answers under this exact string. It spells out the base
// above instead of being built from it, so the two have to be changed together.
inline constexpr const char* kTimeServiceUrl = "http://127.0.0.1:38421/services/index.php";

// The registrations and data loads of the features built later, as each
// feature's contract receives them while the session wakes. Each is noted in
// one journal under the game's name, so a test sees their order across the
// contracts; a feature's other calls keep the contract's defaults.
struct LeaguesWake : contracts::Leagues {
  // Declared again in each of these structs, as they share no base that could hold it. A class
  // deriving from several of them needs just one override with this signature, which then serves
  // all the declarations. Until then the struct stays abstract.
  virtual void Woke(const char* call) = 0;
  void InitializeDependencies() override { Woke("LLDependencies"); }
  void LoadData() override { Woke("LeaderboardDataHandler"); }
};
struct PartnersWake : contracts::Partners {
  virtual void Woke(const char* call) = 0;
  void InitializeDependencies() override { Woke("RidoveDependencies"); }
  // The suffix keeps this load apart from the registration above, which would otherwise leave the
  // same text in the journal.
  void LoadData() override { Woke("RidoveDependencies.LoadData"); }
};
struct FestivalWake : contracts::Festival {
  virtual void Woke(const char* call) = 0;
  void InitializeDependencies() override { Woke("RvfDependencies"); }
};
struct LevelReplayWake : contracts::LevelReplay {
  virtual void Woke(const char* call) = 0;
  void InitializeDependencies() override { Woke("LevelReplayabilityDependency"); }
  void LoadData() override { Woke("LevelReplayabilityDataHandler"); }
  void LoadEventAssets() override { Woke("LevelReplayabilityEventAssets"); }
};
struct StoreWake : contracts::Store {
  virtual void Woke(const char* call) = 0;
  // One contract brings several registrations and loads here, so each has a label of its own.
  // Tests compare these labels, not the method names, and a changed label breaks such a comparison
  // without a compile error.
  void InitializeGooglePlayPointsDependencies() override { Woke("GooglePlayPointsDependency"); }
  void InitializeDependencies() override { Woke("IAPDependency"); }
  void LoadData() override { Woke("IAPDataHandler"); }
  void LoadSkuIDMapperData() override { Woke("SkuIDMapperDataHandler"); }
};
struct TowerEventWake : contracts::TowerEvent {
  virtual void Woke(const char* call) = 0;
  void InitializeDependencies() override { Woke("ZadudUvAruziraDependency"); }
};
struct RewardsWake : contracts::Rewards {
  virtual void Woke(const char* call) = 0;
  void InitializeDependencies() override { Woke("RewardDependency"); }
  void LoadData() override { Woke("RewardDataHandler"); }
  void LoadGroupData() override { Woke("RewardsGroupDataHandler"); }
  void LoadXpRewardData() override { Woke("XpRewardDataHandler"); }
};
struct RemoteConfigWake : contracts::RemoteConfig {
  virtual void Woke(const char* call) = 0;
  void InitializeDynamicDataDependencies() override { Woke("DynamicDataDependency"); }
  void LoadSpecialItemRefillCostData() override { Woke("SpecialItemRefillCostDataHandler"); }
};
struct CarnivalWake : contracts::Carnival {
  virtual void Woke(const char* call) = 0;
  void InitializeDependencies() override { Woke("CarnivalDependency"); }
  void LoadData() override { Woke("CarnivalDataHandler"); }
};
struct DailyRewardWake : contracts::DailyReward {
  virtual void Woke(const char* call) = 0;
  void InitializeDependencies() override { Woke("DailyRewardsDependency"); }
};
struct OffersWake : contracts::Offers {
  // Each kind of offer registers through its own call, so the journal shows their order among
  // themselves as well as among the other features.
  virtual void Woke(const char* call) = 0;
  void InitializeLTDDependencies() override { Woke("LTDDependency"); }
  void InitializeStarterPackDependencies() override { Woke("StarterPackDependency"); }
  void InitializeRollingOffersDependencies() override { Woke("RollingOffersDependencies"); }
  void InitializeNoAdsDependencies() override { Woke("NoAdsDependencies"); }
};
struct AdsWake : contracts::Ads {
  virtual void Woke(const char* call) = 0;
  void InitializeCappedTvDependencies() override { Woke("CappedTvDependencies"); }
};
struct StreakEventWake : contracts::StreakEvent {
  virtual void Woke(const char* call) = 0;
  void InitializeDependencies() override { Woke("StreakEventDependencies"); }
};
struct StarCollectEventWake : contracts::StarCollectEvent {
  virtual void Woke(const char* call) = 0;
  void InitializeDependencies() override { Woke("StarHaulDependency"); }
  void LoadData() override { Woke("StarHaulDataHandler"); }
};
struct RaceEventWake : contracts::RaceEvent {
  virtual void Woke(const char* call) = 0;
  void InitializeDependencies() override { Woke("RaceEventDependencies"); }
  void LoadData() override { Woke("RaceEventDataHandler"); }
};
struct VoredEventWake : contracts::VoredEvent {
  virtual void Woke(const char* call) = 0;
  void InitializeDependencies() override { Woke("VoredEventDependencies"); }
};
struct CloudSaveWake : contracts::CloudSave {
  virtual void Woke(const char* call) = 0;
  void RegisterCVProgressionManager() override { Woke("CVProgressionManager"); }
};
struct SocialWake : contracts::Social {
  virtual void Woke(const char* call) = 0;
  void InitializePlayerProfileDependencies() override { Woke("PlayerProfileDependencies"); }
  void LoadPlayerProfileData() override { Woke("PlayerProfileResourceHandler"); }
};
struct DailyChallengeWake : contracts::DailyChallenge {
  virtual void Woke(const char* call) = 0;
  void InitializeDependencies() override { Woke("DailyChallengeDependencies"); }
};
struct SuperChefWake : contracts::SuperChef {
  virtual void Woke(const char* call) = 0;
  // Only a load is noted for this feature; a registration call, if the contract has one, would
  // leave no trace in the journal.
  void LoadData() override { Woke("SuperChefDataHandler"); }
};

// The features built later that the session only wakes, noting into the
// journal of the features below.
struct WakingFeatures : LeaguesWake,
                        PartnersWake,
                        LevelReplayWake,
                        TowerEventWake,
                        RewardsWake,
                        DailyRewardWake,
                        AdsWake,
                        StreakEventWake,
                        RaceEventWake,
                        VoredEventWake,
                        CloudSaveWake,
                        SocialWake,
                        DailyChallengeWake,
                        SuperChefWake {
  // Not owned. InstallFeatures points it at Features::woke before it registers this object. Woke
  // follows it without a null check, so an object used outside the fixture needs it set first, and
  // the vector must outlive the calls.
  std::vector<std::string>* journal = nullptr;
  // Appends without looking for duplicates, so a feature woken twice appears twice, at both
  // positions.
  void Woke(const char* call) override { journal->push_back(call); }
};

// Every feature the session service calls, recording each call by name.
struct Features : contracts::Splash,
                  contracts::ScreenHost,
                  contracts::EventWindows,
                  contracts::PartyBus,
                  FestivalWake,
                  RemoteConfigWake,
                  StarCollectEventWake,
                  contracts::Analytics,
                  contracts::Quests,
                  contracts::Achievements,
                  CarnivalWake,
                  OffersWake,
                  StoreWake {
  // Names in call order, repeats included. Wake-up calls go to woke instead, so counting a label
  // such as "LLDependencies" here gives 0.
  std::vector<std::string> calls;
  // Calls of one name.
  int Count(const std::string& name) const {
    // Compares whole names: with calls holding SetFBUI, CheckCarnival, SetFBUI, Count("SetFBUI")
    // is 2. A misspelled name counts 0, so a test that expects no call would pass on a typing
    // error.
    int n = 0;
    for (const std::string& c : calls) n += c == name ? 1 : 0;
    return n;
  }
  bool Called(const std::string& name) const { return Count(name) > 0; }

  bool connected = true;
  // Independent of connected: clearing one leaves the other true, so a test for an offline player
  // sets whichever of the two its path reads.
  bool onlinePlayer = true;
  // Stays without a value until a test fills it, and the getter passes that absence on to the
  // session.
  std::optional<contracts::PlatformVariables> platform;
  std::map<int, contracts::CarnivalConfigRow> carnivalRows;
  // Preset by the test alone. CreateHandler notes its call but does not change this flag, so
  // HandlerExists goes on answering false after a creation unless the test sets it.
  bool storeHandlerExists = false;
  std::string questVersion;
  std::string storeFilesVersion;
  // Optional, so that a test can tell a setter that was not called from one that was called with
  // 0. The same holds for the quest date below, where a default date could pass for a real one.
  std::optional<int> operationTimeOut;
  std::optional<engine::DateTime> questDate;
  // The wake-up registrations and loads of all the features built later, in order.
  std::vector<std::string> woke;
  // Writes straight to the vector that WakingFeatures reaches through its journal pointer, so
  // entries from both objects interleave in the order the session made the calls.
  void Woke(const char* call) override { woke.push_back(call); }

  void SetFBUI() override { calls.push_back("SetFBUI"); }
  void ShowUpdatePopUp() override { calls.push_back("ShowUpdatePopUp"); }
  std::optional<bool> CheckInternetConnection() override { return connected; }
  bool isOnlinePlayer() override { return onlinePlayer; }
  std::optional<std::string> DeviceUniqueIdentifier() override { return "backend-device"; }
  void CalculateDefaultStartDate() override { calls.push_back("CalculateDefaultStartDate"); }
  void CheckCarnivalUpdateScenario() override { calls.push_back("CheckCarnivalUpdateScenario"); }
  void CheckChallengeOver() override { calls.push_back("CheckChallengeOver"); }
  void CheckCarnival() override { calls.push_back("CheckCarnival"); }
  void CheckStarHaulAndSuperChefWindows() override { calls.push_back("CheckStarHaulAndSuperChefWindows"); }
  void ReadPartyConfigFromResources() override { calls.push_back("ReadPartyConfigFromResources"); }
  void ReadStoredPartyBusSheet() override { calls.push_back("ReadStoredPartyBusSheet"); }
  void onServerTimeFetched() override { calls.push_back("onServerTimeFetched"); }
  // The recorded name differs from the method's: Count("ProcessData") finds this call, while
  // Count("ProcessStarterPackData") gives 0.
  void ProcessStarterPackData() override { calls.push_back("ProcessData"); }
  void OnInternetConnectionRestored() override { calls.push_back("OnInternetConnectionRestored"); }
  void CheckTriggerCondition() override { calls.push_back("CheckTriggerCondition"); }
  void CheckAnyABTestingEnabled() override { calls.push_back("CheckAnyABTestingEnabled"); }
  // This setter and the others that fill a field keep the last value and add nothing to calls, so
  // a test checks the field, not Count.
  void set_str_DailyQuestServerVersionNumber(const std::string& version) override { questVersion = version; }
  void set_currentServerDateTimeForQuest(engine::DateTime localDate) override { questDate = localDate; }
  void set_serverControlFileLiveVersion(const std::string& version) override { storeFilesVersion = version; }
  std::optional<contracts::CarnivalConfigRow> GetConfigDatum(int index) override {
    // Uses find because the index operator of a map would insert a blank row for an unknown index,
    // and later lookups would then report a row that no test had supplied.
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

  // Statics live as long as the process, not the fixture. A type with static state that the
  // session starts to use needs a line here, or what one test leaves in it reaches the next.
  void ResetStatics() override {
    SessionHandler::ResetForTests();
    LLUtilities::ServerDateTime::ResetForTests();
    ::DependencyResolver::ResetForTests();
    // A separate resolver type from the global one reset on the line before, where the leading
    // colons pick the global name. Each needs its own reset.
    Vessik::Core::Dependency::DependencyResolver::ResetForTests();
    Hub::ResetForTests();
    Global::ResetForTests();
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
    engine::Application::ResetForTests();
    engine::MethodRegistry::ResetForTests();
    // The environment belongs to the whole process, so a time service address set by one test
    // would still be there in the next. Removing a variable that is not set does no harm.
    unsetenv(Corvane::Tarvello::AWS::AwsConstants::kTimeServiceUrlVariable);
  }
  void SetUp() override {
    // The base comes first because InstallFeatures needs its engine. No session is made during
    // set-up, which leaves the test free to preset saved records, clock and features before it
    // calls MakeSession.
    HttpEngineTest::SetUp();
    Corvane::Tarvello::AWS::AwsConstants::SetBaseUrlForTests(kContentBase);
    RegisterSessionMethods();
    InstallFeatures();
  }
  void AfterEngineStops() override { ResetStatics(); }

  void InstallFeatures() {
    engine::Engine& e = engine();
    e.SetService<contracts::Splash>(features);
    e.SetService<contracts::ScreenHost>(features);
    // Set before the waking object is registered below, so that it cannot receive a call while its
    // journal is still null.
    waking->journal = &features->woke;
    e.SetService<contracts::Leagues>(waking);
    e.SetService<contracts::Partners>(waking);
    e.SetService<contracts::LevelReplay>(waking);
    e.SetService<contracts::TowerEvent>(waking);
    e.SetService<contracts::Rewards>(waking);
    e.SetService<contracts::DailyReward>(waking);
    e.SetService<contracts::Ads>(waking);
    e.SetService<contracts::StreakEvent>(waking);
    e.SetService<contracts::RaceEvent>(waking);
    e.SetService<contracts::VoredEvent>(waking);
    e.SetService<contracts::CloudSave>(waking);
    e.SetService<contracts::Social>(waking);
    e.SetService<contracts::DailyChallenge>(waking);
    e.SetService<contracts::SuperChef>(waking);
    // From here the contracts go to the recording object again. A contract can only be given to
    // the object whose struct derives from it, so moving a feature between the two means changing
    // its base list and its line here together.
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
    // The session wakes inside this call, so whatever the wake-up reads has to be in place before
    // MakeSession. Log output is on again before the step below, which lets a test read what the
    // start writes.
    auto* session = go->AddComponent<SessionHandler>();
    engine::Log::SetEnabled(true);
    Step();
    return session;
  }

  void Reply(const std::string& body, int status = 200) {
    fake->AddReply(kTimeServiceUrl, engine::FakeHttpReply{.status = status, .body = body});
  }
  // For replies that need more than a status and a body, since Reply fills just those two fields.
  void ReplyWith(engine::FakeHttpReply reply) { fake->AddReply(kTimeServiceUrl, std::move(reply)); }

  // Opens the gate and runs one fetch on the session object to its end,
  // stepping frames of dt. The frame in which it ends is the last one stepped.
  void Fetch(SessionHandler* session, float dt = 0.25f, int maxFrames = 400) {
    SessionHandler::canGetTimeFromServer = true;
    engine::Coroutine fetch = session->StartCoroutine(session->GetServerTime());
    // The defaults allow 400 frames of 0.25 seconds, which is 100 seconds of stepped time. A fetch
    // that has already ended when the coroutine starts takes no step at all, and one that never
    // ends stops at the limit instead of hanging the run.
    for (int i = 0; i < maxFrames && fetch.IsRunning(); ++i) Step(1, dt);
    // A fatal assertion leaves this helper but not the test that called it, so the caller's next
    // lines still run after a failure here.
    ASSERT_FALSE(fetch.IsRunning()) << "the fetch did not end";
  }

  // Made with the fixture, and gtest builds a new fixture for every test, so records and presets
  // start fresh. Both objects are shared with the engine's service table.
  std::shared_ptr<Features> features = std::make_shared<Features>();
  std::shared_ptr<WakingFeatures> waking = std::make_shared<WakingFeatures>();
};

}  // namespace session_test
