#pragma once
// The barbecue street's kitchen: pork chops grilled on the grills and laid on
// plates with grilled corn or zucchini and bread, side trays of mashed potato,
// hush puppies, baked beans and bread, root beer from the dispensers, mac and
// cheese from the oven (or the bought auto oven), corn dogs from the fryer,
// key-lime pie from the special-item tray and merchandise off the shelf. One
// behaviour per street scene, a single live instance, a per-frame hook, item
// unlocking by level, the stations set up for the bought upgrade levels, the
// three touch handlers the router calls, the serve and the reset.
//
// Super-chef levels (Global::isSuperChefGameMode) play every station at
// level 3, hide the key-lime-pie tray and bill nothing; the plate stack, the
// merchandise prices and the callouts keep the levels bought.
//
// The hand: `selectedObject` is what follows the finger (a pork chop itself,
// or a copy of a side, a plate's food, a drink, a finished plate, a pie piece
// or a piece of merchandise, whose source is `itemSelected`). Touch down makes
// it, the drag moves it, the release puts it somewhere or sends it flying
// home, and the arrival of that flight ends it.
//
// Plate numbering (PlateDetails::ID): 0 to 3 the plate slots, 4 and 5 the
// side trays, 6 to 8 the mac-and-cheese plates, 9 to 11 the corn-dog plates.
//
// The implementation is split by concern, one file each:
//   BBQKitchenManager.cpp     life cycle, unlocking, station set-up, the
//                             pictures by level, the per-frame step, the
//                             timed checks, the reset, the links
//   BBQKitchenServe.cpp       serving a customer, tips, the callout sizes
//   BBQKitchenTouchDown.cpp   touch down: taking and cooking
//   BBQKitchenDrag.cpp        dragging
//   BBQKitchenRelease.cpp     release on a target
//   BBQKitchenFlyBack.cpp     the flight home and its arrival
//   BBQKitchenDustBin.cpp     the dust bin
//
// The kitchen keeps its pictures itself (no separate sprite holder): the
// scene fills the level-indexed sprite lists below.
//
// Main thread only.

#include <array>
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
#include "engine/render/Sprite.h"
#include "gameplay/kitchen/bbq/BBQKitchenIds.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/KitchenRecords.h"
#include "gameplay/kitchen/shared/StreetKitchenBehaviour.h"
#include "gameplay/kitchen/shared/TimedCheckRecord.h"

class PotatoWedgesManager;

class BBQKitchenManager : public streetkitchen::StreetKitchenBehaviour<BBQKitchenManager> {
  TRV_COMPONENT(BBQKitchenManager, "BBQKitchenManager")
 public:
  static constexpr int kStreet = 6;

  // Set by the plate composition when a lesson's ingredient lands on a
  // plate; the touch-up reads and clears it.
  static inline bool ingredientSetOnPlate = false;
  // Start requests of the oven and the fryer: set by the touch-down on the
  // station, read and cleared by the station's start.
  static inline bool startMacNCheeseOven = false;
  static inline bool startCornDogFryer = false;

  // The hand, the scene objects and the sizes under a dragged item every
  // street kitchen keeps are the street-kitchen behaviour's
  // (StreetKitchenBehaviour.h). deliveryItemOrignalScale holds the callouts'
  // rest sizes by kind: 0 pork-chop plates, 1 root beer, 2 mac and cheese,
  // 3 key-lime pie, 4 side trays, 5 corn dogs, 6 lollipop, 7 mugs,
  // 8 cotton candy, 9 caps.

  // --- Orders and delivery
  // How far a drink, pie or merchandise callout may grow above its rest scale.
  // maxScaledSizeOfDeliveryItem and platesOrignalScale: the street-kitchen behaviour's

  // --- Tips (coins), by what completed the order
  int porkChopTipAmount = 21;
  int porkChopCombinationTipAmount = 5;
  int sideTrayWith_1_TipAmount = 21;
  int sideTrayWith_2_TipAmount = 8;
  int sideTrayWith_3_TipAmount = 5;
  int sideTrayWith_4_TipAmount = 5;
  int rootBeerTipAmount = 8;
  int macNCheeseTipAmount = 21;
  int McRbTipAmount = 12;
  int cornDogTipAmount = 21;
  int CdGzTipAmount = 6;
  // Replaces a plate's own tip when the order had two or more items.
  int moreThanOneItemOrderdTipAmount = 5;
  int merchandiseTipAmount = 10;

  // --- Touch state beyond every kitchen's hand
  // itemPos and playPlatePutDownSound: the street-kitchen behaviour's (where a pork chop was taken off its grill)
  // Set when a served finished plate was reset; the next EnableItem leaves
  // that plate hidden and clears it.
  bool dontCheckForAppetizer = false;

  // --- Grills and pork chops (scene data; the level-indexed lists by upgrade
  // level 0 to 3). Each grill has a FryingPanDetails and the chop as child 0;
  // the first capacity of appliance 0 are usable.
  std::vector<engine::Ref<engine::Transform>> fryingPan;
  std::vector<engine::Ref<engine::GameObject>> fryingPanLock;
  std::vector<engine::SpritePtr> porkChopsSpritesRaw;
  std::vector<engine::SpritePtr> porkChopsSpritesCooked;
  std::vector<engine::SpritePtr> porkChopsSpritesBurnt;

  // --- Plate slots: each a PlateDetails (ID 0 to 3) whose child 0, "Item",
  // is the plate (ProductManager, sprite) with the foods "PorkChops",
  // "GrilledCorn", "GrilledZucchini" and "Bread". The first capacity of
  // appliance 1 are usable.
  // slab and slabLock: the street-kitchen behaviour's
  engine::Ref<engine::GameObject> mainPlate;         // the spare plates, one child each
  std::vector<engine::SpritePtr> plateSprites;       // slots 0 and 2
  std::vector<engine::SpritePtr> plateLeftSprites;   // slots 1 and 3
  std::vector<engine::SpritePtr> plateStackSprites;  // the spare plates
  std::vector<engine::Ref<engine::GameObject>> grilledCorn;
  std::vector<engine::Ref<engine::GameObject>> grilledZuchhini;
  std::vector<engine::Ref<engine::GameObject>> bread;
  std::vector<engine::SpritePtr> grilledCornSprites;
  std::vector<engine::SpritePtr> grilledZucchiniSprites;
  std::vector<engine::SpritePtr> breadSprites;

  // --- Side trays: each a PlateDetails (ID 4 and 5) with a box collider, its
  // "Item" holding "MashedPotato", "HushPuppies", "BakedBeans" and "Bread",
  // and a child "base" whose first child is drawn too.
  std::vector<engine::Ref<engine::Transform>> tray;
  std::vector<engine::Ref<engine::GameObject>> trayLock;
  std::vector<engine::SpritePtr> traySprites;
  std::vector<engine::Ref<engine::GameObject>> mashedPotato;
  std::vector<engine::Ref<engine::GameObject>> hushPuppies;
  std::vector<engine::Ref<engine::GameObject>> bakedBeans;
  std::vector<engine::SpritePtr> mashedPotatoSprites;
  std::vector<engine::SpritePtr> hushPuppiesSprites;
  std::vector<engine::SpritePtr> bakedBeansSprites;

  // --- Upgrade decorations, by level (the entry of the current level shown
  // at the start of play)
  std::vector<IngredientChunk> plateChunk;
  std::vector<IngredientChunk> trayChunk;  // by the trays' capacity minus 1
  std::vector<IngredientChunk> porkChopChunk;
  std::vector<IngredientChunk> mashedPotatoChunk;
  std::vector<IngredientChunk> hushPuppiesChunk;
  std::vector<IngredientChunk> GrilledCornChunk;
  std::vector<IngredientChunk> grilledZucchiniChunk;
  std::vector<IngredientChunk> bakedBeansChunk;
  std::vector<IngredientChunk> breadChunk;
  std::vector<IngredientChunk> lollipopChunk;
  std::vector<IngredientChunk> mugsChunk;
  std::vector<IngredientChunk> cottonCandyChunk;
  std::vector<IngredientChunk> capsChunk;

  // --- Root beer, the mac-and-cheese oven and the corn-dog fryer
  // Root beer by level: the carried drink, the side on a mac-and-cheese
  // plate, the order callout.
  std::vector<engine::SpritePtr> rootBeerDeliverySprite;
  engine::Ref<engine::GameObject> macNCheeseOven;  // slot objects "Greel_0" to "Greel_2"
  engine::Ref<engine::GameObject> macNCheeseAutoOven;
  std::vector<engine::Ref<engine::Transform>> macCheesePlate;  // PlateDetails 6 to 8
  std::vector<engine::SpritePtr> macNCheeseSprites;
  engine::Ref<PotatoWedgesManager> MacNCheeseManager;
  engine::Ref<engine::GameObject> cornDogFryer;
  std::vector<engine::Ref<engine::GameObject>> cornDogFryerIdle;  // one idle basket per fryer place
  std::vector<engine::Ref<engine::Transform>> cornDogPlate;       // PlateDetails 9 to 11
  std::vector<engine::SpritePtr> cornDogSprites;
  std::vector<engine::SpritePtr> grilledZucchiniSpritesForCornDog;
  engine::Ref<PotatoWedgesManager> cornDogManager;

  // --- Key-lime pie and merchandise
  // The pie tray's touch area: on while the pie is unlocked and pieces are left.
  engine::Ref<engine::BoxCollider> KeyLimePieTray;
  std::vector<engine::SpritePtr> keyLimePieDeliverySprite;
  // refillSpecialItem: the street-kitchen behaviour's (shown when no pie is left)
  // The shelves by level; each carries a ProductDetails.
  std::vector<engine::Ref<engine::GameObject>> cottonCandy;
  std::vector<engine::Ref<engine::GameObject>> lollipop;
  std::vector<engine::Ref<engine::GameObject>> mugs;
  std::vector<engine::Ref<engine::GameObject>> caps;
  std::vector<engine::SpritePtr> cottonCandyDeliverySprite;
  std::vector<engine::SpritePtr> lollipopDeliverySprite;
  std::vector<engine::SpritePtr> mugDeliverySprite;
  std::vector<engine::SpritePtr> capDeliverySprite;

  // --- Scene objects no running operation of this street reads
  // pauseBtn: the street-kitchen behaviour's
  std::vector<engine::Ref<engine::GameObject>> plateParticleObject;
  std::vector<engine::Ref<engine::ParticleSystem>> pastaReadyParticleObject;
  std::vector<engine::Ref<engine::GameObject>> macCheesePlateLock;
  std::vector<engine::Ref<engine::GameObject>> cornDogPlateLock;
  std::vector<engine::Ref<engine::GameObject>> macCheeseRaw;
  std::vector<engine::Ref<engine::GameObject>> cornDogRaw;
  std::vector<engine::Ref<engine::GameObject>> greenTeaForCheckMission;
  std::vector<engine::Ref<engine::GameObject>> dumplingForCheckMission;

  BBQKitchenManager();

  // --- Life cycle and set-up (BBQKitchenManager.cpp)
  TARVELLO_STREET_KITCHEN_HANDLERS()
  TARVELLO_STREET_KITCHEN_HAND_STEPS()
  TARVELLO_STREET_KITCHEN_SERVE_STEPS()
  TARVELLO_STREET_KITCHEN_LEVEL_STEPS()
  TARVELLO_STREET_KITCHEN_PLATE_STEPS()
  // ChangeItemSpriteAccordingToUpgradeLevel: the foods on the plate slots and trays show the pictures of their
  // ingredients' levels (run when the kitchen is created).
  // Something held: the first-frame enlargement flag is cleared.
  void BBQKitchenManagerUpdate();
  static constexpr auto kFrameHandler = &BBQKitchenManager::BBQKitchenManagerUpdate;
  // The barbecue counter has no drink steam; nothing to hide.
  void DisableAllParticles() {}
  // Grills shown, unlocked and holding food.
  int HowManyPansAreFilled();
  // The collect-all-coins lesson starts with exactly two coin stacks on
  // this street's counter.
  static constexpr int kCoinsForLesson = 2;
  // Timed mission windows, each run by name some seconds after it opened: the
  // street record\'s "timedChecks" (the method is made from its row, unless the
  // kitchen writes it below)
  static const streetkitchen::TimedCheckRecord& TimedChecks();

  // --- Touch down: taking and cooking (BBQKitchenTouchDown.cpp)
  // `item` is child 0 of a plate slot or tray: its food is taken.
  void SelectItemFromSlab(engine::Transform* item);
  // EnableItem: after a served or tapped item: its source shown again and the taking ended.

  // --- The dust bin (BBQKitchenDustBin.cpp)
  // HandleDustBin: declared by TARVELLO_STREET_KITCHEN_HAND_STEPS()

  // --- Drag, release and fly-back (BBQKitchenDrag.cpp,
  // BBQKitchenRelease.cpp, BBQKitchenFlyBack.cpp)
  // TraverseBack (the flight home): the street-kitchen behaviour's
  // DestroySelected (the carried copy destroyed, the plate places at rest): the street-kitchen behaviour's

  // --- Serve (BBQKitchenServe.cpp)
  // CheckProduct: serves `item` (the held source, not its copy) to the callouts of
  // `customer` it matches; sets `matched` when it served.
  // Enlarges the callouts of `customer` that `item` (the dragged copy) would
  // serve; the record names the last one enlarged.
  ScaledDeliveryItems CheckProductDelivery(engine::GameObject* customer, engine::GameObject* item);

 protected:
  TARVELLO_STREET_KITCHEN_STEPS()

 private:
  // Each file of the kitchen keeps its own private helpers in its section
  // below; keep them in the file's own section.
  // [BBQKitchenManager.cpp]
  // services_ (the street-kitchen behaviour's) holds the contracts this kitchen
  // answers while it is the live one.
  void InstallServices();
  void RemoveServices();
  void HideFinishedPlate(engine::Transform* plate, engine::Color tint, const engine::SpritePtr& dish,
                         const engine::SpritePtr& side);
  void PriceMerchandise(const std::vector<engine::Ref<engine::GameObject>>& shelves, bbqkitchen::ProductEntry entry,
                        int xp);
  // [BBQKitchenServe.cpp]
  enum class ServedKind { Plate, RootBeer, Merchandise };
  // Each serves one matching callout; the scan decides whether it goes on.
  void ServePlate(engine::Transform* customer, engine::Transform* item, engine::Transform* callout);
  void ServeRootBeer(engine::Transform* customer, engine::Transform* item, engine::Transform* callout);
  void ServeKeyLimePie(engine::Transform* customer, engine::Transform* item);
  void ServeMerchandise(engine::Transform* customer, engine::Transform* item, engine::Transform* callout);
  // The order just became complete: tip, counters and the walk out (or the
  // pie asked for).
  void CompleteCustomer(engine::Transform* customer, int customerDetailsId, ServedKind kind, int product, int price);
  // The tip an order completed by `product` pays when patience is left.
  int TipFor(ServedKind kind, int product, int itemsOrdered) const;
  // [BBQKitchenTouchDown.cpp]
  // [BBQKitchenDustBin.cpp]
  // [BBQKitchenDrag.cpp]
  // [BBQKitchenRelease.cpp]
  // [BBQKitchenFlyBack.cpp]
};
