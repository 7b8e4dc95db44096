/*
 * Builds an engine with one MenuSystem host for each test and supplies the fakes that stand around
 * it. A test creates a fake, hands it to Provide under the contract types it should answer for,
 * and afterwards reads the fake's public fields or the shared journal. RecordingScreen and the
 * fakes with a journal pointer write to one list, so the order of calls across screens and
 * features can be compared in a single check. A fake's journal pointer starts null and is the
 * test's to set, while Screens sets it for the screens it adds. Static state is cleared both
 * before and after a test, because it would otherwise reach the next one.
 */
#pragma once
// A host object with recording screens, recording stand-ins for the features
// the host calls, and the static state of the host put back between tests (it
// outlives scene loads by design).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/menusystem/ConnectionCheck.h"
#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "app/sound/SoundManager.h"
#include "content/bundles/Game.h"
#include "content/paths/AwsConstants.h"
#include "contracts/Ads.h"
#include "contracts/Analytics.h"
#include "contracts/CityMapLive.h"
#include "contracts/CityMapStatics.h"
#include "contracts/Contract.h"
#include "contracts/DailyChallenge.h"
#include "contracts/DailyReward.h"
#include "contracts/ExtraTimeBooster.h"
#include "contracts/Leagues.h"
#include "contracts/LevelMapStatics.h"
#include "contracts/LevelScreen.h"
#include "contracts/LevelSession.h"
#include "contracts/Offers.h"
#include "contracts/Session.h"
#include "contracts/Store.h"
#include "contracts/Tutorial.h"
#include "contracts/events/PelbinEvent.h"
#include "contracts/events/SeasonalEvent.h"
#include "contracts/events/StarCollectEvent.h"
#include "contracts/events/SuperChef.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "platform/android/AndroidNative.h"
#include "state/experience/PlayerExperience.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"
#include "state/global/GlobalLinks.h"
#include "support/EngineTest.h"

namespace menusystem_test {

using Journal = std::vector<std::string>;

// A screen that writes "enter N", "exit N", "back N" to a shared journal.
class RecordingScreen : public MenuState {
  TRV_COMPONENT(RecordingScreen, "RecordingScreen")
  std::vector<std::string>* journal = nullptr;
  // Runs after the "enter" line is written, so lines that the callback journals come after it.
  // onBack follows the same order.
  std::function<void()> onEnter;
  std::function<void()> onBack;

  void OnEnter() override {
    Write("enter");
    if (onEnter) onEnter();
  }
  void OnExit() override { Write("exit"); }
  void OnBack() override {
    Write("back");
    if (onBack) onBack();
  }

 private:
  // A screen without a journal stays silent, so it can be added by hand where its calls do not
  // matter.
  void Write(const char* what) {
    // The id is written as the enum's number, not its name: a stateID that casts to 3 gives "enter
    // 3".
    if (journal) journal->push_back(std::string(what) + " " + std::to_string(static_cast<int>(stateID)));
  }
};

// --- Recording stand-ins of later features ----------------------------------------------

struct FakeAnalytics : contracts::Analytics {
  // One TrackEvent call. An empty data means the caller passed no custom data, which differs from
  // passing an empty set of it.
  struct Tracked {
    std::string name;
    std::optional<CustomData> data;
    bool crm = false;
  };
  // Enum values are kept as plain ints in call order, with repeats, so a test can compare the
  // whole list with numbers.
  std::vector<int> events;
  std::vector<Tracked> tracked;
  std::vector<std::string> facebook;
  // Firebase events with the analytics fields they were sent with.
  struct Firebase {
    int event = 0;
    Global::LimitedTypeEventName limitedTypeEventName{};
    int mileStone_cleared = 0;
    int level = 0;
  };
  std::vector<Firebase> firebase;

  void SendAnalyticsEvent(contracts::AnalyticsEventName name_) override {
    const int eventName = static_cast<int>(name_);
    events.push_back(eventName);
  }
  void TrackEvent(const std::string& eventName, const std::optional<CustomData>& customData, bool crm) override {
    tracked.push_back({eventName, customData, crm});
  }
  // The parameters and the optional value are dropped, so a test can check only which names were
  // sent and in what order.
  void SendFacebookEvents(const std::string& eventName, const FacebookParameters&, std::optional<float>) override {
    facebook.push_back(eventName);
  }
  // The two int arguments are ignored. What a test can check is the event number and the fields
  // copied from Global below.
  void SendFirebaseEvent(contracts::AnalyticsEventName name_, int, int) override {
    const int eventName = static_cast<int>(name_);
    // The sender leaves these fields in Global statics instead of passing them here, so they are
    // copied at the moment of the call. A later write to Global does not change a row already
    // recorded, and fields set after the send show up as their old values.
    firebase.push_back(
        {eventName, Global::limitedTypeEventName, Global::mileStone_cleared, Global::firebase_analytics_level});
  }
  // Drops the data and the crm flag and keeps call order and repeats, for tests that care only
  // about which events were sent.
  std::vector<std::string> TrackedNames() const {
    std::vector<std::string> names;
    for (const Tracked& t : tracked) names.push_back(t.name);
    return names;
  }
};

struct FakeSession : contracts::Session {
  // Read once when the fake is built, so time stands still for the code under test until the test
  // assigns a new value.
  engine::DateTime now = engine::DateTime::Now();
  bool running = false;
  bool offer = false;
  int serverTimeRequests = 0;
  // The co_return turns the body into a coroutine that ends without waiting for anything. The
  // count is part of that body, so it rises when the routine runs.
  engine::Routine GetServerTime() override {
    ++serverTimeRequests;
    co_return;
  }
  bool isRunning() override { return running; }
  bool IsOfferAvailable() override { return offer; }
  engine::DateTime CurrentTimeFromServerViaTimestamp() override { return now; }
};

struct FakeCityMap : contracts::CityMapLive {
  // The calls below write through this pointer without a check, so the test must set it before the
  // host can reach them. FakeLevelMap and FakeAds need the same.
  Journal* journal = nullptr;
  // The objects are borrowed from the test's scene. One left null is handed to the host as null,
  // which is how a test shows that the scene lacks it.
  engine::GameObject* hud = nullptr;
  engine::GameObject* allLevelsCompleted = nullptr;
  void LoadNextScene(int cityIndex) override { journal->push_back("city LoadNextScene " + std::to_string(cityIndex)); }
  void EnableOfferButton() override { journal->push_back("city EnableOfferButton"); }
  void CheckChallengeTrigger() override { journal->push_back("city CheckChallengeTrigger"); }
  void settingChallengeUI() override { journal->push_back("city settingChallengeUI"); }
  engine::GameObject* menuHUD() override { return hud; }
  engine::GameObject* allLevelsCompletedPopUp() override { return allLevelsCompleted; }
};

struct FakeCityStatics : contracts::CityMapStatics {
  // A plain store behind the getter and setter: a test can preset what the host reads and later
  // see what the host wrote.
  bool playButtonClicked = false;
  bool isPlayButtonClicked() override { return playButtonClicked; }
  void set_isPlayButtonClicked(bool value) override { playButtonClicked = value; }
};

struct FakeLevelMap : contracts::LevelMapStatics {
  Journal* journal = nullptr;
  engine::GameObject* hud = nullptr;
  engine::GameObject* selectScreen = nullptr;
  engine::GameObject* challengeScreen = nullptr;
  // The contract's setter is the only way the host reaches this flag; the test reads the field
  // directly.
  bool fromLevelResult = false;
  void SelectLevel(int levelNo) override { journal->push_back("level SelectLevel " + std::to_string(levelNo)); }
  void EnableOfferButton() override { journal->push_back("level EnableOfferButton"); }
  engine::GameObject* menuHUD() override { return hud; }
  engine::GameObject* levelSelectScreen() override { return selectScreen; }
  engine::GameObject* levelSelectChallangeScreen() override { return challengeScreen; }
  void set_fromLevelResultState(bool value) override { fromLevelResult = value; }
};

struct FakeInGame : contracts::LevelScreen {
  engine::GameObject* hud = nullptr;
  engine::GameObject* overlay = nullptr;
  int pauseClicks = 0;
  engine::GameObject* inGameHUD() override { return hud; }
  engine::GameObject* bgOverlay() override { return overlay; }
  void OnClickPauseButton() override { ++pauseClicks; }
};

struct FakeGameManager : contracts::LevelSession {
  // Starts as true, so a test has to switch it off to cover a level that must not be interrupted.
  bool interruptable = true;
  int coins = 0;
  int challengeLevel = 0;
  bool isInterruptable() override { return interruptable; }
  int coinsCollected() override { return coins; }
  int challangeLevelNumber() override { return challengeLevel; }
};

struct FakeTutorial : contracts::Tutorial {
  // Presence has no switch here, so playing is the one answer a test can change.
  bool Exists() override { return true; }
  bool playing = false;
  bool onBoardingPlaying() override { return playing; }
  void set_onBoardingPlaying(bool value) override { playing = value; }
};

// Implements the same contract as FakeAnalytics but overrides different calls, so one instance
// records either the sent events or these settings, not both.
struct FakeSwrve : contracts::Analytics {
  // Stays empty until SetStarHaul is called, which lets a test tell "never set" from "set to
  // false".
  std::optional<bool> starHaul;
  // The three fields start at -1 and hold the enum's number once their setter has run. Until then
  // starterPackType returns -1 cast to the enum.
  int adBooster = -1;
  int starterPack = -1;
  int skuSet = -1;
  void SetStarHaul(bool enabled) override { starHaul = enabled; }
  void set_levelCompleteAdBoosterType(contracts::LevelCompleteAdBoosterType value) override {
    adBooster = static_cast<int>(value);
  }
  contracts::StarterPackType starterPackType() override { return static_cast<contracts::StarterPackType>(starterPack); }
  void set_starterPackType(contracts::StarterPackType value) override { starterPack = static_cast<int>(value); }
  void set_starterPackSkuSet(contracts::StarterPackSkuSet value) override { skuSet = static_cast<int>(value); }
};

struct FakeDailyReward : contracts::DailyReward {
  engine::DateTime date = engine::DateTime::Now();
  // The stored date is wrapped in an optional that always holds a value, so this fake does not
  // cover a missing first launch date.
  std::optional<engine::DateTime> firstLaunchDate() override { return date; }
  void set_firstLaunchDate(engine::DateTime d) override { date = d; }
};

struct FakeSeasonal : contracts::SeasonalEvent {
  bool participated = false;
  bool running = false;
  int clicked = 0;
  // Counts the calls, so a test can tell one start check from a repeated one.
  int startChecks = 0;
  bool EventParticipated() override { return participated; }
  bool isSeasonalEventRunning() override { return running; }
  int IsSeasonalEventClicked() override { return clicked; }
  void RunStartCheck() override { ++startChecks; }
};

struct FakeAds : contracts::Ads {
  Journal* journal = nullptr;
  bool shownOnResult = false;
  int itemForExterior = -1;
  engine::GameObject* button = nullptr;
  bool inFlight = false;
  void RefreshCappedTVAdState() override { journal->push_back("ads capped"); }
  void CheckAdStatus(contracts::AdPlacement placement) override {
    // The placement is journalled as its enum number, so a placement that casts to 2 gives "ads
    // status 2".
    journal->push_back("ads status " + std::to_string(static_cast<int>(placement)));
  }
  bool isAdShownOnResultScreen() override { return shownOnResult; }
  int itemSelectedForExterior() override { return itemForExterior; }
  engine::GameObject* adEnabledButtton() override { return button; }
  bool IsAdOrOfferWallInFlight() override { return inFlight; }
};

struct FakeStarCollect : contracts::StarCollectEvent {
  bool timer = false;
  int highestMilestone = 0;
  bool IsStarCollectEventTimerStarted() override { return timer; }
  // Milestones count as collected from the bottom up: with highestMilestone 2, milestones 1 and 2
  // are collected and 3 is not. With the default 0, milestone 1 and those above it are still open.
  bool MilestoneRewardCollected(int milestone) override { return milestone <= highestMilestone; }
};

// Each popup or booster that decides whether a lost focus may pause the level.
struct FakeLevelPopups : contracts::ExtraTimeBooster,
                         contracts::Leagues,
                         contracts::DailyChallenge,
                         contracts::SuperChef,
                         contracts::PelbinEvent {
  // One object answers for all five contracts, so Provide has to be called with each link the test
  // needs. The popups start null, which the host sees as no such popup.
  engine::GameObject* boosterPopup = nullptr;
  engine::GameObject* leagueBoosterPopup = nullptr;
  engine::GameObject* leagueQuitPopup = nullptr;
  engine::GameObject* extraLifePopup = nullptr;
  bool dailyChallengePopup = false;
  // Starts as true so that a test can see the host write false.
  bool tapped = true;
  engine::GameObject* boosterMainPopUp() override { return boosterPopup; }
  bool HasExtraTimeBooster() override { return true; }
  // One override serves each base that declares an Exists with this signature, so presence cannot
  // differ between the five contracts here.
  bool Exists() override { return true; }
  engine::GameObject* ExtraTimeboosterPopup() override { return leagueBoosterPopup; }

  engine::GameObject* QuitPopup() override { return leagueQuitPopup; }
  bool IsAnyPopupActive() override { return dailyChallengePopup; }
  void set_tapped(bool value) override { tapped = value; }
  bool HasMaster() override { return true; }
  engine::GameObject* ExtraLifePurchasePopUp() override { return extraLifePopup; }
};

// Members are public so that table cases (lambdas taking the fixture) can arrange them.
class MenuSystemTest : public testing_support::EngineTest {
 public:
  using EngineTest::engine;

 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The statics are cleared before the host exists, so that it wakes on default state and not on
    // what an earlier test left.
    ResetAll();
    // The backend is kept by the fixture as well as given to the engine, so a test can look at it
    // after sounds were requested.
    audio_ = std::make_shared<engine::NullAudioBackend>();
    engine::AudioService::Install(engine(), audio_);
    hostObject = engine::GameObject::Create("MenuSystem");
    host = hostObject->AddComponent<MenuSystem>();
  }
  void TearDown() override {
    // The engine goes first, and its objects with it. Statics written while those objects go away
    // are then cleared by the reset that follows; in the opposite order they could survive into
    // the next test.
    engine_.reset();
    ResetAll();
    EngineTest::TearDown();
  }

 public:
  // Holds one line for each class with static state to clear. A feature that gains static state
  // the host can touch needs a line here too, or a value set by one test is seen by the next.
  static void ResetAll() {
    engine::PlayerPrefs::ResetForTests();
    Global::ResetForTests();
    MenuSystem::ResetForTests();
    SoundManager::ResetForTests();
    PlayerExperience::ResetForTests();
    AndroidNative::ResetForTests();
    Localization::ResetForTests();
    Game::ResetForTests();
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
    engine::Application::ResetForTests();
    engine::Screen::ResetForTests();
  }

  // Replaces the host by one whose fields are set by configure before it wakes,
  // as a scene builder sets them.
  MenuSystem* RebuildHost(const std::function<void(MenuSystem*)>& configure) {
    // Destroyed at once and not at the end of a frame: a second MenuSystem that wakes while the
    // first still lives is itself removed, so the new host would be lost.
    engine::DestroyImmediate(hostObject);
    {
      // Inside this scope the new component does not wake yet, which gives configure the chance to
      // fill its fields. The inner braces matter: they close the scope, and so let the host wake,
      // before it is returned.
      engine::ConstructionScope scope;
      hostObject = engine::GameObject::Create("MenuSystem");
      host = hostObject->AddComponent<MenuSystem>();
      if (configure) configure(host);
    }
    // hostObject and host now point to the new object. Pointers a test took earlier are no longer
    // valid, and screens added through Screens went with the old object and must be added again.
    return host;
  }

  // Installs impl as the engine service of every listed link.
  template <class... Links, class T>
  std::shared_ptr<T> Provide(std::shared_ptr<T> impl) {
    (engine().template SetService<Links>(impl), ...);
    // The fold above registers the same shared pointer once per link, so Provide<A, B>(fake) makes
    // two SetService calls for one fake. Returning it lets the caller create, install and keep the
    // fake in one statement, to arrange and read it later.
    return impl;
  }

  // Optional on purpose of the fixture's SetUp, which creates the host alone; a test that checks
  // sounds calls this itself.
  SoundManager* AddSoundManager() {
    auto* sound = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    sound->SetUpDefaults();
    return sound;
  }

  // A child named name under parent (or at the root), active.
  static engine::GameObject* Object(const std::string& name, engine::GameObject* parent = nullptr) {
    return engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
  }

  // Adds screens with these ids to the host's list, in this order.
  void Screens(std::initializer_list<StateID> ids) {
    // The screens are components of the host's own object and therefore die with it. A second call
    // appends to the list and does not replace it.
    for (StateID id : ids) {
      auto* s = hostObject->AddComponent<RecordingScreen>();
      s->stateID = id;
      s->journal = &journal;
      host->states.push_back(s);
    }
  }
  RecordingScreen* Screen(StateID id) {
    // Returns the first screen with the id in list order and skips emptied references, or null
    // when there is none. The cast is valid only while the matching screen was added as a
    // RecordingScreen, as Screens does.
    for (const engine::Ref<MenuState>& s : host->states)
      if (s && s->ID() == id) return static_cast<RecordingScreen*>(s.get());
    return nullptr;
  }

  std::shared_ptr<engine::NullAudioBackend> audio_;
  // Plain pointers to objects the engine owns. They stop being valid once the object is destroyed
  // or the engine is reset.
  engine::GameObject* hostObject = nullptr;
  MenuSystem* host = nullptr;
  // Shared by the screens and by the fakes pointed at it. A test with several phases clears it
  // between them, so that each comparison covers one phase.
  std::vector<std::string> journal;
};

}  // namespace menusystem_test
