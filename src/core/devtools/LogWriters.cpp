#include "core/devtools/LogWriters.h"

#include <cctype>
#include <cstdlib>
#include <exception>
#include <utility>

#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "core/devtools/DevToolKeys.h"
#include "core/devtools/LogRedaction.h"
#include "core/rest/BackendSession.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"
#include "engine/system/Application.h"
#include "engine/text/DateTime.h"

namespace SimpleLogger {

using DevTools::LogRedaction;

namespace {
const std::string kRule47(47, '-');

std::string Trim(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  return std::string(text.substr(b, e - b));
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

}  // namespace

// --- The text --------------------------------------------------------------------------

std::string BaseLogWriter::ProcessLogs(const std::vector<Data::LogData>& records) {
  std::string out;
  for (const auto& r : records) {
    out += "[" + r.time + "]\n";
    out += "\n";
    out += r.info + "\n";
    out += "\n";
    out += r.stackstrace + "\n";
    out += kRule47 + "\n";
    out += "\n";
  }
  out += "End of logs.";
  return out;
}

std::vector<std::string> BaseLogWriter::Secrets() const { return LogRedaction::KnownSecrets(); }

// --- The local file -------------------------------------------------------------------

std::string LocalLogWriter::Folder() {
  const std::string data = engine::Paths::persistentDataPath();
  if (!engine::Path::IsPathRooted(data)) return {};
  return engine::Path::Combine(data, kFolder);
}

std::optional<std::string> LocalLogWriter::SafeFileName(std::string_view typed) {
  const std::string name = Trim(typed);
  if (name.empty() || name == "." || name == ".." || name.size() > 120) return std::nullopt;
  for (char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' ||
        c == '>' || c == '|')
      return std::nullopt;
  }
  if (name.find("..") != std::string::npos) return std::nullopt;
  return name;
}

void LocalLogWriter::WriteLogs(std::vector<Data::LogData> records, const std::string& additionalLogData,
                               const std::string& fileName, const std::string& description, LogWriteDone done) {
  auto fail = [&](const std::string& error) {
    engine::Log::Error("Saving the logs failed: " + error);
    if (done) done({}, error);
  };
  const std::optional<std::string> name = SafeFileName(fileName);
  if (!name) return fail("the file name must be a plain name inside the log folder");
  const std::string folder = Folder();
  if (folder.empty()) return fail("there is no persistent data folder");
  std::string stamp;
  try {
    stamp = engine::DateTime::Now().ToString("dd MMMM - hh_mm_ss tt");
  } catch (const std::exception& e) {
    return fail(e.what());
  }
  const std::string text =
      LogRedaction::Redact(description + "\n\n" + ProcessLogs(records) + "\n" + additionalLogData, Secrets());
  if (!engine::Directory::Exists(folder) && !engine::Directory::CreateDirectory(folder))
    return fail("the folder " + folder + " could not be made");
  const std::string path = engine::Path::Combine(folder, *name + " - " + stamp + ".txt");
  if (!engine::File::WriteAllText(path, text)) return fail("the file " + path + " could not be written");
  if (done) done(path, {});
}

// --- The upload -----------------------------------------------------------------------

GistsWriter::GistsWriter(std::string endpoint, std::string_view token)
    : endpoint_(std::move(endpoint)), token_(Trim(token)) {
  while (!endpoint_.empty() && endpoint_.back() == '/') endpoint_.pop_back();
}

GistsWriter::~GistsWriter() {
  if (request_) request_->Abort();
}

std::shared_ptr<GistsWriter> GistsWriter::WithBackendSession(const std::string& root) {
  auto writer = std::make_shared<GistsWriter>(root, std::string_view());
  writer->sessionRoot_ = root;
  return writer;
}

std::shared_ptr<GistsWriter> GistsWriter::ForSettings(const std::string& endpoint, std::string_view token,
                                                      const std::string& backendRoot) {
  if (!Trim(token).empty()) return std::make_shared<GistsWriter>(endpoint, token);
  if (BackendSession::SameRoot(endpoint, backendRoot)) return WithBackendSession(backendRoot);
  return nullptr;
}

std::string GistsWriter::EndpointFromEnvironment() {
  std::string endpoint = Trim(Environment(kEndpointVariable));
  if (endpoint.empty()) endpoint = BackendSession::AddressFromEnvironment();
  return endpoint.empty() ? std::string(kDefaultEndpoint) : endpoint;
}

std::string GistsWriter::TokenFromEnvironment() { return Trim(Environment(kTokenVariable)); }

std::vector<std::string> GistsWriter::Secrets() const {
  std::vector<std::string> secrets = BaseLogWriter::Secrets();
  if (!token_.empty()) secrets.push_back(token_);
  return secrets;
}

std::string GistsWriter::GenerateRequestJson(const std::string& fileName, const std::string& description,
                                             const std::string& content) {
  engine::JsonNode file = engine::JsonNode::Object();
  file.Set("content", engine::JsonNode(content));
  engine::JsonNode files = engine::JsonNode::Object();
  files.Set(fileName, std::move(file));
  engine::JsonNode body = engine::JsonNode::Object();
  body.Set("description", engine::JsonNode(description));
  body.Set("public", engine::JsonNode(true));
  body.Set("files", std::move(files));
  return body.Dump();
}

void GistsWriter::WriteLogs(std::vector<Data::LogData> records, const std::string& additionalLogData,
                            const std::string& fileName, const std::string& description, LogWriteDone done) {
  if (!token_.empty() || sessionRoot_.empty()) {
    return Upload(std::move(records), additionalLogData, fileName, description, std::move(done));
  }
  if (request_) request_->Abort();
  request_.reset();
  BackendSession::Obtain(sessionRoot_,
                         [this, alive = std::weak_ptr<bool>(alive_), records = std::move(records), additionalLogData,
                          fileName, description, done](const std::string& token, const std::string& error) mutable {
                           if (!alive.lock()) return;
                           if (token.empty()) {
                             if (done) done({}, "no session with the back end: " + error);
                             return;
                           }
                           token_ = token;
                           sessionRoot_.clear();
                           Upload(std::move(records), additionalLogData, fileName, description, std::move(done));
                         });
}

void GistsWriter::Upload(std::vector<Data::LogData> records, const std::string& additionalLogData,
                         const std::string& fileName, const std::string& description, LogWriteDone done) {
  const std::vector<std::string> secrets = Secrets();
  std::string body;
  try {
    body = GenerateRequestJson(fileName, LogRedaction::Redact(description, secrets),
                               LogRedaction::Redact(ProcessLogs(records) + "\n" + additionalLogData, secrets));
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("The upload's body could not be made: ") + e.what());
  }
  if (request_) request_->Abort();
  request_ = engine::WebRequest::Create(endpoint_ + "/gists", "POST");
  request_->SetRequestHeader("Accept", "application/vnd.github.v3+json");
  request_->SetRequestHeader("User-Agent", "engine");
  request_->SetRequestHeader("Authorization", "Bearer " + token_);
  request_->set_uploadHandler(engine::UploadHandlerRaw::FromText(body, "application/json"));
  std::shared_ptr<engine::WebRequest> request = request_;
  try {
    auto op = request->SendWebRequest();
    op->OnCompleted([request, done](engine::AsyncOperation&) {
      if (!done) return;
      if (request->result() == engine::WebRequestResult::Success) {
        engine::JsonNode reply;
        std::string url;
        if (engine::JsonNode::TryParse(request->downloadHandler()->text(), reply) && reply.IsObject()) {
          if (const engine::JsonNode* page = reply.Find("html_url"); page && page->IsString()) url = page->text();
        }
        if (url.empty()) return done({}, "the reply names no gist");
        return done(url, {});
      }
      if (request->responseCode() > 0) {
        const std::string_view status = engine::HttpStatusText(request->responseCode());
        return done({}, status.empty() ? std::to_string(request->responseCode()) : std::string(status));
      }
      done({}, request->error());
    });
  } catch (const std::exception& e) {
    if (done) done({}, e.what());
  }
}

// --- The details block ------------------------------------------------------------------

std::string AdditionalLogData::GetData() const {
  const std::string block = "\n" + kRule47 + "\n\n";
  std::string out = "\n\n\nAdditional Info\n\n" + block;
  out += "Playfab id: " + DevTools::kDevToolKeys["SavedPlayfabID"].GetString() + "\n";
  out += "Application version: " + engine::Application::version() + "\n";
  out += "Firebase environment: " + contracts::Get<contracts::Analytics>().FirebaseProjectId().value_or("") + "\n";
  out += "Ad id: " + contracts::Get<contracts::CloudSave>().localUserId() + "\n";
  out += "FCM Token: " + DevTools::kDevToolKeys["TrvFirebaseToken"].GetString() + "\n";
  out += "AB Test Token: " + DevTools::kDevToolKeys["TrvTokenForAbTest"].GetString() + "\n";
  out += block;
  return out;
}

}  // namespace SimpleLogger
