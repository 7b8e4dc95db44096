// The benchmarks' entry point: Google Benchmark's own, except when the bench
// runs itself as a child process for one measurement (ChildRun.h).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "BenchShared.h"
#include "ChildRun.h"
#include "FrameCost.h"

int main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], "--frames") == 0)
    return bench::FramesMain(std::vector<std::string>(argv + 2, argv + argc));
  if (argc >= 4 && std::strcmp(argv[1], "--child") == 0) {
    const std::string task = argv[2];
    const int fd = std::atoi(argv[3]);
    std::vector<std::string> args(argv + 4, argv + argc);
    if (task == "startup") return bench::StartupChild(fd, args);
    if (task == "level-memory") return bench::LevelMemoryChild(fd, args);
    bench::Report(fd, "error", "unknown child task " + task);
    return 2;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  // The shared level goes before the process's statics do.
  bench::ReleaseSharedEngineUser();
  benchmark::Shutdown();
  return 0;
}
