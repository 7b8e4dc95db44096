#pragma once
// The fish-and-chips street's kitchen: raw cod from the cod box laid in the
// beer-batter bowls, fried in the cod fryers, put on a plate and topped with
// any of ketchup, mustard, mushy beans and hand-cut chips from the deep fryer
// (each once, in any order), kept warm in the food warmer, and served with
// cider from the dispensers, crumpets from the crumpet pan and cherry tarts
// from the special-item tray. One behaviour per street scene, a single live
// instance, a per-frame hook, item unlocking by level, the stations set up
// for the bought upgrade levels, the three touch handlers the router calls,
// the serve, the dust bin and the reset.
//
// Super-chef levels (Global::isSuperChefGameMode) play every station at
// level 3, offer the items reached at Global::referenceLevelForSuperChef
// without saving any unlock, hide the cherry-tart tray and bill nothing; the
// carried tart's picture keeps the level bought.
//
// The hand: `selectedObject` is what follows the finger: a copy of a plate's
// dish "Item", a sauce piece, a chips portion, a cider glass "Main Beverage",
// a crumpet "Crumpet" or a cherry tart "SpecialItem2", or the fried or burnt
// cod itself ("CodCooked", "Cod_Burnt"), which goes back to `itemPos`. The
// source `itemSelected` of a dish, glass, crumpet or tart is hidden meanwhile.
//
// The sprite fields and their name tables are the street's sprite holder
// (FishAndChipsKitchenManagerSprites): the kitchen is both.
//
// The implementation is split by concern, one file each:
//   FishAndChipsKitchenManager.cpp    life cycle, unlocking, station set-up,
//                                     pictures by level, the per-frame pick-up
//                                     sizing, particles, the reset, links
//   FishAndChipsKitchenServe.cpp      serving a customer, the callout sizes,
//                                     the three-cod window
//   FishAndChipsKitchenTouchDown.cpp  touch down: taking, stations, coins
//   FishAndChipsKitchenTouch.cpp      drag, release, the flight home, the
//                                     dust bin
//
// Main thread only.

#include <array>
#include <string>
#include <vector>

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
#include "gameplay/level/sprites/FishAndChipsKitchenManagerSprites.h"

class FishAndChipsKitchenManager
    : public streetkitchen::StreetKitchenBehaviour<FishAndChipsKitchenManager, FishAndChipsKitchenManagerSprites> {
  TRV_COMPONENT(FishAndChipsKitchenManager, "FishAndChipsKitchenManager")
 public:
  static constexpr int kStreet = 11;

  // --- The street's upgrade entries
  enum IngredientEntry {
    kKetchupEntry = 0,
    kCodEntry = 1,
    kHandCutChipsEntry = 2,
    kMustardEntry = 3,
    kMushyBeansEntry = 4
  };
  enum ApplianceEntry {
    kCiderEntry = 0,   // capacity: dispensers
    kPlatesEntry = 1,  // level: the plate stack; capacity: a new plate's price
    kPlatePlacesEntry = 2,
    kCodFryersEntry = 3,
    kBeerBatterEntry = 4,  // capacity: bowls; level + 1: raw-cod places
    kFoodWarmerEntry = 6,
    kCrumpetPanEntry = 7
  };
  enum ProductEntry { kCiderProductEntry = 0, kCrumpetProductEntry = 1, kCherryTartProductEntry = 2 };

  // --- Ingredient ids (IngredientDetails.ID on plate items)
  enum : int { kKetchupId = 85, kCodId = 86, kHandCutChipsId = 87, kMustardId = 88, kMushyBeansId = 89 };
  // --- Product ids: the cod dishes 531 (cod alone) to 546 (all four
  // toppings), the crumpet, the cider and the cherry tart
  enum : int { kFirstCodDishId = 531, kLastCodDishId = 546, kCrumpetId = 547, kCiderId = 548, kCherryTartId = 549 };
  static bool IsCodDish(int id) { return id >= kFirstCodDishId && id <= kLastCodDishId; }
  // The tip of a customer who still had more than half of the patience left
  // (none for an order a crumpet completed).
  static constexpr int kTip = 4;

  // The hand, the scene objects and the sizes under a dragged item every
  // street kitchen keeps are the street-kitchen behaviour's
  // (StreetKitchenBehaviour.h). deliveryItemOrignalScale holds the callouts'
  // rest sizes: 0 cod dishes, 1 cider, 2 crumpet, 3 cherry tart. The plate
  // places rest at 0.86 here; the fried or burnt cod, carried itself rather
  // than a copy, goes back to the behaviour's itemPos.

  // The cherry-tart tray's refill button.
  // refillSpecialItem: the street-kitchen behaviour's

  // --- Cod fryers (each a FryingPanDetails; child 0 the cod in it)
  engine::Ref<engine::Transform> fryingPanParentObj;
  std::vector<engine::Ref<engine::Transform>> fryingPan;

  // --- Beer-batter bowls: the bowls, their locks, the raw cod in each
  std::vector<engine::Ref<engine::GameObject>> beerBatter;
  std::vector<engine::Ref<engine::GameObject>> beerBatterlock;
  std::vector<engine::Ref<engine::GameObject>> beerBatterCodRaw;

  // --- Cod box: its objects by cod level
  std::vector<IngredientChunk> codChunk;

  // --- Plates: the places (PlateDetails; child 0 "Item" with the plate's
  // ProductManager and a child per ingredient "Kp", "Cod", "Hcp", "Md",
  // "Mbns"), their locks, the plate stack by plate level
  // slab and slabLock: the street-kitchen behaviour's
  std::vector<IngredientChunk> plateChunk;

  // --- Sauces: station objects by level ("Ketchup_", "Mustard_",
  // "MushyBeans_" and the level digit; obj[0] the bottle, obj[1] copied as
  // the carried sauce), a shadow child per level
  std::vector<IngredientChunk> ketchupChunk;
  engine::Ref<engine::GameObject> kechupChunkShadow;
  std::vector<IngredientChunk> mustardChunk;
  engine::Ref<engine::GameObject> mustardChunkShadow;
  std::vector<IngredientChunk> mushyBeansChunk;
  engine::Ref<engine::GameObject> mushybeansOnBowlSpoon;
  engine::Ref<engine::GameObject> mushybeansShadow;

  // --- Hand-cut chips: the deep fryer (sprite and box collider) and the
  // paper under each of its three portions
  engine::Ref<engine::GameObject> deepFryer;
  std::vector<engine::Ref<engine::GameObject>> handCutChipsTissue;

  // --- Crumpets: the pan (its child "Crumpetpan" has the collider that starts it)
  engine::Ref<engine::GameObject> crumpetPan;

  // --- Cider: the tap knobs of each dispenser, off and pouring
  std::vector<engine::Ref<engine::SpriteRenderer>> nobOffBeverage;
  std::vector<engine::Ref<engine::SpriteRenderer>> nobOnBeverage;

  // --- Food warmer: the places, and the body for 1, 2, ... places
  std::vector<engine::Ref<engine::Transform>> storage;
  std::vector<engine::Ref<engine::GameObject>> foodWarmerSprites;

  // --- Cherry tart: the tray's collider
  engine::Ref<engine::BoxCollider> cherryTratTray;

  // --- The kitchen's copy of the street's unlock flags for this level (0 or 1)
  int fishNchipsCrumpetUnlocked = 0;
  int fishNchipsCherryTratUnlocked = 0;
  int fishNchipsMustardUnlocked = 0;
  int fishNchipsMushyBeansUnlocked = 0;
  int fishNchipsHandCutChipsUnlocked = 0;
  int fishNchipsFoodWarmerUnlocked = 0;

  // --- Serving: cod dishes served in the current five-second window
  int currentServeCodIn5Seconds = 0;

  FishAndChipsKitchenManager();

  // The carried tart's picture at tart level `level`: the art has three
  // levels, so a higher level shows the last; null without pictures.
  engine::SpritePtr CherryTartDeliverySprite(int level) const;

  // --- Life cycle and set-up (FishAndChipsKitchenManager.cpp)
  TARVELLO_STREET_KITCHEN_ALL_STEPS()
  // ChangeItemSpriteAccordingToUpgradeLevel: every ingredient on every plate place drawn at its ingredient's level.
  // The pick-up sizing, once per pick-up.
  void FishAndChipsKitchenManagerUpdate();
  static constexpr auto kFrameHandler = &FishAndChipsKitchenManager::FishAndChipsKitchenManagerUpdate;

  // The collect-all-coins lesson of this street starts at three coin stacks
  // (the behaviour's CheckAllCoinsCollected).

  // --- Touch down (FishAndChipsKitchenTouchDown.cpp)
  // Lifts the dish `item` (a plate place's child 0) as the selection.
  void SelectItemFromSlab(engine::Transform* item);

  // --- Drag, release, fly-back and dust bin (FishAndChipsKitchenTouch.cpp)
  engine::Routine TraverseBack();
  // DestroySelected (the carried copy destroyed, the plate places at rest): the street-kitchen behaviour's

  // --- Serve (FishAndChipsKitchenServe.cpp)
  // CheckProduct: serves `item` (the held source, not its copy) to the callouts of
  // `customer` it matches; sets `matched` when it served.
  // CheckProductDelivery: enlarges the callouts of `customer` that `item` (the dragged selection)
  // would serve; the record names the last one grown.
  // Run five seconds after the first cod dish of a window.
  // Its timed serve checks: the street record's "timedChecks" (a judged
  // check's method is made from its row).
  static const streetkitchen::TimedCheckRecord& TimedChecks();
  void CheckServe3CodIn5Seconds();

  // Drops the copy in hand: its scale back, destroyed, the hand cleared.
  void DropSelection();

 protected:
  TARVELLO_STREET_KITCHEN_STEPS()

 private:
  // Each file of the kitchen keeps its own private helpers in its section
  // below; keep them in the file's own section.
  // [FishAndChipsKitchenManager.cpp]
  // services_ (the street-kitchen behaviour's) holds contracts::StreetKitchen,
  // contracts::FishAndChipsKitchen and the result screen's item unlock,
  // answered by this kitchen while it is the live one.
  // The first warmer places the warmer's capacity holds shown, with the
  // body for that many places; the body alone.
  void ShowFoodWarmer();
  void ShowFoodWarmerBody();
  // [FishAndChipsKitchenServe.cpp]
  void ServeDish(engine::Transform* customer, engine::Transform* item, engine::Transform* callout);
  void ServeCrumpet(engine::Transform* customer, engine::Transform* item, engine::Transform* callout);
  void ServeCider(engine::Transform* customer, engine::Transform* item, engine::Transform* callout);
  void ServeCherryTart(engine::Transform* customer, engine::Transform* item);
  // [FishAndChipsKitchenTouchDown.cpp]
  // [FishAndChipsKitchenTouch.cpp]
};
