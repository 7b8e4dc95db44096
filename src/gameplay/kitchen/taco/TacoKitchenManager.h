#pragma once
// The taco street's kitchen: hard-shell and bowl tacos cooked in the taco
// makers (or on the bought auto-cooker's two lanes) from plain tortillas and
// topped on the counter plates with guacamole, cheese, salsa, Mexican rice
// from the rice maker and refried beans; tortilla chips from the chips maker
// topped on the chips plates; empanadas from the empanada oven and flan from
// the dessert tray. One behaviour per street scene, a single live instance,
// a per-frame hook, item unlocking by level, the stations set up for the
// bought upgrade levels, the touch handlers the router calls, the serve,
// the dust bin and the reset.
//
// Super-chef levels (Global::isSuperChefGameMode) play every station at
// level 3, offer the items reached at Global::referenceLevelForSuperChef
// without saving any unlock, never offer flan (its tray hidden), bill
// nothing (tips are still paid) and cook in the manual taco makers even
// when the auto-cooker is switched on (TacoCooking::AutoCookerInUse).
//
// The hand: `selectedObject` is what follows the finger: a copy of a
// plate's contents "Item", of a topping picker, of an appetizer, of a flan
// piece or of a cooked taco, whose source is `itemSelected`, or a burnt
// taco itself, which goes back to `itemPos`.
//
// Dish numbering (PlateDetails::ID): 0 to 5 the counter plates, 6 to 8 the
// chips plates.
//
// The sprite fields and their name tables are the street's sprite holder
// (TacoKitchenManagerSprites): the kitchen is both.
//
// The implementation is split by concern, one file each:
//   TacoKitchenManager.cpp   life cycle, unlocking, station set-up,
//                            pictures by level, the per-frame step, the
//                            reset, the links
//   TacoKitchenServe.cpp     serving a customer, tips, the callout sizes,
//                            the two timed windows
//   TacoKitchenTouchDown.cpp touch down: taking, stations, coins
//   TacoKitchenTouch.cpp     drag, release and placing
//   TacoKitchenFlyBack.cpp   the flight home and its landing
//   TacoKitchenDustBin.cpp   the dust bin
//
// Main thread only.

#include <array>
#include <optional>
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
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/KitchenRecords.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/StreetKitchenBehaviour.h"
#include "gameplay/kitchen/shared/StreetLevels.h"
#include "gameplay/kitchen/shared/TimedCheckRecord.h"
#include "gameplay/level/sprites/TacoKitchenManagerSprites.h"

class PotatoWedgesManager;
class TacoCooking;

class TacoKitchenManager : public streetkitchen::StreetKitchenBehaviour<TacoKitchenManager, TacoKitchenManagerSprites> {
  TRV_COMPONENT(TacoKitchenManager, "TacoKitchenManager")
 public:
  static constexpr int kStreet = 16;
  // The collect-all-coins lesson starts at three coin stacks, never in a
  // super-chef level.
  static constexpr bool kCoinLessonInSuperChef = false;

  // --- The street's upgrade entries
  enum IngredientEntry {
    kPlainTortillaEntry = 0,  // also the level of both taco shells
    kGuacamoleEntry = 1,
    kCheeseEntry = 2,
    kSalsaEntry = 3,
    kMexicanRiceEntry = 4,
    kEmpanadaEntry = 5,
    kRefriedBeansEntry = 6
  };
  enum ApplianceEntry {
    kHardShellTacoMakerEntry = 0,
    kTortillaChipMakerEntry = 1,
    kChipsPlateEntry = 2,
    kTableTopEntry = 3,  // capacity: the counter plates in use
    kPlatesEntry = 4,    // the plate stack: its picture, a new plate's price
    kBowlTacoMakerEntry = 5,
    kMexicanRiceMakerEntry = 6,
    kEmpanadaOvenEntry = 7
  };
  enum ProductEntry { kFlanEntry = 0 };

  // --- Ingredient ids (IngredientDetails.ID on the pieces)
  static constexpr int kPlainTortillaId = 124;
  static constexpr int kGuacamoleId = 125;
  static constexpr int kCheeseId = 126;
  static constexpr int kSalsaId = 127;
  static constexpr int kMexicanRiceId = 128;
  static constexpr int kEmpanadaIngredientId = 129;
  static constexpr int kRefriedBeansId = 130;
  static constexpr int kChipsId = 131;
  static constexpr int kHardShellTacoId = 132;
  static constexpr int kBowlTacoId = 133;

  // --- Product ids: the tacos 704 to 723, chips 724 to 726, empanada, flan
  static constexpr int kFirstTacoId = 704;          // Taco_Hst
  static constexpr int kPlainHardShellId = 704;     // not counted as a hard-shell serve
  static constexpr int kLastHardShellId = 713;      // Taco_HstMrRb
  static constexpr int kFirstBowlTacoId = 714;      // Taco_Bwlt
  static constexpr int kLastTacoId = 723;           // Taco_BwltMrRb
  static constexpr int kChipsGuacamoleId = 724;     // Taco_ChpG
  static constexpr int kChipsSalsaId = 725;         // Taco_ChpS
  static constexpr int kChipsRefriedBeansId = 726;  // Taco_ChpRb
  static constexpr int kEmpanadaId = 727;           // Taco_Empanada
  static constexpr int kFlanId = 728;               // Taco_Flan
  static bool IsTaco(int id) { return id >= kFirstTacoId && id <= kLastTacoId; }
  static bool IsChips(int id) { return id >= kChipsGuacamoleId && id <= kChipsRefriedBeansId; }
  // The dishes with guacamole, which count in the 5-second window.
  static bool HasGuacamole(int id) { return id == 705 || id == 710 || id == 715 || id == 720 || id == 724; }
  // The entry of deliveryItemOrignalScale a callout of product `id` rests
  // at: 0 tacos, 1 empanada, 2 chips, 3 flan, 4 anything else.
  static int CalloutScaleEntry(int id);

  // The plate place chosen by a press, -1 when none.
  // selectedSlab: the street-kitchen behaviour's

  // --- One-shot start requests of the appetizer machines: the press sets
  // one before PotatoWedgesManager::StartNow, which clears it.
  static inline bool startEmpanadaOven = false;
  static inline bool startMexicanRiceCooker = false;
  static inline bool startChipsMaker = false;

  // Whether the bought auto-cooker cooks the tacos (super-chef levels cook
  // in the manual makers) is the makers' own rule, TacoCooking::AutoCookerInUse.

  // The hand, the scene objects and the sizes under a dragged item every
  // street kitchen keeps are the street-kitchen behaviour's
  // (StreetKitchenBehaviour.h); the plates' rest scale `platesOriginalScale`
  // is the behaviour's platesOrignalScale (1 here). deliveryItemOrignalScale
  // holds the callouts' rest sizes by CalloutScaleEntry.

  // --- Touch and serving state
  int globalTip = 4;
  float trayOriginalScale = 1.0f;       // the chips plates' items at rest
  float NachoPlateOriginalSize = 1.0f;  // not read
  // An appetizer was just served: EnableItem leaves its source hidden once.
  bool dontCheckForAppetizer = false;
  // CheckProduct stops visiting callouts (an empanada was booked).
  bool shouldBreakLoop = false;
  // pauseBtn: the street-kitchen behaviour's (not read)

  // --- Counter plates (PlateDetails 0 to 5; child "Item" with the dish's
  // layers, child 0 the plate's ProductManager and picture)
  // slab and slabLock: the street-kitchen behaviour's

  // --- Plate stack (children 0 and 1 the two plate pictures)
  engine::Ref<engine::GameObject> ingredient_Plate_Chunk;

  // --- Taco makers (each with its TacoCooking; a hard-shell maker has a
  // child "Taco_Fryer")
  engine::Ref<engine::GameObject> tacoMaker_FryingPanParentObj;
  std::vector<engine::Ref<engine::GameObject>> appliance_HardShellTacoMaker;
  std::vector<engine::Ref<engine::GameObject>> appliance_BowlTacoMaker;

  // --- Auto-cooker: child 1 its bowl lane, child 2 its hard-shell lane
  // (each a TacoCooking, child 0 the shell shown)
  engine::Ref<engine::GameObject> autoCooker;
  engine::Ref<engine::Animator> autocookerAnimatorBowl;
  engine::Ref<engine::Animator> autocookerAnimatorHardShell;

  // --- Tortilla chips: a maker per level, the chips plates (PlateDetails
  // 6 to 8, child "NachoItem" the toppings) and their appliance
  std::vector<engine::Ref<engine::GameObject>> appliance_ChipsMaker;
  std::vector<engine::Ref<engine::Transform>> chips_Appatizer_Plates;
  engine::Ref<PotatoWedgesManager> chipsManager;

  // --- Mexican rice: a maker per level, the bowls (child
  // "MexicanRice_Picker") and their appliance
  std::vector<engine::Ref<engine::GameObject>> appliance_MexicanaRiceMaker;
  std::vector<engine::Ref<engine::GameObject>> mexicanaRice_Bowl;
  engine::Ref<PotatoWedgesManager> mexicanRiceManager;

  // --- Empanada: an oven per level (child 0 closed, child 1 open) and its appliance
  std::vector<engine::Ref<engine::GameObject>> appliance_EmpanadaOven;
  engine::Ref<PotatoWedgesManager> empanadaManager;

  // --- Toppings: the stock and its touchable picker
  engine::Ref<engine::GameObject> ingredient_PlainTortilla_Chunk;  // shown inside its parent
  engine::Ref<engine::GameObject> ingredient_Guacamole_Chunk;      // picture on child 0
  engine::Ref<engine::GameObject> ingredient_Guacamole_Picker;
  std::vector<engine::Ref<engine::GameObject>> ingredient_Cheese_Chunk;  // by level; picker on child 0
  engine::Ref<engine::GameObject> ingredient_Salsa_Chunk;
  engine::Ref<engine::GameObject> ingredient_Salsa_Picker;
  engine::Ref<engine::GameObject> ingredient_RefriedBeans_Chunk;
  engine::Ref<engine::GameObject> ingredient_Refriedbeans_Picker;

  // --- Flan
  engine::Ref<engine::BoxCollider> flanTray;  // the dessert tray's touch area
  // refillSpecialItem: the street-kitchen behaviour's

  // --- The kitchen's copy of the street's unlock flags for this level (0 or 1)
  int tacoFlanUnlocked = 0;
  int tacoPlainTortillaUnlocked = 0;
  int tacoGuacamoleUnlocked = 0;
  int tacoCheeseUnlocked = 0;
  int tacoSalsaUnlocked = 0;
  int tacoMexicanRiceUnlocked = 0;
  int tacoEmpanadaUnlocked = 0;
  int tacoRefriedBeansUnlocked = 0;
  int tacoHardShellTacoMakerUnlocked = 0;
  int tacoChipsMakerUnlocked = 0;
  int tacoBowlMakerUnlocked = 0;
  int tacoMexicanaRiceMakerUnlocked = 0;
  int tacoEmpanadaOvenUnlocked = 0;
  int tacoTableTopPlatesUnlocked = 0;

  TacoKitchenManager();

  TARVELLO_STREET_KITCHEN_KEPT_LEVELS(TacoKitchenManager)

  // The taco makers of the auto-cooker's lanes (children 1 bowl, 2 hard
  // shell) and of the manual makers; null where the scene has none.
  TacoCooking* AutoCookerLane(int child) const;
  TacoCooking* HardShellMaker(int i) const;
  TacoCooking* BowlMaker(int i) const;

  // --- Life cycle and set-up (TacoKitchenManager.cpp)
  TARVELLO_STREET_KITCHEN_HANDLERS()
  TARVELLO_STREET_KITCHEN_HAND_STEPS()
  TARVELLO_STREET_KITCHEN_LEVEL_STEPS()
  // ChangeItemSpriteAccordingToUpgradeLevel: the pieces on the plates and chips plates drawn at their ingredients'
  // levels.
  void SetChipsmakerSclaing(engine::GameObject* obj, int chipsNo) {}
  void TacoKitchenManagerUpdate();
  static constexpr auto kFrameHandler = &TacoKitchenManager::TacoKitchenManagerUpdate;
  // Every taco maker in use stops counting: the auto-cooker's lanes when it
  // is in use, else every hard-shell and bowl maker.
  void StopTacoTimers();
  // The bought auto-cooker's two lanes start cooking (the level's goals were shown).
  void StartTacoCookers();
  // No drink or plate particles on this street.
  void DisableAllParticles() {}

  // --- Touch down (TacoKitchenTouchDown.cpp)
  // Lifts a plate's contents `item` (its child "Item") as the selection.
  void SelectItemFromSlab(engine::Transform* item);

  // --- Drag (OnMouseDragCustom), release and placing (TacoKitchenTouch.cpp)
  void PutSelectedToTarget(engine::Transform* t);
  // DestroySelected (the carried copy destroyed, the plate places at rest): the street-kitchen behaviour's

  // --- The flight home and its landing (TacoKitchenFlyBack.cpp); the
  // flight itself is the frame's TraverseBack (arrival within 0.5)
  void PutSelectedToTarget1(engine::Transform* t);

  // --- Dust bin (TacoKitchenDustBin.cpp)
  // HandleDustBin: declared by TARVELLO_STREET_KITCHEN_HAND_STEPS()

  // --- Serve (TacoKitchenServe.cpp)
  // Serves `item` (the held source, not its copy) to the callout of
  // `customer` it matches; sets `matched` when it served.
  void CheckProduct(engine::Transform* customer, engine::Transform* item);
  void CheckProduct(engine::GameObject* customer, engine::GameObject* item) {
    CheckProduct(customer ? customer->transform() : nullptr, item ? item->transform() : nullptr);
  }
  // Enlarges the callouts of `customer` that `item` (the dragged selection)
  // would serve; the record names the last one grown.
  ScaledDeliveryItems CheckProductDelivery(engine::Transform* customer, engine::Transform* item);
  ScaledDeliveryItems CheckProductDelivery(engine::GameObject* customer, engine::GameObject* item) {
    return CheckProductDelivery(customer ? customer->transform() : nullptr, item ? item->transform() : nullptr);
  }
  void ResetCustomerOrderScale(int customerNumber);
  // The timed mission windows, each run by name some seconds after it opened.
  // Its timed serve checks: the street record's "timedChecks" (a judged
  // check's method is made from its row).
  static const streetkitchen::TimedCheckRecord& TimedChecks();

 protected:
  TARVELLO_STREET_KITCHEN_STEPS()

 private:
  // Each file of the kitchen keeps its own private helpers in its section
  // below; keep them in the file's own section.
  // [TacoKitchenManager.cpp]
  // services_ (the street-kitchen behaviour's) holds contracts::StreetKitchen,
  // contracts::TacoKitchen and the result screen's item unlock, answered by
  // this kitchen while it is the live one.
  // [TacoKitchenServe.cpp]
  void ServeDish(engine::Transform* customer, engine::Transform* item, engine::Transform* callout, int id);
  void ServeFlan(engine::Transform* customer, engine::Transform* item, engine::Transform* callout);
  void ServeEmpanada(engine::Transform* customer, engine::Transform* item, engine::Transform* callout);
  // The order just became complete (by an empanada or a dish): the
  // 7-second window, the tip, the counters and the walk out (or the flan
  // asked for).
  void CompleteCustomer(engine::Transform* customer, int customerDetailsId, bool byEmpanada);
  // [TacoKitchenTouchDown.cpp]
  // [TacoKitchenTouch.cpp]
  // [TacoKitchenFlyBack.cpp]
  // [TacoKitchenDustBin.cpp]
};
