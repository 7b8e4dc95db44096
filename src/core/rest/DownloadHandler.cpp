/*
 * Downloads files and content bundles one at a time from a shared first-in, first-out queue, run
 * by a coroutine on a single persistent game object. DownloadFile queues an element and starts the
 * routine if none is running; Download transfers, checks and stores the front element; Completed
 * tells the callbacks, drops the element and calls DownloadFile again with an empty url to start
 * the next. Requests for a url that is already queued share its transfer. The queue, the routine
 * handle and the instance are shared state, so they have to be cleared together when the object
 * goes away.
 */
#include "core/rest/DownloadHandler.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/rest/LogRedaction.h"
#include "core/storage/BasicUtilities.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleCache.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"
#include "engine/text/Format.h"

namespace Utilities {

namespace {

// Frames the file must take to show up after it was written before the
// download counts as failed; a whole-file write makes it appear at once.
constexpr int kFileAppearFrames = 600;

// Runs a caller's callback and logs whatever it throws, so that a failing callback cannot end the
// download routine and leave the rest of the queue waiting.
template <class F>
void Guarded(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    engine::Log::Exception(e);
  } catch (...) {
    engine::Log::Exception(std::current_exception());
  }
}

// A downloaded bundle is kept only when it reads as that version of a bundle,
// so an error page is never kept as one.
bool StoreBundle(const DownloadHandler::DownloadStackElement& element, const engine::WebRequest& request,
                 bool fromCache, std::string& why) {
  // Stands in for the body when the request has no download handler, so the checks below see zero
  // bytes.
  static const std::vector<uint8_t> kNothing;
  const std::vector<uint8_t>& bytes = request.downloadHandler() ? request.downloadHandler()->data() : kNothing;
  if (fromCache) {
    engine::BundleLoadResult opened = engine::AssetBundle::Open(bytes, element.Hash);
    if (opened) return true;
    // A damaged copy is dropped from the cache, so the next request for this version goes to the
    // network instead of reading the same bad copy again.
    engine::BundleCache().Remove(element.Url, element.Hash);
    why = "the cached copy is damaged: " + opened.message;
    return false;
  }
  // Without a valid hash there is no version to keep the bundle under: it is only checked to open,
  // and stays with the request that OnDone receives.
  if (!element.Hash.isValid()) {
    engine::BundleLoadResult opened = engine::AssetBundle::Open(bytes);
    if (!opened) why = "not a content bundle: " + opened.message;
    return static_cast<bool>(opened);
  }
  if (!engine::BundleCache().Store(element.Url, element.Hash, bytes)) {
    why = "not the content bundle " + element.Hash.ToString() + ", or it could not be kept";
    return false;
  }
  return true;
}

}  // namespace

DownloadHandler::DownloadStackElement::DownloadStackElement(std::string url, std::string name, FileType type,
                                                            ProgressCallback progress, DoneCallback onDone,
                                                            std::optional<engine::WebForm> postData,
                                                            engine::Hash128 hash, bool useHash, bool deleteOriginal)
    : Url(std::move(url)),
      Name(std::move(name)),
      Type(type),
      Progress(std::move(progress)),
      OnDone(std::move(onDone)),
      PostData(std::move(postData)),
      Hash(hash),
      UseHash(useHash),
      DeleteOriginal(deleteOriginal) {}

// The short form for data files: no form body and no hash, so Download takes the file path and
// never the bundle cache.
DownloadHandler::ElementPtr DownloadHandler::DownloadFile(std::string_view fileName, std::string_view url,
                                                          FileType type, ProgressCallback progress, DoneCallback onDone,
                                                          bool deleteOrigianl) {
  return DownloadFile(fileName, url, type, std::nullopt, std::move(progress), std::move(onDone), {}, false,
                      deleteOrigianl);
}

// Queues one download and makes sure the queue is moving. An empty url queues nothing and only
// starts the next waiting element, which is how Completed uses it. The returned element may still
// be waiting its turn.
DownloadHandler::ElementPtr DownloadHandler::DownloadFile(std::string_view fileName, std::string_view url,
                                                          FileType type, std::optional<engine::WebForm> postData,
                                                          ProgressCallback progress, DoneCallback onDone,
                                                          engine::Hash128 hash, bool useHash, bool deleteOriginal) {
  auto element =
      std::make_shared<DownloadStackElement>(std::string(url), std::string(fileName), type, std::move(progress),
                                             std::move(onDone), std::move(postData), hash, useHash, deleteOriginal);
  // The old file goes when the request is made, not when its turn in the queue comes.
  DeleteFileIfNeeded(*element);
  if (!url.empty()) {
    // The search finds the earliest element with this url, so later ones all hang from that one.
    // With A, B and C for the same url, A holds B and C as duplicates; all three stand in the
    // queue, but A's transfer answers them and Completed removes them together.
    auto first = std::find_if(downloadStack.begin(), downloadStack.end(),
                              [&](const ElementPtr& queued) { return queued->Url == element->Url; });
    if (first != downloadStack.end()) {
      (*first)->Duplicate = true;
      (*first)->Duplicates.push_back(element);
    }
    downloadStack.push_back(element);
  }
  CreateInstance();
  host_ = instance;
  // While a routine runs, the new element just waits: Completed starts the next one.
  if (downloadRoutine_.IsRunning() || downloadStack.empty() || !host_) return element;
  downloadRoutine_ = host_->StartCoroutine(Download(downloadStack.front()));
  return element;
}

// Download asks the cache with the element's Url where name stands here, so pass that same url to
// learn whether a download would be served from the cache.
bool DownloadHandler::IsAssetBundleDownloaded(std::string_view name, engine::Hash128 hash) {
  return engine::BundleCache().IsCached(name, hash);
}

void DownloadHandler::CreateInstance() {
  if (instance) return;
  engine::GameObject* go = engine::GameObject::Create("DownloadHandler");
  instance = go->AddComponent<DownloadHandler>();
}

// Only one handler may live. A surplus one destroys its object and returns before it subscribes,
// so UpdateStack is not added a second time.
void DownloadHandler::Awake() {
  if (instance && instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
  engine::DontDestroyOnLoad(gameObject());
  OnUpdate += &DownloadHandler::UpdateStack;
}

// The comparisons keep a surplus handler, destroyed by its own Awake, from emptying the queue that
// the live one is working through.
void DownloadHandler::OnDestroy() {
  if (instance.get() == this || host_.get() == this) ForgetTheQueue();
  if (instance.get() == this) instance = nullptr;
}

void DownloadHandler::OnApplicationQuit() {
  ForgetTheQueue();
  instance = nullptr;
}

void DownloadHandler::ForgetTheQueue() {
  // The queue is the run's: its downloads ran on this object's routines and
  // its callbacks reach into the run's objects. A later run in the process
  // (a test's next program) starts with none, as a new start does, instead
  // of fetching the earlier run's files from its addresses for its callbacks.
  downloadStack.clear();
  // With the handle cleared, the next DownloadFile sees no running routine and can start one on a
  // new object.
  downloadRoutine_ = {};
  host_ = nullptr;
  TaskCompleted = nullptr;
  // Paired with the subscription in Awake; without it, the next handler's Awake would subscribe
  // UpdateStack twice.
  OnUpdate -= &DownloadHandler::UpdateStack;
}

void DownloadHandler::DeleteFileIfNeeded(const DownloadStackElement& element) {
  if (!element.DeleteOriginal) return;
  const std::string path = BasicUtilities::PersistentPath(element.Name);
  if (!path.empty() && engine::File::Exists(path)) engine::File::Delete(path);
}

// Copies the shared queue into the instance's own field; it runs when Completed raises OnUpdate,
// after the finished elements are gone.
void DownloadHandler::UpdateStack() {
  if (instance) instance->downloadStackSer = downloadStack;
}

// The routine for one element. It takes the pointer by value, so the element outlives the frames
// it waits through even if the queue is cleared. Failures set success to false and fall through to
// the single Completed call at the end, since returning early would leave the queue standing.
engine::Routine DownloadHandler::Download(ElementPtr element) {
  // A bundle version already in the cache needs no network: its copy is read
  // and checked again like a download.
  const bool fromCache = element->UseHash && engine::BundleCache().IsCached(element->Url, element->Hash);
  auto request = fromCache ? engine::WebRequest::GetLocalFile(engine::BundleCache().PathOf(element->Url, element->Hash))
                           : engine::WebRequest::Get(element->Url);
  // Each download is bounded as its kind: a data file is refused once it
  // passes what any data file needs, not read whole up to a bundle's bound.
  request->set_bounds(element->UseHash ? engine::WebRequest::kContentBundle : engine::WebRequest::kDataFile);
  // A data file streams to a staging file beside its place rather than into
  // memory, so a reply far over any data file's size costs no memory before it
  // is refused; the staging file is read back only once the reply is whole.
  const std::string staging =
      element->UseHash ? std::string() : BasicUtilities::PersistentPath(element->Name + std::string(kStagingSuffix));
  // With no staging path, as for bundles, the body stays in memory and is read from the request's
  // handler below.
  if (!staging.empty()) request->set_downloadHandler(std::make_shared<engine::DownloadHandlerFile>(staging));
  if (element->PostData) request->SetFormBody(*element->PostData);
  request->SendWebRequest();

  int stallFrames = 0;
  float lastProgress = 0;
  bool aborted = false;
  auto lastProgressAt = std::chrono::steady_clock::now();
  while (!request->isDone()) {
    const std::chrono::duration<double> stalledFor = std::chrono::steady_clock::now() - lastProgressAt;
    // A stall needs both limits passed: many frames alone may take little time at a high frame
    // rate, and a long time alone may be one frozen frame. The request is aborted once, and the
    // loop goes on until it reports itself done.
    if (stallFrames >= kStallFrames && stalledFor.count() >= stallWallSeconds && !aborted) {
      request->Abort();
      aborted = true;
    }
    const float progress = request->downloadProgress();
    // Any change in progress restarts both counts. Since lastProgress starts at 0, a server that
    // never sends anything counts as stalled from the first frame.
    if (progress != lastProgress) {
      stallFrames = 0;
      lastProgressAt = std::chrono::steady_clock::now();
    } else {
      ++stallFrames;
    }
    lastProgress = progress;
    if (element->Progress) Guarded([&] { element->Progress(progress); });
    // The list is read afresh each frame, so a duplicate queued in mid-transfer hears the progress
    // from then on.
    for (const ElementPtr& duplicate : element->Duplicates)
      if (duplicate->Progress) Guarded([&] { duplicate->Progress(progress); });
    co_yield nullptr;
  }

  // This covers the transfer only; storing the bundle or writing the file can still turn it false.
  bool success = !request->isHttpError() && !request->isNetworkError();
  if (!success) {
    engine::Log::Error(engine::Format("File Download Error: {0} => {1}", request->error(),
                                      Vessik::Core::Api::RedactText(element->Url)));
  } else if (element->UseHash) {
    std::string why;
    success = StoreBundle(*element, *request, fromCache, why);
    if (!success)
      engine::Log::Error(
          engine::Format("File Download Error: {0} => {1}", why, Vessik::Core::Api::RedactText(element->Url)));
  } else {
    try {
      if (staging.empty()) {
        BasicUtilities::WriteFile(element->Name, request->downloadHandler()->data(), element->Type == FileType::Text);
      } else {
        const std::optional<std::vector<uint8_t>> bytes = engine::File::TryReadAllBytes(staging);
        // Deleted before the result of the read is checked, so the staging file does not stay
        // behind when the read failed.
        engine::File::Delete(staging);
        if (!bytes) throw std::runtime_error("the downloaded copy could not be read back");
        BasicUtilities::WriteFile(element->Name, *bytes, element->Type == FileType::Text);
      }
    } catch (const std::exception& e) {
      success = false;
      engine::Log::Error(engine::Format("File Write Error: {0} => {1}", e.what(), element->Name));
    }
    if (success) {
      // Success is reported only once the file can be seen: five frames, then up to 600 more while
      // it is missing, then five again after it appears.
      co_yield engine::WaitForFrames(5);
      int waited = 0;
      while (!BasicUtilities::CheckIfFileExist(element->Name) && waited < kFileAppearFrames) {
        ++waited;
        co_yield nullptr;
      }
      if (BasicUtilities::CheckIfFileExist(element->Name)) {
        co_yield engine::WaitForFrames(5);
      } else {
        success = false;
        engine::Log::Error(engine::Format("File Write Error: {0} => {1}", "the file did not appear", element->Name));
      }
    }
  }
  Completed(element, success, request);
}

// Ends one download: first the callbacks, then the queue, then the next start. Duplicates hear the
// same result and request as the element that was transferred.
void DownloadHandler::Completed(const ElementPtr& element, bool success,
                                const std::shared_ptr<engine::WebRequest>& request) {
  if (element->OnDone) Guarded([&] { element->OnDone(success, request); });
  if (element->Duplicate)
    for (const ElementPtr& duplicate : element->Duplicates)
      if (duplicate->OnDone) Guarded([&] { duplicate->OnDone(success, request); });

  if (!downloadStack.empty()) {
    // The duplicates leave with their element; left in the queue, they would be fetched again and
    // called back twice.
    std::erase_if(downloadStack, [&](const ElementPtr& queued) {
      return queued == element ||
             std::find(element->Duplicates.begin(), element->Duplicates.end(), queued) != element->Duplicates.end();
    });
  }
  // This still runs inside the routine it finishes, so the handle is cleared by hand; otherwise
  // DownloadFile below could take the routine for running and start nothing.
  downloadRoutine_ = {};
  Guarded([] { OnUpdate.Invoke(); });
  if (downloadStack.empty()) {
    // Says that the queue has drained, not that the downloads succeeded: the argument is true
    // either way, and each result goes to its own OnDone.
    if (TaskCompleted) Guarded([] { TaskCompleted(true); });
  } else {
    DownloadFile("", "", FileType::Text, nullptr, nullptr);
  }
}

void DownloadHandler::ResetForTests() {
  TaskCompleted = nullptr;
  OnUpdate = {};
  downloadStack.clear();
  instance = nullptr;
  host_ = nullptr;
  downloadRoutine_ = {};
}

}  // namespace Utilities
