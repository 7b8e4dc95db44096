#pragma once
// The sandwich street's scene "City5": the street's shared part (customers,
// counter, level screen and the screen host with its pause, settings and
// result screens; scenes/street/StreetScene.h) and every station of the
// sandwich kitchen, built from the layout data (SandwichStreetLayout.h). The
// street's art comes with its content bundle (assetCity5); a picture the
// bundle does not hold, or every picture while the bundle is not loaded, is
// the labelled placeholder of its name.
//
// The object names and the hierarchy are the interface with the kitchen,
// which decides by the name of what a touch or a release hits:
//   plates "Plate1".."Plate4" under "Plates" (slab 0-3), each a PlateDetails
//     with its own sprite; child 0 the sandwich "Item" (ProductManager,
//     sprite, ArrangeSandwichItems, which stacks the shown layers whenever
//     the sandwich is shown) whose children 0 to 7 are the layer slots, top to bottom
//     "Bread", "Avocado", "Ham", "Tomato", "Onion", "Cheese", "Lettuce",
//     "DownBread" (IngredientDetails 28, 30, 33, 31, 34, 29, 32, -1), then
//     "BasePlate"; child 1 the plate's lock;
//   the trays "Ingredient_Bread_<L>", "Ingredient_Cheese_<L>",
//     "Ingredient_Avocado_<L>", "Ingredient_Tomato_<L>",
//     "Ingredient_Lettuce_<L>", "Ingredient_Ham_<L>", "Ingredient_Onion_<L>"
//     for each upgrade level L 0 to 3 (IngredientDetails; each tray's pieces
//     by level); a tray object is also its ingredient's copy template;
//   the grill "Grill" with its slots "Pan_00".."Pan_03", each a
//     FryingPanDetails whose child 0 is its sandwich "Item" (ProductManager,
//     the eight layer slots as on a plate; its touch area on once grilled),
//     and the slots' locks "GrillLock0".."GrillLock3" beside them;
//   cola: dispensers two levels below "BeverageManager" (the cup is named
//     after its picture until it is ready, "Main Beverage"), each machine
//     with its "Shadow";
//   soup: the pot "SoupPot" with "Appetizer_Raw" (one per product level) and
//     the bowls "SoupBowl0".."3" (child 0 the lock, child 1 the soup
//     "AppetizerPiece<i>");
//   cookies: pieces "SpecialItem2" on the tray "SpecialItem Parent"
//     (SpecialItem2), the refill button "RefillCookiesButton";
//   the empty plate "BasePlate" a sandwich leaves the grill on (hidden), the
//     bread's place "BreadPlace"; the "DustBin" with "open" and "close";
//     counter places "C1".."C4" with their "Coin_Gold"; customers
//     "Customer1".."Customer9".
//
// AttachSandwichKitchen is the one place the kitchen (SandwichKitchenManager)
// is put on the scene and handed the record's lists.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "scenes/sandwichstreet/SandwichStreetLayout.h"
#include "scenes/street/StreetScene.h"

namespace sandwichstreet {

TARVELLO_STREET_ROW(sandwichstreet);

using Options = street::BuildOptions<SandwichStreetLayout>;

// A sandwich layer's pictures by level: raw, grilled and burnt.
struct LayerArt {
  std::vector<engine::SpritePtr> raw, cooked, burnt;
};

// What was built. Lists are in the kitchen's index order; per-level lists
// have one entry per upgrade level 0 to 3. The field names are the kitchen's.
struct SandwichStreet : street::KitchenRecord<SandwichStreetLayout>, street::PlatePlaces {
  // --- The kitchen's object and its stations
  // kitchenObject: "SandwichKitchenManager", where the kitchen's component
  // goes.
  // platesOrignalScale (the kitchen record's): plates 0 to 2
  float platesOrignalScale1 = 1.0f;  // plates 3 and later
  // Per layer slot 0 (top) to 7 (the bottom slice): offset and height.
  std::vector<float> sandwich_Item_OffsetForX, sandwich_Item_OffsetForY;
  engine::Transform* breadPlace = nullptr;  // itemPosition.layer1[0]
  engine::GameObject* basePlateObj = nullptr;
  // Each tray's pieces by level (each level's `obj`).
  std::vector<std::vector<engine::GameObject*>> breadChunk, cheeseChunk, avocadoChunk, tomatoChunk, lettuceChunk,
      hamChunk, onionChunk;
  // The tray objects by level: bread is put on a plate, the others copied.
  std::vector<engine::GameObject*> bread, cheese, avocado, tomato, lettuce, ham, onion;
  std::vector<engine::Transform*> fryingPan;  // the grill slots
  std::vector<FryingPanDetails*> grillSlots;
  std::vector<ProductManager*> grillItems;  // each slot's "Item"
  std::vector<engine::GameObject*> fryingPanLock;
  engine::GameObject* fryingPanParentObj = nullptr;  // "Grill"
  engine::GameObject* soupPot = nullptr;
  // appetizerRaw (the kitchen record's): the soup pot by product level
  // appetizerPlates (the kitchen record's): the soup bowls
  std::vector<engine::GameObject*> soupPieces;  // each bowl's soup
  PotatoWedgesManager* soupCooker = nullptr;
  std::vector<engine::GameObject*> colaCups;
  std::vector<engine::GameObject*> cookiePieces;
  engine::BoxCollider* cookiesTray = nullptr;
  // refillSpecialItem (the kitchen record's): "RefillCookiesButton"
  // deliveryItemOrignalScale, the order callouts' rest scales: 0 sandwich, 1
  // cola cup, 2 soup, 3 cookies; the cola's at its top level.
  float deleiverItemOrginalScaleBottol = 1.0f;

  // --- The kitchen's sprite tables, by upgrade level
  LayerArt breadArt, downBreadArt, cheeseArt, avocadoArt, tomatoArt, lettuceArt, hamArt, onionArt;
  std::vector<engine::SpritePtr> grillSprites;
  std::vector<engine::SpritePtr> colaDeliverySprite, soupDeliverySprite, cookiesDeliverySprite;
  engine::SpritePtr basePlateSprite, colaCupShadow;
};

// BuildSandwichStreet builds the street's scene with `options`.
//
// AttachSandwichKitchen puts the sandwich kitchen on `street.kitchenObject` and hands it the built
// stations, the customers and the screens. Called last by
// BuildSandwichStreet, when every object exists.
//
// RegisterSandwichStreetScene registers "City5" with the scene manager (building it with the default
// options) and the customer prefabs it places.
TARVELLO_STREET_DECLARATIONS(SandwichStreet, BuildSandwichStreet, AttachSandwichKitchen, RegisterSandwichStreetScene);

}  // namespace sandwichstreet
