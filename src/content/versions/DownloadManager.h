#pragma once
// A small serial download queue: each request is a URL, a file to write and
// a file type; requests are served one at a time in arrival order by a
// routine of the manager's scene object. A Text response is stored enciphered
// with the live-ops AES text cipher (contracts::RemoteConfig), an AssetBundle
// response as the bytes received.
//
//   DownloadManager::Instance()->DownloadDataWithURL(url, path, E_Download_FileType::Text,
//       [](bool isCompleted) { ... });
//
// One instance by type: the first to wake registers itself, a later one
// destroys itself; Instance() looks one up in the scene while none is
// registered (it never creates one); destruction of the registered one or the
// application's quit clears it.
//
// Deliberate choices:
//  - the completion callback takes whether the file is in place, and every
//    request ends in exactly one call of it: a failed request (network error,
//    an error status, a redirect, which is never followed, the time-out, a
//    body cut short), a text that cannot be enciphered, a file that cannot be
//    written and a body that is not a content bundle never end in silence;
//  - every request has a time-out: the engine's limit on a request that makes
//    no progress (HttpService::defaultTimeoutSeconds), and the bounds of its
//    kind (an AssetBundle a content bundle's, WebRequest::kContentBundle, any
//    other a data file's, WebRequest::kDataFile), the whole request's time
//    replaced by requestTimeOutSeconds when that is above 0;
//  - `pathToSave` must lie inside the persistent data folder (an absolute path
//    below it, or a name relative to it, of plain segments); any other path is
//    refused before anything is fetched;
//  - an AssetBundle body is kept only when it reads as a sound content bundle;
//  - a text is never written in the clear: without the cipher, its key or its
//    bytes the request fails;
//  - types other than Text and AssetBundle store nothing and report false;
//  - CheckForDownloadData while a request is being served leaves it running
//    (restarting the routine would drop the request in flight);
//  - when the manager is disabled or destroyed, the request in flight ends as
//    failed; a destroyed manager also fails every queued request.
// An empty text response writes nothing and reports true. Main thread only.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/net/WebRequest.h"

enum class E_Download_FileType : int32_t {
  none = 0,
  Text = 1,
  Image = 2,
  AssetBundle = 3,
  AudioClip = 4,
  MovieTexture = 5
};

class DownloadAttributes {
 public:
  std::string url;
  std::string pathToSave;
  E_Download_FileType download_FileType = E_Download_FileType::none;
  // Offered for listeners; nothing raises it.
  engine::Event<> onDownloadEnded;
};

class DownloadManager : public engine::Behaviour {
  TRV_COMPONENT(DownloadManager, "DownloadManager")
 public:
  using OnDownloadComplete = std::function<void(bool isCompleted)>;

  // The registered instance, else one found in the loaded scenes, else null.
  static DownloadManager* Instance();

  // Queues one request; `saveFileName` is the full path of the file to write.
  // `downloadComplete` may be empty.
  void DownloadDataWithURL(std::string url, std::string saveFileName, E_Download_FileType download_FileType,
                           OnDownloadComplete downloadComplete);
  // Starts serving the queue when it is idle.
  void CheckForDownloadData();
  // Serves the next waiting request; `isCompleted` is not used.
  void OnDownloadCompleteHandler(bool isCompleted);

  // The completion callback of the request being served.
  engine::Event<bool> onDownloadComplete;
  std::deque<DownloadAttributes> queue_URLToDownload;
  std::deque<OnDownloadComplete> queue_EventToDownload;
  DownloadAttributes downloadAttributes;
  engine::Coroutine coroutineToDownload;

  // Above 0: the whole request may take this long (seconds).
  double requestTimeOutSeconds = 0;

  // Serving a request now.
  bool isServing() const { return serving_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  static void ResetForTests() { instance_ = nullptr; }

 private:
  engine::Routine ServeQueue();
  // Takes the next request into downloadAttributes and onDownloadComplete;
  // false when none waits.
  bool TakeNext();
  // Stores the finished request's body; false (with the reason logged) when
  // nothing usable was stored.
  bool Store(const engine::WebRequest& request);
  // Ends the request being served with `isCompleted`, exactly once.
  void Report(bool isCompleted);
  // The request in flight ends as failed (the routine is stopped first).
  void AbandonCurrent();

  static inline engine::Ref<DownloadManager> instance_;

  bool serving_ = false;
  bool reported_ = true;
  std::shared_ptr<engine::WebRequest> request_;
};
