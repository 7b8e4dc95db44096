// The bakery chef event's ticket packs bought through the running program's
// store against the local back end and the platform store's purchase sheet:
// the store's "event tickets" receiver pays "ticket_pack1" to "ticket_pack3",
// each Buy adding its pack's tickets once, Cancel and Fail nothing; a
// purchase the receipt check refuses pays nothing either.

#include <gtest/gtest.h>

#include <string>

#include "contracts/Contract.h"
#include "contracts/Store.h"
#include "events/chef/ChefTickets.h"
#include "platform/store/StoreClient.h"
#include "program/ProgramWithBackend.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/purchasing/Purchaser.h"
#include "services/store/purchasing/PurchasingKeys.h"
#include "state/global/Global.h"

namespace {

using programtest::kFrame;

class ChefTicketPacksWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  ChefTicketPacksWiringTest()
      : ProgramWithBackendTest("chef-tickets-wiring", "ChefTicketsWiring#1",
                               {{platform::store::kScriptVariable, "init=ok;buy=sheet"}}) {}
  void SetUp() override {
    platform::store::ResetForTests();
    ServePackagedStore();
    ProgramWithBackendTest::SetUp();
    programtest::ReturningPastaPlayer(11, 12, 11);
    Global::set_IsDemoLevelCompleted(true);
  }
  void TearDown() override {
    ProgramWithBackendTest::TearDown();
    platform::store::ResetForTests();
  }
  void ReachTheStore() {
    ASSERT_TRUE(ReachTheMenus());
    ASSERT_TRUE(StepUntil(
        [] {
          store::Purchaser* p = store::Purchaser::Instance();
          return p && p->GetProductStatusBySkuId("ticket_pack1") == store::ProductStatus::Available;
        },
        600, kFrame, true))
        << "the store did not start or does not sell the ticket packs";
  }
  // One purchase through the program's store, the sheet answered; true when
  // the purchase road recorded it as granted.
  bool Purchase(const std::string& sku, platform::store::SheetAnswer answer) {
    const std::string before = store::kPurchasingKeys["IAPGrantedTransactions"].GetString();
    store::Purchaser::Instance()->BuyConsumable(sku, "others");
    if (!StepUntil([] { return platform::store::Waiting().has_value(); }, 300, kFrame, true)) return false;
    platform::store::Answer(answer);
    StepUntil([] { return false; }, 240, kFrame, true);
    return store::kPurchasingKeys["IAPGrantedTransactions"].GetString() != before;
  }
};

TEST_F(ChefTicketPacksWiringTest, EachPackBoughtAddsItsTicketsOnceAndCancelOrFailAddNothing) {
  ReachTheStore();
  int held = Global::PelbinEventTicketsCollected();
  for (int pack = 1; pack <= 3; ++pack) {
    const std::string sku = events::chef::TicketPackProduct(pack);
    SCOPED_TRACE(sku);
    const auto payer = store::InAppPurchaseScript::Instance()->PayerOf(sku);
    ASSERT_TRUE(payer);
    EXPECT_EQ(store::InAppPurchaseScript::NameOf(*payer), "event tickets");
    const std::optional<events::chef::TicketPack> contents =
        events::chef::TicketPackOf(events::chef::ChefEventKind::Pelbin, pack);
    ASSERT_TRUE(contents) << "the shipped variant data gives the pack no size";

    EXPECT_FALSE(Purchase(sku, platform::store::SheetAnswer::Cancel));
    EXPECT_FALSE(Purchase(sku, platform::store::SheetAnswer::Fail));
    EXPECT_EQ(Global::PelbinEventTicketsCollected(), held);

    EXPECT_TRUE(Purchase(sku, platform::store::SheetAnswer::Buy));
    held += contents->tickets;
    EXPECT_EQ(Global::PelbinEventTicketsCollected(), held);
    EXPECT_TRUE(contracts::Get<contracts::Store>().HasValidatedPurchase(sku));
  }
  // Nothing is delivered again.
  StepUntil([] { return false; }, 120, kFrame, true);
  EXPECT_EQ(Global::PelbinEventTicketsCollected(), held);
}

}  // namespace
