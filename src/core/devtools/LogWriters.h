#pragma once
// The log console's two ways out: a text file in the "Logs" folder of the
// persistent data folder, and an upload as a new gist to an endpoint shaped
// like the GitHub Gists service. Both write the same text (ProcessLogs) and
// redact it first (LogRedaction).
//
// The upload is a developer action: the endpoint and the access token come
// from the developer's environment at run time (TARVELLO_LOG_UPLOAD_URL,
// TARVELLO_LOG_UPLOAD_TOKEN), never from the build. The local back end
// answers the same call (platform/backend/logupload/LogUploadModule.h): with
// no token given and the endpoint the back end's (TARVELLO_BACKEND_URL, as
// scripts/play exports it), the writer gets a session token of it by first
// contact (core/rest/BackendSession.h), kept in memory only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/devtools/LogManager.h"

namespace engine {
class WebRequest;
}

namespace SimpleLogger {

// (result, error): the saved path or the gist's page, and an empty error; or
// an empty result and the error.
using LogWriteDone = std::function<void(const std::string& result, const std::string& error)>;

class ILogWriter {
 public:
  virtual ~ILogWriter() = default;
  virtual void WriteLogs(std::vector<Data::LogData> records, const std::string& additionalLogData,
                         const std::string& fileName, const std::string& description, LogWriteDone done) = 0;
};

class BaseLogWriter : public ILogWriter {
 public:
  void WriteLogs(std::vector<Data::LogData> records, const std::string& additionalLogData, const std::string& fileName,
                 const std::string& description, LogWriteDone done) override {}
  // Each record as "[time]", a blank line, the message, a blank line, the
  // stack trace, a line of 47 "-" and a blank line; then "End of logs.".
  static std::string ProcessLogs(const std::vector<Data::LogData>& records);
  // The secrets of this run plus the writer's own (its token).
  virtual std::vector<std::string> Secrets() const;
};

class LocalLogWriter : public BaseLogWriter {
 public:
  static constexpr const char* kFolder = "Logs";

  // Writes <persistent data>/Logs/<name> - <dd MMMM - hh_mm_ss tt>.txt, a file
  // of that name replaced; the completion runs before WriteLogs returns.
  void WriteLogs(std::vector<Data::LogData> records, const std::string& additionalLogData, const std::string& fileName,
                 const std::string& description, LogWriteDone done) override;

  // The typed name as a file name inside the log folder, or nothing when it
  // names nothing that can stay there: folder separators, "..", a drive or a
  // control character are refused, never cleaned into some other name.
  static std::optional<std::string> SafeFileName(std::string_view typed);
  // The log folder; empty while the persistent data folder is not absolute.
  static std::string Folder();
};

class GistsWriter : public BaseLogWriter {
 public:
  static constexpr const char* kEndpointVariable = "TARVELLO_LOG_UPLOAD_URL";
  static constexpr const char* kTokenVariable = "TARVELLO_LOG_UPLOAD_TOKEN";
  static constexpr const char* kDefaultEndpoint = "https://api.github.com";
  // Where a developer creates a token for the service.
  static constexpr const char* kTokenSettingsPage = "https://github.com/settings/tokens";

  // endpoint: the service's REST root ("https://api.github.com"); the token
  // is trimmed of surrounding white space.
  GistsWriter(std::string endpoint, std::string_view token);
  ~GistsWriter() override;

  // A writer to the local back end at root that has no token yet: its first
  // upload first asks the back end for a session (BackendSession::Obtain) and
  // uploads with that token; a failed first contact completes the upload with
  // its error.
  static std::shared_ptr<GistsWriter> WithBackendSession(const std::string& root);
  // The writer for these settings: one with the token when a token is given;
  // else, when endpoint is the back end's root, one that gets its token by
  // first contact; else none (an upload without a token starts nothing).
  static std::shared_ptr<GistsWriter> ForSettings(const std::string& endpoint, std::string_view token,
                                                  const std::string& backendRoot);

  // The developer's environment's endpoint (else the back end's root when
  // one is given, else the service's), and token (empty when none is given).
  static std::string EndpointFromEnvironment();
  static std::string TokenFromEnvironment();

  // POSTs the gist to <endpoint>/gists through the engine's HTTP service. The
  // completion runs at the frame the reply is collected: the gist's
  // "html_url", or the reply status's name ("Unauthorized"). A request that
  // gets no reply completes with an empty result and the transport's error.
  void WriteLogs(std::vector<Data::LogData> records, const std::string& additionalLogData, const std::string& fileName,
                 const std::string& description, LogWriteDone done) override;

  // {"description":..,"public":true,"files":{"<fileName>":{"content":..}}}
  static std::string GenerateRequestJson(const std::string& fileName, const std::string& description,
                                         const std::string& content);
  std::vector<std::string> Secrets() const override;
  const std::string& endpoint() const { return endpoint_; }

 private:
  void Upload(std::vector<Data::LogData> records, const std::string& additionalLogData, const std::string& fileName,
              const std::string& description, LogWriteDone done);

  std::string endpoint_;
  std::string token_;
  // The back end's root while the token is still to be got by first contact.
  std::string sessionRoot_;
  std::shared_ptr<engine::WebRequest> request_;
  // Dropped with the writer: a first contact answered after that uploads nothing.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The block of device and account details added to a saved or uploaded log.
class AdditionalLogData {
 public:
  virtual ~AdditionalLogData() = default;
  virtual std::string GetData() const;
};

}  // namespace SimpleLogger
