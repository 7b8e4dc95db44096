/*
 * Serves content bundles by name from memory when it can, and otherwise through two chained
 * downloads: a JSON manifest, then the bundle whose hash and name that manifest gives.
 * FindAssetsByName tries loadedCollection and downloadedCollection before it starts the chain, and
 * OnManifest and OnBundle fill the collections as results arrive. Both downloads run through
 * Track, which lets requests for the same address share one operation, and both end in Finish,
 * which hands each waiter the same Outcome. Failures and cancellations travel the same path as
 * successes, so a waiter's request is answered in OnManifest or OnBundle. Plain text downloads
 * stand apart: they are not tracked and touch no handler state.
 */
#include "content/assets/AssetBundleHandler.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <optional>
#include <stdexcept>

#include "core/savedkeys/SavedKeys.h"
#include "engine/bundle/Hash128.h"
#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "engine/text/TimeSpan.h"

namespace Vessik::Engine::AssetHandler {

namespace GH = AsyncDownloader::GitHub;

namespace {

// A device-only key of the saved state's list (state/global's GlobalDeviceOnly.def).
constexpr SavedKey ManifestHashesKey() { return SavedKey(AssetBundleHandler::HASH_KEY, SavedKeyScope::DeviceOnly); }

// Empty text counts as blank too, since find_first_not_of then returns npos.
bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos; }

std::string Lower(std::string_view text) {
  std::string out(text);
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // plain char can hold for non-ASCII bytes.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// Runs a callback that may be empty and logs whatever it throws. Finish and the progress
// continuation call waiters in a loop, so an exception escaping from one would keep the rest from
// being told.
template <class F, class... A>
void Call(const F& f, A&&... args) {
  if (!f) return;
  try {
    f(std::forward<A>(args)...);
  } catch (const std::exception& e) {
    engine::Log::Exception(e);
  } catch (...) {
    engine::Log::Exception(std::current_exception());
  }
}

std::string LastSegment(std::string_view name) {
  // "ui/icons/Star" gives "Star", a name without "/" comes back whole, and a name ending in "/"
  // gives "".
  const size_t slash = name.rfind('/');
  return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

// The asset named `name` (the full entry name, else the first entry whose
// last segment is the name) of a kind that answers `kind`.
std::optional<engine::BundleAsset> TakeAsset(engine::AssetBundle& bundle, std::string_view name, AssetKind kind) {
  // Two passes, so that a full-name match wins even when it is listed later: asked for "Star",
  // entries "ui/Star" and "Star" yield the second. The kind is part of both tests, so an entry
  // with the right name but the wrong kind does not stop the search. Names compare
  // case-sensitively.
  const engine::BundleEntryInfo* match = nullptr;
  for (const engine::BundleEntryInfo& entry : bundle.entries())
    if (entry.name == name && KindMatches(kind, entry.kind)) {
      match = &entry;
      break;
    }
  if (!match)
    for (const engine::BundleEntryInfo& entry : bundle.entries())
      if (LastSegment(entry.name) == name && KindMatches(kind, entry.kind)) {
        match = &entry;
        break;
      }
  if (!match) return std::nullopt;
  engine::BundleAsset asset;
  asset.name = LastSegment(match->name);
  asset.path = match->name;
  asset.kind = match->kind;
  // Switches on the entry's own kind rather than the requested one, because a request for Any does
  // not say which loader to use. A loader that returns null makes the whole lookup fail, so a
  // returned asset has the handle for its kind set.
  switch (match->kind) {
    case engine::BundleEntryKind::Sprite:
      asset.sprite = bundle.LoadSprite(match->name);
      if (!asset.sprite) return std::nullopt;
      break;
    case engine::BundleEntryKind::Text:
    case engine::BundleEntryKind::Data:
      asset.text = bundle.LoadTextAsset(match->name);
      if (!asset.text) return std::nullopt;
      break;
    case engine::BundleEntryKind::Template:
      asset.prefab = bundle.LoadTemplate(match->name);
      if (!asset.prefab) return std::nullopt;
      break;
  }
  return asset;
}

// The null asset is what makes ToRaw hand a typed completion a null response.
void Fail(const RawAssetComplete& onComplete, const std::string& error) { Call(onComplete, false, nullptr, error); }

}  // namespace

// A Text request accepts both Text and Data entries, which TakeAsset loads through the same
// LoadTextAsset call. The final return covers a value outside the enumeration.
bool KindMatches(AssetKind kind, engine::BundleEntryKind entryKind) {
  switch (kind) {
    case AssetKind::Any:
      return true;
    case AssetKind::Sprite:
      return entryKind == engine::BundleEntryKind::Sprite;
    case AssetKind::Text:
      return entryKind == engine::BundleEntryKind::Text || entryKind == engine::BundleEntryKind::Data;
    case AssetKind::Template:
      return entryKind == engine::BundleEntryKind::Template;
  }
  return false;
}

AssetBundleHandler::AssetBundleHandler() { LoadHashes(); }

// alive_ is still held while this body runs, so the waiters pass their expiry check and deliver
// the cancellation. It is released with the members afterwards, and a continuation that fires
// later returns before it uses the handler.
AssetBundleHandler::~AssetBundleHandler() {
  // Whoever waits hears that the download ended; nothing reaches the handler
  // after this.
  CancelAllOnGoingDownload();
}

std::string AssetBundleHandler::Join(std::string_view first, std::string_view second) {
  std::string out(first);
  // Only the end of the first part is looked at: "a" and "a/" joined with "b" both give "a/b", and
  // an empty first part gives "/b".
  if (out.empty() || out.back() != '/') out += '/';
  out += second;
  return out;
}

bool AssetBundleHandler::IsPlainName(std::string_view name) {
  // ".." is refused anywhere in the name, so "a..b" fails as well as "../a".
  if (IsBlank(name) || name == "." || name.find("..") != std::string_view::npos) return false;
  // The explicit length 3 keeps the NUL in the search set; built from the bare literal, the view
  // would end before it and a name with an embedded NUL would pass.
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// ---------------------------------------------------------------- lookups

void AssetBundleHandler::FindAssetsByGuid(AssetKind, const std::string&, DownloadProgressDelegate,
                                          RawAssetComplete onComplete) {
  // Reports through the completion because this request has one; the two GUID methods below have
  // none and throw instead.
  Fail(onComplete, "Asset bundle Does not work with GUID");
}

bool AssetBundleHandler::IsAssetDownloadedByGuid(const std::string&) {
  throw std::logic_error("Asset Bundle Identification Can;t work with GUID");
}

void AssetBundleHandler::FindItemByGuid(const std::string&) {
  throw std::logic_error("Asset Bundle Identification Can;t work with GUID");
}

bool AssetBundleHandler::IsAssetDownloadedByName(const std::string& name) {
  // The keys are the addresses OnBundle stores, that is, the url joined with the bundle name.
  return downloadedCollection.count(name) > 0;
}

void AssetBundleHandler::FindAssetsByName(AssetKind kind, const std::string& url, const std::string& localPath,
                                          const std::string& bundleName, DownloadProgressDelegate onDownloadProgress,
                                          RawAssetComplete onComplete) {
  // Sent before any check, so a request that is refused or answered from memory also reports 0
  // first.
  Call(onDownloadProgress, 0.0f);
  if (!IsPlainName(bundleName)) {
    engine::Log::Error("Asset retrieve fail for URL:" + url + " Asset: " + bundleName + ". ERROR:not a bundle name");
    Fail(onComplete, "Not a bundle name: \"" + bundleName + "\"");
    return;
  }
  // OnBundle stores under the manifest's assetName. When that differs from the requested name,
  // both lookups below miss, and the request goes on to the manifest kept in manifestCollection.
  const std::string key = Join(url, bundleName);
  if (auto loaded = loadedCollection.find(key);
      loaded != loadedCollection.end() && KindMatches(kind, loaded->second.kind)) {
    // A copy, because the completion may start another request that overwrites this map entry
    // while the pointer is still in use.
    const engine::BundleAsset asset = loaded->second;
    Call(onComplete, true, &asset, std::string());
    return;
  }
  if (auto bundle = downloadedCollection.find(key); bundle != downloadedCollection.end() && bundle->second) {
    // Reached also when the loaded asset has the wrong kind: after a Sprite request, a Text
    // request for the same name takes its asset from the bundle in memory and replaces the
    // loadedCollection entry. If the bundle has no match, the request continues to the manifest
    // step.
    if (std::optional<engine::BundleAsset> asset = TakeAsset(*bundle->second, bundleName, kind)) {
      loadedCollection[key] = *asset;
      Call(onComplete, true, &*asset, std::string());
      return;
    }
  }
  // The false means the manifest is not asked from the disk copy, so a first request in a run goes
  // by the published hash and not by an older one.
  GetAssetBundleManifest(kind, url, localPath, bundleName, std::move(onDownloadProgress), std::move(onComplete), false);
}

// ---------------------------------------------------------------- manifest step

void AssetBundleHandler::GetAssetBundleManifest(AssetKind kind, const std::string& url, const std::string& localPath,
                                                const std::string& bundleName,
                                                DownloadProgressDelegate onDownloadProgress,
                                                RawAssetComplete onComplete, bool loadFromCache) {
  const std::string manifestFile = Lower(bundleName) + ".json";
  const std::string manifestAddress = Join(url, manifestFile);
  if (auto kept = manifestCollection.find(manifestAddress); kept != manifestCollection.end()) {
    // OnManifest stores a manifest only after checking its hash and name, so neither is checked
    // again here. With the manifest step skipped, progress goes from 0 straight into the upper
    // half.
    const CustomManifest manifest = kept->second;
    GetAssetBundle(kind, url, manifest.hash, localPath, manifest.assetName, std::move(onDownloadProgress),
                   std::move(onComplete));
    return;
  }

  const std::string copyPath = Join(localPath, manifestFile);
  OnGoingOperation::Waiter waiter;
  // Maps the manifest's 0 to 1 onto 0 to 0.5: a p of 0.5 is reported as 0.25. GetAssetBundle maps
  // the same p to 0.75.
  waiter.progress = [onDownloadProgress](float p) { Call(onDownloadProgress, p * 0.5f); };
  // Finish calls waiters from a local list, so the completion of one waiter may destroy the
  // handler before the next one runs. The weak pointer lets that next one notice and return before
  // it touches `this`.
  std::weak_ptr<bool> alive = alive_;
  waiter.done = [this, alive, kind, url, localPath, bundleName, manifestAddress, onDownloadProgress,
                 onComplete](const Outcome& outcome) {
    if (alive.expired()) return;
    OnManifest(kind, url, localPath, bundleName, manifestAddress, outcome, onDownloadProgress, onComplete);
  };
  Track(
      Join(localPath, bundleName), manifestAddress,
      [&](bool& fromCache) {
        // Capturing by reference is sound here because Track calls this function before it returns
        // and does not store it. When the request joins a running download, it is not called at
        // all.
        auto op = GH::DownloadTextAsync::Get(manifestAddress);
        op->CacheToDisk(copyPath)->RetryIfFails(kRetries)->SetTimeOut(engine::TimeSpan::FromSeconds(kTimeOutSeconds));
        if (loadFromCache) op->LoadFromDiskIfExists(fromCache);
        return std::static_pointer_cast<GH::IAsyncOperation>(op);
      },
      std::move(waiter));
}

// Runs once for each waiter. When two requests shared a manifest download, both parse the text and
// both go on to GetAssetBundle, where the second joins the bundle download started by the first if
// that is still running.
void AssetBundleHandler::OnManifest(AssetKind kind, const std::string& url, const std::string& localPath,
                                    const std::string& bundleName, const std::string& manifestAddress,
                                    const Outcome& outcome, const DownloadProgressDelegate& onDownloadProgress,
                                    const RawAssetComplete& onComplete) {
  if (outcome.kind == Outcome::Kind::Cancelled) {
    Fail(onComplete, std::string(kCancelledError));
    return;
  }
  if (outcome.kind == Outcome::Kind::Failure) {
    engine::Log::Error("Manifest download download fail. ERROR: " + outcome.error);
    Fail(onComplete, outcome.error);
    return;
  }
  CustomManifest manifest;
  try {
    if (outcome.fromCache) engine::Log::Info("Retrieved from Cache, URL: " + manifestAddress);
    // The pointer form of any_cast yields null for another type instead of throwing, so an
    // unexpected result ends in the same error as text that does not parse.
    const std::string* text = std::any_cast<std::string>(&outcome.result);
    std::optional<CustomManifest> parsed = text ? engine::FromJson<CustomManifest>(*text) : std::nullopt;
    if (!parsed) throw std::runtime_error("the manifest is not a manifest");
    // TryParse comes first, so Parse and isValid only see text that has the form of a hash.
    if (!engine::Hash128::TryParse(parsed->hash) || !engine::Hash128::Parse(parsed->hash).isValid())
      throw std::runtime_error("the manifest names no valid hash");
    if (!IsPlainName(parsed->assetName)) throw std::runtime_error("the manifest's assetName is not a bundle name");
    // Nothing is stored before all checks have passed; a rejected manifest leaves the collections
    // as they were, and the next request fetches it again.
    manifest = std::move(*parsed);
    manifestCollection[manifestAddress] = manifest;
    manifestHashes[url] = manifest.hash;
    SaveHashes();
  } catch (const std::exception& e) {
    engine::Log::Error("Manifest retrieve for URL:" + url + " Asset: " + bundleName + ". ERROR:" + e.what());
    Fail(onComplete, e.what());
    return;
  }
  // Placed after the try block so that the catch above answers only for reading and storing the
  // manifest.
  GetAssetBundle(kind, url, manifest.hash, localPath, manifest.assetName, onDownloadProgress, onComplete);
}

// ---------------------------------------------------------------- bundle step

void AssetBundleHandler::GetAssetBundle(AssetKind kind, const std::string& url, const std::string& abHash,
                                        const std::string& localPath, const std::string& bundleName,
                                        DownloadProgressDelegate onDownloadProgress, RawAssetComplete onComplete) {
  const std::string address = Join(url, bundleName);
  OnGoingOperation::Waiter waiter;
  waiter.progress = [onDownloadProgress](float p) { Call(onDownloadProgress, 0.5f + p * 0.5f); };
  std::weak_ptr<bool> alive = alive_;
  // The kind travels with the waiter and not with the download: a Sprite and a Text request can
  // share one bundle download, and each takes its own asset from it.
  waiter.done = [this, alive, kind, url, bundleName, onComplete](const Outcome& outcome) {
    if (alive.expired()) return;
    OnBundle(kind, url, bundleName, outcome, onComplete);
  };
  // The id uses the manifest's assetName. When that equals the requested name, the manifest and
  // bundle downloads have the same id, and CancelDownloadByUrl reaches whichever is running.
  Track(
      Join(localPath, bundleName), address,
      [&](bool& fromCache) {
        auto op = GH::DownloadAssetBundleAsync::Get(address, abHash);
        // The engine's bundle cache keeps the bundle under its address and
        // hash; the downloader makes no copy of its own.
        op->LoadFromDiskIfExists(fromCache);
        op->RetryIfFails(kRetries)->SetTimeOut(engine::TimeSpan::FromSeconds(kTimeOutSeconds));
        return std::static_pointer_cast<GH::IAsyncOperation>(op);
      },
      std::move(waiter));
}

void AssetBundleHandler::OnBundle(AssetKind kind, const std::string& url, const std::string& bundleName,
                                  const Outcome& outcome, const RawAssetComplete& onComplete) {
  const std::string address = Join(url, bundleName);
  if (outcome.kind == Outcome::Kind::Cancelled) {
    Fail(onComplete, std::string(kCancelledError));
    return;
  }
  if (outcome.kind == Outcome::Kind::Failure) {
    engine::Log::Error("Asset Bundle download fail. ERROR: " + outcome.error);
    Fail(onComplete, outcome.error);
    return;
  }
  std::optional<engine::BundleAsset> asset;
  try {
    if (outcome.fromCache) engine::Log::Info("Retrieved from Cache, URL: " + address);
    const engine::AssetBundlePtr* bundle = std::any_cast<engine::AssetBundlePtr>(&outcome.result);
    // Three separate cases: the result is of another type, the delivered pointer is null, or the
    // bundle is there but not loaded.
    if (!bundle || !*bundle || !(*bundle)->isLoaded()) throw std::runtime_error("no bundle was delivered");
    // Recorded before the asset is looked up, so a bundle without a match for this kind still
    // serves later requests for another kind without a download.
    downloadedCollection[address] = *bundle;
    asset = TakeAsset(**bundle, bundleName, kind);
    if (!asset) throw std::runtime_error("the bundle holds no such asset");
    loadedCollection[address] = *asset;
  } catch (const std::exception& e) {
    engine::Log::Error("Asset retrieve fail for URL:" + url + " Asset: " + bundleName + ". ERROR:" + e.what());
    Fail(onComplete, e.what());
    return;
  }
  Call(onComplete, true, &*asset, std::string());
}

// ---------------------------------------------------------------- running downloads

void AssetBundleHandler::Track(
    const std::string& id, const std::string& address,
    const std::function<AsyncDownloader::GitHub::IAsyncOperation::Ptr(bool& fromCache)>& makeOperation,
    OnGoingOperation::Waiter waiter) {
  // The id alone is not enough to join, since a manifest and its bundle can share one; the address
  // tells them apart. A request that joins late gets progress from the next update on, not the
  // earlier values.
  if (auto running = onGoingOperation.find(id);
      running != onGoingOperation.end() && running->second->address == address && !running->second->finished) {
    running->second->waiters.push_back(std::move(waiter));
    return;
  }
  auto entry = std::make_shared<OnGoingOperation>();
  entry->id = id;
  entry->address = address;
  entry->waiters.push_back(std::move(waiter));
  // The operation gets a reference to the entry's own flag, which the success continuation reads
  // later. The entry must therefore outlive the operation's work, which the continuations ensure
  // by holding it.
  entry->operation = makeOperation(entry->fromCache);
  std::weak_ptr<bool> alive = alive_;
  // The operation's continuations keep the entry until it has finished;
  // Finish drops the operation, which ends that cycle.
  entry->operation->OnProgressUpdate([entry](float p) {
    // Iterates over a copy because a progress callback may start a request that joins this
    // download, and the push_back could move the vector's storage.
    const std::vector<OnGoingOperation::Waiter> waiters = entry->waiters;
    for (const auto& w : waiters) Call(w.progress, p);
  });
  entry->operation->Then([this, alive, entry](const std::any& result) {
    if (alive.expired()) return;
    Finish(entry, {Outcome::Kind::Success, result, {}, entry->fromCache});
  });
  entry->operation->Catch([this, alive, entry](const std::exception& e) {
    if (alive.expired()) return;
    Finish(entry, {Outcome::Kind::Failure, {}, e.what(), false});
  });
  entry->operation->ContinueWith(
      [this, alive, entry] {
        if (alive.expired()) return;
        Finish(entry, {Outcome::Kind::Cancelled, {}, std::string(kCancelledError), false});
      },
      AsyncDownloader::AsyncContinuationOptions::OnCancelled);
  // A later download under the same id takes its place; the earlier one still
  // reports to its own waiters.
  onGoingOperation[id] = entry;
  // Started last: the continuations must be attached and the entry registered, so that an
  // operation ending inside Create is reported and Finish can take it out of the map.
  entry->operation->Create();
}

// The single end of a tracked download. The finished flag makes the first outcome count and later
// ones do nothing, which matters because Cancel calls this even when the operation's own cancel
// continuation has already done so.
void AssetBundleHandler::Finish(const std::shared_ptr<OnGoingOperation>& entry, Outcome outcome) {
  if (entry->finished) return;
  entry->finished = true;
  if (!isCancellingAll) {
    auto it = onGoingOperation.find(entry->id);
    // The comparison protects a successor: if another download has taken over this id, the late
    // end of the older one must not remove it.
    if (it != onGoingOperation.end() && it->second == entry) onGoingOperation.erase(it);
  }
  // By now the entry is out of the map and marked finished, so a waiter may start a new download
  // under the same id. This is the normal course: the manifest's waiter calls Track for the
  // bundle. Moving the list out also keeps the loop independent of changes to the entry.
  std::vector<OnGoingOperation::Waiter> waiters = std::move(entry->waiters);
  entry->waiters.clear();
  // Keeps the operation alive until its delivery has returned.
  auto operation = std::move(entry->operation);
  for (const auto& w : waiters) Call(w.done, outcome);
}

void AssetBundleHandler::Cancel(const std::shared_ptr<OnGoingOperation>& entry) {
  if (entry->finished) return;
  // The local copy keeps the operation alive during Cancel, since its continuation may run Finish,
  // which moves the pointer out of the entry.
  if (auto operation = entry->operation) operation->Cancel();
  // A download that could not be stopped any more (it joined another one, or
  // its result was on its way) is still over for its waiters.
  Finish(entry, {Outcome::Kind::Cancelled, {}, std::string(kCancelledError), false});
}

void AssetBundleHandler::CancelAllOnGoingDownload() {
  isCancellingAll = true;
  std::map<std::string, std::shared_ptr<OnGoingOperation>> running;
  // Swapping first leaves an empty map for completions that start new requests. Those neither
  // disturb this loop nor get cancelled by it, and Finish has nothing to erase, which is why it
  // skips that step while isCancellingAll is set.
  running.swap(onGoingOperation);
  for (auto& [id, entry] : running) Cancel(entry);
  isCancellingAll = false;
}

void AssetBundleHandler::CancelDownloadByUrl(const std::string& operationId) {
  auto it = onGoingOperation.find(operationId);
  if (it == onGoingOperation.end()) return;
  // Holds the entry across the erase, which drops the map's own reference. Erasing before
  // cancelling also frees the id for a waiter that asks again at once.
  std::shared_ptr<OnGoingOperation> entry = it->second;
  onGoingOperation.erase(it);
  Cancel(entry);
}

// ---------------------------------------------------------------- text files

void AssetBundleHandler::DownloadTextFromUrl(const std::string& url, const std::string& cachePah,
                                             DownloadProgressDelegate onDownloadProgress,
                                             DataDownloadCompleteDelegate<std::string> onComplete) {
  // Thrown before anything starts, so in this case the completion is not called.
  if (IsBlank(url)) throw std::invalid_argument("Value cannot be null. (Parameter 'url')");
  auto op = GH::DownloadTextAsync::Get(url);
  // Shared by the three ending continuations, so that a cancellation arriving after a result or an
  // error does not call the completion again. The lambdas capture no `this` and can run after the
  // handler is gone; CancelAllOnGoingDownload does not reach this download, as it is not in
  // onGoingOperation.
  auto finished = std::make_shared<bool>(false);
  op->LoadFromDiskIfExists()
      ->CacheToDisk(cachePah)
      ->RetryIfFails(kRetries)
      ->SetTimeOut(engine::TimeSpan::FromSeconds(kTimeOutSeconds))
      ->OnProgressUpdate([onDownloadProgress](float p) { Call(onDownloadProgress, p); })
      ->Then([onComplete, finished](const std::any& result) {
        *finished = true;
        const std::string* text = std::any_cast<std::string>(&result);
        Call(onComplete, true, text ? *text : std::string(), std::string());
        engine::Log::Info("Data download. Please check Logs for Is success or Fail.");
      })
      ->Catch([onComplete, finished](const std::exception& e) {
        *finished = true;
        Call(onComplete, false, std::string(), std::string(e.what()));
      })
      ->ContinueWith(
          [onComplete, finished] {
            if (*finished) return;
            *finished = true;
            Call(onComplete, false, std::string(), std::string(kCancelledError));
          },
          AsyncDownloader::AsyncContinuationOptions::OnCancelled)
      ->Create();
}

// ---------------------------------------------------------------- saved hashes

void AssetBundleHandler::SaveHashes() { ManifestHashesKey().SetString(engine::ToJson(manifestHashes)); }

void AssetBundleHandler::LoadHashes() {
  const std::string saved = ManifestHashesKey().GetString("");
  // Nothing saved yet is an ordinary start and gives no warning, unlike text that does not parse.
  if (IsBlank(saved)) return;
  std::optional<std::map<std::string, std::string>> parsed =
      engine::FromJson<std::map<std::string, std::string>>(saved);
  if (!parsed) {
    engine::Log::Warning("The saved manifest hashes are unreadable; they are left out");
    return;
  }
  // emplace leaves existing entries alone, so a hash recorded in this run wins over the saved one
  // if LoadHashes is called again.
  for (auto& [folder, hash] : *parsed) manifestHashes.emplace(folder, hash);
}

}  // namespace Vessik::Engine::AssetHandler
