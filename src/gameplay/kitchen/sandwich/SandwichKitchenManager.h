#pragma once
// The sandwich street's kitchen: sandwiches stacked from bread and up to six
// toppings (cheese, avocado, tomato, lettuce, ham, onion) on the plates,
// toasted on the grill slots and served with cola from the dispensers, soup
// from the soup pot and cookies from the special-item tray. One behaviour per
// street scene, a single live instance, a per-frame hook, item unlocking by
// level, the stations set up for the bought upgrade levels, the empty-grill
// watch, the three touch handlers the router calls, the serve and the reset.
//
// Super-chef mode: every upgrade level reads as 3 (the few readings that keep
// the bought level say so where they are made), the cookie tray is hidden and
// every serve bills 0 coins and 0 experience while tips and counters run.
//
// The hand: `selectedObject` is what follows the finger: a copy of a
// plate's or the grill's sandwich ("Item(Clone)"), of a topping tray, of a
// cola cup ("Main Beverage"), of a soup bowl ("Appetizer") or of a cookie
// ("SpecialItem2"), whose source `itemSelected` stays in place, hidden or
// with its sprite off, until the copy is served, thrown, put down or has
// flown home. A touch on the bread puts a slice straight on the first free
// plate; no copy is made.
//
// The kitchen is its street's sprite holder too: the level's sprite binding
// fills the pictures of SandwichKitchenManagerSprites on it, and the grill,
// the plate composer and the callouts read them there. The hand, the dust
// bin and the customers' and callouts' sizes are the fields every street
// kitchen keeps (streetkitchen::StreetKitchenBehaviour).
//
// The implementation is split by concern, one file each:
//   SandwichKitchenManager.cpp    life cycle, unlocking, station set-up, the
//                                 per-frame pick-up sizing, the empty-grill
//                                 watch, drinks, particles, coin lesson,
//                                 timed checks, the table-top check, the
//                                 reset, links
//   SandwichKitchenServe.cpp      serving a customer, callout and plate sizes
//   SandwichKitchenTouchDown.cpp  touch down, taking from plate and grill
//   SandwichKitchenDrag.cpp       the drag
//   SandwichKitchenRelease.cpp    the release, putting an ingredient on a plate
//   SandwichKitchenFlyBack.cpp    the flight home and its landing
//   SandwichKitchenDustBin.cpp    the dust bin
//
// Main thread only.

#include <array>
#include <map>
#include <string>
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
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/KitchenRecords.h"
#include "gameplay/kitchen/shared/StreetKitchenBehaviour.h"
#include "gameplay/kitchen/shared/TimedCheckRecord.h"
#include "gameplay/level/sprites/SandwichKitchenManagerSprites.h"

class MoveCustomer;

// The layer anchors of a sandwich, filled in the scene; only layer1[0]
// (where the bread goes on a plate) is read.
struct ItemPosition {
  std::vector<engine::Ref<engine::Transform>> layer1;
  std::vector<engine::Ref<engine::Transform>> layer2;
  std::vector<engine::Ref<engine::Transform>> layer3;
  std::vector<engine::Ref<engine::Transform>> layer4;
  std::vector<engine::Ref<engine::Transform>> layer5;
  std::vector<engine::Ref<engine::Transform>> layer6;
  std::vector<engine::Ref<engine::Transform>> layer7;
};

class SandwichKitchenManager
    : public streetkitchen::StreetKitchenBehaviour<SandwichKitchenManager, SandwichKitchenManagerSprites> {
  TRV_COMPONENT(SandwichKitchenManager, "SandwichKitchenManager")
 public:
  static constexpr int kStreet = 4;

  // --- The street's upgrade entries
  enum IngredientEntry { kBread = 0, kCheese = 1, kAvocado = 2, kTomato = 3, kLettuce = 4, kHam = 5, kOnion = 6 };
  enum ApplianceEntry { kColaDispensers = 0, kGrill = 1, kPlates = 2, kSoupBowls = 3 };
  enum ProductEntry { kColaEntry = 0, kSoupEntry = 1, kCookiesEntry = 2 };
  // --- Product and ingredient ids
  static constexpr int kFirstSandwich = 133;
  static constexpr int kLastSandwich = 185;
  static constexpr int kColaId = 186;
  static constexpr int kSoupId = 187;
  static constexpr int kCookiesId = 188;
  static constexpr int kBreadId = 28;
  static constexpr int kCheeseId = 29;
  static constexpr int kAvocadoId = 30;
  static constexpr int kTomatoId = 31;
  static constexpr int kLettuceId = 32;
  static constexpr int kHamId = 33;
  static constexpr int kOnionId = 34;
  static constexpr int kDownBreadId = -1;
  // The tip of a customer who still had more than half of the patience left.
  static constexpr int kTip = 4;

  // Set to -1 at set-up and by the reset; no operation of this street reads it.
  // selectedSlab: the street-kitchen behaviour's

  // --- Plates and the sandwich layout (scene data)
  // The plates in order, each with a PlateDetails and an "Item" child (the
  // sandwich's ProductManager and its layers); the first `capacity` of the
  // plates entry are usable.
  // slab and slabLock: the street-kitchen behaviour's (per plate)
  // platesOrignalScale: the street-kitchen behaviour's (plates 0 to 2)
  float platesOrignalScale1 = 0.9f;  // plates 3 and later
  // Per layer slot (child k of "Item", 7 the lowest): horizontal offset and height.
  std::vector<float> sandwich_Item_OffsetForX;
  std::vector<float> sandwich_Item_OffsetForY;
  float sandwich_Item_CountOffSet = 0;
  ItemPosition itemPosition;
  // A copy of it goes under a sandwich taken from the grill.
  engine::Ref<engine::GameObject> basePlateObj;

  // --- The sandwich grill (scene data)
  // The grill slots, each with a FryingPanDetails and an "Item" child; the
  // first `capacity` of the grill entry are shown.
  std::vector<engine::Ref<engine::Transform>> fryingPan;
  std::vector<engine::Ref<engine::GameObject>> fryingPanLock;  // per grill slot
  engine::Ref<engine::GameObject> fryingPanParentObj;          // the grill body
  // One-second checks in a row that found every grill slot empty.
  int counterForEmptyGrill = 0;
  // The untinted layer colour the grill gives every layer it shows.
  engine::Color normalColor = engine::Color::white();
  engine::Color burntColorBread = engine::Color::white();
  engine::Color burntColorCheese = engine::Color::white();
  engine::Color burntColorAvocado = engine::Color::white();
  engine::Color burntColorTomato = engine::Color::white();
  engine::Color burntColorLettuce = engine::Color::white();
  engine::Color burntColorHam = engine::Color::white();
  engine::Color burntColorOnion = engine::Color::white();

  // --- The ingredient trays (scene data, indexed by the ingredient's level)
  std::vector<IngredientChunk> breadChunk;
  std::vector<IngredientChunk> cheeseChunk;
  std::vector<IngredientChunk> avocadoChunk;
  std::vector<IngredientChunk> tomatoChunk;
  std::vector<IngredientChunk> lettuceChunk;
  std::vector<IngredientChunk> hamChunk;
  std::vector<IngredientChunk> onionChunk;
  // The tray object of each level ("Ingredient_Cheese_" + level, ...): a
  // touch copies it as the held ingredient.
  std::vector<engine::Ref<engine::GameObject>> cheese;
  std::vector<engine::Ref<engine::GameObject>> avocado;
  std::vector<engine::Ref<engine::GameObject>> tomato;
  std::vector<engine::Ref<engine::GameObject>> lettuce;
  std::vector<engine::Ref<engine::GameObject>> ham;
  std::vector<engine::Ref<engine::GameObject>> onion;

  // --- Soup (scene data)
  engine::Ref<engine::GameObject> soupPot;                    // shown once soup is unlocked
  std::vector<engine::Ref<engine::GameObject>> appetizerRaw;  // the pot per soup level, "Appetizer_Raw"
  // The soup bowls: child 0 the lock marker, child 1 the soup's picture.
  std::vector<engine::Ref<engine::GameObject>> appetizerPlates;

  // --- Cookies (scene data)
  engine::Ref<engine::BoxCollider> cookiesTray;  // the tray's touch area
  // refillSpecialItem: the street-kitchen behaviour's (the tray's refill button)

  // --- Orders and delivery (deliveryItemOrignalScale, scaleOnDrag, the
  // customers' sizes are every kitchen's; here 0 sandwich, 1 cola cup,
  // 2 soup, 3 cookies)
  // The cola callout's rest scale once the cola is at its top level.
  float deleiverItemOrginalScaleBottol = 1.0f;
  // How far a soup, cola or cookie callout may grow above its rest scale.
  // maxScaledSizeOfDeliveryItem: the street-kitchen behaviour's
  std::map<std::string, int> productIDsDictionary;

  // --- Touch state (the hand and the gesture's flags are every kitchen's)
  // itemPos and playPlatePutDownSound: the street-kitchen behaviour's

  // --- Level, HUD and coins
  // coinIndex and coinPickStartTime: the street-kitchen behaviour's
  // pauseBtn: the street-kitchen behaviour's
  std::vector<engine::Ref<engine::GameObject>> plateParticleObject;
  std::vector<engine::Ref<engine::ParticleSystem>> pastaReadyParticleObject;

  SandwichKitchenManager();

  // --- Life cycle and set-up (SandwichKitchenManager.cpp)
  TARVELLO_STREET_KITCHEN_HANDLERS()
  TARVELLO_STREET_KITCHEN_HAND_STEPS()
  TARVELLO_STREET_KITCHEN_SERVE_STEPS()
  TARVELLO_STREET_KITCHEN_LEVEL_STEPS()
  TARVELLO_STREET_KITCHEN_PLATE_STEPS()
  void SandwichKitchenManagerUpdate();
  static constexpr auto kFrameHandler = &SandwichKitchenManager::SandwichKitchenManagerUpdate;
  // Every shown dispenser starts filling, and the empty-grill watch starts.
  void StartPreparingMainBeverage();
  // Once a second until the grill stood empty for the mission's seconds in a row.
  engine::Routine CheckEmptyGrill();
  void CheckItemGrill();
  // Every plate holds a sandwich and no two the same one.
  bool CheckTableTopForDifferentDishes();
  // Timed mission windows, each run by name some seconds after it opened: the
  // street record\'s "timedChecks" (the method is made from its row, unless the
  // kitchen writes it below)
  static const streetkitchen::TimedCheckRecord& TimedChecks();

  // --- Touch down (SandwichKitchenTouchDown.cpp)
  // `item` is the "Item" child of a plate, or a sandwich on a grill slot.
  void SelectItemFromSlab(engine::Transform* item);
  void SelectItemFromGrill(engine::Transform* item);
  // The drawing order of a sandwich copy's layers, by their names.
  void ChangeSortingOrder();

  // --- Drag and release (SandwichKitchenDrag.cpp, SandwichKitchenRelease.cpp)
  // PutSelectedToTarget: offers the held ingredient to `plate`.
  // resetSelected: the held copy sent home.
  void DestroySelected();

  // --- The flight home and its landing (SandwichKitchenFlyBack.cpp)
  // TraverseBack (the flight home): the street-kitchen behaviour's
  // EnableItem: the source item given back.
  // The flight home while the result screen is up.
  engine::Routine ResetTraverseBack();
  void ResetItemBack();

  // --- The dust bin (SandwichKitchenDustBin.cpp)
  // HandleDustBin: declared by TARVELLO_STREET_KITCHEN_HAND_STEPS()

  // --- Serve (SandwichKitchenServe.cpp)
  // CheckProduct: serves `item` (the held source, not its copy) to every callout of
  // `customer` it matches; sets `matched` when it served (a refused cookie
  // included).
  // Enlarges the callouts of `customer` that the dragged copy `item` would serve.
  ScaledDeliveryItems CheckProductDelivery(engine::GameObject* customer, engine::GameObject* item);
  void ResetPlateScale();

  // The layout the grill and the plate composer read (contracts::SandwichKitchen).
  engine::Transform* ItemPositionLayer1(int index) const;

 protected:
  TARVELLO_STREET_KITCHEN_STEPS()
  void OnLevelSetUpStarting() override;
  void OnStarted() override;

 private:
  // Each file of the kitchen keeps its own private helpers in its section
  // below; keep them in the file's own section.
  // [SandwichKitchenManager.cpp]
  // services_ (the street-kitchen behaviour's) holds contracts::StreetKitchen,
  // contracts::SandwichKitchen and the result screen's item unlock, answered by
  // this kitchen while it is the live one.
  engine::Coroutine emptyGrillWatch_;
  // [SandwichKitchenServe.cpp]
  // [SandwichKitchenTouchDown.cpp]
  // [SandwichKitchenDrag.cpp]
  // [SandwichKitchenRelease.cpp]
  // [SandwichKitchenFlyBack.cpp]
  // [SandwichKitchenDustBin.cpp]
};
