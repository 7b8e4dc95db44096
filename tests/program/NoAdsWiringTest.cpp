// The no-ads offer in the running program, against the local back end and
// the platform store's stand-in scripted to sell: a player who gets
// interstitials sees the HUD icon on the menus, opens the offer, buys the
// bonus product through the store's purchase road, is paid the bundle once
// and owns no-ads from the grant on, also after a cloud copy without it is
// restored. The icon and the popups are shot on a wide and a tall screen
// ($TARVELLO_SCREENSHOT_DIR keeps the shots).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/Journey.h"
#include "contracts/Ads.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Selectable.h"
#include "platform/store/StoreClient.h"
#include "program/PlayerTaps.h"
#include "program/ProgramWithBackend.h"
#include "services/offers/noads/NoAds.h"
#include "services/offers/noads/NoAdsLiveOps.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/StreetShots.h"

namespace {

using programtest::kFrame;

constexpr const char* kRecord =
    R"({"isFeatureEnabled":true,"primaryOfferData":{"skuId":"com.corvane.tarvello.no_ads","defaultValue":"$2.99"},)"
    R"("bonusOfferData":{"skuId":"com.corvane.tarvello.no_ads_bonus","defaultValue":"$4.99","rewardId":"re_1_1_v2"}})";

class NoAdsWiringTest : public programtest::WithPlayerTaps<programtest::ProgramWithBackendTest> {
 protected:
  NoAdsWiringTest()
      : WithPlayerTaps("noads-wiring", "NoAdsWiringPassword#1",
                       {{platform::store::kScriptVariable, "init=ok;buy=succeed"}}) {}
  void SetUp() override {
    platform::store::ResetForTests();
    // The back end sells the game's own product list.
    std::filesystem::create_directories(data_.path() + "/Store");
    std::filesystem::copy_file(engine::Paths::assetsPath() + "/content/Store/Products.json",
                               data_.path() + "/Store/Products.json",
                               std::filesystem::copy_options::overwrite_existing);
    ProgramWithBackendTest::SetUp();
    // Past the interstitials' unlock level.
    programtest::ReturningPastaPlayer(2, 3, 6);
    Global::set_IsDemoLevelCompleted(true);
  }
  void TearDown() override {
    ProgramWithBackendTest::TearDown();
    platform::store::ResetForTests();
  }
};

TEST_F(NoAdsWiringTest, ThePlayerBuysTheBonusOfferFromTheHudIconIsPaidOnceAndKeepsNoAdsAfterARestore) {
  ASSERT_TRUE(ReachTheMenus());
  streetshots::Shots shots("noads");
  EXPECT_EQ(engine::GameObject::Find("NoAdsPopup"), nullptr) << "the popup is made when first shown";
  // Remote configuration switches the offer on after the store has started.
  auto handler = offers::noads::NoAdsLiveOpsDataHandler::Resolve();
  ASSERT_TRUE(handler) << "no handler takes \"TRV_NoAds\"";
  handler->ReceiveRemoteData(kRecord);
  Frames(2);
  ASSERT_TRUE(programtest::Shown("NoAdsHudIcon")) << "the menu HUD shows no no-ads icon";
  ShootBothSizes(shots, "noads-hud-icon", {"NoAdsHudIcon"});

  Tap("NoAdsHudIcon");
  ASSERT_TRUE(programtest::Shown("NoAdsPopup"));
  ShootBothSizes(shots, "noads-popup", {"NoAdsBuyButton", "NoAdsBonusBuyButton", "NoAdsCloseButton"});
  // The back key leaves it, and the icon opens it again.
  EXPECT_TRUE(contracts::Get<contracts::Offers>().NoAdsOnBack());
  EXPECT_FALSE(programtest::Shown("NoAdsPopup"));
  Tap("NoAdsHudIcon");
  ASSERT_TRUE(programtest::Shown("NoAdsPopup"));

  const int coins = GameManagerWallet::TC();
  const int gems = GameManagerWallet::TG();
  Tap("NoAdsBonusBuyButton");
  EXPECT_FALSE(offers::noads::IsNoAdsPurchased()) << "the tap granted before the store answered";
  ASSERT_TRUE(StepUntil([] { return offers::noads::IsNoAdsPurchased(); }, 3000, kFrame, true))
      << "the purchase was not granted";
  EXPECT_EQ(GameManagerWallet::TC(), coins + 5000) << "the bundle's coins";
  EXPECT_EQ(GameManagerWallet::TG(), gems + 50) << "the bundle's gems";
  StepUntil([] { return false; }, 60, kFrame, true);
  EXPECT_EQ(GameManagerWallet::TC(), coins + 5000) << "paid more than once";
  EXPECT_FALSE(programtest::Shown("PurchaseLoadingScreen"));
  EXPECT_FALSE(programtest::Shown("NoAdsPopup"));
  ASSERT_TRUE(programtest::Shown("NoAdsPurchasedPopup"));
  EXPECT_FALSE(programtest::Shown("NoAdsHudIcon")) << "the icon still sells what was bought";
  ShootBothSizes(shots, "noads-purchased", {"NoAdsPurchasedOk"});
  Tap("NoAdsPurchasedOk");
  EXPECT_FALSE(programtest::Shown("NoAdsPurchasedPopup"));

  // The cloud copy carries the purchase, and an older copy does not take it back.
  contracts::Ads& ads = contracts::Get<contracts::Ads>();
  ASSERT_TRUE(ads.NoAdsProgressData());
  EXPECT_NE(ads.NoAdsProgressData()->find(R"("isNoAdsPurchased":true)"), std::string::npos);
  ads.set_NoAdsProgressData(R"({"isNoAdsPurchased":false,"isRewardDistributedForBonusOffer":false})");
  EXPECT_TRUE(offers::noads::IsNoAdsPurchased());
  // A screen change asks the icon again: it stays away.
  MenuSystem::OnStateChanged.Invoke(StateID::MainMenuState);
  Frames(2);
  EXPECT_FALSE(programtest::Shown("NoAdsHudIcon"));
}

TEST_F(NoAdsWiringTest, TheStoresFullViewSellsBothProductsInSlotsOfTheirOwnAndNoMoreOnceBought) {
  ASSERT_TRUE(ReachTheMenus());
  offers::noads::NoAdsLiveOpsDataHandler::Resolve()->ReceiveRemoteData(kRecord);
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("CoinPlusButton"); }, 600));
  Tap("CoinPlusButton");
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("StoreShortView"); }, 120)) << "no store";
  EXPECT_FALSE(programtest::Shown("StoreNoAdsPacks")) << "the short view sells no-ads";
  Tap("StoreMoreButton");
  ASSERT_TRUE(programtest::Shown("StoreFullView"));
  streetshots::Shots shots("noads-store");
  ShootBothSizes(shots, "noads-store-slots", {});
  for (const char* slot : {"StoreBuy_com.corvane.tarvello.no_ads", "StoreBuy_com.corvane.tarvello.no_ads_bonus"})
    EXPECT_TRUE(programtest::Shown(slot)) << slot << " is not in the store";

  const int coins = GameManagerWallet::TC();
  engine::GameObject* buy = engine::GameObject::Find("StoreBuy_com.corvane.tarvello.no_ads");
  ASSERT_TRUE(buy);
  buy->GetComponent<engine::ui::Button>()->onClick.Invoke();
  ASSERT_TRUE(StepUntil([] { return offers::noads::IsNoAdsPurchased(); }, 3000, kFrame, true))
      << "the purchase was not granted";
  EXPECT_EQ(GameManagerWallet::TC(), coins) << "the primary offer brings no coins";
  EXPECT_FALSE(programtest::Shown("StoreNoAdsPacks")) << "the store still sells what was bought";
  EXPECT_TRUE(programtest::Shown("NoAdsPurchasedPopup"));
}

}  // namespace
