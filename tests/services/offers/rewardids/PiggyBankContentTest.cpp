// The piggy bank's shipped record ("TRV_PiggyBankData") against the shipped
// store: the bank is on, its tiers cover every player level from 1 without a
// gap or an overlap, and each tier's payer and non-payer bank has a capacity,
// a minimum within it, and a product the store sells with a reference price.
// A level no tier covers would have no bank.

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

namespace piggy_content {

std::string ReadShipped(const std::string& relative) {
  std::ifstream in(std::filesystem::path(TARVELLO_ASSETS_DIR) / relative, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(PiggyBankContent, TheShippedTiersCoverEveryLevelWithProductsTheStoreSells) {
  const nlohmann::json values = nlohmann::json::parse(ReadShipped("content/RemoteConfig/RemoteConfigValues.json"));
  ASSERT_TRUE(values.contains("TRV_PiggyBankData"));
  const nlohmann::json envelope = nlohmann::json::parse(values["TRV_PiggyBankData"].get<std::string>());
  const nlohmann::json& record = envelope.at("experimentData");
  EXPECT_TRUE(record.value("enableFeature", false));

  const nlohmann::json products = nlohmann::json::parse(ReadShipped("content/Store/Products.json"));
  std::set<std::string> sold;
  for (const auto& p : products.at("products")) sold.insert(p.value("productId", ""));
  const nlohmann::json sheet =
      nlohmann::json::parse(ReadShipped("content/Game+Config+Sheets/SkuIds/Config/V_1.0/SkuIdConfig.txt"));
  std::set<std::string> priced;
  for (const auto& p : sheet.at("config"))
    if (p.value("defaultPriceInUSD", 0.0) > 0) priced.insert(p.value("androidSkuId", ""));

  long long next = 1;
  for (const auto& tier : record.at("xpDatas")) {
    const long long from = tier.value("minXp", 0);
    const long long to = tier.value("maxXp", 0);
    EXPECT_EQ(from, next) << "levels " << next << " to " << from - 1 << " have no bank, or tiers overlap";
    EXPECT_LE(from, to);
    next = to + 1;
    for (const char* side : {"payerData", "nonPayerData"}) {
      SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to) + " " + side);
      const nlohmann::json& bank = tier.at(side);
      const std::string sku = bank.value("androidSkuId", "");
      EXPECT_GT(bank.value("maxMilestone", 0), 0);
      EXPECT_GT(bank.value("minMilestone", 0), 0);
      EXPECT_LE(bank.value("minMilestone", 0), bank.value("maxMilestone", 0));
      EXPECT_TRUE(sold.contains(sku)) << sku << " is not in Store/Products.json";
      EXPECT_TRUE(priced.contains(sku)) << sku << " has no reference price in the SKU-id sheet";
      EXPECT_FALSE(bank.value("defaultUsdValue", "").empty());
    }
  }
  EXPECT_EQ(next, static_cast<long long>(INT_MAX) + 1) << "the last tier does not reach every level";
}

}  // namespace piggy_content
