// How long one frame of the engine's own work takes with a scene of a few
// hundred updating behaviours and running routines: the budget of a game frame
// is far under a millisecond.

#include <benchmark/benchmark.h>

#include "BenchShared.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

class Spinner : public engine::Behaviour {
  TRV_COMPONENT(Spinner, "Bench.Spinner")
  void Update() override { transform()->Rotate({0, 0, 1}); }
};

class Waiter : public engine::Behaviour {
  TRV_COMPONENT(Waiter, "Bench.Waiter")
  void Start() override { StartCoroutine(Loop()); }
  engine::Routine Loop() {
    for (;;) co_yield engine::WaitForSeconds(0.1f);
  }
};

void BM_Frame(benchmark::State& state) {
  bench::ReleaseSharedEngineUser();
  engine::Log::SetEcho(false);
  engine::Engine engine;
  for (int i = 0; i < state.range(0); ++i) {
    auto* go = engine::GameObject::Create("Item" + std::to_string(i));
    go->AddComponent<Spinner>();
    go->AddComponent<Waiter>();
  }
  engine.Step(1.0f / 60.0f);
  for (auto _ : state) engine.Step(1.0f / 60.0f);
}
BENCHMARK(BM_Frame)->Arg(100)->Arg(500);

}  // namespace
