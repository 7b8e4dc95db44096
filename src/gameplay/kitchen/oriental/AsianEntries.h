#pragma once
// The oriental street's ingredient and product entries and its pans, as the kitchen's files
// read them (not part of the folder's interface).

namespace asianentries {

// Ingredient entries.
enum : int { kTofu, kFish, kSteak, kBokChoy, kSoyGravy, kNoodles };

// The first ingredient id of the street (tofu); ids 35 to 40 follow the
// ingredient entries 0 to 5.
inline constexpr int kFirstIngredientId = 35;

// Product entries.
enum : int { kGreenTeaEntry, kDumplingEntry, kPuddingEntry };

// Pans per kind: 0 to 3 tofu, 4 to 7 fish, 8 to 11 steak.
inline constexpr int kPansPerKind = 4;

}  // namespace asianentries
