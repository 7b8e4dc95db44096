#include "engine/net/HttpService.h"

#include <algorithm>
#include <exception>
#include <iterator>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/CurlHttpTransport.h"
#include "engine/net/FakeHttpTransport.h"

namespace engine {

HttpService& HttpService::Install(Engine& engine) {
  if (HttpService* existing = engine.FindService<HttpService>()) return *existing;
  auto service = std::make_shared<HttpService>();
  engine.SetService<HttpService>(service);
  std::weak_ptr<HttpService> weak = service;
  engine.AddSystem(FramePhase::EarlyUpdate, [weak] {
    if (auto s = weak.lock()) s->Poll();
  });
  engine.shuttingDown().Add([weak] {
    if (auto s = weak.lock()) s->Shutdown();
  });
  HttpService* self = service.get();
  service->wallClockWait_ = engine.wallClockWaits().Add([self] { return self->MoveTransfers(); });
  return *service;
}

HttpService* HttpService::Find() {
  Engine* engine = Engine::TryCurrent();
  return engine ? engine->FindService<HttpService>() : nullptr;
}

HttpService::~HttpService() { Shutdown(); }

void HttpService::SetTransport(std::shared_ptr<HttpTransport> transport) {
  AbortAllInFlight("the HTTP transport was replaced");
  transport_ = std::move(transport);
}

CurlHttpTransport& HttpService::UseCurlTransport() {
  auto t = std::make_shared<CurlHttpTransport>();
  CurlHttpTransport& ref = *t;
  SetTransport(std::move(t));
  return ref;
}

FakeHttpTransport& HttpService::UseFakeTransport() {
  auto t = std::make_shared<FakeHttpTransport>();
  FakeHttpTransport& ref = *t;
  SetTransport(std::move(t));
  return ref;
}

void HttpService::set_defaultTimeoutSeconds(double seconds) {
  defaultTimeout_ = seconds > 0 ? seconds : kDefaultTimeoutSeconds;
}

void HttpService::set_defaultBounds(WebRequestBounds bounds) {
  defaultBounds_.seconds = bounds.seconds > 0 ? bounds.seconds : kDefaultBounds.seconds;
  defaultBounds_.bytes = bounds.bytes > 0 ? bounds.bytes : kDefaultBounds.bytes;
}

void HttpService::Begin(std::shared_ptr<WebRequest> request, std::shared_ptr<WebRequestAsyncOperation> op) {
  WebRequest& r = *request;
  r.stage_ = WebRequest::Stage::InFlight;
  r.service_ = this;
  inFlight_.push_back({std::move(request), std::move(op)});
  // Failures found here are reported by the next poll like any other, so a
  // caller never sees a request finish inside SendWebRequest.
  if (r.abortRequested_) {
    r.MarkFinished(TransferFailure::Aborted, 0, "aborted before it was sent");
    return;
  }
  if (!r.AddressAllowed()) {
    r.MarkFinished(TransferFailure::UnsupportedProtocol, 0,
                   r.readsLocalFile() ? "a local file read needs a \"file://\" address"
                                      : "only http and https addresses are fetched");
    return;
  }
  if (!transport_) {
    r.MarkFinished(TransferFailure::CannotConnect, 0, "no HTTP transport installed");
    return;
  }
  std::string prepareError;
  if (r.download_ && !r.download_->Prepare(prepareError)) {
    r.MarkFinished(TransferFailure::WriteFailed, 0, prepareError);
    return;
  }
  HttpTransferRequest transfer = r.BuildTransfer(defaultBounds_, defaultTimeout_);
  r.responseBound_ = transfer.maxBodyBytes;
  r.transferId_ = transport_->Start(std::move(transfer), r.receiver());
}

void HttpService::CancelTransfer(WebRequest& request) {
  if (transport_ && request.transferId_ != 0) transport_->Cancel(request.transferId_);
  request.transferId_ = 0;
}

void HttpService::Poll() {
  if (inFlight_.empty()) return;
  if (transport_ && transport_->activeTransfers() > 0) transport_->Poll();

  // Taken out of the list before any callback runs: callbacks may send new
  // requests or abort others.
  auto firstEnded =
      std::stable_partition(inFlight_.begin(), inFlight_.end(), [](const Entry& e) { return !e.request->finished(); });
  if (firstEnded == inFlight_.end()) return;
  std::vector<Entry> ended(std::make_move_iterator(firstEnded), std::make_move_iterator(inFlight_.end()));
  inFlight_.erase(firstEnded, inFlight_.end());

  // Every request that ended reads as done before the first callback runs.
  for (auto& e : ended) e.request->Conclude();
  for (auto& e : ended) {
    try {
      e.op->Complete();
    } catch (...) {
      Log::Exception(std::current_exception(), "WebRequest " + e.request->url());
    }
  }
}

bool HttpService::MoveTransfers() {
  // A request that ended before it was sent is only reported at the next
  // poll: it does not wait on anything.
  if (inFlight_.empty() || !transport_ || transport_->activeTransfers() == 0) return false;
  // What arrived since the last look is taken in, so a reply that came ends
  // the wait now rather than at the end of a frame; its callbacks still run
  // in the next frame's poll.
  transport_->Poll();
  return transport_->activeTransfers() > 0;
}

void HttpService::AbortAllInFlight(const char* detail) {
  for (auto& e : inFlight_) {
    if (e.request->finished()) continue;
    CancelTransfer(*e.request);
    e.request->MarkFinished(TransferFailure::Aborted, 0, detail);
  }
}

void HttpService::Shutdown() {
  AbortAllInFlight("the engine shut down");
  auto entries = std::move(inFlight_);
  inFlight_.clear();
  for (auto& e : entries) e.request->Conclude();
}

}  // namespace engine
