// The piggy bank's views, built by the menu scene's builder on a bare scene,
// over the offer kit's clocks and store: what the player sees change as the
// game's time passes.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/popups/PopUp.h"
#include "app/popups/PopUpManager.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "contracts/StreetIds.h"
#include "contracts/events/Festival.h"
#include "core/registry/DependencyResolver.h"
#include "core/remoteconfig/DataHandlerStandIns.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "scenes/piggybank/PiggyBankScenes.h"
#include "services/liveops/handlers/FeatureRecordHandlers.h"
#include "services/offers/OffersService.h"
#include "services/offers/kit/OfferTestKit.h"
#include "services/offers/piggybank/PiggyBank.h"
#include "services/offers/piggybank/PiggyBankInstall.h"
#include "services/offers/piggybank/PiggyBankScreens.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace {

using offers::piggybank::PiggyBankMaster;
using offers::piggybank::PiggyBankUI;
using StandIn = ::Corvane::Tarvello::PiggyBankFirebase::Manager::PiggyBankFirebaseDataHandler;

constexpr const char* kSku = "piggy_view_bank";

// One tier for every level: 50 to 150 gems, ten a level; a day's countdown.
const std::string kRecord =
    std::string(R"({"enableFeature":true,"unlockCondition":{"isSingleTriggerValue":true,"triggerValue":1},)"
                R"("payerGemFillRate":10,"nonPayerGemFillRate":10,"countdownTimerInMinutes":1440,"xpDatas":[)"
                R"({"minXp":1,"maxXp":99,"payerData":{"minMilestone":50,"maxMilestone":150,"androidSkuId":")") +
    kSku + R"(","defaultUsdValue":"$2.99"},"nonPayerData":{"minMilestone":50,"maxMilestone":150,"androidSkuId":")" +
    kSku + R"(","defaultUsdValue":"$2.99"}}]})";

class PiggyBankViewTest : public offer_kit::OfferKitTest {
 protected:
  PiggyBankViewTest() : OfferKitTest("piggy-bank-view", {{kSku, "Piggy Bank", 2990000}}) {}

  void SetUp() override {
    OfferKitTest::SetUp();
    ::DependencyResolver::Register<StandIn, liveops::handlers::PiggyBankFirebaseDataHandler>();
    offers::piggybank::InstallPiggyBankForRun(engine());
    engine().SetService<contracts::Offers>(std::make_shared<offers::OffersService>());
    liveops::handlers::PiggyBank()->ReceiveRemoteData(kRecord);
    PlayerExperience::set_PL(3);
    clocks.SetAll(engine::DateTime(2027, 3, 11, 12, 0, 0));
    engine::ConstructionScope scope;
    host_ = engine::GameObject::Create("MenuHost");
    hud_ = engine::GameObject::Create("MenuHUD");
    hud_->AddComponent<engine::ui::Canvas>();
    piggybankscene::AddPiggyBankToMenuScene(host_, nullptr, hud_);
  }
  void ResetStatics() override {
    OfferKitTest::ResetStatics();
    PiggyBankUI::ResetForTests();
    PiggyBankMaster::ResetForRun();
  }
  static contracts::Offers& Offers() { return contracts::Get<contracts::Offers>(); }
  static PiggyBankUI& View() { return *PiggyBankUI::instance(); }
  static bool Shown(const engine::Ref<engine::GameObject>& go) { return go.get() && go.get()->activeInHierarchy(); }
  // The icon's parts, switched on their own (the icon shows only on the maps' screens).
  static bool On(const engine::Ref<engine::GameObject>& go) { return go.get() && go.get()->activeSelf(); }
  void Seconds(float s) { Step(static_cast<int>(s * 10 + 0.5f), 0.1f); }

  engine::GameObject* host_ = nullptr;
  engine::GameObject* hud_ = nullptr;
};

TEST_F(PiggyBankViewTest, BuyBelowTheMinimumShowsTheTooltipForThreeSecondsFromTheLastTapAndBuysNothing) {
  PiggyBankMaster::set_TotalGemsCollectedInPiggyBank(40);
  GameManagerWallet::set_TG(5);
  Offers().ShowPiggyBankAutoPopUp();
  ASSERT_TRUE(Offers().IsPiggyBankPopUpShown());
  View().BuyPiggyBank();
  EXPECT_TRUE(Shown(View().piggyBankTooltip));
  Seconds(2);
  View().BuyPiggyBank();
  Seconds(2.5f);
  EXPECT_TRUE(Shown(View().piggyBankTooltip)) << "the second tap starts the three seconds again";
  Seconds(1);
  EXPECT_FALSE(Shown(View().piggyBankTooltip));
  EXPECT_EQ(PiggyBankMaster::TotalGemsCollectedInPiggyBank(), 40);
  EXPECT_EQ(GameManagerWallet::TG(), 5);
  EXPECT_TRUE(store.granted().empty());

  // The popup's values: 75 of 150 fills half the bar, the marker at the minimum.
  PiggyBankMaster::set_TotalGemsCollectedInPiggyBank(75);
  Offers().ShowPiggyBankAutoPopUp();
  EXPECT_FLOAT_EQ(View().progressBar.get()->fillAmount(), 0.5f);
  EXPECT_EQ(View().progressText.get()->text(), "75/150");
  EXPECT_EQ(View().valuesForProgessBar[1].get()->text(), "50");
  EXPECT_EQ(View().valuesForProgessBar[2].get()->text(), "150");
  const float w = View().progressBar.get()->rectTransform()->sizeDelta().x;
  EXPECT_FLOAT_EQ(View().piggyBankMinvalueTip.get()->anchoredPosition().x, -w / 6);
  EXPECT_EQ(View().piggyBankIAPPriceText.get()->text(), "$2.99") << "no store price yet: the tier's text";
  Offers().ClosePiggyBankPopUp();
  EXPECT_FALSE(Offers().IsPiggyBankPopUpShown());
  EXPECT_FALSE(Shown(View().piggyBankTooltip));
}

TEST_F(PiggyBankViewTest, AFullBanksCountdownRunsOnTheServerClockAndItsEndDropsTheFullLookOnly) {
  PiggyBankMaster::set_TotalGemsCollectedInPiggyBank(150);
  PiggyBankMaster::set_PiggyBankTimerDateSetted(true);
  PiggyBankMaster::set_piggyBankTimerStartTime(engine::DateTime(2027, 3, 11, 10, 30, 0).ToString());
  Offers().OnStartCustom(true, false);
  Offers().ShowPiggyBankAutoPopUp();
  Seconds(1.5f);
  EXPECT_TRUE(On(View().timerObject));
  EXPECT_TRUE(Shown(View().timerObjectInPopUP));
  EXPECT_EQ(View().timerText.get()->text(), "22h:29m");
  EXPECT_EQ(View().timerTextInPopUp.get()->text(), "22h:29m");

  // Past the day: no countdown, no full look, still buyable.
  clocks.SetSession(engine::DateTime(2027, 3, 12, 10, 31, 0));
  Seconds(1.5f);
  EXPECT_FALSE(On(View().timerObject));
  EXPECT_FALSE(Shown(View().timerObjectInPopUP));
  EXPECT_TRUE(View().piggyBankTimerEnded);
  EXPECT_TRUE(On(View().exclamationObject));
  EXPECT_EQ(PiggyBankMaster::TotalGemsCollectedInPiggyBank(), 150);
}

TEST_F(PiggyBankViewTest, ABoughtBankClosesThePopupASecondAfterItsPayout) {
  ASSERT_TRUE(store.Start());
  PiggyBankMaster::set_TotalGemsCollectedInPiggyBank(80);
  Offers().ShowPiggyBankAutoPopUp();
  ASSERT_TRUE(Offers().IsPiggyBankPopUpShown());
  EXPECT_FALSE(PiggyBankMaster::Run().IsPayerPiggyBankActive);
  const offer_kit::Purchase p = store.Buy(kSku);
  ASSERT_TRUE(p.granted) << p.failure;
  EXPECT_EQ(PiggyBankMaster::TotalGemsCollectedInPiggyBank(), 0);
  // Still open for its second: the purchase made the player a payer.
  ASSERT_TRUE(Offers().IsPiggyBankPopUpShown());
  EXPECT_TRUE(PiggyBankMaster::Run().IsPayerPiggyBankActive);
  Seconds(1.5f);
  EXPECT_FALSE(Offers().IsPiggyBankPopUpShown());
  EXPECT_EQ(View().counterText.get()->text(), "0/50");
}

// The bank's popup is the popup queue's: once the bank is unlocked its entry
// is listed and queued for the city map reached from a result, the queue's
// turn at its head opens it, and the queue counts it open until it closes, whether it
// came by the queue or from the icon.
TEST_F(PiggyBankViewTest, TheUnlockedBanksPopupTakesItsTurnInThePopupQueueAndHoldsIt) {
  PopUpManager* queue = engine::GameObject::Create("PopUpManager")->AddComponent<PopUpManager>();
  ASSERT_TRUE(store.Start());
  PiggyBankMaster::set_TotalGemsCollectedInPiggyBank(80);
  PopUpManager::set_CurrentState(PopupState::LevelResult);
  PopUpManager::set_CurrentState(PopupState::CitySelection);
  Offers().OnStartCustom(true, false);
  EXPECT_TRUE(PopUpManager::IsEnabledForUser(PopupItemList::PiggyBank));
  const auto entryOf = [](const std::vector<engine::Ref<PopUp>>& list) -> PopUp* {
    for (const engine::Ref<PopUp>& e : list)
      if (e && e->popUpName == PopupItemList::PiggyBank) return e.get();
    return nullptr;
  };
  PopUp* entry = entryOf(queue->popUpList);
  ASSERT_NE(entry, nullptr) << "the bank's popup has no entry in the queue";
  EXPECT_EQ(entry->gameObject(), View().piggyBankMainPopUp.get());
  Offers().OnStartCustom(true, false);
  EXPECT_EQ(std::count_if(queue->popUpList.begin(), queue->popUpList.end(),
                          [entry](const engine::Ref<PopUp>& e) { return e.get() == entry; }),
            1)
      << "listed once";
  ASSERT_EQ(entryOf(queue->autoPopupList), entry) << "not queued on the city map from a result";

  // The head's turn (the queue gives it once the screen host shows a free screen).
  entry->AutoPopUpShow(PopupItemList::PiggyBank);
  Seconds(0.5f);
  ASSERT_TRUE(Offers().IsPiggyBankPopUpShown()) << "the queue's turn did not open the bank";
  EXPECT_TRUE(queue->isAnyPopupActive);
  EXPECT_EQ(entryOf(queue->autoPopupList), nullptr) << "the turn taken, the entry leaves the queue";
  View().ClosePiggyBankPopUp();
  EXPECT_FALSE(queue->isAnyPopupActive);

  // From the icon: the same entry, counted open while shown.
  View().OpenPiggyBankPopUp();
  EXPECT_TRUE(Offers().IsPiggyBankPopUpShown());
  EXPECT_TRUE(queue->isAnyPopupActive);
  View().ClosePiggyBankPopUp();
  EXPECT_FALSE(queue->isAnyPopupActive);
}

// The festival's scenes hide their HUD bar; the bank's popup there asks the
// festival to show the balances while it is open, and only there.
TEST_F(PiggyBankViewTest, InTheFestivalsScenesThePopupAsksForTheHudBarWhileItIsOpen) {
  struct HudAsks : contracts::Festival {
    engine::Event<bool> hud;
    engine::Event<bool>* triggerHUD() override { return &hud; }
  };
  auto festival = std::make_shared<HudAsks>();
  engine().SetStandIn<contracts::Festival>(festival);
  std::vector<bool> asks;
  festival->hud.Add([&asks](bool shown) { asks.push_back(shown); });
  PiggyBankMaster::set_TotalGemsCollectedInPiggyBank(80);

  Global::cityID = 3;
  View().OpenPiggyBankPopUp();
  View().ClosePiggyBankPopUp();
  EXPECT_TRUE(asks.empty()) << "a city street has its HUD";

  Global::cityID = contracts::kFestivalStreet;
  View().OpenPiggyBankPopUp();
  ASSERT_TRUE(Offers().IsPiggyBankPopUpShown());
  View().ClosePiggyBankPopUp();
  View().ClosePiggyBankPopUp();
  EXPECT_EQ(asks, (std::vector<bool>{true, false})) << "a second close of a closed popup asks nothing";
}

}  // namespace
