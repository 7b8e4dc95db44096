#pragma once
// A street kitchen's reads of its street's upgrade entries: the level each
// entry is played at, an appliance's capacity at that level, and the level
// at which an item unlocks. Super-chef levels play every entry at level 3;
// the "bought" reads ignore that (an auto-cooker keeps the levels bought).
//
//   const streetkitchen::StreetLevels levels{PizzaKitchenManager::kStreet};
//   levels.Ingredient(3);               // the cheese's level, 3 in super-chef mode
//   if (levels.Reached(levelNo, levels.ProductUnlock(1))) ...
//
// Main thread only.

#include <optional>

struct IngredientUpgrade;
struct ApplianceUpgrade;
struct ProductUpgrade;

namespace streetkitchen {

// The level every entry plays at in super-chef levels.
inline constexpr int kSuperChefLevel = 3;

// A level read from the saved upgrade records kept within the four levels 0
// to 3 that every station list and picture table of a kitchen holds: a level
// outside them (a damaged save) is read as the nearest one, with a warning
// naming `kitchen`.
int KeptLevel(int level, const char* kitchen);

class StreetLevels {
 public:
  explicit StreetLevels(int street) : street_(street) {}

  // The street's records through contracts::UpgradeCatalogue; null when absent.
  const IngredientUpgrade* IngredientRow(int entry) const;
  const ApplianceUpgrade* ApplianceRow(int entry) const;
  const ProductUpgrade* ProductRow(int entry) const;

  // The level played: 3 in super-chef mode, else the level bought (0
  // without a record).
  int Ingredient(int entry) const;
  int Appliance(int entry) const;
  int Product(int entry) const;
  // The level bought, whatever the mode.
  int BoughtIngredient(int entry) const;
  int BoughtAppliance(int entry) const;
  int BoughtProduct(int entry) const;
  // The appliance's capacity at the level played (0 without a record).
  int Capacity(int entry) const;
  // The appliance's capacity at the level bought, whatever the mode.
  int BoughtCapacity(int entry) const;

  // The entry's unlock level; nothing when the catalogue has no such row
  // (it failed to load or lacks the entry), said once per row in the log.
  // Reading a missing row as level 0 would open the item at the first level
  // and save it as unlocked for good, so a missing row keeps it locked.
  std::optional<int> IngredientUnlock(int entry) const;
  std::optional<int> ApplianceUnlock(int entry) const;
  std::optional<int> ProductUnlock(int entry) const;

  static bool Reached(int levelNo, std::optional<int> unlockLevel) { return unlockLevel && levelNo >= *unlockLevel; }
  // Global::totalNumberOfItemsUnlocked raised by `count` (saved at once).
  static void AddUnlockedItems(int count);

  // Forgets which missing rows were already reported.
  static void ResetForTests();

 private:
  int street_;
};

}  // namespace streetkitchen
