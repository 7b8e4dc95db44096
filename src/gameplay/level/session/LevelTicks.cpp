#include "gameplay/level/session/LevelTicks.h"

#include <unordered_map>

#include "engine/core/Engine.h"

namespace {

struct Ticking {
  unsigned long long engine = 0;  // Engine::serial() of the engine that runs it
  int system = -1;
};

// The running ticks by owner. An entry of an engine that is gone is stale:
// its systems went with it.
std::unordered_map<const engine::Component*, Ticking>& Ticks() {
  static std::unordered_map<const engine::Component*, Ticking> ticks;
  return ticks;
}

}  // namespace

void LevelTicks::StartFor(LevelTick tick, const engine::Component* owner, std::function<void()> step) {
  Stop(owner);
  engine::Engine& e = engine::Engine::Current();
  const int id = e.AddSystem(engine::FramePhase::Update, static_cast<int>(tick), std::move(step));
  Ticks()[owner] = Ticking{e.serial(), id};
}

void LevelTicks::Stop(const engine::Component* owner) {
  auto& ticks = Ticks();
  const auto it = ticks.find(owner);
  if (it == ticks.end()) return;
  engine::Engine* e = engine::Engine::TryCurrent();
  if (e && e->serial() == it->second.engine) e->RemoveSystem(it->second.system);
  ticks.erase(it);
}

bool LevelTicks::Running(const engine::Component* owner) {
  const auto& ticks = Ticks();
  const auto it = ticks.find(owner);
  const engine::Engine* e = engine::Engine::TryCurrent();
  return it != ticks.end() && e && e->serial() == it->second.engine;
}
