#include "core/devtools/PanelLogList.h"

#include "core/devtools/LogRedaction.h"
#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"
#include "engine/text/DateTime.h"

namespace DevTools {

std::string Logger::DebugStruct::ToString() const {
  return std::string(KindName(Type)) + " -> " + LogText + "\n" + StackTrace + "\n\n";
}

Logger::Logs& Logger::AllLogs() {
  static Logs* const logs = new Logs();
  return *logs;
}

void Logger::RecordLogs(std::string_view condition, std::string_view stackTrace, engine::LogType type) {
  auto& list = AllLogs().LogsList;
  list.push_back(DebugStruct{type, std::string(condition), std::string(stackTrace)});
  if (list.size() > static_cast<size_t>(Limit)) list.erase(list.begin(), list.end() - Limit);
}

const char* Logger::KindName(engine::LogType type) {
  switch (type) {
    case engine::LogType::Error:
      return "Error";
    case engine::LogType::Assert:
      return "Assert";
    case engine::LogType::Warning:
      return "Warning";
    case engine::LogType::Log:
      return "Log";
    case engine::LogType::Exception:
      return "Exception";
  }
  return "Log";
}

void Logger::ResetForTests() { AllLogs().LogsList.clear(); }

std::vector<Logger::DebugStruct> PanelLogPage::Filter(const std::vector<Logger::DebugStruct>& all, bool log,
                                                      bool warning, bool error) {
  std::vector<Logger::DebugStruct> out;
  for (const auto& entry : all) {
    const bool shown = entry.Type == engine::LogType::Log       ? log
                       : entry.Type == engine::LogType::Warning ? warning
                                                                : error;
    if (shown) out.push_back(entry);
  }
  return out;
}

std::string PanelLogPage::Truncate(const std::string& value, int maxChars) {
  if (maxChars >= 0 && static_cast<size_t>(maxChars) < value.size()) return value.substr(0, maxChars) + " <Truncated>";
  return value;
}

std::string PanelLogPage::RowText(const Logger::DebugStruct& entry, bool simple) {
  const std::string kind = Logger::KindName(entry.Type);
  if (simple) return Truncate(entry.LogText, kShortFormChars) + " --- " + kind;
  return entry.LogText + " --- " + kind + "\n" + entry.StackTrace;
}

std::string PanelLogPage::ExportLogs() {
  const std::string folder = engine::Paths::persistentDataPath();
  if (!engine::Path::IsPathRooted(folder)) return {};
  std::string stamp;
  try {
    stamp = engine::DateTime::Now().ToString("yyyy-MM-dd HH-mm");
  } catch (...) {
    return {};
  }
  const std::string path = folder + "/Logs-" + stamp + ".txt";
  const std::string text = LogRedaction::Redact(engine::ToJson(Logger::AllLogs()), LogRedaction::KnownSecrets());
  if (!engine::File::WriteAllText(path, text)) {
    engine::Log::Warning("The panel's log export could not be written to " + path);
    return {};
  }
  return path;
}

}  // namespace DevTools
