#pragma once
// The engine's log: every message of the game and the engine goes through here.
// Code can subscribe to the stream (the in-game log console does), switch the
// log off, or raise the filter level.

#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Numeric values are fixed and reach subscribers as they are.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

struct LogMessage {
  std::string text;
  std::string stackTrace;
  LogType type = LogType::Log;
  std::string context;  // name of the scene object it concerns, if any
};

class Log {
 public:
  using Listener = std::function<void(const LogMessage&)>;

  static void Info(std::string_view text, std::string_view context = {});
  static void Warning(std::string_view text, std::string_view context = {});
  static void Error(std::string_view text, std::string_view context = {});
  static void Exception(const std::exception& e, std::string_view context = {});
  static void Exception(std::exception_ptr e, std::string_view context = {});
  static void Write(LogType type, std::string_view text, std::string_view context = {});

  // Messages are delivered to every listener on the thread that logged them.
  static int Subscribe(Listener listener);
  static void Unsubscribe(int id);

  // Off: nothing is delivered or printed.
  static void SetEnabled(bool on);
  static bool Enabled();
  // Messages less severe than the filter are dropped. Severity runs
  // Exception > Error > Assert > Warning > Log.
  static void SetFilter(LogType least);
  static LogType Filter();
  // Printing to stderr; tests switch it off to keep their output short.
  static void SetEcho(bool on);

  // Restores the defaults and drops all listeners (between tests).
  static void ResetForTests();
};

// Records messages for assertions in tests.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogMessage> messages() const;
  bool Contains(std::string_view fragment) const;
  bool Contains(LogType type, std::string_view fragment) const;
  size_t Count(LogType type) const;
  void Clear();

 private:
  int id_;
  mutable std::mutex mutex_;
  std::vector<LogMessage> messages_;
};

}  // namespace engine
