#include "scenes/bakerystreet/BakeryStreetLayout.h"

#include <utility>

namespace bakerystreet {

namespace {

using street::StreetLayout;

constexpr std::string_view kTag = "[BakeryStreet] ";

// The built-in table. Rows of the kitchen, top to bottom: the two cake
// bases, the six worktops (three square, three round) and the donut tray just
// below the counter (y 470); the six dressing bowls (y 566) and the oven's
// four slots (y 585); the waffle maker with its plates and the dust bin (y
// 675); the hot-chocolate dispensers stand in a column on the right. The
// bottom-left corner is left to the level HUD's mission button (x up to 120,
// y from 600): the waffle maker starts right of it and the first bowl ends
// above it, or the button would cover them and take the taps meant for them.
const street::PlacementTable& BuiltIn() {
  static const street::PlacementTable table = street::StreetLayout::WithSharedStations({
      // The cake bases: square, round.
      {"baseTrays", {StreetLayout::Row(60, 86, 2, 470), {78, 62}}},
      // The worktops, 0 to 5; the size is the drawn worktop.
      {"plates", {StreetLayout::Row(250, 98, 6, 470), {90, 70}}},
      {"platform", {{{495, 470}}, {600, 86}}},
      // Butter cream, glaze, raspberry, orange, cherry, gems.
      {"toppingBowls", {StreetLayout::Row(56, 76, 6, 566), {68, 56}}},
      // The oven and its four slots.
      {"oven", {{{690, 585}}, {400, 100}}},
      {"ovenSlots", {StreetLayout::Row(555, 90, 4, 585), {84, 80}}},
      {"ovenLights", {StreetLayout::Row(575, 90, 4, 540), {14, 14}}},
      // Hot chocolate.
      {"chocolateMachines", {{{1205, 445}, {1205, 550}, {1205, 655}}, {100, 96}}},
      {"chocolateCups", {{{1205, 455}, {1205, 560}, {1205, 665}}, {46, 56}}},
      {"chocolateLights", {{{1158, 395}, {1252, 395}}, {22, 22}}},
      // Waffles: the maker and the plates it fills.
      {"waffleMaker", {{{190, 672}}, {96, 72}}},
      {"wafflePlates", {StreetLayout::Row(290, 74, 4, 675), {64, 48}}},
      // The donuts with their refill button.
      {"donutTray", {{{950, 470}}, {250, 62}}},
      {"donutPieces", {StreetLayout::Row(852, 28, 8, 466), {26, 40}}},
      {"donutShadows", {StreetLayout::Row(852, 28, 8, 492), {30, 12}}},
      {"donutRefill", {{{1100, 470}}, {44, 44}}},
      {"dustBin", {{{1050, 662}}, {80, 96}}},
      // The donut refill popup, over its button.
      {"refillPopup", {{{1030, 560}}, {260, 150}}},
  });
  return table;
}

}  // namespace

BakeryStreetLayout BakeryStreetLayout::Defaults() { return BakeryStreetLayout(FromTable(BuiltIn())); }

BakeryStreetLayout BakeryStreetLayout::Load(std::string_view resource) {
  return BakeryStreetLayout(street::StreetLayout::Load(BuiltIn(), kTag, resource));
}

BakeryStreetLayout BakeryStreetLayout::FromText(std::string_view text, std::string_view source) {
  return BakeryStreetLayout(street::StreetLayout::FromText(BuiltIn(), kTag, text, source));
}

std::vector<std::string> BakeryStreetLayout::PlayStations() { return PlayStationsOf(BuiltIn()); }

}  // namespace bakerystreet
