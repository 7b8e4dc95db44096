#include "scenes/bubbleteastreet/BubbleTeaStreetLayout.h"

namespace bubbleteastreet {

using street::StreetLayout;

// The built-in table. Rows of the kitchen, top to bottom: the glass stack,
// the four glass places, the whipped cream and fruit garnish, the boba
// steamer with its three portions and five lights, and the fortune-cookie
// tray just below the counter (y 470); the six juice makers with their jugs,
// the four merchandise stands and the pretzel oven (y 585); clear of the
// level's mission button in the corner, each juice maker's flavour source
// below it, the pretzel oven's three pretzels and the dust bin (y 670).
const street::PlacementTable& BubbleTeaStreetTable::BuiltIn() {
  static const street::PlacementTable table = StreetLayout::WithSharedStations({
      {"glassStack", {{{60, 470}}, {70, 84}}},
      // The glass places, 0 to 3, with the shadow under each glass.
      {"glasses", {StreetLayout::Row(150, 95, 4, 470), {80, 96}}},
      {"glassShadows", {StreetLayout::Row(150, 95, 4, 514), {70, 16}}},
      {"whippedCream", {{{540, 470}}, {70, 60}}},
      // The spoon stands in the whipped cream, within its bowl: set half
      // past the bowl's edge it lay over the garnish beside it.
      {"creamSpoon", {{{556, 462}}, {22, 40}}},
      {"fruitGarnish", {{{625, 470}}, {70, 60}}},
      // The boba steamer: its body, the portions on top, the timer lights and
      // the switch.
      {"bobaSteamer", {{{800, 492}}, {170, 110}}},
      {"bobaPortions", {StreetLayout::Row(750, 50, 3, 466), {44, 36}}},
      {"bobaLights", {StreetLayout::Row(752, 24, 5, 530), {16, 16}}},
      {"bobaSwitch", {{{870, 528}}, {28, 28}}},
      // The fortune cookies with their refill button.
      {"fortuneCookiesTray", {{{1010, 470}}, {200, 56}}},
      {"fortuneCookiesPieces", {StreetLayout::Row(946, 32, 5, 466), {28, 36}}},
      {"fortuneCookiesShadows", {StreetLayout::Row(946, 32, 5, 492), {30, 12}}},
      {"fortuneCookiesRefill", {{{1135, 470}}, {44, 44}}},
      // The juice makers by blender (blackberry, coconut, strawberry, taro,
      // lime, mango), their jugs and their flavour sources.
      {"juiceMakers", {StreetLayout::Row(175, 100, 6, 585), {90, 110}}},
      {"juiceJugs", {StreetLayout::Row(175, 100, 6, 596), {46, 60}}},
      {"flavourSources", {StreetLayout::Row(175, 100, 6, 682), {76, 48}}},
      // Cups, lollipops, popcorn, balloons.
      {"merchandise", {StreetLayout::Row(760, 70, 4, 590), {60, 70}}},
      {"pretzelOven", {{{1100, 585}}, {130, 100}}},
      {"pretzels", {StreetLayout::Row(1040, 45, 3, 670), {40, 32}}},
      {"dustBin", {{{1215, 665}}, {80, 96}}},
      // The fortune-cookie refill popup, over its button.
      {"refillPopup", {{{1010, 560}}, {260, 150}}},
  });
  return table;
}

}  // namespace bubbleteastreet
