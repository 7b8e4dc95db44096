// One assignment of a saved value and the end of its frame: Global's setter
// scrambles the integer and writes it through PlayerPrefs to the program's
// SQLite preference store, and the frame's commit makes it durable as one
// transaction (WAL, synchronous=NORMAL), as a frame that changes one value
// does. The same over the in-memory store shows what the file costs.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchShared.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SqlitePreferenceStore.h"
#include "state/global/Global.h"

namespace bench {
namespace {

void Assign(benchmark::State& state, std::shared_ptr<engine::PreferenceStore> store, engine::Engine& engine) {
  engine.SetService<engine::PreferenceStore>(store);
  int32_t value = 0;
  for (auto _ : state) {
    Global::set_totalCoinsSpent(++value);
    engine::PlayerPrefs::Commit();
  }
  if (Global::totalCoinsSpent() != value) state.SkipWithError("the value did not read back");
  engine.RemoveService<engine::PreferenceStore>();
}

void BM_SavedValueToSqlite(benchmark::State& state) {
  ReleaseSharedEngineUser();
  engine::Log::SetEcho(false);
  char pattern[] = "/tmp/tarvello-bench-prefs-XXXXXX";
  if (!mkdtemp(pattern)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  {
    engine::Engine engine;
    auto store = std::make_shared<engine::SqlitePreferenceStore>(std::string(pattern) + "/prefs.sqlite");
    if (!store->persistent()) {
      state.SkipWithError("the SQLite file could not be opened");
      return;
    }
    Assign(state, store, engine);
  }
  std::filesystem::remove_all(pattern);
}
BENCHMARK(BM_SavedValueToSqlite)->Unit(benchmark::kMicrosecond);

void BM_SavedValueToMemory(benchmark::State& state) {
  ReleaseSharedEngineUser();
  engine::Engine engine;
  Assign(state, std::make_shared<engine::MemoryPreferenceStore>(), engine);
}
BENCHMARK(BM_SavedValueToMemory)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
