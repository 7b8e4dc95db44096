// Where the bubble-tea kitchen joins its scene: its component goes on the
// record's kitchen object and takes every station list, each sprite table
// with the names the level's binding reads it by, and the screens, under its
// own field names. BuildBubbleTeaStreet calls this last, inside its
// construction scope, so the kitchen's Awake runs once everything below is in
// place. The juice makers, the boba steamer and the pretzel oven were given
// their own parts as they were built. The level's sprite binding later fills
// the sprite tables again from the street's bundle by those names; until
// then, and without a bundle, the scene's pictures (placeholders of the same
// names) stand.
//
// The stations reach the kitchen through the touch router, which finds the
// street's registered kitchen; nothing here wires a station to it by hand.

#include "engine/core/GameObject.h"
#include "gameplay/kitchen/bubbletea/BubbleTeaKitchenManager.h"
#include "scenes/bubbleteastreet/BubbleTeaStreet.h"
#include "scenes/bubbleteastreet/BubbleTeaStreetArt.h"

namespace bubbleteastreet {

using street::Hand;

void AttachBubbleTeaKitchen(BubbleTeaStreet& street) {
  if (!street.kitchenObject) return;
  auto* k = street.kitchenObject->AddComponent<BubbleTeaKitchenManager>();

  // The sprite tables first, with their names: the kitchen's set-up reads them.
  for (const art::Table& t : art::kTables) {
    k->*t.sprites = street.art.*t.record;
    k->*t.names = ArtNames(t.field, t.prefix);
  }
  Hand(k->pretzelOvenMaker, street.pretzelOvenMaker);

  // --- Glass places and the glass stack
  TARVELLO_HAND_SAME(*k, street, glass, glassShadow, glassChunk, tableTopLockobj);

  // --- Juices, toppings, merchandise
  TARVELLO_HAND_SAME(*k, street, blueberry_BlackberryChunk, coconut_VanilaChunk, strawberry_RaspberryChunk,
                     taro_LavenderChunk, lime_MatchaChunk, mango_PassionFruitChunk, ingredientlockobj,
                     whippedCreameChunk, fruit_GarnishChunk, whipperedcreamSpoonOnIcecream, cupChunk, lolipopChunk,
                     popcornChunk, baloonChunk);

  // --- Fortune cookies, the dust bin, the callouts
  Hand(k->refillSpecialItem, street.refillSpecialItem);

  // --- What every street hands its kitchen
  street::HandOverTheRecord(*k, street);
}

}  // namespace bubbleteastreet
