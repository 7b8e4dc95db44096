#pragma once
// The seasonal event's saved keys: the season's dates, the player's part in
// it and which of its popups were shown are the player's (the cloud copy
// carries them, the wipe deletes them). The remote record's copy describes
// this device.

#include "core/savedkeys/SavedKeys.h"

namespace events::seasonal {

// The season's start as date text; the source of every other date.
inline constexpr SavedKey kEventStartDateKey{"eventStartDate"};
inline constexpr SavedKey kStartDateKey{"seasonalEventStartDate"};
// The end of the count-down; for a participant, the personal end of the run.
inline constexpr SavedKey kEndDateKey{"seasonalEventEndDate"};
// The event's last moment (Unix seconds as decimal text).
inline constexpr SavedKey kFinalEndDateKey{"seasonalFinalEndDate"};
inline constexpr SavedKey kEndDateTextKey{"EventEndDate"};
inline constexpr SavedKey kShouldFetchTriggerTimeKey{"ShouldFetchTriggerTime"};
inline constexpr SavedKey kEndDateCalculatedOnceKey{"EndDateCalculatedOnce"};
inline constexpr SavedKey kParticipatedKey{"EventParticipated"};
inline constexpr SavedKey kSeenKey{"IsSeasonalEventSeen"};
inline constexpr SavedKey kAnnouncementShownKey{"ShownSeasonalEventAnnouncementPopUp"};
inline constexpr SavedKey kAnnouncementEndedKey{"seasonalEventAnnouncementEnded"};
inline constexpr SavedKey kTimerEndedKey{"isSeasonalEventTimerEnded"};
inline constexpr SavedKey kEndedPopupShownKey{"isEventEndedPopUpShown"};
inline constexpr SavedKey kParticipationDateKey{"EventParticipationDate"};
// The season last taken from the remote record (its start as the record
// wrote it): a season is taken once, so a finished one does not come back.
inline constexpr SavedKey kSeasonTakenKey{"SeasonalEventSeasonTaken"};
inline constexpr SavedKey kRemoteCopyKey{"SeasonalEventFirebaseData", SavedKeyScope::DeviceOnly};
// The version of the art bundle on this device.
inline constexpr SavedKey kBundleVersionKey{"SeasonalEventAssetBundleVersion", SavedKeyScope::DeviceOnly};

inline constexpr SavedKey kSeasonalEventKeyList[] = {kEventStartDateKey,
                                                     kStartDateKey,
                                                     kEndDateKey,
                                                     kFinalEndDateKey,
                                                     kEndDateTextKey,
                                                     kShouldFetchTriggerTimeKey,
                                                     kEndDateCalculatedOnceKey,
                                                     kParticipatedKey,
                                                     kSeenKey,
                                                     kAnnouncementShownKey,
                                                     kAnnouncementEndedKey,
                                                     kTimerEndedKey,
                                                     kEndedPopupShownKey,
                                                     kParticipationDateKey,
                                                     kSeasonTakenKey,
                                                     kRemoteCopyKey,
                                                     kBundleVersionKey};
inline constexpr SavedKeyTable kSeasonalEventKeys{"SeasonalEvent", kSeasonalEventKeyList};

}  // namespace events::seasonal
