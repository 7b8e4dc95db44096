// The persistent starter pack's sale on the offer kit: the first window and
// its list, the three-day expiry, the gap before the next window (23 and 25
// hours with a gap of one day), the payer's end of the sale, the level
// counters that make the popup queue's starter-pack item due, the
// countdown's texts, and a pack bought through the whole purchase chain:
// paid once per transaction although two tiles show its product, and saved
// with the sale's end before the store is told the purchase is done.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/popups/PopUpManager.h"
#include "contracts/Analytics.h"
#include "contracts/Offers.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "services/analytics/variants/SwrveManager.h"
#include "services/offers/OffersService.h"
#include "services/offers/kit/OfferTestKit.h"
#include "services/offers/persistentpack/PersistentPackInstall.h"
#include "services/offers/persistentpack/PersistentStarterPackSystem.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/freerewards/FreeRewards.h"
#include "services/store/offers/OfferStack.h"
#include "services/store/slots/StoreLists.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace {

using offers::persistentpack::PersistentPackCycle;
using offers::persistentpack::PersistentPackCycleData;
using offers::persistentpack::PersistentStarterPackSystem;

const engine::DateTime kStart(2027, 3, 1, 10, 0, 0);

// The analytics of a player in the new starter pack's group.
struct NewStarterPackAnalytics : offer_kit::AnalyticsRecorder {
  contracts::StarterPackType type = contracts::StarterPackType::var_new_starter_pack;
  contracts::StarterPackType starterPackType() override { return type; }
};

// The popup and the floating button, as texts and flags.
struct RecordedViews : offers::persistentpack::PersistentPackViews {
  std::vector<PersistentPackCycleData> list;
  bool popup = false, button = false;
  std::string popupTimer, buttonTimer;
  void FillPopup(const std::vector<PersistentPackCycleData>& l) override { list = l; }
  void ShowPopup() override { popup = true; }
  void HidePopup() override { popup = false; }
  bool IsPopupShown() const override { return popup; }
  void SetPopupTimer(const std::string& t) override { popupTimer = t; }
  void ShowFloatingButton(bool shown) override { button = shown; }
  void SetFloatingTimer(const std::string& t) override { buttonTimer = t; }
  void LocalizeLabels() override {}
};

class PersistentStarterPackTest : public offer_kit::OfferKitTest {
 protected:
  PersistentStarterPackTest()
      : OfferKitTest("persistent-pack", {{"starter_v3_coin_pack1", "Coins", 990000},
                                         {"starter_v3_gem_pack2", "Gems", 990000},
                                         {"starter_v3_combo_pack_5", "Combo", 1990000}}) {}

  void SetUp() override {
    analytics = std::make_shared<NewStarterPackAnalytics>();
    OfferKitTest::SetUp();
    offers::persistentpack::InstallPersistentPackForRun(engine());
    engine().SetService<contracts::Offers>(std::make_shared<offers::OffersService>());
    analytics::variants::SwrveManager::GetInstance().starterPackSkuSet =
        contracts::StarterPackSkuSet::var_escalating_combo_pack;
    Global::persistentStarterPackGapDay = 1;
    clocks.SetAll(kStart);
    sale()->AttachViews(&views);
  }
  void BeforeEngineStops() override {
    if (PersistentStarterPackSystem* s = sale()) s->DetachViews(&views);
    store::offers::OfferStack::saleRoute = nullptr;
    OfferKitTest::BeforeEngineStops();
  }

  static PersistentStarterPackSystem* sale() { return PersistentStarterPackSystem::Instance(); }
  static contracts::PersistentStarterPackValues saved() { return sale()->savedValues(); }
  // A window that started `hoursAgo` before the session's now.
  void WindowStartedHoursAgo(double hoursAgo, int cycleNumber) {
    contracts::PersistentStarterPackValues v = saved();
    v.PersistentStarterPackStartTime = kStart.AddHours(-hoursAgo).ToString();
    v.PersistentStarterPackCycleNumber = cycleNumber;
    v.IsPersistentStarterPackTimerStarted = true;
    sale()->set_savedValues(v);
  }

  // The field as the sale's currency_sourced send saw it.
  std::string SourcedAt(const std::string& field) const {
    const auto sends = analytics->Of(contracts::AnalyticsEventName::currency_sourced);
    for (auto it = sends.rbegin(); it != sends.rend(); ++it)
      if (it->fields.at("sourceName").rfind("SKU_starter_v3", 0) == 0) return it->fields.at(field);
    return "<no send>";
  }

  NewStarterPackAnalytics& group() { return static_cast<NewStarterPackAnalytics&>(*analytics); }

  RecordedViews views;
};

TEST_F(PersistentStarterPackTest, AFirstWindowStartsWithCycleOneDayOneAndRunsThreeDays) {
  sale()->StartPackTimer();
  const contracts::PersistentStarterPackValues v = saved();
  EXPECT_TRUE(sale()->isTimerRunning());
  EXPECT_EQ(v.PersistentStarterPackCycleNumber, 1);
  EXPECT_TRUE(v.IsPersistentOfferAvailable);
  EXPECT_TRUE(v.IsPersistentStarterPackTimerStarted);
  EXPECT_EQ(v.PersistentStarterPackEndTime, "-1");
  EXPECT_EQ(sale()->persistentStarterPackCycle(), PersistentPackCycle::EscalateCycle1Day1);
  // The popup is filled from the packaged Var1 file's list.
  ASSERT_GE(views.list.size(), 3u);
  EXPECT_EQ(views.list[0].type, "coin");
  ASSERT_TRUE(sale()->Remaining().has_value());
  EXPECT_NEAR(sale()->Remaining()->TotalHours(), 72.0, 0.01);

  // A second call in the run resumes the same window.
  sale()->StartPackTimer();
  EXPECT_EQ(saved().PersistentStarterPackCycleNumber, 1);
}

TEST_F(PersistentStarterPackTest, AWindowStartedMoreThanThreeDaysAgoEndsAtTheFirstTickAndTheGapDecidesTheNext) {
  WindowStartedHoursAgo(72 + 0.5, 1);
  sale()->StartPackTimer();
  // Resumed and ended in the same call: its first tick found no time left.
  contracts::PersistentStarterPackValues v = saved();
  EXPECT_FALSE(sale()->isTimerRunning());
  EXPECT_TRUE(sale()->isOfferTimerEnded());
  EXPECT_EQ(v.PersistentStarterPackStartTime, "-1");
  EXPECT_FALSE(v.IsPersistentOfferAvailable);
  EXPECT_TRUE(v.IsPersistentStarterPackTimerEnded);
  EXPECT_FALSE(v.IsPersistentStarterPackTimerStarted);
  ASSERT_NE(v.PersistentStarterPackEndTime, "-1");
  const engine::DateTime ended = Global::ConvertDate(v.PersistentStarterPackEndTime);
  EXPECT_NEAR((Global::ConvertDate(v.NextPersistentStarterOfferDate) - ended).TotalHours(), 24.0, 0.01);
  EXPECT_TRUE(sale()->offerStackElements().empty());

  // 23 hours on: still in the gap; on offer, but nothing counts.
  clocks.SetSession(ended.AddHours(23));
  sale()->StartPackTimer();
  v = saved();
  EXPECT_TRUE(v.IsPersistentOfferAvailable);
  EXPECT_FALSE(sale()->isTimerRunning());
  EXPECT_EQ(v.PersistentStarterPackStartTime, "-1");
  EXPECT_EQ(v.PersistentStarterPackCycleNumber, 1);

  // 25 hours on: the next window, with the second cycle's lists.
  clocks.SetSession(ended.AddHours(25));
  sale()->StartPackTimer();
  v = saved();
  EXPECT_TRUE(sale()->isTimerRunning());
  EXPECT_EQ(v.PersistentStarterPackCycleNumber, 2);
  EXPECT_EQ(v.PersistentStarterPackEndTime, "-1");
  EXPECT_EQ(sale()->persistentStarterPackCycle(), PersistentPackCycle::EscalateCycle2Day1);
}

TEST_F(PersistentStarterPackTest, NothingStartsOfflineBeforeTheServerTimeOrForAnotherGroupAndAPayerEndsTheSale) {
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  sale()->StartPackTimer();
  EXPECT_FALSE(sale()->isTimerRunning());
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);

  clocks.ForgetSession();
  sale()->StartPackTimer();
  EXPECT_FALSE(sale()->isTimerRunning());
  clocks.SetSession(kStart);
  EXPECT_EQ(saved().PersistentStarterPackCycleNumber, 0);

  store::InAppPurchaseScript::Instance()->typeOfPayer = contracts::TypeOfPayer::Payer;
  sale()->StartPackTimer();
  EXPECT_TRUE(saved().IsPurchasedPersistentStarterPack);
  EXPECT_FALSE(saved().IsPersistentOfferAvailable);
  store::InAppPurchaseScript::Instance()->typeOfPayer = contracts::TypeOfPayer::NonPayer;
  sale()->StartPackTimer();
  EXPECT_FALSE(sale()->isTimerRunning());
}

TEST_F(PersistentStarterPackTest, ServerOfferDataChecksTheSaleForTheNewGroupAndEndsItForAnother) {
  sale()->OnServerOfferData();
  EXPECT_FALSE(sale()->isTimerRunning()) << "the check comes at the next frame";
  Step();
  EXPECT_TRUE(sale()->isTimerRunning());

  group().type = contracts::StarterPackType::var_old_starter_pack;
  sale()->OnServerOfferData();
  EXPECT_FALSE(sale()->isTimerRunning());
  EXPECT_EQ(saved().PersistentStarterPackStartTime, "-1");
  EXPECT_EQ(saved().PersistentStarterPackEndTime, "-1");
  EXPECT_TRUE(saved().IsPersistentStarterPackTimerEnded);
  // Back in the new group, the next check starts a window at once: no gap.
  group().type = contracts::StarterPackType::var_new_starter_pack;
  sale()->StartPackTimer();
  EXPECT_TRUE(sale()->isTimerRunning());
  EXPECT_EQ(saved().PersistentStarterPackCycleNumber, 2);
}

TEST_F(PersistentStarterPackTest, TheCountdownShowsDaysHoursAndMinutesAndThePopupCountsHours) {
  // 1 day 5 hours 3 minutes and a half left.
  WindowStartedHoursAgo(72 - (29 + 3.5 / 60), 1);
  sale()->StartPackTimer();
  EXPECT_EQ(views.buttonTimer, "1d:5h:3m");
  EXPECT_NE(views.popupTimer.find("29"), std::string::npos) << views.popupTimer;
  // Day 2 of the window: the list of day 2.
  EXPECT_EQ(sale()->persistentStarterPackCycle(), PersistentPackCycle::EscalateCycle1Day2);
}

TEST_F(PersistentStarterPackTest, EveryTenthLevelMakesTheStarterPackItemDueAndOtherLevelsLeaveItsSwitchAlone) {
  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  // No countdown yet: the count is saved and the switch stays off.
  offers.set_TotalLevelsPlayed(10);
  EXPECT_EQ(offers.TotalLevelsPlayed(), 10);
  EXPECT_FALSE(PopUpManager::IsStarterPackEnabledForUser());

  sale()->StartPackTimer();
  PopUpManager::set_IsStarterPackEnabledForUser(false);
  struct Case {
    int levels;
    bool switchBefore;
    bool switchAfter;
  };
  // The switch is shared with the remote starter packs: a level that is not
  // a tenth one leaves it as it was, it never clears it.
  const Case cases[] = {{10, false, true}, {20, false, true}, {11, true, true}, {11, false, false},
                        {0, true, true},   {0, false, false}, {30, false, true}};
  for (const Case& c : cases) {
    PopUpManager::set_IsStarterPackEnabledForUser(c.switchBefore);
    offers.set_TotalLevelsPlayed(c.levels);
    EXPECT_EQ(PopUpManager::IsStarterPackEnabledForUser(), c.switchAfter) << c.levels << " from " << c.switchBefore;
    EXPECT_EQ(offers.TotalLevelsPlayed(), c.levels);
  }
}

TEST_F(PersistentStarterPackTest, TheSameLevelLostTwiceInARowRaisesTheRepeatedLoss) {
  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  sale()->StartPackTimer();
  PopUpManager::set_IsStarterPackEnabledForUser(false);
  offers.set_LastLostLevel(4);
  EXPECT_FALSE(offers.IsLevelLostTwoTimes());
  offers.set_LastLostLevel(4);
  EXPECT_TRUE(offers.IsLevelLostTwoTimes());
  EXPECT_TRUE(PopUpManager::IsStarterPackEnabledForUser());
  offers.set_LastLostLevel(5);
  EXPECT_FALSE(offers.IsLevelLostTwoTimes());
}

// The store's special-offer grid with `slots` slots, and tiles made as the
// store's template makes them.
struct StoreGrid {
  explicit StoreGrid(int slots) {
    engine::GameObject* panel = engine::GameObject::Create("StorePanel");
    auto* lists = panel->AddComponent<store::slots::IAPMenuUIElements>();
    engine::GameObject* grid = engine::GameObject::Create("SpecialOfferGrid", panel->transform());
    lists->gridSpecialOfferPack = grid->AddComponent<engine::ui::GridLayoutGroup>();
    for (int i = 0; i < slots; ++i) engine::GameObject::Create("OfferSlot_" + std::to_string(i), grid->transform());
    engine::GameObject* hostObject = engine::GameObject::Create("ServerOfferHost");
    auto* host = hostObject->AddComponent<store::offers::OfferPopupHost>();
    host->makeTile = [](const std::string&, engine::Transform* slot) {
      engine::GameObject* tile = engine::GameObject::Create("OfferTile", slot);
      auto* stack = tile->AddComponent<store::offers::OfferStack>();
      engine::GameObject::Create(store::freerewards::kOfferTileTimerName, tile->transform())
          ->AddComponent<engine::ui::Text>();
      engine::GameObject* buy = engine::GameObject::Create("OfferTileBuy", tile->transform());
      stack->buyButton = buy->AddComponent<engine::ui::Button>();
      stack->buyButton->onClick.AddListener([stack] { stack->IAPPurchasing(); });
      return stack;
    };
  }
};

// The day's list sells the coin pack in two tiles.
constexpr const char* kTwoTilesOfOneProduct = R"({"Escalate_Cycle1_Day1":[
  {"id":"c1","type":"coin","skuName":"starter_v3_coin_pack1","coinRewarded":"2500","gemRewarded":"0",
   "offerCoinMultipier":"1","offerGemMultipier":"1","coinDisplay":"2500","gemDisplay":"0","price":"$0.99","offerPercent":"0"},
  {"id":"g1","type":"gem","skuName":"starter_v3_gem_pack2","coinRewarded":"0","gemRewarded":"60",
   "offerCoinMultipier":"1","offerGemMultipier":"1","coinDisplay":"0","gemDisplay":"60","price":"$0.99","offerPercent":"0"},
  {"id":"k1","type":"gemAndCoin","skuName":"starter_v3_combo_pack_5","coinRewarded":"5000","gemRewarded":"50",
   "offerCoinMultipier":"1","offerGemMultipier":"1","coinDisplay":"5000","gemDisplay":"50","price":"$1.99","offerPercent":"0"},
  {"id":"c2","type":"bonus","skuName":"starter_v3_coin_pack1","coinRewarded":"2500","gemRewarded":"0",
   "offerCoinMultipier":"1","offerGemMultipier":"1","coinDisplay":"2500","gemDisplay":"0","price":"$0.99","offerPercent":"20"}]})";

TEST_F(PersistentStarterPackTest, ABoughtPackIsPaidOncePerTransactionAndEndsTheSaleForGood) {
  StoreGrid grid(6);
  sale()->WriteFilesToLocal(kTwoTilesOfOneProduct);
  sale()->StartPackTimer();
  ASSERT_EQ(sale()->offerStackElements().size(), 4u);
  EXPECT_EQ(sale()->offerStackElements()[0]->name(), "PersistentPackTile1");
  ASSERT_TRUE(store.Start());
  const int coinsBefore = GameManagerWallet::TC();

  // The second tile's buy button: the sale buys through the store's sheet.
  engine::GameObject* second = sale()->offerStackElements()[3].get();
  auto* stack = second->GetComponent<store::offers::OfferStack>();
  ASSERT_NE(stack, nullptr);
  ASSERT_EQ(stack->buyButton->gameObject()->name(), "BuyButton");
  stack->buyButton->Press();
  ASSERT_TRUE(store.AwaitSheet());
  const offer_kit::Purchase p = store.Answer("starter_v3_coin_pack1", platform::store::SheetAnswer::Buy);

  EXPECT_TRUE(p.granted) << p.failure;
  // One pack's coins, although two tiles sell the product.
  EXPECT_EQ(GameManagerWallet::TC(), coinsBefore + 2500);
  EXPECT_TRUE(saved().IsPurchasedPersistentStarterPack);
  EXPECT_FALSE(saved().IsPersistentOfferAvailable);
  EXPECT_FALSE(sale()->isTimerRunning());
  EXPECT_TRUE(sale()->offerStackElements().empty());
  EXPECT_EQ(SourcedAt("sourceType"), "IAP Purchase");

  // Bought for good: no later window starts.
  clocks.SetSession(kStart.AddDays(10));
  sale()->StartPackTimer();
  EXPECT_FALSE(sale()->isTimerRunning());
  EXPECT_FALSE(saved().IsPersistentOfferAvailable);
}

TEST_F(PersistentStarterPackTest, ThePopupsBuyReportsThePopupAndACancelledSheetPaysNothing) {
  sale()->StartPackTimer();
  ASSERT_TRUE(store.Start());
  const int gemsBefore = GameManagerWallet::TG();
  sale()->BuyConsumable("starter_v3_gem_pack2");
  ASSERT_TRUE(store.AwaitSheet());
  EXPECT_FALSE(store.Answer("starter_v3_gem_pack2", platform::store::SheetAnswer::Cancel).granted);
  EXPECT_EQ(GameManagerWallet::TG(), gemsBefore);
  EXPECT_TRUE(sale()->isTimerRunning());

  sale()->BuyConsumable("starter_v3_gem_pack2");
  ASSERT_TRUE(store.AwaitSheet());
  EXPECT_TRUE(store.Answer("starter_v3_gem_pack2", platform::store::SheetAnswer::Buy).granted);
  // The gem pack of the packaged list, its display amount (the multiplier applied).
  ASSERT_GE(views.list.size(), 2u);
  EXPECT_EQ(GameManagerWallet::TG(), gemsBefore + offers::persistentpack::Number(views.list[1].gemDisplay));
  // The currency is reported once, as the popup's.
  EXPECT_EQ(analytics->Of(contracts::AnalyticsEventName::currency_sourced).size(), 1u);
  EXPECT_EQ(SourcedAt("sourceType"), "starter_popup_iap_purchase");
  EXPECT_EQ(SourcedAt("sourceName"), "SKU_starter_v3_gem_pack2");
}

TEST_F(PersistentStarterPackTest, APurchaseDeliveredWithNoWindowRunningIsStillPaidFromTheSalesLists) {
  // As a purchase the store delivers again at a start, before any window of
  // this run resumed: the first list selling the product pays it.
  ASSERT_TRUE(store.Start());
  const int coinsBefore = GameManagerWallet::TC(), gemsBefore = GameManagerWallet::TG();
  const offer_kit::Purchase p = store.Buy("starter_v3_combo_pack_5");
  EXPECT_TRUE(p.granted) << p.failure;
  const auto& first = sale()->data()->List(PersistentPackCycle::EscalateCycle1Day1);
  ASSERT_GE(first.size(), 3u);
  ASSERT_EQ(first[2].skuName, "starter_v3_combo_pack_5");
  EXPECT_EQ(GameManagerWallet::TC(), coinsBefore + offers::persistentpack::Number(first[2].coinDisplay));
  EXPECT_EQ(GameManagerWallet::TG(), gemsBefore + offers::persistentpack::Number(first[2].gemDisplay));
  EXPECT_TRUE(saved().IsPurchasedPersistentStarterPack);
}

TEST_F(PersistentStarterPackTest, GoingOfflineClosesThePopupAndHidesTheTilesUntilTheNextOnlineTick) {
  StoreGrid grid(6);
  sale()->StartPackTimer();
  ASSERT_FALSE(sale()->offerStackElements().empty());
  sale()->EnableOfferPopup();
  ASSERT_TRUE(views.popup);

  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  sale()->Tick();
  EXPECT_FALSE(views.popup);
  EXPECT_FALSE(views.button);
  for (const auto& tile : sale()->offerStackElements()) EXPECT_FALSE(tile->activeSelf());

  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  sale()->Tick();
  for (const auto& tile : sale()->offerStackElements()) EXPECT_TRUE(tile->activeSelf());
  EXPECT_FALSE(views.buttonTimer.empty());
}

}  // namespace
