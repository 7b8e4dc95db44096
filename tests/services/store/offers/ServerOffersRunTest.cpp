// The server offers in a menu scene in miniature with the store's real
// controller: the counters a run saved are the next run's, and a tile
// offering another feature's product neither sells nor pays it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/localisation/Localization.h"
#include "engine/core/GameObject.h"
#include "engine/system/Application.h"
#include "engine/ui/Text.h"
#include "services/cloudsave/records/FeatureRecords.h"
#include "services/store/controller/GrantTestSupport.h"
#include "services/store/offers/OfferKeys.h"
#include "services/store/offers/OfferStack.h"
#include "services/store/offers/ServerOffers.h"
#include "services/store/serverfiles/ServerStoreFiles.h"
#include "state/global/Global.h"

namespace {

using store::offers::ServerOffers;

// Two offers of one group: ours, and one selling an older coin pack.
const char* kDocument = R"({"offerData":[
  {"id":"spring","type":"coin","priority":"0","minLevel":"-1","maxCount":"3","startDate":"-1","validDays":"-1",
   "endDate":"-1","popUpId":"-1","showPopUp":"false","offerEndPopup":"-1","skuName":"spring_offer_pack",
   "coinRewarded":"1000","gemRewarded":"10","offerCoinMultipier":"2","offerGemMultipier":"1","offerPercent":"0",
   "offerCoinRewarded":"0","offerGemRewarded":"0","price":"$4.99"},
  {"id":"borrowed","type":"coin","priority":"0","minLevel":"-1","maxCount":"-1","startDate":"-1","validDays":"-1",
   "endDate":"-1","popUpId":"-1","showPopUp":"false","offerEndPopup":"-1","skuName":"coinpack_5.1",
   "coinRewarded":"5","gemRewarded":"0","offerCoinMultipier":"1","offerGemMultipier":"1","offerPercent":"0",
   "offerCoinRewarded":"0","offerGemRewarded":"0","price":"$0.99"}]})";

class ServerOffersRunTest : public store_test::StoreControllerTest {
 protected:
  // A new run's offers: the object the store module puts in at start-up.
  ServerOffers* NewRun() {
    engine().SetService<ServerOffers>(nullptr);
    store::offers::InstallForRun(engine());
    ServerOffers* offers = ServerOffers::Instance();
    offers->documentText = [] { return std::string(kDocument); };
    return offers;
  }
};

TEST_F(ServerOffersRunTest, ABoughtOffersCountSurvivesARestart) {
  ServerOffers* offers = NewRun();
  offers->CheckCascadeData();
  ASSERT_NE(offers->cascade.FindCounter("spring"), nullptr);
  EXPECT_EQ(offers->cascade.FindCounter("spring")->maxCount, "3");

  const auto before = Now();
  ASSERT_TRUE(offers->ClaimPurchase("spring_offer_pack"));
  EXPECT_EQ(Now().coins - before.coins, 2000) << "1000 coins times 2, paid on the success";
  EXPECT_EQ(Now().gems - before.gems, 10);
  EXPECT_EQ(offers->cascade.FindCounter("spring")->maxCount, "2");
  EXPECT_EQ(Thanks(), "") << "a multiplier pack shows its bonus on the tile, no popup";

  // The next run starts from the saved counters, not from the data's 3.
  ServerOffers* next = NewRun();
  ASSERT_NE(next->cascade.FindCounter("spring"), nullptr);
  EXPECT_EQ(next->cascade.FindCounter("spring")->maxCount, "2");
  next->CheckCascadeData();
  EXPECT_EQ(next->cascade.FindCounter("spring")->maxCount, "2");
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(next->ClaimPurchase("spring_offer_pack"));
  // Bought out: after a restart the group no longer shows, no tile sells it.
  ServerOffers* last = NewRun();
  last->CheckCascadeData();
  EXPECT_TRUE(last->cascade.prevFinalList().empty());
  EXPECT_TRUE(last->offerStackElements.empty());
}

// The program makes the run's offers with its features, before the player's
// saved preferences are in: the counters come from the profile all the same,
// at the first look at the offers. Each start restarted every offer (the
// weekend offer, three days long, never ended and held the store's grid).
TEST_F(ServerOffersRunTest, TheSavedCountersAreReadThoughTheOffersWereMadeBeforeTheProfileCameIn) {
  // The profile's counter: the offer first met years ago, one bought.
  const std::string saved =
      R"({"list":[{"id":"spring","maxCount":"2","startDate":"01/01/2020 00:00:00","isExpired":false}]})";
  // The start: the offers made over a store without the profile's keys,
  // which come in before the first frame.
  store::offers::kOfferKeys["OFFER_DATA"].SetString("");
  ServerOffers* offers = NewRun();
  store::offers::kOfferKeys["OFFER_DATA"].SetString(saved);
  offers->CheckCascadeData();
  ASSERT_NE(offers->cascade.FindCounter("spring"), nullptr);
  EXPECT_EQ(offers->cascade.FindCounter("spring")->startDate, "01/01/2020 00:00:00") << "the offer started over";
  EXPECT_EQ(offers->cascade.FindCounter("spring")->maxCount, "2");
}

// A tile purchase the store delivers again at a start (a kill before its
// confirmation, a receipt check that did not answer) arrives before the
// menus have shown any tile: the offer the store files name for the product
// pays it, once the back end found it valid; a product no offer names is
// not the offers' to pay.
TEST_F(ServerOffersRunTest, APurchaseDeliveredBeforeAnyTileShowsIsPaidByTheFilesOffer) {
  ServerOffers* offers = NewRun();
  ASSERT_TRUE(offers->offerStackElementData.empty()) << "no check has run this start";
  EXPECT_TRUE(controller->PaysFor("spring_offer_pack")) << "refused, the purchase would stay unpaid";
  EXPECT_FALSE(offers->Pays("winter_offer_pack"));

  const auto before = Now();
  ASSERT_TRUE(offers->ClaimPurchase("spring_offer_pack"));
  EXPECT_EQ(Now().coins - before.coins, 2000);
  EXPECT_EQ(Now().gems - before.gems, 10);
  EXPECT_FALSE(offers->ClaimPurchase("winter_offer_pack"));
  EXPECT_EQ(Now().coins - before.coins, 2000) << "nothing more is paid";
}

// The same product on two shown tiles (two offers of the files naming one
// product): one purchase pays one pack, not one per tile.
TEST_F(ServerOffersRunTest, AProductOnTwoTilesPaysOncePerPurchase) {
  ServerOffers* offers = NewRun();
  std::string twice = kDocument;
  const std::string second =
      R"({"id":"summer","type":"coin","priority":"0","minLevel":"-1","maxCount":"3","startDate":"-1",)"
      R"("validDays":"-1","endDate":"-1","popUpId":"-1","showPopUp":"false","offerEndPopup":"-1",)"
      R"("skuName":"spring_offer_pack","coinRewarded":"1000","gemRewarded":"10","offerCoinMultipier":"2",)"
      R"("offerGemMultipier":"1","offerPercent":"0","offerCoinRewarded":"0","offerGemRewarded":"0","price":"$4.99"},)";
  twice.insert(twice.find('[') + 1, second);
  offers->documentText = [twice] { return twice; };
  offers->CheckCascadeData();
  int tilesSelling = 0;
  for (const auto& tile : offers->offerStackElementData) tilesSelling += tile.skuName == "spring_offer_pack";
  ASSERT_EQ(tilesSelling, 2) << "the fixture shows the product on two tiles";

  const auto before = Now();
  ASSERT_TRUE(offers->ClaimPurchase("spring_offer_pack"));
  EXPECT_EQ(Now().coins - before.coins, 2000) << "one pack's 1000 coins times 2";
  EXPECT_EQ(Now().gems - before.gems, 10);
  ASSERT_TRUE(offers->ClaimPurchase("spring_offer_pack"));
  EXPECT_EQ(Now().coins - before.coins, 4000) << "a second purchase pays a second pack";
}

TEST_F(ServerOffersRunTest, ATileWithAnotherFeaturesProductIsIgnored) {
  ServerOffers* offers = NewRun();
  offers->CheckCascadeData();
  ASSERT_EQ(offers->offerStackElementData.size(), 2u);
  EXPECT_TRUE(ServerOffers::IsOtherFeaturesProduct("coinpack_5.1"));
  EXPECT_FALSE(ServerOffers::IsOtherFeaturesProduct("spring_offer_pack"));

  const auto before = Now();
  EXPECT_FALSE(offers->Pays("coinpack_5.1"));
  EXPECT_FALSE(offers->ClaimPurchase("coinpack_5.1")) << "the older pack's own road pays it";
  EXPECT_EQ(Now().coins, before.coins);
  EXPECT_TRUE(store::offers::TilesPay("spring_offer_pack"));
  EXPECT_TRUE(controller->PaysFor("spring_offer_pack")) << "the purchase road knows the tile's product";

  // A tap on it buys nothing: no cover, no guard.
  offers->BuyTile("coinpack_5.1");
  EXPECT_FALSE(controller->isOperationTimerStart);
}

// A tile tap with a store that is ready, or starts later, or never answers:
// the cover shows while the purchase runs, and every outcome takes it down.
TEST_F(ServerOffersRunTest, ATileTapBuysThroughThePurchaseRoadAndEveryOutcomeEndsTheCover) {
  enum class Store { Ready, StartsAfterASecond, NeverStarts };
  enum class Outcome { Success, Failure, NoAnswer };
  struct Case {
    const char* name;
    Store store;
    Outcome outcome;
    bool bought;
  };
  const Case cases[] = {{"success", Store::Ready, Outcome::Success, true},
                        {"failure", Store::Ready, Outcome::Failure, true},
                        {"late start, success", Store::StartsAfterASecond, Outcome::Success, true},
                        {"no start", Store::NeverStarts, Outcome::NoAnswer, false}};
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  store::InAppPurchaseScript::InstallEntryForRun(engine());
  for (const Case& c : cases) {
    ServerOffers* offers = NewRun();
    offers->CheckCascadeData();
    bool ready = c.store == Store::Ready;
    std::vector<std::pair<std::string, std::string>> bought;
    controller->facade.isInitialized = [&ready] { return ready; };
    controller->facade.initializePurchasing = [] {};
    controller->facade.buyConsumable = [&bought](const std::string& sku, const std::string& source) {
      bought.emplace_back(sku, source);
    };
    controller->set_operationTimeOutValue(3);

    offers->BuyTile("spring_offer_pack");
    engine::GameObject* cover = controller->loadingScreen();
    ASSERT_NE(cover, nullptr) << c.name;
    EXPECT_TRUE(cover->activeSelf()) << c.name;
    if (c.store == Store::StartsAfterASecond) {
      EXPECT_TRUE(bought.empty()) << c.name;
      Step(10, 0.1f);
      ready = true;
    }
    Step(2, 0.1f);
    const std::vector<std::pair<std::string, std::string>> expected =
        c.bought ? std::vector<std::pair<std::string, std::string>>{{"spring_offer_pack", "others"}}
                 : std::vector<std::pair<std::string, std::string>>{};
    EXPECT_EQ(bought, expected) << c.name;
    switch (c.outcome) {
      case Outcome::Success:
        EXPECT_TRUE(offers->ClaimPurchase("spring_offer_pack")) << c.name;
        break;
      case Outcome::Failure:
        controller->purchaseFailedEvent(1, "user cancelled");
        break;
      case Outcome::NoAnswer:
        Step(40, 0.1f);
        break;
    }
    EXPECT_FALSE(cover->activeSelf()) << c.name;
    EXPECT_TRUE(offers->skuToBuy.empty()) << c.name << ": nothing waits after the outcome";
    ready = true;
    Step(2, 0.1f);
    EXPECT_EQ(bought, expected) << c.name << ": a store starting later buys nothing dropped";
    controller->set_isOperationTimerStart(false);
  }
}

// A tile's tap records its own purchase for the analytics before anything
// is bought: its bonus amounts as the session's amounts ("0" without a bonus
// text), the content kind they make, and, while the store starts, the same
// record once the store buys the remembered product.
TEST_F(ServerOffersRunTest, ATileRecordsItsOwnBonusAmountsBeforeItsPurchase) {
  struct Case {
    const char* name;
    const char* coins;  // nullptr: the tile has no such text
    const char* gems;
    const char* content;
    bool storeReady;
  };
  const Case cases[] = {
      {"coins only", "500", nullptr, "coins", true},
      {"coins and gems", "2000", "20", "combo", true},
      {"no bonus texts: the kind stays", nullptr, nullptr, "left", true},
      {"gems, store starting", "", "45", "gems", false},
  };
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  store::InAppPurchaseScript::InstallEntryForRun(engine());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ServerOffers* offers = NewRun();
    offers->CheckCascadeData();
    bool ready = c.storeReady;
    std::vector<std::string> bought;
    controller->facade.isInitialized = [&ready] { return ready; };
    controller->facade.initializePurchasing = [] {};
    controller->facade.buyConsumable = [&bought](const std::string& sku, const std::string&) { bought.push_back(sku); };
    controller->skuContent = "left";
    Global::sKUGCValue = Global::sKUPCValue = "stale";
    engine::ConstructionScope scope;
    engine::GameObject* go = engine::GameObject::Create("Tile");
    auto* tile = go->AddComponent<store::offers::OfferStack>();
    tile->sku = "spring_offer_pack";
    auto text = [go](const char* value) -> engine::Ref<engine::ui::Text> {
      if (!value) return {};
      auto* t = engine::GameObject::Create("Bonus", go->transform())->AddComponent<engine::ui::Text>();
      t->set_text(value);
      return t;
    };
    tile->coinBonusAmountText = text(c.coins);
    tile->gemBonusAmountText = text(c.gems);

    tile->IAPPurchasing();
    if (!c.storeReady) {
      EXPECT_TRUE(bought.empty());
      EXPECT_EQ(store::offers::OfferStack::skuToBuy, "spring_offer_pack");
      Global::sKUGCValue = Global::sKUPCValue = "stale";
      ready = true;
      Step(2, 0.1f);
    }
    EXPECT_EQ(bought, std::vector<std::string>{"spring_offer_pack"});
    EXPECT_EQ(controller->tapItemSKU, "spring_offer_pack");
    EXPECT_EQ(Global::sKUGCValue, c.coins && *c.coins ? c.coins : "0");
    EXPECT_EQ(Global::sKUPCValue, c.gems && *c.gems ? c.gems : "0");
    EXPECT_EQ(controller->skuContent, c.content);
    EXPECT_TRUE(store::offers::OfferStack::skuToBuy.empty()) << "the remembered purchase stays after the replay";
    controller->set_isOperationTimerStart(false);
    engine::Destroy(go);
  }
}

// A tile with a percent bonus labels it with the localized "off2" after the
// percent, before it in Arabic; without a bonus the label is hidden.
TEST_F(ServerOffersRunTest, ATilesPercentBonusLabelReadsTheOtherWayRoundInArabic) {
  engine::GameObject* go = nullptr;
  store::offers::OfferStack* tile = nullptr;
  {
    engine::ConstructionScope scope;
    go = engine::GameObject::Create("Tile");
    go->SetActive(false);
    tile = go->AddComponent<store::offers::OfferStack>();
    tile->bonusText = engine::GameObject::Create("BonusPercent", go->transform())->AddComponent<engine::ui::Text>();
  }
  const std::string off = Localization::Get("off2");
  EXPECT_FALSE(off.empty());
  EXPECT_NE(off, "off2") << "the label would show its key";
  struct Case {
    const char* language;
    int percent;
    std::string label;
  };
  const Case cases[] = {{"English", 30, "30% " + off}, {"Arabic", 30, off + "% 30"}, {"English", 0, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.percent));
    Global::set_oldLanguageSelected(c.language);
    tile->bonusPercent = c.percent;
    tile->bonusText->set_text("");
    go->SetActive(false);
    go->SetActive(true);  // the refresh comes as the tile shows
    EXPECT_EQ(tile->bonusText->gameObject()->activeSelf(), c.percent != 0);
    EXPECT_EQ(tile->bonusText->text(), c.label);
  }
  Global::set_oldLanguageSelected("English");
  engine::Destroy(go);
}

// The store screen's own grids in a grid of six slots: the seasonal day's
// anniversary packs (the paying player's combo first, its purchases left
// counting down as it is bought), the offer sheet's tiles while its offers
// are on, neither offline, and the cascade's offers taking the grid over.
TEST_F(ServerOffersRunTest, TheStoresSeasonalAndSheetGridsSellTheirPacksOnceEach) {
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  store::InAppPurchaseScript::InstallEntryForRun(engine());
  ServerOffers* offers = NewRun();
  offers->documentText = [] { return std::string(); };
  engine::GameObject* grid = nullptr;
  {
    engine::ConstructionScope scope;
    grid = engine::GameObject::Create("Grid");
    for (int i = 0; i < 6; ++i)
      engine::GameObject::Create("Slot_" + std::to_string(i), grid->transform())->SetActive(false);
    engine::GameObject* hostObject = engine::GameObject::Create("Host");
    auto* host = hostObject->AddComponent<store::offers::OfferPopupHost>();
    host->makeTile = [](const std::string&, engine::Transform* slot) {
      engine::GameObject* go = engine::GameObject::Create("Tile", slot);
      auto* tile = go->AddComponent<store::offers::OfferStack>();
      tile->coinAmountText = engine::GameObject::Create("Coins", go->transform())->AddComponent<engine::ui::Text>();
      tile->gemAmountText = engine::GameObject::Create("Gems", go->transform())->AddComponent<engine::ui::Text>();
      tile->offerLimit = engine::GameObject::Create("Limit", go->transform())->AddComponent<engine::ui::Text>();
      return tile;
    };
  }
  offers->specialOfferGrid = [grid] { return grid; };
  int day = 5;
  ServerOffers::seasonalDay = [&day] { return day; };
  ServerOffers::seasonalStoreOnlyPacks = [](int, contracts::TypeOfPayer) { return 3; };
  // A paying player (the count also starts the store files' handler, which
  // a new run's files put back).
  Global::set_noOfPurchasesDone(1);
  store::serverfiles::InstallForRun(engine());
  store::InAppPurchaseScript::set_OfferBuyCount(0);
  auto tileOf = [offers](const std::string& sku) -> engine::GameObject* {
    for (const engine::Ref<engine::GameObject>& tile : offers->screenTiles)
      if (tile && tile->alive() && tile->name() == "OfferTile_" + sku) return tile.get();
    return nullptr;
  };
  auto shownSlots = [grid] {
    int shown = 0;
    for (int i = 0; i < grid->transform()->childCount(); ++i)
      shown += grid->transform()->GetChild(i)->gameObject()->activeSelf();
    return shown;
  };

  offers->ShowScreenGrids();
  ASSERT_EQ(offers->screenTiles.size(), 4u) << "the combo and three day packs";
  engine::GameObject* combo = tileOf("combo_pack_pu_anniversary_offer");
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->transform()->parent()->gameObject()->name(), "Slot_0");
  EXPECT_EQ(combo->GetComponent<store::offers::OfferStack>()->offerLimit->text(), "10");
  ASSERT_NE(tileOf("gem_pack4_pu_anniversary_offer"), nullptr);
  EXPECT_EQ(
      tileOf("coin_pack4_pu_anniversary_offer")->GetComponent<store::offers::OfferStack>()->coinAmountText->text(),
      "300,000");
  EXPECT_EQ(shownSlots(), 4);
  EXPECT_TRUE(controller->PaysFor("combo_pack_pu_anniversary_offer")) << "refused, the purchase would stay unpaid";

  auto before = Now();
  ASSERT_TRUE(offers->ClaimPurchase("combo_pack_pu_anniversary_offer"));
  EXPECT_EQ(Now().coins - before.coins, 400000);
  EXPECT_EQ(Now().gems - before.gems, 3000);
  EXPECT_EQ(store::InAppPurchaseScript::OfferBuyCount(), 1);
  ASSERT_NE(tileOf("combo_pack_pu_anniversary_offer"), nullptr);
  EXPECT_EQ(tileOf("combo_pack_pu_anniversary_offer")->GetComponent<store::offers::OfferStack>()->offerLimit->text(),
            "9");

  // Day 12 and after: the grid stays as it is.
  day = 12;
  offers->ShowScreenGrids();
  EXPECT_EQ(offers->screenTiles.size(), 4u);

  // No seasonal day: the offer sheet's grid, only while its offers are on.
  day = -1;
  bool sheetOn = false;
  offers->sheetOffersOn = [&sheetOn] { return sheetOn; };
  liveops::sheets::OfferData row;
  row.offer_Sku = "combo_pack_pu_monthly_offer1";
  row.offer_DefaultPrice = "$9.99";
  row.offerType = 2;
  row.coin_IsEnabled = row.gem_IsEnabled = 1;
  row.coin_Amount = 1000;
  row.gem_Amount = 20;
  row.coin_multiplier = row.gem_multiplier = 200;
  offers->sheetRows = [row](contracts::TypeOfPayer) { return std::vector<liveops::sheets::OfferData>{row}; };
  offers->ShowScreenGrids();
  EXPECT_TRUE(offers->screenTiles.empty());
  EXPECT_EQ(shownSlots(), 0) << "the emptied slots still show";
  sheetOn = true;
  offers->ShowScreenGrids();
  ASSERT_NE(tileOf("combo_pack_pu_monthly_offer1"), nullptr);
  EXPECT_EQ(tileOf("combo_pack_pu_monthly_offer1")->transform()->parent()->gameObject()->name(), "Slot_1");
  before = Now();
  ASSERT_TRUE(offers->ClaimPurchase("combo_pack_pu_monthly_offer1"));
  EXPECT_EQ(Now().coins - before.coins, 3000);
  EXPECT_EQ(Now().gems - before.gems, 60);

  // Offline the grid empties.
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  day = 5;
  offers->ShowScreenGrids();
  EXPECT_TRUE(offers->screenTiles.empty()) << "offline, no day tiles";
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);

  // The cascade's offers take the grid over.
  offers->ShowScreenGrids();
  ASSERT_FALSE(offers->screenTiles.empty());
  offers->documentText = [] { return std::string(kDocument); };
  offers->CheckCascadeData();
  ASSERT_FALSE(offers->offerStackElements.empty());
  EXPECT_TRUE(offers->screenTiles.empty());
  EXPECT_EQ(tileOf("coin_pack4_pu_anniversary_offer"), nullptr);
  ServerOffers::seasonalDay = nullptr;
  ServerOffers::seasonalStoreOnlyPacks = nullptr;
  controller->set_isOperationTimerStart(false);
  Global::set_noOfPurchasesDone(0);
  store::serverfiles::InstallForRun(engine());
}

TEST_F(ServerOffersRunTest, TheCloudCopyCarriesTheCountersAndARestoreBringsThemBack) {
  ServerOffers* offers = NewRun();
  offers->CheckCascadeData();
  ASSERT_TRUE(offers->ClaimPurchase("spring_offer_pack"));
  const std::optional<std::string> captured = cloudsave::records::CaptureFeatureRecord("OFFER_DATA");
  ASSERT_TRUE(captured);
  EXPECT_NE(captured->find(R"("id":"spring","maxCount":"2")"), std::string::npos) << *captured;

  // Another device's copy, where the offer was bought out.
  const std::string cloud =
      R"({"list":[{"id":"spring","maxCount":"0","startDate":"01/02/2027 10:00:00","isExpired":false}]})";
  ASSERT_TRUE(cloudsave::records::CanRestore("OFFER_DATA", cloud));
  cloudsave::records::RestoreFeatureRecord("OFFER_DATA", cloud);
  EXPECT_EQ(offers->cascade.FindCounter("spring")->maxCount, "0");
  offers->CheckCascadeData();
  EXPECT_TRUE(offers->cascade.prevFinalList().empty()) << "the grid is worked out again on the restored counters";
  EXPECT_EQ(NewRun()->cascade.FindCounter("spring")->maxCount, "0") << "and they are the device's from then on";
}

}  // namespace
