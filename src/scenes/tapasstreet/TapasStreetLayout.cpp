#include "scenes/tapasstreet/TapasStreetLayout.h"

namespace tapasstreet {

using street::StreetLayout;

// The built-in table. Rows of the kitchen, top to bottom: the plate stack,
// the four serving slabs, the four toppings and the tres leches cake just
// below the counter (y 470); the twelve pans and the croquette fryer with its
// plates (y 590); the raw ingredients, the food warmer and the dust bin
// (y 678); the four Fresca machines stand two by two on the right. The
// bottom-left corner is left to the level HUD's mission button (x up to 120,
// y from 600): the raw ingredients start right of it.
const street::PlacementTable& TapasStreetTable::BuiltIn() {
  static const street::PlacementTable table = StreetLayout::WithSharedStations({
      // The plate stack and the four serving slabs, 0 to 3; the size is the drawn plate.
      {"plateStack", {{{60, 470}}, {70, 60}}},
      {"plates", {StreetLayout::Row(150, 112, 4, 470), {100, 74}}},
      // Lemon slices, marinated olives, chilli aioli, bechamel sauce.
      {"toppings", {StreetLayout::Row(572, 72, 4, 470), {64, 56}}},
      // The tres leches cake with its refill button.
      {"cakeTray", {{{930, 470}}, {220, 62}}},
      {"cakePieces", {StreetLayout::Row(839, 26, 8, 466), {24, 38}}},
      {"cakeShadows", {StreetLayout::Row(839, 26, 8, 492), {28, 12}}},
      {"cakeRefill", {{{1070, 470}}, {44, 44}}},
      // Pans 0-2 calamari, 3-5 patatas bravas, 6-8 chorizo, 9-11 padron peppers.
      {"pans", {StreetLayout::Row(60, 66, 12, 590), {58, 50}}},
      // The croquette fryer (where the auto-fryer stands once bought) and its three plates.
      {"croquetteFryer", {{{870, 590}}, {90, 72}}},
      {"croquettePlates", {StreetLayout::Row(950, 56, 3, 590), {52, 42}}},
      // The raw calamari, patatas bravas, chorizo and padron peppers.
      {"rawSources", {StreetLayout::Row(165, 75, 4, 678), {70, 56}}},
      // The food warmer and its four places.
      {"foodWarmer", {{{575, 678}}, {250, 70}}},
      {"storage", {StreetLayout::Row(485, 60, 4, 678), {52, 46}}},
      // The four Frescas, each its machine, its cup and its two lamps on the
      // machine's drawn top.
      {"cucumberFresca", {{{1145, 470}}, {84, 100}}},
      {"cucumberFrescaCup", {{{1145, 482}}, {40, 50}}},
      {"cucumberFrescaLights", {{{1115, 448}, {1175, 448}}, {14, 14}}},
      {"pineappleFresca", {{{1235, 470}}, {84, 100}}},
      {"pineappleFrescaCup", {{{1235, 482}}, {40, 50}}},
      {"pineappleFrescaLights", {{{1205, 448}, {1265, 448}}, {14, 14}}},
      {"tamarindFresca", {{{1145, 578}}, {84, 100}}},
      {"tamarindFrescaCup", {{{1145, 590}}, {40, 50}}},
      {"tamarindFrescaLights", {{{1115, 556}, {1175, 556}}, {14, 14}}},
      {"watermelonFresca", {{{1235, 578}}, {84, 100}}},
      {"watermelonFrescaCup", {{{1235, 590}}, {40, 50}}},
      {"watermelonFrescaLights", {{{1205, 556}, {1265, 556}}, {14, 14}}},
      // The dust bin, and the cake's refill popup over its button.
      {"dustBin", {{{1040, 668}}, {80, 90}}},
      {"refillPopup", {{{1040, 560}}, {260, 150}}},
  });
  return table;
}

}  // namespace tapasstreet
