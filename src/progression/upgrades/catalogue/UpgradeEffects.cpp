// The upgrade effect totals of the current street and the upgrade shares
// over all streets.

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "progression/upgrades/catalogue/UpgradeStreetTable.h"
#include "state/global/Global.h"

namespace {

// A current total over its maximum; 0 when the street has nothing of the
// kind (the bars and the percentages then read empty, not "not a number").
float Share(float current, float max) { return max == 0.0f ? 0.0f : current / max; }

// The game leaves products 8, 9 and 10 out of every count, on every street.
bool CountedProduct(const ProductUpgrade& row) {
  // Matches the record's own productID, not its position in the list, unlike the appliance rule
  // below, which goes by position.
  return row.productID != 8 && row.productID != 9 && row.productID != 10;
}
// And the appliance rows the street's upgrade table leaves out.
bool CountedAppliance(int street, size_t index) { return upgradestreets::CountsAppliance(street, index); }

// Entry `level` of a per-level list, or nothing when the list is too short.
template <class T>
std::optional<T> Entry(const std::vector<T>& values, int level) {
  // Unlike DecimalAtLevel, which clamps to the last entry, this reports a missing level, so
  // addPrices can tell a short price list from a real price.
  if (level < 0 || level >= static_cast<int>(values.size())) return std::nullopt;
  return values[static_cast<size_t>(level)];
}

// An inclusive index, hence the <= in the loops over streets; the minimum keeps it inside the
// street slots when the implemented count is larger.
int LastStreet() { return std::min(Global::totalCitiesImplemented, UpgradeManager::kStreetSlots - 1); }

// The level sum and maximum sum of one kind over every street.
struct Sums {
  // Levels are summed before dividing, so items weigh by their maximum: one at 1 of 2 and one at 8
  // of 8 give 9 / 10 = 0.9, not the 0.75 average of their shares.
  float level = 0;
  float max = 0;
  template <class Row>
  void Add(const Row& row) {
    level += static_cast<float>(row.upgradeLevel);
    max += static_cast<float>(row.maxUpgradeLevel);
  }
  // Nothing to upgrade anywhere counts as complete.
  float share() const { return max == 0.0f ? 1.0f : level / max; }
};

}  // namespace

// Puts the computed totals, per-item arrays and shares back to zero. The upgrade records are not
// touched, so the Calculate methods can rebuild the values from them.
void UpgradeManager::ResetEffectTotals() {
  interiorMaxUpgradeCount = interiorCurrentUpgradeCount = 0;
  interiorCurrentUpgradeProgress = 0;
  maxExtraCustomer = currentExtraCustomer = maxTipAmount = currentTipAmount = 0;
  maxWaitTime = currentWaitTime = maxTipTime = currentTipTime = 0;
  currentExtraCustomerProgress = currentWaitTimeProgress = currentTipTimeProgress = currentTipAmountProgress = 0;
  extraCustomerArr = {};
  waitTimeArr = {};
  tipTimeArr = {};
  tipAmountArr = {};
  extraCustomerProgress = {};
  waitTimeProgress = {};
  tipTimeProgress = {};
  tipAmountProgress = {};
  nextExtraCustomer = nextTipAmount = 0;
  nextWaitTime = nextTipTime = 0;
  nextExtraCustomerProgress = nextWaitTimeProgress = nextTipTimeProgress = nextTipAmountProgress = 0;
  maxCountFoodUpgrade = currentCountFoodUpgrade = maxPriceIncreament = currentPriceIncreament = 0;
  maxTimeDecreament = currentTimeDecreament = 0;
  currentFoodUpgradeProgress = currentPriceIncreasedProgress = currentTimeDecreasedProgress = 0;
  AppliancesUpgradePercentage = ProductUpgradePercentage = ExteriorUpgradePercentage = TotalUpgradePercentage = 0;
}

void UpgradeManager::CalculateProgressForAll() { CalculateProgressForAll(Global::cityID); }

// Sums what the street's exterior items give now and at their top level, then publishes the totals
// and their shares. The results are shared state that CalculateNextUpgradeValue builds on, so this
// must have run for the current street, after its latest level change, before that method is
// called.
void UpgradeManager::CalculateProgressForAll(int street) {
  int maxCount = 0, count = 0, maxCustomers = 0, customers = 0, maxTips = 0, tips = 0;
  float maxWait = 0, wait = 0, maxTip = 0, tip = 0;
  const std::vector<InteriorUpgrade>* records = Exteriors(street);
  // A street without records runs no iteration: the totals become 0 and Share turns 0 over 0 into
  // 0.
  const size_t n = records ? records->size() : 0;
  for (size_t i = 0; i < n; ++i) {
    const InteriorUpgrade& row = (*records)[i];
    const int level = row.upgradeLevel;
    const int top = row.maxUpgradeLevel;
    // Only the first kExteriorItems rows get a per-item entry; rows past that still count in the
    // street totals below.
    if (i < static_cast<size_t>(kExteriorItems)) {
      extraCustomerArr[i] = ValueAtLevel(row.extraCustomer, level);
      tipTimeArr[i] = DecimalAtLevel(row.tipTime, level);
      waitTimeArr[i] = DecimalAtLevel(row.customerWaitTime, level);
      tipAmountArr[i] = ValueAtLevel(row.tipValue, level);
    }
    maxCount += top;
    count += level;
    // The maximum is the effect at the item's top level, not the largest entry of the list. The
    // effect lists hold the whole effect at a level, so one entry is read instead of adding up the
    // levels below it.
    maxCustomers += ValueAtLevel(row.extraCustomer, top);
    customers += ValueAtLevel(row.extraCustomer, level);
    maxWait += DecimalAtLevel(row.customerWaitTime, top);
    wait += DecimalAtLevel(row.customerWaitTime, level);
    maxTip += DecimalAtLevel(row.tipTime, top);
    tip += DecimalAtLevel(row.tipTime, level);
    maxTips += ValueAtLevel(row.tipValue, top);
    tips += ValueAtLevel(row.tipValue, level);
  }
  interiorMaxUpgradeCount = maxCount;
  interiorCurrentUpgradeCount = count;
  // The casts matter: integer division would give 0 for any count below the maximum.
  interiorCurrentUpgradeProgress = Share(static_cast<float>(count), static_cast<float>(maxCount));
  maxExtraCustomer = maxCustomers;
  currentExtraCustomer = customers;
  maxWaitTime = maxWait;
  currentWaitTime = wait;
  maxTipTime = maxTip;
  currentTipTime = tip;
  maxTipAmount = maxTips;
  currentTipAmount = tips;
  currentExtraCustomerProgress = Share(static_cast<float>(customers), static_cast<float>(maxCustomers));
  currentWaitTimeProgress = Share(wait, maxWait);
  currentTipTimeProgress = Share(tip, maxTip);
  currentTipAmountProgress = Share(static_cast<float>(tips), static_cast<float>(maxTips));
  // Entries beyond the street's items keep what an earlier street left.
  for (size_t i = 0; i < n && i < static_cast<size_t>(kExteriorItems); ++i) {
    // Each item is measured against the whole street's maximum, which is why this loop waits for
    // the totals. With a maximum of 10, items giving 2 and 3 customers read 0.2 and 0.3, which add
    // up to the street's 0.5.
    extraCustomerProgress[i] = Share(static_cast<float>(extraCustomerArr[i]), static_cast<float>(maxExtraCustomer));
    tipTimeProgress[i] = Share(tipTimeArr[i], maxTipTime);
    waitTimeProgress[i] = Share(waitTimeArr[i], maxWaitTime);
    tipAmountProgress[i] = Share(static_cast<float>(tipAmountArr[i]), static_cast<float>(maxTipAmount));
  }
}

// Previews the street totals as they would be with item i one level higher, without changing the
// record. It works from the current totals, so those must belong to Global::cityID. An unknown
// item leaves the previous preview in place.
void UpgradeManager::CalculateNextUpgradeValue(int i) {
  const InteriorUpgrade* row = Exterior(Global::cityID, i);
  if (!row) return;
  const int level = row->upgradeLevel;
  if (level + 1 <= row->maxUpgradeLevel) {
    // The item's present share of the total is swapped for its next one: with 10 customers in all
    // and an item going from 2 to 5, the preview is 10 + 5 - 2 = 13.
    nextExtraCustomer =
        currentExtraCustomer + ValueAtLevel(row->extraCustomer, level + 1) - ValueAtLevel(row->extraCustomer, level);
    nextTipTime = currentTipTime + DecimalAtLevel(row->tipTime, level + 1) - DecimalAtLevel(row->tipTime, level);
    nextWaitTime = currentWaitTime + DecimalAtLevel(row->customerWaitTime, level + 1) -
                   DecimalAtLevel(row->customerWaitTime, level);
    nextTipAmount = currentTipAmount + ValueAtLevel(row->tipValue, level + 1) - ValueAtLevel(row->tipValue, level);
  }
  nextExtraCustomerProgress = Share(static_cast<float>(nextExtraCustomer), static_cast<float>(maxExtraCustomer));
  nextWaitTimeProgress = Share(nextWaitTime, maxWaitTime);
  nextTipTimeProgress = Share(nextTipTime, maxTipTime);
  nextTipAmountProgress = Share(static_cast<float>(nextTipAmount), static_cast<float>(maxTipAmount));
}

void UpgradeManager::CalculateUpgradeAffected() { CalculateUpgradeAffected(Global::cityID); }

// Totals the kitchen side of a street: levels over ingredients, dishes and appliances, the price
// rise of ingredients and dishes, and the drop in appliance preparation time. Rises and drops are
// measured from level 0, so a street with nothing upgraded reads 0 in all three shares.
void UpgradeManager::CalculateUpgradeAffected(int s) {
  int maxCount = 0, count = 0, maxPrice = 0, price = 0;
  float maxFall = 0, fall = 0;

  // Counts first, then prices: a record whose price list is too short is
  // reported and keeps its counts.
  auto addPrices = [&](const auto& row, int index, const std::string& what, const std::string& name) {
    maxCount += row.maxUpgradeLevel;
    count += row.upgradeLevel;
    const auto base = Entry(row.price, 0);
    const auto top = Entry(row.price, row.maxUpgradeLevel);
    const auto now = Entry(row.price, row.upgradeLevel);
    // All three prices are needed before either sum changes, so the maximum and the current rise
    // always cover the same records. A list of three prices with a top level of 3 has no entry 3,
    // and the record adds no price at all.
    if (!base || !top || !now) {
      // The label follows the text passed as what, so the callers' "Ingredients" must match this
      // comparison exactly. The number logged is the position in the list, not the record's id.
      engine::Log::Error("--->>> " + what + " data having issue cityID " + std::to_string(s) + " " +
                         (what == "Ingredients" ? "ingredientID " : "productID ") + std::to_string(index) + " name " +
                         name);
      return;
    }
    // With prices 10, 12, 15, a top level of 2 and a current level of 1, this adds 5 to the
    // maximum and 2 to the current rise.
    maxPrice += *top - *base;
    price += *now - *base;
  };
  if (const auto* rows = IngredientRecords(s))
    for (size_t k = 0; k < rows->size(); ++k)
      addPrices((*rows)[k], static_cast<int>(k), "Ingredients", (*rows)[k].ingredientName);
  if (const auto* rows = Products(s))
    for (size_t k = 0; k < rows->size(); ++k)
      if (CountedProduct((*rows)[k])) addPrices((*rows)[k], static_cast<int>(k), "Products", (*rows)[k].productName);
  if (const auto* rows = Appliances(s)) {
    for (size_t k = 0; k < rows->size(); ++k) {
      // k must stay the position in the full list, because the street table names the rows to
      // leave out by that index.
      if (!CountedAppliance(s, k)) continue;
      const ApplianceUpgrade& row = (*rows)[k];
      maxCount += row.maxUpgradeLevel;
      count += row.upgradeLevel;
      // Time shrinks with level, so the subtraction runs the other way from prices: times 10, 8, 5
      // at level 1 of 2 give a drop of 2 out of 5. No missing entry is reported here, unlike for
      // prices.
      const float base = static_cast<float>(ValueAtLevel(row.preprationTime, 0));
      maxFall += base - static_cast<float>(ValueAtLevel(row.preprationTime, row.maxUpgradeLevel));
      fall += base - static_cast<float>(ValueAtLevel(row.preprationTime, row.upgradeLevel));
    }
  }
  // The game lowers the Brazil street's maxima by hand, so that street
  // fully upgraded reads above 1; kept as the game shows it.
  if (s == 18) {
    // Only the maxima are lowered, after all rows are summed: 60 levels of 60 become 60 / 57,
    // about 1.05. Code that draws these shares has to allow for values above 1.
    maxCount -= 3;
    maxPrice -= 24;
  }
  maxCountFoodUpgrade = maxCount;
  currentCountFoodUpgrade = count;
  maxPriceIncreament = maxPrice;
  currentPriceIncreament = price;
  maxTimeDecreament = maxFall;
  currentTimeDecreament = fall;
  currentFoodUpgradeProgress = Share(static_cast<float>(count), static_cast<float>(maxCount));
  currentPriceIncreasedProgress = Share(static_cast<float>(price), static_cast<float>(maxPrice));
  currentTimeDecreasedProgress = Share(fall, maxFall);
}

// Stores the share for CheckForDailyQuestDependencies and returns whether it is complete. If no
// street has an appliance that counts, Sums gives 1 and the answer is true, whereas Share would
// give 0.
bool UpgradeManager::CalculateUpgradeStateForAppliances_DailyQuestRelated() {
  Sums sums;
  for (int s = 0; s <= LastStreet(); ++s)
    if (const auto* rows = Appliances(s))
      for (size_t k = 0; k < rows->size(); ++k)
        if (CountedAppliance(s, k)) sums.Add((*rows)[k]);
  AppliancesUpgradePercentage = sums.share();
  return AppliancesUpgradePercentage >= 1.0f;
}

// Ingredients and dishes go into one pool, so the kind with more levels weighs more: 10 of 20 and
// 30 of 30 give 40 / 50 = 0.8. The lowered maxima of street 18 in CalculateUpgradeAffected do not
// apply here.
bool UpgradeManager::CalculateUpgradeStateForProductIngredients_DailyQuestRelated() {
  Sums sums;
  for (int s = 0; s <= LastStreet(); ++s) {
    if (const auto* rows = IngredientRecords(s))
      for (const IngredientUpgrade& row : *rows) sums.Add(row);
    if (const auto* rows = Products(s))
      for (const ProductUpgrade& row : *rows)
        if (CountedProduct(row)) sums.Add(row);
  }
  ProductUpgradePercentage = sums.share();
  return ProductUpgradePercentage >= 1.0f;
}

// Every exterior row counts, with no exclusions and no limit at kExteriorItems.
bool UpgradeManager::CalculateUpgradeStateForExterior_DailyQuestRelated() {
  Sums sums;
  for (int s = 0; s <= LastStreet(); ++s)
    if (const auto* rows = Exteriors(s))
      for (const InteriorUpgrade& row : *rows) sums.Add(row);
  ExteriorUpgradePercentage = sums.share();
  return ExteriorUpgradePercentage >= 1.0f;
}

bool UpgradeManager::CheckForDailyQuestDependencies() {
  // The three calls are made for the percentages they store; their return values are not used.
  // They may run in any order, but all must come before the average, which would otherwise mix in
  // stale shares.
  CalculateUpgradeStateForProductIngredients_DailyQuestRelated();
  CalculateUpgradeStateForExterior_DailyQuestRelated();
  CalculateUpgradeStateForAppliances_DailyQuestRelated();
  // Each kind weighs a third however many levels it has: shares of 1, 1 and 0.4 give 0.8.
  TotalUpgradePercentage = (ProductUpgradePercentage + ExteriorUpgradePercentage + AppliancesUpgradePercentage) / 3.0f;
  return TotalUpgradePercentage >= 1.0f;
}
