#pragma once
// The pasta street's kitchen, and the reference every street kitchen repeats:
// one behaviour per street scene, a single live instance, a per-frame hook,
// item unlocking by level, the stations set up for the bought upgrade levels,
// the three touch handlers the router calls, the serve and the reset.
//
// The hand: `selectedObject` is what follows the finger (a sauce itself, or a
// copy of a ready product whose source `itemSelected` is hidden meanwhile).
// Touch down makes it, the drag moves it, the release puts it somewhere or
// sends it flying home, and the arrival of that flight ends it.
//
// The implementation is split by concern, one file each:
//   KitchenManager.cpp          life cycle, unlocking, station set-up, particles
//   KitchenTouchDown.cpp        touch down and selection
//   KitchenDrag.cpp             dragging and order highlighting
//   KitchenRelease.cpp          release on a target
//   KitchenFlyBack.cpp          the flight home and its arrival
//   KitchenServe.cpp            serving a customer, timed checks, reset
//   KitchenTapServe.cpp         tap-to-serve
//   KitchenDustBin.cpp          the dust bin
// The release and the fly-back's arrival decide a drop alike; the small
// helpers both use are in KitchenDropShared.h.
//
// Main thread only.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Services.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/KitchenLife.h"
#include "gameplay/kitchen/shared/KitchenRecords.h"
#include "gameplay/kitchen/shared/TimedCheckRecord.h"

class TapServePerCustomerQueue;
struct TapServeDeliveryRequest;
class FryingPanDetails;

// --- Plain records the street kitchens keep in their scene data -------------

// InputType, ScaleCustomers and ScaledDeliveryItems are every street
// kitchen's (gameplay/kitchen/shared/KitchenRecords.h).

// FryingPanIngredientsCombinations (one pan dish's looks per upgrade level:
// sprite[0] raw, sprite[1] cooked, and their names) is the street sprite
// holders' record, shared with the pans and the dispensers.

// The topping pieces of one upgrade level, all shown together.
struct SandwichCheeseChunk {
  std::vector<engine::Ref<engine::GameObject>> obj;
};
struct SandwichLettuceChunk {
  std::vector<engine::Ref<engine::GameObject>> obj;
};
struct PastaBasilChunk {
  std::vector<engine::Ref<engine::GameObject>> obj;
};

// --- The kitchen ------------------------------------------------------------

class KitchenManager : public engine::Behaviour, public TouchKitchen {
  TRV_COMPONENT(KitchenManager, "KitchenManager")
 public:
  static constexpr int kStreet = 0;

  // The live kitchen; null until one has been created.
  static KitchenManager* instance(const engine::SourceLocation& caller = engine::SourceLocation::current()) {
    return engine::NoteIfMissing<KitchenManager>(_instance.get(), "KitchenManager::instance", caller);
  }

  // Seconds of patience given back to a customer whose order still has that
  // many items left after a serve (index = items left).
  static inline const std::array<float, 3> increaseWaitingTime{0.0f, 10.0f, 15.0f};

  // --- Selection and touch state
  engine::Ref<engine::GameObject> selectedObject;
  engine::Ref<engine::GameObject> itemSelected;
  bool isItemSelected = false;
  bool moved = false;
  InputType inputType = InputType::SelectAndPut;
  engine::Vector3 itemPos{};
  engine::Vector3 mousePositionPressed{};
  engine::Vector3 mousePositionMoved{};
  engine::Vector3 mousePositionMoved1{};
  engine::RaycastHit hit1;
  bool doScale = true;
  float scaleX = 0;
  float scaleY = 0;
  bool canMatchWithCustomers = false;
  bool matched = false;
  bool wrongDelivery = true;
  bool checkWithPlate = false;
  bool shouldMove = false;
  bool shouldEnable = false;
  bool isRefillButtonPressed = false;
  engine::Vector2 destinationPos{};
  bool isWhiteSauceOnBoardingPart1Done = false;

  // --- Stations (scene data)
  std::vector<engine::Ref<engine::Transform>> slab;  // 0-2 red-pasta plates, 3+ white-pasta plates
  std::vector<engine::Ref<engine::GameObject>> slabLock;
  std::vector<engine::Ref<engine::GameObject>> plateParticleObject;
  std::vector<engine::Ref<engine::ParticleSystem>> pastaReadyParticleObject;
  std::vector<engine::Ref<engine::Transform>> fryingPan;  // 0-3 red-sauce pans, 4+ white-sauce pans
  engine::Ref<engine::Transform> fryingPanParentObj;
  std::vector<engine::Ref<engine::GameObject>> ingredientSauce;
  engine::Ref<engine::GameObject> autoCooker;
  std::vector<engine::Ref<engine::Transform>> storage;  // the food warmer's slots
  std::vector<engine::Ref<engine::GameObject>> storageParticle;
  std::vector<engine::SpritePtr> foodWarmerSprites;  // index = slots - 1
  engine::Ref<engine::SpriteRenderer> foodWarmerSpriteRendrer;
  std::vector<engine::Ref<engine::GameObject>> appetizerPlates;  // child 0: the lock sign
  std::vector<engine::Ref<engine::GameObject>> appetizerRaw;     // by upgrade level
  std::vector<engine::Ref<engine::GameObject>> ingredients0;     // by upgrade level
  std::vector<engine::Ref<engine::GameObject>> ingredients1_Raw;
  std::vector<engine::Ref<engine::GameObject>> ingredients4;
  std::vector<engine::Ref<engine::GameObject>> ingredients5_Raw;
  std::vector<engine::Ref<engine::GameObject>> sandwichCheese;
  std::vector<engine::Ref<engine::GameObject>> sandwichLettuce;
  std::vector<engine::Ref<engine::GameObject>> whitePastaBasil;
  std::vector<SandwichCheeseChunk> sandwichCheeseChunk;  // by upgrade level
  std::vector<SandwichLettuceChunk> sandwichLettuceChunk;
  std::vector<PastaBasilChunk> pastaBasilChunk;
  engine::Ref<engine::GameObject> dustbin;  // children "open" and "close", a box collider
  engine::Ref<engine::GameObject> refillSpecialItem2;
  engine::Ref<engine::GameObject> resultScreenObject;  // `resultScreen` of the scene data
  engine::Ref<engine::Transform> targetPosForCollectable;
  engine::Ref<engine::ui::Text> scoreDeduction;
  engine::Ref<engine::Animator> scoreDeductionAnimator;

  // --- Sprite tables (index = upgrade level 0 to 3)
  std::vector<engine::SpritePtr> redSauceBoiledPasta;
  std::vector<engine::SpritePtr> redSauce;
  std::vector<engine::SpritePtr> cheese;
  std::vector<engine::SpritePtr> olive;
  std::vector<engine::SpritePtr> whiteSauceBoiledPasta;
  std::vector<engine::SpritePtr> whiteSauce;
  std::vector<engine::SpritePtr> tomato;
  std::vector<engine::SpritePtr> redSaucePan;
  std::vector<engine::SpritePtr> whiteSaucePan;
  std::vector<engine::SpritePtr> redSauceRaw;
  std::vector<engine::SpritePtr> whiteSauceRaw;
  std::vector<engine::SpritePtr> redSauceCooked;
  std::vector<engine::SpritePtr> whiteSauceCooked;
  std::vector<engine::SpritePtr> redSauceBurnt;
  std::vector<engine::SpritePtr> whiteSauceBurnt;
  std::vector<engine::SpritePtr> coffeeDeliverySprite;
  std::vector<engine::SpritePtr> cheeseCakeDeliverySprite;

  // --- Order callouts and scaling
  engine::Ref<engine::Transform> customerScaledObj;
  engine::Ref<engine::Transform> scaledPlatformPlate;
  std::vector<ScaleCustomers> scaleCustomers;  // per customer place
  ScaledDeliveryItems scaledObj;
  std::vector<float> deliveryItemOrignalScale;  // by kind of item
  float maxScaledSizeOfDeliveryItem = 0.15f;
  float scaleOnDrag = 1.15f;
  float platesOrignalScale = 1.25f;
  float scaleOffset = 20.0f;
  float offsetY = 50.0f;

  // --- Tap-to-serve
  int tapServeInFlightCount = 0;
  std::shared_ptr<TapServePerCustomerQueue> _tapServePerCustomerQueue;

  // --- Life cycle (KitchenManager.cpp)
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void CheckForItemUnlocking(int levelNo);
  void StartGameplay();
  void KitchenManagerUpdate();
  void StartPreparingMainBeverage();
  engine::Routine StopParticle(int id);
  void DisableAllParticles();
  void EnableDustBinCollider();
  void DisableDustBinCollider();
  void OnFinishWhitePastaOnBoarding();

  // The level of a catalogue entry of this street as the kitchen reads it:
  // the bought upgradeLevel, or 3 in super-chef mode.
  static int IngredientLevel(int entry);
  static int ApplianceLevel(int entry);
  static int ProductLevel(int entry);

  // --- TouchKitchen
  engine::GameObject* resultScreen() const override { return resultScreenObject.get(); }
  void OnMouseDownCustom() override;
  void OnMouseDragCustom() override;
  void OnMouseUpCustom() override;

  // --- Touch down (KitchenTouchDown.cpp)
  void SelectItemFromSlab(engine::GameObject* item);
  void ChangeSortingOrder();
  void DisablePlateParticle();

  // --- Drag (KitchenDrag.cpp)
  ScaledDeliveryItems CheckProductDelivery(engine::GameObject* customer, engine::GameObject* item);
  // The plate a held topping copy goes on when its tray is tapped: the one a
  // drag could drop it on, a dish with its sauce first; null when no plate
  // takes it or the hand holds no topping.
  engine::Transform* PlateForTappedTopping();

  // --- Release (KitchenRelease.cpp)
  void PutSelectedToTarget(engine::Transform* t);
  void resetSelected();
  void DestroySelected();
  void EnableItem();
  bool CheckForMainDishMade();
  bool CheckForAllPastaOnPlates();
  void EnablePlateParticle();
  void ResetCustomerOrderScale();
  void ResetCustomerOrderScale(int customerID);

  // --- Fly-back (KitchenFlyBack.cpp)
  engine::Routine TraverseBack();
  void OnMouseUpCustom1();
  void PutSelectedToTarget1(engine::Transform* t);
  void resetSelected1();

  // --- Serve (KitchenServe.cpp)
  void CheckProduct(engine::Transform* customer, engine::Transform* item, int reservedProductId);
  void CheckAllCoinsCollected();
  engine::Routine DelayCoinCollect();
  // Its timed serve checks: the street record's "timedChecks" (a judged
  // check's method is made from its row).
  static const streetkitchen::TimedCheckRecord& TimedChecks();
  void ResetProgress();

  // --- Tap-to-serve (KitchenTapServe.cpp)
  bool IsCity0TapOnlyServingEnabled();
  bool TryHandleParallelCoffeeTapServeWhileInFlight();
  void TryTapServeProduct(engine::GameObject* item, int productID);
  TapServePerCustomerQueue& GetTapServePerCustomerQueue();
  engine::Routine FlyAndServeToCustomer(TapServeDeliveryRequest request);
  engine::Routine FlyAndServeToCustomer(engine::GameObject* itemToServe, engine::GameObject* customerTransform);

  // --- Dust bin (KitchenDustBin.cpp)
  void HandleDustBin();

  static void ResetForTests();

 private:
  static inline engine::Ref<KitchenManager> _instance;

  // Each file of the kitchen keeps its own private helpers in its section
  // below; keep them in the file's own section.
  // [KitchenManager.cpp]
  // Capacity of an appliance entry at the level the kitchen reads (0 without a record).
  static int ApplianceCapacity(int entry);
  // contracts::StreetKitchen, answered by this kitchen while it is the live one.
  engine::ComponentServices services_;
  void InstallServices();
  void RemoveServices();
  // The life every street kitchen shares: live instance, touches, frames.
  streetkitchen::KitchenLife<KitchenManager> Life();
  // [KitchenTouchDown.cpp]
  // [KitchenDrag.cpp]
  // [KitchenRelease.cpp]
  // The sauce names at the street's current levels: cooked and burnt red,
  // cooked and burnt white.
  static std::string ReleaseRedSauceName();
  static std::string ReleaseBurntRedSauceName();
  static std::string ReleaseWhiteSauceName();
  static std::string ReleaseBurntWhiteSauceName();
  static bool IsReleaseSauce(const std::string& name);
  static bool IsReleaseCookedSauce(const std::string& name);
  static bool IsReleaseBurntSauce(const std::string& name);
  // The item under the dropped selection, its hit kept in hit1; null when
  // nothing is there.
  engine::GameObject* ReleaseDropTarget();
  // The hand emptied: the selection's lifted scale back, doScale set.
  void ReleaseLetGo();
  // The hidden source of a copied selection shown again with its sprite.
  void ReleaseRestoreSource();
  void ReleaseRestorePlateScales();
  // The ready-item tutorial swaps; coffeeFirst picks the row order.
  void ReleaseReadyItemTutorial(bool coffeeFirst);
  // A slot's item taken out for good: the slot free again.
  static void ReleaseFreeWarmerSlot(engine::GameObject* slotItem);
  // A cooked sauce into a food-warmer slot; the copy in the hand flies back.
  void ReleaseParkInFoodWarmer(engine::GameObject* slot);
  bool ReleaseDragged();
  void ReleaseTapped();
  // A held sauce or topping put on a plate, with the checks the missions read.
  void ReleaseOnPlate(engine::Transform* plate);
  void ReleaseRefillPopup(const std::string& hitName);
  void ReleaseTail();
  // Starts the flight home; a flight still under way is replaced by it.
  void ReleaseStartFlyBack();
  // The steps the release and the fly-back's redrop share; each twin's
  // differences are the parameters.
  // A cooked sauce copied into a warmer slot; dressed also sets its drawing
  // orders, its sauce layer and its place in the slot.
  void ReleaseFillWarmerSlot(engine::GameObject* slot, engine::GameObject* held, const std::string& name, bool red,
                             bool fromOtherSlot, bool dressed);
  // The parked sauce's source emptied and the held copy put away; an
  // auto-cooker's item keeps its spot unless homeAutoCookerItem.
  void ReleaseStowParkedSauce(engine::GameObject* held, FryingPanDetails* pan, bool fromOtherSlot,
                              const std::string& name, bool homeAutoCookerItem);
  // A cooked sauce poured onto a plate of its line: its source emptied, the hand let go.
  void ReleasePourSauce(engine::GameObject* held, bool red);
  // The tutorial steps after a pan's sauce was poured; countFirstMix also
  // books the first red mix.
  void ReleasePouredSauceTutorial(bool red, bool countFirstMix);
  // True when a plate's slot is on the other sauce line; slotId gets the slot's ID.
  static bool ReleaseOnOtherLine(engine::Transform* plate, bool red, int& slotId);
  // A sauce given back to its pan or auto-cooker: drawing orders and tutorial
  // steps; resetPanNow resets the pan at once instead of on the flight home.
  void ReleaseSauceGiveBack(engine::GameObject* held, bool resetPanNow);
  // The held item offered to a customer under the drop; sauces only when sauceToo.
  void ReleaseOfferToCustomer(engine::GameObject* target, bool sauceToo);
  engine::Coroutine flyBackRoutine_;
  // [KitchenFlyBack.cpp]
  // What an arriving selection was, for its return sound.
  struct FlyBackKind {
    enum class Is { None, PlateDish, Ingredient, Product } is = Is::None;
    int id = -1;
  };
  // A drop during the flight; false when the arrival ends at once.
  bool FlyBackRedrop();
  void FlyBackParkInFoodWarmer(engine::GameObject* slot);
  void FlyBackTail(FlyBackKind kind);
  // [KitchenServe.cpp]
  // [KitchenTapServe.cpp]
  // [KitchenDustBin.cpp]
};
