// The server offers in the running program: the store's install puts the
// offers in, the menu scene carries their popup host, and the check that
// runs once a second on the menus picks up the server's offers by itself:
// the offer's counter is saved and its popup's HUD icon is built.

#include <gtest/gtest.h>

#include <string>

#include "contracts/Contract.h"
#include "contracts/Store.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDriver.h"
#include "program/ProgramWithBackend.h"
#include "services/store/offers/OfferStack.h"
#include "services/store/offers/ServerOffers.h"
#include "state/global/Global.h"

namespace {

using store::offers::ServerOffers;

class ServerOffersWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  ServerOffersWiringTest() : ProgramWithBackendTest("server-offers-wiring", "ServerOffersWiring#1") {}
};

TEST_F(ServerOffersWiringTest, TheMenusCheckTheServersOffersOnTheirOwn) {
  programtest::ReturningPastaPlayer(1, 2, 1);
  Global::set_IsDemoLevelCompleted(true);
  ASSERT_TRUE(ReachTheMenus());
  ServerOffers* offers = ServerOffers::Instance();
  ASSERT_NE(offers, nullptr) << "the store's install put no server offers in";
  ASSERT_NE(store::offers::OfferPopupHost::instance(), nullptr) << "the menu scene has no offer popup host";

  // This back end serves no store files, so the run began with its files'
  // version unlike the live one, a run that shows no server offers; the
  // document below stands for current files.
  offers->filesChangedThisRun = [] { return false; };
  offers->documentText = [] {
    return std::string(R"({"offerData":[{"id":"spring","type":"coin","priority":"0","minLevel":"-1",
      "maxCount":"3","startDate":"-1","validDays":"-1","endDate":"-1","popUpId":"springOffer","showPopUp":"true",
      "offerEndPopup":"-1","skuName":"spring_offer_pack","coinRewarded":"1000","gemRewarded":"10",
      "offerCoinMultipier":"2","offerGemMultipier":"1","offerPercent":"0","offerCoinRewarded":"0",
      "offerGemRewarded":"0","price":"$4.99"}]})");
  };
  offers->localizedText = [] {
    return std::string(R"({"autoPopupData":[{"id":"springOffer","startDate":"-1","validDays":"3",
      "showIcon":"true","showWhenIconClicked":"true","iconImage":"springIcon","showOnLaunch":"true"}]})");
  };
  // Nothing is asked of the offers: the menus' own check finds them.
  EXPECT_TRUE(StepUntil([&] { return offers->cascade.FindCounter("spring") != nullptr; }, 300));
  // The icon shows on the city map only; on the main menu it is built, hidden.
  EXPECT_TRUE(StepUntil([] { return store::offers::OfferPopupHost::instance()->icon != nullptr; }, 120))
      << "the offer's popup did not set up the HUD offer icon";
  ASSERT_NE(store::offers::OfferPopupHost::instance()->icon, nullptr);
  EXPECT_EQ(store::offers::OfferPopupHost::instance()->icon->name(), "HudOfferButton");
  EXPECT_TRUE(offers->Pays("spring_offer_pack"));

  // The store opened: its full view shows the offer's tile in the grid's
  // first slot, on the list the countdowns read.
  contracts::Get<contracts::Store>().OnClickStoreState();
  ASSERT_TRUE(
      StepUntil([] { return engine::ui::UiDriver::Find<engine::ui::Button>("StoreMoreButton") != nullptr; }, 60));
  ASSERT_TRUE(engine::ui::UiDriver::Click("StoreMoreButton"));
  EXPECT_TRUE(StepUntil([] { return !contracts::Get<contracts::Store>().offerStackList().empty(); }, 180))
      << "no offer tile was made in the store's grid";
  engine::GameObject* tile = engine::GameObject::Find("OfferTile_spring_offer_pack");
  ASSERT_NE(tile, nullptr);
  EXPECT_TRUE(tile->activeInHierarchy()) << "the offer's tile is hidden in the store's full view";
  EXPECT_NE(tile->transform()->Find("OfferTileTimer"), nullptr);
}

}  // namespace
