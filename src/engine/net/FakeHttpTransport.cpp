/*
 * Plays scripted replies to a sink without any network. Start records the request and fixes its
 * reply at once; Poll then moves each active transfer on by one Step, which reports status,
 * headers, progress, body parts and the end, in that order. When Step returns true Poll drops the
 * transfer, while Cancel drops it without telling the sink.
 */
#include "engine/net/FakeHttpTransport.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"

namespace engine {

namespace {

bool HasHeader(const HttpHeaderList& headers, std::string_view name) {
  return std::any_of(headers.begin(), headers.end(), [name](const auto& h) {
    return std::equal(h.first.begin(), h.first.end(), name.begin(), name.end(), [](char a, char b) {
      return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
  });
}

}  // namespace

FakeHttpTransport::FakeHttpTransport(std::function<double()> now) : now_(std::move(now)) {}

void FakeHttpTransport::AddReply(std::string url, FakeHttpReply reply) {
  replies_[std::move(url)].push_back(std::move(reply));
}

double FakeHttpTransport::Now() const {
  if (now_) return now_();
  Engine* engine = Engine::TryCurrent();
  return engine ? engine->clock().RealtimeSeconds() : 0.0;
}

FakeHttpReply FakeHttpTransport::NextReply(const std::string& url) {
  auto it = replies_.find(url);
  if (it == replies_.end() || it->second.empty()) {
    FakeHttpReply refused;
    refused.status = 0;
    refused.failure = TransferFailure::CannotConnect;
    return refused;
  }
  std::size_t& used = used_[url];
  // The index stops at the last reply: with two scripted, successive requests get 0, 1, 1.
  const FakeHttpReply reply = it->second[std::min(used, it->second.size() - 1)];
  ++used;
  return reply;
}

HttpTransport::TransferId FakeHttpTransport::Start(HttpTransferRequest request, HttpTransferSink* sink) {
  requests_.push_back(request);
  const TransferId id = nextId_++;
  Active a;
  a.sink = sink;
  // Reads the URL, so it must come before the request is moved from on the next line.
  a.reply = NextReply(request.url);
  a.request = std::move(request);
  a.startTime = a.lastActivity = Now();
  active_.emplace(id, std::move(a));
  return id;
}

void FakeHttpTransport::Cancel(TransferId id) {
  if (active_.erase(id) > 0) ++cancelled_;
}

void FakeHttpTransport::Poll() {
  std::vector<TransferId> finished;
  for (auto& [id, a] : active_)
    if (Step(a)) finished.push_back(id);
  // Erased only after the loop, since erasing inside it would invalidate the iterator in use.
  for (TransferId id : finished) active_.erase(id);
}

bool FakeHttpTransport::Step(Active& a) {
  const FakeHttpReply& reply = a.reply;
  const HttpTransferRequest& request = a.request;
  const double now = Now();
  const std::int64_t statusSoFar = a.started ? reply.status : 0;

  // Time-outs are checked before the hang and delay cases, which return early; otherwise a hanging
  // reply could never time out.
  const bool overall = request.totalTimeoutSeconds > 0 && now - a.startTime >= request.totalTimeoutSeconds;
  const bool stalled = request.stallTimeoutSeconds > 0 && now - a.lastActivity >= request.stallTimeoutSeconds;
  if (overall || stalled) {
    a.sink->OnFinished(TransferFailure::TimedOut, statusSoFar, "scripted time-out");
    return true;
  }
  if (reply.hang) return false;
  // With delayFrames 2, the first two polls only count and the third begins the reply.
  if (a.framesWaited < reply.delayFrames) {
    ++a.framesWaited;
    return false;
  }
  if (reply.failure != TransferFailure::None && reply.status == 0) {
    a.sink->OnFinished(reply.failure, 0, "scripted failure");
    return true;
  }

  const std::uint64_t bodySize = reply.body.size();
  const std::uint64_t downloadTotal = reply.sendContentLength ? bodySize : 0;
  const std::uint64_t uploadSize = request.body.size();
  // Runs once per transfer, and the first body part follows in the same poll, so a one-part reply
  // starts and finishes in a single step.
  if (!a.started) {
    a.started = true;
    a.lastActivity = now;
    a.sink->OnResponseStart(reply.status, {});
    for (const auto& [name, value] : reply.headers) a.sink->OnResponseHeader(name, value);
    if (reply.sendContentLength && !HasHeader(reply.headers, "Content-Length"))
      a.sink->OnResponseHeader("Content-Length", std::to_string(bodySize));
    a.sink->OnProgress(0, downloadTotal, uploadSize, uploadSize);
  }

  const int chunks = std::max(1, reply.bodyChunks);
  if (a.chunksSent < chunks) {
    // Multiplying before dividing leaves no gaps and ends exactly at the body size: 10 bytes in 3
    // parts gives 0-3, 3-6 and 6-10.
    const std::size_t begin = bodySize * a.chunksSent / chunks;
    const std::size_t end = bodySize * (a.chunksSent + 1) / chunks;
    ++a.chunksSent;
    a.lastActivity = now;
    // A part can be empty when there are more parts than bytes; it still uses up a poll but is not
    // delivered.
    if (end > begin &&
        !a.sink->OnResponseBody(reinterpret_cast<const std::uint8_t*>(reply.body.data()) + begin, end - begin)) {
      a.sink->OnFinished(TransferFailure::WriteFailed, reply.status, "the receiver refused the body");
      return true;
    }
    a.sink->OnProgress(end, downloadTotal, uploadSize, uploadSize);
  }
  if (a.chunksSent < chunks) return false;

  // A scripted failure with a non-zero status ends here, after the whole body was delivered.
  a.sink->OnFinished(reply.failure, reply.status,
                     reply.failure == TransferFailure::None ? std::string() : std::string("scripted failure"));
  return true;
}

}  // namespace engine
