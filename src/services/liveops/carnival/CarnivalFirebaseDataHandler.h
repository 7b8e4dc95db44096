#pragma once
// The carnival's remote-configuration record and its handler (taking over
// the registry's stand-in ::CarnivalFirebaseDataHandler): when the weekly
// challenge runs, from which player level, and which versions of its two
// data files the device should hold. The text is cached under
// "CarnivalFirebaseData"; a text that gives no record leaves the defaults
// (off, level 5, versions "V_1.0", no weekly slots).
//
//   auto handler = liveops::carnival::CarnivalDependency::CarnivalFirebaseDataHandler();
//   handler->carnivalFirebaseData.HasDayOfWeek(3);
//
// CarnivalSwitchAnswer is the one contracts::CarnivalSwitch of the run: the
// carnival feature reads the record through it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/events/CarnivalSwitch.h"
#include "core/remoteconfig/DataHandlerStandIns.h"
#include "core/remoteconfig/RemoteConfigDataHandler.h"
#include "engine/json/JsonRecord.h"

namespace liveops::carnival {

// One weekly slot of the carnival.
struct EventData {
  TRV_JSON_FIELDS(EventData, eventActiveDay, startHour, startMins, eventRuntimeInHours, themeId)
  // The weekday, 0 Sunday to 6 Saturday.
  int eventActiveDay = 0;
  int startHour = 0;
  int startMins = 0;
  int eventRuntimeInHours = 0;
  int themeId = 0;
};

struct CarnivalFirebaseData {
  TRV_JSON_FIELDS(CarnivalFirebaseData, carnivalDataVersion, carnivalLevelDataVersion, enableFeature, unlockAtXp,
                  eventData)
  std::string carnivalDataVersion = "V_1.0";
  std::string carnivalLevelDataVersion = "V_1.0";
  bool enableFeature = false;
  int unlockAtXp = 5;
  std::vector<EventData> eventData;

  // The first slot on that weekday; nothing when there is none.
  std::optional<EventData> GetEventDayOfWeek(int dayOfWeek) const;
  bool HasDayOfWeek(int dayOfWeek) const { return GetEventDayOfWeek(dayOfWeek).has_value(); }
};

class CarnivalFirebaseDataHandler
    : public Corvane::Tarvello::Dependepncy::RemoteConfigRecordHandler<CarnivalFirebaseData,
                                                                       ::CarnivalFirebaseDataHandler> {
 public:
  static constexpr std::string_view kPreferenceKey = "CarnivalFirebaseData";

  // Applies whatever is cached, so the record is usable offline at once.
  CarnivalFirebaseDataHandler();
  CarnivalFirebaseDataHandler(const CarnivalFirebaseDataHandler&) = delete;
  CarnivalFirebaseDataHandler& operator=(const CarnivalFirebaseDataHandler&) = delete;

  // The cached text, the default record's JSON while nothing is cached.
  std::string FirebaseLeaderboardCarnivalData() const { return firebaseData(); }
  void set_FirebaseLeaderboardCarnivalData(std::string_view json) { set_firebaseData(json); }
  // Parses the cached text into carnivalFirebaseData.
  void SetCarnivalData() { ApplyData(); }
  // Whether a remote text has come (in this run or an earlier one).
  bool HasReceivedData() const;

  const std::string& rawDefaultData = defaultText();
  const CarnivalFirebaseData& carnivalFirebaseData = record();
};

class CarnivalSwitchAnswer : public contracts::CarnivalSwitch {
 public:
  // The handler's record; nothing before a remote text has come (or before
  // the registry holds the handler).
  std::optional<contracts::CarnivalSwitchRecord> carnivalFirebaseData() override;
  // The record's weekly slots (the default record's, none, before a remote text).
  std::vector<contracts::EventDay> carnivalEventData() override;
};

}  // namespace liveops::carnival
