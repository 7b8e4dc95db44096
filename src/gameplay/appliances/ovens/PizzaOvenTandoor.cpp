// The tandoor street's naan and skewers in the oven slot: start, the lid,
// half-second cooking, ready, burn.

#include <memory>

#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "contracts/TutorialSteps.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "gameplay/appliances/ovens/OvensDetail.h"
#include "gameplay/appliances/ovens/PizzaOven.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/level/sprites/TandoorKitchenManagerSprites.h"
#include "state/global/Global.h"

using namespace ovens;

namespace {

// Entries of the tandoor street's ingredient table.
constexpr int kNaanEntry = 0;
constexpr int kSkewerEntry = 1;
// Cooking counts in half seconds; the lid opens half a second before the end.
constexpr float kHalfStep = 0.5f;
// How long the lid takes to open, in game seconds, and when it lets the item finish.
constexpr float kLidOpenSeconds = 0.25f;
// Has to lie inside the opening clip: at 0.2 of 0.25 seconds the event fires before the state is
// left.
constexpr float kLidOpenedAt = 0.2f;

int TandoorLevel(int entry) { return Global::isSuperChefGameMode ? 3 : IngredientSavedLevel(entry); }

TandoorKitchenManagerSprites* TandoorSprites() { return engine::FindObjectOfType<TandoorKitchenManagerSprites>(); }

}  // namespace

// Checks the name before touching any timer, so a refused item never starts counting. An accepted
// one starts with both tandoor counters at zero and waits for the lid.
void PizzaOven::StartNowTandoor(engine::SpritePtr sprite, std::string spriteName) {
  const TandoorItem kind = TandoorItemOf(spriteName);
  if (kind == TandoorItem::None) {
    // Nothing could ever mark it cooked or burnt, so it would never leave the slot.
    engine::Log::Error("[PizzaOven] slot " + std::to_string(ID) + ": \"" + spriteName +
                       "\" is neither a raw naan nor a raw skewer; the tandoor refuses it");
    // The kitchen has already closed the lid over this item, so a refusal has to open it again
    // before the slot is emptied.
    if (LidAnimationForTandoor) LidAnimationForTandoor->SetTrigger("CookingSlotOff");
    ResetAfterPuttingInRightPlace();
    return;
  }
  StartCommon();
  fCounter = 0;
  // A leftover 1 would make CookingInTandoor skip TandoorOpenLid; with no opening clip to raise
  // shouldCook, the item would never finish.
  lidOpenedCounter = 0;
  // The lid lets this item finish only once it has opened over it.
  shouldCook = false;
  // The dropped object's picture serves when the street's pictures cannot be found; otherwise the
  // one for the bought level is set below.
  if (itemRenderer) itemRenderer->set_sprite(std::move(sprite));
  spriteKeyForTandoor = spriteName;

  ShowAndPlay(friedParticle.get());
  SetShown(burntParticle ? burntParticle->gameObject() : nullptr, false);
  resumeFriedParticle = true;
  resumeBurntParticle = false;
  if (slotCollider) slotCollider->set_enabled(false);

  engine::GameObject* itemObject = ItemObject();
  SetShown(itemObject, true);
  if (auto* r = RendererOf(itemObject)) r->set_enabled(true);
  if (TandoorKitchenManagerSprites* sprites = TandoorSprites()) {
    if (kind == TandoorItem::Naan)
      SetPicture(itemObject, sprites->singleNanBaseSprite, TandoorLevel(kNaanEntry));
    else
      SetPicture(itemObject, sprites->chickenBaseSprite, TandoorLevel(kSkewerEntry));
  }
  if (InGameScreen()) {
    PlaySound(SoundState::SFX_OVEN_LID_CLOSE);
    PlaySound(SoundState::SFX_OVEN);
  }
}

// Only raises a flag. The item finishes on a later half-second tick of CookingInTandoor, once its
// time is up as well.
void PizzaOven::TriggerCooking() { shouldCook = true; }

engine::Routine PizzaOven::ResetTandoorOvenAnimator() {
  // Waits in real time, so a paused game clock does not hold it up. The animator is tested after
  // the wait, as it may have gone in the meantime.
  co_yield engine::WaitForSecondsRealtime(1.0f);
  if (LidAnimationForTandoor) LidAnimationForTandoor->SetInteger("CookingSlot", 0);
}

// With a cooking time of 5, the lid opens when fCounter reaches 4.5 and the item is ready at 5.0,
// provided the lid's event came in between. Opening and finishing are branches of one test, so
// they always fall on different ticks. Once ready, the slot counts whole seconds in counter
// instead.
void PizzaOven::CookingInTandoor() {
  StopFromPlaying();
  RestartParticlePlaying();
  if (!updateNow) return;
  if (init) {
    if (!TickDue(kHalfStep)) return;
    startTime = engine::Time::time();
    fCounter += kHalfStep;
    // The naan and skewer lessons hold the item in the tandoor while the count goes on.
    const InGameBoardingIDs step = CurrentStep();
    // fCounter may run well past the cooking time here. When the lesson moves on, the next tick
    // opens the lid and a later one finishes the item.
    if (step == InGameBoardingIDs::TapOnPlateForNan || step == InGameBoardingIDs::TapOnPlateForTandoor) return;
    const float seconds = CookingTime();
    if (fCounter >= seconds - kHalfStep && lidOpenedCounter == 0) {
      TandoorOpenLid();
    } else if (fCounter >= seconds && lidOpenedCounter == 1 && shouldCook) {
      shouldCook = false;
      lidOpenedCounter = 0;
      TandoorReady();
    }
    return;
  }
  if (!TickDue() || isInHand || !InGameScreen() || TutorialPlaying()) return;
  // The tick is used up even if the mode or the booster then blocks the count, so no second is
  // owed when the booster ends. The conditions above leave startTime alone instead.
  startTime = engine::Time::time();
  if (Global::isSuperChefGameMode || Global::isNoBurnBoosterOn) return;
  ++counter;
  if (counter >= Global::dishBurnTime) TandoorBurn();
}

void PizzaOven::TandoorOpenLid() {
  // A trigger only helps if the animator can play the opening clip, whose event calls
  // TriggerCooking. An animator that is not initialized is therefore handled like a missing lid.
  const bool hasLid = LidAnimationForTandoor && LidAnimationForTandoor->isInitialized();
  if (hasLid) LidAnimationForTandoor->SetTrigger("CookingSlotOff");
  StopAndHide(friedParticle.get());
  ShowAndPlay(fryingDoneParticleForTandoor.get());
  PlaySound(SoundState::SFX_OVEN_LID_OPEN);
  lidOpenedCounter = 1;
  // Without a lid nothing would ever let the item finish.
  if (!hasLid) shouldCook = true;
}

// Leaves updateNow on so that the burn count follows. The stored name is a raw naan or a raw
// skewer, since StartNowTandoor refuses the rest; that is why each else below can mean the skewer.
void PizzaOven::TandoorReady() {
  const TandoorItem kind = TandoorItemOf(spriteKeyForTandoor);
  counter = 0;
  fCounter = 0;
  init = false;
  isBaking = false;
  SetItemCollider(true);
  engine::GameObject* itemObject = ItemObject();
  // TandoorBurn picks the burnt picture by this mark, not by the stored name.
  if (IngredientDetails* details = DetailsOf(itemObject))
    details->ID = kind == TandoorItem::Naan ? kCookedNaanID : kCookedSkewerID;
  if (InGameScreen()) PlaySound(SoundState::SFX_ITEM_PREPARED);

  TandoorKitchenManagerSprites* sprites = TandoorSprites();
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  if (kind == TandoorItem::Naan) {
    if (sprites) SetPicture(itemObject, sprites->nanCookedSprite, TandoorLevel(kNaanEntry));
    // The lesson appears with each finished naan until its done flag is set; the skewer branch has
    // its own flag.
    if (!Global::TandoorStreetNaanOnboardingDone()) {
      tutorial.set_onBoardingPlaying(true);
      tutorial.DisplayInGameOnBoarding(InGameBoardingIDs::NanReadyDragToSlicer);
    }
  } else {
    if (sprites) SetPicture(itemObject, sprites->chickenCookedSprite, TandoorLevel(kSkewerEntry));
    if (!Global::TandoorStreetTandoorOnboardingDone()) {
      tutorial.set_onBoardingPlaying(true);
      tutorial.set_disableTimer(true);
      tutorial.set_timeBeforeOnBoarding(engine::Time::time());
      tutorial.DisplayInGameOnBoarding(InGameBoardingIDs::DragTandoorToPlate);
    }
  }
}

void PizzaOven::TandoorBurn() {
  // Stops the count; otherwise every further tick would burn the item and add to the total again.
  updateNow = false;
  resumeFriedParticle = false;
  if (fryingDoneParticleForTandoor) fryingDoneParticleForTandoor->Stop(true);
  ShowAndPlay(burntParticle.get());
  // Counted whether or not the level still runs.
  Global::set_NoOfTandooritemBurned(Global::NoOfTandooritemBurned() + 1);
  engine::GameObject* itemObject = ItemObject();
  if (TandoorKitchenManagerSprites* sprites = TandoorSprites()) {
    const int id = IdOf(itemObject);
    // The burnt naan uses the first picture at every level. An item that carries neither cooked
    // mark keeps the picture it has.
    if (id == kCookedNaanID) SetPicture(itemObject, sprites->nanBurntSprite, 0);
    // The burnt skewer follows the bought level, in every mode.
    if (id == kCookedSkewerID) SetPicture(itemObject, sprites->chickenBurntSprite, IngredientSavedLevel(kSkewerEntry));
  }
  CountBurn();
  PlaySound(SoundState::SFX_BURNT);
}

engine::AnimatorControllerPtr PizzaOven::TandoorLidController() {
  // Built on the first call and kept, so all lids share this one controller and a change to it
  // would reach every one of them.
  static const engine::AnimatorControllerPtr controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "TandoorLid";
    using Type = engine::AnimatorControllerParameterType;
    c->parameters = {{"CookingSlotOn", Type::Trigger}, {"CookingSlotOff", Type::Trigger}, {"CookingSlot", Type::Int}};
    engine::AnimatorControllerLayer layer;
    layer.defaultState = "Open";
    engine::AnimatorState open;
    open.name = "Open";
    open.clip.name = "Open";
    open.clip.loop = true;
    engine::AnimatorState closed;
    closed.name = "Closed";
    closed.clip.name = "Closed";
    closed.clip.loop = true;
    engine::AnimatorState opening;
    opening.name = "Opening";
    opening.clip.name = "Opening";
    opening.clip.length = kLidOpenSeconds;
    opening.clip.events.push_back({kLidOpenedAt, "TriggerCooking", 0, 0.0f, {}});
    layer.states = {open, closed, opening};
    engine::AnimatorTransition toClosed;
    toClosed.to = "Closed";
    toClosed.conditions = {{engine::AnimatorConditionMode::If, "CookingSlotOn", 0}};
    // Keeps a repeated trigger from restarting the state it is already in. For the opening state
    // below, a restart would also put off the event the item waits for.
    toClosed.canTransitionToSelf = false;
    engine::AnimatorTransition toOpening;
    toOpening.to = "Opening";
    toOpening.conditions = {{engine::AnimatorConditionMode::If, "CookingSlotOff", 0}};
    toOpening.canTransitionToSelf = false;
    engine::AnimatorTransition opened;
    opened.from = "Opening";
    opened.to = "Open";
    opened.hasExitTime = true;
    // Exit time is a share of the clip, so 1.0 means the full quarter second, after the event at
    // 0.2.
    opened.exitTime = 1.0f;
    layer.transitions = {toClosed, toOpening, opened};
    c->layers = {layer};
    return engine::AnimatorControllerPtr(c);
  }();
  return controller;
}
