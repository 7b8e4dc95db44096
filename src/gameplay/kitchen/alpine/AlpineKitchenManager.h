#pragma once
// The alpine street's kitchen: sausages from the sausage maker (or the
// auto-cooker) fried in the sausage pans, grated potato fried to rosti in the
// rosti pans, potato skins baked in the potato oven, pretzel buns, cheese,
// sauerkraut and three sauces (ketchup, mustard, curry) built into dishes on
// the counter plates and the potato plates, Schorle and chocolate fondue
// picked from their stations, and black-forest cake from the special-item
// tray. One behaviour per street scene, a single live instance, a per-frame
// hook (the sauce bottle put back, the pans' induction lights), item
// unlocking by level (also at creation), the stations set up for the bought
// upgrade levels, the three touch handlers the router calls, the serve, the
// dust bin and the reset.
//
// Super-chef levels (Global::isSuperChefGameMode) play every station at
// level 3, hide the cake tray and bill nothing; the Schorle and fondue keep
// the prices of the levels bought.
//
// The hand: `selectedObject` is, as a rule, a copy that follows the finger
// (of a dish "Item" or "PotatoItem", an ingredient piece, a sauce bottle, a
// Schorle, a fondue or a cake piece "SpecialItem2"); a cooked or burnt
// sausage or rosti is carried itself and goes back to `itemPos`.
//
// The sprite fields and their name tables are the street's sprite holder
// (AlpineKitchenManagerSprites): the kitchen is both.
//
// The implementation is split by concern, one file each:
//   AlpineKitchenManager.cpp    life cycle, unlocking, station set-up,
//                               pictures by level, the per-frame sauce and
//                               lights, the reset, the links
//   AlpineKitchenServe.cpp      serving a customer, the callout sizes, the
//                               two timed mission windows
//   AlpineKitchenTouchDown.cpp  touch down, picking a dish from a plate,
//                               the potato oven
//   AlpineKitchenTouch.cpp      drag, release, the flight home, the dust bin
//
// Main thread only.

#include <array>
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
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/KitchenRecords.h"
#include "gameplay/kitchen/shared/StreetKitchenBehaviour.h"
#include "gameplay/kitchen/shared/TimedCheckRecord.h"
#include "gameplay/level/sprites/AlpineKitchenManagerSprites.h"

class AlpineKitchenManager
    : public streetkitchen::StreetKitchenBehaviour<AlpineKitchenManager, AlpineKitchenManagerSprites> {
  TRV_COMPONENT(AlpineKitchenManager, "AlpineKitchenManager")
 public:
  static constexpr int kStreet = 12;

  // --- The street's upgrade entries
  enum ApplianceEntry { kSausagePanEntry = 0, kCounterEntry = 2, kPlateEntry = 3, kRostiPanEntry = 5 };
  enum IngredientEntry {
    kSausageEntry = 0,
    kPretzelBunEntry = 1,
    kPotatoSkinsEntry = 2,
    kKetchupEntry = 3,
    kMustardEntry = 4,
    kSauerkrautEntry = 5,
    kRostiEntry = 6,
    kCheeseEntry = 7,
    kCurryEntry = 8
  };
  enum ProductEntry { kSchorleEntry = 0, kFondueEntry = 1, kBlackForestEntry = 2 };

  // --- Ingredient ids (on the plates' ProductManager and the pieces)
  static constexpr int kSausageId = 90;
  static constexpr int kPretzelBunId = 91;
  static constexpr int kPotatoSkinsId = 92;
  static constexpr int kKetchupId = 93;
  static constexpr int kMustardId = 94;
  static constexpr int kSauerkrautId = 95;
  static constexpr int kRostiId = 96;
  static constexpr int kCheeseId = 97;
  static constexpr int kCurryId = 98;

  // --- Product ids
  static constexpr int kFirstRostiDish = 550;    // Ros ... RosKetMusSauCurS 565
  static constexpr int kFirstPretzelDish = 566;  // Pre ... PreKetMusSauCurS 581
  static constexpr int kFirstPotatoDish = 582;   // PotS ... PotSKetMusCurS 589
  static constexpr int kLastPotatoDish = 589;
  static constexpr int kFondueId = 590;
  static constexpr int kSchorleId = 591;
  static constexpr int kBlackForestId = 592;
  static bool IsPlateDish(int id) { return id >= kFirstRostiDish && id < kFirstPotatoDish; }
  static bool IsPotatoDish(int id) { return id >= kFirstPotatoDish && id <= kLastPotatoDish; }

  // The tip after a plate dish of a customer who still had more than half of
  // the patience left.
  static constexpr int kDishTip = 4;
  // Cake pieces of the callout table, by the cake's level (0 to 2).
  static constexpr int kCakeLevels = 3;

  // Set to 1 by the level screen when it starts the auto-cooker; nothing in
  // the kitchen reads it.
  static inline float targetSausageMaker = 0;

  // The hand, the scene objects and the sizes under a dragged item every
  // street kitchen keeps are the street-kitchen behaviour's
  // (StreetKitchenBehaviour.h). deliveryItemOrignalScale holds the callouts'
  // rest sizes: 0 rosti and pretzel dishes, 1 potato dishes, 2 Schorle,
  // 3 fondue, 4 the cake.

  // --- Orders and delivery (the frame's maxScaledSizeOfDeliveryItem: 0.15,
  // 0.05 once a cake callout was met)
  // The tip after an order completed by Schorle or fondue.
  int merchandiseTipAmount = 10;
  // Potato dishes served in the current five-second window.
  int currentServePotSIn5Seconds = 0;

  // --- The sauce bottle shown again once the hand is empty
  bool canEnableShadow = false;
  int indexForEnablingSauceBottle = -1;
  std::string objectName;

  // --- Sausage maker and auto-cooker
  engine::Ref<engine::GameObject> sausageMaker;
  engine::Ref<engine::GameObject> autoCooker;
  engine::Ref<engine::GameObject> autoCookerImage;
  // "SausageRaw_1" ...; 4 to 6 are the auto-cooker's three slots.
  std::vector<engine::Ref<engine::GameObject>> sausageRaw;

  // --- Sausage pans (FryingPanDetails; child 0 the item in the pan)
  std::vector<engine::Ref<engine::Transform>> fryingPan;
  engine::Ref<engine::Transform> fryingPanParentObj;
  engine::Ref<engine::GameObject> redLightForBratwusrtPan;
  engine::Ref<engine::GameObject> greenLightForBratwusrtPan;

  // --- Rosti pans
  std::vector<engine::Ref<engine::Transform>> rostiPan;
  engine::Ref<engine::Transform> rostiPanParentObj;
  engine::Ref<engine::GameObject> redLightForRostiPan;
  engine::Ref<engine::GameObject> greenLightForRostiPan;

  // --- Counter plates (PlateDetails; child "Item" with the ProductManager)
  // slab and slabLock: the street-kitchen behaviour's
  std::vector<IngredientChunk> plateChunk;                           // the plate stack, by plate level
  std::vector<engine::Ref<engine::GameObject>> plateParticleObject;  // not switched

  // --- Potato plates (child "PotatoItem" holds the dish's parts)
  std::vector<engine::Ref<engine::GameObject>> appetizerPlates;
  std::vector<engine::Ref<engine::ParticleSystem>> potatoReadyParticleObject;  // not switched

  // --- Ingredient stations, by level 0 to 3: obj[1] is copied as the piece
  // picked up, obj[0] stays on the station
  std::vector<IngredientChunk> pretzelBunChunk;
  std::vector<IngredientChunk> rostiChunk;
  std::vector<IngredientChunk> ketchupChunk;  // "Ketchup_" + level
  std::vector<IngredientChunk> mustardChunk;  // "Mustard_" + level
  std::vector<IngredientChunk> curryChunk;    // "Curry_" + level
  std::vector<IngredientChunk> cheeseChunk;
  std::vector<IngredientChunk> sauerkrautChunk;
  engine::Ref<engine::GameObject> ketchupShadow;
  engine::Ref<engine::GameObject> mustardsauceShadow;
  engine::Ref<engine::GameObject> currysauceShadow;

  // --- Schorle and fondue (ProductDetails), one per level
  std::vector<engine::Ref<engine::GameObject>> schorleChunk;          // the parent is the station
  std::vector<engine::Ref<engine::GameObject>> chocolateFondueChunk;  // child 0 shows the fondue

  // --- Black-forest cake: the tray's refill button
  // refillSpecialItem: the street-kitchen behaviour's

  AlpineKitchenManager();

  // The callout picture of a cake of `level`; the table has three levels and
  // a higher level shows the last one. Null when the table is empty.
  engine::SpritePtr BlackForestDeliverySprite(int level) const;

  TARVELLO_STREET_KITCHEN_KEPT_LEVELS(AlpineKitchenManager)

  // --- Life cycle and set-up (AlpineKitchenManager.cpp)
  TARVELLO_STREET_KITCHEN_ALL_STEPS()
  void AlpineKitchenManagerUpdate();
  static constexpr auto kFrameHandler = &AlpineKitchenManager::AlpineKitchenManagerUpdate;
  void SwitchInductionLight();
  // No particles on this street; the result hand-over asks every kitchen.
  void DisableAllParticles() {}
  // DestroySelected (the carried copy destroyed, the plate places at rest): the street-kitchen behaviour's
  // The collect-all-coins lesson of this street starts at three coin stacks
  // (the street-kitchen behaviour's).

  // --- Touch down (AlpineKitchenTouchDown.cpp)
  void SelectItemFromSlab(engine::Transform* item);
  void StartPotatoOven();
  // --- Drag, release, fly-back and the dust bin (AlpineKitchenTouch.cpp)
  engine::Routine TraverseBack();

  // --- Serve (AlpineKitchenServe.cpp)
  // CheckProduct: serves `item` (the held source, not its copy) to the callouts of
  // `customer` it matches; sets `matched` when it served.
  // CheckProductDelivery: enlarges the callouts of `customer` that `item` (the dragged copy) would
  // serve; the record names the last one, to shrink it again.
  // --- Timed mission windows, each run by name some seconds after it opened
  void CheckServe3PotSIn5Seconds();
  // Its timed serve checks: the street record's "timedChecks" (a judged
  // check's method is made from its row).
  static const streetkitchen::TimedCheckRecord& TimedChecks();

 protected:
  TARVELLO_STREET_KITCHEN_STEPS()

 private:
  // Each file of the kitchen keeps its own private helpers in its section
  // below; keep them in the file's own section.
  // [AlpineKitchenManager.cpp]
  // services_ (the street-kitchen behaviour's) holds contracts::StreetKitchen
  // and the result screen's item unlock, answered by this kitchen while it is
  // the live one.
  // [AlpineKitchenServe.cpp]
  void ServePlateDish(engine::Transform* customer, engine::Transform* item, engine::Transform* callout, int id);
  void ServeDrink(engine::Transform* customer, engine::Transform* item, engine::Transform* callout, int id);
  void ServeBlackForest(engine::Transform* customer, engine::Transform* item);
  // The order just became complete: tip, counters and the walk out (or the
  // cake asked for). `price` is what the plate dish that completed it earned.
  void CompleteCustomer(engine::Transform* customer, int customerDetailsId, bool plateDish, int price);
  // [AlpineKitchenTouchDown.cpp]
  // [AlpineKitchenTouch.cpp]
};
