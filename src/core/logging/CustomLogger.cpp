/*
 * Decides whether a message may be logged by comparing the logger's threshold, as an unsigned
 * number, with the level's flag. The level methods here write nothing, so a derived logger can
 * call them as a gate and then do its own output.
 */
#include "core/logging/CustomLogger.h"

#include <cstdint>

#include "engine/text/DateTime.h"

namespace Vessik::Core::Logging::Abstraction {

namespace {
uint32_t Bits(Vessik::Core::Abstraction::LogLevels l) { return static_cast<uint32_t>(l); }
}  // namespace

bool CustomLogger::IsFlagEnumHasValue(LogLevels value, LogLevels checkWith) const {
  // Value 5 contains 4, but not 6, because 5 & 6 is 4. A checkWith of 0 is contained in any value.
  return (Bits(value) & Bits(checkWith)) == Bits(checkWith);
}

bool CustomLogger::LogDebug(std::string_view, int, std::string_view, const engine::Object*) {
  return IsLoggingEnabled() && Bits(LogLevel()) < 2;
}

bool CustomLogger::LogWarning(std::string_view, int, std::string_view, const engine::Object*) {
  return IsLoggingEnabled() && Bits(LogLevel()) < 3;
}

bool CustomLogger::LogError(std::string_view, int, std::string_view, const engine::Object*) {
  // A threshold of 3 fails the warning gate but passes this one.
  return IsLoggingEnabled() && Bits(LogLevel()) < 5;
}

bool CustomLogger::LogException(std::string_view, int, const std::exception&, const engine::Object*) {
  return IsLoggingEnabled() && Bits(LogLevel()) < 9;
}

bool CustomLogger::IsLoggingOnAndValidLogLevel(LogLevels level) const {
  return IsLoggingEnabled() && Bits(LogLevel()) <= Bits(level);
}

std::string CustomLogger::GetFormattedDate() { return engine::DateTime::Now().ToString(DATE_FORMAT); }

}  // namespace Vessik::Core::Logging::Abstraction
