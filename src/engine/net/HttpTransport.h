#pragma once
// The seam between web requests and the network. A transport moves bytes and
// reports what happened; turning that into the request's result, error text and
// stored body is the request's job, so the real transport (libcurl) and the
// scripted one of the tests share every rule above this line.
//
// Everything happens on the thread that calls Poll (the main thread): a
// transport never calls a sink from inside Start or Cancel, and never from
// another thread.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Why a transfer ended without a complete reply.
enum class TransferFailure {
  None = 0,
  CannotResolveHost,
  CannotConnect,
  TimedOut,
  TooManyRedirects,
  SslFailure,  // handshake failed or the certificate was not trusted
  SendFailed,
  ReceiveFailed,   // connection dropped, empty or garbled reply
  WriteFailed,     // the sink refused the body (download file could not be written)
  CannotReadFile,  // "file://" of a missing or unreadable file
  MalformedUrl,
  UnsupportedProtocol,
  Aborted,
  Unknown,
  ReplyTooLarge,  // the body would pass the request's bound on bytes
};

using HttpHeaderList = std::vector<std::pair<std::string, std::string>>;

// One transfer, fully resolved: the transport applies no defaults of its own.
struct HttpTransferRequest {
  std::string url;
  std::string method = "GET";
  // Sent as given, in order. Content-Length is never among them: the
  // transport derives it from the body.
  HttpHeaderList headers;
  bool hasBody = false;
  std::vector<std::uint8_t> body;
  // Seconds the whole transfer may take; 0 = no overall limit.
  double totalTimeoutSeconds = 0;
  // Seconds without progress (while connecting, or between received bytes)
  // before the transfer gives up; 0 = never.
  double stallTimeoutSeconds = 0;
  // Redirects followed before the transfer fails with TooManyRedirects;
  // 0 = the first redirect already fails, -1 = no limit.
  int redirectLimit = 32;
  // Body bytes the reply may bring before the transfer fails with
  // ReplyTooLarge; 0 = no bound.
  std::uint64_t maxBodyBytes = 0;
  // A "file://" address the game made for one of its own files; any other
  // transfer is http or https only.
  bool localFile = false;
};

// Receives one transfer's events, always inside HttpTransport::Poll.
class HttpTransferSink {
 public:
  virtual ~HttpTransferSink() = default;
  // A response begins. Also called for every redirect hop and interim (1xx)
  // response, so the receiver starts its header list over each time.
  virtual void OnResponseStart(std::int64_t statusCode, std::string_view reasonPhrase) = 0;
  virtual void OnResponseHeader(std::string_view name, std::string_view value) = 0;
  // Body bytes of the final response. Returning false stops the transfer with
  // TransferFailure::WriteFailed.
  virtual bool OnResponseBody(const std::uint8_t* data, std::size_t size) = 0;
  // Totals are 0 while unknown.
  virtual void OnProgress(std::uint64_t downloaded, std::uint64_t downloadTotal, std::uint64_t uploaded,
                          std::uint64_t uploadTotal) = 0;
  // The last call for the transfer. statusCode is that of the last response
  // seen, 0 when nothing answered; detail is the transport's own wording for
  // the log.
  virtual void OnFinished(TransferFailure failure, std::int64_t statusCode, std::string detail) = 0;
};

class HttpTransport {
 public:
  using TransferId = std::uint64_t;  // 0 is never a valid id

  virtual ~HttpTransport() = default;
  // Begins a transfer. The sink must stay alive until OnFinished or Cancel.
  virtual TransferId Start(HttpTransferRequest request, HttpTransferSink* sink) = 0;
  // Stops a transfer at once; its sink is not called again. Unknown or
  // finished ids are ignored.
  virtual void Cancel(TransferId id) = 0;
  // Advances every transfer without blocking and delivers the sink calls.
  virtual void Poll() = 0;
  virtual std::size_t activeTransfers() const = 0;
};

}  // namespace engine
