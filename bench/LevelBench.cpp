// The pasta street in play: one frame of game logic with every station busy,
// and the peak memory of a process that builds and plays the level.
//
// Headless, the engine's frame has no painting (the program installs no
// render system without a window), so Engine::Step is the game logic alone:
// every behaviour's Update and LateUpdate, routines, invokes, the input and
// UI systems, animators and tweens, and the screen host's per-frame event.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "BenchLevel.h"
#include "BenchShared.h"
#include "ChildRun.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace bench {

namespace {

std::unique_ptr<PastaLevel> g_level;
bool g_levelReleased = false;
std::string g_levelError;

double Megabytes(double bytes) { return bytes / (1024.0 * 1024.0); }

}  // namespace

PastaLevel* SharedBusyLevel(const char** error) {
  if (g_level) return g_level.get();
  if (g_levelReleased) {
    g_levelError = "the pasta level was already released in this process";
  } else if (g_levelError.empty()) {
    try {
      auto level = std::make_unique<PastaLevel>();
      level->Start();
      level->MakeBusy();
      g_level = std::move(level);
      return g_level.get();
    } catch (const std::exception& e) {
      g_levelError = e.what();
    }
  }
  *error = g_levelError.c_str();
  return nullptr;
}

void ReleaseSharedEngineUser() {
  if (!g_level) return;
  g_level.reset();
  g_levelReleased = true;
}

namespace {

// The timed loop on its own, so that a profiler can collect exactly it
// (callgrind's --toggle-collect='bench::TimedFrames*', see docs/PERFORMANCE.md).
}  // namespace

__attribute__((noinline)) void TimedFrames(benchmark::State& state, PastaLevel& level) {
  for (auto _ : state) level.Step();
}

namespace {

void BM_PastaLevelFrame(benchmark::State& state) {
  const char* error = nullptr;
  PastaLevel* level = SharedBusyLevel(&error);
  if (!level) {
    state.SkipWithError(error);
    return;
  }
  TimedFrames(state, *level);

  const BusyState busy = level->Busy();
  state.counters["pans_cooking"] = busy.pansCooking;
  state.counters["cups_filling"] = busy.cupsFilling;
  state.counters["plates_with_items"] = busy.platesWithItems;
  state.counters["customers_waiting"] = busy.customersWaiting;
  state.counters["scene_objects"] = static_cast<double>(engine::AllSceneObjects(true).size());
  state.counters["routines"] = static_cast<double>(level->engine().runningRoutineCount());
  state.counters["game_seconds"] = engine::Time::time();
  if (!busy.everythingBusy()) state.SkipWithError(("a station went idle: " + busy.Describe()).c_str());
}
BENCHMARK(BM_PastaLevelFrame)->Unit(benchmark::kMicrosecond);

// The child builds the busy level and plays `seconds` of game time (frames of
// 1/60 s) before it reads its high-water mark.
void BM_PastaLevelPeakMemory(benchmark::State& state) {
  ReleaseSharedEngineUser();
  const int seconds = static_cast<int>(state.range(0));
  for (auto _ : state) {
    ChildResult r = RunChild("level-memory", {std::to_string(seconds)});
    if (!r.ok) {
      state.SkipWithError(r.error.c_str());
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(r.untilExit).count());
    state.counters["peak_rss_MB"] = Megabytes(r.Number("peak"));
    state.counters["at_launch_MB"] = Megabytes(r.Number("launch"));
    state.counters["after_build_MB"] = Megabytes(r.Number("built"));
    state.counters["maxrss_MB"] = r.Number("maxrss_kb") / 1024.0;
    state.counters["objects_at_start"] = r.Number("objects");
    state.counters["active_at_start"] = r.Number("active");
  }
}
BENCHMARK(BM_PastaLevelPeakMemory)->Arg(120)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int LevelMemoryChild(int fd, const std::vector<std::string>& args) {
  try {
    const int seconds = args.empty() ? 120 : std::stoi(args[0]);
    Report(fd, "launch", std::to_string(PeakResidentBytes()));
    PastaLevel level;
    level.Start();
    // What the level's start made: every scene object, and those shown.
    Report(fd, "objects", std::to_string(engine::AllSceneObjects(true).size()));
    Report(fd, "active", std::to_string(engine::AllSceneObjects(false).size()));
    level.MakeBusy();
    Report(fd, "built", std::to_string(PeakResidentBytes()));
    const int frames = static_cast<int>(seconds / kFrameDelta);
    for (int i = 0; i < frames; ++i) level.Step();
    Report(fd, "peak", std::to_string(PeakResidentBytes()));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    Report(fd, "maxrss_kb", std::to_string(usage.ru_maxrss));
    Report(fd, "busy", level.Busy().Describe());
    return 0;
  } catch (const std::exception& e) {
    Report(fd, "error", e.what());
    return 1;
  }
}

}  // namespace bench
