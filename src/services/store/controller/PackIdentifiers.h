#pragma once
// The older store's vocabulary: the packs (PackRequested) with the product ids
// they are sold under, the kinds of remembered purchase (ItemToBuy), and the
// pack value tables.

#include <string>

namespace store {

// The pack a grant pays out; Default when none is requested.
enum class PackRequested : int {
  coinpack1 = 0,
  // ... every member of the table, in its order
  Default = 86,
};

// The kind of a purchase remembered while the store client starts.
enum class ItemToBuy : int {
  Coin = 0,
  Gem = 1,
  Ticket = 2,
  Location = 3,
  None = 4,
  PiggyBank = 5,
  BattlePass = 6,
  Booster = 7,
  Store_Packs = 8,
};

}  // namespace store
