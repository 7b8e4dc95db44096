// The older store's price display and purchase record: the currency symbol
// from the store's currency code, the struck-out prices, the offer phases,
// the combo amounts, and the record's amounts of the older packs.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Offers.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace {

using store::InAppPurchaseScript;
using store::PurchaseValue;

// Stands in for the offers contract with plain fields, so a test moves the controller between
// offer phases by setting a flag. The defaults mean that nothing is on: both offer phases are off,
// Thanksgiving is neither live nor shown, and the Christmas day is -1, which the offer-id test
// below treats as no Christmas offer.
struct Pitch : contracts::Offers {
  bool available = false, monthly = false;
  bool thanksgivingLive = false, thanksgivingShown = false;
  int christmasDay = -1;
  bool IsOfferAvailable() override { return available; }
  bool IsStarterPackTimerEnded() override { return monthly; }
  bool IsTriggerConditionReachedForThanksGivingEvent() override { return thanksgivingLive; }
  bool IsThanksgivingPopUpAutoShownOnce() override { return thanksgivingShown; }
  int GetChristmasOfferDay() override { return christmasDay; }
};

// Gives each test a new run's controller wired to the stub offers and to a currency code the test
// can change, with labels that all read "old". Twelve price slots are needed because the monthly
// phase writes up to slot 11.
class PricesTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    InAppPurchaseScript::InstallForRun(engine());
    controller = InAppPurchaseScript::Instance();
    ASSERT_NE(controller, nullptr);
    pitch = std::make_shared<Pitch>();
    // The fixture keeps its own pointer to the registered object, so flags set later in a test are
    // seen by the next LocalizePrices call.
    engine().SetService<contracts::Offers>(pitch);
    // The lambda reads the member when it is called, so assigning currency in mid-test is enough
    // to change the store's answer. The product id it is asked about is ignored.
    controller->facade.currencyCode = [this](const std::string&) { return currency; };
    engine::ConstructionScope scope;
    for (int i = 0; i < 12; ++i) {
      // "old" marks a label that nobody has written to; an empty start text could not be told from
      // a label that was cleared.
      controller->priceLabels.priceLabel.push_back(NewLabel("old"));
      controller->priceLabels.strikePriceLabel.push_back(NewLabel("old"));
    }
    controller->priceLabels.comboCoinValueText.push_back(NewLabel("old"));
    controller->priceLabels.comboGemValueText.push_back(NewLabel("old"));
  }
  engine::ui::Text* NewLabel(const std::string& text) {
    auto* t = engine::GameObject::Create("Label")->AddComponent<engine::ui::Text>();
    t->set_text(text);
    return t;
  }
  std::string Price(size_t i) { return controller->priceLabels.priceLabel[i]->text(); }
  std::string Strike(size_t i) { return controller->priceLabels.strikePriceLabel[i]->text(); }

  InAppPurchaseScript* controller = nullptr;
  std::shared_ptr<Pitch> pitch;
  std::string currency = "USD";
};

// The facade already answers USD here, yet the symbol must stay empty as well: a currency code
// alone, without a known price, is not enough to localize anything.
TEST_F(PricesTest, BeforeTheStoreKnowsAnyPriceNoLabelChanges) {
  controller->LocalizePrices();
  for (size_t i = 0; i < 12; ++i) {
    EXPECT_EQ(Price(i), "old");
    EXPECT_EQ(Strike(i), "old");
  }
  EXPECT_EQ(controller->localizedCurrencySymbol, "");
}

// The shown price is the store's text unchanged, while the struck price is built as symbol plus
// price x (1 + percent / 100). For 1.99 at 50 percent that is 2.985, which is not cut to cents,
// and for 120 yen at 25 percent it is 150 without decimals. The sign goes in front even where the
// store's text has it behind, and a bare currency code is followed by a space.
TEST_F(PricesTest, TheStruckPriceUsesTheStoresCodeAndDecimalPriceNotThePriceText) {
  struct Case {
    const char* code;
    const char* text;
    double price;
    int percent;
    const char* strike;
  };
  const Case cases[] = {
      {"USD", "$1.99", 1.99, 50, "$2.985"},
      // a comma-decimal text with the sign after it
      {"EUR", "4,99 €", 4.99, 0, "€4.99"},
      {"EUR", "4,99 €", 4.99, 100, "€9.98"},
      {"JPY", "¥120", 120, 25, "¥150"},
      // a currency without its own sign shows its code
      {"XYZ", "XYZ 3.50", 3.5, 10, "XYZ 3.85"},
  };
  // With the offer available, slot 2 reads entry 14, the one entry the loop fills. Without this
  // flag slot 2 would look at its own entry, which is still empty.
  pitch->available = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    currency = c.code;
    controller->coinsStrikeOutPercent = c.percent;
    controller->localizedPriceValue[14] = c.text;
    controller->localizedPrice[14] = c.price;
    controller->LocalizePrices();
    EXPECT_EQ(Price(2), c.text);
    EXPECT_EQ(Strike(2), c.strike);
  }
}

TEST_F(PricesTest, StrikePercentagesSplitAtSixAndSevenAndTheOfferPhasesPickTheirEntries) {
  controller->coinsStrikeOutPercent = 10;
  controller->gemsStrikeOutPercent = 20;
  // Each text carries its own index, so a label tells which entry it was filled from. The equal
  // price of 10 makes the struck price depend on the percentage alone: 10 percent gives $11 and 20
  // percent gives $12.
  for (size_t i = 0; i < 26; ++i) {
    controller->localizedPriceValue[i] = "p" + std::to_string(i);
    controller->localizedPrice[i] = 10;
  }
  controller->LocalizePrices();
  EXPECT_EQ(Strike(6), "$11");
  EXPECT_EQ(Strike(7), "$12");
  // no offer: slots 2 and 3 show their own entries
  EXPECT_EQ(Price(2), "p2");
  EXPECT_EQ(Price(3), "p3");
  // The first phase redirects one coin slot and one gem slot, 2 to entry 14 and 9 to entry 15.
  // Slot 3 must not move until the monthly phase starts.
  pitch->available = true;
  controller->LocalizePrices();
  EXPECT_EQ(Price(2), "p14");
  EXPECT_EQ(Price(9), "p15");
  EXPECT_EQ(Price(3), "p3");
  // The monthly flag is added while the offer stays available, and it moves slots 3, 4, 10 and 11
  // to entries 16 to 19.
  pitch->monthly = true;
  controller->LocalizePrices();
  EXPECT_EQ(Price(3), "p16");
  EXPECT_EQ(Price(4), "p17");
  EXPECT_EQ(Price(10), "p18");
  EXPECT_EQ(Price(11), "p19");
}

// The separators decide how a text is read. When both occur, the later one is the decimal mark, so
// "1.234,50" and "1,234.50" both give 1234.5. A lone comma before three digits groups thousands
// ("1,200" is 1200), and before one or two digits it is a decimal mark ("10,9" is 10.9). A text
// without digits gives no value rather than 0.
TEST(PriceText, CurrencyTextsReadAsNumbers) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  const Case cases[] = {{"$1.99", 1.99},        {"4,99 €", 4.99},   {"1.234,50 €", 1234.5},
                        {"$1,234.50", 1234.5},  {"¥1,200", 1200},   {"120", 120},
                        {"null", std::nullopt}, {"", std::nullopt}, {"R$ 10,9", 10.9}};
  for (const Case& c : cases) {
    const std::optional<double> v = InAppPurchaseScript::CurrencyToDouble(c.text);
    ASSERT_EQ(v.has_value(), c.value.has_value()) << c.text;
    if (v) {
      EXPECT_DOUBLE_EQ(*v, *c.value) << c.text;
    }
  }
}

// Both labels fit coin row 5, which holds 6000 coins and 6 gems here: doubled, they read 12,000
// with a thousands separator and 12.
TEST_F(PricesTest, TheComboLabelsShowWhatTheEasterComboPays) {
  for (int r = 0; r < 10; ++r) {
    controller->purchaseValueForCoinPack.push_back({1000 * (r + 1), r + 1});
    controller->purchaseValueForGemPack.push_back({r, 10 * (r + 1)});
  }
  controller->SetGameCurrencyValues();
  // The expected texts are written out for a multiplier of 2, so a changed constant stops the
  // build here instead of failing later with a puzzling label.
  static_assert(store::kEasterComboPackMultiplier == 2);
  EXPECT_EQ(controller->priceLabels.comboCoinValueText[0]->text(), "12,000");
  EXPECT_EQ(controller->priceLabels.comboGemValueText[0]->text(), "12");
}

TEST_F(PricesTest, TheRecordHoldsWhatEachOlderPackPays) {
  struct Case {
    const char* sku;
    int offerPercent;
    std::optional<PurchaseValue> amounts;
  };
  // C[r] = (1000 (r+1), r), G[r] = (r, 10 (r+1))
  const Case cases[] = {
      {"combo_pack", 0, PurchaseValue{12000, 10}},
      {"combo_pack_easter_offer", 0,
       PurchaseValue{6000 * store::kEasterComboPackMultiplier, 5 * store::kEasterComboPackMultiplier}},
      {"coin_pack1_christmas_offer", 50, PurchaseValue{3000, 1}},
      {"gem_pack5_easter_offer", 100, PurchaseValue{6, 80}},
      {"starter_gem_pack1", 50, PurchaseValue{7, 80}},
      {"offer_coin_pack2", 0, PurchaseValue{10000, 9}},
      {"combo_pack_pu_anniversary_offer", 0, PurchaseValue{400000, 3000}},
      {"gem_pack3_npu_anniversary_offer", 0, PurchaseValue{0, 180}},
      {"coinpack_5.1", 0, std::nullopt},
  };
  for (int r = 0; r < 10; ++r) {
    controller->purchaseValueForCoinPack.push_back({1000 * (r + 1), r});
    controller->purchaseValueForGemPack.push_back({r, 10 * (r + 1)});
  }
  // The percentage applies to some packs only. The Christmas pack takes C[1], 2000 coins and 1
  // gem, and at 50 percent records 3000 and 1; the Easter gem pack doubles G[3] from 3 and 40 to 6
  // and 80. The starter pack ignores its 50 percent and records G[7] as it is. The anniversary
  // amounts are not derived from these tables.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sku);
    controller->offerPercent = c.offerPercent;
    const std::optional<PurchaseValue> got = controller->RecordAmounts(c.sku);
    ASSERT_EQ(got.has_value(), c.amounts.has_value());
    if (!got) continue;
    EXPECT_EQ(got->coins, c.amounts->coins);
    EXPECT_EQ(got->gems, c.amounts->gems);
  }
}

// The first three packs need rows 5, 7 and 9, which two-row tables do not have, and the last id is
// unknown. In each case SetSwrveData must leave both amounts alone, which 77 and 7 make visible.
TEST_F(PricesTest, ShortValueTablesLeaveTheRecordAsItWasInsteadOfReadingPastThem) {
  controller->purchaseValueForCoinPack = {{1, 1}, {2, 2}};
  controller->purchaseValueForGemPack = {{1, 1}, {2, 2}};
  controller->coinsForSwrve = 77;
  controller->gemsForSwrve = 7;
  for (const char* sku : {"offer_coin_pack2", "starter_gem_pack1", "combo_pack", "unknown_sku"}) {
    controller->productSKU = sku;
    controller->SetSwrveData();
    EXPECT_EQ(controller->coinsForSwrve, 77) << sku;
    EXPECT_EQ(controller->gemsForSwrve, 7) << sku;
  }
  // This pack uses row 1, which does exist, so the record is written. It shows that the loop above
  // passed because of the missing rows and not because the method does nothing.
  controller->productSKU = "coin_pack1_cny_offer";
  controller->SetSwrveData();
  EXPECT_EQ(controller->coinsForSwrve, 2);
}

// Thanksgiving counts only when it is both live and already shown; live alone ends in the text
// "null". While it counts, the payer type picks the id and a non-payer's id is left untouched. On
// a Christmas day even a converted payer gets the payer's id.
TEST_F(PricesTest, TheThanksgivingOfferIdFollowsTheOfferAndThePayer) {
  struct Case {
    const char* name;
    bool live, shown;
    int christmasDay;
    contracts::TypeOfPayer payer;
    const char* offerID;
  };
  const Case cases[] = {
      {"payer", true, true, -1, contracts::TypeOfPayer::Payer, "payer_20usd_double_payout_offer"},
      {"converted", true, true, -1, contracts::TypeOfPayer::OfferConvertedPayer,
       "offerconvertedpayer_20usd_double_payout_offer"},
      {"non-payer keeps it", true, true, -1, contracts::TypeOfPayer::NonPayer, "before"},
      {"Christmas", false, false, 2, contracts::TypeOfPayer::OfferConvertedPayer, "payer_20usd_double_payout_offer"},
      {"nothing on", true, false, -1, contracts::TypeOfPayer::Payer, "null"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set again for each case, so that an id left by the case before cannot pass for a fresh
    // answer.
    Global::offerID = "before";
    pitch->thanksgivingLive = c.live;
    pitch->thanksgivingShown = c.shown;
    pitch->christmasDay = c.christmasDay;
    controller->typeOfPayer = c.payer;
    controller->SetOfferIDForThanksgivingAnalytics();
    EXPECT_EQ(Global::offerID, c.offerID);
  }
}

}  // namespace
