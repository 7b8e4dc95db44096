#include "scenes/tandoorstreet/TandoorStreetLayout.h"

namespace tandoorstreet {

using street::StreetLayout;

// The built-in table. Rows of the kitchen, top to bottom: the four plate
// places, the plate stack and the halwa tray just below the counter (y 470);
// the clay oven with its four slots, the raw naan dough and skewers and the
// three side dishes (y 588); clear of the level's mission button in the
// corner, the naan slicers with the plates their cut naan lands on and the
// dust bin (y 678); the mango lassi dispensers stand in a column on the right.
const street::PlacementTable& TandoorStreetTable::BuiltIn() {
  static const street::PlacementTable table = StreetLayout::WithSharedStations({
      // The plate places, 0 to 3; the size is the drawn plate place.
      {"plates", {StreetLayout::Row(110, 108, 4, 470), {96, 64}}},
      // The stack of empty serving plates.
      {"plateStack", {{{560, 470}}, {80, 60}}},
      // The carrot halwa with its refill button.
      {"halwaTray", {{{1000, 470}}, {230, 62}}},
      {"halwaPieces", {StreetLayout::Row(908, 26, 8, 466), {24, 38}}},
      {"halwaShadows", {StreetLayout::Row(908, 26, 8, 492), {28, 12}}},
      {"halwaRefill", {{{1140, 470}}, {44, 44}}},
      // The clay oven and its four slots; the raw naan dough and skewers beside it.
      {"clayOven", {{{300, 590}}, {330, 100}}},
      {"ovenSlots", {StreetLayout::Row(180, 80, 4, 590), {70, 70}}},
      {"naanDough", {{{510, 588}}, {70, 56}}},
      {"skewers", {{{590, 588}}, {70, 56}}},
      // Butter chicken, raita, biriyani.
      {"sides", {StreetLayout::Row(680, 80, 3, 588), {68, 56}}},
      // The naan slicers (the left one, the right one from level 2), the naan's path
      // through each, their lamps and the four plates the cut naan lands on.
      {"naanSlicers", {{{300, 678}}, {260, 70}}},
      {"slicerPathLeft", {{{200, 672}, {240, 672}, {290, 680}}, {60, 40}}},
      {"slicerPathRight", {{{320, 672}, {360, 672}, {410, 680}}, {60, 40}}},
      {"slicerLights", {{{190, 645}, {215, 645}, {385, 645}, {410, 645}}, {18, 18}}},
      {"cutNaanPlates", {StreetLayout::Row(480, 62, 4, 680), {56, 42}}},
      // Mango lassi: the maker by level behind its dispensers, the cups, the two lamps.
      {"lassiMaker", {{{1205, 550}}, {118, 320}}},
      {"lassiMachines", {{{1205, 445}, {1205, 550}, {1205, 655}}, {100, 96}}},
      {"lassiCups", {{{1205, 455}, {1205, 560}, {1205, 665}}, {46, 56}}},
      {"lassiLights", {{{1158, 395}, {1252, 395}}, {22, 22}}},
      {"dustBin", {{{1090, 662}}, {80, 96}}},
      // The halwa refill popup, over its button.
      {"refillPopup", {{{1010, 560}}, {260, 150}}},
  });
  return table;
}

}  // namespace tandoorstreet
