/*
 * Holds one constant row per dessert and answers three questions about them: all rows, the row of
 * an item id, and the rows of a street. Placing a dessert goes by item id, while removing one
 * walks the current street's rows to learn the name of the copy to look for. The rows never change
 * and live as long as the program, so the pointers and spans handed out stay valid. A new row must
 * keep its street's rows together and use an item id of its own.
 */
#include "gameplay/customers/extras/DessertTable.h"

#include <array>

namespace special_items {
namespace {

using S = ShadowPlacement;

// itemId, street, template, correction, product id set, copy name, sprite
// field, children with sprite, shadow, shadow field, upgrade record.
constexpr std::array<SpecialItemPlacement, 22> kPlacements{{
    {10, 0, 10, 0.0f, -1, "SpecialItem1", nullptr, 0, S::None, nullptr, -1},  // bruschetta: the template's own art
    {11, 0, 11, -0.1f, -1, "SpecialItem2", "cheeseCakeDeliverySprite", 0, S::None, nullptr, 5},
    {25, 1, 13, -0.1f, -1, "SpecialItem2", "cheeseCakeDeliverySprite", 0, S::None, nullptr, 2},  // chocolate truffle
    {65, 2, 26, -0.05f, -1, "SpecialItem2", "churrosDeliverySprite", 0, S::Child0, "churrosShadowSprites", 2},
    {132, 3, 66, 0.0f, -1, "SpecialItem2", "donutDeliverySprite", 0, S::Child0, "donutShadowSprite", 2},
    {188, 4, 55, 0.0f, -1, "SpecialItem2", "cookiesDeliverySprite", 0, S::None, nullptr, 2},
    {215, 5, 26, 0.0f, -1, "SpecialItem2", "puddingDeliverySprite", 0, S::Child0FromStreetBundle, nullptr, 2},
    {240, 6, 24, 0.0f, -1, "SpecialItem2", "keyLimePieDeliverySprite", 0, S::None, nullptr, 0},
    {271, 7, 26, -0.05f, -1, "SpecialItem2", "danishPastryDeliverySprite", 0, S::None, nullptr, 0},
    {371, 8, 99, -0.05f, -1, "SpecialItem2", "cupCakeDeliverySprite", 0, S::Child0, "wafflecupcakeShadow", 3},
    {475, 9, 103, -0.05f, -1, "SpecialItem2", "cakepopDeliverySprite", 0, S::None, nullptr, 3},
    {530, 10, 54, 0.0f, -1, "SpecialItem2", "fortuneCakeDeliverySprite", 0, S::None, nullptr, 5},
    {549, 11, 18, 0.0f, 549, "SpecialItem2", "cherryTratDeliverySprite", 0, S::Child0AfterActivation,
     "cherryTartShadow", 2},
    {592, 12, 42, 0.0f, 592, "SpecialItem2", "blackForestDeliverySprite", 0, S::None, nullptr, 2},
    {647, 13, 54, 0.0f, 647, "SpecialItem2", "tresLechesCakeDeliverySprite", 0, S::None, nullptr, 4},
    {674, 14, 26, 0.0f, -1, "SpecialItem2", "tessaractChurrosDeliverySprite", 0, S::Child0, "churrosShadowSprites", 2},
    // The mochi's art is the ramen street's special-item record (SpecialItem2.instance), first sprite.
    {699, 15, 24, 0.0f, -1, "SpecialItem2", "SpecialItem2.specialItem2Upgrade", 2, S::None, nullptr, 0},
    {728, 16, 24, 0.0f, -1, "SpecialItem2", "customer_FlanCake_SpriteDetails", 1, S::None, nullptr, 0},
    {746, 17, 17, -0.1f, -1, "SpecialItem2", "halwaDeliverySprite", 0, S::None, nullptr, 0},
    {769, 18, 18, -0.1f, -1, "SpecialItem2", "papayaCreamDeliverySprite", 0, S::None, nullptr, 2},
    {845, 19, 75, -0.05f, -1, "SpecialItem2", "caramelPopcornBrownieDeliverySprite", 0, S::None, nullptr, 3},
    {991, 20, 18, 0.0f, 991, "SpecialItem2", "cheesecakeBarsDeliverySprite", 0, S::Child0AfterActivation,
     "cheesecakeBarsShadow", 2},
}};

}  // namespace

// A view of the table itself, not a copy.
std::span<const SpecialItemPlacement> AllPlacements() { return kPlacements; }

// Scans from the top and returns the first match, so a second row with the same id would never be
// found.
const SpecialItemPlacement* FindPlacement(int itemId) {
  for (const SpecialItemPlacement& p : kPlacements)
    if (p.itemId == itemId) return &p;
  // Callers must test for null; PlaceSpecialItem turns it into false.
  return nullptr;
}

std::span<const SpecialItemPlacement> PlacementsOfStreet(int street) {
  // Streets outside 0 to 20 get an empty span, so a loop over the result simply does not run.
  if (street < 0 || street > kLastStreetWithDessert) return {};
  // The table is in street order: a street's rows stand together.
  const std::span<const SpecialItemPlacement> all(kPlacements);
  // For street 5 this stops at index 6, after the two rows of street 0 and one each for streets 1
  // to 4.
  size_t first = 0;
  while (first < all.size() && all[first].street != street) ++first;
  // Runs to the first row of another street: 7 for street 5, and 2 for street 0, whose rows are 0
  // and 1. A row placed away from its street's others would be missed here.
  size_t end = first;
  while (end < all.size() && all[end].street == street) ++end;
  // If no row matched, both indexes equal the table size and the span is empty.
  return all.subspan(first, end - first);
}

}  // namespace special_items
