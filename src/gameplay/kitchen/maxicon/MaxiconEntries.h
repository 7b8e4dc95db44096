#pragma once
// The tex-mex street's ingredient, product and appliance entries, as the kitchen's files
// read them (not part of the folder's interface).

namespace maxiconentries {

// Ingredient entries.
inline constexpr int kQuesadilla = 0;
inline constexpr int kChickenSteak = 1;
inline constexpr int kChimichanga = 2;
inline constexpr int kSourCream = 3;
inline constexpr int kSalad = 4;
inline constexpr int kRice = 5;

// Product entries.
inline constexpr int kSmoothieEntry = 0;
inline constexpr int kCornEntry = 1;
inline constexpr int kChurrosEntry = 2;

// Appliance entries.
inline constexpr int kPlatesEntry = 0;
inline constexpr int kQuesadillaPansEntry = 1;
inline constexpr int kDispensersEntry = 2;
inline constexpr int kPlateLookEntry = 3;
inline constexpr int kFoodWarmerEntry = 4;
inline constexpr int kChickenSteakPansEntry = 5;
inline constexpr int kChimichangaPansEntry = 6;
inline constexpr int kCornPlatesEntry = 7;

}  // namespace maxiconentries
