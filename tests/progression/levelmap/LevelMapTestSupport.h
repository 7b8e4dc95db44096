/*
 * Builds a small level map scene in memory, lets a test drive it frame by frame and reads back
 * what happened. SetUp clears the game's statics and registers fakes as engine services; Build
 * creates the host, the map and its row and runs one frame; Enter picks the street and switches
 * the host to the map. The map reaches the fakes through their contracts, and tests then inspect
 * the recorded calls, the objects' active flags and sprites, or the played clips. What the map
 * reads on entering must be set before Enter. Statics outlive an engine, so they are cleared
 * before and after a test.
 */
#pragma once
// The level map on a screen host over a manual clock and a recording audio
// back end, with a small row made of named objects (each level's place with
// its tagged button, star frames, won stars and truck; the glow, the smoke
// and the teleport puff) and recording stand-ins for the features it calls:
// the tutorial, the leagues, the partner daily challenge, the other
// services, analytics and the seasonal event.
// The host's first screen is a recording main menu; "City1" and "MainMenu"
// are registered as stand-in scenes so a transition can be followed.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundState.h"
#include "app/splash/ServerDataHandler.h"
#include "contracts/Ads.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/DailyChallenge.h"
#include "contracts/Leagues.h"
#include "contracts/LevelReplay.h"
#include "contracts/Offers.h"
#include "contracts/Quests.h"
#include "contracts/Tutorial.h"
#include "contracts/events/SeasonalEvent.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/ingame/InGameState.h"
#include "gameplay/level/session/GameManager.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/levelmap/LevelMapAutoScrollHandler.h"
#include "progression/levelmap/LevelSelection.h"
#include "state/experience/PlayerExperience.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace levelmap_test {

using engine::GameObject;
namespace ui = engine::ui;

// The host's main menu: a screen that records its entries.
class MenuScreen : public MenuState {
  TRV_COMPONENT(MenuScreen, "LevelMapTests.MenuScreen")
  int entered = 0;
  // Counts the entry and does nothing else; the base class's OnEnter is not called.
  void OnEnter() override { ++entered; }
};

struct FakeTutorial : contracts::Tutorial {
  bool Exists() override { return true; }
  bool playing = false;
  // Kept as a plain number and cast at the contract's edge, so a test can set a step by number,
  // such as 40, without naming an enumerator.
  int step = 0;
  std::vector<int> hidden;
  std::vector<int> shown;
  std::vector<int> objectsShown;
  bool onBoardingPlaying() override { return playing; }
  void set_onBoardingPlaying(bool value) override { playing = value; }
  InGameBoardingIDs currentBoardingID() override { return static_cast<InGameBoardingIDs>(step); }
  // The current step ends on a tap anywhere (else it waits for a tap on its target).
  bool endsOnAnyTap = true;
  bool currentStepEndsOnAnyTap() override { return endsOnAnyTap; }
  void set_currentBoardingID(InGameBoardingIDs id) override { step = static_cast<int>(id); }
  // The steps whose objects the scene has; a shown step's object shows.
  std::vector<int> built;
  // The step is recorded and becomes the current one in either case, but its object shows only if
  // the test listed the id in built. With built empty, IsStepObjectShown stays false for a step
  // that was just displayed. The playing flag is left alone.
  void DisplayInGameOnBoarding(InGameBoardingIDs step_) override {
    const int id = static_cast<int>(step_);
    shown.push_back(id);
    step = id;
    if (std::count(built.begin(), built.end(), id) > 0) objectsShown.push_back(id);
  }
  // Records the request without touching playing or objectsShown. A test that sees playing turn
  // false therefore knows the map cleared it through set_onBoardingPlaying.
  void HideInGameOnBoarding(InGameBoardingIDs step_) override {
    const int id = static_cast<int>(step_);
    hidden.push_back(id);
  }
  bool IsStepObjectShown(InGameBoardingIDs id) override {
    return std::count(objectsShown.begin(), objectsShown.end(), static_cast<int>(id)) > 0;
  }
};

// The leagues and the level replay as the map sees them.
struct FakeLeagues : contracts::Leagues, contracts::LevelReplay {
  std::optional<int> leagueLevel;
  // No street has the number -1, so LeagueLevelFor answers with nothing until a test sets both the
  // street and the level.
  int leagueStreet = -1;
  std::vector<int> selected;
  bool handOver = false;
  int handedOver = 0;
  engine::Event<> playTapped;
  engine::Event<> ended;
  engine::Event<> postcard;
  GameObject* icon = nullptr;
  int starLevel = -1;
  std::vector<engine::Transform*> starAnimationsFrom;

  std::optional<int> LeagueLevelFor(int street) override { return street == leagueStreet ? leagueLevel : std::nullopt; }
  // Keeps the zero-based index as received, in order: a tap on the twelfth level leaves 11 here.
  // An empty list means the leagues were not told.
  void SetSelectedLeaderboardLevel(int levelIndex) override { selected.push_back(levelIndex); }
  void EnableIcon() override {}
  void SetLevel() override {}
  void ShowAutoEntryPopup() override {}
  // Hands out the address of a member event, so the fake keeps ownership and has to outlive
  // whoever subscribes; the fixture's shared pointer sees to that.
  engine::Event<>* LLPlayButtonTapped() override { return &playTapped; }
  engine::Event<>* LeaderboardEnded() override { return &ended; }
  GameObject* FindLeaderboardIcon() override { return icon; }
  int StarAnimationLevel(GameObject*) override { return starLevel; }
  // Keeps just the transform the animation starts from; the icon and the number passed with it are
  // dropped.
  void EnableStarAnimation(GameObject*, engine::Transform* from, float) override { starAnimationsFrom.push_back(from); }
  bool IsStarLevelHandOverDue(int) override { return handOver; }
  // Counts the hand-over but leaves handOver as it is, so it remains due until the test lowers it.
  void OnLevelSelectionLoaded() override { ++handedOver; }
  int starScroll = -1;
  int StarLevelScrollIndex(int) override { return starScroll; }
  engine::Event<>* postCardCollected() override { return &postcard; }
};

struct FakeDailyChallenge : contracts::DailyChallenge {
  bool locked = false;
  bool started = false;
  int eligibilityRequests = 0;
  bool HasLockedLevels() override { return locked; }
  bool isKGenAPIInitiated() override { return started; }
  // Counts requests without setting started, so a map that asks again on a later entry shows up as
  // a higher count.
  void CheckEligibility() override { ++eligibilityRequests; }
  void HideLevelCallout(engine::Transform*) override {}
  std::vector<engine::Transform*> calloutsShown;
  void ShowLevelCallout(engine::Transform* holder) override { calloutsShown.push_back(holder); }
  // There is no event to offer, so code that subscribes through this contract has to check for
  // null first.
  engine::Event<bool>* OnEligibityCallbackReceived() override { return nullptr; }
};

struct FakeAnalytics : contracts::Analytics {
  std::vector<int> events;
  int levelAttempts = 0;
  void SendAnalyticsEvent(contracts::AnalyticsEventName name_) override {
    const int eventName = static_cast<int>(name_);
    events.push_back(eventName);
  }
  // Both records grow together: levelAttempts says how many attempts were reported, and
  // attemptCoins holds the amount given with each, in the same order.
  void Track_LevelAttempt_Event(double coinsSourced) override {
    ++levelAttempts;
    attemptCoins.push_back(coinsSourced);
  }
  std::vector<double> attemptCoins;
};

struct FakeSeasonal : contracts::SeasonalEvent {
  // Off by default, so tests start without the seasonal track. Those that want it set running to
  // true and clicked to 1.
  bool running = false;
  int clicked = 0;
  bool EventParticipated() override { return false; }
  bool isSeasonalEventRunning() override { return running; }
  int IsSeasonalEventClicked() override { return clicked; }
  void RunStartCheck() override {}
};

// The quests panel, the offers, the ads and the achievements as the map's
// prompts and back key see them; each records what the map asks of it.
struct FakeQuests : contracts::Quests {
  std::vector<std::string> calls;
  bool panel = true;
  bool panelOpen = false;
  bool eligible = false;
  // Looks for an exact match of the whole string and tells neither how often nor in which order
  // calls came; for that a test reads calls itself.
  bool Called(const std::string& call) const { return std::count(calls.begin(), calls.end(), call) > 0; }
  bool HasQuestPanel() override { return panel; }
  bool isUIActive() override { return panelOpen; }
  bool isEligibleForQuest() override { return eligible; }
  // Records the question and answers false, so the caller carries on as if no onboarding step had
  // been shown.
  bool ShowOnBoardingForDailyQuest() override {
    calls.push_back("ShowOnBoardingForDailyQuest");
    return false;
  }
  void OnClickShowUIButton() override { calls.push_back("OnClickShowUIButton"); }
  void set_isShowDailyQuestUIOnRefresh(bool value) override {
    // The value becomes part of the entry, for example "set_isShowDailyQuestUIOnRefresh 1", so a
    // search with Called must include the digit.
    calls.push_back(std::string("set_isShowDailyQuestUIOnRefresh ") + (value ? "1" : "0"));
  }
  void OnBack() override { calls.push_back("OnBack"); }
};

struct FakeOffers : contracts::Offers {
  std::vector<std::string> calls;
  bool starterPackTakesBack = false;
  bool piggyInfoShown = false;
  bool thanksgivingShown = false;
  // Both times are empty until set, which stands for a converter timer that was never started.
  std::optional<std::int64_t> busSent, busEnds;
  bool seenBanner = false;
  bool Called(const std::string& call) const { return std::count(calls.begin(), calls.end(), call) > 0; }
  // The call is recorded whatever the answer; returning true means the popup used up the back
  // press and the map must stay.
  bool StarterPackOnBack() override {
    calls.push_back("StarterPackOnBack");
    return starterPackTakesBack;
  }
  bool IsPiggyBankInfoPopUpShown() override { return piggyInfoShown; }
  // Clears the shown flag as a real close would, so the next back press no longer finds this popup
  // in its way.
  void ClosePiggyBankInfoPopUp() override {
    calls.push_back("ClosePiggyBankInfoPopUp");
    piggyInfoShown = false;
  }
  bool IsThanksGivingPopUpShown() override { return thanksgivingShown; }
  void DisableThanksGivingPopUp() override {
    calls.push_back("DisableThanksGivingPopUp");
    thanksgivingShown = false;
  }
  void CheckPersistentOfferTrigger(float) override { calls.push_back("CheckPersistentOfferTrigger"); }
  void StartRollingOffersProcess() override { calls.push_back("StartRollingOffersProcess"); }
  std::optional<std::int64_t> ConverterTimerStaredTime() override { return busSent; }
  std::optional<std::int64_t> ConverterTimerEndTime() override { return busEnds; }
  bool SeenBanner() override { return seenBanner; }
  void set_SeenBanner(bool value) override { seenBanner = value; }
};

struct FakeAds : contracts::Ads {
  bool customised = false;
  bool customisedSays = false;
  bool ready = true;
  bool plays = true;
  std::vector<std::string> shownOn;
  bool IsCustomizedInterstitialEnabled() override { return customised; }
  bool ShallDisplayInterstitial() override { return customisedSays; }
  bool IsInterstitialAdReady(const std::string&) override { return ready; }
  // The placement is stored even when plays is false, so shownOn lists the ads that were asked
  // for, not those that ran.
  bool ShowInterstitialAd(const std::string& placement) override {
    shownOn.push_back(placement);
    return plays;
  }
};

// The objects of one level's place.
struct PlaceObjects {
  // These pointers do not own anything: the objects belong to the scene, and the pointers are
  // stale once it is unloaded or the engine is gone.
  GameObject* place = nullptr;
  GameObject* button = nullptr;
  GameObject* frames = nullptr;
  std::vector<GameObject*> stars;
  GameObject* truck = nullptr;
};

// Members are public so that table cases (lambdas taking the fixture) can arrange them.
class LevelMapTest : public testing_support::EngineTest {
 public:
  // As long as the 40 slots that SaveStars reserves for a street, so a default row has a place for
  // each slot.
  static constexpr int kPlaces = 40;
  using EngineTest::engine;

  void SetUp() override {
    EngineTest::SetUp();
    ResetAll();
    audio = std::make_shared<engine::NullAudioBackend>();
    engine::AudioService::Install(engine(), audio);
    // Must come after ResetAll, which resets Application as well. A reachable network is the
    // default here because an event level tapped offline brings up a notice instead of starting.
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    engine::SceneManager::RegisterScene("City1", [] { GameObject::Create("StreetStandIn"); });
    engine::SceneManager::RegisterScene("MainMenu", [] { GameObject::Create("MenuStandIn"); });
    tutorial = Provide<contracts::Tutorial>(std::make_shared<FakeTutorial>());
    leagues = Provide<contracts::Leagues>(std::make_shared<FakeLeagues>());
    // The same fake serves two contracts, so what the map does through LevelReplay and through
    // Leagues lands in one set of records.
    engine().SetService<contracts::LevelReplay>(leagues);
    daily = Provide<contracts::DailyChallenge>(std::make_shared<FakeDailyChallenge>());
    analytics = std::make_shared<FakeAnalytics>();
    engine().SetService<contracts::Analytics>(analytics);
    // The quests, offers and ads fakes are not registered here; a test that needs one provides it,
    // and the others run the map without those services.
    seasonal = Provide<contracts::SeasonalEvent>(std::make_shared<FakeSeasonal>());
  }
  void TearDown() override {
    // The engine goes first, while the fixture still holds the fakes and the statics are intact,
    // so components destroyed with it can still reach events they subscribed to.
    engine_.reset();
    ResetAll();
    EngineTest::TearDown();
  }

  // Static because it works on nothing but global state. A new static that the map reads or writes
  // needs a line here, or its value leaks from one test into the next.
  static void ResetAll() {
    engine::PlayerPrefs::ResetForTests();
    Global::ResetForTests();
    MenuSystem::ResetForTests();
    SoundManager::ResetForTests();
    PlayerExperience::ResetForTests();
    Localization::ResetForTests();
    CitySelectionState::ResetForTests();
    LevelSelection::ResetForTests();
    LevelMapAutoScrollHandler::ResetForTests();
    ServerDataHandler::ResetForTests();
    engine::Application::ResetForTests();
    engine::Sprites::ResetForTests();
    LevelData::ResetForTests();
    InGameState::isPlayerPlaying = false;
    GameManager::levelNumber = 0;
    GameManager::challangeLevelNumber = 0;
    GameManager::seasonalEventLevelNumber = 0;
  }

  template <class Link, class T>
  std::shared_ptr<T> Provide(std::shared_ptr<T> impl) {
    // Registers the object under the contract type Link but returns it as its concrete type T, so
    // the test keeps access to the fake's flags and records.
    engine().SetService<Link>(impl);
    return impl;
  }

  // The host with its main menu and the level map, the map's row of `places`
  // levels, and the scene's sound manager; woken together as a scene is, and
  // started on the main menu.
  void Build(int places = kPlaces) {
    BuildObjects(places);
    Step();
  }
  void BuildObjects(int places) {
    // Lives until the function returns, so the map's fields, sprites and places below are filled
    // in before the components wake.
    engine::ConstructionScope scope;
    sound = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    sound->SetUpDefaults();
    hostObject = GameObject::Create("MenuSystem");
    host = hostObject->AddComponent<MenuSystem>();
    menu = hostObject->AddComponent<MenuScreen>();
    // Set by hand so that the host can match the menu when a test changes to MainMenuState.
    menu->stateID = StateID::MainMenuState;
    map = hostObject->AddComponent<LevelSelection>();
    // The menu stands first, which makes it the screen the host opens on.
    host->states = {engine::Ref<MenuState>(menu), engine::Ref<MenuState>(map)};

    GameObject* canvas = GameObject::Create("Canvas_LevelMap");
    canvas->AddComponent<ui::Canvas>();
    GameObject* parent = Child("LevelSelectScreenParent", canvas);
    screen = Child("LevelSelectScreen", parent);
    GameObject* row = Child("Content", screen);
    map->levelSelectScreen = screen;
    map->scrollGrid = ui::RectTransform::Of(row);
    map->levelSelectionScrollRect = screen->AddComponent<ui::ScrollRect>();
    map->levelSelectionScrollRect->content = map->scrollGrid;
    // The names "Locked", "Open" and "Won" are what ButtonLook returns, so they are part of what
    // tests compare against.
    map->disabledButtonSprite = engine::Sprites::Get("Locked");
    map->unlockedButtonSprite = engine::Sprites::Get("Open");
    map->enabledButtonSprite = engine::Sprites::Get("Won");
    glow = Child("LevelGlow", row);
    glow->SetActive(false);
    map->levelGlow = glow;
    smoke = Child("Smoke", row);
    smoke->SetActive(false);
    map->smokeEffect = smoke;
    GameObject* effect = Child("TeleportEffect", row);
    map->teleportEffect = effect->AddComponent<engine::ParticleSystem>();
    // Half a second without looping: the puff ends by itself after four frames of 0.125 s.
    map->teleportEffect->main().duration = 0.5f;
    map->teleportEffect->main().loop = false;
    map->teleportEffect->main().playOnAwake = false;
    effect->SetActive(false);

    for (int k = 0; k < places; ++k) {
      PlaceObjects p;
      p.place = Child("Level_" + std::to_string(k + 1), row);
      p.button = Child("Button", p.place);
      p.button->AddComponent<ui::Image>();
      // The button is not handed to the map in LevelDetails, so the tag is what marks it among the
      // children of its place.
      p.button->set_tag(LevelSelection::kLevelButtonTag);
      p.frames = Child("StarFrames", p.place);
      for (int i = 0; i < 3; ++i) {
        GameObject* star = Child("Star" + std::to_string(i + 1), p.frames);
        // Hidden at first, so StarsShown counts just the stars the map has turned on.
        star->SetActive(false);
        p.stars.push_back(star);
      }
      p.truck = Child("Truck", p.place);
      p.truck->AddComponent<ui::Image>();
      p.truck->SetActive(false);
      LevelDetails details;
      details.disabledStars = p.frames;
      details.truckObj = p.truck;
      details.starsAchieved.assign(p.stars.begin(), p.stars.end());
      details.truckImage = {engine::Sprites::Get("Truck")};
      // levelDetails, levelPlaces and the fixture's places grow together, so index k means the
      // same level in the three lists, with the object named Level_(k + 1).
      map->levelDetails.push_back(details);
      map->levelPlaces.emplace_back(p.place);
      // The parameter places, a number, hides the member of that name, hence this->. The member is
      // appended to and not emptied, so a test that builds a second map must clear it first.
      this->places.push_back(p);
    }
    // As the scene is built: the track shows when the map is entered.
    parent->SetActive(false);
  }

  static GameObject* Child(const std::string& name, GameObject* parent) {
    GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
    ui::RectTransform::Ensure(go);
    return go;
  }

  // Stars of street's levels from the first on, saved as the map reads them.
  static void SaveStars(int street, const std::vector<int>& stars) {
    // A street owns 40 consecutive slots: level 11 of street 3 has index 10 and lands in slot 3 *
    // 40 + 10 = 130. Slots beyond the given list keep their old stars, and nothing checks that the
    // list fits into the street.
    for (int k = 0; k < static_cast<int>(stars.size()); ++k) Global::starsAchievedPerLevel[street * 40 + k] = stars[k];
    Global::SaveStarsAchievedPerLevel();
  }
  static std::vector<int> Won(int levels, int stars = 3) { return std::vector<int>(levels, stars); }
  static void SavePointers(int street, int current, int next) {
    Global::currentLevelNo[street] = current;
    Global::nextLevelNo[street] = next;
    Global::SaveCurrentLevelOfCities();
  }

  void Enter(int street = 0) {
    // Has to come before the state change, since the map reads the current street while it is
    // being entered.
    Global::cityID = street;
    host->changeState(StateID::LevelSelectionState, true);
  }

  // True only if the object and its parents are active; null counts as hidden. ShownSelf reads the
  // object's own flag and so gives an answer even while the track around it is hidden.
  static bool Shown(const GameObject* go) { return go && go->activeInHierarchy(); }
  static bool ShownSelf(const GameObject* go) { return go && go->activeSelf(); }
  std::string ButtonLook(int k) const {
    const engine::SpritePtr& sprite = places[k].button->GetComponent<ui::Image>()->sprite();
    // An image without a sprite is reported as "scene": the look it was built with, which the map
    // has not replaced.
    return sprite ? sprite->name() : std::string("scene");
  }
  int StarsShown(int k) const {
    return static_cast<int>(std::count_if(places[k].stars.begin(), places[k].stars.end(), ShownSelf));
  }
  // The places whose truck is shown.
  std::vector<int> Trucks() const {
    std::vector<int> shown;
    for (int k = 0; k < static_cast<int>(places.size()); ++k)
      if (ShownSelf(places[k].truck)) shown.push_back(k);
    return shown;
  }
  GameObject* GlowPlace() const {
    // The map shows the glow on a level by moving it under that place. Before the first move this
    // returns the row itself, not a place.
    return glow->transform()->parent() ? glow->transform()->parent()->gameObject() : nullptr;
  }

  int Played(SoundState state) const {
    // States are compared by clip name, so two states whose slots lead to the same clip would be
    // counted together. The count covers the calls since the last ClearCalls.
    const std::string clip(SoundClipName(SoundStateInfoOf(state).slot));
    int n = 0;
    for (const auto& call : audio->calls())
      if (call.op == engine::NullAudioBackend::Op::Play && call.clip == clip) ++n;
    return n;
  }

  std::string ActiveScene() const { return engine::SceneManager::GetActiveScene().name(); }
  // The curtain's close animation ends: the host's transition runs to its scene load.
  void CurtainClosed() {
    host->StartStateTransition();
    for (int i = 0; i < 40 && ActiveScene() != "City1" && ActiveScene() != "MainMenu"; ++i) Step(1, 0.125f);
  }

  std::shared_ptr<engine::NullAudioBackend> audio;
  std::shared_ptr<FakeTutorial> tutorial;
  std::shared_ptr<FakeLeagues> leagues;
  std::shared_ptr<FakeDailyChallenge> daily;
  std::shared_ptr<FakeAnalytics> analytics;
  std::shared_ptr<FakeSeasonal> seasonal;

  // Plain pointers into the built scene, null before Build. They go stale when the host object is
  // destroyed, a scene is loaded over it or the engine is reset, and a second Build points them at
  // the new objects.
  SoundManager* sound = nullptr;
  GameObject* hostObject = nullptr;
  MenuSystem* host = nullptr;
  MenuScreen* menu = nullptr;
  LevelSelection* map = nullptr;
  GameObject* screen = nullptr;
  GameObject* glow = nullptr;
  GameObject* smoke = nullptr;
  std::vector<PlaceObjects> places;
};

}  // namespace levelmap_test
