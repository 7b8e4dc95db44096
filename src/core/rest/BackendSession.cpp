#include "core/rest/BackendSession.h"

#include <cctype>
#include <cstdlib>
#include <exception>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/signals/SignalManager.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/net/WebRequest.h"
#include "engine/system/Application.h"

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

// Root -> the player the run's token belongs to. Memory only.
std::map<std::string, std::string>& KeptPlayers() {
  static std::map<std::string, std::string> players;
  return players;
}

std::string& KeptTitleId() {
  static std::string title = BackendSession::kDefaultTitleId;
  return title;
}

// Who waits for the run's login, and whether it is on its way.
std::vector<BackendSession::Done>& LoginWaiters() {
  static std::vector<BackendSession::Done> waiting;
  return waiting;
}
bool& LoginInFlight() {
  static bool flying = false;
  return flying;
}

// Root -> who waits for the login on its way to it: the callers that came
// while it was asked for hear its answer, where each sent a login of its own
// (the first reply to come back won, and a new player's second login, which
// found the player the first had just made, could say it was no new account).
std::map<std::string, std::vector<BackendSession::Done>>& ObtainWaiters() {
  static std::map<std::string, std::vector<BackendSession::Done>> waiting;
  return waiting;
}

// Counts the times the kept sessions were forgotten.
unsigned& ObtainGeneration() {
  static unsigned generation = 0;
  return generation;
}

// Everyone who waits for root's login hears (token, error).
void TellObtainWaiters(const std::string& root, const std::string& token, const std::string& error) {
  auto at = ObtainWaiters().find(root);
  if (at == ObtainWaiters().end()) return;
  std::vector<BackendSession::Done> told = std::move(at->second);
  ObtainWaiters().erase(at);
  for (BackendSession::Done& each : told)
    if (each) each(token, error);
}

// The run's login has been asked for.
bool& LoginAsked() {
  static bool asked = false;
  return asked;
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

std::string BackendSession::DeviceId() {
  if (const char* value = std::getenv(kDeviceVariable)) {
    std::string id = BackendRoot(value);
    if (!id.empty()) id.pop_back();  // BackendRoot's "/"
    if (!id.empty()) return id;
  }
  return engine::SystemInfo::deviceUniqueIdentifier();
}

std::string BackendSession::TitleId() { return KeptTitleId(); }

void BackendSession::SetTitleId(std::string_view titleId) {
  std::string title = BackendRoot(titleId);
  if (!title.empty()) title.pop_back();
  KeptTitleId() = title.empty() ? std::string(kDefaultTitleId) : title;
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
  if (auto flying = ObtainWaiters().find(base); flying != ObtainWaiters().end()) {
    flying->second.push_back(std::move(done));
    return;
  }
  ObtainWaiters()[base].push_back(std::move(done));
  engine::JsonNode login = engine::JsonNode::Object();
  login.Set("TitleId", engine::JsonNode(TitleId()));
  login.Set("AndroidDeviceId", engine::JsonNode(DeviceId()));
  login.Set("CreateAccount", engine::JsonNode(true));
  login.Set("AndroidDevice", engine::JsonNode(engine::SystemInfo::deviceModel()));
  login.Set("OS", engine::JsonNode(engine::SystemInfo::operatingSystem()));
  std::shared_ptr<engine::WebRequest> request =
      engine::WebRequest::Post(base + kPath, login.Dump(), "application/json");
  request->set_bounds(engine::WebRequest::kSmallReply);
  try {
    auto op = request->SendWebRequest();
    op->OnCompleted([request, base, generation = ObtainGeneration()](engine::AsyncOperation&) {
      // A login asked for before the kept sessions were forgotten answers nobody.
      if (generation != ObtainGeneration()) return;
      const auto tell = [&base](const std::string& token, const std::string& error) {
        TellObtainWaiters(base, token, error);
      };
      if (request->result() != engine::WebRequestResult::Success) {
        if (request->responseCode() > 0) {
          const std::string_view status = engine::HttpStatusText(request->responseCode());
          return tell({}, status.empty() ? std::to_string(request->responseCode()) : std::string(status));
        }
        return tell({}, request->error());
      }
      engine::JsonNode reply;
      std::string token;
      std::string player;
      bool created = false;
      if (engine::JsonNode::TryParse(request->downloadHandler()->text(), reply) && reply.IsObject()) {
        if (const engine::JsonNode* data = reply.Find("data"); data && data->IsObject()) {
          if (const engine::JsonNode* t = data->Find("SessionTicket"); t && t->IsString()) token = t->text();
          if (const engine::JsonNode* p = data->Find("PlayFabId"); p && p->IsString()) player = p->text();
          if (const engine::JsonNode* n = data->Find("NewlyCreated"); n && n->IsBool()) created = n->AsBool();
        }
      }
      if (token.empty()) return tell({}, "the back end's reply carries no session ticket");
      // A session that another caller's first contact got first wins: the run stays one player.
      const auto [at, first] = KeptTokens().emplace(base, std::move(token));
      if (first && !player.empty()) {
        KeptPlayers()[base] = player;
        Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::Me().Fire(
            PlayfabIDCreated{.newAccount = created});
      }
      const std::string kept = at->second;
      tell(kept, {});
    });
  } catch (const std::exception& e) {
    TellObtainWaiters(base, {}, e.what());
  }
}

void BackendSession::LogIn(Done done) {
  bool& asked = LoginAsked();
  const std::string root = AddressFromEnvironment();
  if (root.empty()) {
    if (done) done({}, "no back end address");
    return;
  }
  std::vector<Done>& waiting = LoginWaiters();
  if (asked) {
    // Answered already: the kept ticket, or the login's failure; else it is
    // on its way and done hears its answer.
    if (auto kept = KeptTokens().find(root); kept != KeptTokens().end()) {
      if (done) done(kept->second, {});
    } else if (!LoginInFlight()) {
      if (done) done({}, "the run's login failed");
    } else if (done) {
      waiting.push_back(std::move(done));
    }
    return;
  }
  asked = true;
  LoginInFlight() = true;
  if (done) waiting.push_back(std::move(done));
  Obtain(root, [](const std::string& token, const std::string& error) {
    if (token.empty()) {
      engine::Log::Warning("[Backend] login failed: " + error);
    } else {
      engine::Log::Info("[Backend] logged in");
    }
    LoginInFlight() = false;
    std::vector<Done> told;
    told.swap(LoginWaiters());
    for (Done& each : told) each(token, error);
  });
}

std::string BackendSession::PlayerId(const std::string& root) {
  auto kept = KeptPlayers().find(BackendRoot(root));
  return kept == KeptPlayers().end() ? std::string() : kept->second;
}

void BackendSession::ResetForTests() {
  KeptTokens().clear();
  ObtainWaiters().clear();
  ++ObtainGeneration();
  KeptPlayers().clear();
  LoginAsked() = false;
  LoginInFlight() = false;
  LoginWaiters().clear();
  KeptTitleId() = kDefaultTitleId;
}
