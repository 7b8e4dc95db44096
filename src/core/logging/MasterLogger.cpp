/*
 * Passes each log call on to a list of named sinks, after a level check of its own. The object
 * enters itself in the dependency registry when it is built and withdraws when it is destroyed.
 * Sinks are shared, so the list is one owner among possibly several. A forwarded message can still
 * be turned down by a sink's own gate.
 */
#include "core/logging/MasterLogger.h"

#include <algorithm>
#include <stdexcept>

#include "core/registry/VessikDependencyResolver.h"

namespace Vessik::Core::Logging {

using Vessik::Core::Abstraction::IMasterLogger;
using Vessik::Core::Abstraction::LogLevels;
using Vessik::Core::Dependency::DependencyResolver;

MasterLogger::MasterLogger() {
  set_IsLoggingEnabled(true);
  // The registry gets the pointer as the interface type, and the destructor passes the same
  // converted pointer to Release.
  DependencyResolver::Register<IMasterLogger>(static_cast<IMasterLogger*>(this));
}

MasterLogger::~MasterLogger() {
  // During destruction a virtual call stops at this class, so this runs the Dispose below even for
  // a derived object.
  Dispose();
  // A front made outside the registry registered itself without being owned by
  // it; the registry must not hand it out once it is gone.
  DependencyResolver::Release<IMasterLogger>(static_cast<IMasterLogger*>(this));
}

void MasterLogger::RegisterLogger(const std::string& loggerType, std::shared_ptr<ICustomLogger> logger) {
  auto same = [&](const auto& entry) { return entry.first == loggerType; };
  // The search comes before the insertion, so a refused name leaves the list unchanged.
  if (std::any_of(_registeredLoggers.begin(), _registeredLoggers.end(), same))
    throw std::invalid_argument("Logger is allready registered with type " + loggerType);
  // A null logger is stored as well: it occupies the name, GetLogger returns null for it as for an
  // unknown name, and the log calls skip it.
  _registeredLoggers.emplace_back(loggerType, std::move(logger));
}

void MasterLogger::RemoveLogger(const std::string& loggerType) {
  // An unknown name removes nothing.
  std::erase_if(_registeredLoggers, [&](const auto& entry) { return entry.first == loggerType; });
}

std::shared_ptr<MasterLogger::ICustomLogger> MasterLogger::GetLogger(const std::string& loggerType) const {
  for (const auto& [name, logger] : _registeredLoggers)
    if (name == loggerType) return logger;
  return nullptr;
}

std::vector<std::string> MasterLogger::GetRegisteredLoogerTypes() const {
  std::vector<std::string> names;
  for (const auto& entry : _registeredLoggers) names.push_back(entry.first);
  return names;
}

// The walks run over a copy, so a sink that registers or removes sinks while it
// logs cannot break the iteration.
bool MasterLogger::LogDebug(std::string_view feature, int maskValue, std::string_view args,
                            const engine::Object* context) {
  if (!IsLoggingOnAndValidLogLevel(LogLevels::Log)) return false;
  // The copy also shares ownership, so a sink that removes itself stays alive until the walk ends.
  // A sink added meanwhile gets the next message, not this one.
  auto sinks = _registeredLoggers;
  for (auto& [name, logger] : sinks) {
    if (!logger || !logger->IsLoggingEnabled()) continue;
    logger->LogDebug(feature, maskValue, args, context);
  }
  // True means the front's gate was passed, even if there are no sinks or they all refused; their
  // results are not looked at.
  return true;
}

bool MasterLogger::LogWarning(std::string_view feature, int maskValue, std::string_view args,
                              const engine::Object* context) {
  // With the front's LogLevel at Error (4), this stops, as 4 <= 2 is false, while errors and
  // exceptions go on to the sinks.
  if (!IsLoggingOnAndValidLogLevel(LogLevels::Warning)) return false;
  auto sinks = _registeredLoggers;
  // The sink's on/off switch is not asked here, unlike in LogDebug; that is left to the sink's own
  // method.
  for (auto& [name, logger] : sinks)
    if (logger) logger->LogWarning(feature, maskValue, args, context);
  return true;
}

bool MasterLogger::LogError(std::string_view feature, int maskValue, std::string_view args,
                            const engine::Object* context) {
  if (!IsLoggingOnAndValidLogLevel(LogLevels::Error)) return false;
  auto sinks = _registeredLoggers;
  for (auto& [name, logger] : sinks)
    if (logger) logger->LogError(feature, maskValue, args, context);
  return true;
}

bool MasterLogger::LogException(std::string_view feature, int maskValue, const std::exception& ex,
                                const engine::Object* context) {
  // Exception (8) is the highest flag, so a front with a LogLevel of 9 or more forwards nothing.
  if (!IsLoggingOnAndValidLogLevel(LogLevels::Exception)) return false;
  auto sinks = _registeredLoggers;
  for (auto& [name, logger] : sinks)
    if (logger) logger->LogException(feature, maskValue, ex, context);
  return true;
}

// The front stays usable afterwards: calls that pass its gate return true but reach no sink until
// one is registered.
void MasterLogger::Dispose() { _registeredLoggers.clear(); }

}  // namespace Vessik::Core::Logging
