#pragma once
// For tests of the mediation stand-in and the ad sheet: a small ads module
// for a back end in the test process (the network's record of each rewarded
// showing), and a subscriber that writes down every callback with its frame.

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "core/rest/BackendSession.h"
#include "engine/core/Time.h"
#include "engine/crypto/Crypto.h"
#include "platform/ads/MediationClient.h"
#include "platform/backend/Backend.h"
#include "platform/backend/BackendModule.h"
#include "platform/backend/ads/AdsProtocol.h"
#include "platform/backend/modules/Modules.h"
#include "support/HttpEngineTest.h"

namespace ads_test {

namespace ads = platform::ads;
namespace backend = platform::backend;

// The secret the stand-in network signs its reward callbacks with in these tests.
inline constexpr const char* kTestNetworkSecret = "the test network's secret";

// The network's server half, as small as the stand-in needs: each opened
// impression, per player, and each reward callback that carried the
// network's signature.
struct FakeNetwork {
  std::mutex mutex;
  struct Impression {
    std::string player;
    nlohmann::json opened;  // the request's body
    bool completed = false;
  };
  // Each reward callback: its body, whether its signature was the network's
  // and whether it came with a player's session.
  struct Callback {
    nlohmann::json body;
    bool signedByTheNetwork = false;
    bool withASession = false;
  };
  std::vector<Callback> callbacks;
  std::vector<Impression> impressions;
  double seconds = 0;           // the length each answer names
  nlohmann::json lengthAnswer;  // when set, answered as "seconds" instead
  bool answerWithoutId = false;
  // The end is recorded, and its answer comes this much later (past the
  // client's bound: the answer is lost).
  int stallCompleteSeconds = 0;

  backend::BackendModule Module() {
    using backend::Access;
    using backend::BackendCall;
    using backend::Body;
    backend::BackendModule m{"ads", {}, {}};
    m.routes.push_back(
        {"POST", std::string(backend::ads::kImpressionsPath), Access::Player, Body::Json, [this](BackendCall& c) {
           std::lock_guard lock(mutex);
           impressions.push_back({c.player, c.json});
           nlohmann::json answer = {{"seconds", seconds}};
           if (!lengthAnswer.is_null()) answer["seconds"] = lengthAnswer;
           if (!answerWithoutId) answer["impressionId"] = "imp-" + std::to_string(impressions.size());
           return backend::JsonReply(200, answer);
         }});
    m.routes.push_back(
        {"POST", std::string(backend::ads::kRewardCallbackPath), Access::Public, Body::Json, [this](BackendCall& c) {
           std::unique_lock lock(mutex);
           const std::string expected = engine::crypto::ToHex(engine::crypto::HmacSha256(
               engine::crypto::AsBytes(std::string(kTestNetworkSecret)), engine::crypto::AsBytes(c.request.body)));
           const bool genuine = c.request.Header(backend::ads::kSignatureHeader) == expected;
           callbacks.push_back({c.json, genuine, !c.request.authorization.empty()});
           const std::string id = c.json.value("impressionId", "");
           bool rewarded = false;
           for (size_t i = 0; i < impressions.size() && genuine; ++i) {
             if ("imp-" + std::to_string(i + 1) != id) continue;
             impressions[i].completed = rewarded = true;
           }
           const int stall = stallCompleteSeconds;
           lock.unlock();
           std::this_thread::sleep_for(std::chrono::seconds(stall));
           return backend::JsonReply(200, {{"rewarded", rewarded}});
         }});
    return m;
  }
  size_t Opened() {
    std::lock_guard lock(mutex);
    return impressions.size();
  }
  bool Completed(size_t index) {
    std::lock_guard lock(mutex);
    return index < impressions.size() && impressions[index].completed;
  }
};

// Every callback of the stand-in, one line each ("rewarded displayed rv-1"),
// with its frame and the ad description it came with.
class Recorder {
 public:
  Recorder() {
    ads::Callbacks c;
    c.onSdkInitialized = [this] { Note("initialized", {}); };
    Format(c, "inter", &ads::Callbacks::onInterstitialLoaded, &ads::Callbacks::onInterstitialLoadFailed,
           &ads::Callbacks::onInterstitialDisplayed, &ads::Callbacks::onInterstitialDisplayFailed,
           &ads::Callbacks::onInterstitialClicked, &ads::Callbacks::onInterstitialHidden,
           &ads::Callbacks::onInterstitialRevenuePaid);
    Format(c, "rewarded", &ads::Callbacks::onRewardedAdLoaded, &ads::Callbacks::onRewardedAdLoadFailed,
           &ads::Callbacks::onRewardedAdDisplayed, &ads::Callbacks::onRewardedAdDisplayFailed,
           &ads::Callbacks::onRewardedAdClicked, &ads::Callbacks::onRewardedAdHidden,
           &ads::Callbacks::onRewardedAdRevenuePaid);
    c.onRewardedAdReceivedReward = [this](const std::string& unit, const ads::Reward&, const ads::AdInfo& ad) {
      Note("rewarded reward " + unit, ad);
      if (onReward) onReward(ad);
    };
    token_ = ads::Subscribe(std::move(c));
  }
  ~Recorder() { ads::Unsubscribe(token_); }

  void Clear() {
    events.clear();
    frames.clear();
    infos.clear();
    errors.clear();
  }
  // The ad description of the first event that reads `line`.
  const ads::AdInfo* Info(const std::string& line) const {
    for (size_t i = 0; i < events.size(); ++i)
      if (events[i] == line) return &infos[i];
    return nullptr;
  }

  std::vector<std::string> events;
  std::vector<int> frames;
  std::vector<ads::AdInfo> infos;
  std::vector<ads::ErrorInfo> errors;
  std::function<void(const ads::AdInfo&)> onReward;

 private:
  void Note(const std::string& line, const ads::AdInfo& ad) {
    events.push_back(line);
    frames.push_back(engine::Time::frameCount());
    infos.push_back(ad);
  }
  void Format(ads::Callbacks& c, const std::string& name, ads::AdCallback ads::Callbacks::*loaded,
              ads::LoadFailedCallback ads::Callbacks::*loadFailed, ads::AdCallback ads::Callbacks::*displayed,
              ads::DisplayFailedCallback ads::Callbacks::*displayFailed, ads::AdCallback ads::Callbacks::*clicked,
              ads::AdCallback ads::Callbacks::*hidden, ads::AdCallback ads::Callbacks::*revenue) {
    auto plain = [this, name](const char* what) {
      return [this, name, what](const std::string& unit, const ads::AdInfo& ad) {
        Note(name + " " + what + " " + unit, ad);
      };
    };
    c.*loaded = plain("loaded");
    c.*displayed = plain("displayed");
    c.*clicked = plain("clicked");
    c.*hidden = plain("hidden");
    c.*revenue = plain("revenue");
    c.*loadFailed = [this, name](const std::string& unit, const ads::ErrorInfo& error) {
      ads::AdInfo ad;
      ad.adUnitIdentifier = unit;
      Note(name + " loadfailed " + unit + " " + std::to_string(error.code), ad);
      errors.push_back(error);
    };
    c.*displayFailed = [this, name](const std::string& unit, const ads::ErrorInfo& error, const ads::AdInfo& ad) {
      Note(name + " displayfailed " + unit + " " + std::to_string(error.code), ad);
      errors.push_back(error);
    };
  }
  int token_ = 0;
};

// A back end in the test process whose ads module is FakeNetwork.
class AdsBackendTest : public testing_support::HttpEngineTest {
 protected:
  explicit AdsBackendTest(std::string label) : HttpEngineTest(std::move(label)) {}

  void SetUp() override {
    HttpEngineTest::SetUp();
    for (const char* v : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) ::unsetenv(v);
    ::unsetenv(ads::kScriptVariable);
    http_->UseCurlTransport();
    std::vector<backend::BackendModule> modules = backend::Modules({});
    std::erase_if(modules, [](const backend::BackendModule& m) { return m.name == "ads"; });
    modules.push_back(network_.Module());
    backend_ = std::make_unique<backend::Backend>(backend::BackendSettings{
        .contentRoot = DataFile(""), .dataFolder = (root_ / "backend").string(), .modules = std::move(modules)});
    ASSERT_GT(backend_->Start(0), 0) << backend_->lastError();
  }
  void ResetStatics() override {
    ads::ResetForTests();
    BackendSession::ResetForTests();
  }
  void BeforeEngineStops() override {
    recorder_.reset();
    ResetStatics();
  }
  void AfterEngineStops() override { backend_.reset(); }

  static void UseBackend(const std::string& root, const std::string& networkSecret = kTestNetworkSecret) {
    ads::SetBackend(
        {root, [root](ads::AdsBackend::TokenDone done) { BackendSession::Obtain(root, done); }, networkSecret});
  }
  void Script(const std::string& text) {
    std::string error;
    auto parsed = ads::ParseScript(text, &error);
    ASSERT_TRUE(parsed) << error;
    ads::SetScript(parsed);
  }
  Recorder& Subscribed() {
    if (!recorder_) recorder_ = std::make_unique<Recorder>();
    return *recorder_;
  }
  void Await(const std::function<bool()>& done, int frames = 3000) {
    ASSERT_TRUE(StepUntil(done, frames, 1.0f / 60, std::chrono::milliseconds(1)));
  }
  // Frames in which a further answer would show.
  void Settle(int frames = 30) {
    for (int i = 0; i < frames; ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  FakeNetwork network_;
  std::unique_ptr<backend::Backend> backend_;
  std::unique_ptr<Recorder> recorder_;
};

}  // namespace ads_test
