#pragma once
// The popcorn street's kitchen: popcorn popped in the popcorn maker, mixed on
// the mixing slab with a sugar syrup (lime, strawberry, pineapple,
// blueberry) or chocolate ganache, filled into a paper bag standing on one of
// the bag places and topped with pretzel, Oreo or a paper umbrella; cola from
// the main-drink dispensers, menthe and cassis ice creams picked straight
// from their stands and caramel popcorn brownies from the special-item tray.
// A food freezer keeps filled bags for later. One behaviour per street
// scene, a single live instance, a per-frame hook, item unlocking by level,
// the stations set up for the bought upgrade levels, the three touch
// handlers the router calls, the serve, the dust bin and the reset.
//
// Super-chef levels (Global::isSuperChefGameMode) play the stations and
// their pictures at level 3 (except the bag toppings named in
// ChangeItemSpriteAccordingToUpgradeLevel), offer the items reached at
// Global::referenceLevelForSuperChef without saving any unlock, never offer
// the brownie (its tray hidden) and bill nothing (tips are still paid); the
// dust bin's charges keep the levels bought.
//
// The hand: `selectedObject` is the copy that follows the finger: a bag
// ("Item(Clone)"), the mixed popcorn ("Slab(Clone)", or "Slab(CloneStorage)"
// from the freezer), a popcorn bowl ("PopcornBowl_" + digit), a syrup,
// chocolate or topping picker ("<Name>Picker_" + level), an ice cream
// ("MentheIceCreamPicker_", "CassisIceCreamPicker_"), a cola ("Main
// Beverage") or a brownie ("SpecialItem2"); its source is `itemSelected`.
//
// The sprite fields and their name tables are the street's sprite holder
// (PopcornKitchenManagerSprites): the kitchen is both. The popcorn maker is
// PopcornMaker (appliances/makers).
//
// The implementation is split by concern, one file each:
//   PopcornKitchenManager.cpp     life cycle, unlocking, station set-up,
//                                 the per-frame step, the links
//   PopcornKitchenArt.cpp         pictures by level, the name tables, the
//                                 main drinks' start, the reset
//   PopcornKitchenServe.cpp       serving a customer, tips, the callout
//                                 sizes, the timed windows
//   PopcornKitchenTouchDown.cpp   touch down: stations, coins, taking items,
//                                 placing
//   PopcornKitchenTouch.cpp       drag and release
//   PopcornKitchenFlyBack.cpp     the flight home and its landing
//   PopcornKitchenDustBin.cpp     the dust bin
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
#include "gameplay/level/sprites/PopcornKitchenManagerSprites.h"

class PopcornMaker;

class PopcornKitchenManager
    : public streetkitchen::StreetKitchenBehaviour<PopcornKitchenManager, PopcornKitchenManagerSprites> {
  TRV_COMPONENT(PopcornKitchenManager, "PopcornKitchenManager")
 public:
  static constexpr int kStreet = 19;

  // --- The street's upgrade entries
  enum IngredientEntry {
    kPopcornEntry = 0,
    kLimeSugarEntry = 1,
    kPretzelEntry = 2,
    kOreoEntry = 3,
    kStrawberrySugarEntry = 4,
    kUmbrellaEntry = 5,
    kPineappleSugarEntry = 6,
    kChocolateEntry = 7,
    kBlueberrySugarEntry = 8
  };
  enum ApplianceEntry {
    kColaMachineEntry = 0,   // capacity: cola dispensers in use
    kPopcornMakerEntry = 1,  // capacity: popcorn bowls
    kPaperBagEntry = 2,      // the bag stack ("PlateChunk_" + level); preprationTime: a new bag's price
    kBagPlacesEntry = 3,     // capacity: bag places in use
    kFoodFreezerEntry = 4    // unlock, capacity: storage places in use
  };
  enum ProductEntry { kColaEntry = 0, kMentheIceCreamEntry = 1, kCassisIceCreamEntry = 2, kBrownieEntry = 3 };

  // --- Ingredient ids (IngredientDetails.ID): entry = id - kPopcornId
  static constexpr int kPopcornId = 151;
  static constexpr int kLimeSugarId = 152;
  static constexpr int kPretzelId = 153;
  static constexpr int kOreoId = 154;
  static constexpr int kStrawberrySugarId = 155;
  static constexpr int kUmbrellaId = 156;
  static constexpr int kPineappleSugarId = 157;
  static constexpr int kChocolateId = 158;
  static constexpr int kBlueberrySugarId = 159;
  static bool IsSyrup(int id) {
    return id == kLimeSugarId || id == kStrawberrySugarId || id == kPineappleSugarId || id == kBlueberrySugarId;
  }
  static bool IsTopping(int id) { return id == kPretzelId || id == kOreoId || id == kUmbrellaId; }

  // --- Product ids: the buckets 770 to 841, the cola, the two ice creams and
  // the brownie
  static constexpr int kFirstBucketId = 770;
  static constexpr int kLastBucketId = 841;
  static constexpr int kColaId = 842;
  static constexpr int kMentheIceCreamId = 843;
  static constexpr int kCassisIceCreamId = 844;
  static constexpr int kBrownieId = 845;
  static constexpr int kLesson1BucketId = 771;   // the first level's lesson order
  static constexpr int kLesson15BucketId = 834;  // the fifteenth level's
  static bool IsBucket(int id) { return id >= kFirstBucketId && id <= kLastBucketId; }

  // --- Class-wide values
  // A press on the popcorn maker asked it to start; the maker's StartNow and
  // Reset lower it.
  static inline bool startPopcornMaker = false;
  // -1 at set-up and after ResetProgress; nothing reads it.
  // selectedSlab: the street-kitchen behaviour's
  static inline bool ingredientSetOnPlate = false;
  // 1 when the last ingredient placed went onto the mixing slab, else 0.
  static inline int Index = 0;
  static inline const std::string galassShade = "GlassShadow";
  static inline const std::string cupcakeShadow = "CupcakeShadow";

  // The hand, the scene objects and the sizes under a dragged item every
  // street kitchen keeps are the street-kitchen behaviour's
  // (StreetKitchenBehaviour.h). deliveryItemOrignalScale holds the callouts'
  // rest sizes: 0 buckets, 1 cola, 2 menthe ice cream, 3 cassis ice cream
  // (the brownie's rest size is 0.9).
  enum : int { kBucketCallout, kColaCallout, kMentheCallout, kCassisCallout };
  static constexpr float kBrownieCalloutRest = 0.9f;
  // How far any side-item callout grows once a brownie callout was met.
  static constexpr float kBrownieCalloutGrowth = 0.012f;

  // --- Cola: the glass and cupcake shadows
  engine::SpritePtr wafflegalassShade;
  engine::SpritePtr wafflecupcakeShadow;

  // --- Bag places: the places (PlateDetails; child 0 "Item", the bag's
  // ProductManager with its layers), their lock covers, the bag stack's
  // pieces by level, the mixing slab (its ProductManager; its children the
  // layers, IngredientDetails)
  // slab and slabLock: the street-kitchen behaviour's
  std::vector<IngredientChunk> plateChunk;
  engine::Ref<engine::GameObject> plateParticleObject;
  engine::Ref<engine::GameObject> pastaReadyParticleObject;
  float storageItemScale = 1.0f;
  engine::Ref<engine::GameObject> popcornMixSlab;
  engine::Ref<engine::SpriteRenderer> foodWarmerSpriteRendrer;

  // --- Sugar syrups: the pickers ("<Syrup>SugarSyrupPicker_" + level) and
  // the bottles' chunks by level (obj[0] the bottle), the locks of the three
  // that unlock, the pour animations
  std::vector<engine::Ref<engine::GameObject>> limeSugarPicker;
  std::vector<IngredientChunk> limeSugarChunk;
  engine::Ref<engine::GameObject> limeSyrupSplatterAnim;
  std::vector<engine::Ref<engine::GameObject>> strawberrySugarPicker;
  std::vector<IngredientChunk> strawberrySugarChunk;
  engine::Ref<engine::GameObject> strawberrySugarLock;
  engine::Ref<engine::GameObject> strawberrySyrupSplatterAnim;
  std::vector<engine::Ref<engine::GameObject>> pineappleSugarPicker;
  std::vector<IngredientChunk> pineappleSugarChunk;
  engine::Ref<engine::GameObject> pineappleSugarLock;
  engine::Ref<engine::GameObject> pineappleSyrupSplatterAnim;
  std::vector<engine::Ref<engine::GameObject>> blueberrySugarPicker;
  std::vector<IngredientChunk> blueberrySugarChunk;
  engine::Ref<engine::GameObject> blueberrySugarLock;
  engine::Ref<engine::GameObject> blueberrySyrupSplatterAnim;

  // --- Toppings: pickers and chunks by level, the locks (the pretzel has none)
  std::vector<engine::Ref<engine::GameObject>> oreoPicker;
  std::vector<IngredientChunk> oreoChunk;
  engine::Ref<engine::GameObject> oreoLock;
  std::vector<engine::Ref<engine::GameObject>> pretzelPicker;
  std::vector<IngredientChunk> pretzelChunk;
  std::vector<engine::Ref<engine::GameObject>> umbrellaPicker;
  std::vector<IngredientChunk> umbrellaChunk;
  engine::Ref<engine::GameObject> umbrellaLock;
  std::vector<engine::Ref<engine::GameObject>> chocolatePicker;
  std::vector<IngredientChunk> chocolateChunk;
  engine::Ref<engine::GameObject> chocolateGanacheLock;

  // --- Ice creams: the stands' pickers (ProductDetails) and chunks by level, the locks
  std::vector<engine::Ref<engine::GameObject>> mentheIceCreamPicker;
  std::vector<IngredientChunk> mentheIceCreamChunk;
  engine::Ref<engine::GameObject> mentheIceCreamLock;
  std::vector<engine::Ref<engine::GameObject>> cassisIceCreamPicker;
  std::vector<IngredientChunk> cassisIceCreamChunk;
  engine::Ref<engine::GameObject> cassisIceCreamLock;

  // --- Brownie: the refill button shown when the tray is empty, and the
  // tray's touch area (its object holds the SpecialItem2)
  // refillSpecialItem: the street-kitchen behaviour's
  engine::Ref<engine::BoxCollider> caramelPopcornBrownieTray;

  // --- Food freezer: the container's top and base by level, the storage
  // places ("Storage"; child 0 "Cooked Ingredients", the stored bag's
  // ProductManager), their locks, the panels open and closed by level, the
  // stored bags
  std::vector<engine::Ref<engine::GameObject>> storageContainerBase;
  std::vector<engine::Ref<engine::GameObject>> storageContainerTop;
  std::vector<engine::Ref<engine::GameObject>> StorageItems;
  std::vector<engine::Ref<engine::GameObject>> StorageLock;
  std::vector<engine::Ref<engine::GameObject>> storagePanelOpen;
  std::vector<engine::Ref<engine::GameObject>> storagePanelClose;
  std::vector<engine::Ref<engine::GameObject>> StorageCookedingridients;
  float storageContainerTopYPos = 0;
  engine::Ref<engine::GameObject> storageIngridient;

  // --- The kitchen's copy of the street's unlock flags for this level (0 or 1)
  int oreoUnlock = 0;
  int strawberrySugarUnlock = 0;
  int umbrellaUnlock = 0;
  int pineappleSugarUnlock = 0;
  int chocolateUnlock = 0;
  int blueberrySugarUnlock = 0;
  int mentheIceCreamUnlock = 0;
  int cassisIceCreamUnlock = 0;
  int caramelPopcornBrownieUnlock = 0;
  int PopcornFreezerUnlock = 0;

  // --- The hand beyond the street-kitchen behaviour's
  engine::Ref<engine::GameObject> previousSelectedObject;
  int previousPlateID = -1;

  // --- HUD
  int merchandiseTipAmount = 10;
  // pauseBtn: the street-kitchen behaviour's

  PopcornKitchenManager();

  TARVELLO_STREET_KITCHEN_KEPT_LEVELS(PopcornKitchenManager)

  // --- Life cycle and set-up (PopcornKitchenManager.cpp)
  TARVELLO_STREET_KITCHEN_HANDLERS()
  TARVELLO_STREET_KITCHEN_HAND_STEPS()
  TARVELLO_STREET_KITCHEN_SERVE_STEPS()
  TARVELLO_STREET_KITCHEN_LEVEL_STEPS()
  void PopcornKitchenManagerUpdate();
  static constexpr auto kFrameHandler = &PopcornKitchenManager::PopcornKitchenManagerUpdate;

  // --- Pictures by level, the drinks, the reset (PopcornKitchenArt.cpp)
  // ChangeItemSpriteAccordingToUpgradeLevel: the unlocked stands and the freezer at their levels, the brownie's lock,
  // the slab's and the freezer's layers, and every bag's layers.
  // The mixing slab's popcorn, syrup and chocolate layers at their levels.
  void UpdatePopcornSlabAccordingtoUpgrade();
  // Every stored bag and its layers at their levels.
  void UpdateStorageItemAccordingtoUpgrade();
  // The street's sprite-name tables, level by level.
  static void SetSpriteNames();

  // The collect-all-coins lesson of this street starts at two coin stacks
  // (the street-kitchen behaviour's CheckAllCoinsCollected, DelayCoinCollect).
  static constexpr int kCoinsForLesson = 2;

  // --- Particles: no plate on this street shows one
  void EnablePlateParticle() {}

  // --- Touch down, slab picks and placing (PopcornKitchenTouchDown.cpp)
  // Lifts a copy of a bag `item` (a place's child 0 "Item") into the hand.
  void SelectItemFromSlab(engine::GameObject* item);
  void SelectItemFromSlab(engine::Transform* item) { SelectItemFromSlab(item ? item->gameObject() : nullptr); }
  // Lifts a copy of the mixed popcorn: the mixing slab itself, or a stored
  // bag ("Cooked Ingredients").
  void SelectItemFromPopcornSlab(engine::GameObject* item);
  // Puts the held copy onto the place `target` (a bag place, the mixing
  // slab, a storage place) through the plate composition.
  void PutSelectedToTarget(engine::Transform* target);

  // --- Drag and release (PopcornKitchenTouch.cpp)
  // DestroySelected (the carried copy destroyed, the plate places at rest): the street-kitchen behaviour's
  // The carried copy destroyed, no scale put back.
  void DestroySelectedForPopcornSlabIngriedient();
  void ResettItemsSlab();

  // --- The flight home and its landing (PopcornKitchenFlyBack.cpp); the
  // flight itself is the street-kitchen behaviour's TraverseBack
  void PutSelectedToTarget1(engine::Transform* target);
  // The mixing slab's picture and its listed layers shown again.
  void RearrangePopcornStack();
  // The bottle of syrup `id` at the level digit of `selectedObjectName` (0
  // without one) drawn again; other ids do nothing.
  void RestIngridientChunkAfterUsed(int id, const std::string& selectedObjectName);
  // Every bag back at its place's origin.
  void ResetPlate();
  void ResetPopcornBowl(const std::string& SelectedObjName);
  void ReorderSyrypOnStack(engine::GameObject* item);
  // The syrup pour, ending in PutSelectedToTarget on the hit of the release.
  engine::Routine SyrupSplatter();

  // --- Dust bin (PopcornKitchenDustBin.cpp)
  // HandleDustBin: declared by TARVELLO_STREET_KITCHEN_HAND_STEPS()

  // --- Serve (PopcornKitchenServe.cpp)
  // CheckProduct: serves `item` (the held source, not its copy) to the callout of
  // `customer` it matches; sets `matched` when it served.
  void CheckProduct(engine::GameObject* customer, engine::GameObject* item) {
    CheckProduct(customer ? customer->transform() : nullptr, item ? item->transform() : nullptr);
  }
  // Enlarges the callouts of `customer` that `item` (the dragged copy) would
  // serve; the record names the last one grown.
  ScaledDeliveryItems CheckProductDelivery(engine::Transform* customer, engine::Transform* item);
  ScaledDeliveryItems CheckProductDelivery(engine::GameObject* customer, engine::GameObject* item) {
    return CheckProductDelivery(customer ? customer->transform() : nullptr, item ? item->transform() : nullptr);
  }
  // The timed mission windows, each run by name two seconds after it opened.
  // Its timed serve checks: the street record's "timedChecks" (a judged
  // check's method is made from its row).
  static const streetkitchen::TimedCheckRecord& TimedChecks();

 protected:
  TARVELLO_STREET_KITCHEN_STEPS()

 private:
  // Each file of the kitchen keeps its own private helpers in its section
  // below; keep them in the file's own section.
  // [PopcornKitchenManager.cpp]
  // services_ (the street-kitchen behaviour's) holds contracts::StreetKitchen
  // and the result screen's item unlock, answered by this kitchen while it is
  // the live one.
  // [PopcornKitchenArt.cpp]
  // [PopcornKitchenServe.cpp]
  // The order just became complete by `productId`: the counters, the tip,
  // the voice and the walk out (or the brownie asked for).
  void CompleteCustomer(engine::Transform* customer, int customerDetailsId, int productId);
  // The booking every bucket, cola and ice cream shares.
  streetkitchen::ServeBooking Booking(engine::Transform* customer, int productId);
  void ServeBucket(engine::Transform* customer, engine::Transform* item, engine::Transform* callout);
  void ServeCola(engine::Transform* customer, engine::Transform* item, engine::Transform* callout);
  void ServeIceCream(engine::Transform* customer, engine::Transform* item, engine::Transform* callout, int id);
  void ServeBrownie(engine::Transform* customer, engine::Transform* item);
  // [PopcornKitchenTouchDown.cpp]
  // [PopcornKitchenTouch.cpp]
  // [PopcornKitchenFlyBack.cpp]
  // [PopcornKitchenDustBin.cpp]
};
