// The older store's entry points in a menu scene in miniature: what each
// buys or remembers with the store ready, starting, failing to start and
// offline; the no-answer guard; the failure handling; the Brazil street's
// early-unlock flag; a pack id no product answers.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/system/Application.h"
#include "engine/ui/Text.h"
#include "platform/store/StoreClient.h"
#include "services/store/StoreService.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/controller/InAppPurchaseSuccessKeys.h"
#include "state/global/Global.h"
#include "ui/rewards/RewardsTestSupport.h"

namespace {

using store::InAppPurchaseScript;
using store::ItemToBuy;

struct Bought {
  std::string sku, source;
  bool operator==(const Bought&) const = default;
};

int Sent(const rewards_test::RecordingAnalytics& a, contracts::AnalyticsEventName e) {
  int n = 0;
  for (const rewards_test::Report& r : a.reports) n += r.event == static_cast<int>(e);
  return n;
}

// How the store client's start goes when the entry points ask for it.
enum class Start { Ready, StartsOk, FailsToStart, Offline };

class EntryTest : public rewards_test::RewardsTest {
 protected:
  void SetUp() override {
    RewardsTest::SetUp();
    InAppPurchaseScript::InstallForRun(engine());
    InAppPurchaseScript::InstallEntryForRun(engine());
    controller = InAppPurchaseScript::Instance();
    ASSERT_NE(controller, nullptr);
    {
      engine::ConstructionScope scope;
      engine::GameObject* parent = engine::GameObject::Create("NotificationParent");
      menu->notificationPopUp = engine::GameObject::Create("NotificationPopUp", parent->transform());
      menu->notificationText = engine::GameObject::Create("NotificationText", menu->notificationPopUp->transform())
                                   ->AddComponent<engine::ui::Text>();
      menu->notificationPopUp->SetActive(false);
    }
    Global::set_noOfPurchasesDone(0);
    Global::earlyUnlockBrazilStreet = false;
    Global::iap_purchase_source = "others";
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    UseStore(Start::Ready);
  }
  void TearDown() override {
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Global::earlyUnlockBrazilStreet = false;
    RewardsTest::TearDown();
  }

  // A facade that records what it is asked; a successful start replays the
  // remembered purchase the way the purchase facade does.
  void UseStore(Start start) {
    ready = start == Start::Ready;
    initRequests = 0;
    if (start == Start::Offline)
      engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
    controller->facade.isInitialized = [this] { return ready; };
    controller->facade.initializePurchasing = [this, start] {
      ++initRequests;
      if (start != Start::StartsOk) return;
      ready = true;
      InAppPurchaseScript& c = *controller;
      if (c.itemIndexToBuy.empty()) return;
      if (c.itemToBuy == ItemToBuy::Store_Packs) c.PurchaseItem(c.itemIndexToBuy);
      if (c.itemToBuy == ItemToBuy::Ticket) c.PurchaseSuperchefTickets(c.itemIndexToBuy);
    };
    controller->facade.buyConsumable = [this](const std::string& sku, const std::string& source) {
      bought.push_back({sku, source});
    };
  }

  bool LoadingShown() const {
    engine::GameObject* cover = controller->loadingScreen();
    return cover && cover->activeSelf();
  }
  std::string Message() const {
    return menu->notificationPopUp->activeSelf() ? menu->notificationText->text() : std::string();
  }
  // Seconds of frames of 1/10 s.
  void Seconds(float s) { Step(static_cast<int>(s * 10.0f + 0.5f), 0.1f); }

  InAppPurchaseScript* controller = nullptr;
  bool ready = false;
  int initRequests = 0;
  std::vector<Bought> bought;
};

struct EntryCase {
  const char* name;
  std::function<void(InAppPurchaseScript&)> tap;
  Bought whenReady;
  // Remembered while the store starts, and whether a good start buys it.
  ItemToBuy remembered;
  std::string rememberedId;
  bool replayed;
  bool asksToStart;
  bool coverWhileStarting;
};

std::vector<EntryCase> EntryCases() {
  return {
      {"store pack",
       [](InAppPurchaseScript& c) { c.PurchaseItem("coinpack_5.1"); },
       {"coinpack_5.1", "main_store"},
       ItemToBuy::Store_Packs,
       "coinpack_5.1",
       true,
       true,
       true},
      {"coin pack",
       [](InAppPurchaseScript& c) { c.PurchaseCoinItem("gempack_6.2"); },
       {"gempack_6.2", "main_store"},
       ItemToBuy::Coin,
       "gempack_6.2",
       false,
       true,
       true},
      {"street",
       [](InAppPurchaseScript& c) { c.PurchaseLocationOffered(); },
       {"location_purchase_non_payer", "others"},
       ItemToBuy::Location,
       "",
       false,
       true,
       false},
      {"Brazil street",
       [](InAppPurchaseScript& c) { c.PurchaseBrazilStreet(); },
       {"location_purchase_non_payer", "others"},
       ItemToBuy::Location,
       "",
       false,
       true,
       false},
      {"tickets",
       [](InAppPurchaseScript& c) { c.PurchaseSuperchefTickets("ticket_pack2"); },
       {"ticket_pack2", "others"},
       ItemToBuy::Ticket,
       "ticket_pack2",
       true,
       true,
       false},
      {"piggy bank",
       [](InAppPurchaseScript& c) { c.PurchasePiggyBank("piggy_bank_5"); },
       {"piggy_bank_5", "others"},
       ItemToBuy::PiggyBank,
       "",
       false,
       true,
       true},
      // the replays of newer tiles run after a good start: they buy at once
      {"offer stack",
       [](InAppPurchaseScript& c) { c.PurchaseOfferIapOfOfferStack("offer_x"); },
       {"offer_x", "others"},
       ItemToBuy::None,
       "",
       true,
       false,
       false},
  };
}

TEST_F(EntryTest, EachEntryPointWithTheStoreReadyStartingFailingAndOffline) {
  for (Start start : {Start::Ready, Start::StartsOk, Start::FailsToStart, Start::Offline}) {
    for (const EntryCase& c : EntryCases()) {
      SCOPED_TRACE(std::string(c.name) + " start " + std::to_string(static_cast<int>(start)));
      InAppPurchaseScript::InstallForRun(engine());
      controller = InAppPurchaseScript::Instance();
      engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
      UseStore(start);
      bought.clear();
      Global::earlyUnlockBrazilStreet = false;
      c.tap(*controller);
      Seconds(1);
      if (start == Start::Offline) {
        EXPECT_TRUE(bought.empty());
        EXPECT_EQ(initRequests, 0);
        EXPECT_FALSE(LoadingShown());
        EXPECT_EQ(controller->itemToBuy, ItemToBuy::None);
        EXPECT_FALSE(controller->isOperationTimerStart);
        EXPECT_FALSE(Global::earlyUnlockBrazilStreet);
        continue;
      }
      EXPECT_TRUE(controller->isOperationTimerStart || !bought.empty());
      const bool buys = start == Start::Ready || !c.asksToStart || (start == Start::StartsOk && c.replayed);
      if (buys) {
        ASSERT_EQ(bought.size(), 1u);
        EXPECT_EQ(bought[0], c.whenReady);
        EXPECT_EQ(controller->itemToBuy, ItemToBuy::None);
        EXPECT_TRUE(controller->itemIndexToBuy.empty());
      } else {
        EXPECT_TRUE(bought.empty());
        EXPECT_EQ(initRequests, 1);
        EXPECT_EQ(controller->itemToBuy, c.remembered);
        EXPECT_EQ(controller->itemIndexToBuy, c.rememberedId);
        EXPECT_EQ(LoadingShown(), c.coverWhileStarting);
      }
    }
  }
}

TEST_F(EntryTest, APendingSourceIsUsedOnceAndTheReplayKeepsTheFirstTapsSource) {
  UseStore(Start::StartsOk);
  controller->pendingIapPurchaseSource = "others";
  controller->PurchaseItem("coinpack_1.2");
  Seconds(1);
  // the replay found no pending source: it buys from the main store
  ASSERT_EQ(bought.size(), 1u);
  EXPECT_EQ(bought[0], (Bought{"coinpack_1.2", "main_store"}));
  controller->set_isOperationTimerStart(false);
  controller->pendingIapPurchaseSource = "others";
  controller->PurchaseItem("coinpack_1.2");
  controller->set_isOperationTimerStart(false);
  controller->PurchaseItem("gempack_1.1");
  Seconds(1);
  ASSERT_EQ(bought.size(), 2u);
  EXPECT_EQ(bought[1], (Bought{"gempack_1.1", "main_store"}));
}

TEST_F(EntryTest, APackIdNoProductAnswersIsRefusedNotBoughtAsTheLastProduct) {
  controller->PurchaseItem("coinpack_5.1");
  Seconds(1);
  ASSERT_EQ(bought.size(), 1u);
  controller->set_isOperationTimerStart(false);
  controller->PurchaseItem("no_such_pack");
  Seconds(1);
  EXPECT_EQ(bought.size(), 1u);
  EXPECT_FALSE(LoadingShown());
  EXPECT_FALSE(controller->isOperationTimerStart);
  EXPECT_EQ(Message(), "The purchase did not go through.");
  // a member's name buys the id it is sold under
  controller->PurchaseItem("gempack5");
  Seconds(1);
  ASSERT_EQ(bought.size(), 2u);
  EXPECT_EQ(bought[1].sku, "gempack_4.11");
}

TEST_F(EntryTest, TheGuardGivesUpAfterThirtyCountedSecondsAndForgetsNothing) {
  UseStore(Start::FailsToStart);
  controller->PurchaseItem("coinpack_2.1");
  Seconds(29.5f);
  EXPECT_TRUE(LoadingShown());
  EXPECT_TRUE(controller->isOperationTimerStart);
  Seconds(1);
  EXPECT_FALSE(LoadingShown());
  EXPECT_FALSE(controller->isOperationTimerStart);
  EXPECT_NE(Message().find("If you were charged, your purchase arrives"), std::string::npos) << Message();
  // the remembered purchase is still replayed when the store comes up
  EXPECT_EQ(controller->itemToBuy, ItemToBuy::Store_Packs);
  EXPECT_EQ(controller->itemIndexToBuy, "coinpack_2.1");
  EXPECT_EQ(Sent(*analytics, contracts::AnalyticsEventName::iap_dia_transaction_no_response), 1);

  // a later purchase gets its own thirty seconds
  Seconds(20);
  UseStore(Start::Ready);
  controller->PurchaseItem("coinpack_2.1");
  Seconds(29.5f);
  EXPECT_TRUE(controller->isOperationTimerStart);
  Seconds(1);
  EXPECT_FALSE(controller->isOperationTimerStart);
}

TEST_F(EntryTest, TheSessionsTimeOutIsUsedAndANonsenseOneRefused) {
  controller->set_operationTimeOutValue(5);
  controller->set_operationTimeOutValue(0);
  controller->set_operationTimeOutValue(-3);
  EXPECT_EQ(controller->operationTimeOutValue, 5);
  UseStore(Start::FailsToStart);
  controller->PurchaseItem("coinpack_2.1");
  Seconds(4.5f);
  EXPECT_TRUE(controller->isOperationTimerStart);
  Seconds(1);
  EXPECT_FALSE(controller->isOperationTimerStart);
}

TEST_F(EntryTest, AFailedOrCancelledPaymentClosesTheCoverAndLeavesThePlayerWhereTheyWere) {
  struct Case {
    const char* name;
    int code;
    std::string message;
    std::string reason;
    contracts::AnalyticsEventName event;
    bool popup;
  };
  const Case cases[] = {
      {"failed", 6, "PaymentDeclined", "PaymentDeclined", contracts::AnalyticsEventName::iap_dia_transaction_failed,
       true},
      {"no message", 5, "", "code_5", contracts::AnalyticsEventName::iap_dia_transaction_failed, true},
      {"cancelled", 1, "UserCancelled", "UserCancelled",
       contracts::AnalyticsEventName::iap_dia_transaction_user_cancelled, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    menu->notificationPopUp->SetActive(false);
    analytics->reports.clear();
    controller->PurchaseItem("coinpack_5.1");
    controller->PurchaseBrazilStreet();
    EXPECT_TRUE(LoadingShown());
    EXPECT_TRUE(Global::earlyUnlockBrazilStreet);
    controller->purchaseFailedEvent(c.code, c.message);
    EXPECT_FALSE(LoadingShown());
    EXPECT_FALSE(controller->isOperationTimerStart);
    EXPECT_FALSE(Global::earlyUnlockBrazilStreet);
    EXPECT_EQ(Global::IAPFailReason, c.reason);
    EXPECT_EQ(controller->errorCode, std::to_string(c.code));
    EXPECT_EQ(Sent(*analytics, c.event), 1);
    EXPECT_EQ(Sent(*analytics, contracts::AnalyticsEventName::iap_dia_transaction_process_concluded), 1);
    EXPECT_EQ(Message().empty(), !c.popup);
    EXPECT_TRUE(menu->gameObject()->activeSelf());
    Seconds(1);
  }
}

// Frames that run faster than the wall clock (a loaded device catching up,
// the bot's fast frames): the purchase still reaches the store half a second
// of frame time into the guard's thirty, so an answered purchase (here a
// cancel) is never reported as one the store did not answer.
TEST_F(EntryTest, TheRoutineWaitsOnTheGuardsClockSoACancelIsNeverTakenForNoAnswer) {
  for (const char* entry : {"store pack", "street"}) {
    SCOPED_TRACE(entry);
    bought.clear();
    menu->notificationPopUp->SetActive(false);
    if (std::string(entry) == "store pack")
      controller->PurchaseItem("coinpack_5.1");
    else
      controller->PurchaseLocationOffered();
    // Frame time only: the engine's real-time clock does not move.
    controller->UpdateEntry(0.3f);
    EXPECT_TRUE(bought.empty()) << "bought before the half-second wait";
    controller->UpdateEntry(0.3f);
    ASSERT_EQ(bought.size(), 1u) << "not handed to the store within the guard's time";
    controller->purchaseFailedEvent(1, "UserCancelled");
    for (int second = 0; second < 35; ++second) controller->UpdateEntry(1.0f);
    EXPECT_EQ(Message(), "");
    EXPECT_FALSE(LoadingShown());
  }
}

TEST_F(EntryTest, TheBrazilFlagIsSetOnlyByAStartedPurchaseAndClearedWhenTheGuardGivesUp) {
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  controller->PurchaseBrazilStreet();
  EXPECT_FALSE(Global::earlyUnlockBrazilStreet);
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  UseStore(Start::FailsToStart);
  controller->PurchaseBrazilStreet();
  EXPECT_TRUE(Global::earlyUnlockBrazilStreet);
  Seconds(31);
  EXPECT_FALSE(Global::earlyUnlockBrazilStreet);
}

TEST_F(EntryTest, WhoeverEndsTheOperationTakesTheCoverAway) {
  controller->PurchaseItem("coinpack_5.1");
  Seconds(1);
  ASSERT_EQ(bought.size(), 1u);
  EXPECT_TRUE(LoadingShown());
  // the facade's answer handling ends the operation
  controller->set_isOperationTimerStart(false);
  EXPECT_FALSE(LoadingShown());
}

TEST_F(EntryTest, AStreetForAPayerBuysThePayersStreet) {
  Global::set_noOfPurchasesDone(1);
  controller->PurchaseLocationOffered();
  Seconds(1);
  ASSERT_EQ(bought.size(), 1u);
  EXPECT_EQ(bought[0], (Bought{"location_purchase_payer", "others"}));
  EXPECT_TRUE(LoadingShown());
}

}  // namespace

// The store module's own set-up: the run's controller answers the store
// contract's loading cover and its guard runs every frame, with the run's
// purchase facade (which, while the store client has not started, asks to
// start it and leaves the purchase remembered).
class EntryWiringTest : public rewards_test::RewardsTest {
 protected:
  void TearDown() override {
    platform::store::SetScript(std::nullopt);
    RewardsTest::TearDown();
  }
};

TEST_F(EntryWiringTest, TheStoreModulesSetUpRunsTheGuardAndAnswersTheCover) {
  // A store whose start never answers: the purchase waits under the cover
  // until the guard gives up, remembered for the store's start.
  platform::store::StoreScript silent;
  silent.init = platform::store::StoreScript::Init::Never;
  platform::store::SetScript(silent);
  store::InstallStoreForRun(engine());
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  contracts::Store& storeContract = contracts::Get<contracts::Store>();
  InAppPurchaseScript* controller = InAppPurchaseScript::Instance();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(storeContract.thanksGivingLoadingScreen(), nullptr);
  controller->PurchaseItem("coinpack_5.1");
  engine::GameObject* cover = storeContract.thanksGivingLoadingScreen();
  ASSERT_NE(cover, nullptr);
  EXPECT_TRUE(cover->activeSelf());
  EXPECT_EQ(controller->itemToBuy, ItemToBuy::Store_Packs);
  storeContract.set_operationTimeOutValue(3);
  Step(25, 0.1f);
  EXPECT_TRUE(cover->activeSelf());
  Step(10, 0.1f);
  EXPECT_FALSE(cover->activeSelf());
  // The guard itself forgets nothing.
  EXPECT_EQ(controller->itemIndexToBuy, "coinpack_5.1");
  EXPECT_EQ(controller->itemToBuy, ItemToBuy::Store_Packs);
}

// Without a back end the store's start fails: the purchase waiting on it
// ends at once, not at the guard's give-up, and the facade's reset after a
// failed start forgets the remembered pack (no purchase was made).
TEST_F(EntryWiringTest, AStoreThatCannotStartEndsTheWaitingPurchaseAtOnce) {
  store::InstallStoreForRun(engine());
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  contracts::Store& storeContract = contracts::Get<contracts::Store>();
  InAppPurchaseScript* controller = InAppPurchaseScript::Instance();
  ASSERT_NE(controller, nullptr);
  storeContract.set_operationTimeOutValue(30);
  controller->PurchaseItem("coinpack_5.1");
  engine::GameObject* cover = storeContract.thanksGivingLoadingScreen();
  ASSERT_NE(cover, nullptr);
  EXPECT_TRUE(cover->activeSelf());
  Step(5, 0.1f);
  EXPECT_FALSE(cover->activeSelf()) << "the cover waited for the guard";
  EXPECT_FALSE(controller->isOperationTimerStart);
  EXPECT_EQ(controller->itemIndexToBuy, "");
  EXPECT_EQ(controller->itemToBuy, ItemToBuy::None);
  // And the guard has nothing left to give up on.
  Step(40, 1.0f);
  EXPECT_FALSE(cover->activeSelf());
}
