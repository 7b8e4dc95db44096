// The upgrade catalogue read from the game data: the packaged pasta street,
// the exterior items' decimal lists, the street prefixes, and what bad or
// missing data leaves behind.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "UpgradeTestSupport.h"
#include "core/crypto/CipherSettings.h"
#include "core/storage/BasicUtilities.h"
#include "core/storage/EncryptDecryptData.h"
#include "engine/core/Log.h"
#include "engine/storage/Paths.h"
#include "gameplay/kitchen/catalogue/UpgradeCatalogueData.h"
#include "support/TempFolder.h"

namespace upgradetest {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

// A game-data text with one street's exterior list holding one item whose
// wait-time list is `waitTime` (kitchen lists absent).
std::string ExteriorData(const std::string& prefix, const std::string& waitTime, int level = 3) {
  return "{\"" + prefix +
         "ExteriorUpgrades\":[{\"exterior_name\":\"lamp\",\"exterior_id\":4,"
         "\"exterior_MaxUpgradeLevel\":\"" +
         std::to_string(level) +
         "\",\"exterior_coincost\":\"0,10,20,30\","
         "\"exterior_gemcost\":\"0,0,1,2\",\"exterior_xpreward\":\"0,1,2,3\",\"extra_customers\":\"0,1,1,2\","
         "\"exterior_waittime\":\"" +
         waitTime +
         "\",\"exterior_tiptime\":\"0,0.25,0.5,1\","
         "\"exterior_tipamount\":\"0,1,2,3\",\"install_time\":\"0,0.5,1,2\",\"speed_boost\":\"0,1,2,3\"}],"
         "\"PlayerXP\":[{\"player_initial_target\":\"40\",\"variable\":\"1\",\"target\":\"40,60\","
         "\"xp_coinreward\":\"5,6\",\"xp_gemreward\":\"1,1\"}]}";
}

class UpgradeCatalogueTest : public UpgradeTest {};

// The kitchens from the breakfast street to the donut street read their rows
// by position:
// each list is as long as the kitchen reads, every ingredient row carries the
// id its pieces carry on a plate or cone (the ice-cream street's rows are not
// in id order), so the piece's earned experience is filed under that id, and
// what the kitchen lays out without an unlock flag is there from level 1.
TEST_F(UpgradeCatalogueTest, TheLaterStreetsRowsAreWhereTheirKitchensReadThem) {
  UpgradeManager::ParseUpgradeData(PackagedGameData());
  struct Street {
    int street;
    size_t products, appliances;
    std::vector<int> ingredientIds;
    std::vector<int> alwaysThereIngredients, alwaysThereAppliances;
  };
  const std::vector<Street> streets = {
      {7, 3, 8, {51, 52, 53, 54, 55, 56, 57}, {0, 1, 2}, {0, 1, 2, 3, 4}},
      {8, 4, 5, {57, 58, 59, 60, 61, 62, 63, 64, 65}, {0, 1, 2}, {0, 1, 2, 3}},
      {9, 4, 4, {66, 67, 71, 68, 72, 70, 73, 69, 75, 74}, {0, 1, 2, 3}, {0, 1}},
      // The boba (84) has no row: it earns nothing by itself.
      {10, 6, 5, {76, 77, 78, 79, 80, 81, 82, 83}, {0, 1, 2}, {0, 1, 2, 3}},
      // The cider dispensers are laid out and started whatever the level.
      {11, 3, 8, {85, 86, 87, 88, 89}, {0, 1}, {0, 1, 2, 3, 4}},
      {12, 3, 6, {90, 91, 92, 93, 94, 95, 96, 97, 98}, {0, 1, 2, 3}, {0, 1, 2, 3, 4}},
      {13, 5, 12, {99, 100, 101, 102, 103, 104, 105, 106, 107}, {0, 1, 2}, {0, 1, 2, 3, 4}},
      {14, 3, 8, {108, 109, 110, 111, 112, 113}, {0}, {0, 1, 2, 3}},
      {15, 5, 7, {114, 115, 116, 117, 118, 119, 120, 121, 122, 123}, {0, 1, 2}, {0, 1, 2, 3}},
      {16, 1, 8, {124, 125, 126, 127, 128, 129, 130}, {0, 1, 2}, {0, 1, 2, 3, 4}},
      {17, 2, 5, {134, 135, 136, 137, 138}, {0}, {0, 1, 2, 3, 4}},
      // The feijoada's broth, pork and beans and the cooked pot need no unlock.
      {18, 3, 8, {139, 140, 141, 142, 143, 144, 145, 146, 147}, {1, 2, 3, 8}, {0, 1, 2, 3, 4}},
      // The lime syrup and the pretzel have no unlock flag; the freezer has one.
      {19, 4, 5, {151, 152, 153, 154, 155, 156, 157, 158, 159}, {0, 1, 2}, {0, 1, 2, 3}},
      {20, 3, 8, {160, 161, 162, 163, 164}, {0, 1}, {0, 1, 2, 3, 4}},
  };
  for (const Street& s : streets) {
    SCOPED_TRACE("street " + std::to_string(s.street));
    ASSERT_NE(UpgradeManager::Products(s.street), nullptr);
    EXPECT_EQ(UpgradeManager::Products(s.street)->size(), s.products);
    EXPECT_EQ(UpgradeManager::Appliances(s.street)->size(), s.appliances);
    EXPECT_EQ(UpgradeManager::Exteriors(s.street)->size(), 3u);
    const std::vector<IngredientUpgrade>& rows = *UpgradeManager::IngredientRecords(s.street);
    ASSERT_EQ(rows.size(), s.ingredientIds.size());
    for (size_t k = 0; k < rows.size(); ++k) EXPECT_EQ(rows[k].ingredientID, s.ingredientIds[k]) << k;
    for (int k : s.alwaysThereIngredients) EXPECT_EQ(UpgradeManager::Ingredient(s.street, k)->unlockLevel, 1) << k;
    for (int k : s.alwaysThereAppliances) EXPECT_EQ(UpgradeManager::Appliance(s.street, k)->unlockLevel, 1) << k;
    // Four upgrade levels of every list the kitchens index by level.
    for (const ApplianceUpgrade& row : *UpgradeManager::Appliances(s.street)) {
      EXPECT_EQ(row.capacity.size(), 4u) << row.applianceName;
      EXPECT_EQ(row.preprationTime.size(), 4u) << row.applianceName;
      EXPECT_GE(row.capacity.front(), 1) << row.applianceName;
    }
  }
  // The waffle's own experience, not that of the breakfast row read before it.
  EXPECT_EQ(Ingredients::XPFor(Ingredients::Ingredient_Waffle), 10);
  EXPECT_EQ(Ingredients::XPFor(Ingredients::Ingredient_RaspberryIcecream), 18);
  EXPECT_EQ(Ingredients::XPFor(Ingredients::Ingredient_ChocolateCandy), 5);
}

// Where one unlock flag or one station serves two rows, the rows open at the
// same level: otherwise a station would show before (or long after) the
// ingredient it cooks, and the flag's first row would decide for both. And a
// street's lessons find what they teach already open.
TEST_F(UpgradeCatalogueTest, RowsOpenWithTheirStationAndByTheLessonThatTeachesThem) {
  UpgradeManager::ParseUpgradeData(PackagedGameData());
  enum Table { kProduct, kIngredient, kAppliance };
  struct Row {
    Table table;
    int index;
  };
  const auto unlockLevel = [](int street, Row r) {
    switch (r.table) {
      case kProduct:
        return UpgradeManager::Product(street, r.index)->unlockLevel;
      case kIngredient:
        return UpgradeManager::Ingredient(street, r.index)->unlockLevel;
      case kAppliance:
        break;
    }
    return UpgradeManager::Appliance(street, r.index)->unlockLevel;
  };
  struct Pair {
    const char* what;
    int street;
    Row a, b;
  };
  const std::vector<Pair> pairs = {
      {"taco: the Mexican rice and its maker", 16, {kIngredient, 4}, {kAppliance, 6}},
      {"taco: the empanada and its oven", 16, {kIngredient, 5}, {kAppliance, 7}},
      {"tandoor: the mango lassi and its maker", 17, {kProduct, 1}, {kAppliance, 2}},
      {"tandoor: the naan and its slicer", 17, {kIngredient, 0}, {kAppliance, 1}},
      {"tandoor: the clay oven and the tabletop", 17, {kAppliance, 0}, {kAppliance, 3}},
      {"Brazil: the acaraje and its fryer", 18, {kIngredient, 4}, {kAppliance, 5}},
      {"Brazil: the acaraje and its vatapa", 18, {kIngredient, 4}, {kIngredient, 5}},
      {"Brazil: the one-pot shrimp and its cooker", 18, {kProduct, 1}, {kAppliance, 7}},
      {"donut: the hot chocolate and its dispenser", 20, {kIngredient, 2}, {kAppliance, 5}},
      {"donut: the donut holes and their fryer", 20, {kProduct, 1}, {kAppliance, 7}},
  };
  for (const Pair& p : pairs) EXPECT_EQ(unlockLevel(p.street, p.a), unlockLevel(p.street, p.b)) << p.what;

  // A lesson asks the player for its items: each is open by the level the
  // lesson runs, or the lesson cannot be finished.
  struct Lesson {
    const char* what;
    int street, level;
    std::vector<Row> items;
  };
  const std::vector<Lesson> lessons = {
      {"popcorn: the first bucket (lime syrup, pretzel)",
       19,
       1,
       {{kIngredient, 0}, {kIngredient, 1}, {kIngredient, 2}, {kAppliance, 1}, {kAppliance, 2}, {kAppliance, 3}}},
      {"popcorn: the freezer", 19, 5, {{kAppliance, 4}}},
      {"popcorn: strawberry syrup with chocolate", 19, 15, {{kIngredient, 4}, {kIngredient, 7}}},
      {"popcorn: the menthe ice cream", 19, 18, {{kProduct, 1}}},
      {"donut: the first donut with sprinkles",
       20,
       1,
       {{kIngredient, 0}, {kIngredient, 1}, {kAppliance, 1}, {kAppliance, 2}, {kAppliance, 3}, {kAppliance, 4}}},
      {"donut: the hot chocolate", 20, 3, {{kIngredient, 2}, {kAppliance, 5}}},
      {"donut: the marshmallow", 20, 6, {{kIngredient, 3}}},
      {"donut: the macaron", 20, 9, {{kIngredient, 4}}},
      {"donut: the donut holes", 20, 13, {{kProduct, 1}, {kAppliance, 7}}},
  };
  for (const Lesson& l : lessons)
    for (const Row& r : l.items) EXPECT_LE(unlockLevel(l.street, r), l.level) << l.what << ", row " << r.index;

  // A plate put back on the taco street's stack is worth the stack's
  // preparation time, a new one its capacity: both give one price.
  const ApplianceUpgrade& tacoPlates = *UpgradeManager::Appliance(16, 4);
  EXPECT_EQ(tacoPlates.preprationTime, tacoPlates.capacity);
}

TEST_F(UpgradeCatalogueTest, ThePackagedGameDataFillsThePastaStreet) {
  UpgradeManager::ParseUpgradeData(PackagedGameData());

  // Products: prices by level, unlock levels and the costs of each bought level.
  ASSERT_NE(UpgradeManager::Products(0), nullptr);
  ASSERT_EQ(UpgradeManager::Products(0)->size(), 6u);
  const ProductUpgrade& garlicBread = *UpgradeManager::Product(0, 1);
  EXPECT_EQ(garlicBread.productName, "Garlic Bread");
  EXPECT_EQ(garlicBread.unlockLevel, 4);
  EXPECT_EQ(garlicBread.maxUpgradeLevel, 3);
  EXPECT_THAT(garlicBread.price, ElementsAre(6, 7, 8, 10));
  EXPECT_THAT(garlicBread.upgradeCostCoins, ElementsAre(0, 200, 600, 1500));
  EXPECT_EQ(UpgradeManager::Product(0, 5)->productName, "Cheese Cake");
  EXPECT_EQ(UpgradeManager::Product(0, 5)->unlockLevel, 6);

  // Appliances: capacities and preparation times by level, each its own maximum.
  ASSERT_EQ(UpgradeManager::Appliances(0)->size(), 7u);
  const ApplianceUpgrade& redPans = *UpgradeManager::Appliance(0, 1);
  EXPECT_EQ(redPans.applianceName, "Red Sauce Pans");
  EXPECT_THAT(redPans.capacity, ElementsAre(2, 3, 3, 4));
  EXPECT_THAT(redPans.preprationTime, ElementsAre(6, 5, 4, 3));
  EXPECT_EQ(UpgradeManager::Appliance(0, 0)->maxUpgradeLevel, 2);
  EXPECT_EQ(UpgradeManager::Appliance(0, 6)->unlockLevel, 20);

  // Ingredients, whose earned experience goes to the ingredient table by id.
  ASSERT_EQ(UpgradeManager::IngredientRecords(0)->size(), 7u);
  EXPECT_EQ(UpgradeManager::Ingredient(0, 4)->ingredientName, "White Pasta");
  EXPECT_EQ(UpgradeManager::Ingredient(0, 4)->unlockLevel, 12);
  EXPECT_THAT(UpgradeManager::Ingredient(0, 1)->price, ElementsAre(4, 5, 6, 8));
  EXPECT_EQ(Ingredients::XPFor(1), 2);
  EXPECT_EQ(Ingredients::XPFor(5), 2);
  EXPECT_EQ(Ingredients::XPFor(6), 1);

  // Exterior items with their decimal lists.
  ASSERT_EQ(UpgradeManager::Exteriors(0)->size(), 3u);
  const InteriorUpgrade& tables = *UpgradeManager::Exterior(0, 0);
  EXPECT_EQ(tables.name, "tables");
  EXPECT_EQ(tables.maxUpgradeLevel, 3);
  EXPECT_THAT(tables.customerWaitTime, ElementsAre(FloatEq(0), FloatEq(1.5f), FloatEq(3), FloatEq(4.5f)));
  EXPECT_THAT(tables.tipTime, ElementsAre(FloatEq(0), FloatEq(0.5f), FloatEq(1), FloatEq(1.5f)));
  EXPECT_THAT(tables.extraCustomer, ElementsAre(0, 1, 2, 3));
  EXPECT_THAT(UpgradeManager::Exterior(0, 2)->installTime,
              ElementsAre(FloatEq(0), FloatEq(30), FloatEq(60), FloatEq(120)));

  // The experience table.
  ASSERT_TRUE(UpgradeManager::playerXP.has_value());
  EXPECT_EQ(UpgradeManager::playerXP->initialTarget, 50);
  EXPECT_EQ(UpgradeManager::playerXP->target.size(), 20u);
  EXPECT_EQ(UpgradeManager::playerXP->rewardedCoins.front(), 100);
  EXPECT_EQ(UpgradeManager::playerXP->rewardedGolds.back(), 8);

  // The pizza, tex-mex, bakery, sandwich, oriental and barbecue streets' rows
  // under their own prefixes.
  EXPECT_EQ(UpgradeManager::Appliance(1, 3)->applianceName, "Pizza Ovens");
  EXPECT_EQ(UpgradeManager::Ingredient(2, 0)->ingredientName, "Quesadilla");
  EXPECT_EQ(UpgradeManager::Product(3, 2)->productName, "Donut");
  EXPECT_EQ(UpgradeManager::Exteriors(3)->size(), 3u);
  EXPECT_EQ(UpgradeManager::Appliance(4, 1)->applianceName, "Sandwich Grill");
  EXPECT_EQ(UpgradeManager::Ingredient(5, 4)->ingredientName, "Soy Gravy");
  EXPECT_EQ(UpgradeManager::Product(6, 0)->productName, "Mini Key Lime Pie");
  EXPECT_EQ(UpgradeManager::Exteriors(6)->size(), 3u);
  // The breakfast, waffle and ice-cream streets'.
  EXPECT_EQ(UpgradeManager::Appliance(7, 7)->applianceName, "Sausage Pans");
  EXPECT_EQ(UpgradeManager::Ingredient(8, 7)->ingredientName, "Ice Cream");
  EXPECT_EQ(UpgradeManager::Product(9, 3)->productName, "Cake Pop");
  EXPECT_EQ(UpgradeManager::Exteriors(9)->size(), 3u);
  // The bubble-tea, fish-and-chips and alpine streets'.
  EXPECT_EQ(UpgradeManager::Appliance(10, 3)->applianceName, "Boba Steamer");
  EXPECT_EQ(UpgradeManager::Ingredient(11, 1)->ingredientName, "Cod");
  EXPECT_EQ(UpgradeManager::Product(12, 2)->productName, "Black Forest Cake");
  EXPECT_EQ(UpgradeManager::Exteriors(12)->size(), 3u);
  // The tapas, space and ramen streets'.
  EXPECT_EQ(UpgradeManager::Appliance(13, 11)->applianceName, "Croquette Fryer");
  EXPECT_EQ(UpgradeManager::Ingredient(14, 5)->ingredientName, "White Rice with Chopsticks");
  EXPECT_EQ(UpgradeManager::Product(15, 0)->productName, "Mochi");
  EXPECT_EQ(UpgradeManager::Exteriors(15)->size(), 3u);
  // The taco, tandoor and Brazil streets'.
  EXPECT_EQ(UpgradeManager::Appliance(16, 7)->applianceName, "Empanada Oven");
  EXPECT_EQ(UpgradeManager::Ingredient(17, 4)->ingredientName, "Biriyani");
  EXPECT_EQ(UpgradeManager::Product(18, 2)->productName, "Papaya Cream");
  EXPECT_EQ(UpgradeManager::Exteriors(18)->size(), 3u);

  // The popcorn and donut streets'.
  EXPECT_EQ(UpgradeManager::Appliance(19, 1)->applianceName, "Popcorn Machine");
  EXPECT_EQ(UpgradeManager::Product(20, 2)->productName, "Cheesecake Bars");

  // Every street of the campaign has all four lists; the slots above have none.
  for (int street = 0; street <= 20; ++street) {
    SCOPED_TRACE("street " + std::to_string(street));
    ASSERT_NE(UpgradeManager::Products(street), nullptr);
    EXPECT_FALSE(UpgradeManager::Products(street)->empty());
    EXPECT_FALSE(UpgradeManager::IngredientRecords(street)->empty());
    EXPECT_FALSE(UpgradeManager::Appliances(street)->empty());
    EXPECT_EQ(UpgradeManager::Exteriors(street)->size(), 3u);
  }
  EXPECT_EQ(UpgradeManager::Products(21), nullptr);
  EXPECT_EQ(UpgradeManager::Exteriors(23), nullptr);
  EXPECT_EQ(UpgradeManager::Products(24), nullptr);

  // The exterior records as the catalogue gives them; a new profile's are
  // not written to the store, since its next load reads the same.
  const InteriorUpgrade* speakers = UpgradeManager::Exterior(0, 2);
  ASSERT_NE(speakers, nullptr);
  EXPECT_EQ(speakers->name, "speakers");
  EXPECT_THAT(speakers->tipValue, ElementsAre(0, 1, 2, 2));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("interior2"));
}

TEST_F(UpgradeCatalogueTest, StreetListsAreFoundByTheirPrefixJoinedWithoutASeparator) {
  UpgradeManager::ParseExteriorData(ExteriorData("Pizza_", "0,1,2,3"));
  EXPECT_TRUE(UpgradeManager::Exteriors(0)->empty()) << "street 0's list is the bare word";
  ASSERT_EQ(UpgradeManager::Exteriors(1)->size(), 1u);
  EXPECT_EQ(UpgradeManager::Exterior(1, 0)->name, "lamp");

  UpgradeManager::ParseExteriorData(ExteriorData("DonutStreet_", "0,1,2,3"));
  EXPECT_TRUE(UpgradeManager::Exteriors(1)->empty()) << "a new parse replaces the whole table";
  EXPECT_EQ(UpgradeManager::Exteriors(20)->size(), 1u);

  // Only the streets of the campaign are read.
  Global::totalCitiesImplemented = 19;
  UpgradeManager::ParseExteriorData(ExteriorData("DonutStreet_", "0,1,2,3"));
  EXPECT_EQ(UpgradeManager::Exteriors(20), nullptr);
  EXPECT_TRUE(UpgradeManager::Exteriors(19)->empty());
}

TEST_F(UpgradeCatalogueTest, DecimalListsReadWithAPointAndRefuseEmptyOrBadPieces) {
  struct Case {
    const char* text;
    std::vector<float> expected;  // empty: the parse fails
  };
  const Case cases[] = {
      {"0,1.5,3,4.5", {0.0f, 1.5f, 3.0f, 4.5f}},
      {" 1.5 , 2 ", {1.5f, 2.0f}},
      {"1,5", {1.0f, 5.0f}},  // a comma always separates, never a decimal comma
      {"+0.25,-1", {0.25f, -1.0f}},
      {"1.5,,2", {}},
      {"1.5,2,", {}},
      {"1.5;2", {}},
      {"inf", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    UpgradeManager::ResetForTests();
    if (c.expected.empty()) {
      EXPECT_THROW(UpgradeManager::ParseExteriorData(ExteriorData("", c.text)), UpgradeDataFormatError);
      continue;
    }
    UpgradeManager::ParseExteriorData(ExteriorData("", c.text));
    ASSERT_NE(UpgradeManager::Exterior(0, 0), nullptr);
    EXPECT_EQ(UpgradeManager::Exterior(0, 0)->customerWaitTime, c.expected);
  }
}

TEST_F(UpgradeCatalogueTest, AFormatErrorKeepsWhatWasBuiltAndMergesNothing) {
  UpgradeManager::ParseUpgradeData(PackagedGameData());
  ASSERT_EQ(UpgradeManager::Exteriors(0)->size(), 3u);
  SaveInt("PUL1", 2);

  // The second appliance's capacity is not a list of numbers.
  std::string broken = PackagedGameData();
  const std::string good = "\"capacity\": \"2,3,3,4\"";
  const size_t at = broken.find(good);
  ASSERT_NE(at, std::string::npos);
  broken.replace(at, good.size(), "\"capacity\": \"2,three,3,4\"");
  EXPECT_THROW(UpgradeManager::ParseUpgradeData(broken), UpgradeDataFormatError);

  // Products and ingredients were read anew, the appliances up to the bad
  // street, the exterior table is still the one before; the saved level was
  // not merged (the merge comes after every table was read).
  ASSERT_EQ(UpgradeManager::Products(0)->size(), 6u);
  EXPECT_EQ(UpgradeManager::Product(0, 1)->upgradeLevel, 0);
  EXPECT_TRUE(UpgradeManager::Appliances(0)->empty());
  EXPECT_EQ(UpgradeManager::Exteriors(0)->size(), 3u);
}

TEST_F(UpgradeCatalogueTest, AMissingListGivesAnEmptyStreetAndAMissingMemberFails) {
  // No exterior list at all: the kitchen lists are read, the street has no
  // exterior items.
  std::string data = PackagedGameData();
  const size_t at = data.find("\"ExteriorUpgrades\"");
  ASSERT_NE(at, std::string::npos);
  data.replace(at, std::string("\"ExteriorUpgrades\"").size(), "\"SomethingElse\"");
  UpgradeManager::ParseUpgradeData(data);
  EXPECT_TRUE(UpgradeManager::Exteriors(0)->empty());
  EXPECT_EQ(UpgradeManager::Products(0)->size(), 6u);

  // An item without its id reads "null", which is no number.
  EXPECT_THROW(UpgradeManager::ParseProductData("{\"Product_ID\":[{\"product_name\":\"Tea\"}]}"),
               UpgradeDataFormatError);
  // A list member that is not a list.
  EXPECT_THROW(UpgradeManager::ParseProductData("{\"Product_ID\":{}}"), UpgradeDataFormatError);
}

TEST_F(UpgradeCatalogueTest, TheFirstExperienceTableStaysUntilACallerAsksForANewOne) {
  UpgradeManager::ParseUpgradeData(PackagedGameData());
  ASSERT_EQ(UpgradeManager::playerXP->initialTarget, 50);

  UpgradeManager::ParsePlayerData(ExteriorData("", "0,1,2,3"), false);
  EXPECT_EQ(UpgradeManager::playerXP->initialTarget, 50) << "a later table does not replace the held one";
  UpgradeManager::ParsePlayerData("{}", false);
  EXPECT_EQ(UpgradeManager::playerXP->initialTarget, 50) << "nor does data without one";

  UpgradeManager::ParsePlayerData(ExteriorData("", "0,1,2,3"), true);
  EXPECT_EQ(UpgradeManager::playerXP->initialTarget, 40);
  EXPECT_THROW(UpgradeManager::ParsePlayerData("{}", true), UpgradeDataFormatError);
}

// The run's load: a downloaded copy in the persistent folder wins; one that
// cannot be read falls back to the packaged text; nothing escapes.
class UpgradeGameDataLoadTest : public UpgradeCatalogueTest {
 protected:
  void SetUp() override {
    UpgradeCatalogueTest::SetUp();
    using Corvane::Framework::Cryptography::CipherSettings;
    CipherSettings::SetForTests({"UpgradeCataloguePassword#1", "Salt123456", "IvIvIvIvIvIvIvIv"});
    engine::Paths::set_persistentDataPath(data_.path());
  }
  void TearDown() override {
    UpgradeCatalogueTest::TearDown();
    engine::Paths::ResetForTests();
    Utilities::BasicUtilities::ResetForTests();
    EncryptDecryptData::ResetForTests();
    Corvane::Framework::Cryptography::CipherSettings::ResetForTests();
  }
  static void Download(const std::string& text) {
    Utilities::BasicUtilities::WriteFile(UpgradeManager::kGameDataName, text, true);
  }
  testing_support::TempFolder data_{"upgrade-data"};
};

TEST_F(UpgradeGameDataLoadTest, ADownloadedCopyWinsOverThePackagedText) {
  std::string downloaded = PackagedGameData();
  const std::string price = "\"product_price\": \"6,7,8,10\"";
  const size_t at = downloaded.find(price);
  ASSERT_NE(at, std::string::npos);
  downloaded.replace(at, price.size(), "\"product_price\": \"9,11,13,15\"");
  Download(downloaded);

  EXPECT_TRUE(UpgradeManager::LoadGameData());
  EXPECT_THAT(UpgradeManager::Product(0, 1)->price, ElementsAre(9, 11, 13, 15));
}

TEST_F(UpgradeGameDataLoadTest, ABrokenDownloadedCopyFallsBackToThePackagedText) {
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"not JSON", "this is not the game data"},
      {"a bad number", ExteriorData("", "0,x,2,3")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UpgradeManager::ResetForTests();
    Download(c.text);
    engine::LogCapture log;
    EXPECT_TRUE(UpgradeManager::LoadGameData());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Error: "));
    ASSERT_NE(UpgradeManager::Products(0), nullptr);
    EXPECT_EQ(UpgradeManager::Products(0)->size(), 6u);
    EXPECT_EQ(UpgradeManager::Exteriors(0)->size(), 3u);
  }
}

}  // namespace
}  // namespace upgradetest
