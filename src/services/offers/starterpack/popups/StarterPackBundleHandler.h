#pragma once
// The starter-pack art bundle "starterpackbundle": the popups' and HUD
// icons' templates (named as the record's prefabName and eventIconName),
// their sprites and the icons' screens, fetched from
//   <root>EventAssets/StarterPack/Android/<bundleVersion>/starterpackbundle
// into "StarterPack/EventAssets/starterpackbundle" of the persistent data
// folder, and opened from there.
//
// The three bundle states (AssetBundleUnit.h) pick the step: no file, fetch;
// a file of another version, delete it and fetch; a current file, open it.
// The version is saved only once a fetch has put its file in place, so a
// failed fetch leaves no version claiming a file that is not there.
//
// A bundle is used only when it passes its hash: its own content hash always,
// and the hash the record names for its version when it names one. A bundle
// that fails is logged, deleted and not used: no popups, so the offers stay
// off until a sound copy arrives.
//
// A current file that does not open is deleted and fetched again; a fetch
// that fails is tried again after 1, 2, 4 then 8 seconds, at most
// kMaxRefetches times in a run, after which the manager's next check asks
// again.
//
// Once a bundle is open its sprites, then its templates, load over the next
// frames; then the scene's popup handler is told (OnBundleLoaded).

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/menusystem/StateID.h"
#include "content/paths/AwsUrl.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace offers::starterpack {

struct StarterPack_Constants {
  static constexpr const char* StarterPacksName = "StarterPack/";
  static constexpr const char* StarterPacksABFileName = "starterpackbundle";
};

// EventAssets/StarterPack/Android/<version>/starterpackbundle, no extension.
class StarterPack_Bundle_URL : public ::Corvane::Tarvello::AWS::AwsUrl {
 public:
  std::string GetURL(std::string_view versionNo) const override { return Logged(ShortBundleForm(versionNo)); }
  std::string GetSubFolderName() const override { return "EventAssets/"; }
  std::string GetFeatureName() const override { return ""; }
  std::string GetModuleName() const override { return StarterPack_Constants::StarterPacksName; }
  std::string GetFileName() const override { return StarterPack_Constants::StarterPacksABFileName; }
  std::string GetFileNameWithFolderName() const { return GetModuleName() + GetSubFolderName() + GetFileName(); }
  std::string GetFolderName() const { return GetModuleName() + GetSubFolderName(); }
};

class StarterPack_BundleHandler : public std::enable_shared_from_this<StarterPack_BundleHandler> {
 public:
  enum class BundleState { NoFileExists = 0, VersionMismatch = 1, FileExists = 2 };

  static constexpr std::string_view assetBundleVersionPP = "StarterPackAssetBundleVersion";
  static constexpr std::string_view kDefaultVersion = "V_1.0";
  // The bundle's data entry naming the screens each HUD icon may show on.
  static constexpr std::string_view kIconStatesEntry = "StarterPackIconStates";

  static constexpr int kMaxRefetches = 4;

  StarterPack_BundleHandler();
  ~StarterPack_BundleHandler();

  const std::string fileName;
  bool downloadInBg = false;

  std::string LocalBundleVersion() const;
  void set_LocalBundleVersion(std::string_view version);
  // The full path of the bundle file; "" when the persistent folder refuses it.
  std::string LocalBundlePath() const;

  // The three steps above, for the current record's bundleVersion; nothing
  // without a record.
  void LoadEventBundle(bool inBackground);
  // The states exist and the saved version is not the record's.
  bool IsVersionMismatch() const;
  // The loaded bundle, or null (the manager loads again while it is null).
  engine::AssetBundlePtr bundleData() const;
  // Opens the file when it is there and of the record's version.
  void TryLoadBundleFromLocal();

  // The loaded template or sprite of that name; null before the load or for
  // a name the bundle does not hold.
  engine::GameObject* GetPrefab(std::string_view name) const;
  engine::SpritePtr GetSprite(std::string_view name) const;
  // The screens the icon of that name may show on; empty means every screen.
  std::vector<StateID> AllowedStates(std::string_view iconName) const;

  bool IsLoadingAssets() const { return loading_.IsRunning(); }
  // The last bundle opened failed its hash.
  bool IsRefused() const { return refused_; }
  // Fetches started again after a failure in this run.
  int Refetches() const { return refetches_; }

  // Raised once the contents are loaded and the popup handler was told.
  engine::Event<> onContentsLoaded;

  static std::shared_ptr<StarterPack_BundleHandler> Resolve();
  static void Register();
  // The offer manager's check: loads while no bundle is loaded or its version
  // is outdated, with a record whose kill switch is off.
  static void CheckBundle();

 private:
  class Unit;
  class Versions;
  void OnDone(engine::AssetBundlePtr bundle);
  // False (with the log line, the file deleted) for a bundle failing its hash.
  bool PassesHash(const engine::AssetBundlePtr& bundle);
  void OnFetchFailed();
  static engine::Routine LoadAssets(std::weak_ptr<StarterPack_BundleHandler> self, engine::AssetBundlePtr bundle);
  static engine::Routine Refetch(std::weak_ptr<StarterPack_BundleHandler> self, float delay);
  void EnsureUnit();

  std::shared_ptr<Unit> unit_;
  engine::Event<>::Handler onFailed_;
  StarterPack_Bundle_URL bundleUrl_;
  std::map<std::string, engine::SpritePtr> loadedImage_;
  std::map<std::string, engine::Ref<engine::GameObject>> loadedObjects_;
  std::map<std::string, std::vector<StateID>> iconStates_;

  engine::Coroutine loading_;
  engine::Coroutine refetch_;
  engine::AssetBundlePtr published_;
  bool refused_ = false;
  int refetches_ = 0;
};

}  // namespace offers::starterpack
