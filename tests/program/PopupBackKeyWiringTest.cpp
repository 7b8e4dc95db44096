// Every popup a player meets in the running program closes with the back key
// (Escape) as with its close cross: the automatic popup queue's kinds, the
// offers, the daily reward, the rewards, the level-up, the confirmations, the
// settings and the account screens, on the city map, the level map and over
// a paused level. Each case opens its popup the way the game does (the
// queue's turn, a button, the feature's own call), then closes it once with
// Escape and, in a run of its own, once with a player's tap on its cross;
// after the key the popup is gone, the screen under it is the one it was,
// and the city map does not take the same press as the first of its two
// presses to quit.

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PNPermissionManager.h"
#include "app/popups/PopUpManager.h"
#include "autoplay/Journey.h"
#include "autoplay/LevelRun.h"
#include "contracts/CityMapLive.h"
#include "contracts/Contract.h"
#include "contracts/MainMenu.h"
#include "contracts/Offers.h"
#include "contracts/Social.h"
#include "contracts/Store.h"
#include "core/cvlogin/CvLoginHandler.h"
#include "core/registry/DependencyResolver.h"
#include "core/registry/VessikDependencyResolver.h"
#include "core/remoteconfig/DataDependencies.h"
#include "core/rest/BackendSession.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/profile/ProfileHandlers.h"
#include "gameplay/level/session/GameManager.h"
#include "platform/backend/cvaccounts/CvAccountsModule.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"
#include "program/PlayerTaps.h"
#include "program/ProgramWithBackend.h"
#include "progression/achievements/AchievementsState.h"
#include "progression/career/CareerState.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/dailyreward/DailyRewardKeys.h"
#include "progression/levelmap/LevelSelection.h"
#include "services/accounts/cvlogin/CVUIManager.h"
#include "services/accounts/cvlogin/views/FirstLoginReward.h"
#include "services/liveops/handlers/FeatureRecordHandlers.h"
#include "services/offers/noads/NoAdsLiveOps.h"
#include "services/offers/piggybank/PiggyBankScreens.h"
#include "services/offers/seasonal/SeasonalOffers.h"
#include "services/session/SessionHandler.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "ui/genericui/GenericUi.h"

namespace popupbackkeywiring {
namespace {

using programtest::kFrame;
using programtest::Screen;
using Vessik::Core::Dependency::DependencyResolver;

// Where the popup opens: the maps, a level running or paused, or another
// screen of the menus (the case's `onScreen`), entered from the city map.
enum class Where { CityMap, LevelMap, PausedLevel, Level, Screen };

class PopupBackKeyWiringTest;

struct BackKeyCase {
  const char* name;
  Where where;
  // Through the game's own way: a button, the queue's turn, the feature's call.
  std::function<void(PopupBackKeyWiringTest&)> open;
  // The popup, as a path or a name the scene finds while it shows.
  const char* popup;
  // The control a player taps to close it; empty: its close cross.
  const char* close = "";
  // Set before the program starts (saved flags the queue reads).
  std::function<void()> before = nullptr;
  // The popup comes by itself as the screen is reached (the queue's turn on
  // the way in): the screen is not waited quiet first.
  bool comesOnArrival = false;
  // The screen the close leaves: the screen under the popup, unless named.
  StateID leavesTo = StateID::NullStateID;
  // Where::Screen: the menus' screen the popup opens on.
  StateID onScreen = StateID::NullStateID;
  // Stacked cases: a second popup opened over the first one.
  std::function<void(PopupBackKeyWiringTest&)> openOver = nullptr;
  const char* popupOver = nullptr;
};

enum class CloseBy { BackKey, Cross };

void PrintTo(const BackKeyCase& c, std::ostream* os) { *os << c.name; }

engine::GameObject* ShownObject(const char* path) {
  engine::GameObject* go = engine::GameObject::Find(path);
  return go && go->activeInHierarchy() ? go : nullptr;
}

bool HasCrossLook(engine::GameObject* go) {
  auto* image = go->GetComponent<engine::ui::Image>();
  return image && image->sprite() && image->sprite()->name() == "Close_X";
}

class PopupBackKeyWiringTest : public programtest::WithPlayerTaps<programtest::ProgramWithBackendTest>,
                               public ::testing::WithParamInterface<std::tuple<BackKeyCase, CloseBy>> {
 public:
  PopupBackKeyWiringTest()
      : WithPlayerTaps("popup-back-key", "PopupBackKeyPassword#1",
                       {{BackendSession::kDeviceVariable, "popup-back-key-device"}}) {}
  using WithPlayerTaps::Frames;

  void SetUp() override {
    // The account layer's singleton outlives a run's quit in the process.
    Corvane::Games::CvLogin::CVUIManager::ResetForTests();
    Corvane::Games::CvLogin::FirstLoginReward::ResetForTests();
    ProgramWithBackendTest::SetUp();
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    programtest::ReturningPastaPlayer(2, 3, 6);
    Global::set_IsDemoLevelCompleted(true);
    // A player who met Zuze in the first lesson: the map's entry queues no
    // introduction.
    engine::PlayerPrefs::SetString("ZuzePopupProgress", R"({"isNewUser":true,"hasShownPopup":false})");
    if (const auto& before = std::get<0>(GetParam()).before) before();
  }

  void TearDown() override {
    ProgramWithBackendTest::TearDown();
    platform::backend::cvaccounts::SetOneTimeCodeHook(nullptr);
  }
  // The account login as the authored remote configuration has it; the back
  // end fills in its address and secrets and switches it on. Its one-time
  // codes come to the test.
  void BeforeTheProgramStarts() override {
    platform::backend::cvaccounts::SetOneTimeCodeHook([this](const std::string&, const std::string& code) {
      std::lock_guard lock(codeMutex_);
      lastCode_ = code;
    });
    platform::backend::remoteconfig::SetValue(
        server_->database(), "CV_Login",
        R"({"runningStatus":false,"experimentData":{"isActive":false,"gameID":"TRV","hostUrl":"","secretKey":"",)"
        R"("ivKey":"","isRewardEnabled":false,"gemsAmount":5,"cvLoginOTPResendDuration":120}})");
  }
  std::string LastCode() {
    std::lock_guard lock(codeMutex_);
    return lastCode_;
  }
  // This run's back end's account record reached the account client (the
  // client lives for the process: an earlier run's address is not this one's).
  bool AccountRecordCame() const {
    auto account = DependencyResolver::Resolve<Corvane::Games::CvLogin::CvLoginHandler>();
    std::string base = server_->baseUrl();
    while (!base.empty() && base.back() == '/') base.pop_back();
    return account && account->HasCipher() && account->hostUrl().rfind(base, 0) == 0;
  }
  // Real time for the back end's answers.
  bool Wait(const std::function<bool()>& done, int frames = 3000) { return StepUntil(done, frames, kFrame, true); }
  void TapWhenShown(const char* button) {
    ASSERT_TRUE(Wait([&] { return ShownObject(button) != nullptr && !MenuSystem::isBackDisabled; }, 900))
        << button << " never showed";
    engine::ui::UiDriver::Tap(button);
    Frames(2);
  }
  // A new account registered from the settings' login button, its code
  // entered and its complete screen confirmed: the player is signed in.
  void Register() {
    TapWhenShown("CvLoginButton");
    ASSERT_TRUE(Wait([] { return ShownObject("CvRegisterView") != nullptr; }, 300));
    ASSERT_TRUE(engine::ui::UiDriver::SetInputText("FirstNameInput", "Tarvello"));
    ASSERT_TRUE(engine::ui::UiDriver::SetInputText("EmailInput", "back.key@tarvello.test"));
    ASSERT_TRUE(engine::ui::UiDriver::SetInputText("PasswordInput", "back-key-password-1"));
    TapWhenShown("RegisterButton");
    ASSERT_TRUE(Wait([] { return ShownObject("CvRegisterOtpView") || ShownObject("CvGenericMessage"); }));
    if (engine::GameObject* message = ShownObject("CvGenericMessage")) {
      std::string said;
      for (engine::ui::Text* text : message->GetComponentsInChildren<engine::ui::Text>()) said += text->text() + " / ";
      FAIL() << "the registration was refused: " << said;
    }
    ASSERT_TRUE(Wait([&] { return !LastCode().empty(); })) << "the back end sent no code";
    ASSERT_TRUE(engine::ui::UiDriver::SetInputText("OtpInput", LastCode()));
    TapWhenShown("SubmitButton");
    ASSERT_TRUE(Wait([] { return ShownObject("RegistrationCompleteView") != nullptr; })) << "no complete screen";
    TapWhenShown("OkButton");
    ASSERT_TRUE(Wait([] { return ShownObject("CvLogoutButton") != nullptr; }, 600)) << "not signed in";
  }

  std::mutex codeMutex_;
  std::string lastCode_;

  // Frames until `done`, tapping the start-up's and the menu's way on.
  bool RunUntil(const std::function<bool()>& done, int frames, std::vector<const char*> onTheWay = {}) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      for (const char* name : onTheWay)
        if (ShownObject(name) && !MenuSystem::isBackDisabled) engine::ui::UiDriver::Tap(name);
      engine_.Step(kFrame);
    }
    return done();
  }
  static bool Settled(StateID screen) {
    PopUpManager* queue = PopUpManager::Instance();
    return Screen() == screen && !MenuSystem::isBackDisabled && !(queue && queue->isAnyPopupActive);
  }
  bool OnTheCityMap() {
    if (!ReachTheMenus()) return false;
    if (std::get<0>(GetParam()).comesOnArrival)
      return RunUntil([] { return Screen() == StateID::CitySelectionState && !MenuSystem::isBackDisabled; }, 3000,
                      {"PlayButton"});
    if (!RunUntil([] { return Settled(StateID::CitySelectionState); }, 3000, {"PlayButton"})) return false;
    // The entry's checks and the queue's first turns.
    Frames(90);
    return Settled(StateID::CitySelectionState);
  }
  bool OnTheLevelMap() {
    if (!OnTheCityMap()) return false;
    engine::ui::UiDriver::Tap("Play_City1");
    if (!RunUntil([] { return ShownObject("StatPlayButton") != nullptr; }, 300)) return false;
    engine::ui::UiDriver::Tap("StatPlayButton");
    if (!RunUntil([] { return Settled(StateID::LevelSelectionState); }, 3000)) return false;
    Frames(60);
    return Settled(StateID::LevelSelectionState);
  }
  bool InAPausedLevel() {
    if (!OnTheCityMap()) return false;
    autoplay::PrepareLevel({false, 1});
    engine::SceneManager::LoadScene("City1");
    if (!RunUntil(
            [] { return GameManager::instance() && GameManager::canGoInside && Screen() == StateID::InGameState; },
            600))
      return false;
    Frames(30);
    if (!RunUntil([] { return ShownObject("PauseButton") && !MenuSystem::isBackDisabled; }, 600)) return false;
    engine::ui::UiDriver::Tap("PauseButton");
    return RunUntil([] { return Screen() == StateID::PauseMenuState && ShownObject("ResumeButton"); }, 300);
  }
  bool InALevel() {
    if (!OnTheCityMap()) return false;
    autoplay::PrepareLevel({false, 1});
    engine::SceneManager::LoadScene("City1");
    if (!RunUntil(
            [] { return GameManager::instance() && GameManager::canGoInside && Screen() == StateID::InGameState; },
            600))
      return false;
    Frames(30);
    return RunUntil([] { return !MenuSystem::isBackDisabled; }, 600);
  }
  bool OnTheScreen(StateID screen) {
    if (!OnTheCityMap()) return false;
    MenuSystem::instance()->changeState(screen, true);
    return RunUntil([screen] { return Screen() == screen && !MenuSystem::isBackDisabled; }, 600);
  }
  bool Reach(Where where) {
    switch (where) {
      case Where::Level:
        return InALevel();
      case Where::Screen:
        return OnTheScreen(std::get<0>(GetParam()).onScreen);
      case Where::CityMap:
        return OnTheCityMap();
      case Where::LevelMap:
        return OnTheLevelMap();
      case Where::PausedLevel:
        return InAPausedLevel();
    }
    return false;
  }

  void PressBack() {
    engine::InputFeed::KeyDown(engine::KeyCode::Escape);
    Frames(1);
    engine::InputFeed::KeyUp(engine::KeyCode::Escape);
    Frames(30);
  }
  // A player's tap on the popup's close control: named, or the one cross
  // the popup shows.
  void TapClose(engine::GameObject* popup, const std::string& named) {
    std::vector<engine::GameObject*> controls;
    for (engine::ui::Selectable* s : popup->GetComponentsInChildren<engine::ui::Selectable>()) {
      engine::GameObject* go = s->gameObject();
      if (!go->activeInHierarchy()) continue;
      if (named.empty() ? HasCrossLook(go) : go->name() == named) controls.push_back(go);
    }
    ASSERT_EQ(controls.size(), 1u) << "the popup shows " << controls.size() << " controls to close it";
    const std::vector<autoplay::Tappable> reachable = autoplay::VisibleTappables();
    for (const autoplay::Tappable& t : reachable) {
      if (t.object != controls[0]) continue;
      const engine::Vector2 at = t.screen.center();
      engine::InputFeed::PointerMove(at);
      engine::InputFeed::PointerDown(at);
      Frames(1);
      engine::InputFeed::PointerUp(at);
      Frames(30);
      return;
    }
    FAIL() << "the close control is covered or off the screen";
  }
  static bool ExitArmed() {
    CitySelectionState* city = CitySelectionState::instance();
    return city && city->pressAgainToExit && city->pressAgainToExit->activeInHierarchy();
  }
};

// ------------------------------------------------------------------ how the cases open their popups

// The queue's way: the kind's saved flag raised and the queue asked to
// gather again, as the features do; its turn opens the view.
std::function<void(PopupBackKeyWiringTest&)> Queued(PopupItemList kind) {
  return [kind](PopupBackKeyWiringTest&) {
    PopUpManager::SetEnabledForUser(kind, true);
    PopUpManager::Instance()->ReadDetailsForcefully();
  };
}

void OpenSettings(PopupBackKeyWiringTest& t) {
  // The account login's record from the back end, which its buttons read as
  // the settings open.
  ASSERT_TRUE(t.Wait([&t] { return t.AccountRecordCame(); })) << "the account login's record never came";
  const char* gear = Screen() == StateID::CitySelectionState ? "MapSettingsButton" : "SettingsButton";
  ASSERT_TRUE(engine::ui::UiDriver::Tap(gear)) << gear;
  t.Frames(10);
}

void OpenAccountForm(PopupBackKeyWiringTest& t) {
  OpenSettings(t);
  t.TapWhenShown("CvLoginButton");
  t.Frames(10);
}

MainMenuState& Menu() { return *MainMenuState::instance(); }
CitySelectionState& CityMap() { return *CitySelectionState::instance(); }
offers::seasonal::SeasonalOffers& Seasonal() { return *offers::seasonal::SeasonalOffers::Instance(); }

std::function<void(PopupBackKeyWiringTest&)> InSettings(const char* button) {
  return [button](PopupBackKeyWiringTest& t) {
    OpenSettings(t);
    ASSERT_TRUE(t.RunUntil([button] { return ShownObject(button) != nullptr; }, 120)) << "no " << button;
    ASSERT_TRUE(engine::ui::UiDriver::Tap(button)) << button;
    t.Frames(40);
  };
}

// In the settings: a new account registered (signedIn), then the button.
std::function<void(PopupBackKeyWiringTest&)> OnTheAccountLayer(const char* button, bool signedIn) {
  return [button, signedIn](PopupBackKeyWiringTest& t) {
    OpenSettings(t);
    if (signedIn) {
      ASSERT_NO_FATAL_FAILURE(t.Register());
    } else {
      t.TapWhenShown("CvLoginButton");
    }
    t.TapWhenShown(button);
    t.Frames(20);
  };
}

// The limited-time deal's record: coins and gems packs of the game's own
// reward table, from 2026 to the end of 2030, from player level 3.
constexpr const char* kDealRecord =
    R"({"killSwitch":false,"titleKey":"LTD_Title","descKey":"LTD_Description","endDate":1924991999000,)"
    R"("startDate":1767225600000,"unlockAtXp":3,"offerData":[)"
    R"({"packType":"CoinsPack","skuId":"ltd_coins_pack","iosSkuId":"ltd_coins_pack","rewardId":"IAP_Coins_3",)"
    R"("offerIndex":1,"defaultPrice":4.99},)"
    R"({"packType":"GemsPack","skuId":"ltd_gems_pack","iosSkuId":"ltd_gems_pack","rewardId":"IAP_Gems_3",)"
    R"("strikeOutValue":50,"offerIndex":1,"defaultPrice":9.99}]})";

// The no-ads offer as remote configuration switches it on.
constexpr const char* kNoAdsRecord =
    R"({"isFeatureEnabled":true,"primaryOfferData":{"skuId":"com.corvane.tarvello.no_ads","defaultValue":"$2.99"},)"
    R"("bonusOfferData":{"skuId":"com.corvane.tarvello.no_ads_bonus","defaultValue":"$4.99","rewardId":"re_1_1_v2"}})";

std::vector<BackKeyCase> Cases() {
  std::vector<BackKeyCase> cases = {
      // --- the popup queue's kinds
      {"CustomerNotice", Where::CityMap, Queued(PopupItemList::CustomerService), "CustomerSupportPopup", "Button"},
      // A player from before Zuze's time: the map's entry queues the introduction.
      {"ZuzeIntroduction", Where::CityMap, [](auto&) {}, "ZuzePopup", "",
       [] { engine::PlayerPrefs::SetString("ZuzePopupProgress", R"({"isNewUser":false,"hasShownPopup":false})"); },
       true},
      {"StreetCompleted", Where::CityMap, Queued(PopupItemList::LocationComplete), "NewAllLevelsCompletedPopup",
       "Continue"},
      {"RewardMessage", Where::CityMap,
       [](auto&) {
         Corvane::Tarvello::Generi::Ui::GenericUiDependencies::GenericUi()->SetRewardPopup("50 gems", [] {});
       },
       "Canvas_GenericRewardPopup(Clone)", "OkButton"},
      {"PushPermission", Where::CityMap, [](auto&) { PNPermissionManager::Instance()->ShowPnPermissionPopup(); },
       "PnPermissionPopup", "LaterButton"},
      // --- the seasonal offers
      {"ChristmasOffer", Where::CityMap,
       [](auto&) { offers::seasonal::SeasonalOffers::Instance()->christmas.DisplayChristmasOfferPopUp(); },
       "christmasOfferPopUp"},
      {"ChineseNewYearOffer", Where::CityMap,
       [](auto&) { offers::seasonal::SeasonalOffers::Instance()->chinese.DisplayChineseOfferPopUp(); },
       "chineseOfferPopUp"},
      // --- the menus' messages and the level-up
      {"Notification", Where::CityMap, [](auto&) { Menu().DisplayNotificationPopUp(true, "Title", "A message"); },
       "NotificationPopUp"},
      {"TextMessage", Where::CityMap, [](auto&) { Menu().DisplayTextPopUp(true, "A message", false, 0); }, "TextPopUp"},
      {"LevelUp", Where::CityMap,
       [](auto&) {
         Global::set_isLevelUpOnBoardingDone(true);
         contracts::Get<contracts::MainMenu>().ShowPlayerLevelUp();
       },
       "PlayerLevelUpScreen", "CollectButton"},
      // --- the settings and the account screens
      {"SettingsOnTheCityMap", Where::CityMap, OpenSettings, "SettingScreen"},
      {"SettingsOnTheLevelMap", Where::LevelMap, OpenSettings, "SettingScreen"},
      {"SettingsOverAPausedLevel", Where::PausedLevel, OpenSettings, "SettingScreen"},
      {"AccountFormOnTheCityMap", Where::CityMap, OpenAccountForm, "CvRegisterView"},
      {"AccountFormOnTheLevelMap", Where::LevelMap, OpenAccountForm, "CvRegisterView"},
      {"AccountFormOverAPausedLevel", Where::PausedLevel, OpenAccountForm, "CvRegisterView"},
      {"AccountLoginForm", Where::CityMap, OnTheAccountLayer("GoToLoginButton", false), "CvLoginView"},
      {"AccountLogoutQuestion", Where::CityMap, OnTheAccountLayer("CvLogoutButton", true), "Canvas_GenericPopup(Clone)",
       "NoButton"},
      {"AccountLogoutQuestionOnTheLevelMap", Where::LevelMap, OnTheAccountLayer("CvLogoutButton", true),
       "Canvas_GenericPopup(Clone)", "NoButton"},
      {"AccountLogoutQuestionOverAPausedLevel", Where::PausedLevel, OnTheAccountLayer("CvLogoutButton", true),
       "Canvas_GenericPopup(Clone)", "NoButton"},
      {"AccountPassword", Where::CityMap, OnTheAccountLayer("CvPasswordButton", true), "CvChangePasswordView"},
      {"AccountPasswordOverAPausedLevel", Where::PausedLevel, OnTheAccountLayer("CvPasswordButton", true),
       "CvChangePasswordView"},
      {"SettingsLanguageList", Where::CityMap, InSettings("DropDownButton"), "LanguageSelectionPopUp"},
      {"SettingsResetQuestion", Where::CityMap, InSettings("ResetButton"), "ResetConfirmScreen", "NoButton"},
      {"SettingsDeleteProfileQuestion", Where::CityMap, InSettings("DeleteProfileButton"), "DeleteProfilePopUp",
       "NoButton"},
      {"SettingsResetQuestionOnTheLevelMap", Where::LevelMap, InSettings("ResetButton"), "ResetConfirmScreen",
       "NoButton"},
      // --- the city map's own popups
      {"StatScreen", Where::CityMap, [](auto&) { engine::ui::UiDriver::Tap("Play_City1"); }, "StatScreen"},
      // The help of the daily bonus, which shows while a bonus is paid out.
      {"StatScreenHelp", Where::CityMap,
       [](PopupBackKeyWiringTest& t) {
         Global::dailyEarningsFactorFromSwrve = 1.0f;
         engine::ui::UiDriver::Tap("Play_City1");
         t.Frames(10);
         engine::ui::UiDriver::Tap("HelpButton");
       },
       "LevelRewardPopUp"},
      {"LockedStreet", Where::CityMap, [](auto&) { engine::ui::UiDriver::Tap("Lock_City2"); }, "CityLockedPopUp"},
      {"StreetNotInTheGameYet", Where::CityMap,
       [](auto& t) {
         // The streets still to come stand at the map's far end, a scroll away.
         if (engine::GameObject* map = engine::GameObject::Find("CityMapScreen"))
           if (auto* scroll = map->GetComponent<engine::ui::ScrollRect>())
             scroll->set_horizontalNormalizedPosition(1.0f);
         t.Frames(2);
         engine::ui::UiDriver::Tap("Lock_City" + std::to_string(Global::totalCitiesImplemented + 2));
       },
       "CityNotUnlockedPopUp"},
      {"StreetDownload", Where::CityMap, [](auto&) { CityMap().ShowDownloadPopup(); }, "DownloadCityPopup"},
      {"EarlyUnlock", Where::CityMap, [](auto&) { CityMap().OpenEarlyUnlockPopup(true); }, "EarlyUnlock_UI"},
      // --- the offers
      {"ThanksgivingOffer", Where::CityMap, [](auto&) { Seasonal().thanksGiving.DisplayThanksGivingPopUp(); },
       "thanksGivingOfferPopUp"},
      {"CyberMondayOffer", Where::CityMap, [](auto&) { Seasonal().thanksGiving.DisplayCyberMondayPopUp(); },
       "cyberMondayOfferPopUp"},
      {"ChristmasOfferOver", Where::CityMap, [](auto&) { Seasonal().christmas.EnableEventOverPopUp(); },
       "christmasOfferEventEndPopup"},
      {"ChineseNewYearOfferOver", Where::CityMap, [](auto&) { Seasonal().chinese.EnableEventOverPopUp(); },
       "chineseOfferEventEndPopup"},
      {"ChristmasOfferOnTheLevelMap", Where::LevelMap, [](auto&) { Seasonal().christmas.DisplayChristmasOfferPopUp(); },
       "christmasOfferPopUp"},
      {"NoAdsOffer", Where::CityMap,
       [](PopupBackKeyWiringTest& t) {
         offers::noads::NoAdsLiveOpsDataHandler::Resolve()->ReceiveRemoteData(kNoAdsRecord);
         t.Frames(2);
         engine::ui::UiDriver::Tap("NoAdsHudIcon");
       },
       "NoAdsPopup"},
      {"Store", Where::CityMap, [](auto&) { engine::ui::UiDriver::Tap("CoinPlusButton"); }, "StoreScreen/Dimmer",
       "StoreCloseButton", nullptr, false, StateID::CitySelectionState},
      // --- on the level map and over a paused level
      // The next street's discount, on offer to a player of its level.
      {"LocationDiscount", Where::LevelMap,
       [](auto&) {
         Global::isDiscountAvailableForCity = true;
         PlayerExperience::set_PL(Global::unlockCityExperienceLevel.at(1));
         LevelSelection::instance()->ShowLocationDiscountPopUp(1);
       },
       "LocationDiscountPopUp"},
      {"NotificationOnTheLevelMap", Where::LevelMap,
       [](auto&) { Menu().DisplayNotificationPopUp(true, "Title", "A message"); }, "NotificationPopUp"},
      {"PauseScreen", Where::PausedLevel, [](auto&) {}, "PauseMenu", "", nullptr, false, StateID::InGameState},
      {"LevelUpOnTheLevelMap", Where::LevelMap,
       [](auto&) {
         Global::set_isLevelUpOnBoardingDone(true);
         contracts::Get<contracts::MainMenu>().ShowPlayerLevelUp();
       },
       "PlayerLevelUpScreen", "CollectButton"},
      // --- the daily reward, the announcements, the deals
      {"DailyReward", Where::CityMap, [](auto&) {}, "DailyRewardPopup", "DailyRewardCloseButton",
       [] {
         // Day 1 was counted yesterday and paid: today's first entry of the
         // city map counts day 2, and the queue opens its popup.
         const engine::DateTime today = engine::DateTime::Now().Date().AddHours(12);
         dailyreward::kDateInitialized.SetString(today.AddDays(-2).ToString());
         dailyreward::kLastTimeUserArrived.SetString(today.AddDays(-1).ToString());
         dailyreward::kUserCurrentDayInGame.SetInt(1);
         dailyreward::kIsRewardClaimed.SetFlag(true);
         dailyreward::kIsGoingOnlineFirstTime.SetInt(0);
       },
       true},
      {"LimitedTimeDeal", Where::CityMap,
       [](PopupBackKeyWiringTest& t) {
         Corvane::Tarvello::Dependepncy::DataDependencies::LTDFirebaseDataHandler()->ReceiveRemoteData(kDealRecord);
         SessionHandler::isServerTimeFetched = true;
         ASSERT_TRUE(t.RunUntil(
             [] {
               MenuSystem::OnStateChanged.Invoke(MenuSystem::instance()->currentStateID);
               return ShownObject("LTDHudIcon") != nullptr;
             },
             600))
             << "the deal did not start";
         engine::ui::UiDriver::Tap("LTDHudIcon");
       },
       "LTDPopup"},
      // --- the menus' other screens
      {"AchievementsGiftBoxHelp", Where::Screen,
       [](auto&) {
         MenuSystem::instance()->gameObject()->GetComponent<achievements::AchievementsState>()->OpenGiftboxHelpPopup();
       },
       "GiftBoxHelpPopup", "", nullptr, false, StateID::NullStateID, StateID::AchievementState},
      {"CareerInvite", Where::Screen,
       [](auto&) { MenuSystem::instance()->gameObject()->GetComponent<CareerState>()->OnClickInviteFriends(); },
       "invitePopUp", "", nullptr, false, StateID::NullStateID, StateID::CareerState},
  };
  return cases;
}

TEST_P(PopupBackKeyWiringTest, ThePopupClosesAndLeavesItsScreen) {
  const BackKeyCase& c = std::get<0>(GetParam());
  const CloseBy by = std::get<1>(GetParam());
  ASSERT_TRUE(Reach(c.where)) << "the case's screen was not reached; on " << static_cast<int>(Screen());
  const StateID under = Screen();
  ASSERT_NO_FATAL_FAILURE(c.open(*this));
  ASSERT_TRUE(RunUntil([&] { return ShownObject(c.popup) != nullptr; }, 600)) << c.popup << " did not open";
  Frames(10);
  engine::GameObject* popup = ShownObject(c.popup);
  ASSERT_NE(popup, nullptr) << c.popup << " closed by itself";
  if (by == CloseBy::BackKey) {
    PressBack();
  } else {
    ASSERT_NO_FATAL_FAILURE(TapClose(popup, c.close));
  }
  EXPECT_EQ(ShownObject(c.popup), nullptr) << c.popup << " stays open";
  EXPECT_EQ(Screen(), c.leavesTo == StateID::NullStateID ? under : c.leavesTo) << "the screen under the popup";
  EXPECT_FALSE(ExitArmed()) << "the city map took the press toward quitting the game";
}

// Two of the queue's popups open at once, the second over the first: the
// back key closes the one drawn on top (whose cross a player can tap), and
// only the next press the one under it, wherever the map asks them in its
// order; neither press counts toward quitting.
class StackedPopupsBackKeyTest : public PopupBackKeyWiringTest {};

TEST_P(StackedPopupsBackKeyTest, TheOneOnTopClosesFirst) {
  const BackKeyCase& c = std::get<0>(GetParam());
  ASSERT_TRUE(Reach(c.where)) << "the case's screen was not reached; on " << static_cast<int>(Screen());
  ASSERT_NO_FATAL_FAILURE(c.open(*this));
  ASSERT_TRUE(RunUntil([&] { return ShownObject(c.popup) != nullptr; }, 600)) << c.popup << " did not open";
  Frames(10);
  ASSERT_NO_FATAL_FAILURE(c.openOver(*this));
  ASSERT_TRUE(RunUntil([&] { return ShownObject(c.popupOver) != nullptr; }, 600)) << c.popupOver << " did not open";
  Frames(10);
  ASSERT_NE(ShownObject(c.popup), nullptr) << c.popup << " closed as the other opened";
  // The player's view: the cross of the popup under is covered, the top one's is not.
  auto crossReachable = [](const char* popup) {
    for (const autoplay::Tappable& t : autoplay::VisibleTappables())
      if (t.object && HasCrossLook(t.object) && t.object->transform()->IsChildOf(ShownObject(popup)->transform()))
        return true;
    return false;
  };
  ASSERT_TRUE(crossReachable(c.popupOver)) << c.popupOver << " is not drawn on top";
  ASSERT_FALSE(crossReachable(c.popup)) << c.popup << " is not covered";

  PressBack();
  EXPECT_EQ(ShownObject(c.popupOver), nullptr) << "the popup on top stays open";
  EXPECT_NE(ShownObject(c.popup), nullptr) << "the popup under it took the key";
  EXPECT_FALSE(ExitArmed());
  PressBack();
  EXPECT_EQ(ShownObject(c.popup), nullptr) << "the second press leaves " << c.popup << " open";
  EXPECT_FALSE(ExitArmed());
}

// The deal started; its HUD icon tapped, or over another popup, which covers
// the HUD, opened as the queue's turn opens it.
std::function<void(PopupBackKeyWiringTest&)> OpenTheDeal(bool overAnother = false) {
  return [overAnother](PopupBackKeyWiringTest& t) {
    Corvane::Tarvello::Dependepncy::DataDependencies::LTDFirebaseDataHandler()->ReceiveRemoteData(kDealRecord);
    SessionHandler::isServerTimeFetched = true;
    ASSERT_TRUE(t.RunUntil(
        [] {
          MenuSystem::OnStateChanged.Invoke(MenuSystem::instance()->currentStateID);
          return ShownObject("LTDHudIcon") != nullptr;
        },
        600))
        << "the deal did not start";
    if (overAnother) {
      contracts::Get<contracts::Offers>().OpenLTDOfferPopup();
    } else {
      engine::ui::UiDriver::Tap("LTDHudIcon");
    }
  };
}

// The piggy bank's record, open from the street's first level, and its
// popup opened from its icon's tap.
constexpr const char* kPiggyBankRecord =
    R"({"enableFeature":true,"unlockCondition":{"isSingleTriggerValue":false,"triggerValue":0,)"
    R"("triggerOption":{"condition":0,"world":0,"restaurant":0,"level":1}},"payerGemFillRate":10,)"
    R"("nonPayerGemFillRate":5,"countdownTimerInMinutes":1440,"xpDatas":[{"minXp":1,"maxXp":2147483647,)"
    R"("payerData":{"minMilestone":50,"maxMilestone":150,"androidSkuId":"com.corvane.tarvello.piggy_bank",)"
    R"("iOSSkuId":"com.corvane.tarvello.ios.piggy_bank","defaultUsdValue":"$2.99"},)"
    R"("nonPayerData":{"minMilestone":50,"maxMilestone":150,"androidSkuId":"com.corvane.tarvello.piggy_bank",)"
    R"("iOSSkuId":"com.corvane.tarvello.ios.piggy_bank","defaultUsdValue":"$2.99"}}]})";

void OpenThePiggyBank(PopupBackKeyWiringTest& t) {
  liveops::handlers::PiggyBank()->ReceiveRemoteData(kPiggyBankRecord);
  contracts::Get<contracts::Offers>().StartPiggyBank();
  t.Frames(2);
  offers::piggybank::PiggyBankUI* bank = offers::piggybank::PiggyBankUI::instance();
  ASSERT_NE(bank, nullptr) << "no piggy bank";
  bank->OpenPiggyBankPopUp();
}

// The profile switched on by its record, its avatar selection opened as the
// settings' Profile button opens it.
void OpenTheProfile(PopupBackKeyWiringTest& t) {
  auto handler = std::dynamic_pointer_cast<events::profile::PlayerProfileFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::PlayerProfileFirebaseDataHandler>());
  ASSERT_NE(handler, nullptr) << "no profile record handler";
  handler->ReceiveRemoteData(
      R"({"runningStatus":false,"experimentData":{"killSwitch":false,"assetBundleVersion":"V_1.0",)"
      R"("avatarDataVersion":"V_1.0","defaultAvatarInfo":{"defaultId":"chef0001","defaultName":"Guest123"}}})");
  t.Frames(2);
  contracts::Get<contracts::Social>().ShowPopup(contracts::PlayerProfilePopup::ProfileSelectionScreen);
}

std::vector<BackKeyCase> StackedCases() {
  auto christmas = [](auto&) { Seasonal().christmas.DisplayChristmasOfferPopUp(); };
  auto stats = [](auto&) { engine::ui::UiDriver::Tap("Play_City1"); };
  auto notice = [](auto&) { Menu().DisplayNotificationPopUp(true, "Title", "A message"); };
  BackKeyCase cases[] = {
      {"DealOverTheStatScreen", Where::CityMap, stats, "StatScreen"},
      {"ChristmasOfferOverTheTextMessage", Where::CityMap,
       [](auto&) { Menu().DisplayTextPopUp(true, "A message", false, 0); }, "TextPopUp"},
      {"DealOverTheChristmasOffer", Where::CityMap, christmas, "christmasOfferPopUp"},
      {"NotificationOverTheDeal", Where::CityMap, OpenTheDeal(), "LTDPopup"},
      {"ChristmasOfferOverTheStatScreen", Where::CityMap, stats, "StatScreen"},
      {"ChristmasOfferOverTheLocationDiscount", Where::LevelMap,
       [](auto&) {
         Global::isDiscountAvailableForCity = true;
         PlayerExperience::set_PL(Global::unlockCityExperienceLevel.at(1));
         LevelSelection::instance()->ShowLocationDiscountPopUp(1);
       },
       "LocationDiscountPopUp"},
      {"DealOverTheCommunityPopup", Where::CityMap,
       [](auto&) { contracts::Get<contracts::Social>().EnableDiscordPopup(); }, "DiscordPopup"},
      {"ChristmasOfferOverTheCommunityPopup", Where::LevelMap,
       [](auto&) { contracts::Get<contracts::Social>().EnableDiscordPopup(); }, "DiscordPopup"},
      {"NotificationOverTheNoAdsOffer", Where::CityMap,
       [](PopupBackKeyWiringTest& t) {
         offers::noads::NoAdsLiveOpsDataHandler::Resolve()->ReceiveRemoteData(kNoAdsRecord);
         t.Frames(2);
         engine::ui::UiDriver::Tap("NoAdsHudIcon");
       },
       "NoAdsPopup"},
      {"NotificationOverTheThanksgivingOffer", Where::LevelMap,
       [](auto&) { Seasonal().thanksGiving.DisplayThanksGivingPopUp(); }, "thanksGivingOfferPopUp"},
      {"NotificationOverTheCyberMondayOffer", Where::LevelMap,
       [](auto&) { Seasonal().thanksGiving.DisplayCyberMondayPopUp(); }, "cyberMondayOfferPopUp"},
      {"ChristmasOfferOverThePiggyBank", Where::LevelMap, OpenThePiggyBank, "PiggyBankPopUp"},
      {"NotificationOverThePiggyBank", Where::CityMap, OpenThePiggyBank, "PiggyBankPopUp"},
      {"NotificationOverTheProfile", Where::CityMap, OpenTheProfile, "PlayerProfileSelection"},
  };
  cases[0].openOver = OpenTheDeal(true), cases[0].popupOver = "LTDPopup";
  cases[1].openOver = christmas, cases[1].popupOver = "christmasOfferPopUp";
  cases[2].openOver = OpenTheDeal(true), cases[2].popupOver = "LTDPopup";
  cases[3].openOver = notice, cases[3].popupOver = "NotificationPopUp";
  cases[4].openOver = christmas, cases[4].popupOver = "christmasOfferPopUp";
  cases[5].openOver = christmas, cases[5].popupOver = "christmasOfferPopUp";
  cases[6].openOver = OpenTheDeal(true), cases[6].popupOver = "LTDPopup";
  cases[7].openOver = christmas, cases[7].popupOver = "christmasOfferPopUp";
  cases[8].openOver = notice, cases[8].popupOver = "NotificationPopUp";
  cases[9].openOver = notice, cases[9].popupOver = "NotificationPopUp";
  cases[10].openOver = notice, cases[10].popupOver = "NotificationPopUp";
  cases[11].openOver = christmas, cases[11].popupOver = "christmasOfferPopUp";
  cases[12].openOver = notice, cases[12].popupOver = "NotificationPopUp";
  cases[13].openOver = notice, cases[13].popupOver = "NotificationPopUp";
  return {std::begin(cases), std::end(cases)};
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<BackKeyCase, CloseBy>>& info) {
  return std::string(std::get<0>(info.param).name) +
         (std::get<1>(info.param) == CloseBy::BackKey ? "_BackKey" : "_Cross");
}

INSTANTIATE_TEST_SUITE_P(Popups, PopupBackKeyWiringTest,
                         ::testing::Combine(::testing::ValuesIn(Cases()),
                                            ::testing::Values(CloseBy::BackKey, CloseBy::Cross)),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(Popups, StackedPopupsBackKeyTest,
                         ::testing::Combine(::testing::ValuesIn(StackedCases()), ::testing::Values(CloseBy::BackKey)),
                         CaseName);

}  // namespace
}  // namespace popupbackkeywiring
