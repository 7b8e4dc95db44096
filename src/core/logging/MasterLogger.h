#pragma once
// The logging front. It registers itself as the in-house registry's
// IMasterLogger when it is made; the entry point maps IMasterLogger to it,
// resolves it (which builds it) and registers the "EngineLogger" sink.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/logging/CustomLogger.h"

namespace Vessik::Core::Logging {

class MasterLogger : public Abstraction::CustomLogger, public Vessik::Core::Abstraction::IMasterLogger {
 public:
  using ICustomLogger = Vessik::Core::Abstraction::ICustomLogger;

  MasterLogger();
  ~MasterLogger() override;
  MasterLogger(const MasterLogger&) = delete;
  MasterLogger& operator=(const MasterLogger&) = delete;

  void RegisterLogger(const std::string& loggerType, std::shared_ptr<ICustomLogger> logger) override;
  void RemoveLogger(const std::string& loggerType) override;
  std::shared_ptr<ICustomLogger> GetLogger(const std::string& loggerType) const override;
  std::vector<std::string> GetRegisteredLoogerTypes() const;

  // Each forwards to every registered sink, in registration order, when the
  // front itself is enabled and its LogLevel does not exceed the level's flag;
  // returns whether it forwarded. A sink's exception ends the walk and reaches
  // the caller.
  bool LogDebug(std::string_view feature, int maskValue, std::string_view args,
                const engine::Object* context = nullptr) override;
  bool LogWarning(std::string_view feature, int maskValue, std::string_view args,
                  const engine::Object* context = nullptr) override;
  bool LogError(std::string_view feature, int maskValue, std::string_view args,
                const engine::Object* context = nullptr) override;
  bool LogException(std::string_view feature, int maskValue, const std::exception& ex,
                    const engine::Object* context = nullptr) override;

  // Drops every sink.
  void Dispose() override;

 private:
  // Registration order is the order sinks are called in.
  std::vector<std::pair<std::string, std::shared_ptr<ICustomLogger>>> _registeredLoggers;
};

}  // namespace Vessik::Core::Logging
