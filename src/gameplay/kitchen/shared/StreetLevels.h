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
#include <span>
#include <type_traits>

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

// One item a kitchen unlocks by level: the level the catalogue unlocks it at
// (IngredientUnlock and the like), the kitchen's copy of its flag (0 or 1)
// and its saved flag.
template <class Kitchen>
struct UnlockRow {
  std::optional<int> unlockLevel;
  int Kitchen::*field;
  int (*saved)();
  void (*save)(const int&);
};

// A kitchen's CheckForItemUnlocking over `rows`, in their order, for the
// items `levelNo` reaches. In a super-chef level (`superChef`, `levelNo` its
// reference level) each reached item's copy is 1 and nothing is saved or
// counted. Otherwise an item reached for the first time has its flag saved
// and counts as `itemsEach` unlocked items; the saved flag, not the
// kitchen's copy (0 on a newly made kitchen), tells whether it already was,
// so no item is counted again at a later level start. Then every copy is
// loaded from its saved flag.
template <class Kitchen>
void UnlockReachedItems(Kitchen& kitchen, std::span<const UnlockRow<std::type_identity_t<Kitchen>>> rows, int levelNo,
                        bool superChef, int itemsEach) {
  for (const UnlockRow<Kitchen>& row : rows) {
    if (!StreetLevels::Reached(levelNo, row.unlockLevel)) continue;
    if (superChef) {
      kitchen.*row.field = 1;
    } else if (row.saved() == 0) {
      row.save(1);
      StreetLevels::AddUnlockedItems(itemsEach);
    }
  }
  if (superChef) return;
  for (const UnlockRow<Kitchen>& row : rows) kitchen.*row.field = row.saved();
}

}  // namespace streetkitchen
