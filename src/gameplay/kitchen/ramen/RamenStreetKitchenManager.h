#pragma once
// The ramen street's kitchen: noodles boiled in the pans and laid in bowls of
// broth from the broth pot, topped with boiled egg, nori and katsu; trays of
// onigiri, egg rolls, katsu and soy sauce; gyoza from the gyoza oven (or the
// bought auto oven) served with kombucha tea from the dispensers; takoyaki
// from the fryer topped with nori; mochi from the dessert tray and four kinds
// of merchandise off the shelf. One behaviour per street scene, a single live
// instance, a per-frame hook, item unlocking by level, the stations set up for
// the bought upgrade levels, the three touch handlers the router calls, the
// serve, the dust bin and the reset.
//
// Super-chef levels (Global::isSuperChefGameMode) play every station at
// level 3, offer the items reached at Global::referenceLevelForSuperChef
// without saving any unlock, never offer mochi (its tray hidden), bill
// nothing (tips are still paid); the merchandise prices and the discard
// charges keep the levels bought.
//
// The hand: `selectedObject` is what follows the finger: the cooked or burnt
// noodles themselves ("Noodles_Cooked", "Noodles_Burnt"), which go back to
// `itemPos`, or a copy of a topping or side piece, of a bowl's or tray's
// contents "Item", a gyoza or takoyaki plate, a kombucha tea glass "Main
// Beverage", a mochi "SpecialItem2" or a merchandise picker, whose source
// is `itemSelected`.
//
// Dish numbering (PlateDetails::ID): 0 to 3 the bowls, 4 and 5 the trays,
// 6 to 8 the gyoza plates, 9 to 11 the takoyaki plates.
//
// The sprite fields and their name tables, and the gyoza and takoyaki
// appliances (gyozaManager, takoyakiManager), are the street's sprite holder
// (RamenStreetKitchenManagerSprites): the kitchen is both.
//
// The implementation is split by concern, one file each:
//   RamenStreetKitchenManager.cpp  life cycle, unlocking, station set-up,
//                                  pictures by level, the per-frame step,
//                                  particles, the reset, the links
//   RamenKitchenServe.cpp          serving a customer, tips, the callout
//                                  sizes, the two timed windows
//   RamenKitchenTouchDown.cpp      touch down: taking, stations, coins
//   RamenKitchenTouch.cpp          drag and release
//   RamenKitchenFlyBack.cpp        the flight home and its landing
//   RamenKitchenDustBin.cpp        the dust bin
//
// Main thread only.

#include <array>
#include <optional>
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
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/KitchenRecords.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/StreetKitchenBehaviour.h"
#include "gameplay/kitchen/shared/StreetLevels.h"
#include "gameplay/kitchen/shared/TimedCheckRecord.h"
#include "gameplay/level/sprites/RamenStreetKitchenManagerSprites.h"

class PotatoWedgesManager;

class RamenStreetKitchenManager
    : public streetkitchen::StreetKitchenBehaviour<RamenStreetKitchenManager, RamenStreetKitchenManagerSprites> {
  TRV_COMPONENT(RamenStreetKitchenManager, "RamenStreetKitchenManager")
 public:
  static constexpr int kStreet = 15;

  // --- The street's upgrade entries
  enum IngredientEntry {
    kNoodlesEntry = 0,
    kOnigiriEntry = 1,
    kEggRollsEntry = 2,
    kBoiledEggEntry = 3,
    kKombuchaTeaEntry = 4,
    kNoriEntry = 5,
    kGyozaEntry = 6,
    kKatsuEntry = 7,
    kSoySauceEntry = 8,
    kTakoyakiEntry = 9
  };
  enum ProductEntry {
    kMochiEntry = 0,
    kChocolateSticksEntry = 1,
    kKitsuneMaskEntry = 2,
    kKawaiiPlushiesEntry = 3,
    kJapaneseFanEntry = 4
  };
  enum ApplianceEntry {
    kNoodlePansEntry = 0,  // capacity: pans in use
    kBowlsEntry = 1,       // capacity: bowls in use; level: the bowl picture
    kBrothPotEntry = 2,    // level: the pot; preprationTime: the broth's price in a bowl
    kTraysEntry = 3,       // capacity: trays in use; preprationTime: an empty tray's price
    kKombuchaEntry = 4,    // capacity: dispensers in use
    kGyozaOvenEntry = 5,   // level: the gyoza pan shown; capacity: gyoza plates
    kTakoyakiFryerEntry = 6
  };

  // --- Ingredient ids (IngredientDetails.ID on the pieces; -1 the bowl picture)
  static constexpr int kBowlPictureId = -1;
  static constexpr int kNoodlesId = 114;
  static constexpr int kOnigiriId = 115;
  static constexpr int kEggRollsId = 116;
  static constexpr int kBoiledEggId = 117;
  static constexpr int kKombuchaTeaIngredientId = 118;
  static constexpr int kNoriId = 119;
  static constexpr int kGyozaIngredientId = 120;
  static constexpr int kKatsuId = 121;
  static constexpr int kSoySauceId = 122;
  static constexpr int kTakoyakiIngredientId = 123;

  // --- Product ids: the dishes 675 to 698 (but the tea 679), the mochi and
  // the merchandise
  static constexpr int kFirstDishId = 675;
  static constexpr int kTakoyakiId = 678;
  static constexpr int kKombuchaTeaId = 679;
  static constexpr int kGyozaId = 680;
  static constexpr int kTakoyakiNoriId = 690;
  static constexpr int kGyozaKombuchaId = 691;
  static constexpr int kLastDishId = 698;
  static constexpr int kMochiId = 699;
  static constexpr int kChocolateSticksId = 700;
  static constexpr int kKitsuneMaskId = 701;
  static constexpr int kKawaiiPlushiesId = 702;
  static constexpr int kJapaneseFanId = 703;
  static bool IsDish(int id) { return id >= kFirstDishId && id <= kLastDishId && id != kKombuchaTeaId; }
  static bool IsNoodleBowl(int id) {
    return id == 675 || id == 681 || id == 682 || id == 683 || id == 692 || id == 693;
  }
  static bool IsMerchandise(int id) { return id >= kChocolateSticksId && id <= kJapaneseFanId; }
  // The entry of deliveryItemOrignalScale a callout of product `id` rests
  // at: 0 bowls, 1 kombucha tea, 2 gyoza, 3 mochi, 4 tray dishes, 5
  // takoyaki, 6 to 9 the merchandise; nothing for other ids.
  static std::optional<int> CalloutScaleEntry(int id);

  // --- Class-wide flags
  // The player started the gyoza oven or the takoyaki fryer by touch; read
  // and cleared by the appetizer appliance.
  static inline bool startGyozaOven = false;
  static inline bool startTakoyakiFryer = false;
  // The dish composer put a lesson step's ingredient on its dish.
  static inline bool ingredientSetOnPlate = false;

  // The product ids of the dishes ever composed on this street, each
  // followed by "|" (the saved text "itemIDAsiaStreat"; the kitchen itself
  // does not read it).
  static std::string itemIDAsiaStreat();
  static void set_itemIDAsiaStreat(const std::string& value);

  // The hand, the scene objects and the sizes under a dragged item every
  // street kitchen keeps are the street-kitchen behaviour's
  // (StreetKitchenBehaviour.h); the bowls' rest scale `platesOriginalScale`
  // (0.78) is the behaviour's platesOrignalScale. deliveryItemOrignalScale
  // holds the callouts' rest sizes by CalloutScaleEntry.

  // --- Serving
  int globalTip = 4;
  // The rest scales of the trays and the gyoza plates.
  float trayOriginalScale = 1.0f;
  float gyozaOriginalScale = 1.2f;
  // A gyoza or takoyaki plate was just emptied: the next appetizer-plate
  // check on release is skipped.
  bool dontCheckForAppetizer = false;
  // The pause button (not read by the kitchen).
  // pauseBtn: the street-kitchen behaviour's

  // --- Noodle pans (FryingPanDetails; child 0 the noodles in the pan)
  std::vector<engine::Ref<engine::Transform>> fryingPan;
  std::vector<engine::Ref<engine::GameObject>> fryingPanLock;
  std::vector<IngredientChunk> ramenChunk;                                // the raw noodle stock, by noodle level
  std::vector<engine::Ref<engine::GameObject>> pastaReadyParticleObject;  // not read

  // --- Broth pot and bowls (PlateDetails; child 0 "Item" with the bowl's
  // ProductManager and a piece per ingredient, -1 the bowl picture)
  engine::Ref<engine::GameObject> BrothPotSprite;
  engine::Ref<engine::GameObject> mainPlate;  // its first child shows the broth pot too
  // slab and slabLock: the street-kitchen behaviour's
  // The serving-plate pictures by the number of trays in use, minus one.
  std::vector<IngredientChunk> platesChunk;
  std::vector<engine::SpritePtr> NoodleBowlSprite;  // not read
  std::vector<std::string> NoodleBowlSpriteName;
  std::vector<engine::Ref<engine::GameObject>> ramenBowls;           // not read
  std::vector<engine::Ref<engine::GameObject>> plateParticleObject;  // not read

  // --- Trays (PlateDetails; child 0 "Item" with a ProductManager and the
  // side pieces, child "base" the tray's base picture)
  std::vector<engine::Ref<engine::Transform>> tray;
  std::vector<engine::Ref<engine::GameObject>> trayLock;

  // --- Side dishes and toppings: stock pictures and the touchable piece of
  // each level ("Onigiri_" + level and so on; a touch copies it)
  std::vector<IngredientChunk> onigiriChunk;
  std::vector<IngredientChunk> eggRollsChunk;
  std::vector<IngredientChunk> soySauceChunk;
  std::vector<IngredientChunk> katsuChunk;
  std::vector<IngredientChunk> boiledEggChunk;
  std::vector<IngredientChunk> noriChunk;
  std::vector<engine::Ref<engine::GameObject>> onigiriPicker;
  std::vector<engine::Ref<engine::GameObject>> soySaucePicker;
  std::vector<engine::Ref<engine::GameObject>> eggRollsPicker;
  std::vector<engine::Ref<engine::GameObject>> katsuPicker;
  std::vector<engine::Ref<engine::GameObject>> boiledEggPicker;
  std::vector<engine::Ref<engine::GameObject>> noriPicker;

  // --- Gyoza oven (touch name "Gyoza_Oven") and kombucha tea
  engine::Ref<engine::GameObject> gyozaOven;
  engine::Ref<engine::GameObject> gyozaAutoOven;          // shown instead while the auto oven is on
  std::vector<engine::Ref<engine::GameObject>> gyozaPan;  // by gyoza-oven level
  // "Gyoza_Plate"; child 0 the tea cup set on it.
  std::vector<engine::Ref<engine::Transform>> gyozaPlate;
  engine::Ref<engine::GameObject> GyozaAutoCookerFryParticle;
  std::vector<engine::Ref<engine::GameObject>> gyozaRaw;        // not read
  std::vector<engine::Ref<engine::GameObject>> gyozaPlateLock;  // not read

  // --- Takoyaki (touch name "Takoyaki_Maker")
  engine::Ref<engine::GameObject> takoyakiFryer;
  std::vector<engine::Ref<engine::GameObject>> takoyakiMakerObject;  // by fryer level
  std::vector<engine::Ref<engine::GameObject>> takoyakiPan;          // by fryer level
  // "Takoyaki_Plate"; child 0 the nori on it.
  std::vector<engine::Ref<engine::Transform>> takoyakiPlate;
  std::vector<engine::Ref<engine::GameObject>> takoyakiRaw;        // not read
  std::vector<engine::Ref<engine::GameObject>> takoyakiFryerIdle;  // not read
  std::vector<engine::Ref<engine::GameObject>> takoyakiPlateLock;  // not read

  // --- Merchandise (pickers carry a ProductDetails with price and XP) and mochi
  std::vector<IngredientChunk> chocolateSticksChunk;
  std::vector<IngredientChunk> kitsuneMaskChunk;
  std::vector<IngredientChunk> kawaiiPlushiesChunk;
  std::vector<IngredientChunk> japaneseFanChunk;
  std::vector<engine::Ref<engine::GameObject>> chocolateSticksPicker;
  std::vector<engine::Ref<engine::GameObject>> kitsuneMaskPicker;
  std::vector<engine::Ref<engine::GameObject>> kawaiiPlushiesPicker;
  std::vector<engine::Ref<engine::GameObject>> japaneseFanPicker;
  engine::Ref<engine::BoxCollider> mochiTray;  // the dessert tray's touch area
  // refillSpecialItem: the street-kitchen behaviour's

  // --- The kitchen's copy of the street's unlock flags for this level (0 or 1)
  int ramenBoiledEggUnlock = 0;
  int ramenKombuchaTeaUnlock = 0;
  int ramenNoriUnlock = 0;
  int ramenGyozaUnlock = 0;
  int ramenKatsuUnlock = 0;
  int ramenSoySauceUnlock = 0;
  int ramenTakoyakiUnlock = 0;
  int ramenMochiUnlock = 0;
  int ramenChocolatesticksUnlock = 0;
  int ramenKitsuneMaskUnlock = 0;
  int ramenJapaneseFanUnlock = 0;

  RamenStreetKitchenManager();

  // The gyoza oven's and the takoyaki fryer's appliance (the holder's
  // references), null when the scene has none.
  PotatoWedgesManager* GyozaManager() const;
  PotatoWedgesManager* TakoyakiManager() const;

  TARVELLO_STREET_KITCHEN_KEPT_LEVELS(RamenStreetKitchenManager)

  // --- Life cycle and set-up (RamenStreetKitchenManager.cpp)
  TARVELLO_STREET_KITCHEN_HANDLERS()
  TARVELLO_STREET_KITCHEN_HAND_STEPS()
  TARVELLO_STREET_KITCHEN_SERVE_STEPS()
  TARVELLO_STREET_KITCHEN_LEVEL_STEPS()
  TARVELLO_STREET_KITCHEN_CALLOUT_STEPS()
  // ChangeItemSpriteAccordingToUpgradeLevel: every piece in every bowl and tray drawn at its ingredient's level.
  void RamenStreetKitchenManagerUpdate();
  static constexpr auto kFrameHandler = &RamenStreetKitchenManager::RamenStreetKitchenManagerUpdate;
  // Whether a dish stands in a bowl or a pan is busy.
  bool CheckForDishRemainAtLevelEnd();
  // No plate particles on this street.
  void EnablePlateParticle() {}
  void DisableAllParticles() {}
  // The auto oven's next batch, its frying effect shown and played.
  void RestartAutoOven();

  // The kombucha tea pours through its own effect, not the dispensers' drop.
  static constexpr bool kMainBeverageDrops = false;
  // The collect-all-coins lesson of this street starts at two coin stacks;
  // none in super-chef levels.
  static constexpr int kCoinsForLesson = 2;
  static constexpr bool kCoinLessonInSuperChef = false;

  // --- Touch down (RamenKitchenTouchDown.cpp)
  // Lifts a bowl's or tray's contents `item` (its child 0 "Item") as the selection.
  void SelectItemFromSlab(engine::GameObject* item);

  // --- Drag and release (RamenKitchenTouch.cpp)
  // CheckProductDelivery: enlarges the callouts of `customer` that `item` (the dragged selection)
  // would serve; the record names the last one grown.
  void PutSelectedToTarget(engine::Transform* dish);
  // DestroySelected (the carried copy destroyed, the plate places at rest): the street-kitchen behaviour's
  int HowManyPansAreFilled();

  // --- The flight home and its landing (RamenKitchenFlyBack.cpp)
  // TraverseBack (the flight home): the street-kitchen behaviour's
  void PutSelectedToTarget1(engine::Transform* dish);

  // --- Dust bin (RamenKitchenDustBin.cpp)
  // HandleDustBin: declared by TARVELLO_STREET_KITCHEN_HAND_STEPS()

  // --- Serve (RamenKitchenServe.cpp)
  // CheckProduct: serves `item` (the held source, not its copy) to the callout of
  // `customer` it matches; sets `matched` when it served.
  // The timed mission windows, each run by name some seconds after it opened.
  // Its timed serve checks: the street record's "timedChecks" (a judged
  // check's method is made from its row).
  static const streetkitchen::TimedCheckRecord& TimedChecks();
  void CheckNoOfGyozaServe3In6Seconds();

 protected:
  TARVELLO_STREET_KITCHEN_STEPS()

 private:
  // Each file of the kitchen keeps its own private helpers in its section
  // below; keep them in the file's own section.
  // [RamenStreetKitchenManager.cpp]
  // services_ (the street-kitchen behaviour's) holds contracts::StreetKitchen,
  // contracts::RamenKitchen and the result screen's item unlock, answered by
  // this kitchen while it is the live one.
  // [RamenKitchenServe.cpp]
  // The order just became complete by `productId`: the 8-second window, the
  // tip, the counters and the walk out (or the mochi asked for).
  void CompleteCustomer(engine::Transform* customer, int customerDetailsId, int productId);
  void ServeDish(engine::Transform* customer, engine::Transform* item, engine::Transform* callout, int id);
  void ServeTea(engine::Transform* customer, engine::Transform* item, engine::Transform* callout);
  void ServeMochi(engine::Transform* customer, engine::Transform* item);
  void ServeMerchandise(engine::Transform* customer, engine::Transform* item, engine::Transform* callout, int id);
  // [RamenKitchenTouchDown.cpp]
  // [RamenKitchenTouch.cpp]
  // [RamenKitchenFlyBack.cpp]
  // [RamenKitchenDustBin.cpp]
};
