#pragma once
// The pizza street's kitchen: pizzas built on the table-top plates from a
// base and toppings, baked in the oven slots and served with peach iced tea
// from the dispensers, chicken wings from the appetizer plates and chocolate
// truffles from the special-item tray. One behaviour per street scene, a
// single live instance, a per-frame hook, item unlocking by level, the
// stations set up for the bought upgrade levels, the three touch handlers the
// router calls, the serve, tap-serving and the reset.
//
// The hand: `selectedObject` is what follows the finger (a topping copy, or a
// copy of a ready item whose source `itemSelected` is hidden meanwhile).
// Touch down makes it, the drag moves it, the release puts it somewhere or
// sends it flying home, and the arrival of that flight ends it.
//
// The implementation is split by concern, one file each:
//   PizzaKitchenManager.cpp     life cycle, unlocking, station set-up, lights,
//                               particles, coin lesson, timed checks, links
//   PizzaKitchenServe.cpp       serving a customer and the reset
//   PizzaKitchenTouchDown.cpp   touch down, picking up and placing
//   PizzaKitchenDrag.cpp        dragging and order highlighting
//   PizzaKitchenRelease.cpp     release on a target
//   PizzaKitchenFlyBack.cpp     the flight home and its arrival
//   PizzaKitchenTapServe.cpp    tap-to-serve
//   PizzaKitchenDustBin.cpp     ending a hold, the dust bin, the sparkles
//
// The raw plate pictures and the oven's cooked and burnt pictures are the
// records the plates and the ovens read (PizzaPlateSprites, PizzaOvenSprites);
// the kitchen is both, so each table keeps its own name on the kitchen.
//
// Main thread only.

#include <array>
#include <map>
#include <memory>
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
#include "engine/ui/Text.h"
#include "gameplay/appliances/ovens/OvensLinks.h"
#include "gameplay/kitchen/composition/CompositionLinks.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/KitchenRecords.h"
#include "gameplay/kitchen/shared/StreetKitchenBehaviour.h"
#include "gameplay/kitchen/shared/TimedCheckRecord.h"

class TapServePerCustomerQueue;
struct TapServeDeliveryRequest;
class ProductManager;
class MoveCustomer;

// The topping pieces of one upgrade level of a bowl, all shown together.
struct PizzaCheeseChunk {
  std::vector<engine::Ref<engine::GameObject>> obj;
};
struct PizzaOliveChunk {
  std::vector<engine::Ref<engine::GameObject>> obj;
};
struct PizzaJalapenoChunk {
  std::vector<engine::Ref<engine::GameObject>> obj;
};
struct PizzaPepperoniChunk {
  std::vector<engine::Ref<engine::GameObject>> obj;
};

class PizzaKitchenManager : public streetkitchen::StreetKitchenBehaviour<PizzaKitchenManager>,
                            public PizzaPlateSprites,
                            public PizzaOvenSprites {
  TRV_COMPONENT(PizzaKitchenManager, "PizzaKitchenManager")
 public:
  static constexpr int kStreet = 1;

  // The plate index of the current selection; -1 for none.
  // selectedSlab: the street-kitchen behaviour's
  // The olive pizza of the olive lesson reached its customer.
  static inline bool isPizzaWithOliveServedToCustomer = false;

  // --- Order callouts and scaling (the hold and the callouts' rest sizes,
  // deliveryItemOrignalScale, are every kitchen's: 0 pizza, 1 iced tea,
  // 2 chicken wings, 5 chocolate truffle)
  // maxScaledSizeOfDeliveryItem: the street-kitchen behaviour's

  // --- Stations (scene data; the level-indexed ones by upgrade level 0 to 3)
  std::vector<PizzaCheeseChunk> pizzaCheeseChunk;
  std::vector<PizzaOliveChunk> pizzaOliveChunk;
  std::vector<PizzaJalapenoChunk> pizzaJalapenoChunk;
  std::vector<PizzaPepperoniChunk> pizzaPepperoniChunk;
  // The table-top plates: child "Item" holds the pizza (ProductManager), its
  // children 0, 1, 2 the round, square and triangle layer groups.
  // slab: the street-kitchen behaviour's
  std::vector<engine::Ref<engine::GameObject>> plateParticleObject;  // per plate
  std::vector<engine::Ref<engine::ParticleSystem>> pastaReadyParticleObject;
  // slabLock: the street-kitchen behaviour's (per plate)
  std::vector<engine::Ref<engine::GameObject>> appetizerPlates;  // child 0 the lock, child 1 the portion
  // The oven slots: each a PizzaOven with "Locked", "CloseDoor" and "OpenDoor".
  std::vector<engine::Ref<engine::Transform>> pizzaOven;
  std::vector<engine::Ref<engine::GameObject>> appetizerRaw;
  std::vector<engine::Ref<engine::GameObject>> roundPizzaBase;
  std::vector<engine::Ref<engine::GameObject>> suqarePizzaBase;
  std::vector<engine::Ref<engine::GameObject>> trianglePizzaBase;
  std::vector<engine::Ref<engine::GameObject>> pizzaCheese;
  std::vector<engine::Ref<engine::GameObject>> pizzaOlive;
  std::vector<engine::Ref<engine::GameObject>> pizzaJalapeno;
  std::vector<engine::Ref<engine::GameObject>> pizzaPepperoni;
  std::vector<engine::SpritePtr> coffeeDeliverySprite;      // a held iced tea, by product level
  std::vector<engine::SpritePtr> cheeseCakeDeliverySprite;  // a held truffle, by product level
  engine::Ref<engine::GameObject> refillSpecialItem2;

  // --- Cooked square pictures of plates 0 and 2 (the ovens draw the "Left" ones)
  std::vector<engine::SpritePtr> squarePizzaBaseCookedSprites;
  std::vector<engine::SpritePtr> squarePizzaCheeseCookedSprites;

  // --- Touch state
  // platesOrignalScale: the street-kitchen behaviour's
  engine::SpritePtr redlightSprite;
  engine::SpritePtr greenlightSprite;

  // --- Tap-to-serve
  int tapServeInFlightCount = 0;
  std::shared_ptr<TapServePerCustomerQueue> _tapServePerCustomerQueue;

  // The baked-pizza picture index of each plate composition, as the plates
  // spell it ("7,10,11,"): every composition, and those with cheese only.
  std::map<std::string, int> productIDsDictionary;
  std::map<std::string, int> productIDsDictionaryDelivery;

  engine::Quaternion deliveryRotationForPizza{};
  bool isCheeseOnboarding1 = false;
  bool isCheeseOnboarding2 = false;
  bool isCheeseOnboarding3 = false;
  bool isOliveOnboarding = false;

  PizzaKitchenManager();

  // --- Life cycle and set-up (PizzaKitchenManager.cpp)
  TARVELLO_STREET_KITCHEN_HANDLERS()
  TARVELLO_STREET_KITCHEN_HAND_STEPS()
  TARVELLO_STREET_KITCHEN_LEVEL_STEPS()
  TARVELLO_STREET_KITCHEN_PLATE_STEPS()
  void PizzaKitchenManagerUpdate();
  static constexpr auto kFrameHandler = &PizzaKitchenManager::PizzaKitchenManagerUpdate;
  // Every baking, unlocked oven slot with a light shows the green light.
  void SetPizzaOvenOnOffLight();
  // Red light on an oven's light object (it started baking); nothing for null.
  void SetPizzaOvenOnOffLight(engine::GameObject* ovenLight);
  // Green light on an oven's light object; nothing for null.
  void SetPizzaOvenOnLight(engine::GameObject* ovenLight);
  engine::Routine StopParticle(int id);
  void DisableAllParticles();
  // Timed mission windows, each run by name some seconds after it opened: the
  // street record\'s "timedChecks" (the method is made from its row, unless the
  // kitchen writes it below)
  static const streetkitchen::TimedCheckRecord& TimedChecks();

  // The level of an upgrade entry of this street as the kitchen reads it:
  // the bought upgradeLevel, or 3 in super-chef mode.
  static int IngredientLevel(int entry);
  static int ApplianceLevel(int entry);
  static int ProductLevel(int entry);
  // An appliance's capacity at the level the kitchen reads (0 without a record).
  static int ApplianceCapacity(int entry);

  // --- Touch down: picking up and placing (PizzaKitchenTouchDown.cpp)
  bool TryHandleTruffleRefillButtonWhileInFlight();
  void OpenChocolateTruffleRefillPopup();
  bool TryCompleteTruffleRefillButtonPress();
  void SelectItemFromSlab(engine::Transform* item);
  void SelectItemFromOven(engine::Transform* item);

  // --- Drag and release (PizzaKitchenDrag.cpp, PizzaKitchenRelease.cpp)
  bool CheckForAllPastaOnPlates();
  bool CheckTableTopForDifferentDishes();

  // --- Fly-back (PizzaKitchenFlyBack.cpp)
  // TraverseBack (the flight home): the street-kitchen behaviour's

  // --- Ending a hold, the dust bin, the sparkles (PizzaKitchenDustBin.cpp)
  // A truffle piece taken or sent back finds its piece and shadow marker by
  // the tray's one rule, SpecialItem2::NextPieceIndex().
  void DestroySelected();
  void EnablePlateParticle();
  void DisablePlateParticle();

  // --- Serve (PizzaKitchenServe.cpp)
  ScaledDeliveryItems CheckProductDelivery(engine::GameObject* customer, engine::GameObject* item);
  // reservedProductId: -1 for a touch delivery; the product a tap-serve
  // flight reserved on the customer otherwise.
  void CheckProduct(engine::Transform* customer, engine::Transform* item, int reservedProductId);
  static int ResolvePreparedProductId(ProductManager* pm);
  static void FinalizeDeliveryAndDepartIfDone(engine::Transform* customer, int customerDetailsId);
  void TryCompleteRegularOrder(MoveCustomer* moveCustomer, engine::Transform* customer);
  void BeginCustomerDeparture(MoveCustomer* moveCustomer, engine::Transform* customer);
  static void ResetPizzaApplianceAfterDelivery(engine::Transform* item);
  static void TryResetWingsSourceAppliance(engine::Transform* sourceItem);
  void ResetCustomerOrderScale(int customerID);
  void ApplyCalloutScaleReset(engine::Transform* calloutChild);
  static bool IsPizzaStreetPizzaCalloutProduct(int productId);
  static bool IsSpecialItemCalloutChild(const engine::Transform* child);
  static bool IsRegularOrderCalloutChild(const engine::Transform* child);
  // productIdStr: the name to compare with; null when none is given.
  static bool CalloutMatchesProduct(const engine::Transform* child, int productId, const std::string* productIdStr);

  // --- Tap-to-serve (PizzaKitchenTapServe.cpp)
  bool IsCity1TapOnlyServingEnabled();
  bool TryTapServePizzaItem(engine::Transform* itemTransform, ProductManager* pm);
  bool TryTapServeProduct(engine::Transform* item, int productID);
  TapServePerCustomerQueue& GetTapServePerCustomerQueue();
  engine::Routine FlyAndServeToCustomer(engine::Transform* itemToServe, engine::Transform* customerTransform);
  engine::Routine FlyAndServeToCustomer(TapServeDeliveryRequest request);
  bool TryHandleParallelTapServeWhileInFlight();
  static engine::Transform* ResolveTapServeCalloutTransform(engine::Transform* customerTransform, int productId);
  static engine::Vector3 GetCalloutFlyWorldPosition(engine::Transform* callout);
  static engine::Vector3 GetPizzaStreetCalloutFallbackPosition(engine::Transform* customerTransform);
  static engine::Vector3 ResolveTapServeFlyEndPosition(engine::Transform* customerTransform, int productId);
  static float ResolveTapServeFlyTargetScale(engine::Transform* customerTransform, int productId, float startScale);

 protected:
  TARVELLO_STREET_KITCHEN_STEPS()
  void OnStarted() override;

 private:
  // Each file of the kitchen keeps its own private helpers in its section
  // below; keep them in the file's own section.
  // [PizzaKitchenManager.cpp]
  // services_ (the street-kitchen behaviour's) holds contracts::StreetKitchen,
  // contracts::PizzaKitchen and the result screen's item unlock, answered by
  // this kitchen while it is the live one.
  void InstallServices();
  void RemoveServices();
  // [PizzaKitchenServe.cpp]
  // The served item's delivery once a callout matched it; false when the
  // order did not hold it (the visit goes on, or stops for a pizza).
  enum class ServedKind { Pizza, ChickenWings, PeachIcedTea };
  bool DeliverRegular(engine::Transform* customer, engine::Transform* item, engine::Transform* callout, ServedKind kind,
                      int productId, bool flight);
  void DeliverTruffle(engine::Transform* customer, engine::Transform* item);
  void CustomerServed(engine::Transform* customer, MoveCustomer* moveCustomer, int customerDetailsId, ServedKind kind,
                      int price);
  void PizzaServedTutorial();
  // The held copy is used up: scale restored, destroyed, the hand let go.
  void DropHeldCopy();
  // [PizzaKitchenTouchDown.cpp]
  // [PizzaKitchenDrag.cpp]
  // [PizzaKitchenRelease.cpp]
  // [PizzaKitchenFlyBack.cpp]
  // [PizzaKitchenTapServe.cpp]
  // [PizzaKitchenDustBin.cpp]
};
