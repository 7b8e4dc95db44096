#pragma once
// What the kitchen upgrade screen chooses per street, in one table: the rows
// that top out below the usual 3, the street's automatic cooker (whether it
// works, the stations it works, the gems its reminder asks, its icon on the
// level map's upgrade button), whether the street's equipment counts
// towards the "!", where the special item's text stands, and the rows a
// street shows its own way (kept, framed, growing, priced in gems, raising
// another). A street the
// table leaves out takes the defaults.

#include <optional>
#include <vector>

#include "engine/core/GameObject.h"

class UpgradeMenuState;

namespace kitchenscreen {

struct StreetScreen {
  int street = -1;
  std::vector<int> equipmentTopsAtTwo = {};  // equipment rows that stop at level 2
  int specialProductTop = 2;                 // the special item's product row
  bool equipmentCounts = true;               // false: affordable equipment never counts towards the "!"
  // The automatic cooker: null where the street has none.
  bool (*cookerWorks)() = nullptr;
  std::vector<int> cookerStations = {};  // equipment rows the cooker works while it works
  std::optional<int> cookerReminderGems = std::nullopt;
  engine::Ref<engine::GameObject> UpgradeMenuState::*cookerIcon = nullptr;
  // The special item's text, raised while the item's refill badge shows.
  float specialInfoY = 30.0f;
  float specialInfoYWithRefill = 55.0f;
  // Product rows (by item id) whose shown state the refresh leaves as it is.
  std::vector<int> productRowsKeptAsShown = {};
  // The equipment row whose "Faster" text shows until its first level; -1: none.
  int fasterEquipmentRow = -1;
  // Ingredient rows whose picture frame follows the row's availability.
  std::vector<int> framedIngredientRows = {};
  // Ingredient rows whose picture grows with the level.
  std::vector<int> growingIngredientRows = {};
  // A product row besides the special item that shows its unlock price in gems; -1: none.
  int gemUnlockProductRow = -1;
  // A product row whose purchase raises another product: {row, raised}; -1: none.
  int productRowRaisingAnother = -1;
  int productRowRaised = -1;
};

// The record of a street; the defaults for an id the table leaves out.
const StreetScreen& ScreenOf(int street);

// The streets whose cooker has an icon, in table order.
const std::vector<int>& CookerIconStreets();

}  // namespace kitchenscreen
