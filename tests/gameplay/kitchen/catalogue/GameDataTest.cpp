// The catalogue's readers of the game data, each section on its own: the
// invite settings, the ingredient experience list, the upgrade catalogue's
// kitchen rows and experience table, and the game data the game ships.

#include <memory>
#include <optional>

#include "contracts/Contract.h"
#include "contracts/Social.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Resources.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/catalogue/UpgradeCatalogueData.h"
#include "support/EngineTest.h"

namespace {

// Keeps the last value given to each setter. The members are optional so that a setter that was
// not called (empty) differs from one that was called with 0.
struct RecordingSocial : contracts::Social {
  std::optional<int> friends, coins, gems;
  void set_friendsNeeded(int value) override { friends = value; }
  void set_coinRewardedForInvite(int value) override { coins = value; }
  void set_gemRewardedForInvite(int value) override { gems = value; }
};

class GameDataTest : public testing_support::EngineTest {
 protected:
  // The ingredient experience table outlives a single test, so it is reset both before and after
  // each one; otherwise values parsed by one test would show up in the next. The base class is set
  // up first and torn down last.
  void SetUp() override {
    EngineTest::SetUp();
    Ingredients::ResetForTests();
    social = std::make_shared<RecordingSocial>();
    engine().SetService<contracts::Social>(social);
  }
  void TearDown() override {
    Ingredients::ResetForTests();
    EngineTest::TearDown();
  }
  static engine::JsonNode Shipped() {
    const std::optional<std::string> text = engine::Resources::LoadText("ProductData/ServerData");
    EXPECT_TRUE(text) << "the built-in game data is packaged";
    return engine::JsonNode::Parse(text.value_or("{}"));
  }
  std::shared_ptr<RecordingSocial> social;
};

// ------------------------------------------------------------------ invite settings

TEST_F(GameDataTest, InviteSettingsReachTheSocialModule) {
  // "Store" is passed over, and of the two Invite records the first one is used: friends reads 5,
  // not 9.
  Products::ParseProductDetails(
      R"({"Store":[1],"Invite":[{"invite_friend_count":5,"coin_reward":100,"gem_reward":2},{"invite_friend_count":9}]})");
  EXPECT_EQ(social->friends, 5);
  EXPECT_EQ(social->coins, 100);
  EXPECT_EQ(social->gems, 2);

  // A later parse replaces all three values: coins go from 100 to 0 instead of keeping the old
  // reward, since this record names the friend count alone.
  Products::ParseProductDetails(R"({"Invite":[{"invite_friend_count":3}]})");
  EXPECT_EQ(social->friends, 3);
  EXPECT_EQ(social->coins, 0) << "a member missing from the record reads 0";
  EXPECT_EQ(social->gems, 0);
}

TEST_F(GameDataTest, UnreadableInviteSettingsAreLoggedAndLeftAsTheyWere) {
  const char* texts[] = {
      R"({"BurnTime":[{"ingredient_burntime":8}]})",  // no "Invite" at all
      R"({"Invite":{"invite_friend_count":5}})",      // not a list
      R"({"Invite":[]})",
      R"({"Invite":["five"]})",
      R"({"Invite":null})",
      R"(not json)",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    // A new capture for each text, so an error logged for an earlier text cannot satisfy the check
    // for this one.
    engine::LogCapture log;
    Products::ParseProductDetails(text);  // must not throw into the game-data load
    EXPECT_FALSE(social->friends.has_value());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "[Products] invite settings not read"));
  }
}

TEST_F(GameDataTest, WithoutTheSocialModuleTheInviteSettingsAreDropped) {
  engine().RemoveService<contracts::Social>();
  engine::LogCapture log;
  Products::ParseProductDetails(R"({"Invite":[{"invite_friend_count":5}]})");
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

// ------------------------------------------------------------------ ingredient experience

TEST_F(GameDataTest, IngredientExperienceByPosition) {
  // Values go to entries by position, not by an id. 7 as a number and "8" as a string are both
  // taken; positions 2 and 3 lack the member and keep their defaults.
  Ingredients::ParseIngredientDetails(R"({"Ingredients":[{"Ingredient_XP":7},{"Ingredient_XP":"8"},{},{"Other":1}]})");
  EXPECT_EQ(Ingredients::XPFor(0), 7);
  EXPECT_EQ(Ingredients::XPFor(1), 8);
  EXPECT_EQ(Ingredients::XPFor(2), Ingredients::DefaultXP(2)) << "an element without a value keeps its entry";
  EXPECT_EQ(Ingredients::XPFor(3), Ingredients::DefaultXP(3));

  // There is no reset in between: a null list leaves the 7 of the first parse and does not bring
  // back the default.
  Ingredients::ParseIngredientDetails(R"({"Ingredients":null})");
  EXPECT_EQ(Ingredients::XPFor(0), 7);
}

TEST_F(GameDataTest, AFullIngredientListOverwritesTheWholeTable) {
  std::string text = R"({"Ingredients":[)";
  // Builds one element per ingredient with the value 100 + id, so an entry can be told by its
  // number. The closing bracket is left off so that the second half can append one element more.
  for (int id = 0; id < Ingredients::kIngredientCount; ++id)
    text += (id ? "," : "") + std::string(R"({"Ingredient_XP":)") + std::to_string(100 + id) + "}";
  Ingredients::ParseIngredientDetails(text + "]}");
  EXPECT_EQ(Ingredients::XPFor(0), 100);
  EXPECT_EQ(Ingredients::XPFor(Ingredients::Ingredient_Macaron), 264) << "the macaron has its own entry";

  // Without the reset, entry 0 would still hold 100 from the first list, and the comparison with
  // the default would fail even if the longer list changed nothing.
  Ingredients::ResetForTests();
  engine::LogCapture log;
  Ingredients::ParseIngredientDetails(text + R"(,{"Ingredient_XP":1}]})");  // one more than there are ingredients
  EXPECT_EQ(Ingredients::XPFor(0), Ingredients::DefaultXP(0)) << "a list that fails changes nothing";
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "more ingredients than the table"));
}

// The last four texts open with a valid 3, so a reader that stored values while still reading
// would leave 3 in entry 0. A missing member keeps its entry, as shown above, but one that is
// null, a word or a fraction fails the whole list.
TEST_F(GameDataTest, UnreadableIngredientListsChangeNothing) {
  const char* texts[] = {
      R"([1,2])",
      R"({"Other":[]})",
      R"({"Ingredients":{"Ingredient_XP":3}})",
      R"({"Ingredients":[{"Ingredient_XP":3},5]})",
      R"({"Ingredients":[{"Ingredient_XP":3},{"Ingredient_XP":null}]})",
      R"({"Ingredients":[{"Ingredient_XP":3},{"Ingredient_XP":"many"}]})",
      R"({"Ingredients":[{"Ingredient_XP":3},{"Ingredient_XP":1.5}]})",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    engine::LogCapture log;
    Ingredients::ParseIngredientDetails(text);
    EXPECT_EQ(Ingredients::XPFor(0), Ingredients::DefaultXP(0));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "[Ingredients] experience values not read"));
  }
}

// ------------------------------------------------------------------ upgrade catalogue rows

TEST_F(GameDataTest, ValueRulesOfTheUpgradeCatalogue) {
  const engine::JsonNode item = engine::JsonNode::Parse(
      R"({"n":5,"s":"5","b":" 5 ","neg":"-3","plus":"+4","list":"1, 2,3","one":"7","name":"Garlic Bread",)"
      R"("doubled":"1,,2","trailing":"1,2,","word":"five","array":[1,2],"quoted":"\"6\"","tab":"\t5",)"
      R"("exponent":1e2,"fraction":"1.5","true":true})");
  EXPECT_EQ(UpgradeCatalogueData::ReadInt(item, "n"), 5);
  EXPECT_EQ(UpgradeCatalogueData::ReadInt(item, "s"), 5);
  EXPECT_EQ(UpgradeCatalogueData::ReadInt(item, "b"), 5);
  EXPECT_EQ(UpgradeCatalogueData::ReadInt(item, "neg"), -3);
  EXPECT_EQ(UpgradeCatalogueData::ReadInt(item, "plus"), 4);
  // The text is split at the commas and blanks around a piece are ignored, so "1, 2,3" gives three
  // numbers; a text without a comma is a list of one.
  EXPECT_EQ(UpgradeCatalogueData::ReadIntList(item, "list"), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(UpgradeCatalogueData::ReadIntList(item, "one"), (std::vector<int>{7}));
  EXPECT_EQ(UpgradeCatalogueData::ReadText(item, "name"), "Garlic Bread");
  EXPECT_EQ(UpgradeCatalogueData::ReadText(item, "absent"), "null");
  // Each of these fails in both readers. The limits are narrow: 1e2 is refused although its value
  // is 100, a tab is refused although blanks are accepted, and "1,,2" and "1,2," fail for the
  // empty piece between or after the commas.
  for (const char* member :
       {"doubled", "trailing", "word", "array", "absent", "quoted", "tab", "exponent", "fraction", "true"}) {
    SCOPED_TRACE(member);
    EXPECT_THROW(UpgradeCatalogueData::ReadIntList(item, member), UpgradeDataFormatError);
    EXPECT_THROW(UpgradeCatalogueData::ReadInt(item, member), UpgradeDataFormatError);
  }
  // The piece that is no integer is named as the member's text shows it.
  try {
    UpgradeCatalogueData::ReadIntList(item, "doubled");
    ADD_FAILURE() << "no error";
  } catch (const UpgradeDataFormatError& e) {
    EXPECT_STREQ(e.what(), "\"doubled\": \"\" is not an integer");
  }
  try {
    UpgradeCatalogueData::ReadInt(item, "quoted");
    ADD_FAILURE() << "no error";
  } catch (const UpgradeDataFormatError& e) {
    // The piece reads backslash, blank, 6, backslash: the escapes of the member's text stay in the
    // message, while the quote marks they belong to do not.
    EXPECT_STREQ(e.what(), "\"quoted\": \"\\ 6\\\" is not an integer");
  }
  EXPECT_THROW(UpgradeCatalogueData::ReadInt(item, "list"), UpgradeDataFormatError);
}

TEST_F(GameDataTest, AStreetsRowsUseItsPrefixAndAnAbsentListIsEmpty) {
  const engine::JsonNode data = engine::JsonNode::Parse(
      R"({"Pizza_Appliance_ID":[{"appliance_name":"Oven","appliance_id":"0","appliance_maxupgradelevel":3,)"
      R"("appliance_unlocklevel":1,"appliance_coincost":"0,1,2,3","appliance_gemcost":"0,0,1,2",)"
      R"("appliance_xpreward":"0,5,6,7","capacity":"1,2,2,3","preparation_time":"9,8,7,6",)"
      R"("appliance_install_time":"0,1,2,3","appliance_adboost":"0,1,1,1"}],)"
      R"("Mexican_Product_ID":[{"product_name":"Smoothie"}]})");
  const std::vector<ApplianceUpgrade> ovens = UpgradeCatalogueData::ReadAppliances(data, "Pizza_");
  ASSERT_EQ(ovens.size(), 1u);
  EXPECT_EQ(ovens[0].applianceName, "Oven");
  // One value per level from 0 to the maximum of 3, hence four values.
  EXPECT_EQ(ovens[0].capacity, (std::vector<int>{1, 2, 2, 3}));
  EXPECT_EQ(ovens[0].preprationTime, (std::vector<int>{9, 8, 7, 6}));
  EXPECT_EQ(ovens[0].upgradeLevel, 0) << "levels are the player's, not the catalogue's";
  // With an empty prefix the list name is bare, and this data has no list of that name, which is
  // no error. A list that is there but has an incomplete row is one, as the next check shows.
  EXPECT_TRUE(UpgradeCatalogueData::ReadAppliances(data, "").empty());
  EXPECT_THROW(UpgradeCatalogueData::ReadProducts(data, "Mexican_"), UpgradeDataFormatError)
      << "a row without its members";
}

TEST_F(GameDataTest, ExperienceTableErrors) {
  // Unlike the upgrade lists, the experience table has to be there: an absent one and an empty one
  // both throw.
  EXPECT_THROW(UpgradeCatalogueData::ReadPlayerXP(engine::JsonNode::Parse(R"({"Invite":[]})")), UpgradeDataFormatError);
  EXPECT_THROW(UpgradeCatalogueData::ReadPlayerXP(engine::JsonNode::Parse(R"({"PlayerXP":[]})")),
               UpgradeDataFormatError);
  EXPECT_THROW(
      UpgradeCatalogueData::ReadPlayerXP(engine::JsonNode::Parse(
          R"({"PlayerXP":[{"target":"5,6","player_initial_target":"5","variable":"1","xp_coinreward":"1,"}]})")),
      UpgradeDataFormatError);
}

// ------------------------------------------------------------------ the shipped game data

TEST_F(GameDataTest, TheShippedGameDataReadsSectionBySection) {
  const engine::JsonNode data = Shipped();
  EXPECT_EQ(data["dataVersion"].Value(), "V_1.0");
  EXPECT_EQ(data["BurnTime"][0]["ingredient_burntime"].AsInt(), 8);

  engine::LogCapture log;
  Products::ParseProductDetails(data.Dump());
  EXPECT_EQ(social->friends, 5);
  EXPECT_EQ(social->coins, 100);
  EXPECT_EQ(social->gems, 2);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u);

  const contracts::PlayerXP xp = UpgradeCatalogueData::ReadPlayerXP(data);
  EXPECT_EQ(xp.initialTarget, 50);
  ASSERT_FALSE(xp.rewardedCoins.empty());
  EXPECT_EQ(xp.target.size(), xp.rewardedCoins.size()) << "one row per level step";
  EXPECT_EQ(xp.rewardedGolds.size(), xp.rewardedCoins.size());
  EXPECT_EQ(xp.target.front(), xp.initialTarget);
  EXPECT_TRUE(std::is_sorted(xp.target.begin(), xp.target.end()));
}

TEST_F(GameDataTest, TheShippedPastaRowsFitThePastaKitchen) {
  const engine::JsonNode data = Shipped();
  std::vector<int> earned;
  // The last argument receives the experience of each row in row order, so earned[k] belongs to
  // ingredients[k].
  const std::vector<IngredientUpgrade> ingredients = UpgradeCatalogueData::ReadIngredients(data, "", &earned);
  ASSERT_EQ(ingredients.size(), 7u);
  for (int k = 0; k < 7; ++k) {
    SCOPED_TRACE("ingredient " + std::to_string(k));
    const IngredientUpgrade& row = ingredients[static_cast<size_t>(k)];
    EXPECT_EQ(row.ingredientID, k) << "the pasta street's ingredient k is entry k";
    EXPECT_EQ(earned[static_cast<size_t>(k)], Ingredients::DefaultXP(k));
    // There is one price per level and levels run from 0 to the maximum, so a maximum of 3 needs
    // at least four prices.
    EXPECT_GE(row.price.size(), static_cast<size_t>(row.maxUpgradeLevel + 1));
  }
  EXPECT_EQ(UpgradeCatalogueData::ReadProducts(data, "").size(), 6u);

  const std::vector<ApplianceUpgrade> appliances = UpgradeCatalogueData::ReadAppliances(data, "");
  ASSERT_EQ(appliances.size(), 7u);
  // Takes the largest capacity over the entry's levels, so that an upper bound checked on it holds
  // at every level; minOf does the same for lower bounds.
  auto maxOf = [&](int entry) {
    const auto& c = appliances[static_cast<size_t>(entry)].capacity;
    return *std::max_element(c.begin(), c.end());
  };
  auto minOf = [&](int entry) {
    const auto& c = appliances[static_cast<size_t>(entry)].capacity;
    return *std::min_element(c.begin(), c.end());
  };
  // The kitchen's plate and pan positions: red plates 0-2, white plates from
  // 3, red pans 0-3, white pans from 4.
  EXPECT_LE(maxOf(0), 3);
  // A capacity of n reaches positions 0 to n - 1, and the white entries count on from the red
  // ones. Entry 4 therefore needs at least 4 to reach white plate position 3, and entry 5 at least
  // 5 to reach white pan position 4. The red maxima of 3 and 4 stop just before those positions.
  EXPECT_GE(minOf(4), 4);
  EXPECT_LE(maxOf(1), 4);
  EXPECT_GE(minOf(5), 5);
  EXPECT_GE(minOf(6), 1) << "the food warmer shows at least one slot";
}

}  // namespace
