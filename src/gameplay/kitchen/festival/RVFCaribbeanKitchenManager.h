#pragma once
// The festival truck's kitchen (street 24, scenes "RVF1" and up): oxtail
// fried on the pans and plated with butter beans, jerk sauce or rice; soups
// and sides (mannish water, callaloo, rice, fish tea) in bowls; the barbie
// fryer and the jerk-fish roaster with their own plates (jerk sauce on the
// barbie plate, the sorrel on the jerk-fish plate); the sorrel from the
// juicer taps; and four sweets handed over straight from their trays.
//
// What sets the truck apart from the street kitchens:
//   - nothing is bought: the stations in use follow the festival level
//     (CalculateApplianceLevel), the trays' art and the prices of the
//     ingredients and sweets the festival phase, both read from the
//     festival's catalogue through contracts::Festival;
//   - a level is scored in hearts, which a served customer earns as it
//     leaves (MoveCustomer); the kitchen sets them to 0 at the start and the
//     reset, and its serve pays no tip and tells no mission or quest;
//   - of the festival boosters it reads only No-Burn, taken from the
//     festival (and cleared there) when the scene's kitchen is created.
//
// In super-chef levels every station plays at level 3 and phase 3, and a
// serve bills nothing.
//
// The implementation is split by concern, one file each:
//   RVFCaribbeanKitchenManager.cpp    life cycle, levels, unlocking, station
//                                     set-up, phase art, per-frame sizing,
//                                     reset, what other features ask
//   RVFCaribbeanKitchenServe.cpp      the serve and the callout sizes
//   RVFCaribbeanKitchenTouchDown.cpp  touch down
//   RVFCaribbeanKitchenTouch.cpp      drag, release, put-down
//   RVFCaribbeanKitchenFlyBack.cpp    the flight home and its landing
//   RVFCaribbeanKitchenDustBin.cpp    the dust bin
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
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/KitchenRecords.h"
#include "gameplay/kitchen/shared/StreetKitchenBehaviour.h"
#include "gameplay/level/sprites/RVFCaribbeanKitchenManagerSprites.h"

struct ApplianceUpgrade;
struct IngredientUpgrade;
struct ProductUpgrade;

class RVFCaribbeanKitchenManager
    : public streetkitchen::StreetKitchenBehaviour<RVFCaribbeanKitchenManager, RVFCaribbeanKitchenManagerSprites> {
  TRV_COMPONENT(RVFCaribbeanKitchenManager, "RVFCaribbeanKitchenManager")
 public:
  static constexpr int kStreet = 24;
  // Every per-phase table and tray list has one entry per phase.
  static constexpr int kPhases = 4;

  // --- The catalogue's records, by position (RVFIngredients, RVFProducts)
  enum Ingredient {
    Caribbean_Oxtail = 0,
    Caribbean_MannishWater = 1,
    Caribbean_Calloloo = 2,
    Caribbean_ButterBean = 3,
    Caribbean_JerkSauce = 4,
    Caribbean_Rice = 5,
    Caribbean_FishTea = 6,
  };
  enum ProductEntry {
    kSorrelEntry = 0,
    kJerkFishRoastEntry = 1,
    kBarbieFryEntry = 2,
    kGummyFishEntry = 3,
    kAckeeEntry = 4,
    kCandySticksEntry = 5,
    kCherimoyaEntry = 6,
  };
  enum ApplianceEntry {
    kPansEntry = 0,
    kMainPlatesEntry = 1,
    kPlatePriceEntry = 2,
    kBowlsEntry = 3,
    kJuicerTapsEntry = 4,
    kRoasterEntry = 5,
    kFryerEntry = 6,
  };

  // --- The dishes a customer orders (RVFProducts ids, the callouts' ids)
  static constexpr int OX = 0, MW = 1, C = 2, BF = 3, S = 4, JFR = 5, GF = 6, CS = 7, AK = 8, CM = 9;
  static constexpr int OXBB = 10, OXJS = 11, OXR = 12, BFJS = 19, SJFR = 20, OXJSR = 21, OXBBR = 22;
  static constexpr int kLastPlateDish = 27;
  // A main-dish plate's or a bowl's dish: its place is freed when served.
  static bool IsPlaceDish(int id) { return id == OX || id == MW || id == C || (id >= 10 && id <= 18) || id >= 21; }
  static bool IsSweet(int id) { return id >= GF && id <= CM; }

  // The fixed experience of the fryer's and the roaster's portions.
  static constexpr int BarbieFryXP = 3;
  static constexpr int JerkFishRoastXP = 3;
  static constexpr int kSweetXP = 3;

  // --- Stations (the first `capacity` of each list are used)
  // slab and slabLock: the behaviour's; the main-dish plates "MainDishPlate_<i>".
  std::vector<engine::Ref<engine::Transform>> sideTray;  // bowls "SideDishPlate_<i>", child 0 the bowl's item
  std::vector<engine::Ref<engine::GameObject>> sideTrayLock;
  std::vector<engine::Ref<engine::Transform>> fryingPan;      // child 0 the oxtail, child 1 the No-Burn icon
  std::vector<engine::Ref<engine::GameObject>> topLid;        // lid j - 1 covers pan j
  engine::Ref<engine::GameObject> barbieFry;                  // "Appliance_1" (PotatoWedgesManager)
  std::vector<engine::Ref<engine::GameObject>> barbiePlates;  // "AppetizerPlate_0_<i>" (ProductManager)
  std::vector<engine::Ref<engine::GameObject>> barbieLock;
  engine::Ref<engine::GameObject> roastFish;                    // "Appliance_2" (PotatoWedgesManager)
  std::vector<engine::Ref<engine::GameObject>> jerkFishPlates;  // "AppetizerPlate_1_<i>" (ProductManager)
  std::vector<engine::Ref<engine::GameObject>> jerkFishLock;
  std::vector<engine::Ref<engine::SpriteRenderer>> juicerTapSpriteRenderer;
  engine::Ref<engine::GameObject> plateChunkObj;  // the plate stack "PlateChunk"

  // --- Trays, one object per phase
  std::vector<engine::Ref<engine::GameObject>> oxtailChunk, mannishWaterChunk, callalooChunk, fishTeaChunk,
      jerkSauceChunk, riceChunk, butterBeanChunk;
  std::vector<engine::Ref<engine::GameObject>> gummyFishChunk, AckeeChunk, candyStickChunk, cherimoyaChunk;

  // --- Unlocks (0 or 1), worked out again at every scene start
  int oxtailUnlocked = 0, mannishWaterUnlocked = 0, callalooUnlocked = 0, butterBeansUnlocked = 0,
      jerkSauceUnlocked = 0, riceUnlocked = 0, fishTeaUnlocked = 0;
  int sorrelUnlocked = 0, jerkFishRoastUnlocked = 0, barbieFryUnlocked = 0, gummyFishUnlocked = 0, ackeeUnlocked = 0,
      candySticksUnlocked = 0, cherrimoyaUnlocked = 0;

  // --- The level's set-up and flags the appliances and the pause screen read
  int applianceUpgradeLevel = 0;
  bool noBurnBooster = false;
  bool canStartBarbieFry = true;
  bool canStartRoastFish = true;
  bool dontCheckForAppetizer = false;

  RVFCaribbeanKitchenManager();

  // --- Levels and records
  // The truck's appliance level at a festival level: 2 for levels 5 to 10,
  // 3 for 11 to 15, 0 for any other.
  static int CalculateApplianceLevel(int levelNum);
  // The level the stations play at (3 in super-chef levels) and the phase
  // whose art and prices are shown (3 in super-chef levels), kept within 0 to 3.
  int ApplianceLevel() const;
  static int Phase();
  // The festival catalogue's records; null when it has none.
  static const IngredientUpgrade* IngredientRecord(int entry);
  static const ProductUpgrade* ProductRecord(int entry);
  static const ApplianceUpgrade* ApplianceRecord(int entry);
  // An appliance's capacity at the level played (the plate price's at its
  // own level); 0 without a record.
  int Capacity(int entry) const;
  // A tray's price at the phase (a short list gives its last entry); 0
  // without a record.
  static int IngredientPrice(int entry);
  static int ProductPrice(int entry);
  // The record's price at its own level (what the dust bin charges).
  static int IngredientPriceAtItsLevel(int entry);
  // The oxtail's looks at a phase; a short table gives its last record
  // (every picture table of the truck is read so); null for none.
  const OxtailSprite* OxtailLooks(int phase) const;

  // --- Life cycle and set-up (RVFCaribbeanKitchenManager.cpp)
  // Items whose unlock level `levelNumber` reached are opened; none is
  // closed again. The set-up passes the festival level being played.
  void CheckForItemUnlocking(int levelNumber);
  static int UnlockLevelNumber();
  TARVELLO_STREET_KITCHEN_HANDLERS()
  TARVELLO_STREET_KITCHEN_HAND_STEPS()
  TARVELLO_STREET_KITCHEN_SERVE_STEPS()
  void ChangeItemSpriteAccordingToPhase();
  void RVFCaribbeanKitchenManagerUpdate();
  static constexpr auto kFrameHandler = &RVFCaribbeanKitchenManager::RVFCaribbeanKitchenManagerUpdate;
  // No plate or drink particles on this truck.
  void EnablePlateParticle() {}
  void DisableAllParticles() {}
  // The collect-all-coins lesson starts at two coin stacks, also outside
  // super-chef levels only as every street's.
  static constexpr int kCoinsForLesson = 2;

  // --- Touch down (RVFCaribbeanKitchenTouchDown.cpp)
  void SelectItemFromSlab(engine::Transform* item);
  void SelectItemFromSideDish(engine::Transform* item);

  // --- Drag, release and put-down (RVFCaribbeanKitchenTouch.cpp)
  ScaledDeliveryItems CheckProductDelivery(engine::GameObject* customer, engine::GameObject* item);
  // plateType: 0 main-dish plate, 1 bowl, 2 barbie plate.
  void PutSelectedToTarget(engine::Transform* target, int plateType);
  // Whether a child of `holder` carries the ingredient `id` (the plate has a
  // place for it).
  static bool CheckIngredientIds(engine::GameObject* holder, int id);
  // DestroySelected (the carried copy destroyed, the plate places at rest): the street-kitchen behaviour's
  // The held sorrel onto a jerk-fish plate that takes it.
  void PutSorrelOnJerkFishPlate(engine::GameObject* plate);

  // --- The flight home (RVFCaribbeanKitchenFlyBack.cpp)
  void PutSelectedToTarget1(engine::Transform* target, int plateType);

  // --- Serve (RVFCaribbeanKitchenServe.cpp)
  // CheckProduct, ResetCustomerOrderScale: declared by TARVELLO_STREET_KITCHEN_SERVE_STEPS()

  // --- The dust bin (RVFCaribbeanKitchenDustBin.cpp)
  // HandleDustBin: declared by TARVELLO_STREET_KITCHEN_HAND_STEPS()

 protected:
  TARVELLO_STREET_KITCHEN_STEPS()

 private:
  // [RVFCaribbeanKitchenServe.cpp]
  void ServePlate(engine::Transform* customer, engine::Transform* item, engine::Transform* callout, int id);
  void ServeProduct(engine::Transform* customer, engine::Transform* item, engine::Transform* callout, int id);
  void CompleteCustomer(engine::Transform* customer, int customerDetailsId);
};
