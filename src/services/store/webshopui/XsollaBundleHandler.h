#pragma once
// The web shop's art bundle "xsollabundle": the reward screen, the
// login-required screen and the store slot (templates named as the record's
// rewardScreenPopupName, corvaneScreenPopupName and iapScreenPopupName) and
// their pictures, fetched from
//   <root>EventAssets/Xsolla/Android/<bundleVersion>/xsollabundle
// into "Xsolla/EventAssets/xsollabundle" of the persistent data folder, and
// opened from there.
//
// The three bundle states (AssetBundleUnit.h) pick the step: no file, fetch;
// a file of another version, delete it and fetch; a current file, open it.
// Every bundle is checked against its content hash when it opens; a body
// that fails never lands on disk and a stored file that fails is fetched
// again. The address and the version are read from the record in use each
// time the bundle is loaded, so a version raised by a later configuration
// fetches the new bundle and never stores the old one under the new version;
// the version is saved only once a fetch has put its file in place.
//
// Once the bundle is open its pictures, then its templates, load over the
// next frames; then the reward screen is preloaded, the popup queue takes its
// entry, the orders' side may raise it, and XsollaBundleLoadedSignal fires.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "content/paths/AwsUrl.h"
#include "core/remoteconfig/DataHandlerStandIns.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace store::webshopui {

// Fired when the bundle's assets are loaded.
struct XsollaBundleLoadedSignal {
  static constexpr std::string_view StaticTypeName = "XsollaBundleLoadedSignal";
};

struct XsollaConstant {
  static constexpr const char* AB_FOLDER_NAME = "Xsolla/EventAssets/";
  static constexpr const char* AB_FILE_NAME = "Xsolla/EventAssets/xsollabundle";
  static constexpr const char* VORED_EVENT_FOLDER_NAME = "Xsolla/";
};

class XsollaBundleHandler : public ::XsollaBundleHandler, public std::enable_shared_from_this<XsollaBundleHandler> {
 public:
  enum class BundleState { NoFileExists = 0, VersionMismatch = 1, FileExists = 2 };

  static constexpr std::string_view assetBundleVersionPP = "XsollaAssetBundleVersion";
  static constexpr std::string_view kDefaultVersion = "V_1.0";

  XsollaBundleHandler();
  ~XsollaBundleHandler() override;

  // The last LoadEventBundle argument.
  bool downloadInBg = false;

  std::string LocalBundleVersion() const;
  void set_LocalBundleVersion(std::string_view version);
  // The full path of the bundle file; "" when the persistent folder refuses it.
  std::string LocalBundlePath() const;
  // The address for the record in use's version.
  std::string BundleUrl() const;

  // The three steps above for the record in use; nothing while its
  // bundleVersion is empty.
  void LoadEventBundle(bool loadInBg);
  // The saved version is not the record's.
  bool IsVersionMismatch() const;
  // The bundle is open and its assets are loaded.
  bool IsBundleLoaded() const { return loaded_; }
  bool IsLoadingAssets() const { return loading_.IsRunning(); }

  // The loaded template or picture of that name; null before the load or
  // for a name the bundle does not hold.
  engine::GameObject* GetPrefab(std::string_view name) const;
  engine::SpritePtr GetSprite(std::string_view name) const;
  // The names of every loaded asset (pictures and templates), sorted.
  std::vector<std::string> AssetNames() const;

  // The run's handler through the registry; null before it is registered.
  static std::shared_ptr<XsollaBundleHandler> Resolve();
  // Maps the registry's stand-in to this class.
  static void Register();

 private:
  class Unit;
  class Versions;
  void OnDone(engine::AssetBundlePtr bundle);
  static engine::Routine LoadPrefabs(std::weak_ptr<XsollaBundleHandler> self, engine::AssetBundlePtr bundle);

  std::shared_ptr<Unit> unit_;
  ::Corvane::Tarvello::AWS::XsollaBundleURL bundleUrl_;
  std::map<std::string, engine::SpritePtr> loadedImages_;
  std::map<std::string, engine::Ref<engine::GameObject>> loadedObjects_;
  engine::Coroutine loading_;
  engine::AssetBundlePtr published_;
  bool loaded_ = false;
};

}  // namespace store::webshopui
