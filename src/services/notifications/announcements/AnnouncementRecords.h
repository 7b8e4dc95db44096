#pragma once
// The announcements' records: the remote record of "AnnouncementPopup" (the
// switch, the unlock level, the bundle's version and template, and the
// announcements in order of precedence) and the saved progress, one entry
// per position of the remote list.
//
// The progress keeps an entry per list position with the saveId it was made
// for; when the remote list is reordered so that a position holds another
// announcement, that entry starts over (not shown, never shown) instead of
// growing a second entry for the position.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "engine/text/DateTime.h"

namespace notifications::announcements {

struct AnnouncementPopupConstants {
  static constexpr const char* AB_FOLDER_NAME = "Announcement/EventAssets/";
  static constexpr const char* AB_FILE_NAME = "Announcement/EventAssets/announcementbundle";
};

enum class AnnouncemnentType { ImageOnly = 0, DescOnly = 1, ImageNDecs = 2, Street = 3 };
enum class AnnouncemnentAutoPopupType { Once = 0, EveryDay = 1 };

struct AnnouncementInfo {
  TRV_JSON_FIELDS(AnnouncementInfo, canShow, autoPopupType, displayType, saveId, titleKey, descriptionKey, ctaKey,
                  startTime, endTime, mainImageName, subImageName, titleImageName1, titleImageName2, urlToRedirect,
                  buttonCount, urlToRedirect_2, ctaKey_2)
  // Carried in the record; nothing consults it.
  bool canShow = false;
  AnnouncemnentAutoPopupType autoPopupType = AnnouncemnentAutoPopupType::Once;
  AnnouncemnentType displayType = AnnouncemnentType::ImageOnly;
  std::string saveId;
  std::string titleKey;
  std::string descriptionKey;
  std::string ctaKey;
  // Unix seconds (UTC); either below 1 means always live.
  int64_t startTime = 0;
  int64_t endTime = 0;
  std::string mainImageName;
  std::string subImageName;
  std::string titleImageName1;
  std::string titleImageName2;
  std::string urlToRedirect;
  // 2 or more shows the second button.
  int32_t buttonCount = 1;
  std::string urlToRedirect_2;
  std::string ctaKey_2;
};

struct AnnouncementFirebaseData {
  TRV_JSON_FIELDS(AnnouncementFirebaseData, enableFeature, unlockAtXp, bundleVersion, mainPrefabName, announcementInfo)
  bool enableFeature = false;
  int32_t unlockAtXp = 2;
  std::string bundleVersion;
  std::string mainPrefabName = "Canvas_AnnouncementGeneric";
  std::vector<AnnouncementInfo> announcementInfo;
};

struct AnnouncementData {
  TRV_JSON_FIELDS(AnnouncementData, index, hasShownPopup, saveId, lastShownTime)
  int32_t index = 0;
  bool hasShownPopup = false;
  std::string saveId;
  // Unix seconds of the last show on the server clock; 0 never.
  int64_t lastShownTime = 0;
};

class AnnouncementProgressData {
 public:
  TRV_JSON_FIELDS(AnnouncementProgressData, announcementData)
  std::vector<AnnouncementData> announcementData;

  // No entry for the position, or one made for another announcement.
  bool IsNewAnnouncement(int index, const AnnouncementInfo& info) const;
  // Starts the position's entry over for this announcement, or appends one.
  void AddAnnouncement(int index, const AnnouncementInfo& info);
  AnnouncementData* GetAnnouncementData(const AnnouncementInfo& info);
  const AnnouncementData* GetAnnouncementData(const AnnouncementInfo& info) const;
  // Inside the live window: start < now <= end; always when either stamp is below 1.
  static bool IsAnnouncementLive(const AnnouncementInfo& info, engine::DateTime now);
  // The repeat rule: Once while never shown; EveryDay when never shown or a
  // whole day has passed since the last show.
  static bool CanShowPopup(const AnnouncementData* data, const AnnouncementInfo& info, engine::DateTime now);
  // Marks the announcement's entry shown at now; false when it has no entry.
  bool SetAnnouncementShown(const AnnouncementInfo& info, engine::DateTime now);
};

}  // namespace notifications::announcements
