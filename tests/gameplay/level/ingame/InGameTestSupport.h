/*
 * Builds a level screen that can be driven without the rest of the game and shows its effects as
 * text lines, played sounds and object states. InGameTest::SetUp clears the static state, starts
 * audio and texts on a new engine and serves the fakes as contracts; the scene comes later, on
 * BuildScene or Enter, so a test can change fakes and Global values in between. Fakes that derive
 * from Recorder hold a pointer to the fixture's one journal, which keeps calls to different fakes
 * in order. After Enter switches the host to the level, Step and PressBack run frames.
 */
#pragma once
// A street scene in miniature around the level screen: the screen host with
// the level screen and recording pause, missions and result screens on its
// object, the level's HUD, goal popup and play field as plain objects, the
// main menu's popups, a main camera, a sound manager over a recording audio
// back end, a level file in a private persistent folder, and a recording
// stand-in for every later feature the level screen calls. The stand-ins
// write their calls to one journal, in order.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuLinks.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "app/popups/PopupLinks.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundState.h"
#include "contracts/Achievements.h"
#include "contracts/Analytics.h"
#include "contracts/Appliances.h"
#include "contracts/Boosters.h"
#include "contracts/CityMapLive.h"
#include "contracts/CityMapStatics.h"
#include "contracts/Contract.h"
#include "contracts/DailyChallenge.h"
#include "contracts/ExtraTimeBooster.h"
#include "contracts/Leagues.h"
#include "contracts/LevelMapStatics.h"
#include "contracts/LevelReplay.h"
#include "contracts/LevelResult.h"
#include "contracts/Missions.h"
#include "contracts/Offers.h"
#include "contracts/Partners.h"
#include "contracts/Store.h"
#include "contracts/Tutorial.h"
#include "contracts/UpgradeCatalogue.h"
#include "contracts/events/Festival.h"
#include "contracts/events/PelbinEvent.h"
#include "contracts/events/SeasonalEvent.h"
#include "contracts/events/StreakEvent.h"
#include "contracts/events/SuperChef.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "core/crypto/CipherSettings.h"
#include "core/registry/DependencyResolver.h"
#include "core/signals/SignalManager.h"
#include "core/singletons/PlainSingleton.h"
#include "core/storage/BasicUtilities.h"
#include "core/storage/EncryptDecryptData.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/ingame/InGameState.h"
#include "gameplay/level/session/GameManager.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"
#include "ui/rewards/GenerateCollectableCoins.h"

namespace ingame_test {

using engine::GameObject;
using Journal = std::vector<std::string>;

// Frames of 1/8 s: exact in binary, so the goal waits end on known frames.
constexpr float kFrame = 0.125f;

// A screen of the host that records its OnEnter.
class RecordingScreen : public MenuState {
  TRV_COMPONENT(RecordingScreen, "RecordingScreen")
  Journal* journal = nullptr;
  // Writes, for example, "enter PauseMenuState". The name comes from stateID, so that must be set
  // before the host switches; without a journal the entry is silently skipped.
  void OnEnter() override {
    if (journal) journal->push_back("enter " + StateIDName(stateID));
  }
};

// The journal is borrowed, not owned, and Write uses it without a null check. A recording fake
// must therefore be made through InGameTest::Add, which sets the pointer.
struct Recorder {
  Journal* journal = nullptr;
  void Write(std::string s) const { journal->push_back(std::move(s)); }
};

// Spells a bool argument out inside a journal line, so "close mini store true" and "close mini
// store false" are two different entries.
inline std::string Flag(bool on) { return on ? "true" : "false"; }

// --- Tutorial ---------------------------------------------------------------------------------

struct FakeTutorial : contracts::Tutorial, Recorder {
  // Written by the test and also by the code under test through the setter, so a test can read
  // back whether the lesson was ended.
  bool playing = false;
  int current = 0;
  std::string name;
  bool skippable = false;
  // Keyed by the step's number. A step with no entry yields null, as if its object were not in the
  // scene.
  std::map<int, engine::Ref<GameObject>> steps;
  bool Exists() override { return true; }
  bool onBoardingPlaying() override { return playing; }
  void set_onBoardingPlaying(bool value) override { playing = value; }
  // A test gives the step by its catalogue name (name) or its number (current).
  InGameBoardingIDs currentBoardingID() override {
    // The name wins over the number: current counts only when Parse does not know name. A test
    // that sets current should therefore leave name alone.
    if (std::optional<InGameBoardingIDs> named = InGameBoarding::Parse(name)) return *named;
    return static_cast<InGameBoardingIDs>(current);
  }
  void DisplayInGameOnBoarding(InGameBoardingIDs id) override {
    // The step is written as its number, and current does not change: showing a step here does not
    // make it the current one.
    Write("show step " + std::to_string(static_cast<int>(id)));
  }
  bool onBoardingIsSkippable() override { return skippable; }
  void set_disableTimer(bool value) override { Write("disable timer " + Flag(value)); }
  GameObject* inGameOnBoardingObj(InGameBoardingIDs id) override {
    auto found = steps.find(static_cast<int>(id));
    return found != steps.end() ? found->second.get() : nullptr;
  }
};

// --- Screens and maps ----------------------------------------------------------------------------

struct FakeScreens : contracts::LevelResult, contracts::Achievements, Recorder {
  // Only records. No screen changes, so a test sees the level still current after the result has
  // been asked to exit.
  void ExitInGame() override { Write("result exit"); }
  void UpdateUI() override { Write("missions UpdateUI"); }
  void SetQuestUI() override { Write("missions SetQuestUI"); }
};

// One object answers both city-map contracts, so the play-button flag and the HUD are the same
// whichever contract the screen asks.
struct FakeMaps : contracts::CityMapLive, contracts::CityMapStatics, Recorder {
  // Null until ConnectObjects runs, because the fakes are created in SetUp, before there is a
  // scene.
  engine::Ref<GameObject> cityHud;
  bool playButton = false;
  void LoadNextScene(int) override {}
  void EnableOfferButton() override {}
  void CheckChallengeTrigger() override {}
  void settingChallengeUI() override {}
  GameObject* menuHUD() override { return cityHud.get(); }
  GameObject* allLevelsCompletedPopUp() override { return nullptr; }
  bool isPlayButtonClicked() override { return playButton; }
  void set_isPlayButtonClicked(bool value) override { playButton = value; }
  void set_LastPlayedCityID(int street) override { Write("last played " + std::to_string(street)); }
};
// The level map's menu HUD (its menuHUD shares the city map's name).
struct FakeLevelMapHud : contracts::LevelMapStatics {
  // Kept in a struct of its own: joined with FakeMaps, a single menuHUD override would answer for
  // both maps and the two HUDs could not be told apart.
  engine::Ref<GameObject> hud;
  void SelectLevel(int) override {}
  void EnableOfferButton() override {}
  GameObject* menuHUD() override { return hud.get(); }
  GameObject* levelSelectScreen() override { return nullptr; }
  GameObject* levelSelectChallangeScreen() override { return nullptr; }
  void set_fromLevelResultState(bool) override {}
};

// --- Popups that take the back key ------------------------------------------------------------------

struct FakeBoosters : contracts::Boosters, contracts::ExtraTimeBooster, contracts::Offers, Recorder {
  // Null stands for "no such popup". The getters pass the object on without looking at whether it
  // is active.
  engine::Ref<GameObject> boostPopup;
  engine::Ref<GameObject> extraTimePopup;
  bool ltdShown = false;
  GameObject* BoostPopUp() override { return boostPopup.get(); }
  // Records the request and leaves the object as it was, so tests look for this line and not for a
  // hidden popup. The other close calls in this struct work the same way.
  void DisableBoostPopUp() override { Write("close booster popup"); }
  GameObject* boosterMainPopUp() override { return extraTimePopup.get(); }
  void CloseExtraTimeBoosterPopUp() override { Write("close extra-time popup"); }
  bool IsLTDPopupShown() override { return ltdShown; }
  void DisableLTDPopup() override { Write("close deal"); }
};

struct FakeMiniStore : contracts::Store, Recorder {
  // Stays true after DisableMiniStore, which only writes its line; a second press would find the
  // store still shown.
  bool shown = false;
  bool MiniStoreExists() override { return true; }
  bool IsMiniStoreShown() override { return shown; }
  void DisableMiniStore(bool playSound) override { Write("close mini store " + Flag(playSound)); }
};

// The partner daily challenge: its views' back key, its live-ops record and
// its manager's partner call.
struct FakePartner : contracts::DailyChallenge, contracts::Partners, Recorder {
  // Decides the answer of OnBack. A refusal writes nothing, so a "partner back" line means the key
  // was really taken.
  bool takesBack = false;
  // Empty by default, which means there is no live-ops data; a test fills it to bring the
  // challenge to life.
  std::optional<contracts::DailyChallengeLiveOpsData> record;
  // Round trip for the initiated flag: the code under test may set it, and both it and the test
  // read the same value.
  bool started = false;
  bool inProgress = false;
  bool rewardable = true;
  bool OnBack() override {
    if (takesBack) Write("partner back");
    return takesBack;
  }
  std::optional<contracts::DailyChallengeLiveOpsData> LiveOpsData() override { return record; }
  bool isKGenAPIInitiated() override { return started; }
  void set_isKGenAPIInitiated(bool value) override { started = value; }
  bool isTransactionInProgress() override { return inProgress; }
  bool IsLevelRewardable() override { return rewardable; }
  void SaveData(bool sync) override { Write("partner save " + Flag(sync)); }
  void PerformChallenge() override { Write("partner call"); }
};

struct FakeFestivalUi : contracts::Festival, Recorder {
  // Works like the partner's flag: the line is written only when the key is taken, and the caller
  // is told so by the return value.
  bool takesBack = false;
  bool IsPauseMenuRVFPopUpActive() override { return false; }
  bool OnBack() override {
    if (takesBack) Write("festival back");
    return takesBack;
  }
  void OpenLevelExitScreenPopup(bool) override {}
  void OpenRestartLevelScreenPopup() override {}
};

// --- Chef events ------------------------------------------------------------------------------------

// The super-chef contract also carries the level HUD: the master's fake
// writes the HUD's lines as FakeChefHuds does.
template <class Contract>
struct FakeChef : Contract, Recorder {
  // Goes in front of the strike and pastry lines, so "super-chef strikes reset" and "pelbin
  // strikes reset" stay apart in the shared journal.
  std::string label;
  // True by default, so adding a chef event alone does not block the pause; a test has to switch
  // it off.
  bool allowsPause = true;
  int lives = 10;
  // Being served is what makes the event present: a test that wants no master leaves this fake
  // out.
  bool HasMaster() override { return true; }
  void UpdateTimeInHUD(const std::string& text) override {
    // Decided at compile time per contract. The super-chef version writes the HUD line and the
    // other version stays silent, so the time text gives one line at most when both events are
    // served.
    if constexpr (std::is_same_v<Contract, contracts::SuperChef>) Write("chef hud " + text);
  }
  bool shoudShowPause() override { return allowsPause; }
  void SetLevelRestartPopUp() override {}
  void SetGotoMainMenuPopUp() override {}
  int iTotalLives() override { return lives; }
  void ResetStrikeSystem() override { Write(label + " strikes reset"); }
  void set_vedazaPartyClickable(bool value) override { Write(label + " pastry clickable " + Flag(value)); }
};
using FakeSuperChef = FakeChef<contracts::SuperChef>;
using FakePelbin = FakeChef<contracts::PelbinEvent>;

// For tests about the extra-life purchase only. It reports a master and a popup, and leaves the
// other calls to the contract's defaults.
struct FakeSuperChefPopup : contracts::SuperChef {
  engine::Ref<GameObject> extraLifePopup;
  bool HasMaster() override { return true; }
  void set_tapped(bool) override {}
  GameObject* ExtraLifePurchasePopUp() override { return extraLifePopup.get(); }
};

// The super-chef link that is served by default. It does not override HasMaster, so whether an
// event is running is left to the contract's own default.
struct FakeChefHuds : contracts::SuperChef, Recorder {
  void UpdateTimeInHUD(const std::string& text) override { Write("chef hud " + text); }
};

// --- Festival, kitchens, content, events -------------------------------------------------------------

// The festival's manager and its UI answer one contract.
struct FakeFestival : FakeFestivalUi {
  // These values are plain answers for the screen's questions. None of the calls below changes
  // them, so they hold what the test set for the whole run.
  int level = 1;
  int kitchenSteps = 0;
  // LoseLifeEnergy does not lower this; it writes "festival life lost", and HasLifeEnergy keeps
  // giving the same answer.
  bool lifeLeft = true;
  bool impatientDone = false;
  bool indecisiveDone = false;
  int currentLevelNumber() override { return level; }
  int heartsCollected() override { return 0; }
  bool HasLifeEnergy() override { return lifeLeft; }
  void LoseLifeEnergy() override { Write("festival life lost"); }
  void SetUserAsParticipated() override { Write("festival participated"); }
  int CompletedKitchenOnboarding() override { return kitchenSteps; }
  bool CompletedRVFImpatientCustomerOnboarding() override { return impatientDone; }
  bool CompletedRVFIndecisiveCusomerOnboarding() override { return indecisiveDone; }
};

// Stands in for the cooking equipment of the streets. Each start call leaves one line, so a test
// can tell which machines a level switched on and in what order.
struct FakeKitchen : contracts::StreetKitchen, contracts::AutoCookers, Recorder {
  void StartPreparingMainBeverage() override { Write("main drink"); }
  void EnableDustBinCollider() override { Write("dust bin on"); }
  void DisableDustBinCollider() override { Write("dust bin off"); }
  engine::Routine PrepareAppetizerAuto() override {
    Write("appetizer auto");
    // Makes the function a coroutine although it waits for nothing. The line above it is written
    // when the body runs, which need not be the moment of the call.
    co_return;
  }
  void PlayAutoCookerFryParticle() override { Write("fry particle"); }
  void StartCandyFlossMaker() override { Write("candy floss"); }
  void StartAutomaticallyBobaSteamer() override { Write("boba steamer"); }
  // to_string gives six decimals and the first three characters are kept: 2.5 becomes "2.500000"
  // and then "2.5". A value of 10 or more would lose its decimals, as 12.5 gives "12.".
  void set_targetSausageMaker(float value) override { Write("sausage target " + std::to_string(value).substr(0, 3)); }
  void StartTacoCookers() override { Write("taco cookers"); }
  void StartBoth() override { Write("auto-cookers"); }
  void StartAnimForRoller() override { Write("roller"); }
  void StartAlpineSausage(int slot) override { Write("sausage " + std::to_string(slot)); }
};

struct FakeUpgrades : contracts::UpgradeCatalogue {
  std::map<int, int> productUnlock;     // index -> unlock level, any street
  std::map<int, int> ingredientUnlock;  // index -> unlock level
  std::map<int, int> applianceUnlock;
  // A missing index gives no value at all, which is not the same as an unlock level of 0. The
  // three lookups below share it and ignore the street.
  static std::optional<int> At(const std::map<int, int>& table, int index) {
    auto found = table.find(index);
    return found != table.end() ? std::optional<int>(found->second) : std::nullopt;
  }
  std::optional<int> productUnlockLevel(int, int index) override { return At(productUnlock, index); }
  std::optional<int> applianceUnlockLevel(int, int index) override { return At(applianceUnlock, index); }
  std::optional<int> ingredientUnlockLevel(int, int index) override { return At(ingredientUnlock, index); }
  int extraTipAmount() override { return 0; }
  void set_extraTipAmount(int) override {}
  // No bonuses, so interior upgrades add nothing to a level in these tests.
  std::vector<contracts::InteriorUpgradeBonus> InteriorUpgradeBonuses(int) override { return {}; }
};

// Six contracts in one object, so a test sets up events, leagues and replays in one place. Serve
// must list each contract by name for the screen to find it.
struct FakeEvents : contracts::SeasonalEvent,
                    contracts::LevelReplay,
                    contracts::Leagues,
                    contracts::StreakEvent,
                    contracts::Missions,
                    contracts::Analytics,
                    Recorder {
  bool participated = false;
  bool running = false;
  int clicked = 0;
  // The boundary between normal and star levels, the same for each street.
  int normalLevels = 40;
  bool leagueLevel = false;
  bool carnivalLevel = false;
  // The league's extra-time offer and its quit confirmation.
  engine::Ref<GameObject> leaguePopup;
  engine::Ref<GameObject> leagueQuitPopup;
  contracts::StreakEventState streakState = contracts::StreakEventState::Locked;
  std::map<std::string, engine::SpritePtr> eventSprites;
  bool EventParticipated() override { return participated; }
  bool isSeasonalEventRunning() override { return running; }
  int IsSeasonalEventClicked() override { return clicked; }
  void RunStartCheck() override {}
  // With the default of 40, level 40 is still a normal level and level 41 is a star level, on
  // streets up to 23 only.
  bool IsStarLevel(int street, int levelNum) override { return street <= 23 && levelNum > normalLevels; }
  // Level 41 gives star level 1. There is no check of its own, so a normal level gives 0 or less;
  // ask IsStarLevel first.
  int GetStarLevelNumber(int, int levelNum) override { return levelNum - normalLevels; }
  bool IsPlayingLeaderboardLevel() override { return leagueLevel; }
  bool IsPlayingRandomLeaderboardLevel() override { return false; }
  bool IsPlayingCarnivalLbLevel() override { return carnivalLevel; }
  void SetgoalPopupForLB() override { Write("league goal popup"); }
  void DisableLbGoalPopUp() override { Write("league goal popup off"); }
  GameObject* ExtraTimeboosterPopup() override { return leaguePopup.get(); }
  GameObject* QuitPopup() override { return leagueQuitPopup.get(); }
  void DisableExtratimeBooster() override { Write("close league offer"); }
  void DisableQuitePopup() override { Write("close league quit"); }
  bool IsBundleLoaded() override { return true; }
  contracts::StreakEventState currentState() override { return streakState; }
  // Drops the callback without calling it, so anything that waits for the popup to finish does not
  // go on.
  void ShowPopup(contracts::StreakEventPopup, std::function<void()>) override {}
  void displayProgressOnNormalLevelGoal() override { Write("streak progress"); }
  void set_missionRelatedToLevelsInPerInGameSession(bool value) override { Write("missions level " + Flag(value)); }
  engine::SpritePtr spriteDictForEvent(const std::string& name) override {
    // An unknown event name gives a null sprite, not an error.
    auto found = eventSprites.find(name);
    return found != eventSprites.end() ? found->second : nullptr;
  }
  void SendAnalyticsEvent(contracts::AnalyticsEventName name_) override {
    // The event is written as its number, so an expected line has to be built from the enum value,
    // for example with static_cast<int>.
    const int eventName = static_cast<int>(name_);
    Write("analytics " + std::to_string(eventName));
  }
};

// --- Partner daily challenge ------------------------------------------------------------------------

// --- Animators ---------------------------------------------------------------------------------------

// States by name so a test sees which trigger fired: the entry state, and one
// state reached from any state on each trigger.
inline std::shared_ptr<engine::AnimatorController> TriggerController(const std::string& entry,
                                                                     const std::vector<std::string>& triggers) {
  auto c = std::make_shared<engine::AnimatorController>();
  engine::AnimatorControllerLayer layer;
  engine::AnimatorState first;
  first.name = entry;
  // A looping clip keeps the animator in its state however many frames a test steps, so the state
  // name can be read at any later time.
  first.clip.length = 1;
  first.clip.loop = true;
  layer.states.push_back(first);
  // For each trigger the parameter, the state and the target of the transition share one name.
  // After "disable" fires, the state to expect is therefore also "disable".
  for (const std::string& trigger : triggers) {
    engine::AnimatorControllerParameter p;
    p.name = trigger;
    p.type = engine::AnimatorControllerParameterType::Trigger;
    c->parameters.push_back(p);
    engine::AnimatorState st;
    st.name = trigger;
    st.clip.length = 1;
    st.clip.loop = true;
    layer.states.push_back(st);
    engine::AnimatorTransition t;
    t.to = trigger;
    // A trigger fired again while its state is already playing does not restart that state.
    t.canTransitionToSelf = false;
    t.conditions.push_back({engine::AnimatorConditionMode::If, trigger, 0});
    layer.transitions.push_back(t);
  }
  // The layer is added only now because push_back copies it; states or transitions added to the
  // local afterwards would not reach the controller.
  c->layers.push_back(layer);
  return c;
}

// A null animator gives an empty name, so a comparison with an expected state fails cleanly
// instead of crashing.
inline std::string StateOf(engine::Animator* animator) {
  return animator ? animator->GetCurrentAnimatorStateInfo(0).name : std::string();
}

// --- The fixture ---------------------------------------------------------------------------------------

// Public: the table-driven suites arrange their rows through the fixture.
class InGameTest : public testing_support::EngineTest {
 public:
  using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

  // Also called by hand from table-driven tests, right after TearDown, so it has to leave nothing
  // from the earlier run in place.
  void SetUp() override {
    EngineTest::SetUp();
    ResetStatics();
    // A table row starts over on a fresh engine.
    hostObject = ui = cityHud = levelMapHud = flights = nullptr;
    // These pointers refer to objects of the previous engine. Enter builds a scene only while host
    // is null, so a stale host would skip the build and then be used after its engine is gone.
    collectables = nullptr;
    host = nullptr;
    screen = nullptr;
    menu = nullptr;
    goalAnimator = nullptr;
    camera = nullptr;
    others.clear();
    journal.clear();
    using Corvane::Framework::Cryptography::CipherSettings;
    CipherSettings::SetForTests({"InGameTestPassword#1", "Salt123456", "IvIvIvIvIvIvIvIv"});
    // The folder belongs to the fixture object, not to this set-up, so it is the same one for all
    // rows of a table.
    engine::Paths::set_persistentDataPath(data_.path());
    engine::Screen::ResetForTests();
    engine::Screen::SetSize(1280, 720);
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // A new back end each time, so the counts of Plays and Taps start at zero. The fixture keeps a
    // share of it to read the recorded calls.
    audio = std::make_shared<engine::NullAudioBackend>();
    engine::AudioService::Install(engine(), audio);
    GameObject::Create("SoundManager")->AddComponent<SoundManager>()->SetUpDefaults();
    // A failed load leaves SetUp here, before any link is served.
    ASSERT_TRUE(
        Localization::LoadCsv("KEY,English,Arabic\nlevel,Level,المستوى\ntutorial,Tutorial,تعليمي\n"
                              "superChefEarnLikesDecs,Earn likes. You have [X] lives,اكسب الإعجابات [X]\n"));
    // The default level is street 3, level 2. A test that wants another must set it after SetUp,
    // since ResetStatics clears Global.
    Global::cityID = 3;
    Global::levelNumber = 2;
    // A player past the first kitchen tutorial, unless a test says otherwise.
    Global::set_isPastaOnBoardingDone(true);
    // Comes after the journal is cleared and the engine is new: services belong to one engine and
    // have to be served again for each.
    InstallLinks();
  }

  void TearDown() override {
    // The engine goes before the statics are reset, so whatever components write to static state
    // while they are destroyed is wiped as well.
    engine_.reset();
    ResetStatics();
    engine::Paths::ResetForTests();
    EngineTest::TearDown();
  }

  // Runs on both sides of a test: before, so that nothing left by another suite gets in, and
  // after, so that this one leaves nothing behind. A new static that the level screen uses belongs
  // in this list.
  static void ResetStatics() {
    engine::PlayerPrefs::ResetForTests();
    Global::ResetForTests();
    LevelData::ResetForTests();
    MenuSystem::ResetForTests();
    MainMenuState::ResetForTests();
    InGameState::ResetForTests();
    GenerateCollectableCoins::ResetForTests();
    GameManager::ResetForTests();
    CustomerHandler::ResetForTests();
    SoundManager::ResetForTests();
    Localization::ResetForTests();
    ::DependencyResolver::ResetForTests();
    Hub::ResetForTests();
    engine::MethodRegistry::ResetForTests();
    engine::Application::ResetForTests();
    Utilities::BasicUtilities::ResetForTests();
    EncryptDecryptData::ResetForTests();
    Corvane::Framework::Cryptography::CipherSettings::ResetForTests();
    // Several rows stop the clock with a time scale of 0; without this the next test would run its
    // frames on a stopped clock.
    engine::Time::set_timeScale(1.0f);
  }

  // The parent must not be null, as its transform is read at once.
  static GameObject* Child(const std::string& name, GameObject* parent) {
    return GameObject::Create(name, parent->transform());
  }
  static engine::ui::Text* Label(const std::string& name, GameObject* parent) {
    return Child(name, parent)->AddComponent<engine::ui::Text>();
  }
  // A view under a parent of its own ("<name>Parent").
  static GameObject* WithParent(const std::string& name, GameObject* root) {
    // WithParent("GamePlay", ui) gives the object GamePlay inside GamePlayParent and returns the
    // inner one. The inner object is visible only while both are active.
    return Child(name, Child(name + "Parent", root));
  }

  // The level's file: level key "Level<n>" of the city level data, with the
  // level's customers, seconds and one-star target.
  void WriteLevel(int street, int level, int customers, int seconds, int target) {
    // The number runs across streets: if the table held 40 for street 3, level 2 there would be 2
    // + 3 * 40 = 122, stored under "Level122".
    const int n = level + street * Global::totalLevelsPerCity[static_cast<size_t>(street)];
    std::string object = "{\"ReferenceLevel\":1,\"SIZE\":" + std::to_string(customers) +
                         ",\"TARGET\":" + std::to_string(target) + ",\"TIME\":" + std::to_string(seconds);
    // Keys count from 1 while the first number counts from 0: customer 1 is "0,1,30,5,0" and
    // customer 2 is "1,1,30,10,0". With no customers the object simply has no such keys.
    for (int i = 1; i <= customers; ++i)
      object +=
          ",\"C" + std::to_string(i) + "\":\"" + std::to_string(i - 1) + ",1,30," + std::to_string(5 * i) + ",0\"";
    object += "}";
    // The text written holds this one level and no other. The path depends on the persistent
    // folder, so this works only after SetUp.
    Utilities::BasicUtilities::WriteFile("LevelData/CityLevelData",
                                         "{\"Level" + std::to_string(n) + "\":[" + object + "]}", true);
  }

  // The scene: built in one construction scope, so the level screen wakes with
  // its fields set, as a loaded scene's components do.
  void BuildScene() {
    // Lives until the end of the function, so code further down must not count on a component
    // having woken yet.
    engine::ConstructionScope scope;
    hostObject = GameObject::Create("MenuSystem");
    host = hostObject->AddComponent<MenuSystem>();
    // The host's own start-up (first screen, sessions, analytics) is not under test.
    host->set_enabled(false);
    host->cloudObject = Child("Cloud", Child("CloudParent", hostObject));

    ui = GameObject::Create("Canvas");
    ui->AddComponent<engine::ui::Canvas>();

    screen = hostObject->AddComponent<InGameState>();
    // Needs both screen and ui, and creates flights, so it has to stand between their creation and
    // the collectables block.
    BuildLevelObjects();
    // The scene's reward flights spawner, whose parent the screen shows again.
    collectables = GameObject::Create("GenerateCollectableCoins")->AddComponent<GenerateCollectableCoins>();
    collectables->parentObj = flights->transform();
    // The order is part of the fixture: others[0] is the pause, others[1] the missions and
    // others[2] the level selection, and tests use these indexes.
    for (StateID id : {StateID::PauseMenuState, StateID::AchievementState, StateID::LevelSelectionState}) {
      auto* other = hostObject->AddComponent<RecordingScreen>();
      other->stateID = id;
      other->journal = &journal;
      others.push_back(other);
    }
    // The host knows these four screens only. A test that leads to another state has to add a
    // screen for it first.
    host->states = {screen};
    for (auto* other : others) host->states.emplace_back(other);

    GameObject* menuObject = GameObject::Create("MainMenu");
    menu = menuObject->AddComponent<MainMenuState>();
    menu->menuHudTotalCoins = Label("Coins", menuObject);
    menu->menuHudTotalGolds = Label("Gems", menuObject);
    menu->notificationPopUp = Child("NotificationPopUp", menuObject);
    menu->notificationPopUp->SetActive(false);
    menu->textPopUp = Child("TextPopUp", menuObject);
    // Placed inside the popup, so hiding the popup hides the text too, while the text itself can
    // still be read by a test.
    menu->popupText = Label("Text", menu->textPopUp.get());
    menu->textPopUp->SetActive(false);

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->set_tag("MainCamera");
    camera = cameraObject->AddComponent<engine::Camera>();
    // A known starting size, so a test can compare the camera with kSceneCameraSize before and
    // after the level changes it.
    camera->orthographicSize = kSceneCameraSize;
  }

  void BuildLevelObjects() {
    // screen must already exist; BuildScene adds the component just before this call.
    InGameState& s = *screen;
    s.gamePlay = WithParent("GamePlay", ui);
    s.inGameHUD = WithParent("InGameHUD", ui);
    s.inGameGameplayHUD = WithParent("InGameGameplayHUD", s.inGameHUD.get());
    s.superChefInGameHUD = WithParent("SuperChefInGameHUD", s.inGameHUD.get());
    s.SuperChefNoBurnIndicatorIMG = Child("NoBurn", s.superChefInGameHUD.get())->AddComponent<engine::ui::Image>();
    s.SuperChefNoBurnOnIndicator = engine::Sprite::Placeholder("sprite1");
    s.SuperChefNoBurnOffIndicator = engine::Sprite::Placeholder("sprite2");
    // Both the view and its parent start hidden, so a test that finds a HUD shown knows that both
    // were switched on. gamePlay is not in this list and keeps the state it was created in.
    for (auto* hud : {s.inGameHUD.get(), s.inGameGameplayHUD.get(), s.superChefInGameHUD.get()}) {
      hud->SetActive(false);
      hud->parentObject()->SetActive(false);
    }

    GameObject* stars = Child("StarHUD", s.inGameGameplayHUD.get());
    s.StarHUD = stars;
    for (int i = 0; i < 3; ++i) Child("Star" + std::to_string(i), stars);
    s.TicketHUD = Child("TicketHUD", s.inGameGameplayHUD.get());
    GameObject* ticket = Child("Ticket", s.TicketHUD.get());
    // Hides the grey and the gold picture together through their shared parent, whatever their own
    // flags are.
    ticket->SetActive(false);
    s.goldTicketDisable = Child("GreyTicket", ticket);
    s.goldTicketDisable->AddComponent<engine::ui::Image>();
    s.goldTicketEnable = Child("GoldTicket", ticket);
    s.goldTicketEnable->AddComponent<engine::ui::Image>();

    s.pauseBtn = Child("PauseButton", s.inGameHUD.get());
    // Starts without interaction, so a button found interactable later was enabled after the scene
    // was built.
    s.pauseBtn->AddComponent<engine::ui::Button>()->set_interactable(false);
    s.missionButton = Child("MissionButton", s.inGameHUD.get());
    Child("Button", s.missionButton.get())->AddComponent<engine::ui::Button>()->set_interactable(false);
    s.refillSpecialItem2 = Child("RefillPlus", s.inGameHUD.get());
    s.refillSpecialItem2->SetActive(false);
    s.refillPopup = Child("RefillPopup", ui);
    s.refillPopup->SetActive(false);

    s.bgOverlay = Child("BgOverlay", ui);
    s.bgOverlay->SetActive(false);
    s.levelGoalDisplay = Child("LevelGoalDisplay", ui);
    goalAnimator = s.levelGoalDisplay->AddComponent<engine::Animator>();
    // StateOf(goalAnimator) gives "Shown" at first and "disable" once that trigger has fired,
    // which shows that the popup was told to close.
    goalAnimator->set_runtimeAnimatorController(TriggerController("Shown", {"disable"}));
    s.levelGoalDisplay->SetActive(false);
    s.levelNoText = Label("LevelNo", s.levelGoalDisplay.get());
    s.levelNoText->set_alignment(engine::ui::TextAnchor::MiddleLeft);
    s.levelGoalText = Label("LevelGoal", s.levelGoalDisplay.get());
    // Sits under the goal text itself, not beside it, and starts hidden.
    Child("DemoGoal", s.levelGoalText->gameObject())->SetActive(false);
    s.normalGoalCoinObj = Child("NormalGoal", s.levelGoalDisplay.get());
    s.superChefGoalObj = Child("SuperChefGoal", s.levelGoalDisplay.get());
    Label("Text", s.superChefGoalObj.get());
    s.superChefGoalObj->SetActive(false);
    s.coinImgFromLevelGoal = Child("GoalCoin", s.levelGoalDisplay.get());
    s.targetObjFromLevelGoal = Child("GoalTarget", s.levelGoalDisplay.get());
    s.targetObjFromLevelGoal->AddComponent<engine::ui::RectTransform>();
    GameObject* girl = Child("PizzaGirl", s.levelGoalDisplay.get());
    s.levelGoalPizzaGirl = girl->AddComponent<engine::Animator>();
    s.levelGoalPizzaGirl->set_runtimeAnimatorController(TriggerController("Idle", {"IsCelebrate"}));
    s.levelGoalPelbinObj = Child("PelbinGoal", ui);
    s.levelGoalPelbinObj->SetActive(false);
    s.pelbinLevelNoText = Label("PelbinLevelNo", s.levelGoalPelbinObj.get());
    s.pelbinLevelGoalText = Label("PelbinGoal", s.levelGoalPelbinObj.get());
    s.totalCustomerRemainingLabel = Label("CustomersLeft", s.inGameGameplayHUD.get());
    s.remainingTimeLabel = Label("TimeLeft", s.inGameGameplayHUD.get());
    // A marker text: as long as the label still reads "scene", nothing has written the remaining
    // time into it.
    s.remainingTimeLabel->set_text("scene");

    // Plain objects without the components their names suggest. A test that needs a running
    // session adds a GameManager itself.
    s.gameManager = Child("GameManager", ui);
    s.customerHandler = Child("CustomerHandler", ui);

    cityHud = WithParent("CityMenuHUD", ui);
    levelMapHud = WithParent("LevelMenuHUD", ui);
    Child("First", levelMapHud)->SetActive(false);
    // Both map HUDs start hidden together with their parents, so the level is entered with no map
    // on view.
    for (auto* hud : {cityHud, levelMapHud}) {
      hud->SetActive(false);
      hud->parentObject()->SetActive(false);
    }
    // Starts hidden with one coin inside. The collectables spawner gets its transform as parent,
    // and a test can check whether the screen shows it again.
    flights = Child("Collectables", ui);
    Child("Coin", flights);
    flights->SetActive(false);
  }

  // Makes a fake and, if it records, ties it to the fixture's journal. The constexpr test is
  // needed because fakes such as FakeUpgrades have no journal member and would not compile
  // otherwise.
  template <class T>
  std::shared_ptr<T> Add() {
    auto link = std::make_shared<T>();
    if constexpr (std::is_base_of_v<Recorder, T>) link->journal = &journal;
    return link;
  }
  // Registers one object under each listed contract: Serve<contracts::Boosters,
  // contracts::ExtraTimeBooster, contracts::Offers>(boosters) makes three SetService calls. A
  // contract left out of the list is not served, even if the fake implements it.
  template <class... Interfaces, class T>
  void Serve(const std::shared_ptr<T>& link) {
    (engine().SetService<Interfaces>(std::static_pointer_cast<Interfaces>(link)), ...);
  }

  void InstallLinks() {
    tutorial = Add<FakeTutorial>();
    Serve<contracts::Tutorial>(tutorial);
    screens = Add<FakeScreens>();
    Serve<contracts::LevelResult, contracts::Achievements>(screens);
    maps = Add<FakeMaps>();
    Serve<contracts::CityMapLive, contracts::CityMapStatics>(maps);
    levelMap = Add<FakeLevelMapHud>();
    Serve<contracts::LevelMapStatics>(levelMap);
    boosters = Add<FakeBoosters>();
    Serve<contracts::Boosters, contracts::ExtraTimeBooster, contracts::Offers>(boosters);
    miniStore = Add<FakeMiniStore>();
    Serve<contracts::Store>(miniStore);
    partnerViews = Add<FakePartner>();
    Serve<contracts::DailyChallenge, contracts::Partners>(partnerViews);
    festival = Add<FakeFestival>();
    // Two names for one object: a flag set through festivalUi is the one the served festival
    // contract reads.
    festivalUi = festival;
    Serve<contracts::Festival>(festival);
    kitchen = Add<FakeKitchen>();
    Serve<contracts::StreetKitchen, contracts::AutoCookers>(kitchen);
    upgrades = Add<FakeUpgrades>();
    Serve<contracts::UpgradeCatalogue>(upgrades);
    events = Add<FakeEvents>();
    Serve<contracts::SeasonalEvent, contracts::LevelReplay, contracts::Leagues, contracts::StreakEvent,
          contracts::Missions, contracts::Analytics>(events);
    chefHuds = Add<FakeChefHuds>();
    Serve<contracts::SuperChef>(chefHuds);
  }

  // The chef events' masters are in the scene only where a test puts them.
  void AddSuperChef() {
    // Takes the super-chef contract over from chefHuds, so from here on the HUD lines come from
    // this fake, with the same wording.
    superChef = Add<FakeSuperChef>();
    superChef->label = "super-chef";
    Serve<contracts::SuperChef>(superChef);
  }
  void AddPelbin() {
    pelbin = Add<FakePelbin>();
    // Set before the link is served, so no line can be written without its label.
    pelbin->label = "pelbin";
    Serve<contracts::PelbinEvent>(pelbin);
  }

  // Gives row lambdas, which get only a reference to the fixture, a way to change services in the
  // middle of a table.
  engine::Engine& Engine() { return engine(); }

  void ConnectObjects() {
    // The map fakes exist from SetUp on but their HUDs only from BuildScene on; this joins them
    // and has to run before the screen is entered.
    maps->cityHud = cityHud;
    levelMap->hud = levelMapHud;
  }

  // The scene loads and the host switches to the level screen.
  void Enter() {
    // Lets a test build the scene first, change some of it and then enter, without the changes
    // being lost to a second build.
    if (!host) BuildScene();
    ConnectObjects();
    host->changeState(StateID::InGameState, false);
  }
  // Enter, then the first frame: the level preparation.
  void EnterAndStart() {
    Enter();
    // A single frame is enough for the component's start. Tests that call Enter alone see the
    // screen entered but not yet prepared.
    Step(1, kFrame);
  }

  // Reads the host directly, so it is valid only after BuildScene or Enter.
  StateID Current() const { return host->currentStateID; }
  // Asks for visibility in the whole hierarchy: an active object under a hidden parent counts as
  // not shown, and so does a null reference.
  static bool Shown(const engine::Ref<GameObject>& go) { return go && go->activeInHierarchy(); }
  static bool Shown(const GameObject* go) { return go && go->activeInHierarchy(); }
  // Matches a whole line, not a part of one: "close mini store" does not find "close mini store
  // true".
  bool Journaled(const std::string& entry) const {
    return std::find(journal.begin(), journal.end(), entry) != journal.end();
  }
  int Count(const std::string& entry) const {
    return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
  }
  int Plays(SoundState state) const {
    // Goes from the sound state to its slot and from there to the clip name, so two states that
    // share a slot are counted together.
    const std::string clip(SoundClipName(SoundStateInfoOf(state).slot));
    int n = 0;
    // Counts from SetUp onward. Clearing the journal does not clear these calls, so a sound played
    // while entering the level is included.
    for (const auto& call : audio->calls())
      if (call.op == engine::NullAudioBackend::Op::Play && call.clip == clip) ++n;
    return n;
  }
  int Taps() const { return Plays(SoundState::SFX_BUTTON_TAP); }
  void PressBack() {
    engine::InputFeed::KeyDown(engine::KeyCode::Escape);
    // The key is held for one whole frame so that the screen's update can see it go down; the
    // release gets a frame of its own, so the next call is a new press.
    Step(1, kFrame);
    engine::InputFeed::KeyUp(engine::KeyCode::Escape);
    Step(1, kFrame);
  }

  static constexpr float kSceneCameraSize = 4.0f;

  // Recording fakes and screens hold its address. Clear it between phases of a test, and keep it a
  // member that lives as long as they do.
  Journal journal;
  std::shared_ptr<engine::NullAudioBackend> audio;
  // The engine owns the scene objects behind these raw pointers. They are null before BuildScene
  // and must not be used after TearDown until a new scene is built.
  GameObject* hostObject = nullptr;
  MenuSystem* host = nullptr;
  InGameState* screen = nullptr;
  std::vector<RecordingScreen*> others;
  MainMenuState* menu = nullptr;
  GameObject* ui = nullptr;
  GameObject* cityHud = nullptr;
  GameObject* levelMapHud = nullptr;
  GameObject* flights = nullptr;
  engine::Animator* goalAnimator = nullptr;
  engine::Camera* camera = nullptr;

  std::shared_ptr<FakeTutorial> tutorial;
  std::shared_ptr<FakeScreens> screens;
  std::shared_ptr<FakeMaps> maps;
  std::shared_ptr<FakeLevelMapHud> levelMap;
  engine::Ref<GenerateCollectableCoins> collectables;
  std::shared_ptr<FakeBoosters> boosters;
  std::shared_ptr<FakeMiniStore> miniStore;
  std::shared_ptr<FakePartner> partnerViews;
  std::shared_ptr<FakeFestivalUi> festivalUi;
  std::shared_ptr<FakeFestival> festival;
  std::shared_ptr<FakeKitchen> kitchen;
  std::shared_ptr<FakeUpgrades> upgrades;
  std::shared_ptr<FakeEvents> events;
  std::shared_ptr<FakeChefHuds> chefHuds;
  // Null until AddSuperChef, and SetUp does not clear it. A table row has to call AddSuperChef
  // itself; otherwise it would change an earlier row's fake, which the new engine does not serve.
  // The same goes for pelbin.
  std::shared_ptr<FakeSuperChef> superChef;
  std::shared_ptr<FakePelbin> pelbin;

 private:
  testing_support::TempFolder data_{"ingame-data"};
};

}  // namespace ingame_test
