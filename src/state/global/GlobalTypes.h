#pragma once
// Enumerations that the global state shares with the features around it. They
// live here because Global's own fields are typed with them; the features that
// own the concepts (streets, the store) use these definitions.

// The streets: the career streets 0 to 23, the festival truck and "none".
enum class CityStateID {
  CITY0 = 0,
  CITY1 = 1,
  CITY2 = 2,
  CITY3 = 3,
  CITY4 = 4,
  CITY5 = 5,
  CITY6 = 6,
  CITY7 = 7,
  CITY8 = 8,
  CITY9 = 9,
  CITY10 = 10,
  CITY11 = 11,
  CITY12 = 12,
  CITY13 = 13,
  CITY14 = 14,
  CITY15 = 15,
  CITY16 = 16,
  CITY17 = 17,
  CITY18 = 18,
  CITY19 = 19,
  CITY20 = 20,
  CITY21 = 21,
  CITY22 = 22,
  CITY23 = 23,
  RVFCARIBBEAN = 24,
  NOWHERE = 25,
};

// The street id every analytics event carries: the street index plus one,
// the festival truck's street 1001.
inline int AnalyticsStreetId(int streetIndex) {
  return streetIndex == static_cast<int>(CityStateID::RVFCARIBBEAN) ? 1001 : streetIndex + 1;
}

// The kind of store pack suggested after a purchase was refused for want of
// currency.
enum class PackType { CoinsPack = 0, GemsPack = 1, BoostersPack = 2, Combo = 3 };
