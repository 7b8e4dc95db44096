// The street purchase with real money: when the price button shows, which
// product it buys and which price it names, and what each answer does to the
// street and to the purchase cover.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Store.h"
#include "core/registry/DependencyResolver.h"
#include "core/signals/SignalManager.h"
#include "engine/json/JsonRecord.h"
#include "engine/system/Application.h"
#include "engine/ui/Text.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/purchasing/BillingSystem.h"
#include "services/store/street/IAPStreetData.h"
#include "services/store/street/StreetPurchase.h"
#include "state/global/Global.h"
#include "ui/rewards/RewardsTestSupport.h"

namespace {

using namespace store::street;
using store::InAppPurchaseScript;
using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

// A text that does not parse fails the test but still yields the default record, so the caller can
// carry on without reading an empty optional.
IAPStreetData Record(const std::string& json) {
  std::optional<IAPStreetData> data = engine::FromJson<IAPStreetData>(json);
  EXPECT_TRUE(data) << json;
  return data.value_or(IAPStreetData{});
}

TEST(StreetPurchaseRecord, ThePriceButtonShowsWhenSwitchedOnForAPlayerOfTheLevelOnALockedStreet) {
  const IAPStreetData on = Record(R"({"killSwitch":false,"unlockXP":3})");
  struct Case {
    const char* what;
    IAPStreetData data;
    int level;
    bool unlocked;
    bool shown;
  };
  // The level limit is inclusive: with unlockXP 3, level 2 is refused and level 3 accepted. The
  // default record is tried at level 30 on a locked street, so its kill switch is what keeps the
  // button away.
  const std::vector<Case> cases = {
      {"the default record", IAPStreetData{}, 30, false, false},
      {"a player below the level", on, 2, false, false},
      {"a player of the level, locked street", on, 3, false, true},
      {"a player above the level, locked street", on, 9, false, true},
      {"an unlocked street", on, 3, true, false},
  };
  for (const Case& c : cases) EXPECT_EQ(ShowsPriceButton(c.data, c.level, c.unlocked), c.shown) << c.what;
  EXPECT_TRUE(IAPStreetData{}.killSwitch) << "the street purchase is off by default";
}

TEST(StreetPurchaseRecord, AStreetWithoutAProductOfItsOwnBuysAndPricesTheOneForEveryStreet) {
  // Street 5 has a blank product but a price of its own, which shows that the two fall back
  // separately: it buys street_all yet names $1.99. Street 7 has no entry and takes both general
  // values.
  const IAPStreetData data = Record(R"({"killSwitch":false,"purchaseSkuId":"street_all","usdStreetPrice":"2.99",
      "IAPStreetPurchase":[{"cityId":5,"citySkuId":"   ","cityUsdPrice":"1.99"},
                           {"cityId":6,"citySkuId":"street_six","cityUsdPrice":"3.99"}]})");
  // An empty string is how the lookup says that the store has no price for a product, and it sends
  // the choice to the dollar price in the record.
  auto unknown = [](const std::string&) { return std::string(); };
  auto known = [](const std::string& sku) { return sku == "street_six" ? std::string("3,49 €") : std::string(); };
  struct Case {
    const char* what;
    IAPStreetData data;
    int street;
    std::string sku;
    std::string price;  // no store price
  };
  // In the last case neither a product nor a price is set, so the id is empty and the price is a
  // bare dollar sign.
  const std::vector<Case> cases = {
      {"an entry whose product is blank", data, 5, "street_all", "$1.99"},
      {"an entry with its own product", data, 6, "street_six", "$3.99"},
      {"no entry", data, 7, "street_all", "$2.99"},
      {"no product anywhere", Record(R"({"killSwitch":false})"), 7, "", "$"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseSkuId(c.data, c.street), c.sku) << c.what;
    EXPECT_EQ(UsdOrLocalizedPrice(c.data, c.street, unknown), c.price) << c.what;
  }
  // The store's text replaces the record's $3.99 and is passed on unchanged, with its own comma
  // and currency sign.
  EXPECT_EQ(UsdOrLocalizedPrice(data, 6, known), "3,49 €") << "the store's price when it knows one";
}

// One call to the facade's buyConsumable. The defaulted comparison lets a test compare whole lists
// of purchases.
struct Bought {
  std::string sku, source;
  bool operator==(const Bought&) const = default;
};

// Runs the real purchaser and controller over a facade of lambdas, so that purchases, store starts
// and unlocks are only recorded. The tests tap with OnIAPButtonPressed and then fire the store's
// answer through the signal hub.
class StreetPurchaseTest : public rewards_test::RewardsTest {
 protected:
  void SetUp() override {
    RewardsTest::SetUp();
    ::DependencyResolver::ResetForTests();
    // The purchaser is a singleton, so its pending product and callbacks would otherwise last from
    // one test into the next.
    IAPStreetPurchaser::ResetForTests();
    InAppPurchaseScript::InstallForRun(engine());
    InAppPurchaseScript::InstallEntryForRun(engine());
    controller = InAppPurchaseScript::Instance();
    ASSERT_NE(controller, nullptr);
    // Reads the member at the time of the call, so a test can change ready between taps without
    // setting the facade up again.
    controller->facade.isInitialized = [this] { return ready; };
    controller->facade.initializePurchasing = [this] { ++starts; };
    controller->facade.buyConsumable = [this](const std::string& sku, const std::string& source) {
      bought.push_back({sku, source});
    };
    {
      engine::ConstructionScope scope;
      engine::GameObject* parent = engine::GameObject::Create("NotificationParent");
      menu->notificationPopUp = engine::GameObject::Create("NotificationPopUp", parent->transform());
      menu->notificationText = engine::GameObject::Create("NotificationText", menu->notificationPopUp->transform())
                                   ->AddComponent<engine::ui::Text>();
      menu->notificationPopUp->SetActive(false);
    }
    // The taps need a connection to get as far as the purchase; the offline test takes it away
    // again.
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // Has to come before UseRecord, which resolves this handler to deliver the JSON.
    store::street::IAPStreetDataHandler::Register();
    // Street 5 has its own product, street_five. Other streets, such as the 7 used below, fall
    // back to street_all.
    UseRecord(R"({"killSwitch":false,"purchaseSkuId":"street_all","usdStreetPrice":"2.99",
        "IAPStreetPurchase":[{"cityId":5,"citySkuId":"street_five"}]})");
    // Connects the purchaser to the success and failure signals; the tests fire their answers
    // straight into the hub.
    purchaser().RegisterListeners();
    purchaser().unlockStreet = [this](int street) { unlocked.push_back(street); };
  }
  void TearDown() override {
    // Drops the purchaser's state first, as its unlockStreet callback points into this fixture.
    IAPStreetPurchaser::ResetForTests();
    ::DependencyResolver::ResetForTests();
    RewardsTest::TearDown();
  }
  static IAPStreetPurchaser& purchaser() { return IAPStreetPurchaser::Instance(); }
  static void UseRecord(const std::string& json) {
    store::street::IAPStreetDataHandler::Resolve()->ReceiveRemoteData(json);
  }
  // The cover may not have been created yet, and that counts as not covered.
  bool Covered() const {
    engine::GameObject* cover = controller->loadingScreen();
    return cover && cover->activeSelf();
  }

 public:
  // Runs in frames of 0.1 s, and the added 0.5 rounds to the nearest frame count instead of
  // cutting it off: 31 s gives 310 frames. It is public because the case table's lambdas call it
  // through a StreetPurchaseTest reference, which protected access would not allow.
  void Seconds(float s) { Step(static_cast<int>(s * 10.0f + 0.5f), 0.1f); }

 protected:
  InAppPurchaseScript* controller = nullptr;
  bool ready = true;
  int starts = 0;
  std::vector<Bought> bought;
  std::vector<int> unlocked;
};

TEST_F(StreetPurchaseTest, OnlyTheAnswerForThePendingProductUnlocksTheStreetAndOnlyOnce) {
  purchaser().OnIAPButtonPressed(5);
  EXPECT_EQ(bought, (std::vector<Bought>{{"street_five", "others"}}));
  EXPECT_TRUE(Covered());
  EXPECT_TRUE(PaysFor("street_five"));
  EXPECT_FALSE(PaysFor("street_all"));

  // Street 5 is waiting for street_five, so a success for the general product must leave both the
  // street and the cover as they are.
  Hub::Me().Fire(contracts::IapSuccessfulSignal{"street_all"});
  EXPECT_TRUE(unlocked.empty()) << "another product's answer";
  EXPECT_TRUE(Covered());

  Hub::Me().Fire(contracts::IapSuccessfulSignal{"street_five"});
  EXPECT_EQ(unlocked, std::vector<int>{5});
  EXPECT_EQ(Global::IAPStreetPurchase, std::optional<std::string>("street_five"));
  EXPECT_FALSE(Covered());
  // The empty id marks that no purchase is pending, and so the same answer fired again finds
  // nothing to unlock.
  EXPECT_TRUE(purchaser().skuId.empty());
  Hub::Me().Fire(contracts::IapSuccessfulSignal{"street_five"});
  EXPECT_EQ(unlocked, std::vector<int>{5}) << "a repeated answer";
  EXPECT_FALSE(PaysFor("street_five")) << "nothing under way is paid";
}

// Every outcome of a tap ends the purchase cover; only a success unlocks.
TEST_F(StreetPurchaseTest, EveryOutcomeOfATapEndsTheCover) {
  struct Case {
    const char* what;
    const char* record;  // null: the fixture's
    bool ready;
    std::function<void(StreetPurchaseTest&)> answer;
    bool unlocks;
  };
  // The taps are on street 7, which has no entry, so the answers name street_all. The timeout case
  // waits 31 s to get past the limit of 30. The last case has no answer at all, so the tap itself
  // must end the cover.
  const std::vector<Case> cases = {
      {"bought", nullptr, true,
       [](StreetPurchaseTest&) { Hub::Me().Fire(contracts::IapSuccessfulSignal{"street_all"}); }, true},
      {"failed", nullptr, true,
       [](StreetPurchaseTest&) {
         Hub::Me().Fire(store::IapFailSignal{"street_all", "UserCancelled"});
       },
       false},
      {"the store did not start", nullptr, false,
       [](StreetPurchaseTest&) {
         Hub::Me().Fire(store::IapFailSignal{"street_all", ""});
       },
       false},
      {"no answer in 30 s", nullptr, true, [](StreetPurchaseTest& t) { t.Seconds(31); }, false},
      {"no product to buy", R"({"killSwitch":false})", true, [](StreetPurchaseTest&) {}, false},
  };
  for (const Case& c : cases) {
    // A record stays in force for the cases after it, so the one case that replaces the fixture's
    // record comes last.
    if (c.record) UseRecord(c.record);
    ready = c.ready;
    unlocked.clear();
    bought.clear();
    purchaser().OnIAPButtonPressed(7);
    c.answer(*this);
    EXPECT_FALSE(Covered()) << c.what;
    EXPECT_FALSE(controller->isOperationTimerStart) << c.what;
    EXPECT_EQ(!unlocked.empty(), c.unlocks) << c.what;
    // Clears the pending product by hand, so that no case starts with the one before it still
    // waiting.
    purchaser().skuId.clear();
  }
  // The list is emptied at the start of each case, so this speaks of the last one only. The starts
  // counter is never reset and covers all five taps, of which one found the store not started.
  EXPECT_TRUE(bought.empty()) << "no product: nothing bought";
  EXPECT_EQ(starts, 1) << "the store not started is started for the tap";
}

TEST_F(StreetPurchaseTest, OfflineTheTapTellsThePlayerAndBuysNothing) {
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  purchaser().OnIAPButtonPressed(5);
  EXPECT_TRUE(bought.empty());
  EXPECT_FALSE(Covered());
  // With no product left pending, a success that arrives later has no street to unlock.
  EXPECT_TRUE(purchaser().skuId.empty());
}

TEST_F(StreetPurchaseTest, TheRecordsProductsAreDeclaredOnceEach) {
  // Street 6 has a blank product and street 7 repeats the general one, so both are left out. The
  // general product comes first, then the promotional one, then the streets' own.
  UseRecord(R"({"purchaseSkuId":"street_all","promotionalSkuId":"street_promo",
      "IAPStreetPurchase":[{"cityId":5,"citySkuId":"street_five"},{"cityId":6,"citySkuId":" "},
                           {"cityId":7,"citySkuId":"street_all"}]})");
  EXPECT_EQ(ProductIds(), (std::vector<std::string>{"street_all", "street_promo", "street_five"}));
  UseRecord("");
  EXPECT_TRUE(ProductIds().empty()) << "an empty text gives the default record";
  // The default has the kill switch on, so an empty text also turns the street purchase off.
  EXPECT_TRUE(store::street::IAPStreetDataHandler::Resolve()->Data().killSwitch);
}

}  // namespace
