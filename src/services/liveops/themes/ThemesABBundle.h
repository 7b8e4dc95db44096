#pragma once
// The theme bundle: one archive of named sprites per theme version, fetched
// from the content server's
//   <root>EventAssets/Themes/Android/<themeVersion>/themesbundle
// into "Themes/EventAssets/themesbundle" in the persistent data folder,
// opened from there at start-up, and published as a table of its assets by
// name (the names of the game's own sprites it replaces).
//
// The file goes through the content bundles' three states, in this order:
//   no file at the path                    fetch (whatever version is saved)
//   saved version differs from the record  delete the file, fetch
//   a file at the path                     open it from disk
// A fetch saves the record's version only once the bundle is in place, so a
// failed one (offline, an error reply, a body that is no bundle) leaves no
// file and the next start-up check fetches again. A stored file that does not
// open is deleted and fetched anew rather than tried and failed at every start.
//
// Once a bundle is open, its assets load over the following frames; 0.1 s
// after they are in the table the sprite manager refreshes every live
// replacer in one batch, then OnBundleLoadedEvent fires.
//
// The handler takes over the registry's stand-in ::ThemesABBundleHandler (see
// ThemesDependencies) and lives for the run. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "content/islands/AssetBundleUnit.h"
#include "content/paths/AwsUrl.h"
#include "core/remoteconfig/DataHandlerStandIns.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "services/liveops/themes/ThemesABLiveOps.h"

namespace Corvane::ThemesAB::ResourceHandler {

// The theme bundle's remote address (the short bundle form).
class ThemesABBundleUrl : public ::Corvane::Tarvello::AWS::AwsUrl {
 public:
  // Logs "Trying to download file from link : " and the address.
  std::string GetURL(std::string_view versionNo) const override;
  std::string GetSubFolderName() const override;
  std::string GetFeatureName() const override { return ""; }
  std::string GetModuleName() const override;
  std::string GetFileName() const override;
  // "Themes/EventAssets/themesbundle", the file's place under the persistent folder.
  std::string GetFileNameWithFolderName() const;
  // "Themes/EventAssets/".
  std::string GetFolderName() const;
};

class ThemesABBundleHandler : public ::ThemesABBundleHandler,
                              public std::enable_shared_from_this<ThemesABBundleHandler> {
 public:
  enum class BundleState { NoFileExists = 0, VersionMismatch = 1, FileExists = 2 };

  static constexpr std::string_view assetBundleVersionPP = "ThemesBundleVersion";
  static constexpr std::string_view kDefaultVersion = "V_1.0";

  using Dependencies = std::tuple<::ThemesABLiveOpsManager>;
  explicit ThemesABBundleHandler(std::shared_ptr<::ThemesABLiveOpsManager> liveOps);
  ~ThemesABBundleHandler() override;

  // "Themes/EventAssets/themesbundle".
  const std::string fileName;
  ThemesABBundleUrl bundleUrl;
  // The record captured by the last load request.
  LiveOps::Modal::ThemesABLiveOpsData themesLiveOpsData;
  bool downloadInBg = false;

  engine::Event<> OnBundleLoadedEvent;
  engine::Event<> OnBundleUnloadedEvent;

  // The saved version of the file on this device ("V_1.0" while none is saved).
  std::string LocalBundleVersion() const;
  void set_LocalBundleVersion(std::string_view version);
  // The full path of the bundle file; "" when the persistent folder refuses it.
  std::string LocalBundlePath() const;

  // Captures the current record and runs the first state that holds. The first
  // request of the run makes the downloader, with the address of that
  // request's version; later requests keep it.
  void LoadEventBundle(bool loadInBg);
  void LoadBundle();
  // The opened bundle arrives (from the disk or a fetch): its assets are loaded
  // and published. None ends there.
  void OnDone(engine::AssetBundlePtr bundle);

  // The bundle is open (its assets may still be loading).
  bool IsBundleLoaded() const;
  const engine::AssetBundlePtr& bundleData() const;
  // Every asset of the loaded bundle under its name; a later asset of the same
  // name replaces an earlier one.
  const std::map<std::string, engine::BundleAsset>& loadedBundleData() const { return loadedBundleData_; }
  // The sprite of that name in the table; null when there is none.
  engine::SpritePtr GetSprite(std::string_view name) const;
  bool HasThemedSprite(std::string_view name) const;

  // The bundle file is on this device.
  bool IsFileExistsState() const;
  // The saved version differs from the captured record's.
  bool IsVersionMismatch() const;
  // Opens the file on the device when its version is the record's; nothing
  // otherwise.
  void TryLoadBundleFromLocal();
  // Lets the bundle go (objects in use stay valid), empties the table, fires
  // OnBundleUnloadedEvent and has the sprite manager revert every sprite.
  void UnloadBundle();

  // The asset loading routine runs.
  bool IsLoadingAssets() const { return loading_.IsRunning(); }

  std::shared_ptr<::ThemesABLiveOpsManager> liveOpsManager;

 private:
  class Unit;
  class Versions;
  // Captures the record; makes the folder, the unit, its downloader and states once.
  void Prepare(bool loadInBg);
  static engine::Routine LoadAssets(std::weak_ptr<ThemesABBundleHandler> self, engine::AssetBundlePtr bundle);

  std::shared_ptr<Unit> unit_;
  std::map<std::string, engine::BundleAsset> loadedBundleData_;
  engine::Coroutine loading_;
  engine::AssetBundlePtr published_;  // the bundle whose assets were last loaded
};

}  // namespace Corvane::ThemesAB::ResourceHandler
