#pragma once
// The waffle street's kitchen: waffles from the waffle maker laid on the
// waffle slab and dressed with one syrup, fruit toppings and ice cream, the
// dressed dish moved to a plate (or kept under a dome plate) and served with
// red-velvet hot chocolate from the dispensers, vanilla and chocolate
// milkshakes and cupcakes from the special-item tray. One behaviour per street
// scene, a single live instance, a per-frame hook, item unlocking by level,
// the stations set up for the bought upgrade levels, the three touch handlers
// the router calls, the serve, the dust bin and the reset.
//
// Super-chef levels (Global::isSuperChefGameMode) play every station at level
// 3, hide the cupcake tray and bill nothing; the milkshakes' and thrown
// ingredients' prices, the plate's price, the carried cupcake's picture and
// the syrup layers in storage and on plates keep the levels bought.
//
// The hand: `selectedObject` is the copy that follows the finger (a syrup
// bottle, a topping, a waffle from the maker's stack, the slab dish "Slab(Clone)",
// a plate's dish, a milkshake, the hot chocolate "Main Beverage" or a cupcake
// "SpecialItem2"), its source `itemSelected` hidden or drawn invisible
// meanwhile (none for syrups, toppings and the ice-cream scoop).
//
// The sprite fields and their name tables are the street's sprite holder
// (WaffleKitchenManagerSprites): the kitchen is both, so the order callouts
// and the waffle maker find its pictures in the scene.
//
// The implementation is split by concern, one file each:
//   WaffleKitchenManager.cpp    life cycle, unlocking, station set-up, the
//                               pictures by level, the per-frame sizing and
//                               lid closing, drinks, particles, EnableItem,
//                               the pickers, timed checks, the reset, links
//   WaffleKitchenServe.cpp      serving a customer, the callout sizes, the
//                               coin lesson
//   WaffleKitchenDustBin.cpp    the dust bin
//   WaffleKitchenTouchDown.cpp  touch down: taking, plates, ice cream, coins
//   WaffleKitchenTouch.cpp      drag and release, putting on a target
//   WaffleKitchenFlyBack.cpp    the flight home and the landing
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
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/KitchenRecords.h"
#include "gameplay/kitchen/shared/StreetKitchenBehaviour.h"
#include "gameplay/kitchen/shared/TimedCheckRecord.h"
#include "gameplay/level/sprites/WaffleKitchenManagerSprites.h"

class WaffleKitchenManager
    : public streetkitchen::StreetKitchenBehaviour<WaffleKitchenManager, WaffleKitchenManagerSprites> {
  TRV_COMPONENT(WaffleKitchenManager, "WaffleKitchenManager")
 public:
  static constexpr int kStreet = 8;

  // --- The street's upgrade entries
  enum IngredientEntry {
    kWaffle = 0,
    kChocolateSyrup = 1,
    kBanana = 2,
    kStrawberry = 3,
    kBlackberry = 4,
    kStrawberrySyrup = 5,
    kMapleSyrup = 6,
    kIceCream = 7,
    kBlueberrySyrup = 8
  };
  enum ApplianceEntry {
    kHotChocolateDispensers = 0,
    kWaffleMakerEntry = 1,
    kPlateLook = 2,
    kPlatePlaces = 3,
    kDomePlates = 4
  };
  enum ProductEntry { kHotChocolateEntry = 0, kVanillaShakeEntry = 1, kChocolateShakeEntry = 2, kCupCakeEntry = 3 };

  // --- Ingredient ids (the layers' IngredientDetails)
  static constexpr int kWaffleId = 57;
  static constexpr int kChocolateSyrupId = 58;
  static constexpr int kBananaId = 59;
  static constexpr int kStrawberryId = 60;
  static constexpr int kBlackberryId = 61;
  static constexpr int kStrawberrySyrupId = 62;
  static constexpr int kMapleSyrupId = 63;
  static constexpr int kIceCreamId = 64;
  static constexpr int kBlueberrySyrupId = 65;
  static bool IsSyrup(int id) {
    return id == kChocolateSyrupId || id == kStrawberrySyrupId || id == kMapleSyrupId || id == kBlueberrySyrupId;
  }

  // --- Product ids
  enum : int { kRedVelvetHotChocolateId = 368, kVanillaShakeId = 369, kChocolateShakeId = 370, kCupCakeId = 371 };
  // The dishes the tutorial's serving steps ask for: a waffle with chocolate
  // syrup (level 1), a waffle with ice cream and strawberry syrup (level 15),
  // ice cream with blueberry syrup (level 25).
  enum : int { kLessonWaffleDish = 272, kLessonWaffleIceCreamDish = 360, kLessonIceCreamDish = 312 };
  // The dishes 272-367 come in groups of eight (no topping, banana,
  // strawberry, blackberry and their pairs, all three), one group per base
  // and syrup; every one is built on a plate.
  static bool IsPlatedDish(int id);
  // The plated dishes with a waffle (all but the ice cream alone).
  static bool IsWaffleDish(int id);

  // The tip of a customer who still had more than half of the patience left.
  static constexpr int kTip = 4;

  // The hand, the scene objects and the sizes under a dragged item every
  // street kitchen keeps are the street-kitchen behaviour's
  // (StreetKitchenBehaviour.h). deliveryItemOrignalScale holds the callouts'
  // rest sizes: 0 plated dishes, 1 red-velvet hot chocolate, 2 vanilla
  // milkshake, 3 chocolate milkshake, 4 cupcake; maxScaledSizeOfDeliveryItem
  // becomes 0.12 once a cupcake callout was met.

  // --- Delivery, customers and money
  // The tip a customer pays whose order a milkshake completed in time.
  int merchandiseTipAmount = 10;
  // pauseBtn: the street-kitchen behaviour's (scene data, not read)

  // --- Touch and selection state beyond the hand
  engine::Ref<engine::GameObject> previousSelectedObject;  // written by the release, not read
  // The first plate place that received an ingredient (the level-10 check
  // that the level is played on one plate).
  int previousPlateID = -1;
  // The dome plate a stored dish came from; read and cleared, never set.
  engine::Ref<engine::GameObject> storageIngridient;
  // A dome lid's local y shut (scene data) and raised under a slab dish.
  float storageContainerTopYPos = 0;
  float storageContainerTopYTargetPos = 1.0f;

  // --- Plates and the waffle slab (scene data; per-level lists by upgrade level 0 to 3)
  // The plate places in counter order, each with a PlateDetails and its own
  // sprite; child 0, "Item", is the dish (ProductManager, sprite) whose
  // children are its layers, each with an IngredientDetails. The first
  // capacity of appliance 3 are usable.
  // slab and slabLock: the street-kitchen behaviour's (per place, hidden on usable ones)
  std::vector<IngredientChunk> plateChunk;  // the plate stock, by the plate look's level
  // The work table: a ProductManager (the dish being dressed) and one child
  // per layer, each with an IngredientDetails.
  engine::Ref<engine::GameObject> WaffleSlab;
  std::vector<engine::Ref<engine::GameObject>> plateParticleObject;       // scene data, not read
  std::vector<engine::Ref<engine::GameObject>> pastaReadyParticleObject;  // scene data, not read
  engine::Ref<engine::SpriteRenderer> foodWarmerSpriteRendrer;            // scene data, not read
  std::vector<engine::Vector2> storageItemScale;                          // scene data, not read

  // --- Drinks and the cupcake
  // The milkshake glass of each level (ProductDetails), copied when taken.
  std::vector<engine::Ref<engine::GameObject>> vanilaMilkShake;
  std::vector<engine::Ref<engine::GameObject>> chocolateMilkShake;
  std::vector<IngredientChunk> vanilaMilkShakeChunk;
  std::vector<IngredientChunk> cholateMilkShakeChunk;
  // The cupcake refill button, shown when the cupcakes run out.
  // refillSpecialItem: the street-kitchen behaviour's

  // --- Fruit toppings: the topping of each level ("StrawBerry_", "Banana_",
  // "Blackberry_" and the level digit), copied when taken, and the pieces
  // shown for each level
  std::vector<engine::Ref<engine::GameObject>> strawberry;
  std::vector<engine::Ref<engine::GameObject>> banana;
  std::vector<engine::Ref<engine::GameObject>> blackberry;
  std::vector<IngredientChunk> strawberryChunk;
  std::vector<IngredientChunk> bananaChunk;
  std::vector<IngredientChunk> blackberryChunk;

  // --- Ice cream
  std::vector<engine::Ref<engine::GameObject>> icecream;  // scene data, not read
  std::vector<IngredientChunk> icecreamChunk;
  std::vector<engine::SpritePtr> icecreamPickerSprite;  // neither filled nor read
  static inline const std::array<const char*, 4> icecreamPickerSpriteName{"IcecreamPicker_0", "IcecreamPicker_1",
                                                                          "IcecreamPicker_2", "IcecreamPicker_3"};
  std::vector<engine::Ref<engine::GameObject>> icecreamPickerOn_icecream;  // the scoop, by level

  // --- Syrups: the bottle of each level ("ChocolateSyrup_", "StrawberrySyrup_",
  // "MapleSyrup_", "BlueberrySyrup_" and the level digit), copied when taken;
  // the bottles shown for each level; the ladle standing on the bottle, by
  // level, hidden while that syrup is carried
  std::vector<engine::Ref<engine::GameObject>> chocolateSyrup;
  std::vector<engine::Ref<engine::GameObject>> strawberrySyrup;
  std::vector<engine::Ref<engine::GameObject>> mappleSyrup;
  std::vector<engine::Ref<engine::GameObject>> blueberrySyrup;
  std::vector<IngredientChunk> chocolateSyrupChunk;
  std::vector<IngredientChunk> strawberrySyrupChunk;
  std::vector<IngredientChunk> mappleSyrupChunk;
  std::vector<IngredientChunk> blueberrySyrupChunk;
  std::vector<engine::Ref<engine::GameObject>> chocolateSyrupPickerOn_Syrup;
  std::vector<engine::Ref<engine::GameObject>> strawberrySyrupPickerOn_Syrup;
  std::vector<engine::Ref<engine::GameObject>> mappleSyrupPickerOn_Syrup;
  std::vector<engine::Ref<engine::GameObject>> blueberrySyrupPickerOn_Syrup;

  // --- Dome-plate storage, one entry per place in each list
  std::vector<engine::Ref<engine::GameObject>> storageContainerBase;
  std::vector<engine::Ref<engine::GameObject>> storageContainerTop;  // the lids
  // The holders: a box collider and a StorageDetails; child 0 the stored dish
  // (ProductManager).
  std::vector<engine::Ref<engine::GameObject>> StorageItems;
  std::vector<engine::Ref<engine::GameObject>> StorageLock;
  // Display objects whose children are ingredient layers, dressed by level.
  std::vector<engine::Ref<engine::GameObject>> StorageCookedingridients;

  // --- Unlock state: copies of the saved flags (or, in super-chef levels,
  // set for the level only); cupCakeUnlocked is written, never read
  int strawberryUnlock = 0;
  int blackberryUnlock = 0;
  int vanilaMilkShakeUnlock = 0;
  int chocolateMilkShakeUnlock = 0;
  int cupCakeUnlocked = 0;
  int iceCreanUnlock = 0;
  int waffleStrawberrySyrupUnlock = 0;
  int waffleMapleSyrupUnlock = 0;
  int waffleBlueBerrySyrupUnlock = 0;
  int waffleDomePlateUnlocked = 0;

  // --- Class-wide state
  // The waffle maker's start permission: raised by the tap right before it
  // asks the maker to start; the maker clears it (contracts::WaffleKitchen).
  static inline bool startWafflemaker = false;
  // selectedSlab: the street-kitchen behaviour's (set, never read)
  static inline bool ingredientSetOnPlate = false;  // never read
  // 1 after an ingredient was put on the waffle slab, 0 after any other put.
  static inline int Index = 0;

  WaffleKitchenManager();

  // --- Life cycle and set-up (WaffleKitchenManager.cpp)
  TARVELLO_STREET_KITCHEN_HANDLERS()
  TARVELLO_STREET_KITCHEN_HAND_STEPS()
  TARVELLO_STREET_KITCHEN_SERVE_STEPS()
  TARVELLO_STREET_KITCHEN_LEVEL_STEPS()
  TARVELLO_STREET_KITCHEN_CALLOUT_STEPS()
  // ChangeItemSpriteAccordingToUpgradeLevel: stations and dishes in the pictures of their levels (also run by the
  // level's sprite binding once it filled the tables).
  void UpdateWaffleSlabAccordingtoUpgrade();
  void UpdateStorageItemAccordingtoUpgrade();
  // The held item's one-time sizing on its first frame in the hand, and the
  // dome lids shut once nothing is held.
  void WaffleKitchenManagerUpdate();
  static constexpr auto kFrameHandler = &WaffleKitchenManager::WaffleKitchenManagerUpdate;
  // EnableItem: after a serve or a tap: the held source item back on show and the taking ended.
  // The ladle or scoop of ingredient `id` back on show.
  void RestIngridientChunkAfterUsed(int id);
  // StartPreparingMainBeverage, the dust bin's collider switches and
  // DelayCoinCollect are every street kitchen's (StreetKitchenBehaviour.h).

  // --- Timed mission windows, each run by name some seconds after it opened: the
  // street record\'s "timedChecks" (the method is made from its row, unless the
  // kitchen writes it below)
  static const streetkitchen::TimedCheckRecord& TimedChecks();

  // --- Touch down (WaffleKitchenTouchDown.cpp)
  // `item` is the "Item" child of a plate place.
  void SelectItemFromSlab(engine::Transform* item);
  // `item` is the waffle slab or a stored dish.
  void SelectItemFromWaffleSlab(engine::Transform* item);
  // The syrup's look over the ice cream on a dish that holds ice cream.
  void ReorderSyrypOnStack(engine::Transform* item);
  // The slab's listed layers on show again after its dish flew back.
  void RearrangeWaffleStack();
  // The slab emptied after its dish was placed.
  void ResettItemsSlab();

  // --- Drag, release and putting on a target (WaffleKitchenTouch.cpp)
  void PutSelectedToTarget(engine::Transform* target);
  // DestroySelected (the carried copy destroyed, the plate places at rest): the street-kitchen behaviour's
  void DestroySelectedForWaffleSlabIngriedient();
  void CheckAllDoomplateFilld();

  // --- The flight home and the landing (WaffleKitchenFlyBack.cpp)
  engine::Routine TraverseBack();
  void PutSelectedToTarget1(engine::Transform* target);
  void ResetPlate();

  // --- Serve (WaffleKitchenServe.cpp)
  // CheckProduct: serves `item` (the held source, not its copy) to the callout of
  // `customer` it matches; sets `matched` when it served (never clears it).
  // CheckProductDelivery: enlarges the callout of `customer` that `item` (the dragged copy) would
  // serve; the record tells which, to shrink it again.
  // CheckProductDelivery: the same for the shared drag frame, which hands over the objects.
  // The collect-all-coins lesson starts when exactly two coin stacks lie on
  // the counter (three on most streets).
  static constexpr int kCoinsForLesson = 2;

  // --- The dust bin (WaffleKitchenDustBin.cpp)
  // HandleDustBin: declared by TARVELLO_STREET_KITCHEN_HAND_STEPS()

 protected:
  TARVELLO_STREET_KITCHEN_STEPS()

 private:
  // Each file of the kitchen keeps its own private helpers in its section
  // below; keep them in the file's own section.
  // [WaffleKitchenManager.cpp]
  // services_ (the street-kitchen behaviour's) holds contracts::StreetKitchen,
  // contracts::WaffleKitchen and the result screen's item unlock, answered by
  // this kitchen while it is the live one.
  // [WaffleKitchenServe.cpp]
  enum class ServedKind { Dish, HotChocolate, Milkshake };
  void ServeDish(engine::Transform* customer, engine::Transform* item, engine::Transform* callout);
  void ServeHotChocolate(engine::Transform* customer, engine::Transform* item, engine::Transform* callout);
  void ServeMilkshake(engine::Transform* customer, engine::Transform* item, engine::Transform* callout);
  void ServeCupCake(engine::Transform* customer, engine::Transform* item);
  // The order just became complete: tip, counters and the walk out (or the
  // cupcake asked for).
  void CompleteCustomer(engine::Transform* customer, int customerDetailsId, ServedKind kind);
  // [WaffleKitchenDustBin.cpp]
  // [WaffleKitchenTouchDown.cpp]
  // [WaffleKitchenTouch.cpp]
  // [WaffleKitchenFlyBack.cpp]
};
