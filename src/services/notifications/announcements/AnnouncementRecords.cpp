/*
 * Applies the live window and the repeat rule to announcements and updates the progress entries
 * those rules read. Entries are found in two ways: by list position when an announcement is
 * entered, and by saveId when it is looked up or marked shown. An announcement therefore has to be
 * entered before it can pass the repeat rule or have a show recorded. Changes stay in this object
 * until the caller saves it.
 */
#include "services/notifications/announcements/AnnouncementRecords.h"

#include "state/global/Global.h"

namespace notifications::announcements {

namespace {

constexpr int64_t kAnnouncementSecondsPerDay = 24 * 60 * 60;

}  // namespace

bool AnnouncementProgressData::IsNewAnnouncement(int index, const AnnouncementInfo& info) const {
  for (const AnnouncementData& entry : announcementData)
    if (entry.index == index) return entry.saveId != info.saveId;
  return true;
}

void AnnouncementProgressData::AddAnnouncement(int index, const AnnouncementInfo& info) {
  for (AnnouncementData& entry : announcementData) {
    if (entry.index != index) continue;
    // The same announcement keeps its history, so entering it again is harmless. If position 0
    // holds "a", already shown, entering "a" changes nothing, while entering "b" resets the flag
    // and the time.
    if (entry.saveId == info.saveId) return;
    entry.hasShownPopup = false;
    entry.saveId = info.saveId;
    entry.lastShownTime = 0;
    return;
  }
  announcementData.push_back({.index = index, .hasShownPopup = false, .saveId = info.saveId, .lastShownTime = 0});
}

AnnouncementData* AnnouncementProgressData::GetAnnouncementData(const AnnouncementInfo& info) {
  // The first match wins. The pointer leads into the vector, so adding an entry can invalidate it.
  for (AnnouncementData& entry : announcementData)
    if (entry.saveId == info.saveId) return &entry;
  return nullptr;
}

const AnnouncementData* AnnouncementProgressData::GetAnnouncementData(const AnnouncementInfo& info) const {
  // Casting away const is sound here because the other overload only searches.
  return const_cast<AnnouncementProgressData*>(this)->GetAnnouncementData(info);
}

bool AnnouncementProgressData::IsAnnouncementLive(const AnnouncementInfo& info, engine::DateTime now) {
  if (info.startTime < 1 || info.endTime < 1) return true;
  const engine::DateTime start = Global::ConvertTimestampToDateTimeUTC(info.startTime);
  const engine::DateTime end = Global::ConvertTimestampToDateTimeUTC(info.endTime);
  return start < now && now <= end;
}

bool AnnouncementProgressData::CanShowPopup(const AnnouncementData* data, const AnnouncementInfo& info,
                                            engine::DateTime now) {
  if (!data) return false;
  switch (info.autoPopupType) {
    case AnnouncemnentAutoPopupType::Once:
      return !data->hasShownPopup;
    case AnnouncemnentAutoPopupType::EveryDay:
      // With a last show at 1,000,000 the next one needs a time above 1,086,400; at exactly
      // 1,086,400 it still waits. A stamp below 1 means no show yet.
      return data->lastShownTime < 1 ||
             Global::ConvertToTimestamp(now) > data->lastShownTime + kAnnouncementSecondsPerDay;
  }
  // A repeat rule this build does not know: shown as once.
  return !data->hasShownPopup;
}

bool AnnouncementProgressData::SetAnnouncementShown(const AnnouncementInfo& info, engine::DateTime now) {
  AnnouncementData* entry = GetAnnouncementData(info);
  if (!entry) return false;
  entry->hasShownPopup = true;
  entry->lastShownTime = Global::ConvertToTimestamp(now);
  return true;
}

}  // namespace notifications::announcements
