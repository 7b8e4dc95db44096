#pragma once
// The bubble-tea street's scene "City11": the street's shared part
// (customers, counter, level screen and the screen host with its pause,
// settings and result screens; scenes/street/StreetScene.h) and every station
// of the bubble-tea kitchen, built from the layout data
// (BubbleTeaStreetLayout.h). Its art comes with the street's content bundle
// (assetCity11) once the city map's fetcher has brought it; a picture it does
// not have is the labelled placeholder of its name.
//
// The object names and the hierarchy are the interface with the kitchen, the
// juice makers, the boba steamer and the pretzel oven, which decide by the
// name of what a touch or a release hits:
//   the glass places "Glass1".."Glass4" (PlateDetails, ID the index,
//     touchable), each holding 0 the drink "Item" (ProductManager, its
//     picture off until a glass stands there) with nine layers, hidden:
//     "Lmch" 77, "Tlv" 78, "Cvl" 79, "Mpf" 80, "Bbr" 82, "Strrs" 83 (the
//     juices), "Boba" 84, "Wcr" 76 (whipped cream), "FGs" 81 (fruit
//     garnish); under each place its shadow "GlassShadow<i>" and lock cover
//     "TableTopLock<i>" (place 0 is always open: its cover stays hidden);
//   the glass stack "GlassChunk_<L>" per glass level (touchable, hidden);
//   the juice makers "JuiceMaker0".."5" (by blender: blackberry, coconut,
//     strawberry, taro, lime, mango) under "JuiceMakers" (JuiceMaker), each
//     with its jug holder "JuiceMakerJug<i>" (JuiceDetails, ID the blender)
//     whose child is the jug named after its juice ("Lime_Matcha_Juice"...,
//     IngredientDetails, touchable once full, hidden) with the juice
//     "Juice" inside, the empty jug "JuiceMakerEmpty<i>", the blend effect,
//     the fruit that hops in "FruitDrop<i>" and the two lamps; under each
//     maker, per ingredient level L, its flavour source "<stem><L>"
//     ("Lime_Matcha_0"..., IngredientDetails, touchable, hidden); lock
//     covers "JuiceLock<i>" over the four lockable makers;
//   whipped cream and fruit garnish: per level the station
//     "WhippedCreamLevel_<L>" / "FruitGarnishLevel_<L>" (hidden; under
//     "WhippedCreamStation" / "FruitGarnishStation") holding the
//     piece taken "WhippedCream_<L>" / "Fruit_Garnish_<L>" (IngredientDetails
//     76 / 81, touchable); the spoon "CreamSpoon"; the garnish's lock cover
//     "GarnishLock";
//   the boba steamer "BobaSteamer" (BobaSteamer) with its body
//     "BobaSteamerBody" (the touch held), the portions "Boba_1".."Boba_3"
//     (IngredientDetails 84, touchable, hidden), five red and five green
//     lights under "BobaLightsRed" and "BobaLightsGreen", the switch
//     "BobaSwitchOff" and the steam;
//   merchandise: per level the stands "CupStand_<L>", "LolipopStand_<L>",
//     "PopcornStand_<L>", "BaloonStand_<L>" (hidden; under "CupStation",
//     "LolipopStation", "PopcornStation", "BaloonStation") holding the pieces
//     "Cup_<L>", "Lolipop_<L>", "Popcorn_<L>", "Baloon_<L>" (ProductDetails,
//     touchable);
//   the pretzel oven "Pretzel Oven Maker" (PretzelOvenMaker, touchable,
//     hidden until unlocked) with its models, its open and closed looks, its
//     glow and the slots "PretzelSlot0".."2", each with its pretzel
//     "Pretzel_<i>" (ProductDetails, touchable);
//   the fortune cookies "SpecialItem2" on the tray "SpecialItem Parent"
//     (SpecialItem2, which takes the touch; the pieces are its only
//     children), the refill button "FortuneCookiesRefillButton";
//   the "DustBin" with "open" and "close"; counter places "C1".."C4" with
//     their "Coin_Gold"; customers "Customer1".."Customer9".
//
// AttachBubbleTeaKitchen is the one place the kitchen
// (BubbleTeaKitchenManager) is handed the record's lists and its sprite
// tables with their names.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "scenes/bubbleteastreet/BubbleTeaStreetLayout.h"
#include "scenes/street/StreetScene.h"

class BobaSteamer;
class JuiceMaker;
class PretzelOvenMaker;

namespace bubbleteastreet {

TARVELLO_STREET_ROW(bubbleteastreet);

using Options = street::BuildOptions<BubbleTeaStreetLayout>;

using street::LevelObjects;
using Pictures = std::vector<engine::SpritePtr>;

// The kitchen's sprite tables by upgrade level, under its field names; the
// kitchen gets each with the names the level's binding reads it by.
struct KitchenArt {
  Pictures blueberry_BlackberryJuiceSprite, coconut_VanilaSpriteJuiceSprite, strawberry_RaspberrySpriteJuiceSprite,
      taro_LavenderSpriteJuiceSprite, lime_MatchaSpriteJuiceSprite, mango_PassionFruitSpriteJuiceSprite;
  Pictures blueberry_BlackberryTeaSprite, coconut_VanilaSpriteTeaSprite, strawberry_RaspberrySpriteTeaSprite,
      taro_LavenderSpriteTeaSprite, lime_MatchaSpriteTeaSprite, mango_PassionFruitSpriteTeaSprite;
  Pictures bobaWithTeaSprite, whippedCreamWithTeaSprite, fruitgarnishWithTeaSprite;
  Pictures cupsDeliverSprite, balloonDeliverSprite, lolipopDeliverySprite, popcornDeliverySprite;
  Pictures glassEmptySprite, glassfilledSprite, fortuneCakeDeliverySprite;
};

// What was built. Lists are in the kitchen's index order; per-level lists
// have one entry per upgrade level 0 to 3. The field names are the kitchen's.
struct BubbleTeaStreet : street::KitchenRecord<BubbleTeaStreetLayout> {
  // kitchenObject: "BubbleTeaKitchenManager", where the kitchen's component
  // goes.

  // --- Glass places
  std::vector<engine::Transform*> glass;
  std::vector<ProductManager*> glassItems;  // each place's "Item"
  std::vector<engine::GameObject*> glassShadow;
  std::vector<engine::GameObject*> tableTopLockobj;
  LevelObjects glassChunk;  // the stack by glass level

  // --- Juices: the machines and each flavour's sources by level
  JuiceMaker* juiceMaker = nullptr;
  std::vector<engine::GameObject*> juiceJugs;  // by blender
  std::vector<engine::GameObject*> blueberry_BlackberryChunk, coconut_VanilaChunk, strawberry_RaspberryChunk,
      taro_LavenderChunk, lime_MatchaChunk, mango_PassionFruitChunk;
  // Lock covers: 0, 1, 2 and 5 by blender (3 and 4 are always open), 6 the
  // fruit garnish.
  std::vector<engine::GameObject*> ingredientlockobj;

  // --- Toppings
  LevelObjects whippedCreameChunk, fruit_GarnishChunk;
  engine::GameObject* whipperedcreamSpoonOnIcecream = nullptr;

  // --- The boba steamer
  BobaSteamer* steamer = nullptr;
  std::vector<engine::GameObject*> boba;

  // --- Merchandise, the pretzel oven, fortune cookies
  LevelObjects cupChunk, lolipopChunk, popcornChunk, baloonChunk;
  engine::GameObject* pretzelOvenMaker = nullptr;
  PretzelOvenMaker* oven = nullptr;
  std::vector<engine::GameObject*> pretzel;  // the oven's slots
  std::vector<engine::GameObject*> fortuneCookies;
  // refillSpecialItem (the kitchen record's): "FortuneCookiesRefillButton"

  // deliveryItemOrignalScale, the order callouts' rest scales: teas, the
  // fortune cookie, lollipops, balloons, popcorn.

  KitchenArt art;
};

// BuildBubbleTeaStreet builds the street's scene with `options`.
//
// AttachBubbleTeaKitchen puts the bubble-tea kitchen on `street.kitchenObject` and hands it the built
// stations, its sprite tables with their names, the customers and the
// screens. Called last by BuildBubbleTeaStreet, when every object exists.
//
// RegisterBubbleTeaStreetScene registers "City11" with the scene manager (building it with the default
// options) and the customer prefabs it places.
TARVELLO_STREET_DECLARATIONS(BubbleTeaStreet, BuildBubbleTeaStreet, AttachBubbleTeaKitchen,
                             RegisterBubbleTeaStreetScene);

// The name table the kitchen binds a sprite table by: the street's art
// table's names for `field`, else `prefix` followed by the level.
std::vector<std::string> ArtNames(const char* field, const char* prefix);

}  // namespace bubbleteastreet
