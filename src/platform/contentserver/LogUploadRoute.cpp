/*
 * Registers a POST route that checks the token, then the body, and keeps each accepted body in a
 * list guarded by a mutex, since requests arrive on the server's threads.
 */
#include "platform/contentserver/LogUploadRoute.h"

#include <utility>

namespace platform {

std::shared_ptr<LogUploadRoute> LogUploadRoute::Add(ContentServer& server, std::string token) {
  auto route = std::make_shared<LogUploadRoute>();
  route->token_ = std::move(token);
  // The closure shares ownership, so the route lives on if the caller drops the result. The server
  // is asked for its address per request, as the port is known only after Start.
  server.AddRoute("POST", kPath,
                  [route, &server](const ContentRequest& request) { return route->Answer(server, request); });
  return route;
}

ContentResponse LogUploadRoute::Answer(const ContentServer& server, const ContentRequest& request) {
  ContentResponse r;
  r.contentType = "application/json; charset=utf-8";
  if (!token_.empty() && request.authorization != "Bearer " + token_) {
    r.status = 401;
    r.body = "{\"message\":\"Bad credentials\"}";
    return r;
  }
  if (request.body.empty()) {
    r.status = 422;
    r.body = "{\"message\":\"Invalid request\"}";
    return r;
  }
  size_t number = 0;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    uploads_.push_back(request.body);
    // Read under the same lock as the push, so simultaneous uploads get different numbers, from 1.
    number = uploads_.size();
  }
  r.status = 201;
  const std::string id = std::to_string(number);
  r.body = "{\"html_url\":\"" + server.baseUrl() + "gists/" + id + "\",\"id\":\"" + id + "\"}";
  return r;
}

std::vector<std::string> LogUploadRoute::uploads() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return uploads_;
}

}  // namespace platform
