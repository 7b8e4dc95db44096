// The matchers and the common tail: every street's templates in its own index
// space, the scan bounds, the key rules, and the tail's pricing options.

#include <optional>

#include "engine/core/Log.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/plates/PlatesTestSupport.h"

namespace plates_test {
namespace {

using Matcher = ProductManager::Matcher;

// Builds a street's item templates, gives a bare plate either ingredient ids or a ready key, runs
// a matcher, and reads back matched and productID. Ids pass through RunCommonTail, which sorts
// them into the comma-ended key in spriteName, adds up price and experience, and then calls the
// matcher it was given. Tests of the matchers alone write spriteName themselves and skip the tail.
// The templates hang on the one customer handler, so a test that changes street destroys it,
// resets CustomerHandler and steps a frame before building the next.
struct StreetDish {
  int street;
  Matcher matcher;
  std::vector<int> drops;  // in the order the player put them
  std::string key;
  int dish;
};

class MatchingTest : public PlatesTest {};

// Each row drops its ids out of order, so the key proves the sorting: on street 1 the drops 7, 12,
// 10, 11 must become \"7,10,11,12,\". The dish is then asked for twice, first by the street's own
// matcher and then by the generic one.
TEST_F(MatchingTest, EveryStreetNamesItsDishesFromItsOwnTemplates) {
  const StreetDish cases[] = {
      {1, &ProductManager::CheckProduct, {7, 12, 10, 11}, "7,10,11,12,", Products::RCOP},
      {2, &ProductManager::CheckProductMaxiconStreet, {15, 19, 17, 18}, "15,17,18,19,", Products::CsScSR},
      {3,
       &ProductManager::CheckProductForBakery,
       {20, 22, 27, 23, 24, 25, 26},
       "20,22,23,24,25,26,27,",
       Products::SBcGStPChK},
      {4,
       &ProductManager::CheckProductSandwichStreet,
       {28, 34, 33, 32, 31, 30, 29},
       "28,29,30,31,32,33,34,",
       Products::BCHTAOL},
      {5, &ProductManager::CheckProductAsianStreet, {37, 40, 38, 39}, "37,38,39,40,", Products::SBSgN},
      {6, &ProductManager::CheckProductBBQStreet, {47, 45}, "45,47,", Products::RbMc},
      {7, &ProductManager::CheckProductBreakfast, {55, 56, 52, 53}, "52,53,55,56,", Products::SsftTtBn},
      {8, &ProductManager::CheckProductWaffle, {57, 64, 65, 61, 59, 60}, "57,59,60,61,64,65,", Products::WIBsBStrBb},
      {9, &ProductManager::CheckProductIcecreamStreet, {66, 70, 75, 72, 73}, "66,70,72,73,75,", Products::CTpWcCc},
      {10, &ProductManager::CheckProductBubbleTeaStreet, {82, 84, 76, 81}, "76,81,82,84,", Products::BbrBobaWcrFG},
      {11,
       &ProductManager::CheckProductFishAndChips,
       {86, 89, 85, 88, 87},
       "85,86,87,88,89,",
       Products::CodKpHcpMdMbns},
      {12, &ProductManager::CheckProductAlpineStreet, {91, 90, 93}, "90,91,93,", Products::PreKet},
      {13,
       &ProductManager::CheckProductTapasStreet,
       {103, 105, 100, 102},
       "100,102,103,105,",
       Products::Tapas_ChCaPbLs},
      {14,
       &ProductManager::CheckProductSpaceStreet,
       {110, 113, 111, 112},
       "110,111,112,113,",
       Products::Space_AbRsSalWr},
      {15, &ProductManager::CheckProductRamenStreet, {114, 121, 119}, "114,119,121,", Products::Ramen_NoNrKat},
      {16, &ProductManager::CheckProductForTacoStreet, {131, 125}, "125,131,", Products::Taco_ChpG},
      {17,
       &ProductManager::CheckProductForTandoorStreet,
       {135, 138, 136, 137},
       "135,136,137,138,",
       Products::Tandoor_TcBcBiRa},
      {18, &ProductManager::CheckProductBrazilStreet, {147, 148, 145}, "145,147,148,", Products::Brazil_PBVtSl},
      {19,
       &ProductManager::CheckProductPopcorn,
       {151, 158, 152, 156, 154, 153},
       "151,152,153,154,156,158,",
       Products::Popcorn_REASWG},
      {20,
       &ProductManager::CheckProductDountStreet,
       {161, 164, 163, 162, 160},
       "160,161,162,163,164,",
       Products::Donut_DbSHcMMn},
  };
  for (const StreetDish& c : cases) {
    SCOPED_TRACE("street " + std::to_string(c.street));
    BuildStreet(c.street);
    PlateParts parts = Plate({});
    // Written straight into the record, past the rules that SetPlateItems applies to single drops;
    // only the tail and the matcher are under test.
    parts.plate->ingredientIDs = c.drops;
    parts.plate->RunCommonTail(ProductManager::PlateTail{}, c.matcher);
    EXPECT_EQ(parts.plate->spriteName, c.key);
    EXPECT_TRUE(parts.plate->matched);
    EXPECT_EQ(parts.plate->productID, c.dish);
    // The generic matcher (the pizza oven's) names the same dish on every street.
    parts.plate->productID = -1;
    // Works from the key the tail left in spriteName. With productID cleared just before, a
    // correct dish can come only from this call.
    parts.plate->CheckProduct();
    EXPECT_EQ(parts.plate->productID, c.dish);
    // The next street needs a handler with its own templates, so the old one goes and the static
    // state is reset before BuildStreet runs again.
    engine::Destroy(handler->gameObject());
    CustomerHandler::ResetForTests();
    Step();
  }
}

TEST_F(MatchingTest, TheGenericMatcherReachesTheFirstTemplatesOfTheBakeryTexMexAndSpaceStreets) {
  // These three streets once had global ids as template indices, which point
  // past a street's own list: their first dishes could never be named.
  const std::pair<int, int> firstDishes[] = {{2, Products::Q}, {3, Products::SBc}, {14, Products::Space_Ss}};
  for (const auto& [street, dish] : firstDishes) {
    SCOPED_TRACE("street " + std::to_string(street));
    BuildStreet(street);
    PlateParts parts = Plate({});
    // The dish's own ingredient list serves as the drops, so these cases follow the template data
    // and hold no ids of their own.
    const std::span<const int> ids = DishTemplates::IngredientsOf(dish);
    parts.plate->ingredientIDs.assign(ids.begin(), ids.end());
    parts.plate->RunCommonTail(ProductManager::PlateTail{}, &ProductManager::CheckProduct);
    EXPECT_EQ(parts.plate->productID, dish);
    engine::Destroy(handler->gameObject());
    CustomerHandler::ResetForTests();
    Step();
  }
}

// Street 17 has 18 templates but a count of 17, so indexes 0 to 16 are examined. The same list
// {138} is put first at index 17, where it must not be found, and then at index 16, the last one
// in reach, where it must.
TEST_F(MatchingTest, AMatcherExaminesOnlyItsStreetsTemplateCount) {
  BuildStreet(17);
  // Guards the premise of the test: without a template at index 17 there would be nothing beyond
  // the count to leave out.
  ASSERT_EQ(handler->item.size(), 18u);
  PlateParts parts = Plate({});
  // Give the dessert's template (index 17) a list no dish has.
  handler->item[17]->GetComponent<ProductDetails>()->ingredientsContains = {138};
  parts.plate->spriteName = "138,";
  parts.plate->CheckProductForTandoorStreet();
  EXPECT_FALSE(parts.plate->matched);
  parts.plate->CheckProduct();
  EXPECT_FALSE(parts.plate->matched) << "the generic matcher stops at the same template";
  handler->item[16]->GetComponent<ProductDetails>()->ingredientsContains = {138};
  parts.plate->CheckProductForTandoorStreet();
  EXPECT_TRUE(parts.plate->matched);
  EXPECT_EQ(parts.plate->productID, Products::Tandoor_Ml);
}

TEST_F(MatchingTest, TemplateCountsPerStreet) {
  // These are scan limits, not list sizes: street 17 gives 17 although its list holds 18. The
  // values 25 and -1 are expected to give the same 12 as street 0.
  const std::pair<int, int> counts[] = {{0, 12}, {3, 67}, {9, 104}, {17, 17}, {19, 76}, {24, 28}, {25, 12}, {-1, 12}};
  for (const auto& [street, count] : counts) EXPECT_EQ(ProductManager::TemplateCountFor(street), count) << street;
}

// Three keys cover three outcomes on a list cut to indexes 0 to 2 with a hole at 0. The match at
// index 2 is the telling one, as it shows that the hole is stepped over and does not end the scan.
TEST_F(MatchingTest, AShortTemplateListEndsTheScanAndAMissingTemplateIsSkipped) {
  BuildStreet(13);
  // The scan must respect the real list length as well as the street's count, or it would read
  // past the end when it looks for template 6.
  handler->item.resize(3);
  handler->item[0] = nullptr;
  PlateParts parts = Plate({});
  parts.plate->spriteName = "99,";  // Tapas_C, template 0: gone
  parts.plate->CheckProductTapasStreet();
  EXPECT_FALSE(parts.plate->matched);
  parts.plate->spriteName = "99,101,102,";  // Tapas_CMoLs, template 6: beyond the list
  parts.plate->CheckProductTapasStreet();
  EXPECT_FALSE(parts.plate->matched);
  parts.plate->spriteName = "99,100,";  // Tapas_CPb, template 2
  parts.plate->CheckProductTapasStreet();
  EXPECT_EQ(parts.plate->productID, Products::Tapas_CPb);
}

// After a failed match productID still names the previous dish, so code that wants to know whether
// the plate is a dish now must read matched. Only Reset brings productID back to -1.
TEST_F(MatchingTest, NoMatchKeepsTheProductUntilReset) {
  BuildStreet(1);
  PlateParts parts = Plate({});
  parts.plate->spriteName = "7,10,";
  parts.plate->CheckProduct();
  ASSERT_EQ(parts.plate->productID, Products::RC);
  parts.plate->spriteName = "7,8,";  // two bases: no pizza
  parts.plate->CheckProduct();
  EXPECT_FALSE(parts.plate->matched);
  EXPECT_EQ(parts.plate->productID, Products::RC);
  parts.plate->Reset();
  EXPECT_EQ(parts.plate->productID, -1);
}

TEST_F(MatchingTest, TheTemplateAtTheLowerIndexWins) {
  BuildStreet(1);
  // Makes two templates match the same key, so the result depends on scan order alone.
  handler->item[5]->GetComponent<ProductDetails>()->ingredientsContains = {7, 10, 11};  // RCO's ids
  PlateParts parts = Plate({});
  parts.plate->spriteName = "7,10,11,";
  parts.plate->CheckProduct();
  EXPECT_EQ(parts.plate->productID, Products::RCO) << "template 1 comes before template 5";
}

TEST_F(MatchingTest, KeyRules) {
  BuildStreet(0);
  PlateParts parts = Plate({});
  // Only text closed by a comma counts as an id, so this reads as 0 and 1 and \"rest\" is dropped.
  parts.plate->spriteName = "0,1,rest";
  parts.plate->CheckProduct();
  EXPECT_EQ(parts.plate->productID, Products::ITEM_1) << "what follows the last comma is ignored";
  EXPECT_EQ(parts.plate->ingredientContains, (std::vector<int>{0, 1}));

  engine::LogCapture log;
  // A part that is not a number makes the whole key fail: the ids 0 and 1 around it are not
  // matched on their own. The error quotes the key, and the product from the check above stays.
  parts.plate->spriteName = "0,x,1,";
  parts.plate->CheckProduct();
  EXPECT_FALSE(parts.plate->matched);
  EXPECT_EQ(parts.plate->productID, Products::ITEM_1);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "\"0,x,1,\""));

  // Drinks and desserts have templates without ingredients; an empty plate is none of them.
  parts.plate->spriteName = "";
  parts.plate->CheckProduct();
  // Without a rule for the empty key, an empty ingredient list would equal an empty template and
  // the plate would become a drink.
  EXPECT_FALSE(parts.plate->matched);
}

TEST_F(MatchingTest, TheWaffleSlabOnlyReadsItsKey) {
  BuildStreet(8);
  PlateParts parts = Plate({});
  parts.plate->spriteName = "57,58,";
  // Set by hand to show that this routine leaves the flag alone; a matcher that finds no dish
  // clears it.
  parts.plate->matched = true;
  parts.plate->CheckWaffleSlab();
  EXPECT_EQ(parts.plate->ingredientContains, (std::vector<int>{57, 58}));
  EXPECT_TRUE(parts.plate->matched);
  EXPECT_EQ(parts.plate->productID, -1);
}

TEST_F(MatchingTest, TheFishAndChipsDonutAndTandoorMatchersLogTheirSearch) {
  BuildStreet(11);
  PlateParts parts = Plate({});
  {
    // The inner scope ends this capture before the street changes, so the line count taken later
    // starts from a fresh log.
    engine::LogCapture log;
    parts.plate->spriteName = "85,86,";
    parts.plate->CheckProductFishAndChips();
    EXPECT_TRUE(log.Contains("matched " + std::to_string(Products::CodKp)));
  }
  engine::Destroy(handler->gameObject());
  CustomerHandler::ResetForTests();
  Step();
  // The plate from street 11 is kept and used again, which works because the templates are looked
  // up through the current handler and not stored in the plate.
  BuildStreet(17);
  engine::LogCapture log;
  parts.plate->spriteName = "134,136,";  // Tandoor_NBc, template 1
  parts.plate->CheckProductForTandoorStreet();
  EXPECT_EQ(parts.plate->productID, Products::Tandoor_NBc);
  // The match is at template 1, so templates 0 and 1 log one line each and the scan stops there.
  EXPECT_EQ(log.Count(engine::LogType::Log), 2u) << "one line per template examined";
  EXPECT_TRUE(log.Contains("****************Tandoor_NingredientContains.Length****************2 0"));
}

// ------------------------------------------------------------------ the common tail

TEST_F(MatchingTest, TailPricesIdsOutsideTheStreetsRangeByItsRule) {
  BuildStreet(2);
  // Entry k costs k + 1, so every entry has a different price and the total shows which entry was
  // charged.
  for (int k = 0; k < 6; ++k) upgrades->Ingredient(2, k, {k + 1});
  // At level 1 the capacity read is 30, and this becomes the starting price of the plate.
  upgrades->Appliance(2, 3, {20, 30}, {0, 0}, 1);
  PlateParts parts = Plate({});
  using Outside = ProductManager::PlateTail::Outside;
  struct Case {
    Outside outside;
    int price;
    int xp;
  };
  // Quesadilla (entry 0, price 1) with sour cream (entry 3, price 4), and a
  // space-street side (108) that the tex-mex routine also takes.
  const Case cases[] = {
      {Outside::PreviousEntry, 30 + 1 + 4 + 4, 5 + 2 + 5},
      {Outside::EntryZero, 30 + 1 + 4 + 1, 5 + 2 + 5},
      {Outside::Nothing, 30 + 1 + 4, 5 + 2},
  };
  // Ids 14 and 17 lie in the priced range and map to entries 0 and 3 by subtracting entryBase. Id
  // 108 lies outside: PreviousEntry charges entry 3 again for 39, EntryZero adds 1 for 36, and
  // Nothing leaves 35 and also withholds the experience.
  for (const Case& c : cases) {
    // The drops start with 108, yet the previous entry is expected to be that of 17, so pricing
    // has to run on the sorted ids.
    parts.plate->ingredientIDs = {108, 17, 14};
    ProductManager::PlateTail tail;
    tail.startingPrice = ProductManager::ApplianceCapacity(3);
    tail.pricedFrom = 14;
    tail.pricedTo = 19;
    tail.entryBase = 14;
    tail.outside = c.outside;
    parts.plate->RunCommonTail(tail, &ProductManager::CheckProductMaxiconStreet);
    EXPECT_EQ(parts.plate->spriteName, "14,17,108,");
    EXPECT_EQ(parts.plate->productPrice, c.price);
    EXPECT_EQ(parts.plate->XP, c.xp);
    EXPECT_FALSE(parts.plate->matched) << "no tex-mex dish holds 108";
  }
}

TEST_F(MatchingTest, TailTakesAStreetsOwnEntriesAndExperience) {
  BuildStreet(16);
  for (int k = 0; k < 7; ++k) upgrades->Ingredient(16, k, {10 * (k + 1)});
  PlateParts parts = Plate({});
  parts.plate->ingredientIDs = {131, 127};  // chips with salsa
  ProductManager::PlateTail tail;
  tail.startingPrice = 3;
  // Chips earn 10 experience and no price; salsa is entry 3.
  tail.priceEntry = [](int id, int) -> std::optional<int> {
    // No entry means no charge at all. Returning 0 instead would charge entry 0, which costs 10
    // here.
    if (id == 131) return std::nullopt;
    return id == 127 ? 3 : 0;
  };
  // Replaces the experience per id and is asked even for an id without a price: 10 for the chips
  // and 4 for the salsa make 14.
  tail.experience = [](int id) { return id == 131 ? 10 : 4; };
  parts.plate->RunCommonTail(tail, &ProductManager::CheckProductForTacoStreet);
  EXPECT_EQ(parts.plate->productPrice, 3 + 40);
  EXPECT_EQ(parts.plate->XP, 14);
  EXPECT_EQ(parts.plate->productID, Products::Taco_ChpS);
}

TEST_F(MatchingTest, TailWithoutMatcherStopsAfterTheExperience) {
  BuildStreet(8);
  PlateParts parts = Plate({});
  parts.plate->ingredientIDs = {58, 57};
  parts.plate->RunCommonTail(ProductManager::PlateTail{}, nullptr);
  EXPECT_EQ(parts.plate->spriteName, "57,58,");
  EXPECT_EQ(parts.plate->XP, 20);
  EXPECT_FALSE(parts.plate->matched);
  // The key is parsed into ingredientContains by the matcher, so without one it stays unset even
  // though the key itself is built.
  EXPECT_FALSE(parts.plate->ingredientContains.has_value());
}

}  // namespace
}  // namespace plates_test
