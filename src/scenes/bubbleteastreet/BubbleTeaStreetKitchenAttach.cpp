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
  Hand(k->glass, street.glass);
  Hand(k->glassShadow, street.glassShadow);
  Hand(k->glassChunk, street.glassChunk);
  Hand(k->tableTopLockobj, street.tableTopLockobj);

  // --- Juices, toppings, merchandise
  Hand(k->blueberry_BlackberryChunk, street.blueberry_BlackberryChunk);
  Hand(k->coconut_VanilaChunk, street.coconut_VanilaChunk);
  Hand(k->strawberry_RaspberryChunk, street.strawberry_RaspberryChunk);
  Hand(k->taro_LavenderChunk, street.taro_LavenderChunk);
  Hand(k->lime_MatchaChunk, street.lime_MatchaChunk);
  Hand(k->mango_PassionFruitChunk, street.mango_PassionFruitChunk);
  Hand(k->ingredientlockobj, street.ingredientlockobj);
  Hand(k->whippedCreameChunk, street.whippedCreameChunk);
  Hand(k->fruit_GarnishChunk, street.fruit_GarnishChunk);
  Hand(k->whipperedcreamSpoonOnIcecream, street.whipperedcreamSpoonOnIcecream);
  Hand(k->cupChunk, street.cupChunk);
  Hand(k->lolipopChunk, street.lolipopChunk);
  Hand(k->popcornChunk, street.popcornChunk);
  Hand(k->baloonChunk, street.baloonChunk);

  // --- Fortune cookies, the dust bin, the callouts
  Hand(k->refillSpecialItem, street.refillSpecialItem);

  // --- What every street hands its kitchen
  street::HandOverTheRecord(*k, street);
}

}  // namespace bubbleteastreet
