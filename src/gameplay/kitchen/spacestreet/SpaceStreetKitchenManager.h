#pragma once
// The space street's kitchen: star steak, grilled space crab and astro
// burrito grilled on the shared pan row (or by the auto-cooker), topped with
// rance sauce, space salad and white rice with chopsticks on the counter
// plates, space kabab from the stew pot, neutron zing from the dispensers and
// tessaract churros from the special-item tray. One behaviour per street
// scene, a single live instance, two per-frame routines (the pick-up sizing
// on the screen host's frame event, and the kitchen's own Update that runs
// the ten-second star-steak window), item unlocking by level, the stations
// set up for the bought upgrade levels, the three touch handlers the router
// calls, the serve, the dust bin and the reset.
//
// Super-chef levels (Global::isSuperChefGameMode) play every station at
// level 3, hide the churros tray and bill nothing; discards are charged at
// the levels bought.
//
// The hand: `selectedObject` is a copy that follows the finger (a plate's
// "Item", a topping, a neutron-zing glass, a kabab portion, a churros piece)
// except for a grilled or burnt dish, carried itself and put back at
// `itemPos`.
//
// The sprite fields and their name tables are the street's sprite holder
// (SpaceStreetKitchenManagerSprites): the kitchen is both.
//
// The implementation is split by concern, one file each:
//   SpaceStreetKitchenManager.cpp    life cycle, unlocking, station set-up,
//                                    pictures by level, the per-frame sizing
//                                    and star-steak window, the links
//   SpaceStreetKitchenServe.cpp      serving a customer, the callout sizes,
//                                    the four timed windows, steam, the
//                                    leftover check, the reset
//   SpaceStreetKitchenDustBin.cpp    the dust bin
//   SpaceStreetKitchenTouchDown.cpp  touch down, picking a dish from a plate
//   SpaceStreetKitchenTouch.cpp      drag, release, the plate checks
//   SpaceStreetKitchenFlyBack.cpp    the flight home and its landing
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
#include "gameplay/kitchen/helpers/KitchenHelpers.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/KitchenRecords.h"
#include "gameplay/kitchen/shared/StreetKitchenBehaviour.h"
#include "gameplay/kitchen/shared/TimedCheckRecord.h"
#include "gameplay/level/sprites/SpaceStreetKitchenManagerSprites.h"

class SpaceStreetKitchenManager
    : public streetkitchen::StreetKitchenBehaviour<SpaceStreetKitchenManager, SpaceStreetKitchenManagerSprites> {
  TRV_COMPONENT(SpaceStreetKitchenManager, "SpaceStreetKitchenManager")
 public:
  static constexpr int kStreet = 14;

  // --- The street's upgrade entries
  enum ApplianceEntry {
    kPlateSlotsEntry = 0,       // capacity: plate slots in use
    kStarSteakPanEntry = 1,     // capacity: pans 0 to capacity - 1
    kNeutronZingEntry = 2,      // capacity: dispensers
    kSpacePlateEntry = 3,       // level: the plate stack; capacity: a new plate's price
    kFoodWarmerEntry = 4,       // capacity: warmer places
    kSpaceCrabPanEntry = 5,     // capacity counted from pan 0: pans 4 to capacity - 1
    kAstroBurritoPanEntry = 6,  // pans 8 to capacity - 1
    kKababPlatesEntry = 7       // capacity: usable kabab plates
  };
  enum IngredientEntry {
    kStarSteakEntry = 0,
    kGrilledSpaceCrabEntry = 1,
    kAstroBurritoEntry = 2,
    kRanceSauceEntry = 3,
    kSpaceSaladEntry = 4,
    kWhiteRiceEntry = 5
  };
  enum ProductEntry { kNeutronZingProductEntry = 0, kSpaceKababProductEntry = 1, kChurrosProductEntry = 2 };

  // --- Ingredient ids (IngredientDetails.ID; the entry is id - 108)
  enum : int { kStarSteakId = 108, kGrilledSpaceCrabId, kAstroBurritoId, kRanceSauceId, kSpaceSaladId, kWhiteRiceId };

  // --- Product ids
  static constexpr int kSpaceKababId = 648;
  static constexpr int kNeutronZingId = 649;
  static constexpr int kFirstStarSteakDish = 650;  // Space_Ss ... Space_SsRsSalWr 657
  static constexpr int kFirstSpaceCrabDish = 658;  // Space_Gsc ... 665
  static constexpr int kFirstBurritoDish = 666;    // Space_Ab ... 673
  static constexpr int kLastMainDish = 673;
  static constexpr int kTessaractChurrosId = 674;
  static bool IsMainDish(int id) { return id >= kFirstStarSteakDish && id <= kLastMainDish; }
  static bool IsStarSteakDish(int id) { return id >= kFirstStarSteakDish && id < kFirstSpaceCrabDish; }
  static bool IsAstroBurritoDish(int id) { return id >= kFirstBurritoDish && id <= kLastMainDish; }

  // The tip of a customer completed with more than half of the patience left.
  static constexpr int kTip = 4;
  // The ten-second star-steak window's length, and the count that runs its check.
  static constexpr float kStarSteakWindowSeconds = 10.0f;
  static constexpr int kStarSteakWindowTarget = 4;

  // The plate slot picked last; set back to -1 by the reset, read by nothing.
  // selectedSlab: the street-kitchen behaviour's

  // The saved text "itemIDSpaceStreet": the product ids of the dishes ever
  // composed on this street's plates, each followed by "|".
  static std::string itemIDSpaceStreet();
  static void set_itemIDSpaceStreet(const std::string& value);

  // The hand, the scene objects and the sizes under a dragged item every
  // street kitchen keeps are the street-kitchen behaviour's
  // (StreetKitchenBehaviour.h). deliveryItemOrignalScale holds the callouts'
  // rest sizes: 0 the main dishes 650 to 673, 1 neutron zing, 2 space kabab,
  // 3 tessaract churros. The plate slots rest at 0.9 here.

  // --- Plates (PlateDetails; child 0 "Item" with the plate's ProductManager)
  // slab and slabLock: the street-kitchen behaviour's
  std::vector<IngredientChunk1> spacePlateChunk;  // the plate stack, by plate level

  // --- Station dressing, by ingredient level
  std::vector<IngredientChunk1> starSteakChunk;
  std::vector<IngredientChunk1> GrilledSpaceCrabChunk;
  std::vector<IngredientChunk1> astroBurritoChunk;
  std::vector<IngredientChunk1> ranceSauceChunk;
  std::vector<IngredientChunk1> spaceSaladChunk;
  std::vector<IngredientChunk1> whiteRiceChunk;

  // --- Grill: 0 to 3 star steak, 4 to 7 grilled space crab, 8 to 11 astro
  // burrito (FryingPanDetails; child 0 the food on it)
  std::vector<engine::Ref<engine::Transform>> fryingPan;
  engine::Ref<engine::Transform> fryingPanParentObj;
  std::vector<engine::Ref<engine::GameObject>> ingredientCookable;  // hidden with the auto-cooker on
  engine::Ref<engine::GameObject> autoCooker;

  // --- Toppings: the sources, one per level ("RanceSauce_" + level, ...)
  std::vector<engine::Ref<engine::GameObject>> ranceSauce;
  std::vector<engine::Ref<engine::GameObject>> spaceSalad;
  std::vector<engine::Ref<engine::GameObject>> whiteRiceWithChopstick;

  // --- Space kabab: the stew pot, the raw kabab by product level, the
  // serving plates (child 0 the lock cover, child 1 the portion)
  engine::Ref<engine::GameObject> stewPot;
  std::vector<engine::Ref<engine::GameObject>> appetizerRaw;
  std::vector<engine::Ref<engine::GameObject>> appetizerPlates;

  // --- Tessaract churros: the tray's collider and its refill button
  engine::Ref<engine::BoxCollider> tessaractChurrosTray;
  // refillSpecialItem: the street-kitchen behaviour's

  // --- Food warmer: the places and the body's renderer
  std::vector<engine::Ref<engine::Transform>> storage;
  engine::Ref<engine::SpriteRenderer> foodWarmerSpriteRendrer;

  // --- Missions: seconds since the ten-second star-steak window reached 2,
  // and the objects checked for food left at the level's end
  float _NoOfStarStreakTime = 0;
  std::vector<engine::Ref<engine::GameObject>> cornForCheckMission;

  SpaceStreetKitchenManager();

  TARVELLO_STREET_KITCHEN_KEPT_LEVELS(SpaceStreetKitchenManager)

  // --- Life cycle and set-up (SpaceStreetKitchenManager.cpp)
  TARVELLO_STREET_KITCHEN_ALL_STEPS()
  // The pick-up sizing, once per pick-up (the screen host's frame event).
  void SpaceStreetKitchenManagerUpdate();
  static constexpr auto kFrameHandler = &SpaceStreetKitchenManager::SpaceStreetKitchenManagerUpdate;
  // The kitchen's own frame: the ten-second star-steak window.
  void Update() override;

  // --- Touch down (SpaceStreetKitchenTouchDown.cpp)
  void SelectItemFromSlab(engine::Transform* itemSelected);

  // --- Drag and release (SpaceStreetKitchenTouch.cpp)
  // CheckProductDelivery: enlarges the callouts of `customer` that `item` (the dragged selection)
  // would serve; the record names the last one grown.
  // DestroySelected (the carried copy destroyed, the plate places at rest): the street-kitchen behaviour's
  // The plate checks of the missions.
  bool CheckForMainDishMade();
  void CheckForMainDishSpaceStreet();
  bool CheckTableTopForDifferentDishes();
  bool CheckForAllPastaOnPlates();

  // --- The flight home and its landing (SpaceStreetKitchenFlyBack.cpp)
  // TraverseBack (the flight home): the street-kitchen behaviour's

  // --- Serve (SpaceStreetKitchenServe.cpp)
  // CheckProduct: serves `item` (the held source, not its copy) to the callouts of
  // `customer` it matches; sets `matched` when it served.
  // The timed mission windows: three run by name some seconds after they
  // opened, the ten-second one run by the serve that reaches its target.
  // Its timed serve checks: the street record's "timedChecks" (a judged
  // check's method is made from its row).
  static const streetkitchen::TimedCheckRecord& TimedChecks();
  void CheckNoOfStartSteakServedIn10Seconds();
  // Whether food is left on the plates, the checked objects or the pans.
  bool CheckForDishRemainAtLevelEnd();
  // The collect-all-coins lesson of this street starts at three coin stacks
  // (the behaviour's CheckAllCoinsCollected and DelayCoinCollect).

  // --- The dust bin (SpaceStreetKitchenDustBin.cpp); the collider switches
  // are the behaviour's
  // HandleDustBin: declared by TARVELLO_STREET_KITCHEN_HAND_STEPS()

 protected:
  TARVELLO_STREET_KITCHEN_STEPS()
  void OnDisabled() override;

 private:
  // Each file of the kitchen keeps its own private helpers in its section
  // below; keep them in the file's own section.
  // [SpaceStreetKitchenManager.cpp]
  // services_ (the street-kitchen behaviour's) holds contracts::StreetKitchen
  // and the result screen's item unlock, answered by this kitchen while it is
  // the live one.
  void ShowFoodWarmer();
  // [SpaceStreetKitchenServe.cpp]
  void ServeMainDish(engine::Transform* customer, engine::Transform* item, engine::Transform* callout, int id);
  void ServeSideOrDrink(engine::Transform* customer, engine::Transform* item, engine::Transform* callout, int id);
  void ServeChurros(engine::Transform* customer, engine::Transform* item);
  // The order just became complete: tip, counters and the walk out (or the
  // churros asked for). `price` is what a main dish that completed it earned.
  void CompleteCustomer(engine::Transform* customer, int customerDetailsId, bool mainDish, int price);
  // The ten-second window, counted on the kitchen's frame, closed when the
  // kitchen is disabled or reset: its counter and clock back to 0.
  void CloseFrameWindow();
  // [SpaceStreetKitchenDustBin.cpp]
  // [SpaceStreetKitchenTouchDown.cpp]
  // [SpaceStreetKitchenTouch.cpp]
  // [SpaceStreetKitchenFlyBack.cpp]
};
