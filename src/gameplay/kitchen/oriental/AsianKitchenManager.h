#pragma once
// The oriental street's kitchen: tofu, fish and steak fried in twelve pans
// (or on the bought auto-cooker's conveyor), laid on plates with bok choy,
// soy gravy and noodles, and served with green tea from the teapots,
// dumplings from the stew pot and pudding from the special-item tray. One
// behaviour per street scene, a single live instance, a per-frame hook, item
// unlocking by level, the stations set up for the bought upgrade levels, the
// three touch handlers the router calls, the serve and the reset.
//
// Super-chef levels (Global::isSuperChefGameMode) play every station at
// level 3, hide the pudding tray and bill nothing; the auto-cooker's pan
// pictures keep the levels bought.
//
// The hand: `selectedObject` is what follows the finger (a cooked protein
// itself, or a copy of a side, a plate, a glass, a portion or a pudding piece
// whose source `itemSelected` is hidden meanwhile). Touch down makes it, the
// drag moves it, the release puts it somewhere or sends it flying home, and
// the arrival of that flight ends it.
//
// The saved list "itemIDAsiaStreat" holds every dish ever laid on one of the
// street's plates, each id in decimal followed by ","; it is only ever
// appended to, and the dish-variety mission counts it.
//
// The implementation is split by concern, one file each:
//   AsianKitchenManager.cpp     life cycle, unlocking, station set-up, the
//                               plate layers' pictures, the per-frame
//                               enlargement, particles, timed checks, the
//                               dish checks, the reset, links
//   AsianKitchenServe.cpp       serving a customer, the callout sizes
//   AsianKitchenTouchDown.cpp   touch down: taking and cooking
//   AsianKitchenDustBin.cpp     the dust bin
//   AsianKitchenDrag.cpp        dragging
//   AsianKitchenRelease.cpp     release on a target
//   AsianKitchenFlyBack.cpp     the flight home and its arrival
//
// The sprite fields and their name tables are the street's sprite holder
// (AsianKitchenManagerSprites): the kitchen is both, so the pans, the
// auto-cooker and the callouts find its pictures in the scene.
//
// Main thread only.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Services.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/KitchenRecords.h"
#include "gameplay/kitchen/shared/StreetKitchenBehaviour.h"
#include "gameplay/kitchen/shared/TimedCheckRecord.h"
#include "gameplay/level/sprites/AsianKitchenManagerSprites.h"

class AsianKitchenManager
    : public streetkitchen::StreetKitchenBehaviour<AsianKitchenManager, AsianKitchenManagerSprites> {
  TRV_COMPONENT(AsianKitchenManager, "AsianKitchenManager")
 public:
  static constexpr int kStreet = 5;

  // Set to -1 by the class set-up and by the reset; nothing on this street
  // reads it.
  // selectedSlab: the street-kitchen behaviour's

  // The hand, the scene objects and the sizes under a dragged item every
  // street kitchen keeps are the street-kitchen behaviour's
  // (StreetKitchenBehaviour.h). deliveryItemOrignalScale holds the callouts'
  // rest sizes: 0 plate dishes, 1 green tea, 2 dumplings, 3 pudding.

  // --- Orders and delivery
  // How far a drink, dumpling or pudding callout may grow above its rest scale.
  // maxScaledSizeOfDeliveryItem: the street-kitchen behaviour's

  // --- Plates (scene data; the level-indexed lists by upgrade level 0 to 3)
  // The plate places, each with a PlateDetails and its own sprite; child 0,
  // "Item", is the plate (ProductManager, plate sprite) with the layers "T",
  // "F", "S", "B", "Sg" and "N". The first capacity of appliance 1 are usable.
  // slab and slabLock: the street-kitchen behaviour's (per place, hidden on usable ones)
  std::vector<IngredientChunk> plateChunk;  // the plate stock, by the plates' level
  // platesOrignalScale: the street-kitchen behaviour's
  // Dish pictures by level; read only after a hit in productIDsDictionary.
  std::vector<MainDishDeliverySprite> mainDishDeliverySprite;
  // Plate keys (ProductManager::spriteName) the touch-down looks a taken
  // plate up by; their ingredient ids 0 to 6 are none of this street's.
  std::map<std::string, int> productIDsDictionary{{"0,", 0},     {"0,1,", 1},   {"0,2,", 2},   {"0,3,", 3},
                                                  {"0,1,2,", 4}, {"0,1,3,", 5}, {"0,2,3,", 6}, {"0,1,2,3,", 7},
                                                  {"4,", 8},     {"4,5,", 9},   {"4,6,", 10},  {"4,5,6,", 11}};

  // --- Frying pans and proteins
  // Twelve pans, each a FryingPanDetails with the piece as child 0: 0 to 3
  // tofu, 4 to 7 fish, 8 to 11 steak.
  std::vector<engine::Ref<engine::Transform>> fryingPan;
  engine::Ref<engine::GameObject> fryingPanParentObj;  // the body of all twelve pans
  // The pan station's objects hidden while the auto-cooker replaces the pans.
  std::vector<engine::Ref<engine::GameObject>> ingredientCookable;
  engine::Ref<engine::GameObject> autoCooker;
  std::vector<IngredientChunk> tofuChunk;
  std::vector<IngredientChunk> fishChunk;
  std::vector<IngredientChunk> steakChunk;

  // --- Sides: the stock object of each level ("BokChoy_", "SoyGravy_",
  // "Noodles_" and the level digit), copied as the moved side
  std::vector<engine::Ref<engine::GameObject>> bokChoy;
  std::vector<engine::Ref<engine::GameObject>> soyGravy;
  std::vector<engine::Ref<engine::GameObject>> noodles;
  std::vector<IngredientChunk> bokChoyChunk;
  std::vector<IngredientChunk> soyGravyChunk;
  std::vector<IngredientChunk> noodlesChunk;

  // --- Food warmer: holding places for cooked proteins; child 0 of each has
  // an IngredientDetails with ID -1 while empty. The first capacity of
  // appliance 4 are shown, with foodWarmerSprites[capacity - 1].
  std::vector<engine::Ref<engine::Transform>> storage;
  std::vector<engine::SpritePtr> foodWarmerSprites;
  engine::Ref<engine::SpriteRenderer> foodWarmerSpriteRendrer;

  // --- Green tea: the teapot of each dispenser (entry i pairs with
  // BeverageManager::colaDispencer[i])
  std::vector<engine::Ref<engine::GameObject>> teaPotObj;

  // --- Stew pot and dumplings
  engine::Ref<engine::GameObject> stewPot;
  std::vector<engine::Ref<engine::GameObject>> appetizerRaw;  // "Appetizer_Raw", by the dumplings' level
  // The dumpling plates: child 0 the lock marker, child 1 the portion.
  std::vector<engine::Ref<engine::GameObject>> appetizerPlates;

  // --- Pudding: the tray's touch area, on while pudding is unlocked and
  // pieces are left, and its refill button, shown by every release while the
  // tray is empty
  engine::Ref<engine::BoxCollider> puddingTray;
  // refillSpecialItem: the street-kitchen behaviour's

  // --- Touch state
  // itemPos and playPlatePutDownSound: the street-kitchen behaviour's (a protein's position before it was picked)
  // The place number of the last counter coin picked in left-to-right
  // order; -1 when that order broke.
  // coinIndex: the street-kitchen behaviour's

  // --- Scene objects no running operation of this street reads
  // pauseBtn: the street-kitchen behaviour's
  std::vector<engine::Ref<engine::GameObject>> plateParticleObject;
  std::vector<engine::Ref<engine::ParticleSystem>> pastaReadyParticleObject;
  std::vector<engine::Ref<engine::GameObject>> storageParticle;
  std::vector<engine::Ref<engine::GameObject>> greenTeaForCheckMission;
  std::vector<engine::Ref<engine::GameObject>> dumplingForCheckMission;

  AsianKitchenManager();

  // --- The saved dish list (preference "itemIDAsiaStreat")
  static std::string itemIDAsiaStreat();
  static void set_itemIDAsiaStreat(const std::string& value);

  // --- Life cycle and set-up (AsianKitchenManager.cpp)
  void CheckForItemUnlocking(int levelNo);
  TARVELLO_STREET_KITCHEN_HANDLERS()
  TARVELLO_STREET_KITCHEN_HAND_STEPS()
  TARVELLO_STREET_KITCHEN_SERVE_STEPS()
  TARVELLO_STREET_KITCHEN_PLATE_STEPS()
  // The plate layers show the pictures of their ingredients' levels (the
  // level's sprite binding calls it once it filled the tables).
  void ChangeItemSpriteAccordingToUpgradeLevel() override;
  // The held item's one-time enlargement on its first frame in the hand.
  void AsianKitchenManagerUpdate();
  static constexpr auto kFrameHandler = &AsianKitchenManager::AsianKitchenManagerUpdate;
  // Timed mission windows, each run by name some seconds after it opened: the
  // street record\'s "timedChecks" (the method is made from its row, unless the
  // kitchen writes it below)
  static const streetkitchen::TimedCheckRecord& TimedChecks();

  // --- Dish checks the placing runs (AsianKitchenManager.cpp)
  // Some plate of `slab` holds a dish.
  bool CheckForMainDishMade();
  // Every plate holds a dish and no two the same one.
  bool CheckTableTopForDifferentDishes();
  // The dishes on the plates added to the saved list, the variety count
  // (Global::MakeEverySingleAsianDish) worked out and the missions told.
  void CheckForMainDishAsiaStreat();
  // Pans shown, unlocked and holding food.
  int HowManyPansAreFilled();

  // --- Touch down: taking and cooking (AsianKitchenTouchDown.cpp)
  void SelectItemFromSlab(engine::Transform* item);
  // EnableItem: after a served or tapped finished item: the real item shown again and
  // the taking ended.

  // --- The dust bin (AsianKitchenDustBin.cpp)
  // HandleDustBin: declared by TARVELLO_STREET_KITCHEN_HAND_STEPS()

  // --- Drag, release and fly-back (AsianKitchenDrag.cpp,
  // AsianKitchenRelease.cpp, AsianKitchenFlyBack.cpp)
  // TraverseBack (the flight home): the street-kitchen behaviour's
  // DestroySelected (the carried copy destroyed, the plate places at rest): the street-kitchen behaviour's

  // --- Serve (AsianKitchenServe.cpp)
  // CheckProduct: serves `item` (the held source, not its copy) to every callout of
  // `customer` it matches; sets `matched` when it served.
  // Enlarges the callout of `customer` that `item` (the dragged copy) would
  // serve; the record tells which, to shrink it again.
  ScaledDeliveryItems CheckProductDelivery(engine::GameObject* customer, engine::GameObject* item);

 protected:
  TARVELLO_STREET_KITCHEN_STEPS()

 private:
  // Each file of the kitchen keeps its own private helpers in its section
  // below; keep them in the file's own section.
  // [AsianKitchenManager.cpp]
  // services_ (the street-kitchen behaviour's) holds contracts::StreetKitchen
  // and the result screen's item unlock, answered by this kitchen while it is
  // the live one.
  void InstallServices();
  void RemoveServices();
  // [AsianKitchenServe.cpp]
  enum class ServedKind { Plate, GreenTea, Dumpling };
  void ServePlate(engine::Transform* customer, engine::Transform* item, engine::Transform* callout);
  void ServeGreenTea(engine::Transform* customer, engine::Transform* item, engine::Transform* callout);
  void ServeDumpling(engine::Transform* customer, engine::Transform* item, engine::Transform* callout);
  void ServePudding(engine::Transform* customer, engine::Transform* item);
  // The order just became complete: tip, counters and the walk out (or the
  // pudding asked for).
  void CompleteCustomer(engine::Transform* customer, int customerDetailsId, ServedKind kind, int price);
  // [AsianKitchenTouchDown.cpp]
  // [AsianKitchenDustBin.cpp]
  // [AsianKitchenDrag.cpp]
  // [AsianKitchenRelease.cpp]
  // [AsianKitchenFlyBack.cpp]
};
