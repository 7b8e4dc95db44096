// The festival's purchases in the running program against the local back end
// and the platform store's purchase sheet: the pass bought through the
// program's store reaches the festival's one serving object and counts only
// with its validated purchase; a booster pack of the festival's reward table
// and a catalogue pack of festival boosters (paid through the reward model)
// reach the festival's counters once each, which the store sells because the
// festival counts boosters.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "contracts/Store.h"
#include "contracts/events/Festival.h"
#include "events/festival/FestivalProgress.h"
#include "events/festival/FestivalPurchases.h"
#include "events/festival/FestivalRecords.h"
#include "platform/store/StoreClient.h"
#include "program/ProgramWithBackend.h"
#include "services/store/catalogue/IAPDataServices.h"
#include "services/store/catalogue/IAPDependency.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/purchasing/Purchaser.h"
#include "services/store/purchasing/PurchasingKeys.h"
#include "state/global/Global.h"

namespace {

using events::festival::FestivalProgress;
using events::festival::FestivalPurchases;
using programtest::kFrame;

class FestivalStoreWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  FestivalStoreWiringTest()
      : ProgramWithBackendTest("festival-store-wiring", "FestivalStoreWiring#1",
                               {{platform::store::kScriptVariable, "init=ok;buy=sheet"}}) {}
  void SetUp() override {
    platform::store::ResetForTests();
    ServePackagedStore();
    ProgramWithBackendTest::SetUp();
    programtest::ReturningPastaPlayer(2, 3, 6);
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
          return p && p->GetProductStatusBySkuId("starter_coin_pack1") == store::ProductStatus::Available;
        },
        600, kFrame, true))
        << "the store did not start";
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
  static contracts::Festival& Festival() { return contracts::Get<contracts::Festival>(); }
};

TEST_F(FestivalStoreWiringTest, ThePassBoughtThroughTheProgramsStoreReachesTheFestival) {
  ReachTheStore();
  ASSERT_NE(FestivalPurchases::Instance(), nullptr) << "the festival did not join the run";
  const auto payer = store::InAppPurchaseScript::Instance()->PayerOf("battle_pass_purchase");
  ASSERT_TRUE(payer);
  EXPECT_EQ(store::InAppPurchaseScript::NameOf(*payer), "festival pass");

  EXPECT_FALSE(Purchase("battle_pass_purchase", platform::store::SheetAnswer::Cancel));
  EXPECT_FALSE(Purchase("battle_pass_purchase", platform::store::SheetAnswer::Fail));
  EXPECT_FALSE(Festival().IsGoldenKeyPurchased());
  EXPECT_FALSE(FestivalProgress::GameData().isGoldenKeyPurchased);

  EXPECT_TRUE(Purchase("battle_pass_purchase", platform::store::SheetAnswer::Buy));
  EXPECT_TRUE(Festival().IsGoldenKeyPurchased());
  EXPECT_TRUE(contracts::Get<contracts::Store>().HasValidatedPurchase("battle_pass_purchase"));
}

TEST_F(FestivalStoreWiringTest, FestivalBoostersBoughtInTheStoreReachTheFestivalsCountersOnce) {
  ReachTheStore();
  ASSERT_TRUE(Festival().BoostersCounted());
  // The reward table's pack, as the festival's downloaded table lists it.
  FestivalPurchases::Instance()->SetRewardTable([] {
    events::festival::RvfPhaseRewardData table;
    events::festival::RvfSkuContent pack;
    pack.skuName = "10_boosters_pack";
    pack.values.resize(2);
    pack.values[0].rewardType = contracts::RewardDataType::NoBurn;
    pack.values[0].value = 4;
    pack.values[1].rewardType = contracts::RewardDataType::JukeBox;
    pack.values[1].value = 6;
    table.skuData.skuContents.push_back(pack);
    return std::optional(table);
  });
  const int noBurn = FestivalProgress::NoBurnRemainingUse();
  const int jukebox = FestivalProgress::JukeBoxRemainingUse();
  EXPECT_TRUE(Purchase("10_boosters_pack", platform::store::SheetAnswer::Buy));
  EXPECT_EQ(FestivalProgress::NoBurnRemainingUse(), noBurn + 4);
  EXPECT_EQ(FestivalProgress::JukeBoxRemainingUse(), jukebox + 6);

  // The catalogue's pack of boosters pays through the reward model, whose
  // booster rewards were logged as not paid while nothing counted them.
  const std::string combo = "com.corvane.tarvello.combo_pack_5";
  const store::catalogue::BundleData* bundle =
      store::catalogue::IAPDependency::IAPDataHandler()->bundleData()->GetBundleData(combo);
  ASSERT_NE(bundle, nullptr);
  int listedNoBurn = 0;
  int listedJukebox = 0;
  for (const contracts::RewardsData& r : contracts::Get<contracts::Rewards>().GetRewardData(bundle->rewardId)) {
    if (r.rewardType == contracts::RewardDataType::NoBurn) listedNoBurn += r.rewardValue;
    if (r.rewardType == contracts::RewardDataType::JukeBox) listedJukebox += r.rewardValue;
  }
  ASSERT_GT(listedNoBurn + listedJukebox, 0) << "the catalogue's pack lists no boosters";
  const int noBurnBefore = FestivalProgress::NoBurnRemainingUse();
  const int jukeboxBefore = FestivalProgress::JukeBoxRemainingUse();
  EXPECT_TRUE(Purchase(combo, platform::store::SheetAnswer::Buy));
  EXPECT_EQ(FestivalProgress::NoBurnRemainingUse(), noBurnBefore + listedNoBurn);
  EXPECT_EQ(FestivalProgress::JukeBoxRemainingUse(), jukeboxBefore + listedJukebox);
  EXPECT_FALSE(Festival().IsGoldenKeyPurchased()) << "a pack is not the pass";
}

}  // namespace
