// The pack slots: what a slot shows of its pack (price, struck-out price,
// rewards, pictures and badges), which packs a slot keeps after a grant's
// update by the player's payer type, and a buy tap that only starts the
// purchase road.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "contracts/Rewards.h"
#include "core/registry/DependencyResolver.h"
#include "core/signals/SignalManager.h"
#include "engine/core/GameObject.h"
#include "engine/system/Application.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "services/store/catalogue/IAPDataServices.h"
#include "services/store/catalogue/IAPDependency.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/purchasing/BillingSystem.h"
#include "services/store/slots/PackSlots.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "ui/rewards/RewardsTestSupport.h"

namespace {

using contracts::RewardDataType;
using contracts::RewardsData;
using contracts::TypeOfPayer;
using store::InAppPurchaseScript;
using store::catalogue::BundleData;
using store::catalogue::ComboBundleData;
using store::catalogue::SpecialBundleData;
using store::slots::IAPComboSlotData;
using store::slots::IAPSlotData;
using store::slots::IAPSpecialComboSlotData;

// In-memory reward service. A lookup copies the row stored under the id, and an id without a row
// gives an empty list instead of a failure; the "unknown" offer further down relies on that.
struct TableRewards : contracts::Rewards {
  std::map<std::string, std::vector<RewardsData>> table;
  std::vector<RewardsData> GetRewardData(const std::string& id) override {
    // Uses find, not operator[], so asking for an unknown id does not add an empty row to the
    // table.
    auto found = table.find(id);
    return found == table.end() ? std::vector<RewardsData>{} : found->second;
  }
};

RewardsData Reward(RewardDataType type, int value) {
  RewardsData r;
  r.rewardType = type;
  r.rewardValue = value;
  return r;
}

// One call of the purchase facade as the fixture records it. The defaulted equality lets a test
// compare the whole list of purchases at once, which checks the count, the product and the source
// together.
struct Bought {
  std::string sku, source;
  bool operator==(const Bought&) const = default;
};

class PackSlotsTest : public rewards_test::RewardsTest {
 protected:
  // Order matters here: the resolver is emptied first, then the reward service is registered, then
  // the purchase script is installed and its facade and the slots' price source are replaced.
  // Tests fill slots only after all of this.
  void SetUp() override {
    RewardsTest::SetUp();
    ::DependencyResolver::ResetForTests();
    rewardTable = std::make_shared<TableRewards>();
    // The fixture keeps its own pointer to the registered table, and rows are looked up at each
    // call, so a test can add rows after SetUp and slots filled later will see them.
    engine().SetService<contracts::Rewards>(rewardTable);
    rewardTable->table["coins_100"] = {Reward(RewardDataType::Coins, 100)};
    // Three rewards for slots that have two reward labels, listed with coins first, so the tests
    // can see both what happens to the surplus and whether a slot reorders its rewards.
    rewardTable->table["gems_coins"] = {Reward(RewardDataType::Coins, 900), Reward(RewardDataType::Gems, 300),
                                        Reward(RewardDataType::NoBurn, 2)};
    rewardTable->table["booster_first"] = {Reward(RewardDataType::NoBurn, 1), Reward(RewardDataType::Gems, 5)};
    InAppPurchaseScript::InstallForRun(engine());
    InAppPurchaseScript::InstallEntryForRun(engine());
    controller = InAppPurchaseScript::Instance();
    // A fatal assertion, because the lines below dereference the controller. GoogleTest does not
    // run the test body when SetUp fails this way.
    ASSERT_NE(controller, nullptr);
    {
      engine::ConstructionScope scope;
      engine::GameObject* parent = engine::GameObject::Create("NotificationParent");
      menu->notificationPopUp = engine::GameObject::Create("NotificationPopUp", parent->transform());
      menu->notificationText = engine::GameObject::Create("NotificationText", menu->notificationPopUp->transform())
                                   ->AddComponent<engine::ui::Text>();
      menu->notificationPopUp->SetActive(false);
    }
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // The facade's calls are replaced, so a buy tap ends in the bought list and no billing service
    // is reached. This readiness belongs to the controller and stays true; storeReady below is
    // separate and steers only the prices that slots read.
    controller->facade.isInitialized = [] { return true; };
    controller->facade.initializePurchasing = [] {};
    controller->facade.buyConsumable = [this](const std::string& sku, const std::string& source) {
      bought.push_back({sku, source});
    };
    // Replaces the shared price source with three callbacks in this order: is the store ready, its
    // price text, its numeric price. They read the fixture's fields at call time, so a test can
    // change a price after a slot is shown. For a product not set by the test, operator[] yields
    // an empty text or 0, which is how "the store does not know it" is expressed.
    store::slots::slotPrices() = {[this] { return storeReady; },
                                  [this](const std::string& sku) { return storeTexts[sku]; },
                                  [this](const std::string& sku) { return storeValues[sku]; }};
  }
  // The price source outlives a test while the callbacks from SetUp point at this fixture, so it
  // must be put back before the fixture is destroyed. The base class is torn down last, the
  // reverse of SetUp.
  void TearDown() override {
    store::slots::slotPrices() = store::slots::PurchaserPrices();
    ::DependencyResolver::ResetForTests();
    RewardsTest::TearDown();
  }

  // The default text "old" is a marker: a label that still reads "old" after a fill was not
  // written by the slot.
  engine::ui::Text* NewLabel(engine::GameObject* parent, const std::string& text = "old") {
    auto* t = engine::GameObject::Create("Label", parent->transform())->AddComponent<engine::ui::Text>();
    t->set_text(text);
    return t;
  }
  // Parts start hidden unless asked otherwise. A test starts a part in the state opposite to the
  // one the slot must bring about, so a slot that does nothing is noticed.
  engine::GameObject* NewObject(engine::GameObject* parent, bool active = false) {
    engine::GameObject* go = engine::GameObject::Create("Part", parent->transform());
    go->SetActive(active);
    return go;
  }
  // The object's name matters: filling a slot appends an underscore and the product id to it,
  // which the buy test checks.
  engine::ui::Button* NewButton(engine::GameObject* parent) {
    return engine::GameObject::Create("StoreBuy", parent->transform())->AddComponent<engine::ui::Button>();
  }

  // Slots as a section holds them: built hidden, then shown and filled.
  IAPSlotData* PackSlot(int rewardLabels = 2, int pictures = 5) {
    engine::ConstructionScope scope;
    engine::GameObject* go = engine::GameObject::Create("IAPSlot");
    // The object is made inactive before the component is added, and it is activated in Shown only
    // after the parts are wired, so activation meets a complete slot.
    go->SetActive(false);
    auto* s = go->AddComponent<IAPSlotData>();
    s->priceTxt = NewLabel(go);
    s->strikeOutPriceTxt = NewLabel(go);
    s->extraPercentTxt = NewLabel(go);
    s->extraPercentObj = NewObject(go);
    s->popularTagObj = NewObject(go);
    for (int i = 0; i < rewardLabels; ++i) s->rewardTxt.emplace_back(NewLabel(go));
    // Pictures start visible, so the picture test also proves that the slot hides the ones it does
    // not choose.
    for (int i = 0; i < pictures; ++i) s->bundleIcons.emplace_back(NewObject(go, true));
    s->buyBtn = NewButton(go);
    return s;
  }
  // Each of the two reward lines has a current and a before-bonus amount. In both badge lists
  // index 0 is the X2 badge and index 1 the X3 badge, an order the badge test depends on.
  IAPComboSlotData* ComboSlot() {
    engine::ConstructionScope scope;
    engine::GameObject* go = engine::GameObject::Create("IAPComboSlot");
    go->SetActive(false);
    auto* s = go->AddComponent<IAPComboSlotData>();
    s->priceTxt = NewLabel(go);
    s->strikeOutPriceTxt = NewLabel(go);
    for (int i = 0; i < 2; ++i) {
      s->rewardTxt.emplace_back(NewLabel(go));
      s->originalRewardTxt.emplace_back(NewLabel(go));
      s->packGemsValue.emplace_back(NewObject(go));
      s->packCoinsValue.emplace_back(NewObject(go));
    }
    s->popularTagObj = NewObject(go);
    s->buyBtn = NewButton(go);
    return s;
  }
  // The badge count is adjustable because an offer's index is checked against the badges present.
  // The coin and gem looks start visible, so an offer with neither look has to hide both.
  IAPSpecialComboSlotData* SpecialSlot(int badges = 3) {
    engine::ConstructionScope scope;
    engine::GameObject* go = engine::GameObject::Create("IAPSpecialComboSlot");
    go->SetActive(false);
    auto* s = go->AddComponent<IAPSpecialComboSlotData>();
    s->priceTxt = NewLabel(go);
    s->strikeOutPriceTxt = NewLabel(go);
    s->timerTxt = NewLabel(go);
    s->SlotObj = NewObject(go, true);
    for (int i = 0; i < 2; ++i) s->rewardTxt.emplace_back(NewLabel(go));
    for (int i = 0; i < badges; ++i) s->packValue.emplace_back(NewObject(go));
    s->coinObj.emplace_back(NewObject(go, true));
    s->gemsObj.emplace_back(NewObject(go, true));
    s->buyBtn = NewButton(go);
    return s;
  }
  // Activates the slot first and fills it second, then returns the same slot so that a test can
  // read it in one expression. Works for the three slot kinds because each has an InitSkuId taking
  // its own pack type and a source.
  template <class Slot, class Pack>
  Slot* Shown(Slot* slot, const Pack& pack, const std::string& source = "main_store") {
    slot->gameObject()->SetActive(true);
    slot->InitSkuId(pack, source);
    return slot;
  }

  // A plain pack open to both payer types. The struck-out percent, extra percent and popular tag
  // keep the defaults of BundleData, and tests set just the fields they examine.
  static BundleData Pack(const std::string& sku, float price, const std::string& rewardId = "coins_100") {
    BundleData p;
    p.packType = "CoinsPack";
    p.skuId = sku;
    p.rewardId = rewardId;
    p.defaultPrice = price;
    p.accessibleTo = "Both";
    p.iconType = "IconType_1";
    return p;
  }
  // The special-slot counterpart of Pack. Its default reward row has three entries and opens with
  // coins, so an offer made without a reward id takes the coin look.
  static SpecialBundleData Offer(const std::string& sku, float price, const std::string& rewardId = "gems_coins") {
    SpecialBundleData p;
    p.packType = "Pack_1";
    p.skuId = sku;
    p.rewardId = rewardId;
    p.defaultPrice = price;
    p.accessibleTo = "Both";
    return p;
  }
  // Reads the object's own active flag, so the answer concerns the part itself and not the objects
  // above it.
  static bool Showing(const engine::Ref<engine::ui::Text>& t) { return t->gameObject()->activeSelf(); }
  static bool Showing(const engine::Ref<engine::GameObject>& go) { return go->activeSelf(); }

  // Not owned: it is the instance fetched in SetUp after installation.
  InAppPurchaseScript* controller = nullptr;
  std::shared_ptr<TableRewards> rewardTable;
  // False at the start of each test, so slots show default prices until the test turns it on.
  bool storeReady = false;
  std::map<std::string, std::string> storeTexts;
  std::map<std::string, double> storeValues;
  std::vector<Bought> bought;
};

// Runs each case through the three slot kinds, since they must agree on the price. The store's
// text is shown exactly as given, while a default is written with a dollar sign and no needless
// decimals: 5.0 becomes "$5". An empty store text falls back to the default even when the store is
// ready.
TEST_F(PackSlotsTest, ThePriceIsTheDefaultUntilTheStoreKnowsThePackThenTheStoresOwnText) {
  struct Case {
    const char* name;
    float defaultPrice;
    bool ready;
    const char* storeText;
    const char* shown;
  };
  const Case cases[] = {
      {"store not started", 4.99f, false, "$4.99", "$4.99"},
      {"a whole default price", 5.0f, false, "", "$5"},
      {"the store's text, its own currency", 4.99f, true, "4,99 €", "4,99 €"},
      {"the store's text even over a default of 0", 0.0f, true, "$0.99", "$0.99"},
      {"a product the store does not know", 1.99f, true, "", "$1.99"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The store's state is set before the slots are made because they read the price while being
    // filled.
    storeReady = c.ready;
    storeTexts["pack"] = c.storeText;
    IAPSlotData* single = Shown(PackSlot(), Pack("pack", c.defaultPrice));
    EXPECT_EQ(single->priceTxt->text(), c.shown);
    ComboBundleData combo;
    // Assigns only the BundleData part of the combo; its gem and coin multipliers are left
    // untouched. The other combo tests fill theirs in the same way.
    static_cast<BundleData&>(combo) = Pack("pack", c.defaultPrice);
    EXPECT_EQ(Shown(ComboSlot(), combo)->priceTxt->text(), c.shown);
    EXPECT_EQ(Shown(SpecialSlot(), Offer("pack", c.defaultPrice))->priceTxt->text(), c.shown);
  }
}

// The struck price is the price raised by the percent: 2.49 with 100 % gives 4.98, and 1.99 with
// -20 % gives 1.592, shown as 1.59. Visibility and text are checked separately because they can
// differ: the special slot may already hold "$2.99" while still hidden, and a default of 0 shows
// the single slot's label with its earlier text.
TEST_F(PackSlotsTest, TheStruckOutPriceFollowsThePercentAndTheStoresPrice) {
  struct Case {
    const char* name;
    int percent;
    float defaultPrice;
    bool ready;
    const char* storeText;
    double storeValue;
    bool singleShown;
    const char* singleText;
    bool specialShown;
    const char* specialText;
  };
  // The struck price carries the currency of the price beside it (a player
  // read a bare "9.59" over "$7.99"): "$" with the default figure, the
  // store's own currency and decimal mark with the store's.
  const Case cases[] = {
      // Until the store knows the price the single slot shows the default
      // figure; the special slot waits for the store's price.
      {"50 % of the default price", 50, 1.99f, false, "", 0, true, "$2.99", false, "$2.99"},
      {"50 % of the store's price", 50, 1.99f, true, "$1.99", 1.99, true, "$2.99", true, "$2.99"},
      {"the store's price, not the default", 100, 1.0f, true, "$2.49", 2.49, true, "$4.98", true, "$4.98"},
      {"the store's currency after its figure", 100, 1.0f, true, "2,49 \xE2\x82\xAC", 2.49, true, "4,98 \xE2\x82\xAC",
       true, "4,98 \xE2\x82\xAC"},
      {"the store's currency code before it", 50, 1.99f, true, "US$ 1.99", 1.99, true, "US$ 2.99", true, "US$ 2.99"},
      {"0 % hides it and leaves the text", 0, 1.99f, true, "$1.99", 1.99, false, "old", false, "old"},
      {"a negative percent waits for the store", -20, 1.99f, false, "", 0, false, "old", false, "old"},
      {"a negative percent lowers the store's price", -20, 1.99f, true, "$1.99", 1.99, true, "$1.59", true, "$1.59"},
      {"a default price of 0 keeps the earlier text", 30, 0.0f, false, "", 0, true, "old", false, "old"},
      {"the store without the product", 50, 1.99f, true, "", 0, true, "$2.99", false, "$2.99"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    storeReady = c.ready;
    storeTexts["pack"] = c.storeText;
    // The number is what gets multiplied; the text supplies the currency sign, its position and
    // the decimal mark. From 2.49 and "2,49 €" comes "4,98 €".
    storeValues["pack"] = c.storeValue;
    BundleData pack = Pack("pack", c.defaultPrice);
    pack.strikeOutValue = c.percent;
    IAPSlotData* single = Shown(PackSlot(), pack);
    EXPECT_EQ(Showing(single->strikeOutPriceTxt), c.singleShown);
    EXPECT_EQ(single->strikeOutPriceTxt->text(), c.singleText);
    SpecialBundleData offer = Offer("pack", c.defaultPrice);
    offer.strikeOutValue = c.percent;
    IAPSpecialComboSlotData* special = Shown(SpecialSlot(), offer);
    EXPECT_EQ(Showing(special->strikeOutPriceTxt), c.specialShown);
    EXPECT_EQ(special->strikeOutPriceTxt->text(), c.specialText);
  }
}

// Two equal slots are shown and one is then hidden, so the only difference between them when the
// signal fires is whether they are active.
TEST_F(PackSlotsTest, ThePricesOfAShownSlotRefreshWhenThePurchaserHasLocalisedThem) {
  IAPSlotData* slot = Shown(PackSlot(), Pack("pack", 4.99f));
  IAPSlotData* hidden = Shown(PackSlot(), Pack("pack", 4.99f));
  hidden->gameObject()->SetActive(false);
  ASSERT_EQ(slot->priceTxt->text(), "$4.99");
  // Changing the store's data does not touch a label by itself; the slot reads it again when the
  // signal arrives.
  storeReady = true;
  storeTexts["pack"] = "£3.99";
  using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;
  Hub::Me().Fire(store::PurchaserInitializedSignal{});
  EXPECT_EQ(slot->priceTxt->text(), "£3.99");
  EXPECT_EQ(hidden->priceTxt->text(), "$4.99") << "a hidden slot no longer listens";
}

// A product the store fetched after its start (the limited-time deal's,
// whose record came later) brings its price and struck price to the slot
// already shown: the deal's struck price showed only once the popup was
// opened again.
TEST_F(PackSlotsTest, AShownSpecialSlotTakesTheStoresPriceOfAProductFetchedAfterTheStart) {
  // The store is ready but has no text or value for this product yet, which is a different state
  // from a store that has not started.
  storeReady = true;
  SpecialBundleData offer = Offer("deal_gems", 9.99f);
  offer.strikeOutValue = 50;
  IAPSpecialComboSlotData* special = Shown(SpecialSlot(), offer);
  EXPECT_FALSE(Showing(special->strikeOutPriceTxt)) << "no struck price before the store knows the product";
  storeTexts["deal_gems"] = "$9.99";
  storeValues["deal_gems"] = 9.99;
  using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;
  // This is a different signal from the one in the test before, and a shown special slot must
  // refresh both its price and its struck price on it.
  Hub::Me().Fire(store::IapInitializedSignal{});
  EXPECT_EQ(special->priceTxt->text(), "$9.99");
  EXPECT_TRUE(Showing(special->strikeOutPriceTxt));
  // 9.99 raised by 50 % is 14.985 and shows as 14.98, whereas 2.985 in the earlier table shows as
  // 2.99. Neither plain truncation nor exact decimal rounding up gives both, so a change in the
  // arithmetic can move the last digit.
  EXPECT_EQ(special->strikeOutPriceTxt->text(), "$14.98");
}

TEST_F(PackSlotsTest, RewardAmountsFillTheLabelsTheyHaveAndAReusedSlotKeepsItsSpareLabels) {
  IAPSlotData* slot = Shown(PackSlot(2), Pack("pack", 1, "gems_coins"));
  EXPECT_EQ(slot->rewardTxt[0]->text(), "900");
  EXPECT_EQ(slot->rewardTxt[1]->text(), "300") << "three rewards, two labels: the first two";
  // Refills the same slot without hiding it. The new pack has one reward, so only the first label
  // is written.
  slot->InitSkuId(Pack("pack2", 1, "coins_100"), "main_store");
  EXPECT_EQ(slot->rewardTxt[0]->text(), "100");
  EXPECT_EQ(slot->rewardTxt[1]->text(), "300") << "the spare label keeps the earlier pack's amount";

  ComboBundleData combo;
  static_cast<BundleData&>(combo) = Pack("combo", 9.99f, "gems_coins");
  // The multipliers do not affect the amount checked below, which is the reward's own value after
  // sorting.
  combo.gemsMultiplierValue = 3;
  combo.coinsMultiplierValue = 2;
  IAPComboSlotData* c = Shown(ComboSlot(), combo);
  EXPECT_EQ(c->rewardTxt[0]->text(), "2") << "sorted by type, highest first: the booster (2) first";
}

// The reward label shows the full amount and the second label the amount divided by the
// multiplier. The badges are chosen by the multiplier, separately for gems and coins.
TEST_F(PackSlotsTest, AComboShowsItsAmountsBeforeTheBonusWithTheX2OrX3Badge) {
  rewardTable->table["combo"] = {Reward(RewardDataType::Coins, 1000), Reward(RewardDataType::Gems, 300)};
  struct Case {
    int gemsMultiplier, coinsMultiplier;
    const char *gemsBefore, *coinsBefore;
    bool gemsBeforeShown, coinsBeforeShown;
    bool gemsX2, gemsX3, coinsX2, coinsX3;
  };
  // With 3 and 2, 300 gems become 100 and 1000 coins become 500, with the X3 and X2 badges. A
  // multiplier of 1 leaves the amounts equal and hides them. A multiplier of 0 must not divide:
  // the text is "0", hidden and without a badge.
  const Case cases[] = {
      {3, 2, "100", "500", true, true, false, true, true, false},
      {1, 1, "300", "1000", false, false, false, false, false, false},
      {2, 0, "150", "0", true, false, true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.gemsMultiplier) + "/" + std::to_string(c.coinsMultiplier));
    ComboBundleData combo;
    static_cast<BundleData&>(combo) = Pack("combo", 9.99f, "combo");
    combo.gemsMultiplierValue = c.gemsMultiplier;
    combo.coinsMultiplierValue = c.coinsMultiplier;
    IAPComboSlotData* slot = Shown(ComboSlot(), combo);
    EXPECT_EQ(slot->rewardTxt[0]->text(), "300") << "gems first";
    EXPECT_EQ(slot->originalRewardTxt[0]->text(), c.gemsBefore);
    EXPECT_EQ(slot->originalRewardTxt[1]->text(), c.coinsBefore);
    EXPECT_EQ(Showing(slot->originalRewardTxt[0]), c.gemsBeforeShown);
    EXPECT_EQ(Showing(slot->originalRewardTxt[1]), c.coinsBeforeShown);
    EXPECT_EQ(Showing(slot->packGemsValue[0]), c.gemsX2);
    EXPECT_EQ(Showing(slot->packGemsValue[1]), c.gemsX3);
    EXPECT_EQ(Showing(slot->packCoinsValue[0]), c.coinsX2);
    EXPECT_EQ(Showing(slot->packCoinsValue[1]), c.coinsX3);
  }
}

// The number in an icon type counts from 1, so "IconType_3" shows picture 2, and a number beyond
// the list shows the last picture: 9 with five pictures gives index 4.
TEST_F(PackSlotsTest, PicturesTagsAndBadgesShowWhatThePackAsks) {
  struct IconCase {
    const char* iconType;
    int shown;
  };
  for (const IconCase& c : {IconCase{"IconType_1", 0}, IconCase{"IconType_3", 2}, IconCase{"IconType_9", 4}}) {
    SCOPED_TRACE(c.iconType);
    BundleData pack = Pack("pack", 1);
    pack.iconType = c.iconType;
    IAPSlotData* slot = Shown(PackSlot(2, 5), pack);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Showing(slot->bundleIcons[i]), i == c.shown) << i;
  }
  BundleData tagged = Pack("pack", 1);
  tagged.showPopularTag = true;
  tagged.extraPercent = 25;
  IAPSlotData* slot = Shown(PackSlot(), tagged);
  EXPECT_TRUE(Showing(slot->popularTagObj));
  EXPECT_TRUE(Showing(slot->extraPercentObj));
  EXPECT_EQ(slot->extraPercentTxt->text(), "25% Extra");
  // A reused slot must also switch off what the earlier pack switched on, so the plain pack is put
  // into the slot that has just shown the tag and the extra percent.
  slot->InitSkuId(Pack("plain", 1), "main_store");
  EXPECT_FALSE(Showing(slot->popularTagObj));
  EXPECT_FALSE(Showing(slot->extraPercentObj));

  struct BadgeCase {
    int offerIndex;
    int shown;
  };
  // Unlike icon types, the offer index counts from 0 and falls back to the first badge when it is
  // out of range on either side: with three badges, both 7 and -1 show badge 0.
  for (const BadgeCase& c : {BadgeCase{1, 1}, BadgeCase{7, 0}, BadgeCase{-1, 0}}) {
    SCOPED_TRACE(c.offerIndex);
    SpecialBundleData offer = Offer("offer", 4.99f);
    offer.offerIndex = c.offerIndex;
    IAPSpecialComboSlotData* special = Shown(SpecialSlot(3), offer);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Showing(special->packValue[i]), i == c.shown) << i;
  }
}

// Only the first reward decides the look, so the same two rewards in the opposite order give the
// opposite look. A booster in front, or no rewards for an unknown id, leaves both looks hidden.
TEST_F(PackSlotsTest, ASpecialOfferWearsTheLookOfItsFirstRewardAndHidesWhenTheDealEnds) {
  rewardTable->table["coins_first"] = {Reward(RewardDataType::Coins, 50), Reward(RewardDataType::Gems, 5)};
  rewardTable->table["gems_first"] = {Reward(RewardDataType::Gems, 5), Reward(RewardDataType::Coins, 50)};
  struct Case {
    const char* rewardId;
    bool coins, gems;
  };
  for (const Case& c : {Case{"coins_first", true, false}, Case{"gems_first", false, true},
                        Case{"booster_first", false, false}, Case{"unknown", false, false}}) {
    SCOPED_TRACE(c.rewardId);
    IAPSpecialComboSlotData* slot = Shown(SpecialSlot(), Offer("offer", 4.99f, c.rewardId));
    EXPECT_EQ(Showing(slot->coinObj[0]), c.coins);
    EXPECT_EQ(Showing(slot->gemsObj[0]), c.gems);
  }

  IAPSpecialComboSlotData* slot = Shown(SpecialSlot(), Offer("offer", 4.99f));
  // The timer's event carries the remaining time in seconds. 11045 is 3 hours, 4 minutes and 5
  // seconds, each padded to two digits.
  store::slots::DealTimer::offerTimerDifference().Invoke(3 * 3600 + 4 * 60 + 5);
  EXPECT_EQ(slot->timerTxt->text(), "03h:04m:05s");
  // With days left the format changes to days, hours and minutes, and the seconds are dropped:
  // 191160 gives "02d:05h:06m".
  store::slots::DealTimer::offerTimerDifference().Invoke(2 * 86400 + 5 * 3600 + 6 * 60);
  EXPECT_EQ(slot->timerTxt->text(), "02d:05h:06m");
  // The end of the deal hides the inner SlotObj, whereas the payer update in the next test
  // deactivates the slot's own object.
  store::slots::DealTimer::offerTimerEnded().Invoke();
  EXPECT_FALSE(Showing(slot->SlotObj));
}

// Checks the three slot kinds against one table, and then the catalogue's own rule against the
// same table, so the two cannot drift apart unnoticed. A player converted by an offer counts as a
// payer here: packs for non-payers go, packs for both stay.
TEST_F(PackSlotsTest, AfterAGrantsUpdateASlotKeepsOnlyPacksOfferedToThePlayersPayerType) {
  struct Case {
    TypeOfPayer payer;
    const char* accessibleTo;
    bool stays;
  };
  const Case cases[] = {
      {TypeOfPayer::NonPayer, "NonPayer", true},
      {TypeOfPayer::NonPayer, "Payer", false},
      // A "Both" pack is everyone's, as the catalogue's own lists say.
      {TypeOfPayer::NonPayer, "Both", true},
      {TypeOfPayer::Payer, "NonPayer", false},
      {TypeOfPayer::Payer, "Payer", true},
      {TypeOfPayer::Payer, "Both", true},
      {TypeOfPayer::OfferConvertedPayer, "NonPayer", false},
      {TypeOfPayer::OfferConvertedPayer, "Both", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.payer)) + " " + c.accessibleTo);
    // The controller is shared by the loop's cases, so the payer type left by the one before is
    // reset before new slots are filled.
    controller->typeOfPayer = TypeOfPayer::NonPayer;
    BundleData pack = Pack("pack", 1);
    pack.accessibleTo = c.accessibleTo;
    ComboBundleData combo;
    static_cast<BundleData&>(combo) = pack;
    SpecialBundleData offer = Offer("offer", 1);
    offer.accessibleTo = c.accessibleTo;
    IAPSlotData* single = Shown(PackSlot(), pack);
    IAPComboSlotData* comboSlot = Shown(ComboSlot(), combo);
    IAPSpecialComboSlotData* special = Shown(SpecialSlot(), offer);
    // The type changes after the slots are filled, so the update must judge each slot by the
    // controller's current type and not by the one at fill time.
    controller->typeOfPayer = c.payer;
    store::catalogue::IAPCallBackManager::updateUI.Invoke();
    EXPECT_EQ(single->gameObject()->activeSelf(), c.stays);
    EXPECT_EQ(comboSlot->gameObject()->activeSelf(), c.stays);
    EXPECT_EQ(special->gameObject()->activeSelf(), c.stays);
    // The slot's rule is the catalogue's: a slot never shows what the
    // catalogue's lists would not give the player, nor hides what they give.
    EXPECT_EQ(store::catalogue::IapBundleData::OfferedTo(c.accessibleTo, c.payer), c.stays);
  }
}

TEST_F(PackSlotsTest, ABuyTapStartsThePurchaseRoadWithTheSlotsSourceAndGrantsNothing) {
  store::catalogue::InstallCatalogueForRun(engine());
  store::catalogue::IapBundleData catalogue;
  catalogue.iapStoreData.push_back(Pack("com.corvane.tarvello.coin_pack_1", 0.99f));
  // The raw list is converted before the catalogue is handed to the data handler, and both happen
  // before the slot is shown and tapped.
  catalogue.ConvertBundleData();
  store::catalogue::IAPDependency::IAPDataHandler()->set_bundleData(catalogue);
  // Balances are taken before the tap and compared afterwards, so the test does not depend on what
  // the wallet starts with.
  const int coins = GameManagerWallet::TC(), gems = GameManagerWallet::TG();

  IAPSlotData* slot = Shown(PackSlot(), catalogue.iapStoreData[0]);
  EXPECT_EQ(slot->buyBtn->gameObject()->name(), "StoreBuy_com.corvane.tarvello.coin_pack_1");
  slot->buyBtn->Press();
  Step(10, 0.1f);
  // Comparing the whole list proves that one tap made exactly one purchase call, carrying the
  // slot's product and source.
  EXPECT_EQ(bought, (std::vector<Bought>{{"com.corvane.tarvello.coin_pack_1", "main_store"}}));
  EXPECT_EQ(Global::iap_purchase_source, "main_store");
  EXPECT_EQ(GameManagerWallet::TC(), coins) << "nothing is paid before the receipt is checked";
  EXPECT_EQ(GameManagerWallet::TG(), gems);

  // A slot hidden since (back in its pool) no longer buys.
  slot->gameObject()->SetActive(false);
  slot->buyBtn->Press();
  // The steps run before the count is read, so a purchase that starts some time after the tap
  // would still be noticed. The count staying at 1 covers more than the moment of the press.
  Step(10, 0.1f);
  EXPECT_EQ(bought.size(), 1u);

  // A pack without a product id is never bought.
  IAPSlotData* empty = Shown(PackSlot(), Pack("", 1));
  empty->buyBtn->Press();
  Step(10, 0.1f);
  EXPECT_EQ(bought.size(), 1u);
  EXPECT_EQ(GameManagerWallet::TC(), coins);
}

}  // namespace
