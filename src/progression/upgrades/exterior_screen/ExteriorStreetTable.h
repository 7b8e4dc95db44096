#pragma once
// What the exterior upgrade screen chooses per street, in one table: where
// the selected row's info button stands while the row can still be bought,
// whether the street's missions count any exterior purchase, and the
// streets that draw shadows by rules of their own. A street the table leaves
// out takes the defaults.

namespace exteriorscreen {

struct ExteriorStreet {
  int street = -1;
  float infoButtonX = 88.7f;
  bool missionsCountBuys = false;
  // The street draws its rows' shadows by its own rules on each row's refresh.
  bool ownShadows = false;
  // A highlighted row dims its decoration shadow, and a finished install
  // redraws the shadows.
  bool decorationShadows = false;
};

inline const ExteriorStreet& ExteriorOf(int street) {
  static constexpr ExteriorStreet kDefaults{};
  // The ice-cream street's rows place their info button further in.
  static constexpr ExteriorStreet kTable[] = {
      {.street = 3, .missionsCountBuys = true}, {.street = 4, .missionsCountBuys = true},
      {.street = 5, .missionsCountBuys = true}, {.street = 6, .ownShadows = true, .decorationShadows = true},
      {.street = 7, .ownShadows = true},        {.street = 9, .infoButtonX = 70.1f},
      {.street = 15, .ownShadows = true},
  };
  for (const ExteriorStreet& s : kTable)
    if (s.street == street) return s;
  return kDefaults;
}

}  // namespace exteriorscreen
