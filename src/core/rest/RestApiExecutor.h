#pragma once
// The in-house REST client of the account back end. A caller hands it a
// method, an absolute address, request headers, body values and a callback;
// the runner sends the values as UTF-8 JSON, waits for the reply on a routine
// of the host behaviour, reads the body with the parser registered for the
// reply's content type and calls back with a success flag and a JSON envelope:
//
//   {"code": <status>, "resultCode": 1, "resData": <body>}                 success
//   {"code": <status>, "resultCode": "3 => ProtocolError",
//    "error": <error text or null>, "resData": <what the parser gave>}     failure
//
// indented by two spaces. Every call ends in exactly one callback, failures
// included:
//  - a request that gets no reply in kDefaultTimeoutSeconds fails as a
//    ConnectionError;
//  - an address that is not absolute http(s), or plain http to another host
//    than this machine (the calls carry passwords and tokens), or a header the
//    request refuses, fails without being sent, one frame later;
//  - a POST without a "Content-Type" entry goes out as "application/json",
//    which the body always is;
//  - when the host dies (or was dead) before the reply, the request is
//    aborted and the callback gets the failure "Request aborted" in a later
//    frame, from the main-thread queue.
// Log lines (the platform's information log) never show passwords, one-time
// passwords, tokens or other secrets (see LogRedaction.h).
//
// A runner is light and may be dropped right after ExecuteApi. Main thread.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/rest/DataParsers.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/json/JsonNode.h"

namespace Vessik::Core::Api {

using ApiCallback = std::function<void(bool isSuccess, const std::string& result)>;

class RestApiExecutor {
 public:
  static constexpr const char* CONTENT_TYPE = "Content-Type";
  static constexpr const char* CONTENT_LENGTH = "Content-Length";
  static constexpr const char* TRANSFER_ENCODING = "Transfer-Encoding";
  // Seconds a whole request may take; the back end's calls are small.
  static constexpr double kDefaultTimeoutSeconds = 30.0;

  // Request headers in the order they are set; a later entry of a name
  // replaces an earlier one.
  using Headers = std::vector<std::pair<std::string, std::string>>;

  explicit RestApiExecutor(engine::Behaviour* host);
  RestApiExecutor(engine::Behaviour* host, std::shared_ptr<IDataDecoder> dataDecoder);

  // Starts the request and returns at once; `data` is sent as JSON text
  // (compact) with "POST" only. The callback may be empty.
  void ExecuteApi(std::string_view method, std::string_view url, const Headers& headers, const engine::JsonNode& data,
                  ApiCallback callback);

  // The parser of a content type (compared exactly); shared by all runners.
  static bool RegisterDataParser(std::string contentType, std::shared_ptr<IDataParser> parser);
  static bool UnregisterDataParser(std::string_view contentType);

  // A runner holds nothing that needs releasing.
  void Dispose() {}

  double timeoutSeconds() const { return timeoutSeconds_; }
  void set_timeoutSeconds(double seconds) { timeoutSeconds_ = seconds > 0 ? seconds : kDefaultTimeoutSeconds; }

  // The content type before the first ";" and the charset named by the last
  // piece that starts with "charset=" (pieces are not trimmed, so
  // "type; charset=x" names none and the JSON parser falls back to UTF-8).
  static std::pair<std::string, std::string> GetContentTypeAndEncoding(std::string_view contentTypeHeader);

  // Whether the runner sends to this address; `why` says why not.
  static bool IsAllowedUrl(std::string_view url, std::string* why = nullptr);

  static void ResetForTests();

 private:
  static void RegisterDefaultParsers();
  static std::shared_ptr<IDataParser> FindParser(std::string_view contentType);

  engine::Ref<engine::Behaviour> host_;
  std::shared_ptr<IDataDecoder> _dataDecoder;
  double timeoutSeconds_ = kDefaultTimeoutSeconds;

  static inline std::map<std::string, std::shared_ptr<IDataParser>, std::less<>> _responseDataParser;
};

}  // namespace Vessik::Core::Api
