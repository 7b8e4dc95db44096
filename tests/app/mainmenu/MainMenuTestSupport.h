/*
 * Gives each test a live main menu whose surroundings can be set and observed. SetUp clears the
 * static state, installs a recording audio back end, builds the scene by filling the menu's public
 * fields, and then registers the fakes as engine services. A test sets the fields of a fake, calls
 * the menu, and checks scene objects, fake fields, sounds or the journal. The journal is one
 * vector in the fixture, and screens, banner and fakes hold plain pointers to it, so the order of
 * calls across different features can be compared. Static state outlives a fixture, so it is
 * cleared both before and after each test.
 */
#pragma once
// A main-menu scene in miniature: a screen host with recording screens, the
// main menu with its popups, counters, level-up screens and rate-us popup,
// a sound manager over a recording audio back end, a small text table, and
// recording stand-ins for every later feature the main menu calls. Calls of
// the stand-ins go to one journal, in order.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuLinks.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundState.h"
#include "contracts/Achievements.h"
#include "contracts/Analytics.h"
#include "contracts/CityMapLive.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/DailyReward.h"
#include "contracts/LevelMapLive.h"
#include "contracts/LevelResult.h"
#include "contracts/MainMenu.h"
#include "contracts/Offers.h"
#include "contracts/ScreenHost.h"
#include "contracts/Session.h"
#include "contracts/Settings.h"
#include "contracts/Social.h"
#include "contracts/Store.h"
#include "contracts/Tutorial.h"
#include "contracts/UpgradeCatalogue.h"
#include "contracts/UpgradeScreens.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "engine/system/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/experience/PlayerExperience.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/EngineTest.h"

namespace mainmenu_test {

using engine::GameObject;
using Journal = std::vector<std::string>;

// One frame of a game running at 64 frames a second.
inline constexpr float kFrame = 1.0f / 64.0f;

// A screen of the host that records its OnEnter and OnExit.
class RecordingScreen : public MenuState {
  // The component exists before BuildScene hands it an id and a journal, so the journal may still
  // be null and Write checks for that.
  TRV_COMPONENT(RecordingScreen, "RecordingScreen")
  Journal* journal = nullptr;
  void OnEnter() override { Write("enter"); }
  void OnExit() override { Write("exit"); }

 private:
  // Entries hold the numeric value of the state id, not its name: a screen whose id has the value
  // 4 writes "enter 4" and "exit 4". A test has to build its expected string from the same cast.
  void Write(const char* what) {
    if (journal) journal->push_back(std::string(what) + " " + std::to_string(static_cast<int>(stateID)));
  }
};

// Gives a fake its way into the shared journal. The pointer is not owned and Write does not check
// it, so a recording fake must be made through MainMenuTest::Add, which sets it before the fake
// can be called.
struct Recorder {
  Journal* journal = nullptr;
  void Write(std::string s) { journal->push_back(std::move(s)); }
};

struct FakeHost : contracts::ScreenHost, Recorder {
  void SetCloudTrigger(const std::string& trigger) override { Write("cloud trigger " + trigger); }
  void HideCloud() override { Write("cloud hidden"); }
};

struct FakeSettings : contracts::Settings, Recorder {
  bool reset = false;
  // Empty until a test assigns an object; closedClouds hands out whatever is held here without
  // passing on ownership.
  engine::Ref<GameObject> clouds;
  bool isReset() override { return reset; }
  void set_isReset(bool value) override { reset = value; }
  GameObject* closedClouds() override { return clouds.get(); }
};

// The city map as the main menu and the downloads see it: the map canvas is
// one scene object (SetCurrentCityMapScreen shows or hides it), the loading
// overlay another.
struct FakeCityMap : contracts::CityMapLive, Recorder {
  bool challengeOffline = false;
  engine::Ref<GameObject> loading;
  engine::Ref<GameObject> mapCanvas;
  // The call leaves no journal entry; its effect is seen on the canvas itself. The canvas is
  // assigned only after the fake has been registered in InstallLinks, hence the check. The second
  // argument is ignored.
  void SetCurrentCityMapScreen(bool enableState, bool) override {
    if (mapCanvas) mapCanvas->SetActive(enableState);
  }
  void OnEnter() override { Write("map enter"); }
  void ShowAllLevelsCompletePopUp() override { Write("all levels complete"); }
  bool challengeOfflinePopupActive() override { return challengeOffline; }
  void set_challengeOfflinePopupActive(bool value) override { challengeOffline = value; }
  GameObject* loadingScreen() override { return loading.get(); }
  // Spells the flag out, so a test looks for "early unlock true" or "early unlock false" and can
  // tell the two calls apart.
  void CheckEarlyUnlockCondition(bool enableIcon) override {
    Write(std::string("early unlock ") + (enableIcon ? "true" : "false"));
  }
};

struct FakeLevelMap : contracts::LevelMapLive, Recorder {
  void OnClickLevelSelectionEvents(int index) override { Write("level map button " + std::to_string(index)); }
  // Whether the map's own rule for its kitchen prompt holds.
  bool kitchenPrompt = false;
  // The question is journaled whatever the answer, so a test can tell a prompt that was asked for
  // and refused from one that was never asked for.
  bool ShowKitchenPrompt() override {
    Write("kitchen prompt");
    return kitchenPrompt;
  }
};

struct FakeLevelResult : contracts::LevelResult, Recorder {
  // Both objects start empty; a test that needs the overlay or the result screen has to create and
  // assign them first.
  engine::Ref<GameObject> overlay;
  engine::Ref<GameObject> screen;
  GameObject* bgOverlay() override { return overlay.get(); }
  GameObject* resultScreen() override { return screen.get(); }
  void ShowQuestOnboarding() override { Write("quest onboarding"); }
};

// Has no journal: it only hands out the two buttons, which are empty until a test assigns them.
struct FakeUpgradeScreens : contracts::UpgradeScreens {
  engine::Ref<GameObject> exteriorButton;
  engine::Ref<GameObject> kitchenButton;
  GameObject* exteriorStoreOkButton() override { return exteriorButton.get(); }
  GameObject* kitchenStoreOkButton() override { return kitchenButton.get(); }
};

// The store screen and the mini store.
struct FakeStore : contracts::Store, Recorder {
  void OnClickChooseInApp(int buttonIndex) override { Write("store tab " + std::to_string(buttonIndex)); }
  void HeadStoreWith(const std::string& key) override { Write("store headed " + key); }
  bool enabled = true;  // the mini store's
  bool IsMiniStoreEnabled() override { return enabled; }
  void DisplayMiniStore() override { Write("mini store"); }
};

struct FakeSession : contracts::Session {
  // A separate switch from FakeStore::enabled, and it starts the other way round: the session
  // answers false and the store true. A test that needs both to agree on true must set this one.
  bool miniStoreVariant = false;
  bool isMiniStoreEnabled() override { return miniStoreVariant; }
};

// The holiday offers, the pitch offers and the restaurant-unlock offer.
struct FakeOffers : contracts::Offers, Recorder {
  bool thanksGivingLive = false;
  bool cyberMondayLive = false;
  // What the main menu told the offer when it opened.
  bool pitchSeenByOffer = false;
  bool IsTriggerConditionReachedForThanksGivingEvent() override { return thanksGivingLive; }
  bool IsTriggerConditionReachedForCyberMondayEvent() override { return cyberMondayLive; }
  void DisplayThanksGivingPopUp() override { Opened("thanksgiving offer"); }
  void DisplayCyberMondayPopUp() override { Opened("cyber monday offer"); }

  // Returned unchanged as the offer day, as is chineseDay below. Both begin at -1, and a test
  // assigns the day it wants answered.
  int christmasDay = -1;
  int GetChristmasOfferDay() override { return christmasDay; }
  void DisplayChristmasOfferPopUp() override { Write("christmas offer"); }

  int chineseDay = -1;
  int GetChineseNewYearOfferDay() override { return chineseDay; }
  void DisplayChineseOfferPopUp() override { Write("chinese new year offer"); }

  bool timerEnded = false;
  bool isOfferTimerEnded() override { return timerEnded; }
  void CheckOfferPackTriggerCondition() override { Write("pitch check"); }

  void RunRestaurantOfferStartUp() override { Write("restaurant offer check"); }

 private:
  // Copies the menu's pitch flag at the moment the offer opens, because a check after the call
  // could only see the flag's final value. Only the Thanksgiving and Cyber Monday offers come
  // through here; the Christmas and Chinese New Year ones write to the journal directly and leave
  // pitchSeenByOffer as it was. The instance is checked first, so an offer opened without a menu
  // records false.
  void Opened(const char* what) {
    pitchSeenByOffer = MainMenuState::instance() && MainMenuState::instance()->isNotEnoughCurrencyPitch;
    Write(what);
  }
};

struct FakeTutorial : contracts::Tutorial, Recorder {
  bool Exists() override { return true; }
  bool playing = false;
  // The last step shown. Hiding a step does not reset it, and neither showing nor hiding touches
  // playing, so a test that needs onboarding to be running sets that itself.
  int current = 0;
  bool onBoardingPlaying() override { return playing; }
  void set_onBoardingPlaying(bool value) override { playing = value; }
  InGameBoardingIDs currentBoardingID() override { return static_cast<InGameBoardingIDs>(current); }
  // Showing step 7 sets current to 7 and writes "show step 7"; a later hide of step 7 writes "hide
  // step 7" and currentBoardingID still answers 7.
  void DisplayInGameOnBoarding(InGameBoardingIDs step_) override {
    const int id = static_cast<int>(step_);
    current = id;
    Write("show step " + std::to_string(id));
  }
  void HideInGameOnBoarding(InGameBoardingIDs step_) override {
    const int id = static_cast<int>(step_);
    Write("hide step " + std::to_string(id));
  }
  // A coroutine: the step is neither journaled nor made current until the wait is over. With
  // frames of kFrame, a delay of 0.5 seconds takes 32 frames, since 32/64 = 0.5. These values are
  // exact in binary floating point, so adding up frames brings no rounding drift.
  engine::Routine DisplayOnBoardingAfterDelay(InGameBoardingIDs step_, float delay) override {
    co_yield engine::WaitForSeconds(delay);
    DisplayInGameOnBoarding(step_);
  }
};

struct FakeDailyReward : contracts::DailyReward {
  engine::Ref<GameObject> popup;
  GameObject* dailyRewardPopUp() override { return popup.get(); }
};

struct FakeAchievements : contracts::Achievements {
  bool firstUnlocked = false;
  // Only the achievement with id 0 can be unlocked, through firstUnlocked; every other id answers
  // false whatever the test sets.
  bool isUnlocked(contracts::CustomAchievementsIDs id_) override {
    const int id = static_cast<int>(id_);
    return id == 0 && firstUnlocked;
  }
};

struct FakeUpgradeCosts : contracts::UpgradeCatalogue, Recorder {
  int cost = -1;
  // Journals which price was asked for as city/appliance/level, so city 2, appliance 3, level 1
  // gives "cost 2/3/1". The same cost is returned for every combination, -1 unless a test changes
  // it.
  int applianceUpgradeCostCoins(int city, int appliance, int level) override {
    Write("cost " + std::to_string(city) + "/" + std::to_string(appliance) + "/" + std::to_string(level));
    return cost;
  }
};

// The social features the menu asks: the social network's liked check, the
// rate-us handler with its saved counter kept in memory, and the platform's
// in-app review.
struct FakeSocial : contracts::Social, Recorder {
  void CheckFacebookLikedPopup() override { Write("facebook liked check"); }

  // Feature enabled, required level 5, and 3 levels played between later popups. The rate-us tests
  // take their thresholds from these values, so changing them here shifts what those tests expect.
  contracts::RateUsFirebaseData data{true, 5, 3};
  bool tracking = false;
  // The fake never counts levels on its own: a test sets the number, and only ResetLevelsPlayed
  // puts it back to 0.
  int levelsPlayed = 0;
  contracts::RateUsFirebaseData rateUsFirebaseData() override { return data; }
  bool CanTrackLevelsPlayed() override { return tracking; }
  int LevelsPlayedDynamicData() override { return levelsPlayed; }
  // Switches tracking on and nothing in the fake switches it off again, so it stays on for the
  // rest of a test unless the test clears it.
  void EnableLevelFrequencyTracking() override { tracking = true; }
  void ResetLevelsPlayed() override { levelsPlayed = 0; }

  // Shows nothing and only journals the request, so a test can check whether the menu asked for
  // the platform's review.
  void CoTryShow(engine::Behaviour* /*host*/) override { Write("native review"); }
};
using FakeFacebook = FakeSocial;
using FakeRateUs = FakeSocial;
using FakeReview = FakeSocial;

struct FakeGooglePlay : contracts::CloudSave, Recorder {
  // Always reports success; a test can see that a login was tried, but cannot make it fail through
  // this fake.
  bool LogIn() override {
    Write("gp login");
    return true;
  }
  void set_clickNoInternet(bool value) override { Write(std::string("clickNoInternet ") + (value ? "true" : "false")); }
};

// The A/B variants are the analytics contract's too: one fake answers both.
struct FakeAnalytics : contracts::Analytics, Recorder {
  int variant = 0;
  contracts::RateUsVariantNew rateUsVariant() override { return static_cast<contracts::RateUsVariantNew>(variant); }
  // Events are journaled by their numeric value, so the expected entry is "analytics " followed by
  // the cast enum value.
  void SendAnalyticsEvent(contracts::AnalyticsEventName name_) override {
    const int eventName = static_cast<int>(name_);
    Write("analytics " + std::to_string(eventName));
  }
};

// The street banner component of the new-street screen.
class FakeBanner : public engine::Behaviour, public MainMenuCityBanner {
  // Being both a component and a MainMenuCityBanner, it can live on a scene object and be assigned
  // to the menu's enablecityBanner field. Unlike RecordingScreen it does not check the journal
  // pointer, so BuildScene sets that right after adding the component.
  TRV_COMPONENT(FakeBanner, "FakeBanner")
  Journal* journal = nullptr;
  void OnEnableCustom() override { journal->push_back("banner on"); }
  void OnDisableCustom() override { journal->push_back("banner off"); }
};

// English, then Arabic; the keys the main menu shows.
inline constexpr const char* kTexts =
    "KEY,English,Arabic\n"
    "notEnoughCoins,Not enough coins!,لا توجد عملات كافية\n"
    "notEnoughGems,Not enough gems!,لا توجد جواهر كافية\n"
    "oops,Oops!,عذرا\n"
    "checkInternetConnection1,Check your connection and try again.,تحقق من الاتصال\n"
    "checkInternetConnection2,No internet connection.,لا يوجد اتصال\n"
    "serverConnectionFailed,Could not reach the server.,تعذر الاتصال بالخادم\n"
    "maintenanceTime,Maintenance,صيانة\n"
    "oops,Oops!,عذرا!\n"
    "progressNotRecovered,Some progress could not be recovered.,تعذرت استعادة جزء من التقدم.\n"
    "tip1,T1,\n"
    "tip2,T2,\n"
    "tip3,T3,\n"
    "tip4,T4,\n"
    "tip5,T5,\n";

class MainMenuTest : public testing_support::EngineTest {
 protected:
  // The order matters. The base set-up comes first because the later steps use engine(), the
  // statics are cleared before any component is made, and the scene precedes the links because
  // InstallLinks hands the finished map canvas to the city map fake.
  void SetUp() override {
    EngineTest::SetUp();
    ResetStatics();
    // A fixed seed makes the engine's random sequence the same at the start of each test, so
    // results that depend on it can be repeated.
    engine::Random::InitState(11);
    Localization::LoadCsv(kTexts);
    // Tests start online. This has to come after ResetStatics, which resets the Application state;
    // SetOffline switches it for a single test.
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);

    audio = std::make_shared<engine::NullAudioBackend>();
    // Installed before the sound manager is created, so that its calls reach the recorder that
    // Plays and ClearSounds use.
    engine::AudioService::Install(engine(), audio);
    GameObject::Create("SoundManager")->AddComponent<SoundManager>()->SetUpDefaults();

    hostObject = GameObject::Create("MenuSystem");
    host = hostObject->AddComponent<MenuSystem>();
    // The host's own start-up (first screen, sessions, analytics) is not under test.
    host->set_enabled(false);

    BuildScene();
    InstallLinks();
  }

  // The engine is released first, while the journal and the fakes still exist, because scene
  // components hold plain pointers into the fixture. The statics are cleared after that, so
  // anything objects change while being destroyed is wiped too and does not reach the next test.
  void TearDown() override {
    engine_.reset();
    ResetStatics();
    EngineTest::TearDown();
  }

  // Lists the process-wide state the scene relies on. A class with static state that joins the
  // scene needs its reset here, or one test's values would leak into the next. The time scale is
  // put back by hand to normal speed.
  static void ResetStatics() {
    engine::PlayerPrefs::ResetForTests();
    Global::ResetForTests();
    PlayerExperience::ResetForTests();
    MenuSystem::ResetForTests();
    MainMenuState::ResetForTests();
    SoundManager::ResetForTests();
    Localization::ResetForTests();
    engine::Application::ResetForTests();
    engine::Time::set_timeScale(1.0f);
  }

  static GameObject* Child(const std::string& name, GameObject* parent) {
    return GameObject::Create(name, parent->transform());
  }
  static engine::ui::Text* Label(const std::string& name, GameObject* parent) {
    return Child(name, parent)->AddComponent<engine::ui::Text>();
  }

  void BuildScene() {
    hud = GameObject::Create("HUD");
    mapCanvas = GameObject::Create("CityMapCanvas");

    // Lives until the end of the function, so the menu's fields and the host's list of screens are
    // all filled while the scope is still open. Anything added to the menu's wiring belongs below
    // this line.
    engine::ConstructionScope scope;
    menuObject = GameObject::Create("MainMenu");
    menu = menuObject->AddComponent<MainMenuState>();

    // The screen gets a parent of its own, as do the HUD and several others below. Parents are
    // switched on and off separately from their children, and tests check both.
    menu->mainMenuScreen = Child("MainMenuScreen", Child("MainMenuParent", hud));

    GameObject* hudParent = Child("MenuHudParent", hud);
    menu->menuHUD = Child("MenuHUD", hudParent);
    menu->menuHudTotalCoins = Label("Coins", menu->menuHUD.get());
    menu->menuHudTotalGolds = Label("Gems", menu->menuHUD.get());
    menu->refillPopupTotalGolds = Label("RefillGems", hud);
    // The two labels go in the order coins, then gems, here and for the casino.
    menu->slotMachineState = {Label("SlotCoins", hud), Label("SlotGems", hud)};
    menu->casinoState = {Label("CasinoCoins", hud), Label("CasinoGems", hud)};

    menu->textPopUp = Child("TextPopUp", hud);
    menu->popupText = Label("PopupText", menu->textPopUp.get());
    for (int i = 0; i < 3; ++i) {
      menu->textPopUpOkButtons.push_back(Child("Ok" + std::to_string(i), menu->textPopUp.get()));
      // All three buttons start hidden, so ShownOkButton answers -1 until the menu picks one.
      menu->textPopUpOkButtons.back()->SetActive(false);
    }
    menu->textPopUp->SetActive(false);

    GameObject* notificationCanvas = Child("NotificationCanvas", hud);
    notificationCanvas->AddComponent<engine::ui::Canvas>();
    menu->notificationPopUp = Child("NotificationPopUp", notificationCanvas);
    menu->notificationTitleText = Label("Title", menu->notificationPopUp.get());
    menu->notificationText = Label("Text", menu->notificationPopUp.get());
    menu->notificationPopUp->SetActive(false);

    menu->tiptxt = Label("Tip", hud);
    // These are text keys, not texts: they match the tip rows of kTexts, so in English the label
    // can show T1 to T5.
    menu->loadingTextData.Tips = {"tip1", "tip2", "tip3", "tip4", "tip5"};

    menu->assetDownloadingScreen = Child("AssetDownloading", Child("AssetDownloadingParent", hud));
    menu->assetDownloadingScreenWithInternet = Child("WithInternet", menu->assetDownloadingScreen.get());
    menu->assetDownloadingScreenNoInternet = Child("NoInternet", menu->assetDownloadingScreen.get());
    // Only the parent is switched off. The screen and its two variants keep their own active flags
    // set, so they would all become visible as soon as the parent is switched on. The level-up
    // screens below differ: there both the screen and its parent are off.
    menu->assetDownloadingScreen->transform()->parent()->gameObject()->SetActive(false);

    menu->playerLevelUpScreen = Child("PlayerLevelUp", Child("PlayerLevelUpParent", hud));
    menu->newCityUnlockLevelUpScreen = Child("NewCityLevelUp", Child("NewCityParent", hud));
    HideWithParent(menu->playerLevelUpScreen.get());
    HideWithParent(menu->newCityUnlockLevelUpScreen.get());
    auto* banner = Child("Banner", menu->newCityUnlockLevelUpScreen.get())->AddComponent<FakeBanner>();
    banner->journal = &journal;
    menu->enablecityBanner = banner;

    menu->menuHudPlayerXpLevel = Label("XpLevel", menu->menuHUD.get());
    menu->menuHudPlayerXpCurrentProgress = Label("XpProgress", menu->menuHUD.get());
    menu->menuHudPlayerXpProgressBar = Child("XpBar", menu->menuHUD.get())->AddComponent<engine::ui::Image>();
    menu->onBoardingPlayerXpLevel = Label("TutorialXpLevel", hud);
    menu->onBoardingPlayerXpCurrentProgress = Label("TutorialXpProgress", hud);
    menu->onBoardingPlayerXpProgressBar = Child("TutorialXpBar", hud)->AddComponent<engine::ui::Image>();

    rateUsRoot = GameObject::Create("RateUsCanvas");
    // The popup sits two levels below its canvas: canvas, panel, popup. Canvas and popup start
    // hidden and the panel stays on, so the popup is visible only once both of the others are
    // active. The canvas is a root of its own, not a child of the HUD, so hiding the HUD cannot
    // hide the popup.
    menu->rateUspopup = Child("RateUsPopup", Child("RateUsPanel", rateUsRoot));
    menu->rateUspopup->SetActive(false);
    rateUsRoot->SetActive(false);

    // The host's screens: the main menu first, then one recording screen per id.
    host->states.push_back(menu);
    for (StateID id : {StateID::CitySelectionState, StateID::LevelSelectionState, StateID::InGameState,
                       StateID::LevelResultState, StateID::UpgradeMenuState, StateID::StoreMenuState,
                       StateID::ExteriorUpgradeState, StateID::SlotMachineState, StateID::CasinoState}) {
      // All recording screens are components of the one host object, told apart only by their
      // stateID.
      auto* screen = hostObject->AddComponent<RecordingScreen>();
      screen->stateID = id;
      screen->journal = &journal;
      host->states.push_back(screen);
    }
    // The current screen is assigned directly rather than switched to, so no OnEnter runs and no
    // "enter" entry is written for the starting screen. Pointer and id must name the same screen.
    host->currentState = menu;
    host->currentStateID = StateID::MainMenuState;
  }

  template <class T>
  std::shared_ptr<T> Add() {
    // Creates a fake and, if it is a Recorder, connects it to the journal; the check happens at
    // compile time, so fakes without a journal, such as FakeSession, compile too. It does not
    // register the fake: the caller passes it to SetService.
    auto link = std::make_shared<T>();
    if constexpr (std::is_base_of_v<Recorder, T>) link->journal = &journal;
    return link;
  }

  // Each fake is registered under its contract and also kept in a fixture member, so a test can
  // change its answers at any time after set-up. A test may register another object for the same
  // contract later, as the rate-us tests do.
  void InstallLinks() {
    hostLink = Add<FakeHost>();
    engine().SetService<contracts::ScreenHost>(hostLink);
    settings = Add<FakeSettings>();
    engine().SetService<contracts::Settings>(settings);
    cityMap = Add<FakeCityMap>();
    engine().SetService<contracts::CityMapLive>(std::static_pointer_cast<contracts::CityMapLive>(cityMap));
    cityMap->mapCanvas = mapCanvas;
    levelMap = Add<FakeLevelMap>();
    engine().SetService<contracts::LevelMapLive>(levelMap);
    result = Add<FakeLevelResult>();
    engine().SetService<contracts::LevelResult>(result);
    upgradeScreens = Add<FakeUpgradeScreens>();
    engine().SetService<contracts::UpgradeScreens>(upgradeScreens);
    store = Add<FakeStore>();
    // A second name for the same object, not a second fake: a change through miniStore is seen
    // through store. The same goes for the offer names, for rateUs and review, which are facebook,
    // and for swrve, which is analytics.
    miniStore = store;
    engine().SetService<contracts::Store>(store);
    session = Add<FakeSession>();
    engine().SetService<contracts::Session>(session);
    offers = Add<FakeOffers>();
    thanksGiving = christmas = chineseNewYear = pitch = offers;
    engine().SetService<contracts::Offers>(offers);
    tutorial = Add<FakeTutorial>();
    engine().SetService<contracts::Tutorial>(tutorial);
    dailyReward = Add<FakeDailyReward>();
    engine().SetService<contracts::DailyReward>(dailyReward);
    achievements = Add<FakeAchievements>();
    engine().SetService<contracts::Achievements>(achievements);
    costs = Add<FakeUpgradeCosts>();
    engine().SetService<contracts::UpgradeCatalogue>(costs);
    facebook = Add<FakeSocial>();
    engine().SetService<contracts::Social>(facebook);
    rateUs = facebook;
    review = facebook;
    googlePlay = Add<FakeGooglePlay>();
    engine().SetService<contracts::CloudSave>(googlePlay);
    analytics = Add<FakeAnalytics>();
    engine().SetService<contracts::Analytics>(analytics);
    swrve = analytics;
  }

  // --- Helpers -----------------------------------------------------------------------------
  static void HideWithParent(GameObject* go) {
    // Needs an object that has a parent, since the parent is used unchecked. Both flags go off, so
    // the object shows again only after both are switched on.
    go->SetActive(false);
    go->parentObject()->SetActive(false);
  }
  // Looks at the whole chain of parents: an active object under a hidden parent counts as not
  // shown, and so does an empty reference. Use activeSelf to check an object's own flag.
  static bool Shown(const engine::Ref<GameObject>& go) { return go && go->activeInHierarchy(); }
  // The screen that is current, without running any screen's OnEnter.
  void SetScreen(StateID id) { host->currentStateID = id; }
  // Returns the first screen with that id and skips empty entries; null means the host has none,
  // so a test must use an id that BuildScene adds.
  MenuState* ScreenOf(StateID id) const {
    for (const engine::Ref<MenuState>& s : host->states)
      if (s && s->ID() == id) return s.get();
    return nullptr;
  }
  void SetOffline() { engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable); }
  // Compares whole entries, not parts: "hide step 3" is not found in "hide step 30".
  bool Journaled(const std::string& entry) const {
    return std::find(journal.begin(), journal.end(), entry) != journal.end();
  }
  int JournalCount(const std::string& entry) const {
    return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
  }
  // How often the effect's clip was started since the last ClearSounds.
  int Plays(SoundState state) const {
    // Goes from the effect to its slot and from there to the clip name, then counts Play calls for
    // that name. Effects that share a clip are therefore counted together.
    const std::string clip(SoundClipName(SoundStateInfoOf(state).slot));
    int n = 0;
    for (const auto& call : audio->calls())
      if (call.op == engine::NullAudioBackend::Op::Play && call.clip == clip) ++n;
    return n;
  }
  void ClearSounds() { audio->ClearCalls(); }
  // The index of the one OK button shown, -1 for none, -2 for more than one.
  int ShownOkButton() const {
    int shown = -1;
    for (size_t i = 0; i < menu->textPopUpOkButtons.size(); ++i) {
      // Reads each button's own flag, so the answer holds even while the popup around it is
      // hidden. With flags off, on, off the result is 1; with on, on, off the second button finds
      // shown already at 0 and the result is -2.
      if (!menu->textPopUpOkButtons[i]->activeSelf()) continue;
      if (shown != -1) return -2;
      shown = static_cast<int>(i);
    }
    return shown;
  }
  static void SetWallet(int coins, int gems) {
    GameManagerWallet::set_TC(coins);
    GameManagerWallet::set_TG(gems);
  }

  // Fakes, screens and the banner point at this very object, so a test may clear it but its
  // address must stay the same for the whole test.
  Journal journal;
  std::shared_ptr<engine::NullAudioBackend> audio;
  // The plain pointers here and below refer to objects that belong to the engine's scene; they
  // must not be used once TearDown has released the engine.
  GameObject* hostObject = nullptr;
  MenuSystem* host = nullptr;
  GameObject* hud = nullptr;
  engine::Ref<GameObject> mapCanvas;
  GameObject* menuObject = nullptr;
  GameObject* rateUsRoot = nullptr;
  MainMenuState* menu = nullptr;

  std::shared_ptr<FakeHost> hostLink;
  std::shared_ptr<FakeSettings> settings;
  std::shared_ptr<FakeCityMap> cityMap;
  std::shared_ptr<FakeLevelMap> levelMap;
  std::shared_ptr<FakeLevelResult> result;
  std::shared_ptr<FakeUpgradeScreens> upgradeScreens;
  std::shared_ptr<FakeStore> store;
  std::shared_ptr<FakeStore> miniStore;  // the store's
  std::shared_ptr<FakeSession> session;
  std::shared_ptr<FakeOffers> offers;
  // Each offer by its old name: all the offers' recorder.
  std::shared_ptr<FakeOffers> thanksGiving, christmas, chineseNewYear, pitch;
  std::shared_ptr<FakeTutorial> tutorial;
  std::shared_ptr<FakeDailyReward> dailyReward;
  std::shared_ptr<FakeAchievements> achievements;
  std::shared_ptr<FakeUpgradeCosts> costs;
  std::shared_ptr<FakeFacebook> facebook;
  std::shared_ptr<FakeGooglePlay> googlePlay;
  std::shared_ptr<FakeRateUs> rateUs;
  std::shared_ptr<FakeAnalytics> swrve;
  std::shared_ptr<FakeReview> review;
  std::shared_ptr<FakeAnalytics> analytics;
};

}  // namespace mainmenu_test
