#pragma once
// The ice-cream street's kitchen: candy-floss cones made by the candy-floss
// maker, set into the ice-cream maker's four slots (lavender, raspberry,
// caramel, matcha) and filled there, topped with up to three of five
// toppings, kept in the fridge, and served with smoothies from the three
// dispensers and cake pops from the special-item tray. One behaviour per
// street scene, a single live instance, a per-frame hook, item unlocking by
// level, the stations set up for the bought upgrade levels, the three touch
// handlers the router calls, the serve, the dust bin and the reset.
//
// The ice-cream maker (IceCreamMaker) keeps the slots, nozzles, lamps, the
// poured and melt times and the ready flags; the kitchen switches the
// nozzles, lays the slots out and empties them, and answers the maker's
// questions (fridge slots, the item in hand) through
// contracts::IceCreamKitchen.
//
// Super-chef levels (Global::isSuperChefGameMode) play every station at
// level 3, use the super-chef pour time, hide the cake-pop tray and bill
// nothing; the fridge and thrown toppings keep the levels bought.
//
// The hand: `selectedObject` is a copy that follows the finger (of a cone
// holder "Item", a candy-floss cone, a topping picker, a smoothie glass
// "Main Beverage" or a cake pop "SpecialItem2"); its source `itemSelected`
// is hidden or drawn invisible meanwhile (candy-floss cones and toppings
// leave it unset).
//
// The sprite fields and their name tables are the street's sprite holder
// (IcecreamKitchenManagerSprites): the kitchen is both.
//
// The implementation is split by concern, one file each:
//   IcecreamKitchenManager.cpp    life cycle, unlocking, station set-up,
//                                 pictures by level, the per-frame pick-up
//                                 sizing, EnableItem, particles, the reset,
//                                 the audio stop, timed checks, links
//   IcecreamKitchenServe.cpp      serving a customer, the callout sizes
//   IcecreamKitchenDustBin.cpp    the dust bin
//   IcecreamKitchenTouchDown.cpp  touch down: taking, the nozzle switch
//   IcecreamKitchenTouch.cpp      drag, release, the flight home
//
// Main thread only.

#include <array>
#include <string>
#include <vector>

#include "contracts/TutorialSteps.h"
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
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/KitchenRecords.h"
#include "gameplay/kitchen/shared/StreetKitchenBehaviour.h"
#include "gameplay/kitchen/shared/TimedCheckRecord.h"
#include "gameplay/level/sprites/IcecreamKitchenManagerSprites.h"

class IcecreamKitchenManager
    : public streetkitchen::StreetKitchenBehaviour<IcecreamKitchenManager, IcecreamKitchenManagerSprites> {
  TRV_COMPONENT(IcecreamKitchenManager, "IcecreamKitchenManager")
 public:
  static constexpr int kStreet = 9;

  // --- The street's upgrade entries
  enum IngredientEntry {
    kCandyFlossConeEntry = 0,
    kLavenderEntry = 1,
    kSourPatchEntry = 2,
    kRaspberryEntry = 3,
    kToffeePopcornEntry = 4,
    kCaramelEntry = 5,
    kWaferCigarEntry = 6,
    kMatchaEntry = 7,
    kChocolateCandyEntry = 8,
    kCrystalizedFlowerEntry = 9
  };
  enum ApplianceEntry { kIceCreamMakerEntry = 0, kCandyFlossMakerEntry = 1, kFridgeEntry = 2, kSmoothieEntry = 3 };
  enum ProductEntry { kSpearmintEntry = 0, kRoseEntry = 1, kForestBerryEntry = 2, kCakePopEntry = 3 };

  // --- Ingredient ids (on the cones and pickers)
  static constexpr int kCandyFlossConeId = 66;
  static constexpr int kLavenderId = 67;
  static constexpr int kRaspberryId = 68;
  static constexpr int kMatchaId = 69;
  static constexpr int kCaramelId = 70;
  static constexpr int kSourPatchId = 71;
  static constexpr int kToffeePopcornId = 72;
  static constexpr int kWaferCigarId = 73;
  static constexpr int kCrystalizedFlowerId = 74;
  static constexpr int kChocolateCandyId = 75;
  // --- Product ids
  enum : int { kSpearmintSmoothieId = 376, kRoseSmoothieId = 396, kForestBerrySmoothieId = 419, kCakePopId = 475 };
  // The tip of a customer who still had more than half of the patience left.
  static constexpr int kTip = 4;
  // The street's four flavours, in maker-slot order.
  static constexpr int kFlavours = 4;

  static bool IsSmoothie(int id) {
    return id == kSpearmintSmoothieId || id == kRoseSmoothieId || id == kForestBerrySmoothieId;
  }
  // Ice creams: 372 to 474 but the three smoothies.
  static bool IsIceCream(int id) { return id >= 372 && id <= 474 && !IsSmoothie(id); }
  // The flavour (maker slot: 0 lavender, 1 raspberry, 2 caramel, 3 matcha)
  // of an ice cream; -1 for 422, 428 and every other id.
  static int FlavourOf(int productId);

  // --- Statics of the street
  // The candy-floss maker's permission to start a batch; the kitchen sets it
  // right before each StartNow, the maker clears it when it starts.
  static inline bool startCandyFlossMaker = false;
  // selectedSlab: the street-kitchen behaviour's (cleared by the reset, read by nobody)
  static inline bool ingredientSetOnPlate = false;
  static inline int Index = 0;

  // The hand, the scene objects and the sizes under a dragged item every
  // street kitchen keeps are the street-kitchen behaviour's
  // (StreetKitchenBehaviour.h). deliveryItemOrignalScale holds the callouts'
  // rest sizes: 0 ice creams, 1 smoothies, 2 the cake pop.

  // --- Touch state
  engine::Ref<engine::GameObject> storageIngridient;
  std::vector<engine::Vector2> storageItemScale;
  int previousPlateID = -1;
  float storageContainerTopYPos = 0;
  float storageContainerTopYTargetPos = 1.0f;

  // --- Screen objects
  // pauseBtn: the street-kitchen behaviour's

  // --- Ice-cream maker: the body and the stream's lifetimes (the slots
  // themselves are IceCreamMaker's)
  engine::Ref<engine::SpriteRenderer> icecreaMaker;
  float icecreamPouringParticle_WithoutIcecream = 0;
  float icecreamPouringParticle_WithIcecream = 0;
  // Not consulted; kept as the scene has them.
  // slabLock: the street-kitchen behaviour's
  std::vector<engine::Ref<engine::GameObject>> plateParticleObject;
  std::vector<engine::Ref<engine::ParticleSystem>> pastaReadyParticleObject;

  // --- Toppings: the picker objects by level 0 to 3 ("SourPatch_",
  // "ToffeePopcorn_", "WaferCigar_", "CryslatizedFlower_", "ChocolateCandy_"
  // and the level digit); obj[1] is copied as the carried topping
  std::vector<IngredientChunk> sourPatchChunk;
  std::vector<IngredientChunk> toffeePopcornChunk;
  std::vector<IngredientChunk> waferCigarChunk;
  std::vector<IngredientChunk> crystalizedFlowerChunk;
  std::vector<IngredientChunk> chocotaleCandyChunk;

  // --- Fridge: slots whose child 0 holds a cone (children 0 to 6 its
  // items, a child "WaffleCone"); the first plain level + 1 are usable
  std::vector<engine::Ref<engine::GameObject>> storageSlot;
  engine::Ref<engine::GameObject> StorageLock;
  engine::Ref<engine::GameObject> storageUnlock;

  // --- Drinks: the dispensers, spearmint, rose, forest berry (DispenserDetails)
  std::vector<engine::Ref<engine::Transform>> smothitransform;

  // --- Cake pop: the tray's refill button
  // refillSpecialItem: the street-kitchen behaviour's

  // --- The four-flavours mission: flavour served since the last check, by slot
  std::array<bool, kFlavours> icecreamFlavoursList{};
  int icecreamFlavoursListCounter = 0;

  // --- Not consulted
  int merchandiseTipAmount = 10;
  engine::SpritePtr icecreamcupcakeShadow;
  std::vector<InGameBoardingIDs> ftueIdForCustomTime{InGameBoardingIDs::TapOnTheIceCreamMakerButtonStart,
                                                     InGameBoardingIDs::TapOnTheIceCreamMakerButtonStop};

  IcecreamKitchenManager();

  // The toppings: the stem of their pickers' and copies' names (followed by
  // the level digit), their ingredient entry and id.
  struct Topping {
    const char* stem;
    int entry;
    int id;
  };
  static constexpr std::array<Topping, 5> kToppings{
      {{"SourPatch_", kSourPatchEntry, kSourPatchId},
       {"ToffeePopcorn_", kToffeePopcornEntry, kToffeePopcornId},
       {"WaferCigar_", kWaferCigarEntry, kWaferCigarId},
       {"CryslatizedFlower_", kCrystalizedFlowerEntry, kCrystalizedFlowerId},
       {"ChocolateCandy_", kChocolateCandyEntry, kChocolateCandyId}}};
  // The topping whose picker or copy `name` shows at the topping's current
  // level (the name holds the stem and that level); null for none.
  static const Topping* ToppingNamed(const std::string& name);
  // The candy-floss maker's cone a carried cone copy was taken from: the
  // first of the digits 0, 1, 2 in its name; null without one or the maker.
  static engine::GameObject* CandyFlossConeFor(const std::string& heldName);
  // That cone's pictures (its own and its floss, child 0) drawn again.
  static void ShowCandyFlossConePictures(engine::GameObject* cone);

  // The picture table of a topping (ids 71 to 75) or a flavour (67 to 70)
  // and, in `entry`, the ingredient entry whose level picks the picture;
  // null for any other id.
  const std::vector<engine::SpritePtr>* ToppingSprites(int ingredientId, int* entry);
  const std::vector<engine::SpritePtr>* FlavourSprites(int ingredientId, int* entry);

  // --- Life cycle and set-up (IcecreamKitchenManager.cpp)
  TARVELLO_STREET_KITCHEN_HANDLERS()
  TARVELLO_STREET_KITCHEN_HAND_STEPS()
  TARVELLO_STREET_KITCHEN_SERVE_STEPS()
  TARVELLO_STREET_KITCHEN_LEVEL_STEPS()
  TARVELLO_STREET_KITCHEN_CALLOUT_STEPS()
  // ChangeItemSpriteAccordingToUpgradeLevel: pour time, the maker's body and slots, the pictures of what stands in
  // the fridge and the maker, the candy-floss maker and the dispensers.
  // The held item's sizing while it is in the hand.
  void IcecreamKitchenManagerUpdate();
  static constexpr auto kFrameHandler = &IcecreamKitchenManager::IcecreamKitchenManagerUpdate;
  // The result screen opened: the routines, the pouring steps and the
  // nozzles' pouring sound stop.
  void ResetIcecreamAudio();
  // EnableItem: after a serve or a tap: the held source item back on show.
  // The candy-floss maker starts a batch, with the kitchen's permission.
  void StartCandyFlossMaker();

  // --- Timed mission windows, each run by name some seconds after it opened
  // Its timed serve checks: the street record's "timedChecks" (a judged
  // check's method is made from its row).
  static const streetkitchen::TimedCheckRecord& TimedChecks();
  void ServeAllYourFlavoursOfIceCreamIn10Seconds();

  // The collect-all-coins lesson of this street starts at two coin stacks.
  static constexpr int kCoinsForLesson = 2;

  // --- Touch down (IcecreamKitchenTouchDown.cpp)
  // The nozzle switch of maker slot `index`.
  void StartIcecreamMake(int index, bool isStart);
  // Picks up a copy of the cone `source` (child 0 of a maker or fridge slot).
  void SelectItemFromSlab(engine::Transform* source);
  // --- Drag, release and fly-back (IcecreamKitchenTouch.cpp)
  // TraverseBack (the flight home): the street-kitchen behaviour's
  void PutSelectedToTarget(engine::Transform* t);
  void PutSelectedToTarget1(engine::Transform* t) {}
  // A cone set into maker slot `index`: its melt drips hidden.
  void StartpouringIcecream(int index);
  void DestroySelected();
  void DestroySelectedForWaffleSlabIngriedient();
  // Empties a cone holder its cone left (the maker's own emptying;
  // IcecreamKitchenManager.cpp).
  void ResetIceCremCone(engine::Transform* item);

  // --- The dust bin (IcecreamKitchenDustBin.cpp)
  // HandleDustBin: declared by TARVELLO_STREET_KITCHEN_HAND_STEPS()

  // --- Serve (IcecreamKitchenServe.cpp)
  // CheckProduct: serves `item` (the held source, not its copy) to the callout of
  // `customer` it matches; sets `matched` when it served.
  // CheckProductDelivery: enlarges the callout of `customer` that `item` (the dragged copy) would
  // serve; the record tells which, to shrink it again.
  // CheckProductDelivery: the same for the drag, which finds the customer and holds the copy as objects.

  // Drops the copy in hand: its scale back, destroyed, the hand cleared.
  void DropSelection();
  // Lets go of the item in hand once its cone holder was emptied: no
  // source, no copy, nothing selected, the next pick-up scales afresh.
  void ReleaseSelection();

 protected:
  TARVELLO_STREET_KITCHEN_STEPS()

 private:
  // Each file of the kitchen keeps its own private helpers in its section
  // below; keep them in the file's own section.
  // [IcecreamKitchenManager.cpp]
  // services_ (the street-kitchen behaviour's) holds contracts::StreetKitchen,
  // contracts::IceCreamKitchen and the result screen's item unlock, answered by
  // this kitchen while it is the live one.
  // The looping pouring sound of the four nozzles stopped.
  static void StopPouringSounds();
  // [IcecreamKitchenServe.cpp]
  void ServeIceCream(engine::Transform* customer, engine::Transform* item, engine::Transform* callout);
  void ServeSmoothie(engine::Transform* customer, engine::Transform* item, engine::Transform* callout);
  void ServeCakePop(engine::Transform* customer, engine::Transform* item);
  // The order just became complete: tip, counters and the walk out (or the
  // cake pop asked for).
  void CompleteCustomer(engine::Transform* customer, int customerDetailsId, bool iceCream);
  // [IcecreamKitchenDustBin.cpp]
  // [IcecreamKitchenTouchDown.cpp]
  // A carried cone's shown layers drawn in their order over the cone (at the
  // pick-up and while dragged); a spoilt one from a maker slot shows melted.
  void LayerCarriedCone(engine::GameObject* held);
  // A nozzle's drip over an empty slot, pending for a second, by maker slot.
  std::array<engine::Coroutine, kFlavours> iceDrops_;
  // [IcecreamKitchenTouch.cpp]
};
