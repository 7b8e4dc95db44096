// The upgrade effect totals of a street, the next values of one exterior
// item, the food totals with the items the game leaves out, the shares over
// all streets, and the city map's bars read from them.

#include <cmath>
#include <string>
#include <vector>

#include "UpgradeTestSupport.h"
#include "engine/core/Engine.h"
#include "progression/upgrades/catalogue/UpgradeManagerLinks.h"

namespace upgradetest {
namespace {

// Builds small catalogue rows by hand, puts them straight into UpgradeManager's static per-street
// lists and checks the totals, maxima and shares it calculates from them. The calculations leave
// their results in further static fields, so a Calculate call has to come before the checks on its
// fields. The totals of one street are taken for Global::cityID, so a test sets that to the street
// it filled. The last test works differently: it parses the packaged data and reads the shares
// through the contract after a refresh.
InteriorUpgrade Decoration(int level, int max, std::vector<int> customers, std::vector<float> wait,
                           std::vector<float> tip, std::vector<int> tipValue) {
  InteriorUpgrade row;
  row.upgradeLevel = level;
  row.maxUpgradeLevel = max;
  // The four lists are indexed by upgrade level, with entry 0 the value before the first upgrade,
  // so a row with maximum 2 needs three entries.
  row.extraCustomer = std::move(customers);
  row.customerWaitTime = std::move(wait);
  row.tipTime = std::move(tip);
  row.tipValue = std::move(tipValue);
  return row;
}

// The id decides whether the totals count the dish: the tests give 9 to the one that must be left
// out. The price list needs max + 1 entries, as entry 0 is the price at level 0.
ProductUpgrade Dish(int id, int level, int max, std::vector<int> price) {
  ProductUpgrade row;
  row.productName = "dish" + std::to_string(id);
  row.productID = id;
  row.upgradeLevel = level;
  row.maxUpgradeLevel = max;
  row.price = std::move(price);
  return row;
}
// The fixed name comes back in the error text that the test of the short price list compares
// whole, so changing it here breaks that test.
IngredientUpgrade Topping(int level, int max, std::vector<int> price) {
  IngredientUpgrade row;
  row.ingredientName = "topping";
  row.upgradeLevel = level;
  row.maxUpgradeLevel = max;
  row.price = std::move(price);
  return row;
}
// Times fall as the level rises, so {10, 7, 4} at level 1 has saved 3 out of a possible 6. No id
// is set: a machine is told apart by its place in the street's list.
ApplianceUpgrade Machine(int level, int max, std::vector<int> time) {
  ApplianceUpgrade row;
  row.upgradeLevel = level;
  row.maxUpgradeLevel = max;
  row.preprationTime = std::move(time);
  return row;
}

class UpgradeEffectsTest : public UpgradeTest {
 protected:
  void SetUp() override {
    UpgradeTest::SetUp();
    // Assigning kStreetSlots fresh elements drops any earlier rows and makes the street numbers
    // used here, up to 18, valid indices. The helpers below index without a check.
    UpgradeManager::exteriorUpgradePerCity.assign(UpgradeManager::kStreetSlots, ExteriorUpgradePerCity{});
    UpgradeManager::productUpgradePerCity.assign(UpgradeManager::kStreetSlots, ProductUpgradePerCity{});
    UpgradeManager::ingredientUpgardePerCity.assign(UpgradeManager::kStreetSlots, IngredientUpgardePerCity{});
    UpgradeManager::applianceUpgradePerCity.assign(UpgradeManager::kStreetSlots, ApplianceUpgradePerCity{});
  }
  // Replaces the street's whole list, so the position in rows is the item number that
  // CalculateNextUpgradeValue and the per-item arrays use.
  static void Exteriors(int street, std::vector<InteriorUpgrade> rows) {
    UpgradeManager::exteriorUpgradePerCity[static_cast<size_t>(street)].interiorUpgrade = std::move(rows);
  }
  // Replaces all three lists of the street together; passing an empty list clears that kind.
  static void Kitchen(int street, std::vector<IngredientUpgrade> ingredients, std::vector<ProductUpgrade> products,
                      std::vector<ApplianceUpgrade> appliances) {
    UpgradeManager::ingredientUpgardePerCity[static_cast<size_t>(street)].ingredientUpgrade = std::move(ingredients);
    UpgradeManager::productUpgradePerCity[static_cast<size_t>(street)].productUpgrade = std::move(products);
    UpgradeManager::applianceUpgradePerCity[static_cast<size_t>(street)].applianceUpgrade = std::move(appliances);
  }
};

TEST_F(UpgradeEffectsTest, ExteriorTotalsAndEachItemsShareOfTheStreet) {
  Global::cityID = 2;
  Exteriors(2, {Decoration(1, 2, {0, 2, 4}, {0, 1.5f, 3}, {0, 0.5f, 1}, {0, 1, 3}),
                Decoration(0, 3, {0, 1, 2, 4}, {0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 5})});
  UpgradeManager::CalculateProgressForAll();
  // Maxima 2 + 3 against levels 1 + 0, hence the share 1 / 5.
  EXPECT_EQ(UpgradeManager::interiorMaxUpgradeCount, 5);
  EXPECT_EQ(UpgradeManager::interiorCurrentUpgradeCount, 1);
  EXPECT_FLOAT_EQ(UpgradeManager::interiorCurrentUpgradeProgress, 0.2f);
  // The maximum adds the entries at the items' top levels, 4 + 4, and the current value those at
  // their present levels, 2 + 0.
  EXPECT_EQ(UpgradeManager::maxExtraCustomer, 8);
  EXPECT_EQ(UpgradeManager::currentExtraCustomer, 2);
  EXPECT_FLOAT_EQ(UpgradeManager::currentExtraCustomerProgress, 0.25f);
  EXPECT_FLOAT_EQ(UpgradeManager::maxWaitTime, 6.0f);
  EXPECT_FLOAT_EQ(UpgradeManager::currentWaitTimeProgress, 0.25f);
  EXPECT_FLOAT_EQ(UpgradeManager::maxTipTime, 4.0f);
  EXPECT_FLOAT_EQ(UpgradeManager::currentTipTimeProgress, 0.125f);
  EXPECT_EQ(UpgradeManager::maxTipAmount, 8);
  EXPECT_FLOAT_EQ(UpgradeManager::currentTipAmountProgress, 0.125f);
  EXPECT_EQ(UpgradeManager::extraCustomerArr[0], 2);
  // Item 0's bonus is divided by the street's maximum, 2 / 8, not by its own top value, which
  // would give 2 / 4.
  EXPECT_FLOAT_EQ(UpgradeManager::extraCustomerProgress[0], 0.25f);
  EXPECT_FLOAT_EQ(UpgradeManager::waitTimeProgress[1], 0.0f);

  // The next level of item 1: the street's totals with it one level up.
  UpgradeManager::CalculateNextUpgradeValue(1);
  // Item 1 goes from 0 to 1 extra customer on a current total of 2, while item 0 stays at its
  // level.
  EXPECT_EQ(UpgradeManager::nextExtraCustomer, 3);
  EXPECT_FLOAT_EQ(UpgradeManager::nextWaitTime, 2.5f);
  EXPECT_FLOAT_EQ(UpgradeManager::nextTipTime, 1.5f);
  EXPECT_EQ(UpgradeManager::nextTipAmount, 2);
  EXPECT_FLOAT_EQ(UpgradeManager::nextExtraCustomerProgress, 3.0f / 8.0f);
  EXPECT_FLOAT_EQ(UpgradeManager::nextTipAmountProgress, 0.25f);
}

TEST_F(UpgradeEffectsTest, NextValuesOfAMaxedItemKeepThoseOfTheItemAskedBefore) {
  Global::cityID = 2;
  // Tip times start at 1.5 instead of 0, so replacing an item's value differs from adding the next
  // one on top: 4 - 1.5 + 2.5 is 5, while 4 + 2.5 would be 6.5.
  Exteriors(2, {Decoration(1, 1, {0, 2}, {0, 1}, {1.5f, 2.5f}, {0, 1}),
                Decoration(0, 2, {0, 1, 2}, {0, 1, 2}, {1.5f, 2.5f, 3}, {0, 1, 2})});
  UpgradeManager::CalculateProgressForAll();
  EXPECT_FLOAT_EQ(UpgradeManager::currentTipTime, 4.0f);
  UpgradeManager::CalculateNextUpgradeValue(1);
  EXPECT_FLOAT_EQ(UpgradeManager::nextTipTime, 5.0f) << "1.5 to 2.5 on a current total of 4";
  UpgradeManager::CalculateNextUpgradeValue(0);  // at its maximum
  // Item 0 has no entry above level 1, so the call leaves the next fields as item 1's call set
  // them. Code that shows them must not take them for item 0's.
  EXPECT_FLOAT_EQ(UpgradeManager::nextTipTime, 5.0f);
  EXPECT_EQ(UpgradeManager::nextExtraCustomer, 3);
}

TEST_F(UpgradeEffectsTest, AStreetWithoutItemsOfAKindHasEmptySharesNotNaN) {
  Global::cityID = 3;
  // Just the tip time can grow here. The maxima of the other three bonuses are 0, which would make
  // their shares 0 / 0 without a guard.
  Exteriors(3, {Decoration(0, 2, {0, 0, 0}, {0, 0, 0}, {0, 1, 2}, {0, 0, 0})});
  Kitchen(3, {}, {}, {});
  UpgradeManager::CalculateProgressForAll();
  UpgradeManager::CalculateUpgradeAffected();
  UpgradeManager::CalculateNextUpgradeValue(0);
  for (float share : {UpgradeManager::currentExtraCustomerProgress, UpgradeManager::currentWaitTimeProgress,
                      UpgradeManager::currentTipAmountProgress, UpgradeManager::extraCustomerProgress[0],
                      UpgradeManager::nextExtraCustomerProgress, UpgradeManager::currentFoodUpgradeProgress,
                      UpgradeManager::currentPriceIncreasedProgress, UpgradeManager::currentTimeDecreasedProgress}) {
    // The comparison with 0 would fail on NaN too, as NaN equals nothing; the separate check names
    // the cause.
    EXPECT_FALSE(std::isnan(share));
    EXPECT_EQ(share, 0.0f);
  }
  // The one bonus with a maximum still gets a real share: next tip time 1 of 2.
  EXPECT_FLOAT_EQ(UpgradeManager::nextTipTimeProgress, 0.5f);
}

TEST_F(UpgradeEffectsTest, FoodTotalsLeaveOutTheItemsTheGameDoesNotCount) {
  // maxFall and fall are the preparation time saved at the top levels and at the present ones.
  struct Case {
    const char* what;
    int street;
    int maxCount, count, maxPrice, price;
    float maxFall, fall;
  };
  // Every street: one topping (price 10 to 16, level 1 of 2), dishes 0 and 9
  // (dish 9 is left out), four machines (time 10 down to 4; 1 to 3 left out
  // on street 6).
  const Case cases[] = {
      {"a plain street", 2, 2 + 3 + 4 * 2, 1 + 1 + 4 * 1, 6 + 9, 3 + 3, 4 * 6.0f, 4 * 3.0f},
      {"street 6 without machines 1 to 3", 6, 2 + 3 + 2, 1 + 1 + 1, 6 + 9, 3 + 3, 6.0f, 3.0f},
      {"street 18 with lowered maxima", 18, 2 + 3 + 4 * 2 - 3, 1 + 1 + 4 * 1, 6 + 9 - 24, 3 + 3, 4 * 6.0f, 4 * 3.0f},
  };
  // The plain street comes to 13 levels with 6 bought. Street 18 has the same rows but lowered
  // maxima, 10 levels and 15 - 24 = -9 for the price, so the maximum price increase can be
  // negative.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Global::cityID = c.street;
    // Counting dish 9 by mistake would show in two maxima: 5 more levels and a price increase
    // larger by 6 - 1 = 5.
    Kitchen(
        c.street, {Topping(1, 2, {10, 13, 16})}, {Dish(0, 1, 3, {5, 8, 11, 14}), Dish(9, 0, 5, {1, 2, 3, 4, 5, 6})},
        {Machine(1, 2, {10, 7, 4}), Machine(1, 2, {10, 7, 4}), Machine(1, 2, {10, 7, 4}), Machine(1, 2, {10, 7, 4})});
    UpgradeManager::CalculateUpgradeAffected();
    EXPECT_EQ(UpgradeManager::maxCountFoodUpgrade, c.maxCount);
    EXPECT_EQ(UpgradeManager::currentCountFoodUpgrade, c.count);
    EXPECT_EQ(UpgradeManager::maxPriceIncreament, c.maxPrice);
    EXPECT_EQ(UpgradeManager::currentPriceIncreament, c.price);
    EXPECT_FLOAT_EQ(UpgradeManager::maxTimeDecreament, c.maxFall);
    EXPECT_FLOAT_EQ(UpgradeManager::currentTimeDecreament, c.fall);
  }
  // Street 18 fully upgraded reads above 1 (its maximum count was lowered).
  Kitchen(18, {Topping(2, 2, {10, 13, 16})}, {Dish(0, 3, 3, {5, 8, 11, 14})}, {Machine(2, 2, {10, 7, 4})});
  // Global::cityID is still 18 from the last case. All 7 levels are bought against a maximum of 7
  // - 3 = 4, so a reader of this share must cope with values above 1.
  UpgradeManager::CalculateUpgradeAffected();
  EXPECT_GT(UpgradeManager::currentFoodUpgradeProgress, 1.0f);
}

TEST_F(UpgradeEffectsTest, ARecordWithATooShortPriceListIsReportedAndKeepsItsCounts) {
  Global::cityID = 2;
  // The first topping's maximum of 3 needs price entry 3, but its list ends at entry 1.
  Kitchen(2, {Topping(1, 3, {10, 12}), Topping(1, 2, {10, 13, 16})}, {}, {});
  std::vector<std::string> errors;
  // The listener writes into the local vector by reference, so it has to be unsubscribed before
  // the test returns.
  const int listener = engine::Log::Subscribe([&](const engine::LogMessage& m) {
    if (m.type == engine::LogType::Error) errors.push_back(m.text);
  });
  UpgradeManager::CalculateUpgradeAffected();
  engine::Log::Unsubscribe(listener);
  // The short record still adds 3 to the maximum count and 1 to the current one; its prices alone
  // are skipped.
  EXPECT_EQ(UpgradeManager::maxCountFoodUpgrade, 5);
  EXPECT_EQ(UpgradeManager::currentCountFoodUpgrade, 2);
  EXPECT_EQ(UpgradeManager::maxPriceIncreament, 6) << "only the readable record's prices";
  // Comparing the whole list also proves that the short record is reported once and the readable
  // one not at all.
  EXPECT_EQ(errors,
            (std::vector<std::string>{"--->>> Ingredients data having issue cityID 2 ingredientID 0 name topping"}));
}

TEST_F(UpgradeEffectsTest, DailyQuestSharesOverAllStreets) {
  // The number works as the last street counted: street 6 below is included and street 7 is not.
  Global::totalCitiesImplemented = 6;
  // Street 0 complete but for dish 9, which is not counted; street 6's
  // machines 1 to 3 are not counted either.
  Kitchen(0, {Topping(2, 2, {1, 2, 3})}, {Dish(0, 3, 3, {1, 2, 3, 4}), Dish(9, 0, 5, {1, 2, 3, 4, 5, 6})},
          {Machine(2, 2, {3, 2, 1})});
  Kitchen(6, {}, {},
          {Machine(2, 2, {3, 2, 1}), Machine(0, 2, {3, 2, 1}), Machine(0, 2, {3, 2, 1}), Machine(0, 2, {3, 2, 1}),
           Machine(1, 2, {3, 2, 1})});
  Exteriors(1, {Decoration(1, 2, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0})});
  // A street beyond the implemented ones does not count.
  Kitchen(7, {Topping(0, 9, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1})}, {}, {});

  EXPECT_TRUE(UpgradeManager::CalculateUpgradeStateForProductIngredients_DailyQuestRelated());
  EXPECT_FLOAT_EQ(UpgradeManager::ProductUpgradePercentage, 1.0f);
  EXPECT_FALSE(UpgradeManager::CalculateUpgradeStateForAppliances_DailyQuestRelated());
  // Street 0's machine gives 2 of 2, street 6's machine 0 gives 2 of 2 and its machine 4 gives 1
  // of 2, so 5 of 6.
  EXPECT_FLOAT_EQ(UpgradeManager::AppliancesUpgradePercentage, 5.0f / 6.0f);
  EXPECT_FALSE(UpgradeManager::CalculateUpgradeStateForExterior_DailyQuestRelated());
  EXPECT_FLOAT_EQ(UpgradeManager::ExteriorUpgradePercentage, 0.5f);
  EXPECT_FALSE(UpgradeManager::CheckForDailyQuestDependencies());
  // The total is the plain mean of the three shares, about 0.78. Pooling the levels would give 11
  // of 13, about 0.85, so a kind with few items weighs as much as one with many.
  EXPECT_FLOAT_EQ(UpgradeManager::TotalUpgradePercentage, (1.0f + 0.5f + 5.0f / 6.0f) / 3.0f);

  // No exterior items anywhere: nothing to offer, so that kind counts as done.
  UpgradeManager::exteriorUpgradePerCity.assign(UpgradeManager::kStreetSlots, ExteriorUpgradePerCity{});
  EXPECT_TRUE(UpgradeManager::CalculateUpgradeStateForExterior_DailyQuestRelated());
}

TEST_F(UpgradeEffectsTest, TheCityMapBarsComeFromTheStreetItRefreshes) {
  UpgradeManager::ParseUpgradeData(PackagedGameData());
  InteriorUpgrade& first = *UpgradeManager::Exterior(0, 0);
  first.upgradeLevel = first.maxUpgradeLevel;
  ProductUpgrade& dish = *UpgradeManager::Product(0, 0);
  // This level goes under the save key after the parse, not into the record as for the exterior
  // item, so the food bar depends on the saved level being picked up later.
  SaveInt(UpgradeManager::LevelKey(UpgradeManager::KitchenKind::Product, 0, 0), dish.maxUpgradeLevel);
  CreateManager();
  Global::cityID = 5;  // the map shows street 0's statistics from anywhere
  auto* link = engine::FindCurrentService<contracts::UpgradeCatalogue>();
  ASSERT_NE(link, nullptr);
  // The current street is 5 here, so the refresh has to go by its argument for the bars to show
  // street 0.
  link->RefreshStreet(0);
  const contracts::CityMapUpgradeProgress bars = link->progress();
  // The lower bound matters: without it the equality on the next line would also hold if both
  // sides were 0.
  EXPECT_GT(bars.interiorCurrentUpgradeProgress, 0.0f);
  EXPECT_FLOAT_EQ(bars.interiorCurrentUpgradeProgress, UpgradeManager::interiorCurrentUpgradeProgress);
  EXPECT_GT(bars.currentFoodUpgradeProgress, 0.0f);
  EXPECT_LT(bars.currentFoodUpgradeProgress, 1.0f);
  EXPECT_FLOAT_EQ(bars.currentTipAmountProgress, UpgradeManager::currentTipAmountProgress);
  EXPECT_FLOAT_EQ(bars.currentPriceIncreasedProgress, UpgradeManager::currentPriceIncreasedProgress);
}

}  // namespace
}  // namespace upgradetest
