#include "gameplay/kitchen/shared/FlyHome.h"

#include <cmath>
#include <utility>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "state/global/Global.h"

namespace streetkitchen {

engine::Routine FlyHome(engine::Behaviour& kitchen, const engine::Ref<engine::GameObject>& selectedObject,
                        const engine::Vector2& destinationPos, std::function<void()> arrival, FlyHomeOptions options) {
  const engine::Ref<engine::Behaviour> owner(&kitchen);
  // The item this flight carries: once it is gone from the hand the flight is
  // over, also when the hand holds another item by the next step (an item
  // used up or destroyed on the way, then a new pick) - carrying that one
  // home would take it out of the player's hand.
  const engine::Ref<engine::GameObject> carried(selectedObject.get());
  for (;;) {
    // The references name the kitchen's fields: read them only while it lives.
    if (!owner) co_return;
    engine::GameObject* held = selectedObject.get();
    if (held == nullptr || held != carried.get()) co_return;
    engine::Transform* transform = held->transform();
    const engine::Vector3 at = transform->position();
    const engine::Vector2 home = destinationPos;
    const float dx = home.x - at.x;
    const float dy = home.y - at.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    if (distance <= options.arrivalDistance) {
      if (arrival) arrival();
      co_return;
    }
    const float speed = options.speed ? *options.speed : Global::traverseBackSpeed;
    const float step = speed * engine::Time::deltaTime();
    if (step >= distance) {
      transform->set_position({home.x, home.y, 0});
    } else {
      transform->set_position({at.x + dx / distance * step, at.y + dy / distance * step, 0});
    }
    co_yield engine::WaitForEndOfFrame{};
  }
}

void StartFlightHome(engine::Behaviour& host, engine::Coroutine& running, engine::Routine flight) {
  if (running.IsRunning()) host.StopCoroutine(running);
  running = host.StartCoroutine(std::move(flight));
}

}  // namespace streetkitchen
