// The offers' authored content against the packaged reward table: a pack
// whose reward id does not resolve keeps its offer off in the game, so every
// reward id the starter-pack record ("TRV_NewStarterPack"), the deal record
// ("TRV_OfferData"), the rolling offers' chain ("TRV_RollingOffers") and the starter-pack bundle's files name must
// resolve, and every pack of the persistent starter pack's three files must be one of the products the store's grant
// pays. The content is read where it ships; files not authored yet have nothing to check.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "services/rewards/RewardsService.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kAssets = TARVELLO_ASSETS_DIR;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The packaged reward table and its groups: an id resolves when it names a
// reward, or a group with at least one reward of the table.
class RewardIds {
 public:
  RewardIds() {
    rewards_ = rewards::ReadRewardTable(ReadAll(kAssets / "resources/Rewards/RewardData.txt"));
    groups_ = rewards::ReadRewardGroupTable(ReadAll(kAssets / "resources/Rewards/RewardGroupData.txt"));
  }
  bool Read() const { return rewards_ && groups_ && !rewards_->empty(); }
  bool Resolves(const std::string& id) const {
    if (id.empty() || !Read()) return false;
    if (rewards_->contains(id)) return true;
    auto group = groups_->find(id);
    if (group == groups_->end()) return false;
    return std::any_of(group->second.rewardId.begin(), group->second.rewardId.end(),
                       [this](const std::string& member) { return rewards_->contains(member); });
  }

 private:
  std::optional<rewards::RewardTable> rewards_;
  std::optional<rewards::RewardGroupTable> groups_;
};

// Every "rewardId" of a document, with where it sits ("cycleData[0].offerData[1]").
struct FoundId {
  std::string where;
  std::string id;
};
void CollectRewardIds(const json& node, const std::string& where, std::vector<FoundId>& out) {
  if (node.is_object()) {
    for (auto it = node.begin(); it != node.end(); ++it) {
      if (it.key() == "rewardId") {
        out.push_back({where, it.value().is_string() ? it.value().get<std::string>() : it.value().dump()});
      } else {
        CollectRewardIds(it.value(), where.empty() ? it.key() : where + "." + it.key(), out);
      }
    }
  } else if (node.is_array()) {
    for (size_t i = 0; i < node.size(); ++i) CollectRewardIds(node[i], where + "[" + std::to_string(i) + "]", out);
  }
}

// The ids of a document that do not resolve, one line each.
std::vector<std::string> Unresolved(const json& document, const RewardIds& table, const std::string& name) {
  std::vector<FoundId> found;
  CollectRewardIds(document, "", found);
  std::vector<std::string> bad;
  for (const FoundId& f : found)
    if (!table.Resolves(f.id)) bad.push_back(name + " " + f.where + ": \"" + f.id + "\"");
  return bad;
}

// A remote record as the offers read it: the value's text parsed, its
// "experimentData" member when it has one.
std::optional<json> RemoteRecord(const std::string& key) {
  const json values = json::parse(ReadAll(kAssets / "content/RemoteConfig/RemoteConfigValues.json"), nullptr, false);
  if (!values.is_object() || !values.contains(key)) return std::nullopt;
  const json& value = values[key];
  json record = value.is_string() ? json::parse(value.get<std::string>(), nullptr, false) : value;
  if (record.is_discarded()) return std::nullopt;
  if (record.is_object() && record.contains("experimentData")) return record["experimentData"];
  return record;
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The files under the assets whose path holds `part` (any case).
std::vector<fs::path> FilesNamed(const std::string& part) {
  std::vector<fs::path> out;
  for (const auto& entry : fs::recursive_directory_iterator(kAssets)) {
    if (!entry.is_regular_file()) continue;
    const std::string path = Lower(entry.path().string());
    const std::string ext = Lower(entry.path().extension().string());
    if (path.find(Lower(part)) != std::string::npos && (ext == ".json" || ext == ".txt" || ext.empty()))
      out.push_back(entry.path());
  }
  std::sort(out.begin(), out.end());
  return out;
}

// The persistent starter pack's twelve lists and the ten products its grant pays.
constexpr const char* kPersistentLists[] = {"Escalate_Cycle1_Day1", "Escalate_Cycle1_Day2", "Escalate_Cycle1_Day3",
                                            "Escalate_Cycle2_Day1", "Escalate_Cycle2_Day2", "Escalate_Cycle2_Day3",
                                            "Large_Cycle1_Day1",    "Large_Cycle1_Day2",    "Large_Cycle1_Day3",
                                            "Large_Cycle2_Day1",    "Large_Cycle2_Day2",    "Large_Cycle2_Day3"};
const std::set<std::string> kPersistentSkus = {
    "starter_v3_gem_pack3",      "starter_v3_coin_pack2",    "starter_v3_coin_pack1",    "starter_v3_gem_pack5",
    "starter_v3_coin_pack3",     "starter_v3_combo_pack_20", "starter_v3_combo_pack_10", "starter_v3_combo_pack_5",
    "starter_v3_combo_pack_100", "starter_v3_gem_pack2"};

// What is wrong with one persistent-pack file, one line each.
std::vector<std::string> PersistentFileFaults(const json& file, const std::string& name) {
  std::vector<std::string> bad;
  if (!file.is_object()) return {name + ": not a JSON object"};
  for (const char* list : kPersistentLists) {
    if (!file.contains(list) || !file[list].is_array()) {
      bad.push_back(name + ": no list " + list);
      continue;
    }
    for (size_t i = 0; i < file[list].size(); ++i) {
      const json& pack = file[list][i];
      const std::string at = name + " " + list + "[" + std::to_string(i) + "]";
      const std::string sku = pack.is_object() && pack.contains("skuName") && pack["skuName"].is_string()
                                  ? pack["skuName"].get<std::string>()
                                  : std::string();
      if (!kPersistentSkus.contains(sku)) bad.push_back(at + ": skuName \"" + sku + "\" is not a pack the store pays");
      for (const char* amount : {"coinDisplay", "gemDisplay"}) {
        const std::string text = pack.is_object() && pack.contains(amount) && pack[amount].is_string()
                                     ? pack[amount].get<std::string>()
                                     : std::string();
        const bool number =
            !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
        if (!number) bad.push_back(at + ": " + amount + " is not a whole number text");
      }
    }
  }
  return bad;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += "\n  " + l;
  return out;
}

TEST(OfferRewardIds, TheCheckFindsAnUnknownIdAtAnyDepthAndPassesKnownOnes) {
  const RewardIds table;
  ASSERT_TRUE(table.Read()) << "the packaged reward table does not read";
  const json record = json::parse(R"({"cycleData":[{"offerData":[{"skuId":"a","rewardId":"IAP_Combo_1"}],
      "comboData":[{"skuId":"b","rewardId":"no_such_reward"},{"skuId":"c","rewardId":""}]}]})");
  EXPECT_EQ(Unresolved(record, table, "record"),
            (std::vector<std::string>{R"(record cycleData[0].comboData[0]: "no_such_reward")",
                                      R"(record cycleData[0].comboData[1]: "")"}));

  json file = json::object();
  for (const char* list : kPersistentLists)
    file[list] = json::array({{{"skuName", "starter_v3_coin_pack1"}, {"coinDisplay", "500"}, {"gemDisplay", "0"}}});
  EXPECT_TRUE(PersistentFileFaults(file, "f").empty()) << Lines(PersistentFileFaults(file, "f"));
  file["Large_Cycle2_Day3"][0]["skuName"] = "coinpack_5.1";
  file["Large_Cycle2_Day3"][0]["coinDisplay"] = "5,000";
  file.erase("Escalate_Cycle1_Day1");
  EXPECT_EQ(PersistentFileFaults(file, "f").size(), 3u) << Lines(PersistentFileFaults(file, "f"));
}

TEST(OfferRewardIds, EveryRewardIdOfTheStarterPackAndDealRecordsResolves) {
  const RewardIds table;
  ASSERT_TRUE(table.Read());
  for (const char* key : {"TRV_NewStarterPack", "TRV_OfferData", "TRV_RollingOffers"}) {
    SCOPED_TRACE(key);
    const std::optional<json> record = RemoteRecord(key);
    ASSERT_TRUE(record.has_value()) << key << " is missing from the remote values or does not read";
    const std::vector<std::string> bad = Unresolved(*record, table, key);
    EXPECT_TRUE(bad.empty()) << "reward ids that do not resolve (the offer stays off):" << Lines(bad);
  }
}

// The shipped windows a player meets: each starter-pack cycle and the deal
// run for days, not years (a countdown of a thousand days reads as broken),
// and the deal's window misses every cycle's, since the deal does not start
// while a starter pack runs.
TEST(OfferRewardIds, TheShippedStarterPackCyclesAndDealRunForDaysAndTheDealMissesThem) {
  constexpr long long kDay = 24 * 60 * 60;
  const std::optional<json> starter = RemoteRecord("TRV_NewStarterPack");
  const std::optional<json> deal = RemoteRecord("TRV_OfferData");
  ASSERT_TRUE(starter && deal);
  const long long dealStart = deal->value("startDate", 0LL) / 1000, dealEnd = deal->value("endDate", 0LL) / 1000;
  ASSERT_GT(dealStart, 0) << "the deal has no start";
  ASSERT_GT(dealEnd, dealStart);
  EXPECT_LE(dealEnd - dealStart, 7 * kDay) << "the deal runs for more than a week";
  const json cycles = starter->value("cycleData", json::array());
  ASSERT_FALSE(cycles.empty());
  for (size_t i = 0; i < cycles.size(); ++i) {
    SCOPED_TRACE("cycle " + std::to_string(i));
    const long long start = cycles[i].value("startTime", 0LL), end = cycles[i].value("endTime", 0LL);
    ASSERT_GT(start, 0) << "a cycle without a start never ends";
    ASSERT_GT(end, start);
    EXPECT_LE(end - start, 7 * kDay) << "the cycle runs for more than a week";
    EXPECT_TRUE(dealEnd < start || dealStart > end) << "the deal's window meets the cycle's: it would not start";
  }
}

TEST(OfferRewardIds, EveryRewardIdOfTheStarterPackBundlesFilesResolves) {
  const RewardIds table;
  ASSERT_TRUE(table.Read());
  for (const fs::path& file : FilesNamed("starterpackbundle")) {
    SCOPED_TRACE(file.string());
    const json document = json::parse(ReadAll(file), nullptr, false);
    if (document.is_discarded()) continue;  // not a data file of the bundle
    const std::vector<std::string> bad = Unresolved(document, table, file.filename().string());
    EXPECT_TRUE(bad.empty()) << "reward ids that do not resolve:" << Lines(bad);
  }
}

TEST(OfferRewardIds, EveryPackOfThePersistentStarterPackFilesIsOneTheStorePays) {
  const std::vector<fs::path> files = FilesNamed("PersistentStarterPackData-Var");
  // Once one variant ships, all three do: the A/B value picks any of them.
  if (!files.empty()) {
    for (const char* variant : {"Var1", "Var2", "Var3"})
      EXPECT_TRUE(
          std::any_of(files.begin(), files.end(),
                      [&](const fs::path& f) { return f.filename().string().find(variant) != std::string::npos; }))
          << "no persistent starter pack file of " << variant;
  }
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    const json document = json::parse(ReadAll(file), nullptr, false);
    ASSERT_FALSE(document.is_discarded()) << file << " does not read as JSON";
    const std::vector<std::string> bad = PersistentFileFaults(document, file.filename().string());
    EXPECT_TRUE(bad.empty()) << Lines(bad);
  }
}

}  // namespace
