#pragma once
// The tapas street's kitchen: calamari, patatas bravas, chorizo and padron
// peppers fried in four groups of pans and put on plates on the serving
// slabs, the plates topped with lemon slices, marinated olives and chilli
// aioli; croquettes from the croquette fryer (topped with bechamel sauce),
// fried items kept warm in the food warmer, four Frescas (cucumber,
// pineapple, tamarind, watermelon) from their own dispensers, and pieces of
// tres leches cake from the special-item tray. One behaviour per street
// scene, a single live instance, item unlocking by level, the stations set
// up for the bought upgrade levels, the touch handlers the router calls, the
// serve, the dust bin and the reset.
//
// Super-chef levels (Global::isSuperChefGameMode) play every station at
// level 3, offer the items reached at Global::referenceLevelForSuperChef
// without saving any unlock, never offer the cake or the food warmer, and
// bill nothing (tips are still paid).
//
// The sprite fields and their name tables are the street's sprite holder
// (TapasKitchenManagerSprites): the kitchen is both. The four Fresca
// dispensers are the holder's cucumberFrescaManager ... watermelonFrescaManager
// (each a BeverageManager; frescaManager(i) reads them as one).
//
// The implementation is split by concern, one file each:
//   TapasKitchenManager.cpp    life cycle, unlocking, station set-up, pictures
//                              by level, the Frescas' start and fill time,
//                              the reset, the links
//   TapasKitchenServe.cpp      serving a customer, the callout sizes, the
//                              timed mission windows
//   TapasKitchenTouchDown.cpp  touch down: pans, coins, taking items
//   TapasKitchenTouch.cpp      drag, delivery highlight, release, placement
//   TapasKitchenFlyBack.cpp    the flight home and the landing
//   TapasKitchenDustBin.cpp    discarding into the dust bin
//
// Main thread only.

#include <array>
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
#include "gameplay/kitchen/shared/StreetLevels.h"
#include "gameplay/kitchen/shared/TimedCheckRecord.h"
#include "gameplay/level/sprites/TapasKitchenManagerSprites.h"

class BeverageManager;
class PotatoWedgesManager;

class TapasKitchenManager
    : public streetkitchen::StreetKitchenBehaviour<TapasKitchenManager, TapasKitchenManagerSprites> {
  TRV_COMPONENT(TapasKitchenManager, "TapasKitchenManager")
 public:
  static constexpr int kStreet = 13;

  // --- The street's upgrade entries
  enum IngredientEntry {
    kCalamariEntry = 0,
    kPatatasBravasEntry = 1,
    kMarinatedOliveEntry = 2,
    kLemonSliceEntry = 3,
    kChorizoEntry = 4,
    kPadronPepperEntry = 5,
    kChilliAioliEntry = 6,
    kBechamelSauceEntry = 7,
    kCroquetteEntry = 8
  };
  enum ProductEntry {
    kCucumberFrescaEntry = 0,
    kPineappleFrescaEntry = 1,
    kTamarindFrescaEntry = 2,
    kWatermelonFrescaEntry = 3,
    kTresLechesCakeEntry = 4
  };
  enum ApplianceEntry {
    kCalamariPanEntry = 0,
    kPatatasBravasPanEntry = 1,
    kCucumberDispenserEntry = 2,
    kPlatesEntry = 3,    // level: plate art and stack; capacity: a new plate's price
    kTableTopEntry = 4,  // capacity: slabs in use
    kPineappleDispenserEntry = 5,
    kFoodWarmerEntry = 6,
    kChorizoPanEntry = 7,
    kTamarindDispenserEntry = 8,
    kWatermelonDispenserEntry = 9,
    kPadronPepperPanEntry = 10,
    kCroquetteFryerEntry = 11
  };

  // --- Ingredient ids (IngredientDetails.ID on plate items)
  static constexpr int kCalamariId = 99;
  static constexpr int kPatatasBravasId = 100;
  static constexpr int kMarinatedOliveId = 101;
  static constexpr int kLemonSliceId = 102;
  static constexpr int kChorizoId = 103;
  static constexpr int kPadronPepperId = 104;
  static constexpr int kChilliAioliId = 105;
  static constexpr int kBechamelSauceId = 106;
  static constexpr int kCroquetteId = 107;

  // --- Product ids: plates of calamari 593-616 and of chorizo 617-640,
  // croquettes 641 (plain) and 642 (with bechamel), the Frescas 643-646
  // (cucumber, pineapple, tamarind, watermelon), the cake 647
  static constexpr int kFirstMainDishId = 593;
  static constexpr int kLastMainDishId = 640;
  static constexpr int kCroquetteDishId = 641;
  static constexpr int kCroquetteBechamelDishId = 642;
  static constexpr int kFirstFrescaId = 643;
  static constexpr int kLastFrescaId = 646;
  static constexpr int kTresLechesCakeId = 647;
  static bool IsMainDish(int id) { return id >= kFirstMainDishId && id <= kLastMainDishId; }
  static bool IsCroquette(int id) { return id == kCroquetteDishId || id == kCroquetteBechamelDishId; }
  static bool IsFresca(int id) { return id >= kFirstFrescaId && id <= kLastFrescaId; }

  // Pans per group: 0-2 calamari, 3-5 patatas bravas, 6-8 chorizo, 9-11 padron peppers.
  static constexpr int kPansPerGroup = 3;
  static constexpr int kFrescas = 4;

  // --- Class-wide values
  // -1 at set-up and after ResetProgress; nothing reads it.
  // selectedSlab: the street-kitchen behaviour's
  // One-shot request to start the croquette fryer: set by touching the raw
  // croquette, consumed by the fryer (PotatoWedgesManager::StartNow).
  static inline bool startcroquetteFyer = false;

  // The saved text "itemIDTexMex" (empty by default), kept for the tex-mex
  // street's kitchen; nothing in this kitchen uses it.
  static std::string itemIDTexMex();
  static void set_itemIDTexMex(const std::string& value);

  // The hand, the scene objects and the sizes under a dragged item every
  // street kitchen keeps are the street-kitchen behaviour's
  // (StreetKitchenBehaviour.h). deliveryItemOrignalScale holds the callouts'
  // rest sizes: 0 plates of calamari or chorizo, 1 Frescas, 2 croquettes,
  // 3 the tres leches cake.

  // --- Frescas: the seconds of the fill in progress (its sound loops that long)
  int clipLength = 0;

  // --- Pans (each a FryingPanDetails; child 0 the item cooking in it)
  std::vector<engine::Ref<engine::Transform>> fryingPan;
  engine::Ref<engine::Transform> fryingPanParentObj;
  // --- Raw-ingredient boxes beside the pans, by ingredient level
  std::vector<IngredientChunk> calamariChunk;
  std::vector<IngredientChunk> patatasBravasChunk;
  std::vector<IngredientChunk> chorizoChunk;
  std::vector<IngredientChunk> padronPepperChunk;

  // --- Plates and serving slabs (PlateDetails; child "Item" with the
  // plate's ProductManager), their locks, the plate stack by plate level
  // slab and slabLock: the street-kitchen behaviour's
  std::vector<IngredientChunk> plateChunk;

  // --- Toppings: the bowls by level (touch-down copies entry [level]) and
  // their stock by level
  std::vector<engine::Ref<engine::GameObject>> lemonSlice;
  std::vector<engine::Ref<engine::GameObject>> marinatedOlive;
  std::vector<engine::Ref<engine::GameObject>> chilliAioli;
  std::vector<engine::Ref<engine::GameObject>> bechamelSauce;
  std::vector<IngredientChunk> lemonSliceChunk;
  std::vector<IngredientChunk> marinatedOliveChunk;
  std::vector<IngredientChunk> chilliAioliChunk;
  std::vector<IngredientChunk> bechamelSauceChunk;

  // --- Croquettes: the fryer's machinery, the fryer worked by touch, the
  // bought auto-fryer, the raw croquette ("Appetizer_Raw"), the plates
  // (child 0 the croquettes with the bechamel as its child 0; child 1 an
  // overlay on plates not in use)
  engine::Ref<PotatoWedgesManager> croquetteFyerManager;
  engine::Ref<engine::GameObject> croquetteFryer;
  engine::Ref<engine::GameObject> croquetteAutoFryer;
  std::vector<engine::Ref<engine::GameObject>> appetizerRaw;
  std::vector<engine::Ref<engine::GameObject>> appetizerPlates;

  // --- Food warmer: the slots ("Storage"), the body and its renderer
  std::vector<engine::Ref<engine::Transform>> storage;
  engine::Ref<engine::SpriteRenderer> foodWarmerSpriteRendrer;
  std::vector<engine::Ref<engine::GameObject>> storageParticle;  // not switched

  // --- Tres leches cake: the tray's collider (its parent is the tray) and
  // the refill button shown when no piece is left
  engine::Ref<engine::BoxCollider> tresLechesCakeTray;
  // refillSpecialItem: the street-kitchen behaviour's

  // --- Scene values the kitchen keeps but never switches
  std::vector<MainDishDeliverySprite> mainDishDeliverySprite;
  std::vector<engine::Ref<engine::GameObject>> plateParticleObject;
  std::vector<engine::Ref<engine::ParticleSystem>> pastaReadyParticleObject;
  std::vector<engine::Ref<engine::GameObject>> ingredientCookable;
  engine::Ref<engine::GameObject> autoCooker;

  // --- The kitchen's copy of the street's unlock flags for this level (0 or 1)
  int isTapasLemonSliceUnlock = 0;
  int isTapasPineappleFrescaUnlock = 0;
  int isTapasChorizoUnlock = 0;
  int isTapasTamarindFrescaUnlock = 0;
  int isTapasWatermelonFrescaUnlock = 0;
  int isTapasPadronPepperUnlock = 0;
  int isTapasChilliAioliUnlock = 0;
  int isTapasCroquetteUnlock = 0;
  int isTapasBechamelSauceUnlock = 0;
  int isTapasTresLechesCakeUnlock = 0;
  bool isTapasFoodWormerUnlocked = false;

  TapasKitchenManager();

  // The dispenser of Fresca `frescaID` (0 cucumber to 3 watermelon); null
  // for another id or a dispenser the scene lacks.
  BeverageManager* frescaManager(int frescaID) const;
  // Whether Fresca `frescaID`'s dispenser is shown (the parent of its first
  // dispenser active) and, for 1 to 3, unlocked.
  bool FrescaInPlay(int frescaID) const;

  TARVELLO_STREET_KITCHEN_KEPT_LEVELS(TapasKitchenManager)

  // --- Life cycle and set-up (TapasKitchenManager.cpp)
  TARVELLO_STREET_KITCHEN_ALL_STEPS()
  // Every shown Fresca dispenser starts filling (the level's goals closed).
  void StartPreparingMainBeverage();
  // clipLength = the fill time of Fresca frescaID (0 to 3); another id
  // leaves it as it was.
  void CalculateClipLengthForFresca(int frescaID);
  // The kitchen's frame handler: nothing to do on this street.
  void TapasKitchenManagerUpdate() {}
  static constexpr auto kFrameHandler = &TapasKitchenManager::TapasKitchenManagerUpdate;

  // --- Particles: none on this street; the result hand-over asks every kitchen
  void EnablePlateParticle() {}
  void DisableAllParticles() {}

  // The collect-all-coins lesson of this street starts at three coin stacks
  // (the street-kitchen behaviour's CheckAllCoinsCollected).

  // --- Touch down (TapasKitchenTouchDown.cpp)
  // Lifts a copy of the dish `item` (a slab's "Item") into the hand.
  void SelectItemFromSlab(engine::Transform* item);

  // --- Drag and release (TapasKitchenTouch.cpp)
  // CheckProductDelivery: enlarges the callouts of `customer` that `item` (the dragged item) would
  // serve; the record names the last one grown.
  // DestroySelected (the carried copy destroyed, the plate places at rest): the street-kitchen behaviour's
  bool CheckForMainDishMade();
  bool CheckForAllPastaOnPlates();
  bool CheckTableTopForDifferentDishes();

  // --- Flight home and landing (TapasKitchenFlyBack.cpp)
  // TraverseBack (the flight home): the street-kitchen behaviour's

  // --- Dust bin (TapasKitchenDustBin.cpp)
  // HandleDustBin: declared by TARVELLO_STREET_KITCHEN_HAND_STEPS()

  // --- Serve (TapasKitchenServe.cpp)
  // CheckProduct: serves `item` (the held source, not its copy) to the callouts of
  // `customer` it matches; sets `matched` when it served.
  // The cup of Fresca `productId` (643 to 646) that the hand took
  // (itemSelected) back at its dispenser, which starts the next fill; the
  // cup shown with its picture and the source emptied. Nothing without one.
  void ReturnFrescaCup(int productId);
  // --- Timed mission windows, each run by name some seconds after it opened
  // Its timed serve checks: the street record's "timedChecks" (a judged
  // check's method is made from its row).
  static const streetkitchen::TimedCheckRecord& TimedChecks();
  void CheckNoOfCustomerServedIn3Secs();

 protected:
  TARVELLO_STREET_KITCHEN_STEPS()

 private:
  // Each file of the kitchen keeps its own private helpers in its section
  // below; keep them in the file's own section.
  // [TapasKitchenManager.cpp]
  // services_ (the street-kitchen behaviour's) holds contracts::StreetKitchen,
  // contracts::TapasKitchen and the result screen's item unlock, answered by
  // this kitchen while it is the live one.
  void LayOutFoodWarmer();
  // [TapasKitchenServe.cpp]
  void ServeMainDish(engine::Transform* customer, engine::Transform* item, engine::Transform* callout);
  void ServeCroquette(engine::Transform* customer, engine::Transform* item, engine::Transform* callout);
  void ServeFresca(engine::Transform* customer, engine::Transform* item, engine::Transform* callout);
  void ServeTresLechesCake(engine::Transform* customer, engine::Transform* item);
  // [TapasKitchenTouchDown.cpp]
  // [TapasKitchenTouch.cpp]
  // [TapasKitchenFlyBack.cpp]
  // [TapasKitchenDustBin.cpp]
};
