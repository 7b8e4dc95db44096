#include "scenes/bbqstreet/BBQStreetLayout.h"

namespace bbqstreet {

using street::StreetLayout;

// The built-in table. Rows of the kitchen, top to bottom: the plate stack,
// the four plate places, the two side trays and the key-lime-pie tray just
// below the counter (y 470); the four grills, the raw pork chops and the six
// side supplies (y 585); clear of the level's mission button in the corner,
// the macaroni oven with its plates, the corn-dog fryer with its plates, the
// four merchandise stands and the dust bin (y 678); the root-beer dispensers
// stand in a column on the right.
const street::PlacementTable& BBQStreetTable::BuiltIn() {
  static const street::PlacementTable table = StreetLayout::WithSharedStations({
      {"plateStack", {{{60, 470}}, {70, 60}}},
      // The plate places, 0 to 3; the size is the drawn plate.
      {"plates", {StreetLayout::Row(150, 110, 4, 470), {100, 74}}},
      // The side trays, 4 and 5.
      {"sideTrays", {StreetLayout::Row(600, 110, 2, 470), {100, 74}}},
      // The key lime pie with its refill button.
      {"keyLimePieTray", {{{950, 470}}, {250, 62}}},
      {"keyLimePiePieces", {StreetLayout::Row(852, 28, 8, 466), {26, 40}}},
      {"keyLimePieShadows", {StreetLayout::Row(852, 28, 8, 492), {30, 12}}},
      {"keyLimePieRefill", {{{1100, 470}}, {44, 44}}},
      // The grills, 0 to 3, and the raw pork chops beside them.
      {"grills", {StreetLayout::Row(80, 74, 4, 585), {70, 56}}},
      {"porkChopsRaw", {{{380, 585}}, {76, 56}}},
      // Mashed potato, hush puppies, baked beans, bread, grilled corn,
      // grilled zucchini.
      {"sideSupplies", {StreetLayout::Row(470, 76, 6, 585), {68, 54}}},
      // Macaroni and cheese: the oven with its three slots, the auto oven
      // in its place, and the three plates it fills.
      {"macOven", {{{190, 676}}, {110, 76}}},
      {"macOvenSlots", {StreetLayout::Row(160, 30, 3, 676), {26, 26}}},
      {"macAutoOven", {{{190, 676}}, {130, 80}}},
      {"macPlates", {StreetLayout::Row(290, 62, 3, 678), {56, 44}}},
      // Corn dogs: the fryer with its idle baskets and the three plates it fills.
      {"cornDogFryer", {{{510, 676}}, {100, 72}}},
      {"cornDogBaskets", {StreetLayout::Row(480, 30, 3, 676), {26, 30}}},
      {"cornDogPlates", {StreetLayout::Row(610, 62, 3, 678), {56, 44}}},
      // Cotton candy, lollipops, mugs, caps.
      {"merchandise", {StreetLayout::Row(810, 60, 4, 678), {54, 50}}},
      // Root beer: the machines, the glasses, the two lamps.
      {"rootBeerMachines", {{{1205, 445}, {1205, 550}, {1205, 655}}, {100, 96}}},
      {"rootBeerCups", {{{1205, 455}, {1205, 560}, {1205, 665}}, {46, 56}}},
      {"rootBeerLights", {{{1158, 395}, {1252, 395}}, {22, 22}}},
      {"dustBin", {{{1090, 662}}, {80, 96}}},
      // The key-lime-pie refill popup, over its button.
      {"refillPopup", {{{1030, 560}}, {260, 150}}},
  });
  return table;
}

}  // namespace bbqstreet
