#pragma once
// The bakery street's upgrade entries, as the kitchen's files read them (not
// part of the folder's interface).

namespace bakeryentries {

// Ingredient entries.
inline constexpr int kSquareBase = 0;
inline constexpr int kRoundBase = 1;
inline constexpr int kButterCream = 2;
inline constexpr int kGlaze = 3;
inline constexpr int kRaspberry = 4;
inline constexpr int kOrange = 5;
inline constexpr int kCherry = 6;
inline constexpr int kGems = 7;

// Product entries.
inline constexpr int kHotChocolateEntry = 0;
inline constexpr int kWaffleEntry = 1;
inline constexpr int kDonutEntry = 2;

// Appliance entries: the square-cake and the round-cake worktops, the ovens,
// the waffle plates and the dispensers.
inline constexpr int kSquareWorktops = 0;
inline constexpr int kRoundWorktops = 1;
inline constexpr int kOvensEntry = 2;
inline constexpr int kWafflePlatesEntry = 3;
inline constexpr int kDispensersEntry = 4;

// The first round worktop; 0 to 2 are the square ones.
inline constexpr int kFirstRoundWorktop = 3;

}  // namespace bakeryentries
