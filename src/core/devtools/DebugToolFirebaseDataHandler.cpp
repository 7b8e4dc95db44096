#include "core/devtools/DebugToolFirebaseDataHandler.h"

#include <optional>

#include "core/devtools/DebugToolAccess.h"
#include "core/devtools/DevToolKeys.h"
#include "core/devtools/LogManager.h"
#include "core/remoteconfig/DataDependencies.h"
#include "core/remoteconfig/IVarWrapper.h"
#include "engine/core/Log.h"

namespace DevTools {

DebugToolFirebaseDataHandler::DebugToolFirebaseDataHandler()
    : defaultRawDebugToolData(engine::ToJson(DebugToolFirebaseData{})) {
  SetDebugToolData(false);
}

std::string DebugToolFirebaseDataHandler::DebugToolDataFirebase() const {
  const SavedKey& cached = DevTools::kDevToolKeys[DebugToolFirebasePp];
  if (!cached.Has()) return defaultRawDebugToolData;
  return cached.GetString();
}

void DebugToolFirebaseDataHandler::set_DebugToolDataFirebase(std::string_view text) {
  DevTools::kDevToolKeys[DebugToolFirebasePp].SetString(text);
}

void DebugToolFirebaseDataHandler::SetDebugToolData(bool checkDebugTool) {
  std::optional<DebugToolFirebaseData> parsed = engine::FromJson<DebugToolFirebaseData>(DebugToolDataFirebase());
  debugToolFirebaseData = parsed ? std::move(*parsed) : DebugToolFirebaseData{};
  if (checkDebugTool) ForceCheckDebugTool();
}

void DebugToolFirebaseDataHandler::ForceCheckDebugTool() {
  const DebugToolFirebaseData& record = debugToolFirebaseData;
  SimpleLogger::LogManager::ShouldTrackLogs(record.shouldAllowLog);
  SimpleLogger::LogManager::SetMaxLogCount(record.maxLogs);
  engine::Log::SetEnabled(record.engineLogs);
  // A level outside the engine's five kinds would filter by a kind that does
  // not exist; the filter stays as it is.
  if (record.logLevel >= 0 && record.logLevel <= static_cast<int>(engine::LogType::Exception)) {
    engine::Log::SetFilter(static_cast<engine::LogType>(record.logLevel));
  }
  if (IDebugToolPanel* panel = DebugToolAccess::livePanel()) panel->CheckAndUpdateDebugTool();
}

void DebugToolFirebaseDataHandler::OnRemoteConfigAssigned(bool online, IVarWrapper* remoteConfig) {
  if (online && remoteConfig) {
    const std::string raw = remoteConfig->GetValue(RemoteKey).StringValue();
    engine::Log::Info(std::string(RemoteKey) + " : " + raw);
    set_DebugToolDataFirebase(raw);
  }
  SetDebugToolData(true);
}

void DebugToolFirebaseDataHandler::ReceiveRemoteData(std::string_view rawJson) {
  set_DebugToolDataFirebase(rawJson);
  SetDebugToolData(true);
}

std::shared_ptr<DebugToolFirebaseDataHandler> DebugToolFirebaseDataHandler::Current() {
  return std::dynamic_pointer_cast<DebugToolFirebaseDataHandler>(
      Corvane::Tarvello::Dependepncy::DataDependencies::DebugToolFirebaseDataHandler());
}

}  // namespace DevTools
