#pragma once
// The breakfast street's kitchen: eggs, bacon and sausages fried in twelve
// pans (or on the bought auto-cooker's three pans), kept warm on the hot
// plate, laid on plates with fried tomatoes, toast and baked beans, and
// served with orange juice from the dispensers, pancakes from the pancake
// station and danish pastries from the special-item tray. One behaviour per
// street scene, a single live instance, a per-frame hook, item unlocking by
// level, the stations set up for the bought upgrade levels, the egg-pan
// watch, the three touch handlers the router calls, the serve, the dust bin
// and the reset.
//
// Super-chef levels (Global::isSuperChefGameMode) play every station at
// level 3, hide the pastry tray and bill nothing; the auto-cooker's pan
// pictures and the thrown ingredients' prices keep the levels bought.
//
// The hand: `selectedObject` is what follows the finger (a cooked or burnt
// egg, bacon or sausage itself, or a copy of a side, a plate, a juice cup, a
// pancake or a pastry piece whose source `itemSelected` is hidden or drawn
// invisible meanwhile).
//
// The sprite fields and their name tables are the street's sprite holder
// (BreakfastKitchenManagerSprites): the kitchen is both, so the pans, the
// auto-cooker and the callouts find its pictures in the scene.
//
// The implementation is split by concern, one file each:
//   BreakfastKitchenManager.cpp    life cycle, unlocking, station set-up, the
//                                  plate layers' pictures, the per-frame
//                                  pick-up sizing, the egg-pan watch, drinks,
//                                  particles, EnableItem, timed checks, the
//                                  dish checks, the reset, links
//   BreakfastKitchenServe.cpp      serving a customer, the callout sizes
//   BreakfastKitchenDustBin.cpp    the dust bin
//   BreakfastKitchenTouchDown.cpp  touch down: taking and cooking
//   BreakfastKitchenTouch.cpp      drag, release, the flight home
//
// Main thread only.

#include <array>
#include <map>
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
#include "gameplay/level/sprites/BreakfastKitchenManagerSprites.h"

class BreakfastKitchenManager
    : public streetkitchen::StreetKitchenBehaviour<BreakfastKitchenManager, BreakfastKitchenManagerSprites> {
  TRV_COMPONENT(BreakfastKitchenManager, "BreakfastKitchenManager")
 public:
  static constexpr int kStreet = 7;

  // --- The street's upgrade entries
  enum IngredientEntry { kEgg = 0, kFriedTomatoes = 1, kToast = 2, kBacon = 3, kSausage = 4, kBakedBeans = 5 };
  enum ApplianceEntry {
    kJuiceDispensers = 0,
    kEggPans = 1,
    kPlatePlaces = 2,
    kPlateLook = 3,
    kFoodWarmer = 4,
    kBaconPans = 5,
    kPancakeStation = 6,
    kSausagePans = 7
  };
  enum ProductEntry { kDanishPastryEntry = 0, kPancakeEntry = 1, kOrangeJuiceEntry = 2 };

  // --- Product and ingredient ids
  static constexpr int kEggId = 51;
  static constexpr int kFriedTomatoesId = 52;
  static constexpr int kToastId = 53;
  static constexpr int kBaconId = 54;
  static constexpr int kSausageId = 55;
  static constexpr int kBakedBeansId = 56;
  static constexpr int kOrangeJuiceId = 248;
  static constexpr int kPancakeId = 249;
  static constexpr int kDanishPastryId = 271;
  // The tip of a customer who still had more than half of the patience left.
  static constexpr int kTip = 4;

  // Plate dishes: 245 egg, 246 bacon, 247 sausage alone; 250-256 egg, 257-263
  // bacon, 264-270 sausage with sides.
  static bool IsPlateDish(int id) { return (id >= 245 && id <= 247) || (id >= 250 && id <= 270); }
  static bool IsEggDish(int id) { return id == 245 || (id >= 250 && id <= 256); }
  static bool IsBaconDish(int id) { return id == 246 || (id >= 257 && id <= 263); }
  static bool IsSausageDish(int id) { return id == 247 || (id >= 264 && id <= 270); }

  // The hand, the scene objects and the sizes under a dragged item every
  // street kitchen keeps are the street-kitchen behaviour's
  // (StreetKitchenBehaviour.h). deliveryItemOrignalScale holds the callouts'
  // rest sizes: 0 plate dishes, 1 orange juice, 2 pancake, 3 danish pastry.

  // --- Plates (scene data; the level-indexed lists by upgrade level 0 to 3)
  // The plate places, each with a PlateDetails and its own sprite; child 0,
  // "Item", is the plate (ProductManager, plate sprite) whose children are
  // the layers of its items, each with an IngredientDetails (ids 51-56). The
  // first capacity of appliance 2 are usable.
  // slab and slabLock: the street-kitchen behaviour's (per place, hidden on usable ones)
  std::vector<IngredientChunk> plateChunk;  // the plate stock, by the plate look's level
  // platesOrignalScale: the street-kitchen behaviour's
  // Carried-plate pictures by level; read only after a hit in productIDsDictionary.
  std::vector<MainDishDeliverySprite> mainDishDeliverySprite;
  // Plate keys (ProductManager::spriteName) the touch-down looks a taken
  // plate up by.
  std::map<std::string, int> productIDsDictionary{{"0,", 0},     {"0,1,", 1},   {"0,2,", 2},   {"0,3,", 3},
                                                  {"0,1,2,", 4}, {"0,1,3,", 5}, {"0,2,3,", 6}, {"0,1,2,3,", 7},
                                                  {"4,", 8},     {"4,5,", 9},   {"4,6,", 10},  {"4,5,6,", 11}};

  // --- Frying pans and main items
  // Twelve pans, each a FryingPanDetails with the piece as child 0: 0 to 3
  // eggs, 4 to 7 bacon, 8 to 11 sausages.
  std::vector<engine::Ref<engine::Transform>> fryingPan;
  engine::Ref<engine::GameObject> fryingPanParentObj;  // the body of all twelve pans
  // The raw-item sources of the manual pans, hidden while the auto-cooker
  // replaces them.
  std::vector<engine::Ref<engine::GameObject>> ingredientCookable;
  engine::Ref<engine::GameObject> autoCooker;
  std::vector<IngredientChunk> eggChunk;
  std::vector<IngredientChunk> baconChunk;
  std::vector<IngredientChunk> sausageChunk;
  // Successive one-second checks that found every egg pan empty.
  int counterForEmptyGrill = 0;

  // --- Sides: the template of each level ("Tomatoes_", "Toast_", "Beans_"
  // and the level digit), copied as the carried side
  std::vector<engine::Ref<engine::GameObject>> tomatoesFry;
  std::vector<engine::Ref<engine::GameObject>> toast;
  std::vector<engine::Ref<engine::GameObject>> bakedBeans;
  std::vector<IngredientChunk> friedTomatoesChunk;
  std::vector<IngredientChunk> toastChunk;
  std::vector<IngredientChunk> bakedbeanChunk;

  // --- Hot plate: holding places for cooked items; child 0 of each has an
  // IngredientDetails with ID -1 while empty. The first capacity of
  // appliance 4 are shown, with foodWarmerSprites[capacity - 1].
  std::vector<engine::Ref<engine::Transform>> storage;
  engine::Ref<engine::SpriteRenderer> foodWarmerSpriteRendrer;
  // Per storage place 1-4 (the digit in the place's name): the x and y scale
  // of bacon or sausage (storageItemScale) and of an egg
  // (storageItemTargetScale) put there.
  std::array<engine::Vector2, 4> storageItemScale{};
  std::array<engine::Vector2, 4> storageItemTargetScale{};

  // --- Pancake station
  engine::Ref<engine::GameObject> stewPot;
  std::vector<engine::Ref<engine::GameObject>> appetizerRaw;  // the raw pancake, by the pancake's level
  // The pancake plates: child 0 the cover of a plate not in use, child 1 the pancake.
  std::vector<engine::Ref<engine::GameObject>> appetizerPlates;

  // --- Danish pastry: the tray's touch area, on while pastries are unlocked
  // and pieces are left, and its refill button
  engine::Ref<engine::BoxCollider> danishPastryTray;
  // refillSpecialItem: the street-kitchen behaviour's

  // --- Orders and delivery
  // How far a pancake, juice or pastry callout may grow above its rest
  // scale; 0.12 once a pastry callout was met.
  // maxScaledSizeOfDeliveryItem: the street-kitchen behaviour's

  // --- Level end: objects whose ProductDetails id tells whether food is
  // left on them
  std::vector<engine::Ref<engine::GameObject>> smoothiesForCheckMission;
  std::vector<engine::Ref<engine::GameObject>> cornForCheckMission;

  // --- Touch state
  // itemPos and playPlatePutDownSound: the street-kitchen behaviour's (a cooked or burnt item's home before it was
  // picked) Coins collected in the current five-second coin window.
  int coinIndex = -1;

  BreakfastKitchenManager();

  // --- Life cycle and set-up (BreakfastKitchenManager.cpp)
  void CheckForItemUnlocking(int levelNo);
  TARVELLO_STREET_KITCHEN_HANDLERS()
  TARVELLO_STREET_KITCHEN_HAND_STEPS()
  TARVELLO_STREET_KITCHEN_SERVE_STEPS()
  TARVELLO_STREET_KITCHEN_PLATE_STEPS()
  // The plate layers show the pictures of their ingredients' levels (the
  // level's sprite binding calls it once it filled the tables).
  void ChangeItemSpriteAccordingToUpgradeLevel() override;
  // The held item's one-time sizing on its first frame in the hand.
  void BreakfastKitchenManagerUpdate();
  static constexpr auto kFrameHandler = &BreakfastKitchenManager::BreakfastKitchenManagerUpdate;
  // Every shown dispenser starts filling, and the egg-pan watch starts.
  void StartPreparingMainBeverage();
  // Once a second until the egg pans stood empty for six checks in a row.
  engine::Routine CheckEmptyEggPan();
  void CheckItemEggPan();
  // Waits 0.01 s, then gives `go` the look of an egg on the hot plate.
  engine::Routine ChangeEggOnHotPlate(engine::GameObject* go);
  // EnableItem: after a serve: the held source item back on show and the taking ended.

  // --- Timed mission windows, each run by name some seconds after it opened: the
  // street record\'s "timedChecks" (the method is made from its row, unless the
  // kitchen writes it below)
  static const streetkitchen::TimedCheckRecord& TimedChecks();
  void CheckNoOfBreakfastCoinsCollectFrom5CustomerIn5Seconds();

  // --- Dish checks
  // Every plate holds a dish and no two the same one.
  bool CheckTableTopForDifferentDishes();
  // Every plate place's plate holds a dish.
  bool CheckForAllPastaOnPlates();
  // Some food is still on a plate, a drink or pancake station, a pan or the hot plate.
  bool CheckForDishRemainAtLevelEnd();

  // --- Touch down (BreakfastKitchenTouchDown.cpp)
  // `item` is the "Item" child of a plate place.
  void SelectItemFromSlab(engine::Transform* item);
  // --- Drag, release and fly-back (BreakfastKitchenTouch.cpp)
  // TraverseBack (the flight home): the street-kitchen behaviour's
  // DestroySelected (the carried copy destroyed, the plate places at rest): the street-kitchen behaviour's

  // --- The dust bin (BreakfastKitchenDustBin.cpp)
  // HandleDustBin: declared by TARVELLO_STREET_KITCHEN_HAND_STEPS()

  // --- Serve (BreakfastKitchenServe.cpp)
  // CheckProduct: serves `item` (the held source, not its copy) to the callout of
  // `customer` it matches; sets `matched` when it served.
  // Enlarges the callout of `customer` that `item` (the dragged copy) would
  // serve; the record tells which, to shrink it again.
  ScaledDeliveryItems CheckProductDelivery(engine::GameObject* customer, engine::GameObject* item);

 protected:
  TARVELLO_STREET_KITCHEN_STEPS()

 private:
  // Each file of the kitchen keeps its own private helpers in its section
  // below; keep them in the file's own section.
  // [BreakfastKitchenManager.cpp]
  // services_ (the street-kitchen behaviour's) holds contracts::StreetKitchen
  // and the result screen's item unlock, answered by this kitchen while it is
  // the live one.
  engine::Coroutine eggPanWatch_;
  // [BreakfastKitchenServe.cpp]
  enum class ServedKind { Plate, Pancake, OrangeJuice };
  void ServePlate(engine::Transform* customer, engine::Transform* item, engine::Transform* callout);
  void ServePancake(engine::Transform* customer, engine::Transform* item, engine::Transform* callout);
  void ServeOrangeJuice(engine::Transform* customer, engine::Transform* item, engine::Transform* callout);
  void ServeDanishPastry(engine::Transform* customer, engine::Transform* item);
  // The order just became complete: tip, counters and the walk out (or the
  // pastry asked for).
  void CompleteCustomer(engine::Transform* customer, int customerDetailsId, ServedKind kind, int price);
  // [BreakfastKitchenDustBin.cpp]
  // [BreakfastKitchenTouch.cpp]
};
