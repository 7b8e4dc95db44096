// The rolling offers in the running program, against the local back end and
// the platform store's stand-in scripted to sell: the record of
// "TRV_RollingOffers" reaches the feature through the registry's handler, the
// city map's entry check joins the run and fetches "rollingoffersbundle"
// from the content server, the popup queue opens the main screen by itself
// once, the front truck is claimed for free into the wallet, the back key
// closes the screen and the HUD icon opens it again. The screen is shot on a
// wide and a tall screen ($TARVELLO_SCREENSHOT_DIR keeps the shots).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUp.h"
#include "app/popups/PopUpManager.h"
#include "autoplay/Journey.h"
#include "content/paths/AwsConstants.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "core/net/LLServerDateTime.h"
#include "core/registry/DependencyResolver.h"
#include "core/remoteconfig/DataDependencies.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"
#include "platform/store/StoreClient.h"
#include "program/PlayerTaps.h"
#include "program/ProgramWithBackend.h"
#include "progression/citymap/CitySelectionState.h"
#include "services/offers/rollingoffers/RollingOffersBundle.h"
#include "services/offers/rollingoffers/RollingOffersManager.h"
#include "services/offers/rollingoffers/RollingOffersScreens.h"
#include "services/session/SessionHandler.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/StreetShots.h"

namespace {

using offers::rollingoffers::RollingOffersBundleHandler;
using offers::rollingoffers::RollingOffersManager;
using offers::rollingoffers::RollingOffersUIManager;
using programtest::kFrame;

// The shipped chain (its first truck free: 1000 coins of IAP_Coins_1), its
// run open the whole week from today.
std::string Record() {
  const int today = static_cast<int>(LLUtilities::ServerDateTime::Now().DayOfWeek());
  return R"({"killSwitch":false,"assetBundleVersion":"V_1.0","themeName":"Theme01",)"
         R"("eventDetails":{"eventStartDay":)" +
         std::to_string(today) +
         R"(,"eventStartTime":"00:00","eventDuration":10080,"minimumEventActivateDuration":60},)"
         R"("rollingOffersDatas":[)"
         R"({"truckId":"1","truckType":0,"rewardId":"IAP_Coins_1"},)"
         R"({"truckId":"2","truckType":2,"rewardId":"IAP_Gems_1"},)"
         R"({"truckId":"3","truckType":1,"skuIdForPurchase":"rolling_offer_golden_1","defaultPrice":"$1.99",)"
         R"("rewardId":"IAP_Combo_1"},)"
         R"({"truckId":"4","truckType":0,"rewardId":"IAP_Coins_2"}]})";
}

class RollingOffersWiringTest : public programtest::WithPlayerTaps<programtest::ProgramWithBackendTest> {
 protected:
  RollingOffersWiringTest()
      : WithPlayerTaps("rolling-offers-wiring", "RollingWiringPassword#1",
                       {{platform::store::kScriptVariable, "init=ok;buy=succeed"}}) {
    // The shipped bundle, served by the test's back end.
    std::filesystem::create_directories(data_.path() + "/EventAssets");
    std::filesystem::copy(engine::Paths::assetsPath() + "/content/EventAssets/RollingOffers",
                          data_.path() + "/EventAssets/RollingOffers", std::filesystem::copy_options::recursive);
  }
  void SetUp() override {
    platform::store::ResetForTests();
    ProgramWithBackendTest::SetUp();
    programtest::ReturningPastaPlayer(2, 3, 6);
    Global::set_IsDemoLevelCompleted(true);
  }
  void TearDown() override {
    ProgramWithBackendTest::TearDown();
    ::unsetenv(Corvane::Tarvello::AWS::AwsConstants::kBaseUrlVariable);
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
    RollingOffersUIManager::ResetForTests();
    RollingOffersBundleHandler::ResetForTests();
    platform::store::ResetForTests();
  }
};

TEST_F(RollingOffersWiringTest, TheCityMapJoinsTheRunFetchesTheBundleAndTheFreeTruckIsPaidOnce) {
  ASSERT_TRUE(ReachTheMenus());
  streetshots::Shots shots("rollingoffers");
  ASSERT_NE(RollingOffersManager::Instance(), nullptr) << "the program made no rolling-offers manager";
  const auto manager = [] { return RollingOffersManager::Instance(); };
  EXPECT_EQ(engine::GameObject::Find("RollingOffersMainScreen"), nullptr) << "the screen is made when first shown";

  // Remote configuration's dispatch reaches the feature through the registry.
  auto handler = Corvane::Tarvello::Dependepncy::DataDependencies::Get<
      ::Corvane::RollingOffers::Manager::RollingOffersLiveOpsHandler>();
  ASSERT_TRUE(handler);
  handler->ReceiveRemoteData(Record());
  ASSERT_EQ(manager()->LiveOpsData().rollingOffersDatas.size(), 4u) << "the registry still hands out the stand-in";

  // The content server is the test's back end from here on (the bundle's
  // address is read at each load).
  ::setenv(Corvane::Tarvello::AWS::AwsConstants::kBaseUrlVariable, server_->baseUrl().c_str(), 1);
  Corvane::Tarvello::AWS::AwsConstants::ResetForTests();

  // The city map's entry check (CitySelectionState's own caller) joins the
  // run and fetches the bundle; the queue then opens the screen by itself.
  CitySelectionState* map = CitySelectionState::instance();
  ASSERT_NE(map, nullptr);
  map->CheckForRollingOfferEventRunning();
  EXPECT_TRUE(manager()->EventManager().IsEventActive()) << "the player did not join the run";
  ASSERT_TRUE(StepUntil([] { return RollingOffersBundleHandler::Instance()->IsLoaded(); }, 1200, kFrame, true))
      << "the bundle was not fetched and opened";
  EXPECT_TRUE(
      engine::File::Exists(engine::Paths::persistentDataPath() + "/RollingOffers/EventAssets/rollingoffersbundle"));
  // The screen was made for the popup queue, which holds its entry with the
  // switch on; the queue's turn for it opens the screen.
  EXPECT_TRUE(PopUpManager::IsEnabledForUser(PopupItemList::RollingOffersEventPopup));
  const std::vector<PopUp*> entries = contracts::Get<contracts::Offers>().GetRollingOffersPopUpForAutoPopup();
  ASSERT_EQ(entries.size(), 1u) << "the main screen was not handed to the popup queue";
  EXPECT_EQ(entries[0]->popUpName, PopupItemList::RollingOffersEventPopup);
  // The HUD icon shows on the map and opens the screen.
  ASSERT_TRUE(StepUntil(
      [] {
        if (MenuSystem* menu = MenuSystem::instance()) MenuSystem::OnStateChanged.Invoke(menu->currentStateID);
        return programtest::Shown("RollingOffersHudIcon");
      },
      120, kFrame, true))
      << "the HUD icon does not show on the map";
  ShootBothSizes(shots, "rolling-offers-hud-icon", {"RollingOffersHudIcon"});
  Tap("RollingOffersHudIcon");
  ASSERT_TRUE(programtest::Shown("RollingOffersMainScreen")) << "the icon did not open the main screen";
  ShootBothSizes(shots, "rolling-offers-main", {"RollingOffersClaimButton", "RollingOffersCloseButton"});

  const int coins = GameManagerWallet::TC();
  Tap("RollingOffersClaimButton");
  ASSERT_TRUE(StepUntil([coins] { return GameManagerWallet::TC() > coins; }, 600, kFrame, true))
      << "the free truck was not paid";
  const int paid = GameManagerWallet::TC() - coins;
  StepUntil([] { return false; }, 120, kFrame, true);
  EXPECT_EQ(GameManagerWallet::TC(), coins + paid) << "paid more than once";
  EXPECT_EQ(manager()->ProgressionHandler().ProgressionData().currentTruckId, 1);
  ShootBothSizes(shots, "rolling-offers-rolled", {"RollingOffersClaimButton", "RollingOffersCloseButton"});

  // The back key closes it; the queue's show step opens it again and marks
  // the run's automatic opening as done.
  EXPECT_TRUE(contracts::Get<contracts::Offers>().RollingOffersOnBack());
  EXPECT_FALSE(programtest::Shown("RollingOffersMainScreen"));
  contracts::Get<contracts::Offers>().ShowRollingOffersPopup(contracts::RollingOffersPopup::MainScreen);
  contracts::Get<contracts::Offers>().MarkAutoPopupShownOnEventStart();
  Frames(2);
  EXPECT_TRUE(programtest::Shown("RollingOffersMainScreen"));
  EXPECT_TRUE(manager()->ProgressionHandler().ProgressionData().isAutoPopupShownOnEventStart);
  Tap("RollingOffersCloseButton");
  EXPECT_FALSE(programtest::Shown("RollingOffersMainScreen"));
}

}  // namespace
