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

using street::Refs;
constexpr auto Chunks = street::Chunks<IngredientChunk>;

void AttachBubbleTeaKitchen(BubbleTeaStreet& street) {
  if (!street.kitchenObject) return;
  auto* k = street.kitchenObject->AddComponent<BubbleTeaKitchenManager>();

  // The sprite tables first, with their names: the kitchen's set-up reads them.
  for (const art::Table& t : art::kTables) {
    k->*t.sprites = street.art.*t.record;
    k->*t.names = ArtNames(t.field, t.prefix);
  }
  k->pretzelOvenMaker = street.pretzelOvenMaker;

  // --- Glass places and the glass stack
  k->glass = Refs(street.glass);
  k->glassShadow = Refs(street.glassShadow);
  k->glassChunk = Chunks(street.glassChunk);
  k->tableTopLockobj = Refs(street.tableTopLockobj);

  // --- Juices, toppings, merchandise
  k->blueberry_BlackberryChunk = Refs(street.blueberry_BlackberryChunk);
  k->coconut_VanilaChunk = Refs(street.coconut_VanilaChunk);
  k->strawberry_RaspberryChunk = Refs(street.strawberry_RaspberryChunk);
  k->taro_LavenderChunk = Refs(street.taro_LavenderChunk);
  k->lime_MatchaChunk = Refs(street.lime_MatchaChunk);
  k->mango_PassionFruitChunk = Refs(street.mango_PassionFruitChunk);
  k->ingredientlockobj = Refs(street.ingredientlockobj);
  k->whippedCreameChunk = Chunks(street.whippedCreameChunk);
  k->fruit_GarnishChunk = Chunks(street.fruit_GarnishChunk);
  k->whipperedcreamSpoonOnIcecream = street.whipperedcreamSpoonOnIcecream;
  k->cupChunk = Chunks(street.cupChunk);
  k->lolipopChunk = Chunks(street.lolipopChunk);
  k->popcornChunk = Chunks(street.popcornChunk);
  k->baloonChunk = Chunks(street.baloonChunk);

  // --- Fortune cookies, the dust bin, the callouts
  k->refillSpecialItem = street.refillSpecialItem;
  k->dustbin = street.dustbin;
  k->deliveryItemOrignalScale = street.deliveryItemOrignalScale;

  // --- The customers and the HUD the shared part built
  street::HandOverTheCounter(*k, street);
}

}  // namespace bubbleteastreet
