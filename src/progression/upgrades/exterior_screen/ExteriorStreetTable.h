#pragma once
// What the exterior upgrade screen chooses per street, in one table: where
// the selected row's info button stands while the row can still be bought,
// and whether the street's missions count any exterior purchase. A street
// the table leaves out takes the defaults.

namespace exteriorscreen {

struct ExteriorStreet {
  int street = -1;
  float infoButtonX = 88.7f;
  bool missionsCountBuys = false;
};

inline const ExteriorStreet& ExteriorOf(int street) {
  static constexpr ExteriorStreet kDefaults{};
  // The ice-cream street's rows place their info button further in.
  static constexpr ExteriorStreet kTable[] = {
      {.street = 3, .missionsCountBuys = true},
      {.street = 4, .missionsCountBuys = true},
      {.street = 5, .missionsCountBuys = true},
      {.street = 9, .infoButtonX = 70.1f},
  };
  for (const ExteriorStreet& s : kTable)
    if (s.street == street) return s;
  return kDefaults;
}

}  // namespace exteriorscreen
