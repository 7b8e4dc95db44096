#pragma once
// The debug panel's remote record "TRV_DebugTool": who may open the panel and
// how the log console and the engine log are switched. Saved as the JSON
// text of these fields, in this order.

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace DevTools {

struct DebugToolFirebaseData {
  TRV_JSON_FIELDS(DebugToolFirebaseData, maxLogs, shouldAllowLog, engineLogs, logLevel, playFabIds)
  // The log console's record cap.
  int maxLogs = 100;
  // The log console captures messages.
  bool shouldAllowLog = false;
  // The engine log's on/off switch.
  bool engineLogs = true;
  // The engine log's filter: 0 error, 1 assert, 2 warning, 3 log, 4 exception.
  int logLevel = 3;
  // Back-end player ids for which the panel opens.
  std::vector<std::string> playFabIds;

  // Logs the id asked about; true when an entry equals it ignoring ASCII
  // letter case. An empty or blank id never matches, so a stray empty entry
  // does not open the panel for every player who has not signed in.
  bool IsDebugEnabledForUser(std::string_view playFabID) const;
};

}  // namespace DevTools
