#pragma once
// The local back end's answer to the log console's upload, shaped like the
// create-gist call of the GitHub Gists service: POST /gists with a JSON body
// and an "Authorization: Bearer <token>" header. A developer points the
// console at the server (TARVELLO_LOG_UPLOAD_URL) and reads the uploads here
// instead of on a public service.
//
//   auto uploads = platform::LogUploadRoute::Add(server, "the token");
//   server.Start();
//
// Answers 201 with {"html_url":"<server>/gists/<n>","id":"<n>"}; 401 when a
// token was asked for and the request does not carry it; 422 for an empty
// body. Uploads are kept in memory for the server's life.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/contentserver/ContentServer.h"

namespace platform {

class LogUploadRoute {
 public:
  static constexpr const char* kPath = "/gists";

  // Before Start. An empty token lets any upload in.
  static std::shared_ptr<LogUploadRoute> Add(ContentServer& server, std::string token = {});

  // The accepted bodies, oldest first.
  std::vector<std::string> uploads() const;

 private:
  ContentResponse Answer(const ContentServer& server, const ContentRequest& request);

  std::string token_;
  mutable std::mutex mutex_;
  std::vector<std::string> uploads_;
};

}  // namespace platform
