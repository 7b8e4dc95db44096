#pragma once
// A street scene in miniature around the pause screen: the screen host with
// recording level and level-map screens, the pause state on the host's
// object, the main menu's notification popup and counters, a sound manager
// over a recording audio back end, and a recording stand-in for every later
// feature the pause screen calls. The stand-ins write their calls to one
// journal, in order.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "app/mainmenu/MainMenuLinks.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "app/pause/PauseMenuState.h"
#include "app/popups/PopupLinks.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundState.h"
#include "contracts/Achievements.h"
#include "contracts/Analytics.h"
#include "contracts/CityMapLive.h"
#include "contracts/CityMapStatics.h"
#include "contracts/Contract.h"
#include "contracts/DailyChallenge.h"
#include "contracts/Leagues.h"
#include "contracts/LevelMapLive.h"
#include "contracts/LevelResult.h"
#include "contracts/LevelScreen.h"
#include "contracts/LevelSession.h"
#include "contracts/Quests.h"
#include "contracts/Settings.h"
#include "contracts/Social.h"
#include "contracts/Tutorial.h"
#include "contracts/events/Festival.h"
#include "contracts/events/PelbinEvent.h"
#include "contracts/events/SeasonalEvent.h"
#include "contracts/events/StarCollectEvent.h"
#include "contracts/events/StreakEvent.h"
#include "contracts/events/SuperChef.h"
#include "contracts/events/TowerEvent.h"
#include "contracts/kitchens/FestivalKitchen.h"
#include "contracts/kitchens/TacoKitchen.h"
#include "core/registry/DependencyResolver.h"
#include "core/signals/SignalManager.h"
#include "core/singletons/PlainSingleton.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "state/experience/PlayerExperience.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/EngineTest.h"

namespace pause_test {

using engine::GameObject;
using Journal = std::vector<std::string>;

// A screen of the host that records its OnEnter and OnExit.
class RecordingScreen : public MenuState {
  TRV_COMPONENT(RecordingScreen, "RecordingScreen")
  Journal* journal = nullptr;
  void OnEnter() override { Write("enter"); }
  void OnExit() override { Write("exit"); }

 private:
  // An entry is the verb and the state's name, so the order of leaving one screen and entering
  // another can be read from the journal. The pointer is null until BuildScene sets it, right
  // after adding the component, hence the check.
  void Write(const char* what) {
    if (journal) journal->push_back(std::string(what) + " " + StateIDName(stateID));
  }
};

struct Recorder {
  Journal* journal = nullptr;
  void Write(std::string s) const { journal->push_back(std::move(s)); }
};

inline std::string Flag(bool on) { return on ? "true" : "false"; }

// --- Level session and its screens ---------------------------------------------------------

struct FakeLevel : contracts::LevelSession, contracts::LevelScreen, Recorder {
  engine::Ref<GameObject> hud;
  engine::Ref<GameObject> view;
  // Starting values that a test may overwrite before the call it checks; the getters read them
  // afresh each time.
  int coins = 120;
  int challengeLevel = 4;
  void ClearCurrentCustomerDetails() override { Write("clear customers"); }
  void ResetCoinLabel() override { Write("reset coin label"); }
  bool isInterruptable() override { return true; }
  int coinsCollected() override { return coins; }
  int challangeLevelNumber() override { return challengeLevel; }
  GameObject* inGameHUD() override { return hud.get(); }
  GameObject* bgOverlay() override { return nullptr; }
  void OnClickPauseButton() override {}
  GameObject* gamePlay() override { return view.get(); }
  // The parent of the reward flights in the level.
  engine::Ref<GameObject> flights;
  GameObject* parentObj() override { return flights.get(); }
};

struct FakeLevelResult : contracts::LevelResult, Recorder {
  void Retry() override { Write("retry"); }
};

// Not a Recorder, so using it leaves no journal entry. It just passes on the quests panel, whose
// visibility and order the tests check on the object itself.
struct FakeLevelMap : contracts::LevelMapLive {
  engine::Ref<GameObject> panel;
  GameObject* dailyQuestSystemScreen() override { return panel.get(); }
};

// One object serves both interfaces, so a play-button flag set through the statics is the same one
// a test reads in playButton.
struct FakeCityMap : contracts::CityMapLive, contracts::CityMapStatics {
  engine::Ref<GameObject> hud;
  bool playButton = false;
  void LoadNextScene(int) override {}
  void EnableOfferButton() override {}
  void CheckChallengeTrigger() override {}
  void settingChallengeUI() override {}
  GameObject* menuHUD() override { return hud.get(); }
  GameObject* allLevelsCompletedPopUp() override { return nullptr; }
  bool isPlayButtonClicked() override { return playButton; }
  void set_isPlayButtonClicked(bool value) override { playButton = value; }
};

// --- Tutorial and achievements ---------------------------------------------------------------

struct FakeTutorial : contracts::Tutorial, Recorder {
  // Showing or hiding a step does not touch this flag. It turns true only through
  // set_onBoardingPlaying or a test, so finding it true after a step was shown proves that the
  // caller set it.
  bool playing = false;
  int current = 0;
  std::string name;
  bool Exists() override { return true; }
  bool onBoardingPlaying() override { return playing; }
  void set_onBoardingPlaying(bool value) override { playing = value; }
  // A test gives the step by its catalogue name (name) or its number (current).
  InGameBoardingIDs currentBoardingID() override {
    // The name wins whenever it parses. In that case a step shown later still changes current, but
    // this getter keeps answering with the named step; a test that wants the shown step back must
    // leave name unset.
    if (std::optional<InGameBoardingIDs> named = InGameBoarding::Parse(name)) return *named;
    return static_cast<InGameBoardingIDs>(current);
  }
  void DisplayInGameOnBoarding(InGameBoardingIDs id) override {
    // Remembers the step as well as journaling it: showing the step numbered 65 writes "show step
    // 65" and makes current 65.
    current = static_cast<int>(id);
    Write("show step " + std::to_string(current));
  }
  void HideInGameOnBoarding(InGameBoardingIDs id) override {
    // Journals only; current and playing keep their values, so a test sees hiding as an entry and
    // not as a change of state.
    Write("hide step " + std::to_string(static_cast<int>(id)));
  }
};

struct FakeAchievements : contracts::Achievements {
  bool firstUnlocked = false;
  bool isUnlocked(contracts::CustomAchievementsIDs id) override {
    // One achievement can be switched on by the test; any other id is reported as locked, whatever
    // firstUnlocked holds.
    return id == contracts::CustomAchievementsIDs::serveACustomers && firstUnlocked;
  }
};

// --- Daily quests ---------------------------------------------------------------------------

// The daily quests' manager and their screen.
struct FakeQuests : contracts::Quests, Recorder {
  // Code under test subscribes to this very object through the returned pointer, so a test can
  // raise the refresh itself with refresh.Invoke().
  engine::Event<> refresh;
  bool pending = false;
  engine::Event<>* showQuestUIOnRefresh() override { return &refresh; }
  bool isShowDailyQuestUIOnRefresh() override { return pending; }
  void set_isShowDailyQuestUIOnRefresh(bool value) override { pending = value; }

  // Set by tests alone: OnClickShowUIButton and OnBack journal the call but leave this as it was.
  // A test of an already open screen must therefore set it to true first.
  bool uiActive = false;
  bool inputEnabled = true;
  bool animationPlaying = false;
  engine::Ref<GameObject> unclaimed;
  bool isUIActive() override { return uiActive; }
  bool isInputEnabled() override { return inputEnabled; }
  bool isDailyQuestAnimationPlaying() override { return animationPlaying; }
  GameObject* go_UnClaimedQuestUI() override { return unclaimed.get(); }
  void OnBack() override { Write("quests back"); }
  void CloseUnlockedQuestUI() override { Write("close unclaimed"); }
  void SetNotificationVisibility(bool visible) override { Write("quest notification " + Flag(visible)); }
  bool ShowOnBoardingForDailyQuest() override {
    // Reports success each time, so a caller that acts on the result takes the branch for a
    // tutorial that was started.
    Write("quest onboarding");
    return true;
  }
  void OnClickShowUIButton() override { Write("open quests"); }
};

struct FakeLeaderboard : contracts::Leagues, Recorder {
  void EnableIcon() override { Write("leaderboard icon"); }
};

// --- Popups that take the back key first ------------------------------------------------------

// The partner daily challenge's views and manager.
struct FakePartner : contracts::DailyChallenge, Recorder {
  bool takesBack = false;
  bool unlocked = false;
  bool withdrawn = false;
  bool restartAsked = false;
  bool quitAsked = false;
  bool OnBack() override { return Took("partner back"); }
  // The callback is dropped and not run, so nothing that depends on the popup closing happens
  // here. FakeStreak keeps its callback for that purpose.
  void ShowPopup(contracts::DailyChallengePopup popup, std::function<void()>) override {
    Write("partner popup " + std::to_string(static_cast<int>(popup)));
  }
  bool IsUnlockConditionMet() override { return unlocked; }
  bool IsBonusKcashWithdrawn() override { return withdrawn; }
  // Plain stored flags, which let a test both arrange a request made earlier and check that one
  // was set or cleared.
  bool isRestartCalledFromPause() override { return restartAsked; }
  void set_isRestartCalledFromPause(bool value) override { restartAsked = value; }
  bool isQuitCalledFromPause() override { return quitAsked; }
  void set_isQuitCalledFromPause(bool value) override { quitAsked = value; }

 private:
  // Journals only when the key is taken. A missing entry thus means either that it was not asked
  // or that it declined.
  bool Took(const char* what) {
    if (takesBack) Write(what);
    return takesBack;
  }
};

struct FakeDiscord : contracts::Social, Recorder {
  bool takesBack = false;
  bool OnBack() override {
    if (takesBack) Write("discord back");
    return takesBack;
  }
};

struct FakeStreak : contracts::StreakEvent, Recorder {
  bool takesBack = false;
  contracts::StreakEventState state = contracts::StreakEventState::Locked;
  contracts::StreakStatus status = contracts::StreakStatus::None;
  // The callback of the latest streak popup, empty until one is shown. Nothing here runs it: a
  // test calls it to play the popup being closed, and a second popup replaces the first one's
  // callback.
  std::function<void()> done;
  bool OnBack() override {
    if (takesBack) Write("streak back");
    return takesBack;
  }
  contracts::StreakStatus streakStatus() override { return status; }
  bool IsBundleLoaded() override { return true; }
  contracts::StreakEventState currentState() override { return state; }
  void ShowPopup(contracts::StreakEventPopup popup, std::function<void()> onDone) override {
    // The popup is journaled by its enum number, so renumbering the enum changes the text that
    // tests compare with.
    Write("streak popup " + std::to_string(static_cast<int>(popup)));
    done = std::move(onDone);
  }
};

struct FakeFestival : contracts::Festival, Recorder {
  // Only answers the query. OnBack below takes the key and journals it even while this is false,
  // so the caller is expected to ask first.
  bool popupShown = false;
  bool IsPauseMenuRVFPopUpActive() override { return popupShown; }
  bool OnBack() override {
    Write("festival back");
    return true;
  }
  void OpenLevelExitScreenPopup(bool fromETBooster) override { Write("festival exit popup " + Flag(fromETBooster)); }
  void OpenRestartLevelScreenPopup() override { Write("festival restart popup"); }
};

struct FakeSettings : contracts::Settings, Recorder {
  bool open = false;
  bool enabled() override { return open; }
  // Each call is journaled, even if it does not change the value, so a repeated open shows up as
  // two entries.
  void set_enabled(bool value) override {
    open = value;
    Write("settings " + std::string(value ? "open" : "closed"));
  }
  // Leaves open unchanged; closing is seen only if the caller also goes through
  // set_enabled(false).
  void OnSettingsBack() override { Write("settings back"); }
};

// --- Chef events, kitchens, tower ---------------------------------------------------------------

template <class LinkT>
struct FakeChef : LinkT, Recorder {
  // Tells apart the events that share this template: with the label "pelbin", a quit request reads
  // "pelbin quit popup". InstallLinks sets it after Add.
  std::string label;
  bool allowsLeaving = true;
  bool present = true;
  std::optional<contracts::ChefEventPopUp> shownPopup;
  bool HasMaster() override { return present; }
  bool shoudShowPause() override { return allowsLeaving; }
  // An empty optional equals no popup value, so by default each popup is reported as not shown.
  // With a value set, only that popup answers true.
  bool IsPopUpShown(contracts::ChefEventPopUp popup) override { return shownPopup == popup; }
  void SetLevelRestartPopUp() override { Write(label + " restart popup"); }
  void SetGotoMainMenuPopUp() override { Write(label + " quit popup"); }
};

template <class LinkT>
struct FakeKitchen : LinkT, Recorder {
  // Serves the same end as the chef label: the taco kitchen's reset reads "taco kitchen reset",
  // the festival one's "festival kitchen reset".
  std::string label;
  void ResetProgress() override { Write(label + " kitchen reset"); }
};

struct FakeTower : contracts::TowerEvent, Recorder {
  bool canTrack = true;
  // Only the answer to the question: the tracking call below journals regardless, so an entry
  // written while this is false shows that the caller did not heed it.
  bool CanTrackTOFAnalytics() override { return canTrack; }
  // Fixed run and stage numbers, different from each other, so a caller that swaps the two is
  // caught in the journal text.
  int tofID() override { return 7; }
  int CurrentStageIndex() override { return 2; }
  void TrackTOFLevelAttempt(int booster, int coins, int gems, contracts::TowerAttemptResult result, int tof,
                            int replayed, int stage) override {
    // Puts all seven arguments in one entry. Booster 1, 120 coins, 0 gems, a result numbered 2,
    // run 7, not replayed (0) and stage 2 give "tower 1 120 0 result 2 run 7 replayed 0 stage 2".
    Write("tower " + std::to_string(booster) + " " + std::to_string(coins) + " " + std::to_string(gems) + " result " +
          std::to_string(static_cast<int>(result)) + " run " + std::to_string(tof) + " replayed " +
          std::to_string(replayed) + " stage " + std::to_string(stage));
  }
};

// --- Analytics and events ----------------------------------------------------------------------

struct FakeAnalytics : contracts::Analytics, Recorder {
  void SendAnalyticsEvent(contracts::AnalyticsEventName name_) override {
    const int eventName = static_cast<int>(name_);
    Write("analytics " + std::to_string(eventName));
  }
  // This call and the next leave no trace, so a test can't tell from the journal whether they were
  // made.
  void TrackEvent(const std::string&, const std::optional<CustomData>&, bool) override {}
  void SendFacebookEvents(const std::string&, const FacebookParameters&, std::optional<float>) override {}
  void SendFirebaseEvent(contracts::AnalyticsEventName name_, int, int) override {
    const int eventName = static_cast<int>(name_);
    Write("firebase " + std::to_string(eventName));
  }
  void Track_LevelComplete_Event(double coinsSourced) override {
    // The journal gets a fixed text and the amount goes to its own list, so tests compare it as a
    // number and need no formatting. Emptying the journal does not empty that list.
    Write("level complete report");
    levelCompleteCoins.push_back(coinsSourced);
  }
  std::vector<double> levelCompleteCoins;
};

// Answers from plain fields and journals nothing; by default no event is running.
struct FakeSeasonal : contracts::SeasonalEvent {
  bool running = false;
  int clicked = 0;
  bool EventParticipated() override { return false; }
  bool isSeasonalEventRunning() override { return running; }
  int IsSeasonalEventClicked() override { return clicked; }
  void RunStartCheck() override {}
};

struct FakeStars : contracts::StarCollectEvent {
  bool timer = false;
  int milestonesCollected = 0;
  bool IsStarCollectEventTimerStarted() override { return timer; }
  // Milestones count as collected up to and including the number set: with 2, milestones 1 and 2
  // are collected and 3 is not. The default 0 leaves those from 1 upwards open.
  bool MilestoneRewardCollected(int milestone) override { return milestone <= milestonesCollected; }
};

// --- The fixture ---------------------------------------------------------------------------------

// Public: the table-driven suites arrange their rows through the fixture.
class PauseTest : public testing_support::EngineTest {
 public:
  using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

  // The statics are reset on the way in as well as in TearDown, so values left by a suite without
  // this fixture can't reach the test. The network and city settings follow the reset because it
  // covers Application and Global too.
  void SetUp() override {
    EngineTest::SetUp();
    ResetStatics();
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    audio = std::make_shared<engine::NullAudioBackend>();
    // The back end is installed before the SoundManager is created and set up, and the fixture
    // keeps its own reference so that Plays can read the recorded calls.
    engine::AudioService::Install(engine(), audio);
    GameObject::Create("SoundManager")->AddComponent<SoundManager>()->SetUpDefaults();

    BuildScene();
    // Must come after BuildScene: it copies the HUD, panel and flight pointers, which would still
    // be null before.
    InstallLinks();
    Global::cityID = 3;
  }

  void TearDown() override {
    // The engine goes first, while the statics still exist for anything that touches them as it is
    // destroyed. Resetting them afterwards also clears whatever that destruction wrote.
    engine_.reset();
    ResetStatics();
    EngineTest::TearDown();
  }

  static void ResetStatics() {
    engine::PlayerPrefs::ResetForTests();
    Global::ResetForTests();
    PlayerExperience::ResetForTests();
    MenuSystem::ResetForTests();
    MainMenuState::ResetForTests();
    PauseMenuState::ResetForTests();
    SoundManager::ResetForTests();
    ::DependencyResolver::ResetForTests();
    Hub::ResetForTests();
    engine::Application::ResetForTests();
    // A test may end while paused with the scale at 0, which would leave the clock standing for
    // the next one.
    engine::Time::set_timeScale(1.0f);
  }

  static GameObject* Child(const std::string& name, GameObject* parent) {
    return GameObject::Create(name, parent->transform());
  }

  void BuildScene() {
    engine::ConstructionScope scope;
    hostObject = GameObject::Create("MenuSystem");
    host = hostObject->AddComponent<MenuSystem>();
    // The host's own start-up (first screen, sessions, analytics) is not under test.
    host->set_enabled(false);
    host->cloudObject = Child("Cloud", Child("CloudParent", hostObject));
    // Switches off the cloud's parent and not the cloud itself, so the cloud is hidden while its
    // own active flag is untouched.
    host->cloudObject->transform()->parent()->gameObject()->SetActive(false);

    ui = GameObject::Create("Canvas");
    ui->AddComponent<engine::ui::Canvas>();
    pauseParent = Child("PauseMenuParent", ui);
    pauseView = Child("PauseMenu", pauseParent);
    // The view hangs under a parent that is switched off, so it counts as shown only once entry
    // has activated the parent as well.
    pauseParent->SetActive(false);

    pause = hostObject->AddComponent<PauseMenuState>();
    pause->pauseMenu = pauseView;

    // The order is relied on: the level becomes states[0], which EnterPause uses by index, the
    // level map states[1] and the pause states[2]. Put a new screen after these.
    for (StateID id : {StateID::InGameState, StateID::LevelSelectionState}) {
      auto* screen = hostObject->AddComponent<RecordingScreen>();
      screen->stateID = id;
      screen->journal = &journal;
      host->states.push_back(screen);
    }
    host->states.push_back(pause);

    GameObject* menuObject = GameObject::Create("MainMenu");
    menu = menuObject->AddComponent<MainMenuState>();
    menu->menuHudTotalCoins = Child("Coins", menuObject)->AddComponent<engine::ui::Text>();
    menu->menuHudTotalGolds = Child("Gems", menuObject)->AddComponent<engine::ui::Text>();
    menu->notificationPopUp = Child("NotificationPopUp", menuObject);
    menu->notificationPopUp->SetActive(false);

    menuHud = Child("MenuHUD", Child("MenuHUDParent", ui));
    menuHud->transform()->parent()->gameObject()->SetActive(false);
    // Both the HUD and its parent start inactive, so a test that finds it shown knows that both
    // were switched on.
    menuHud->SetActive(false);
    questPanel = Child("DailyQuestSystemScreen", ui);
    // Starts at the order the panel is expected to return to after a pause, so a row in which it
    // is not shown still finds the resting value.
    questPanel->AddComponent<engine::ui::Canvas>()->set_sortingOrder(PauseMenuState::kQuestPanelOrder);
    questPanel->SetActive(false);
    levelHud = Child("InGameHUD", Child("InGameHUDParent", ui));
    levelView = Child("GamePlay", Child("GamePlayParent", ui));
    // Left without children on purpose; a test adds one to stand for a reward in flight.
    flights = Child("Collectables", ui);
  }

  template <class T>
  std::shared_ptr<T> Add() {
    auto link = std::make_shared<T>();
    // The constexpr test drops this line for types without a journal, such as FakeCityMap, which
    // would not compile otherwise. The address stays valid because the journal is a member of the
    // fixture.
    if constexpr (std::is_base_of_v<Recorder, T>) link->journal = &journal;
    return link;
  }
  // The interfaces are named by the caller and T is deduced. The fold registers the same object
  // once for each interface: Serve with LevelSession and LevelScreen makes two SetService calls
  // that share ownership of one FakeLevel.
  template <class... Interfaces, class T>
  void Serve(const std::shared_ptr<T>& link) {
    (engine().SetService<Interfaces>(std::static_pointer_cast<Interfaces>(link)), ...);
  }

  void InstallLinks() {
    level = Add<FakeLevel>();
    level->hud = levelHud;
    level->view = levelView;
    Serve<contracts::LevelSession, contracts::LevelScreen>(level);
    result = Add<FakeLevelResult>();
    Serve<contracts::LevelResult>(result);
    levelMap = Add<FakeLevelMap>();
    levelMap->panel = questPanel;
    Serve<contracts::LevelMapLive>(levelMap);
    level->flights = flights;
    cityMap = Add<FakeCityMap>();
    cityMap->hud = menuHud;
    Serve<contracts::CityMapLive, contracts::CityMapStatics>(cityMap);
    tutorial = Add<FakeTutorial>();
    Serve<contracts::Tutorial>(tutorial);
    achievements = Add<FakeAchievements>();
    Serve<contracts::Achievements>(achievements);
    quests = Add<FakeQuests>();
    questScreen = quests;
    Serve<contracts::Quests>(quests);
    leaderboard = Add<FakeLeaderboard>();
    Serve<contracts::Leagues>(leaderboard);
    partner = Add<FakePartner>();
    partnerManager = partner;
    Serve<contracts::DailyChallenge>(partner);
    discord = Add<FakeDiscord>();
    Serve<contracts::Social>(discord);
    streak = Add<FakeStreak>();
    Serve<contracts::StreakEvent>(streak);
    festival = Add<FakeFestival>();
    Serve<contracts::Festival>(festival);
    settings = Add<FakeSettings>();
    Serve<contracts::Settings>(settings);
    superChef = Add<FakeChef<contracts::SuperChef>>();
    superChef->label = "super-chef";
    Serve<contracts::SuperChef>(superChef);
    pelbin = Add<FakeChef<contracts::PelbinEvent>>();
    pelbin->label = "pelbin";
    Serve<contracts::PelbinEvent>(pelbin);
    taco = Add<FakeKitchen<contracts::TacoKitchen>>();
    taco->label = "taco";
    Serve<contracts::TacoKitchen>(taco);
    festivalKitchen = Add<FakeKitchen<contracts::FestivalKitchen>>();
    festivalKitchen->label = "festival";
    Serve<contracts::FestivalKitchen>(festivalKitchen);
    tower = Add<FakeTower>();
    Serve<contracts::TowerEvent>(tower);
    analytics = Add<FakeAnalytics>();
    Serve<contracts::Analytics>(analytics);
    seasonal = Add<FakeSeasonal>();
    Serve<contracts::SeasonalEvent>(seasonal);
    stars = Add<FakeStars>();
    Serve<contracts::StarCollectEvent>(stars);
  }

  // The level is playing; then the pause button switches to the pause screen.
  void EnterPause() {
    // Puts the host on the level by assignment, so no screen's OnEnter or OnExit runs for this
    // part. That also lets a test call EnterPause again after an earlier pause.
    host->currentState = host->states[0];
    host->currentStateID = StateID::InGameState;
    host->changeState(StateID::PauseMenuState, false);
    // Drops what entry itself wrote and played, so a test sees only what follows. A test about the
    // entry's own calls has to switch through the host instead.
    journal.clear();
    ClearSounds();
  }

  StateID Current() const { return host->currentStateID; }
  // Looks at the whole chain of parents, so an active object under an inactive parent counts as
  // not shown; null does too.
  static bool Shown(const engine::Ref<GameObject>& go) { return go && go->activeInHierarchy(); }
  static bool Shown(const GameObject* go) { return go && go->activeInHierarchy(); }
  // Matches a whole entry, not a part: "show step" does not find "show step 65".
  bool Journaled(const std::string& entry) const {
    return std::find(journal.begin(), journal.end(), entry) != journal.end();
  }
  // How often the effect's clip was started since the last ClearSounds.
  int Plays(SoundState state) const {
    // Counts by clip name, so two sound states that share a clip would also share their count.
    const std::string clip(SoundClipName(SoundStateInfoOf(state).slot));
    int n = 0;
    for (const auto& call : audio->calls())
      if (call.op == engine::NullAudioBackend::Op::Play && call.clip == clip) ++n;
    return n;
  }
  // Taps and refusals are separate effects, so a test can tell an accepted press from a refused
  // one by which count rises.
  int Taps() const { return Plays(SoundState::SFX_BUTTON_TAP); }
  int Refusals() const { return Plays(SoundState::SFX_BUTTON_TAP_DISABLE); }
  void ClearSounds() { audio->ClearCalls(); }
  // An effect source in the sound manager's list, as a kitchen loop leaves one.
  engine::AudioSource* ListedEffect() {
    // Each call adds another source to the list. The returned pointer lets the test read the mute
    // state after a pause.
    auto* source = GameObject::Create("Effect")->AddComponent<engine::AudioSource>();
    SoundManager::sfxSourceList.emplace_back(source);
    return source;
  }
  // The key is held for one frame and released for another, so the code under test sees the press
  // in the first, and a second call counts as a new press.
  void PressBack() {
    engine::InputFeed::KeyDown(engine::KeyCode::Escape);
    Step();
    engine::InputFeed::KeyUp(engine::KeyCode::Escape);
    Step();
  }

  Journal journal;
  std::shared_ptr<engine::NullAudioBackend> audio;
  // Plain pointers into the scene, set by BuildScene. They own nothing and must not be used once
  // TearDown has dropped the engine.
  GameObject* hostObject = nullptr;
  MenuSystem* host = nullptr;
  PauseMenuState* pause = nullptr;
  MainMenuState* menu = nullptr;
  GameObject* ui = nullptr;
  GameObject* pauseParent = nullptr;
  GameObject* pauseView = nullptr;
  GameObject* menuHud = nullptr;
  GameObject* questPanel = nullptr;
  GameObject* levelHud = nullptr;
  GameObject* levelView = nullptr;
  GameObject* flights = nullptr;

  // Shared with the engine's services, so changing a field here changes what the code under test
  // is told on its next call.
  std::shared_ptr<FakeLevel> level;
  std::shared_ptr<FakeLevelResult> result;
  std::shared_ptr<FakeLevelMap> levelMap;
  std::shared_ptr<FakeCityMap> cityMap;
  std::shared_ptr<FakeTutorial> tutorial;
  std::shared_ptr<FakeAchievements> achievements;
  std::shared_ptr<FakeQuests> quests;
  std::shared_ptr<FakeQuests> questScreen;
  std::shared_ptr<FakeLeaderboard> leaderboard;
  std::shared_ptr<FakePartner> partner;
  std::shared_ptr<FakePartner> partnerManager;
  std::shared_ptr<FakeDiscord> discord;
  std::shared_ptr<FakeStreak> streak;
  std::shared_ptr<FakeFestival> festival;
  std::shared_ptr<FakeSettings> settings;
  std::shared_ptr<FakeChef<contracts::SuperChef>> superChef;
  std::shared_ptr<FakeChef<contracts::PelbinEvent>> pelbin;
  std::shared_ptr<FakeKitchen<contracts::TacoKitchen>> taco;
  std::shared_ptr<FakeKitchen<contracts::FestivalKitchen>> festivalKitchen;
  std::shared_ptr<FakeTower> tower;
  std::shared_ptr<FakeAnalytics> analytics;
  std::shared_ptr<FakeSeasonal> seasonal;
  std::shared_ptr<FakeStars> stars;
};

}  // namespace pause_test
