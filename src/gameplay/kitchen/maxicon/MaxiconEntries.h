#pragma once
// The tex-mex street's ingredient, product and appliance entries, as the kitchen's files
// read them (not part of the folder's interface).

namespace maxiconentries {

// Ingredient entries.
enum : int { kQuesadilla, kChickenSteak, kChimichanga, kSourCream, kSalad, kRice };

// Product entries.
enum : int { kSmoothieEntry, kCornEntry, kChurrosEntry };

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
