/*
 * Turns the packaged festival text into three record tables and hands their rows out by position.
 * A parse is all or nothing: the lists are built and checked as locals, and the shared tables are
 * filled only once every check has passed, while a failed check ends in empty tables, a log line
 * and false. The lookups give pointers into those tables, so a later parse or Clear leaves earlier
 * pointers dangling.
 */
#include "progression/upgrades/catalogue/RVFUpgradeManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/UpgradeCatalogueData.h"

namespace {

template <class Row>
const Row* EntryOf(const std::vector<Row>& rows, int entry) {
  // The negative test comes before the cast to size_t, which would turn -1 into a huge index. An
  // empty table gives null for every entry.
  if (entry < 0 || entry >= static_cast<int>(rows.size())) return nullptr;
  return &rows[static_cast<size_t>(entry)];
}

// Each of the seven records there, each list the levels it is read at.
void CheckRows(size_t count, const char* what) {
  // Only a short list is refused; an eighth record passes and stays in the table.
  if (count < static_cast<size_t>(RVFUpgradeManager::kItems))
    throw UpgradeDataFormatError(std::string("the ") + what + " list holds " + std::to_string(count) + " of the " +
                                 std::to_string(RVFUpgradeManager::kItems) + " records");
}
void CheckLevels(const std::vector<int>& values, const std::string& what) {
  // Four entries cover levels 0 to 3, and 3 is the highest level ApplianceLevelFor returns.
  if (values.size() < static_cast<size_t>(RVFUpgradeManager::kLevels))
    throw UpgradeDataFormatError(what + " holds " + std::to_string(values.size()) + " of the " +
                                 std::to_string(RVFUpgradeManager::kLevels) + " levels");
}

}  // namespace

bool RVFUpgradeManager::RVFParseUpgradeData(std::string_view json) {
  // Emptied before reading, so a failed second parse cannot leave the earlier catalogue in use.
  Clear();
  try {
    engine::JsonNode data;
    std::string error;
    if (!engine::JsonNode::TryParse(json, data, &error)) throw UpgradeDataFormatError(error);
    std::vector<ProductUpgrade> products = UpgradeCatalogueData::ReadProducts(data, kKeyPrefix);
    std::vector<int> earned;
    std::vector<IngredientUpgrade> ingredients = UpgradeCatalogueData::ReadIngredients(data, kKeyPrefix, &earned);
    std::vector<ApplianceUpgrade> appliances = UpgradeCatalogueData::ReadAppliances(data, kKeyPrefix);
    CheckRows(products.size(), "dish");
    CheckRows(ingredients.size(), "ingredient");
    CheckRows(appliances.size(), "appliance");
    for (const ProductUpgrade& row : products) CheckLevels(row.price, "the price of " + row.productName);
    for (const IngredientUpgrade& row : ingredients) CheckLevels(row.price, "the price of " + row.ingredientName);
    for (const ApplianceUpgrade& row : appliances) {
      CheckLevels(row.capacity, "the capacity of " + row.applianceName);
      CheckLevels(row.preprationTime, "the preparation time of " + row.applianceName);
    }
    // The earned experience goes to the shared festival table by id.
    for (size_t k = 0; k < ingredients.size(); ++k) {
      // The ids get a pass of their own before anything is written, so a bad id in the last row
      // leaves the shared table as it was.
      const int id = ingredients[k].ingredientID;
      if (id < 0 || id >= static_cast<int>(Ingredients::RVFIngredientXP.size()))
        throw UpgradeDataFormatError("the ingredient id " + std::to_string(id) + " is past the festival's table");
    }
    // Row k of the list pairs with earned[k], and the row's id picks the slot. If two rows share
    // an id, the later one wins; ingredients past the end of earned leave their slot unchanged.
    for (size_t k = 0; k < ingredients.size() && k < earned.size(); ++k)
      Ingredients::RVFIngredientXP[static_cast<size_t>(ingredients[k].ingredientID)] = earned[k];
    rvfProductUpgrade = std::move(products);
    rvfIngredientUpgrade = std::move(ingredients);
    rvfApplianceUpgrade = std::move(appliances);
    return true;
  } catch (const std::exception& e) {
    Clear();
    engine::Log::Error(std::string("[Festival] ") + std::string(kFileName) +
                       " does not read as the festival truck's catalogue (" + e.what() +
                       "); the truck's levels do not start");
    return false;
  }
}

bool RVFUpgradeManager::IsRead() {
  return !rvfIngredientUpgrade.empty() && !rvfProductUpgrade.empty() && !rvfApplianceUpgrade.empty();
}

const IngredientUpgrade* RVFUpgradeManager::Ingredient(int entry) { return EntryOf(rvfIngredientUpgrade, entry); }
const ProductUpgrade* RVFUpgradeManager::Product(int entry) { return EntryOf(rvfProductUpgrade, entry); }
const ApplianceUpgrade* RVFUpgradeManager::Appliance(int entry) { return EntryOf(rvfApplianceUpgrade, entry); }

int RVFUpgradeManager::ApplianceLevelFor(int festivalLevel) {
  // A level number that is none of the fifteen plays the first stations.
  if (festivalLevel > 15) return 0;
  // The test above 15 has to come first, or level 16 would land here and give 3. Level 7 fails
  // this one and gives 2 below; 0 and negative numbers fall through to 0.
  if (festivalLevel >= 11) return 3;
  if (festivalLevel >= 5) return 2;
  return 0;
}

// Empties the three record tables only; experience already written to Ingredients::RVFIngredientXP
// stays.
void RVFUpgradeManager::Clear() {
  rvfIngredientUpgrade.clear();
  rvfProductUpgrade.clear();
  rvfApplianceUpgrade.clear();
}
