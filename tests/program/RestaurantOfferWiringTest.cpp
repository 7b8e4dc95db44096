// The restaurant-unlock offer and the Play Points announcement in the
// running program, against the local back end and the platform store's
// stand-in scripted to sell: the menu scene's "Canvas_ResturantOffer" is
// switched off and hidden at its start, the registry hands out both offers'
// remote-configuration handlers, a street bought for real money unlocks the
// street for sale through the store's purchase road, and a Play Points
// product bought there is announced by the popup queue and paid once.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "contracts/events/Festival.h"
#include "core/remoteconfig/DataDependencies.h"
#include "engine/storage/Paths.h"
#include "platform/store/StoreClient.h"
#include "program/ProgramWithBackend.h"
#include "services/offers/restaurant/ResturantUnlockOffer.h"
#include "services/store/playpoints/GooglePlayPoints.h"
#include "services/store/purchasing/Purchaser.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace {

using programtest::kFrame;
using DD = Corvane::Tarvello::Dependepncy::DataDependencies;

// The pack also lists 3 No-Burn boosters, which no festival counts yet.
constexpr const char* kPlayPointsRecord = R"({"gppProductIdList":[{"productId":"gpp_coin_pack_1","rewards":[)"
                                          R"({"rewardType":0,"rewardValue":5000},{"rewardType":2,"rewardValue":3}]}]})";

class RestaurantOfferWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  RestaurantOfferWiringTest()
      : ProgramWithBackendTest("restaurant-wiring", "RestaurantWiringPassword#1",
                               {{platform::store::kScriptVariable, "init=ok;buy=succeed"}}) {}
  void SetUp() override {
    platform::store::ResetForTests();
    std::filesystem::create_directories(data_.path() + "/Store");
    std::filesystem::copy_file(engine::Paths::assetsPath() + "/content/Store/Products.json",
                               data_.path() + "/Store/Products.json",
                               std::filesystem::copy_options::overwrite_existing);
    ProgramWithBackendTest::SetUp();
    programtest::ReturningPastaPlayer(2, 3, 6);
    Global::set_IsDemoLevelCompleted(true);
  }
  void TearDown() override {
    ProgramWithBackendTest::TearDown();
    platform::store::ResetForTests();
  }
  static bool Available(const char* sku) {
    store::Purchaser* p = store::Purchaser::Instance();
    return p && p->GetProductStatusBySkuId(sku) == store::ProductStatus::Available;
  }
};

TEST_F(RestaurantOfferWiringTest, TheOfferIsOffAtTheMenusStartAndAStreetBoughtUnlocksTheStreetForSale) {
  ASSERT_TRUE(ReachTheMenus());
  using offers::restaurant::ResturantUnlockOffer;
  using offers::restaurant::ResturantUnlockOfferScript;

  // The menu scene's offer object started, switched the offer off and hid itself.
  ResturantUnlockOfferScript* script = ResturantUnlockOfferScript::Instance();
  ASSERT_NE(script, nullptr) << "the menu scene has no Canvas_ResturantOffer";
  EXPECT_EQ(script->gameObject()->name(), "Canvas_ResturantOffer");
  EXPECT_FALSE(script->gameObject()->activeSelf());
  EXPECT_FALSE(PopUpManager::IsEnabledForUser(PopupItemList::LocationPurchase));
  EXPECT_TRUE(std::dynamic_pointer_cast<offers::restaurant::ResturantUnlockFirebaseDataHandler>(
      DD::ResturantUnlockFirebaseDataHandler()))
      << "the registry still hands out the restaurant offer's stand-in";
  EXPECT_TRUE(std::dynamic_pointer_cast<store::playpoints::GooglePlayPointsFirebaseDataHandler>(
      DD::GooglePlayPointsFirebaseDataHandler()))
      << "the registry still hands out the Play Points stand-in";

  // A street bought for real money: the street for sale along the sequence opens.
  const int forSale = ResturantUnlockOffer::UpcomingCityToBeUnlocked();
  ASSERT_GT(forSale, 0) << "a level-6 player of the pasta street has a street for sale";
  ASSERT_TRUE(StepUntil([] { return Available("location_purchase_non_payer"); }, 600, kFrame, true));
  store::Purchaser::Instance()->BuyConsumable("location_purchase_non_payer", "others");
  ASSERT_TRUE(StepUntil([forSale] { return Global::citiesUnlocked[static_cast<size_t>(forSale)]; }, 3000, kFrame, true))
      << "the bought street did not open";
  EXPECT_EQ(Global::LatestUnlockedCityID(), forSale);
  EXPECT_TRUE(contracts::Get<contracts::Store>().HasValidatedPurchase("location_purchase_non_payer"));
}

TEST_F(RestaurantOfferWiringTest, APlayPointsProductBoughtIsAnnouncedByThePopupQueueAndPaidOnce) {
  ASSERT_TRUE(ReachTheMenus());
  auto playPoints = std::dynamic_pointer_cast<store::playpoints::GooglePlayPointsFirebaseDataHandler>(
      DD::GooglePlayPointsFirebaseDataHandler());
  ASSERT_TRUE(playPoints) << "the registry still hands out the Play Points stand-in";

  // Play Points: remote configuration's record reaches the handler, the store
  // learns the product, and a purchase of it is announced by the popup queue.
  ASSERT_TRUE(StepUntil([] { return Available("location_purchase_non_payer"); }, 600, kFrame, true))
      << "the store did not start";
  playPoints->ReceiveRemoteData(kPlayPointsRecord);
  ASSERT_TRUE(StepUntil([] { return Available("gpp_coin_pack_1"); }, 600, kFrame, true))
      << "the store never learnt the Play Points product";
  const int coins = GameManagerWallet::TC();
  contracts::Festival& festival = contracts::Get<contracts::Festival>();
  const int noBurn = festival.RvfNoBurnRemainingUse().value_or(0);
  store::Purchaser::Instance()->BuyConsumable("gpp_coin_pack_1", "others");
  ASSERT_TRUE(StepUntil(
      [coins] {
        return !store::playpoints::GooglePlayPointsUiManager::PendingRewards().empty() ||
               GameManagerWallet::TC() >= coins + 5000;
      },
      3000, kFrame, true))
      << "the Play Points purchase was not taken";
  // The popup queue shows the announcement on the map, which pays the coins once.
  if (MenuSystem* menu = MenuSystem::instance()) menu->changeState(StateID::CitySelectionState, false);
  ASSERT_TRUE(StepUntil([coins] { return GameManagerWallet::TC() >= coins + 5000; }, 3000, kFrame, true))
      << "the announcement never paid: switch " << PopUpManager::IsGPPAnnouncementEnabledForUser();
  StepUntil([] { return false; }, 60, kFrame, true);
  EXPECT_EQ(GameManagerWallet::TC(), coins + 5000) << "paid more or less than once";
  store::playpoints::PlayPointsAnnouncementScreen* screen =
      store::playpoints::GooglePlayPointsUiManager::GetAnnouncementScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->IsShown());
  // The festival counts the No-Burn boosters the product gives.
  EXPECT_EQ(festival.RvfNoBurnRemainingUse().value_or(0), noBurn + 3) << "paid more or less than once";
  EXPECT_EQ(screen->informationText->text(), "You recieved\n5000 Coins & 3 NoBurn\nwith Play Points!!!")
      << "the announcement names what was credited";
  EXPECT_FALSE(PopUpManager::IsGPPAnnouncementEnabledForUser());
  EXPECT_TRUE(store::playpoints::GooglePlayPointsUiManager::PendingRewards().empty());
}

}  // namespace
