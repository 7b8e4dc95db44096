// The platform store's client against a back end in this process: how it
// starts (or does not), how each scripted purchase answers, that every answer
// comes on a later frame than its call, that a purchase left pending comes
// again after a restart and a confirmed one never does, and the purchase
// sheet's three answers.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "platform/store/StoreClient.h"
#include "platform/store/StoreTestSupport.h"

namespace {

namespace store = platform::store;
namespace backend = platform::backend;
using store::PurchaseProcessingResult;
using store_test::Recorder;

class StoreClientTest : public store_test::StoreBackendTest {
 protected:
  StoreClientTest() : StoreBackendTest("store") {}
};

TEST_F(StoreClientTest, StartsWithTheStoresPricesAndDeclaredProductsItDoesNotSellAreUnavailable) {
  // The fake store sells the first two products only; "retired_pack" is declared here but missing
  // from its list.
  Recorder& r = Start("init=ok", {"coinpack_5.1", "gempack_2", "retired_pack"});
  EXPECT_TRUE(r.events.empty()) << "the answer never comes inside the call";
  // Read straight after Start(), this is the frame of the call itself. An answer recorded with a
  // greater number cannot have come in that frame.
  const int called = engine::Time::frameCount();
  Await([&] { return !r.events.empty(); });
  ASSERT_EQ(r.events, std::vector<std::string>{"initialized"});
  EXPECT_GT(r.frames[0], called);
  // The assertion ends the test here if no controller came, since the lines below go through it.
  ASSERT_TRUE(r.controller);
  EXPECT_EQ(r.controller->products().size(), 3u);
  const store::Product* coins = r.controller->WithID("coinpack_5.1");
  ASSERT_TRUE(coins);
  EXPECT_TRUE(coins->availableToPurchase);
  EXPECT_EQ(coins->localizedPriceString, "$4.99");
  EXPECT_EQ(coins->localizedTitle, "Pile of Coins");
  EXPECT_EQ(coins->isoCurrencyCode, "USD");
  // The store sends the price as 4990000 millionths, which is 4.99; the "$4.99" text above is a
  // separate field of the reply.
  EXPECT_DOUBLE_EQ(coins->localizedPrice, 4.99);
  const store::Product* retired = r.controller->WithID("retired_pack");
  ASSERT_TRUE(retired);
  EXPECT_FALSE(retired->availableToPurchase);
  EXPECT_EQ(retired->localizedPriceString, "");
  // A product that was declared but is not sold stays in the list with no price text and a price
  // of -1, whereas an id that was never declared is not found at all.
  EXPECT_EQ(retired->localizedPrice, -1);
  EXPECT_EQ(r.controller->WithID("never_declared"), nullptr);

  r.controller->InitiatePurchase("retired_pack");
  r.controller->InitiatePurchase("never_declared");
  // Three events are the earlier "initialized" plus one failure for each of the two calls, in the
  // order the calls were made.
  Await([&] { return r.events.size() == 3; });
  EXPECT_EQ(r.events[1], "failed retired_pack ProductUnavailable");
  EXPECT_EQ(r.events[2], "failed never_declared ProductUnavailable");
}

TEST_F(StoreClientTest, StartFailuresAnswerOnALaterFrameWithTheirReason) {
  struct Case {
    const char* script;
    std::string backendRoot;  // "" none, "up" the test's, else this root
    std::vector<std::string> ids;
    const char* answer;
  };
  // The first three rows fail by script although the back end is up, and "init=fail" without a
  // reason gives PurchasingUnavailable. The next two leave the script at ok and take the back end
  // away. In the last one the store answers, but sells none of the declared products.
  const std::vector<Case> cases = {
      {"init=fail:AppNotKnown", "up", {"coinpack_5.1"}, "start failed AppNotKnown"},
      {"init=fail:NoProductsAvailable", "up", {"coinpack_5.1"}, "start failed NoProductsAvailable"},
      {"init=fail", "up", {"coinpack_5.1"}, "start failed PurchasingUnavailable"},
      {"init=ok", "", {"coinpack_5.1"}, "start failed PurchasingUnavailable"},
      {"init=ok", "http://127.0.0.1:1/", {"coinpack_5.1"}, "start failed PurchasingUnavailable"},
      {"init=ok", "up", {"retired_pack"}, "start failed NoProductsAvailable"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.script) + " at " + c.backendRoot);
    // The address has to be set before Start(), which initializes the store at once. The rows with
    // "up" also put back the test's own address after a row that replaced it.
    UseBackend(c.backendRoot == "up" ? backend_->baseUrl() : c.backendRoot);
    Recorder& r = Start(c.script, c.ids);
    EXPECT_TRUE(r.events.empty());
    const int called = engine::Time::frameCount();
    Await([&] { return !r.events.empty(); });
    // The extra frames let a second answer arrive, which the comparison with a one-line list would
    // then reject.
    Settle();
    ASSERT_EQ(r.events, std::vector<std::string>{c.answer});
    EXPECT_GT(r.frames[0], called);
    EXPECT_FALSE(r.controller);
  }
}

TEST_F(StoreClientTest, AStoreThatNeverStartsNeverAnswers) {
  Recorder& r = Start("init=never");
  // With nothing to wait for, the test can only let frames pass: 120 steps with a 2 ms sleep after
  // each, so at least 240 ms.
  Settle(120);
  EXPECT_TRUE(r.events.empty());
}

TEST_F(StoreClientTest, TheProductsAreAskedForInTheCurrencySetForTheRun) {
  // An empty setting and one that is not accepted, here "YEN", both end in a request for USD.
  // "USD-intl" goes out unchanged.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"", "USD"}, {"EUR", "EUR"}, {"USD-intl", "USD-intl"}, {"YEN", "USD"}};
  for (const auto& [setting, asked] : cases) {
    SCOPED_TRACE(setting);
    ::setenv(store::kCurrencyVariable, setting, 1);
    Started("init=ok");
    // The request handlers write this list under the same mutex. The lock is let go at the end of
    // each round, so the next start's products request can be served.
    std::lock_guard lock(fake_.mutex);
    ASSERT_FALSE(fake_.currencies.empty());
    // The list grows over the rounds, so the last entry is the one this round's start asked for.
    EXPECT_EQ(fake_.currencies.back(), asked);
  }
  ::unsetenv(store::kCurrencyVariable);
}

TEST_F(StoreClientTest, EachScriptedPurchaseAnswersOnALaterFrame) {
  struct Case {
    const char* script;
    std::vector<std::string> answers;
  };
  // Each purchase is GPA.1 because the fake store numbers by how many it holds, and the list is
  // emptied between cases. "buy=twice" delivers one purchase two times, so both lines carry the
  // same order id.
  const std::vector<Case> cases = {
      {"buy=succeed", {"purchase coinpack_5.1 GPA.1"}},
      {"buy=cancel", {"failed coinpack_5.1 UserCancelled"}},
      {"buy=fail", {"failed coinpack_5.1 PaymentDeclined"}},
      {"buy=fail:DuplicateTransaction", {"failed coinpack_5.1 DuplicateTransaction"}},
      {"buy=twice", {"purchase coinpack_5.1 GPA.1", "purchase coinpack_5.1 GPA.1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Recorder& r = Started(c.script);
    const int called = engine::Time::frameCount();
    r.controller->InitiatePurchase("coinpack_5.1");
    EXPECT_TRUE(r.events.empty()) << "the answer never comes inside the call";
    // Waiting for the expected number of answers, two for "buy=twice", comes first; the settling
    // after it gives room for one too many.
    Await([&] { return r.events.size() >= c.answers.size(); });
    Settle();
    EXPECT_EQ(r.events, c.answers);
    for (int frame : r.frames) EXPECT_GT(frame, called);
    std::lock_guard lock(fake_.mutex);
    fake_.purchases.clear();  // the next case's start delivers none again
  }
  // Confirms() takes the fake store's mutex itself, so it can be called only here, after the
  // loop's lock has been released. std::mutex must not be locked twice by one thread.
  EXPECT_EQ(Confirms(), 0) << "a purchase answered Pending stays with the store";
}

TEST_F(StoreClientTest, ADeliveredPurchaseCarriesTheStoresTransactionAndReceipt) {
  Recorder& r = Started("buy=succeed");
  r.controller->InitiatePurchase("gempack_2");
  Await([&] { return !r.delivered.empty(); });
  // The order id and the receipt come from the purchase reply, while the price text comes from the
  // product list read at the start.
  const store::Product& p = r.delivered[0];
  EXPECT_EQ(p.definition.id, "gempack_2");
  EXPECT_EQ(p.transactionID, "GPA.1");
  EXPECT_TRUE(p.hasReceipt());
  EXPECT_EQ(p.receipt, "{\"TransactionID\":\"GPA.1\"}");
  EXPECT_EQ(p.localizedPriceString, "$9.99");
}

TEST_F(StoreClientTest, AHeldPurchaseNeverAnswersAndALateOneAnswersAfterSixSeconds) {
  Recorder& r = Started("buy=hold");
  r.controller->InitiatePurchase("coinpack_5.1");
  Settle(120);
  EXPECT_TRUE(r.events.empty());

  Recorder& late = Started("buy=late");
  // The time is taken before the purchase is asked for, so the difference below covers the whole
  // delay.
  const double asked = engine::Time::realtimeSinceStartupAsDouble();
  late.controller->InitiatePurchase("coinpack_5.1");
  // The late answer is held back on purpose, so this wait gets more frames than Await's default of
  // 1500.
  Await([&] { return !late.events.empty(); }, 2000);
  EXPECT_EQ(late.events, std::vector<std::string>{"purchase coinpack_5.1 GPA.1"});
  EXPECT_GE(engine::Time::realtimeSinceStartupAsDouble() - asked, store::kLateAnswerSeconds);
}

TEST_F(StoreClientTest, APendingPurchaseComesAgainAfterARestartUntilItIsConfirmed) {
  // The recorder answers Pending unless told otherwise, so this purchase is delivered but not
  // confirmed.
  Recorder& first = Started("buy=succeed");
  first.controller->InitiatePurchase("coinpack_5.1");
  Await([&] { return !first.delivered.empty(); });
  Settle();

  // The game was killed before it confirmed: the next start delivers it again.
  Recorder& second = Start("init=ok");
  Await([&] { return second.events.size() == 2; });
  EXPECT_EQ(second.events, (std::vector<std::string>{"initialized", "purchase coinpack_5.1 GPA.1"}));
  ASSERT_EQ(second.delivered.size(), 1u);
  // The first recorder is still valid after the second start because the fixture keeps each
  // listener until teardown.
  EXPECT_EQ(second.delivered[0].receipt, first.delivered[0].receipt);
  second.controller->ConfirmPendingPurchase(second.delivered[0]);
  // The fake store counts the confirmation and marks the purchase under one lock. Once the count
  // reads 1, the third start's list can no longer contain it.
  Await([&] { return Confirms() == 1; });

  Recorder& third = Start("init=ok");
  Await([&] { return !third.events.empty(); });
  Settle();
  EXPECT_EQ(third.events, std::vector<std::string>{"initialized"}) << "a confirmed purchase never comes back";
}

TEST_F(StoreClientTest, APurchaseWhoseAnswerIsLostFailsWithinTheBoundAndComesAgainAtTheNextStart) {
  Recorder& r = Started("buy=succeed");
  {
    // The inner block releases the lock before the purchase is made; the handler needs the same
    // mutex to record it.
    std::lock_guard lock(fake_.mutex);
    // The reply is held about two seconds beyond the client's own limit, so the failure has to
    // come from the client giving up.
    fake_.stallPurchaseSeconds = static_cast<int>(store::kAnswerTimeoutSeconds) + 2;
  }
  const auto asked = std::chrono::steady_clock::now();
  r.controller->InitiatePurchase("coinpack_5.1");
  Await([&] { return !r.events.empty(); }, 10000);
  const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count();
  EXPECT_EQ(r.events, std::vector<std::string>{"failed coinpack_5.1 PurchasingUnavailable"});
  // The margin of 1.5 seconds is shorter than the two added to the stall, which tells a timeout
  // from an answer that was simply waited for.
  EXPECT_LT(waited, store::kAnswerTimeoutSeconds + 1.5);
  {
    std::lock_guard lock(fake_.mutex);
    fake_.stallPurchaseSeconds = 0;
  }
  // The store made it: the next start delivers it.
  Recorder& next = Start("init=ok");
  Await([&] { return next.events.size() == 2; }, 3000);
  EXPECT_EQ(next.events, (std::vector<std::string>{"initialized", "purchase coinpack_5.1 GPA.1"}));
}

TEST_F(StoreClientTest, APurchaseAnsweredCompleteIsConfirmedAtOnce) {
  Recorder& r = Started("buy=succeed");
  // The recorder returns this value from ProcessPurchase. The test never calls
  // ConfirmPendingPurchase, so the one confirmation counted below follows from the returned
  // Complete alone.
  r.answer = PurchaseProcessingResult::Complete;
  r.controller->InitiatePurchase("coinpack_5.1");
  Await([&] { return Confirms() == 1; });
  Recorder& next = Start("init=ok");
  Await([&] { return !next.events.empty(); });
  Settle();
  EXPECT_EQ(next.events, std::vector<std::string>{"initialized"});
}

TEST_F(StoreClientTest, TheSheetWaitsForThePlayersAnswer) {
  struct Case {
    store::SheetAnswer answer;
    const char* event;
  };
  const std::vector<Case> cases = {{store::SheetAnswer::Buy, "purchase coinpack_5.1 GPA.1"},
                                   {store::SheetAnswer::Cancel, "failed coinpack_5.1 UserCancelled"},
                                   {store::SheetAnswer::Fail, "failed coinpack_5.1 PaymentDeclined"}};
  int shown = 0;
  // The presenter is set once for the three cases and only counts, so the count is put back to 0
  // at the start of each.
  store::SetSheetPresenter([&] { ++shown; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    shown = 0;
    Recorder& r = Started("buy=sheet");
    r.controller->InitiatePurchase("coinpack_5.1");
    EXPECT_EQ(shown, 0) << "the sheet is shown on a later frame";
    Await([&] { return shown == 1; });
    const auto waiting = store::Waiting();
    ASSERT_TRUE(waiting);
    EXPECT_EQ(waiting->title, "Pile of Coins");
    EXPECT_EQ(waiting->price, "$4.99");
    // A second purchase while the sheet is open fails by itself with ExistingPurchasePending and
    // leaves the first one waiting.
    r.controller->InitiatePurchase("gempack_2");
    Await([&] { return !r.events.empty(); });
    EXPECT_EQ(r.events, std::vector<std::string>{"failed gempack_2 ExistingPurchasePending"});
    Settle();
    EXPECT_EQ(r.events.size(), 1u) << "the sheet waits";

    store::Answer(c.answer);
    EXPECT_FALSE(store::Waiting());
    // The first event is the refused gempack_2, the second is the outcome of the sheet. In the Buy
    // case that is GPA.1, which shows that the refused purchase never reached the fake store's
    // list.
    Await([&] { return r.events.size() == 2; });
    EXPECT_EQ(r.events[1], c.event);
    // Emptying the list keeps a bought item from being delivered in the next case's start and sets
    // the numbering back to GPA.1.
    std::lock_guard lock(fake_.mutex);
    fake_.purchases.clear();
  }
}

// A reply of the wrong shape is no list and no sale; one that is JSON but not
// an object ("text", found by fuzz_store) threw out of the reply's callback,
// and the store's start never answered.
TEST(StoreRepliesTest, AReplyOfAnotherShapeIsNoListAndNoSaleAndNeverThrows) {
  const std::set<store::ProductDefinition> wanted = {{"coinpack_5.1", store::ProductType::Consumable}};
  // The set covers JSON that is not an object, text that does not parse (empty or cut off), and an
  // object whose "products" is a string and whose "purchases" is an object instead of arrays.
  for (const char* reply : {"\"acd\"", "7", "[]", "null", "true", "", "{", R"({"products":"x","purchases":{}})"}) {
    SCOPED_TRACE(reply);
    EXPECT_FALSE(store::ReadProductList(reply, wanted));
    EXPECT_FALSE(store::ReadSale(reply));
    EXPECT_FALSE(store::ReadPendingSales(reply));
  }
  // A list whose entries are not products: each declared product is there, unsold.
  const auto products = store::ReadProductList(R"({"products":[1,"a",null,[],{"productId":7}]})", wanted);
  ASSERT_TRUE(products);
  ASSERT_EQ(products->size(), 1u);
  EXPECT_FALSE((*products)[0].availableToPurchase);
  const auto pending =
      store::ReadPendingSales(R"({"purchases":[7,{"orderId":"","purchaseToken":"t","productId":"p","receipt":"r"},)"
                              R"({"orderId":"GPA.1","purchaseToken":"t","productId":"p","receipt":"r"}]})");
  ASSERT_TRUE(pending);
  // The number 7 and the entry with an empty orderId are the two counted as unreadable; the third
  // entry is complete and is kept.
  EXPECT_EQ(pending->unreadable, 2u);
  ASSERT_EQ(pending->sales.size(), 1u);
  EXPECT_EQ(pending->sales[0].orderId, "GPA.1");
}

TEST(StoreScriptTest, ScriptsReadAsWrittenAndAWrongOneIsRefused) {
  using S = store::StoreScript;
  struct Case {
    const char* text;
    S::Init init;
    S::Buy buy;
    store::PurchaseFailureReason buyFailure;
  };
  // Parts may come in either order with spaces around them, and a missing part takes its default:
  // init ok, buy through the sheet. The failure reason reads PaymentDeclined even where the
  // purchase is not scripted to fail.
  const std::vector<Case> good = {
      {"", S::Init::Ok, S::Buy::Sheet, store::PurchaseFailureReason::PaymentDeclined},
      {"init=ok;buy=sheet", S::Init::Ok, S::Buy::Sheet, store::PurchaseFailureReason::PaymentDeclined},
      {" buy=twice ; init=never ", S::Init::Never, S::Buy::Twice, store::PurchaseFailureReason::PaymentDeclined},
      {"buy=fail:ProductUnavailable", S::Init::Ok, S::Buy::Fail, store::PurchaseFailureReason::ProductUnavailable},
      {"buy=hold", S::Init::Ok, S::Buy::Hold, store::PurchaseFailureReason::PaymentDeclined},
  };
  for (const Case& c : good) {
    SCOPED_TRACE(c.text);
    const auto s = store::ParseScript(c.text);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->init, c.init);
    EXPECT_EQ(s->buy, c.buy);
    EXPECT_EQ(s->buyFailure, c.buyFailure);
  }
  const auto failing = store::ParseScript("init=fail:AppNotKnown");
  ASSERT_TRUE(failing);
  EXPECT_EQ(failing->initFailure, store::InitializationFailureReason::AppNotKnown);
  // In turn: an unknown value, an unknown reason for each of the two failures, an unknown key, and
  // a key without a value.
  for (const char* bad : {"init=maybe", "buy=fail:Broke", "init=fail:Late", "colour=red", "buy"}) {
    SCOPED_TRACE(bad);
    std::string error;
    EXPECT_FALSE(store::ParseScript(bad, &error));
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
