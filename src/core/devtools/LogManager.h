#pragma once
// The log console's capture: every message of the engine log (and of the
// logging front, through DevLogSink) kept in a capped list with its local
// time, and the queries the console screen lists from.
//
// Capture and the cap are two plain preferences the debug panel's remote
// record writes, even before a console exists: "__shouldTrackLogs" (capture
// while it is 1; default 1) and "__maxLogCount" (default 1000; 0 or less, no
// cap of the record's). Both are read for every message.
//
// Messages may arrive from any thread that logs; the list is guarded. The
// preference store is the main thread's alone, so a message from another
// thread goes by the two switches as the main thread last read them.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace SimpleLogger {
namespace Data {

enum class EngineLogType : uint8_t { Log = 1, Warning = 2, Error = 4 };
inline EngineLogType operator|(EngineLogType a, EngineLogType b) {
  return static_cast<EngineLogType>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}

struct LogData {
  std::string info;
  std::string stackstrace;
  EngineLogType logType = EngineLogType::Log;
  // Local capture time, "hh:mm:ss tt".
  std::string time;
};

}  // namespace Data

class LogManager {
 public:
  static constexpr const char* kShouldTrackLogsKey = "__shouldTrackLogs";
  static constexpr const char* kMaxLogCountKey = "__maxLogCount";
  static constexpr int kDefaultMaxLogCount = 1000;
  // Held even when the record sets no cap: a flood of lines must not take
  // the game's memory with it. About 100 MB of typical records.
  static constexpr std::size_t kHardLimit = 200000;

  // The first console made becomes Instance until it is destroyed; a second
  // one made while it lives captures nothing.
  LogManager();
  ~LogManager();
  LogManager(const LogManager&) = delete;
  LogManager& operator=(const LogManager&) = delete;
  static LogManager* Instance();

  void OnLogReceived(std::string_view condition, std::string_view stacktrace, engine::LogType type);
  static Data::EngineLogType GetEngineLogType(engine::LogType type);

  // Oldest first.
  std::vector<Data::LogData> GetLogs() const;
  // The records whose kind is in mask, newest first; with a text, those whose
  // message or stack trace contains it, ignoring ASCII letter case.
  std::vector<Data::LogData> GetLogs(Data::EngineLogType mask, std::string_view text) const;
  void ClearLogs();
  std::size_t count() const;

  static void ShouldTrackLogs(bool track);
  static void SetMaxLogCount(int count);
  static bool shouldTrackLogs();
  static int maxLogCount();

 private:
  void ReadSwitches();

  const std::thread::id mainThread_ = std::this_thread::get_id();
  std::atomic<bool> tracking_{true};
  std::atomic<int> cap_{kDefaultMaxLogCount};
  mutable std::mutex mutex_;
  std::deque<Data::LogData> logData_;
};

}  // namespace SimpleLogger
