#pragma once
// The city map on a screen host over a manual clock and a recording audio
// back end, with a small view made of named objects (every street button, the
// locked-street and not-implemented popups, the stat screen, the download
// popup) and recording stand-ins for the features it calls: the tutorial,
// analytics, the store, the upgrade catalogue, level replay, the session and
// notifications. The level map and the store are recording screens of the host.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuLinks.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundState.h"
#include "content/bundles/Game.h"
#include "content/islands/NewMapUnit.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/LevelReplay.h"
#include "contracts/Notifications.h"
#include "contracts/Session.h"
#include "contracts/Store.h"
#include "contracts/Tutorial.h"
#include "contracts/UpgradeCatalogue.h"
#include "contracts/events/SeasonalEvent.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/citymap/CitySelectionState.h"
#include "state/experience/PlayerExperience.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"
#include "state/global/GlobalLinks.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/EngineTest.h"

namespace citymap_test {

using engine::GameObject;
namespace ui = engine::ui;

// A screen of the host that counts its entries.
class RecordingScreen : public MenuState {
  TRV_COMPONENT(RecordingScreen, "CityMapTests.RecordingScreen")
  int entered = 0;
  // MenuState's own OnEnter is not called, so entering this screen has no effect beyond the count.
  void OnEnter() override { ++entered; }
};

// Records the step ids in call order in two lists, shown and hidden, and answers later questions
// from those lists. The current step is whatever number a test puts in step; showing a step does
// not move it.
struct FakeTutorial : contracts::Tutorial {
  bool Exists() override { return true; }
  bool playing = false;
  int step = 0;
  std::vector<int> hidden;
  std::vector<int> shown;
  bool onBoardingPlaying() override { return playing; }
  void set_onBoardingPlaying(bool value) override { playing = value; }
  InGameBoardingIDs currentBoardingID() override { return static_cast<InGameBoardingIDs>(step); }
  // The current step ends on a tap anywhere (else it waits for a tap on its target).
  bool endsOnAnyTap = true;
  bool currentStepEndsOnAnyTap() override { return endsOnAnyTap; }
  void DisplayInGameOnBoarding(InGameBoardingIDs step_) override {
    const int id = static_cast<int>(step_);
    shown.push_back(id);
  }
  void HideInGameOnBoarding(InGameBoardingIDs step_) override {
    const int id = static_cast<int>(step_);
    hidden.push_back(id);
  }
  // Whether a shown step's message object is there to show it.
  bool messages = true;
  bool IsStepObjectShown(InGameBoardingIDs step_) override {
    const int id = static_cast<int>(step_);
    // Only the latest entry of each list counts. After showing 3 and then 4, step 3 reads as not
    // shown although nothing hid it, and 4 reads as shown until it becomes the last one hidden.
    // The empty checks come first because back() on an empty vector is undefined.
    return messages && !shown.empty() && shown.back() == id && (hidden.empty() || hidden.back() != id);
  }
  engine::Routine DisplayOnBoardingAfterDelay(InGameBoardingIDs id, float) override {
    // The delay is ignored: the step is recorded as soon as the routine's body runs, and the
    // co_return below is what makes this function a coroutine.
    shown.push_back(static_cast<int>(id));
    co_return;
  }
};

// Reports from several channels end up in events as plain integers, so Count can total them by
// name. Firebase events go to a list of their own and Count does not see them.
struct FakeAnalytics : contracts::Analytics {
  std::vector<int> events;
  std::vector<int> firebase;
  int vizStreetUnlocks = 0;
  void SendAnalyticsEvent(contracts::AnalyticsEventName name_) override {
    const int eventName = static_cast<int>(name_);
    events.push_back(eventName);
  }
  // The currency_sourced reports, each also counted among the events.
  std::vector<contracts::CurrencySourcedReport> sourced;
  void SendCurrencySourced(const contracts::CurrencySourcedReport& report) override {
    sourced.push_back(report);
    // Going through SendAnalyticsEvent keeps both records in step: one currency report adds one
    // entry to sourced and one to events.
    SendAnalyticsEvent(contracts::AnalyticsEventName::currency_sourced);
  }
  // The last report's source type and name; none before the first.
  std::optional<std::string> SourcedType() const {
    return sourced.empty() ? std::nullopt : std::optional<std::string>(sourced.back().type);
  }
  // The report's name is itself optional, so an empty answer means either that no report came yet
  // or that the last one had no name. Check sourced when the difference matters.
  std::optional<std::string> SourcedName() const { return sourced.empty() ? std::nullopt : sourced.back().name; }
  // The currency_sunk reports, each also counted among the events.
  std::vector<contracts::CurrencySunkReport> sunk;
  void SendCurrencySunk(const contracts::CurrencySunkReport& report) override {
    sunk.push_back(report);
    SendAnalyticsEvent(contracts::AnalyticsEventName::currency_sunk);
  }
  std::string GetCityNameBasedOnID(int street) override { return "street" + std::to_string(street); }
  // Writes to the shared Global and not to a field here, with the same text whatever was bought.
  void CheckSunktypeforItemPurchase() override { Global::sinkType = "Coins & Gems"; }
  void Track_Street_Unlock_VIZ_Event() override { ++vizStreetUnlocks; }
  // Empty until the first call, which keeps "never set" apart from a type of 0.
  std::optional<int> iapType;
  void set_iAP_Type(int value) override { iapType = value; }
  void TrackEvent(const std::string&, const std::optional<CustomData>&, bool) override {}
  void SendFacebookEvents(const std::string&, const FacebookParameters&, std::optional<float>) override {}
  void SendAnalyticsEventForAmazon(contracts::AnalyticsEventName name_) override {
    // Shares the list with the ordinary events, so Count cannot tell which of the two calls an
    // event came through.
    events.push_back(static_cast<int>(name_));
  }
  void SendFirebaseEvent(contracts::AnalyticsEventName name_, int, int) override {
    const int eventName = static_cast<int>(name_);
    firebase.push_back(eventName);
  }
  int Count(int eventName) const { return static_cast<int>(std::count(events.begin(), events.end(), eventName)); }
  int Count(contracts::AnalyticsEventName eventName) const { return Count(static_cast<int>(eventName)); }
};

struct FakeStore : contracts::Store {
  bool miniStoreEnabled = false;
  int miniStoreShown = 0;
  std::vector<int> chosenTabs;
  int storeOpened = 0;
  void OnClickChooseInApp(int buttonIndex) override { chosenTabs.push_back(buttonIndex); }
  bool IsMiniStoreEnabled() override { return miniStoreEnabled; }
  void DisplayMiniStore() override { ++miniStoreShown; }
  void OnClickStoreState() override { ++storeOpened; }
  std::optional<engine::Vector3> coinTargetPos() override { return std::nullopt; }
  // Products whose purchase the store's validation accepted.
  std::vector<std::string> validated;
  bool HasValidatedPurchase(const std::string& product) override {
    // The list starts empty, so no product counts as validated until a test adds its exact name.
    return std::find(validated.begin(), validated.end(), product) != validated.end();
  }
  contracts::TypeOfPayer payer = contracts::TypeOfPayer::NonPayer;
  contracts::TypeOfPayer typeOfPayer() override { return payer; }
};

// Plays one street with replay data. With the default of -1 no real street matches, and the star
// and progress answers are the same whichever street is asked about. Serve does not register it,
// so a test that needs it installs it.
struct FakeReplay : contracts::LevelReplay {
  int street = -1;
  int stars = 0;
  int progress = 0;
  bool IsCityHasStarLevelDataAndActiveAndUnlocked(int s) override { return s == street; }
  int GetTotalStarsEarned(int) override { return stars; }
  int GetLevelProgress(int) override { return progress; }
  int GetTotalStarProgress(int, int) override { return 0; }
};

struct FakeUpgrades : contracts::UpgradeCatalogue {
  std::vector<std::optional<contracts::CityMapUpgradeItem>> exterior, ingredients, products, appliances;
  void RefreshStreet(int) override {}
  contracts::CityMapUpgradeProgress progress() override { return {}; }
  std::vector<std::optional<contracts::CityMapUpgradeItem>> exteriorUpgrades(int) override { return exterior; }
  std::vector<std::optional<contracts::CityMapUpgradeItem>> ingredientUpgrades(int) override { return ingredients; }
  std::vector<std::optional<contracts::CityMapUpgradeItem>> productUpgrades(int) override { return products; }
  std::vector<std::optional<contracts::CityMapUpgradeItem>> applianceUpgrades(int) override { return appliances; }
};

struct FakeSession : contracts::Session {
  int saved = 0;
  bool HasInstance() override { return true; }
  void set_canGetTimeFromServer(bool) override {}
  // Finishes at once without setting any time. A test that needs a known server time installs
  // FixedClock, which serves the same Session contract but does not count saves.
  engine::Routine GetServerTime() override { co_return; }
  void SaveSessionData() override { ++saved; }
};

struct FakeNotifications : contracts::Notifications {
  int cancelled = 0;
  void CancelAllNotification() override { ++cancelled; }
};

// The server's clock, standing at noon on 10 March 2026 until a test moves it.
struct FixedClock : contracts::Session {
  engine::DateTime now = engine::DateTime(2026, 3, 10, 12, 0, 0);
  engine::DateTime CurrentTimeFromServerViaTimestamp() override { return now; }
};

struct FakeSeasonal : contracts::SeasonalEvent {
  bool running = false;
  int clicked = 0;
  bool EventParticipated() override { return false; }
  bool isSeasonalEventRunning() override { return running; }
  int IsSeasonalEventClicked() override { return clicked; }
  void RunStartCheck() override {}
};

// The objects of one street button.
struct StreetObjects {
  // These point at the same objects that BuildStreet wires into the map's Cities entry, so a test
  // can check here what the map did through its own references. The scene owns the objects.
  GameObject* root = nullptr;
  GameObject* locked = nullptr;
  GameObject* unlocked = nullptr;
  GameObject* highlight = nullptr;
  GameObject* glow = nullptr;
  engine::Animator* glowAnimator = nullptr;
  GameObject* grey = nullptr;
  GameObject* forSale = nullptr;
  GameObject* forSaleText = nullptr;
  ui::Image* lock = nullptr;
  ui::Image* background = nullptr;
  ui::Text* levels = nullptr;
  ui::Text* stars = nullptr;
};

class CityMapTest : public testing_support::EngineTest {
 public:
  // A null object counts as not shown, and so does an active object under an inactive parent. That
  // is why the popups built below sit under hidden parents: switching on the popup alone is not
  // enough to pass.
  static bool Shown(const GameObject* go) { return go && go->activeInHierarchy(); }
  template <class T>
  static bool Shown(const engine::Ref<T>& c) {
    // The branch is chosen at compile time, because a GameObject is checked directly while a
    // component is checked through the object it sits on. An empty reference gives false in both
    // cases.
    if constexpr (std::is_same_v<T, GameObject>)
      return Shown(c.get());
    else
      return c && Shown(c->gameObject());
  }

 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Statics outlive a test, so they are cleared before anything is installed. The reachability
    // and the input feed are set up after this call because it resets both Application and
    // InputFeed.
    ResetStatics();
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    audio = std::make_shared<engine::NullAudioBackend>();
    engine::AudioService::Install(engine(), audio);
    engine::InputFeed::Install();
    GameObject::Create("SoundManager")->AddComponent<SoundManager>()->SetUpDefaults();
    Serve();
  }

  void TearDown() override {
    // The engine goes first, so that whatever the scene's objects write to the statics while being
    // torn down is cleared by the reset that follows.
    engine_.reset();
    ResetStatics();
    EngineTest::TearDown();
  }

  // Runs both before and after each test. A static added to the map's code or to the features it
  // uses needs its reset here, or one test's values leak into the next.
  static void ResetStatics() {
    engine::PlayerPrefs::ResetForTests();
    Global::ResetForTests();
    Localization::ResetForTests();
    PlayerExperience::ResetForTests();
    MenuSystem::ResetForTests();
    MainMenuState::ResetForTests();
    SoundManager::ResetForTests();
    CitySelectionState::ResetForTests();
    Game::ResetForTests();
    Corvane::Tarvello::NewMapExpansion::Ui::NewMapUnit::ResetForTests();
    engine::Application::ResetForTests();
    engine::InputFeed::ResetForTests();
    // Restores normal speed after a test that paused or slowed the clock.
    engine::Time::set_timeScale(1.0f);
  }

  // Registers one object under each contract named. The caller spells out the contracts and T is
  // deduced, so Install<A, B>(x) makes two SetService calls that share ownership of x.
  template <class... Links, class T>
  void Install(const std::shared_ptr<T>& impl) {
    (engine().SetService<Links>(std::static_pointer_cast<Links>(impl)), ...);
  }

  void Serve() {
    tutorial = std::make_shared<FakeTutorial>();
    Install<contracts::Tutorial>(tutorial);
    analytics = std::make_shared<FakeAnalytics>();
    Install<contracts::Analytics>(analytics);
    store = std::make_shared<FakeStore>();
    Install<contracts::Store>(store);
    session = std::make_shared<FakeSession>();
    Install<contracts::Session>(session);
    notifications = std::make_shared<FakeNotifications>();
    Install<contracts::Notifications>(notifications);
    seasonal = std::make_shared<FakeSeasonal>();
    Install<contracts::SeasonalEvent>(seasonal);
  }

  static GameObject* Child(const std::string& name, GameObject* parent) {
    return GameObject::Create(name, parent->transform());
  }
  template <class C>
  static C* Add(const std::string& name, GameObject* parent) {
    return Child(name, parent)->AddComponent<C>();
  }
  // Returns its argument so that calls can nest. In Hidden(Child("X", Hidden(Child("XParent",
  // ui)))) the parent is made and hidden first, then the child is made under it and hidden too.
  static GameObject* Hidden(GameObject* go) {
    go->SetActive(false);
    return go;
  }

  // Builds the scene and puts the map on screen (the host's switch to it).
  void BuildAndEnter() {
    Build();
    // Build has returned by now, so its ConstructionScope has ended and the scene is fully wired
    // when the map is entered.
    host->changeState(StateID::CitySelectionState, false);
  }

  void Build() {
    // Lasts until Build returns, and so also covers the objects made by BuildStreet,
    // BuildLockedPopup and BuildStatScreen.
    engine::ConstructionScope scope;
    GameObject* hostObject = GameObject::Create("MenuSystem");
    host = hostObject->AddComponent<MenuSystem>();
    // Only the component is switched off; its methods can still be called, as BuildAndEnter does
    // with changeState.
    host->set_enabled(false);
    host->cloudObject = Child("Cloud", Child("CloudParent", hostObject));

    GameObject* ui = GameObject::Create("Canvas");
    ui->AddComponent<ui::Canvas>();
    // The HUD and its parent both start hidden, while the map's canvas on the next line is active
    // under a hidden parent. Shown is false for both until the parents are switched on.
    menuHud = Hidden(Child("MenuHUD", Hidden(Child("MenuHUDParent", ui))));
    mapCanvas = Child("CityMapScreen", Hidden(Child("CityMapParent", ui)));

    menu = hostObject->AddComponent<MainMenuState>();
    menu->menuHudTotalCoins = Add<ui::Text>("Coins", ui);
    menu->menuHudTotalGolds = Add<ui::Text>("Gems", ui);
    menu->textPopUp = Hidden(Child("TextPopUp", ui));
    menu->popupText = Add<ui::Text>("PopupText", menu->textPopUp.get());
    menu->textPopUpOkButtons = {Hidden(Child("Ok", menu->textPopUp.get()))};
    menu->notificationPopUp = Hidden(Child("NotificationPopUp", ui));
    menu->notificationTitleText = Add<ui::Text>("Title", menu->notificationPopUp.get());
    menu->notificationText = Add<ui::Text>("Text", menu->notificationPopUp.get());

    map = hostObject->AddComponent<CitySelectionState>();
    map->menuHUD = menuHud;
    map->CityMapScreenCanvas = {mapCanvas};
    map->pressAgainToExit = Hidden(Child("PressAgainToExit", ui));
    lockSprite = engine::Sprites::Get("Lock_ForSale");
    map->cityAvailableLockImage = lockSprite;
    // Must come after the map and mapCanvas are made, because BuildStreet hangs each button under
    // the canvas and appends to the map's lists. Calling it in order from 0 makes the street id
    // the index in all of them.
    for (int s = 0; s < 24; ++s) BuildStreet(s);
    BuildLockedPopup(ui);
    BuildStatScreen(ui);
    map->cityNotUnlockedPopUp = Hidden(Child("CityNotUnlockedPopUp", Hidden(Child("NotUnlockedParent", ui))));
    map->downloadCityPopup = Hidden(Child("DownloadCityPopup", Hidden(Child("DownloadParent", ui))));
    map->storeOkButton = Hidden(Child("StoreOkButton", ui));

    levelMap = hostObject->AddComponent<RecordingScreen>();
    // The level map and the store are screens of the same class, so the stateID is what tells them
    // apart for the host.
    levelMap->stateID = StateID::LevelSelectionState;
    storeScreen = hostObject->AddComponent<RecordingScreen>();
    storeScreen->stateID = StateID::StoreMenuState;
    host->states = {engine::Ref<MenuState>(menu), engine::Ref<MenuState>(map), engine::Ref<MenuState>(levelMap),
                    engine::Ref<MenuState>(storeScreen)};
  }

  // Makes one street's objects, keeps pointers to them for the tests and hands the same objects to
  // the map. The street must equal the current size of streets, since everything is appended.
  void BuildStreet(int s) {
    StreetObjects o;
    // Object names count from 1 and street ids from 0: street 0 is City_1 and street 23 is
    // City_24.
    o.root = Child("City_" + std::to_string(s + 1), mapCanvas);
    o.highlight = Hidden(Child("Highlight", o.root));
    o.unlocked = Child("Unlocked", o.root);
    o.levels = Add<ui::Text>("Levels", o.unlocked);
    o.stars = Add<ui::Text>("Stars", o.unlocked);
    o.locked = Child("Locked", o.root);
    o.glow = Hidden(Child("Glow", o.locked));
    o.glowAnimator = o.glow->AddComponent<engine::Animator>();
    // The glow object is hidden and its animator disabled as separate steps, so a test can check
    // each of them on its own.
    o.glowAnimator->set_enabled(false);
    o.background = Add<ui::Image>("Background", o.locked);
    o.grey = Child("GreyShadow", o.locked);
    o.lock = Add<ui::Image>("Lock", o.locked);
    o.forSale = Hidden(Child("ForSale", o.locked));
    o.forSaleText = Child("ForSaleText", o.forSale);
    o.forSaleText->AddComponent<ui::Text>();
    // Only street 0 starts with its unlocked side showing. This sets the scene objects alone;
    // Global::citiesUnlocked is not touched here.
    if (s == 0)
      o.locked->SetActive(false);
    else
      o.unlocked->SetActive(false);
    streets.push_back(o);

    Cities c;
    c.name = "Street " + std::to_string(s);
    c.itemLocked = o.locked;
    c.itemUnlocked = o.unlocked;
    c.cityHighlight = o.highlight;
    c.totalLevelsText = o.levels;
    c.allStarsAchievedText = o.stars;
    c.lockImage = o.lock;
    // The two sale names differ in what they hold: truckForSaleText gets the outer ForSale object,
    // and forsaleText gets the text object inside it.
    c.truckForSaleText = o.forSale;
    c.lockedCityBG = o.background;
    c.greyShadow = o.grey;
    c.glowButton = o.glow;
    c.glowButtonAnimator = o.glowAnimator;
    c.forsaleText = o.forSaleText;
    map->cities.push_back(c);
    colouredSprites.push_back(engine::Sprites::Get("Street_" + std::to_string(s)));
    // The map gets the very sprite just stored in colouredSprites, so a test can compare an
    // image's sprite with colouredSprites at the street's index.
    map->coloredCitySprites.push_back(colouredSprites.back());
  }

  void BuildLockedPopup(GameObject* ui) {
    // A reference into the map, so the assignments below wire the live component directly. The
    // same holds for the stat screen's st.
    CityUnlockInfoObjects& p = map->cityUnlockInfoObjects;
    GameObject* popup = Hidden(Child("CityLockedPopUp", Hidden(Child("CityLockedPopUpParent", ui))));
    p.cityLockedPopUp = popup;
    p.unlockGreen = Child("UnlockGreen", popup);
    p.unlockGray = Child("UnlockGray", popup);
    p.cityName = Add<ui::Text>("CityName", popup);
    p.cityInfo1 = Add<ui::Text>("CityInfo", popup);
    p.unlockInfoText = Add<ui::Text>("UnlockInfo", popup);
    // Each price text has a row object of its own as parent. Code that switches a text's parent on
    // or off then affects that row and not the whole popup.
    p.coinsForUnlock = Add<ui::Text>("Coins", Child("CoinRow", popup));
    p.gemsForUnlock = Add<ui::Text>("Gems", Child("GemRow", popup));
    p.downloadingText = Add<ui::Text>("Downloading", popup);
    for (int s = 0; s < 24; ++s) {
      // Each street has one ingredient and one dish picture, all hidden at first, so a picture
      // that is showing was switched on by the code under test.
      p.bGIngredientImages.emplace_back(Hidden(Child("Ingredient" + std::to_string(s), popup)));
      p.dishImages.emplace_back(Hidden(Child("Dish" + std::to_string(s), popup)));
      // Streets 1 and 6 hold a text without the XX marker and the other 22 hold one with it, so
      // tests can cover both kinds of stored text.
      p.downloadingTextString.push_back(s == 1 || s == 6 ? "stored text" : "Download size: XX");
    }
    map->cityUnlockPopUpDiscountTimerObject = Hidden(Child("DiscountTimer", popup));
  }

  void BuildStatScreen(GameObject* ui) {
    Stat& st = map->stats;
    GameObject* screen = Hidden(Child("StatScreen", Hidden(Child("StatScreenParent", ui))));
    st.statScreen = screen;
    st.statsScreenHeading = Add<ui::Text>("Heading", screen);
    st.challangestatScreen = Hidden(Child("ChallengePanel", screen));
    // The rewards sit inside the challenge panel, which starts hidden on its own. They stay out of
    // sight when the stat screen opens without that panel.
    st.coinReward = Add<ui::Text>("CoinReward", st.challangestatScreen.get());
    st.gemReward = Add<ui::Text>("GemReward", st.challangestatScreen.get());
    st.levelCompletedText = Add<ui::Text>("LevelsCompleted", screen);
    st.levelCompletedWith3StarsText = Add<ui::Text>("Three", screen);
    st.levelCompletedWith2StarsText = Add<ui::Text>("Two", screen);
    st.levelCompletedWith1StarText = Add<ui::Text>("One", screen);
    st.levelWithoutAnyStarText = Add<ui::Text>("None", screen);
    st.levelCompletedWith3StarsBar = Add<ui::Image>("ThreeBar", screen);
    st.dailyBonusAmountText = Add<ui::Text>("Amount", Child("AmountRow", screen));
    st.dailyBonusClaimButton = Hidden(Child("ClaimButton", screen));
    st.dailyBonusTimer = Add<ui::Text>("Timer", screen);
    st.dailyBonusTimerProgressBar = Add<ui::Image>("TimerBar", screen);
    st.dailyBonusTimerProgressBarBG = Add<ui::Image>("TimerBarBG", screen);
    st.levelRewardPopUp = Hidden(Child("HelpPopup", screen));
    st.infoText = Add<ui::Text>("InfoText", st.levelRewardPopUp.get());
    GameObject* kitchen = Child("KitchenButton", screen);
    GameObject* exterior = Child("ExteriorButton", screen);
    // Index 0 is the kitchen button and index 1 the exterior one. The food indicator and animator
    // belong to the first, the exterior ones to the second.
    map->upgradeButtons = {kitchen, exterior};
    st.foodUpgradeIndicator = Hidden(Child("Indicator", kitchen));
    st.exteriorUpgradeIndicator = Hidden(Child("Indicator", exterior));
    st.foodUpgradeButtonAnimator = kitchen->AddComponent<engine::Animator>();
    st.exteriorUpgradeButtonAnimator = exterior->AddComponent<engine::Animator>();
  }

  // The effect's clip starts since the last ClearSounds.
  int Plays(SoundState state) const {
    // Plays are matched by clip name, so two sound states that resolve to the same clip are
    // counted together.
    const std::string clip(SoundClipName(SoundStateInfoOf(state).slot));
    int n = 0;
    for (const auto& call : audio->calls())
      if (call.op == engine::NullAudioBackend::Op::Play && call.clip == clip) ++n;
    return n;
  }
  // Taps and refusals are told apart by their sounds alone. Call ClearSounds before the action
  // under test, or earlier plays are included.
  int Taps() const { return Plays(SoundState::SFX_BUTTON_TAP); }
  int Refusals() const { return Plays(SoundState::SFX_BUTTON_TAP_DISABLE); }
  void ClearSounds() { audio->ClearCalls(); }

  // One press takes two frames, one with the key down and one after its release. Without the
  // release a second PressBack would not be a new press, and the two-press exit could not be
  // tested.
  void PressBack() {
    engine::InputFeed::KeyDown(engine::KeyCode::Escape);
    Step();
    engine::InputFeed::KeyUp(engine::KeyCode::Escape);
    Step();
  }

  // The levels of a street won with these stars, in order from its first level.
  static void SetStars(int street, const std::vector<int>& stars) {
    // Each street owns 40 consecutive places, so the third level of street 2 is at 2 * 40 + 2 =
    // 82. Pass at most 40 stars: a 41st for street 0 would land at index 40, the first level of
    // street 1. Levels beyond the list keep what they had.
    for (size_t i = 0; i < stars.size(); ++i)
      Global::starsAchievedPerLevel[static_cast<size_t>(street) * 40 + i] = stars[i];
    // Saves as well as setting the array, so the stars are still there if the map's code reads
    // them back from storage.
    Global::SaveStarsAchievedPerLevel();
  }
  static void Unlock(int street) {
    // Changes the player's record and not the scene. A street button already built keeps its look
    // until the map refreshes it, so unlock before entering where the first view matters.
    Global::citiesUnlocked[static_cast<size_t>(street)] = true;
    Global::SaveCityDetails();
  }

  StateID Current() const { return host->currentStateID; }

  std::shared_ptr<engine::NullAudioBackend> audio;
  std::shared_ptr<FakeTutorial> tutorial;
  std::shared_ptr<FakeAnalytics> analytics;
  std::shared_ptr<FakeStore> store;
  std::shared_ptr<FakeSession> session;
  std::shared_ptr<FakeNotifications> notifications;
  std::shared_ptr<FakeSeasonal> seasonal;
  MenuSystem* host = nullptr;
  MainMenuState* menu = nullptr;
  CitySelectionState* map = nullptr;
  RecordingScreen* levelMap = nullptr;
  RecordingScreen* storeScreen = nullptr;
  GameObject* menuHud = nullptr;
  GameObject* mapCanvas = nullptr;
  // Indexed by street id and empty until Build has run.
  std::vector<StreetObjects> streets;
  std::vector<engine::SpritePtr> colouredSprites;
  engine::SpritePtr lockSprite;
};

}  // namespace citymap_test
