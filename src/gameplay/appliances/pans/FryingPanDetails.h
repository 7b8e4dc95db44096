#pragma once
// One cooking slot of a street kitchen: a frying pan, a grill, a pot or a
// fryer. A slot holds one item at a time. Once the kitchen has put a raw item
// on it and called startNow (the sandwich grill: StartSandwichGrill), the slot
// counts whole seconds of scaled game time until its appliance's preparation
// time has passed, turns the item into the cooked item, then counts again and
// burns it if nobody takes it within the burn time.
//
// The item is the slot object's first child (the sandwich grill's is `item`,
// a stack of layers); its object name and sprite tell its stage, and its
// IngredientDetails carries the ingredient id (-1 once burnt on most streets)
// and price. The street kitchens read those names when the player picks the
// item up and releases it, so they are part of the interface:
//   pasta        "Ingredient1_Raw<L1>Cooking"  -> "Ingredient1_Cooked<L1>"  -> "Ingredient1_Burn<L1>"
//                "Ingredient5_Raw<L5>_0Cooking" -> "Ingredient5_Cooked<L5>_<A5>" -> "Ingredient5_Burn<L5>_<A5>"
//   other streets: the cooked and burnt names of FryingPanStreets.cpp.
//
// Calling order, as the kitchens use it:
//   1. touch down on a raw ingredient: the kitchen picks a free slot (shown,
//      isEmpty and isUnlocked set, within the appliance's capacity), clears
//      isEmpty, enables the component, shows and names the item, gives it its
//      raw sprite, then calls startNow();
//   2. every frame while enabled: FryingPanDetailsUpdate (its tick in the
//      level's steps, LevelTicks.h, started in OnEnable, stopped in OnDisable);
//   3. pick-up: the kitchen sets isIngredientInHand;
//   4. the item reached a plate, a customer or the dust bin:
//      ResetAfterPuttingInRightPlace();
//   5. the item was dropped elsewhere and moved back onto the slot:
//      ResetAfterPuttingInWrongPlace();
//   6. alpine street, cheese dropped on a cooked rosti: MeltCheese().
//
// Timing: a tick happens when game time has reached startTime + 1 s, and
// startTime then takes the current time, so a long frame counts one tick and a
// time scale of 0 counts none.
//
// Main thread only. The invoke-by-name target ("WaitForCheeseMelting") is
// registered by the first slot that wakes, or by RegisterFryingPanMethods().

#include <string>
#include <vector>

#include "contracts/TutorialSteps.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

class FryingPanDetails : public engine::Behaviour {
  TRV_COMPONENT(FryingPanDetails, "FryingPanDetails")
 public:
  // Street ids the slot's rules branch on.
  static constexpr int kPastaStreet = 0;
  static constexpr int kTexMexStreet = 2;
  static constexpr int kSandwichStreet = 4;
  static constexpr int kOrientalStreet = 5;
  static constexpr int kBarbecueStreet = 6;
  static constexpr int kBreakfastStreet = 7;
  static constexpr int kFishAndChipsStreet = 11;
  static constexpr int kAlpineStreet = 12;
  static constexpr int kTapasStreet = 13;
  static constexpr int kSpaceStreet = 14;
  static constexpr int kRamenStreet = 15;
  static constexpr int kBrazilStreet = 18;
  static constexpr int kDonutStreet = 20;
  // Seconds a burnt item must lie on the slot, unheld, for the leaveBurntMeal
  // achievement.
  static constexpr int kBurntMealSeconds = 60;
  // Seconds the alpine cheese takes to melt.
  static constexpr float kCheeseMeltSeconds = 1.5f;

  // --- Scene data and state, in the game's order
  int ID = 0;       // the slot's number within its street's slot list
  int counter = 0;  // whole seconds counted in the current stage
  bool isEmpty = true;
  bool isUnlocked = true;
  bool isIngredientInHand = false;
  engine::Ref<engine::Animator> fryingAnimation;       // on while a cooked item waits
  engine::Ref<engine::ParticleSystem> fryingParticle;  // from start until cooked
  engine::Ref<engine::ParticleSystem> friedParticle;   // while a cooked item waits
  engine::Ref<engine::ParticleSystem> burntParticle;   // smoke after burning
  engine::Ref<engine::ParticleSystem> flameParticle;   // optional flame under the slot
  engine::Ref<engine::Transform> item;                 // sandwich grill: the layer stack
  engine::Ref<engine::BoxCollider> panCollider;
  engine::Ref<engine::SpriteRenderer> fryingPanRenderer;  // the empty pan's own sprite
  float startTime = 0;                                    // game time of the last one-second tick
  bool init = false;                                      // cooking (not yet cooked)
  bool updateNow = false;                                 // counting (cooking, or cooked and waiting to burn)
  bool resumeFriedParticle = false;
  bool resumeBurntParticle = false;
  bool isItemBurnt = false;
  float burntTime = 0;  // game time of the last burnt-meal tick; 0 = no count running
  int burntTimeCounterInSec = 0;
  engine::Ref<engine::GameObject> noBurntBoosterIcon;      // scene only
  engine::Ref<engine::GameObject> cheese;                  // alpine: melting cheese
  engine::Ref<engine::SpriteRenderer> fryingPanClosedLid;  // donut street
  engine::Ref<engine::SpriteRenderer> fryingPanOpenedLid;  // donut street
  // Steps during which cooking takes Global::ftueCookingTime (and some streets
  // play the sizzle with the tutorial duration).
  std::vector<InGameBoardingIDs> ftueIdForCustomTime{
      InGameBoardingIDs::sauceWillNeedSomeTimeMsg, InGameBoardingIDs::whiteSauceIsCooking,
      InGameBoardingIDs::extraWhiteSauce,          InGameBoardingIDs::porkChopCooking,
      InGameBoardingIDs::waitForStarSteakToCook,   InGameBoardingIDs::WaitForFryCod,
      InGameBoardingIDs::WaitUntilItIsRoasted,     InGameBoardingIDs::waitForNoodlesToBoil,
      InGameBoardingIDs::brazilStreetWaitForFry,   InGameBoardingIDs::ItWillBeCookedInFewSeconds,
      InGameBoardingIDs::donutWaitTillDonutCooks,  InGameBoardingIDs::donutTapOnHotChocolateMachine};
  // Steps during which the streets that consult it play the sizzle with the
  // tutorial duration.
  std::vector<InGameBoardingIDs> sfxIdForCustomTime{InGameBoardingIDs::tapOnStarSteak,
                                                    InGameBoardingIDs::TapOnbeerBatter,
                                                    InGameBoardingIDs::SausageIsNowReadyTapToCook,
                                                    InGameBoardingIDs::TapaOnGratedPotatoToStartCooking,
                                                    InGameBoardingIDs::tapOnNoodles,
                                                    InGameBoardingIDs::brazilStreetTapOnBowl};
  // Sandwich street: the grilled sandwich's layer key ("28,29,33,"); empty when idle.
  std::string spriteKeyForSandwich;

  // --- Properties
  bool IsEmpty() const { return isEmpty; }
  void set_IsEmpty(bool value) { isEmpty = value; }
  bool IsUnlocked() const { return isUnlocked; }
  void set_IsUnlocked(bool value) { isUnlocked = value; }

  // --- Life cycle: the per-frame hook lives while the component is enabled.
  // Awake registers the invoke-by-name target (as RegisterFryingPanMethods).
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // The per-frame step: burnt-meal count, then the street's routine.
  void FryingPanDetailsUpdate();

  // Starts cooking the item the kitchen has just put on the slot.
  void startNow();
  // Sandwich street: starts grilling the sandwich whose layer key is spriteName
  // (ingredient ids, each followed by a comma).
  void StartSandwichGrill(std::string spriteName);

  // Pause the fried and burnt effects while the item is carried, and resume
  // them once it is back.
  void StopFromPlaying();
  void RestartParticlePlaying();

  // The item left the slot for good (served, put on a plate, thrown away).
  void ResetAfterPuttingInRightPlace();
  // The item was dropped where it does not belong and is back on the slot; a
  // cooked item resumes its count towards burning where it stopped.
  void ResetAfterPuttingInWrongPlace();
  void ResetParticles();

  // Alpine street: cheese on a cooked rosti melts for 1.5 s, then the rosti
  // becomes "RostiReady".
  void MeltCheese();
  void WaitForCheeseMelting();
  void StopMeltingCheese();

  // Donut street: the open lid shown exactly when isOpen, the closed one otherwise.
  void SetDonutLidState(bool isOpen);

  // Reads {"BurnTime":[{"ingredient_burntime":8}]} (the value may be quoted)
  // into Global::dishBurnTime. The parsed value also becomes the normal-mode
  // burn time that every level entry copies back, so a level entry no longer
  // throws the server's value away; the super-chef and Pelbin times stay
  // their own. A missing entry or a value that is not an integer is logged
  // as an error and changes nothing.
  static void ParseDishBurnTime(const std::string& jsonString);

  // The preparation time the slot cooks to now, in seconds (super-chef,
  // tutorial and demo-level rules applied).
  float PreparationTime() const;

 private:
  // One routine per street, called by the per-frame step.
  void CookingIng();
  void CookingIngMaxiconCity();
  void GrillSandwich();
  void CookingInAsianCity();
  void CookingBBQ();
  void CookingIngBreakfastStreet();
  void CookingIngCodFishAndChips();
  void CookingIngSausage();
  void CookingIngTapasCity();
  void CookingIngSpaceStreet();
  void CookingRamenNoodles();
  void CookingFejioada();
  void CookingOxtail();
  void CookingIngDonutBatterDonutSt();

  // Shared steps of the routines (FryingPanDetails.cpp).
  enum class BurnKind { Normal, RedSauce, Brazil, Festival };
  // One frying item recognised by its sprite sequence (FryingPanStreets.cpp).
  struct SequenceItem;
  // One item recognised by its name (FryingPanStreets.cpp).
  struct NamedCook;
  // Holds or resumes the effects of a carried item; whether the slot is
  // cooking or waiting to burn.
  bool Updating();
  void BurntMealCount();
  // Cooking stage: counts a tick (ticked, when given, tells whether one
  // happened); true when the tick reached the preparation time.
  bool CookingTickReached(bool* ticked = nullptr);
  // Waiting stage: whether a tick may happen now (time, hand, timer, screen,
  // street gate), and counts it unless the street holds the count back.
  bool WaitingTickReached(bool gateOpen, bool heldBackByBoosterAlone);
  void CommonCookedEffects(bool playFried = true);
  void CommonBurntEffects(BurnKind kind = BurnKind::Normal);
  // The index of the item that matched, -1 for none; the matched item has
  // taken its next look, id, price and name.
  int CookBySequence(const SequenceItem* items, int count);
  int BurnBySequence(const SequenceItem* items, int count);
  // The routine of a street that recognises its items by sprite sequence:
  // afterCooked runs at every cooking tick that reached the preparation time,
  // with the matched index (-1 for none).
  using CookedHook = void (*)(FryingPanDetails& pan, int matched);
  void RunSequence(const SequenceItem* items, int count, bool gateOpen, bool heldBackByBoosterAlone,
                   CookedHook afterCooked = nullptr);
  // The routine of a street that recognises its one item by name.
  void CookByName(const NamedCook& dish);
  engine::GameObject* ItemObject() const;
  void PlaySizzle();
  bool TutorialStepIn(const std::vector<InGameBoardingIDs>& steps) const;
  void PastaBurntSauceTutorial();
};

// Registers "WaitForCheeseMelting" for Invoke.
void RegisterFryingPanMethods();
