// The pack prediction: the recommended pack for a shortfall, its price text,
// the player record written to "/PreData.txt" and the prediction answer.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"
#include "services/offers/pitch/PackPrediction.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

using namespace offers::pitch;
using contracts::RewardDataType;

// The sku doubles as the reward id, so a reward can be traced back to its product. The default
// price of 0.99 serves the cases where the price plays no part.
BundleData Pack(const char* type, const char* sku, float price = 0.99f) {
  BundleData b;
  b.packType = type;
  b.skuId = sku;
  b.rewardId = sku;
  b.defaultPrice = price;
  return b;
}

// FetchPack considers only packs of the asked type, in catalogue order, and takes the first whose
// reward is strictly greater than the shortfall. When none is greater it falls back to the last
// pack of that type, and it returns nothing only when the type has no pack at all.
TEST(PackPrediction, ShortfallPicksTheFirstPackAboveIt) {
  // Each pack's first reward, by its product.
  const std::map<std::string, int> amounts = {{"gem100", 100},    {"gem500", 500},    {"gem1200", 1200},
                                              {"coin1000", 1000}, {"coin3000", 3000}, {"broken", 0}};
  const auto firstReward = [&amounts](const BundleData& b) -> std::optional<contracts::RewardsData> {
    // An empty result stands for a reward that does not resolve, which is different from a reward
    // of 0. Every other sku must be in the map, since at() throws on an unknown key.
    if (b.skuId == "broken") return std::nullopt;
    return contracts::RewardsData{RewardDataType::Coins, amounts.at(b.skuId), b.rewardId, "", ""};
  };
  // Coin and gem packs are interleaved, with amounts rising within each type. A pick that ignored
  // the type would answer 450 gems with coin1000, the first entry above 450, instead of gem500.
  const std::vector<BundleData> catalogue = {Pack("CoinsPack", "coin1000"),  Pack("GemsPack", "gem100"),
                                             Pack("CoinsPack", "coin3000"),  Pack("GemsPack", "gem500"),
                                             Pack("BoostersPack", "broken"), Pack("GemsPack", "gem1200")};
  struct Case {
    const char* name;
    PackType type;
    int needed;
    const char* expected;  // nullptr: none
  } cases[] = {
      {"450 gems short", PackType::GemsPack, 450, "gem500"},
      {"exactly a pack's amount takes the next", PackType::GemsPack, 500, "gem1200"},
      {"more than any: the last", PackType::GemsPack, 5000, "gem1200"},
      {"nothing short: the first", PackType::GemsPack, 0, "gem100"},
      {"5000 coins short: the last coin pack", PackType::CoinsPack, 5000, "coin3000"},
      {"999 coins short", PackType::CoinsPack, 999, "coin1000"},
      {"a type no pack has", PackType::Combo, 10, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<BundleData> pack = FetchPack(catalogue, c.type, c.needed, firstReward);
    // The continue keeps a null expected text out of the string comparison below, and an empty
    // pack from being dereferenced.
    if (!c.expected) {
      EXPECT_FALSE(pack.has_value());
      continue;
    }
    ASSERT_TRUE(pack.has_value());
    EXPECT_EQ(pack->skuId, c.expected);
  }
  // A pack whose reward does not resolve is never the pick above a shortfall,
  // but still the last resort of its type.
  const std::vector<BundleData> onlyBroken = {Pack("GemsPack", "broken")};
  // The only gem pack has no amount to compare with 10, so the pick can come only from the
  // fallback to the last pack of the type.
  const std::optional<BundleData> last = FetchPack(onlyBroken, PackType::GemsPack, 10, firstReward);
  ASSERT_TRUE(last.has_value());
  EXPECT_EQ(last->skuId, "broken");
  EXPECT_FALSE(FetchPack({}, PackType::GemsPack, 10, firstReward).has_value());
}

TEST(PackPrediction, PriceTextFallsBackToTheDefaultPrice) {
  // The store's text is used only when the flag is true, the text is not empty and the pack has a
  // sku. Each of the other calls breaks one of these conditions and gets the default price with a
  // dollar sign.
  const BundleData pack = Pack("GemsPack", "gem500", 4.99f);
  EXPECT_EQ(PackPriceText(pack, false, "4,99 €"), "$4.99");
  EXPECT_EQ(PackPriceText(pack, true, ""), "$4.99");
  EXPECT_EQ(PackPriceText(pack, true, "4,99 €"), "4,99 €");
  BundleData noSku = pack;
  noSku.skuId.clear();
  EXPECT_EQ(PackPriceText(noSku, true, "4,99 €"), "$4.99");
  // The game's price helper writes a whole price without places.
  EXPECT_EQ(PackPriceText(Pack("CoinsPack", "c", 20.0f), false, ""), "$20");
}

// An amount must match a price point to get an index. 5.0 lies just a cent above 4.99 and still
// gives none, so nothing is rounded to the nearest point.
TEST(PackPrediction, PricePointsOfAnAnswer) {
  struct Case {
    double paid;
    std::optional<int> index;
  } cases[] = {{0.99, 0}, {4.99, 2}, {19.99, 4}, {99.99, 6}, {5.0, std::nullopt}, {0.0, std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.paid);
    EXPECT_EQ(PricePointIndex(c.paid), c.index);
  }
}

class PackPredictionPanelTest : public testing_support::EngineTest {
 protected:
  // The base set-up runs first, then the data path is pointed at the temporary folder, so
  // "/PreData.txt" is written there. The custom data flag must be false or PopulateData writes
  // nothing.
  void SetUp() override {
    EngineTest::SetUp();
    engine::Paths::set_persistentDataPath(folder.path());
    Global::shouldUseCustomData = false;
  }
  void TearDown() override {
    engine::Paths::set_persistentDataPath("");
    EngineTest::TearDown();
  }
  testing_support::TempFolder folder{"packprediction"};
};

TEST_F(PackPredictionPanelTest, PlayerRecordIsWrittenAsTexts) {
  const int64_t now = 1'700'000'000;
  // Three days and five seconds before now: 259205 / 86400 leaves 3 whole days, so the spare
  // seconds must not change the count. The value fits the 32-bit cast because 1,700,000,000 is
  // below 2,147,483,647.
  Global::set_FirstPurchaseTimestamp(static_cast<int32_t>(now - 3 * 86400 - 5));
  Global::set_LastPurchaseTimestamp(0);
  GameManagerWallet::set_TC(1234);
  GameManagerWallet::set_TG(56);
  PlayerExperience::set_PL(7);
  const PlayerData d = BuildPlayerData(now);
  EXPECT_EQ(d.days_to_first_purchase, "3");
  EXPECT_EQ(d.number_of_days_played_last_7days_of_purchase, "0");
  EXPECT_EQ(d.coin_wallet, "1234");
  EXPECT_EQ(d.gem_wallet, "56");
  EXPECT_EQ(d.player_xp_level, "7");
  EXPECT_EQ(d.device_type, "0");
  EXPECT_EQ(d.days_bw_installed_and_played_date, "0");

  engine::GameObject* host = engine::GameObject::Create("PackPrediction");
  auto* panel = host->AddComponent<PackPrediction>();
  ASSERT_TRUE(panel->PopulateData());
  const std::optional<std::string> text = engine::File::TryReadAllText(folder.path() + "/PreData.txt");
  ASSERT_TRUE(text.has_value());
  const nlohmann::json written = nlohmann::json::parse(*text);
  // All ten fields must be JSON strings, numbers included: a coin_wallet written as 1234 without
  // quotes would fail the type check in the loop.
  EXPECT_EQ(written.size(), 10u);
  for (const auto& [key, value] : written.items()) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(value.is_string());
  }
  EXPECT_EQ(written["coin_wallet"], "1234");

  // A custom data run writes nothing.
  std::filesystem::remove(folder.path() + "/PreData.txt");
  // The first run's file was removed just above, so finding none after this call shows that this
  // call did not write it.
  Global::shouldUseCustomData = true;
  EXPECT_FALSE(panel->PopulateData());
  EXPECT_FALSE(engine::File::Exists(folder.path() + "/PreData.txt"));
  Global::shouldUseCustomData = false;
}

// One panel takes all the answers in turn, so an ignored answer shows as the index left by the one
// before it. The order of the calls matters.
TEST_F(PackPredictionPanelTest, AnswersSetThePackToBuy) {
  engine::GameObject* host = engine::GameObject::Create("PackPrediction");
  auto* panel = host->AddComponent<PackPrediction>();
  // 9.99 is the price point between 4.99 at 2 and 19.99 at 4, which gives 3.
  panel->EnablePacks(R"({"amount_paid":9.99,"pack_type":"coin"})");
  EXPECT_EQ(panel->indexToBuy, 3);
  panel->EnablePacks(R"({"amount_paid":99.99,"pack_type":"gem"})");
  EXPECT_EQ(panel->indexToBuy, 6);
  // Not one of the price points: nothing changes.
  panel->EnablePacks(R"({"amount_paid":3.5,"pack_type":"gem"})");
  EXPECT_EQ(panel->indexToBuy, 6);
  // An amount of 1 is no price point either, and the location type sets no sku, so both fields
  // keep their earlier values.
  panel->EnablePacks(R"({"amount_paid":1,"pack_type":"location"})");
  EXPECT_EQ(panel->indexToBuy, 6);
  EXPECT_TRUE(panel->skuName.empty());
  panel->EnablePacks("not json");
  EXPECT_EQ(panel->indexToBuy, 6);
  // By its price alone 4.99 would give index 2. The 5 therefore comes from the combo type, which
  // also sets the sku name.
  panel->EnablePacks(R"({"amount_paid":4.99,"pack_type":"combo"})");
  EXPECT_EQ(panel->skuName, "combo_pack");
  EXPECT_EQ(panel->indexToBuy, 5);
}

}  // namespace
