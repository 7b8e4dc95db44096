/*
 * Decides whether an announcement pop-up may be offered, and brings in the asset bundle it needs.
 * One handler parses and keeps the remote record; the manager weighs that record against the
 * player's saved progress, the server clock and the loaded bundle; the bundle handler fetches the
 * file and loads its pictures and templates. Once the assets are in, the load routine builds the
 * pop-up, queues it and asks the manager to enable it. The three objects find each other through
 * the dependency registry, and each treats a missing one as a reason to show nothing or to use a
 * default record.
 */
#include "services/notifications/announcements/AnnouncementHandlers.h"

#include <utility>

#include "app/popups/PopUpManager.h"
#include "content/bundles/BundleContents.h"
#include "content/bundles/BundleFetch.h"
#include "content/islands/AssetBundleUnit.h"
#include "content/paths/AwsUrl.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Session.h"
#include "core/net/LLServerDateTime.h"
#include "core/net/NetworkUtility.h"
#include "core/registry/DependencyResolver.h"
#include "core/savedkeys/SavedKeys.h"
#include "core/timing/CoroutineScheduler.h"
#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "engine/storage/FileSystem.h"
#include "services/notifications/announcements/AnnouncementKeys.h"
#include "services/notifications/announcements/AnnouncementViews.h"
#include "state/experience/PlayerExperience.h"

namespace notifications::announcements {

namespace bundles = ::Corvane::Tarvello::NewMapExpansion::AssetBundles;

namespace {

constexpr const char* kAnnouncementTag = "[AnnouncementPopup] ";

// The functions hold no state, so each call asks the network, the server clock and the session
// afresh.
AnnouncementClock RealAnnouncementClock() {
  AnnouncementClock clock;
  clock.online = [] { return Vessik::Engine::Utilities::NetworkUtility::IsInternetConnection(); };
  clock.serverNow = [] { return LLUtilities::ServerDateTime::Now(); };
  clock.serverTimeFetched = [] { return contracts::Get<contracts::Session>().isServerTimeFetched(); };
  return clock;
}

AnnouncementClock& CurrentAnnouncementClock() {
  // Built on first use and returned by reference, so the test setters replace the clock that
  // Clock() hands out.
  static AnnouncementClock clock = RealAnnouncementClock();
  return clock;
}

const announcements::AnnouncementFirebaseData& DefaultAnnouncementRecord() {
  // Static, so that AnnouncementFirebaseData can return a reference even when no handler is
  // registered.
  static const announcements::AnnouncementFirebaseData record;
  return record;
}

}  // namespace

const AnnouncementClock& Clock() { return CurrentAnnouncementClock(); }

void SetClockForTests(AnnouncementClock clock) {
  AnnouncementClock real = RealAnnouncementClock();
  // Gaps are filled from the real clock, so a test may set serverNow alone. CanShowAnnouncement
  // calls all three functions, and calling an empty std::function throws.
  if (!clock.online) clock.online = std::move(real.online);
  if (!clock.serverNow) clock.serverNow = std::move(real.serverNow);
  if (!clock.serverTimeFetched) clock.serverTimeFetched = std::move(real.serverTimeFetched);
  CurrentAnnouncementClock() = std::move(clock);
}

void ResetClockForTests() { CurrentAnnouncementClock() = RealAnnouncementClock(); }

// --- AnnouncementFirebaseDataHandler ---------------------------------------------------------------

AnnouncementFirebaseDataHandler::AnnouncementFirebaseDataHandler()
    : defaultRawAnnouncementLiveOpsData(engine::ToJson(announcements::AnnouncementFirebaseData{})) {
  // Parses at once, so the last saved record is in force before any remote text arrives. The
  // default text is already set in the initialiser list, and the getter needs it when nothing is
  // saved.
  SetAnnouncementData();
}

std::string AnnouncementFirebaseDataHandler::FirebaseAnnouncementPopupData() const {
  return kAnnouncementKeys["FirebaseAnnouncementDataPp"].GetString(defaultRawAnnouncementLiveOpsData);
}

void AnnouncementFirebaseDataHandler::set_FirebaseAnnouncementPopupData(std::string_view text) {
  kAnnouncementKeys["FirebaseAnnouncementDataPp"].SetString(text);
}

void AnnouncementFirebaseDataHandler::SetAnnouncementData() {
  const std::string text = FirebaseAnnouncementPopupData();
  // With nothing saved, the text is the default record written as JSON, so a first start goes
  // through the same parse as a remote record.
  std::optional<announcements::AnnouncementFirebaseData> parsed =
      engine::FromJson<announcements::AnnouncementFirebaseData>(text);
  if (!parsed) {
    // The switch of a default record is off: no bundle, no popup, and the
    // player's progress stays as saved until a readable record arrives.
    engine::Log::Warning(std::string(kAnnouncementTag) +
                         "The announcement record cannot be read; announcements are off. Text: " + text);
    data_ = {};
    return;
  }
  data_ = std::move(*parsed);
}

void AnnouncementFirebaseDataHandler::ReceiveRemoteData(std::string_view rawJson) {
  // Stored first, because SetAnnouncementData takes its text from the saved key and not from the
  // argument.
  set_FirebaseAnnouncementPopupData(rawJson);
  SetAnnouncementData();
}

std::shared_ptr<AnnouncementFirebaseDataHandler> AnnouncementFirebaseDataHandler::Resolve() {
  // The registry is keyed by the global type of the same name; the cast gives this namespace's
  // class, or null when nothing fitting is registered.
  return std::dynamic_pointer_cast<AnnouncementFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::AnnouncementFirebaseDataHandler>());
}

// --- AnnouncementManager ---------------------------------------------------------------------------

const announcements::AnnouncementFirebaseData& AnnouncementManager::AnnouncementFirebaseData() const {
  std::shared_ptr<AnnouncementFirebaseDataHandler> handler = AnnouncementFirebaseDataHandler::Resolve();
  // The registry keeps the handler for the run, so the reference outlives this call.
  return handler ? handler->announcementFirebaseData() : DefaultAnnouncementRecord();
}

bool AnnouncementManager::IsUnlocked() const {
  // Without a handler the feature is locked, whatever the default record says.
  if (!AnnouncementFirebaseDataHandler::Resolve()) return false;
  const announcements::AnnouncementFirebaseData& record = AnnouncementFirebaseData();
  // unlockAtXp is compared with the player's level, not with an amount of XP: a value of 12
  // unlocks at level 12.
  return record.enableFeature && PlayerExperience::PL() >= record.unlockAtXp;
}

AnnouncementProgressData AnnouncementManager::AnnouncementProgressData() const {
  const std::string text = kAnnouncementKeys["AnnouncementPopuData"].GetString();
  // Nothing saved is the normal state of a new player, so it gives empty progress without the
  // warning that an unreadable text gets.
  if (text.empty()) return {};
  std::optional<announcements::AnnouncementProgressData> parsed =
      engine::FromJson<announcements::AnnouncementProgressData>(text);
  if (!parsed) {
    engine::Log::Warning(std::string(kAnnouncementTag) +
                         "The saved announcement progress cannot be read; reading it as empty");
    return {};
  }
  return std::move(*parsed);
}

void AnnouncementManager::set_AnnouncementProgressData(const announcements::AnnouncementProgressData& data,
                                                       bool saveToCloud) {
  // Written before the cloud save is requested, so that save finds the new progress in place.
  kAnnouncementKeys["AnnouncementPopuData"].SetString(engine::ToJson(data));
  if (saveToCloud) contracts::Get<contracts::CloudSave>().SaveAllDataToCloud();
}

std::optional<AnnouncementInfo> AnnouncementManager::GetAvaiableAnnouncementData() {
  if (!IsUnlocked()) return std::nullopt;
  // A copy: the record may be replaced while the progress is saved.
  const std::vector<AnnouncementInfo> list = AnnouncementFirebaseData().announcementInfo;
  announcements::AnnouncementProgressData progress = AnnouncementProgressData();
  for (size_t i = 0; i < list.size(); ++i) {
    const int index = static_cast<int>(i);
    // A new announcement is recorded before the show test, because CanShowAnnouncement refuses one
    // that has no entry in the progress.
    if (progress.IsNewAnnouncement(index, list[i])) {
      progress.AddAnnouncement(index, list[i]);
      set_AnnouncementProgressData(progress);
    }
    // Read back from the saved key, so the test below works on what was stored and not on the
    // local edit.
    progress = AnnouncementProgressData();
    // List order is priority. If entry 0 may not be shown and entry 1 may, entry 1 is returned and
    // entry 2 is neither tested nor recorded until a later call gets that far.
    if (CanShowAnnouncement(progress, list[i])) return list[i];
  }
  return std::nullopt;
}

bool AnnouncementManager::CanShowAnnouncement(const announcements::AnnouncementProgressData& progress,
                                              const AnnouncementInfo& info) const {
  std::shared_ptr<AnnouncementBundleHandler> bundles = AnnouncementBundleHandler::Resolve();
  if (!bundles || !bundles->IsBundleLoaded()) return false;
  // The saved bundle version must equal the current record's, so a newer announcement list is not
  // shown with the assets of another bundle.
  if (bundles->LocalBundleVersion() != AnnouncementFirebaseData().bundleVersion) return false;
  const AnnouncementClock& clock = Clock();
  // Both are tested before the time is read: the live and show checks below depend on server time,
  // so without it the answer is no.
  if (!clock.online() || !clock.serverTimeFetched()) return false;
  const engine::DateTime now = clock.serverNow();
  if (!announcements::AnnouncementProgressData::IsAnnouncementLive(info, now)) return false;
  const AnnouncementData* entry = progress.GetAnnouncementData(info);
  if (!entry) return false;
  return announcements::AnnouncementProgressData::CanShowPopup(entry, info, now);
}

void AnnouncementManager::SetAnnouncementAsShown(const AnnouncementInfo& info) {
  announcements::AnnouncementProgressData progress = AnnouncementProgressData();
  const AnnouncementClock& clock = Clock();
  // The showing is stamped under the same two conditions as the show test. If either fails, the
  // progress is saved back without the stamp.
  if (clock.online() && clock.serverTimeFetched()) progress.SetAnnouncementShown(info, clock.serverNow());
  set_AnnouncementProgressData(progress);
}

void AnnouncementManager::CheckAndEnableAnnouncementPopup() {
  // Only whether there is an announcement matters here; which one is dropped. The call also
  // records new announcements in the saved progress as it searches.
  if (!IsUnlocked() || !GetAvaiableAnnouncementData()) return;
  // Set before the queue is told to read its details, so the flag is already in place when it
  // does.
  PopUpManager::set_IsAnnouncementPopupEnabledForUser(true);
  if (PopUpManager* queue = PopUpManager::Instance()) queue->ReadDetailsForcefully();
}

std::shared_ptr<AnnouncementManager> AnnouncementManager::Resolve() {
  return std::dynamic_pointer_cast<AnnouncementManager>(::DependencyResolver::Resolve<::AnnouncementManager>());
}

// --- AnnouncementBundleHandler ---------------------------------------------------------------------

// The saved version against the version of the kept record (the one the
// downloader's address names).
class AnnouncementBundleHandler::Versions : public bundles::OwnerVersionRecord<AnnouncementBundleHandler> {
 public:
  using OwnerVersionRecord::OwnerVersionRecord;
};

// Works in the background: no pop-ups while fetching. Offline and failed
// fetches are left for the next entry to the city map.
class AnnouncementBundleHandler::Unit : public bundles::HandOverBundleUnit {};

namespace {

announcements::AnnouncementFirebaseData CurrentAnnouncementRecord() {
  // Returns a copy, so the caller's record does not change when the handler parses a new one.
  std::shared_ptr<AnnouncementFirebaseDataHandler> handler = AnnouncementFirebaseDataHandler::Resolve();
  return handler ? handler->announcementFirebaseData() : announcements::AnnouncementFirebaseData{};
}

}  // namespace

// LoadEventBundle takes the bundle's address and wanted version from this copy, while
// IsVersionMismatch asks for the handler's current record, so a remote record that arrives later
// shows up as a mismatch.
AnnouncementBundleHandler::AnnouncementBundleHandler() : announcementFirebaseData(CurrentAnnouncementRecord()) {}

AnnouncementBundleHandler::~AnnouncementBundleHandler() {
  // The callback captures a raw this, and the unit is shared and may outlive the handler; clearing
  // it prevents a call into a destroyed object.
  if (unit_) unit_->onDone = nullptr;
}

std::string AnnouncementBundleHandler::LocalBundleVersion() const {
  return kAnnouncementKeys["AnnouncementAssetBundleVersion"].GetString(kDefaultVersion);
}

void AnnouncementBundleHandler::set_LocalBundleVersion(std::string_view version) {
  kAnnouncementKeys["AnnouncementAssetBundleVersion"].SetString(version);
}

std::string AnnouncementBundleHandler::LocalBundlePath() const {
  return content_bundles::PersistentFile(AnnouncementPopupConstants::AB_FILE_NAME);
}

void AnnouncementBundleHandler::LoadEventBundle() {
  const std::string path = LocalBundlePath();
  std::string folder = AnnouncementPopupConstants::AB_FOLDER_NAME;
  folder.pop_back();  // without its trailing "/"
  folder = content_bundles::PersistentFile(folder);
  // The folder is put in place before the unit runs; an empty path is left alone.
  if (!folder.empty() && !engine::Directory::Exists(folder)) engine::Directory::CreateDirectory(folder);

  // The unit, its download handler and its state list are each made only when missing, so a later
  // call runs the same unit again instead of starting a second one beside it.
  if (!unit_) {
    unit_ = std::make_shared<Unit>();
    unit_->onDone = [this](engine::AssetBundlePtr bundle) { OnDone(std::move(bundle)); };
    unit_->downloadInBg = true;
  }
  if (!unit_->bundleDownloadHandler) {
    const std::string url =
        ::Corvane::Tarvello::AWS::AnnouncementBundleURL().GetURL(announcementFirebaseData.bundleVersion);
    unit_->bundleDownloadHandler =
        std::make_shared<bundles::AssetBundleDownloadHandler>(url, path, AnnouncementPopupConstants::AB_FILE_NAME);
  }
  if (unit_->bundleStates.empty())
    unit_->BuildBundleStates(unit_->bundleDownloadHandler->bundleUrl, path, std::make_shared<Versions>(this, [this] {
                               // Passed as a function, so the version is read from the kept record
                               // when asked for, not fixed when the states are built.
                               return announcementFirebaseData.bundleVersion;
                             }));

  // Remembered to tell a bundle opened during this call from one the unit held before; only the
  // former is handed to OnDone below.
  const engine::AssetBundlePtr before = unit_->bundleData;
  unit_->ExecuteBundleStates();
  // The file-exists state opens the file in place; a fetch hands its bundle
  // over when it completes.
  if (unit_->bundleData && unit_->bundleData != before) OnDone(unit_->bundleData);
}

bool AnnouncementBundleHandler::IsVersionMismatch() const {
  // Until LoadEventBundle has built the states there is no bundle work to be out of date, so the
  // answer is no.
  if (!unit_ || unit_->bundleStates.empty()) return false;
  return LocalBundleVersion() != CurrentAnnouncementRecord().bundleVersion;
}

bool AnnouncementBundleHandler::IsBundleLoaded() const { return unit_ && unit_->IsBundleLoaded(); }

void AnnouncementBundleHandler::OnDone(engine::AssetBundlePtr bundle) {
  // A null bundle means the fetch failed. Nothing held is changed.
  if (!bundle) {
    engine::Log::Warning(std::string(kAnnouncementTag) + "The announcement bundle did not come; no popup in this run");
    return;
  }
  // The same bundle can come both through the unit's callback and through LoadEventBundle's direct
  // call. The second arrival is ignored, so the assets are not loaded and the pop-up is not queued
  // twice.
  if (bundle == published_) return;
  published_ = bundle;
  // The unit is given the bundle as well, since IsBundleLoaded asks the unit and not published_.
  if (unit_) unit_->bundleData = bundle;
  // A load still running for an earlier bundle is stopped, so two routines do not fill the same
  // maps at once.
  if (loading_.IsRunning()) CoroutineScheduler::Stop(loading_);
  // The routine gets only a weak pointer, so a load in progress does not keep the handler alive.
  loading_ = CoroutineScheduler::Schedule(LoadAssets(weak_from_this(), std::move(bundle)));
}

engine::Routine AnnouncementBundleHandler::LoadAssets(std::weak_ptr<AnnouncementBundleHandler> self,
                                                      engine::AssetBundlePtr bundle) {
  // Kept in the coroutine's frame, so it survives the wait while the nested routine sets it.
  bool finished = false;
  // The takers are named first: the build refuses a lambda kept in a
  // coroutine's frame (it has no linkage).
  const std::function<bool(const std::vector<engine::BundleAsset>&)> takePictures =
      [self](const std::vector<engine::BundleAsset>& images) {
        std::shared_ptr<AnnouncementBundleHandler> handler = self.lock();
        // False tells the loader that nobody is left to take the assets.
        if (!handler) return false;
        // Stored by name: an asset from a later bundle replaces its namesake, and names the later
        // bundle lacks stay in the map.
        for (const engine::BundleAsset& asset : images) handler->loadedImage_[asset.name] = asset.sprite;
        return true;
      };
  const std::function<bool(const std::vector<engine::BundleAsset>&)> takeTemplates =
      [self](const std::vector<engine::BundleAsset>& templates) {
        std::shared_ptr<AnnouncementBundleHandler> handler = self.lock();
        if (!handler) return false;
        for (const engine::BundleAsset& asset : templates) handler->loadedObjects_[asset.name] = asset.prefab;
        engine::Log::Info(std::string(kAnnouncementTag) + "Bundle loaded with " +
                          std::to_string(handler->loadedImage_.size()) + " images and " +
                          std::to_string(handler->loadedObjects_.size()) + " templates");
        return true;
      };
  co_yield content::bundles::LoadPicturesAndTemplates(std::move(bundle), takePictures, takeTemplates, finished);
  // An unfinished load ends here, so no pop-up is built or queued from partial assets.
  if (!finished) co_return;
  co_yield nullptr;
  // Locked only after the last wait, as the handler may go away during any of them. From here to
  // the end nothing yields, so it stays alive through the calls below.
  std::shared_ptr<AnnouncementBundleHandler> handler = self.lock();
  if (!handler) co_return;
  // The order matters: the pop-up is built, then queued, and only then does the manager set the
  // flag and have the queue read its details. onPopupOffered fires at the end even when the
  // manager found nothing to show.
  AnnouncementUiManager::Instance()->LoadAnnouncementPopup();
  if (PopUpManager* queue = PopUpManager::Instance()) queue->AddAnnouncementPopupToList();
  if (std::shared_ptr<AnnouncementManager> manager = AnnouncementManager::Resolve())
    manager->CheckAndEnableAnnouncementPopup();
  handler->onPopupOffered.Invoke();
}

engine::SpritePtr AnnouncementBundleHandler::GetSprite(std::string_view name) const {
  auto it = loadedImage_.find(std::string(name));
  // An unknown name gives null, as does any name asked for before the bundle's pictures are in.
  return it == loadedImage_.end() ? nullptr : it->second;
}

engine::GameObject* AnnouncementBundleHandler::GetPrefab(std::string_view name) const {
  auto it = loadedObjects_.find(std::string(name));
  // The pointer is borrowed: the map's entry keeps its own hold on the object, so callers must not
  // delete it.
  return it == loadedObjects_.end() ? nullptr : it->second.get();
}

std::shared_ptr<AnnouncementBundleHandler> AnnouncementBundleHandler::Resolve() {
  return std::dynamic_pointer_cast<AnnouncementBundleHandler>(
      ::DependencyResolver::Resolve<::AnnouncementBundleHandler>());
}

// Must run before the first lookup, since Resolve otherwise finds none of the three. The record's
// handler goes in first: the bundle handler's constructor looks it up and would copy a default
// record without it.
void RegisterAnnouncementHandlers() {
  ::DependencyResolver::Register<::AnnouncementFirebaseDataHandler, AnnouncementFirebaseDataHandler>();
  ::DependencyResolver::Register<::AnnouncementManager, AnnouncementManager>();
  ::DependencyResolver::Register<::AnnouncementBundleHandler, AnnouncementBundleHandler>();
}

}  // namespace notifications::announcements
