#pragma once
// The behaviour every street kitchen is: its life-cycle callbacks written
// once onto KitchenLife, with the street's own steps as hooks. The kitchen
// names its street, its per-frame handler and its two set-up steps:
//
//   class MaxiconKitchenManager
//       : public streetkitchen::StreetKitchenBehaviour<MaxiconKitchenManager, MaxiconKitchenManagerSprites> {
//    public:
//     static constexpr int kStreet = 2;
//     static constexpr auto kFrameHandler = &MaxiconKitchenManager::MaxiconKitchenManagerUpdate;
//     void CheckForItemUnlocking(int levelNo);
//     void StartGameplay();
//     ...
//    protected:
//     void OnClaimed() override;  // the street's own steps, as needed
//   };
//
// Awake claims the street (a second kitchen of the scene is destroyed),
// takes the router's touches and then runs OnClaimed. Start, on the live
// kitchen only: OnStarting; on the level screen OnLevelSetUpStarting,
// CheckForItemUnlocking(UnlockLevelNumber()), StartGameplay() and
// OnLevelSetUpDone; then OnStarted. OnDestroy lets go of the street and its
// touches, then runs OnReleased. Enabling hooks the per-frame handler into
// the screen host's frame event, disabling unhooks it and runs OnDisabled;
// quitting forgets the live kitchen. The level's reset (ResetProgress) runs
// the street's ResetKitchen. Whenever the kitchen is reset, disabled (also
// on its way to being destroyed) or let go, its timed serve windows still
// open are closed unjudged, their counters back to 0 (the reset here, the
// rest in KitchenLife), so no street can leave a counter above 0 that no
// later serve could open a window from.
//
// It also holds the fields every street kitchen keeps under the same names:
// the plate places and their locks, the special item's refill button, the
// hand (the held object, its source, its scale and the gesture's flags and
// pointer positions), the customers and order callouts enlarged under a
// dragged item, the dust bin with its deduction label, the coin target and
// run, the touch mode, the result screen, the contracts the kitchen answers
// and its running flight home, and the patience a serve gives back
// (increaseWaitingTime). Values that differ by street
// (the plates' rest scale, how far a callout grows) start at the common
// value; a kitchen sets its own in its constructor.
//
// And the operations that read the same on every street: the levels of the
// street's upgrade entries, the dust bin's collider, the main drinks' start
// (with or without their drop), the drinks' steam after a serve and the
// landing effect's one-second wait (the particles), the collect-all-coins
// lesson (its number of coin stacks and whether super-chef levels have it),
// the flight home (its arrival distance); a new selection's pick-up scale
// is the hand's
// (Hand.h: EnlargeOnFirstFrame, with PickUpByNames for a table of name
// tests). A street that differs only in those values declares its
// own k... constant; one that does one of these its own way declares its
// own operation.
//
// `Holder` is the behaviour the kitchen is besides: its street's sprite
// holder, which the level's sprite binding finds in the scene, or a plain
// behaviour.
//
// Main thread only.

#include <array>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Services.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Text.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/CounterCoins.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/KitchenLife.h"
#include "gameplay/kitchen/shared/KitchenRecords.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/StreetLevels.h"
#include "gameplay/kitchen/shared/TimedCheckRecord.h"
#include "state/global/Global.h"

// The level a station plays at (3 in super-chef levels), and the level
// bought, kept within the four level sets 0 to 3, for a kitchen whose
// pictures come in those four sets: a saved level outside them (a damaged
// save) is read as the nearest, with a warning naming the kitchen. In the
// public section, with `Frame` the kitchen's StreetKitchenBehaviour.
#define TARVELLO_STREET_KITCHEN_KEPT_LEVELS(Kitchen)                                                    \
  using Frame = streetkitchen::StreetKitchenBehaviour<Kitchen, Kitchen##Sprites>;                       \
  static int Kept(int level) { return streetkitchen::KeptLevel(level, #Kitchen); }                      \
  static int IngredientLevel(int entry) { return Kept(Frame::IngredientLevel(entry)); }                 \
  static int ApplianceLevel(int entry) { return Kept(Frame::ApplianceLevel(entry)); }                   \
  static int ProductLevel(int entry) { return Kept(Frame::ProductLevel(entry)); }                       \
  static int BoughtIngredientLevel(int entry) { return Kept(UpgradeLevels().BoughtIngredient(entry)); } \
  static int BoughtApplianceLevel(int entry) { return Kept(UpgradeLevels().BoughtAppliance(entry)); }   \
  static int BoughtProductLevel(int entry) { return Kept(UpgradeLevels().BoughtProduct(entry)); }

// The declarations every street kitchen repeats under the same names and
// signatures, expanded inside its class; each kitchen defines them in its
// own files. The handlers go in the public section: the router's three
// touch callbacks, the level set-up's StartGameplay (which Start calls),
// the flight home's reset, the callouts' scale reset and the tests' reset
// of the static state.
#define TARVELLO_STREET_KITCHEN_HANDLERS() \
  void StartGameplay();                    \
  void OnMouseDownCustom() override;       \
  void OnMouseDragCustom() override;       \
  void OnMouseUpCustom() override;         \
  void resetSelected1();                   \
  void ResetCustomerOrderScale();          \
  static void ResetForTests();

// The hand's and the level's steps every street kitchen defines in its own
// files, in the public section: the held copy sent home (resetSelected), its
// source back on show once it is served or tapped (EnableItem), the release
// after the flight home (OnMouseUpCustom1), a touch on the dust bin
// (HandleDustBin) and the street's own part of the level's reset
// (ResetKitchen, which ResetProgress runs).
#define TARVELLO_STREET_KITCHEN_HAND_STEPS() \
  void resetSelected();                      \
  void EnableItem();                         \
  void OnMouseUpCustom1();                   \
  void HandleDustBin();                      \
  void ResetKitchen();

// The serve of a kitchen whose customers' callouts take what the hand holds,
// in the public section: CheckProduct serves `item` (the held source, not its
// copy) to the callouts of `customer` it matches and sets `matched` when it
// served; ResetCustomerOrderScale puts one customer's callouts back to their
// rest size.
#define TARVELLO_STREET_KITCHEN_SERVE_STEPS()                              \
  void CheckProduct(engine::Transform* customer, engine::Transform* item); \
  void ResetCustomerOrderScale(int customerID);

// The level set-up of a kitchen whose items unlock by level, in the public
// section: the stations shown for the items open at `levelNo`
// (CheckForItemUnlocking) and every dish drawn at its ingredients' bought
// levels (ChangeItemSpriteAccordingToUpgradeLevel).
#define TARVELLO_STREET_KITCHEN_LEVEL_STEPS() \
  void CheckForItemUnlocking(int levelNo);    \
  void ChangeItemSpriteAccordingToUpgradeLevel();

// The release onto a plate place of a kitchen that serves on plates, in the
// public section: what the hand holds put on `plate` at the release
// (PutSelectedToTarget) and at the end of its flight home
// (PutSelectedToTarget1).
#define TARVELLO_STREET_KITCHEN_PLATE_STEPS()         \
  void PutSelectedToTarget(engine::Transform* plate); \
  void PutSelectedToTarget1(engine::Transform* plate);

// The callouts enlarged under a dragged item, in the public section: those
// of `customer` that `item` would serve, the record naming the last one
// grown so it can shrink again; the objects' form asks the same of their
// transforms.
#define TARVELLO_STREET_KITCHEN_CALLOUT_STEPS()                                                      \
  ScaledDeliveryItems CheckProductDelivery(engine::Transform* customer, engine::Transform* item);    \
  ScaledDeliveryItems CheckProductDelivery(engine::GameObject* customer, engine::GameObject* item) { \
    return CheckProductDelivery(customer->transform(), item->transform());                           \
  }

// Every public step above at once, for a kitchen that serves on plate
// places, unlocks its items by level and enlarges the callouts under a
// dragged item (a kitchen without one of these names the macros it has).
#define TARVELLO_STREET_KITCHEN_ALL_STEPS() \
  TARVELLO_STREET_KITCHEN_HANDLERS()        \
  TARVELLO_STREET_KITCHEN_HAND_STEPS()      \
  TARVELLO_STREET_KITCHEN_SERVE_STEPS()     \
  TARVELLO_STREET_KITCHEN_LEVEL_STEPS()     \
  TARVELLO_STREET_KITCHEN_PLATE_STEPS()     \
  TARVELLO_STREET_KITCHEN_CALLOUT_STEPS()

// The life-cycle steps every street kitchen adds (claiming the street, the
// start of the live kitchen, letting the street go), in the protected
// section; each kitchen defines them in its own files.
#define TARVELLO_STREET_KITCHEN_STEPS() \
  void OnClaimed() override;            \
  void OnStarting() override;           \
  void OnReleased() override;

namespace streetkitchen {

template <class Kitchen, class Holder = engine::Behaviour>
class StreetKitchenBehaviour : public Holder, public TouchKitchen {
 public:
  // The live kitchen of the street; null until one has been created.
  static Kitchen* instance(const engine::SourceLocation& caller = engine::SourceLocation::current()) {
    return engine::NoteIfMissing<Kitchen>(_instance.get(), "StreetKitchenBehaviour::instance", caller);
  }

  // --- The customers and order callouts under a dragged item
  engine::Ref<engine::Transform> customerScaledObj;
  std::vector<ScaleCustomers> scaleCustomers;  // per counter place, "Customer1" first
  ScaledDeliveryItems scaledObj;
  engine::Ref<engine::Transform> scaledPlatformPlate;
  // The callouts' rest sizes, by the street's kinds of item.
  std::vector<float> deliveryItemOrignalScale;
  bool isObjScaled = false;

  // --- Scene objects
  engine::Ref<engine::Transform> targetPosForCollectable;  // where collected coins fly
  InputType inputType = InputType::SelectAndPut;
  engine::Ref<engine::ui::Text> scoreDeduction;
  engine::Ref<engine::Animator> scoreDeductionAnimator;
  engine::Ref<engine::GameObject> resultScreenObject;  // `resultScreen` of the scene data
  engine::Ref<engine::GameObject> dustbin;             // children "open" and "close", a box collider

  // --- The plate places (child 0 "Item", a PlateDetails each) and their
  // lock covers, hidden on the usable ones; a street without plate places
  // leaves them empty
  std::vector<engine::Ref<engine::Transform>> slab;
  std::vector<engine::Ref<engine::GameObject>> slabLock;
  // The plate place of the current selection on the streets that keep it;
  // -1 for none (the others only clear it).
  static inline int selectedSlab = -1;
  // The special item's refill button, shown when its tray is empty.
  engine::Ref<engine::GameObject> refillSpecialItem;
  // The pause button of the scene data (no kitchen reads it).
  engine::Ref<engine::GameObject> pauseBtn;

  // --- The hand
  engine::Ref<engine::GameObject> selectedObject;
  engine::Ref<engine::GameObject> itemSelected;
  engine::Vector2 destinationPos{};
  engine::Vector3 mousePositionPressed{};
  engine::Vector3 mousePositionMoved{};
  engine::Vector3 mousePositionMoved1{};
  float scaleOnDrag = 1.15f;
  float scaleOffset = 20.0f;
  float offsetY = 50.0f;
  float scaleX = 0;
  float scaleY = 0;
  bool isItemSelected = false;
  bool moved = false;
  bool doScale = true;
  bool matched = false;
  bool canMatchWithCustomers = false;
  engine::RaycastHit hit1;
  bool checkWithPlate = false;
  bool shouldMove = false;
  bool shouldPlaySFX = false;
  bool isRefillButtonPressed = false;
  bool wrongDelivery = true;
  // A filled plate or glass was picked up: the flight home's end plays the
  // plate put-down sound.
  bool playPlatePutDownSound = false;
  // Where an item carried itself (not a copy) came from, to put it back.
  engine::Vector3 itemPos{};
  // The rest scale of the plate places (glass places); a kitchen whose
  // plates rest at another size sets its own in its constructor.
  float platesOrignalScale = 1.0f;
  // How far a matching callout other than a main dish may grow above its
  // rest scale; the serve changes it per kind of item.
  float maxScaledSizeOfDeliveryItem = 0.15f;

  // --- The coin run: the last counter place picked in spawn order (-1 for
  // no run) and, on streets that time their runs, when the run began
  int coinIndex = -1;
  float coinPickStartTime = 0;

  // --- TouchKitchen
  engine::GameObject* resultScreen() const override { return resultScreenObject.get(); }

  // --- What a street may differ in; a kitchen declares its own value under
  // the same name to change one.
  // Coin stacks on the counter that start the collect-all-coins lesson.
  static constexpr int kCoinsForLesson = 3;
  // Whether that lesson may start in a super-chef level.
  static constexpr bool kCoinLessonInSuperChef = true;
  // Whether the main drinks' drop effect shows when their dispensers start.
  static constexpr bool kMainBeverageDrops = true;
  // How close (in x and y) the flight home must come to its return point.
  static constexpr float kFlyHomeArrival = 0.5f;
  // Seconds of patience given back to a customer whose order still has that
  // many items left after a serve (index = items left); a longer order takes
  // the last entry.
  static inline const std::array<float, 3> increaseWaitingTime{0.0f, 10.0f, 15.0f};
  // The level number the set-up unlocks items for: the street's level.
  static int UnlockLevelNumber() { return Global::levelNumber; }

  // --- The street's levels: the bought upgradeLevel, or 3 in super-chef mode
  static const StreetLevels& UpgradeLevels() {
    static const StreetLevels levels{Kitchen::kStreet};
    return levels;
  }
  static int IngredientLevel(int entry) { return UpgradeLevels().Ingredient(entry); }
  static int ApplianceLevel(int entry) { return UpgradeLevels().Appliance(entry); }
  static int ProductLevel(int entry) { return UpgradeLevels().Product(entry); }
  // An appliance's capacity at the level the kitchen reads (0 without a record).
  static int ApplianceCapacity(int entry) { return UpgradeLevels().Capacity(entry); }

  // --- Every street's own stations, the same way
  void EnableDustBinCollider() { SetBoxCollider(dustbin.get(), true); }
  void DisableDustBinCollider() { SetBoxCollider(dustbin.get(), false); }
  // Every shown main-drink dispenser starts filling (the level's goals were
  // shown), its drop shown first unless the street pours its drinks
  // otherwise (kMainBeverageDrops false).
  void StartPreparingMainBeverage() { StartMainBeverages(Kitchen::kMainBeverageDrops); }
  // The drinks' effects as most streets show them: after a serve the steam
  // over every ready hot drink (EnablePlateParticle), hidden with the rest
  // at the level's end (DisableAllParticles); no plate effect to hide
  // (DisablePlateParticle), and a landing's effect only waits a second
  // (StopParticle).
  void EnablePlateParticle() { ShowMainBeverageSteam(); }
  void DisablePlateParticle() {}
  void DisableAllParticles() { HideMainBeverageSteam(); }
  engine::Routine StopParticle(int /*id*/) { co_yield engine::WaitForSeconds(1.0f); }
  // The collect-all-coins lesson, checked after a completed customer: it
  // starts when exactly kCoinsForLesson coin stacks lie on the counter, and
  // never in super-chef levels on a street that says so
  // (kCoinLessonInSuperChef false).
  void CheckAllCoinsCollected() {
    if (!Kitchen::kCoinLessonInSuperChef && Global::isSuperChefGameMode) return;
    streetkitchen::CheckAllCoinsCollected(*this, Kitchen::kCoinsForLesson);
  }
  engine::Routine DelayCoinCollect() { return streetkitchen::DelayCoinCollect(*this); }

  // The flight home of the held item to destinationPos; once it is within
  // kFlyHomeArrival (in x and y) the kitchen's OnMouseUpCustom1 lands it.
  engine::Routine TraverseBack() {
    streetkitchen::FlyHomeOptions options;
    options.arrivalDistance = Kitchen::kFlyHomeArrival;
    return streetkitchen::FlyHome(
        *this, selectedObject, destinationPos, [this] { Self().OnMouseUpCustom1(); }, options);
  }

  // The carried copy destroyed at its pick-up scale and the hand emptied,
  // then every one of `places` (the plate or glass places) back at the
  // kitchen's platesOrignalScale, z kept. Nothing at all with an empty hand.
  void DestroySelectedResting(const std::vector<engine::Ref<engine::Transform>>& places) {
    if (!selectedObject) return;
    Hand::Of(*this).Drop();
    const float rest = Self().platesOrignalScale;
    for (const auto& place : places) SetScaleXY(place.get(), rest, rest);
  }
  // The street's plate places (slab) at rest, as most streets end a hand.
  void DestroySelected() { DestroySelectedResting(slab); }

  // The level's reset: the street's own, then the timed windows it leaves
  // open closed unjudged (CloseKitchenTimedWindows).
  void ResetProgress() {
    Self().ResetKitchen();
    CloseKitchenTimedWindows(Self());
  }

  void Awake() final {
    if (!Life().Claim()) return;  // a second kitchen in the scene: the first one stays
    Life().TakeTouches();
    OnClaimed();
  }
  void OnDestroy() final {
    if (Life().Release()) OnReleased();
  }
  void OnApplicationQuit() final { _instance = nullptr; }
  void OnEnable() final { Life().HookFrames(); }
  void OnDisable() final {
    Life().UnhookFrames();
    OnDisabled();
  }
  void Start() final {
    if (!Life().IsLive()) return;
    OnStarting();
    if (Life().OnLevelScreen()) {
      OnLevelSetUpStarting();
      Self().CheckForItemUnlocking(Kitchen::UnlockLevelNumber());
      Self().StartGameplay();
      OnLevelSetUpDone();
    }
    OnStarted();
  }

 protected:
  // The street's own steps; each does nothing unless the kitchen adds some.
  virtual void OnClaimed() {}
  virtual void OnStarting() {}
  virtual void OnLevelSetUpStarting() {}
  virtual void OnLevelSetUpDone() {}
  virtual void OnStarted() {}
  virtual void OnReleased() {}
  // After the per-frame handler was unhooked (the kitchen disabled).
  virtual void OnDisabled() {}

  KitchenLife<Kitchen> Life() { return {Self(), _instance, Kitchen::kStreet, Kitchen::kFrameHandler}; }
  // Tests start every scene without a live kitchen.
  static void ForgetLiveKitchen() { _instance = nullptr; }

  static inline engine::Ref<Kitchen> _instance;

  // The contracts the kitchen answers while it is the live one (installed
  // and removed by the kitchen).
  engine::ComponentServices services_;
  // The running flight home, which a new one stops first.
  engine::Coroutine flyBackRoutine_;

 private:
  Kitchen& Self() { return static_cast<Kitchen&>(*this); }
};

}  // namespace streetkitchen
