#pragma once
// The tandoor street's kitchen: naan dough and tandoori-chicken skewers baked
// in the slots of the clay oven, baked naan cut in one or two naan slicers,
// dishes built on serving plates from naan or chicken with butter chicken,
// raita and biriyani, served with mango lassi from the dispensers and carrot
// halwa from the dessert tray. One behaviour per street scene, a single live
// instance, a per-frame hook (the pick-up scale and the slicers' recovery),
// item unlocking by level, the stations set up for the bought upgrade
// levels, the touch handlers the router calls, the serve, the dust bin and
// the reset.
//
// Super-chef levels (Global::isSuperChefGameMode) play every station at
// level 3 and hide the halwa tray; the second naan slicer, the naan-dough
// picture, the oven's picker pictures, the naan in a slicer and the discard
// charges keep the levels bought. The bill and experience of a serve are 0
// in super-chef levels; the tip is paid all the same.
//
// The hand: `selectedObject` is a copy of the touched item (raw dough or
// skewer, a side-dish scoop, a plate's "PlateItem", an oven slot's
// "SlotItem", a lassi "Main Beverage", a cut naan "Appetizer", a halwa
// "SpecialItem2"); its source is `itemSelected`.
//
// Plate places (`slab`, PlateDetails): child 0 "PlateItem" with the plate's
// ProductManager and the food children "Plate", "Naan", "TandoorChicken",
// "ButterChicken", "Raita" and "Biryani".
//
// The sprite fields and their name tables are the street's sprite holder
// (TandoorKitchenManagerSprites): the kitchen is both.
//
// The implementation is split by concern, one file each:
//   TandoorKitchenManager.cpp    life cycle, unlocking, station set-up,
//                                pictures by level, the per-frame step, the
//                                reset, the links
//   TandoorKitchenServe.cpp      serving a customer, tips, the callout
//                                sizes, the two timed windows
//   TandoorKitchenDustBin.cpp    the dust bin
//   TandoorKitchenTouchDown.cpp  touch down: coins, stations, taking items
//   TandoorKitchenTouch.cpp      drag, release, baking, the slicers, placing
//   TandoorKitchenFlyBack.cpp    the flight home and its landing
//
// Main thread only.

#include <array>
#include <vector>

#include "contracts/kitchens/TandoorKitchen.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Services.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/KitchenRecords.h"
#include "gameplay/kitchen/shared/StreetKitchenBehaviour.h"
#include "gameplay/kitchen/shared/StreetLevels.h"
#include "gameplay/kitchen/shared/TimedCheckRecord.h"
#include "gameplay/level/sprites/TandoorKitchenManagerSprites.h"

class PotatoWedgesManager;

class TandoorKitchenManager
    : public streetkitchen::StreetKitchenBehaviour<TandoorKitchenManager, TandoorKitchenManagerSprites> {
  TRV_COMPONENT(TandoorKitchenManager, "TandoorKitchenManager")
 public:
  static constexpr int kStreet = 17;

  // --- The street's upgrade entries
  enum IngredientEntry {
    kNaanEntry = 0,
    kChickenEntry = 1,
    kButterChickenEntry = 2,
    kRaitaEntry = 3,
    kBiriyaniEntry = 4
  };
  enum ProductEntry { kHalwaEntry = 0, kLassiEntry = 1 };
  enum ApplianceEntry {
    kClayOvenEntry = 0,    // level: the last oven slot open
    kNaanSlicerEntry = 1,  // capacity: cut-naan plates; bought level 2: the second slicer
    kLassiMakerEntry = 2,  // capacity: dispensers in use
    kTabletopEntry = 3,    // capacity: plate places in use
    kPlateEntry = 4        // level: the plate stack and picture; capacity: a new plate's price
  };

  // --- Ingredient ids (IngredientDetails.ID)
  enum : int { kNaanId = 134, kChickenId = 135, kButterChickenId = 136, kRaitaId = 137, kBiriyaniId = 138 };

  // --- Product ids: naan dishes 729-736, tandoori-chicken dishes 737-744,
  // the lassi 745 and the halwa 746
  static constexpr int kFirstDishId = 729;
  static constexpr int kNaanDishId = 729;
  static constexpr int kChickenDishId = 737;
  static constexpr int kLastDishId = 744;
  static constexpr int kLassiId = 745;
  static constexpr int kHalwaId = 746;
  static bool IsDish(int id) { return id >= kFirstDishId && id <= kLastDishId; }
  // The dishes that count toward the biriyani served (744 is not counted).
  static bool CountsAsBiriyani(int id) {
    return id == 732 || id == 733 || id == 735 || id == 736 || id == 740 || id == 741 || id == 743;
  }

  // --- The callouts' rest sizes (deliveryItemOrignalScale): 0 the plated
  // dishes, 2 the lassi, 5 the halwa; 1 the picked-up baked item and 3 the
  // picked-up raw skewer, as the touch handlers read them.
  static constexpr int kDishScaleEntry = 0;
  static constexpr int kOvenItemScaleEntry = 1;
  static constexpr int kLassiScaleEntry = 2;
  static constexpr int kSkewerScaleEntry = 3;
  static constexpr int kHalwaScaleEntry = 5;

  // --- The naan slicers (both state machines have the same members)
  using NanSlicer1State = contracts::NanSlicerState;
  using NanSlicer2State = contracts::NanSlicerState;

  // --- Class-wide values (they outlive the scene)
  static inline NanSlicer1State nanSlicer1State = NanSlicer1State::Locked;
  static inline NanSlicer2State nanSlicer2State = NanSlicer2State::Locked;
  // -1 at set-up and after ResetProgress; nothing reads it.
  // selectedSlab: the street-kitchen behaviour's
  // The tip of a customer served with more than half of the patience left.
  static constexpr int kTip = 4;
  // The collect-all-coins lesson starts at two coins on the counter (the
  // street-kitchen behaviour's CheckAllCoinsCollected reads it); the lassi
  // dispensers show their drop when they start and the flight home lands
  // within 0.5, as the behaviour has it.
  static constexpr int kCoinsForLesson = 2;

  // The hand, the scene objects and the sizes under a dragged item every
  // street kitchen keeps are the street-kitchen behaviour's
  // (StreetKitchenBehaviour.h); the plate places rest at platesOrignalScale
  // 1.5.

  // --- Plate places (PlateDetails; child 0 "PlateItem") and their locks
  // slab and slabLock: the street-kitchen behaviour's
  // The pause button (not read by the kitchen).
  // pauseBtn: the street-kitchen behaviour's

  // --- Clay oven: the slots (PizzaOven in tandoor mode, a box collider,
  // the baked item as child "SlotItem"), their locks, the slot of the
  // lesson's skewer, the raw skewers and naan dough by level
  std::vector<engine::Ref<engine::Transform>> tandoorOven;
  std::vector<engine::Ref<engine::GameObject>> tandoorOvenLock;
  int tandoorOnboardingOvenID = 0;
  std::vector<engine::Ref<engine::GameObject>> chickenBase;  // "RawTandoorSkewer_" + level
  std::vector<engine::Ref<engine::GameObject>> nanBase;      // "RawNaan_" + level

  // --- Naan slicers: the slicer by slicer level, the naan waiting in slicer
  // 1 and 2 (by slicer level), the cutting machine (its potatoWedges 0 and
  // 1 the cut naan of slicer 1, 2 and 3 those of slicer 2), the plates under
  // the cut naan (child 1 shows it), the slicer the last start tap chose
  // and the one that took the last naan (0 none, 1 or 2)
  std::vector<engine::Ref<engine::GameObject>> NanSlicerObject;
  std::vector<engine::Ref<engine::GameObject>> nanSlicerPrepObject;
  std::vector<engine::Ref<engine::GameObject>> nanSlicerPrepObject2;
  engine::Ref<PotatoWedgesManager> AppatizerObject;
  std::vector<engine::Ref<engine::GameObject>> appetizerPlates;
  int nanSlicertoStart = 0;
  int nanSlicertoPrep = 0;

  // --- Side dishes: the stations and the scoops a touch copies
  // ("ButterChickenPicker_", "RaitaPicker_", "BiryaniPicker_" + level), by level
  std::vector<engine::Ref<engine::GameObject>> tandoorButterChickenChunk;
  std::vector<engine::Ref<engine::GameObject>> tandoorRaitaChunk;
  std::vector<engine::Ref<engine::GameObject>> tandoorBiriyaniChunk;
  std::vector<engine::Ref<engine::GameObject>> tandoorButterChicken;
  std::vector<engine::Ref<engine::GameObject>> tandoorRaita;
  std::vector<engine::Ref<engine::GameObject>> tandoorBiriyani;

  // --- The stack of empty serving plates ("PlateChunk_" + level) and the
  // lassi maker, by level
  std::vector<engine::Ref<engine::GameObject>> tandoorPlateChunk;
  std::vector<engine::Ref<engine::GameObject>> MangoLassiObject;

  // --- Halwa: the tray's touch area ("Halwa Parent") and its refill button
  engine::Ref<engine::BoxCollider> halwaTray;
  engine::Ref<engine::GameObject> refillSpecialItem2;

  TandoorKitchenManager();

  TARVELLO_STREET_KITCHEN_KEPT_LEVELS(TandoorKitchenManager)

  // --- Life cycle and set-up (TandoorKitchenManager.cpp)
  // ChangeItemSpriteAccordingToUpgradeLevel: the food lying on the plate places drawn at its ingredients' levels.
  TARVELLO_STREET_KITCHEN_ALL_STEPS()
  // Every frame: a slicer whose two cut naan were both taken is empty
  // again; then a new selection's pick-up scale.
  void TandoorKitchenManagerUpdate();
  static constexpr auto kFrameHandler = &TandoorKitchenManager::TandoorKitchenManagerUpdate;
  // DestroySelected (the carried copy destroyed, the plate places at rest): the street-kitchen behaviour's
  // No plate particles on this street; the result hand-over asks every kitchen.
  void DisableAllParticles() {}

  // --- Touch down (TandoorKitchenTouchDown.cpp)
  // Lifts a copy of a plate's "PlateItem" `item`.
  void SelectItemFromSlab(engine::GameObject* item);
  // Lifts a copy of an oven slot's baked "SlotItem" `item`.
  void SelectItemFromOven(engine::GameObject* item);
  // The slicer a start tap starts: 1, else 2, whichever is Startable; 0 for none.
  int CheckNaanSlicerAvailabilityToStart();

  // --- Drag, release and placing (TandoorKitchenTouch.cpp)
  // The slicer that takes a baked naan: 1 or 2, 0 when both hold one.
  int CheckNaanSlicerAvailabilityToSetPrepItem();

  // --- The landing of the flight home (TraverseBack, the behaviour's) (TandoorKitchenFlyBack.cpp)
  // PutSelectedToTarget1: declared by TARVELLO_STREET_KITCHEN_PLATE_STEPS()

  // --- Dust bin (TandoorKitchenDustBin.cpp)
  // HandleDustBin: declared by TARVELLO_STREET_KITCHEN_HAND_STEPS()

  // --- Serve (TandoorKitchenServe.cpp)
  // CheckProduct: serves `item` (the held source, not its copy) to the callouts of
  // `customer` it matches; sets `matched` when it served.
  // CheckProductDelivery: enlarges the callouts of `customer` that `item` (the dragged selection)
  // would serve; the record names the last one grown.
  // CheckProductDelivery: the same for the objects under and in the hand, as the shared drag step passes them.
  // Every customer place back at its stored scale.
  void ScaleCustomer();
  // Whether every plate place holds a prepared dish, no two the same.
  bool CheckTableTopForDifferentDishes();
  // The timed windows, each run by name 3 s of game time after it opened.
  // Its timed serve checks: the street record's "timedChecks" (a judged
  // check's method is made from its row).
  static const streetkitchen::TimedCheckRecord& TimedChecks();

 protected:
  TARVELLO_STREET_KITCHEN_STEPS()
  void OnLevelSetUpDone() override;

 private:
  // Each file of the kitchen keeps its own private helpers in its section
  // below; keep them in the file's own section.
  // [TandoorKitchenManager.cpp]
  // services_ (the street-kitchen behaviour's) holds contracts::StreetKitchen,
  // contracts::TandoorKitchen and the result screen's item unlock, answered by
  // this kitchen while it is the live one.
  // [TandoorKitchenServe.cpp]
  // [TandoorKitchenTouchDown.cpp]
  // [TandoorKitchenTouch.cpp]
  // [TandoorKitchenFlyBack.cpp]
  // [TandoorKitchenDustBin.cpp]
};
