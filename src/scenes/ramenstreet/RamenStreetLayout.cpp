#include "scenes/ramenstreet/RamenStreetLayout.h"

namespace ramenstreet {

using street::StreetLayout;

// The built-in table. Rows of the kitchen, top to bottom: the four ramen
// bowls, the two trays with their serving plates and the mochi tray just
// below the counter (y 470); the three noodle pans, the raw noodles, the
// broth pot and the six side-dish and topping stocks (y 588); clear of the
// level's mission button in the corner, the gyoza oven with its plates, the
// takoyaki fryer with its plates, the four merchandise stands and the dust
// bin (y 678); the kombucha tea dispensers stand in a column on the right.
const street::PlacementTable& RamenStreetTable::BuiltIn() {
  static const street::PlacementTable table = StreetLayout::WithSharedStations({
      // The bowl places, 0 to 3; the size is the drawn bowl.
      {"bowls", {StreetLayout::Row(90, 104, 4, 470), {92, 74}}},
      // The trays, 4 and 5, and the serving plates shown with them.
      {"trays", {StreetLayout::Row(540, 112, 2, 470), {100, 70}}},
      {"servingPlates", {{{596, 470}}, {236, 86}}},
      // The mochi with its refill button.
      {"mochiTray", {{{930, 470}}, {250, 62}}},
      {"mochiPieces", {StreetLayout::Row(832, 28, 8, 466), {26, 40}}},
      {"mochiShadows", {StreetLayout::Row(832, 28, 8, 492), {30, 12}}},
      {"mochiRefill", {{{1080, 470}}, {44, 44}}},
      // The noodle pans, 0 to 2, the raw noodles and the broth pot.
      {"pans", {StreetLayout::Row(150, 72, 3, 588), {66, 54}}},
      {"rawSources", {{{380, 588}}, {72, 56}}},
      {"brothPot", {{{470, 584}}, {90, 76}}},
      // Onigiri, egg rolls, boiled egg, nori, katsu, soy sauce.
      {"stocks", {StreetLayout::Row(560, 78, 6, 588), {68, 54}}},
      // Gyoza: the oven with its pans by level, the automatic oven in its
      // place, and the three plates it fills.
      {"gyozaOven", {{{190, 676}}, {110, 76}}},
      {"gyozaPans", {{{190, 676}}, {70, 40}}},
      {"gyozaAutoOven", {{{190, 676}}, {130, 80}}},
      {"gyozaPlates", {StreetLayout::Row(290, 62, 3, 678), {56, 44}}},
      // Takoyaki: the fryer with its looks by level and the three plates it fills.
      {"takoyakiFryer", {{{510, 676}}, {100, 72}}},
      {"takoyakiPans", {{{510, 680}}, {70, 40}}},
      {"takoyakiPlates", {StreetLayout::Row(610, 62, 3, 678), {56, 44}}},
      // Kawaii plushies, chocolate sticks, kitsune masks, japanese fans.
      {"merchandise", {StreetLayout::Row(810, 60, 4, 678), {54, 50}}},
      // Kombucha tea: the machines, the cups, the two lamps.
      {"teaMachines", {{{1205, 445}, {1205, 550}, {1205, 655}}, {100, 96}}},
      {"teaCups", {{{1205, 455}, {1205, 560}, {1205, 665}}, {46, 56}}},
      {"teaLights", {{{1158, 395}, {1252, 395}}, {22, 22}}},
      {"dustBin", {{{1090, 662}}, {80, 96}}},
      // The mochi refill popup, over its button.
      {"refillPopup", {{{1010, 560}}, {260, 150}}},
  });
  return table;
}

}  // namespace ramenstreet
