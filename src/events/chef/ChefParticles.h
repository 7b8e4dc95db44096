#pragma once
// The Tasty Pastry booster's effects in a chef challenge level: a burst on
// the booster's button, a glowing trail from a fixed point to every customer
// waiting with an order, and a blast over each customer a trail reaches,
// taken from a fixed pool (when every blast of the pool is showing, a further
// arrival plays none). Every delay counts real time, so the effects run while
// a popup holds the game at speed 0. One handler per event's level screen
// (the weekly challenge's and the bakery twin's); the event's serving object
// hands the trails' arrivals to its handler.
//
// DisableAnimObject switches off its own object's animator at the end of a
// clip and puts it back in its bound start pose (an animation event binds
// DisableThisAnimatorObject).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class MoveCustomer;

namespace engine {
class Transform;
}

namespace events::chef {

class ChefParticleHandler : public engine::Behaviour {
  TRV_COMPONENT(ChefParticleHandler, "ChefParticleHandler")

 public:
  engine::Ref<engine::GameObject> vedazaPastryButtonClickParticle;
  // The trail's template; each copy carries a TrailMovement.
  engine::Ref<engine::GameObject> vedazaPastryFlowParticle;
  std::vector<engine::Ref<engine::GameObject>> vedazaPastryPlayerParticle;
  engine::Ref<engine::Transform> trailStartPosition;
  // The customers found at the last booster use.
  std::vector<engine::Ref<MoveCustomer>> moveCustomer;

  // Hides every blast of the pool.
  void Start() override;
  // A booster use: the button's burst, and a trail to each customer waiting
  // with an order. Answers how many trails left.
  int SetTastyPastryButtonClickParticle();
  // The same over the customers given (the scene's, for the booster).
  int SetTastyPastryButtonClickParticle(const std::vector<MoveCustomer*>& customers);
  void SetTastyPastryTrailParticle(engine::Transform* target);
  // A trail reached `target`: the first hidden blast of the pool plays over
  // it for a second. False when the whole pool is showing.
  bool PlayCustomerBlastParticle(engine::Transform* target);

  // A booster use reaches a customer neither arriving nor leaving whose
  // first order entry is ordered.
  static bool Reaches(const MoveCustomer& customer);

 private:
  engine::Routine EnableAndPlayParticle(engine::Ref<engine::GameObject> particle, float seconds);
  // Id 1 the button's burst (also clears moveCustomer), 2 a pool blast.
  engine::Routine DisablePartcle(engine::Ref<engine::GameObject> particle, float seconds, int particleid);
};

class DisableAnimObject : public engine::Behaviour {
  TRV_COMPONENT(DisableAnimObject, "DisableAnimObject")

 public:
  void DisableThisAnimatorObject();
};

// The animation event's method, by name, for the view layouts.
void RegisterChefParticleMethods();

}  // namespace events::chef
