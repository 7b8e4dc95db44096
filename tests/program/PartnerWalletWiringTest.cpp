// The partner wallet in the running program against the local back end,
// whose served "TRV_RidoVE" switches it on: the one object that answers the
// partner contract takes the record from the live-ops pass, its session is
// opened by the back end after the run's login, and the daily login's reward
// claim is paid once by the partner's ledger. The game's credentials at the
// partner are in no saved value and no log line of the game.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUp.h"
#include "app/popups/PopUpManager.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "contracts/Partners.h"
#include "contracts/Tutorial.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/json/JsonNode.h"
#include "engine/render/Screen.h"
#include "engine/storage/Paths.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "platform/backend/Database.h"
#include "platform/backend/partners/PartnerWalletModule.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"
#include "program/PlayerTaps.h"
#include "program/ProgramWithBackend.h"
#include "program/ScreenTexts.h"
#include "program/SideIconsUnderPopups.h"
#include "services/offers/noads/NoAdsLiveOps.h"
#include "services/partners/wallet/WalletHud.h"
#include "services/partners/wallet/WalletScreens.h"
#include "services/partners/wallet/WalletService.h"
#include "state/global/Global.h"
#include "support/StreetShots.h"

namespace {

using contracts::PartnerRewardAnswer;
using Outcome = PartnerRewardAnswer::Outcome;

class PartnerWalletWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  PartnerWalletWiringTest() : ProgramWithBackendTest("wallet-wiring", "WalletWiring#1") {}

  void SetUp() override {
    ProgramWithBackendTest::SetUp();
    programtest::ReturningPastaPlayer(4, 5, 4);  // past the wallet's unlock level
  }
  // The authored record switched on, as live operations would publish it.
  void BeforeTheProgramStarts() override {
    std::ifstream in(engine::Paths::assetsPath() + "/content/" + platform::backend::remoteconfig::kValuesFile);
    engine::JsonNode values;
    ASSERT_TRUE(engine::JsonNode::TryParse(std::string(std::istreambuf_iterator<char>(in), {}), values));
    const engine::JsonNode* authored = values.Find(platform::backend::partners::kRemoteConfigKey);
    ASSERT_NE(authored, nullptr);
    std::string record = authored->text();
    const std::string off = R"("isActive":false)";
    const size_t at = record.find(off);
    ASSERT_NE(at, std::string::npos) << record;
    record.replace(at, off.size(), R"("isActive":true)");
    const std::string noLogin = R"("shouldAllowLogin":false)";
    if (const size_t login = record.find(noLogin); login != std::string::npos)
      record.replace(login, noLogin.size(), R"("shouldAllowLogin":true)");
    platform::backend::remoteconfig::SetValue(server_->database(), platform::backend::partners::kRemoteConfigKey,
                                              record);
  }

  static partners::wallet::RidoveMainHandler* Wallet() {
    return dynamic_cast<partners::wallet::RidoveMainHandler*>(&contracts::Get<contracts::Partners>());
  }
  PartnerRewardAnswer Claim(const std::string& eventId) {
    std::optional<PartnerRewardAnswer> got;
    contracts::Get<contracts::Partners>().ClaimRewardEvent(eventId, [&](PartnerRewardAnswer a) { got = a; });
    EXPECT_TRUE(StepUntil([&] { return got.has_value(); }, 600));
    return got.value_or(PartnerRewardAnswer{});
  }
};

TEST_F(PartnerWalletWiringTest, TheServedRecordOpensTheSessionAndTheDailyLoginsRewardIsPaidOnce) {
  engine::LogCapture log;
  ASSERT_NE(Wallet(), nullptr) << "the partner contract is the wallet's one object";
  ASSERT_TRUE(ReachTheMenus());
  ASSERT_TRUE(StepUntil([] { return !contracts::Get<contracts::Partners>().IsKillSwitchEnabled(); }, 1200))
      << "the live-ops pass handed \"TRV_RidoVE\" to the wallet";
  ASSERT_TRUE(StepUntil([] { return Wallet()->Data().HasRidoveAuthToken(); }, 1200))
      << "the back end opened the wallet session after the login";
  EXPECT_FALSE(Wallet()->LiveOps().mainInfoData.mainServerUrl.empty());

  const PartnerRewardAnswer paid = Claim("DailyReward#1");
  ASSERT_EQ(paid.outcome, Outcome::Granted) << paid.message;
  EXPECT_GT(paid.rewardAmount, 0);
  ASSERT_TRUE(StepUntil([&] { return Wallet()->Data().localBalance == paid.rewardAmount; }, 600))
      << "the balance shown is the ledger's";
  EXPECT_EQ(Claim("DailyReward#1").outcome, Outcome::Failed) << "the same day's reward a second time";

  // The game never held the secret: not in its record, its saves or its log.
  platform::backend::partners::ClientCredentials credentials;
  server_->database().Run([&](platform::backend::Database::Statements& sql) {
    credentials = platform::backend::partners::ClientCredentialsOf(sql);
    return true;
  });
  ASSERT_FALSE(credentials.secret.empty());
  EXPECT_FALSE(log.Contains(credentials.secret));
  EXPECT_FALSE(log.Contains(Wallet()->Data().authToken));
  // The game's files only: the back end's data folder keeps the secret it alone holds.
  const std::filesystem::path backendFolder = serverSettings_.dataFolder;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(engine::Paths::persistentDataPath())) {
    if (!entry.is_regular_file()) continue;
    if (entry.path().string().starts_with(backendFolder.string())) continue;
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    EXPECT_EQ(text.find(credentials.secret), std::string::npos) << entry.path();
  }
}

// The wallet as a player meets it on the city map: the tutorial's step lifts
// the D-Ized icon, its tap opens the announcement, then the wallet; a phone is
// linked through the outbox's code; D-Ized the partner granted shows in the
// balance and the transactions; the earned D-Ized is withdrawn; Escape closes
// each screen, the latest first. Each screen is shot at 1280x720 and 600x800
// in English and at 1280x720 in Arabic ($TARVELLO_SCREENSHOT_DIR keeps them).
class PartnerWalletScreensTest : public programtest::WithPlayerTaps<PartnerWalletWiringTest> {
 protected:
  void SetUp() override {
    PartnerWalletWiringTest::SetUp();
    platform::backend::partners::SetOneTimeCodeHook([this](const std::string& authCode, const std::string& code) {
      std::lock_guard<std::mutex> lock(codesMutex_);
      codes_[authCode] = code;
    });
  }
  void TearDown() override {
    platform::backend::partners::SetOneTimeCodeHook({});
    Localization::set_language("English");
    Global::set_oldLanguageSelected("English");
    PartnerWalletWiringTest::TearDown();
  }
  void Back() {
    engine::InputFeed::KeyDown(engine::KeyCode::Escape);
    Frames(1);
    engine::InputFeed::KeyUp(engine::KeyCode::Escape);
    Frames(4);
  }
  static bool Showing(const char* screen) {
    engine::GameObject* go = engine::GameObject::Find(screen);
    return go && go->activeInHierarchy();
  }
  bool WaitFor(const std::function<bool()>& done) { return StepUntil(done, 600, programtest::kFrame, true); }
  // The start's popups closed as a player does, with the back key.
  void CloseQueuedPopups() {
    for (int i = 0; i < 30; ++i) {
      Frames(8);
      PopUpManager* queue = PopUpManager::Instance();
      if (!queue || !queue->isAnyPopupActive) return;
      Back();
    }
  }
  void Type(const char* field, const std::string& text) {
    engine::GameObject* go = engine::GameObject::Find(field);
    ASSERT_NE(go, nullptr) << field;
    go->GetComponent<engine::ui::InputField>()->set_text(text);
    Frames(1);
  }
  std::string CodeOfTheLatestRequest() {
    std::lock_guard<std::mutex> lock(codesMutex_);
    const auto found = codes_.find(std::to_string(Wallet()->Data().authCode));
    return found == codes_.end() ? std::string() : found->second;
  }
  static std::string TextOf(const char* path) {
    engine::GameObject* go = engine::GameObject::Find(path);
    auto* text = go ? go->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->text() : std::string();
  }
  // The wallet's shown screens fill their texts again, as a new showing does.
  static void RefreshShownScreens() {
    if (auto* screens = Corvane::Tarvello::RidoVE::Ui::RidoveUIManager::Instance())
      for (const auto& view : screens->shownRidovePopups)
        if (view) {
          view->gameObject()->SetActive(false);
          view->gameObject()->SetActive(true);
        }
  }
  void Speak(const char* language) {
    Localization::set_language(language);
    Global::set_oldLanguageSelected(language);
    RefreshShownScreens();
    Frames(2);
  }
  // Both sizes in English with the buttons reachable, then Arabic (the
  // screens shown fill their texts again, so a typed field is emptied).
  void ShootScreen(const std::string& name, const std::vector<const char*>& buttons) {
    ShootBothSizes(shots_, "wallet-" + name, buttons);
    Speak("Arabic");
    shots_.Shoot("wallet-" + name + "-1280x720-Arabic");
    Speak("English");
  }

  streetshots::Shots shots_{"wallet"};
  std::mutex codesMutex_;
  std::map<std::string, std::string> codes_;
};

// The icon's lesson lifts the icon and its hand over every popup, so it
// waits for the city map's own popups and offers as for the queue's: it came
// over the starter pack, the map's first offer.
TEST_F(PartnerWalletScreensTest, TheIconsLessonWaitsUntilTheStarterPackOverTheCityMapCloses) {
  namespace rv = Corvane::Tarvello::RidoVE::Ui;
  ASSERT_TRUE(ReachTheMenus());
  ASSERT_TRUE(WaitFor([] { return Wallet() && Wallet()->Data().minWithdrawAmount != 0; }))
      << "the session and its balance";
  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  offers.set_IsStarterPackShown(true);
  if (programtest::Screen() != StateID::CitySelectionState) {
    MenuSystem::instance()->changeState(StateID::CitySelectionState, true);
    Frames(10);
  }
  CloseQueuedPopups();
  ASSERT_NE(rv::RidoveHudIconView::Instance(), nullptr);
  ASSERT_TRUE(WaitFor([] { return rv::RidoveHudIconView::Instance()->IsIconShown(); })) << "the icon shows";
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  const auto lessonShows = [&tutorial] {
    return tutorial.onBoardingPlaying() && tutorial.currentBoardingID() == InGameBoardingIDs::ridoveHUDTap;
  };
  for (int i = 0; i < 400; ++i) {
    ASSERT_TRUE(offers.IsStarterPackShown());
    ASSERT_FALSE(lessonShows()) << "the icon's lesson came over the starter pack";
    ASSERT_FALSE(Showing("RidoveFtueHand"));
    Frames(1);
  }
  offers.set_IsStarterPackShown(false);
  EXPECT_TRUE(WaitFor(lessonShows)) << "the lesson did not come once the starter pack closed";
}

// A player level-up waiting to be shown holds the lesson too: the level-up
// screen comes a moment after the map clears, and a lesson lifted over it
// covers its Collect.
TEST_F(PartnerWalletScreensTest, TheIconsLessonWaitsUntilTheWaitingLevelUpScreenIsCollected) {
  namespace rv = Corvane::Tarvello::RidoVE::Ui;
  ASSERT_TRUE(ReachTheMenus());
  ASSERT_TRUE(WaitFor([] { return Wallet() && Wallet()->Data().minWithdrawAmount != 0; }))
      << "the session and its balance";
  Global::set_isPlayerLevelUp(true);
  if (programtest::Screen() != StateID::CitySelectionState) {
    MenuSystem::instance()->changeState(StateID::CitySelectionState, true);
    Frames(10);
  }
  ASSERT_NE(rv::RidoveHudIconView::Instance(), nullptr);
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  const auto lessonShows = [&tutorial] {
    return tutorial.onBoardingPlaying() && tutorial.currentBoardingID() == InGameBoardingIDs::ridoveHUDTap;
  };
  MainMenuState* menu = MainMenuState::instance();
  ASSERT_NE(menu, nullptr);
  bool lessonBeforeTheScreen = false;
  ASSERT_TRUE(WaitFor([&] {
    lessonBeforeTheScreen = lessonBeforeTheScreen || lessonShows();
    return menu->IsLevelUpScreenShown();
  })) << "the waiting level-up never showed";
  EXPECT_FALSE(lessonBeforeTheScreen) << "the icon's lesson came while the level-up waited";
  Frames(240);
  EXPECT_FALSE(lessonShows()) << "the icon's lesson came over the level-up screen";
  ASSERT_TRUE(engine::ui::UiDriver::Tap("PlayerLevelUpScreen/Panel/CollectButton") ||
              engine::ui::UiDriver::Tap("NewCityUnlockLevelUpScreen/Panel/CollectButton"))
      << "the level-up screen's Collect takes no tap";
  CloseQueuedPopups();
  EXPECT_TRUE(WaitFor(lessonShows)) << "the lesson did not come once the level-up was collected";
}

TEST_F(PartnerWalletScreensTest, TheHudIconOpensTheWalletAPhoneIsLinkedAndTheGrantedDizedIsShownAndWithdrawn) {
  namespace rv = Corvane::Tarvello::RidoVE::Ui;
  ASSERT_TRUE(ReachTheMenus());
  ASSERT_TRUE(WaitFor([] { return Wallet() && Wallet()->Data().minWithdrawAmount != 0; }))
      << "the session and its balance";
  if (programtest::Screen() != StateID::CitySelectionState) {
    MenuSystem::instance()->changeState(StateID::CitySelectionState, true);
    Frames(10);
  }
  CloseQueuedPopups();
  ASSERT_NE(rv::RidoveHudIconView::Instance(), nullptr) << "the menu scene carries the wallet's icon";
  ASSERT_TRUE(WaitFor([] { return rv::RidoveHudIconView::Instance()->IsIconShown(); })) << "the icon shows";

  // The tutorial's step lifts the icon with its hand; the tap ends it.
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  ASSERT_TRUE(WaitFor([&] {
    return tutorial.onBoardingPlaying() && tutorial.currentBoardingID() == InGameBoardingIDs::ridoveHUDTap;
  })) << "step 446 did not start";
  EXPECT_TRUE(Showing("RidoveFtueHand")) << "the pointing hand";
  ShootScreen("hud-step", {"RidoveButton"});
  Tap("RidoveButton");
  Frames(4);
  EXPECT_FALSE(tutorial.onBoardingPlaying()) << "the tap ended the step";
  EXPECT_TRUE(Wallet()->Progression().isIntroDone);
  EXPECT_FALSE(Showing("RidoveFtueHand"));
  ASSERT_TRUE(Showing("Ridove_AnnouncementScreen")) << "the first tap opens the announcement";
  ShootScreen("announcement", {"JoinButton", "TermsButton", "PrivacyButton"});
  Back();
  ASSERT_TRUE(WaitFor([] { return !Showing("Ridove_AnnouncementScreen"); })) << "Escape closes the announcement";

  // The second tap opens the wallet: not linked yet, the login panel.
  Tap("RidoveButton");
  ASSERT_TRUE(WaitFor([] { return Showing("Ridove_WalletScreen"); }));
  EXPECT_TRUE(Showing("LoginButton"));
  EXPECT_FALSE(Showing("HistoryButton")) << "no history before a number is linked";
  ShootScreen("wallet-login", {"LoginButton", "InfoButton", "VisitStoreButton"});
  Tap("InfoButton");
  ASSERT_TRUE(WaitFor([] { return Showing("Ridove_InfoScreen"); }));
  ShootScreen("info", {"PreviousPage", "NextPage"});
  Tap("NextPage");
  Frames(20);
  EXPECT_TRUE(Showing("Ridove_InfoScreen/Panel/Header_02")) << "the arrow turned the info's page";
  EXPECT_FALSE(Showing("Ridove_InfoScreen/Panel/Header_01"));
  Back();
  ASSERT_TRUE(WaitFor([] { return !Showing("Ridove_InfoScreen"); }));
  EXPECT_TRUE(Showing("Ridove_WalletScreen")) << "the back key closes the latest screen first";

  Tap("LoginButton");
  ASSERT_TRUE(WaitFor([] { return Showing("Ridove_LoginScreen"); }));
  Type("PhoneNumber", "5876543210");
  Tap("GetCodeButton");
  EXPECT_TRUE(Showing("Ridove_LoginScreen/Panel/InvalidText")) << "a number the pattern refuses";
  ShootScreen("login", {"TermsButton", "PrivacyButton"});
  Type("PhoneNumber", "9876543210");
  Tap("GetCodeButton");
  ASSERT_TRUE(WaitFor([] { return Showing("Ridove_VerifyOtpScreen") && !Showing("Ridove_LoginScreen"); }))
      << "the code was sent: the login closes, the code entry opens";
  EXPECT_TRUE(Showing("Ridove_VerifyOtpScreen/Panel/ResendTimer")) << "the resend waits its cool-down";
  ShootScreen("code", {"CodeField"});
  Type("CodeField", "0123456789");
  EXPECT_EQ(TextOf("Ridove_VerifyOtpScreen/Panel/CodeField/Box_01/Text"), "0") << "a leading zero shows";
  EXPECT_EQ(TextOf("Ridove_VerifyOtpScreen/Panel/CodeField/Box_06/Text"), "5") << "six boxes, no more";
  Type("CodeField", "12");
  EXPECT_EQ(TextOf("Ridove_VerifyOtpScreen/Panel/CodeField/Box_03/Text"), "") << "the boxes past the code are empty";
  const std::string code = CodeOfTheLatestRequest();
  ASSERT_EQ(code.size(), 6u);
  Type("CodeField", code == "000000" ? "111111" : "000000");
  Tap("VerifyButton");
  ASSERT_TRUE(WaitFor([] { return Showing("Ridove_VerifyOtpScreen/Panel/InvalidText"); })) << "a wrong code";
  EXPECT_EQ(TextOf("Ridove_VerifyOtpScreen/Panel/InvalidText"), Localization::Get("ridoVEWrongCode"));
  Type("CodeField", code);
  // Each box shows its character of the code.
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(TextOf(("Ridove_VerifyOtpScreen/Panel/CodeField/Box_0" + std::to_string(i + 1) + "/Text").c_str()),
              code.substr(static_cast<std::size_t>(i), 1))
        << "box " << i + 1;
  Tap("VerifyButton");
  ASSERT_TRUE(WaitFor([] { return !Showing("Ridove_VerifyOtpScreen"); })) << "the code entry closes once verified";
  EXPECT_EQ(Wallet()->Data().linkedPhoneNum, "+919876543210");
  ASSERT_TRUE(WaitFor([] { return Showing("WithdrawPanel") && Showing("HistoryButton"); }))
      << "the wallet shows the withdrawal once linked";

  // D-Ized the partner granted, as the ledger has it.
  int granted = 0;
  for (const char* event :
       {"LevelWin", "Streak#1", "Streak#2", "Streak#3", "Streak#4", "Streak#5", "Streak#6", "Streak#7"}) {
    const PartnerRewardAnswer answer = Claim(event);
    ASSERT_EQ(answer.outcome, Outcome::Granted) << event;
    granted += answer.rewardAmount;
  }
  EXPECT_EQ(Claim("Streak#2").outcome, Outcome::Failed) << "a milestone is paid once";
  ASSERT_TRUE(WaitFor([&] { return Wallet()->Data().localBalance == granted; }));
  Frames(2);
  EXPECT_EQ(TextOf("Ridove_WalletScreen/Panel/WithdrawPanel/EarnedBalance/Value"), std::to_string(granted));
  EXPECT_EQ(TextOf("RidoveHudIcon/Icon/RidoveButton/Total"), std::to_string(granted)) << "the HUD's count";
  ShootScreen("wallet-linked", {"WithdrawButton", "HistoryButton", "VisitStoreButton"});

  Tap("HistoryButton");
  ASSERT_TRUE(WaitFor([] { return Showing("Ridove_TransactionScreen/Panel/Rows/TransactionRow"); }));
  EXPECT_EQ(TextOf("Ridove_TransactionScreen/Panel/Rows/TransactionRow/EventName"),
            Localization::ReplaceLocalize("ridoVETxnStreak", "X", "7"))
      << "the newest first";
  ShootScreen("transactions", {"InfoButton"});
  Back();
  ASSERT_TRUE(WaitFor([] { return !Showing("Ridove_TransactionScreen"); }));

  Tap("WithdrawButton");
  ASSERT_TRUE(WaitFor([] { return Showing("Ridove_CongratulationScreen"); }));
  EXPECT_EQ(Wallet()->Data().withdrawnBalance, granted);
  ASSERT_TRUE(WaitFor([] { return Wallet()->Data().localBalance == 0; })) << "the ledger's debit";
  ShootScreen("congratulation", {"GoToStoreButton"});
  for (const char* screen : {"Ridove_CongratulationScreen", "Ridove_WalletScreen"}) {
    Back();
    ASSERT_TRUE(WaitFor([&] { return !Showing(screen); })) << "Escape closes " << screen;
  }
  EXPECT_FALSE(contracts::Get<contracts::Partners>().WalletOnBack()) << "no wallet screen is left for the back key";
  EXPECT_EQ(programtest::Screen(), StateID::CitySelectionState);

  // On the street's level map the icon opens the wallet too, and the level
  // map's back key closes the wallet before it leaves the map.
  MenuSystem::instance()->changeState(StateID::LevelSelectionState, false);
  ASSERT_TRUE(
      WaitFor([] { return programtest::Screen() == StateID::LevelSelectionState && !MenuSystem::isBackDisabled; }));
  CloseQueuedPopups();
  ASSERT_TRUE(WaitFor([] { return rv::RidoveHudIconView::Instance()->IsIconShown(); }));
  Tap("RidoveButton");
  ASSERT_TRUE(WaitFor([] { return Showing("Ridove_WalletScreen"); }));
  Back();
  ASSERT_TRUE(WaitFor([] { return !Showing("Ridove_WalletScreen"); }));
  EXPECT_EQ(programtest::Screen(), StateID::LevelSelectionState) << "the back key was the wallet's";
}

// The D-Ized icon has its own place in the HUD's offers' row: with every
// offer and side icon shown at once ("No Ads" among them, which covered it
// and its balance), nothing stands over the icon or its count on either map,
// at the desktop's size and on a phone's portrait, and a tap on it is its own.
class PartnerWalletBesideTheOffersTest : public PartnerWalletScreensTest {
 protected:
  void SetUp() override {
    PartnerWalletScreensTest::SetUp();
    // Past the interstitials' unlock level: the No Ads offer is for such a player.
    programtest::ReturningPastaPlayer(4, 5, 6);
    Global::set_IsDemoLevelCompleted(true);
  }
};

TEST_F(PartnerWalletBesideTheOffersTest, TheHudIconStandsClearOfEveryOfferAndSideIconOnBothMaps) {
  namespace rv = Corvane::Tarvello::RidoVE::Ui;
  constexpr const char* kNoAdsRecord =
      R"({"isFeatureEnabled":true,"primaryOfferData":{"skuId":"com.corvane.tarvello.no_ads","defaultValue":"$2.99"},)"
      R"("bonusOfferData":{"skuId":"com.corvane.tarvello.no_ads_bonus","defaultValue":"$4.99","rewardId":"re_1_1_v2"}})";
  ASSERT_TRUE(ReachTheMenus());
  ASSERT_TRUE(WaitFor([] { return Wallet() && Wallet()->Data().minWithdrawAmount != 0; }))
      << "the session and its balance";
  contracts::Get<contracts::Partners>().set_isIntroDone(true);
  for (const StateID map : {StateID::CitySelectionState, StateID::LevelSelectionState}) {
    SCOPED_TRACE(map == StateID::CitySelectionState ? "city map" : "level map");
    if (programtest::Screen() != map) {
      MenuSystem::instance()->changeState(map, false);
      ASSERT_TRUE(WaitFor([map] { return programtest::Screen() == map && !MenuSystem::isBackDisabled; }));
    }
    CloseQueuedPopups();
    ASSERT_NE(rv::RidoveHudIconView::Instance(), nullptr);
    ASSERT_TRUE(WaitFor([] { return rv::RidoveHudIconView::Instance()->IsIconShown(); })) << "the icon shows";
    // The No Ads offer switched on as remote configuration would, then
    // every other icon of the HUD's row and columns shown with it.
    offers::noads::NoAdsLiveOpsDataHandler::Resolve()->ReceiveRemoteData(kNoAdsRecord);
    Frames(2);
    ASSERT_TRUE(Showing("NoAdsHudIcon")) << "the No Ads offer shows";
    std::vector<engine::GameObject*> others = programtest::ShowEverySideIcon();
    engine::GameObject* icon = engine::GameObject::Find("RidoveHudIcon/Icon/RidoveButton");
    engine::GameObject* count = engine::GameObject::Find("RidoveHudIcon/Icon/RidoveButton/Total");
    ASSERT_TRUE(icon && count);
    std::erase_if(others, [icon](engine::GameObject* go) {
      for (const engine::GameObject* g = icon; g; g = g->parentObject())
        if (g == go) return true;
      return false;
    });
    // The HUD's four shapes: the desktop's, a portrait, a small landscape and a phone's short landscape.
    for (const auto& [width, height] :
         {std::pair{1280, 720}, std::pair{600, 800}, std::pair{800, 600}, std::pair{700, 320}}) {
      SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
      engine::Screen::SetSize(width, height);
      Frames(2);
      const std::optional<engine::Rect> at = engine::ui::ScreenRectOf(icon);
      ASSERT_TRUE(at);
      EXPECT_TRUE(at->x >= 0 && at->y >= 0 && at->x + at->width <= width && at->y + at->height <= height)
          << "the icon leaves the window";
      for (engine::GameObject* other : others) {
        std::optional<engine::Rect> there = engine::ui::ScreenRectOf(other);
        if (!other->activeInHierarchy() || !there) continue;
        // A column's icon is drawn only inside its window.
        if (const std::optional<engine::Rect> window = programtest::MaskedTo(other)) {
          const float x0 = std::max(there->xMin(), window->xMin()), x1 = std::min(there->xMax(), window->xMax());
          const float y0 = std::max(there->yMin(), window->yMin()), y1 = std::min(there->yMax(), window->yMax());
          if (x1 <= x0 || y1 <= y0) continue;
          there = engine::Rect(x0, y0, x1 - x0, y1 - y0);
        }
        EXPECT_EQ(programtest::Overlap(*there, *at), 0) << readable::PathOf(other) << " stands over the D-Ized icon";
      }
      EXPECT_TRUE(Find("RidoveButton")) << "the icon is covered";
      shots_.Shoot(std::string("wallet-hud-") + (map == StateID::CitySelectionState ? "citymap" : "levelmap") +
                   "-offers-" + std::to_string(width) + "x" + std::to_string(height));
    }
    engine::Screen::SetSize(1280, 720);
    Frames(2);
  }
}

}  // namespace
