/*
 * Checks a request's set-up, turns it into an HttpTransferRequest and gathers the reply into a
 * result. The request's setters work only until it is sent; SendWebRequest then hands it to
 * HttpService together with the operation the caller waits on. While the transfer runs, Receiver
 * writes the transport's events straight into the request's fields. Ending takes two steps:
 * MarkFinished records the first outcome reported, by the transport or by Abort, and Conclude
 * later maps it to result and error text, closes the download handler and sets done_. Bad set-up
 * throws, whereas a failed transfer is reported through the result.
 */
#include "engine/net/WebRequest.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/net/HttpService.h"
#include "engine/net/NetInternal.h"

namespace engine {

namespace {

// RFC 9110 token characters, which header names and methods are made of.
bool IsToken(std::string_view s) {
  if (s.empty()) return false;
  for (const char ch : s) {
    // std::isalnum is undefined for negative values, which a plain char can hold for bytes from
    // 0x80 up.
    const auto c = static_cast<unsigned char>(ch);
    if (std::isalnum(c)) continue;
    if (std::string_view("!#$%&'*+-.^_`|~").find(ch) != std::string_view::npos) continue;
    return false;
  }
  return true;
}

// The transport must frame the body itself, so these never go out as given.
bool IsFramingHeader(std::string_view name) {
  return net_internal::EqualsIgnoreCase(name, "Content-Length") ||
         net_internal::EqualsIgnoreCase(name, "Transfer-Encoding");
}

// Blanks, control bytes and non-ASCII bytes are not allowed in a URL; they
// are escaped instead of failing, because local file paths with blanks depend
// on that.
std::string EscapeUnsafeUrlBytes(std::string_view url) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(url.size());
  for (const char ch : url) {
    const auto c = static_cast<unsigned char>(ch);
    // "%" is left alone, so a URL that is already escaped is not escaped twice: "a b%20c" becomes
    // "a%20b%20c".
    if (c <= 0x20 || c >= 0x7F) {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    } else {
      out += ch;
    }
  }
  return out;
}

bool HasScheme(std::string_view url, std::string_view scheme) {
  return url.size() >= scheme.size() && net_internal::EqualsIgnoreCase(url.substr(0, scheme.size()), scheme);
}
bool IsFileUrl(std::string_view url) { return HasScheme(url, "file://"); }
bool IsWebUrl(std::string_view url) { return HasScheme(url, "http://") || HasScheme(url, "https://"); }

// A Content-Length the reply announces; nothing when it is not a number.
bool ReadLength(std::string_view text, std::uint64_t& out) {
  // Nineteen digits at most reach 9999999999999999999, which still fits in 64 bits, so the sum
  // below cannot overflow. A longer number counts as unreadable, and the byte count in
  // OnResponseBody then enforces the bound alone. Use out only after true: "12x" fails but leaves
  // 12 in it.
  if (text.empty() || text.size() > 19) return false;
  out = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    out = out * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return true;
}

const char* FailureText(TransferFailure failure) {
  // Unknown leaves the switch and shares the final text with any value outside the enum.
  switch (failure) {
    case TransferFailure::None:
      return "";
    case TransferFailure::CannotResolveHost:
      return "Cannot resolve destination host";
    case TransferFailure::CannotConnect:
      return "Cannot connect to destination host";
    case TransferFailure::TimedOut:
      return "Request timeout";
    case TransferFailure::TooManyRedirects:
      return "Redirect limit exceeded";
    case TransferFailure::SslFailure:
      return "Unable to complete SSL connection";
    case TransferFailure::SendFailed:
      return "Failed to send data";
    case TransferFailure::ReceiveFailed:
      return "Failed to receive data";
    case TransferFailure::WriteFailed:
      return "Failed to write data";
    case TransferFailure::CannotReadFile:
      return "Cannot read file";
    case TransferFailure::MalformedUrl:
      return "Malformed URL";
    case TransferFailure::UnsupportedProtocol:
      return "Unsupported protocol";
    case TransferFailure::Aborted:
      return "Request aborted";
    case TransferFailure::ReplyTooLarge:
      return "Reply too large";
    case TransferFailure::Unknown:
      break;
  }
  return "Unknown Error";
}

// Bytes at which a reply of unknown length shows half progress.
constexpr double kUnknownLengthHalfBytes = 512.0 * 1024.0;

}  // namespace

const char* ToString(WebRequestResult result) {
  switch (result) {
    case WebRequestResult::InProgress:
      return "InProgress";
    case WebRequestResult::Success:
      return "Success";
    case WebRequestResult::ConnectionError:
      return "ConnectionError";
    case WebRequestResult::ProtocolError:
      return "ProtocolError";
    case WebRequestResult::DataProcessingError:
      return "DataProcessingError";
  }
  return "";
}

std::string_view HttpStatusText(std::int64_t statusCode) {
  struct Entry {
    std::int64_t code;
    std::string_view text;
  };
  static constexpr Entry kTexts[] = {
      {100, "Continue"},
      {101, "Switching Protocols"},
      {200, "OK"},
      {201, "Created"},
      {202, "Accepted"},
      {203, "Non-Authoritative Information"},
      {204, "No Content"},
      {205, "Reset Content"},
      {206, "Partial Content"},
      {300, "Multiple Choices"},
      {301, "Moved Permanently"},
      {302, "Found"},
      {303, "See Other"},
      {304, "Not Modified"},
      {307, "Temporary Redirect"},
      {308, "Permanent Redirect"},
      {400, "Bad Request"},
      {401, "Unauthorized"},
      {402, "Payment Required"},
      {403, "Forbidden"},
      {404, "Not Found"},
      {405, "Method Not Allowed"},
      {406, "Not Acceptable"},
      {407, "Proxy Authentication Required"},
      {408, "Request Timeout"},
      {409, "Conflict"},
      {410, "Gone"},
      {411, "Length Required"},
      {412, "Precondition Failed"},
      {413, "Payload Too Large"},
      {414, "URI Too Long"},
      {415, "Unsupported Media Type"},
      {416, "Range Not Satisfiable"},
      {417, "Expectation Failed"},
      {422, "Unprocessable Entity"},
      {425, "Too Early"},
      {426, "Upgrade Required"},
      {428, "Precondition Required"},
      {429, "Too Many Requests"},
      {431, "Request Header Fields Too Large"},
      {451, "Unavailable For Legal Reasons"},
      {500, "Internal Server Error"},
      {501, "Not Implemented"},
      {502, "Bad Gateway"},
      {503, "Service Unavailable"},
      {504, "Gateway Timeout"},
      {505, "HTTP Version Not Supported"},
      {511, "Network Authentication Required"},
  };
  for (const Entry& e : kTexts)
    if (e.code == statusCode) return e.text;
  // Conclude takes the empty view as its cue to use the phrase the server sent.
  return {};
}

// Only ASCII letters are folded. "ETag" and "etag" are each not less than the other, so the map
// treats them as one key. The order must match EqualsIgnoreCase, which the rest of the class uses
// for names.
bool CaseInsensitiveLess::operator()(std::string_view a, std::string_view b) const {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return net_internal::LowerAscii(x) < net_internal::LowerAscii(y);
  });
}

std::shared_ptr<UploadHandlerRaw> UploadHandlerRaw::FromText(std::string_view text, std::string contentType) {
  return std::make_shared<UploadHandlerRaw>(std::vector<std::uint8_t>(text.begin(), text.end()),
                                            std::move(contentType));
}

// The operation has its own done_, apart from the request's; until it is set, the value comes from
// the request.
float WebRequestAsyncOperation::progress() const { return done_ ? 1.0f : request_->downloadProgress(); }

// Forwards the transport's events to the request. A separate object so the
// sink interface stays out of WebRequest's public face.
class WebRequest::Receiver final : public HttpTransferSink {
 public:
  // The request owns its Receiver through receiver_, so this reference cannot outlive its target.
  explicit Receiver(WebRequest& owner) : r_(owner) {}

  void OnResponseStart(std::int64_t statusCode, std::string_view reasonPhrase) override {
    r_.responseCode_ = statusCode;
    r_.reasonPhrase_ = std::string(reasonPhrase);
    r_.responseHeaders_.clear();
    // A redirect hop may announce an oversized body of its own; without this reset it would
    // condemn the small final reply that follows.
    r_.tooLarge_ = false;
  }
  void OnResponseHeader(std::string_view name, std::string_view value) override {
    // An announced length over the bound is refused at the first byte, so
    // not even that much is stored.
    std::uint64_t length = 0;
    // The flag alone ends nothing; OnResponseBody acts on it. A HEAD reply that announces a huge
    // length but brings no body can therefore still succeed. A length equal to the bound passes:
    // with a bound of 1048576, 1048577 is the first value refused.
    if (r_.responseBound_ > 0 && net_internal::EqualsIgnoreCase(name, "Content-Length") && ReadLength(value, length) &&
        length > r_.responseBound_)
      r_.tooLarge_ = true;
    // Repeated headers are joined in order of arrival under the first spelling of the name: "A: 1"
    // and then "a: 2" are stored as "A" with "1, 2".
    auto it = r_.responseHeaders_.find(name);
    if (it == r_.responseHeaders_.end()) {
      r_.responseHeaders_.emplace(std::string(name), std::string(value));
    } else {
      it->second += ", ";
      it->second += value;
    }
  }
  bool OnResponseBody(const std::uint8_t* data, std::size_t size) override {
    // The test comes before the count, so a refused block is neither counted nor passed to the
    // handler. With a bound of 100 and 60 bytes received, a block of 50 makes 110 and is refused
    // whole. Setting the flag lets MarkFinished tell this refusal from a handler that could not
    // store its data.
    if (r_.tooLarge_ || (r_.responseBound_ > 0 && r_.downloaded_ + size > r_.responseBound_)) {
      r_.tooLarge_ = true;
      return false;
    }
    r_.downloaded_ += size;
    // Without a handler the bytes are counted and dropped, and the transfer goes on.
    return !r_.download_ || r_.download_->Receive(data, size);
  }
  void OnProgress(std::uint64_t downloaded, std::uint64_t downloadTotal, std::uint64_t uploaded,
                  std::uint64_t uploadTotal) override {
    // The transport's own downloaded figure is not stored: downloaded_ grows only in
    // OnResponseBody, where the bound is checked against it.
    r_.downloadTotal_ = downloadTotal;
    r_.uploaded_ = uploaded;
    r_.uploadTotal_ = uploadTotal;
  }
  void OnFinished(TransferFailure failure, std::int64_t statusCode, std::string detail) override {
    r_.MarkFinished(failure, statusCode, std::move(detail));
  }

 private:
  WebRequest& r_;
};

std::shared_ptr<WebRequest> WebRequest::Create(std::string url, std::string method) {
  // make_shared needs a public constructor, and the private key type keeps outside code from
  // calling it. That way requests are held by a shared_ptr, which shared_from_this in
  // SendWebRequest depends on.
  return std::make_shared<WebRequest>(PrivateKey{}, std::move(url), std::move(method));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::vector<std::uint8_t> body, std::string contentType) {
  auto r = Create(std::move(url), "POST");
  r->set_uploadHandler(std::make_shared<UploadHandlerRaw>(std::move(body), std::move(contentType)));
  return r;
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string_view bodyText, std::string contentType) {
  auto r = Create(std::move(url), "POST");
  r->set_uploadHandler(UploadHandlerRaw::FromText(bodyText, std::move(contentType)));
  return r;
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const WebForm& form) {
  auto r = Create(std::move(url), "POST");
  r->SetFormBody(form);
  return r;
}

std::shared_ptr<WebRequest> WebRequest::Put(std::string url, std::vector<std::uint8_t> body, std::string contentType) {
  auto r = Create(std::move(url), "PUT");
  r->set_uploadHandler(std::make_shared<UploadHandlerRaw>(std::move(body), std::move(contentType)));
  return r;
}

std::shared_ptr<WebRequest> WebRequest::Put(std::string url, std::string_view bodyText, std::string contentType) {
  auto r = Create(std::move(url), "PUT");
  r->set_uploadHandler(UploadHandlerRaw::FromText(bodyText, std::move(contentType)));
  return r;
}

std::shared_ptr<WebRequest> WebRequest::GetLocalFile(std::string_view path) {
  auto r = Create("file://" + std::string(path), "GET");
  r->localFile_ = true;
  return r;
}

WebRequest::WebRequest(PrivateKey, std::string url, std::string method)
    : url_(std::move(url)), download_(std::make_shared<DownloadHandlerBuffer>()) {
  // Going through the setter applies the token check and the upper-casing here too, so Create
  // throws std::invalid_argument for a bad method.
  set_method(std::move(method));
}

// Defined here because Receiver is incomplete in the header and unique_ptr needs the whole type to
// delete it.
WebRequest::~WebRequest() = default;

void WebRequest::CheckNotSent() const {
  // A finished request counts as sent as well, so it cannot be sent a second time; make a new one
  // instead.
  if (stage_ != Stage::Unsent) throw std::logic_error("WebRequest: already sent; its set-up can no longer change");
}

void WebRequest::set_url(std::string url) {
  CheckNotSent();
  url_ = std::move(url);
}

void WebRequest::set_method(std::string method) {
  CheckNotSent();
  if (!IsToken(method)) throw std::invalid_argument("WebRequest: invalid HTTP method \"" + method + "\"");
  // Methods are case-sensitive in HTTP, so only these five are normalised: "post" becomes "POST",
  // while "patch" goes out as "patch".
  for (const char* known : {"GET", "POST", "PUT", "DELETE", "HEAD"}) {
    if (net_internal::EqualsIgnoreCase(method, known)) {
      method = known;
      break;
    }
  }
  method_ = std::move(method);
}

void WebRequest::set_timeout(double seconds) {
  CheckNotSent();
  // The comparison is false for negative values and for NaN, so both turn into 0, the service's
  // default.
  timeout_ = seconds > 0 ? seconds : 0;
}

void WebRequest::set_maxResponseBytes(std::uint64_t bytes) {
  CheckNotSent();
  maxResponseBytes_ = bytes;
}

void WebRequest::set_bounds(WebRequestBounds bounds) {
  // A 0 in either field replaces an earlier limit with the service's default rather than leaving
  // it as it was.
  set_timeout(bounds.seconds);
  set_maxResponseBytes(bounds.bytes);
}

void WebRequest::set_redirectLimit(int limit) {
  CheckNotSent();
  // Any negative limit is stored as -1, the one value HttpTransferRequest defines as unlimited.
  redirectLimit_ = limit < 0 ? -1 : limit;
}

void WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
  CheckNotSent();
  if (!IsToken(name)) throw std::invalid_argument("WebRequest: invalid header name \"" + std::string(name) + "\"");
  // The explicit length of 3 brings the NUL into the search set; as a plain literal the set would
  // end before it. A line break in a value would otherwise start a new header line in the request.
  if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
    throw std::invalid_argument("WebRequest: header \"" + std::string(name) + "\" has a line break in its value");
  // A replaced header keeps its place in the sending order and the spelling of its first name.
  for (auto& [n, v] : requestHeaders_) {
    if (net_internal::EqualsIgnoreCase(n, name)) {
      v = std::string(value);
      return;
    }
  }
  requestHeaders_.emplace_back(std::string(name), std::string(value));
}

std::string WebRequest::GetRequestHeader(std::string_view name) const {
  for (const auto& [n, v] : requestHeaders_)
    if (net_internal::EqualsIgnoreCase(n, name)) return v;
  return {};
}

void WebRequest::set_uploadHandler(std::shared_ptr<UploadHandlerRaw> handler) {
  CheckNotSent();
  upload_ = std::move(handler);
}

void WebRequest::SetFormBody(const WebForm& form) {
  // The form is encoded now, so fields added to it afterwards do not reach this request.
  set_uploadHandler(std::make_shared<UploadHandlerRaw>(form.data(), std::string(WebForm::kContentType)));
}

void WebRequest::set_downloadHandler(std::shared_ptr<DownloadHandler> handler) {
  CheckNotSent();
  download_ = std::move(handler);
}

std::shared_ptr<WebRequestAsyncOperation> WebRequest::TrySendWebRequest(std::string& reason) {
  try {
    return SendWebRequest();
  } catch (const std::exception& e) {
    // reason is written only on failure; on success it keeps whatever the caller had in it.
    reason = e.what();
    return nullptr;
  }
}

std::shared_ptr<WebRequestAsyncOperation> WebRequest::SendWebRequest() {
  CheckNotSent();
  HttpService* service = HttpService::Find();
  // Nothing has changed yet at this point, so the request stays unsent and can be sent once a
  // service is installed.
  if (!service) throw std::logic_error("WebRequest: no HttpService installed in the current engine");
  auto self = shared_from_this();
  // The operation holds a strong reference to the request, so a caller who keeps only the
  // operation can still read the outcome.
  auto op = std::make_shared<WebRequestAsyncOperation>(self);
  service->Begin(self, op);
  return op;
}

void WebRequest::Abort() {
  if (stage_ == Stage::Unsent) {
    abortRequested_ = true;
    return;
  }
  // A transfer that has ended but is not concluded yet keeps its real outcome; a late Abort does
  // not turn it into "Request aborted".
  if (done_ || finished_) return;
  if (service_) service_->CancelTransfer(*this);
  // Status 0 leaves a response code that has already arrived in place. done_ is not set here; that
  // is left to Conclude.
  MarkFinished(TransferFailure::Aborted, 0, "aborted by the caller");
}

float WebRequest::downloadProgress() const {
  if (done_) return 1.0f;
  // The body may bring more than the announced total, so the ratio is capped at 1.
  if (downloadTotal_ > 0) return static_cast<float>(std::min(1.0, double(downloaded_) / double(downloadTotal_)));
  if (downloaded_ == 0) return 0.0f;
  const double d = static_cast<double>(downloaded_);
  // With no total the curve approaches 1 without a known end: 512 KiB gives 0.5 and 1.5 MiB gives
  // 0.75. The cap keeps this branch below 1 for very large replies, where rounding to float could
  // reach it.
  return static_cast<float>(std::min(0.99, d / (d + kUnknownLengthHalfBytes)));
}

float WebRequest::uploadProgress() const {
  if (done_) return 1.0f;
  if (stage_ == Stage::Unsent) return 0.0f;
  // With nothing to upload, this part is complete as soon as the request is sent.
  if (!upload_ || upload_->data().empty()) return 1.0f;
  // The total is 0 until the transport reports one, which also keeps the division below from
  // dividing by zero.
  if (uploadTotal_ == 0) return 0.0f;
  return static_cast<float>(std::min(1.0, double(uploaded_) / double(uploadTotal_)));
}

std::string WebRequest::GetResponseHeader(std::string_view name) const {
  auto it = responseHeaders_.find(name);
  return it == responseHeaders_.end() ? std::string() : it->second;
}

HttpTransferRequest WebRequest::BuildTransfer(WebRequestBounds defaults, double stallSeconds) const {
  HttpTransferRequest t;
  t.url = EscapeUnsafeUrlBytes(url_);
  t.method = method_;
  bool hasContentType = false;
  for (const auto& [name, value] : requestHeaders_) {
    // Dropped here rather than refused in SetRequestHeader, so GetRequestHeader still returns what
    // the caller set.
    if (IsFramingHeader(name)) continue;
    if (net_internal::EqualsIgnoreCase(name, "Content-Type")) hasContentType = true;
    t.headers.emplace_back(name, value);
  }
  if (upload_) {
    // An upload handler with no bytes still counts as a body and still gets a Content-Type; only a
    // null handler sends none.
    t.hasBody = true;
    // The body is copied, so the handler keeps its data and uploadProgress can go on looking at
    // it.
    t.body = upload_->data();
    if (!hasContentType)
      t.headers.emplace_back("Content-Type",
                             upload_->contentType().empty() ? "application/octet-stream" : upload_->contentType());
  }
  // The request's own value wins in either direction: a timeout of 3 against a default of 60 gives
  // 3, and 0 gives 60. If both are 0, the transfer has no overall limit.
  t.totalTimeoutSeconds = timeout_ > 0 ? timeout_ : defaults.seconds;
  t.stallTimeoutSeconds = stallSeconds;
  // This bound is for the transport. Receiver tests responseBound_, a separate field that this
  // const method does not set, so the two must be kept in step.
  t.maxBodyBytes = maxResponseBytes_ > 0 ? maxResponseBytes_ : defaults.bytes;
  t.redirectLimit = redirectLimit_;
  t.localFile = localFile_;
  return t;
}

HttpTransferSink* WebRequest::receiver() {
  // Made on first use and then reused; the pointer is valid only as long as the request lives.
  if (!receiver_) receiver_ = std::make_unique<Receiver>(*this);
  return receiver_.get();
}

bool WebRequest::AddressAllowed() const { return localFile_ ? IsFileUrl(url_) : IsWebUrl(url_); }

void WebRequest::MarkFinished(TransferFailure failure, std::int64_t statusCode, std::string detail) {
  // The first report wins, so an end reported after Abort cannot replace the aborted outcome.
  if (finished_) return;
  finished_ = true;
  // The receiver refused the body: whatever the transport calls that, the
  // request ends for its size.
  failure_ = tooLarge_ && failure == TransferFailure::WriteFailed ? TransferFailure::ReplyTooLarge : failure;
  // The transport can also report ReplyTooLarge itself, from maxBodyBytes. Both routes get the
  // same wording, with the transport's own text in brackets when there is one.
  if (failure_ == TransferFailure::ReplyTooLarge) {
    detail = "the reply passed the bound of " + std::to_string(responseBound_) + " bytes" +
             (detail.empty() ? std::string() : " (" + detail + ")");
  }
  // A 0 must not erase the status OnResponseStart stored: a connection that drops in the middle of
  // a 200 reply still shows 200 beside its ConnectionError.
  if (statusCode > 0) responseCode_ = statusCode;
  errorDetail_ = std::move(detail);
}

void WebRequest::Conclude() {
  if (done_) return;
  switch (failure_) {
    case TransferFailure::None:
      // libcurl reports no status for files; a file that was read is as good as a 200.
      if (responseCode_ == 0 && localFile_ && IsFileUrl(url_)) responseCode_ = 200;
      // Everything below 400 is a success, including a 304 and other 3xx replies that end the
      // transfer without a failure.
      if (responseCode_ >= 400) {
        result_ = WebRequestResult::ProtocolError;
        std::string_view reason = HttpStatusText(responseCode_);
        // The table goes first, so a known code reads the same whatever phrase the server chose.
        // For a code outside the table the server's phrase is used, and without one the text ends
        // at the number, as in "HTTP/1.1 599".
        if (reason.empty()) reason = reasonPhrase_;
        error_ = "HTTP/1.1 " + std::to_string(responseCode_);
        if (!reason.empty()) error_ += " " + std::string(reason);
      } else {
        result_ = WebRequestResult::Success;
      }
      break;
    case TransferFailure::WriteFailed:
    case TransferFailure::ReplyTooLarge:
      result_ = WebRequestResult::DataProcessingError;
      error_ = FailureText(failure_);
      break;
    default:
      result_ = WebRequestResult::ConnectionError;
      error_ = FailureText(failure_);
      break;
  }
  if (download_) {
    std::string finishError;
    // The handler is closed after failures too and is told whether the reply was good. Its own
    // failure counts only when the request had succeeded so far; otherwise it would hide the
    // earlier cause, such as a 404 or a timeout.
    const bool ok = download_->Finish(result_ == WebRequestResult::Success, finishError);
    if (!ok && result_ == WebRequestResult::Success) {
      result_ = WebRequestResult::DataProcessingError;
      error_ = FailureText(TransferFailure::WriteFailed);
      errorDetail_ = finishError;
    }
    // This follows Finish, so the handler is closed before it gives up what it had received under
    // the bound.
    if (failure_ == TransferFailure::ReplyTooLarge) download_->Drop();
  }
  if (download_) download_->done_ = true;
  stage_ = Stage::Done;
  service_ = nullptr;
  transferId_ = 0;
  // Set last, so isDone turns true only when result, error text and handler are final. Code run by
  // Finish or Drop still sees the request as not done.
  done_ = true;
}

}  // namespace engine
