#pragma once
// The engine's HTTP service: owns the transport, keeps every sent request
// alive until it has reported, and advances them once per frame from a system
// at FramePhase::EarlyUpdate. That poll is the only place requests finish and
// completion callbacks run, so game code always sees replies on the main
// thread at the start of a frame.
//
//   auto& http = engine::HttpService::Install(engine);   // once per engine
//   http.UseCurlTransport();                             // or UseFakeTransport() in tests
//
// With nothing in flight a poll is a single emptiness check. A transfer in
// flight is a wait on the wall clock (Engine::wallClockWaits()); asked
// between frames whether it still waits, the service moves the transfers on
// first, so a reply that came ends the wait at once.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/WallClockWaits.h"
#include "engine/net/HttpTransport.h"
#include "engine/net/WebRequest.h"

namespace engine {

class Engine;
class CurlHttpTransport;
class FakeHttpTransport;

class HttpService {
 public:
  // libcurl has no time-out of its own; ours ends a request after this long
  // without progress. Seconds.
  static constexpr double kDefaultTimeoutSeconds = 30.0;
  // Bounds of a request that sets none of its own.
  static constexpr WebRequestBounds kDefaultBounds = WebRequest::kDataFile;

  // The service of `engine`; made, registered and hooked into the frame on
  // the first call. It starts without a transport: requests then fail with a
  // ConnectionError.
  static HttpService& Install(Engine& engine);
  // The current engine's service, or null.
  static HttpService* Find();

  HttpService() = default;
  ~HttpService();
  HttpService(const HttpService&) = delete;
  HttpService& operator=(const HttpService&) = delete;

  // Requests still in flight on the previous transport end as aborted.
  void SetTransport(std::shared_ptr<HttpTransport> transport);
  HttpTransport* transport() const { return transport_.get(); }
  // Installs a fresh libcurl transport and returns it.
  CurlHttpTransport& UseCurlTransport();
  // Installs a fresh scripted transport and returns it.
  FakeHttpTransport& UseFakeTransport();

  // Seconds without progress after which any request ends; 0 or less
  // restores the default.
  double defaultTimeoutSeconds() const { return defaultTimeout_; }
  void set_defaultTimeoutSeconds(double seconds);
  // Time and bytes of requests that set no bounds of their own; a field of 0
  // or less restores its default.
  WebRequestBounds defaultBounds() const { return defaultBounds_; }
  void set_defaultBounds(WebRequestBounds bounds);

  // Advances the transport and reports the requests that ended: all of them
  // are concluded first, then their completion callbacks run (an exception
  // from one is logged and the others still run).
  void Poll();
  std::size_t inFlightCount() const { return inFlight_.size(); }
  // Stops every request in flight without running callbacks; download files
  // are cleaned up. Runs when the engine shuts down.
  void Shutdown();

 private:
  friend class WebRequest;
  struct Entry {
    std::shared_ptr<WebRequest> request;
    std::shared_ptr<WebRequestAsyncOperation> op;
  };

  void Begin(std::shared_ptr<WebRequest> request, std::shared_ptr<WebRequestAsyncOperation> op);
  void CancelTransfer(WebRequest& request);
  void AbortAllInFlight(const char* detail);
  // Between frames, for the wait on the wall clock: moves the transfers on
  // (no callback runs) and answers whether one is still under way.
  bool MoveTransfers();

  std::vector<Entry> inFlight_;
  std::shared_ptr<HttpTransport> transport_;
  double defaultTimeout_ = kDefaultTimeoutSeconds;
  WebRequestBounds defaultBounds_ = kDefaultBounds;
  WallClockWaits::Handle wallClockWait_;
};

}  // namespace engine
