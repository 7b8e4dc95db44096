#pragma once
// The logging front's interfaces. Code that logs resolves IMasterLogger from
// the in-house registry and calls a level with a feature name, a caller-defined
// bit mask (passed on, never read), the message and an optional context.

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
}

namespace Vessik::Core::Abstraction {

// Flag values; a logger's LogLevel is a threshold, 0 lets every level through.
enum class LogLevels : uint32_t { Log = 1, Warning = 2, Error = 4, Exception = 8 };

class ICustomLogger {
 public:
  virtual ~ICustomLogger() = default;

  virtual LogLevels LogLevel() const = 0;
  virtual void set_LogLevel(LogLevels level) = 0;
  virtual bool IsLoggingEnabled() const = 0;
  virtual void set_IsLoggingEnabled(bool enabled) = 0;
  // True when every bit of checkWith is set in value.
  virtual bool IsFlagEnumHasValue(LogLevels value, LogLevels checkWith) const = 0;

  // Each returns whether the call passed the logger's gate. context, when it is
  // a scene object, names the object the message concerns.
  virtual bool LogDebug(std::string_view feature, int maskValue, std::string_view args,
                        const engine::Object* context = nullptr) = 0;
  virtual bool LogWarning(std::string_view feature, int maskValue, std::string_view args,
                          const engine::Object* context = nullptr) = 0;
  virtual bool LogError(std::string_view feature, int maskValue, std::string_view args,
                        const engine::Object* context = nullptr) = 0;
  virtual bool LogException(std::string_view feature, int maskValue, const std::exception& ex,
                            const engine::Object* context = nullptr) = 0;
};

// The front: forwards every call to the sinks registered by name.
class IMasterLogger : public virtual ICustomLogger {
 public:
  // Throws std::invalid_argument when the name is taken; the first sink stays.
  virtual void RegisterLogger(const std::string& loggerType, std::shared_ptr<ICustomLogger> logger) = 0;
  virtual void RemoveLogger(const std::string& loggerType) = 0;
  // The sink registered under that name, or null.
  virtual std::shared_ptr<ICustomLogger> GetLogger(const std::string& loggerType) const = 0;
};

}  // namespace Vessik::Core::Abstraction
