#pragma once
// The level's steps of every frame. A gameplay component that works frame by
// frame while it is on ticks in the engine's Update phase: after the Start of
// the behaviours enabled since the last frame, before the Update of every
// behaviour. The ticks run in this order; components of one kind tick in the
// order they were switched on:
//
//   1. Kitchen         the street's live kitchen (KitchenLife's frame handler)
//   2. CustomerSpawns  the spawn handler: coins of customers who went unpaid
//   3. Session         the level session (GameManager): clock, bar, stars, end
//   4. Customers       each customer (MoveCustomer): walk, wait, mood, leave
//   5. Ovens           each oven (PizzaOven): baking and burning
//   6. Pans            each frying pan (FryingPanDetails): frying and burning
//
// A component starts its tick in OnEnable and stops it in OnDisable:
//
//   void PizzaOven::OnEnable() { LevelTicks::Start(LevelTick::Ovens, this, &PizzaOven::PizzaOvenUpdate); }
//   void PizzaOven::OnDisable() { LevelTicks::Stop(this); }
//
// A tick stopped during the phase does not run in it; one started during
// the phase first runs in the next frame. A destroyed component's tick never
// runs. Main thread only.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

enum class LevelTick { Kitchen = 1, CustomerSpawns, Session, Customers, Ovens, Pans };

class LevelTicks {
 public:
  LevelTicks() = delete;

  // Starts owner's step at its place of the order, in the current engine; a
  // tick of the owner already running is replaced.
  template <class T>
  static void Start(LevelTick tick, T* owner, void (T::*step)()) {
    engine::Ref<T> self(owner);
    StartFor(tick, owner, [self, step] {
      if (T* live = self.get()) (live->*step)();
    });
  }
  // Stops owner's tick; nothing when none runs.
  static void Stop(const engine::Component* owner);
  // Whether owner's tick runs in the current engine.
  static bool Running(const engine::Component* owner);

 private:
  static void StartFor(LevelTick tick, const engine::Component* owner, std::function<void()> step);
};
