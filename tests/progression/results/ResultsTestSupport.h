#pragma once
// A street scene reduced to what the result screen touches: the screen host
// (switched off, its own start-up not under test) with a recording level
// screen (state 4), the result screen (state 6) and a recording screen that
// can be opened over the result (state 9, the achievements screen) so the result is entered again;
// the level session with its three star objects, the level screen's ticket
// mark, the result's panel widgets, and one recorder standing in for every
// later feature the entry calls. Frames run on the engine's manual clock.
//
// Level kinds: call one of the Set...Level helpers before Enter(). Each sets
// exactly what the result's level-kind predicates read.
//
// Recording links of other concerns (feeds, display, exits, replay) go in
// the marked section at the end, or in the test file that needs them.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "app/popups/PNPermissionManager.h"
#include "app/sound/SoundManager.h"
#include "app/splash/ServerDataHandler.h"
#include "contracts/Ads.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/LevelReplay.h"
#include "contracts/Missions.h"
#include "contracts/Offers.h"
#include "contracts/Quests.h"
#include "contracts/Session.h"
#include "contracts/Tutorial.h"
#include "contracts/events/Carnival.h"
#include "contracts/events/PelbinEvent.h"
#include "contracts/events/SeasonalEvent.h"
#include "contracts/events/SuperChef.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "core/net/NetworkSignals.h"
#include "core/registry/DependencyResolver.h"
#include "core/registry/VessikDependencyResolver.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "gameplay/level/ingame/InGameState.h"
#include "gameplay/level/session/GameManager.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/levelmap/LevelSelection.h"
#include "progression/results/LevelResultState.h"
#include "progression/results/ResultsLinks.h"
#include "state/experience/PlayerExperience.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace results_test {

using engine::GameObject;

// What a recording link noted, one short text a call, in order. The
// recorders of every results test file keep their calls in one of these.
struct CallNotes {
  std::vector<std::string> calls;

  void Note(std::string call) { calls.push_back(std::move(call)); }
  int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
  // Position of the first call named so; -1 when it was not made.
  int IndexOf(const std::string& call) const {
    const auto at = std::find(calls.begin(), calls.end(), call);
    return at == calls.end() ? -1 : static_cast<int>(at - calls.begin());
  }
  // The calls that start with `prefix`, in order.
  std::vector<std::string> Starting(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& c : calls)
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
  }
};

// A screen of the host that only counts its entries and exits.
struct RecordingScreen : MenuState {
  TRV_COMPONENT(RecordingScreen, "RecordingScreen")
  int entered = 0;
  int exited = 0;
  void OnEnter() override { ++entered; }
  void OnExit() override { ++exited; }
};

// The result screen, with its star-level route recorded instead of run.
struct RecordingResult : LevelResultState {
  TRV_COMPONENT(RecordingResult, "RecordingResult")
  int starLevelRoutes = 0;

 protected:
  void RouteToStarLevelResult() override { ++starLevelRoutes; }
};

// Every later feature the entry calls, noting each call in `calls` in order.
struct EntryRecorder : CallNotes,
                       contracts::Analytics,
                       contracts::SeasonalEvent,
                       contracts::LevelReplay,
                       contracts::Session,
                       contracts::Missions,
                       contracts::SuperChef,
                       contracts::Quests,
                       contracts::StreetKitchen,
                       contracts::Tutorial,
                       contracts::Offers,
                       contracts::Carnival,
                       contracts::Ads {
  bool Exists() override { return true; }
  std::vector<int> events;  // analytics event numbers, in order
  bool starLevel = false;
  bool seasonalRunning = false;
  int seasonalClicked = 0;
  int serverTimeRequests = 0;
  engine::Event<bool> questEvent;

  void SendAnalyticsEvent(contracts::AnalyticsEventName name_) override {
    const int eventName = static_cast<int>(name_);
    events.push_back(eventName);
    Note("analytics " + std::to_string(eventName));
  }
  // The currency_sourced reports, each also an event above.
  std::vector<contracts::CurrencySourcedReport> sourced;
  void SendCurrencySourced(const contracts::CurrencySourcedReport& report) override {
    sourced.push_back(report);
    SendAnalyticsEvent(contracts::AnalyticsEventName::currency_sourced);
  }
  // What each level-complete report named as the level's coins.
  std::vector<double> levelCompleteCoins;
  void Track_LevelComplete_Event(double coinsSourced) override { levelCompleteCoins.push_back(coinsSourced); }
  void SetAttemptNumberforEachlevel() override { Note("attempt number"); }
  bool IsStarLevel(int, int) override { return starLevel; }
  int GetStarLevelNumber(int, int levelNum) override { return levelNum - 40; }
  bool EventParticipated() override { return seasonalRunning; }
  bool isSeasonalEventRunning() override { return seasonalRunning; }
  int IsSeasonalEventClicked() override { return seasonalClicked; }
  void RunStartCheck() override {}
  engine::Routine GetServerTime() override {
    ++serverTimeRequests;
    Note("server time");
    co_return;
  }
  bool isRunning() override { return false; }
  bool IsOfferAvailable() override { return false; }
  engine::DateTime CurrentTimeFromServerViaTimestamp() override { return engine::DateTime::Now(); }
  void set_missionRelatedToLevelsInPerInGameSession(bool value) override {
    Note(std::string("missions per session ") + (value ? "on" : "off"));
  }
  bool HasMaster() override { return true; }
  void ShowLevelResultScreen(bool fromRetry) override { Note("super-chef result"); }
  engine::Event<bool>* isQuestPresentInCurrentSet() override { return &questEvent; }
  void ResetIcecreamAudio() override { Note("ice cream audio"); }
  void StopTacoAutoCookerTimers() override { Note("taco auto-cooker"); }
  void StopTacoMakerTimers(int maker) override { Note("taco maker " + std::to_string(maker)); }
  void HideInGameOnBoarding(InGameBoardingIDs step_) override {
    const int id = static_cast<int>(step_);
    Note("hide step " + std::to_string(id));
  }
  void set_shouldShowDailySurfacingPopup(bool value) override { Note("daily surfacing"); }
  void set_checkAfterSixthLevel(bool value) override { Note("after sixth level"); }
  void set_LastLostLevel(int value) override { Note("last lost level " + std::to_string(value)); }
  void GetCityIDForEnableChallenge() override { Note("next challenge street"); }
  void set_IsChallengeForCurrentWeekCompleted(bool value) override { Note("challenge week completed"); }
  void CallSeasonalEventParticleCoroutine() override { Note("seasonal particles"); }
  void CallChallengeParticleCoroutine() override { Note("challenge particles"); }
  void ResetSeasonalVariable() override { Note("seasonal reset"); }
  void set_isConflictsWithChallenge(bool value) override { Note("conflicts cleared"); }
  void set_UpdateSenarioConflits(bool value) override { Note("scenario conflicts cleared"); }
  bool IsInterstitialAdReady(const std::string&) override { return false; }
  void LoadInterstitialAd(const std::string& placement) override { Note("load interstitial " + placement); }
};

// The Pelbin event's master, apart so that either mode can be present alone.
struct PelbinRecorder : contracts::PelbinEvent {
  int shown = 0;
  bool HasMaster() override { return true; }
  void ShowLevelResultScreen(bool) override { ++shown; }
};

class ResultTest : public testing_support::EngineTest {
 public:
  static constexpr int kStreetLevels = 40;  // Global::totalLevelsPerCity's default
  static constexpr int kChallengeLevels = 15;

  void SetUp() override {
    EngineTest::SetUp();
    ResetStatics();
    InstallRecorder();
    BuildScene();
    Step(1);  // the starts of the scene's components
    SetNormalLevel(0, 5);
    Global::totalNoOfCustomers = 10;
    Global::noOfCustomersServedInCurrentLevel = 10;
  }
  void TearDown() override {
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
    SoundManager::ResetForTests();
    GameManager::ResetForTests();
    InGameState::ResetForTests();
    CitySelectionState::ResetForTests();
    LevelSelection::ResetForTests();
    PNPermissionManager::ResetForTests();
    ServerDataHandler::ResetForTests();
    LevelResultState::isSoundPlayed = false;
    LevelResultState::shouldrateuspopupShown = false;
    LevelResultState::allowSuperChefResultScreen = false;
    LevelResultState::allowPelbinEventResultScreen = false;
    ::DependencyResolver::ResetForTests();
    ::Vessik::Core::Dependency::DependencyResolver::ResetForTests();
    Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::ResetForTests();
    engine::Application::ResetForTests();
    engine::Time::set_timeScale(1.0f);
  }

  // --- Links ------------------------------------------------------------------------------
  template <class Link>
  void Install(const std::shared_ptr<Link>& link) {
    engine().SetService<Link>(link);
  }
  template <class Link, class Owner>
  void InstallAs(const std::shared_ptr<Owner>& owner) {
    engine().SetService<Link>(std::shared_ptr<Link>(owner, static_cast<Link*>(owner.get())));
  }
  template <class Link>
  void Uninstall() {
    engine().RemoveService<Link>();
  }
  void InstallRecorder() {
    InstallAs<contracts::Analytics>(recorder);
    InstallAs<contracts::SeasonalEvent>(recorder);
    InstallAs<contracts::LevelReplay>(recorder);
    InstallAs<contracts::Session>(recorder);
    InstallAs<contracts::Missions>(recorder);
    InstallAs<contracts::Quests>(recorder);
    InstallAs<contracts::StreetKitchen>(recorder);
    InstallAs<contracts::Offers>(recorder);
    InstallAs<contracts::Ads>(recorder);
    InstallAs<contracts::Tutorial>(recorder);
    InstallAs<contracts::Carnival>(recorder);
    // The chef-mode masters exist only in their modes: SetSuperChefMode and
    // SetPelbinMode install them.
  }

  // --- Scene ------------------------------------------------------------------------------
  void BuildScene() {
    engine::ConstructionScope scope;
    hostObject = GameObject::Create("MenuSystem");
    host = hostObject->AddComponent<MenuSystem>();
    host->set_enabled(false);  // the host's own start-up is not under test
    level = hostObject->AddComponent<RecordingScreen>();
    level->stateID = StateID::InGameState;
    result = hostObject->AddComponent<RecordingResult>();
    over = hostObject->AddComponent<RecordingScreen>();
    over->stateID = StateID::AchievementState;
    host->states = {engine::Ref<MenuState>(level), engine::Ref<MenuState>(result), engine::Ref<MenuState>(over)};
    host->currentState = level;
    host->currentStateID = StateID::InGameState;

    auto* sessionObject = GameObject::Create("GameManager");
    session = sessionObject->AddComponent<GameManager>();
    for (int i = 0; i < 3; ++i) {
      GameObject* star = GameObject::Create("GoldStar" + std::to_string(i), sessionObject->transform());
      star->SetActive(false);
      session->goldStar.emplace_back(star);
    }
    auto* inGameObject = GameObject::Create("InGame");
    inGame = inGameObject->AddComponent<InGameState>();
    inGame->set_enabled(false);
    ticket = GameObject::Create("GoldTicketEnable", inGameObject->transform());
    ticket->SetActive(false);
    inGame->goldTicketEnable = ticket;

    BuildResultWidgets();
  }

  void BuildResultWidgets() {
    panel = GameObject::Create("ResultScreen", hostObject->transform());
    result->resultScreen = panel;
    for (int i = 0; i < 3; ++i) {
      GameObject* star = GameObject::Create("ResultStar" + std::to_string(i), panel->transform());
      result->resultScreenStars.push_back(star);
    }
    result->ChallengeResultTicketEnb = GameObject::Create("ChallengeResultTicketEnb", panel->transform());
    result->ChallengeResultTicketEnb->SetActive(false);
    result->buttonsParent = GameObject::Create("Buttons", panel->transform());
    result->buttonsParent->SetActive(false);
    result->resultScreenNextButton =
        GameObject::Create("Next", result->buttonsParent->transform())->AddComponent<engine::ui::Button>();
    result->missionButton =
        GameObject::Create("Missions", result->buttonsParent->transform())->AddComponent<engine::ui::Button>();
    GameObject* retry = GameObject::Create("Retry", result->buttonsParent->transform());
    retry->AddComponent<engine::ui::Button>();
    result->retryButton = retry->AddComponent<engine::ui::Image>();
    GameObject* home = GameObject::Create("Home", result->buttonsParent->transform());
    home->AddComponent<engine::ui::Button>();
    result->homeButton = home->AddComponent<engine::ui::Image>();
    result->greyButton = engine::Sprite::Placeholder("greyButton");
    result->bonusHelpButton = GameObject::Create("BonusHelp", panel->transform());
    result->bgOverlay = GameObject::Create("BgOverlay", hostObject->transform());
    result->scoreLabel = GameObject::Create("Score", panel->transform())->AddComponent<engine::ui::Text>();
    result->totalBalanceLabel = GameObject::Create("Balance", panel->transform())->AddComponent<engine::ui::Text>();
  }

  // --- Level kinds ------------------------------------------------------------------------
  // Level `levelNumber` (1-based) of street `street`, from its play button.
  void SetNormalLevel(int street, int levelNumber) {
    Global::cityID = street;
    Global::levelNumber = levelNumber;
    GameManager::levelNumber = street * kStreetLevels + levelNumber - 1;
    CitySelectionState::cityState = static_cast<CityStateID>(street);
    CitySelectionState::isPlayButtonClicked = true;
  }
  // The first-time demo level: level 1 of the pasta street in demo mode.
  void SetDemoLevel() {
    SetNormalLevel(0, 1);
    ServerDataHandler::set_OpenDemoLevel(true);
  }
  // A replayable level beyond the street's normal ones (41 = star level 1).
  void SetStarLevel(int street, int levelNumber = kStreetLevels + 1) {
    SetNormalLevel(street, levelNumber);
    recorder->starLevel = true;
  }
  // Carnival level `level` (1-based) of the street's enabled, unlocked
  // challenge, entered through the carnival shortcut.
  void SetCarnivalLevel(int street, int level) {
    SetNormalLevel(street, 1);
    const auto s = static_cast<size_t>(street);
    Global::isChallengeEnabled[s] = true;
    Global::isChallangeUnlocked[s] = true;
    CitySelectionState::isPlayButtonClicked = false;
    Global::challangeLevelNumber = level;
    GameManager::challangeLevelNumber = street * kChallengeLevels + level - 1;
    Global::set_cityIDForEnableChallenge(street);
  }
  // Seasonal level `level` (1-based) of the running, clicked seasonal event.
  void SetSeasonalLevel(int street, int level) {
    SetNormalLevel(street, 1);
    recorder->seasonalRunning = true;
    recorder->seasonalClicked = 1;
    Global::seasonalEventLevelNo = level;
    GameManager::seasonalEventLevelNumber = level - 1;
  }
  void SetSuperChefMode() {
    Global::isSuperChefGameMode = true;
    InstallAs<contracts::SuperChef>(recorder);
  }
  void SetPelbinMode() {
    Global::isPelbinEventGameMode = true;
    Install<contracts::PelbinEvent>(pelbin);
  }
  void SetFestivalStreet() {
    Global::cityID = 24;
    Global::levelNumber = 3;
  }

  // --- Outcome ----------------------------------------------------------------------------
  // Lights the first `stars` of the session's star objects, as the session does.
  void LightStars(int stars) {
    for (int i = 0; i < 3; ++i) session->goldStar[static_cast<size_t>(i)]->SetActive(i < stars);
    session->noOfGoldAchieved = stars;
  }
  void LightTicket(bool on = true) {
    ticket->SetActive(on);
    session->noOfGoldAchieved = on ? 1 : 0;
  }

  // --- Screen switches --------------------------------------------------------------------
  // The session's end of the level: the host switches to the result.
  void Enter() { host->changeState(StateID::LevelResultState, false); }
  // A screen opened over the result, then back to the result.
  void ReEnter() {
    host->changeState(StateID::AchievementState, true);
    host->changeState(StateID::LevelResultState, false);
  }
  StateID Current() const { return host->CurrentStateID(); }

  std::shared_ptr<EntryRecorder> recorder = std::make_shared<EntryRecorder>();
  std::shared_ptr<PelbinRecorder> pelbin = std::make_shared<PelbinRecorder>();
  GameObject* hostObject = nullptr;
  MenuSystem* host = nullptr;
  RecordingScreen* level = nullptr;
  RecordingScreen* over = nullptr;
  RecordingResult* result = nullptr;
  GameManager* session = nullptr;
  InGameState* inGame = nullptr;
  GameObject* ticket = nullptr;
  GameObject* panel = nullptr;
};

// ===== Recording links shared by several test files (mark the owner) ========================

}  // namespace results_test
