#pragma once
// The debug panel's own log list: a class-level list of captured engine log
// messages, capped at the newest 1000, which the panel's log page filters by
// kind, clears and exports as JSON. Older and simpler than the log console,
// and independent of it; DevLogSink feeds both.
//
// Main thread only, as the panel's page; DevLogSink hands it only messages
// logged on the main thread.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"

namespace DevTools {

class Logger {
 public:
  struct DebugStruct {
    TRV_JSON_FIELDS(DebugStruct, Type, LogText, StackTrace)
    engine::LogType Type = engine::LogType::Log;
    std::string LogText;
    std::string StackTrace;
    // "<kind> -> <message>\n<stack trace>\n\n".
    std::string ToString() const;
  };
  struct Logs {
    TRV_JSON_FIELDS(Logs, LogsList)
    std::vector<DebugStruct> LogsList;
  };

  static constexpr int Limit = 1000;

  // Appends; beyond Limit entries the oldest goes.
  static void RecordLogs(std::string_view condition, std::string_view stackTrace, engine::LogType type);
  static Logs& AllLogs();
  // The kind's name as the engine writes it ("Error", "Assert", "Warning", "Log", "Exception").
  static const char* KindName(engine::LogType type);

  static void ResetForTests();
};

// The panel's log page without its rows: which entries its three toggles
// list, the row texts, and the export.
class PanelLogPage {
 public:
  static constexpr int kShortFormChars = 50;

  // Oldest first: log entries with the log toggle, warnings with the warning
  // toggle, errors, asserts and exceptions with the error toggle.
  static std::vector<Logger::DebugStruct> Filter(const std::vector<Logger::DebugStruct>& all, bool log, bool warning,
                                                 bool error);
  // The first maxChars characters and " <Truncated>" when value is longer.
  static std::string Truncate(const std::string& value, int maxChars);
  // A row's label in its short or long form.
  static std::string RowText(const Logger::DebugStruct& entry, bool simple);

  // Writes the list's JSON to <persistent data>/Logs-<yyyy-MM-dd HH-mm>.txt
  // (an older file of that name is replaced) and returns the path; the text
  // is redacted as every saved log is. Empty when it could not be written.
  static std::string ExportLogs();
};

}  // namespace DevTools
