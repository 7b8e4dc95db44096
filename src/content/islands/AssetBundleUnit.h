#pragma once
// The three-state pattern of every downloadable content bundle (the new
// map's and the events'): a unit holds three states built with the same
// address and file, and loading it runs the first state whose condition
// holds, in this order:
//   no file at the path                      fetch; on success save the remote version
//   saved version differs from the remote    fetch beside the file, save on success
//   a file at the path                       load it from disk
// So the versions are compared only when the file exists, and a file is used
// only when its saved version is the remote one. A failed fetch leaves the
// saved version as it was, so the next load fetches again.
//
// A new version never costs the player the art they have: the old file stays
// until the new body has opened as a bundle and been written over it, and a
// fetch that fails (online, offline, empty, not a bundle) loads the old file,
// when nothing is in memory, so the owner keeps showing the previous art.
// (The game's first version deleted the old file before fetching, so a failed
// download left the event without any art.)
//
// A fetch (AssetBundleDownloadHandler) is one GET with its progress reported
// each frame. Its body is kept only when it opens as a sound bundle and was
// written to the unit's file; everything else (an error status, no body, a
// body that is no bundle, a failed write) ends the fetch as Failed, raises
// bundleFailedEvent and reports the failure to analytics. (The game's first
// version stored any body and reported a reply without body as success, so
// an error page could become the stored bundle and the unit waited for ever.)
// A stored file that does not open is deleted and fetched again.
//
// One fetch per address: a caller that asks while the unit's fetch runs joins
// it, as does another owner's unit fetching the same address into the same
// file, and every caller hears how it ended, a failure as well as a success.
//
// Units are shared objects (std::make_shared); a unit that is dropped stops
// its fetch.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/bundle/AssetBundle.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/net/WebRequest.h"

namespace Corvane::Tarvello::NewMapExpansion::AssetBundles {

namespace State {
class BundleState;
}

enum class BundleStatus { None = 0, InProgress = 1, Completed = 2, Failed = 3 };

// The saved version of a unit's file and the version on the endpoint; each
// unit keeps its own (the new map under "NewMapExpansionAssetBundleVersion"
// against a constant, event bundles under their own key against their
// remote-configuration record).
class IBundleVersionRecord {
 public:
  virtual ~IBundleVersionRecord() = default;
  virtual std::string GetLocalVersion() = 0;
  virtual void SetLocalVersion(const std::string& version) = 0;
  virtual std::string GetRemoteVersion() = 0;
};

class AssetBundleDownloadHandler;

class AssetBundleUnit : public std::enable_shared_from_this<AssetBundleUnit> {
 public:
  virtual ~AssetBundleUnit();

  engine::AssetBundlePtr bundleData;
  engine::Event<float> progress;
  engine::Event<> bundleFailedEvent;
  float progressVal = 0.0f;
  std::vector<std::shared_ptr<State::BundleState>> bundleStates;
  std::shared_ptr<AssetBundleDownloadHandler> bundleDownloadHandler;
  // Works silently: no pop-ups.
  bool downloadInBg = false;
  // Failed fetches in a row; the retry after a failure waits longer with each.
  int failedFetches = 0;

  // The pop-ups of a foreground unit; the base shows nothing.
  virtual void ShowNoInternetPopup() {}
  virtual void ShowDownloadProgress() {}
  virtual void DisableDownloadProgress() {}
  bool GetDownloadInBg() const { return downloadInBg; }

  // Each frame of a fetch (and once when it fails offline), with whether the
  // device is online; the base does nothing.
  virtual void OnFetchFrame(bool online) {}
  // A fetch was asked for while the device is offline (before the pop-up).
  virtual void OnFetchWithoutInternet() {}
  // A fetch ended without a new bundle (its callers have been told; bundleData
  // is the previous bundle, if any); the base does nothing.
  virtual void OnFetchFailed() {}

  // A bundle is there and loaded.
  bool IsBundleLoaded() const { return bundleData && bundleData->isLoaded(); }
  // Runs the first state whose condition holds.
  void ExecuteBundleStates();

  // The three states in their order, all on the same address and file.
  void BuildBundleStates(const std::string& bundleUrl, const std::string& localBundlePath,
                         std::shared_ptr<IBundleVersionRecord> versions);

 private:
  int executing_ = 0;  // a damaged file makes the walk run once more
};

// The saved version an event bundle's handler keeps (its LocalBundleVersion
// and set_LocalBundleVersion) against the version its record names.
template <class Owner>
class OwnerVersionRecord : public IBundleVersionRecord {
 public:
  OwnerVersionRecord(Owner* owner, std::function<std::string()> remoteVersion)
      : owner_(owner), remoteVersion_(std::move(remoteVersion)) {}
  std::string GetLocalVersion() override { return owner_->LocalBundleVersion(); }
  void SetLocalVersion(const std::string& version) override { owner_->set_LocalBundleVersion(version); }
  std::string GetRemoteVersion() override { return remoteVersion_(); }

 private:
  Owner* owner_;
  std::function<std::string()> remoteVersion_;
};

// A unit that works in the background (no pop-ups while fetching) and hands
// each completed fetch to onDone; its owner clears onDone when it goes.
class HandOverBundleUnit : public AssetBundleUnit {
 public:
  std::function<void(engine::AssetBundlePtr)> onDone;
  // Points the download and the states at the address and the file (the
  // states built once, with the version record `versions` makes), runs the
  // states, and gives the bundle this run opened in place, if any; a fetch
  // hands its bundle to onDone when it completes. `path` is the unit's file
  // itself, not its folder (a folder fails every fetch: the body cannot be
  // written over it); `fileName` only names the bundle in logs and analytics.
  engine::AssetBundlePtr RunAt(const std::string& url, const std::string& path, const std::string& fileName,
                               const std::function<std::shared_ptr<IBundleVersionRecord>()>& versions);
  void DisableDownloadProgress() override {
    if (onDone) onDone(bundleData);
  }
  // A failure reaches the owner too, with the previous bundle or none.
  void OnFetchFailed() override {
    if (onDone) onDone(bundleData);
  }
};

class AssetBundleDownloadHandler : public std::enable_shared_from_this<AssetBundleDownloadHandler> {
 public:
  // The path is the full path of the unit's file ("" refuses every fetch).
  AssetBundleDownloadHandler(std::string bundleUrl, std::string localBundlePath, std::string bundleName);
  ~AssetBundleDownloadHandler();

  std::string bundleUrl;
  std::string localBundlePath;
  // The name analytics reports the outcome under.
  std::string bundleName;
  std::weak_ptr<AssetBundleUnit> assetBundlesUnit;
  BundleStatus bundleStatus = BundleStatus::None;
  // The running fetch on the coroutine scheduler, or empty.
  engine::Coroutine coroutine;

  // OnDone(true) once the fetched bundle is in place, OnDone(false) when the
  // fetch ended without one. Online: the unit's progress pop-up and a fetch,
  // or, while one runs, OnDone joins it. Offline: the unit's no-internet
  // pop-up; a running fetch is left to end and answers OnDone, otherwise
  // OnDone(false) at once and nothing is fetched.
  using FetchDone = std::function<void(bool fetched)>;
  void FetchAssetBundle(const std::shared_ptr<AssetBundleUnit>& assetBundleUnit, FetchDone OnDone);
  // Stops the running fetch, if any.
  void StopCoroutine();
  bool IsFetching() const { return coroutine.IsRunning(); }

 private:
  static engine::Routine GetAssetBundle(std::shared_ptr<AssetBundleDownloadHandler> self);
  void Fail(AssetBundleUnit* unit, const std::string& error);
  // Hands the outcome to every caller of the fetch that ended.
  void Answer(bool fetched);
  // Another owner's handler fetching this address into this file: this
  // caller waits for its end and opens the file it wrote (true), else false.
  bool JoinAnotherOwner(const std::shared_ptr<AssetBundleUnit>& assetBundleUnit, FetchDone& OnDone);

  std::shared_ptr<engine::WebRequest> request_;
  // The callers of the running fetch, in the order they asked.
  std::vector<FetchDone> waiting_;
};

}  // namespace Corvane::Tarvello::NewMapExpansion::AssetBundles
