/*
 * Fixture for the booster tests: it builds the scene, lets a test act on the popups through plain
 * pointers, and leaves the outcome in the recorder's lists, the wallet and the level statics.
 * SetUp clears the static state, installs the silent audio, registers one recorder under each
 * contract the offers call, and only then creates the objects. One frame runs before the level
 * values are filled in. Those statics outlive a single test, so the same reset runs again once the
 * engine is gone. Time moves only through Step and StepSeconds, in quarter-second frames by
 * default.
 */
#pragma once
// A street scene reduced to what the two level-end offers touch: the screen
// host (switched off, with recording screens for the in-game, result and store
// states), the main menu, the level session, a customer handler with a small
// table, a sound manager over a silent back end, both offers' popups and one
// recorder standing in for every later feature. Frames are driven on the
// engine's manual clock.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/mainmenu/MainMenuLinks.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "app/sound/SoundManager.h"
#include "contracts/Analytics.h"
#include "contracts/CityMapLive.h"
#include "contracts/CityMapStatics.h"
#include "contracts/LevelHandOver.h"
#include "contracts/LevelMapStatics.h"
#include "contracts/LevelScreen.h"
#include "contracts/Store.h"
#include "contracts/events/Festival.h"
#include "core/registry/DependencyResolver.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/level/boosters/BoostUIHandler.h"
#include "gameplay/level/boosters/ExtraTimeBooster.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/handover/HandOverLinks.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelTicks.h"
#include "state/experience/PlayerExperience.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"
#include "support/DailyChallengeViews.h"
#include "support/EngineTest.h"

namespace boosters_test {

using engine::GameObject;

// Adds nothing to MenuState. The host needs real state objects to switch between, and the tests
// read only which one became current and its backID.
struct RecordingScreen : MenuState {
  TRV_COMPONENT(RecordingScreen, "RecordingScreen")
};

// Both switches start false, so closing an offer goes on to the result. A test has to set unlocked
// and withdrawing together to get the confirmation step.
struct FakeDailyChallenge : contracts::DailyChallenge {
  bool unlocked = false;
  bool withdrawing = false;
  bool IsUnlockConditionMet() override { return unlocked; }
  bool IsBonusKcashWithdrawn() override { return withdrawing; }
  bool isRetryExhausted() override { return false; }
  void set_isRetryExhausted(bool) override {}
  void SaveData(bool) override {}
  std::string levelWinStatus() override { return "LOST"; }
};

// One object implements all the contracts, so calls made through different links land in one
// journal in the order they happened. Each base sits at its own address inside the object, which
// is why InstallRecorder casts to each contract separately.
struct Recorder : contracts::LevelHandOver,
                  contracts::Analytics,
                  contracts::Store,
                  contracts::CityMapStatics,
                  contracts::LevelScreen,
                  contracts::CityMapLive,
                  testing_support::DailyChallengeViews,
                  contracts::Festival {
  std::vector<std::string> journal;
  std::vector<int> results;  // customersWent of each hand-over
  // Event ids as plain integers, in call order. Currency reports add their id here too, so a
  // purchase shows up in this list as well as in sunk.
  std::vector<int> events;
  std::vector<int> firebaseEvents;
  bool miniStoreEnabled = true;
  bool playButton = true;
  // The HUD pointers are not owned. BuildScene fills them, and the getters below return null until
  // it has.
  GameObject* inGameHud = nullptr;
  GameObject* cityMapHud = nullptr;
  GameObject* levelMapHud = nullptr;

  // Only notes the number, so a level that ends goes no further than this list. Tests compare it
  // with {4}, the count SetUp puts into the manager.
  void ShowResultSreen(int customersWent) override { results.push_back(customersWent); }
  bool IsMiniStoreEnabled() override { return miniStoreEnabled; }
  void DisplayMiniStore() override { journal.push_back("mini store"); }
  void OnClickChooseInApp(int index) override { journal.push_back("in-app tab " + std::to_string(index)); }
  void SendAnalyticsEvent(contracts::AnalyticsEventName name_) override {
    const int name = static_cast<int>(name_);
    events.push_back(name);
  }
  // Records twice: the id goes to events for counting, the whole report to sunk for checking its
  // amounts and name.
  void SendCurrencySunk(const contracts::CurrencySunkReport& report) override {
    events.push_back(static_cast<int>(contracts::AnalyticsEventName::currency_sunk));
    sunk.push_back(report);
  }
  std::vector<contracts::CurrencySunkReport> sunk;  // each spend's report, in order
  void set_canTrackCurrencySource_VIZ(bool) override {}
  void CheckSunktypeforItemPurchase() override { journal.push_back("sunk type"); }
  // The id stays readable in the result: street 0 gives "City_0", which the tests then find inside
  // "booster.one_time.City_0.level_00".
  std::string GetCityNameBasedOnID(int cityID) override { return "City_" + std::to_string(cityID); }
  // Gives the same name for every id, so an expected report name such as "Pasta Street Lev0" does
  // not depend on the street.
  std::optional<std::string> cityNamesForAnalytics(int) override { return std::string("Pasta Street"); }
  void TrackEvent(const std::string&, const std::optional<CustomData>&, bool) override {}
  void SendFacebookEvents(const std::string&, const FacebookParameters&, std::optional<float>) override {}
  void SendFirebaseEvent(contracts::AnalyticsEventName name_, int, int) override {
    const int eventName = static_cast<int>(name_);
    firebaseEvents.push_back(eventName);
  }
  bool isPlayButtonClicked() override { return playButton; }
  void set_isPlayButtonClicked(bool value) override { playButton = value; }
  GameObject* inGameHUD() override { return inGameHud; }
  GameObject* bgOverlay() override { return nullptr; }
  void OnClickPauseButton() override {}
  void LoadNextScene(int) override {}
  void EnableOfferButton() override {}
  void CheckChallengeTrigger() override {}
  void settingChallengeUI() override {}
  GameObject* menuHUD() override { return cityMapHud; }
  GameObject* allLevelsCompletedPopUp() override { return nullptr; }
  void ShowConnectingScreen() override { journal.push_back("connecting"); }
  // The callback is dropped and never run, so whatever the caller wants done after the popup does
  // not happen in these tests. Popups other than the confirmation leave no trace.
  void ShowPopup(contracts::DailyChallengePopup popup, std::function<void()>) override {
    if (popup == contracts::DailyChallengePopup::ConfirmationScreen) journal.push_back("confirmation");
  }
  void CompleteChallenge(const std::string&) override {}
  void OpenResultScreenPopup(int) override {}
  // The suffix tells an exit asked for by the extra-time offer from any other, so one journal
  // entry checks both the call and its argument.
  void OpenLevelExitScreenPopup(bool fromETBooster) override {
    journal.push_back(std::string("level exit") + (fromETBooster ? " from the offer" : ""));
  }
};

// The level map's HUD comes through its own link (it has a different menuHUD).
struct LevelMap : contracts::LevelMapStatics {
  GameObject* hud = nullptr;
  void SelectLevel(int) override {}
  void EnableOfferButton() override {}
  GameObject* menuHUD() override { return hud; }
  GameObject* levelSelectScreen() override { return nullptr; }
  GameObject* levelSelectChallangeScreen() override { return nullptr; }
  void set_fromLevelResultState(bool) override {}
};

class BoosterTest : public testing_support::EngineTest {
 public:
  // A quarter is exact in binary, so frame times add up without rounding error: a wait of 1.5
  // seconds is exactly 6 frames and one of 1.0 is 4.
  static constexpr float kFrame = 0.25f;

  void SetUp() override {
    EngineTest::SetUp();
    ResetStatics();
    engine::AudioService::Install(engine(), std::make_shared<engine::NullAudioBackend>());
    sound = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    sound->SetUpDefaults();
    InstallRecorder();
    // A plain pointer into the fixture's partner, which is held by a shared pointer for the whole
    // test. Changing partner's switches later therefore takes effect at once.
    recorder->manager = partner.get();
    BuildScene();
    // The boosters' steps are under test, not the session's frames, which
    // would run the level on from the state each case sets up.
    LevelTicks::Stop(manager);
    // This frame comes before the values below, so nothing it runs can overwrite them.
    Step(1);
    // The starting point for the timer checks: one booster adds 30 seconds and gives 120, two give
    // 150. The first target of 100 is what the tests stay below when they set earnings of 40.
    LevelData::levelTimer = 90.0f;
    LevelData::levelTarget = {100, 150, 200};
    // Just below zero means the level has run out of time. The time booster refuses to apply when
    // there is time left, so a positive value here would make its purchases do nothing.
    manager->timeRemaining = -0.25f;
    manager->customersWentForShowResult = 4;
    GameManager::canGoInside = false;  // as the level end left it
  }
  void TearDown() override {
    // The engine goes first, so anything its objects write to the statics while being destroyed is
    // cleared by the reset that follows.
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
    CustomerHandler::ResetForTests();
    LevelData::ResetForTests();
    BoostUIHandler::ResetForTests();
    ExtraTimeBooster::ResetForTests();
    ExtraTimeBoosterUI::ResetForTests();
    ::DependencyResolver::ResetForTests();
    // An open offer leaves the time scale at 0. Without this line a test that ends with the popup
    // open would hand a frozen clock to the next one.
    engine::Time::set_timeScale(1.0f);
  }

  void InstallRecorder() {
    // The contract is deduced from the pointer type, so the casts below choose the key each
    // service is stored under. Passing the bare Recorder pointer would register it as a Recorder,
    // where no contract lookup would find it.
    auto install = [this](auto* link) {
      using Link = std::remove_pointer_t<decltype(link)>;
      // The aliasing constructor shares ownership of the whole recorder while pointing at one
      // base. All the services and the fixture use one reference count, and the object is deleted
      // once.
      engine().SetService<Link>(std::shared_ptr<Link>(recorder, link));
    };
    Recorder* r = recorder.get();
    install(static_cast<contracts::LevelHandOver*>(r));
    install(static_cast<contracts::Store*>(r));
    install(static_cast<contracts::Analytics*>(r));
    install(static_cast<contracts::CityMapStatics*>(r));
    install(static_cast<contracts::LevelScreen*>(r));
    install(static_cast<contracts::CityMapLive*>(r));
    install(static_cast<contracts::DailyChallenge*>(r));
    install(static_cast<contracts::Festival*>(r));
    engine().SetService<contracts::LevelMapStatics>(levelMap);
  }

  static GameObject* Child(const std::string& name, GameObject* parent) {
    return GameObject::Create(name, parent->transform());
  }
  static engine::ui::Text* Label(const std::string& name, GameObject* parent) {
    return Child(name, parent)->AddComponent<engine::ui::Text>();
  }

  void BuildScene() {
    // Lives until the function returns, so it spans the creation of every object below and the
    // wiring of their fields.
    engine::ConstructionScope scope;
    auto* hostObject = GameObject::Create("MenuSystem");
    host = hostObject->AddComponent<MenuSystem>();
    host->set_enabled(false);  // the host's own start-up is not under test
    for (StateID id : {StateID::InGameState, StateID::LevelResultState, StateID::StoreMenuState}) {
      auto* screen = hostObject->AddComponent<RecordingScreen>();
      screen->stateID = id;
      host->states.push_back(screen);
      if (id == StateID::InGameState) host->currentState = screen;
    }
    // The state and its id are set by hand and must agree, since no state switch runs to pair
    // them.
    host->currentStateID = StateID::InGameState;
    // Each HUD gets a parent of its own. The two map parents start inactive, so a test can see
    // whether an offer switched on the parent as well as the HUD.
    recorder->inGameHud = Child("InGameHUD", GameObject::Create("InGameHUDParent"));
    recorder->cityMapHud = Child("CityMapHUD", GameObject::Create("CityMapHUDParent"));
    recorder->cityMapHud->transform()->parent()->gameObject()->SetActive(false);
    levelMap->hud = Child("LevelMapHUD", GameObject::Create("LevelMapHUDParent"));
    // The first child of the level map HUD, which the festival test looks up by index 0. Adding
    // another child before it would break that lookup.
    Child("Gems", levelMap->hud);
    levelMap->hud->transform()->parent()->gameObject()->SetActive(false);

    menu = GameObject::Create("MainMenu")->AddComponent<MainMenuState>();
    manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
    customers = GameObject::Create("CustomerHandler")->AddComponent<CustomerHandler>();
    for (int i = 0; i < 2; ++i) {
      // Both tables get the same two customers but separate objects, so a change made through one
      // is not seen in the other. Purchases are counted from these 2: three more make 5, then 8.
      for (CustomerTable* table : {&customers->customerDetails, &customers->customerDetailsForTotal})
        table->push_back(std::make_shared<CustomerDetail>(i, 2, std::vector<int>{1, 2}, true, true, true, false, 20.0f,
                                                          static_cast<float>(i * 5), 0, 0, false, 0, 0, false, false, 0,
                                                          false));
    }

    // The time booster.
    auto* boostObject = GameObject::Create("BoostUIHandler");
    boost = boostObject->AddComponent<BoostUIHandler>();
    auto* popup = GameObject::Create("BoostPopUp");
    popup->AddComponent<BoostPopupEvent>();
    boost->BoostPopUp = popup;
    boost->BoostInfoText = Child("BoostInfoText", popup);
    boost->BoostOBuyButton = Child("BoostOBuyButton", popup)->AddComponent<engine::ui::Button>();
    boost->BoostCBuyButton = Child("BoostCBuyButton", popup)->AddComponent<engine::ui::Button>();
    boost->BoostOCost = Child("BoostOCost", popup);
    boost->BoostOCountTxt = Label("BoostOCountTxt", popup);
    boost->BoostOBuyButtonTxt = Label("BoostOBuyButtonTxt", popup);
    boost->boostPriceText = Label("boostPriceText", popup);
    boost->BoostCCountTxt = Label("BoostCCountTxt", popup);
    boost->comboPriceText = Label("comboPriceText", popup);
    // At first these are the same objects as the two buy buttons. They are separate fields, so the
    // flight test can point them at placed rectangles while taps still go to the buttons.
    boost->useButton = boost->BoostOBuyButton->gameObject();
    boost->getButton = boost->BoostCBuyButton->gameObject();
    boost->gemHUD = GameObject::Create("GemHUD");
    // Starts hidden, so a test that finds it active knows the offer itself showed it.
    boost->BoostInfoText->SetActive(false);
    popup->SetActive(false);

    // The extra-time booster.
    auto* etbObject = GameObject::Create("ExtraTimeBooster");
    // The booster and its popup logic share one object. Destroying the component leaves the popup
    // usable without a booster, while destroying the object removes both, and the tests do each.
    etb = etbObject->AddComponent<ExtraTimeBooster>();
    etbUI = etbObject->AddComponent<ExtraTimeBoosterUI>();
    etb->extraTimeBoosterUI = etbUI;
    etbUI->boosterMainPopUp = GameObject::Create("ExtraTimePopUp");
    etbUI->boosterPopUpGemCostText = Label("Cost", etbUI->boosterMainPopUp.get());
    etbUI->boosterMainPopUp->SetActive(false);
  }

  void Step(int n = 1, float dt = kFrame) { EngineTest::Step(n, dt); }
  // Rounds to the nearest whole frame: 1.25 seconds gives 5.5, cut to 5 frames. A time that is not
  // a multiple of 0.25 is therefore not kept exactly.
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

  // The sound manager's dedicated effect sources are all switched on.
  bool EffectsOn() const {
    for (engine::AudioSource* s : sound->GetSFXAudioSources())
      if (!s->enabled()) return false;
    // With no sources the loop finds nothing switched off, so an empty list has to be ruled out
    // here or it would count as on.
    return !sound->GetSFXAudioSources().empty();
  }
  // Takes effect at the next read: a test sees enableFeature change from false to true right after
  // saving, with no reload in between.
  void SaveEtbRecord(const std::string& json) { engine::PlayerPrefs::SetString(EtbFirebaseData::kPreferenceKey, json); }

  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
  std::shared_ptr<LevelMap> levelMap = std::make_shared<LevelMap>();
  std::shared_ptr<FakeDailyChallenge> partner = std::make_shared<FakeDailyChallenge>();
  // These point at components owned by the engine. They are valid until TearDown resets it, or
  // until a test destroys the component itself.
  SoundManager* sound = nullptr;
  MenuSystem* host = nullptr;
  MainMenuState* menu = nullptr;
  GameManager* manager = nullptr;
  CustomerHandler* customers = nullptr;
  BoostUIHandler* boost = nullptr;
  ExtraTimeBooster* etb = nullptr;
  ExtraTimeBoosterUI* etbUI = nullptr;
};

}  // namespace boosters_test
