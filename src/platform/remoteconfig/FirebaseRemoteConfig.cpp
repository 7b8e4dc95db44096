#include "platform/remoteconfig/FirebaseRemoteConfig.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/json/JsonNode.h"
#include "engine/net/HttpService.h"
#include "engine/net/WebRequest.h"
#include "platform/analytics/OutsideServices.h"

namespace platform::remoteconfig {

using analytics::Answer;
using analytics::LogParams;

const char* ToString(FetchStatus status) {
  switch (status) {
    case FetchStatus::Success:
      return "Success";
    case FetchStatus::Cancelled:
      return "Cancelled";
    case FetchStatus::Faulted:
      return "Faulted";
  }
  return "Faulted";
}

FirebaseRemoteConfig::FirebaseRemoteConfig(analytics::ServiceLog& log, analytics::AnswerQueue& answers)
    : StandIn("FirebaseRemoteConfig", log, answers) {}

FirebaseRemoteConfig* FirebaseRemoteConfig::Current() {
  engine::Engine* engine = engine::Engine::TryCurrent();
  return engine ? engine->FindService<FirebaseRemoteConfig>() : nullptr;
}

void FirebaseRemoteConfig::set_address(std::string root) {
  if (!root.empty() && root.back() != '/') root += '/';
  root_ = std::move(root);
}

void FirebaseRemoteConfig::FetchAsync(double cacheExpirationSeconds, std::function<void(const FetchResult&)> done) {
  const double now = engine::Time::realtimeSinceStartupAsDouble();
  const bool cached = cacheExpirationSeconds > 0 && lastSuccess_ && now - *lastSuccess_ < cacheExpirationSeconds;
  LogParams params;
  params.Add("cacheExpirationSeconds", engine::JsonNode(cacheExpirationSeconds));
  if (cached) params.Add("fromCache", engine::JsonNode(true));
  Record("FetchAsync", params);

  // Answered once, never inside the call, and nothing once the service is gone.
  std::weak_ptr<char> life = life_;
  ++inFlight_;
  auto finish = [this, life, done = std::move(done)](FetchResult result) {
    if (life.expired()) return;
    --inFlight_;
    if (done) done(result);
  };
  auto later = [this, finish](FetchResult result) { answers_.After(1, [finish, result] { finish(result); }); };
  if (cancel_) return later({FetchStatus::Cancelled, "The fetch was cancelled"});
  if (script().fails()) return later({FetchStatus::Faulted, script().failure});
  if (!script().answers()) return;  // the service never answers; the call waits for good
  if (cached) return later({FetchStatus::Success, {}});
  if (script().answer == Answer::Late) {
    answers_.After(script().delayFrames(), [this, life, finish] {
      if (!life.expired()) Ask(finish);
    });
    return;
  }
  Ask(finish);
}

void FirebaseRemoteConfig::Ask(std::function<void(FetchResult)> finish) {
  auto later = [this, finish](FetchResult result) { answers_.After(1, [finish, result] { finish(result); }); };
  if (root_.empty()) return later({FetchStatus::Faulted, "The service has no address", true});
  if (!engine::HttpService::Find()) return later({FetchStatus::Faulted, "No network", true});
  engine::JsonNode ask = engine::JsonNode::Object();
  ask.Set("appInstanceId", engine::JsonNode(log_.installId()));
  const std::string body = ask.Dump();
  auto request = engine::WebRequest::Post(root_ + "v1/projects/" + projectId_ + "/namespaces/firebase:fetch", body,
                                          "application/json");
  request->set_timeout(timeout_);
  request->set_maxResponseBytes(kMaxReplyBytes);
  std::weak_ptr<char> life = life_;
  auto op = request->SendWebRequest();
  op->OnCompleted([this, life, request, finish](engine::AsyncOperation&) {
    if (life.expired()) return;
    if (request->result() != engine::WebRequestResult::Success) {
      std::string reason = request->error().empty() ? std::string("No answer") : request->error();
      finish({FetchStatus::Faulted, reason});
      return;
    }
    std::string why;
    const std::string text = request->downloadHandler() ? request->downloadHandler()->text() : std::string();
    if (!Take(text, &why)) {
      engine::Log::Warning("[Firebase][RC] The fetch's reply is not the service's answer and is dropped: " + why);
      finish({FetchStatus::Faulted, "The reply is not the service's answer: " + why});
      return;
    }
    lastSuccess_ = engine::Time::realtimeSinceStartupAsDouble();
    finish({FetchStatus::Success, {}});
  });
}

std::optional<FirebaseRemoteConfig::FetchReply> FirebaseRemoteConfig::ReadFetchReply(std::string_view body,
                                                                                     std::string* why) {
  engine::JsonNode reply;
  std::string error;
  if (!engine::JsonNode::ParseStrict(body, reply, &error)) {
    *why = "not JSON (" + error + ")";
    return std::nullopt;
  }
  if (!reply.IsObject() || !reply["state"].IsString()) {
    *why = "no \"state\" text";
    return std::nullopt;
  }
  const engine::JsonNode* entries = reply.Find("entries");
  if (entries && !entries->IsObject()) {
    *why = "\"entries\" is not an object";
    return std::nullopt;
  }
  FetchReply taken;
  taken.state = reply["state"].text();
  if (entries) {
    for (std::size_t i = 0; i < entries->Count(); ++i) {
      const std::string& key = entries->keys()[i];
      const engine::JsonNode& value = (*entries)[i];
      if (!value.IsString()) {
        engine::Log::Warning("[Firebase][RC] The value of \"" + key +
                             "\" in the fetch's reply is not a text; the key keeps the value it had");
        taken.unreadable.insert(key);
        continue;
      }
      taken.values[key] = value.text();
    }
  }
  return taken;
}

std::optional<std::string> FirebaseRemoteConfig::Take(const std::string& body, std::string* why) {
  std::optional<FetchReply> taken = ReadFetchReply(body, why);
  if (!taken) return std::nullopt;
  unreadable_ = std::move(taken->unreadable);
  fetched_ = std::move(taken->values);
  return std::move(taken->state);
}

void FirebaseRemoteConfig::ActivateAsync(std::function<void(bool changed)> done) {
  Record("ActivateAsync");
  std::weak_ptr<char> life = life_;
  auto activate = [this, life, done = std::move(done)] {
    if (life.expired()) return;
    bool changed = false;
    if (fetched_) {
      std::map<std::string, std::string, std::less<>> next = std::move(*fetched_);
      fetched_.reset();
      for (const std::string& key : unreadable_)
        if (auto kept = active_.find(key); kept != active_.end()) next.insert(*kept);
      changed = next != active_;
      active_ = std::move(next);
    }
    if (done) done(changed);
  };
  if (!script().answers()) return;
  answers_.After(1, std::move(activate));
}

std::string FirebaseRemoteConfig::GetValue(std::string_view key) const {
  auto it = active_.find(key);
  return it == active_.end() ? std::string() : it->second;
}

FirebaseRemoteConfig& InstallRemoteConfigService(engine::Engine& engine, std::string root) {
  analytics::OutsideServices* services = analytics::OutsideServices::Current();
  if (!services) services = &analytics::InstallOutsideServices(engine);
  auto service = std::make_shared<FirebaseRemoteConfig>(services->log(), services->answers());
  service->set_address(std::move(root));
  engine.SetService<FirebaseRemoteConfig>(service);
  return *service;
}

}  // namespace platform::remoteconfig
