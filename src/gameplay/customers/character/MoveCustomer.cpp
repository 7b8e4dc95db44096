// The customer character's life cycle, its mood and the animator triggers that
// show it, and the flag setters of the festival's special customers.

#include "gameplay/customers/character/MoveCustomer.h"

#include <algorithm>
#include <optional>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "contracts/events/PelbinEvent.h"
#include "contracts/events/SuperChef.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "gameplay/customers/character/CustomerSteps.h"
#include "gameplay/customers/extras/CustomerExtras.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/level/session/LevelTicks.h"
#include "state/global/Global.h"

using customersteps::ShowStep;

namespace {

// How a mood is played: the trigger and state names of the animator.
struct MoodAnimation {
  const char* walking;    // walking trigger and state; null: never walks in this mood
  bool walksWhileComing;  // the walking form is used while coming as well as leaving
  const char* standing;   // standing trigger and state
  const char* idle;       // the idle state the standing state settles in
};

// The entries are function statics, so the returned pointer stays valid after the call. ANGRY and
// FURIOUS share one walking form and differ only when standing.
const MoodAnimation* AnimationOf(CustomerMoods mood) {
  static const MoodAnimation normal{"Walk", true, "Normal", "Idle"};
  static const MoodAnimation noExpression{"NoExpressionWalk", false, "NoExpression", "Idle1"};
  static const MoodAnimation disappointed{"DisappointedWalk", false, "Disappointed", "Idle2"};
  static const MoodAnimation angry{"AngryWalk", false, "Angry", "Idle3"};
  static const MoodAnimation furious{"AngryWalk", false, "Furious", "Idle4"};
  switch (mood) {
    case CustomerMoods::NORMAL:
      return &normal;
    case CustomerMoods::NOEXPRESSION:
      return &noExpression;
    case CustomerMoods::DISAPPOINTED:
      return &disappointed;
    case CustomerMoods::ANGRY:
      return &angry;
    case CustomerMoods::FURIOUS:
      return &furious;
    // NULL_ and WALK have no entry; ChangeCustomerMood handles WALK before it asks and plays
    // nothing on null.
    default:
      return nullptr;
  }
}

}  // namespace

std::string_view ToString(CustomerMoods mood) {
  switch (mood) {
    case CustomerMoods::NULL_:
      return "NULL";
    case CustomerMoods::NORMAL:
      return "NORMAL";
    case CustomerMoods::NOEXPRESSION:
      return "NOEXPRESSION";
    case CustomerMoods::DISAPPOINTED:
      return "DISAPPOINTED";
    case CustomerMoods::ANGRY:
      return "ANGRY";
    case CustomerMoods::FURIOUS:
      return "FURIOUS";
    case CustomerMoods::WALK:
      return "WALK";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "NULL";
}

void MoveCustomer::ResetForTests() { customerMoodStatus = CustomerMoods::NULL_; }

// --- Life cycle -------------------------------------------------------------------------

void MoveCustomer::Awake() {
  // Must be set before OnEnable, whose SetMeshLayer call moves the body to this layer.
  deafaultCustomerLayer =
      Global::defaultCharacterLayer.empty() ? std::string("Default") : Global::defaultCharacterLayer.front();
  customerDetail.clear();
  customerOrderedSpecialItem.reset();
  // Taken as the heart's full height, so it has to be read before anything shrinks the heart.
  if (heartWaitingBar) maxHeartHeight = heartWaitingBar->size().y;
  custEmoticonHandler = GetComponentInChildren<CustomerEmoticonHandler>(true);
  if (auto* skeleton = GetComponentInChildren<engine::SkeletonAnimation>(true)) CustomerPrefab = skeleton->gameObject();
  // A skeletal body draws with its mesh renderer; a sprite body keeps the
  // renderer the scene gave it.
  if (CustomerPrefab) {
    if (auto* mesh = CustomerPrefab->GetComponent<engine::MeshRenderer>()) meshRenderer = mesh;
  }
  // Records the scene's own layer before OnEnable replaces it.
  if (meshRenderer) layerName = meshRenderer->sortingLayerName();
}

void MoveCustomer::OnEnable() {
  // Order -1 puts the body at -1 and, through KeepFaceOnBody, the face at 0; OnDisable moves them
  // to 0 and 1.
  SetMeshLayer(meshRenderer.get(), -1);
  isSuperChefRelatedCallbackEnabled = true;
  isPelbinEventRelatedCallbackEnabled = true;
  isSuperChefLikeCallbackEnabled = true;
  isPelbinEventLikeCallbackEnabled = true;
  isWomenServedCheckOnce = false;
  // Clears the class-wide mood for every character but plays nothing, since NULL_ has no
  // animation.
  set_customerMood(CustomerMoods::NULL_);
  LevelTicks::Start(LevelTick::Customers, this, &MoveCustomer::MoveCustomerUpdate);
}

void MoveCustomer::OnDisable() {
  // Pairs with the Start in OnEnable, so a character back in the pool no longer gets the per-frame
  // step.
  LevelTicks::Stop(this);
  // Undoes the impatient look that Start put on, so the next customer shown by this character
  // begins with the normal controller. The flag is still needed here to know that the swap
  // happened.
  if (Global::cityID > kLastNormalStreet && specialCustomerAnimator && impatientSpecialAnimatorSet) {
    if (customerAnimator) customerAnimator->set_runtimeAnimatorController(CustomerAnimatorController);
    impatientSpecialAnimatorSet = false;
  }
  // Removes the mirroring left from the last walking direction.
  if (CustomerPrefab) CustomerPrefab->transform()->set_localScale({1, 1, 1});
  dir = engine::Vector3::zero();
  SetMeshLayer(meshRenderer.get(), 0);
  customerDataIndex = -1;
}

void MoveCustomer::Start() {
  if (seasonalEventCustomerAnimatorController && customerAnimator)
    customerAnimator->set_runtimeAnimatorController(CustomerAnimatorController);
  if (Global::cityID > kLastNormalStreet && specialCustomerAnimator && impatientSpecialAnimatorSet && customerAnimator)
    customerAnimator->set_runtimeAnimatorController(specialCustomerAnimator);
  startTime = engine::Time::time();
  startTimeSpecialItem = engine::Time::time();

  engine::Transform* self = transform();
  if (engine::Transform* place = self->Find("ItemPlace")) itemBG = place->GetComponent<engine::SpriteRenderer>();
  customerCollider = GetComponent<engine::BoxCollider>();
  if (engine::Transform* bars = self->Find("WaitingBar")) {
    // Street 23 still uses child 0, the patience bar; from 24 on child 1, the festival's bar, is
    // used. If that child is missing, waitingBar keeps what it held before.
    const int child = Global::cityID <= kLastNormalStreet ? 0 : 1;
    if (child < bars->childCount()) waitingBar = bars->GetChild(child);
  }
  if (engine::Transform* bars = self->Find("SpecialItemWaitingBar"); bars && bars->childCount() > 0) {
    specialItemWaitingBar = bars->GetChild(0);
    specialWaitingBarSpriteRenderer = specialItemWaitingBar->GetComponent<engine::SpriteRenderer>();
  }
  isStarted = false;
}

// --- Records and the bar ----------------------------------------------------------------

CustomerDetail* MoveCustomer::Record() const { return customerDetail.empty() ? nullptr : customerDetail[0].get(); }

// A character without a bar reads as full, so it counts as NORMAL.
float MoveCustomer::Bar() const { return waitingBar ? waitingBar->localScale().y : 1.0f; }

// Writes the y scale only and does not clamp, so the caller has to keep the value within 0 to 1.
void MoveCustomer::SetBar(float value) {
  if (!waitingBar) return;
  engine::Vector3 s = waitingBar->localScale();
  waitingBar->set_localScale({s.x, value, s.z});
}

void MoveCustomer::SetMeshLayer(engine::Renderer* renderer, int sortingorder) {
  if (!engine::IsAlive(renderer)) return;
  renderer->set_sortingLayerName(deafaultCustomerLayer);
  renderer->set_sortingOrder(sortingorder);
  // The face follows only when the body itself was moved; other renderers passed in leave it
  // alone.
  if (renderer == meshRenderer.get()) KeepFaceOnBody();
}

void MoveCustomer::KeepFaceOnBody() {
  engine::SpriteRenderer* face = faceRenderer.get();
  engine::Renderer* body = meshRenderer.get();
  if (face == nullptr || body == nullptr) return;
  // Left on a layer of its own, the face went behind the body while it
  // walked, and the customer changed look between walking and waiting.
  face->set_sortingLayerName(body->sortingLayerName());
  face->set_sortingOrder(body->sortingOrder() + 1);
}

// --- Mood ---------------------------------------------------------------------------------

void MoveCustomer::set_customerMood(CustomerMoods mood) {
  // The class-wide value changes even when the animation is then skipped, for instance because the
  // animator already shows it.
  customerMoodStatus = mood;
  ChangeCustomerMood(mood);
}

// Drops triggers that were set but not yet consumed; a stale one could otherwise pull the animator
// into an older mood after the new one. Parameters of other types keep their values.
void MoveCustomer::ResetAnimatorTriggerValues() {
  if (!customerAnimator) return;
  for (const engine::AnimatorControllerParameter& p : customerAnimator->parameters())
    if (p.type == engine::AnimatorControllerParameterType::Trigger) customerAnimator->ResetTrigger(p.name);
}

void MoveCustomer::ChangeCustomerMood(CustomerMoods mood) {
  if (!customerAnimator) return;
  engine::Animator& animator = *customerAnimator;
  if (mood == CustomerMoods::WALK) {
    // A moving character gets its walking form from its mood in the branch below, so a plain WALK
    // only acts on one that is neither coming nor going.
    if (isComing || isGoing) return;
    ResetAnimatorTriggerValues();
    animator.SetTrigger("Walk");
    return;
  }
  const MoodAnimation* play = AnimationOf(mood);
  if (!play) return;
  // While coming, only NORMAL walks. A DISAPPOINTED customer still on its way in gets the standing
  // form, and the same mood while leaving plays "DisappointedWalk".
  const bool walking = isGoing || (play->walksWhileComing && isComing);
  if (walking) {
    // Returning early keeps the walk from restarting and the strike check from running again while
    // this state plays.
    if (animator.IsInState(0, play->walking)) return;
    // A strike is only considered when a walking animation starts.
    if (Global::isPelbinEventGameMode) {
      PelbinEventStrikeSystem();
    } else {
      SuperChefStrikeSystem();
    }
    animator.SetTrigger(play->walking);
    return;
  }
  // The standing state settles into its idle, so both count as already showing the mood.
  if (animator.IsInState(0, play->standing) || animator.IsInState(0, play->idle)) return;
  ResetAnimatorTriggerValues();
  animator.SetTrigger(play->standing);
}

// Uses HealthBarColor's limits except the lowest: a bar of 0.05 gives ANGRY here and FURIOUS
// there.
CustomerMoods MoveCustomer::GetCustomerMoodAccordingToHealthBar() const {
  const float bar = Bar();
  if (bar < 0.25f) return CustomerMoods::ANGRY;
  if (bar < 0.5f) return CustomerMoods::DISAPPOINTED;
  if (bar < 0.7f) return CustomerMoods::NOEXPRESSION;
  return CustomerMoods::NORMAL;
}

// Picks the mood from the bar passed in, not from waitingBar. Limits are exclusive: 0.3 is
// DISAPPOINTED with colour 1, exactly 0.25 is still DISAPPOINTED, and 0.2 is ANGRY with colour 2.
// A leaving customer is skipped, so it keeps the mood it left with.
void MoveCustomer::HealthBarColor(engine::Transform* healthBar) {
  if (isGoing || !engine::IsAlive(healthBar)) return;
  const float bar = healthBar->localScale().y;
  auto* renderer = healthBar->GetComponent<engine::SpriteRenderer>();
  // A missing renderer or a short colour list just leaves the bar's colour unchanged.
  auto paint = [&](size_t index) {
    if (renderer && index < color.size()) renderer->set_color(color[index]);
  };
  if (bar < 0.07f) {
    // No colour is painted, so the bar keeps the one it last had.
    set_customerMood(CustomerMoods::FURIOUS);
  } else if (bar < 0.25f) {
    set_customerMood(CustomerMoods::ANGRY);
    paint(2);
  } else if (bar < 0.5f) {
    set_customerMood(CustomerMoods::DISAPPOINTED);
    paint(1);
    // Set on every call in this band and never cleared here.
    Global::isCustomerWentSad = true;
    // The done flag is set along with the freeze, so later calls in this band neither stop the
    // clock nor show the step again. The time scale is not restored here.
    if (Global::isSuperChefGameMode && !Global::SuperChefVedazaPastryOnBoardingDone()) {
      Global::set_SuperChefVedazaPastryOnBoardingDone(true);
      engine::Time::set_timeScale(0.0f);
      ShowStep("superChefVedazaPastryIntro");
    }
    if (Global::isPelbinEventGameMode && !Global::PelbinEventVedazaPastryOnBoardingDone()) {
      Global::set_PelbinEventVedazaPastryOnBoardingDone(true);
      engine::Time::set_timeScale(0.0f);
      ShowStep("superChefVedazaPastryIntro");
    }
  } else if (bar < 0.7f) {
    set_customerMood(CustomerMoods::NOEXPRESSION);
    paint(0);
    // Runs on each call while the bar is between 0.5 and 0.7, not just on entering the band.
    if (Global::isSuperChefGameMode) contracts::Get<contracts::SuperChef>().PlayVedazaPastryAnimation(true);
    if (Global::isPelbinEventGameMode) contracts::Get<contracts::PelbinEvent>().PlayVedazaPastryAnimation(true);
  } else {
    set_customerMood(CustomerMoods::NORMAL);
    paint(0);
  }
}

// --- Special items and special customers ----------------------------------------------------

void MoveCustomer::DestroySpecialItem() { CustomerExtras::RemoveSpecialItem(*this); }

void MoveCustomer::PelbinEventStrikeSystem() { CustomerExtras::PelbinEventStrike(*this); }

void MoveCustomer::SuperChefStrikeSystem() { CustomerExtras::SuperChefStrike(*this); }

void MoveCustomer::SetSpecialCallout() { setSpecialCallout = true; }

void MoveCustomer::ImpatientCustomer() {
  setImpatientCustomerWaitTime = true;
  // Start reads this to choose the special controller, and OnDisable reads it to put the normal
  // one back.
  impatientSpecialAnimatorSet = true;
  // The tutorial is requested only until its global done flag is set.
  if (!Global::CaribbeanImpatientCustomerOnboardingDone()) ImpatientCustomerOnboarding = true;
}

void MoveCustomer::IndecisiveCustomer() {
  setIndecisiveCustomer = true;
  if (!Global::CaribbeanIndecisiveCustomerOnboardingDone()) IndecisiveCustomerOnboarding = true;
}

// Because this clears impatientSpecialAnimatorSet, an OnDisable that follows no longer restores
// the normal controller; the order of the two matters. The onboarding requests are left as they
// are.
void MoveCustomer::ResetSpecialCustomerVariable() {
  setSpecialCallout = false;
  setImpatientCustomerWaitTime = false;
  impatientSpecialAnimatorSet = false;
  setIndecisiveCustomer = false;
}
