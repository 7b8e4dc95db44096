#include "scenes/alpinestreet/AlpineStreetLayout.h"

namespace alpinestreet {

using street::StreetLayout;

// The built-in table. Rows of the kitchen, top to bottom: the plate stack,
// the four plate places, the potato oven with its three potato plates and the
// black-forest-cake tray just below the counter (y 470); the sausage maker
// (where the auto-cooker stands once bought), the four sausage pans and the
// three rosti pans with their induction lights (y 590); the pretzel buns,
// cheese, sauerkraut, the three sauces, the grated potato, the Schorle, the
// fondue and the dust bin (y 678). The bottom-left corner is left to the
// level HUD's mission button (x up to 120, y from 600).
const street::PlacementTable& AlpineStreetTable::BuiltIn() {
  static const street::PlacementTable table = StreetLayout::WithSharedStations({
      {"plateStack", {{{60, 470}}, {70, 60}}},
      // The plate places, 0 to 3; the size is the drawn plate.
      {"plates", {StreetLayout::Row(150, 112, 4, 470), {100, 74}}},
      // The potato oven, its three racks and the plates it lays potato skins on.
      {"potatoOven", {{{615, 468}}, {150, 92}}},
      {"potatoRacks", {StreetLayout::Row(575, 40, 3, 474), {34, 40}}},
      {"potatoPlates", {StreetLayout::Row(730, 70, 3, 470), {64, 50}}},
      // The black-forest cake with its refill button.
      {"blackForestTray", {{{1030, 470}}, {250, 62}}},
      {"blackForestPieces", {StreetLayout::Row(932, 28, 8, 466), {26, 40}}},
      {"blackForestShadows", {StreetLayout::Row(932, 28, 8, 492), {30, 12}}},
      {"blackForestRefill", {{{1180, 470}}, {44, 44}}},
      // The sausage maker: its body, its three units with their switches,
      // lamps and the raw sausage each turns out, the roller on top.
      {"sausageMaker", {{{230, 588}}, {230, 84}}},
      {"sausageUnits", {StreetLayout::Row(170, 60, 3, 588), {52, 62}}},
      {"sausageSwitches", {StreetLayout::Row(170, 60, 3, 624), {26, 18}}},
      {"sausageLights", {StreetLayout::Row(186, 60, 3, 560), {12, 12}}},
      {"sausageRaw", {StreetLayout::Row(170, 60, 3, 596), {44, 22}}},
      {"sausageRoller", {{{230, 550}}, {200, 14}}},
      // The auto-cooker in the sausage maker's place, and its three slots.
      {"autoCooker", {{{230, 588}}, {230, 84}}},
      {"autoCookerSlots", {StreetLayout::Row(170, 60, 3, 596), {44, 22}}},
      // Pans 0-3 sausages, 4-6 rosti.
      {"pans", {{{400, 590}, {468, 590}, {536, 590}, {604, 590}, {716, 590}, {784, 590}, {852, 590}}, {60, 52}}},
      // The induction lights, red then green, on the first pan of each group:
      // the sausage pans', the rosti pans'.
      {"sausagePanLights", {{{384, 572}, {416, 572}}, {14, 14}}},
      {"rostiPanLights", {{{700, 572}, {732, 572}}, {14, 14}}},
      // The grated potato a touch fries on a rosti pan.
      {"rawSources", {{{660, 678}}, {70, 56}}},
      // Pretzel buns, cheese, sauerkraut, ketchup, mustard, curry.
      {"stocks", {StreetLayout::Row(170, 80, 6, 678), {70, 58}}},
      {"schorle", {{{750, 676}}, {60, 72}}},
      {"fondue", {{{840, 678}}, {76, 60}}},
      {"dustBin", {{{1050, 662}}, {80, 96}}},
      // The cake's refill popup, over its button.
      {"refillPopup", {{{1060, 560}}, {260, 150}}},
  });
  return table;
}

}  // namespace alpinestreet
