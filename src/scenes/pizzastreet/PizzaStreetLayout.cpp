#include "scenes/pizzastreet/PizzaStreetLayout.h"

#include <utility>

namespace pizzastreet {

namespace {

using street::StreetLayout;

constexpr std::string_view kTag = "[PizzaStreet] ";

// The built-in table. Rows of the kitchen, top to bottom: the three pizza
// bases and the four plates just below the counter (y 470); the topping bowls
// and the oven's four slots (y 585); the chicken-wings fryer with its plates,
// the truffle tray and the dust bin (y 675); the iced-tea dispensers stand in
// a column on the right. The bottom-left corner is left to the level HUD's
// mission button (x up to 120, y from 600): the fryer starts right of it, or
// the button would take every tap meant for the fryer.
const street::PlacementTable& BuiltIn() {
  static const street::PlacementTable table = street::StreetLayout::WithSharedStations({
      // The pizza bases: round, square, triangle.
      {"baseTrays", {{{70, 470}, {165, 470}, {260, 470}}, {86, 70}}},
      // The table-top plates, 0 to 3; the size is the drawn plate.
      {"plates", {StreetLayout::Row(390, 115, 4, 470), {100, 74}}},
      // The topping bowls: cheese, olive, pepperoni, jalapeno.
      {"toppingBowls", {StreetLayout::Row(70, 92, 4, 585), {80, 62}}},
      // The oven and its four slots.
      {"oven", {{{670, 585}}, {480, 100}}},
      {"ovenSlots", {StreetLayout::Row(505, 110, 4, 585), {100, 80}}},
      // Peach iced tea.
      {"teaMachines", {{{1205, 445}, {1205, 550}, {1205, 655}}, {100, 96}}},
      {"teaGlasses", {{{1205, 455}, {1205, 560}, {1205, 665}}, {46, 56}}},
      {"teaLights", {{{1158, 395}, {1252, 395}}, {22, 22}}},
      // Chicken wings: the fryer and the plates it fills.
      {"wingsFryer", {{{190, 672}}, {96, 72}}},
      {"wingsPlates", {StreetLayout::Row(290, 74, 4, 675), {64, 48}}},
      // The chocolate truffles with their refill button.
      {"truffleTray", {{{700, 676}}, {250, 62}}},
      {"trufflePieces", {StreetLayout::Row(602, 28, 8, 672), {26, 40}}},
      {"truffleShadows", {StreetLayout::Row(602, 28, 8, 698), {30, 12}}},
      {"truffleRefill", {{{850, 676}}, {44, 44}}},
      {"dustBin", {{{1050, 662}}, {80, 96}}},
      // The truffle refill popup, over its button.
      {"refillPopup", {{{850, 560}}, {260, 150}}},
  });
  return table;
}

}  // namespace

PizzaStreetLayout PizzaStreetLayout::Defaults() { return PizzaStreetLayout(FromTable(BuiltIn())); }

PizzaStreetLayout PizzaStreetLayout::Load(std::string_view resource) {
  return PizzaStreetLayout(street::StreetLayout::Load(BuiltIn(), kTag, resource));
}

PizzaStreetLayout PizzaStreetLayout::FromText(std::string_view text, std::string_view source) {
  return PizzaStreetLayout(street::StreetLayout::FromText(BuiltIn(), kTag, text, source));
}

std::vector<std::string> PizzaStreetLayout::PlayStations() { return PlayStationsOf(BuiltIn()); }

}  // namespace pizzastreet
