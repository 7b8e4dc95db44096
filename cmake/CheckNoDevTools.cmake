# cmake -DFILES="<binary>;..." -P CheckNoDevTools.cmake
# Fails when one of the binaries carries the developer tools: their class
# names (in symbols and type names), their preference keys or their texts.
# The release build's program must carry none of them. The debug tool's
# leaderboard log starts with "LlApi::"; the city map's own league log carries
# the same words after its "[Player Profile]" mark, so only a string that
# starts with them counts.
set(_marks "SimpleLogger" "DevToolsLogger" "DeveloperProfileReset" "DebugToolAccess" "PopulateLogs"
           "__shouldTrackLogs" "__maxLogCount" "TARVELLO_LOG_UPLOAD" "Playfab ID ====" "Deleted Local Data!"
           "^LlApi:: status" "EnvironmentDebugHandler" "StreakDebugHandler" "RaceEventDebugHandler"
           "DebugLevelReplay" "LRAssetBundleDebugStatus")
list(JOIN _marks "|" _pattern)
foreach(file ${FILES})
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "${file} is missing")
  endif()
  file(STRINGS "${file}" _hits REGEX "${_pattern}" LIMIT_COUNT 5)
  if(_hits)
    list(JOIN _hits "\n  " _shown)
    message(FATAL_ERROR "${file} carries developer tools:\n  ${_shown}")
  endif()
  message(STATUS "${file}: no developer tools")
endforeach()
