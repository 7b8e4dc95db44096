// The store's product list and prices: the authored list sells every product
// id the game's older packs buy, the catalogue's packs join it, and each price
// reads as the store shows it in its three currencies.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/backend/store/StoreProducts.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace platform::backend::store;

// An unset variable and an empty one are treated alike: both fall back to "assets", resolved
// against the working directory. The null test has to come before the first character is read.
std::string ContentRoot() {
  const char* assets = std::getenv("TARVELLO_ASSETS");
  return std::string(assets && *assets ? assets : "assets") + "/content";
}

// Every fixed product id the older store controller buys its packs under.
const std::vector<std::string> kFixedIds = {"coinpack_5.1",
                                            "coinpack_5.2",
                                            "coinpack_1.11",
                                            "coinpack_1.2",
                                            "coinpack_2.1",
                                            "coinpack_2.2",
                                            "coinpack_3.1",
                                            "coinpack_3.2",
                                            "coinpack_4.1",
                                            "coinpack_4.2",
                                            "coinpack_6.1",
                                            "coinpack_6.2",
                                            "gempack_1.1",
                                            "gempack_1.2",
                                            "gempack_2.1",
                                            "gempack_2.2",
                                            "gempack_3.1",
                                            "gempack_3.2",
                                            "gempack_5.1",
                                            "gempack_5.2",
                                            "gempack_4.11",
                                            "gempack_4.22",
                                            "gempack_6.1",
                                            "gempack_6.2",
                                            "combo_pack",
                                            "starter_coin_pack",
                                            "starter_gem_pack",
                                            "starter_coin_pack1",
                                            "starter_gem_pack1",
                                            "offer_coin_pack1",
                                            "offer_coin_pack2",
                                            "offer_gem_pack1",
                                            "offer_gem_pack2",
                                            "coin_pack1_christmas_offer",
                                            "coin_pack2_christmas_offer",
                                            "coin_pack3_christmas_offer",
                                            "coin_pack4_christmas_offer",
                                            "gem_pack2_christmas_offer",
                                            "gem_pack3_christmas_offer",
                                            "gem_pack5_christmas_offer",
                                            "gem_pack4_christmas_offer",
                                            "coin_pack1_cny_offer",
                                            "coin_pack2_easter_offer",
                                            "coin_pack3_easter_offer",
                                            "coin_pack4_easter_offer",
                                            "coin_pack6_easter_offer",
                                            "gem_pack2_cny_offer",
                                            "gem_pack3_easter_offer",
                                            "gem_pack5_easter_offer",
                                            "gem_pack4_easter_offer",
                                            "gem_pack6_easter_offer",
                                            "combo_pack_easter_offer",
                                            "combo_pack_npu_starter_offer",
                                            "combo_pack_npu_fortnightly_offer",
                                            "combo_pack_npu_monthly_offer",
                                            "combo_pack_pu_fortnightly_offer1",
                                            "combo_pack_pu_fortnightly_offer2",
                                            "combo_pack_pu_fortnightly_offer3",
                                            "combo_pack_pu_monthly_offer1",
                                            "combo_pack_pu_monthly_offer2",
                                            "combo_pack_pu_monthly_offer3",
                                            "coin_pack2_npu_anniversary_offer",
                                            "coin_pack3_npu_anniversary_offer",
                                            "coin_pack4_pu_anniversary_offer",
                                            "coin_pack6_pu_anniversary_offer",
                                            "gem_pack3_npu_anniversary_offer",
                                            "gem_pack4_pu_anniversary_offer",
                                            "gem_pack5_npu_anniversary_offer",
                                            "gem_pack6_pu_anniversary_offer",
                                            "combo_pack_pu_anniversary_offer",
                                            "combo_pack_cms_5",
                                            "combo_pack_cms_10",
                                            "combo_pack_cms_15",
                                            "starter_v3_coin_pack3",
                                            "starter_v3_coin_pack2",
                                            "starter_v3_coin_pack1",
                                            "starter_v3_gem_pack5",
                                            "starter_v3_gem_pack3",
                                            "starter_v3_gem_pack2",
                                            "starter_v3_combo_pack_20",
                                            "starter_v3_combo_pack_10",
                                            "starter_v3_combo_pack_5",
                                            "starter_v3_combo_pack_100",
                                            "ticket_pack1",
                                            "ticket_pack2",
                                            "ticket_pack3",
                                            "location_purchase_non_payer",
                                            "location_purchase_payer",
                                            "location_earlyunlock",
                                            "battle_pass_purchase",
                                            "golden_key_discounted_price",
                                            "4_booster_pack",
                                            "6_boosters_pack",
                                            "10_boosters_pack",
                                            "20_boosters_pack",
                                            "30_boosters_pack"};

// Reads the authored file twice: ParseProducts takes it alone, so a warning can only be about that
// file, and LoadProducts then builds the list the lookups run on, with the catalogue's packs
// added.
TEST(StoreProducts, TheAuthoredListSellsEveryFixedIdWithAPrice) {
  // The authored file reads without a warning (the catalogue's file is not ours to judge here).
  std::ifstream in(ContentRoot() + "/" + kProductsFile);
  std::vector<std::string> warnings;
  // With exceptions off, text that is not JSON gives a discarded value instead of a throw. The
  // returned list is dropped, as this step looks at the warnings alone.
  ParseProducts(json::parse(in, nullptr, false), warnings);
  // front() needs a warning to exist. The macro evaluates the streamed message when the check
  // fails, which is just when there is one.
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  const ProductList list = LoadProducts(ContentRoot(), warnings);
  EXPECT_EQ(list.packageName, "com.corvane.tarvello");
  // A set drops repeats, so the sizes match only when no id appears twice in the table. An id
  // pasted in again would make the set one smaller and stop the test here.
  ASSERT_EQ(std::set<std::string>(kFixedIds.begin(), kFixedIds.end()).size(), kFixedIds.size());
  for (const std::string& id : kFixedIds) {
    const Product* product = list.Find(id);
    ASSERT_NE(product, nullptr) << id;
    // Prices are whole millionths of a dollar: $4.99 is 4,990,000, and its remainder by 1,000,000
    // is the 990,000 wanted below. A round $5.00 leaves 0 and would fail.
    EXPECT_GT(product->usdMicros, 0) << id;
    // The store's price points end in 99 cents.
    EXPECT_EQ(product->usdMicros % 1'000'000, 990'000) << id;
    EXPECT_FALSE(product->title.empty()) << id;
  }
}

// Text and amount have to agree on one figure: 19,990,000 shown in euros must read 18,99 and also
// come back as 18,990,000 millionths, not as the dollar amount that went in.
TEST(StoreProducts, PricesReadInTheStoresThreeForms) {
  struct Case {
    std::int64_t usdMicros;
    Currency currency;
    const char* text;
    std::int64_t micros;
    const char* code;
  };
  // The euro figures fit a rate of 0.92, rounded to the cent and then raised to the next amount
  // ending in 99. $19.99 gives 18.39 and so 18.99; $99.99 gives 91.99 and stays there; $5.50 gives
  // 5.06 and so 5.99. Dollar amounts are not moved to a price point, as the $10.05 row shows, and
  // that row also checks that the cents keep their leading zero.
  const Case cases[] = {
      {4'990'000, Currency::Usd, "$4.99", 4'990'000, "USD"},
      {4'990'000, Currency::UsdIntl, "US$4.99", 4'990'000, "USD"},
      {4'990'000, Currency::Eur, "4,99 \u20ac", 4'990'000, "EUR"},
      {990'000, Currency::Usd, "$0.99", 990'000, "USD"},
      {990'000, Currency::Eur, "0,99 \u20ac", 990'000, "EUR"},
      {9'990'000, Currency::Eur, "9,99 \u20ac", 9'990'000, "EUR"},
      {19'990'000, Currency::Eur, "18,99 \u20ac", 18'990'000, "EUR"},
      {99'990'000, Currency::Eur, "91,99 \u20ac", 91'990'000, "EUR"},
      {99'990'000, Currency::UsdIntl, "US$99.99", 99'990'000, "USD"},
      // Not on a price point: the euro price is raised to the next one.
      {5'000'000, Currency::Eur, "4,99 \u20ac", 4'990'000, "EUR"},
      {5'500'000, Currency::Eur, "5,99 \u20ac", 5'990'000, "EUR"},
      {10'050'000, Currency::Usd, "$10.05", 10'050'000, "USD"},
  };
  for (const Case& c : cases) {
    const Price price = PriceIn(c.usdMicros, c.currency);
    EXPECT_EQ(price.text, c.text) << c.usdMicros;
    EXPECT_EQ(price.micros, c.micros) << c.usdMicros;
    EXPECT_EQ(price.currencyCode, c.code) << c.usdMicros;
  }
  EXPECT_EQ(ParseCurrency("USD-intl"), Currency::UsdIntl);
  // Names match by exact spelling: lower-case "usd" is not folded into a dollar currency, and an
  // unknown name gives an empty result, not a default currency.
  EXPECT_FALSE(ParseCurrency("usd"));
  EXPECT_FALSE(ParseCurrency("GBP"));
}

// Of eight entries the first alone is good, and the other seven must cost one warning each without
// stopping the parse: a repeated id, a price given as text, a negative price, the largest signed
// 64-bit number, a price one millionth over the limit of 1,000,000,000,000, an entry without an
// id, and a bare number where an object belongs.
TEST(StoreProducts, BadEntriesAreLeftOutWithAWarning) {
  std::vector<std::string> warnings;
  const ProductList list = ParseProducts(json::parse(R"({"products":[
      {"productId":"a","title":"A","priceUsdMicros":990000},
      {"productId":"a","title":"A again","priceUsdMicros":1990000},
      {"productId":"b","priceUsdMicros":"0.99"},
      {"productId":"c","priceUsdMicros":-1},
      {"productId":"d","priceUsdMicros":9223372036854775807},
      {"productId":"e","priceUsdMicros":1000000000001},
      {"title":"no id","priceUsdMicros":990000},
      42]})"),
                                         warnings);
  ASSERT_EQ(list.products.size(), 1u);
  // The first entry with an id wins. Had the repeat replaced it, the title would be "A again" and
  // the price 1,990,000.
  EXPECT_EQ(list.products[0].title, "A");
  EXPECT_EQ(list.products[0].usdMicros, 990'000);
  EXPECT_EQ(warnings.size(), 7u);

  warnings.clear();
  // A top-level array is refused as a whole. This one is empty, so the warning can only be about
  // the document and not about an entry.
  EXPECT_TRUE(ParseProducts(json::array(), warnings).products.empty());
  EXPECT_EQ(warnings.size(), 1u);
}

// A catalogue's price past any store's (8.1e128 dollars, found by fuzz_store)
// was made a count of cents out of range, and a list price near the largest
// count overflowed the price's rounding; neither is sold now, and the dearest
// price the store sells at shows in every currency.
TEST(StoreProducts, APricePastTheDearestTheStoreSellsAtIsNoPrice) {
  ProductList list;
  // Catalogue prices are dollars with a fraction, while the list keeps whole millionths. The limit
  // is inclusive: 1000000 becomes 1,000,000,000,000 and is kept, while 1000000.01 would be
  // 1,000,000,010,000 and is left out. The range has to be checked before the conversion, because
  // turning a double into an integer type it does not fit is undefined behaviour.
  AddCatalogueProducts(
      json::parse(R"([{"skuId":"huge","defaultPrice":8.1e128},{"skuId":"past","defaultPrice":1000000.01},
      {"skuId":"dearest","defaultPrice":1000000},{"skuId":"free","defaultPrice":0}])"),
      list);
  EXPECT_EQ(list.Find("huge"), nullptr);
  EXPECT_EQ(list.Find("past"), nullptr);
  // Zero is a price, not a missing one, so a free pack stays in the list. An entry with no
  // defaultPrice at all is dropped, as the next test shows.
  ASSERT_NE(list.Find("free"), nullptr);
  ASSERT_NE(list.Find("dearest"), nullptr);
  EXPECT_EQ(list.Find("dearest")->usdMicros, kMaxUsdMicros);
  EXPECT_EQ(PriceIn(kMaxUsdMicros, Currency::Usd).text, "$1000000.00");
  // A million dollars at 0.92 is 920,000.00, which goes up by 99 cents to the next price point.
  EXPECT_EQ(PriceIn(kMaxUsdMicros, Currency::Eur).text, "920000,99 \u20ac");
  EXPECT_EQ(PriceIn(kMaxUsdMicros, Currency::UsdIntl).micros, kMaxUsdMicros);
}

// Loads an authored list together with two catalogue files, one straight under IAP and one in a
// versioned folder. new_coin_1 stands in both catalogue files, and the title expected for it is
// the header from the first, as the second gives none.
TEST(StoreProducts, TheCataloguesPacksAreSoldBesideTheAuthoredOnes) {
  std::random_device rd;
  const fs::path root = fs::temp_directory_path() / ("tarvello_storeproducts_" + std::to_string(rd()));
  fs::create_directories(root / "Store");
  fs::create_directories(root / "IAP");
  fs::create_directories(root / "Game+Config+Sheets/IAP/StoreConfigData/V_1.0");
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
  // file, so LoadProducts reads it complete. A named stream could still hold text in its buffer.
  std::ofstream(root / kProductsFile) << R"({"products":[{"productId":"combo_pack","title":"Combo",
      "priceUsdMicros":49990000}]})";
  // Packs nest at any depth; an id the authored list holds keeps its authored price.
  std::ofstream(root / "IAP/NewIAPConfig.txt") << R"({"version":"V_2","coinPacks":{"packs":[
      {"skuId":"new_coin_1","defaultPrice":4.99,"packHeader":"Coins!"},
      {"skuId":"combo_pack","defaultPrice":1.0},
      {"skuId":"","defaultPrice":1.0},
      {"skuId":"no_price"}]}})";
  std::ofstream(root / "Game+Config+Sheets/IAP/StoreConfigData/V_1.0/NewIAPConfig.txt")
      << R"([{"skuId":"new_gem_1","defaultPrice":0.99},{"skuId":"new_coin_1","defaultPrice":9.99}])";
  std::vector<std::string> warnings;
  const ProductList list = LoadProducts(root.string(), warnings);
  // Removed before the checks, so a failed assertion cannot leave the folder behind. The checks
  // work on the list already in memory.
  fs::remove_all(root);
  EXPECT_TRUE(warnings.empty());
  // The three are combo_pack, new_coin_1 and new_gem_1. Of the six catalogue entries, two repeat a
  // known id, one has an empty id and one has no price; these four are passed over without a
  // warning.
  ASSERT_EQ(list.products.size(), 3u);
  EXPECT_EQ(list.Find("combo_pack")->usdMicros, 49'990'000);
  ASSERT_NE(list.Find("new_coin_1"), nullptr);
  EXPECT_EQ(list.Find("new_coin_1")->title, "Coins!");
  EXPECT_EQ(list.Find("new_gem_1")->usdMicros, 990'000);
  EXPECT_EQ(list.Find("no_price"), nullptr);
}

}  // namespace
