#include "core/devtools/LogManager.h"

#include <algorithm>
#include <atomic>
#include <cctype>

#include "core/devtools/DevToolKeys.h"
#include "engine/text/DateTime.h"

namespace SimpleLogger {

using Data::EngineLogType;
using Data::LogData;

namespace {
std::atomic<LogManager*> instance_{nullptr};

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string NowText() {
  try {
    return engine::DateTime::Now().ToString("hh:mm:ss tt");
  } catch (...) {
    return {};
  }
}
}  // namespace

LogManager::LogManager() {
  ReadSwitches();
  LogManager* none = nullptr;
  instance_.compare_exchange_strong(none, this);
}

LogManager::~LogManager() {
  LogManager* self = this;
  instance_.compare_exchange_strong(self, nullptr);
}

LogManager* LogManager::Instance() { return instance_.load(); }

EngineLogType LogManager::GetEngineLogType(engine::LogType type) {
  switch (type) {
    case engine::LogType::Warning:
      return EngineLogType::Warning;
    case engine::LogType::Log:
      return EngineLogType::Log;
    default:
      return EngineLogType::Error;
  }
}

void LogManager::OnLogReceived(std::string_view condition, std::string_view stacktrace, engine::LogType type) {
  if (Instance() != this) return;
  if (std::this_thread::get_id() == mainThread_) ReadSwitches();
  if (!tracking_.load()) return;
  const int cap = cap_.load();
  LogData record{std::string(condition), std::string(stacktrace), GetEngineLogType(type), NowText()};
  std::lock_guard<std::mutex> lock(mutex_);
  logData_.push_back(std::move(record));
  const std::size_t limit = cap >= 1 ? std::min<std::size_t>(static_cast<std::size_t>(cap), kHardLimit) : kHardLimit;
  while (logData_.size() > limit) logData_.pop_front();
}

void LogManager::ReadSwitches() {
  tracking_.store(shouldTrackLogs());
  cap_.store(maxLogCount());
}

std::vector<LogData> LogManager::GetLogs() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return {logData_.begin(), logData_.end()};
}

std::vector<LogData> LogManager::GetLogs(EngineLogType mask, std::string_view text) const {
  const std::string needle = Lower(text);
  const auto allowed = static_cast<uint8_t>(mask);
  std::vector<LogData> out;
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto it = logData_.rbegin(); it != logData_.rend(); ++it) {
    if ((static_cast<uint8_t>(it->logType) & ~allowed) != 0) continue;
    if (!needle.empty() && Lower(it->info).find(needle) == std::string::npos &&
        Lower(it->stackstrace).find(needle) == std::string::npos)
      continue;
    out.push_back(*it);
  }
  return out;
}

void LogManager::ClearLogs() {
  std::lock_guard<std::mutex> lock(mutex_);
  logData_.clear();
}

std::size_t LogManager::count() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return logData_.size();
}

void LogManager::ShouldTrackLogs(bool track) { DevTools::kDevToolKeys[kShouldTrackLogsKey].SetFlag(track); }
void LogManager::SetMaxLogCount(int count) { DevTools::kDevToolKeys[kMaxLogCountKey].SetInt(count); }
bool LogManager::shouldTrackLogs() { return DevTools::kDevToolKeys[kShouldTrackLogsKey].GetInt(1) == 1; }
int LogManager::maxLogCount() { return DevTools::kDevToolKeys[kMaxLogCountKey].GetInt(kDefaultMaxLogCount); }

}  // namespace SimpleLogger
