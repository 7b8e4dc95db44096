#pragma once
// Which rows of the kitchen upgrade screen each street's kitchen has
// unlocked: per street, the rows of each list that are always available and
// those that follow a saved unlock flag of Global (set by the street's
// kitchen when the item unlocks in play). A row the table does not name keeps
// the look it has.

#include <vector>

namespace kitchenlocks {

using Flag = bool (*)();

struct Entry {
  int row = 0;
  Flag flag = nullptr;      // null: always available
  bool unlockOnly = false;  // a clear flag leaves the row as it is
};

struct StreetLocks {
  std::vector<Entry> appliances;
  std::vector<Entry> ingredients;
  std::vector<Entry> products;
};

// The entry of street 0 to 20; null for any other id (21 to 23, the festival truck).
const StreetLocks* LocksOf(int street);

}  // namespace kitchenlocks
