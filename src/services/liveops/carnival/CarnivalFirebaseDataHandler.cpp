/*
 * Answers the carnival feature's questions from the handler's record. CarnivalSwitchAnswer keeps
 * no state: it resolves the handler on each call, so it follows whatever record is current.
 */
#include "services/liveops/carnival/CarnivalFirebaseDataHandler.h"

#include "core/savedkeys/SavedKeys.h"
#include "services/liveops/carnival/CarnivalDownloads.h"

namespace liveops::carnival {

std::optional<EventData> CarnivalFirebaseData::GetEventDayOfWeek(int dayOfWeek) const {
  // With two slots for weekday 3, the one listed first wins and the second is never reached.
  for (const EventData& slot : eventData)
    if (slot.eventActiveDay == dayOfWeek) return slot;
  return std::nullopt;
}

CarnivalFirebaseDataHandler::CarnivalFirebaseDataHandler() : RemoteConfigRecordHandler(std::string(kPreferenceKey)) {}

// Goes by whether the key is saved, not by what the record holds.
bool CarnivalFirebaseDataHandler::HasReceivedData() const { return SavedKeyName(std::string(kPreferenceKey)).Has(); }

std::optional<contracts::CarnivalSwitchRecord> CarnivalSwitchAnswer::carnivalFirebaseData() {
  std::shared_ptr<CarnivalFirebaseDataHandler> handler = CarnivalDependency::CarnivalFirebaseDataHandler();
  // Without this check the default enableFeature of false would look like a remote decision to
  // switch the carnival off.
  if (!handler || !handler->HasReceivedData()) return std::nullopt;
  return contracts::CarnivalSwitchRecord{handler->carnivalFirebaseData.enableFeature,
                                         handler->carnivalFirebaseData.unlockAtXp};
}

std::vector<contracts::EventDay> CarnivalSwitchAnswer::carnivalEventData() {
  std::shared_ptr<CarnivalFirebaseDataHandler> handler = CarnivalDependency::CarnivalFirebaseDataHandler();
  std::vector<contracts::EventDay> table;
  if (!handler) return table;
  // The values go in by position, so their order has to match the fields of contracts::EventDay.
  for (const EventData& slot : handler->carnivalFirebaseData.eventData)
    table.push_back({slot.eventActiveDay, slot.startHour, slot.startMins, slot.eventRuntimeInHours, slot.themeId});
  return table;
}

}  // namespace liveops::carnival
