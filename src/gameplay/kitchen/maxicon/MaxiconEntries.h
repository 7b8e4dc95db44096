#pragma once
// The tex-mex street's product and appliance entries, as the kitchen's files
// read them (not part of the folder's interface).

namespace maxiconentries {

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
