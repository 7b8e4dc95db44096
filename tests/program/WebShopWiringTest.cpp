// The web shop's orders in the running program: the registry's objects are
// the web shop's own, the "Xsolla" value handed to the registry reaches the
// manager the Store contract drives, the onboarding marks and the order
// progress are saved where the cloud snapshot reads them, and a player who is
// not logged in sends the back end nothing.

#include <gtest/gtest.h>

#include <memory>

#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "contracts/Store.h"
#include "core/remoteconfig/DataDependencies.h"
#include "engine/storage/PlayerPrefs.h"
#include "program/ProgramInProcess.h"
#include "services/store/webshop/XsollaFirebaseDataHandler.h"
#include "services/store/webshop/XsollaManager.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace {

using Corvane::Tarvello::Dependepncy::DataDependencies;

class WebShopWiringTest : public programtest::ProgramInProcessTest {
 protected:
  WebShopWiringTest() : ProgramInProcessTest("webshop-wiring", "WebShopWiringPassword#1") {}
};

TEST_F(WebShopWiringTest, TheStoreContractDrivesTheRegistrysWebShopManager) {
  programtest::ReturningPastaPlayer(6, 7, 10);
  ASSERT_TRUE(ReachTheMenus());

  auto handler = std::dynamic_pointer_cast<store::webshop::XsollaFirebaseDataHandler>(
      DataDependencies::XsollaFirebaseDataHandler());
  ASSERT_NE(handler, nullptr) << "the registry hands out the web shop's record handler";
  auto manager = std::dynamic_pointer_cast<store::webshop::XsollaManager>(DataDependencies::XsollaManager());
  ASSERT_NE(manager, nullptr) << "and the web shop's manager";
  EXPECT_EQ(manager, store::webshop::XsollaManager::Resolve());

  handler->ReceiveRemoteData(R"({"enableFeature":true,"unlockAtXp":2,"baseUrl":"https://backend.test"})");
  EXPECT_TRUE(manager->FirebaseData().enableFeature);
  EXPECT_EQ(manager->FirebaseData().baseUrl, "https://backend.test");
  EXPECT_NE(engine::PlayerPrefs::GetString("XsollaFirebaseData").find("backend.test"), std::string::npos);

  contracts::Store& shop = contracts::Get<contracts::Store>();
  shop.set_IsGetPurchaseDataApiInitiated(true);
  EXPECT_TRUE(manager->IsGetPurchaseDataApiInitiated());
  // Not logged in: nothing is asked of the back end and the flag stays as set.
  shop.InvokeGetPurchaseAPI();
  shop.InvokeGetTokenAPIOnce();
  EXPECT_TRUE(shop.IsGetPurchaseDataApiInitiated());
  EXPECT_TRUE(manager->isInvokedFromCitySelection());

  shop.set_isHudIntroDone(true);
  EXPECT_TRUE(manager->isHudIntroDone());
  const std::string saved = engine::PlayerPrefs::GetString("xsollaPlayerProgression");
  EXPECT_NE(saved.find("\"isHudIntroDone\":true"), std::string::npos) << saved;
  const std::optional<std::string> snapshot = contracts::Get<contracts::Offers>().XsollaProgressData();
  ASSERT_TRUE(snapshot.has_value());
  EXPECT_EQ(*snapshot, saved);

  // A cloud restore replaces the record and saves it on the device.
  contracts::Get<contracts::Offers>().set_XsollaProgressData(
      R"({"xsollaOrderInfos":[],"isHudIntroDone":false,"isPackIntroDone":true})");
  EXPECT_FALSE(manager->isHudIntroDone());
  EXPECT_TRUE(manager->isPackIntroDone());
  EXPECT_NE(engine::PlayerPrefs::GetString("xsollaPlayerProgression").find("\"isPackIntroDone\":true"),
            std::string::npos);
}

// The game's grant: an order's coins and gems reach the wallet once, a paid
// order counts its price and one purchase.
TEST_F(WebShopWiringTest, AnOrdersGrantReachesTheGamesWalletOnce) {
  programtest::ReturningPastaPlayer(6, 7, 10);
  ASSERT_TRUE(ReachTheMenus());
  auto manager = store::webshop::XsollaManager::Resolve();
  ASSERT_NE(manager, nullptr);
  const int coins = GameManagerWallet::TC(), gems = GameManagerWallet::TG();
  const float spent = Global::totalUsdSpentOnIap();
  const int purchases = Global::noOfPurchasesDone();

  Corvane::Xsolla::Model::XsollaOrder order;
  order.orderId = 41;
  order.orderAmount = 4.99;
  order.xsollaOrderItem = {{"4.99", 500, "gems", "virtual_currency"}, {"0", 20000, "Coins", "virtual_currency"}};
  const store::webshop::XsollaManagerPorts game = store::webshop::GamePorts();
  for (int i = 0; i < 2; ++i) manager->XsollaProgress().GrantAndSave({order}, game.grant);

  EXPECT_EQ(GameManagerWallet::TG(), gems + 500);
  EXPECT_EQ(GameManagerWallet::TC(), coins + 20000);
  EXPECT_NEAR(Global::totalUsdSpentOnIap(), spent + 4.99f, 0.001);
  EXPECT_EQ(Global::noOfPurchasesDone(), purchases + 1);
  EXPECT_NE(engine::PlayerPrefs::GetString("xsollaPlayerProgression").find("\"orderId\":41"), std::string::npos);
}

}  // namespace
