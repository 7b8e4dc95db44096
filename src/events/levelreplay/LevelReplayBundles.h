#pragma once
// Level replay's content bundles, each walked through the events' bundle
// handler (no file: fetch; another version saved: fetch and replace; the
// file current: open it):
//  - the event bundle ("LevelReplayability/EventAssets/eventassets", saved
//    version "levelReplayabilityAssetBundleVersion", wanted version the remote
//    record's assetBundleVersion): the feature's HUD icon "Icon_LevelReply",
//    the postcards' description "PostCardCityDataManager" and the stamps. It
//    always loads in the background; once it is in, its pictures are drawn by
//    name and LRAssetUpdated is fired (once per bundle handed over), which
//    the manager's coming-soon check and the popup queue's set-up hear;
//  - one postcard bundle a street with star levels
//    ("LevelReplayability/PostCardAssets/postcardcity_<n>", saved version
//    "levelReplayabilityAssetBundleVersion_<n>", wanted version the record's
//    city<n>BundleVersion, "V_1.0" above street 15): the street's
//    "PostCardCityData", ten coloured and ten grey pieces and the whole card.
//    Made on first need; a foreground one (the player tapped for it) shows
//    the download popup through the panel hooks.
// The saved version moves only when a bundle of that version is in place, so
// a failed or empty fetch leaves the old file and the next request fetches
// again.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "events/bundles/EventBundleHandler.h"

namespace events::levelreplay {

// The bundle rows: the event bundle's, and street n's postcard bundle's
// (nothing outside streets 0 to 23).
const events::bundles::EventBundleMember& EventBundleMember();
const events::bundles::EventBundleMember* PostCardBundleMember(int street);

class LevelReplayBundles {
 public:
  // eventVersion / postCardVersion: the versions the remote record wants, asked at each request.
  LevelReplayBundles(std::function<std::string()> eventVersion, std::function<std::string(int)> postCardVersion);

  // Makes the event bundle's handler the first time and runs its states.
  void LoadEventAssets();
  // The street's postcard bundle: made and run on first need, run again
  // while its bundle is not in. loadInBg false shows the download popup.
  events::bundles::EventBundleHandler* TryLoadingPostcardAssetBundle(int street, bool loadInBg);

  bool IsEventAssetLoaded() const { return eventAsset_ && eventAsset_->bundleData != nullptr; }
  bool IsPostCardAssetLoaded(int street) const;
  bool HasPostcardAssetBundle(int street) const { return postCardAssets_.contains(street); }
  events::bundles::EventBundleHandler* GetEventAsset() { return eventAsset_.get(); }
  events::bundles::EventBundleHandler* GetPostcardAssetBundle(int street);
  // Stops the street's running postcard download (the download popup's close).
  void StopPostCardDownload(int street);

  // Run once per event bundle handed over (after its pictures are in).
  std::function<void()> onEventAssetLoaded;
  // A foreground postcard request's popup moments, by street.
  std::function<void(int)> showDownloadPanel;
  std::function<void(int)> showNoInternetPanel;
  std::function<void(int, float)> downloadProgress;
  std::function<void(int)> onPostCardLoaded;

 private:
  std::function<std::string()> eventVersion_;
  std::function<std::string(int)> postCardVersion_;
  std::unique_ptr<events::bundles::EventBundleHandler> eventAsset_;
  std::map<int, std::unique_ptr<events::bundles::EventBundleHandler>> postCardAssets_;
};

}  // namespace events::levelreplay
