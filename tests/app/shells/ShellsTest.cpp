// The converter screen and the super-chef shell state: what entering and
// leaving show, hide and play, the converter's back key in its order, the
// seasonal deals offered when the text popup closes, and the store button.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/connectivity/ConnectivityLinks.h"
#include "app/mainmenu/MainMenuLinks.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "app/shells/SlotMachineState.h"
#include "app/shells/SuperChefUIState.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundState.h"
#include "contracts/CityMapLive.h"
#include "contracts/LevelScreen.h"
#include "contracts/Offers.h"
#include "contracts/Store.h"
#include "contracts/Tutorial.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using Journal = std::vector<std::string>;

// Notes entering and leaving under the name of its id, for example "exit CitySelectionState". The
// converter and the super-chef state are the real classes and write no such lines, so the journal
// shows just the other side of a change to or from them.
class RecordingScreen : public MenuState {
  TRV_COMPONENT(RecordingScreen, "RecordingScreen")
  Journal* journal = nullptr;
  void OnEnter() override { journal->push_back("enter " + StateIDName(stateID)); }
  void OnExit() override { journal->push_back("exit " + StateIDName(stateID)); }
};

struct Recorder {
  Journal* journal = nullptr;
  // Const, so that the const method Opened of the offers can call it; the vector behind the
  // pointer can still be changed.
  void Write(std::string s) const { journal->push_back(std::move(s)); }
};

// The offers: the party-bus converter with its error popup and its cool-down,
// and the seasonal offers, each recording what the main menu's pitch flag was
// when its popup opened.
struct FakeOffers : contracts::Offers, Recorder {
  engine::Ref<GameObject> popup;
  void OnEnableCustom() override { Write("converter refresh"); }
  void CancelCheckAdsBtnStatus() override { Write("converter ad check stopped"); }
  GameObject* converterErrorPopUp() override { return popup.get(); }
  bool coolDown = false;
  bool IsCoolDownPeriodOn() override { return coolDown; }

  bool thanksGiving = false;
  bool autoShownOnce = false;
  bool IsThanksgivingPopUpAutoShownOnce() override { return autoShownOnce; }
  bool cyberMonday = false;
  // The question is journaled before the answer is given, so a test can see that the event was
  // asked about, and in which order, even when the answer is no.
  bool IsTriggerConditionReachedForThanksGivingEvent() override {
    Write("thanksgiving trigger");
    return thanksGiving;
  }
  bool IsTriggerConditionReachedForCyberMondayEvent() override {
    Write("cyber monday trigger");
    return cyberMonday;
  }
  void DisplayThanksGivingPopUp() override { Opened("thanksgiving popup"); }
  void DisplayCyberMondayPopUp() override { Opened("cyber monday popup"); }
  // Minus one stands for no running offer. Zero is a valid day, as the Chinese New Year row of the
  // deals test shows, so a check for a running offer must not treat 0 as none.
  int christmasDay = -1;
  int GetChristmasOfferDay() override { return christmasDay; }
  void DisplayChristmasOfferPopUp() override { Opened("christmas popup"); }
  int day = -1;  // the Chinese New Year offer's
  int GetChineseNewYearOfferDay() override { return day; }
  void DisplayChineseOfferPopUp() override { Opened("chinese new year popup"); }

  // Reads the flag at the moment of opening, because the tested code may change it afterwards.
  // With the flag set the entry becomes "christmas popup (pitch)", without it or without a main
  // menu it stays "christmas popup".
  void Opened(const std::string& what) const {
    MainMenuState* menu = MainMenuState::instance();
    Write(what + (menu && menu->isNotEnoughCurrencyPitch ? " (pitch)" : ""));
  }
};

// The store, with the mini store once it is in the scene.
struct FakeStore : contracts::Store, Recorder {
  void OnClickChooseInApp(int index) override { Write("store prepares tab " + std::to_string(index)); }
  // Being in the scene and being shown are separate, because the converter's back key has to treat
  // a closed mini store as if it were not there.
  bool miniStoreInScene = false;
  bool shown = false;
  bool MiniStoreExists() override { return miniStoreInScene; }
  bool IsMiniStoreShown() override { return shown; }
  // The Thanksgiving offer's store loading cover.
  engine::Ref<GameObject> cover;
  GameObject* thanksGivingLoadingScreen() override { return cover.get(); }
  // Clears the flag so that the mini store counts as closed at the next question, and records
  // whether the caller wanted the closing sound.
  void DisableMiniStore(bool playSound) override {
    shown = false;
    Write(std::string("mini store closed ") + (playSound ? "with" : "without") + " sound");
  }
};

struct FakeTutorial : contracts::Tutorial {
  bool Exists() override { return true; }
  // Tests set this directly to simulate a running tutorial step. The tested code can change it
  // through the setter, and neither way is journaled.
  bool playing = false;
  bool onBoardingPlaying() override { return playing; }
  void set_onBoardingPlaying(bool value) override { playing = value; }
  InGameBoardingIDs currentBoardingID() override { return static_cast<InGameBoardingIDs>(0); }
  void DisplayInGameOnBoarding(InGameBoardingIDs) override {}
  void HideInGameOnBoarding(InGameBoardingIDs) override {}
  // The co_return makes this a coroutine, as the return type needs. It waits for no delay and
  // shows nothing.
  engine::Routine DisplayOnBoardingAfterDelay(InGameBoardingIDs, float) override { co_return; }
};

// The city map as both shells see it: its map canvas and its menu HUD.
struct FakeCityMap : contracts::CityMapLive {
  engine::Ref<GameObject> mapCanvas;
  engine::Ref<GameObject> hud;
  // Toggles the real canvas object, so tests check the visible result and not a recorded call. The
  // second argument is ignored.
  void SetCurrentCityMapScreen(bool enableState, bool) override {
    if (mapCanvas) mapCanvas->SetActive(enableState);
  }
  void LoadNextScene(int) override {}
  void EnableOfferButton() override {}
  void CheckChallengeTrigger() override {}
  void settingChallengeUI() override {}
  GameObject* menuHUD() override { return hud.get(); }
  GameObject* allLevelsCompletedPopUp() override { return nullptr; }
};

struct FakeLevelView : contracts::LevelScreen {
  engine::Ref<GameObject> view;
  GameObject* gamePlay() override { return view.get(); }
};

// All members are public because the back-key and deal tables arrange their cases in lambdas,
// which reach into the fixture from outside the class.
class ShellsTest : public testing_support::EngineTest {
 public:
  void SetUp() override {
    EngineTest::SetUp();
    ResetStatics();
    audio = std::make_shared<engine::NullAudioBackend>();
    engine::AudioService::Install(engine(), audio);
    GameObject::Create("SoundManager")->AddComponent<SoundManager>()->SetUpDefaults();
    BuildScene();
    InstallLinks();
  }
  void TearDown() override {
    // The engine goes first, so components are destroyed while the journal and the statics they
    // may use still exist. The statics are then cleared for the next test in the process.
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
    SuperChefUIState::ResetForTests();
    SoundManager::ResetForTests();
  }

  static GameObject* Child(const std::string& name, GameObject* parent) {
    return GameObject::Create(name, parent->transform());
  }
  static engine::ui::Text* Label(const std::string& name, GameObject* parent) {
    return Child(name, parent)->AddComponent<engine::ui::Text>();
  }
  static engine::ui::Canvas* CanvasOn(GameObject* go) {
    // The layer and the order 120 differ on purpose from the "CanvasLayer" with 55 or 70 expected
    // after leaving. Without that difference the sorting test would pass even if nothing were
    // restored.
    auto* canvas = go->AddComponent<engine::ui::Canvas>();
    canvas->set_sortingLayerName("Popups");
    canvas->set_sortingOrder(120);
    return canvas;
  }

  void BuildScene() {
    // Stays open until the function returns, so the components get their references while it is in
    // force.
    engine::ConstructionScope scope;
    GameObject* hostObject = GameObject::Create("MenuSystem");
    host = hostObject->AddComponent<MenuSystem>();
    host->set_enabled(false);
    // The tests use positions in this list: 0 is the city selection, 1 the store, 2 the level,
    // followed by the converter at 3 and the super-chef state at 4. Adding a screen in front
    // shifts them and breaks the tests that start from states[0] or states[2].
    for (StateID id : {StateID::CitySelectionState, StateID::StoreMenuState, StateID::InGameState}) {
      auto* screen = hostObject->AddComponent<RecordingScreen>();
      screen->stateID = id;
      screen->journal = &journal;
      host->states.push_back(screen);
    }
    slot = hostObject->AddComponent<SlotMachineState>();
    superChef = hostObject->AddComponent<SuperChefUIState>();
    host->states.push_back(slot);
    host->states.push_back(superChef);

    GameObject* ui = GameObject::Create("Canvas");
    slot->slotMachineUI = Child("SlotMachineUI", ui);
    slot->hUD = Child("SlotHUD", ui);
    slot->backButton = Child("BackButton", slot->hUD.get());
    slot->hUDPlayerXpProgressBar = Child("XpBar", slot->hUD.get())->AddComponent<engine::ui::Image>();
    slot->hUDPlayerXpLevel = Label("XpLevel", slot->hUD.get());
    slot->hUDPlayerXpCurrentProgress = Label("XpProgress", slot->hUD.get());
    slot->coinText = Label("Coins", slot->hUD.get());
    slot->gemText = Label("Gems", slot->hUD.get());
    slot->mainHUD = Child("MainHUD", ui);
    slot->textPopUp = Child("TextPopUp", ui);
    slot->thanksGivingEventBlackBGCanvas = CanvasOn(Child("ThanksGivingBG", ui));
    slot->christmasOfferEventBlackBGCanvas = CanvasOn(Child("ChristmasBG", ui));
    slot->chineseOfferEventBlackBGCanvas = CanvasOn(Child("ChineseBG", ui));
    // These start hidden, so that finding them shown proves the converter's entry did it. The main
    // HUD is left on for the opposite reason: entering has to hide it.
    for (GameObject* go : {slot->slotMachineUI.get(), slot->hUD.get(), slot->backButton.get(), slot->textPopUp.get()})
      go->SetActive(false);

    errorPopUp = Child("ErrorPopUp", ui);
    // Replaces the 120 that CanvasOn has just set. The error popup thus starts at 90, which the
    // test for closing it relies on being different from 61.
    CanvasOn(errorPopUp.get())->set_sortingOrder(90);
    errorPopUp->SetActive(false);
    loadingCover = Child("StoreLoadingCover", ui);
    CanvasOn(loadingCover);

    GameObject* menuObject = GameObject::Create("MainMenu");
    menu = menuObject->AddComponent<MainMenuState>();
    menu->menuHudTotalCoins = Label("MenuCoins", menuObject);
    menu->notificationPopUp = Child("NotificationPopUp", menuObject);
    menu->notificationPopUp->SetActive(false);
    // The scene's hand-over of the converter's labels to the treasury.
    menu->slotMachineState = slot->CurrencyTexts();

    mapCanvas = Child("CityMapCanvas", ui);
    // Menu HUD and level view have parents of their own, which the super-chef test switches off
    // together with them.
    menuHud = Child("MenuHUD", Child("MenuHUDParent", ui));
    levelView = Child("GamePlay", Child("GamePlayParent", ui));
  }

  // The journal is connected where the type derives from Recorder. The tutorial, the city map and
  // the level view do not, so they leave no entries.
  template <class T>
  std::shared_ptr<T> Add() {
    auto link = std::make_shared<T>();
    if constexpr (std::is_base_of_v<Recorder, T>) link->journal = &journal;
    return link;
  }

  void InstallLinks() {
    offers = Add<FakeOffers>();
    offers->popup = errorPopUp;
    // Three names for the one offers object, so a test line can say which role it means. A change
    // through one is seen through the others; coolDown->coolDown and converter->coolDown are the
    // same field.
    converter = coolDown = chineseNewYear = offers.get();
    engine().SetService<contracts::Offers>(offers);
    store = Add<FakeStore>();
    store->cover = loadingCover;
    engine().SetService<contracts::Store>(store);
    tutorial = Add<FakeTutorial>();
    engine().SetService<contracts::Tutorial>(tutorial);
    cityMap = Add<FakeCityMap>();
    cityMap->mapCanvas = mapCanvas;
    cityMap->hud = menuHud;
    engine().SetService<contracts::CityMapLive>(cityMap);
    level = Add<FakeLevelView>();
    level->view = levelView;
    engine().SetService<contracts::LevelScreen>(level);
  }

  // Puts the host on the city screen by assigning the fields, which runs no enter code, then makes
  // a real change to the converter. Journal and audio are cleared at the end, so a test that
  // follows sees its own effects and not those of the entry.
  void EnterConverter() {
    host->currentState = host->states[0];
    host->currentStateID = StateID::CitySelectionState;
    host->changeState(StateID::SlotMachineState, true);
    journal.clear();
    audio->ClearCalls();
  }
  // Before this call miniStore is null, so a test has to call it before touching miniStore. It
  // does not open the mini store; that takes shown as well.
  void InstallMiniStore() {
    store->miniStoreInScene = true;
    miniStore = store.get();
  }

  // Counts Play calls by clip name since the audio calls were last cleared, so two sound states
  // with the same clip would be counted together.
  int Plays(SoundState state) const {
    const std::string clip(SoundClipName(SoundStateInfoOf(state).slot));
    int n = 0;
    for (const auto& call : audio->calls())
      if (call.op == engine::NullAudioBackend::Op::Play && call.clip == clip) ++n;
    return n;
  }
  int Taps() const { return Plays(SoundState::SFX_BUTTON_TAP); }
  // Two overloads, one for the reference fields of the components and one for raw pointers such as
  // menuHud. Both give false for null and for an object hidden through a parent.
  static bool Shown(const engine::Ref<GameObject>& go) { return go && go->activeInHierarchy(); }
  static bool Shown(const GameObject* go) { return go && go->activeInHierarchy(); }
  StateID Current() const { return host->currentStateID; }

  Journal journal;
  std::shared_ptr<engine::NullAudioBackend> audio;
  MenuSystem* host = nullptr;
  SlotMachineState* slot = nullptr;
  SuperChefUIState* superChef = nullptr;
  MainMenuState* menu = nullptr;
  // The converter's error popup, which the offers hand out.
  engine::Ref<GameObject> errorPopUp;
  // The Thanksgiving offer's store loading cover, which the store hands out.
  GameObject* loadingCover = nullptr;
  GameObject* mapCanvas = nullptr;
  GameObject* menuHud = nullptr;
  GameObject* levelView = nullptr;
  std::shared_ptr<FakeOffers> offers;
  // The converter, its cool-down and the Chinese New Year offer: all the offers'.
  FakeOffers* converter = nullptr;
  FakeOffers* coolDown = nullptr;
  FakeOffers* chineseNewYear = nullptr;
  std::shared_ptr<FakeStore> store;
  std::shared_ptr<FakeTutorial> tutorial;
  std::shared_ptr<FakeCityMap> cityMap;
  std::shared_ptr<FakeLevelView> level;
  FakeStore* miniStore = nullptr;
};

// --- Entering and leaving the converter screen --------------------------------------------------------

TEST_F(ShellsTest, EnteringSwapsTheCityMapForTheConverterAndFillsItsHud) {
  // 40 points of a target of 100 must give a bar filled to 0.4 and the label "40 / 100". Level,
  // coins and gems use different numbers, so a mix-up of the labels shows.
  PlayerExperience::set_PX(40);
  PlayerExperience::target = 100;
  PlayerExperience::set_PL(6);
  GameManagerWallet::set_TC(2500);
  GameManagerWallet::set_TG(18);
  host->currentState = host->states[0];
  host->currentStateID = StateID::CitySelectionState;

  host->changeState(StateID::SlotMachineState, true);

  EXPECT_TRUE(slot->enabled());
  EXPECT_FALSE(mapCanvas->activeSelf());
  EXPECT_TRUE(Shown(slot->slotMachineUI));
  EXPECT_TRUE(Shown(slot->hUD));
  EXPECT_FALSE(Shown(slot->mainHUD));
  EXPECT_FLOAT_EQ(slot->hUDPlayerXpProgressBar->fillAmount(), 0.4f);
  EXPECT_EQ(slot->hUDPlayerXpLevel->text(), "6");
  EXPECT_EQ(slot->hUDPlayerXpCurrentProgress->text(), "40 / 100");
  EXPECT_EQ(slot->coinText->text(), "2500");
  EXPECT_EQ(slot->gemText->text(), "18");
  // The main menu's own coin label has to be updated too, which shows that entry refreshes the
  // treasury and not just the converter's HUD.
  EXPECT_EQ(menu->menuHudTotalCoins->text(), "2500");
  // Counted and not matched by position, because the journal also holds the exit of the city
  // screen and the questions about the seasonal events.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "converter refresh"), 1);
  EXPECT_EQ(Plays(SoundState::BG_PARTY_SOUND), 1);
}

TEST_F(ShellsTest, TheTreasuryWritesTheConverterLabelsTheSceneHandedOver) {
  EnterConverter();
  // The wallet changes after the entry, so the texts written while entering cannot satisfy the
  // checks below.
  GameManagerWallet::set_TC(77);
  GameManagerWallet::set_TG(5);
  menu->UpdateTreasury();
  EXPECT_EQ(slot->coinText->text(), "77");
  EXPECT_EQ(slot->gemText->text(), "5");
}

TEST_F(ShellsTest, TheAmbienceFollowsTheCoolDownAndTheBackButtonTheTutorial) {
  struct Row {
    bool coolDown;
    bool tutorialDone;
  };
  // The two rows flip both conditions at once. The cool-down chooses between the sea ambience and
  // the party music, and the finished tutorial decides on the back button; the sounds are checked
  // for presence and absence, so playing both would fail.
  for (const Row& row : {Row{false, false}, Row{true, true}}) {
    SCOPED_TRACE(row.coolDown ? "cool-down, tutorial done" : "no cool-down, tutorial pending");
    coolDown->coolDown = row.coolDown;
    Global::set_IsPartyBusOnBoardingDone(row.tutorialDone);
    host->currentState = host->states[0];
    host->currentStateID = StateID::CitySelectionState;
    audio->ClearCalls();
    host->changeState(StateID::SlotMachineState, true);
    EXPECT_EQ(Plays(SoundState::PARTY_BUS_SEA_AMBIENCE), row.coolDown ? 1 : 0);
    EXPECT_EQ(Plays(SoundState::BG_PARTY_SOUND), row.coolDown ? 0 : 1);
    EXPECT_EQ(Shown(slot->backButton), row.tutorialDone);
    // Goes back to the city so that the next row enters the converter anew. The sounds of leaving
    // are dropped by the clear at the top of the loop.
    host->changeState(StateID::CitySelectionState, false);
  }
}

TEST_F(ShellsTest, EntryEvaluatesCyberMondayUnlessThanksgivingIsBeingPitched) {
  struct Row {
    const char* name;
    bool thanksGivingLive;
    bool coolDownOn;
    bool autoShownOnce;
    bool cyberMondayAsked;
  };
  // By these rows Cyber Monday is skipped just when Thanksgiving is live, not cooling down and
  // already shown once by itself. Changing any one of the three, as the other rows do, brings the
  // question back.
  for (const Row& row : {Row{"thanksgiving over", false, false, true, true},
                         Row{"thanksgiving live, pitched once", true, false, true, false},
                         Row{"thanksgiving live, never shown", true, false, false, true},
                         Row{"thanksgiving live, cooling down", true, true, true, true}}) {
    SCOPED_TRACE(row.name);
    offers->thanksGiving = row.thanksGivingLive;
    Global::set_IsThanksGivingOfferCooldownPeriodOn(row.coolDownOn);
    offers->autoShownOnce = row.autoShownOnce;
    host->currentState = host->states[0];
    journal.clear();
    host->changeState(StateID::SlotMachineState, true);
    // The old screen is left before the converter asks about the events, and Thanksgiving is asked
    // in every row, whatever its answer.
    EXPECT_EQ(journal.front(), "exit CitySelectionState");
    EXPECT_EQ(journal[1], "thanksgiving trigger");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "cyber monday trigger"), row.cyberMondayAsked ? 1 : 0);
    host->changeState(StateID::CitySelectionState, false);
  }
}

TEST_F(ShellsTest, LeavingRestoresTheMainMusicTheMainHudAndTheSorting) {
  // With the tutorial done the back button is shown on entry. Otherwise it would be off from the
  // start and the check that leaving hides it would prove nothing; the text popup is opened below
  // for the same reason.
  Global::set_IsPartyBusOnBoardingDone(true);
  EnterConverter();
  slot->textPopUp->SetActive(true);
  slot->thanksGivingEventBlackBGCanvas->set_sortingOrder(200);

  host->changeState(StateID::CitySelectionState, false);

  EXPECT_FALSE(slot->enabled());
  EXPECT_TRUE(mapCanvas->activeSelf());
  EXPECT_FALSE(Shown(slot->slotMachineUI));
  EXPECT_FALSE(Shown(slot->hUD));
  // Looks at the button's own flag. Its parent HUD is hidden by now, so Shown would be false even
  // if the button had been left on, and it would then reappear at the next entry.
  EXPECT_FALSE(slot->backButton->activeSelf());
  EXPECT_TRUE(Shown(slot->mainHUD));
  EXPECT_FALSE(slot->textPopUp->activeSelf());
  EXPECT_FALSE(SoundManager::instance()->partyBusBgSource->isPlaying());
  // EnterConverter cleared the audio calls, so the one start of the main music belongs to the
  // leaving.
  EXPECT_EQ(Plays(SoundState::BG_MUSIC_MAIN), 1);
  // One of the three backgrounds was raised to 200 and the others still had 120; all must end at
  // 55, so the value is set outright and does not depend on the former one. The store's loading
  // cover has its own order, 70.
  for (engine::ui::Canvas* bg :
       {slot->thanksGivingEventBlackBGCanvas.get(), slot->christmasOfferEventBlackBGCanvas.get(),
        slot->chineseOfferEventBlackBGCanvas.get()}) {
    EXPECT_EQ(bg->sortingLayerName(), "CanvasLayer");
    EXPECT_EQ(bg->sortingOrder(), 55);
  }
  auto* cover = store->cover->GetComponent<engine::ui::Canvas>();
  EXPECT_EQ(cover->sortingLayerName(), "CanvasLayer");
  EXPECT_EQ(cover->sortingOrder(), 70);
  EXPECT_NE(std::find(journal.begin(), journal.end(), "converter ad check stopped"), journal.end());
}

TEST_F(ShellsTest, UpdateHudWithoutAnExperienceTargetShowsNoNonsense) {
  // With a target of 0 a plain division would be 0 / 0, which is not a number in floating point
  // and would fail the comparison with 0. The HUD is updated directly here, without entering the
  // converter.
  PlayerExperience::target = 0;
  PlayerExperience::set_PX(0);
  slot->UpdateHUD();
  EXPECT_EQ(slot->hUDPlayerXpProgressBar->fillAmount(), 0.0f);
  EXPECT_EQ(slot->hUDPlayerXpCurrentProgress->text(), "0 / 0");
}

// --- The converter's back key ------------------------------------------------------------------------------

struct BackRow {
  // Serves as the printed form of the row and, with its punctuation replaced, as part of the
  // test's name, so it must be unique in the table.
  const char* name;
  // Runs after the converter has been entered and before the journal is cleared, so what it opens
  // leaves no entries of its own.
  std::function<void(ShellsTest&)> arrange;
  Journal expected;
  StateID after;
  int taps;
};
// GoogleTest finds this by argument-dependent lookup and prints the name of a failing row in place
// of its raw bytes.
void PrintTo(const BackRow& row, std::ostream* os) { *os << row.name; }

class ConverterBackTest : public ShellsTest, public ::testing::WithParamInterface<BackRow> {};

TEST_P(ConverterBackTest, TheFirstMatchingRuleTakesTheKey) {
  const BackRow& row = GetParam();
  EnterConverter();
  row.arrange(*this);
  // Cleared again so that the comparison covers the back key alone. The whole journal is compared,
  // so an extra entry or a different order fails as well.
  journal.clear();
  slot->OnBack();
  EXPECT_EQ(journal, row.expected);
  EXPECT_EQ(Current(), row.after);
  EXPECT_EQ(Taps(), row.taps);
}

// Several rows open two things at once, and the outcome shows which rule comes first. In the last
// one the order of the entries matters: the converter stops its ad check before the city screen is
// entered.
const BackRow kBackRows[] = {
    {"mini store open: only the mini store closes",
     [](ShellsTest& t) {
       t.InstallMiniStore();
       t.miniStore->shown = true;
       // The text popup is open as well, but the expected tap count of 0 and the lack of event
       // questions show that the key stopped at the mini store.
       t.slot->textPopUp->SetActive(true);
     },
     {"mini store closed without sound"},
     StateID::SlotMachineState,
     0},
    {"notification over the mini store",
     [](ShellsTest& t) {
       t.InstallMiniStore();
       t.miniStore->shown = true;
       // The empty journal shows that the mini store was not closed underneath: the notification
       // takes the key, with one tap sound, although both are open.
       t.menu->notificationPopUp->SetActive(true);
     },
     {},
     StateID::SlotMachineState,
     1},
    {"a tutorial step plays: nothing",
     [](ShellsTest& t) {
       // The tutorial blocks the key entirely. The open text popup would otherwise be closed, with
       // a tap and two event questions.
       t.tutorial->playing = true;
       t.slot->textPopUp->SetActive(true);
     },
     {},
     StateID::SlotMachineState,
     0},
    {"mini store in the scene but closed: the error popup",
     [](ShellsTest& t) {
       // Puts the mini store into the scene without showing it, so its mere presence must not
       // swallow the key.
       t.InstallMiniStore();
       t.converter->popup->SetActive(true);
     },
     {},
     StateID::SlotMachineState,
     1},
    {"text popup: closed, then the seasonal deals are asked",
     [](ShellsTest& t) { t.slot->textPopUp->SetActive(true); },
     {"thanksgiving trigger", "cyber monday trigger"},
     StateID::SlotMachineState,
     1},
    {"nothing open: back to the city map",
     [](ShellsTest&) {},
     {"converter ad check stopped", "enter CitySelectionState", "converter refresh"},
     StateID::CitySelectionState,
     1},
};

INSTANTIATE_TEST_SUITE_P(Rules, ConverterBackTest, ::testing::ValuesIn(kBackRows),
                         [](const ::testing::TestParamInfo<BackRow>& param) {
                           // GoogleTest accepts just letters, digits and underscores in a
                           // parameter name. "a tutorial step plays: nothing" becomes
                           // "a_tutorial_step_plays__nothing", with one underscore for the colon
                           // and one for the space.
                           std::string name;
                           // The cast is needed because isalnum has undefined behaviour for a
                           // negative char, which a byte beyond ASCII can be.
                           for (const char* c = param.param.name; *c; ++c)
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return name;
                         });

TEST_F(ShellsTest, ClosingTheErrorPopupPutsItBackUnderTheScreen) {
  EnterConverter();
  converter->popup->SetActive(true);
  slot->OnBack();
  EXPECT_FALSE(converter->popup->activeSelf());
  // The scene gave this popup the order 90, so 61 can come only from the closing.
  EXPECT_EQ(converter->popup->GetComponent<engine::ui::Canvas>()->sortingOrder(), 61);
  EXPECT_FALSE(menu->notificationPopUp->activeSelf());
}

TEST_F(ShellsTest, TheEscapeKeyReachesTheConverterOnlyWhileItIsCurrent) {
  // Down and up each get a frame of their own. The release lets the second press in this test
  // count as a new one instead of a key still held.
  auto press = [this] {
    engine::InputFeed::KeyDown(engine::KeyCode::Escape);
    Step();
    engine::InputFeed::KeyUp(engine::KeyCode::Escape);
    Step();
  };
  press();
  // No converter has been entered yet, so the key must cause no entry: no screen is entered or
  // left and no ad check is stopped.
  EXPECT_TRUE(journal.empty());
  EnterConverter();
  press();
  EXPECT_EQ(Current(), StateID::CitySelectionState);
  // The converter remembers the city as the screen it was opened from, which is where the key led.
  EXPECT_EQ(slot->backID, StateID::CitySelectionState);
}

// --- The text popup's seasonal deals and the store button -----------------------------------------------------

TEST_F(ShellsTest, ClosingTheTextPopupOffersTheFirstRunningDealAsAMissingCurrencyPitch) {
  struct Row {
    const char* name;
    std::function<void(ShellsTest&)> arrange;
    const char* opened;  // null: no deal
  };
  const std::vector<Row> rows = {
      {"thanksgiving", [](ShellsTest& t) { t.offers->thanksGiving = true; }, "thanksgiving popup (pitch)"},
      {"thanksgiving cooling down: cyber monday",
       [](ShellsTest& t) {
         // Both events are live, so Cyber Monday can win only because Thanksgiving is passed over
         // while it cools down.
         t.offers->thanksGiving = t.offers->cyberMonday = true;
         Global::set_IsThanksGivingOfferCooldownPeriodOn(true);
       },
       "cyber monday popup (pitch)"},
      {"christmas", [](ShellsTest& t) { t.offers->christmasDay = 2; }, "christmas popup (pitch)"},
      {"chinese new year", [](ShellsTest& t) { t.chineseNewYear->day = 0; }, "chinese new year popup (pitch)"},
      {"no deal runs", [](ShellsTest&) {}, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The rows share one fixture, so the deals of the row before are switched off first. Otherwise
    // Thanksgiving from the first row would still win in the later ones.
    offers->thanksGiving = offers->cyberMonday = false;
    offers->christmasDay = chineseNewYear->day = -1;
    Global::set_IsThanksGivingOfferCooldownPeriodOn(false);
    // Raised before every row, so the last one, where no deal runs, can show that closing the
    // popup lowers it again.
    menu->isNotEnoughCurrencyPitch = true;
    row.arrange(*this);
    slot->textPopUp->SetActive(true);
    journal.clear();
    audio->ClearCalls();

    slot->OnCloseTextPopUp();

    EXPECT_FALSE(slot->textPopUp->activeSelf());
    EXPECT_EQ(Taps(), 1);
    // Drops the trigger questions, whose number depends on how far the search went, and keeps what
    // was opened. Comparing the rest with a journal of one entry, or none for a null, also rules
    // out two deals opening together.
    Journal opened;
    for (const std::string& e : journal)
      if (e.find("popup") != std::string::npos) opened.push_back(e);
    EXPECT_EQ(opened, row.opened ? Journal{row.opened} : Journal{});
    EXPECT_EQ(menu->isNotEnoughCurrencyPitch, row.opened != nullptr);
  }

  // Without the popup shown nothing happens, not even the tap.
  journal.clear();
  audio->ClearCalls();
  slot->OnCloseTextPopUp();
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(Taps(), 0);
}

TEST_F(ShellsTest, TheStoreButtonOpensTheStoreOverTheConverter) {
  EnterConverter();
  // Makes a deal run, which is what has to raise the pitch flag checked at the end.
  offers->christmasDay = 1;
  slot->textPopUp->SetActive(true);
  slot->OnClickStoreState();
  // The journal was emptied on entry, so the store chooses its tab before any screen is changed or
  // event asked.
  EXPECT_EQ(journal.front(), "store prepares tab 1");
  EXPECT_EQ(Current(), StateID::StoreMenuState);
  // Stops the test here if there is no current screen, since the next line goes through the
  // pointer. The back id it checks is what leads from the store back to the converter.
  ASSERT_NE(host->CurrentState(), nullptr);
  EXPECT_EQ(host->CurrentState()->backID, StateID::SlotMachineState);
  EXPECT_TRUE(menu->isNotEnoughCurrencyPitch);  // a deal runs
}

TEST_F(ShellsTest, TheStoreButtonWithoutTheTextPopupOrDuringATutorial) {
  EnterConverter();
  // While a tutorial step plays, the button must leave the converter current; the same call works
  // once the flag is lowered.
  tutorial->playing = true;
  slot->OnClickStoreState();
  EXPECT_EQ(Current(), StateID::SlotMachineState);

  tutorial->playing = false;
  slot->OnClickStoreState();
  // The rfind with position 0 tests for a prefix. Entries such as "store prepares tab 1" would
  // count, while "enter StoreMenuState" does not, so this shows that the store opens without
  // choosing a tab when the text popup is closed.
  EXPECT_EQ(
      std::count_if(journal.begin(), journal.end(), [](const std::string& e) { return e.rfind("store", 0) == 0; }), 0);
  EXPECT_EQ(Current(), StateID::StoreMenuState);
  EXPECT_FALSE(menu->isNotEnoughCurrencyPitch);  // no deal runs
}

// --- The super-chef shell ----------------------------------------------------------------------------------

TEST_F(ShellsTest, SuperChefStateKeepsTheMenuHudAndTheLevelViewAndIgnoresBack) {
  // Both objects and their parents are switched off. Shown looks at the whole chain, so entering
  // the state has to bring the parents back as well.
  for (GameObject* go : {menuHud, levelView}) {
    go->SetActive(false);
    go->transform()->parent()->gameObject()->SetActive(false);
  }
  EXPECT_EQ(SuperChefUIState::instance(), superChef);
  EXPECT_FALSE(superChef->enabled());
  // Position 2 is the in-game screen, which then has to turn up as the state's back id.
  host->currentState = host->states[2];
  host->currentStateID = StateID::InGameState;

  host->changeState(StateID::SuperChefUIState, true);
  EXPECT_TRUE(superChef->enabled());
  EXPECT_TRUE(Shown(menuHud));
  EXPECT_TRUE(Shown(levelView));
  EXPECT_EQ(superChef->backID, StateID::InGameState);

  // The back request goes through the host, as a key press would, and must leave the state
  // current. It is left below by an explicit change to its back id.
  host->onBackClicked();
  EXPECT_EQ(Current(), StateID::SuperChefUIState);

  host->changeState(superChef->backID, false);
  EXPECT_FALSE(superChef->enabled());
  EXPECT_EQ(Current(), StateID::InGameState);
}

TEST_F(ShellsTest, SuperChefInstanceIsTheFirstOneOrFoundInTheScene) {
  // A second instance made while the first exists must not take its place, and it has to be
  // disabled like the first.
  auto* second = GameObject::Create("Other")->AddComponent<SuperChefUIState>();
  EXPECT_EQ(SuperChefUIState::instance(), superChef);
  EXPECT_FALSE(second->enabled());

  SuperChefUIState::ResetForTests();
  // The state sits on the menu host's object, so the host, the converter and the recording screens
  // are destroyed with it. Nothing but the second instance may be used from here on.
  engine::DestroyImmediate(superChef->gameObject());
  // The remembered instance was cleared by the reset, so this result has to come from a search of
  // the scene, where one instance is left.
  EXPECT_EQ(SuperChefUIState::instance(), second);
}

}  // namespace
