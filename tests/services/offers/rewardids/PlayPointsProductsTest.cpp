// The Play Points products of the shipped remote record ("TRV_GooglePlayPoints"):
// their rewards are written in the record (no reward ids), so each product
// must be one the stand-in store sells, appear once, and bring at least one
// reward of a known type with a positive amount, or the announcement takes
// nothing for it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kPlayPointsAssets = TARVELLO_ASSETS_DIR;

json ReadPlayPointsJson(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return json::parse(text.str(), nullptr, false);
}

TEST(OfferRewardIds, EveryPlayPointsProductIsSoldAndBringsKnownRewards) {
  const json values = ReadPlayPointsJson(kPlayPointsAssets / "content/RemoteConfig/RemoteConfigValues.json");
  ASSERT_TRUE(values.is_object() && values.contains("TRV_GooglePlayPoints"));
  json record = json::parse(values["TRV_GooglePlayPoints"].get<std::string>(), nullptr, false);
  ASSERT_TRUE(record.is_object());
  if (record.contains("experimentData")) record = record["experimentData"];
  ASSERT_TRUE(record.contains("gppProductIdList") && record["gppProductIdList"].is_array());
  EXPECT_FALSE(record["gppProductIdList"].empty()) << "no Play Points product ships";

  std::set<std::string> sold;
  const json products = ReadPlayPointsJson(kPlayPointsAssets / "content/Store/Products.json");
  ASSERT_TRUE(products.is_object() && products.contains("products"));
  for (const json& p : products["products"]) sold.insert(p.value("productId", ""));

  std::set<std::string> seen;
  std::vector<std::string> bad;
  for (const json& product : record["gppProductIdList"]) {
    const std::string id = product.value("productId", "");
    if (!sold.contains(id)) bad.push_back(id + ": the store does not sell it");
    if (!seen.insert(id).second) bad.push_back(id + ": listed twice (only the first is ever paid)");
    const json rewards = product.value("rewards", json::array());
    if (rewards.empty()) bad.push_back(id + ": no rewards");
    for (const json& r : rewards) {
      const int type = r.value("rewardType", -1);
      if (type < 0 || type > 7) bad.push_back(id + ": unknown reward type " + std::to_string(type));
      if (r.value("rewardValue", 0) < 1) bad.push_back(id + ": a reward of no amount");
    }
  }
  std::string lines;
  for (const std::string& b : bad) lines += "\n  " + b;
  EXPECT_TRUE(bad.empty()) << lines;
}

}  // namespace
