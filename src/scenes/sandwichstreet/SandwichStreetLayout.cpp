#include "scenes/sandwichstreet/SandwichStreetLayout.h"

namespace sandwichstreet {

using street::StreetLayout;

// The built-in table. Rows of the kitchen, top to bottom: the seven
// ingredient trays and the cookie tray just below the counter (y 470); the
// four plates and the sandwich grill with its four slots (y 585); the soup
// pot with its bowls and the dust bin (y 675); the cola dispensers stand in
// a column on the right. The bottom-left corner is left to the level HUD's
// mission button (x up to 120, y from 600): the soup pot starts right of it,
// or the button would take every tap meant for the soup.
const street::PlacementTable& SandwichStreetTable::BuiltIn() {
  static const street::PlacementTable table = StreetLayout::WithSharedStations({
      // Bread, cheese, avocado, tomato, lettuce, ham, onion.
      {"ingredientTrays", {StreetLayout::Row(50, 78, 7, 470), {70, 58}}},
      // The plates, 0 to 3; the size is the drawn plate.
      {"plates", {StreetLayout::Row(90, 116, 4, 588), {104, 76}}},
      // The grill body and its four slots, each with its lock.
      {"grill", {{{700, 588}}, {420, 100}}},
      {"grillSlots", {StreetLayout::Row(560, 94, 4, 588), {88, 78}}},
      // Soup: the pot and the bowls it fills.
      {"soupPot", {{{185, 672}}, {96, 72}}},
      {"soupBowls", {StreetLayout::Row(285, 74, 4, 675), {64, 48}}},
      // Cola.
      {"colaMachines", {{{1205, 445}, {1205, 550}, {1205, 655}}, {100, 96}}},
      {"colaCups", {{{1205, 455}, {1205, 560}, {1205, 665}}, {46, 56}}},
      {"colaLights", {{{1158, 395}, {1252, 395}}, {22, 22}}},
      // The cookies with their refill button.
      {"cookiesTray", {{{950, 470}}, {250, 62}}},
      {"cookiesPieces", {StreetLayout::Row(852, 28, 8, 466), {26, 40}}},
      {"cookiesShadows", {StreetLayout::Row(852, 28, 8, 492), {30, 12}}},
      {"cookiesRefill", {{{1100, 470}}, {44, 44}}},
      {"dustBin", {{{1050, 662}}, {80, 96}}},
      // The cookie refill popup, over its button.
      {"refillPopup", {{{1030, 560}}, {260, 150}}},
  });
  return table;
}

}  // namespace sandwichstreet
