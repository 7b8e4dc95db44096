#pragma once
// The bakery street's upgrade entries, as the kitchen's files read them (not
// part of the folder's interface).

namespace bakeryentries {

// Ingredient entries.
enum : int { kSquareBase, kRoundBase, kButterCream, kGlaze, kRaspberry, kOrange, kCherry, kGems };

// Product entries.
enum : int { kHotChocolateEntry, kWaffleEntry, kDonutEntry };

// Appliance entries: the square-cake and the round-cake worktops, the ovens,
// the waffle plates and the dispensers.
enum : int { kSquareWorktops, kRoundWorktops, kOvensEntry, kWafflePlatesEntry, kDispensersEntry };

// The first round worktop; 0 to 2 are the square ones.
inline constexpr int kFirstRoundWorktop = 3;

}  // namespace bakeryentries
