// The store pack catalogue in the running program: the session's wake loads
// the shipped catalogue and reward tables, the registry's objects (the ones
// the remote-configuration dispatcher and the purchase road reach) are the
// catalogue's, and a bought pack is paid into the wallet at once, once per
// delivery of its product.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "core/remoteconfig/DataDependencies.h"
#include "program/ProgramInProcess.h"
#include "services/store/catalogue/IAPDataServices.h"
#include "services/store/catalogue/IAPDependency.h"
#include "state/wallet/GameManagerWallet.h"

namespace {

using Corvane::Tarvello::Dependepncy::DataDependencies;
using store::catalogue::IAPDependency;

class StoreCatalogueWiringTest : public programtest::ProgramInProcessTest {
 protected:
  StoreCatalogueWiringTest() : ProgramInProcessTest("store-catalogue-wiring", "StoreCataloguePassword#1") {}
};

TEST_F(StoreCatalogueWiringTest, TheShippedCatalogueIsLoadedAndABoughtPackIsPaidAtOnce) {
  programtest::ReturningPastaPlayer(6, 7, 10);
  ASSERT_TRUE(ReachTheMenus());

  EXPECT_NE(
      std::dynamic_pointer_cast<store::catalogue::IAPFirebaseDataHandler>(DataDependencies::iapFirebaseDataHandler()),
      nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<store::catalogue::IAPDataDownloader>(DataDependencies::IAPDataDownloader()),
            nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<store::catalogue::IAPCallBackManager>(DataDependencies::IAPCallBackManager()),
            nullptr);

  const std::vector<std::string> skus = IAPDependency::CatalogueSkuIds();
  ASSERT_FALSE(skus.empty()) << "the session's wake loads the catalogue and the reward tables";
  const auto catalogue = IAPDependency::IAPDataHandler()->bundleData();
  const store::catalogue::BundleData* pack = catalogue->GetBundleData("com.corvane.tarvello.coin_pack_2");
  ASSERT_NE(pack, nullptr);
  int coins = 0;
  for (const contracts::RewardsData& r : contracts::Get<contracts::Rewards>().GetRewardData(pack->rewardId))
    if (r.rewardType == contracts::RewardDataType::Coins) coins += r.rewardValue;
  ASSERT_GT(coins, 0);

  const int before = GameManagerWallet::TC();
  ASSERT_TRUE(IAPDependency::OnProcessIAPPurchase(pack->skuId));
  EXPECT_EQ(GameManagerWallet::TC(), before + coins);
  StepUntil([] { return false; }, 30, 1.0f / 30.0f, false);
  EXPECT_EQ(GameManagerWallet::TC(), before + coins) << "nothing pays the pack again later";
  EXPECT_FALSE(IAPDependency::OnProcessIAPPurchase("com.corvane.tarvello.no_ads"));
  EXPECT_EQ(GameManagerWallet::TC(), before + coins);
}

}  // namespace
