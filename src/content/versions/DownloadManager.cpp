/*
 * Serves queued downloads one after another from a single coroutine and stores each accepted body
 * in the persistent data folder. DownloadDataWithURL fills two parallel queues and starts the
 * coroutine when it is idle; ServeQueue then loops over TakeNext, the web request, Store and
 * Report. The fields serving_, reported_ and request_ tie the coroutine to the component's life
 * cycle: serving_ allows one loop at a time, and reported_ limits each request to one answer.
 * AbandonCurrent uses all three to end a request from outside the coroutine.
 */
#include "content/versions/DownloadManager.h"

#include <exception>
#include <optional>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/RemoteConfig.h"
#include "core/storage/BasicUtilities.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"

namespace {

// The name of a path inside the persistent data folder relative to it, or
// nothing when the path lies elsewhere or is not made of plain segments.
std::optional<std::string> PersistentName(std::string_view path) {
  // An absolute path is cut down to its relative part first, so both forms pass the same segment
  // check below. With the root "/data/app", "/data/app/a/b.json" becomes "a/b.json", while
  // "/data/application/x" is refused because the compared prefix ends in a slash.
  std::string relative(path);
  if (engine::Path::IsPathRooted(path)) {
    const std::string root = engine::Paths::persistentDataPath() + "/";
    if (path.substr(0, root.size()) != root) return std::nullopt;
    relative = std::string(path.substr(root.size()));
  }
  if (Utilities::BasicUtilities::PersistentPath(relative).empty()) return std::nullopt;
  return relative;
}

// Turns a write exception into a logged error and `stored` = false, so it cannot escape into the
// coroutine, which would then never reach Report.
void WriteOrLog(const std::string& name, std::span<const uint8_t> bytes, bool& stored) {
  try {
    Utilities::BasicUtilities::WriteFile(name, bytes, false);
    stored = true;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Download Manager Error: ") + e.what());
    stored = false;
  }
}

}  // namespace

DownloadManager* DownloadManager::Instance() {
  if (!instance_) {
    // The object found is returned without being registered; that is left to its Awake, so until
    // then each call searches the scene again.
    if (DownloadManager* found = engine::FindObjectOfType<DownloadManager>()) return found;
  }
  return instance_.get();
}

void DownloadManager::Awake() {
  if (instance_ && instance_.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance_ = this;
}

void DownloadManager::OnEnable() { CheckForDownloadData(); }

void DownloadManager::OnDisable() { AbandonCurrent(); }

void DownloadManager::OnDestroy() {
  // The request in flight must be ended first, because TakeNext overwrites downloadAttributes and
  // replaces its callback. In the loop, each TakeNext re-arms reported_, which lets the following
  // Report(false) reach that request's caller.
  AbandonCurrent();
  // Nothing will serve what is still waiting; every caller hears so.
  while (TakeNext()) Report(false);
  // A duplicate destroyed by Awake also comes through here and must not clear the registration of
  // the instance that stays.
  if (instance_.get() == this) instance_ = nullptr;
}

void DownloadManager::OnApplicationQuit() { instance_ = nullptr; }

void DownloadManager::DownloadDataWithURL(std::string url, std::string saveFileName,
                                          E_Download_FileType download_FileType, OnDownloadComplete downloadComplete) {
  DownloadAttributes attributes;
  attributes.url = std::move(url);
  attributes.pathToSave = std::move(saveFileName);
  attributes.download_FileType = download_FileType;
  queue_URLToDownload.push_back(std::move(attributes));
  // An empty callback is queued too: the two deques are matched by position, and a skipped entry
  // would hand later callbacks to the wrong requests.
  queue_EventToDownload.push_back(std::move(downloadComplete));
  if (!serving_) CheckForDownloadData();
}

void DownloadManager::CheckForDownloadData() {
  if (serving_) return;
  if (queue_URLToDownload.empty()) {
    coroutineToDownload = {};
    return;
  }
  // A disabled manager serves again when it is enabled.
  if (!isActiveAndEnabled()) return;
  // Set before the coroutine starts, because ServeQueue clears it once the queue is empty; setting
  // it afterwards could overwrite that and block the queue.
  serving_ = true;
  coroutineToDownload = StartCoroutine(ServeQueue());
}

void DownloadManager::OnDownloadCompleteHandler(bool) { CheckForDownloadData(); }

bool DownloadManager::TakeNext() {
  if (queue_URLToDownload.empty()) return false;
  // Copies over three fields rather than the whole entry, so listeners on the member's own
  // onDownloadEnded stay attached.
  downloadAttributes.url = std::move(queue_URLToDownload.front().url);
  downloadAttributes.pathToSave = std::move(queue_URLToDownload.front().pathToSave);
  downloadAttributes.download_FileType = queue_URLToDownload.front().download_FileType;
  queue_URLToDownload.pop_front();
  OnDownloadComplete callback;
  if (!queue_EventToDownload.empty()) {
    callback = std::move(queue_EventToDownload.front());
    queue_EventToDownload.pop_front();
  }
  // Without the clear, the previous request's callback would be called again with this request's
  // result.
  onDownloadComplete.Clear();
  if (callback) onDownloadComplete += callback;
  reported_ = false;
  return true;
}

void DownloadManager::Report(bool isCompleted) {
  if (reported_) return;
  // Set before the callback runs: a callback that disables the manager leads back here through
  // AbandonCurrent, and that second call must do nothing.
  reported_ = true;
  try {
    onDownloadComplete.Invoke(isCompleted);
  } catch (const std::exception& e) {
    engine::Log::Exception(e);
  }
}

void DownloadManager::AbandonCurrent() {
  if (!serving_) return;
  // The coroutine is stopped before request_ is cleared, since ServeQueue would otherwise resume
  // and use a null request. serving_ is cleared before Report, so the callback already sees an
  // idle manager.
  StopCoroutine(coroutineToDownload);
  coroutineToDownload = {};
  serving_ = false;
  if (request_) request_->Abort();
  request_ = nullptr;
  engine::Log::Error("Download Manager Error: the manager stopped before " + downloadAttributes.url + " arrived");
  Report(false);
}

engine::Routine DownloadManager::ServeQueue() {
  // The queue is looked at again after every Report, so a request queued from inside a callback is
  // served by this same loop.
  while (TakeNext()) {
    const DownloadAttributes& attributes = downloadAttributes;
    bool stored = false;
    if (!PersistentName(attributes.pathToSave)) {
      engine::Log::Error("Download Manager Error: refused to write outside the data folder: " + attributes.pathToSave);
      // Reported in a later frame, as every outcome is.
      co_yield nullptr;
    } else {
      request_ = engine::WebRequest::Get(attributes.url);
      std::string error;
      try {
        request_->set_redirectLimit(0);
        request_->set_bounds(attributes.download_FileType == E_Download_FileType::AssetBundle
                                 ? engine::WebRequest::kContentBundle
                                 : engine::WebRequest::kDataFile);
        // Comes after set_bounds so that a positive value replaces the total time set for the file
        // type; zero or less keeps that one.
        if (requestTimeOutSeconds > 0) request_->set_timeout(requestTimeOutSeconds);
        request_->SendWebRequest();
      } catch (const std::exception& e) {
        // A request that cannot be set up or sent takes the same path as a network error, and
        // still waits one frame before it is reported.
        error = e.what();
      }
      if (error.empty()) {
        while (!request_->isDone()) co_yield nullptr;
        error = request_->error();
      } else {
        co_yield nullptr;
      }
      // An error text made only of blanks counts as no error, and the body goes on to Store.
      if (!error.empty() && error.find_first_not_of(" \t\r\n") != std::string::npos) {
        engine::Log::Error("Download Manager Error: " + error);
      } else {
        stored = Store(*request_);
      }
      request_ = nullptr;
    }
    Report(stored);
  }
  serving_ = false;
}

bool DownloadManager::Store(const engine::WebRequest& request) {
  // Dereferenced without a check because ServeQueue calls Store only after PersistentName accepted
  // this same path.
  const std::string name = *PersistentName(downloadAttributes.pathToSave);
  static const std::vector<uint8_t> kNoBytes;
  const std::vector<uint8_t>& body = request.downloadHandler() ? request.downloadHandler()->data() : kNoBytes;
  bool stored = false;
  switch (downloadAttributes.download_FileType) {
    case E_Download_FileType::AssetBundle: {
      // Opened only to check the body; the result is dropped at the end of the case, and the
      // received bytes are what gets written.
      engine::BundleLoadResult opened = engine::AssetBundle::Open(body);
      if (!opened) {
        engine::Log::Error("Download Manager Error: not a content bundle: " + opened.message);
        return false;
      }
      WriteOrLog(name, body, stored);
      return stored;
    }
    case E_Download_FileType::Text: {
      const std::string text = request.downloadHandler() ? request.downloadHandler()->text() : std::string();
      if (text.empty()) return true;
      contracts::RemoteConfig& cipher = contracts::Get<contracts::RemoteConfig>();
      const std::string key = cipher.JsonEncryptionKey();
      if (key.empty()) {
        engine::Log::Error("Download Manager Error: no key to encipher " + name + "; it is not stored");
        return false;
      }
      const std::vector<uint8_t> bytes = cipher.Encrypt(text, key);
      // An empty result can only mean failure here: with RijndaleEnc even a one-character text
      // fills a 16-byte block.
      if (bytes.empty()) {
        engine::Log::Error("Download Manager Error: " + name + " could not be enciphered; it is not stored");
        return false;
      }
      WriteOrLog(name, bytes, stored);
      return stored;
    }
    default:
      engine::Log::Warning("Download Manager Error: nothing is stored for this file type: " + name);
      return false;
  }
}
