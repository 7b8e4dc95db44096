#pragma once
// The program's log on disk: every message the log lets through, one line
// each as LogLine writes it, flushed line by line so a crash keeps what
// came before. Opening it moves the previous run's file aside (".previous"),
// so the last two runs can be read. Closing (destruction) stops listening.
//
// Messages may come from any thread; lines are written whole, one at a time.
// A worker that logs while the file closes writes nothing, and never into a
// closed file.

#include <cstdio>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/Log.h"

namespace engine {

class LogFile {
 public:
  // Null, with the reason in `error`, when the file cannot be written.
  static std::unique_ptr<LogFile> Open(const std::string& path, std::string& error);
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  const std::string& path() const { return path_; }

 private:
  struct Sink {
    std::mutex mutex;
    std::FILE* file = nullptr;
    void Write(const LogMessage& message);
  };
  LogFile(std::string path, std::FILE* file);

  std::string path_;
  // Shared with the listener, which a logging thread may still be running.
  std::shared_ptr<Sink> sink_;
  int subscription_ = 0;
};

}  // namespace engine
