#pragma once
// The streets' desserts (special items): which dessert each street sells, how
// its copy in a customer's callout is made (template, scale correction, name,
// product id) and dressed (which fields of the street's kitchen art give its
// sprites, and which upgrade record gives its level). Streets 21 to 23 and
// the festival street have none.

#include <span>

namespace special_items {

// Where the copy's shadow sprite goes, if anywhere.
enum class ShadowPlacement {
  None,
  Child0,                  // child 0, before the copy is switched on
  Child0AfterActivation,   // child 0, once the copy is switched on
  Child0FromStreetBundle,  // child 0 on the oriental street, the bundle's kPuddingShadowName
};

struct SpecialItemPlacement {
  int itemId;             // Products id
  int street;             // Global::cityID of the street selling it (whose kitchen art it uses)
  int templateIndex;      // index into CustomerHandler::item of the street's scene
  float scaleCorrection;  // added to the x and y of specialItemScale
  int productIdSet;       // written into the copy's ProductDetails; -1 for none
  const char* copyName;   // name of the copy under the customer
  // The kitchen art field holding the dessert's sprite per upgrade level; null for none.
  const char* spriteField;
  // The dessert sprite goes on the copy itself (0) or on its first n children instead.
  int childrenWithSprite;
  ShadowPlacement shadow;
  const char* shadowField;  // the kitchen art field of the one shadow sprite; null for none
  int upgradeRecord;        // UMProductID of the dessert on its street; -1 for none
};

// The oriental street's shadow sprite, by its bundle name (AsianKitchenManager.shadowName).
inline constexpr const char* kPuddingShadowName = "PuddingShadow";
inline constexpr int kPuddingStreet = 5;
// Streets 0 to this one have desserts.
inline constexpr int kLastStreetWithDessert = 20;

// The 22 placements, pasta street first (bruschetta, then cheesecake).
std::span<const SpecialItemPlacement> AllPlacements();
// The placement of a dessert id; null for an id that is no dessert.
const SpecialItemPlacement* FindPlacement(int itemId);
// The desserts a street sells, in the order a removal looks for them: two on
// the pasta street, one on streets 1 to 20, none elsewhere.
std::span<const SpecialItemPlacement> PlacementsOfStreet(int street);

}  // namespace special_items
