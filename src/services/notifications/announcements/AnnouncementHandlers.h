#pragma once
// The announcements' three shared objects, each taking over its stand-in in
// the remote-configuration registry and kept for the run:
//
//  - AnnouncementFirebaseDataHandler: the cached text of "AnnouncementPopup"
//    and the record parsed from it. A text that gives no record is logged and
//    leaves the default record, whose switch is off: the feature closes and
//    the saved progress is left as it is.
//  - AnnouncementManager: the unlock test, the saved progress, the choice of
//    the announcement to show and marking it shown, and the offer to the
//    popup queue.
//  - AnnouncementBundleHandler: the content bundle of the popup's template
//    and images, fetched from
//      <root>EventAssets/Announcement/Android/<bundleVersion>/announcementbundle
//    into "Announcement/EventAssets/announcementbundle" of the persistent data
//    folder and opened from there. It keeps the record current when it was
//    built for the run: the address and the saved version come from that
//    record, while the city map's version test and the show test read the
//    current one, so a version changed mid-run shows nothing until the next
//    run loads it. A failed fetch saves no version and leaves no file, so the
//    next entry to the city map fetches again.
//
// Once a bundle is open its images, then its templates, load over the next
// frames; one frame later the popup is built from the record's template (a
// later load reuses the popup built before), offered to the queue, and the
// queue is told when an announcement is due.
//
// The show test: a loaded bundle of the current record's version, the
// announcement inside its live window, its progress entry, the repeat rule
// (autoPopupType: Once shows it once, EveryDay once a day), the device online
// and the server time fetched in this run. Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/remoteconfig/DataHandlerStandIns.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/text/DateTime.h"
#include "services/notifications/announcements/AnnouncementRecords.h"

namespace notifications::announcements {

// What the show test reads of the world; the run reads the real ones.
struct AnnouncementClock {
  std::function<bool()> online;
  // The server clock (LLUtilities::ServerDateTime::Now).
  std::function<engine::DateTime()> serverNow;
  // A time-service reply arrived in this run.
  std::function<bool()> serverTimeFetched;
};
const AnnouncementClock& Clock();
// An empty member keeps the real one. Tests only.
void SetClockForTests(AnnouncementClock clock);
void ResetClockForTests();

class AnnouncementFirebaseDataHandler : public ::AnnouncementFirebaseDataHandler {
 public:
  static constexpr std::string_view FIREBASE_ANNOUNCEMENT_DATA_PP = "FirebaseAnnouncementDataPp";

  AnnouncementFirebaseDataHandler();

  // The JSON of a default record.
  const std::string defaultRawAnnouncementLiveOpsData;

  // The cached text (the default record's while none is cached).
  std::string FirebaseAnnouncementPopupData() const;
  void set_FirebaseAnnouncementPopupData(std::string_view text);
  // Parses the cached text into the record; one that gives nothing leaves a
  // default record, with a log line.
  void SetAnnouncementData();
  const AnnouncementFirebaseData& announcementFirebaseData() const { return data_; }

  void ReceiveRemoteData(std::string_view rawJson) override;
  void ApplyStoredData() override { SetAnnouncementData(); }

  // The registry's handler; null before the notifications take it over.
  static std::shared_ptr<AnnouncementFirebaseDataHandler> Resolve();

 private:
  AnnouncementFirebaseData data_;
};

class AnnouncementManager : public ::AnnouncementManager {
 public:
  static constexpr std::string_view ANNOUNCEMENT_POPUP_DATA = "AnnouncementPopuData";

  // The current record; a default one without the data handler.
  const announcements::AnnouncementFirebaseData& AnnouncementFirebaseData() const;
  // The switch is on and the player's level has reached unlockAtXp.
  bool IsUnlocked() const;

  // Read afresh from the preference on every call; an absent, empty or
  // unreadable value reads as an empty progress.
  announcements::AnnouncementProgressData AnnouncementProgressData() const;
  // Writes the progress, then asks for a cloud save unless told otherwise
  // (a copy restored from the cloud is only stored).
  void set_AnnouncementProgressData(const announcements::AnnouncementProgressData& data, bool saveToCloud = true);

  // The first announcement of the list that passes the show test, entering
  // new ones into the progress on the way; nothing when locked.
  std::optional<AnnouncementInfo> GetAvaiableAnnouncementData();
  bool CanShowAnnouncement(const announcements::AnnouncementProgressData& progress, const AnnouncementInfo& info) const;
  // Records the show when online with the server time fetched; the progress
  // is saved either way.
  void SetAnnouncementAsShown(const AnnouncementInfo& info);
  // When an announcement is due, raises the queue's flag and has it gather
  // its entries again.
  void CheckAndEnableAnnouncementPopup();

  static std::shared_ptr<AnnouncementManager> Resolve();
};

class AnnouncementBundleHandler : public ::AnnouncementBundleHandler,
                                  public std::enable_shared_from_this<AnnouncementBundleHandler> {
 public:
  enum class BundleState { NoFileExists = 0, VersionMismatch = 1, FileExists = 2 };

  static constexpr std::string_view assetBundleVersionPP = "AnnouncementAssetBundleVersion";
  static constexpr std::string_view kDefaultVersion = "V_1.0";

  AnnouncementBundleHandler();
  ~AnnouncementBundleHandler() override;

  // The record current when the handler was built.
  const announcements::AnnouncementFirebaseData announcementFirebaseData;

  std::string LocalBundleVersion() const;
  void set_LocalBundleVersion(std::string_view version);
  // The full path of the bundle file; "" when the persistent folder refuses it.
  std::string LocalBundlePath() const;

  // Makes the folder, the downloader and the states on the first call, then
  // runs the first state that holds.
  void LoadEventBundle();
  // The saved version differs from the current record's (false before the
  // first load).
  bool IsVersionMismatch() const;
  bool IsBundleLoaded() const;
  // The bundle arrives (from the disk or a fetch): its images and templates
  // are loaded, then the popup is built and offered. None ends there.
  void OnDone(engine::AssetBundlePtr bundle);

  // The image or template of that name; null before the load or when the
  // bundle holds none.
  engine::SpritePtr GetSprite(std::string_view name) const;
  engine::GameObject* GetPrefab(std::string_view name) const;
  bool IsLoadingAssets() const { return loading_.IsRunning(); }

  // Raised once the popup has been built and offered after a load.
  engine::Event<> onPopupOffered;

  static std::shared_ptr<AnnouncementBundleHandler> Resolve();

 private:
  class Unit;
  class Versions;
  static engine::Routine LoadAssets(std::weak_ptr<AnnouncementBundleHandler> self, engine::AssetBundlePtr bundle);

  std::shared_ptr<Unit> unit_;
  std::map<std::string, engine::SpritePtr> loadedImage_;
  std::map<std::string, engine::Ref<engine::GameObject>> loadedObjects_;
  engine::Coroutine loading_;
  engine::AssetBundlePtr published_;
};

// Maps the three stand-ins of the registry to the classes above.
void RegisterAnnouncementHandlers();

}  // namespace notifications::announcements
