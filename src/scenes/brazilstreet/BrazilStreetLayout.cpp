#include "scenes/brazilstreet/BrazilStreetLayout.h"

namespace brazilstreet {

using street::StreetLayout;

// The built-in table. Rows of the kitchen, top to bottom: the four plate
// places, the induction cooker with its shrimp bowls and the papaya-cream
// tray just below the counter (y 470); the three prep pans, the broth, pork
// and beans bins, the stove with its three pots and the food warmer's four
// slots (y 588); clear of the level's mission button in the corner, the
// acaraje fryer with its three plates, the vatapa bowl, the orange, salsa and
// chard bins and the dust bin (y 678); the lemonade dispensers stand in a
// column on the right, under the juicer of the bought level.
const street::PlacementTable& BrazilStreetTable::BuiltIn() {
  static const street::PlacementTable table = StreetLayout::WithSharedStations({
      // The plate places, "Plate_1" to "Plate_4"; the size is the drawn plate.
      {"plates", {StreetLayout::Row(90, 116, 4, 470), {100, 66}}},
      // The induction cooker and the one-pot shrimp bowls it fills.
      {"inductionCooker", {{{580, 470}}, {90, 64}}},
      {"shrimpBowls", {StreetLayout::Row(660, 62, 3, 470), {56, 48}}},
      // The papaya cream with its refill button.
      {"papayaTray", {{{960, 470}}, {230, 62}}},
      {"papayaPieces", {StreetLayout::Row(862, 28, 8, 466), {26, 40}}},
      {"papayaShadows", {StreetLayout::Row(862, 28, 8, 492), {30, 12}}},
      {"papayaRefill", {{{1095, 470}}, {44, 44}}},
      // The prep pans, the bins of broth, pork and beans.
      {"prepPans", {StreetLayout::Row(90, 76, 3, 588), {68, 52}}},
      {"bins", {StreetLayout::Row(330, 70, 3, 588), {62, 52}}},
      // The stove and its pots.
      {"stove", {{{640, 590}}, {270, 70}}},
      {"pots", {StreetLayout::Row(552, 88, 3, 586), {72, 56}}},
      // The food warmer and its slots.
      {"foodWarmer", {{{935, 590}}, {270, 70}}},
      {"storage", {StreetLayout::Row(845, 60, 4, 588), {54, 48}}},
      // The acaraje fryer, its plates and the vatapa bowl.
      {"deepFryer", {{{190, 676}}, {110, 76}}},
      {"acarajePlates", {StreetLayout::Row(290, 62, 3, 678), {56, 44}}},
      {"vatapaBowl", {{{490, 678}}, {66, 50}}},
      // Orange slices, salsa, chard.
      {"toppings", {StreetLayout::Row(580, 72, 3, 678), {62, 50}}},
      // Lemonade: the juicer by level, the press on top of its dispensers
      // (its lamps on it; a column down to the floor left the lesson's guide
      // no room beside the first dispenser), the dispensers, the glasses, the
      // two lamps.
      {"juicerMaker", {{{1205, 390}}, {118, 36}}},
      {"juicers", {{{1205, 445}, {1205, 550}, {1205, 655}}, {100, 96}}},
      {"glasses", {{{1205, 455}, {1205, 560}, {1205, 665}}, {46, 56}}},
      {"juicerLights", {{{1158, 395}, {1252, 395}}, {22, 22}}},
      // Beside the food warmer, clear of its right end.
      {"dustBin", {{{1100, 672}}, {80, 96}}},
      // The papaya-cream refill popup, over its button.
      {"refillPopup", {{{1010, 560}}, {260, 150}}},
  });
  return table;
}

}  // namespace brazilstreet
