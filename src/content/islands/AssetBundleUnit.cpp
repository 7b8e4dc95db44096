/*
 * Decides what to do about a unit's bundle file and, when a fetch is asked for, downloads, checks
 * and writes the bundle and puts it into the unit. A unit walks its ordered states and runs the
 * first valid one, while its handler runs the fetch as a scheduled routine over several frames.
 * Handlers share a registry by address, so a second owner can wait on a running fetch and then
 * open the written file itself. The handler refers to its unit weakly and locks it again after
 * each wait, because the owner may drop the unit at any time.
 */
#include "content/islands/AssetBundleUnit.h"

#include <exception>
#include <map>

#include "content/bundles/BundleFetch.h"
#include "content/islands/BundleStates.h"
#include "core/timing/CoroutineScheduler.h"
#include "engine/core/Log.h"

namespace Corvane::Tarvello::NewMapExpansion::AssetBundles {

using content_bundles::IsOnline;

namespace {

// The running fetch of each address, so that a second owner of the same
// bundle file joins it instead of fetching it again. Never destroyed: units
// held by owners that live to the program's exit (the rolling offers' handler)
// stop their fetch, and look it up here, after the statics of this file are gone.
std::map<std::string, std::weak_ptr<AssetBundleDownloadHandler>>& Running() {
  static auto* running = new std::map<std::string, std::weak_ptr<AssetBundleDownloadHandler>>();
  return *running;
}

}  // namespace

// --- AssetBundleUnit ---------------------------------------------------------------------------

AssetBundleUnit::~AssetBundleUnit() {
  // The running routine holds a shared pointer to the handler, so letting go of the member alone
  // would not end the fetch.
  if (bundleDownloadHandler) bundleDownloadHandler->StopCoroutine();
}

// Runs at most one state per walk, the first valid one. A state may call this again from inside
// its own execution: the outer walk raises the counter to 1, the nested one to 2, and a third call
// returns at once, which bounds the repetition.
void AssetBundleUnit::ExecuteBundleStates() {
  // Once more at most: a damaged file is deleted and the walk repeated.
  if (executing_ > 1) return;
  ++executing_;
  for (const auto& state : bundleStates) {
    if (state && state->IsStateValid()) {
      try {
        state->ExecuteState(*this);
      } catch (...) {
        // The counter must come down on a throw too, or later walks would be refused as if still
        // nested.
        --executing_;
        throw;
      }
      break;
    }
  }
  --executing_;
}

void AssetBundleUnit::BuildBundleStates(const std::string& bundleUrl, const std::string& localBundlePath,
                                        std::shared_ptr<IBundleVersionRecord> versions) {
  // Order matters, since the walk stops at the first valid state: the missing file is asked about
  // first, then the version, then the file as it stands.
  bundleStates.clear();
  bundleStates.push_back(std::make_shared<State::BundleNoFileExistState>(bundleUrl, localBundlePath, versions));
  bundleStates.push_back(std::make_shared<State::BundleFileVersionMismatchState>(bundleUrl, localBundlePath, versions));
  bundleStates.push_back(std::make_shared<State::BundleFileExistState>(bundleUrl, localBundlePath));
}

// --- HandOverBundleUnit ------------------------------------------------------------------------

engine::AssetBundlePtr HandOverBundleUnit::RunAt(
    const std::string& url, const std::string& path, const std::string& fileName,
    const std::function<std::shared_ptr<IBundleVersionRecord>()>& versions) {
  if (!bundleDownloadHandler) {
    bundleDownloadHandler = std::make_shared<AssetBundleDownloadHandler>(url, path, fileName);
  } else {
    bundleDownloadHandler->bundleUrl = url;
    bundleDownloadHandler->localBundlePath = path;
  }
  // The version record is asked for on the first run alone; later runs reuse the built states.
  if (bundleStates.empty()) BuildBundleStates(url, path, versions());
  // The states keep the address they were built with; a new version names another.
  for (const auto& state : bundleStates) state->bundleUrl = url;

  const engine::AssetBundlePtr before = bundleData;
  ExecuteBundleStates();
  // Tells a newly placed bundle from one already held. If the unit had A and the walk put in B, B
  // is returned; if A is still there, the result is null although the unit has a bundle.
  return bundleData && bundleData != before ? bundleData : nullptr;
}

// --- AssetBundleDownloadHandler -----------------------------------------------------------------

AssetBundleDownloadHandler::AssetBundleDownloadHandler(std::string bundleUrl, std::string localBundlePath,
                                                       std::string bundleName)
    : bundleUrl(std::move(bundleUrl)), localBundlePath(std::move(localBundlePath)), bundleName(std::move(bundleName)) {}

AssetBundleDownloadHandler::~AssetBundleDownloadHandler() {
  if (request_) request_->Abort();
}

void AssetBundleDownloadHandler::FetchAssetBundle(const std::shared_ptr<AssetBundleUnit>& assetBundleUnit,
                                                  FetchDone OnDone) {
  if (!assetBundleUnit) {
    if (OnDone) OnDone(false);
    return;
  }
  assetBundlesUnit = assetBundleUnit;
  if (!IsOnline()) {
    if (IsFetching()) {
      // The running fetch ends with its own result; this caller hears it.
      if (OnDone) waiting_.push_back(std::move(OnDone));
    } else {
      engine::Log::Warning("The content bundle " + bundleName + " is not fetched: the device is offline");
      if (OnDone) OnDone(false);
      assetBundleUnit->OnFetchFailed();
    }
    assetBundleUnit->OnFetchWithoutInternet();
    assetBundleUnit->ShowNoInternetPopup();
    return;
  }
  assetBundleUnit->ShowDownloadProgress();
  // A successful join has taken OnDone over; after a refusal it is still intact and is queued
  // below.
  if (!IsFetching() && JoinAnotherOwner(assetBundleUnit, OnDone)) return;
  if (OnDone) waiting_.push_back(std::move(OnDone));
  if (IsFetching()) return;
  coroutine = CoroutineScheduler::Schedule(GetAssetBundle(shared_from_this()));
  // The entry is weak, so the registry does not keep a finished handler alive.
  Running()[bundleUrl] = weak_from_this();
}

bool AssetBundleDownloadHandler::JoinAnotherOwner(const std::shared_ptr<AssetBundleUnit>& assetBundleUnit,
                                                  FetchDone& OnDone) {
  auto it = Running().find(bundleUrl);
  if (it == Running().end()) return false;
  std::shared_ptr<AssetBundleDownloadHandler> other = it->second.lock();
  // The paths must match as well as the address, because the joining unit opens the file at its
  // own path once the other fetch has written it.
  if (!other || other.get() == this || !other->IsFetching() || other->localBundlePath != localBundlePath) return false;
  bundleStatus = BundleStatus::InProgress;
  std::weak_ptr<AssetBundleUnit> joined = assetBundleUnit;
  std::weak_ptr<AssetBundleDownloadHandler> self = weak_from_this();
  // Unit and handler are captured weakly, so waiting on another owner's fetch does not prolong
  // their lives; if either is gone, the callback does nothing.
  other->waiting_.push_back([joined, self, done = std::move(OnDone)](bool fetched) {
    std::shared_ptr<AssetBundleUnit> unit = joined.lock();
    std::shared_ptr<AssetBundleDownloadHandler> handler = self.lock();
    if (!unit || !handler) return;
    if (fetched) {
      // The other owner's fetch wrote the file both share; this unit opens its own copy.
      engine::BundleLoadResult opened = engine::AssetBundle::OpenFile(handler->localBundlePath);
      if (opened) {
        // The old bundle is unloaded after the new one has opened, so a failed open leaves the
        // unit with what it had. The comparison keeps a bundle that is being set again from being
        // unloaded.
        if (unit->bundleData && unit->bundleData != opened.bundle) unit->bundleData->Unload(false);
        unit->bundleData = opened.bundle;
        unit->failedFetches = 0;
        handler->bundleStatus = BundleStatus::Completed;
        if (done) done(true);
        unit->DisableDownloadProgress();
        return;
      }
      engine::Log::Warning("The content bundle " + handler->bundleName +
                           " fetched for another owner does not open: " + opened.message);
    }
    handler->bundleStatus = BundleStatus::Failed;
    if (done) done(false);
    ++unit->failedFetches;
    unit->OnFetchFailed();
    unit->bundleFailedEvent.Invoke();
  });
  return true;
}

void AssetBundleDownloadHandler::Answer(bool fetched) {
  auto it = Running().find(bundleUrl);
  // The address may by now be registered to another handler, whose entry must stay.
  if (it != Running().end() && it->second.lock().get() == this) Running().erase(it);
  // The list is moved out before the calls, because a callback may ask for a new fetch and add to
  // waiting_ during the loop.
  std::vector<FetchDone> callers = std::move(waiting_);
  waiting_.clear();
  for (FetchDone& done : callers) done(fetched);
}

void AssetBundleDownloadHandler::StopCoroutine() {
  if (request_) {
    request_->Abort();
    request_ = nullptr;
  }
  if (coroutine.IsRunning()) {
    // The scheduler's object may already be gone at shutdown; then so is the routine.
    if (engine::Engine::TryCurrent()) CoroutineScheduler::Stop(coroutine);
    // A status already at Completed or Failed is kept.
    if (bundleStatus == BundleStatus::InProgress) bundleStatus = BundleStatus::None;
  }
  coroutine = {};
  // A stopped fetch tells no one; its callers ask again with the next load.
  waiting_.clear();
  auto it = Running().find(bundleUrl);
  if (it != Running().end() && (it->second.expired() || it->second.lock().get() == this)) Running().erase(it);
}

void AssetBundleDownloadHandler::Fail(AssetBundleUnit* unit, const std::string& error) {
  bundleStatus = BundleStatus::Failed;
  coroutine = {};  // finished: a retry started from the failure may fetch again
  engine::Log::Error("The content bundle " + bundleName + " could not be fetched: " + error);
  content_bundles::ReportBundleStatus(bundleName, false, error);
  Answer(false);
  if (unit) {
    // Counted before the hook and the event, so both see the new number: after two failures in a
    // row, the third reports 3. A success sets it back to 0.
    ++unit->failedFetches;
    unit->OnFetchFailed();
    unit->bundleFailedEvent.Invoke();
  }
}

// The self parameter keeps the handler alive while the routine is suspended. An empty error means
// that all steps so far went well; the first failure fills it, the later steps are skipped, and
// one exit reports it.
engine::Routine AssetBundleDownloadHandler::GetAssetBundle(std::shared_ptr<AssetBundleDownloadHandler> self) {
  using namespace content_bundles;
  // The bundle in memory stays until the fetched one replaces it.
  if (!self->assetBundlesUnit.lock()) co_return;
  self->bundleStatus = BundleStatus::InProgress;

  std::string error;
  std::string why;
  if (self->localBundlePath.empty()) {
    error = "The bundle file is refused";
  } else if (!IsAllowedBundleAddress(self->bundleUrl, &why)) {
    error = "The bundle address \"" + self->bundleUrl + "\" is refused: " + why;
  } else {
    self->request_ = engine::WebRequest::Get(self->bundleUrl);
    self->request_->set_bounds(engine::WebRequest::kContentBundle);
    try {
      self->request_->SendWebRequest();
    } catch (const std::exception& e) {
      error = e.what();
      self->request_ = nullptr;
    }
  }
  std::shared_ptr<engine::WebRequest> request = self->request_;
  if (request) {
    while (!request->isDone()) {
      {
        // Locked for this block alone, so that the routine does not hold the unit across the yield
        // and its owner can release it between frames.
        auto unit = self->assetBundlesUnit.lock();
        if (!unit) co_return;
        unit->progress.Invoke(request->downloadProgress());
        unit->OnFetchFrame(IsOnline());
      }
      co_yield nullptr;
    }
    co_yield engine::WaitForEndOfFrame{};
    self->request_ = nullptr;
  }

  FetchedBundle fetched;
  if (error.empty()) {
    fetched = CheckFetchedBundle(*request);
    error = fetched.error;
  }
  if (error.empty()) {
    // The file is written before anyone is answered, since joined owners open it as soon as they
    // hear of success. The bytes are moved out, while the checked bundle stays in fetched for the
    // unit.
    engine::Task<bool> write = WriteBundleFile(self->localBundlePath, std::move(fetched.bytes));
    while (!write.IsCompleted()) co_yield nullptr;
    bool written = false;
    try {
      // A write that throws is logged and leaves written false, so it ends as an ordinary failed
      // fetch.
      written = write.Result();
    } catch (const std::exception& e) {
      engine::Log::Warning(e.what());
    }
    if (!written) error = "The bundle could not be written to " + self->localBundlePath;
  }

  auto unit = self->assetBundlesUnit.lock();
  if (!error.empty()) {
    if (unit && !IsOnline()) unit->OnFetchFrame(false);
    self->Fail(unit.get(), error);
    co_return;
  }
  if (!unit) {
    self->coroutine = {};
    self->waiting_.clear();
    co_return;
  }
  if (unit->bundleData && unit->bundleData != fetched.bundle) unit->bundleData->Unload(false);
  unit->bundleData = fetched.bundle;
  unit->failedFetches = 0;
  self->bundleStatus = BundleStatus::Completed;
  // Bundle, status and routine handle are settled before the callers are answered, so a callback
  // finds the new bundle in place and may start another fetch.
  self->coroutine = {};
  self->Answer(true);
  unit->DisableDownloadProgress();
  ReportBundleStatus(self->bundleName, true, "");
}

}  // namespace Corvane::Tarvello::NewMapExpansion::AssetBundles
