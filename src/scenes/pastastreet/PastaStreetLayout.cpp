#include "scenes/pastastreet/PastaStreetLayout.h"

#include <utility>

namespace pastastreet {

namespace {

using engine::Vector2;

constexpr std::string_view kTag = "[PastaStreet] ";

std::vector<Vector2> Row(float x0, float step, int n, float y) {
  std::vector<Vector2> points;
  for (int i = 0; i < n; ++i) points.push_back({x0 + step * static_cast<float>(i), y});
  return points;
}

// The built-in table. Rows of the kitchen, top to bottom: pasta bases, sauce
// trays and plates just below the counter (y 470); pans, toppings and the
// food warmer (y 585); garlic bread, desserts and the dust bin (y 675); the
// coffee machines stand in a column on the right. The bottom-left corner is
// left to the level HUD's mission button.
const street::PlacementTable& BuiltIn() {
  static const street::PlacementTable table = {
      // The street, the counter and the kitchen behind it.
      {"street", {{{640, 170}}, {1400, 400}}},
      {"counter", {{{640, 385}}, {1400, 70}}},
      // The floor reaches well below the reference screen: the camera of a
      // narrower screen shows more height than 720 pixels' worth.
      {"kitchenFloor", {{{640, 630}}, {1400, 440}}},
      // Customers: the four counter places, where the pool waits, and the two
      // exits (points only: a customer's size is the character's own).
      // The places stand 319 pixels apart: a waiting customer takes its order
      // callout on the left (162) and its dessert callout on the right (151).
      {"customerPlaces", {{{168, 259}, {487, 259}, {806, 259}, {1125, 259}}, {101, 187}}},
      {"customerEntrance", {{{1400, 259}}, {101, 187}}},
      {"customerExits", {{{-120, 259}, {1400, 259}}, {101, 187}}},
      {"coins", {{{168, 384}, {487, 384}, {806, 384}, {1125, 384}}, {70, 34}}},
      {"tips", {{{212, 372}, {531, 372}, {850, 372}, {1169, 372}}, {26, 26}}},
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
      {"garlicBreadTrays", {Row(265, 70, 4, 675), {62, 48}}},
      // Desserts: the cheesecake tray with its refill button, the bruschetta tray.
      {"cheeseCakeTray", {{{655, 676}}, {250, 62}}},
      {"cheeseCakePieces", {Row(557, 28, 8, 672), {26, 40}}},
      {"cheeseCakeShadows", {Row(557, 28, 8, 698), {30, 12}}},
      {"cheeseCakeRefill", {{{805, 676}}, {44, 44}}},
      {"bruschettaTray", {{{905, 676}}, {130, 62}}},
      {"bruschettaPieces", {Row(870, 35, 3, 672), {30, 40}}},
      {"dustBin", {{{1050, 662}}, {80, 96}}},
      // Where counter coins fly (the HUD's coin counter) and the HUD's labels.
      {"coinTarget", {{{180, 45}}, {40, 40}}},
      {"scoreDeduction", {{{180, 100}}, {140, 44}}},
      {"refillPopup", {{{805, 560}}, {260, 150}}},
      {"resultScreen", {{{640, 360}}, {720, 460}}},
  };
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
