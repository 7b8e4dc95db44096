#include "scenes/maxiconstreet/MaxiconStreetLayout.h"

#include <utility>

namespace maxiconstreet {

namespace {

using street::StreetLayout;

constexpr std::string_view kTag = "[MaxiconStreet] ";

// The built-in table. Rows of the kitchen, top to bottom: the topping trays,
// the plate stack, the four plates and the churros tray just below the
// counter (y 470); the twelve frying pans, where the auto-cooker stands when
// it replaces them (y 585); the raw main items, the food warmer, the corn pot
// with its plates and the dust bin (y 675); the smoothie dispensers stand in
// a column on the right. The bottom-left corner is left to the level HUD's
// mission button (x up to 120, y from 600): the raw main items start right
// of it, or the button would take every tap meant for the quesadilla.
const street::PlacementTable& BuiltIn() {
  static const street::PlacementTable table = street::StreetLayout::WithSharedStations({
      // Sour cream, salad, rice.
      {"toppingTrays", {StreetLayout::Row(70, 90, 3, 470), {80, 62}}},
      {"plateStack", {{{335, 470}}, {70, 60}}},
      // The table-top plates, 0 to 3; the size is the drawn plate.
      {"plates", {StreetLayout::Row(420, 112, 4, 470), {100, 74}}},
      // Pans 0-3 quesadilla, 4-7 chicken steak, 8-11 chimichanga.
      {"pans", {StreetLayout::Row(60, 68, 12, 585), {60, 52}}},
      {"autoCooker", {{{434, 585}}, {800, 80}}},
      // The auto-cooker's quesadilla, chicken-steak and chimichanga pans.
      {"autoCookerPans", {StreetLayout::Row(200, 234, 3, 585), {90, 60}}},
      // The raw quesadilla, chicken steak and chimichanga.
      {"rawSources", {StreetLayout::Row(165, 75, 3, 675), {70, 56}}},
      {"foodWarmer", {{{500, 675}}, {250, 70}}},
      {"storage", {StreetLayout::Row(410, 60, 4, 675), {52, 46}}},
      // Corn: the pot and the plates it fills.
      {"stewPot", {{{690, 672}}, {90, 72}}},
      {"cornPlates", {StreetLayout::Row(780, 66, 4, 675), {58, 44}}},
      // Strawberry smoothies.
      {"smoothieMachines", {{{1205, 445}, {1205, 550}, {1205, 655}}, {100, 96}}},
      {"smoothieGlasses", {{{1205, 455}, {1205, 560}, {1205, 665}}, {46, 56}}},
      {"smoothieLights", {{{1158, 395}, {1252, 395}}, {22, 22}}},
      // The churros with their refill button.
      {"churrosTray", {{{950, 470}}, {250, 62}}},
      {"churrosPieces", {StreetLayout::Row(852, 28, 8, 466), {26, 40}}},
      {"churrosShadows", {StreetLayout::Row(852, 28, 8, 492), {30, 12}}},
      {"churrosRefill", {{{1100, 470}}, {44, 44}}},
      {"dustBin", {{{1050, 662}}, {80, 96}}},
      // The churros refill popup, over its button.
      {"refillPopup", {{{1030, 560}}, {260, 150}}},
  });
  return table;
}

}  // namespace

MaxiconStreetLayout MaxiconStreetLayout::Defaults() { return MaxiconStreetLayout(FromTable(BuiltIn())); }

MaxiconStreetLayout MaxiconStreetLayout::Load(std::string_view resource) {
  return MaxiconStreetLayout(street::StreetLayout::Load(BuiltIn(), kTag, resource));
}

MaxiconStreetLayout MaxiconStreetLayout::FromText(std::string_view text, std::string_view source) {
  return MaxiconStreetLayout(street::StreetLayout::FromText(BuiltIn(), kTag, text, source));
}

std::vector<std::string> MaxiconStreetLayout::PlayStations() { return PlayStationsOf(BuiltIn()); }

}  // namespace maxiconstreet
