#include "events/bundles/EventBundleHandler.h"

#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

#include "content/bundles/BundleFetch.h"
#include "content/islands/AssetBundleUnit.h"
#include "content/paths/AwsUrl.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/storage/FileSystem.h"
#include "engine/system/Application.h"

namespace events::bundles {

namespace islands = ::Corvane::Tarvello::NewMapExpansion::AssetBundles;
namespace aws = ::Corvane::Tarvello::AWS;

const EventBundleMember kRaceBundle{"race",
                                    &kEventBundleKeyList[0],
                                    "V_1.0",
                                    "RaceEvent/EventAssets/raceeventbundle",
                                    "RaceEvent/EventAssets/",
                                    [](std::string_view version) { return aws::RaceEventBundleURL().GetURL(version); },
                                    true};
const EventBundleMember kStreakBundle{"streak",
                                      &kEventBundleKeyList[1],
                                      "V_0.1",
                                      "StreakEvent/StreakEventAssets/StreakEvent",
                                      "StreakEvent/StreakEventAssets/",
                                      [](std::string_view version) { return aws::StreakEventURL().GetURL(version); },
                                      false};
const EventBundleMember kVoredBundle{
    "delivery",
    &kEventBundleKeyList[2],
    "V_1.0",
    "VoredEvent/EventAssets/ziggyeventbundle",
    "VoredEvent/EventAssets/",
    [](std::string_view version) { return aws::VoredEventBundleURL().GetURL(version); },
    true};
// The tower's run screens wait for a bundle; an empty hand-over is not one.
const EventBundleMember kTowerBundle{
    "reward tower",
    &kEventBundleKeyList[3],
    "V_0.1",
    "ZadudUvAruzira/TOFFolder/TOFData",
    "ZadudUvAruzira/TOFFolder/",
    [](std::string_view version) { return aws::ZadudUvAruziraEventBundleURL().GetURL(version); },
    false};

// The shared unit, telling its owner of the popups' moments.
class EventBundleHandler::Unit : public islands::HandOverBundleUnit {
 public:
  explicit Unit(EventBundleHandler* owner) : owner_(owner) {}
  void ShowNoInternetPopup() override {
    if (owner_) owner_->OnNoNetworkConnection();
  }
  // The connection lost while a fetch runs: the popup says so each frame
  // until the request ends on its own.
  void OnFetchFrame(bool online) override {
    if (!online && owner_) owner_->OnNoNetworkConnection();
  }
  void Forget() { owner_ = nullptr; }

 private:
  EventBundleHandler* owner_;
};

namespace {

class Versions : public islands::OwnerVersionRecord<EventBundleHandler> {
 public:
  using OwnerVersionRecord::OwnerVersionRecord;
};

}  // namespace

EventBundleHandler::EventBundleHandler(const EventBundleMember& member, std::function<std::string()> remoteVersion)
    : member_(member), remoteVersion_(std::move(remoteVersion)) {}

EventBundleHandler::~EventBundleHandler() {
  if (!unit_) return;
  unit_->onDone = nullptr;
  unit_->Forget();
  unit_->progress = {};
  if (unit_->bundleDownloadHandler) unit_->bundleDownloadHandler->StopCoroutine();
}

std::string EventBundleHandler::LocalBundleVersion() const {
  return member_.versionKey->GetString(member_.defaultVersion);
}

void EventBundleHandler::set_LocalBundleVersion(std::string_view version) { member_.versionKey->SetString(version); }

std::string EventBundleHandler::LocalBundlePath() const { return content_bundles::PersistentFile(member_.localFile); }

bool EventBundleHandler::IsVersionMismatch() const { return LocalBundleVersion() != remoteVersion_(); }

void EventBundleHandler::LoadEventBundle(bool loadInBg) {
  downloadInBg = loadInBg;
  const std::string version = remoteVersion_();
  if (version.empty()) {
    engine::Log::Warning(std::string("[EventBundles] The ") + member_.event +
                         " event's record names no bundle version; nothing is fetched");
    return;
  }
  // The members name their folder with a closing slash, which the persistent
  // folder refuses as a name: the folder goes without it.
  std::string_view folderName = member_.folder;
  while (!folderName.empty() && folderName.back() == '/') folderName.remove_suffix(1);
  const std::string folder = content_bundles::PersistentFile(folderName);
  if (!folder.empty() && !engine::Directory::Exists(folder)) engine::Directory::CreateDirectory(folder);
  if (!unit_) {
    unit_ = std::make_shared<Unit>(this);
    unit_->onDone = [this](engine::AssetBundlePtr bundle) { OnDone(std::move(bundle)); };
    unit_->progress += [this](float value) { OnProgress(value); };
  }
  unit_->downloadInBg = loadInBg;
  // A bundle already handed over and current: nothing to do.
  if (bundleData && !IsVersionMismatch() && engine::File::Exists(LocalBundlePath())) return;
  const engine::AssetBundlePtr opened =
      unit_->RunAt(member_.address(version), LocalBundlePath(), member_.localFile,
                   [this] { return std::make_shared<Versions>(this, remoteVersion_); });
  if (opened) OnDone(opened);
}

void EventBundleHandler::TryLoadBundleFromLocal() {
  if (IsVersionMismatch() || bundleData) return;
  if (!engine::File::Exists(LocalBundlePath())) return;
  // The file is current: the unit's walk opens it and fetches nothing.
  LoadEventBundle(true);
}

void EventBundleHandler::StopDownload() {
  if (unit_ && unit_->bundleDownloadHandler) unit_->bundleDownloadHandler->StopCoroutine();
}

void EventBundleHandler::OnDone(engine::AssetBundlePtr bundle) {
  // The unit tells the end of a fetch more than once (its progress popup's
  // close and its completion): the same bundle is handed over once.
  if (handedOver && bundle == bundleData) return;
  if (!bundle && !member_.takesEmptyHandOver) {
    engine::Log::Warning(std::string("[EventBundles] No ") + member_.event + " bundle came; nothing changes");
    // A player's own request online is told as an offline one is (that one
    // the fetch tells itself): the download popup does not go on showing a
    // download that ended.
    const bool online = engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
    if (!downloadInBg && online && showNoInternetPanel) showNoInternetPanel();
    return;
  }
  if (!bundle)
    engine::Log::Warning(std::string("[EventBundles] No ") + member_.event +
                         " bundle came; the event goes on without its art and the next request fetches again");
  bundleData = std::move(bundle);
  handedOver = true;
  if (afterHandOver) afterHandOver();
  onDone.Invoke();
}

void EventBundleHandler::OnProgress(float value) {
  if (downloadInBg) return;
  if (showDownloadPanel) showDownloadPanel();
  progress.Invoke(value);
}

void EventBundleHandler::OnNoNetworkConnection() {
  if (downloadInBg) return;
  if (showNoInternetPanel) showNoInternetPanel();
}

int EventBundleHandler::RegisterPictures() const {
  if (!bundleData) return 0;
  int registered = 0;
  for (const std::string& name : bundleData->GetAllAssetNames())
    if (engine::SpritePtr sprite = bundleData->LoadSprite(name)) {
      engine::Sprites::Register(std::move(sprite));
      ++registered;
    }
  return registered;
}

std::string DownloadProgressText(std::string_view progressWord, float value) {
  const int percent = static_cast<int>(value * 100.0f);
  return std::string(progressWord) + "- " + std::to_string(percent) + "%";
}

bool BundleFileWithinBound(const std::string& path, std::uintmax_t maxBytes, std::string_view event) {
  std::error_code error;
  const std::uintmax_t bytes = std::filesystem::file_size(path, error);
  const std::string tag = "[" + std::string(event) + "] ";
  if (error) {
    engine::Log::Warning(tag + "The art bundle's file cannot be read (" + error.message() +
                         "); the event keeps its default art");
    return false;
  }
  if (bytes <= maxBytes) return true;
  engine::Log::Warning(tag + "The art bundle is " + std::to_string(bytes) + " bytes, above the bound of " +
                       std::to_string(maxBytes) + "; the event keeps its default art");
  return false;
}

}  // namespace events::bundles
