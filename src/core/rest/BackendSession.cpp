#include "core/rest/BackendSession.h"

#include <cctype>
#include <cstdlib>
#include <exception>
#include <map>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/json/JsonNode.h"
#include "engine/net/WebRequest.h"

namespace {

std::string BackendRoot(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  std::string root(text.substr(b, e - b));
  while (!root.empty() && root.back() == '/') root.pop_back();
  if (!root.empty()) root += '/';
  return root;
}

// Root -> the run's token of it. Memory only.
std::map<std::string, std::string>& KeptTokens() {
  static std::map<std::string, std::string> tokens;
  return tokens;
}

}  // namespace

std::string BackendSession::AddressFromEnvironment() {
  const char* value = std::getenv(kAddressVariable);
  return value ? BackendRoot(value) : std::string();
}

bool BackendSession::SameRoot(std::string_view a, std::string_view b) {
  const std::string left = BackendRoot(a);
  return !left.empty() && left == BackendRoot(b);
}

void BackendSession::Obtain(const std::string& root, Done done) {
  const std::string base = BackendRoot(root);
  if (base.empty()) {
    if (done) done({}, "no back end address");
    return;
  }
  if (auto kept = KeptTokens().find(base); kept != KeptTokens().end()) {
    if (done) done(kept->second, {});
    return;
  }
  std::shared_ptr<engine::WebRequest> request =
      engine::WebRequest::Post(base + kPath, std::string_view(), "text/plain");
  request->set_bounds(engine::WebRequest::kSmallReply);
  try {
    auto op = request->SendWebRequest();
    op->OnCompleted([request, base, done](engine::AsyncOperation&) {
      if (!done) return;
      if (request->result() != engine::WebRequestResult::Success) {
        if (request->responseCode() > 0) {
          const std::string_view status = engine::HttpStatusText(request->responseCode());
          return done({}, status.empty() ? std::to_string(request->responseCode()) : std::string(status));
        }
        return done({}, request->error());
      }
      engine::JsonNode reply;
      std::string token;
      if (engine::JsonNode::TryParse(request->downloadHandler()->text(), reply) && reply.IsObject()) {
        if (const engine::JsonNode* t = reply.Find("token"); t && t->IsString()) token = t->text();
      }
      if (token.empty()) return done({}, "the back end's reply carries no session token");
      // A session that another caller's first contact got first wins: the run stays one player.
      const std::string& kept = KeptTokens().emplace(base, std::move(token)).first->second;
      done(kept, {});
    });
  } catch (const std::exception& e) {
    if (done) done({}, e.what());
  }
}

void BackendSession::ResetForTests() { KeptTokens().clear(); }
