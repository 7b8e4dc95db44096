// The festival truck's catalogue: the packaged file gives the seven
// ingredients, dishes and appliances every level reads; lists are texts of
// comma-separated numbers; a file that does not read is refused whole with a
// line naming it, so the truck's levels do not start on half a catalogue; the
// truck's appliances follow the festival level.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "UpgradeTestSupport.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Resources.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "progression/upgrades/catalogue/RVFUpgradeManager.h"
#include "progression/upgrades/catalogue/UpgradeManagerLinks.h"

namespace upgradetest {
namespace {

// Feeds whole catalogue texts to RVFParseUpgradeData, mostly the packaged one or a copy with a
// single thing altered, so that a refusal can be traced to that change. The parsed tables are
// static and are read back through the manager's lookups.
class RVFUpgradeManagerTest : public UpgradeTest {
 protected:
  void TearDown() override {
    RVFUpgradeManager::ResetForTests();
    UpgradeTest::TearDown();
  }
  static std::string Packaged() {
    std::optional<std::string> text = engine::Resources::LoadText(RVFUpgradeManager::kFileName);
    // ASSERT cannot be used in a function that returns a value, so a missing file is recorded as a
    // failure and the empty object below lets the test go on.
    EXPECT_TRUE(text.has_value()) << "the packaged festival catalogue is missing";
    return text.value_or("{}");
  }
  // The packaged file with one text replaced.
  static std::string PackagedWith(const std::string& from, const std::string& to) {
    std::string text = Packaged();
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // Replaces the first match alone. If nothing matches, the text comes back unchanged with a
    // failure already recorded.
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
  }
  // The packaged file with its last dish taken out.
  static std::string WithoutLastDish() {
    // The dish is taken out of the parsed tree, not the text, so the result is still valid JSON
    // and differs in its count, six instead of seven.
    engine::JsonNode data = engine::JsonNode::Parse(Packaged());
    engine::JsonNode* dishes = data.Find("RVFCaribbean_Product_ID");
    EXPECT_TRUE(dishes && dishes->Count() == 7);
    if (dishes) dishes->RemoveAt(dishes->Count() - 1);
    return data.Dump();
  }
};

TEST_F(RVFUpgradeManagerTest, ThePackagedCatalogueGivesEveryRecordTheTruckReadsAtEveryLevel) {
  ASSERT_TRUE(RVFUpgradeManager::RVFParseUpgradeData(Packaged()));
  ASSERT_TRUE(RVFUpgradeManager::IsRead());
  for (int entry = 0; entry < RVFUpgradeManager::kItems; ++entry) {
    SCOPED_TRACE(entry);
    const IngredientUpgrade* ingredient = RVFUpgradeManager::Ingredient(entry);
    const ProductUpgrade* dish = RVFUpgradeManager::Product(entry);
    const ApplianceUpgrade* appliance = RVFUpgradeManager::Appliance(entry);
    // Stops at a missing record, since the checks below go through these pointers.
    ASSERT_TRUE(ingredient && dish && appliance);
    EXPECT_EQ(ingredient->ingredientID, entry) << "records are read by position";
    // These are the appliance levels that ApplianceLevelFor is expected to give in the last test;
    // 1 is not among them.
    for (int level : {0, 2, 3}) {
      EXPECT_GT(ValueAtLevel(ingredient->price, level), 0);
      EXPECT_GT(ValueAtLevel(dish->price, level), 0);
      EXPECT_GT(ValueAtLevel(appliance->capacity, level), 0) << appliance->applianceName;
    }
    // Reading the catalogue also fills this table outside the manager, so a parse changes more
    // than the records it hands out.
    EXPECT_EQ(Ingredients::RVFIngredientXP[static_cast<size_t>(entry)],
              (std::vector<int>{6, 2, 2, 1, 1, 1, 2})[static_cast<size_t>(entry)])
        << "the earned experience reaches the shared festival table";
  }
  // Seven entries are numbered 0 to 6, so 7 is the first past the end. An index off either side
  // gives null.
  EXPECT_EQ(RVFUpgradeManager::Ingredient(7), nullptr);
  EXPECT_EQ(RVFUpgradeManager::Appliance(-1), nullptr);

  // The times the pans, the sorrel taps, the roaster and the fryer cook at,
  // as the sound manager asks them.
  UpgradeManagerLinks links;
  for (int appliance : {0, 4, 5, 6}) EXPECT_GT(links.FestivalPreparationTime(24, appliance), 0) << appliance;
  EXPECT_EQ(links.FestivalPreparationTime(23, 4), 0) << "only street 24 is the truck";

  // Read again, the same tables.
  const int firstPrice = RVFUpgradeManager::Product(1)->price[2];
  ASSERT_TRUE(RVFUpgradeManager::RVFParseUpgradeData(Packaged()));
  EXPECT_EQ(RVFUpgradeManager::Product(1)->price[2], firstPrice);
}

TEST_F(RVFUpgradeManagerTest, ACatalogueThatDoesNotReadIsRefusedWholeAndNamed) {
  // A good catalogue is loaded first, so a refusal must also drop what was there and not just
  // decline the new text.
  ASSERT_TRUE(RVFUpgradeManager::RVFParseUpgradeData(Packaged()));
  const std::string sorrelPrice = R"("product_price": "5,6,7,8")";
  struct Case {
    const char* name;
    std::string text;
  };
  // A price needs four numbers: 5,,7,8 has four places but one is empty, and 5,6,7 has three.
  const Case cases[] = {
      {"not JSON", "{not json"},
      {"no festival lists", R"({"Product_ID": []})"},
      {"a price written as a JSON array", PackagedWith(sorrelPrice, R"("product_price": [5,6,7,8])")},
      {"an empty piece in a list", PackagedWith(sorrelPrice, R"("product_price": "5,,7,8")")},
      {"a price short of the phases", PackagedWith(sorrelPrice, R"("product_price": "5,6,7")")},
      {"an ingredient id past the festival's table", PackagedWith(R"("ingredient_id": 6)", R"("ingredient_id": 8)")},
      {"a dish missing", WithoutLastDish()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for each case, so a line logged for an earlier one cannot satisfy the check.
    engine::LogCapture captured;
    EXPECT_FALSE(RVFUpgradeManager::RVFParseUpgradeData(c.text));
    EXPECT_FALSE(RVFUpgradeManager::IsRead()) << "no half catalogue is kept";
    EXPECT_EQ(RVFUpgradeManager::Appliance(0), nullptr);
    EXPECT_TRUE(captured.Contains("RVFServerData does not read as the festival truck's catalogue"));
    // Shows that a refusal does not block later reads, and loads the tables again for the next
    // case to lose.
    ASSERT_TRUE(RVFUpgradeManager::RVFParseUpgradeData(Packaged())) << "the packaged one reads again";
  }
}

TEST_F(RVFUpgradeManagerTest, ACommaTextIsTheListAndNumbersMayBeQuoted) {
  std::string text = PackagedWith(R"("product_price": "5,6,7,8")", R"("product_price": "10,20,30,40")");
  const size_t at = text.find(R"("product_unlocklevel": 1)");
  ASSERT_NE(at, std::string::npos);
  // 24 is the length of the text found, from its opening quote to the 1, so what follows stays in
  // place. The new value has quotes and spaces around the number and must still read as 1.
  text.replace(at, 24, R"("product_unlocklevel": " 1 ")");
  ASSERT_TRUE(RVFUpgradeManager::RVFParseUpgradeData(text));
  EXPECT_EQ(RVFUpgradeManager::Product(0)->price, (std::vector<int>{10, 20, 30, 40}));
  EXPECT_EQ(RVFUpgradeManager::Product(0)->unlockLevel, 1);
}

// A plain TEST, as the answer comes from the festival level and no catalogue is read first.
TEST(RVFApplianceLevel, FollowsTheFestivalLevel) {
  // The pairs stand at the edges of the ranges: 1 to 4 give 0, 5 to 10 give 2, 11 to 15 give 3.
  // Levels outside them, here 0, 16 and -1, fall back to 0.
  const std::pair<int, int> cases[] = {{1, 0}, {4, 0}, {5, 2}, {10, 2}, {11, 3}, {15, 3}, {0, 0}, {16, 0}, {-1, 0}};
  for (const auto& [festivalLevel, applianceLevel] : cases)
    EXPECT_EQ(RVFUpgradeManager::ApplianceLevelFor(festivalLevel), applianceLevel) << festivalLevel;
}

}  // namespace
}  // namespace upgradetest
