// The partner wallet's screens on the wallet of the back end in this process:
// the popup manager's back key (the latest screen first, one entry per
// screen, the key held while a screen plays its way out), the transactions
// (newest first, cut to the record's count, debits in red), the withdraw
// button's rule and the resend countdown's text.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "contracts/Partners.h"
#include "core/registry/DependencyResolver.h"
#include "core/remoteconfig/DataHandlerStandIns.h"
#include "core/rest/BackendSession.h"
#include "core/signals/SignalManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/wallet/WalletScenes.h"
#include "services/partners/wallet/WalletCarousel.h"
#include "services/partners/wallet/WalletHud.h"
#include "services/partners/wallet/WalletScreens.h"
#include "services/partners/wallet/WalletService.h"
#include "services/partners/wallet/WalletSignals.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace {

namespace rv = Corvane::Tarvello::RidoVE::Ui;
using partners::wallet::RidoveMainHandler;
using StandIn = ::Corvane::Tarvello::RidoVE::Firebase::Manager::LiveOpsDataHandler;

// The handler is built by hand and no back end is started: tests write straight into its Data()
// and feed the live-ops record through Record(), then watch what the popup manager shows.
class WalletScreensTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because the later lines use engine() and create game objects.
    EngineTest::SetUp();
    ::DependencyResolver::ResetForTests();
    wallet_ = std::make_shared<RidoveMainHandler>();
    // Has to run before Record(), which resolves the live-ops handler and uses the cast pointer
    // without a null check.
    wallet_->InitializeDependencies();
    engine().SetStandIn<contracts::Partners>(wallet_);
    // Five rows is the starting cut; the transaction test calls Record() again to change it.
    Record(5);
    walletscene::RegisterWalletTemplates();
    manager_ = engine::GameObject::Create("RidoveScreens")->AddComponent<rv::RidoveUIManager>();
  }
  void TearDown() override {
    // The flag is static, so a test that ends while a screen is still going out would otherwise
    // hand a held back key to the next test.
    MenuSystem::isBackDisabled = false;
    EngineTest::TearDown();
    ::DependencyResolver::ResetForTests();
  }
  // Replaces the wallet's record with one that is switched on and carries just the row limit. The
  // number is spliced in as JSON, so Record(10) sends "maxTransactionInUI":10.
  void Record(int rows) {
    std::dynamic_pointer_cast<partners::wallet::LiveOpsDataHandler>(::DependencyResolver::Resolve<StandIn>())
        ->ReceiveRemoteData(R"({"isActive":true,"maxTransactionInUI":)" + std::to_string(rows) + "}");
  }
  // Presses the back key until a screen took it and its way out ended.
  bool Back() {
    // The answer is kept before stepping, because the 40 frames let the way out finish and release
    // the key. The frames also run when nothing took the press, which does no harm to the false
    // result.
    const bool taken = manager_->OnBack();
    Step(40);
    return taken;
  }
  // Gives null both for a screen that has no view yet and for one whose object is inactive, so a
  // test can tell "shown" from "not shown" with one pointer check.
  rv::RidoveUIView* Shown(rv::RidovePopup popup) {
    rv::RidoveUIView* view = manager_->GetPopUp(popup);
    return view && view->IsSceneObjectActive() ? view : nullptr;
  }

  std::shared_ptr<RidoveMainHandler> wallet_;
  rv::RidoveUIManager* manager_ = nullptr;
};

TEST_F(WalletScreensTest, TheBackKeyClosesTheLatestScreenFirstAndIsHeldWhileOneGoesOut) {
  EXPECT_FALSE(manager_->OnBack()) << "nothing shown: the map keeps the key";
  manager_->ShowPopup(rv::RidovePopup::walletScreen);
  // The second showing must not add an entry; with two, the key would have to be pressed twice for
  // one visible screen.
  manager_->ShowPopup(rv::RidovePopup::walletScreen);
  EXPECT_EQ(manager_->shownRidovePopups.size(), 1u) << "a screen shown twice has one entry";
  manager_->ShowPopup(rv::RidovePopup::infoScreen);
  ASSERT_NE(Shown(rv::RidovePopup::infoScreen), nullptr);

  // OnBack is called directly instead of through Back(), since Back() would step past the very
  // frames in which the key is held.
  ASSERT_TRUE(manager_->OnBack());
  EXPECT_TRUE(MenuSystem::isBackDisabled) << "the key is held while the info screen goes out";
  EXPECT_FALSE(manager_->OnBack()) << "a second press meanwhile is nobody's";
  Step(40);
  EXPECT_FALSE(MenuSystem::isBackDisabled);
  EXPECT_EQ(Shown(rv::RidovePopup::infoScreen), nullptr);
  EXPECT_NE(Shown(rv::RidovePopup::walletScreen), nullptr) << "the earlier screen stays";
  EXPECT_TRUE(Back());
  EXPECT_EQ(Shown(rv::RidovePopup::walletScreen), nullptr);
  // With the info screen and the wallet closed, nothing is left. A duplicate wallet entry from the
  // double showing would surface here as a third press that is taken.
  EXPECT_FALSE(Back());
  EXPECT_TRUE(manager_->shownRidovePopups.empty());
}

TEST_F(WalletScreensTest, TheTransactionsShowTheNewestCutToTheRecordAndDebitsInRed) {
  auto& list = wallet_->Data().transactions;
  // Each credit's amount equals its day, so a row's text tells which entry it came from: "+29" can
  // only be day 29. Day 30 is the one debit, of 100.
  for (int day = 1; day <= 30; ++day) {
    char when[32];
    std::snprintf(when, sizeof when, "2027-01-%02dT10:00:00Z", day);
    list.push_back({"Streak#" + std::to_string(day), when, day == 30 ? "DEBIT" : "CREDIT", day == 30 ? 100 : day});
  }
  // Index 3 holds day 4 and index 29 holds day 30, so the newest entry now sits fourth. A screen
  // that merely reversed the list would put day 4 on top and fail below.
  std::swap(list[3], list[29]);  // the partner's order is not the screen's
  // Thirty entries against a limit of ten leaves days 30 down to 21, which is why the tenth row is
  // checked for "21".
  Record(10);
  manager_->ShowPopup(rv::RidovePopup::TransactionScreen);
  auto* screen = dynamic_cast<rv::RidoveTransactionScreenView*>(Shown(rv::RidovePopup::TransactionScreen));
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->loader->activeSelf()) << "loading until the list arrives";
  // The list is already filled in by hand; the signal is what makes the screen build its rows, and
  // until it is fired the loader stays up.
  Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::Me().Fire(
      Corvane::Tarvello::RidoVE::Signals::TransactionDataReceivedSignal{});
  ASSERT_EQ(screen->contentTabsInstance.size(), 10u);
  EXPECT_FALSE(screen->loader->activeSelf());
  auto* newest = screen->contentTabsInstance[0]->GetComponent<rv::RidoveTransactionDataHandler>();
  EXPECT_EQ(newest->eventName->text(), Localization::ReplaceLocalize("ridoVETxnStreak", "X", "30"));
  // The stored amount is a positive 100; the sign on the screen comes from the transaction type,
  // as does the colour.
  EXPECT_EQ(newest->kcashAmount->text(), "-100");
  EXPECT_EQ(newest->kcashAmount->color(), newest->redColor);
  // The hour is the one in the stored UTC text, 10:00, written on a twelve-hour clock with the
  // time before the date.
  EXPECT_EQ(newest->dateTime->text(), "10:00 AM, 30 Jan 2027");
  auto* next = screen->contentTabsInstance[1]->GetComponent<rv::RidoveTransactionDataHandler>();
  EXPECT_EQ(next->kcashAmount->text(), "+29");
  EXPECT_EQ(next->kcashAmount->color(), next->greenColor);
  EXPECT_EQ(screen->contentTabsInstance[9]->GetComponent<rv::RidoveTransactionDataHandler>()->eventName->text(),
            Localization::ReplaceLocalize("ridoVETxnStreak", "X", "21"));

  // Closing drops the rows; the next showing starts from none.
  EXPECT_TRUE(Back());
  // The view's object outlives its closing, so the pointer taken earlier is still used here and in
  // the loop below.
  EXPECT_TRUE(screen->contentTabsInstance.empty());

  const struct {
    int rows;
    bool empty;
    // Two reasons for an empty list, each with its own text: a limit of 0 turns the history off
    // even though 30 entries exist, while a limit of 5 with no entries says there are none.
    const char* note;
  } notes[] = {{0, false, "ridoVEHistoryOff"}, {5, true, "ridoVENoTransactions"}};
  for (const auto& c : notes) {
    Record(c.rows);
    // Clearing is left to the second case, so the first one runs against the full list and proves
    // that the limit alone empties the screen.
    if (c.empty) list.clear();
    manager_->ShowPopup(rv::RidovePopup::TransactionScreen);
    Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::Me().Fire(
        Corvane::Tarvello::RidoVE::Signals::TransactionDataReceivedSignal{});
    EXPECT_TRUE(screen->contentTabsInstance.empty()) << c.note;
    EXPECT_TRUE(screen->noTransactionsText->gameObject()->activeSelf()) << c.note;
    EXPECT_EQ(screen->noTransactionsText->text(), Localization::Get(c.note));
    Back();
  }
}

TEST_F(WalletScreensTest, WithdrawIsOfferedOnlyFromANonZeroFloorReached) {
  // The number is stored with its country code, and the code is stored again on its own; the
  // masked text needs both to separate "+91" from the ten digits.
  wallet_->Data().linkedPhoneNum = "+919876543210";
  wallet_->Data().linkedPhoneISDCode = "+91";
  const struct {
    std::int64_t floor;
    std::int64_t earned;
    // A floor of 0 offers nothing even with 700 earned, so a floor that has not arrived cannot
    // open the button. With a floor of 500 the comparison includes equality: 500 is offered, 499
    // is not.
    bool offered;
  } cases[] = {{0, 700, false}, {500, 500, true}, {500, 499, false}, {500, 700, true}};
  for (const auto& c : cases) {
    wallet_->Data().minWithdrawAmount = c.floor;
    wallet_->Data().localBalance = c.earned;
    // Data is changed before the screen is shown, and Back() at the end of each pass hides it, so
    // each case is read by a fresh showing.
    manager_->ShowPopup(rv::RidovePopup::walletScreen);
    auto* screen = dynamic_cast<rv::RidoveWalletScreenView*>(Shown(rv::RidovePopup::walletScreen));
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->withdrawPanel->activeSelf()) << "a linked number shows the withdrawal";
    EXPECT_FALSE(screen->loginPanel->activeSelf());
    EXPECT_EQ(screen->withdrawBtn->interactable(), c.offered) << c.floor << " " << c.earned;
    EXPECT_EQ(screen->kCashPhoneNumTxt->text(),
              Localization::ReplaceLocalize("ridoVEWithdrawTo", "X", "+91 987XXXX210"));
    Back();
  }
}

TEST_F(WalletScreensTest, TheHudIconWaitsForTheSessionsBalanceAndOpensTheAnnouncementOnceThenTheWallet) {
  Global::starsAchievedPerLevel.assign(960, 0);
  // Index 2 is the level that unlocks the wallet; one star there is enough, and the other entries
  // stay at 0.
  Global::starsAchievedPerLevel[2] = 1;  // the unlock level has a star
  engine::GameObject* hud = engine::GameObject::Create("MenuHUD");
  walletscene::AddWalletToMenuScene(hud);
  // The menu scene brings its own manager, so the one from SetUp is replaced here; otherwise
  // Shown() and Back() would look at a manager that the icon does not open screens on.
  manager_ = rv::RidoveUIManager::Instance();  // the menu scene's own
  rv::RidoveHudIconView* icon = rv::RidoveHudIconView::Instance();
  ASSERT_NE(icon, nullptr);
  auto& data = wallet_->Data();
  const struct {
    bool session;
    std::int64_t floor;
    // The icon needs a session and a non-zero floor together: a floor without a session hides it,
    // and so does a session whose floor is still 0.
    bool shown;
  } cases[] = {{false, 500, false}, {true, 0, false}, {true, 500, true}};
  for (const auto& c : cases) {
    data.isInvokedOnce = c.session;
    data.authToken = c.session ? "token" : "";
    data.minWithdrawAmount = c.floor;
    icon->SetRidoveHudIcon();
    EXPECT_EQ(icon->ridoveHudIcon->activeSelf(), c.shown) << c.session << " " << c.floor;
  }
  // The data of the last case, which showed the icon, is left in place, so the missing star is the
  // single cause of its hiding.
  Global::starsAchievedPerLevel[2] = 0;
  icon->SetRidoveHudIcon();
  EXPECT_FALSE(icon->ridoveHudIcon->activeSelf()) << "below the unlock level";

  // The first opening shows the announcement and marks the intro done. Back() then closes it, so
  // the null check after the second opening cannot be met by a leftover screen.
  icon->OpenWallet();
  EXPECT_TRUE(wallet_->Progression().isIntroDone);
  EXPECT_NE(Shown(rv::RidovePopup::announcementScreen), nullptr) << "the first opening";
  Back();
  icon->OpenWallet();
  EXPECT_EQ(Shown(rv::RidovePopup::announcementScreen), nullptr);
  EXPECT_NE(Shown(rv::RidovePopup::walletScreen), nullptr) << "then the wallet";
  // The star table is global and TearDown leaves it alone, so it is emptied here for the tests
  // that follow.
  Global::starsAchievedPerLevel.clear();
}

// Builds a carousel of four pages from bare objects and drives its handler directly, without input
// events or a scene template.
class WalletCarouselTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::GameObject* root = engine::GameObject::Create("Carousel");
    carousel_ = root->AddComponent<rv::RidoveScrollHandler>();
    carousel_->totalPages = 4;
    carousel_->contentRectTransform = engine::ui::RectTransform::Ensure(engine::GameObject::Create("Content"));
    // One dot and one header per page: both lists are indexed by page number and must match
    // totalPages.
    for (int i = 0; i < 4; ++i) {
      carousel_->allDots.emplace_back(engine::GameObject::Create("Dot"));
      carousel_->headers.emplace_back(engine::GameObject::Create("Header"));
    }
    // Called by hand once the content, dots and headers are in place, because the component was
    // added before any of them existed.
    carousel_->OnEnable();
  }
  // A drag from x 500 on the page it starts on.
  int Drag(int fromPage, float distance, float lastFrameDeltaX, float seconds) {
    // The drag's starting state is written directly, so each case begins on a known page whatever
    // the case before it left behind. EndDrag takes an end position, not a distance: from 500, a
    // distance of -121 ends at 379.
    carousel_->SetSnapTarget(fromPage);
    carousel_->dragStartPos = {500, 0};
    carousel_->isDragging = true;
    carousel_->EndDrag({500 + distance, 0}, lastFrameDeltaX, seconds);
    return carousel_->currentIndex;
  }
  rv::RidoveScrollHandler* carousel_ = nullptr;
};

TEST_F(WalletCarouselTest, ADragTurnsOnePageByItsLengthOrItsSpeedWithinThePages) {
  const struct {
    int from;
    float distance;
    float deltaX;
    float seconds;
    // Pages are 600 wide, so a fifth is 120 and 121 just passes it. Speed is the last frame's
    // movement over its time: -1 over 1 turns the page, -0.1 does not. Direction follows the sign
    // of that speed, which is why a drag of +130 with speed 0 still goes from page 1 to page 2.
    int to;
  } cases[] = {
      {1, -121, 0, 1, 2},      // longer than a fifth of a page: on
      {1, -100, -0.1f, 1, 1},  // shorter and slow: stays
      {1, -100, -1, 1, 2},     // shorter but fast: on
      {1, 121, 1, 1, 0},       // to the right: back
      {0, 300, 5, 1, 0},       // back from the first page: stays
      {3, -300, -5, 1, 3},     // on from the last page: stays
      {1, 130, 0, 1, 2},       // no speed at all counts as a drag to the left
  };
  for (const auto& c : cases)
    EXPECT_EQ(Drag(c.from, c.distance, c.deltaX, c.seconds), c.to)
        << "from " << c.from << " by " << c.distance << " at " << c.deltaX << "/" << c.seconds;
  // The last case ended on page 2, and content moves left as pages go up: 2 times 600 gives -1200.
  EXPECT_FLOAT_EQ(carousel_->targetPosition, -600 * 2);
  EXPECT_TRUE(carousel_->allDots[2]->activeSelf());
  EXPECT_FALSE(carousel_->allDots[1]->activeSelf());
}

TEST_F(WalletCarouselTest, EnabledAgainItShowsTheFirstPageAndSlidesBackToIt) {
  carousel_->SetSnapTarget(3);
  // The snap is a slide over frames, so the position is checked after 200 of them and within half
  // a unit.
  for (int i = 0; i < 200; ++i) Step();
  EXPECT_NEAR(carousel_->contentRectTransform->anchoredPosition().x, -1800, 0.5f);
  // Dots and headers switch at once, while the content still has to slide from -1800 back to 0
  // during the frames after them.
  carousel_->OnEnable();
  EXPECT_TRUE(carousel_->allDots[0]->activeSelf());
  EXPECT_TRUE(carousel_->headers[0]->activeSelf());
  EXPECT_FALSE(carousel_->headers[3]->activeSelf());
  for (int i = 0; i < 200; ++i) Step();
  EXPECT_NEAR(carousel_->contentRectTransform->anchoredPosition().x, 0, 0.5f);
  carousel_->MoveToPreviousPage();
  EXPECT_EQ(carousel_->currentIndex, 0) << "the arrows keep within the pages";
}

// A name with a number is split at "#" and the number put into the localised text, so "Streak#4"
// uses "4". "Streak#" has nothing after the mark and falls through unchanged, like a name that is
// not known.
TEST(WalletRowTitleTest, TheGamesEventsReadInThePlayersLanguageAndOtherNamesAsThePartnerWroteThem) {
  const struct {
    const char* name;
    std::string shown;
  } cases[] = {{"Streak#4", Localization::ReplaceLocalize("ridoVETxnStreak", "X", "4")},
               {"DailyReward#3", Localization::ReplaceLocalize("ridoVETxnDailyReward", "X", "3")},
               {"LevelWin", Localization::Get("ridoVETxnLevelWin")},
               {"Withdraw", Localization::Get("ridoVETxnWithdraw")},
               {"DailyChallenge", Localization::Get("ridoVETxnDailyChallenge")},
               {"Festival bonus", "Festival bonus"},
               {"Streak#", "Streak#"}};
  for (const auto& c : cases) EXPECT_EQ(rv::TransactionTitleOf(c.name), c.shown) << c.name;
}

// The two parts are minutes and seconds for short waits: 65 is 1 minute 5. For 7140 seconds, 1
// hour 59 minutes, they are hours and minutes, so the text keeps its width.
TEST(WalletCountdownTest, TheResendCountdownShowsTwoPartsOfTwoDigits) {
  const struct {
    std::int64_t seconds;
    const char* shown;
  } cases[] = {{65, "01:05"}, {59, "00:59"}, {119 * 60, "01:59"}};
  for (const auto& c : cases) EXPECT_EQ(rv::RidoveVerifyOtpScreenView::TimeLeftText(c.seconds), c.shown) << c.seconds;
}

}  // namespace
