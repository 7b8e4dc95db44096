#pragma once
// The rolling offers' content bundle "rollingoffersbundle": the pictures of
// the main screen (the trucks of each type, the toll open and closed, the
// background) and of the HUD icon, fetched from
//   <root>EventAssets/RollingOffers/Android/<assetBundleVersion>/rollingoffersbundle
// (the version's folder as the content folders name it: the record's
// default "v_1.0" is the folder "V_1.0", ContentFolderVersion)
// into "RollingOffers/EventAssets/rollingoffersbundle" of the persistent data
// folder, and opened from there.
//
// The three bundle states (AssetBundleUnit.h) pick the step: no file, fetch;
// a file of another version, delete it and fetch; a current file, open it.
// The address and the version are read from the record in use each time the
// bundle is loaded, so a version bump fetches the new bundle; the version is
// saved only once a fetch has put its file in place.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "content/paths/AwsUrl.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "services/offers/rollingoffers/RollingOffersModel.h"

namespace offers::rollingoffers {

// EventAssets/RollingOffers/Android/<version's folder>/rollingoffersbundle, no extension.
class RollingOffersBundleURL : public ::Corvane::Tarvello::AWS::AwsUrl {
 public:
  std::string GetURL(std::string_view versionNo) const override {
    return Logged(ShortBundleForm(::Corvane::Tarvello::AWS::ContentFolderVersion(versionNo)));
  }
  std::string GetSubFolderName() const override { return "EventAssets/"; }
  std::string GetFeatureName() const override { return ""; }
  std::string GetModuleName() const override { return Constants::RollingOffersName; }
  std::string GetFileName() const override { return Constants::RollingOffersABFileName; }
  std::string GetFileNameWithFolderName() const { return GetModuleName() + GetSubFolderName() + GetFileName(); }
  std::string GetFolderName() const { return GetModuleName() + GetSubFolderName(); }
};

class RollingOffersBundleHandler : public std::enable_shared_from_this<RollingOffersBundleHandler> {
 public:
  enum class BundleState { NoFileExists = 0, VersionMismatch = 1, FileExists = 2 };

  static constexpr std::string_view assetBundleVersionPP = "RollingOffersBundleVersion";
  static constexpr std::string_view kDefaultVersion = "V_1.0";
  // The HUD icon's picture.
  static constexpr std::string_view kIconName = "PfUIRollingOffersFeatureIcon";

  RollingOffersBundleHandler();
  ~RollingOffersBundleHandler();

  const std::string fileName;

  std::string LocalBundleVersion() const;
  void set_LocalBundleVersion(std::string_view version);
  std::string LocalBundlePath() const;
  // The address of the record in use's version.
  std::string BundleUrl() const;

  void LoadEventBundle(bool loadInBg);
  // The saved version is not the record's.
  bool IsVersionMismatch() const;
  // The bundle is open and its pictures loaded.
  bool IsLoaded() const { return loaded_; }
  engine::SpritePtr GetSprite(std::string_view name) const;

  static std::shared_ptr<RollingOffersBundleHandler> Instance();
  static void ResetForTests();

 private:
  class Unit;
  class Versions;
  void OnDone(engine::AssetBundlePtr bundle);
  static engine::Routine LoadAssets(std::weak_ptr<RollingOffersBundleHandler> self, engine::AssetBundlePtr bundle);

  std::shared_ptr<Unit> unit_;
  RollingOffersBundleURL bundleUrl_;
  std::map<std::string, engine::SpritePtr> loadedImage_;
  engine::Coroutine loading_;
  engine::AssetBundlePtr published_;
  bool loaded_ = false;
};

}  // namespace offers::rollingoffers
