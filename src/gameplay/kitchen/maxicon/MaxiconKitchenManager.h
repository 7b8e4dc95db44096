#pragma once
// The tex-mex street's kitchen: plates assembled from one main item
// (quesadilla, chicken steak or chimichanga, cooked on the twelve frying
// pans or the auto-cooker's conveyor and kept in the food warmer) and up to
// three toppings (sour cream, salad, rice), served with strawberry smoothies
// from the dispensers, corn from the corn plates and churros from the
// special-item tray. One behaviour per street scene, a single live
// instance, a per-frame hook, item unlocking by level, the stations set up
// for the bought upgrade levels, the three touch handlers the router calls,
// the serve and the reset.
//
// The hand: `selectedObject` is what follows the finger: a copy (of a
// plate's dish, a topping, a smoothie, a corn portion, a churros piece)
// whose source `itemSelected` is hidden meanwhile, or a cooked main item
// itself, taken from a pan, a food-warmer slot or the auto-cooker. Touch
// down makes it, the drag moves it, the release puts it somewhere or sends
// it flying home, and the arrival of that flight ends it.
//
// The kitchen is its street's sprite holder too: the level's sprite binding
// fills the pictures of MaxiconKitchenManagerSprites on it. The hand, the
// dust bin and the customers' and callouts' sizes are the fields every
// street kitchen keeps, and the levels, the dust bin's collider, the drinks'
// start and the coin lesson the operations every street does alike
// (streetkitchen::StreetKitchenBehaviour).
//
// The implementation is split by concern, one file each:
//   MaxiconKitchenManager.cpp    life cycle, unlocking, station set-up, the
//                                per-frame pick-up sizing, drinks, particles,
//                                coin lesson, timed checks, the dishes made,
//                                the end-of-level checks, links
//   MaxiconKitchenServe.cpp      serving a customer, callout sizes, the reset
//   MaxiconKitchenTouchDown.cpp  touch down, picking up, placing
//   MaxiconKitchenDustBin.cpp    the dust bin
//   MaxiconKitchenDrag.cpp       the drag
//   MaxiconKitchenRelease.cpp    the release, the table-top check, the steam
//   MaxiconKitchenFlyBack.cpp    the flight home and its arrival
//   MaxiconTouch.h/.cpp          steps the touch files share
//
// Main thread only.

#include <array>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Services.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/KitchenRecords.h"
#include "gameplay/kitchen/shared/StreetKitchenBehaviour.h"
#include "gameplay/kitchen/shared/TimedCheckRecord.h"
#include "gameplay/level/sprites/MaxiconKitchenManagerSprites.h"

class MoveCustomer;
namespace streetkitchen {
struct CompletedOrder;
}  // namespace streetkitchen

class MaxiconKitchenManager
    : public streetkitchen::StreetKitchenBehaviour<MaxiconKitchenManager, MaxiconKitchenManagerSprites> {
  TRV_COMPONENT(MaxiconKitchenManager, "MaxiconKitchenManager")
 public:
  static constexpr int kStreet = 2;

  // Every dish id that has stood finished on a plate of this street, each in
  // decimal followed by "|" (preference "itemIDTexMex", plain text).
  static std::string itemIDTexMex();
  static void set_itemIDTexMex(const std::string& value);

  // --- Stations and callouts (the hold, the customers' and callouts' sizes
  // and deliveryItemOrignalScale are every kitchen's; here 0 dish plates,
  // 1 smoothie, 2 corn, 3 churros)
  // The food warmer: child 0 of a slot is the stored item; its picture by
  // the number of slots in use (the pictures are the holder's).
  std::vector<engine::Ref<engine::Transform>> storage;
  engine::Ref<engine::SpriteRenderer> foodWarmerSpriteRendrer;
  // maxScaledSizeOfDeliveryItem: the street-kitchen behaviour's
  // The level-indexed stations, by upgrade level 0 to 3.
  std::vector<IngredientChunk> plateChunk;
  std::vector<IngredientChunk> riceChunk;
  std::vector<IngredientChunk> saladChunk;
  std::vector<IngredientChunk> sourCreamChunk;
  std::vector<IngredientChunk> quesadillaChunk;
  std::vector<IngredientChunk> chickenSteakChunk;
  std::vector<IngredientChunk> chimichangaChunk;
  // The plates: child 0 "Item" holds the dish (ProductManager) with its
  // topping children "Q", "Cs", "Cc", "Sc", "S", "R"; each has a PlateDetails.
  // slab and slabLock: the street-kitchen behaviour's (per plate)
  std::vector<engine::Ref<engine::GameObject>> appetizerPlates;  // corn: child 0 the lock, child 1 the portion
  // Twelve pans: 0-3 quesadilla, 4-7 chicken steak, 8-11 chimichanga; child 0
  // of a pan is the item on it, each has a FryingPanDetails.
  std::vector<engine::Ref<engine::Transform>> fryingPan;
  engine::Ref<engine::Transform> fryingPanParentObj;                // the pan group
  std::vector<engine::Ref<engine::GameObject>> ingredientCookable;  // the raw main-item sources
  engine::Ref<engine::GameObject> autoCooker;
  std::vector<engine::Ref<engine::GameObject>> appetizerRaw;  // the raw corn, by corn level
  std::vector<engine::Ref<engine::GameObject>> sourCream;     // topping sources, by level
  std::vector<engine::Ref<engine::GameObject>> salad;
  std::vector<engine::Ref<engine::GameObject>> rice;
  // refillSpecialItem: the street-kitchen behaviour's (the churros refill button)
  engine::Ref<engine::GameObject> stewPot;  // the corn pot

  // --- Touch state
  // itemPos and platesOrignalScale: the street-kitchen behaviour's (where a main item held itself came from)
  engine::Ref<engine::BoxCollider> churrosTray;
  // playPlatePutDownSound and coinIndex: the street-kitchen behaviour's
  // What the end-of-level check looks at besides the plates, pans and warmer.
  std::vector<engine::Ref<engine::GameObject>> smoothiesForCheckMission;
  std::vector<engine::Ref<engine::GameObject>> cornForCheckMission;

  // --- Life cycle and set-up (MaxiconKitchenManager.cpp)
  MaxiconKitchenManager();

  TARVELLO_STREET_KITCHEN_HANDLERS()
  TARVELLO_STREET_KITCHEN_HAND_STEPS()
  TARVELLO_STREET_KITCHEN_LEVEL_STEPS()
  TARVELLO_STREET_KITCHEN_PLATE_STEPS()
  void MaxiconKitchenManagerUpdate();
  static constexpr auto kFrameHandler = &MaxiconKitchenManager::MaxiconKitchenManagerUpdate;
  // Timed mission windows, each run by name some seconds after it opened: the
  // street record\'s "timedChecks" (the method is made from its row, unless the
  // kitchen writes it below)
  static const streetkitchen::TimedCheckRecord& TimedChecks();
  // A plate holds a finished dish.
  bool CheckForMainDishMade();
  // The dishes on the plates recorded in itemIDTexMex.
  void CheckForMainDishTexMex();
  // Food is left in the kitchen.
  bool CheckForDishRemainAtLevelEnd();

  // --- Touch down: picking up, placing, the dust bin (MaxiconKitchenTouchDown.cpp)
  void SelectItemFromSlab(engine::Transform* item);
  // DestroySelected (the carried copy destroyed, the plate places at rest): the street-kitchen behaviour's

  // --- Drag, release, the flight home (MaxiconKitchenRelease.cpp)
  // TraverseBack (the flight home): the street-kitchen behaviour's
  bool CheckTableTopForDifferentDishesl();
  void DisablePlateParticle();

  // --- Serve (MaxiconKitchenServe.cpp)
  // The callouts of `customer` that `item` matches grow while it is dragged
  // over it; the record names the last one enlarged.
  ScaledDeliveryItems CheckProductDelivery(engine::GameObject* customer, engine::GameObject* item);
  // Serves `item` (the picked item) to `customer`; sets `matched` when
  // something was served.
  void CheckProduct(engine::Transform* customer, engine::Transform* item);
  void ResetCustomerOrderScale(int customerNumber);

 protected:
  TARVELLO_STREET_KITCHEN_STEPS()

 private:
  // Each file of the kitchen keeps its own private helpers in its section
  // below; keep them in the file's own section.
  // [MaxiconKitchenManager.cpp]
  // services_ (the street-kitchen behaviour's) holds contracts::StreetKitchen
  // and the result screen's item unlock, answered by this kitchen while it is
  // the live one.
  // [MaxiconKitchenServe.cpp]
  // A callout back at its rest size, by its name.
  void RestCallout(engine::Transform* callout);
  // A plate, corn or smoothie served on `callout`; false when the live
  // order does not list it (nothing changes then).
  bool ServeOrdered(engine::Transform* customer, engine::Transform* item, engine::Transform* callout, int productId);
  // The steps after the last item of an order: the tip count, the churros
  // wait or the walk out, the coin lesson.
  void OrderComplete(engine::Transform* customer, MoveCustomer* move, const streetkitchen::CompletedOrder& done);
  // Churros served on an open churros order; false (nothing used up) otherwise.
  bool ServeChurros(engine::Transform* customer, engine::Transform* item);
  // [MaxiconKitchenTouchDown.cpp]
  // [MaxiconKitchenRelease.cpp]
};
