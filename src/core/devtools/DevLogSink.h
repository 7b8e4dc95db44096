#pragma once
// Feeds the log console and the panel's log list. It is one more logger on
// the logging front (registered as "DevToolsLogger"), and it listens to the
// engine log for the messages written there directly. A front message that
// the front's "EngineLogger" also wrote to the engine log reaches the sink
// both ways; the second arrival is recognised (it is the engine line just
// seen on the same thread) and dropped, so each message is captured once.

#include <memory>
#include <string>
#include <string_view>

#include "core/logging/CustomLogger.h"
#include "engine/core/Log.h"

namespace SimpleLogger {
class LogManager;
}

namespace DevTools {

class DevLogSink : public Vessik::Core::Logging::Abstraction::CustomLogger {
 public:
  static constexpr const char* kLoggerName = "DevToolsLogger";

  // Listens to the engine log until destroyed. console may be null; the
  // panel's list is fed with the main thread's messages.
  explicit DevLogSink(SimpleLogger::LogManager* console);
  ~DevLogSink() override;
  DevLogSink(const DevLogSink&) = delete;
  DevLogSink& operator=(const DevLogSink&) = delete;

  bool LogDebug(std::string_view feature, int maskValue, std::string_view args,
                const engine::Object* context = nullptr) override;
  bool LogWarning(std::string_view feature, int maskValue, std::string_view args,
                  const engine::Object* context = nullptr) override;
  bool LogError(std::string_view feature, int maskValue, std::string_view args,
                const engine::Object* context = nullptr) override;
  bool LogException(std::string_view feature, int maskValue, const std::exception& ex,
                    const engine::Object* context = nullptr) override;

 private:
  void FromEngine(const engine::LogMessage& message);
  void FromFront(engine::LogType type, const std::string& line);
  void Capture(std::string_view text, std::string_view stackTrace, engine::LogType type);

  SimpleLogger::LogManager* console_;
  int subscription_ = 0;
};

}  // namespace DevTools
