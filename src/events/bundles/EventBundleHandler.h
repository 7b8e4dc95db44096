#pragma once
// The race, streak, delivery (Vored) and reward tower events keep their art
// and screen templates in a content bundle each, and one handler design
// serves the four: it knows the bundle's address for the version the event's record
// names, the file on the device and the version saved for it, and walks the
// shared unit's three states (no file: fetch; another version saved: fetch
// beside the file; the file current: open it). A bundle handed over is kept
// for the event's screens for the rest of the run.
//
// What differs between them is data (kRaceBundle, kStreakBundle,
// kVoredBundle, kTowerBundle); what the event does once its bundle is there (its automatic
// popups, its signals) and its download popup are the event's own, attached
// through afterHandOver and the two panel hooks.
//
// Two rules differ from the event's first version, both so that the player
// keeps working art: the saved version moves only when a bundle of that
// version is in place (a failed fetch leaves it, so the next request fetches
// again), and a newer version in the same run is fetched from its own
// address (the first version kept the run's first address, so the old art
// was then saved under the new version's name).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/savedkeys/SavedKeys.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/core/Event.h"

namespace events::bundles {

inline constexpr SavedKey kEventBundleKeyList[] = {
    {"RaceEventAssetBundleVersion", SavedKeyScope::DeviceOnly},
    {"StreakEventAssetBundleVersion", SavedKeyScope::DeviceOnly},
    {"VoredEventAssetBundleVersion", SavedKeyScope::DeviceOnly},
    {"ZadudUvAruziraAssetBundleVersion", SavedKeyScope::DeviceOnly},
};
inline constexpr SavedKeyTable kEventBundleKeys{"EventBundles", kEventBundleKeyList};

// One event's bundle.
struct EventBundleMember {
  const char* event;           // for the log
  const SavedKey* versionKey;  // its row of kEventBundleKeys
  const char* defaultVersion;  // the saved version before any hand-over
  const char* localFile;       // below the persistent folder; also the name analytics reports
  const char* folder;          // created before the first fetch
  std::string (*address)(std::string_view version);
  // A hand-over without a bundle (every fetch failed and no file was there)
  // is kept (the race and the delivery event raise their done notice) or
  // not (the streak, the tower: a foreground request's download popup shows
  // its no-connection panel).
  bool takesEmptyHandOver;
};

// Whether the bundle file at `path` is at most `maxBytes`; a file too large
// or unreadable is logged under `event` (the event keeps its default art).
bool BundleFileWithinBound(const std::string& path, std::uintmax_t maxBytes, std::string_view event);

extern const EventBundleMember kRaceBundle;
extern const EventBundleMember kStreakBundle;
extern const EventBundleMember kVoredBundle;
extern const EventBundleMember kTowerBundle;

class EventBundleHandler {
 public:
  // remoteVersion: the bundleVersion of the event's record, asked at each request.
  EventBundleHandler(const EventBundleMember& member, std::function<std::string()> remoteVersion);
  ~EventBundleHandler();
  EventBundleHandler(const EventBundleHandler&) = delete;
  EventBundleHandler& operator=(const EventBundleHandler&) = delete;

  // The one request that may download; a background one shows no popup and
  // forwards no progress.
  void LoadEventBundle(bool loadInBg);
  // Opens the file when it is current; never downloads.
  void TryLoadBundleFromLocal();
  // The saved version is not the record's (the file is not looked at).
  bool IsVersionMismatch() const;
  // Stops a running download (the popup's close button); the next request starts it again.
  void StopDownload();

  std::string LocalBundleVersion() const;
  void set_LocalBundleVersion(std::string_view version);
  std::string LocalBundlePath() const;
  const EventBundleMember& member() const { return member_; }

  // The bundle handed over, or none; the event's screens load from it.
  engine::AssetBundlePtr bundleData;
  // Registers every picture of the handed-over bundle under its name, so the
  // screens that draw a picture by name draw the bundle's; how many.
  int RegisterPictures() const;
  // Set only once a hand-over happened (for an event that keeps an empty one).
  bool handedOver = false;
  bool downloadInBg = false;
  engine::Event<float> progress;
  engine::Event<> onDone;
  // The event's own: its automatic popups after a hand-over, and its download
  // popup's two panels (shown for foreground requests only).
  std::function<void()> afterHandOver;
  std::function<void()> showDownloadPanel;
  std::function<void()> showNoInternetPanel;

 private:
  class Unit;
  void OnDone(engine::AssetBundlePtr bundle);
  void OnProgress(float value);
  void OnNoNetworkConnection();

  const EventBundleMember& member_;
  std::function<std::string()> remoteVersion_;
  std::shared_ptr<Unit> unit_;
};

// The download popup's percentage: the value times 100 cut to a whole number
// (0.999 shows 99, 1 shows 100), after the "progress" text.
std::string DownloadProgressText(std::string_view progressWord, float value);

}  // namespace events::bundles
