#include "services/liveops/carnival/CarnivalFirebaseDataHandler.h"

#include "core/savedkeys/SavedKeys.h"
#include "services/liveops/carnival/CarnivalDownloads.h"

namespace liveops::carnival {

std::optional<EventData> CarnivalFirebaseData::GetEventDayOfWeek(int dayOfWeek) const {
  for (const EventData& slot : eventData)
    if (slot.eventActiveDay == dayOfWeek) return slot;
  return std::nullopt;
}

CarnivalFirebaseDataHandler::CarnivalFirebaseDataHandler() : rawDefaultData(engine::ToJson(CarnivalFirebaseData{})) {
  SetCarnivalData();
}

std::string CarnivalFirebaseDataHandler::FirebaseLeaderboardCarnivalData() const {
  return SavedKeyName(std::string(kPreferenceKey)).GetString(rawDefaultData);
}

void CarnivalFirebaseDataHandler::set_FirebaseLeaderboardCarnivalData(std::string_view json) {
  SavedKeyName(std::string(kPreferenceKey)).SetString(json);
}

void CarnivalFirebaseDataHandler::SetCarnivalData() {
  carnivalFirebaseData =
      engine::FromJson<CarnivalFirebaseData>(FirebaseLeaderboardCarnivalData()).value_or(CarnivalFirebaseData{});
}

bool CarnivalFirebaseDataHandler::HasReceivedData() const { return SavedKeyName(std::string(kPreferenceKey)).Has(); }

void CarnivalFirebaseDataHandler::ReceiveRemoteData(std::string_view rawJson) {
  set_FirebaseLeaderboardCarnivalData(rawJson);
  SetCarnivalData();
}

std::optional<contracts::CarnivalSwitchRecord> CarnivalSwitchAnswer::carnivalFirebaseData() {
  std::shared_ptr<CarnivalFirebaseDataHandler> handler = CarnivalDependency::CarnivalFirebaseDataHandler();
  if (!handler || !handler->HasReceivedData()) return std::nullopt;
  return contracts::CarnivalSwitchRecord{handler->carnivalFirebaseData.enableFeature,
                                         handler->carnivalFirebaseData.unlockAtXp};
}

std::vector<contracts::EventDay> CarnivalSwitchAnswer::carnivalEventData() {
  std::shared_ptr<CarnivalFirebaseDataHandler> handler = CarnivalDependency::CarnivalFirebaseDataHandler();
  std::vector<contracts::EventDay> table;
  if (!handler) return table;
  for (const EventData& slot : handler->carnivalFirebaseData.eventData)
    table.push_back({slot.eventActiveDay, slot.startHour, slot.startMins, slot.eventRuntimeInHours, slot.themeId});
  return table;
}

}  // namespace liveops::carnival
