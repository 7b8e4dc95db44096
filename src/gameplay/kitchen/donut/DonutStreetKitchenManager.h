#pragma once
// The donut street's kitchen: donut batter cooked in the donut maker's pans
// (after the cutter shaped it), put on plates and topped with sprinkles,
// hot chocolate (mugs from the hot-chocolate dispenser), marshmallow and
// macarons; cooked donuts may wait in the donut fridge. Donut holes come
// from the donut-hole fryer, the strawberry smoothie from the main-drink
// dispensers and cheesecake bars from the special-item tray. One behaviour
// per street scene, a single live instance, a per-frame hook, item
// unlocking by level, the stations set up for the bought upgrade levels,
// the three touch handlers the router calls, the serve, the dust bin and
// the reset.
//
// Super-chef levels (Global::isSuperChefGameMode) play the appliances and
// their pictures at level 3, offer the items reached at
// Global::referenceLevelForSuperChef without saving any unlock, never offer
// the cheesecake bars (their tray hidden) and bill nothing (tips are still
// paid); the raw batter in the cutters and the discard charges keep the
// levels bought.
//
// The hand: `selectedObject` is what follows the finger: a cooked or burnt
// donut itself ("DonutBatter", "DonutBatter_Burnt"), which goes back to
// `itemPos`, or a copy of a topping scoop ("SprinklePicker_",
// "MarshmallowPicker_", "MacaronsPicker_" + level), a hot chocolate mug
// ("HotChocolateMugs_" + digit), a smoothie ("Main Beverage"), the donut
// holes ("DonutHolesCooked"), a cheesecake bar ("SpecialItem2") or a plated
// dish ("Item(Clone)"), whose source (if any) is `itemSelected`.
//
// The sprite fields and their name tables are the street's sprite holder
// (DonutStreetKitchenManagerSprites): the kitchen is both. The pans'
// cooking is FryingPanDetails', the donut holes DonutHoleFryer's, the mugs
// HotChocolateDispenser's.
//
// The implementation is split by concern, one file each:
//   DonutStreetKitchenManager.cpp  life cycle, unlocking, station set-up,
//                                  pictures by level, the per-frame step,
//                                  particles, the lessons ended by a tap,
//                                  the reset, the links
//   DonutKitchenServe.cpp          serving a customer, tips, the callout
//                                  sizes, the timed window
//   DonutKitchenTouchDown.cpp      touch down: stations, coins, taking items
//   DonutKitchenTouch.cpp          drag, release, placing, the fridge
//   DonutKitchenFlyBack.cpp        the flight home and its landing
//   DonutKitchenDustBin.cpp        the dust bin
//
// Main thread only.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "contracts/TutorialSteps.h"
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
#include "gameplay/appliances/items/ItemRecords.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/KitchenRecords.h"
#include "gameplay/kitchen/shared/OrderServe.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/StreetKitchenBehaviour.h"
#include "gameplay/kitchen/shared/StreetLevels.h"
#include "gameplay/kitchen/shared/TimedCheckRecord.h"
#include "gameplay/level/sprites/DonutStreetKitchenManagerSprites.h"

class DonutStreetKitchenManager
    : public streetkitchen::StreetKitchenBehaviour<DonutStreetKitchenManager, DonutStreetKitchenManagerSprites> {
  TRV_COMPONENT(DonutStreetKitchenManager, "DonutStreetKitchenManager")
 public:
  static constexpr int kStreet = 20;

  // --- The street's upgrade entries
  enum IngredientEntry {
    kSprinklesEntry = 0,
    kDonutBatterEntry = 1,
    kHotChocolateEntry = 2,
    kMarshmallowEntry = 3,
    kMacaronEntry = 4
  };
  enum ApplianceEntry {
    kSmoothieDispenserEntry = 0,  // capacity: dispensers in use
    kPlatesEntry = 1,             // level: plate chunk
    kTabletopEntry = 2,           // capacity: plate places in use
    kDonutMakerEntry = 3,         // capacity: pans in use
    kDonutCutterEntry = 4,        // capacity: cutters in use
    kHotChocolateDispenserEntry = 5,
    kDonutFridgeEntry = 6,  // capacity: fridge places in use
    kDonutHoleFryerEntry = 7
  };
  enum ProductEntry { kStrawberrySmoothieEntry = 0, kDonutHolesEntry = 1, kCheesecakeBarsEntry = 2 };

  // --- Ingredient ids (IngredientDetails.ID)
  static constexpr int kEmptyId = -1;
  static constexpr int kSprinklesId = 160;
  static constexpr int kDonutBatterId = 161;  // the cooked donut
  enum : int { kHotChocolateId = 162, kMarshmallowId = 163, kMacaronId = 164 };

  // --- Product ids: the donut plates 973 to 988, the donut holes, the
  // smoothie and the cheesecake bars
  static constexpr int kFirstPlateId = 973;
  static constexpr int kSprinklesPlateId = 974;  // the plate of the first level's lesson
  enum : int { kLastPlateId = 988, kDonutHolesId = 989, kSmoothieId = 990, kCheesecakeBarsId = 991 };
  static bool IsPlate(int id) { return id >= kFirstPlateId && id <= kLastPlateId; }
  // The plates with hot chocolate on them.
  static bool HasHotChocolate(int id) {
    return id == 975 || id == 978 || id == 981 || id == 982 || id == 984 || id == 985 || id == 987 || id == 988;
  }

  // --- Object names the touch handlers test
  static constexpr const char* DONUT_BATTER = "DonutBatter";
  static constexpr const char* DONUT_BATTER_BURNT = "DonutBatter_Burnt";
  static constexpr const char* DONUT_HOLES_COOKED = "DonutHolesCooked";
  static constexpr const char* DONUT_SPRINKLES = "SprinklePicker";
  static constexpr const char* DONUT_MARSHMALLOW = "MarshmallowPicker";
  static constexpr const char* DONUT_MACARON = "MacaronsPicker";
  static constexpr const char* DONUT_SHAPER = "DonutsShaperDough";

  // --- Class-wide values
  // -1 at set-up and after ResetProgress; nothing reads it.
  // selectedSlab: the street-kitchen behaviour's
  // The shadow pictures' names (the pictures themselves come with the scene;
  // nothing reads these).
  static inline const std::string donutHolesShadowName = "Empty_Plate";
  static inline const std::string cheesecakeBarsShadowName = "Tart_Shadow";
  static inline const std::string strawberrySmoothieShadowName = "GlassShadow";
  static inline const std::string strawberrySmoothieShadowNameCallout = "CallOutGlassShadow";
  static inline const std::string donutBatterOnPlateShadowName = "CODOnPlate_Shadow";

  // The hand, the scene objects and the sizes under a dragged item every
  // street kitchen keeps are the street-kitchen behaviour's
  // (StreetKitchenBehaviour.h); the plates rest at platesOrignalScale 0.6 and
  // a matching callout grows by scaleOnDrag 1.07.
  // deliveryItemOrignalScale holds the callouts' rest sizes: 0 plates, 1
  // smoothie, 2 donut holes, 3 cheesecake bars.
  enum : int { kPlateCallout, kSmoothieCallout, kDonutHolesCallout, kCheesecakeBarsCallout };

  // --- Counter plates: the plate places (PlateDetails; child 0 "Item" with
  // the plate's ProductManager and the donut's layers), their lock covers and
  // the plate stack of each level
  // slab and slabLock: the street-kitchen behaviour's
  std::vector<IngredientChunk> plateChunk;

  // --- Donut maker: the pans (FryingPanDetails; child 0 the cooking donut),
  // their covers, their lids and their parent
  std::vector<engine::Ref<engine::Transform>> fryingPan;
  std::vector<engine::Ref<engine::GameObject>> fryingPanLock;
  std::vector<engine::Ref<engine::GameObject>> fryingPanOpenLid;
  std::vector<engine::Ref<engine::GameObject>> fryingPanCloseLid;
  engine::Ref<engine::GameObject> fryingPanParentObj;
  std::vector<engine::Ref<engine::GameObject>> ingredientCookable;
  engine::SpritePtr donutBatterOnPlateShadow;

  // --- Donut cutter: the cutters, their covers and the raw batter in each
  std::vector<engine::Ref<engine::GameObject>> donutCutterObj;
  std::vector<engine::Ref<engine::GameObject>> donutCutterLock;
  std::vector<engine::Ref<engine::GameObject>> donutCutterBatterRaw;

  // --- Batter and toppings, one chunk per level
  std::vector<IngredientChunk> donutBatterChunk;
  std::vector<IngredientChunk> sprinklesChunk;
  engine::Ref<engine::GameObject> sprinklesChunkShadow;
  std::vector<IngredientChunk> marshmallowChunk;
  engine::Ref<engine::GameObject> marshmallowChunkShadow;
  std::vector<IngredientChunk> macaronChunk;
  engine::Ref<engine::GameObject> macaronShadow;
  engine::Ref<engine::GameObject> macaronOnBowlSpoon;

  // --- Hot chocolate: the machine (with a box collider),
  // the mugs on the counter and the knob pictures
  engine::Ref<engine::GameObject> deepFryer;
  std::vector<engine::Ref<engine::GameObject>> hotChocolate;
  engine::SpritePtr nobOnBeverage;
  engine::SpritePtr nobOffBeverage;

  // --- Donut holes: the fryer's pan (child "DonutHolesFryer" with a box
  // collider)
  engine::Ref<engine::GameObject> donutHolesPan;
  engine::SpritePtr donutHolesShadow;

  // --- Cheesecake bars: the tray's touch area (its parent is the tray) and
  // the refill button shown when no bar is left
  engine::Ref<engine::BoxCollider> cheesecakeBarsTray;
  // refillSpecialItem: the street-kitchen behaviour's
  engine::SpritePtr cheesecakeBarsShadow;

  // --- Donut fridge: the fridge of each level, the places' touch areas,
  // their covers and their particles
  std::vector<DonutFridge> donutFridgeObjs;
  std::vector<engine::Ref<engine::BoxCollider>> storage;
  std::vector<engine::Ref<engine::GameObject>> storageLock;
  std::vector<engine::Ref<engine::GameObject>> storageParticle;

  // --- Strawberry smoothie (the dispensers are BeverageManager's)
  engine::SpritePtr strawberrySmoothieShadow;
  engine::SpritePtr strawberrySmoothieShadowCallout;

  // --- The kitchen's copy of the street's unlock flags for this level (0 or 1)
  int donutHolesUnlocked = 0;
  int cheesecakeBarsUnlocked = 0;
  int marshmallowUnlocked = 0;
  int macaronUnlocked = 0;
  int hotChocolateUnlocked = 0;
  int donutFridgeUnlocked = 0;

  // --- The tap-to-continue lesson steps, by the street level whose done flag
  // they set
  std::map<InGameBoardingIDs, int> onboardingIdsToDisableOnTap;

  // --- Touch state
  int prevSortingorder = 0;

  DonutStreetKitchenManager();

  TARVELLO_STREET_KITCHEN_KEPT_LEVELS(DonutStreetKitchenManager)

  // --- Life cycle and set-up (DonutStreetKitchenManager.cpp)
  TARVELLO_STREET_KITCHEN_ALL_STEPS()
  // The bought upgradeLevel of an appliance or ingredient of this street, kept
  // within 0 to 3 (no super-chef rule: callers apply it).
  static int GetApplianceUpgradeLevel(int id) { return BoughtApplianceLevel(id); }
  static int GetIngredientsUpgradeLevel(int id) { return BoughtIngredientLevel(id); }
  // ChangeItemSpriteAccordingToUpgradeLevel: every donut layer on every plate drawn at its ingredient's level.
  // A press ends a running tap-to-continue lesson step (levels 3, 6 and 9).
  void DisableCurrentOnBoarding();
  // Ends the current lesson step the kitchen ends (a tap-to-continue step, or
  // the hot chocolate step at its drag): the clocks run again, the level's
  // lesson is marked done and the bin opens.
  void EndLessonStep();
  // Called as a donut is plated: see the definition.
  void ShowHotChocolateStepOnPlatedDonut();
  // The done flag of the running tap-to-continue step's level stored.
  void SetFTUEAsCompleted();
  void DonutStreetKitchenManagerUpdate();
  static constexpr auto kFrameHandler = &DonutStreetKitchenManager::DonutStreetKitchenManagerUpdate;
  // DestroySelected (the carried copy destroyed, the plate places at rest): the street-kitchen behaviour's

  // The street-kitchen behaviour's value this street differs in: a flight
  // home lands within 0.05 of its return point. The collect-all-coins lesson
  // starts at three coin stacks, and the smoothie pours with its drop.
  static constexpr float kFlyHomeArrival = 0.05f;

  // --- Touch down and drag (DonutKitchenTouchDown.cpp)
  // Lifts a copy of a plate's dish `item` (its child 0 "Item") into the hand.
  void SelectItemFromSlab(engine::GameObject* item);
  // `obj` at (originalScale + 0.05) on x and y, z kept.
  static void IncreaseScale(engine::Transform* obj, float originalScale);

  // --- Release and placing (DonutKitchenTouch.cpp)
  // PutSelectedToTarget: declared by TARVELLO_STREET_KITCHEN_PLATE_STEPS()

  // --- The flight home and its landing (DonutKitchenFlyBack.cpp); the
  // flight itself is the street-kitchen behaviour's TraverseBack
  // PutSelectedToTarget1: declared by TARVELLO_STREET_KITCHEN_PLATE_STEPS()

  // --- Dust bin (DonutKitchenDustBin.cpp)
  // HandleDustBin: declared by TARVELLO_STREET_KITCHEN_HAND_STEPS()

  // --- Serve (DonutKitchenServe.cpp)
  // CheckProduct: serves `item` (the held source, not its copy) to the callouts of
  // `customer` it matches; sets `matched` when it served.
  // CheckProductDelivery: enlarges the callouts of `customer` that `item` (the dragged item) would
  // serve; the record names the last one grown.
  // The five-second mission window, run by name five seconds after it opened.
  // Its timed serve checks: the street record's "timedChecks" (a judged
  // check's method is made from its row).
  static const streetkitchen::TimedCheckRecord& TimedChecks();
  void CheckNoOfCustomerServedIn5Seconds();

 protected:
  TARVELLO_STREET_KITCHEN_STEPS()

 private:
  // Each file of the kitchen keeps its own private helpers in its section
  // below; keep them in the file's own section.
  // [DonutStreetKitchenManager.cpp]
  // services_ (the street-kitchen behaviour's) holds contracts::StreetKitchen
  // and the result screen's item unlock, answered by this kitchen while it is
  // the live one.
  // [DonutKitchenServe.cpp]
  // The order just became complete by `productId` (billed `price`): the
  // counters, the tip, the voice and the walk out (or the cheesecake bars
  // asked for).
  void CompleteCustomer(engine::Transform* customer, int customerDetailsId, int productId, int price);
  streetkitchen::ServeBooking Booking(engine::Transform* customer, int productId);
  void ServePlate(engine::Transform* customer, engine::Transform* item, engine::Transform* callout);
  void ServeDonutHoles(engine::Transform* customer, engine::Transform* item, engine::Transform* callout);
  void ServeSmoothie(engine::Transform* customer, engine::Transform* item, engine::Transform* callout);
  void ServeCheesecakeBars(engine::Transform* customer, engine::Transform* item);
  // [DonutKitchenTouchDown.cpp]
  // [DonutKitchenTouch.cpp]
  // [DonutKitchenFlyBack.cpp]
  // [DonutKitchenDustBin.cpp]
};
