/*
 * Sends one HTTP call per ExecuteApi and gives its callback a JSON envelope with the outcome.
 * ExecuteApi packs the call into a shared PendingCall and starts GetEngineRequest on the host,
 * which checks the address, builds the request, sends it and waits. FinishWithReply then picks a
 * parser by content type, wraps the parsed data and delivers it. A call dropped before delivery
 * reports an abort from PendingCall's destructor. The parser table is static and shared by all
 * executors, and it is read when the reply arrives.
 */
#include "core/rest/RestApiExecutor.h"

#include <cctype>
#include <exception>
#include <utility>

#include "core/rest/LogRedaction.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/net/WebRequest.h"
#include "engine/system/MainThreadQueue.h"

namespace Vessik::Core::Api {

namespace {

using engine::JsonNode;
using engine::WebRequestResult;

constexpr std::string_view kAbortedError = "Request aborted";

std::string ResultCodeText(WebRequestResult result) {
  return std::to_string(static_cast<int>(result)) + " => " + engine::ToString(result);
}

// Here resultCode is a number, while FailureEnvelope writes it as text, the number, " => " and the
// name. A caller that reads the field must know which envelope it holds.
JsonNode SuccessEnvelope(std::int64_t code, JsonNode resData) {
  JsonNode envelope = JsonNode::Object();
  envelope.Set("code", JsonNode(static_cast<long long>(code)));
  envelope.Set("resultCode", JsonNode(static_cast<int>(WebRequestResult::Success)));
  envelope.Set("resData", std::move(resData));
  return envelope;
}

JsonNode FailureEnvelope(std::int64_t code, WebRequestResult result, std::string_view error, JsonNode resData) {
  JsonNode envelope = JsonNode::Object();
  envelope.Set("code", JsonNode(static_cast<long long>(code)));
  envelope.Set("resultCode", JsonNode(ResultCodeText(result)));
  // The error can be empty although the call failed, for instance when the reply arrived well but
  // no parser took it; the field is then set to an empty node.
  envelope.Set("error", error.empty() ? JsonNode() : JsonNode(error));
  envelope.Set("resData", std::move(resData));
  return envelope;
}

std::string EnvelopeText(const JsonNode& envelope) { return envelope.Dump(2); }

// A value for a log line: strings as they are, everything else as JSON.
std::string LogValue(const JsonNode& value) {
  if (value.IsString()) return RedactText(value.text());
  return RedactJson(value).Dump();
}

// One call in flight. Whoever holds the last reference without having
// delivered (the routine died with its host, or never started) reports the
// abort, from the main-thread queue so the caller never hears back inside the
// destruction that ended it.
struct PendingCall {
  std::string method;
  std::string url;
  RestApiExecutor::Headers headers;
  std::string body;
  ApiCallback callback;
  std::shared_ptr<IDataDecoder> decoder;
  std::shared_ptr<IDataParser> (*findParser)(std::string_view contentType) = nullptr;
  double timeout = RestApiExecutor::kDefaultTimeoutSeconds;
  std::shared_ptr<engine::WebRequest> request;
  bool delivered = false;

  PendingCall() = default;
  // A copy would carry its own delivered flag and could report an abort for a call that the other
  // copy had answered.
  PendingCall(const PendingCall&) = delete;
  PendingCall& operator=(const PendingCall&) = delete;

  void Deliver(bool isSuccess, const std::string& result) {
    // Set before the callback runs, so that the destructor does not report an abort as well if the
    // callback throws.
    delivered = true;
    if (callback) callback(isSuccess, result);
  }

  ~PendingCall() {
    if (delivered) return;
    // The response code is read before Abort is called on the request; it is 0 when no request was
    // built.
    const std::int64_t code = request ? request->responseCode() : 0;
    if (request) request->Abort();
    engine::Log::Info("[CV API] Request aborted before its reply - " + RedactText(url));
    if (!callback) return;
    std::string result = EnvelopeText(FailureEnvelope(code, WebRequestResult::ConnectionError, kAbortedError, {}));
    // The callback and the text are moved into the posted function because this object is gone by
    // the time the queue runs it.
    engine::MainThreadQueue::Post([cb = std::move(callback), result = std::move(result)] { cb(false, result); });
  }
};

std::string FindHeader(const RestApiExecutor::Headers& headers, std::string_view name) {
  // If the name occurs more than once, the last value wins. An empty result does not tell a
  // missing header from an empty one, which is why PrepareRequest also asks HasHeader.
  std::string value;
  bool found = false;
  for (const auto& [key, v] : headers) {
    if (key == name) {
      value = v;
      found = true;
    }
  }
  return found ? value : std::string();
}

bool HasHeader(const RestApiExecutor::Headers& headers, std::string_view name) {
  for (const auto& entry : headers)
    if (entry.first == name) return true;
  return false;
}

// Everything before sending; an exception text on failure, empty on success.
std::string PrepareRequest(PendingCall& call) {
  try {
    auto request = engine::WebRequest::Create(call.url, call.method);
    request->set_timeout(call.timeout);
    // Only POST carries the body; for other methods the data given to ExecuteApi is not sent.
    if (call.method == "POST") {
      std::string contentType = FindHeader(call.headers, RestApiExecutor::CONTENT_TYPE);
      if (!HasHeader(call.headers, RestApiExecutor::CONTENT_TYPE)) {
        contentType = "application/json";
        engine::Log::Warning("[CV API] POST without a Content-Type header; sending it as application/json");
      }
      std::vector<uint8_t> bytes(call.body.begin(), call.body.end());
      // Taken before the move below empties the vector. It counts bytes, not characters, as
      // Content-Length requires.
      const size_t length = bytes.size();
      request->set_uploadHandler(std::make_shared<engine::UploadHandlerRaw>(std::move(bytes), contentType));
      request->SetRequestHeader(RestApiExecutor::CONTENT_LENGTH, std::to_string(length));
    }
    for (const auto& [name, value] : call.headers) request->SetRequestHeader(name, value);
    // Stored only once everything above has succeeded, so after an exception call.request stays
    // null and nothing half built can be sent or aborted.
    call.request = std::move(request);
    return {};
  } catch (const std::exception& e) {
    return e.what();
  }
}

void FinishWithReply(PendingCall& call) {
  engine::WebRequest& request = *call.request;
  const engine::DownloadHandler* body = request.downloadHandler().get();
  const std::string bodyText = body ? body->text() : std::string();

  JsonNode replyHeaders = JsonNode::Object();
  for (const auto& [name, value] : request.GetResponseHeaders()) replyHeaders.Set(name, JsonNode(value));
  engine::Log::Info("[CV API] Url - " + RedactText(call.url));
  engine::Log::Info("[CV API] Headers - " + RedactJson(replyHeaders).Dump());
  engine::Log::Info("[CV API] Download Handler Response - " + RedactBody(bodyText));

  auto [contentType, encoding] = RestApiExecutor::GetContentTypeAndEncoding(request.GetResponseHeader("Content-Type"));
  engine::Log::Info("[CV API] Content Type - " + contentType + ". Encoding " + encoding);

  JsonNode data;
  bool parsed = false;
  if (auto parser = call.findParser(contentType)) {
    parsed = parser->TryToParseData(body, *call.decoder, encoding, data);
  } else {
    // With no parser for the type, parsed stays false, so even a reply with a good status ends as
    // a failure whose resData holds this sentence.
    data = JsonNode("Reading data of Content-Type: " + contentType + " is not implemented");
  }
  engine::Log::Info("[CV API] Original Response Data - " + LogValue(data));

  // All three must hold: the transfer succeeded, it left no error text and the parser accepted the
  // body.
  const bool success = request.result() == WebRequestResult::Success && request.error().empty() && parsed;
  JsonNode envelope = success
                          ? SuccessEnvelope(request.responseCode(), std::move(data))
                          : FailureEnvelope(request.responseCode(), request.result(), request.error(), std::move(data));
  // The caller gets the envelope in full; redaction below works on a separate copy meant for the
  // log.
  const std::string result = EnvelopeText(envelope);

  engine::Log::Info("[CV API] Response Code - " + std::to_string(request.responseCode()));
  engine::Log::Info(std::string("[CV API] Web Result - ") + engine::ToString(request.result()));
  engine::Log::Info(std::string("[CV API] isSuccess - ") + (success ? "True" : "False"));
  const JsonNode redacted = RedactJson(envelope);
  engine::Log::Info("[CV API] Final Response Data - " + redacted.Dump());
  engine::Log::Info("[CV API] Response Data - " + EnvelopeText(redacted));

  call.Deliver(success, result);
}

// The pointer is taken by value so that the coroutine frame owns the call. If the host ends while
// the routine waits, the frame's reference goes, and with the last one the destructor reports the
// abort.
engine::Routine GetEngineRequest(std::shared_ptr<PendingCall> call) {
  std::string refusal;
  if (!RestApiExecutor::IsAllowedUrl(call->url, &refusal)) {
    // Reported one frame later, as a sent request would be.
  } else {
    refusal = PrepareRequest(*call);
  }
  engine::AsyncOperationPtr sent;
  // One string carries the outcome of all three stages: the address check, the preparation and the
  // send. The first to fill it keeps the later ones from running, and the branch below reports it.
  if (refusal.empty()) sent = call->request->TrySendWebRequest(refusal);
  if (!refusal.empty()) {
    engine::Log::Info("[CV API] Request not sent - " + RedactText(call->url) + " - " + refusal);
    // Waiting a frame keeps the callback from running inside the caller's own ExecuteApi.
    co_yield nullptr;
    call->Deliver(false, EnvelopeText(FailureEnvelope(0, WebRequestResult::ConnectionError, refusal, {})));
    co_return;
  }
  co_yield sent;
  FinishWithReply(*call);
}

}  // namespace

RestApiExecutor::RestApiExecutor(engine::Behaviour* host) : host_(host), _dataDecoder(std::make_shared<DataDecoder>()) {
  RegisterDefaultParsers();
}

RestApiExecutor::RestApiExecutor(engine::Behaviour* host, std::shared_ptr<IDataDecoder> dataDecoder)
    : RestApiExecutor(host) {
  // The delegated constructor has already set a DataDecoder, so a null argument keeps that
  // default.
  if (dataDecoder) _dataDecoder = std::move(dataDecoder);
}

void RestApiExecutor::RegisterDefaultParsers() {
  // Runs for each new executor on the shared table, so it also puts these three back after they
  // were replaced or unregistered.
  _responseDataParser["application/json"] = std::make_shared<ApplicationJsonParser>();
  _responseDataParser["text/json"] = std::make_shared<TextJsonParser>();
  _responseDataParser["text"] = std::make_shared<TextParser>();
}

std::shared_ptr<IDataParser> RestApiExecutor::FindParser(std::string_view contentType) {
  auto it = _responseDataParser.find(contentType);
  return it == _responseDataParser.end() ? nullptr : it->second;
}

void RestApiExecutor::ExecuteApi(std::string_view method, std::string_view url, const Headers& headers,
                                 const engine::JsonNode& data, ApiCallback callback) {
  auto call = std::make_shared<PendingCall>();
  call->method = std::string(method);
  call->url = std::string(url);
  call->headers = headers;
  call->body = data.Dump();
  call->callback = std::move(callback);
  // The call takes its own share of the decoder and copies of the rest, so the running routine
  // never refers back to this executor.
  call->decoder = _dataDecoder;
  call->findParser = &RestApiExecutor::FindParser;
  call->timeout = timeoutSeconds_;
  // A dead or inactive host starts nothing; the call then reports the abort.
  if (host_) host_->StartCoroutine(GetEngineRequest(std::move(call)));
}

bool RestApiExecutor::RegisterDataParser(std::string contentType, std::shared_ptr<IDataParser> parser) {
  // Replaces any parser already under that type. A null parser makes FindParser return null, which
  // is handled like an unregistered type.
  _responseDataParser[std::move(contentType)] = std::move(parser);
  return true;
}

bool RestApiExecutor::UnregisterDataParser(std::string_view contentType) {
  auto it = _responseDataParser.find(contentType);
  if (it == _responseDataParser.end()) return false;
  _responseDataParser.erase(it);
  return true;
}

std::pair<std::string, std::string> RestApiExecutor::GetContentTypeAndEncoding(std::string_view header) {
  std::string contentType(header);
  std::string encoding;
  if (header.find(';') != std::string_view::npos) {
    size_t start = 0;
    bool first = true;
    // "application/json;charset=utf-8" gives the pieces "application/json" and "charset=utf-8",
    // and so the pair "application/json" and "utf-8". The last piece sets start to size + 1, which
    // ends the loop. A header without ";" is returned whole with an empty encoding.
    while (start <= header.size()) {
      size_t end = header.find(';', start);
      if (end == std::string_view::npos) end = header.size();
      const std::string_view piece = header.substr(start, end - start);
      if (first) contentType = std::string(piece);
      first = false;
      if (piece.starts_with("charset=")) encoding = std::string(piece);
      start = end + 1;
    }
  }
  for (size_t at; (at = encoding.find("charset=")) != std::string::npos;) encoding.erase(at, 8);
  return {contentType, encoding};
}

bool RestApiExecutor::IsAllowedUrl(std::string_view url, std::string* why) {
  auto refuse = [&](std::string reason) {
    if (why) *why = std::move(reason);
    return false;
  };
  // The cast keeps bytes from 0x80 up out of the control range; as signed chars they would be
  // negative and refused.
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return refuse("Invalid URL: blank or control character");
  const size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos) return refuse("Invalid URL: not an absolute address");
  std::string scheme;
  for (char c : url.substr(0, schemeEnd))
    scheme.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  if (scheme != "https" && scheme != "http") return refuse("Invalid URL: only http and https addresses are sent");
  const std::string_view rest = url.substr(schemeEnd + 3);
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (authority.empty()) return refuse("Invalid URL: no host");
  if (authority.find('@') != std::string_view::npos) return refuse("Invalid URL: credentials in the address");
  if (scheme == "http") {
    std::string_view host = authority;
    if (host.starts_with("[")) {
      // An IPv6 host has colons of its own, so it is cut behind the bracket: "[::1]:80" gives
      // "[::1]". Without a "]", npos + 1 wraps to 0, the host is empty and the address is refused.
      host = host.substr(0, host.find(']') + 1);
    } else {
      host = host.substr(0, host.find(':'));
    }
    std::string lowered;
    for (char c : host) lowered.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    // The whole host must match, so "localhost.example.com" is refused over plain http.
    if (lowered != "127.0.0.1" && lowered != "localhost" && lowered != "[::1]")
      return refuse("Refused: plain http is only sent to this machine; use https");
  }
  return true;
}

// Empties the table for all executors; the default parsers return when the next executor is
// constructed.
void RestApiExecutor::ResetForTests() { _responseDataParser.clear(); }

}  // namespace Vessik::Core::Api
