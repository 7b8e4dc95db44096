#pragma once
// One flying reward (a coin, gem, ticket or experience star): it flies from
// where the reward was earned to its HUD counter, pulses the counter while it
// arrives and, for achievement and mission rewards, credits the reward when
// it gets there. GenerateCollectableCoins creates it and fills its target and
// reward fields; everything else is the template's.
//
// Two flight paths, chosen when the object starts:
//   - real time (time scale below 1, or the pause screen over the level map's
//     daily-quest screen): after 0.2 s of real time the object accelerates
//     straight at its target, by unscaled frame time;
//   - physics (otherwise): every fixed step it turns toward its target, its
//     dynamic Box2D body is given the speed along the object's up direction,
//     and it shrinks toward targetScale.
// Both arrive within 0.75 units of the target in the screen plane, whatever
// the depth.
//
// Deliberate choices:
//   - both paths move by the time of the frame (or fixed step). Growing the
//     real-time step once per frame would make flights take twice as long at
//     30 fps as at 60, and feeding the seconds since start-up into the
//     physics path's turning, growth of the turning rate and shrinking would
//     make every flight snap round and shrink at once after the app had run a
//     few seconds.
//     The real-time path keeps its tuned curve at 60 frames a second:
//     lerpTime still grows by 0.002 per 1/60 s, and the step is speed x
//     lerpTime per 1/60 s;
//   - a carried reward is credited exactly once: on arrival, or when the
//     object is destroyed before it arrives (a scene change, the app quitting)
//     so a reward in the air is never lost; a purchased pack waiting for its
//     flight is then granted and a daily login reward recorded, but nothing
//     pulses and no level-up is presented. The rewards the object carries are
//     credited also when a later in-level call has turned its arrival to the
//     level's counter, and also while a purchased pack waits for its flight
//     (the pack is granted as well); the daily-quest fall-back on arrival
//     never credits a quest that its flight already credited at launch.
//
// Main thread only.

#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody2D.h"

class MoveCollectable : public engine::Behaviour {
  TRV_COMPONENT(MoveCollectable, "MoveCollectable")

  // Within this distance of the target in x and y the object has arrived.
  static constexpr float kArrivalDistance = 0.75f;
  // Real-time path: the speed it flies with, and the wait before it moves
  // (real seconds).
  static constexpr float kRealtimeSpeed = 5.0f;
  static constexpr float kRealtimeStartDelay = 0.2f;
  // Growth of lerpTime per reference frame (1/60 s) on the real-time path.
  static constexpr float kLerpTimeGrowth = 0.002f;
  static constexpr float kReferenceFrameRate = 60.0f;
  // Physics path: the turning rate grows until it reaches this (per second,
  // times 5 the part of the turn made in one second).
  static constexpr float kMaxTurn = 150.0f;
  // From this distance to the start on, the physics path flies three times as fast.
  static constexpr float kBoostDistance = 2.0f;

  engine::Vector3 targetPos{};
  engine::Vector3 originalPos{};
  engine::Vector3 targetScale{0.35f, 0.35f, 0.45f};
  engine::Vector3 originalScale{1, 1, 1};
  // Units per second: kRealtimeSpeed on the real-time path, the template's
  // own value on the physics path.
  float speed = 6.0f;
  // The real-time path's step growth (see above); starts at 0.
  float lerpTime = 0.0f;
  bool isLastCoinAdded = false;
  bool isFirstCoinAdded = false;
  bool isXP = false;
  int achievementId = -1;
  // Only tested for being 0 or more.
  int missionSetID = -1;
  // Index of the mission among the current street's missions.
  int missionID = -1;
  // The daily quest (1-based) a coin flight carries.
  int questId = -1;
  // Set by the spawner when the quest was credited as the flight started.
  bool questCreditedAtLaunch = false;
  float turn = 2.5f;
  float lastTurn = 0.0f;
  bool enableFixedUpdate = false;
  bool enableCoroutine = false;
  engine::Ref<engine::Rigidbody2D> rigidbody;
  // The object's ParticleAnimatorUnscaleTime components (real-time particle
  // drivers): enabled on the real-time path, disabled on the physics path.
  std::vector<engine::Ref<engine::Behaviour>> particleAnimatorUnscaleTime;
  std::vector<engine::Ref<engine::ParticleSystemRenderer>> particleSystemRenderer;

  // Switches the object to the physics path. No code calls it; a template
  // may bind it to an animation event.
  void EnableMovement();

  // Arrived (or settled because it was destroyed first).
  bool hasArrived() const { return state_.arrived; }

  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  // The real-time path.
  engine::Routine RealtimeFlight();

 private:
  void Arrive(bool physicsPath);

  // What this object alone has done; a copy made from it starts fresh.
  struct Progress {
    bool arrived = false;
    bool settled = false;
    Progress() = default;
    Progress(const Progress&) {}
    Progress& operator=(const Progress&) { return *this; }
  };
  Progress state_;
};

// Registers the collectable's operations that animation events call by name
// ("EnableMovement"). Calling it again is harmless.
void RegisterMoveCollectableMethods();
