#pragma once
// The back end's log as a file in its data folder, kept across starts and
// bounded: "backend.log" holds the lines of this start, "backend.log.1" the
// lines of the file before it, and so on to ".<keep>"; the oldest goes. A
// start moves the old files along before it writes, and so does a file that
// grows past maxBytes while serving, so the folder never holds much more than
// (keep + 1) * maxBytes of log. Each line is stamped with the UTC time and
// written through at once, so a kill keeps every line logged before it. The
// files are mode 0600: the account module logs the one-time codes it makes.
//
//   BackendLog log;
//   if (!log.Open(dataFolder, {}, &error)) ...
//   backend.SetLogger([&log](const std::string& line) { log.Write(line); });

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>

namespace platform::backend {

class BackendLog {
 public:
  static constexpr const char* kFileName = "backend.log";

  struct Settings {
    std::size_t maxBytes = 8u << 20;
    int keep = 5;
    // The clock of the stamps, in milliseconds since 1970-01-01 UTC; empty for the system's.
    std::function<std::int64_t()> nowMillis = {};
  };

  BackendLog() = default;
  ~BackendLog();
  BackendLog(const BackendLog&) = delete;
  BackendLog& operator=(const BackendLog&) = delete;

  // Moves the older files along and opens a new "backend.log" in folder
  // (made when missing). False, with the reason in *error, when it cannot.
  bool Open(const std::string& folder, Settings settings, std::string* error);
  // One line (without its newline); safe from any thread. A line that cannot
  // be written is dropped (the back end serves on).
  void Write(const std::string& line);
  void Close();
  std::string path() const { return path_; }

 private:
  // Renames backend.log to .1, .1 to .2, ... and drops the oldest.
  void MoveAlong();
  bool OpenFile(std::string* error);

  Settings settings_;
  std::string path_;
  std::FILE* file_ = nullptr;
  std::size_t written_ = 0;
  std::mutex mutex_;
};

}  // namespace platform::backend
