#pragma once
// The star jar's remote record ("TRV_StarHaul", cached under
// "StarHaulFirebaseData") with its weekday entries, and its milestone file
// "StarHaul/StarHaulData" (three rows: the stars each milestone needs and the
// gems it pays), read from the device's copy or the packaged one and kept up
// to date through the event files' versioned download.
//
// A record without members keeps their defaults, which leave the jar off. A
// milestone file that does not read, holds fewer than three rows, or needs a
// star count that is not a whole number (or does not grow row by row) gives
// no milestones, logged; the jar then starts no run.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/remoteconfig/DataHandlerStandIns.h"
#include "core/remoteconfig/RemoteConfigDataHandler.h"
#include "engine/json/JsonRecord.h"
#include "services/liveops/carnival/CarnivalFirebaseDataHandler.h"

namespace events::starjar {

// The weekday entry is the carnival schedule's own type.
using EventData = liveops::carnival::EventData;

struct StarHaulFirebaseData {
  TRV_JSON_FIELDS(StarHaulFirebaseData, eventDataVersion, enableFeature, eventData)
  std::string eventDataVersion = "V_1.0";
  bool enableFeature = false;
  std::vector<EventData> eventData;

  // The first entry on that weekday (0 Sunday .. 6 Saturday); none when there is none.
  std::optional<EventData> GetEventDayOfWeek(int dayOfWeek) const;
  bool HasDayOfWeek(int dayOfWeek) const { return GetEventDayOfWeek(dayOfWeek).has_value(); }
};

class StarHaulFirebaseDataHandler
    : public Corvane::Tarvello::Dependepncy::RemoteConfigRecordHandler<StarHaulFirebaseData,
                                                                       ::StarHaulFirebaseDataHandler> {
 public:
  static constexpr std::string_view kPreferenceKey = "StarHaulFirebaseData";
  StarHaulFirebaseDataHandler() : RemoteConfigRecordHandler(std::string(kPreferenceKey)) {}

  std::string StarHaulData() const { return firebaseData(); }
  void SetStarHaulData() { ApplyData(); }
  const StarHaulFirebaseData& starHaulFirebaseData() const { return record(); }
  // After the record is applied: the milestone file follows its version.
  void DownloadData() override;

  // The registry's handler while it is the jar's; the default record otherwise.
  static StarHaulFirebaseData Current();
  // Puts this class in the registry in place of the stand-in.
  static void Register();
};

// One row of the milestone file, every value a text.
struct StarCollectRow {
  TRV_JSON_FIELDS(StarCollectRow, MileStone, CoinReward, GemsReward, StarsRequired)
  std::string MileStone;
  std::string CoinReward;
  std::string GemsReward;
  std::string StarsRequired;
};

struct StarCollectClass {
  TRV_JSON_FIELDS(StarCollectClass, StarCollect)
  std::vector<StarCollectRow> StarCollect;
};

// A milestone as the jar uses it: the stars it needs and the gems it pays
// (shown as written, paid truncated to whole gems).
struct Milestone {
  int starsRequired = 0;
  float gems = 0;
};
using Milestones = std::array<Milestone, 3>;

// The three milestones of a file's text; nothing (with `why`) when the text
// does not give them.
std::optional<Milestones> ReadMilestones(std::string_view text, std::string& why);

// The stretch of stars a jar shows: from the milestone before to the next
// one, and how full it is (1 when the stars reach its top).
struct JarStretch {
  int from = 0;
  int to = 0;
  float fill = 0;
};
// The result screen's jar: the stretch of the first unpaid milestone, only
// while the stars have not passed it; nothing when none applies (the jar
// keeps its fill).
std::optional<JarStretch> ResultJarStretch(int stars, const Milestones& rows, const std::array<bool, 3>& paid);
// The HUD's jar and the event screen's: as the result's, but a stretch is
// chosen by the milestone before it being paid alone; a full stretch shows
// empty (the next one starts).
std::optional<JarStretch> HudJarStretch(int stars, const Milestones& rows, const std::array<bool, 3>& paid);

inline constexpr std::string_view kStarHaulDataFileName = "StarHaul/StarHaulData";

// The milestones of the device's copy of the file (the packaged one while
// there is none); nothing, logged, when it does not give them.
std::optional<Milestones> LoadMilestones();
// Brings the device's copy to the version the remote record names; a
// download that fails or does not read keeps the copy held.
void DownloadStarHaulData();

}  // namespace events::starjar
