#include "scenes/donutstreet/DonutStreetLayout.h"

namespace donutstreet {

using street::StreetLayout;

// The built-in table. Rows of the kitchen, top to bottom: the four plate
// places, the donut-hole fryer with its bowls and the cheesecake tray just
// below the counter (y 470); the donut maker's three pans, the four donut
// cutters, the batter tub and the hot chocolate machine with its three mugs
// (y 588); clear of the level's mission button in the corner, the plate
// stack, the sprinkles, marshmallow and macaron bowls, the donut fridge with
// its four places and the dust bin (y 678); the smoothie dispensers stand in
// a column on the right, on the smoothie machine of the bought level.
const street::PlacementTable& DonutStreetTable::BuiltIn() {
  static const street::PlacementTable table = StreetLayout::WithSharedStations({
      // The plate places, "Plate_1" to "Plate_4"; the size is the drawn plate.
      {"plates", {StreetLayout::Row(90, 116, 4, 470), {100, 66}}},
      // The donut-hole fryer and the bowls it fills.
      {"holeFryer", {{{560, 470}}, {100, 70}}},
      {"holeBowls", {StreetLayout::Row(650, 62, 3, 470), {56, 46}}},
      // The cheesecake bars with their refill button.
      {"cheeseCakeTray", {{{960, 470}}, {230, 62}}},
      {"cheeseCakePieces", {StreetLayout::Row(862, 28, 8, 466), {26, 40}}},
      {"cheeseCakeShadows", {StreetLayout::Row(862, 28, 8, 492), {30, 12}}},
      {"cheeseCakeRefill", {{{1095, 470}}, {44, 44}}},
      // The donut maker's pans and the cutters the batter is shaped in.
      {"donutMaker", {{{170, 590}}, {240, 70}}},
      {"pans", {StreetLayout::Row(90, 80, 3, 588), {70, 56}}},
      {"cutters", {StreetLayout::Row(340, 62, 4, 588), {56, 50}}},
      {"batter", {{{600, 588}}, {66, 54}}},
      // The hot chocolate machine and its mugs.
      {"hotChocolate", {{{700, 588}}, {90, 76}}},
      {"mugs", {StreetLayout::Row(780, 56, 3, 592), {44, 48}}},
      // The plate stack and the topping bowls.
      {"plateStack", {{{210, 678}}, {80, 56}}},
      {"toppings", {StreetLayout::Row(300, 76, 3, 678), {66, 50}}},
      // The donut fridge and its places.
      {"fridge", {{{640, 680}}, {290, 70}}},
      {"fridgePlaces", {StreetLayout::Row(540, 66, 4, 678), {58, 48}}},
      // Strawberry smoothie: the machine by level behind its dispensers, the
      // dispensers, the glasses, the two lamps.
      {"smoothieMaker", {{{1205, 550}}, {118, 320}}},
      {"smoothieMachines", {{{1205, 445}, {1205, 550}, {1205, 655}}, {100, 96}}},
      {"smoothieCups", {{{1205, 455}, {1205, 560}, {1205, 665}}, {46, 56}}},
      {"smoothieLights", {{{1158, 395}, {1252, 395}}, {22, 22}}},
      {"dustBin", {{{1090, 662}}, {80, 96}}},
      // The cheesecake refill popup, over its button.
      {"refillPopup", {{{1010, 560}}, {260, 150}}},
  });
  return table;
}

}  // namespace donutstreet
