// The server-control purchaser in the store's purchase road: it starts the
// store when the store files are loaded, a buy before the store is ready does
// nothing, and a buy once it is ready starts the platform store's purchase
// with the source "others" and grants nothing by itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"
#include "engine/system/Application.h"
#include "services/store/StoreService.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/purchasing/EnginePurchasingWrapper.h"
#include "services/store/purchasing/Purchaser.h"
#include "services/store/purchasing/PurchasingFakes.h"
#include "services/store/serverfiles/ServerIAPHandler.h"
#include "services/store/serverfiles/ServerStoreFiles.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/HttpEngineTest.h"

namespace {

using store::serverfiles::ServerIAPHandler;

class ServerControlPurchaserTest : public testing_support::HttpEngineTest {
 protected:
  ServerControlPurchaserTest() : HttpEngineTest("store-serverfiles-purchaser") {}
  void ResetStatics() override {
    Global::ResetForTests();
    ServerIAPHandler::ResetForRun();
  }
  void AfterWorkersStop() override { ResetStatics(); }
  void SetUp() override {
    HttpEngineTest::SetUp();
    ResetStatics();
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    store::InstallStoreForRun(engine());
    ServerIAPHandler::set_idChecks([](const std::string&) { return true; }, [](const std::string&) { return true; });
    // The offer tile that sells the files' product, which pays it; the store
    // is asked only for a product something pays.
    store::InAppPurchaseScript::Instance()->purchaseReceivers.push_back(
        {"server offer tile", [](const std::string&) { return true; }, "server offer tile paid",
         [](const std::string& sku) { return sku == "com.corvane.tarvello.coin_pack_1"; }});
  }
  store::EnginePurchasingWrapper* wrapper() {
    return dynamic_cast<store::EnginePurchasingWrapper*>(store::Purchaser::Instance()->billingSystem().get());
  }
};

TEST_F(ServerControlPurchaserTest, ABuyStartsThePurchaseRoadOnlyOnceTheStoreIsReady) {
  store::serverfiles::CreateHandler();
  ServerIAPHandler* handler = ServerIAPHandler::Instance();
  ASSERT_TRUE(StepUntil([&] { return handler->processRuns() >= 1; }, 300, 1.0f / 60.0f, std::chrono::microseconds(0)));
  ASSERT_NE(handler->Purchaser(), nullptr);
  // The built-in files' products, both groups', are declared to the store.
  const std::vector<std::string> ids = store::serverfiles::ServerProductIds();
  EXPECT_NE(std::find(ids.begin(), ids.end(), "com.corvane.tarvello.coin_pack_1"), ids.end());
  store::Purchaser& purchaser = *store::Purchaser::Instance();
  EXPECT_TRUE(purchaser.isInitializing) << "the purchaser starts the store";
  ASSERT_NE(wrapper(), nullptr);

  auto controller = std::make_shared<store::fakes::FakeStoreController>();
  controller->Sell("com.corvane.tarvello.coin_pack_1", "$0.99", 0.99);
  Global::iap_purchase_source = "main_store";
  handler->BuyConsumable("com.corvane.tarvello.coin_pack_1");
  EXPECT_TRUE(controller->initiated.empty()) << "nothing is bought before the store is ready";

  wrapper()->OnInitialized(controller, std::make_shared<store::fakes::FakeExtensions>());
  ASSERT_TRUE(purchaser.IsInitialized());
  const int coins = GameManagerWallet::TC();
  handler->BuyConsumable("com.corvane.tarvello.coin_pack_1");
  EXPECT_EQ(controller->initiated, (std::vector<std::string>{"com.corvane.tarvello.coin_pack_1"}));
  EXPECT_EQ(Global::iap_purchase_source, "others");
  Step(5);
  EXPECT_EQ(GameManagerWallet::TC(), coins) << "a buy grants nothing before the receipt check";
  EXPECT_TRUE(purchaser.iapData().purchaseDataList.empty());
}

}  // namespace
