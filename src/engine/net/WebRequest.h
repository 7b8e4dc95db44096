#pragma once
// One HTTP (or "file://") request, used the way game code
// expects: set it up, SendWebRequest(), then poll isDone / progress each frame
// or wait on the returned operation (`co_yield op;` in a routine).
//
// Requests live on the main thread. Sending never completes anything by
// itself: the reply is collected by HttpService's poll at the start of each
// frame, and that poll is where isDone turns true and completion callbacks
// run, at the earliest one frame after sending. Abort() likewise stops the
// transfer at once but the request reports done at the next poll.
//
// Results:
//   Success              a reply with status < 400 (or a readable file)
//   ProtocolError        a reply with status >= 400; its body and headers are
//                        kept, error() is the status line ("HTTP/1.1 404 Not Found")
//   ConnectionError      no usable reply: host not found, refused, timed out,
//                        redirect limit exceeded, TLS failure, aborted, an
//                        address that is not http or https, ...
//   DataProcessingError  the reply could not be stored (download file), or it
//                        was larger than the request's bound on bytes (then
//                        nothing of it is kept)
// responseCode() is 0 when nothing answered; error() is empty on success.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/net/DownloadHandler.h"
#include "engine/net/HttpTransport.h"
#include "engine/net/WebForm.h"

namespace engine {

class HttpService;
class WebRequest;

// Numeric values are fixed: game code stores and prints them.
enum class WebRequestResult {
  InProgress = 0,
  Success = 1,
  ConnectionError = 2,
  ProtocolError = 3,
  DataProcessingError = 4
};
const char* ToString(WebRequestResult result);

// The standard reason phrase of a status code ("Not Found"), empty if unknown.
std::string_view HttpStatusText(std::int64_t statusCode);

struct CaseInsensitiveLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};
// Reply headers by name, compared without regard to case (HTTP/2 servers send
// lower-case names). A header sent several times holds its values joined by ", ".
using ResponseHeaders = std::map<std::string, std::string, CaseInsensitiveLess>;

// A raw request body and its content type.
class UploadHandlerRaw {
 public:
  explicit UploadHandlerRaw(std::vector<std::uint8_t> data, std::string contentType = {})
      : data_(std::move(data)), contentType_(std::move(contentType)) {}
  static std::shared_ptr<UploadHandlerRaw> FromText(std::string_view text, std::string contentType);

  const std::vector<std::uint8_t>& data() const { return data_; }
  // Empty: "application/octet-stream" is sent, unless the request has its own
  // Content-Type header, which always wins.
  const std::string& contentType() const { return contentType_; }
  void set_contentType(std::string contentType) { contentType_ = std::move(contentType); }

 private:
  std::vector<std::uint8_t> data_;
  std::string contentType_;
};

// What one kind of request may cost: seconds in all, from sending to the last
// byte, and reply bytes. A server that answers nothing, drips, or sends more
// than the kind ever needs ends the request within these. 0 in a field: the
// service's default.
struct WebRequestBounds {
  double seconds = 0;
  std::uint64_t bytes = 0;
};

class WebRequestAsyncOperation final : public AsyncOperation {
 public:
  explicit WebRequestAsyncOperation(std::shared_ptr<WebRequest> request) : request_(std::move(request)) {}
  const std::shared_ptr<WebRequest>& webRequest() const { return request_; }
  // The request's download progress.
  float progress() const override;

 private:
  friend class HttpService;
  std::shared_ptr<WebRequest> request_;
};

class WebRequest : public std::enable_shared_from_this<WebRequest> {
  struct PrivateKey {
    explicit PrivateKey() = default;
  };

 public:
  static constexpr int kDefaultRedirectLimit = 32;

  // The kinds of request the game sends. Small replies are read whole while
  // a player waits (the server's time): 3 s, after the 5 s connection check,
  // brings the first menu within 10 s of the start whatever the server does,
  // with room for a slow machine. Data files
  // (configuration, level data, catalogues) are the default. Content bundles
  // are the big downloads.
  static constexpr WebRequestBounds kSmallReply{3.0, 1u << 20};
  static constexpr WebRequestBounds kDataFile{60.0, 32u << 20};
  static constexpr WebRequestBounds kContentBundle{600.0, 512u << 20};

  // Requests are always shared: the poll keeps a sent one alive until it has
  // reported, even when the caller dropped it. Each starts with an in-memory
  // download handler.
  static std::shared_ptr<WebRequest> Create(std::string url = {}, std::string method = "GET");
  static std::shared_ptr<WebRequest> Get(std::string url) { return Create(std::move(url), "GET"); }
  static std::shared_ptr<WebRequest> Head(std::string url) { return Create(std::move(url), "HEAD"); }
  static std::shared_ptr<WebRequest> Delete(std::string url) { return Create(std::move(url), "DELETE"); }
  static std::shared_ptr<WebRequest> Post(std::string url, std::vector<std::uint8_t> body, std::string contentType);
  static std::shared_ptr<WebRequest> Post(std::string url, std::string_view bodyText, std::string contentType);
  static std::shared_ptr<WebRequest> Post(std::string url, const WebForm& form);
  static std::shared_ptr<WebRequest> Put(std::string url, std::vector<std::uint8_t> body,
                                         std::string contentType = "application/octet-stream");
  static std::shared_ptr<WebRequest> Put(std::string url, std::string_view bodyText, std::string contentType);
  // Reads one of the game's own files (a disk copy, a cached bundle) through
  // a "file://" address. The only way to read a local file: any other request
  // with a "file://" (or other non-http) address fails as "Unsupported
  // protocol", so an address from a server can never reach the disk.
  static std::shared_ptr<WebRequest> GetLocalFile(std::string_view path);

  WebRequest(PrivateKey, std::string url, std::string method);
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  // --- Set-up. Changing any of it after SendWebRequest throws std::logic_error.

  const std::string& url() const { return url_; }
  void set_url(std::string url);
  // "GET", "POST", "PUT", "DELETE", "HEAD" (any letter case) or another HTTP
  // token; a body is sent with any method that has an upload handler.
  const std::string& method() const { return method_; }
  void set_method(std::string method);
  // Seconds the whole request may take. 0 (the default) means the service's
  // default bounds. Every request also ends after the service's stall time
  // without any progress.
  double timeout() const { return timeout_; }
  void set_timeout(double seconds);
  // Reply bytes the request may receive; 0 (the default) means the service's
  // default bounds. Over the bound the request ends as a DataProcessingError
  // "Reply too large" and keeps no body.
  std::uint64_t maxResponseBytes() const { return maxResponseBytes_; }
  void set_maxResponseBytes(std::uint64_t bytes);
  // Both of the above, from one kind (kSmallReply, kDataFile, kContentBundle).
  void set_bounds(WebRequestBounds bounds);
  bool readsLocalFile() const { return localFile_; }
  // Redirects followed before the request fails with "Redirect limit
  // exceeded"; 0 makes any redirect fail, -1 follows without limit.
  int redirectLimit() const { return redirectLimit_; }
  void set_redirectLimit(int limit);

  // Replaces an earlier value of the same name (any case). Throws
  // std::invalid_argument for a name that is not an HTTP token or a value
  // with line breaks. Content-Length and Transfer-Encoding are accepted but
  // not sent as given: the body's real length always frames the request.
  void SetRequestHeader(std::string_view name, std::string_view value);
  // Empty when not set.
  std::string GetRequestHeader(std::string_view name) const;

  const std::shared_ptr<UploadHandlerRaw>& uploadHandler() const { return upload_; }
  void set_uploadHandler(std::shared_ptr<UploadHandlerRaw> handler);
  // The form as the body, with its content type; the method is unchanged (a
  // form body on a GET is sent as such).
  void SetFormBody(const WebForm& form);

  // Null discards the body.
  const std::shared_ptr<DownloadHandler>& downloadHandler() const { return download_; }
  void set_downloadHandler(std::shared_ptr<DownloadHandler> handler);

  // --- Running.

  // Sends the request through the current engine's HttpService (throws
  // std::logic_error when none is installed, or when already sent).
  std::shared_ptr<WebRequestAsyncOperation> SendWebRequest();
  // The same for callers that end a request that could not go out like a
  // failed one: null, with why in *reason, instead of the exception.
  std::shared_ptr<WebRequestAsyncOperation> TrySendWebRequest(std::string& reason);
  // Stops the transfer now; the request then ends as a ConnectionError
  // "Request aborted" at the next poll. Before sending: the request ends that
  // way as soon as it is sent. After it ended: nothing.
  void Abort();
  void Dispose() { Abort(); }

  // --- Outcome.

  bool isDone() const { return done_; }
  bool isSent() const { return stage_ != Stage::Unsent; }
  // 0 to 1; 1 once done. When the reply gives no length it still rises with
  // every received byte (staying below 1), so stall watchers see movement.
  float downloadProgress() const;
  float uploadProgress() const;
  std::uint64_t downloadedBytes() const { return downloaded_; }
  std::uint64_t uploadedBytes() const { return uploaded_; }

  WebRequestResult result() const { return result_; }
  // An older pair of flags, still read by older game code.
  bool isNetworkError() const {
    return result_ == WebRequestResult::ConnectionError || result_ == WebRequestResult::DataProcessingError;
  }
  bool isHttpError() const { return result_ == WebRequestResult::ProtocolError; }
  // Status of the last reply received, 0 when nothing answered. A "file://"
  // request that read its file reports 200.
  std::int64_t responseCode() const { return responseCode_; }
  // Empty while running and on success.
  const std::string& error() const { return error_; }
  // The transport's own wording of a failure, for logs; never shown to players.
  const std::string& errorDetail() const { return errorDetail_; }

  // Empty when the reply has no such header.
  std::string GetResponseHeader(std::string_view name) const;
  const ResponseHeaders& GetResponseHeaders() const { return responseHeaders_; }

 private:
  friend class HttpService;
  class Receiver;
  enum class Stage { Unsent, InFlight, Done };

  void CheckNotSent() const;
  // Used by HttpService.
  HttpTransferRequest BuildTransfer(WebRequestBounds defaults, double stallSeconds) const;
  HttpTransferSink* receiver();
  void MarkFinished(TransferFailure failure, std::int64_t statusCode, std::string detail);
  // http or https, or "file://" for a request made by GetLocalFile.
  bool AddressAllowed() const;
  bool finished() const { return finished_; }
  void Conclude();

  // Set-up.
  std::string url_;
  std::string method_;
  HttpHeaderList requestHeaders_;
  double timeout_ = 0;
  std::uint64_t maxResponseBytes_ = 0;
  std::uint64_t responseBound_ = 0;  // in force while in flight
  bool localFile_ = false;
  int redirectLimit_ = kDefaultRedirectLimit;
  std::shared_ptr<UploadHandlerRaw> upload_;
  std::shared_ptr<DownloadHandler> download_;

  // Running.
  Stage stage_ = Stage::Unsent;
  bool abortRequested_ = false;
  HttpService* service_ = nullptr;  // while in flight; cleared by the service
  HttpTransport::TransferId transferId_ = 0;
  std::unique_ptr<Receiver> receiver_;
  bool finished_ = false;  // the transfer ended; the poll concludes it
  TransferFailure failure_ = TransferFailure::None;
  bool done_ = false;

  // Outcome.
  std::int64_t responseCode_ = 0;
  std::string reasonPhrase_;
  ResponseHeaders responseHeaders_;
  std::uint64_t downloaded_ = 0;
  std::uint64_t downloadTotal_ = 0;
  bool tooLarge_ = false;
  std::uint64_t uploaded_ = 0;
  std::uint64_t uploadTotal_ = 0;
  WebRequestResult result_ = WebRequestResult::InProgress;
  std::string error_;
  std::string errorDetail_;
};

}  // namespace engine
