#pragma once
// The bakery street's kitchen: square and round cake bases laid on the
// worktops, dressed with butter cream, glaze and fruit, baked in the oven
// slots and served with hot chocolate from the dispensers, waffles from the
// waffle maker and donuts from the special-item tray. One behaviour per
// street scene, a single live instance, a per-frame hook, item unlocking by
// level, the stations set up for the bought upgrade levels, the waffle
// timing, the three touch handlers the router calls, the serve and the reset.
//
// The chef-event mode: while a Pelbin event level is played on this street
// (Global::isPelbinEventGameMode) the kitchen reads every ingredient and
// product at level 3, its worktops and dispensers at their top level, its
// waffle plates at level 3, opens one oven more than the top oven level,
// unlocks items for the event's reference level without saving them, hides
// the donut tray and charges nothing for what it serves.
//
// The hand: `selectedObject` is what follows the finger (a topping copy, or a
// copy of a ready item whose source `itemSelected` is hidden meanwhile).
// Touch down makes it, the drag moves it, the release puts it somewhere or
// sends it flying home, and the arrival of that flight ends it.
//
// The implementation is split by concern, one file each:
//   BakeryKitchenManager.cpp     life cycle, unlocking, station set-up, the
//                                waffle timing, lights, coin lesson, timed
//                                checks, leftovers, the reset, links
//   BakeryKitchenServe.cpp       serving a customer, the callout sizes
//   BakeryKitchenTouchDown.cpp   touch down, picking up and placing
//   BakeryKitchenDustBin.cpp     ending a hold and the dust bin
//   BakeryKitchenDrag.cpp        dragging
//   BakeryKitchenRelease.cpp     release on a target
//   BakeryKitchenFlyBack.cpp     the flight home and its arrival
//
// The sprite fields and their name tables are the street's sprite holder
// (BakeryKitchenManagerSprites), and the cake tints the ovens read are the
// kitchen's own (BakeryCakeColors): the kitchen is both.
//
// Main thread only.

#include <array>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Services.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Text.h"
#include "gameplay/appliances/ovens/OvensLinks.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/KitchenRecords.h"
#include "gameplay/kitchen/shared/StreetKitchenBehaviour.h"
#include "gameplay/kitchen/shared/TimedCheckRecord.h"
#include "gameplay/level/sprites/BakeryKitchenManagerSprites.h"

class BakeryKitchenManager
    : public streetkitchen::StreetKitchenBehaviour<BakeryKitchenManager, BakeryKitchenManagerSprites>,
      public BakeryCakeColors {
  TRV_COMPONENT(BakeryKitchenManager, "BakeryKitchenManager")
 public:
  static constexpr int kStreet = 3;

  // The hand, the scene objects and the sizes under a dragged item every
  // street kitchen keeps are the street-kitchen behaviour's
  // (StreetKitchenBehaviour.h).

  // --- Order callouts and scaling (the callouts' rest sizes, by kind of
  // item: 0 square cake, 1 hot chocolate, 2 waffle, 3 donut, 5 round cake)
  // Where the cup shadow sits in a hot-chocolate callout, by product level.
  std::vector<engine::Vector3> hotChocklateShadowPos;
  // How far a hot-chocolate callout may grow above its rest scale.
  // maxScaledSizeOfDeliveryItem: the street-kitchen behaviour's

  // --- Stations (scene data; the level-indexed ones by upgrade level 0 to 3)
  // The pieces decorating each bowl; piece 2 of a butter-cream or glaze
  // record is its spreading knife.
  std::vector<IngredientChunk> butterCreamChunk;
  std::vector<IngredientChunk> glazeChunk;
  std::vector<IngredientChunk> strawberryChunk;  // the raspberry
  std::vector<IngredientChunk> pineappleChunk;   // the orange
  std::vector<IngredientChunk> cherryChunk;
  std::vector<IngredientChunk> kiwiChunk;  // the gems
  // The worktops: child "Item" holds the cake (ProductManager) and its
  // layers; each carries a PlateDetails. Worktops 0 to 2 take square bases,
  // 3 and up round ones.
  // slab: the street-kitchen behaviour's
  std::vector<engine::Ref<engine::GameObject>> plateParticleObject;  // per worktop
  std::vector<engine::Ref<engine::ParticleSystem>> pastaReadyParticleObject;
  // slabLock: the street-kitchen behaviour's (per worktop)
  std::vector<engine::Ref<engine::GameObject>> appetizerPlates;  // waffle plates: child 0 the lock, 1 the waffle
  // The oven slots: each a PizzaOven with the baked cake's ProductManager on
  // its first child and "Locked", "CloseDoor" and "OpenDoor".
  std::vector<engine::Ref<engine::Transform>> pizzaOven;
  std::vector<engine::Ref<engine::GameObject>> appetizerRaw;  // the waffle station
  std::vector<engine::Ref<engine::GameObject>> squareCakeBase;
  std::vector<engine::Ref<engine::GameObject>> roundCakeBase;
  std::vector<engine::Ref<engine::GameObject>> butterCream;
  std::vector<engine::Ref<engine::GameObject>> glaze;
  std::vector<engine::Ref<engine::GameObject>> pineapple;   // "Orange_" stations
  std::vector<engine::Ref<engine::GameObject>> strawberry;  // "Raspberry_" stations
  std::vector<engine::Ref<engine::GameObject>> cherry;
  std::vector<engine::Ref<engine::GameObject>> kiwi;   // "Gems_" stations
  engine::Ref<engine::GameObject> refillSpecialItem2;  // the donut refill button

  // --- Touch state
  // platesOrignalScale: the street-kitchen behaviour's
  // Per oven: the busy and the free light.
  std::vector<engine::Ref<engine::GameObject>> ovenRedLight;
  std::vector<engine::Ref<engine::GameObject>> ovenGreenLight;
  std::array<bool, 4> isCakeBaking{};  // per oven
  engine::Ref<engine::BoxCollider> donutTray;
  // A butter-cream or glaze knife is hidden while its dressing is held.
  bool shouldEnableKnife = false;
  bool shouldEnable = false;
  // The optional items this level offers (the ints are 0 or 1).
  bool bakeryWaffleUnlocked = false;
  int bakeryRoundCakeBase = 0;
  int bakeryGlaze = 0;
  int bakeryStrawberry = 0;
  int bakeryPineapple = 0;
  int bakeryCherry = 0;
  int bakeryKiwi = 0;
  int bakeryDonut = 0;
  engine::Quaternion deliveryRotationForPizza{};
  int coinIndex = 4;
  // The cups and waffles as they stand ready; a slot holds one while its
  // ProductDetails.ID is not -1.
  std::vector<engine::Ref<engine::GameObject>> hotChocolateForCheckMission;
  std::vector<engine::Ref<engine::GameObject>> waffleForCheckMission;

  BakeryKitchenManager();

  // --- Life cycle and set-up (BakeryKitchenManager.cpp)
  void CheckForItemUnlocking(int levelNo);
  TARVELLO_STREET_KITCHEN_HANDLERS()
  TARVELLO_STREET_KITCHEN_HAND_STEPS()
  TARVELLO_STREET_KITCHEN_SERVE_STEPS()
  TARVELLO_STREET_KITCHEN_PLATE_STEPS()
  void BakeryKitchenManagerUpdate();
  static constexpr auto kFrameHandler = &BakeryKitchenManager::BakeryKitchenManagerUpdate;
  // Times a finished waffle left waiting; runs once per level.
  engine::Routine CheckTimeForWafflePuttingOnTheTable();
  // Per oven: red while it bakes, green otherwise.
  void SetBakeryOvenOnOffLight();
  void EnablePlateParticle();
  void DisableAllParticles();
  engine::Routine StopParticle(int id);
  // Food left on the stations at the level's end.
  bool CheckForDishRemainAtLevelEnd();
  bool CheckForAllPastaOnPlates();
  // Timed mission windows, each run by name some seconds after it opened: the
  // street record\'s "timedChecks" (the method is made from its row, unless the
  // kitchen writes it below)
  static const streetkitchen::TimedCheckRecord& TimedChecks();

  // The street's upgrade entries as the kitchen reads them: the bought
  // level, or the chef-event mode's (see the top of this header).
  static bool IsPelbinEventMode();
  static int IngredientLevel(int entry);
  static int ProductLevel(int entry);
  // An appliance's capacity at the level the kitchen reads (0 without a record).
  static int ApplianceCapacity(int entry);
  // How many oven slots are in use.
  static int OvensInUse();

  // --- Touch down: picking up and placing (BakeryKitchenTouchDown.cpp)
  void SelectItemFromSlab(engine::Transform* item);
  void SelectItemFromOven(engine::Transform* item);
  void ChangeSortingOrder();
  void SetCakeBasePlate();

  // --- Ending a hold and the dust bin (BakeryKitchenDustBin.cpp)
  void DestroySelected();

  // --- Drag, release and fly-back (BakeryKitchenDrag.cpp, BakeryKitchenRelease.cpp,
  // BakeryKitchenFlyBack.cpp)
  // TraverseBack (the flight home): the street-kitchen behaviour's
  bool CheckTableTopForDifferentDishes();

  // --- Serve (BakeryKitchenServe.cpp)
  // CheckProduct: serves `item` (the held source, not its copy) to every callout of
  // `customer` it matches; sets `matched` when it served.
  ScaledDeliveryItems CheckProductDelivery(engine::GameObject* customer, engine::GameObject* item);

 protected:
  TARVELLO_STREET_KITCHEN_STEPS()
  void OnLevelSetUpStarting() override;
  void OnLevelSetUpDone() override;

 private:
  // Each file of the kitchen keeps its own private helpers in its section
  // below; keep them in the file's own section.
  // [BakeryKitchenManager.cpp]
  // services_ (the street-kitchen behaviour's) holds contracts::StreetKitchen,
  // contracts::BakeryKitchen and the result screen's item unlock, answered by
  // this kitchen while it is the live one.
  void InstallServices();
  void RemoveServices();
  engine::Coroutine waffleTiming_;
  // [BakeryKitchenServe.cpp]
  enum class ServedKind { Cake, Waffle, HotChocolate };
  // Each false when the customer's order does not take the item.
  bool DeliverRegular(engine::Transform* customer, engine::Transform* item, engine::Transform* callout,
                      ServedKind kind);
  bool DeliverDonut(engine::Transform* customer, engine::Transform* item);
  void CompleteCustomer(engine::Transform* customer, int customerDetailsId, ServedKind kind, int price);
  // [BakeryKitchenTouchDown.cpp]
  // [BakeryKitchenDustBin.cpp]
  // [BakeryKitchenDrag.cpp]
  // [BakeryKitchenRelease.cpp]
  // [BakeryKitchenFlyBack.cpp]
};
