#pragma once
// Base of the front and of every sink: the on/off switch, the level threshold
// and the level gates.

#include <string>

#include "core/logging/LoggerInterfaces.h"

namespace Vessik::Core::Logging::Abstraction {

class CustomLogger : public virtual Vessik::Core::Abstraction::ICustomLogger {
 public:
  using LogLevels = Vessik::Core::Abstraction::LogLevels;

  static constexpr const char* FORMAT = "{0} - {1} - {2}";
  static constexpr int ALL_MASK = 16777215;  // all 24 mask bits
  static constexpr int NONE_MASK = 0;
  static constexpr const char* DATE_FORMAT = "yyyy-MM-dd HH:mm";

  CustomLogger() = default;
  ~CustomLogger() override = default;

  LogLevels LogLevel() const override { return logLevel_; }
  void set_LogLevel(LogLevels level) override { logLevel_ = level; }
  bool IsLoggingEnabled() const override { return isLoggingEnabled_; }
  void set_IsLoggingEnabled(bool enabled) override { isLoggingEnabled_ = enabled; }
  bool IsFlagEnumHasValue(LogLevels value, LogLevels checkWith) const override;

  // The gates: enabled, and LogLevel (unsigned) below 2, 3, 5 and 9: each level
  // passes while the threshold does not exceed its own flag value.
  bool LogDebug(std::string_view feature, int maskValue, std::string_view args,
                const engine::Object* context = nullptr) override;
  bool LogWarning(std::string_view feature, int maskValue, std::string_view args,
                  const engine::Object* context = nullptr) override;
  bool LogError(std::string_view feature, int maskValue, std::string_view args,
                const engine::Object* context = nullptr) override;
  bool LogException(std::string_view feature, int maskValue, const std::exception& ex,
                    const engine::Object* context = nullptr) override;

  // Enabled, and LogLevel not above level.
  bool IsLoggingOnAndValidLogLevel(LogLevels level) const;

  // The engine clock's local time as DATE_FORMAT.
  static std::string GetFormattedDate();

  virtual void Dispose() {}

 private:
  LogLevels logLevel_ = static_cast<LogLevels>(0);
  bool isLoggingEnabled_ = true;
};

}  // namespace Vessik::Core::Logging::Abstraction
