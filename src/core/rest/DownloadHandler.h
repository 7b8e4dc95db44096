#pragma once
// The game's older file downloader: one queue for the whole run that fetches
// one remote data file at a time, reports progress, stores the file under the
// persistent data folder (enciphered for text files) and calls back with the
// outcome and the finished request. Requests for a URL already queued join
// the first one and share its download.
//
//   Utilities::DownloadHandler::DownloadFile("IAP/NewIAPConfig", url,
//       Utilities::DownloadHandler::FileType::Text, nullptr,
//       [](bool ok, const std::shared_ptr<engine::WebRequest>& req) { ... });
//
// A content bundle (UseHash) may take the bounds of a content bundle
// (WebRequest::kContentBundle); every other download is a data file and takes
// the data-file bounds (WebRequest::kDataFile): a larger or slower reply
// ends as a failure once it passes them. A data file's reply streams into a
// staging file beside its place (its name and kStagingSuffix), read back and
// stored once whole, so the finished request holds no body; a refused reply
// leaves no staging file and took no memory.
//
// Every queued download ends in its OnDone (and its duplicates'), also when
// it fails: a network or HTTP error, 600 frames without progress (the request
// is aborted), a file name refused because it would leave the data folder, a
// file that cannot be written. A callback that throws is logged and the queue
// goes on. With UseHash the download is a content bundle: it is checked and
// kept in the engine's bundle cache under the URL and Hash; a body that is not
// that bundle (an error page) is reported as a failure and never kept, and a
// version already in the cache is read from there instead of the network.
//
// Main thread only; nothing of the queue is saved, and the queue goes with
// the object that runs it (its engine's end).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bundle/Hash128.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"

namespace Utilities {

class DownloadHandler : public engine::Behaviour {
  TRV_COMPONENT(DownloadHandler, "Utilities.DownloadHandler")
 public:
  enum class FileType { Text = 0, Other = 1 };

  using ProgressCallback = std::function<void(float progress)>;
  using DoneCallback = std::function<void(bool success, const std::shared_ptr<engine::WebRequest>& request)>;

  // One queued download.
  class DownloadStackElement {
   public:
    DownloadStackElement(std::string url, std::string name, FileType type, ProgressCallback progress,
                         DoneCallback onDone, std::optional<engine::WebForm> postData, engine::Hash128 hash,
                         bool useHash, bool deleteOriginal);

    std::string Url;
    // Relative to the persistent data folder.
    std::string Name;
    FileType Type = FileType::Text;
    ProgressCallback Progress;
    DoneCallback OnDone;
    // Sent as the body when present (the method stays GET).
    std::optional<engine::WebForm> PostData;
    engine::Hash128 Hash;
    bool UseHash = false;
    // Other queued elements share this element's URL.
    bool Duplicate = false;
    bool DeleteOriginal = false;
    std::vector<std::shared_ptr<DownloadStackElement>> Duplicates;
  };
  using ElementPtr = std::shared_ptr<DownloadStackElement>;

  // Frames without any change of progress before a download is aborted: ten
  // seconds at the game's frame rate. A run whose frames come much faster
  // (the headless bot) must not abort a healthy download on frames alone, so
  // the stall must also have lasted this long on the wall clock.
  static constexpr int kStallFrames = 600;
  // The staging file of a data file's download, beside its place.
  static constexpr std::string_view kStagingSuffix = ".download";
  static inline double stallWallSeconds = 10.0;

  static ElementPtr DownloadFile(std::string_view fileName, std::string_view url, FileType type,
                                 ProgressCallback progress, DoneCallback onDone, bool deleteOrigianl = false);
  // An empty URL queues nothing; it only starts the front element when
  // nothing runs.
  static ElementPtr DownloadFile(std::string_view fileName, std::string_view url, FileType type,
                                 std::optional<engine::WebForm> postData, ProgressCallback progress,
                                 DoneCallback onDone, engine::Hash128 hash = {}, bool useHash = false,
                                 bool deleteOriginal = false);
  // Whether the engine's bundle cache holds that bundle at that hash.
  static bool IsAssetBundleDownloaded(std::string_view name, engine::Hash128 hash);
  static void CreateInstance();
  // Deletes the element's file when DeleteOriginal asks for it (refused names
  // are left alone).
  static void DeleteFileIfNeeded(const DownloadStackElement& element);
  static void UpdateStack();

  // Called with true each time the queue has emptied.
  static inline std::function<void(bool)> TaskCompleted;
  // Runs after each completed download.
  static inline engine::Event<> OnUpdate;
  static inline std::vector<ElementPtr> downloadStack;

  // The queue as of the last completed download, for inspection.
  std::vector<ElementPtr> downloadStackSer;

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  static bool IsDownloading() { return downloadRoutine_.IsRunning(); }
  static void ResetForTests();

 private:
  static engine::Routine Download(ElementPtr element);
  static void ForgetTheQueue();
  static void Completed(const ElementPtr& element, bool success, const std::shared_ptr<engine::WebRequest>& request);

  static inline engine::Ref<DownloadHandler> instance;
  static inline engine::Ref<DownloadHandler> host_;
  static inline engine::Coroutine downloadRoutine_;
};

}  // namespace Utilities
