#pragma once
// The Brazil street's kitchen: feijoada made in the prep pans (broth, then
// pork and beans), cooked in the pots on the stove, kept if need be in the
// food warmer and put on plates topped with orange slices, acaraje with
// vatapa (from the deep fryer), salsa and chard; one-pot shrimp bowls from
// the induction cooker, lemonade from the main-drink dispensers and papaya
// cream from the special-item tray. One behaviour per street scene, a single
// live instance, a per-frame hook, item unlocking by level, the stations set
// up for the bought upgrade levels, the three touch handlers the router
// calls, the serve, the dust bin and the reset.
//
// Super-chef levels (Global::isSuperChefGameMode) play the appliances and
// their pictures at level 3, offer the items reached at
// Global::referenceLevelForSuperChef without saving any unlock, never offer
// the papaya cream (its tray hidden) and bill nothing (tips are still
// paid); the bins' pictures, the prep slots and the discard charges keep
// the levels bought.
//
// The hand: `selectedObject` is what follows the finger: a feijoada pot
// itself ("CookedFejioada", "BurntFejioada"), which goes back to `itemPos`,
// or a copy of a lemonade glass ("Main Beverage"), a shrimp bowl
// ("Crumpet"), a papaya-cream piece ("SpecialItem2"), a plated dish
// ("Item(Clone)") or a topping ("Chard_", "Oranges_", "Salsa_",
// "Acaraje_" + plate digit, "(Clone)"), whose source (if any) is
// `itemSelected`.
//
// The sprite fields and their name tables (the feijoada stages in
// porkDishSprite among them) are the street's sprite holder
// (BrazilKitchenManagerSprites): the kitchen is both. The deep fryer's
// frying is HandCutChipsFryer's, the induction cooker's CrumpetPanmaker's,
// the pots' cooking FryingPanDetails'.
//
// The implementation is split by concern, one file each:
//   BrazilKitchenManager.cpp     life cycle, unlocking, station set-up,
//                                pictures by level, the per-frame step,
//                                particles, the reset, the links
//   BrazilKitchenServe.cpp       serving a customer, tips, the callout
//                                sizes, the timed windows
//   BrazilKitchenTouchDown.cpp   touch down: stations, prep pans, coins,
//                                taking items
//   BrazilKitchenTouch.cpp       drag, release, placing
//   BrazilKitchenFlyBack.cpp     the flight home and its landing
//   BrazilKitchenDustBin.cpp     the dust bin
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
#include "gameplay/kitchen/shared/OrderServe.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/StreetKitchenBehaviour.h"
#include "gameplay/kitchen/shared/StreetLevels.h"
#include "gameplay/kitchen/shared/TimedCheckRecord.h"
#include "gameplay/level/sprites/BrazilKitchenManagerSprites.h"

class BrazilKitchenManager
    : public streetkitchen::StreetKitchenBehaviour<BrazilKitchenManager, BrazilKitchenManagerSprites> {
  TRV_COMPONENT(BrazilKitchenManager, "BrazilKitchenManager")
 public:
  static constexpr int kStreet = 18;

  // --- The street's upgrade entries
  enum IngredientEntry {
    kOrangesEntry = 0,
    kBrothEntry = 1,
    kPorkEntry = 2,
    kBeansEntry = 3,
    kAcarajeEntry = 4,
    kVatapaEntry = 5,
    kSalsaEntry = 6,
    kChardEntry = 7,
    kFejioadaEntry = 8  // price: a cooked feijoada kept in the food warmer
  };
  enum ApplianceEntry {
    kLemonadeDispenserEntry = 0,  // capacity: dispensers in use
    kPlatesEntry = 1,             // level: plate picture; capacity at its own level: a plate's base price
    kTabletopEntry = 2,           // capacity: plate places in use
    kStoveEntry = 3,              // level: stove picture; capacity: pots in use
    kPrepTableEntry = 4,          // level: pot and prep-pan picture; capacity: open prep slots
    kVattapaFryerEntry = 5,       // capacity: acaraje plates
    kFoodWarmerEntry = 6,         // unlock, slot count and picture
    kInductionCookerEntry = 7     // capacity: shrimp bowls
  };
  enum ProductEntry { kLemonadeEntry = 0, kOnePotShrimpEntry = 1, kPapayaCreamEntry = 2 };

  // --- Ingredient ids (IngredientDetails.ID)
  static constexpr int kEmptyPanId = -1;
  static constexpr int kOrangeSliceId = 139;
  static constexpr int kBrothId = 140;
  static constexpr int kPorkId = 141;
  static constexpr int kBeansId = 142;
  static constexpr int kAcarajeId = 143;
  static constexpr int kSalsaId = 145;
  static constexpr int kChardId = 146;
  static constexpr int kFejioadaId = 147;
  static constexpr int kAcarajeVatapaId = 148;
  static constexpr int kBrothPorkId = 149;
  static constexpr int kBrothBeansId = 150;

  // --- Product ids: the feijoada plates 751 to 766, the shrimp bowl, the
  // lemonade and the papaya cream
  static constexpr int kFirstPlateId = 751;
  static constexpr int kOrangePlateId = 752;  // the plate of the first level's lesson
  enum : int { kLastPlateId = 766, kShrimpId = 767, kLemonadeId = 768, kPapayaCreamId = 769 };
  static bool IsPlate(int id) { return id >= kFirstPlateId && id <= kLastPlateId; }
  // The plates with acaraje on them.
  static bool HasAcaraje(int id) {
    return id == 753 || id == 756 || id == 759 || id == 760 || id == 762 || id == 763 || id == 765 || id == 766;
  }

  // --- Class-wide values
  // -1 at set-up and after ResetProgress; nothing reads it.
  // selectedSlab: the street-kitchen behaviour's

  // The hand, the scene objects and the sizes under a dragged item every
  // street kitchen keeps are the street-kitchen behaviour's
  // (StreetKitchenBehaviour.h); the plates rest at platesOrignalScale 0.86.
  // deliveryItemOrignalScale holds the callouts' rest sizes: 0 plates, 1
  // lemonade, 2 shrimp bowl, 3 papaya cream.
  enum : int { kPlateCallout, kLemonadeCallout, kShrimpCallout, kPapayaCreamCallout };

  // The pause button (not read by the kitchen).
  // pauseBtn: the street-kitchen behaviour's

  // --- Plates: the counter's plate places (PlateDetails; child 0 "Item" with
  // the plate's ProductManager and its topping layers "Feijoada",
  // "Acaraje", "Salsa", "Chard", "Oranges") and their lock covers
  // slab and slabLock: the street-kitchen behaviour's

  // --- Food warmer: the slots ("Storage"; StorageDetails, children 0 to 2)
  std::vector<engine::Ref<engine::Transform>> storage;

  // --- Acaraje: the pieces on the fryer's plates by plate, the fryer
  // ("DeepFryer"), the vatapa bowl of each level, the plates and their locks
  std::vector<engine::Ref<engine::GameObject>> cookedAcarajeObject;
  engine::Ref<engine::GameObject> deepFryer;
  std::vector<engine::Ref<engine::GameObject>> vatapaChunk;
  std::vector<engine::Ref<engine::GameObject>> AcarajePlates;
  std::vector<engine::Ref<engine::GameObject>> AcarajePlatesLock;

  // --- Ingredient bins ("Broth", "Beans", "Pork"; "Chard_", "Oranges_" and
  // "Salsa_" hold the portion copied as child 0)
  engine::Ref<engine::GameObject> brothChunk;
  engine::Ref<engine::GameObject> beansChunk;
  engine::Ref<engine::GameObject> porkChunk;
  engine::Ref<engine::GameObject> chardChunk;
  engine::Ref<engine::GameObject> orangesChunk;
  engine::Ref<engine::GameObject> salsaChunk;

  // --- Stove: its renderer, the feijoada pots (FryingPanDetails; child 0 the
  // pot, whose child 3 "Fejioada" is the stew) and their parent
  engine::Ref<engine::SpriteRenderer> stove;
  std::vector<engine::Ref<engine::Transform>> fryingPan;
  engine::Ref<engine::GameObject> fryingPanParentObj;

  // --- Prep table: the prep pans ("Cooking_Ingredient_" + digit; their
  // IngredientDetails.ID is the content) and their slots' lock covers
  std::vector<engine::Ref<engine::GameObject>> preparationPan;
  std::vector<engine::Ref<engine::GameObject>> prepPanLock;

  // --- Papaya cream: the tray's touch area (its parent is the tray) and the
  // refill button shown when no piece is left
  engine::Ref<engine::BoxCollider> papyaCreamTray;
  // refillSpecialItem: the street-kitchen behaviour's

  // --- One-pot shrimp: the induction pan
  engine::Ref<engine::GameObject> onePotShrimpPan;

  // --- The kitchen's copy of the street's unlock flags for this level (0 or 1)
  int brazilOnePotShrimpUnlocked = 0;
  int brazilPapyaCreamUnlocked = 0;
  int brazilOrangeUnlocked = 0;
  int brazilSalsaUnlocked = 0;
  int brazilChardUnlocked = 0;
  int brazilAcarajeUnlocked = 0;
  int brazilFoodWarmerUnlocked = 0;

  // --- The level every feijoada picture is drawn at
  int fejioadaLevel = 0;
  // --- The timed pork mission's count (nothing raises it on this street)
  int currentServePorkIn5Seconds = 0;

  BrazilKitchenManager();

  TARVELLO_STREET_KITCHEN_KEPT_LEVELS(BrazilKitchenManager)

  // --- Life cycle and set-up (BrazilKitchenManager.cpp)
  TARVELLO_STREET_KITCHEN_ALL_STEPS()
  static int GetMaxValue(int a, int b, int c);
  // ChangeItemSpriteAccordingToUpgradeLevel: every topping on every plate drawn at its ingredient's level.
  void BrazilKitchenManagerUpdate();
  static constexpr auto kFrameHandler = &BrazilKitchenManager::BrazilKitchenManagerUpdate;
  // DestroySelected (the carried copy destroyed, the plate places at rest): the street-kitchen behaviour's

  // The street-kitchen behaviour's values this street differs in: the
  // lemonade dispensers start without their drop, and a flight home lands
  // within 0.05 of its return point.
  static constexpr bool kMainBeverageDrops = false;
  static constexpr float kFlyHomeArrival = 0.05f;

  // The collect-all-coins lesson of this street starts at three coin stacks
  // (the street-kitchen behaviour's CheckAllCoinsCollected).

  // --- Touch down (BrazilKitchenTouchDown.cpp)
  // Lifts a copy of a plate's dish `item` (its child 0 "Item") into the hand.
  void SelectItemFromSlab(engine::GameObject* item);

  // --- Drag, release and placing (BrazilKitchenTouch.cpp)
  // The third level's acaraje lesson: see the definitions.
  void ShowAcarajeStepOnPlatedFeijoada();
  void EndAcarajeLesson();

  // --- The flight home and its landing (BrazilKitchenFlyBack.cpp); the
  // flight itself is the street-kitchen behaviour's TraverseBack
  // PutSelectedToTarget1: declared by TARVELLO_STREET_KITCHEN_PLATE_STEPS()

  // --- Dust bin (BrazilKitchenDustBin.cpp)
  // HandleDustBin: declared by TARVELLO_STREET_KITCHEN_HAND_STEPS()

  // --- Serve (BrazilKitchenServe.cpp)
  // CheckProduct: serves `item` (the held source, not its copy) to the callouts of
  // `customer` it matches; sets `matched` when it served.
  // CheckProductDelivery: enlarges the callouts of `customer` that `item` (the dragged item) would
  // serve; the record names the last one grown.
  // The timed mission windows, each run by name some seconds after it opened.
  // Its timed serve checks: the street record's "timedChecks" (a judged
  // check's method is made from its row).
  static const streetkitchen::TimedCheckRecord& TimedChecks();
  void CheckServe3PorkIn5Seconds();

 protected:
  TARVELLO_STREET_KITCHEN_STEPS()

 private:
  // Each file of the kitchen keeps its own private helpers in its section
  // below; keep them in the file's own section.
  // [BrazilKitchenManager.cpp]
  // services_ (the street-kitchen behaviour's) holds contracts::StreetKitchen,
  // contracts::BrazilKitchen and the result screen's item unlock, answered by
  // this kitchen while it is the live one.
  // [BrazilKitchenServe.cpp]
  // The order just became complete by `productId` (billed `price`): the
  // counters, the tip, the voice and the walk out (or the papaya cream asked
  // for).
  void CompleteCustomer(engine::Transform* customer, int customerDetailsId, int productId, int price);
  // The booking every plate, shrimp bowl and lemonade shares.
  streetkitchen::ServeBooking Booking(engine::Transform* customer, int productId);
  void ServePlate(engine::Transform* customer, engine::Transform* item, engine::Transform* callout);
  void ServeShrimp(engine::Transform* customer, engine::Transform* item, engine::Transform* callout);
  void ServeLemonade(engine::Transform* customer, engine::Transform* item, engine::Transform* callout);
  void ServePapayaCream(engine::Transform* customer, engine::Transform* item);
  // [BrazilKitchenTouchDown.cpp]
  // [BrazilKitchenTouch.cpp]
  // [BrazilKitchenFlyBack.cpp]
  // [BrazilKitchenDustBin.cpp]
};
