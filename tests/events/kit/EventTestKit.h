#pragma once
// The events' test kit: the offers' kit (its clocks, kept preferences, store
// driver, reward recorder, popup switches and analytics recorder) and what a
// timed event needs beside it.
//
// - Time passing (EventKitTest::Pass): the three clocks move on together and
//   frames run, so the server-clock alarms of Utilities::Scheduler that fell
//   due report and complete.
// - Remote records (RemoteRecords): a key's record served by the in-process
//   back end's remote-configuration module, fetched through the game's own
//   wrapper and handed to its handler by the live-ops dispatch pass.
// - Signals (SignalRecorder<S>): every signal of one type fired while it
//   listens, in order.
// - Boosters (BoosterRecorder) and cloud-save requests (CloudSaveRecorder):
//   the festival's booster counters and the cloud copy as a grant reaches
//   them.
// - The wallet (EventKitTest installs the game's own) and a HUD that draws
//   its coin and gem texts from it unless held (HudTexts).
// - A rewarded ad (ScriptedAd): a showing the back end's ads module records
//   as watched to the end (Granted), opened but closed before its reward
//   (ClosedEarly) or never shown (Failed), claimed through the game's claim.
//
//   class StreakTest : public event_kit::EventKitTest {
//    protected:
//     StreakTest() : EventKitTest("streak") {}
//   };
//   TEST_F(StreakTest, RestoredByAnAd) {
//     const event_kit::AdResult ad = this->ad.Show("Streak_Event_Restore", event_kit::AdOutcome::Granted);
//     EXPECT_TRUE(ad.granted);
//   }

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/MainMenu.h"
#include "contracts/Wallet.h"
#include "contracts/events/Festival.h"
#include "core/net/LLServerDateTime.h"
#include "core/registry/DependencyResolver.h"
#include "core/rest/BackendSession.h"
#include "core/signals/SignalManager.h"
#include "core/timing/Scheduler.h"
#include "engine/core/Event.h"
#include "engine/crypto/Crypto.h"
#include "engine/storage/Paths.h"
#include "platform/analytics/OutsideServices.h"
#include "platform/backend/ads/AdsProtocol.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"
#include "platform/remoteconfig/FirebaseRemoteConfig.h"
#include "services/ads/claims/AdsBackend.h"
#include "services/ads/claims/RewardClaims.h"
#include "services/liveops/remoteconfig/LiveOpsSetup.h"
#include "services/liveops/remoteconfig/RemoteConfigSignals.h"
#include "services/liveops/remoteconfig/RemoteConfigWrapper.h"
#include "services/offers/kit/OfferTestKit.h"
#include "state/wallet/GameManagerWallet.h"

namespace event_kit {

using SignalHub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

// ------------------------------------------------------------------ signals

// Every S fired while this listens, copied, in order.
template <class S>
class SignalRecorder {
 public:
  SignalRecorder() { SignalHub::Me().template SubscribeSignal<S>(this, &SignalRecorder::OnSignal); }
  ~SignalRecorder() { SignalHub::Me().template UnsubscribeSignal<S>(this, &SignalRecorder::OnSignal); }
  SignalRecorder(const SignalRecorder&) = delete;
  SignalRecorder& operator=(const SignalRecorder&) = delete;

  const std::vector<S>& fired() const { return fired_; }
  int count() const { return static_cast<int>(fired_.size()); }

 private:
  void OnSignal(const S& signal) { fired_.push_back(signal); }
  std::vector<S> fired_;
};

// ------------------------------------------------------------------ boosters and the cloud copy

// The festival's booster counters as grants reach them.
struct BoosterRecorder : contracts::Festival {
  std::vector<std::pair<contracts::BoosterType, int>> added;
  void AddBoosterCount(contracts::BoosterType type, int count) override { added.emplace_back(type, count); }
  bool BoostersCounted() override { return true; }
  int Count(contracts::BoosterType type) const {
    int n = 0;
    for (const auto& [t, c] : added) n += t == type ? c : 0;
    return n;
  }
};

// The cloud copy's requests, by name ("SaveAllDataToCloud", ...), in order.
struct CloudSaveRecorder : contracts::CloudSave {
  std::vector<std::string> requests;
  void SaveAllDataToCloud() override { requests.push_back("SaveAllDataToCloud"); }
  void SavePropertiesData() override { requests.push_back("SavePropertiesData"); }
  void SaveLastPlayedCityID(int street) override {
    requests.push_back("SaveLastPlayedCityID " + std::to_string(street));
  }
  void SaveRegenPopUpData() override { requests.push_back("SaveRegenPopUpData"); }
  int Count(const std::string& request) const {
    return static_cast<int>(std::count(requests.begin(), requests.end(), request));
  }
};

// ------------------------------------------------------------------ analytics

// The offers' recorder, with the sends the event reports go out by
// (SendAnalyticsEventForAmazon, kind "amazon").
struct EventAnalyticsRecorder : offer_kit::AnalyticsRecorder {
  void SendAnalyticsEventForAmazon(contracts::AnalyticsEventName e) override {
    Note("amazon", static_cast<int>(e), "", {});
  }
};

// ------------------------------------------------------------------ the HUD

// The menu HUD's coin and gem texts: redrawn from the wallet at each change
// it tells, unless a flow holds them (set_dontUpdateHUD(true)); letting go
// redraws them, as the menu does.
class HudTexts : public contracts::MainMenu {
 public:
  HudTexts()
      : watch_(GameManagerWallet::Changed(),
               engine::Delegate<contracts::Currency>([this](contracts::Currency) { Redraw(); })) {
    Redraw();
  }
  void set_dontUpdateHUD(bool value) override {
    const bool released = held_ && !value;
    held_ = value;
    if (released) UpdateTreasury();
  }
  void UpdateTreasury() override {
    coins = std::to_string(GameManagerWallet::TC());
    gems = std::to_string(GameManagerWallet::TG());
  }
  bool held() const { return held_; }

  std::string coins;
  std::string gems;

 private:
  void Redraw() {
    if (!held_) UpdateTreasury();
  }
  bool held_ = false;
  engine::Connection watch_;
};

// ------------------------------------------------------------------ remote records

// The back end's remote configuration as live operations change it: Serve
// puts a key's text on the back end, Deliver fetches every key through the
// game's wrapper and lets the live-ops pass hand each record to its handler.
class RemoteRecords {
 public:
  using StepUntil = std::function<bool(const std::function<bool()>&)>;

  void Attach(engine::Engine& e, platform::backend::Backend& server, StepUntil stepUntil) {
    server_ = &server;
    stepUntil_ = std::move(stepUntil);
    platform::analytics::OutsideServicesSettings settings;
    settings.inMemoryLog = true;
    settings.script = platform::analytics::ServiceScript{};
    platform::analytics::InstallOutsideServices(e, settings);
    platform::remoteconfig::InstallRemoteConfigService(e, server.baseUrl());
    SignalHub::Me().SubscribeSignal<RemoteConfigActivatedSignal>(this, &RemoteRecords::OnActivated);
    wrapper_ = std::make_shared<liveops::RemoteConfigWrapper>();
    wrapper_->Init();
    setup_ = std::make_unique<liveops::LiveOpsSetup>(
        wrapper_, liveops::LiveOpsSetup::LoadKeysToFetch(engine::Paths::assetsPath() + "/content"));
    setup_->isOnline = [] { return true; };
    setup_->handlersReady = [] { return true; };
    // Each fetch is handed over, not only the first.
    setup_->updateDataMultipleTime = true;
  }
  void Detach() {
    if (!server_) return;
    SignalHub::Me().UnsubscribeSignal<RemoteConfigActivatedSignal>(this, &RemoteRecords::OnActivated);
    setup_.reset();
    wrapper_.reset();
    server_ = nullptr;
  }
  ~RemoteRecords() { Detach(); }

  // The back end serves `text` under `key` from its next fetch on.
  void Serve(const std::string& key, const std::string& text) {
    platform::backend::remoteconfig::SetValue(server_->database(), key, text);
  }
  // One fetch and its hand-over; false when the fetch was not activated.
  bool Deliver() {
    const int before = activated_;
    wrapper_->FetchAndActivate();
    // The pass runs on the activation, as in the game.
    return stepUntil_([&] { return activated_ > before; });
  }
  liveops::LiveOpsSetup& setup() { return *setup_; }

 private:
  void OnActivated() { ++activated_; }

  platform::backend::Backend* server_ = nullptr;
  StepUntil stepUntil_;
  std::shared_ptr<liveops::RemoteConfigWrapper> wrapper_;
  std::unique_ptr<liveops::LiveOpsSetup> setup_;
  int activated_ = 0;
};

// A handler of the live-ops registry that writes down every record handed to
// it: registered in place of the build's object for that handler name.
template <class Handler>
class HandlerRecorder : public Handler {
 public:
  std::vector<std::string> received;
  void ReceiveRemoteData(std::string_view text) override { received.emplace_back(text); }
};
template <class Handler>
std::shared_ptr<HandlerRecorder<Handler>> RecordHandler() {
  auto recorder = std::make_shared<HandlerRecorder<Handler>>();
  ::DependencyResolver::Register<Handler>(std::static_pointer_cast<Handler>(recorder));
  return recorder;
}

// ------------------------------------------------------------------ rewarded ads

// The secret the kit's back end and its ad network sign the reward callback with.
inline constexpr const char* kAdNetworkSecret = "the event kit's network secret";

enum class AdOutcome {
  Granted,      // watched to the end: the network's signed callback recorded it
  ClosedEarly,  // shown, closed before the reward: no callback
  Failed,       // never shown: no showing is recorded
};

struct AdResult {
  std::string impressionId;  // empty for a failed ad
  bool granted = false;      // the claim's answer
  std::optional<double> rewardAmount;
};

// A rewarded showing as the ad network and the player play it, then the
// game's claim against the back end's record of it (ads::claims), answered on
// a later frame.
class ScriptedAd {
 public:
  using StepUntil = std::function<bool(const std::function<bool()>&)>;

  void Attach(platform::backend::Backend& server, StepUntil stepUntil) {
    server_ = &server;
    stepUntil_ = std::move(stepUntil);
  }

  AdResult Show(const std::string& placement, AdOutcome outcome) {
    AdResult result;
    if (outcome != AdOutcome::Failed) result.impressionId = Open(placement);
    if (outcome == AdOutcome::Granted) Complete(result.impressionId, placement);
    return Claim(result.impressionId, placement);
  }
  // Claims a showing (again: a second tap, a replayed answer).
  AdResult Claim(const std::string& impressionId, const std::string& placement) {
    AdResult result;
    result.impressionId = impressionId;
    // Answered on a later frame; the answer is kept here even when it comes
    // after the wait.
    auto answer = std::make_shared<std::optional<ads::claims::ClaimAnswer>>();
    ads::claims::ClaimReward(impressionId, placement, [answer](const ads::claims::ClaimAnswer& a) { *answer = a; });
    EXPECT_TRUE(stepUntil_([&] { return answer->has_value(); })) << "the claim was never answered";
    if (*answer) {
      result.granted = (*answer)->granted;
      result.rewardAmount = (*answer)->rewardAmount;
    }
    return result;
  }

 private:
  std::string Ticket() {
    std::optional<std::string> ticket;
    BackendSession::Obtain(BackendSession::AddressFromEnvironment(),
                           [&](const std::string& token, const std::string&) { ticket = token; });
    stepUntil_([&] { return ticket.has_value(); });
    return ticket.value_or("");
  }
  std::string Open(const std::string& placement) {
    httplib::Client client("127.0.0.1", server_->port());
    const httplib::Headers auth{{"Authorization", "Bearer " + Ticket()}};
    auto opened =
        client.Post(std::string(platform::backend::ads::kImpressionsPath), auth,
                    nlohmann::json{{"adUnitId", "kit-unit"}, {"placement", placement}, {"adFormat", "REWARDED"}}.dump(),
                    "application/json");
    EXPECT_TRUE(opened && opened->status == 200) << "the back end opened no showing";
    if (!opened || opened->status != 200) return {};
    return nlohmann::json::parse(opened->body, nullptr, false).value("impressionId", "");
  }
  void Complete(const std::string& impressionId, const std::string& placement) {
    httplib::Client client("127.0.0.1", server_->port());
    const std::string body =
        nlohmann::json{{"impressionId", impressionId}, {"placement", placement}, {"adUnitId", "kit-unit"}}.dump();
    const std::string signature = engine::crypto::ToHex(engine::crypto::HmacSha256(
        engine::crypto::AsBytes(std::string(kAdNetworkSecret)), engine::crypto::AsBytes(body)));
    auto done = client.Post(std::string(platform::backend::ads::kRewardCallbackPath),
                            httplib::Headers{{std::string(platform::backend::ads::kSignatureHeader), signature}}, body,
                            "application/json");
    EXPECT_TRUE(done && done->status == 200) << "the back end did not record the reward callback";
  }
  platform::backend::Backend* server_ = nullptr;
  StepUntil stepUntil_;
};

// ------------------------------------------------------------------ the fixture

// The offers' fixture with the event pieces: the game's wallet on the kept
// preferences, the HUD texts, the booster and cloud-save recorders, the
// analytics recorder with the event sends, the remote records and the
// scripted ad on the same back end (its ads module signing with
// kAdNetworkSecret, rewarding at once; placements from `adPlacements`).
class EventKitTest : public offer_kit::OfferKitTest {
 protected:
  explicit EventKitTest(std::string label, std::vector<offer_kit::SoldProduct> products = {})
      : OfferKitTest(std::move(label), std::move(products)) {}

  void SetUp() override {
    OfferKitTest::SetUp();
    analytics = eventAnalytics;
    engine().SetService<contracts::Analytics>(eventAnalytics);
    GameManagerWallet::InstallForRun(engine());
    hud = std::make_shared<HudTexts>();
    engine().SetService<contracts::MainMenu>(hud);
    engine().SetService<contracts::Festival>(boosters);
    engine().SetService<contracts::CloudSave>(cloud);
    const auto until = [this](const std::function<bool()>& done) {
      return StepUntil(done, 3000, 1.0f / 60.0f, std::chrono::microseconds(500));
    };
    remote.Attach(engine(), *server_, until);
    ad.Attach(*server_, until);
  }
  void ResetStatics() override {
    OfferKitTest::ResetStatics();
    Utilities::Scheduler::ResetForTests();
    ads::claims::SetBackendWaitForTests(0);
  }
  void BeforeEngineStops() override {
    remote.Detach();
    OfferKitTest::BeforeEngineStops();
  }
  void BeforeBackendStarts() override { WritePlacements(); }
  platform::backend::ModuleSettings BackendModuleSettings() const override {
    platform::backend::ModuleSettings settings;
    settings.ads.adSeconds = 0;
    settings.ads.networkSecret = kAdNetworkSecret;
    return settings;
  }

  // `seconds` pass on every clock (the device's, the server's, the
  // session's), then frames run for a second and a half so the alarms that
  // fell due report (an alarm reports at most once a second) and complete.
  void Pass(double seconds) {
    const engine::DateTime server = offer_kit::Clocks::ServerNow().AddSeconds(seconds);
    const engine::DateTime session = offer_kit::Clocks::SessionNow().AddSeconds(seconds);
    clocks.Advance(seconds);
    offer_kit::Clocks::SetServer(server);
    clocks.SetSession(session);
    Step(15, 0.1f);
  }

  // The back end's rewarded placements: placement to its reward amount.
  std::vector<std::pair<std::string, double>> adPlacements = {{"Free_Coins", 25}};

  std::shared_ptr<EventAnalyticsRecorder> eventAnalytics = std::make_shared<EventAnalyticsRecorder>();
  std::shared_ptr<HudTexts> hud;
  std::shared_ptr<BoosterRecorder> boosters = std::make_shared<BoosterRecorder>();
  std::shared_ptr<CloudSaveRecorder> cloud = std::make_shared<CloudSaveRecorder>();
  RemoteRecords remote;
  ScriptedAd ad;

 private:
  void WritePlacements() {
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& [placement, amount] : adPlacements)
      rows.push_back({{"placement", placement}, {"rewardAmount", amount}, {"rewardName", "Coins"}});
    const std::filesystem::path file =
        std::filesystem::path(DataFile("content")) / platform::backend::ads::kPlacementTableFile;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << nlohmann::json{{"rewardsData", rows}}.dump();
  }
};

}  // namespace event_kit
