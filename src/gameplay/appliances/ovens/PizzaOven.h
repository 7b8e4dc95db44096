#pragma once
// One oven slot of a street kitchen: the pizza oven (street 1), the bakery's
// cake oven (street 3) and the tandoor (street 17) share this class. The
// kitchen keeps its slots as an array of transforms and reaches each slot's
// PizzaOven through it.
//
// Calling order, as the kitchens use it:
//   1. a raw item dropped on a slot that isEmpty and isUnlocked: the kitchen
//      clears isEmpty, enables the component, copies productID, productPrice
//      and XP onto the item's ProductManager (tandoor: fires the lid's
//      "CookingSlotOn", plays the lid sound, moves "SlotItem"), then calls
//      startNow / startNowBakery / StartNowTandoor;
//   2. every frame while enabled: PizzaOvenUpdate (its tick in the level's
//      steps, LevelTicks.h, started in OnEnable, stopped in OnDisable) counts, readies and burns the item;
//   3. pick-up of a ready or burnt item: the kitchen sets isInHand;
//   4. the item reached a valid place: ResetAfterPuttingInRightPlace (the slot
//      empties and disables itself); dropped elsewhere: ResetAfterPuttingInWrongPlace.
//
// Timing: a tick is due when the scaled game clock has reached startTime + 1 s
// (tandoor cooking: + 0.5 s), and startTime then takes the current time, so a
// long frame counts once and a time scale of 0 counts nothing. While a gate
// keeps ticks off, startTime stays put and the first tick after it opens comes
// at once. A ready item burns when its wait count reaches Global::dishBurnTime.
//
// Scene layout the slot relies on:
//   - `item` is the slot's child "Item" (tandoor: "SlotItem") with a sprite
//     renderer (itemRenderer), a box collider and, on the pizza and bakery
//     streets, a ProductManager; on the tandoor street an IngredientDetails;
//   - pizza: the item's children are the bases (IngredientDetails.ID 7 round,
//     8 square, 9 triangle), whose children are the toppings (10 cheese,
//     11 olive, 12 pepperoni, 13 jalapeno); bakery: the cake bases (20 square,
//     21 round) with toppings 22 to 27, and each cake base's last child is a
//     part the slot never paints.
//
// Deliberate choices:
//   - a pizza or cake whose key names no base still bakes, readies and burns
//     (without placement and part pictures, and with a warning in the log);
//     it never sits in the slot forever, counting and untakeable;
//   - a tandoor item that is neither a raw naan nor a raw skewer is refused:
//     the slot logs an error, opens its lid and empties itself again;
//   - a tandoor slot without a lid animator does not wait for the lid to let
//     the item finish;
//   - a ready pizza's cooked pictures cover every topping of its base, the
//     base's last child included (skipping it would leave its topping raw);
//   - an ingredient id already on the item is never added twice, on the
//     bakery street too;
//   - a picture table shorter than the level asked for gives its last entry;
//   - one glow routine per slot: a new start replaces a glow still running;
//   - an emptied tandoor item drops its cooked mark (IngredientDetails.ID -1).
//
// Main thread only. The invoke-by-name targets ("StopDoorOpenParticle",
// "TriggerCooking") are registered by the first slot that wakes, or by
// RegisterPizzaOvenMethods().

#include <string>
#include <string_view>
#include <vector>

#include "contracts/TutorialSteps.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

class ProductManager;

class PizzaOven : public engine::Behaviour {
  TRV_COMPONENT(PizzaOven, "PizzaOven")
 public:
  // Streets whose per-frame routine the slot runs.
  static constexpr int kPizzaStreet = 1;
  static constexpr int kBakeryStreet = 3;
  static constexpr int kTandoorStreet = 17;
  // Entries of the streets' appliance tables: the oven.
  static constexpr int kPizzaOvenEntry = 3;
  static constexpr int kBakeryOvenEntry = 2;
  static constexpr int kTandoorEntry = 0;
  // The tandoor's cooked marks (IngredientDetails.ID).
  static constexpr int kCookedNaanID = 134;
  static constexpr int kCookedSkewerID = 135;

  // What a dish key names.
  enum class PizzaShape { None, Round, Square, Triangle };
  enum class CakeShape { None, Round, Square };
  enum class TandoorItem { None, Naan, Skewer };
  // By substring, in the game's order: "7" round, "8" square, "9" triangle.
  static PizzaShape PizzaShapeOf(std::string_view key);
  // "21" round, "20" square.
  static CakeShape CakeShapeOf(std::string_view key);
  // "RawNaan", "RawTandoorSkewer".
  static TandoorItem TandoorItemOf(std::string_view name);

  // --- Scene data and state, in the game's order
  int ID = 0;                // the slot's index among its kitchen's slots
  int counter = 0;           // whole-second ticks: seconds baked, then seconds waited while ready
  float fCounter = 0;        // tandoor: half seconds cooked
  int lidOpenedCounter = 0;  // tandoor: 1 once the lid opened
  bool isEmpty = true;       // the scene's start value
  bool isUnlocked = false;   // from the scene set-up (tandoor: its kitchen)
  bool isInHand = false;     // set by the kitchen while the player holds the item
  engine::Ref<engine::ParticleSystem> friedParticle;                 // while the item cooks
  engine::Ref<engine::ParticleSystem> burntParticle;                 // once it burnt
  engine::Ref<engine::ParticleSystem> fryingDoneParticleForTandoor;  // tandoor: lid open
  engine::Ref<engine::BoxCollider> slotCollider;                     // the slot's drop target
  engine::Ref<engine::Transform> item;
  engine::Ref<engine::SpriteRenderer> itemRenderer;
  engine::Ref<engine::GameObject> closedDoor;
  engine::Ref<engine::GameObject> openedDoor;
  engine::Ref<engine::GameObject> locked;  // the kitchen's; the slot never touches it
  bool init = false;                       // cooking
  bool updateNow = false;                  // counting: cooking, or ready and waiting to burn
  bool resumeFriedParticle = false;
  bool resumeBurntParticle = false;
  float startTime = 0;  // game time of the last tick, seconds
  std::string spriteKeyForBackedPizza;
  std::string spriteKeyForCake;
  std::string spriteKeyForTandoor;
  engine::Ref<engine::Transform> rTransform;  // round pizza (tandoor: naan)
  engine::Ref<engine::Transform> sTransform;  // square pizza (tandoor: skewer)
  engine::Ref<engine::Transform> tTransform;  // triangle pizza
  engine::Ref<engine::GameObject> ovenLight;  // pizza street
  engine::Ref<engine::SpriteRenderer> glowRender;
  engine::Ref<engine::ParticleSystem> doorOpenParticle;
  engine::Ref<engine::Animator> LidAnimationForTandoor;
  std::string MouseUpHitNameForTandoor;  // written by the tandoor kitchen
  bool isBaking = false;                 // pizza and bakery: from the start until ready
  bool fadeIn = false;                   // the glow is falling
  bool fadeOut = false;                  // the glow is rising
  // Steps during which cooking takes Global::ftueCookingTime.
  std::vector<InGameBoardingIDs> ftueIdForCustomTime{
      InGameBoardingIDs::roundPizzaIsBakingMsg,  InGameBoardingIDs::WaitForCakeToBake,
      InGameBoardingIDs::WaitForCakeToBakeAgain, InGameBoardingIDs::TapOnPlateForNan,
      InGameBoardingIDs::pizzaInAdvancewaitMsg,  InGameBoardingIDs::tomatoSaucePizzaWaitMsg};
  // Steps during which the oven sound lasts the tutorial cooking time.
  std::vector<InGameBoardingIDs> ftueIdForSfx{
      InGameBoardingIDs::roundPizzaPlaceInTheOvenMsg, InGameBoardingIDs::pizzaInAdvanceDragMsg,
      InGameBoardingIDs::tomatoSaucePizzaDragMsg, InGameBoardingIDs::DragOnBakersOven};
  std::string nameForAnimator;  // scene value, unused
  bool shouldCook = false;      // tandoor: the lid lets the item finish

  // --- Properties
  bool IsEmpty() const { return isEmpty; }
  void set_IsEmpty(bool value) { isEmpty = value; }
  bool IsUnlocked() const { return isUnlocked; }
  void set_IsUnlocked(bool value) { isUnlocked = value; }
  void set_Counter(int value) { counter = value; }

  // --- Life cycle: the per-frame hook lives while the component is enabled.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // The per-frame step: the current street's routine (pizza, bakery,
  // tandoor); nothing on any other street.
  void PizzaOvenUpdate();

  // Starts baking a pizza: `sprite` is the dragged plate's picture, `spriteName`
  // its key (ingredient ids ascending, each followed by a comma).
  void startNow(engine::SpritePtr sprite, std::string spriteName);
  // Starts baking a cake by its key.
  void startNowBakery(std::string spriteName);
  // Starts a naan or a skewer: `sprite` is the dropped object's picture,
  // `spriteName` its name.
  void StartNowTandoor(engine::SpritePtr sprite, std::string spriteName);
  // Tandoor: lets the item finish once its time is up (called by the lid).
  void TriggerCooking();
  // Tandoor: after one second of real time, the lid's "CookingSlot" back to 0.
  // The scene starts it.
  engine::Routine ResetTandoorOvenAnimator();

  // The item left the slot for a valid place: the slot empties and disables itself.
  void ResetAfterPuttingInRightPlace();
  // The held item goes back into the slot; a ready one counts on where it stopped.
  void ResetAfterPuttingInWrongPlace();
  void ResetParticles();
  // Pause the effects while the item is held, and bring them back afterwards.
  void StopFromPlaying();
  void RestartParticlePlaying();
  // Stops and hides the door effect (invoked a second after the door opens).
  void StopDoorOpenParticle();
  // The baking glow: white, its alpha swinging between about 0.3 and 0.8 in
  // steps of 0.1 every 0.1 s while isBaking holds; hidden afterwards.
  engine::Routine PizzaBakingGlowEffect();

  // The baking time the slot counts to now, in seconds (the street's mode,
  // tutorial and upgrade rules applied).
  float CookingTime() const;

  // The tandoor lid's animator controller: "Open" (entry) and "Closed" states,
  // triggers "CookingSlotOn" (closes) and "CookingSlotOff" (opens: a quarter
  // second, ending with the event "TriggerCooking"), and the integer
  // "CookingSlot". Scenes give it to the animator on the slot's own object,
  // which then receives the event.
  static engine::AnimatorControllerPtr TandoorLidController();

 private:
  // The streets' routines.
  void CookingIng();
  void CookingIngBakery();
  void CookingInTandoor();

  // Shared steps.
  bool TickDue(float interval = 1.0f) const;
  // Start steps 1 and 2: counting from now, the item shown with its renderer on.
  void StartCommon();
  void StartGlow();
  void PlayOvenSounds();
  bool TutorialStepIn(const std::vector<InGameBoardingIDs>& steps) const;
  void CountBurn();
  engine::GameObject* ItemObject() const;
  ProductManager* ItemRecord() const;
  void SetItemCollider(bool on);
  void OpenDoor();

  // Pizza street.
  void PizzaReady();
  void PizzaTutorialAtReady();
  void PizzaBurn();
  // Bakery street.
  void BakeryReady();
  void BakeryTutorialAtReady();
  void BakeryBurn();
  // Tandoor street.
  void TandoorOpenLid();
  void TandoorReady();
  void TandoorBurn();
};

// Registers "StopDoorOpenParticle" and "TriggerCooking" for Invoke and
// animation events.
void RegisterPizzaOvenMethods();
