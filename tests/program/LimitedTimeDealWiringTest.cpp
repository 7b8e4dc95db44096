// The limited-time deal in the running program, against the local back end
// and the platform store's stand-in scripted to sell: remote configuration's
// record reaches the deal through the registry's handler, a screen change
// starts it, its HUD icon opens its popup, and a bundle bought there is paid
// into the wallet once through the store's purchase road, after which the
// store's views are told to refresh. The icon and the
// popup are shot on a wide and a tall screen ($TARVELLO_SCREENSHOT_DIR keeps
// the shots).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "autoplay/Journey.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "contracts/Rewards.h"
#include "contracts/Session.h"
#include "core/remoteconfig/DataDependencies.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/storage/Paths.h"
#include "platform/store/StoreClient.h"
#include "program/PlayerTaps.h"
#include "program/ProgramWithBackend.h"
#include "services/session/SessionHandler.h"
#include "services/store/catalogue/IAPDataServices.h"
#include "services/store/purchasing/Purchaser.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/StreetShots.h"

namespace limitedtimedealwiring {
namespace {

using programtest::kFrame;

// The shipped deal's shape: coins and gems packs of the game's own reward
// table, from 2026 to the end of 2030, from player level 3.
constexpr const char* kDealRecord =
    R"({"killSwitch":false,"titleKey":"LTD_Title","descKey":"LTD_Description","endDate":1924991999000,)"
    R"("startDate":1767225600000,"unlockAtXp":3,"offerData":[)"
    R"({"packType":"CoinsPack","skuId":"ltd_coins_pack","iosSkuId":"ltd_coins_pack","rewardId":"IAP_Coins_3",)"
    R"("offerIndex":1,"defaultPrice":4.99},)"
    R"({"packType":"GemsPack","skuId":"ltd_gems_pack","iosSkuId":"ltd_gems_pack","rewardId":"IAP_Gems_3",)"
    R"("strikeOutValue":50,"offerIndex":1,"defaultPrice":9.99}]})";

class LimitedTimeDealWiringTest : public programtest::WithPlayerTaps<programtest::ProgramWithBackendTest> {
 protected:
  LimitedTimeDealWiringTest()
      : WithPlayerTaps("ltd-wiring", "LtdWiringPassword#1",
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
};

TEST_F(LimitedTimeDealWiringTest, TheDealStartsOnAScreenChangeAndABundleBoughtInItsPopupIsPaidOnce) {
  ASSERT_TRUE(ReachTheMenus());
  streetshots::Shots shots("ltd");
  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  EXPECT_FALSE(offers.LTDHasFirebaseData());
  EXPECT_EQ(engine::GameObject::Find("LTDPopup"), nullptr) << "the popup is made when first shown";

  // Remote configuration's dispatch reaches the deal through the registry.
  auto handler = Corvane::Tarvello::Dependepncy::DataDependencies::LTDFirebaseDataHandler();
  ASSERT_TRUE(handler);
  handler->ReceiveRemoteData(kDealRecord);
  ASSERT_TRUE(offers.LTDHasFirebaseData()) << "the registry still hands out the stand-in";

  // The next screen change starts it once the session has the server's time
  // (the time service is not the local back end's: its answer stands in).
  SessionHandler::isServerTimeFetched = true;
  ASSERT_TRUE(StepUntil(
      [&offers] {
        if (MenuSystem* menu = MenuSystem::instance()) MenuSystem::OnStateChanged.Invoke(menu->currentStateID);
        return offers.IsLTDOfferActive() && programtest::Shown("LTDHudIcon");
      },
      600, kFrame, true))
      << "the deal did not start, or its icon did not show: server time "
      << contracts::Get<contracts::Session>().isServerTimeFetched() << ", rewards "
      << contracts::Get<contracts::Rewards>().GetRewardData("IAP_Coins_3").size() << ", level "
      << PlayerExperience::PL() << ", screen " << static_cast<int>(MenuSystem::instance()->currentStateID)
      << ", active " << offers.IsLTDOfferActive();
  ShootBothSizes(shots, "ltd-hud-icon", {"LTDHudIcon"});

  Tap("LTDHudIcon");
  ASSERT_TRUE(offers.IsLTDPopupShown());
  ShootBothSizes(shots, "ltd-popup", {"LTDBuyButton", "LTDCloseButton"});

  // A store that started before the record came fetches the deal's products.
  ASSERT_TRUE(StepUntil(
      [] {
        return store::Purchaser::Instance() && store::Purchaser::Instance()->GetProductStatusBySkuId(
                                                   "ltd_coins_pack") == store::ProductStatus::Available;
      },
      600, kFrame, true))
      << "the store never learnt the deal's product";
  const int coins = GameManagerWallet::TC();
  // The store's views refresh after the grant (an open store redraws its packs).
  int storeRefreshes = 0;
  const engine::Delegate<> refreshed([&storeRefreshes] { ++storeRefreshes; });
  store::catalogue::IAPCallBackManager::updateUI.Add(refreshed);
  Tap("LTDBuyButton");
  ASSERT_TRUE(StepUntil([coins] { return GameManagerWallet::TC() >= coins + 12000; }, 3000, kFrame, true))
      << "the coins pack was not paid";
  StepUntil([] { return false; }, 60, kFrame, true);
  EXPECT_EQ(GameManagerWallet::TC(), coins + 12000) << "paid more or less than once";
  store::catalogue::IAPCallBackManager::updateUI.Remove(refreshed);
  EXPECT_EQ(storeRefreshes, 1) << "the store's views were not told of the deal's grant once";

  if (programtest::Shown("LTDPopup")) Tap("LTDCloseButton");
  EXPECT_FALSE(offers.IsLTDPopupShown());
}

}  // namespace
}  // namespace limitedtimedealwiring
