#include "scenes/pastastreet/PastaStreetLayout.h"

#include <utility>

namespace pastastreet {

namespace {

using street::StreetLayout;

constexpr std::string_view kTag = "[PastaStreet] ";

// The built-in table. Rows of the kitchen, top to bottom: pasta bases, sauce
// trays and plates just below the counter (y 470); pans, toppings and the
// food warmer (y 585); garlic bread, desserts and the dust bin (y 675); the
// coffee machines stand in a column on the right. The bottom-left corner is
// left to the level HUD's mission button.
const street::PlacementTable& BuiltIn() {
  static const street::PlacementTable table = street::StreetLayout::WithSharedStations({
      // Pasta bases and sauces.
      {"redPastaTray", {{{65, 470}}, {90, 70}}},
      {"redSauceTray", {{{165, 470}}, {80, 95}}},
      {"whitePastaTray", {{{940, 470}}, {90, 70}}},
      {"whiteSauceTray", {{{1040, 470}}, {80, 95}}},
      // Plates 0 to 2 red pasta, 3 and 4 white pasta; the size is the drawn plate.
      {"plates", {{{400, 470}, {500, 470}, {600, 470}, {720, 470}, {820, 470}}, {90, 64}}},
      // Pans 0 to 3 red sauce, 4 and 5 white sauce.
      {"pans", {{{75, 585}, {155, 585}, {235, 585}, {315, 585}, {880, 585}, {960, 585}}, {74, 74}}},
      {"autoCooker", {{{195, 585}}, {320, 92}}},
      {"autoCookerPans", {{{130, 585}, {260, 585}}, {80, 74}}},
      // Toppings: cheese and olive for the red pasta, basil for the white.
      {"cheeseTray", {{{400, 585}}, {80, 60}}},
      {"oliveTray", {{{490, 585}}, {80, 60}}},
      {"basilTray", {{{790, 585}}, {80, 60}}},
      {"foodWarmer", {{{640, 585}}, {210, 84}}},
      {"warmerSlots", {{{575, 585}, {640, 585}, {705, 585}}, {58, 58}}},
      // Coffee.
      {"coffeeMachines", {{{1205, 445}, {1205, 550}, {1205, 655}}, {100, 96}}},
      {"coffeeCups", {{{1205, 455}, {1205, 560}, {1205, 665}}, {46, 52}}},
      {"coffeeLights", {{{1158, 395}, {1252, 395}}, {22, 22}}},
      // Garlic bread.
      {"garlicBreadStart", {{{175, 672}}, {84, 70}}},
      {"garlicBreadTrays", {StreetLayout::Row(265, 70, 4, 675), {62, 48}}},
      // Desserts: the cheesecake tray with its refill button, the bruschetta tray.
      {"cheeseCakeTray", {{{655, 676}}, {250, 62}}},
      {"cheeseCakePieces", {StreetLayout::Row(557, 28, 8, 672), {26, 40}}},
      {"cheeseCakeShadows", {StreetLayout::Row(557, 28, 8, 698), {30, 12}}},
      {"cheeseCakeRefill", {{{805, 676}}, {44, 44}}},
      {"bruschettaTray", {{{905, 676}}, {130, 62}}},
      {"bruschettaPieces", {StreetLayout::Row(870, 35, 3, 672), {30, 40}}},
      {"dustBin", {{{1050, 662}}, {80, 96}}},
      // The cheesecake refill popup, over its button.
      {"refillPopup", {{{805, 560}}, {260, 150}}},
  });
  return table;
}

}  // namespace

PastaStreetLayout PastaStreetLayout::Defaults() { return PastaStreetLayout(FromTable(BuiltIn())); }

PastaStreetLayout PastaStreetLayout::Load(std::string_view resource) {
  return PastaStreetLayout(street::StreetLayout::Load(BuiltIn(), kTag, resource));
}

PastaStreetLayout PastaStreetLayout::FromText(std::string_view text, std::string_view source) {
  return PastaStreetLayout(street::StreetLayout::FromText(BuiltIn(), kTag, text, source));
}

std::vector<std::string> PastaStreetLayout::PlayStations() { return PlayStationsOf(BuiltIn()); }

}  // namespace pastastreet
