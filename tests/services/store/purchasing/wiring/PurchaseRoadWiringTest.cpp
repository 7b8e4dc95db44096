// The purchase road in the running program: the store module puts the
// facade in for the run, the store's contract answers from its granted
// list, and a purchase whose receipt the back end does not accept grants
// nothing and stays with the store.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "contracts/Contract.h"
#include "contracts/Store.h"
#include "program/ProgramWithBackend.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/purchasing/EnginePurchasingWrapper.h"
#include "services/store/purchasing/Purchaser.h"
#include "services/store/purchasing/PurchasingFakes.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace {

class PurchaseRoadWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  PurchaseRoadWiringTest() : ProgramWithBackendTest("purchase-road-wiring", "PurchaseRoadWiring#1") {}
};

TEST_F(PurchaseRoadWiringTest, PurchaseTheBackEndDoesNotAcceptGrantsNothingAndIsNotConfirmed) {
  store::Purchaser* purchaser = store::Purchaser::Instance();
  ASSERT_NE(purchaser, nullptr) << "the store module puts the facade in for the run";
  ASSERT_NE(store::InAppPurchaseScript::Instance(), nullptr);

  auto controller = std::make_shared<store::fakes::FakeStoreController>();
  controller->Sell("coinpack_5.1", "$4.99", 4.99);
  purchaser->InitializePurchasing();
  auto* wrapper = dynamic_cast<store::EnginePurchasingWrapper*>(purchaser->billingSystem().get());
  ASSERT_NE(wrapper, nullptr);
  wrapper->OnInitialized(controller, std::make_shared<store::fakes::FakeExtensions>());
  ASSERT_TRUE(purchaser->IsInitialized());

  const int32_t coins = GameManagerWallet::TC();
  platform::store::Product purchase = *controller->WithID("coinpack_5.1");
  purchase.transactionID = "GPA.forged";
  purchase.receipt = R"({"Store":"GooglePlay","TransactionID":"GPA.forged","Payload":"{}"})";
  EXPECT_EQ(wrapper->ProcessPurchase(purchase), platform::store::PurchaseProcessingResult::Pending);
  ASSERT_TRUE(StepUntil([&] { return purchaser->purchasesBeingChecked() == 0; }, 2000, 1.0f / 60.0f, true));
  StepUntil([] { return false; }, 30, 1.0f / 60.0f, true);

  EXPECT_EQ(Global::noOfPurchasesDone(), 0);
  EXPECT_EQ(GameManagerWallet::TC(), coins);
  EXPECT_TRUE(controller->confirmed.empty());
  EXPECT_FALSE(contracts::Get<contracts::Store>().HasValidatedPurchase("coinpack_5.1"));
}

}  // namespace
