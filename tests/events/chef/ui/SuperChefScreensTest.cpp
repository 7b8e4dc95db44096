// The weekly chef challenge's screens on their laid-out views: the milestone
// texts of each state, the back key's order over the popups, the mode
// buttons' price check and the level result's likes by mode.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/localisation/Localization.h"
#include "contracts/Contract.h"
#include "contracts/events/SuperChef.h"
#include "core/signals/SignalManager.h"
#include "core/timing/Scheduler.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/system/Application.h"
#include "engine/ui/Text.h"
#include "events/chef/ChefData.h"
#include "events/chef/ChefService.h"
#include "events/chef/ui/SuperChefScreens.h"
#include "events/chef/ui/SuperChefUIHandler.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerDetail.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "progression/tutorial/OnBoarding.h"
#include "scenes/chefviews/ChefViewTemplates.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"
#include "ui/sidehud/SideHudSignals.h"

namespace events::chef::ui {
namespace {

using Popup = contracts::ChefEventPopUp;
using H = SuperChefUIHandler;

// The value of nextReward ends in a blank because the reward is joined straight to it, giving
// "Next: 5". The fishAndChips row serves the fixture's street on the main popup.
constexpr const char* kTexts =
    "KEY,English\n"
    "nextReward,Next: \n"
    "gemsEarned,Gems earned\n"
    "fishAndChips,Fish and Chips\n";

// The likes are a running total over the milestones, so the needs of earlier ones are taken off
// first. In state 2 with 45 likes, 45 - 10 - 20 leaves 15 of 30, a fill of 0.5. The gems earned
// are the sum before the state, 5 + 10 = 15 of 35, and the dots lit are the state plus one.
TEST(SuperChefMilestoneTextsTest, EachStateShowsItsMilestonesProgressAndTheGemsPaidBeforeIt) {
  ASSERT_TRUE(Localization::LoadCsv(kTexts));
  // Each need is counted from the end of the milestone before it, not from zero: the third is
  // reached at 60 likes in total, not at 30.
  const int64_t required[3] = {10, 20, 30};
  const int64_t gems[3] = {5, 10, 20};
  const struct {
    int state;
    int64_t likes;
    bool changed;
    const char* next;
    const char* progress;
    const char* earned;
    int dots;
    float fill;
  } cases[] = {
      {0, 4, true, "Next: 5", "4/10", "0/35", 1, 0.4f},
      {1, 15, true, "Next: 10", "5/20", "5/35", 2, 0.25f},
      {2, 45, true, "Next: 20", "15/30", "15/35", 3, 0.5f},
      // Beyond the milestone's need: shown as is, the bar past full.
      {0, 14, true, "Next: 5", "14/10", "0/35", 1, 1.4f},
      // No milestone running: nothing changes.
      {3, 70, false, "", "", "", 0, 0.0f},
  };
  for (const auto& c : cases) {
    // The state indexes both arrays, so state 3 lies past their end. It must come back with
    // changed false and blank values instead of reading a fourth entry.
    const H::MilestoneTexts t = H::MilestoneTextsFor(c.state, c.likes, required, gems);
    EXPECT_EQ(t.changed, c.changed) << c.state;
    EXPECT_EQ(t.nextReward, c.next) << c.state;
    EXPECT_EQ(t.progress, c.progress) << c.state;
    EXPECT_EQ(t.gemsEarned, c.earned) << c.state;
    EXPECT_EQ(t.dotsLit, c.dots) << c.state;
    EXPECT_FLOAT_EQ(t.fill, c.fill) << c.state;
  }
  // This test has no fixture to clean up after it, so it clears the static text table itself.
  Localization::ResetForTests();
}

// The result is a localisation key, not the shown name. Streets past 16 and the negative one fall
// back to "space", so an unknown street number still gives a usable key.
TEST(SuperChefCityNamesTest, TheRotationsStreetsAndThoseBeyondTheTableHaveTheirKeys) {
  const struct {
    int street;
    const char* key;
  } cases[] = {{8, "waffle"}, {11, "fishAndChips"}, {15, "ramen"}, {16, "taco"},
               {17, "space"}, {23, "space"},        {-1, "space"}};
  for (const auto& c : cases) EXPECT_EQ(H::CityNameKey(c.street), c.key) << c.street;
}

// Sets the real service, handler and laid-out views over event data the fixture owns. Tests press
// the handler's buttons or call the event's contract, then read the views, the service and the
// Global values.
class SuperChefScreensTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine().SetService<engine::PreferenceStore>(prefs_);
    // The mode test counts on these prices: 2x with the no-burn booster costs 20 + 5 = 25 tickets.
    data_.TicketCost1x = 10;
    data_.TicketCost2x = 20;
    data_.TicketCost3x = 30;
    data_.NoBurnCost = 5;
    data_.MaxStrike = 3;
    data_.SuperChef_Varient = {{"1", 0, 5, 10}, {"2", 0, 10, 20}, {"3", 0, 20, 30}};
    SuperChefWorld w;
    w.now = [] { return engine::DateTime::MinValue; };
    w.online = [] { return true; };
    w.activated = [] { return true; };
    // The service gets a pointer to data_, not a copy made here, so a test can change a price in
    // data_ after SetUp and see it charged.
    w.eventData = [this]() -> const SuperChefClass* { return &data_; };
    w.rebuildPopups = [] {};
    service_ = std::make_shared<SuperChefService>(std::move(w));
    // The rotation's second street, 11.
    Global::set_superChefCityIndex(1);
    service_->ReadVarientData();
    engine().SetService<contracts::SuperChef>(service_);
    ASSERT_TRUE(Localization::LoadCsv(kTexts));
    chefviews::RegisterChefViewTemplates();
    SuperChefScreens::InstallForRun();
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // These are plain static variables, which resetting the preferences does not touch, so a value
    // left by an earlier test has to be cleared by hand.
    Global::isNoBurnBoosterOn = false;
    Global::SuperChefLikesCollectedInLevel = 0;
    // Instance() makes the screens when there are none, so the handler must be fetched after the
    // templates and the port are in place.
    handler_ = SuperChefScreens::Instance().Handler();
    ASSERT_NE(handler_, nullptr);
  }
  void TearDown() override {
    SuperChefViewsPort::Install({});
    // The service reaches data_ through a captured this, so the fixture gives up its reference
    // while data_ is still alive.
    service_.reset();
    Localization::ResetForTests();
    Utilities::Scheduler::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    EngineTest::TearDown();
  }
  // Reads the view's own active switch; a view that is missing counts as hidden.
  static bool Shown(const GoRef& go) { return go && go->activeSelf(); }
  static std::string Text(const TextRef& text) { return text ? text->text() : "<none>"; }

  std::shared_ptr<engine::MemoryPreferenceStore> prefs_ = std::make_shared<engine::MemoryPreferenceStore>();
  SuperChefClass data_;
  std::shared_ptr<SuperChefService> service_;
  H* handler_ = nullptr;
};

// One press closes one popup, picked by a fixed order and not by which was opened last. In the
// third row the notice is opened before the ticket panel and is still the one that closes.
TEST_F(SuperChefScreensTest, TheBackKeyClosesTheTopPopupInItsOrder) {
  struct Case {
    const char* label;
    // Pointers to members let the table name views without a handler; they are bound to handler_
    // in the loop.
    std::vector<GoRef H::*> open;
    GoRef H::*closes;  // null: the key is not taken
  };
  const Case cases[] = {
      {"the ticket panel over the level start",
       {&H::superChefLevelStartPopUp, &H::superChefTicketBuyingPopUp},
       &H::superChefTicketBuyingPopUp},
      {"the level start over the result",
       {&H::superChef_ResultScreen, &H::superChefLevelStartPopUp},
       &H::superChefLevelStartPopUp},
      {"the no-internet notice off the map",
       {&H::superChefNoInternetPopUp, &H::superChefTicketBuyingPopUp},
       &H::superChefNoInternetPopUp},
      {"the restart confirmation", {&H::superChef_LevelRestartPopUp}, &H::superChef_LevelRestartPopUp},
      {"the quit confirmation", {&H::superChef_LevelQuitPopUp}, &H::superChef_LevelQuitPopUp},
      {"nothing of the event", {}, nullptr},
  };
  for (const Case& c : cases) {
    for (GoRef H::*view : c.open) (handler_->*view)->SetActive(true);
    // The return value tells the caller whether the key was used. With none of these popups open
    // it is false.
    EXPECT_EQ(handler_->OnBackSuperChef(), c.closes != nullptr) << c.label;
    if (c.closes) {
      EXPECT_FALSE(Shown(handler_->*c.closes)) << c.label;
    }
    // The popups below the closed one must stay open, or a single press would drop the player
    // through several screens.
    for (GoRef H::*view : c.open) {
      if (view != c.closes) {
        EXPECT_TRUE(Shown(handler_->*view)) << c.label << ": closed more than the top";
      }
    }
    // The rows share one handler, so a popup left open here would take the next row's key press.
    for (GoRef H::*view : c.open) (handler_->*view)->SetActive(false);
  }
  // A closed confirmation keeps the pause away for a moment.
  handler_->superChef_LevelQuitPopUp->SetActive(true);
  handler_->OnBackSuperChef();
  // No game time passes between the close and this check, so the pause must already be held off
  // when the back key's call returns.
  EXPECT_FALSE(service_->shoudShowPause());
}

TEST_F(SuperChefScreensTest, TheFirstInfoCloseMarksTheStartAndOpensTheMainPopup) {
  Global::set_SuperChefGetStartedClicked(false);
  contracts::SuperChef& event = contracts::Get<contracts::SuperChef>();
  // With the get-started flag still false, the tap leads to the info popup and not to the main
  // one.
  event.TapOnGetStart();
  EXPECT_TRUE(event.IsPopUpShown(Popup::Info));
  EXPECT_FALSE(event.IsPopUpShown(Popup::Main));
  // Closing the info popup does three things at once: it hides the popup, sets the flag and opens
  // the main popup.
  event.DisablePopUp(Popup::Info);
  EXPECT_TRUE(Global::SuperChefGetStartedClicked());
  EXPECT_FALSE(event.IsPopUpShown(Popup::Info));
  EXPECT_TRUE(event.IsPopUpShown(Popup::Main));
  // The name is found in steps: rotation index 1 is street 11, its key is fishAndChips, and kTexts
  // turns that into the shown text.
  EXPECT_EQ(Text(handler_->superChefMainCityNameText), "Fish and Chips");
  // Offline the event opens nothing but its notice.
  event.DisablePopUp(Popup::Main);
  // The flag is set by now and the main popup is closed, so the missing connection is what keeps
  // the main popup from opening.
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  event.TapOnGetStart();
  EXPECT_TRUE(event.IsPopUpShown(Popup::NoInternet));
  EXPECT_FALSE(event.IsPopUpShown(Popup::Main));
}

// A price is taken in full or not at all. 2x with the booster needs 25 tickets: 25 leaves 0, while
// 24 stays 24 and opens the ticket panel.
TEST_F(SuperChefScreensTest, AModeTakesItsPriceOnlyWhenHeldAndASecondTapTakesNothing) {
  const struct {
    const char* label;
    void (H::*button)();
    bool noBurn;
    int tickets;
    int left;  // -1: refused, the ticket panel opens
    // Modes count from zero: 0 is 1x, 1 is 2x and 2 is 3x. In the refused rows this value is not
    // checked.
    int mode;
  } cases[] = {
      {"1x with exactly its price", &H::PlayOneX_Button, false, 10, 0, 0},
      {"3x one ticket short", &H::PlayThreeX_Button, false, 29, -1, 0},
      {"2x with the no-burn booster, exactly", &H::PlayTwoX_Button, true, 25, 0, 1},
      {"2x with the no-burn booster, short of its cost", &H::PlayTwoX_Button, true, 24, -1, 0},
      // The pause screen's restart in a mode takes its price the same way.
      {"a 3x restart with exactly its price", &H::LevelRestartWith3x, false, 30, 0, 2},
      {"a 2x restart one ticket short", &H::LevelRestartWith2x, false, 19, -1, 0},
  };
  for (const auto& c : cases) {
    // The rows share a handler and the Global values, so the popup, ticket panel, game mode, level
    // and mode are put back before the next tap.
    handler_->ResetLevelStartPopUpOnMapEnter();
    handler_->superChefTicketBuyingPopUp->SetActive(false);
    Global::isSuperChefGameMode = false;
    Global::set_superChefLevelNo(1);
    service_->SetModeType(0);
    // This call is a switch: it turns the booster on here, and the same call at the end of the row
    // turns it off again.
    if (c.noBurn) handler_->SetBurningPowerUp();
    EXPECT_EQ(Global::isNoBurnBoosterOn, c.noBurn) << c.label;
    Global::set_SuperChefEventTicketsCollected(c.tickets);
    (handler_->*c.button)();
    if (c.left < 0) {
      EXPECT_EQ(Global::SuperChefEventTicketsCollected(), c.tickets) << c.label;
      EXPECT_TRUE(Shown(handler_->superChefTicketBuyingPopUp)) << c.label;
      EXPECT_FALSE(Global::isSuperChefGameMode) << c.label;
    } else {
      EXPECT_EQ(Global::SuperChefEventTicketsCollected(), c.left) << c.label;
      EXPECT_EQ(service_->modeType(), c.mode) << c.label;
      // A play button also starts a level whose number is the mode plus one, so 2x starts level 2.
      // The 3x restart is checked for its price and mode alone.
      if (c.button != &H::LevelRestartWith3x) {
        EXPECT_EQ(Global::superChefLevelNo(), c.mode + 1) << c.label;
        EXPECT_TRUE(Global::isSuperChefGameMode) << c.label;
      }
      // The first tap left no tickets, so a second one could be turned down for lack of them. With
      // 100 in hand, a second charge would show.
      Global::set_SuperChefEventTicketsCollected(100);
      (handler_->*c.button)();
      EXPECT_EQ(Global::SuperChefEventTicketsCollected(), 100) << c.label << ": the second tap paid again";
    }
    if (Global::isNoBurnBoosterOn) handler_->SetBurningPowerUp();
    // The flag stays set after a paid tap and is what holds back the second one, so the next row
    // needs it cleared.
    handler_->tapped = false;
  }
}

// The total is the level's likes times the mode's factor, and the bonus is the part beyond the
// first share: 7 likes at 3x give a bonus of 14 and a total of 21. When the lives ran out, likes,
// bonus and total are 0 while the "3x" label stays.
TEST_F(SuperChefScreensTest, TheResultBooksTheLevelsLikesTimesTheModeAndALostLevelNone) {
  const struct {
    int mode;
    bool livesRanOut;
    const char* likes;
    const char* bonus;
    const char* bonusValue;
    const char* total;
    int64_t booked;
  } cases[] = {
      {0, false, "7", "1x", "0", "7", 7},
      {1, false, "7", "2x", "7", "14", 14},
      {2, false, "7", "3x", "14", "21", 21},
      {2, true, "0", "3x", "0", "0", 0},
  };
  for (const auto& c : cases) {
    // The event's count carries over from level to level, so it starts at 0 here to make the
    // booked value this level's share alone.
    Global::set_SuperChefEventLikesCollected(0);
    service_->SetModeType(c.mode);
    Global::SuperChefLikesCollectedInLevel = 7;
    Global::noOfCustomersServedInCurrentLevel = 4;
    handler_->isSuperChefFailed = c.livesRanOut;
    handler_->audioPlayed = false;
    contracts::Get<contracts::SuperChef>().ShowLevelResultScreen(false);
    EXPECT_TRUE(Shown(handler_->superChef_ResultScreen));
    EXPECT_EQ(Text(handler_->superChef_LikesCollectedText), c.likes) << c.mode;
    EXPECT_EQ(Text(handler_->superChef_BonusXText), c.bonus) << c.mode;
    EXPECT_EQ(Text(handler_->superChef_BonusValueText), c.bonusValue) << c.mode;
    EXPECT_EQ(Text(handler_->superChef_TotalLikesCollectedText), c.total) << c.mode;
    // The customers served are shown even for a lost level, unlike the likes.
    EXPECT_EQ(Text(handler_->superChef_CustomersServedText), "4") << c.mode;
    EXPECT_EQ(Global::SuperChefEventLikesCollected(), c.booked) << c.mode;
    EXPECT_EQ(Shown(handler_->superChef_LevelFailed), c.livesRanOut) << c.mode;
    EXPECT_FALSE(handler_->vedazaPartyClickable) << "the booster stops reacting under the result";
  }
}

// The fixture sets no extra-life price, so the handler's own price of 10 applies: 10 tickets are
// just enough and 9 are one short.
TEST_F(SuperChefScreensTest, TheExtraLifeGivesLivesAndAFreePastryForItsTicketsOrOpensTheTicketPanel) {
  contracts::SuperChef& event = contracts::Get<contracts::SuperChef>();
  const struct {
    int tickets;
    bool bought;
  } cases[] = {{10, true}, {9, false}};
  for (const auto& c : cases) {
    event.ResetStrikeSystem();
    event.set_vedazaPartyClickable(true);  // the level's clock runs
    // As many customers leaving without likes as MaxStrike allows use up the lives, and that
    // brings up the offer.
    for (int i = 0; i < data_.MaxStrike; ++i) event.onCustomerMovedWithoutGivingLikes();
    ASSERT_TRUE(event.IsPopUpShown(Popup::ExtraLifePurchase)) << c.tickets;
    Global::set_SuperChefEventTicketsCollected(c.tickets);
    // Starting from 2 shows an error either way: 3 would mean the given pastry was kept, 1 that
    // one of the player's own was spent.
    Global::set_SuperChefTastyPastryCount(2);
    Global::isVedazaPastryEnabled = false;
    handler_->superChefTicketBuyingPopUp->SetActive(false);
    handler_->RefillExtraLife();
    if (c.bought) {
      EXPECT_EQ(Global::SuperChefEventTicketsCollected(), 0);
      EXPECT_EQ(service_->iLivesAvalaibleForSuperChefLevel, 3);
      EXPECT_EQ(Text(handler_->inGame_LifeCount), "3");
      EXPECT_EQ(Global::SuperChefTastyPastryCount(), 2) << "the pastry it gives goes on the spot";
      EXPECT_TRUE(Global::isVedazaPastryEnabled);
      EXPECT_FALSE(event.IsPopUpShown(Popup::ExtraLifePurchase));
    } else {
      EXPECT_EQ(Global::SuperChefEventTicketsCollected(), 9) << "nothing is paid";
      // A refused purchase leaves the lives at 0, so the level cannot go on by way of the ticket
      // panel alone.
      EXPECT_EQ(service_->iLivesAvalaibleForSuperChefLevel, 0);
      EXPECT_TRUE(Shown(handler_->superChefTicketBuyingPopUp));
      EXPECT_TRUE(event.IsPopUpShown(Popup::ExtraLifePurchase)) << "the offer stays under the ticket panel";
      event.DisablePopUp(Popup::ExtraLifePurchase);
    }
  }
}

// The extra life and the Tasty Pastry pack cost what the event data asks;
// a price of nothing in the data leaves the handler's own 10.
TEST_F(SuperChefScreensTest, TheExtraLifeAndThePastryPackCostTheEventDatasPrices) {
  contracts::SuperChef& event = contracts::Get<contracts::SuperChef>();
  const struct {
    int32_t extraLifeCost, lives, pastryCost;
    // In the second row the zeros fall back one by one to the handler's values: 10 tickets for the
    // extra life, 3 lives, and 10 tickets for the pastry pack.
    int charged, livesGiven, pastryCharged;
  } cases[] = {{4, 2, 6, 4, 2, 6}, {0, 0, 0, 10, 3, 10}};
  for (const auto& c : cases) {
    data_.ExtraLifeCost = c.extraLifeCost;
    data_.ExtraLifeBoosterDuration = c.lives;
    data_.TastyPastryCost = c.pastryCost;
    event.ResetStrikeSystem();
    event.set_vedazaPartyClickable(true);
    for (int i = 0; i < data_.MaxStrike; ++i) event.onCustomerMovedWithoutGivingLikes();
    ASSERT_TRUE(event.IsPopUpShown(Popup::ExtraLifePurchase)) << c.extraLifeCost;
    EXPECT_EQ(Text(handler_->extraLife_TicketCost), std::to_string(c.charged));
    EXPECT_EQ(Text(handler_->extraLife_Count), "+" + std::to_string(c.livesGiven));
    // Holds just enough for both purchases. In the first row 4 + 6 = 10 tickets become 6 after the
    // extra life and 0 after the pack, so a wrong price in either step shows.
    Global::set_SuperChefEventTicketsCollected(c.charged + c.pastryCharged);
    handler_->RefillExtraLife();
    EXPECT_EQ(Global::SuperChefEventTicketsCollected(), c.pastryCharged) << c.extraLifeCost;
    EXPECT_EQ(service_->iLivesAvalaibleForSuperChefLevel, c.livesGiven);

    // With a pastry in hand the button would use it instead of opening the pack's offer.
    Global::set_SuperChefTastyPastryCount(0);
    handler_->vedazaPartyClickable = true;
    handler_->OnVedazaPastryButtonClick();  // none left: the pack's offer
    EXPECT_EQ(Text(handler_->vedazaPastryRefillPriceText), std::to_string(c.pastryCharged));
    handler_->RefillVedazaPastry();
    EXPECT_EQ(Global::SuperChefEventTicketsCollected(), 0) << c.pastryCost;
    // The pack adds three pastries and uses none of them, unlike the extra life, whose pastry is
    // used at once.
    EXPECT_EQ(Global::SuperChefTastyPastryCount(), 3);
  }
}

// One use stops the waiting for the whole counter, but the refill goes to a customer who is
// neither coming nor going. The other two keep the patience they had.
TEST_F(SuperChefScreensTest, ATastyPastryStillsPatienceAndFillsItForCustomersAtTheCounterOnly) {
  auto* handler = engine::GameObject::Create("CustomerHandler")->AddComponent<CustomerHandler>();
  const struct {
    const char* label;
    bool coming, going;
    float refilled;  // the bar's height after the use
  } cases[] = {{"standing at the counter", false, false, 1.0f},
               {"still walking in", true, false, 0.2f},
               {"leaving", false, true, 0.2f}};
  std::vector<MoveCustomer*> customers;
  for (int n = 0; n < 3; ++n) {
    engine::GameObject* go = engine::GameObject::Create("Customer" + std::to_string(n));
    auto* customer = go->AddComponent<MoveCustomer>();
    customer->customerNumber = n;
    customer->isComing = cases[n].coming;
    customer->isGoing = cases[n].going;
    engine::GameObject* bar = engine::GameObject::Create("Bar", go->transform());
    // The bar's height is the share of patience left: 2 of 10 seconds is 0.2.
    bar->transform()->set_localScale({1, 0.2f, 1});
    customer->waitingBar = bar->transform();
    auto live = std::make_shared<CustomerDetail>(n, 1, std::vector<int>{1}, true, true, false, false, 2.0f, 0, 0, 0,
                                                 false, 0, 0, false, false, 0, false);
    customer->customerDetail = {live};
    handler->Customers.emplace_back(go);
    // The handler's list holds the full patience of 10 seconds that a refill goes back to, while
    // the customer's own detail holds the 2 seconds left. Both lists are filled in the order of
    // customerNumber, so the number finds the matching entry.
    handler->customerDetailsForTotal.push_back(std::make_shared<CustomerDetail>(
        n, 1, std::vector<int>{1}, true, true, false, false, 10.0f, 0, 0, 0, false, 0, 0, false, false, 0, false));
    customers.push_back(customer);
  }
  Global::set_SuperChefTastyPastryCount(1);
  handler_->vedazaPartyClickable = true;
  handler_->OnVedazaPastryButtonClick();
  EXPECT_EQ(Global::SuperChefTastyPastryCount(), 0);
  EXPECT_TRUE(Global::isVedazaPastryEnabled);
  for (int n = 0; n < 3; ++n) {
    EXPECT_FLOAT_EQ(customers[static_cast<size_t>(n)]->waitingBar->localScale().y, cases[n].refilled) << cases[n].label;
    // Bar and time must move together: a full bar over 2 remaining seconds would drop at once when
    // waiting resumes.
    EXPECT_FLOAT_EQ(customers[static_cast<size_t>(n)]->customerDetail[0]->waitingTime,
                    cases[n].refilled == 1.0f ? 10.0f : 2.0f)
        << cases[n].label;
  }
  // The stillness ends after its five seconds of game time.
  engine().Step(4.0f);
  EXPECT_TRUE(Global::isVedazaPastryEnabled);
  engine().Step(1.5f);
  EXPECT_FALSE(Global::isVedazaPastryEnabled);
  // Once the clock shows 00:00 the button takes no taps.
  Global::set_SuperChefTastyPastryCount(1);
  // Showing this text is itself what turns the button off; the pastry put back just before must
  // stay unspent.
  handler_->UpdateTimeInHUD("00:00");
  handler_->OnVedazaPastryButtonClick();
  EXPECT_EQ(Global::SuperChefTastyPastryCount(), 1);
  // The customer handler keeps static state that the fixture's TearDown does not reset.
  CustomerHandler::ResetForTests();
}

TEST_F(SuperChefScreensTest, ThePastrySwitchBuildsNoScreensAndScreensTheSceneMakesLaterStartFromIt) {
  // From here on handler_ points at a destroyed object, so the rest of the test goes through the
  // handler made later.
  engine::Destroy(handler_->gameObject());
  // Destroy takes effect when the engine steps, so an empty step is needed before Made() can be
  // null.
  engine().Step(0.0f);
  ASSERT_EQ(SuperChefScreens::Made(), nullptr);
  service_->set_vedazaPartyClickable(true);
  // Made() looks without building. Asking through Instance() would make the screens and spoil the
  // check.
  EXPECT_EQ(SuperChefScreens::Made(), nullptr) << "the switch alone made the screens";
  H* made = SuperChefScreens::Instance().Handler();
  ASSERT_NE(made, nullptr);
  // The switch was thrown while no handler existed, so the service must have kept the value for
  // the new handler to start with.
  EXPECT_TRUE(made->vedazaPartyClickable);
  // With the screens there the switch reaches them at once.
  service_->set_vedazaPartyClickable(false);
  EXPECT_FALSE(made->vedazaPartyClickable);
}

// The level start's lessons: which one shows on which street, and each ends
// on the tap it teaches, so the next one (or the level) follows.
TEST_F(SuperChefScreensTest, TheLevelStartShowsItsStreetsLessonAndEachEndsOnItsTap) {
  OnBoarding* tutorial = engine::GameObject::Create("OnBoarding")->AddComponent<OnBoarding>();
  using S = InGameBoardingIDs;
  // On street 8 the mode buttons' flag decides, even with the booster unlearnt. On the other
  // streets the booster's flag decides: street 15 shows nothing although the mode buttons are
  // unlearnt, because their lesson follows the booster's tap and not the opening.
  const struct {
    const char* label;
    int street;
    bool noBurnDone, ticketDone;
    S shown;
  } cases[] = {
      {"the waffle street starts with the mode buttons", 8, false, false, S::superChefTicketpress},
      {"the waffle street with the mode buttons learnt", 8, false, true, S::defaultID},
      {"another street starts with the no-burn booster", 11, false, false, S::superChefTapTap},
      {"another street with the booster learnt", 15, true, false, S::defaultID},
  };
  for (const auto& c : cases) {
    Global::set_superChefCityIDFromServer(c.street);
    Global::set_SuperChefNoBurnOnBoardingDone(c.noBurnDone);
    Global::set_SuperChefTicketPressDone(c.ticketDone);
    // Without this reset a lesson left by the row before could pass for one shown by this tap.
    tutorial->set_currentBoardingID(S::defaultID);
    handler_->TapOnGOTOLevelSelectionButton();
    EXPECT_EQ(tutorial->currentBoardingID(), c.shown) << c.label;
    handler_->ClosePopUp(static_cast<int>(Popup::LevelStart));
  }

  // Away from the waffle street: the booster's tap ends its lesson and brings
  // the mode buttons' one, which a mode button then ends as the level starts.
  Global::set_superChefCityIDFromServer(11);
  Global::set_SuperChefNoBurnOnBoardingDone(false);
  Global::set_SuperChefTicketPressDone(false);
  // Enough to pay for 1x with the booster switched on; a refused tap would open the ticket panel
  // and not start the level.
  Global::set_SuperChefEventTicketsCollected(100);
  handler_->TapOnGOTOLevelSelectionButton();
  handler_->SetBurningPowerUp();
  EXPECT_TRUE(Global::SuperChefNoBurnOnBoardingDone());
  EXPECT_EQ(tutorial->currentBoardingID(), S::superChefTicketpress);
  // The booster's tap shows the next lesson but must not mark it as learnt; that is left to the
  // mode button.
  EXPECT_FALSE(Global::SuperChefTicketPressDone());
  handler_->PlayOneX_Button();
  EXPECT_TRUE(Global::SuperChefTicketPressDone());
  EXPECT_TRUE(Global::isSuperChefGameMode);

  // Leaving the level start instead (the close button, the back key) ends it
  // too: it never comes back over a popup that is gone.
  handler_->tapped = false;
  // The mode button has just set this flag, so it is cleared to prove that closing the popup sets
  // it as well.
  Global::set_SuperChefTicketPressDone(false);
  handler_->TapOnGOTOLevelSelectionButton();
  handler_->ClosePopUp(static_cast<int>(Popup::LevelStart));
  EXPECT_TRUE(Global::SuperChefTicketPressDone());
}

// The player holds no pastry in these rows. During the pastry's own lesson one is given and used
// at once, so the count ends at 0 there too; in the other rows the button opens the refill offer.
TEST_F(SuperChefScreensTest, ThePastrysLessonGivesTheOneItTeachesAndOnlyThatLessonDoes) {
  OnBoarding* tutorial = engine::GameObject::Create("OnBoarding")->AddComponent<OnBoarding>();
  using S = InGameBoardingIDs;
  const struct {
    const char* label;
    S step;
    bool playing;
    bool used;  // false: none held, the refill offer opens
  } cases[] = {
      {"during the pastry's lesson", S::superChefVedazaPastryIntro, true, true},
      {"during another lesson", S::superChefTapTap, true, false},
      {"after the pastry's lesson ended", S::superChefVedazaPastryIntro, false, false},
  };
  for (const auto& c : cases) {
    Global::set_SuperChefTastyPastryCount(0);
    Global::isVedazaPastryEnabled = false;
    // The offer is closed by hand because a popup left open by one row would hide a missing one in
    // the next.
    handler_->SuperChef_VedazaPastryPurchasePopUp->SetActive(false);
    handler_->vedazaPartyClickable = true;
    tutorial->set_currentBoardingID(c.step);
    // The step's id can outlast its lesson, so the id alone does not tell that a lesson runs; the
    // last row has the right id with playing off and gets no pastry.
    tutorial->set_onBoardingPlaying(c.playing);
    handler_->OnVedazaPastryButtonClick();
    EXPECT_EQ(Global::SuperChefTastyPastryCount(), 0) << c.label;
    EXPECT_EQ(Global::isVedazaPastryEnabled, c.used) << c.label;
    EXPECT_EQ(Shown(handler_->SuperChef_VedazaPastryPurchasePopUp), !c.used) << c.label;
    // The end of the lesson is checked where the pastry was used, since the second row's lesson is
    // a different one that this tap does not teach.
    if (c.used) {
      EXPECT_FALSE(tutorial->onBoardingPlaying()) << c.label;
    }
  }
}

// The HUD column hears the introduction coming so that it can scroll the icon
// into view: once, with the down scroll, as the step shows, and not for a
// player the event has taught already.
TEST_F(SuperChefScreensTest, TheIntroductionTellsTheHudColumnOnceAsItShows) {
  // Keeps each signal's useUpArrow, so one list shows both how often the column was told and which
  // way it was to scroll; false is down.
  struct Column {
    std::vector<bool> heard;
    void OnTriggered(const HudFtueTriggeredSignal& s) { heard.push_back(s.useUpArrow); }
  } column;
  auto& hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::Me();
  // The hub is a singleton that gets the address of a local object, so the matching unsubscribe at
  // the end must run before column goes out of scope.
  hub.SubscribeSignal(&column, &Column::OnTriggered);
  OnBoarding* tutorial = engine::GameObject::Create("OnBoarding")->AddComponent<OnBoarding>();
  // The taught player has to come first: heard is not cleared between the rounds, so the empty
  // list can be expected only before the introduction has sent its signal.
  for (const bool taught : {true, false}) {
    Global::set_SuperChefBoardingDone(taught);
    tutorial->set_currentBoardingID(InGameBoardingIDs::defaultID);
    handler_->StartSuperChefOnBoarding();
    // Two seconds of game time in small steps give the introduction time to show, and a signal
    // sent twice time to be noticed.
    for (int i = 0; i < 20; ++i) engine().Step(0.1f);
    EXPECT_EQ(column.heard, taught ? std::vector<bool>{} : std::vector<bool>{false}) << taught;
    EXPECT_EQ(tutorial->currentBoardingID(), taught ? InGameBoardingIDs::defaultID : InGameBoardingIDs::superChefIntro);
  }
  hub.UnsubscribeSignal(&column, &Column::OnTriggered);
}

}  // namespace
}  // namespace events::chef::ui
