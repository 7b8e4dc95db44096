// The store's purchase sheet answered as a player does, through the whole
// purchase chain against the local back end: what the player is told after
// Buy, Cancel and Fail (and never, after an answer, that the store has not
// answered), and the Brazil street's early unlock, which opens the street
// once for its first purchase and pays nothing twice for the same one.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/mainmenu/MainMenuState.h"
#include "contracts/CityMapLive.h"
#include "contracts/Store.h"
#include "core/signals/SignalManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "services/offers/kit/OfferTestKit.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/purchasing/BillingSystem.h"
#include "services/store/purchasing/Purchaser.h"
#include "state/global/Global.h"

namespace {

using store::InAppPurchaseScript;
using store::Purchaser;

constexpr const char* kPack = "starter_coin_pack1";
constexpr const char* kStreetNonPayer = "location_purchase_non_payer";
constexpr const char* kStreetPayer = "location_purchase_payer";
constexpr size_t kBrazil = 18;

constexpr const char* kStillWaiting = "The store has not answered yet";
constexpr const char* kDidNotGoThrough = "The purchase did not go through.";

// The city map's side of the early unlock as the map does it: the street
// opens only when the store holds a validated purchase of a street product.
struct ValidatingCityMap : contracts::CityMapLive {
  int unlocks = 0;
  void PurchaseSuccesfullUnlockBrazilStreet() override {
    contracts::Store& store = contracts::Get<contracts::Store>();
    if (!store.HasValidatedPurchase(kStreetPayer) && !store.HasValidatedPurchase(kStreetNonPayer)) return;
    ++unlocks;
    Global::citiesUnlocked[kBrazil] = true;
  }
};

using SignalHub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

class SheetAnswersTest : public offer_kit::OfferKitTest {
 protected:
  SheetAnswersTest()
      : OfferKitTest(
            "sheet-answers",
            {{kPack, "Coin Pack", 990000}, {kStreetNonPayer, "Street", 1990000}, {kStreetPayer, "Street", 1990000}}) {}

  void SetUp() override {
    OfferKitTest::SetUp();
    {
      engine::ConstructionScope scope;
      menu = engine::GameObject::Create("MainMenu")->AddComponent<MainMenuState>();
      engine::GameObject* parent = engine::GameObject::Create("NotificationParent");
      menu->notificationPopUp = engine::GameObject::Create("NotificationPopUp", parent->transform());
      menu->notificationText = engine::GameObject::Create("NotificationText", menu->notificationPopUp->transform())
                                   ->AddComponent<engine::ui::Text>();
      menu->notificationPopUp->SetActive(false);
    }
    cityMap = std::make_shared<ValidatingCityMap>();
    engine().SetService<contracts::CityMapLive>(cityMap);
    if (Global::citiesUnlocked.size() <= kBrazil) Global::citiesUnlocked.resize(kBrazil + 1, false);
    Global::citiesUnlocked[kBrazil] = false;
    SignalHub::Me().SubscribeSignal<store::OnPurchaseSuccessSignal>(this, &SheetAnswersTest::OnDelivered);
    controller = InAppPurchaseScript::Instance();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(store.Start());
  }
  void BeforeEngineStops() override {
    SignalHub::Me().UnsubscribeSignal<store::OnPurchaseSuccessSignal>(this, &SheetAnswersTest::OnDelivered);
    OfferKitTest::BeforeEngineStops();
  }
  void ResetStatics() override {
    OfferKitTest::ResetStatics();
    MainMenuState::ResetForTests();
  }

  void OnDelivered(const store::OnPurchaseSuccessSignal& signal) { delivered.push_back(signal); }

  std::string Message() const {
    return menu->notificationPopUp->activeSelf() ? menu->notificationText->text() : std::string();
  }
  bool LoadingShown() const {
    engine::GameObject* cover = controller->loadingScreen();
    return cover && cover->activeSelf();
  }
  // Frames of 1/10 s on the engine's clock.
  void Seconds(float s) { Step(static_cast<int>(s * 10.0f + 0.5f), 0.1f); }

  // Started from an entry point of the store, answered on the sheet.
  offer_kit::Purchase Answer(const std::string& sku, platform::store::SheetAnswer answer) {
    EXPECT_TRUE(store.AwaitSheet()) << "no purchase sheet for " << sku;
    return store.Answer(sku, answer);
  }

  MainMenuState* menu = nullptr;
  InAppPurchaseScript* controller = nullptr;
  std::shared_ptr<ValidatingCityMap> cityMap;
  std::vector<store::OnPurchaseSuccessSignal> delivered;
};

TEST_F(SheetAnswersTest, EachAnswerOnTheSheetEndsThePurchaseWithItsOwnWord) {
  struct Case {
    const char* name;
    platform::store::SheetAnswer answer;
    bool granted;
    std::string failure;
    std::string message;
  };
  const Case cases[] = {
      {"buy", platform::store::SheetAnswer::Buy, true, "", ""},
      {"cancel", platform::store::SheetAnswer::Cancel, false, "UserCancelled", ""},
      {"fail", platform::store::SheetAnswer::Fail, false, "PaymentDeclined", kDidNotGoThrough},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    menu->notificationPopUp->SetActive(false);
    controller->pendingIapPurchaseSource = "others";
    controller->PurchaseItem(kPack);
    EXPECT_TRUE(LoadingShown());
    const offer_kit::Purchase p = Answer(kPack, c.answer);
    EXPECT_EQ(p.granted, c.granted) << p.failure;
    EXPECT_EQ(p.failure, c.failure);
    EXPECT_FALSE(LoadingShown());
    EXPECT_FALSE(controller->isOperationTimerStart);
    EXPECT_EQ(Message(), c.message);
    // Well past the store's no-answer guard: an answered purchase is not
    // reported as one the store never answered.
    Seconds(35);
    EXPECT_EQ(Message().find(kStillWaiting), std::string::npos) << Message();
    EXPECT_EQ(Message(), c.message);
    EXPECT_FALSE(LoadingShown());
  }
}

TEST_F(SheetAnswersTest, TheFirstEarlyUnlockOpensTheBrazilStreetOnceAndItsRedeliveryPaysNothing) {
  const int purchasesBefore = Global::noOfPurchasesDone();
  controller->PurchaseBrazilStreet();
  const offer_kit::Purchase p = Answer(kStreetNonPayer, platform::store::SheetAnswer::Buy);
  ASSERT_TRUE(p.granted) << p.failure;
  EXPECT_TRUE(Global::citiesUnlocked[kBrazil]);
  EXPECT_EQ(cityMap->unlocks, 1);
  EXPECT_FALSE(Global::earlyUnlockBrazilStreet);
  EXPECT_EQ(Global::noOfPurchasesDone(), purchasesBefore + 1);
  EXPECT_EQ(offer_kit::StoreDriver::GrantedTransactions(), std::vector<std::string>{p.transactionId});
  EXPECT_EQ(Message(), "");

  // The store delivers the same transaction again (its confirmation lost),
  // while another early unlock is under way: nothing opens or counts twice.
  ASSERT_EQ(delivered.size(), 1u);
  Global::earlyUnlockBrazilStreet = true;
  SignalHub::Me().Fire(delivered[0]);
  store.Settle();
  EXPECT_EQ(cityMap->unlocks, 1);
  EXPECT_EQ(Global::noOfPurchasesDone(), purchasesBefore + 1);
  EXPECT_EQ(offer_kit::StoreDriver::GrantedTransactions(), std::vector<std::string>{p.transactionId});
  Global::earlyUnlockBrazilStreet = false;
}

TEST_F(SheetAnswersTest, AnEarlyUnlockThatOpensNoStreetIsLeftWithTheStore) {
  // Opened meanwhile with coins: the purchase would buy nothing.
  Global::citiesUnlocked[kBrazil] = true;
  const int purchasesBefore = Global::noOfPurchasesDone();
  controller->PurchaseBrazilStreet();
  const offer_kit::Purchase p = Answer(kStreetNonPayer, platform::store::SheetAnswer::Buy);
  EXPECT_FALSE(p.granted);
  EXPECT_EQ(p.failure, "ProductUnavailable");
  EXPECT_TRUE(offer_kit::StoreDriver::GrantedTransactions().empty());
  EXPECT_EQ(Global::noOfPurchasesDone(), purchasesBefore);
  EXPECT_FALSE(Global::earlyUnlockBrazilStreet);
  EXPECT_EQ(Message(), kDidNotGoThrough);
}

}  // namespace
