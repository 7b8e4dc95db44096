#pragma once
// A scripted transport for tests: it records every request it is given and
// answers each from a script, one step per poll (that is, per frame), so a
// test can walk a request through its life frame by frame:
//
//   auto& fake = engine::HttpService::Install(engine()).UseFakeTransport();
//   fake.AddReply("https://cdn.example/items.json", {.status = 200, .body = "[]"});
//
// Replies for a URL are used in the order they were added; the last one then
// repeats. A URL without a reply fails to connect.
//
// Time-outs are honoured against the engine clock (or the clock given), so a
// test advances a manual clock to make a hanging request time out.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/net/HttpTransport.h"

namespace engine {

struct FakeHttpReply {
  std::int64_t status = 200;
  HttpHeaderList headers{};
  std::string body{};
  // Polls that pass before anything arrives; 0 = the reply begins on the
  // first poll after sending.
  int delayFrames = 0;
  // Polls over which the body arrives, in near-equal parts (at least 1).
  int bodyChunks = 1;
  // Adds a Content-Length header (unless one is scripted) and reports the
  // length as the download total. Off: a reply of unknown length.
  bool sendContentLength = true;
  // Ends the transfer with this failure instead of completing: with status 0
  // before anything answered, otherwise after the headers and body arrived.
  TransferFailure failure = TransferFailure::None;
  // Nothing ever arrives: the request waits for its time-out or an abort.
  bool hang = false;
};

class FakeHttpTransport final : public HttpTransport {
 public:
  // `now` gives seconds of real time; empty: the current engine's clock.
  explicit FakeHttpTransport(std::function<double()> now = {});

  void AddReply(std::string url, FakeHttpReply reply);
  void ClearReplies() { replies_.clear(); }

  // Every request started, in order, as the transport received it.
  const std::vector<HttpTransferRequest>& requests() const { return requests_; }
  // How many transfers were cancelled (aborts, transport replaced).
  int cancelledCount() const { return cancelled_; }

  TransferId Start(HttpTransferRequest request, HttpTransferSink* sink) override;
  void Cancel(TransferId id) override;
  void Poll() override;
  std::size_t activeTransfers() const override { return active_.size(); }

 private:
  struct Active {
    HttpTransferSink* sink = nullptr;
    HttpTransferRequest request;
    FakeHttpReply reply;
    int framesWaited = 0;
    int chunksSent = 0;
    bool started = false;  // status and headers delivered
    double startTime = 0;
    double lastActivity = 0;
  };
  FakeHttpReply NextReply(const std::string& url);
  double Now() const;
  // True when the transfer is finished after this step.
  bool Step(Active& a);

  std::function<double()> now_;
  std::map<std::string, std::vector<FakeHttpReply>> replies_;
  std::map<std::string, std::size_t> used_;
  std::vector<HttpTransferRequest> requests_;
  std::map<TransferId, Active> active_;
  TransferId nextId_ = 1;
  int cancelled_ = 0;
};

}  // namespace engine
