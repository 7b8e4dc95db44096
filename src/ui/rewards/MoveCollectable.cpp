/*
 * Flies one reward object to its target and hands over what it carries at most once. Start picks
 * one of two movers, the RealtimeFlight coroutine or FixedUpdate, and enableCoroutine and
 * enableFixedUpdate record which of them may move the object. Both end in Arrive, which pulses the
 * counters through the spawner and passes the reward to SettleCarriedReward. OnDestroy does that
 * last step for an object that goes away early, and state_ keeps the two from both doing it.
 */
#include "ui/rewards/MoveCollectable.h"

#include <cmath>

#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/StateID.h"
#include "contracts/Contract.h"
#include "contracts/LevelMapLive.h"
#include "contracts/Store.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "ui/rewards/GenerateCollectableCoins.h"
#include "ui/rewards/RewardCredits.h"

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

float PlanarDistance(Vector3 a, Vector3 b) { return Vector2::Distance({a.x, a.y}, {b.x, b.y}); }

// Without a menu system the result is NullStateID, which matches neither screen tested in Start,
// so the time scale alone picks the flight path.
StateID CurrentScreen() {
  MenuSystem* host = MenuSystem::instance();
  return host ? host->currentStateID : StateID::NullStateID;
}

bool DailyQuestScreenShown() {
  engine::GameObject* screen = contracts::Get<contracts::LevelMapLive>().dailyQuestSystemScreen();
  return engine::IsAlive(screen) && screen->activeInHierarchy();
}

// A reward field added to MoveCollectable must be copied here too, or it is lost when the object
// settles.
rewards::CarriedReward CarriedBy(const MoveCollectable& c) {
  rewards::CarriedReward r;
  r.isXP = c.isXP;
  r.achievementId = c.achievementId;
  r.missionSetID = c.missionSetID;
  r.missionID = c.missionID;
  r.questId = c.questId;
  r.questCreditedAtLaunch = c.questCreditedAtLaunch;
  return r;
}

}  // namespace

void RegisterMoveCollectableMethods() {
  engine::MethodRegistry::Register<MoveCollectable>("EnableMovement", &MoveCollectable::EnableMovement);
}

// RealtimeFlight sees the cleared flag after its current wait and ends without arriving;
// FixedUpdate goes on from the present position. The speed stays as Start set it.
void MoveCollectable::EnableMovement() {
  enableFixedUpdate = true;
  enableCoroutine = false;
}

void MoveCollectable::Start() {
  engine::Transform* t = transform();
  originalPos = t->position();
  originalScale = t->localScale();
  // Replaces any targetScale the template brings.
  targetScale = {0.35f, 0.35f, 0.45f};
  rigidbody = GetComponent<engine::Rigidbody2D>();

  const StateID screen = CurrentScreen();
  const bool fortuneWheel = screen == StateID::SlotMachineState;
  for (auto& renderer : particleSystemRenderer) {
    if (!renderer) continue;
    renderer->set_sortingLayerName(fortuneWheel ? "Fortune Wheel" : "CollectibleLayer");
    renderer->set_sortingOrder(fortuneWheel ? 7 : 5);
  }

  // Fixed steps follow scaled time, so at time scale 0 the physics path would never move. The
  // second case picks the real-time path on the pause screen even at normal time scale.
  const bool realtime =
      engine::Time::timeScale() < 1.0f || (screen == StateID::PauseMenuState && DailyQuestScreenShown());
  for (auto& driver : particleAnimatorUnscaleTime)
    if (driver) driver->set_enabled(realtime);
  if (realtime) {
    // Kinematic, so that gravity and forces do not work against the positions the coroutine sets.
    if (rigidbody) rigidbody->set_isKinematic(true);
    speed = kRealtimeSpeed;
    enableFixedUpdate = false;
    enableCoroutine = true;
    StartCoroutine(RealtimeFlight());
  } else {
    if (rigidbody) rigidbody->set_isKinematic(false);
    enableFixedUpdate = true;
    enableCoroutine = false;
  }
}

engine::Routine MoveCollectable::RealtimeFlight() {
  co_yield engine::WaitForSecondsRealtime(kRealtimeStartDelay);
  if (!enableCoroutine) co_return;
  while (PlanarDistance(transform()->position(), targetPos) >= kArrivalDistance) {
    // The step of one reference frame is speed x lerpTime and lerpTime grows by
    // kLerpTimeGrowth a reference frame; over this frame's real time both are
    // integrated, so the flight takes as long at any frame rate.
    const float frames = engine::Time::unscaledDeltaTime() * kReferenceFrameRate;
    const float grown = lerpTime + kLerpTimeGrowth * frames;
    // The mean of the old and new lerpTime gives the exact area under its straight-line growth. At
    // 60 fps, frames is 1 and the first two steps are 5 x 0.002 x 0.5 = 0.005 and 5 x 0.006 x 0.5
    // = 0.015 units. One frame at 30 fps has frames 2 and covers 5 x 0.004 x 0.5 x 2 = 0.02, the
    // same distance.
    const float step = speed * (lerpTime + grown) * 0.5f * frames;
    lerpTime = grown;
    engine::Transform* t = transform();
    t->set_position(Vector3::MoveTowards(t->position(), targetPos, step));
    co_yield nullptr;
    // Switched to the physics path meanwhile: that path flies it from here.
    if (!enableCoroutine) co_return;
  }
  // Arrive still uses this object's fields, so the code relies on Destroy not freeing it within
  // the call.
  engine::Destroy(gameObject());
  Arrive(false);
}

void MoveCollectable::FixedUpdate() {
  if (!enableFixedUpdate || state_.arrived) return;
  const float dt = engine::Time::fixedDeltaTime();
  engine::Transform* t = transform();
  const Vector3 position = t->position();

  // Turn the object's up direction toward the target.
  const Vector2 away{position.x - targetPos.x, position.y - targetPos.y};
  const float length = away.magnitude();
  // On the target itself there is no direction, and the division below would be by zero.
  if (length > 0.0f) {
    const float cx = away.x / length, cy = away.y / length;
    // Turning by this angle points the up axis at the target. For a target straight to the right,
    // away is (-1, 0), the angle is atan2(-1, 0) = -90 degrees, and up becomes (1, 0).
    const float degrees = std::atan2(cx, -cy) * engine::Mathf::Rad2Deg;
    const Quaternion wanted = Quaternion::Euler(0, 0, degrees);
    t->set_rotation(Quaternion::Slerp(t->rotation(), wanted, engine::Mathf::Clamp01(dt * turn * 5.0f)));
  }

  // The object flies where it points, not straight at the target, so its path curves until the
  // turn is complete.
  const Vector3 up = t->up();
  const float flySpeed = Vector3::Distance(originalPos, position) < kBoostDistance ? speed : speed * 3.0f;
  const Vector2 velocity{up.x * flySpeed, up.y * flySpeed};
  if (rigidbody) {
    rigidbody->set_velocity(velocity);
  } else {
    // A template without its body still flies, by its transform.
    t->set_position(position + Vector3{velocity.x * dt, velocity.y * dt, 0});
  }

  t->set_localScale(Vector3::MoveTowards(t->localScale(), targetScale, speed * 0.5f * dt));

  // The rate grows faster each step, so the object ends up facing its target instead of circling
  // it. With 0.02 s steps lastTurn gains 0.04 a step, and after 19 steps turn has gone from 2.5 to
  // 10.1, where the Slerp fraction 0.02 x turn x 5 reaches 1.
  if (turn < kMaxTurn) {
    lastTurn += dt * dt * 100.0f;
    turn += lastTurn;
  }

  // Tests the position from before this step's move. At speed 18 (6 tripled) a 0.02 s step covers
  // 0.36 units, so the object cannot jump over the arrival circle, which is 1.5 across.
  if (PlanarDistance(position, targetPos) < kArrivalDistance) {
    Arrive(true);
    engine::Destroy(gameObject());
  }
}

void MoveCollectable::Arrive(bool physicsPath) {
  if (state_.arrived) return;
  state_.arrived = true;
  enableFixedUpdate = false;
  enableCoroutine = false;
  if (rigidbody) rigidbody->set_velocity({0, 0});

  GenerateCollectableCoins* spawner = GenerateCollectableCoins::instance();
  // A missing spawner counts as not being on the menu HUD, so the reward is then settled without
  // presentation.
  const bool menuHud = spawner && spawner->isMenuHUD;
  contracts::Store& store = contracts::Get<contracts::Store>();

  // Starting comes before ending: StartPulse drops an older switch-off for the counter, and
  // EndPulse then queues this flight's own.
  if (isFirstCoinAdded && spawner) {
    if (!menuHud) {
      spawner->StartPulse(spawner->inGameHUDCoinAnimator, "CoinAnim");
    } else if (isXP) {
      spawner->StartPulse(spawner->inMenuHUDXPAnimator, "XPAnim");
    } else if (store.isInApp()) {
      if (store.isGoldHUDAnim()) spawner->StartPulse(spawner->inMenuHUDGoldAnimator, "GoldAnim");
      if (store.isCoinHUDAnim()) spawner->StartPulse(spawner->inMenuHUDCoinAnimator, "CoinAnim");
    } else {
      spawner->StartPulse(spawner->inMenuHUDCoinAnimator, "CoinAnim");
      if (physicsPath && store.isGoldHUDAnim()) spawner->StartPulse(spawner->inMenuHUDGoldAnimator, "GoldAnim");
    }
  }

  if (!isLastCoinAdded) return;
  if (spawner) {
    if (!menuHud) {
      spawner->EndPulse(spawner->inGameHUDCoinAnimator, "CoinAnim");
    } else if (isXP) {
      spawner->EndPulse(spawner->inMenuHUDXPAnimator, "XPAnim");
    } else if (store.isInApp()) {
      if (store.isGoldHUDAnim()) spawner->EndPulse(spawner->inMenuHUDGoldAnimator, "GoldAnim");
      if (store.isCoinHUDAnim()) spawner->EndPulse(spawner->inMenuHUDCoinAnimator, "CoinAnim");
    } else {
      spawner->EndPulse(spawner->inMenuHUDCoinAnimator, "CoinAnim");
    }
  }
  // Set before the call, so OnDestroy cannot credit the reward again even if settling it throws.
  state_.settled = true;
  rewards::SettleCarriedReward(CarriedBy(*this), menuHud, physicsPath);
}

void MoveCollectable::OnDestroy() {
  // Cut short before it arrived: what it carries is credited all the same,
  // without pulses or presentation (its HUD may be going away with it).
  if (state_.settled || !isLastCoinAdded) return;
  state_.arrived = true;
  state_.settled = true;
  // Arrive has not run, so enableFixedUpdate still tells which path the object was on; it is false
  // if Start never ran.
  rewards::SettleCarriedReward(CarriedBy(*this), false, enableFixedUpdate);
}
