/*
 * Gives the conflict tests a whole run in which time, cloud and player are under their control.
 * SetUp puts scripted and recording services into the engine and keeps shared pointers to them, so
 * a test changes the document or the clock and the checked code meets the change at its next
 * request. Saved-game requests are queued and answered on a poll, which is why a test starts a
 * check, calls Answer, and only then looks at the popup or the read counts. Much of the state is
 * static and outlives an engine, so SetUp and TearDown both reset it.
 */
#pragma once
// A run for the conflict folder: a fresh engine with the system services, a
// server clock the test sets, a saved game the test fills, the generic
// popups with a template, and this device's id.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "contracts/PopUps.h"
#include "contracts/Session.h"
#include "core/registry/DependencyResolver.h"
#include "core/registry/VessikDependencyResolver.h"
#include "core/timing/Scheduler.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "engine/system/MainThreadQueue.h"
#include "engine/system/SystemServices.h"
#include "platform/gameservices/GameServices.h"
#include "services/cloudsave/conflict/ConflictInstall.h"
#include "services/cloudsave/conflict/DataConflictManager.h"
#include "services/cloudsave/snapshot/GoogleCloudSave.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/EngineTest.h"
#include "ui/genericui/GenericUi.h"

namespace conflict_test {

using Corvane::Tarvello::Generi::Ui::GenericUi;
using Corvane::Tarvello::Generi::Ui::GenericUiDependencies;
using Corvane::Tarvello::Generi::Ui::GenericUiPopup;

inline constexpr const char* kThisDevice = "device-here";
inline const engine::DateTime kNow(2026, 12, 30, 9, 15, 0);

// Seconds since 1970 of kNow minus `seconds`.
inline int64_t SavedAgo(double seconds) {
  // Both dates are read as UTC. kNow comes to 1798622100, so SavedAgo(120) is 1798621980. A
  // negative argument gives a save in the future, and a fraction is cut off: SavedAgo(1.9) lies
  // one second back.
  const int64_t now = static_cast<int64_t>((kNow - engine::DateTime(1970, 1, 1, 0, 0, 0)).TotalSeconds());
  return now - static_cast<int64_t>(seconds);
}

// The server clock reads kNow as the device's local wall clock.
struct ServerClock : contracts::Session {
  // kNow is taken as UTC and turned into local time once, when the clock is made: five hours east
  // of UTC it reads 14:15. A test that changes the zone afterwards has to set this again. Passing
  // frames do not move it, so a save keeps its age through a Wait.
  engine::DateTime now = engine::DateTime::SpecifyKind(kNow, engine::DateTimeKind::Utc).ToLocalTime();
  engine::DateTime CurrentTimeFromServerViaTimestamp() override { return now; }
};

struct RecordingAnalytics : contracts::Analytics {
  std::vector<contracts::AnalyticsEventName> events;
  // The player properties set, by their setters' names.
  std::map<std::string, PlayerPropertyValue> properties;
  void SendAnalyticsEvent(contracts::AnalyticsEventName name) override { events.push_back(name); }
  void SetPlayerProperty(const std::string& operation, const PlayerPropertyValue& value) override {
    properties[operation] = value;
  }
  void SetPlayerTotalSessions(int v) override { properties["SetPlayerTotalSessions"] = v; }
  void SetPlayerMaxAge(int v) override { properties["SetPlayerMaxAge"] = v; }
  void SetPlayerSessionFrequency(float v) override { properties["SetPlayerSessionFrequency"] = v; }
  void Settotalcallenderdays(int v) override { properties["Settotalcallenderdays"] = v; }
  void SetplayerLastactiveday(int v) override { properties["SetplayerLastactiveday"] = v; }
  void SetPlayerTotalConversions(int v) override { properties["SetPlayerTotalConversions"] = v; }
};

struct RecordingMissions : contracts::Missions {
  int deviceDataChosen = 0;
  void SetDataForMissionsOnSelectingDeviceData() override { ++deviceDataChosen; }
};

// One saved game whose bytes the test sets; answers on the next poll, as a
// platform does.
class SavedGames : public platform::GameServices {
 public:
  std::string document;
  // Read when the queued answer runs, not when the open is requested, so a change made in between
  // still counts.
  platform::SavedGameRequestStatus openStatus = platform::SavedGameRequestStatus::Success;
  int opens = 0;
  int reads = 0;

  bool IsSignedIn() override { return true; }
  bool SignIn(Done done) override {
    later_.push_back([done] { done(true); });
    return true;
  }
  void SignOut() override {}
  std::string localUserId() override { return "player"; }
  void ReportProgress(const std::string&, double, Done) override {}
  bool ShowAchievementsList() override { return false; }
  void Poll(double) override {
    // Taking the queue out first lets an answer make a new request while the loop runs: it lands
    // in later_ and waits for the next poll, so an open whose answer starts a read needs two
    // polls. Looping over later_ itself would break when push_back moves its storage.
    std::vector<std::function<void()>> now;
    now.swap(later_);
    for (auto& answer : now) answer();
  }
  void OpenWithAutomaticConflictResolution(const std::string& filename, platform::DataSource,
                                           platform::ConflictResolutionStrategy, OpenDone done) override {
    ++opens;
    platform::SavedGameMetadata meta;
    meta.filename = filename;
    meta.isOpen = true;
    later_.push_back([this, done, meta] { done(openStatus, meta); });
  }
  void CommitUpdate(const platform::SavedGameMetadata& game, const platform::SavedGameMetadataUpdate&,
                    std::vector<uint8_t>, OpenDone done) override {
    // A commit succeeds whatever openStatus says and drops the bytes; document stays what the test
    // put there.
    later_.push_back([done, game] { done(platform::SavedGameRequestStatus::Success, game); });
  }
  void ReadBinaryData(const platform::SavedGameMetadata&, ReadDone done) override {
    ++reads;
    // The bytes are copied at the request, so a document changed before the answer shows up only
    // in the next read.
    std::vector<uint8_t> bytes(document.begin(), document.end());
    later_.push_back([done, bytes] { done(platform::SavedGameRequestStatus::Success, bytes); });
  }
  void Delete(const platform::SavedGameMetadata&) override {}

 private:
  std::vector<std::function<void()>> later_;
};

// A cloud document whose DataInfo says who saved it and when.
inline std::string Document(const std::string& deviceId, int64_t lastTimeSaved) {
  // The id is spliced in unescaped, so it must hold no quote or backslash. Document("d2", 42) has
  // a single DataInfo entry with deviceID d2 and lastTimeSaved 42.
  return R"({"DataInfo":[{"deviceID":")" + deviceId + R"(","timeWhenSaved":"then","lastTimeSaved":)" +
         std::to_string(lastTimeSaved) + R"(}],"gameData":[{}]})";
}

// A screen of the host with a chosen id.
class Screen : public MenuState {
  TRV_COMPONENT(Screen, "conflict_test.Screen")
};

// Table tests call TearDown and SetUp by hand between rows, so the pair has to work repeatedly
// within one test and carry nothing over from the row before.
class ConflictRun : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::InstallSystemServices(engine());
    engine::PlayerPrefs::DeleteAll();
    engine::MainThreadQueue::ResetForTests();
    ::DependencyResolver::ResetForTests();
    Vessik::Core::Dependency::DependencyResolver::ResetForTests();
    MenuSystem::ResetForTests();
    SoundManager::ResetForTests();
    // The timer list is static; a timer left by an earlier case could still fire into this one.
    Utilities::Scheduler::TimersList.clear();
    engine::SystemInfo::SetDeviceUniqueIdentifierProvider([] { return std::string(kThisDevice); });
    // A table's case starts over with SetUp: every stand-in new.
    clock = std::make_shared<ServerClock>();
    analytics = std::make_shared<RecordingAnalytics>();
    missions = std::make_shared<RecordingMissions>();
    saved = std::make_shared<SavedGames>();
    loads.clear();
    engine().SetService<contracts::Session>(clock);
    engine().SetService<contracts::Analytics>(analytics);
    engine().SetService<contracts::Missions>(missions);
    engine().SetService<contracts::PopUps>(std::make_shared<contracts::PopUps>());
    platform::InstallGameServices(engine(), saved);
    Global::m_bIsRefreshFromSettings = false;
    GoogleCloudSave::conflictDataOptionChosen.clear();
    cloudsave::InstallConflictForRun(engine());
    GenericUiDependencies::Initialize();
    RegisterQuestionTemplate();
    // These two scenes build nothing and only note their names, so loads shows in order where the
    // code under test went. Map is not noted, which leaves loads empty when a test begins.
    for (const char* name : {"Splash", "MainMenu"})
      engine::SceneManager::RegisterScene(name, [this, n = std::string(name)] { loads.push_back(n); });
    engine::SceneManager::RegisterScene("Map", [] {});
    engine::SceneManager::LoadScene("Map");
    Step();
    // The popup goes with its scene, so it is made only once the map is loaded, and after its
    // template is registered.
    GenericUiDependencies::GenericUi()->PreloadUiPopup();
  }
  void TearDown() override {
    // The engine goes first, so what is destroyed with it still meets the registries and statics
    // as the test left them.
    engine_.reset();
    ::DependencyResolver::ResetForTests();
    Vessik::Core::Dependency::DependencyResolver::ResetForTests();
    engine::SystemInfo::ResetForTests();
    engine::MainThreadQueue::ResetForTests();
    MenuSystem::ResetForTests();
    Localization::ResetForTests();
    EngineTest::TearDown();
  }

  static void RegisterQuestionTemplate() {
    engine::RegisterPrefab(std::string(GenericUi::UiPrefabName), [] {
      engine::GameObject* root = engine::GameObject::Create("Canvas_GenericPopup");
      auto* view = root->AddComponent<GenericUiPopup>();
      auto button = [root](const char* name, engine::Transform* parent) {
        auto* b = engine::GameObject::Create(name, parent)->AddComponent<engine::ui::Button>();
        // The view is looked up on root, so it has to be added before the first button is made.
        // All four buttons run OnCloseButtonTap, besides whatever the code under test attaches to
        // them.
        b->onClick.AddPersistentListener(root->GetComponent<GenericUiPopup>(), &GenericUiPopup::OnCloseButtonTap);
        return b;
      };
      view->txtDescription =
          engine::GameObject::Create("Description", root->transform())->AddComponent<engine::ui::Text>();
      view->btnOk = button("Ok", root->transform());
      view->btnClose = button("Close", root->transform());
      // Yes and No hang under one object, so switching that parent off hides both.
      engine::GameObject* yesNo = engine::GameObject::Create("YesNo", root->transform());
      view->confirmationButtonParent = yesNo;
      view->btnYes = button("Yes", yesNo->transform());
      view->btnNo = button("No", yesNo->transform());
      return root;
    });
  }

  std::shared_ptr<cloudsave::DataConflictManager> check() { return cloudsave::DataConflictManager::Shared(); }
  GenericUiPopup* question() { return GenericUiDependencies::GenericUi()->popup.get(); }
  bool QuestionShown() { return question() && question()->gameObject()->activeInHierarchy(); }
  // Lets the saved game answer (its answers come on the next frames).
  void Answer() { Step(3); }
  // Moves the run on by `seconds` of real time in one frame, then lets the saved game answer.
  void Wait(float seconds) {
    // One frame of 151 seconds gets past the 150-second wait between passes; the frames after it
    // are for the open and the read that the pass starts.
    Step(1, seconds);
    Answer();
  }
  // A screen host whose current screen is `id`.
  MenuSystem* HostOn(StateID id) {
    engine::GameObject* go = engine::GameObject::Create("MenuSystem");
    auto* host = go->AddComponent<MenuSystem>();
    auto* screen = go->AddComponent<Screen>();
    screen->stateID = id;
    host->states = {engine::Ref<MenuState>(screen)};
    host->changeState(id, false);
    return host;
  }

  // SetUp replaces these four, so a pointer kept from before a restart no longer reaches the
  // running services.
  std::shared_ptr<ServerClock> clock = std::make_shared<ServerClock>();
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  std::shared_ptr<RecordingMissions> missions = std::make_shared<RecordingMissions>();
  std::shared_ptr<SavedGames> saved = std::make_shared<SavedGames>();
  std::vector<std::string> loads;
};

}  // namespace conflict_test
