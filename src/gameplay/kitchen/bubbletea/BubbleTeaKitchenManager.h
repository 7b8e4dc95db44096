#pragma once
// The bubble-tea street's kitchen (street 10, scene "City11"): bubble teas
// built in glasses on the counter from six juices (blenders), boba from the
// boba steamer, whipped cream and fruit garnish; four merchandise items sold
// as they are (cups, lollipop, popcorn, balloon), pretzels from the pretzel
// oven and fortune cookies from the special-item tray. One behaviour per
// street scene, a single live instance, a per-frame hook (the pick-up pop),
// item unlocking by level, the stations set up for the bought upgrade
// levels, the three touch handlers the router calls, the serve, the dust
// bin, the boba steamer's timing and the reset.
//
// Super-chef levels (Global::isSuperChefGameMode) show every station at
// level 3, read the steamer's time at Global::superChefModeCookingTime, hide
// the fortune-cookie tray and bill nothing; merchandise keeps the prices of
// the levels bought.
//
// The hand: `selectedObject` is a copy that follows the finger (of a juice,
// a boba portion, whipped cream, fruit garnish, a glass's drink "Item", a
// merchandise piece, a pretzel or a fortune cookie "SpecialItem2"); its
// source `itemSelected` is hidden meanwhile for drinks, merchandise,
// pretzels and cookies.
//
// Glass places (`glass`): each has a PlateDetails; child 0 is the drink
// "Item" with the glass's ProductManager and sprite; the drink's children are
// its layers ("Lmch", "Tlv", "Cvl", "Mpf", "Bbr", "Strrs", "Boba", "Wcr",
// "FGs"), each with an IngredientDetails.
//
// The sprite fields and their name tables are the street's sprite holder
// (BubbleTeaKitchenManagerSprites): the kitchen is both. The juice makers
// read their juice pictures from it.
//
// The boba steamer (BobaSteamer, appliances/makers) keeps its slots and its
// timing; the kitchen's steamer operations hand over to it.
//
// The implementation is split by concern, one file each:
//   BubbleTeaKitchenManager.cpp    life cycle, unlocking, station set-up,
//                                  pictures by level, the pick-up pop, the
//                                  reset, links
//   BubbleTeaKitchenServe.cpp      serving a customer, the callout sizes,
//                                  the three-teas window
//   BubbleTeaKitchenSteamer.cpp    the steamer operations, handed to the
//                                  steamer; the juice makers' picker hop
//   BubbleTeaKitchenTouchDown.cpp  touch down: coins, glasses, blenders,
//                                  taking items
//   BubbleTeaKitchenTouch.cpp      drag, release, the flight home
//   BubbleTeaKitchenDustBin.cpp    the dust bin
//   BubbleTeaTouch.h               the touch files' shared steps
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
#include "gameplay/appliances/makers/BobaSteamer.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/KitchenRecords.h"
#include "gameplay/kitchen/shared/StreetKitchenBehaviour.h"
#include "gameplay/kitchen/shared/TimedCheckRecord.h"
#include "gameplay/level/sprites/BubbleTeaKitchenManagerSprites.h"

class BubbleTeaKitchenManager
    : public streetkitchen::StreetKitchenBehaviour<BubbleTeaKitchenManager, BubbleTeaKitchenManagerSprites> {
  TRV_COMPONENT(BubbleTeaKitchenManager, "BubbleTeaKitchenManager")
 public:
  static constexpr int kStreet = 10;

  // --- The street's upgrade entries
  enum IngredientEntry {
    kWhippedCreamEntry = 0,
    kLimeAndMatchaEntry = 1,
    kTaroAndLavenderEntry = 2,
    kCoconutAndVanillaEntry = 3,
    kMangoAndPassionFruitEntry = 4,
    kFruitGarnishEntry = 5,
    kBlackberryAndBlueberryEntry = 6,
    kStrawberryAndRaspberryEntry = 7
  };
  enum ProductEntry {
    kBalloonEntry = 0,
    kCupsEntry = 1,
    kLollipopEntry = 2,
    kPretzelEntry = 3,
    kPopcornEntry = 4,
    kFortuneCookiesEntry = 5
  };
  enum ApplianceEntry {
    kBlenderEntry = 0,
    kGlassEntry = 1,
    kTabletopEntry = 2,
    kBobaSteamerEntry = 3,
    kPretzelOvenEntry = 4
  };

  // --- Ingredient ids (the layers' IngredientDetails, a glass's ingredientIDs)
  static constexpr int kWhippedCreamId = 76;
  static constexpr int kLimeMatchaId = 77;
  static constexpr int kTaroLavenderId = 78;
  static constexpr int kCoconutVanillaId = 79;
  static constexpr int kMangoPassionFruitId = 80;
  static constexpr int kFruitGarnishId = 81;
  static constexpr int kBlueberryBlackberryId = 82;
  static constexpr int kStrawberryRaspberryId = 83;
  static constexpr int kBobaId = 84;

  // --- Product ids
  // The 48 bubble teas: six flavours of eight, 476 to 523.
  static constexpr int kFirstTeaId = 476;
  static constexpr int kLastTeaId = 523;
  static constexpr int kLimeMatchaBobaCreamId = 480;  // the first lesson's tea
  enum : int { kBalloonId = 524, kCupsId = 525, kLollipopId = 526, kPopcornId = 527, kPretzelId = 528 };
  static constexpr int kBobaProductId = 529;  // in the street's range, never served
  static constexpr int kFortuneCookiesId = 530;
  static bool IsTea(int id) { return id >= kFirstTeaId && id <= kLastTeaId; }
  static bool IsMerchandise(int id) { return id >= kBalloonId && id <= kPopcornId; }

  // The tip of a customer whose tea completed the order with more than half
  // of the patience left (merchandise and pretzels pay merchandiseTipAmount).
  static constexpr int kTip = 4;
  // The collect-all-coins lesson of this street starts at two coin stacks.
  static constexpr int kCoinsForLesson = 2;
  // A flight home ends this close to where the item was taken.
  static constexpr float kFlyHomeStopDistance = 0.2f;

  // The six juices, by blender (the JuiceMaker flavour constant): the tap
  // source's name stem (followed by the ingredient's level), the finished
  // juice's name, the layer in a glass, the ingredient entry and id, the
  // saved unlock flag (null: always there) and the lock cover's index in
  // ingredientlockobj (-1: none).
  struct Juice {
    const char* sourceStem;
    const char* juiceName;
    const char* layer;
    int entry;
    int id;
    int (*unlocked)();
    int lockCover;
  };
  static const std::array<Juice, 6> kJuices;
  // The juice of ingredient id `id`; null for any other id.
  static const Juice* JuiceOf(int id);
  // The juice whose finished juice object is named `name`; null for none.
  static const Juice* JuiceNamed(const std::string& name);

  // The level a station plays at (3 in super-chef levels), kept within the
  // four levels 0 to 3 every station list and picture table holds: a saved
  // level outside them (a damaged save) is read as the nearest, with a
  // warning.
  using Frame = streetkitchen::StreetKitchenBehaviour<BubbleTeaKitchenManager, BubbleTeaKitchenManagerSprites>;
  static int IngredientLevel(int entry) { return KeptLevel(Frame::IngredientLevel(entry)); }
  static int ApplianceLevel(int entry) { return KeptLevel(Frame::ApplianceLevel(entry)); }
  static int ProductLevel(int entry) { return KeptLevel(Frame::ProductLevel(entry)); }
  static int BoughtProductLevel(int entry) { return KeptLevel(UpgradeLevels().BoughtProduct(entry)); }
  static int KeptLevel(int level) { return streetkitchen::KeptLevel(level, "BubbleTeaKitchenManager"); }

  // Callout size slots (entries of deliveryItemOrignalScale).
  enum CalloutSlot { kTeaSlot = 0, kFortuneCookieSlot = 1, kLollipopSlot = 2, kBalloonSlot = 3, kPopcornSlot = 4 };
  // The slot of a callout asking for `id`; -1 for none.
  static int CalloutSlotOf(int id);

  // --- The boba steamer's timing, kept by the steamer (BobaSteamer) and
  // read here under the kitchen's names: seconds steamed towards the next
  // portion, seconds one portion takes, the light value and whether the
  // steamer is held.
  static inline float& bobaSteamerTimer = BobaSteamer::bobaSteamerTimer;
  static inline float& targetBobaSteamer = BobaSteamer::targetBobaSteamer;
  static inline float& bobatimerForLight = BobaSteamer::bobatimerForLight;
  static inline bool& istapOnBobaSteamer = BobaSteamer::istapOnBobaSteamer;

  // The hand, the scene objects, the sizes under a dragged item and the coin
  // run every street kitchen keeps are the street-kitchen behaviour's
  // (StreetKitchenBehaviour.h). deliveryItemOrignalScale holds the callouts'
  // rest sizes by CalloutSlot; maxScaledSizeOfDeliveryItem becomes 0.12 once
  // a drag met a fortune-cookie callout.

  // --- Orders and money
  // The tip of an order completed by merchandise or a pretzel in time.
  int merchandiseTipAmount = 10;

  // --- Glass places and glasses (scene data; per-level lists by upgrade level 0 to 3)
  std::vector<engine::Ref<engine::Transform>> glass;
  std::vector<engine::Ref<engine::GameObject>> glassShadow;  // per glass place, by PlateDetails.ID
  std::vector<IngredientChunk> glassChunk;                   // the glass stack
  // Lock covers of the counter's glass places; entry 0 always stays.
  std::vector<engine::Ref<engine::GameObject>> tableTopLockobj;

  // --- Juices: each flavour's station by level
  std::vector<engine::Ref<engine::GameObject>> blueberry_BlackberryChunk;
  std::vector<engine::Ref<engine::GameObject>> coconut_VanilaChunk;
  std::vector<engine::Ref<engine::GameObject>> strawberry_RaspberryChunk;
  std::vector<engine::Ref<engine::GameObject>> taro_LavenderChunk;
  std::vector<engine::Ref<engine::GameObject>> lime_MatchaChunk;
  std::vector<engine::Ref<engine::GameObject>> mango_PassionFruitChunk;
  // The juice in a juice maker whose copy is carried.
  engine::Ref<engine::GameObject> ingredientobject;
  // Lock covers: 0, 1, 2 and 5 the lockable juices (by blender), 6 the fruit garnish.
  std::vector<engine::Ref<engine::GameObject>> ingredientlockobj;
  static constexpr int kFruitGarnishLockCover = 6;

  // --- Toppings by level; obj[1] of the level's entry is the piece copied
  std::vector<IngredientChunk> whippedCreameChunk;
  std::vector<IngredientChunk> fruit_GarnishChunk;
  // The spoon at the whipped-cream station, hidden while cream is carried.
  engine::Ref<engine::GameObject> whipperedcreamSpoonOnIcecream;

  // --- Merchandise by level; obj[1] carries the item's ProductDetails and is
  // the piece copied
  std::vector<IngredientChunk> cupChunk;
  std::vector<IngredientChunk> lolipopChunk;
  std::vector<IngredientChunk> popcornChunk;
  std::vector<IngredientChunk> baloonChunk;

  // --- Fortune cookies: the tray's refill button, shown when none is left
  // refillSpecialItem: the street-kitchen behaviour's

  BubbleTeaKitchenManager();

  // --- Life cycle and set-up (BubbleTeaKitchenManager.cpp)
  TARVELLO_STREET_KITCHEN_HANDLERS()
  TARVELLO_STREET_KITCHEN_HAND_STEPS()
  TARVELLO_STREET_KITCHEN_SERVE_STEPS()
  TARVELLO_STREET_KITCHEN_LEVEL_STEPS()
  TARVELLO_STREET_KITCHEN_CALLOUT_STEPS()
  // ChangeItemSpriteAccordingToUpgradeLevel: merchandise prices and experience, and the layers already in the glasses.
  // The pick-up pop of a new selection, once per pick-up.
  void BubbleTeaKitchenManagerUpdate();
  static constexpr auto kFrameHandler = &BubbleTeaKitchenManager::BubbleTeaKitchenManagerUpdate;
  // Nothing to hide on this street.
  void DisableAllParticles() {}

  // --- Touch down (BubbleTeaKitchenTouchDown.cpp)
  // Picks up a copy of the drink `item` (a glass place's "Item").
  void SelectItemFromSlab(engine::Transform* item);
  // Starts blender `id` (a JuiceMaker flavour constant) when it is ready.
  void StartBlender(int id);
  void StartPretzelOven();

  // --- Drag, release, fly-back and the dust bin (BubbleTeaKitchenTouch.cpp)
  engine::Routine TraverseBack();
  // Puts the selection into the glass of glass place `t`.
  void PutSelectedToTarget(engine::Transform* t);
  // The same at the end of a flight home.
  void PutSelectedToTarget1(engine::Transform* t);
  // EnableItem: the source item shown again and forgotten.
  // The carried copy destroyed at its pick-up scale, the glass places at rest.
  void DestroySelected() { DestroySelectedResting(glass); }
  void DestroySelectedForWaffleSlabIngriedient();

  // --- Serve (BubbleTeaKitchenServe.cpp)
  // CheckProduct: serves `item` (the held source, not its copy) to the callouts of
  // `customer` it matches; sets `matched` when it served.
  // CheckProductDelivery: enlarges the callouts of `customer` that `item` (the dragged copy)
  // would serve; the record names the last one enlarged.
  // The three-teas window, run by name 5 s after its first tea.
  // Its timed serve checks: the street record's "timedChecks" (a judged
  // check's method is made from its row).
  static const streetkitchen::TimedCheckRecord& TimedChecks();

  // --- The boba steamer (BubbleTeaKitchenSteamer.cpp): each hands over to
  // the scene's steamer, nothing without one. Its timed steps run on the
  // steamer, not on the kitchen.
  void StartBobaSteamer();
  void Checktimerlight(float LightTime);
  void StopAndresetSteamer();
  // The automatic steamer started (targetBobaSteamer set just before).
  void StartAutomaticallyBobaSteamer();
  // One step of the automatic steamer, run by name every 0.5 s.
  void StartBobaSteamerAutocooker();
  void StopAndresetSteamerAutocooker();
  // The juice makers' picker hop; ends by starting maker `id`.
  engine::Routine AnimnateInregrdientPicker(engine::Transform* ingriedient, int id);

 protected:
  TARVELLO_STREET_KITCHEN_STEPS()

 private:
  // Each file of the kitchen keeps its own private helpers in its section
  // below; keep them in the file's own section.
  // [BubbleTeaKitchenManager.cpp]
  // services_ (the street-kitchen behaviour's) holds contracts::StreetKitchen
  // and the result screen's item unlock, answered by this kitchen while it is
  // the live one.
  // [BubbleTeaKitchenServe.cpp]
  void ServeTea(engine::Transform* customer, engine::Transform* item, engine::Transform* callout);
  // Merchandise and pretzels (`id` the callout's).
  void ServeGoods(engine::Transform* customer, engine::Transform* item, engine::Transform* callout, int id);
  void ServeFortuneCookies(engine::Transform* customer, engine::Transform* item);
  // The order just became complete: tip, counters and the walk out (or the
  // fortune cookies asked for).
  void CompleteCustomer(engine::Transform* customer, int customerDetailsId, bool tea);
  // [BubbleTeaKitchenTouch.cpp]
};
