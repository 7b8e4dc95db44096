#pragma once
// The settings screen in miniature: a screen host with recording screens, a
// main menu with its notification popup and next-reward label, a sound
// manager over a recording audio back end, the language panel, a small text
// table in all thirteen columns, and recording stand-ins for every later
// feature the screen calls. Calls of the stand-ins go to one journal.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/localisation/ScriptLocalize.h"
#include "app/localisation/UiLocalize.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "app/settings/SettingScript.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundState.h"
#include "contracts/Ads.h"
#include "contracts/Analytics.h"
#include "contracts/CityMapLive.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Leagues.h"
#include "contracts/LevelMapLive.h"
#include "contracts/LevelScreen.h"
#include "contracts/Offers.h"
#include "contracts/PauseScreen.h"
#include "contracts/Social.h"
#include "contracts/Store.h"
#include "contracts/Tutorial.h"
#include "contracts/events/MergeEvent.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "state/experience/PlayerExperience.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"
#include "state/reset/UnloadGlobal.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace settings_test {

using engine::GameObject;
using Journal = std::vector<std::string>;

struct Recorder {
  Journal* journal = nullptr;
  void Write(std::string s) { journal->push_back(std::move(s)); }
};

// A screen of the host; only its id and its enabled flag matter here.
class PlainScreen : public MenuState {
  TRV_COMPONENT(PlainScreen, "PlainScreen")
};

// The menu is held as a reference and handed out as a raw pointer, so it is null until BuildHost
// has filled it. Whether the game counts as paused is a separate flag that tests set themselves.
struct FakePause : contracts::PauseScreen {
  bool paused = false;
  engine::Ref<GameObject> menu;
  bool isGamePause() override { return paused; }
  GameObject* pauseMenu() override { return menu.get(); }
};

// The social features the settings ask: the social network's log-in, the
// player profile's kill switch and the display-name input.
struct FakeSocial : contracts::Social, Recorder {
  // Logging in and out below writes to the journal but leaves this flag alone. A test that wants
  // to see the state after a successful log-in has to set it to true itself.
  bool loggedIn = false;
  bool launched = false;
  std::string id = "fb-42";
  bool IsLoggedIn() override { return loggedIn; }
  bool launchedOnce() override { return launched; }
  std::string userId() override { return id; }
  void Logout() override { Write("fb logout"); }
  // The source number becomes part of the entry, so a call with 2 is found as "fb login 2" and a
  // call from another place does not match it.
  void CallFBLogin(int source) override { Write("fb login " + std::to_string(source)); }
  void OnClickConfirmFBLogout() override { Write("fb logout confirmed"); }
  void OnClickCancelFBLogout() override { Write("fb logout cancelled"); }
  void set_fetchDataCalledFromFBLogout(bool value) override {
    Write(std::string("fetchDataCalledFromFBLogout ") + (value ? "true" : "false"));
  }
  // Leaves no trace in the journal, so a test that compares the whole journal is not disturbed by
  // this call.
  void set_isPBFBLoginDone(bool) override {}

  bool kill = true;
  bool killSwitch() override { return kill; }

  bool shown = false;
  bool IsNameInputPopupShown() override { return shown; }
  // Lowers the flag as well as recording, so that code asking IsNameInputPopupShown again right
  // after the close gets false, as it would from a popup that really went away.
  void DisableNameboardPopup() override {
    shown = false;
    Write("name input closed");
  }
};
using FakeFacebook = FakeSocial;
using FakeNameInput = FakeSocial;

struct FakeGooglePlay : contracts::CloudSave, Recorder {
  bool signedIn = false;
  bool IsSignedIn() override { return signedIn; }
  // Reports success without raising signedIn, so the caller's handling of the result can be tested
  // apart from the state it reads later through IsSignedIn.
  bool LogIn() override {
    Write("gp login");
    return true;
  }
  void SignOut() override { Write("gp sign out"); }
  std::string localUserId() override { return "g-7"; }
  std::string playfab = "PF-9";
  std::string PlayfabID() override { return playfab; }
  // Not journaled; the effect is visible in the playfab field, which PlayfabID then returns. The
  // field starts filled, so a test for an account without an id has to empty it.
  void set_PlayfabID(const std::string& id) override { playfab = id; }
};

struct FakeLeagues : contracts::Leagues {
  bool running = true;
  bool IsRunning() override { return running; }
};

struct FakeLevel : contracts::LevelScreen {
  engine::Ref<GameObject> hud, gameplayHud, chefHud, play;
  GameObject* inGameHUD() override { return hud.get(); }
  GameObject* bgOverlay() override { return nullptr; }
  void OnClickPauseButton() override {}
  GameObject* superChefInGameHUD() override { return chefHud.get(); }
  GameObject* inGameGameplayHUD() override { return gameplayHud.get(); }
  GameObject* gamePlay() override { return play.get(); }
};

struct FakeLevelMap : contracts::LevelMapLive {
  engine::Ref<GameObject> quests;
  GameObject* dailyQuestSystemScreen() override { return quests.get(); }
};

// The city map; of its screen state the settings use SetCurrentCityMapScreen,
// which shows or hides mapCanvas.
struct FakeCityMap : contracts::CityMapLive, Recorder {
  engine::Ref<GameObject> hud;
  engine::Ref<GameObject> mapCanvas;
  // The canvas is assigned in BuildHost, after the service is registered, hence the null check.
  // The second argument is ignored.
  void SetCurrentCityMapScreen(bool enableState, bool) override {
    if (mapCanvas) mapCanvas->SetActive(enableState);
  }
  void ReLocalizeCityNames() override { Write("city names"); }
  void LocalLizeForSaletext() override { Write("for sale"); }
  void LocalizeChallangeText(int cityID) override { Write("challenge " + std::to_string(cityID)); }
  void CheckCities() override { Write("check cities"); }
  void CheckRamenStreetAbTest() override { Write("ramen"); }
  void CheckTacoStreetAbTest() override { Write("taco"); }
  void LoadNextScene(int) override {}
  void EnableOfferButton() override {}
  void CheckChallengeTrigger() override {}
  void settingChallengeUI() override {}
  GameObject* menuHUD() override { return hud.get(); }
  GameObject* allLevelsCompletedPopUp() override { return nullptr; }
};

struct FakeTutorial : contracts::Tutorial, Recorder {
  bool Exists() override { return true; }
  void LocalizeAgainOnboarding() override { Write("tutorial texts"); }
};

struct FakeOffers : contracts::Offers, Recorder {
  void LocalizeBestDealOfferLabel() override { Write("best deal label"); }
};

struct FakeMergeSound : contracts::MergeEvent, Recorder {
  void SetMuteValue(contracts::MergeSoundType soundType, bool isMute) override {
    // Entries read "merge BG muted" or "merge OneShot on". Whatever is not BG is written as
    // OneShot, so a further sound type would be indistinguishable here.
    Write("merge " + std::string(soundType == contracts::MergeSoundType::BG ? "BG" : "OneShot") +
          (isMute ? " muted" : " on"));
  }
};

// The store, with the server store handler's texts.
struct FakeStore : contracts::Store, Recorder {
  void set_isRunning(bool running) override { Write(std::string("offers running ") + (running ? "true" : "false")); }
  void LocalizeData() override { Write("offers localised"); }
  engine::Ref<GameObject> cover;
  std::vector<engine::Ref<GameObject>> stack;
  // Hands out the vector itself by reference, so what the tested code adds or removes is seen
  // directly in stack.
  std::vector<engine::Ref<GameObject>>& offerStackList() override { return stack; }
  GameObject* thanksGivingLoadingScreen() override { return cover.get(); }
  void set_isOperationTimerStart(bool) override {}
};

struct FakeAds : contracts::Ads {
  engine::Ref<GameObject> button;
  void RefreshCappedTVAdState() override {}
  bool isAdShownOnResultScreen() override { return false; }
  int itemSelectedForExterior() override { return -1; }
  GameObject* adEnabledButtton() override { return button.get(); }
  bool IsAdOrOfferWallInFlight() override { return false; }
};

struct FakeAnalytics : contracts::Analytics, Recorder {
  std::string token = "fcm-1";
  std::string pushMessageToken() override { return token; }
  void SendAnalyticsEvent(contracts::AnalyticsEventName name_) override {
    // The event is journaled by its number, not its name. A test has to build the expected entry
    // with the same cast of the enumerator, and then stays right when the enumeration is
    // renumbered.
    const int eventName = static_cast<int>(name_);
    Write("analytics " + std::to_string(eventName));
  }
  void CalculateTrackerID() override {
    // Four different values, so that parts joined in the wrong order give a different text: in
    // order they read 12, 34, 56, 78. They land in the process-wide Global, which ResetStatics
    // clears again.
    Global::udidForAmazonaPart1 = 12;
    Global::udidForAmazonaPart2 = 34;
    Global::udidForAmazonaPart3 = 56;
    Global::udidForAmazonaPart4 = 78;
  }
};

// The messaging token is the analytics contract's too: one fake answers both.
using FakeAccounts = FakeAnalytics;

// Every language column, a few keys.
inline constexpr const char* kTexts =
    "KEY,English,Chinese,German,Spanish,French,Indonesian,Italian,Japanese,Korean,Portuguese,Russian,Arabic,Hindi\n"
    "settings,Settings,设置,Einstellungen,,,,,,,,,الإعدادات,\n"
    "login,Log in,,Anmelden,,,,,,,,,تسجيل الدخول,\n"
    "logout,Log out,,Abmelden,,,,,,,,,تسجيل الخروج,\n"
    "fbLoginSaveData,Log in to save!,,Anmelden und sichern!,,,,,,,,,سجل الدخول للحفظ,\n"
    "nextReward,Next reward,,Nächste Belohnung,,,,,,,,,المكافأة التالية,\n"
    "freeGems1,Free gems,,Gratis-Edelsteine,,,,,,,,,جواهر مجانية,\n"
    "oops,Oops!,,Hoppla!,,,,,,,,,عذرا,\n"
    "checkInternetConnection2,No internet connection.,,Keine Verbindung.,,,,,,,,,لا يوجد اتصال,\n";

class SettingsTest : public testing_support::EngineTest {
 protected:
  // The order matters. The statics are reset first, because that reset also covers the paths, the
  // texts, the application settings and the sound manager which the following lines set up; run
  // later, it would wipe them.
  void SetUp() override {
    EngineTest::SetUp();
    ResetStatics();
    folder = std::make_unique<testing_support::TempFolder>("settings");
    engine::Paths::set_persistentDataPath(folder->path());
    // In this table English, German and Arabic are filled for every key, Chinese just for
    // "settings", and the other columns are empty. A test on visible texts should pick its
    // language accordingly.
    Localization::LoadCsv(kTexts);
    SetOnline(true);
    engine::Application::set_systemLanguageOverride(engine::SystemLanguage::English);
    opener = std::make_shared<engine::RecordingUrlOpener>();
    engine::Application::SetUrlOpener(opener);
    // Loading a scene here merely appends its name to loadedScenes, in call order and with repeats
    // kept. The callback holds the fixture's address, so it must not run after the fixture is
    // gone.
    for (const char* scene : {"Splash", "MainMenu", "City1"})
      engine::SceneManager::RegisterScene(scene, [this, scene] { loadedScenes.push_back(scene); });

    // The test keeps its own share of the back end, because the calls are read from it later by
    // Taps. It is installed before the sound manager exists, so that whatever the manager plays
    // from its creation on can be recorded.
    audio = std::make_shared<engine::NullAudioBackend>();
    engine::AudioService::Install(engine(), audio);
    GameObject::Create("SoundManager")->AddComponent<SoundManager>()->SetUpDefaults();

    InstallLinks();
    BuildHost();
    BuildMainMenu();
    BuildScreen();
  }

  void TearDown() override {
    // Destroying the engine first lets the components go while the statics, the temporary folder
    // and the journal still exist. The paths are reset before the folder is removed, so they do
    // not keep pointing at a deleted place.
    engine_.reset();
    ResetStatics();
    folder.reset();
    EngineTest::TearDown();
  }

  // Runs both before and after a test: before, so that leftovers of an earlier suite in the same
  // process cannot leak in; after, so that this one leaves none. A new static used by the settings
  // code has to be added here, or results will depend on the test order.
  static void ResetStatics() {
    engine::PlayerPrefs::ResetForTests();
    Global::ResetForTests();
    UnloadGlobal::ResetForTests();
    PlayerExperience::ResetForTests();
    MenuSystem::ResetForTests();
    MainMenuState::ResetForTests();
    SoundManager::ResetForTests();
    ScriptLocalize::ResetForTests();
    SettingScript::ResetForTests();
    Localization::ResetForTests();
    engine::MethodRegistry::ResetForTests();
    engine::Application::ResetForTests();
    engine::Paths::ResetForTests();
    // The time scale is process-wide too, so a test that ends while the game is paused would
    // otherwise hand its scale to the next one.
    engine::Time::set_timeScale(1.0f);
  }

  static GameObject* Child(const std::string& name, GameObject* parent) {
    return GameObject::Create(name, parent->transform());
  }
  // Switches off the object's own flag. Children added later keep their own flags on but still
  // count as hidden through this parent, which is how the contents of the closed popups behave.
  static GameObject* Hidden(const std::string& name, GameObject* parent) {
    GameObject* go = Child(name, parent);
    go->SetActive(false);
    return go;
  }
  static engine::ui::Text* Label(const std::string& name, GameObject* parent) {
    return Child(name, parent)->AddComponent<engine::ui::Text>();
  }

  template <class T>
  std::shared_ptr<T> Add() {
    auto link = std::make_shared<T>();
    if constexpr (std::is_base_of_v<Recorder, T>) link->journal = &journal;
    return link;
  }

  void InstallLinks() {
    pause = Add<FakePause>();
    engine().SetService<contracts::PauseScreen>(pause);
    facebook = Add<FakeSocial>();
    engine().SetService<contracts::Social>(facebook);
    // The same object under a second name: the name input and the social network belong to one
    // contract. Setting nameInput->shown is thus the same as setting facebook->shown.
    nameInput = facebook;
    googlePlay = Add<FakeGooglePlay>();
    engine().SetService<contracts::CloudSave>(googlePlay);
    leagues = Add<FakeLeagues>();
    engine().SetService<contracts::Leagues>(leagues);
    level = Add<FakeLevel>();
    engine().SetService<contracts::LevelScreen>(level);
    levelMap = Add<FakeLevelMap>();
    engine().SetService<contracts::LevelMapLive>(levelMap);
    cityMap = Add<FakeCityMap>();
    engine().SetService<contracts::CityMapLive>(cityMap);
    tutorial = Add<FakeTutorial>();
    engine().SetService<contracts::Tutorial>(tutorial);
    offers = Add<FakeOffers>();
    engine().SetService<contracts::Offers>(offers);
    merge = Add<FakeMergeSound>();
    engine().SetService<contracts::MergeEvent>(merge);
    store = Add<FakeStore>();
    engine().SetService<contracts::Store>(store);
    ads = Add<FakeAds>();
    engine().SetService<contracts::Ads>(ads);
    analytics = Add<FakeAnalytics>();
    engine().SetService<contracts::Analytics>(analytics);
    accounts = analytics;
  }

  void BuildHost() {
    world = GameObject::Create("World");
    hostObject = GameObject::Create("MenuSystem");
    host = hostObject->AddComponent<MenuSystem>();
    // The host's own start-up is not under test.
    host->set_enabled(false);
    for (StateID id : {StateID::CitySelectionState, StateID::LevelSelectionState, StateID::InGameState,
                       StateID::PauseMenuState, StateID::StoreMenuState}) {
      auto* screen = hostObject->AddComponent<PlainScreen>();
      // The id has to be set by hand because ScreenOf finds a screen by it. The screens start
      // disabled, so one that is enabled later was switched on by the code under test.
      screen->stateID = id;
      screen->set_enabled(false);
      host->states.push_back(screen);
    }
    SetScreen(StateID::CitySelectionState);
    // Both the cloud and its parent start switched off, so Shown is true only after the tested
    // code has activated the two of them. The pause menu below is built the same way.
    host->cloudObject = Hidden("Cloud", Hidden("CloudParent", world));
    // Walks over the addresses of five fields of the host and gives each field an object of its
    // own. The objects share a name, so they can be told apart by their field but not by a search
    // for the name.
    for (auto* slot : {&host->nextRewardTextPosition, &host->nextRewardCoinTextPosition,
                       &host->nextRewardGemTextPosition, &host->nextRewardGemPosition, &host->nextRewardCoinPosition})
      *slot = Child("RewardPreview", world);

    cityMap->mapCanvas = Child("CityMapCanvas", world);
    cityMap->hud = Child("MenuHUD", world);
    pause->menu = Hidden("PauseMenu", Hidden("PauseParent", world));
    levelMap->quests = Hidden("Quests", world);
    levelMap->quests->AddComponent<engine::ui::Canvas>();
    // Every one of these views gets a separate parent. Switching a parent off or on therefore
    // affects one view and cannot hide or reveal the others by accident.
    level->hud = Child("InGameHUD", Child("InGameHUDParent", world));
    level->gameplayHud = Child("GameplayHUD", Child("GameplayHUDParent", world));
    level->chefHud = Child("ChefHUD", Child("ChefHUDParent", world));
    level->play = Child("GamePlay", Child("GamePlayParent", world));
    store->cover = Hidden("LoadingCover", world);
    store->cover->AddComponent<engine::ui::Canvas>();
    ads->button = Child("CappedTV", world);
    // The label sits two levels below the button, as CappedTV, then Bg, then Free Gem. Code that
    // looks the label up by path or name depends on these exact names, including the space.
    freeGemLabel = Label("Free Gem", Child("Bg", ads->button.get()));
    // A known starting alignment, so that a test can tell whether a change of language moved the
    // text and whether it was put back.
    freeGemLabel->set_alignment(engine::ui::TextAnchor::MiddleLeft);
  }

  void BuildMainMenu() {
    // The scope lasts until the function returns, so all fields of the menu are assigned while it
    // is still open. Moving an assignment out of this function would take it out of the scope.
    engine::ConstructionScope scope;
    menu = GameObject::Create("MainMenu")->AddComponent<MainMenuState>();
    GameObject* notificationCanvas = Child("NotificationCanvas", world);
    // The canvas around the popup stays active, so the popup's own flag alone decides whether it
    // is shown.
    menu->notificationPopUp = Hidden("NotificationPopUp", notificationCanvas);
    menu->notificationTitleText = Label("Title", menu->notificationPopUp.get());
    menu->notificationText = Label("Text", menu->notificationPopUp.get());
    nextRewardLabel = Label("NextReward", Child("NextRewardParent", world));
    // The key matches a row of the text table above. Renaming one without the other leaves the
    // label without its translation.
    nextRewardLabel->gameObject()->AddComponent<UiLocalize>()->key = "nextReward";
    menu->nextRewardText = nextRewardLabel;
  }

  void BuildScreen() {
    // Five separate sprites, so a test can tell by comparing pointers which one a button or the
    // drop-down currently carries.
    blue = engine::Sprite::Placeholder("Blue");
    grey = engine::Sprite::Placeholder("Grey");
    fbBlue = engine::Sprite::Placeholder("FbBlue");
    dropDownOwn = engine::Sprite::Placeholder("DropDown");
    dropDownOff = engine::Sprite::Placeholder("DropDownOff");

    screen = hostObject->AddComponent<SettingScript>();
    canvas = GameObject::Create("SettingsCanvas");
    screen->settingScreen = Child("SettingScreen", canvas);
    GameObject* panel = screen->settingScreen.get();
    screen->resetConfirmScreen = Hidden("ResetConfirm", panel);
    screen->deleteProfilePopUp = Hidden("DeleteProfile", panel);
    screen->errorPopUpForNoInternet = Hidden("NoInternet", panel);
    screen->gPlayWarningPopup = Hidden("GPlayWarning", panel);
    screen->languageSelectionPopUp = Hidden("LanguageList", panel);
    // Hangs under the world and not under the panel, so the clouds can be shown while the settings
    // canvas is off.
    screen->closedClouds = Hidden("ClosedClouds", world);
    screen->sendMailTo = "support@example.com";
    screen->sendMailForGDPR = "privacy@example.com";

    GameObject* fbButton = Child("FacebookButton", panel);
    fbButton->AddComponent<engine::ui::Image>();
    fbButton->AddComponent<engine::ui::Button>();
    fbLogInText = Label("FbLogIn", fbButton);
    fbLogOutText = Label("FbLogOut", fbButton);
    // With the log-in text on and the log-out text off, the button starts in its logged-out look.
    // The Google Play pair below starts likewise, and the music and sound pairs start as switched
    // on.
    fbLogOutText->gameObject()->SetActive(false);
    screen->fbLogIn = fbLogInText->gameObject();
    screen->fbLogOut = fbLogOutText->gameObject();
    fbIcon = Child("FbIcon", fbButton);
    screen->fbCoinRewardObj = Child("FbCoins", fbButton);
    screen->fbGemRewardObj = Child("FbGems", fbButton);
    // The localiser sits on the same object as the text it belongs to, and its key is one of the
    // table's rows.
    auto* hint = Label("FbHint", panel)->gameObject()->AddComponent<UiLocalize>();
    hint->key = "fbLoginSaveData";
    screen->fbLoginSaveDataText = hint;

    GameObject* gpButton = Child("GooglePlayButton", panel);
    screen->gpsLogIn = Child("GpsLogIn", gpButton);
    screen->gpsLogOut = Hidden("GpsLogOut", gpButton);

    GameObject* music = Child("Music", panel);
    screen->bgMusicOn = Child("On", music);
    screen->bgMusicOff = Hidden("Off", music);
    GameObject* sounds = Child("Sounds", panel);
    screen->sfxOn = Child("On", sounds);
    screen->sfxOff = Hidden("Off", sounds);

    screen->bundleVersionCodeText = Label("Version", panel);
    screen->blueButtonSprite = blue;
    screen->greyButtonSprite = grey;
    screen->fbBlueButtonSprite = fbBlue;
    GameObject* grid = Child("Grid", screen->languageSelectionPopUp.get());
    screen->languageSelectScrollBarGrid = grid->AddComponent<engine::ui::RectTransform>();
    // One image for each language column of the text table, named Language0 to Language12. The
    // position in the vector is the index, so the loop count must follow the number of columns.
    for (int i = 0; i < 13; ++i)
      screen->languageSelectionSprites.push_back(
          Child("Language" + std::to_string(i), grid)->AddComponent<engine::ui::Image>());

    GameObject* dropDown = Child("DropDown", panel);
    // The button starts with a sprite different from the disabled one, so a test can check both
    // the swap to dropDownOff and the return to the former look.
    dropDown->AddComponent<engine::ui::Image>()->set_sprite(dropDownOwn);
    screen->dropDownButton = dropDown->AddComponent<engine::ui::Button>();
    screen->dropDownDiableSprite = dropDownOff;
    // The edit button has a parent to itself, so hiding that parent does not take the rest of the
    // panel with it.
    GameObject* edit = Child("EditName", Child("EditNameParent", panel));
    edit->AddComponent<engine::ui::Image>();
    screen->leaderBoardEditButton = edit->AddComponent<engine::ui::Button>();

    // The language panel of the screen.
    localize = Child("LanguagePanel", panel)->AddComponent<ScriptLocalize>();
    // The same labels that the screen switches on and off as objects are handed to the language
    // panel as texts. One component decides which is visible, the other what it says, and a test
    // sees the effect of both on one object.
    localize->fblogin = fbLogInText;
    localize->fblogout = fbLogOutText;
    localize->title = Label("Title", panel);
    localize->fbImage = fbIcon;

    // Switched off last, canvas and panel alike, so opening the settings has to activate both
    // before anything inside is shown.
    screen->settingScreen->transform()->parent()->gameObject()->SetActive(false);
    screen->settingScreen->SetActive(false);
  }

  // --- Helpers -----------------------------------------------------------------------------
  void Open() { screen->set_enabled(true); }
  // Sets the id alone. The host's current state pointer stays as it is and no enter or exit code
  // runs, which is enough for code that merely asks which screen is current.
  void SetScreen(StateID id) { host->currentStateID = id; }
  // Returns the first screen with the id, skipping empty references, or null if there is none;
  // callers must be sure the id is among the five made in BuildHost.
  MenuState* ScreenOf(StateID id) const {
    for (const engine::Ref<MenuState>& s : host->states)
      if (s && s->ID() == id) return s.get();
    return nullptr;
  }
  static void SetOnline(bool online) {
    engine::Application::set_internetReachability(online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                         : engine::NetworkReachability::NotReachable);
  }
  // An empty reference counts as not shown. Activity is taken from the whole chain of parents, so
  // an object whose own flag is on is still not shown under a hidden parent.
  static bool Shown(const engine::Ref<GameObject>& go) { return go && go->activeInHierarchy(); }
  // Looks for a whole entry, not a part of one: "challenge 1" is not found when "challenge 12" was
  // written. It says nothing about order or number.
  bool Journaled(const std::string& entry) const {
    return std::find(journal.begin(), journal.end(), entry) != journal.end();
  }
  // Finds the clip name behind the tap sound and counts the Play calls for it since the last
  // ClearSounds. Counting goes by clip, so another sound state using the same clip would be
  // included.
  int Taps() const {
    const std::string clip(SoundClipName(SoundStateInfoOf(SoundState::SFX_BUTTON_TAP).slot));
    int n = 0;
    for (const auto& call : audio->calls())
      if (call.op == engine::NullAudioBackend::Op::Play && call.clip == clip) ++n;
    return n;
  }
  void ClearSounds() { audio->ClearCalls(); }
  // Advances in frames of a thirtieth of a second, so half a second takes about 15 frames and
  // coroutines and timers run at a steady pace.
  void StepSeconds(float seconds) { engine().StepSeconds(seconds, 1.0f / 30.0f); }
  // Percent-encoded text back to its bytes.
  static std::string Decode(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
      // For "a%20b" the two digits "20" give byte 32, a space, and the index skips both digits. A
      // percent sign with fewer than two characters after it, as in "5%", is copied unchanged; two
      // characters that are not hexadecimal make stoi throw. Bytes are produced one at a time, so
      // "%C3%BC" gives the two bytes of one UTF-8 letter.
      if (text[i] == '%' && i + 2 < text.size()) {
        out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
        i += 2;
      } else {
        out += text[i];
      }
    }
    return out;
  }

  Journal journal;
  std::vector<std::string> loadedScenes;
  std::unique_ptr<testing_support::TempFolder> folder;
  std::shared_ptr<engine::RecordingUrlOpener> opener;
  std::shared_ptr<engine::NullAudioBackend> audio;
  std::shared_ptr<FakePause> pause;
  std::shared_ptr<FakeFacebook> facebook;
  std::shared_ptr<FakeGooglePlay> googlePlay;
  std::shared_ptr<FakeLeagues> leagues;
  std::shared_ptr<FakeNameInput> nameInput;
  std::shared_ptr<FakeLevel> level;
  std::shared_ptr<FakeLevelMap> levelMap;
  std::shared_ptr<FakeCityMap> cityMap;
  std::shared_ptr<FakeTutorial> tutorial;
  std::shared_ptr<FakeOffers> offers;
  std::shared_ptr<FakeMergeSound> merge;
  std::shared_ptr<FakeStore> store;
  std::shared_ptr<FakeAds> ads;
  std::shared_ptr<FakeAnalytics> analytics;
  std::shared_ptr<FakeAccounts> accounts;

  // Plain observers into the scene, filled by the Build functions and not deleted by the fixture.
  // They are left dangling once TearDown has destroyed the engine.
  GameObject* world = nullptr;
  GameObject* hostObject = nullptr;
  GameObject* canvas = nullptr;
  MenuSystem* host = nullptr;
  MainMenuState* menu = nullptr;
  SettingScript* screen = nullptr;
  ScriptLocalize* localize = nullptr;
  engine::ui::Text* fbLogInText = nullptr;
  engine::ui::Text* fbLogOutText = nullptr;
  engine::ui::Text* nextRewardLabel = nullptr;
  engine::ui::Text* freeGemLabel = nullptr;
  GameObject* fbIcon = nullptr;
  engine::SpritePtr blue, grey, fbBlue, dropDownOwn, dropDownOff;
};

}  // namespace settings_test
