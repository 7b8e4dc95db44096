#pragma once
// Measurements that need a process of their own: the start-up (a launch has
// fresh statics and an empty data folder) and the peak memory of a level
// (the high-water mark of a process that did nothing else). The bench runs
// itself again as `tarvello_bench --child <task> <fd> [args]`; the child
// writes "key=value" lines to the inherited pipe `fd` and exits.

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace bench {

struct ChildResult {
  bool ok = false;
  std::string error;                          // why it failed, when it did
  std::map<std::string, std::string> values;  // the child's lines
  // From the start of the launch to the child's first line ("ready"
  // marker), and to its exit.
  std::chrono::nanoseconds untilFirstLine{0};
  std::chrono::nanoseconds untilExit{0};

  double Number(const std::string& key) const;
};

// Runs this executable as a child on `task` with `args`, in the given extra
// environment ("NAME=value" entries), and collects what it reports.
ChildResult RunChild(const std::string& task, const std::vector<std::string>& args,
                     const std::vector<std::string>& environment = {});

// In the child: when the parent started the launch (now, outside a child).
std::chrono::steady_clock::time_point LaunchTime();

// In the child: one report line.
void Report(int fd, const std::string& key, const std::string& value);

// The child tasks, dispatched by main; each returns the exit code.
int StartupChild(int fd, const std::vector<std::string>& args);
int LevelMemoryChild(int fd, const std::vector<std::string>& args);

}  // namespace bench
