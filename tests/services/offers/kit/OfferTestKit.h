#pragma once
// The offers' test kit: what a test of a paid or timed offer needs around it.
//
// - Preferences in memory, kept across a simulated restart (KeptPreferences).
// - The three clocks an offer reads, each settable: the device's (the engine's
//   manual clock), the leagues module's server clock
//   (LLUtilities::ServerDateTime) and the session's server time
//   (CurrentTimeFromServerViaTimestamp); all three run on with the frames.
// - The store's stand-in with a driver for whole purchase chains: the local
//   back end in the test process (its store signs the receipts, its receipt
//   check validates and consumes them), the platform store's purchase sheet
//   answered Buy, Cancel or Fail, and the game's own purchase road from the
//   delivery to the grant (StoreDriver).
// - The reward table, with every GiveRewards written down (RewardTable).
// - The popup queue's saved switches, written down as they change
//   (PopupSwitches), and the analytics fields at each send
//   (AnalyticsRecorder).
//
// The pieces work on their own in any engine test; OfferKitTest puts them all
// together on a test that talks HTTP:
//
//   class StarterPackTest : public offer_kit::OfferKitTest {
//    protected:
//     StarterPackTest() : OfferKitTest("starterpack", {{"sp_pack_1", "Starter Pack", 4990000}}) {}
//   };
//   TEST_F(StarterPackTest, BuyingPays) {
//     rewards->table["sp_reward_1"] = {{contracts::RewardDataType::Coins, 500, "c", "", ""}};
//     clocks.SetAll(engine::DateTime(2027, 1, 1, 12, 0, 0));
//     ASSERT_TRUE(store.Start());
//     const offer_kit::Purchase p = store.Buy("sp_pack_1");
//     EXPECT_TRUE(p.granted);
//     EXPECT_EQ(rewards->Given(contracts::RewardDataType::Coins), 500);
//   }

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/popups/PopUpManager.h"
#include "app/popups/PopupTypes.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "contracts/Session.h"
#include "contracts/Store.h"
#include "core/net/LLServerDateTime.h"
#include "core/registry/DependencyResolver.h"
#include "core/rest/BackendSession.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/system/Application.h"
#include "engine/text/DateTime.h"
#include "platform/backend/Backend.h"
#include "platform/backend/modules/Modules.h"
#include "platform/backend/store/StoreProducts.h"
#include "platform/store/StoreClient.h"
#include "services/store/StoreService.h"
#include "services/store/purchasing/BillingSystem.h"
#include "services/store/purchasing/Purchaser.h"
#include "services/store/purchasing/PurchasingKeys.h"
#include "state/global/Global.h"
#include "support/HttpEngineTest.h"

namespace offer_kit {

// ------------------------------------------------------------------ preferences

// A memory store of preferences that outlives the engine it serves: put it
// on the next engine (or back on the same one after the run's objects were
// made afresh) and the player's saved data is still there, as after a
// restart.
struct KeptPreferences {
  std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
  void InstallOn(engine::Engine& e) const { e.SetService<engine::PreferenceStore>(store); }
};

// ------------------------------------------------------------------ clocks

// The session's server time as a test sets it; it runs on with the engine's
// real time, as the session's does after a time-service reply.
class KitSession : public contracts::Session {
 public:
  bool HasInstance() override { return true; }
  engine::DateTime CurrentTimeFromServerViaTimestamp() override {
    if (!set_) return engine::DateTime::Now();
    return base_.AddSeconds(engine::Time::realtimeSinceStartupAsDouble() - setAtRealtime_);
  }
  bool isServerTimeFetched() override { return set_; }
  void GetServerTimeIfNotKnown() override {}

  void Set(engine::DateTime now) {
    set_ = true;
    base_ = now;
    setAtRealtime_ = engine::Time::realtimeSinceStartupAsDouble();
  }
  // Back to "no reply yet": the device's local time stands in.
  void Forget() { set_ = false; }

 private:
  bool set_ = false;
  engine::DateTime base_;
  double setAtRealtime_ = 0;
};

// The device clock, the leagues' server clock and the session's server time.
// Each Set* moves one of them; Advance moves all three together.
class Clocks {
 public:
  Clocks() = default;
  Clocks(engine::Engine& e, engine::ManualClock& device) { Attach(e, device); }

  // Installs the session's clock on `e`; the device clock is the engine's.
  void Attach(engine::Engine& e, engine::ManualClock& device) {
    device_ = &device;
    session_ = std::make_shared<KitSession>();
    e.SetService<contracts::Session>(session_);
  }

  // The device's clock at that UTC moment, its local time `localOffsetSeconds`
  // ahead of UTC.
  void SetDevice(engine::DateTime utc, int localOffsetSeconds = 0) {
    device_->SetUtcNowUnixMs(engine::DateTime::SpecifyKind(utc, engine::DateTimeKind::Utc).ToUnixTimeMilliseconds());
    device_->SetLocalOffsetSeconds(localOffsetSeconds);
  }
  // LLUtilities::ServerDateTime::Now() reads `now` from here on.
  static void SetServer(engine::DateTime now) {
    LLUtilities::ServerDateTime::ResetForTests();
    LLUtilities::ServerDateTime::SetServerTime(now);
  }
  // The session's CurrentTimeFromServerViaTimestamp() reads `now` from here on.
  void SetSession(engine::DateTime now) { session_->Set(now); }
  void ForgetSession() { session_->Forget(); }
  // All three at the same moment (the device with local time equal to UTC).
  void SetAll(engine::DateTime now) {
    SetDevice(now);
    SetServer(now);
    SetSession(now);
  }
  // Every clock moves on by `seconds` without a frame.
  void Advance(double seconds) { device_->Advance(seconds); }

  static engine::DateTime ServerNow() { return LLUtilities::ServerDateTime::Now(); }
  static engine::DateTime SessionNow() {
    return contracts::Get<contracts::Session>().CurrentTimeFromServerViaTimestamp();
  }
  const std::shared_ptr<KitSession>& session() const { return session_; }

 private:
  engine::ManualClock* device_ = nullptr;
  std::shared_ptr<KitSession> session_;
};

// ------------------------------------------------------------------ rewards

// The reward table: the rewards of each id as a test authors them, and every
// GiveRewards call written down.
struct RewardTable : contracts::Rewards {
  struct Given {
    std::vector<contracts::RewardsData> rewards;
    bool dontUpdateHud = false;
    bool trackAnalytics = false;
    int multiplier = 1;
  };
  std::map<std::string, std::vector<contracts::RewardsData>> table;
  std::vector<Given> given;
  // A grant of one record is written down as a list of one.
  using contracts::Rewards::GiveRewards;

  std::vector<contracts::RewardsData> GetRewardData(const std::string& id) override {
    auto it = table.find(id);
    return it == table.end() ? std::vector<contracts::RewardsData>{} : it->second;
  }
  // Answers the coins and gems as a wallet without bounds would credit them,
  // the boosters as a festival that counts them.
  contracts::RewardAmounts GiveRewards(const std::vector<contracts::RewardsData>& rewards, bool dontUpdateHud,
                                       engine::Vector3, bool trackAnalytics, int multiplier) override {
    given.push_back({rewards, dontUpdateHud, trackAnalytics, multiplier});
    contracts::RewardAmounts credited;
    for (const auto& r : rewards) {
      if (r.rewardType == contracts::RewardDataType::Coins) credited.coins += int64_t{r.rewardValue} * multiplier;
      if (r.rewardType == contracts::RewardDataType::Gems) credited.gems += int64_t{r.rewardValue} * multiplier;
      if (r.rewardType == contracts::RewardDataType::NoBurn) credited.noBurn += r.rewardValue;
      if (r.rewardType == contracts::RewardDataType::JukeBox) credited.jukebox += r.rewardValue;
    }
    return credited;
  }
  // The amount of that type given so far, multipliers applied.
  int Given(contracts::RewardDataType type) const {
    int n = 0;
    for (const auto& g : given)
      for (const auto& r : g.rewards) n += r.rewardType == type ? r.rewardValue * (g.multiplier ? g.multiplier : 1) : 0;
    return n;
  }
  int Calls() const { return static_cast<int>(given.size()); }
};

// ------------------------------------------------------------------ popup switches

// The popup queue's saved switches (each kind's enabled-for-user flag) as
// they change: Look() gives the changes since the last look, in kind order,
// as "StarterPack on" / "StarterPack off".
class PopupSwitches {
 public:
  PopupSwitches() { Look(); }

  std::vector<std::string> Look() {
    std::vector<std::string> changes;
    for (int k = 0; k < kPopupKindCount; ++k) {
      const auto kind = static_cast<PopupItemList>(k);
      if (!PopUpManager::HasEnabledFlag(kind)) continue;
      const bool on = PopUpManager::IsEnabledForUser(kind);
      auto it = last_.find(k);
      if (it != last_.end() && it->second != on) changes.push_back(ToString(kind) + (on ? " on" : " off"));
      last_[k] = on;
    }
    history_.insert(history_.end(), changes.begin(), changes.end());
    return changes;
  }
  // Every change seen by the looks so far.
  const std::vector<std::string>& history() const { return history_; }
  static bool On(PopupItemList kind) { return PopUpManager::IsEnabledForUser(kind); }

 private:
  std::map<int, bool> last_;
  std::vector<std::string> history_;
};

// ------------------------------------------------------------------ analytics

// Every analytics send, with the analytics fields (Global's) as they stood
// at that send. The fields watched are the purchase and pitch ones; a test
// adds its own with Watch.
struct AnalyticsRecorder : contracts::Analytics {
  struct Send {
    std::string kind;  // "event", "firebase", "track", "iap"
    int event = -1;    // the AnalyticsEventName, for "event" and "firebase"
    std::string name;  // the free name, for "track" and "iap"
    CustomData data;
    std::map<std::string, std::string> fields;
  };
  std::vector<Send> sends;
  std::vector<std::pair<std::string, std::function<std::string()>>> watched = {
      {"gcSourced", [] { return Global::gcSourced; }},
      {"pcSourced", [] { return Global::pcSourced; }},
      {"pitchID", [] { return Global::pitchID; }},
      {"pitchResult", [] { return Global::pitchResult; }},
      {"offerID", [] { return Global::offerID; }},
      {"skuOfProduct", [] { return Global::skuOfProduct; }},
      {"iap_purchase_source", [] { return Global::iap_purchase_source; }},
  };

  void Watch(std::string name, std::function<std::string()> read) {
    watched.emplace_back(std::move(name), std::move(read));
  }

  void SendAnalyticsEvent(contracts::AnalyticsEventName e) override { Note("event", static_cast<int>(e), "", {}); }
  // A currency_sourced report notes its source and amounts among the fields
  // ("sourceType", "sourceName", "coinsSourced", "gemsSourced").
  void SendCurrencySourced(const contracts::CurrencySourcedReport& report) override {
    Note("event", static_cast<int>(contracts::AnalyticsEventName::currency_sourced), "", {});
    std::map<std::string, std::string>& fields = sends.back().fields;
    fields["sourceType"] = report.type;
    fields["sourceName"] = report.name.value_or("<none>");
    fields["coinsSourced"] = std::to_string(report.coins);
    fields["gemsSourced"] = std::to_string(report.gems);
  }
  // A currency_sunk report notes its sink, item, level and amounts among the
  // fields ("sinkType", "upgradeName" or "<none>", "itemLevel", "gcSunk",
  // "pcSunk").
  void SendCurrencySunk(const contracts::CurrencySunkReport& report) override {
    Note("event", static_cast<int>(contracts::AnalyticsEventName::currency_sunk), "", {});
    std::map<std::string, std::string>& fields = sends.back().fields;
    fields["sinkType"] = report.type;
    fields["upgradeName"] = report.name.value_or("<none>");
    fields["itemLevel"] = std::to_string(report.level);
    fields["gcSunk"] = std::to_string(static_cast<int64_t>(report.coins));
    fields["pcSunk"] = std::to_string(static_cast<int64_t>(report.gems));
  }
  void SendFirebaseEvent(contracts::AnalyticsEventName e, int, int) override {
    Note("firebase", static_cast<int>(e), "", {});
  }
  void SendFirebaseEvent(contracts::AnalyticsEventName e, int, int, const std::vector<double>&,
                         const std::vector<std::string>&, const std::string&, const std::string&) override {
    Note("firebase", static_cast<int>(e), "", {});
  }
  void TrackEvent(const std::string& name, const std::optional<CustomData>& data, bool) override {
    Note("track", -1, name, data.value_or(CustomData{}));
  }
  void TrackIAP(const std::string& name, const contracts::StoreProduct& product, const CustomData& data,
                bool) override {
    CustomData withProduct = data;
    withProduct["productId"] = product.id;
    Note("iap", -1, name, withProduct);
  }

  // The sends of that event, in order.
  std::vector<Send> Of(contracts::AnalyticsEventName e) const {
    std::vector<Send> out;
    for (const Send& s : sends)
      if (s.event == static_cast<int>(e)) out.push_back(s);
    return out;
  }
  std::vector<Send> Named(const std::string& name) const {
    std::vector<Send> out;
    for (const Send& s : sends)
      if (s.name == name) out.push_back(s);
    return out;
  }

 protected:
  void Note(const char* kind, int event, const std::string& name, CustomData data) {
    Send s{kind, event, name, std::move(data), {}};
    for (const auto& [field, read] : watched) s.fields[field] = read();
    sends.push_back(std::move(s));
  }
};

// ------------------------------------------------------------------ the store

// A product the test's back end sells: its id, title and dollar price in
// micros (4990000 is $4.99).
struct SoldProduct {
  std::string productId;
  std::string title;
  long long usdMicros = 990000;
};

// What became of one purchase the driver made.
struct Purchase {
  std::string productId;
  // The transaction the game recorded as granted (its purchase ledger,
  // "IAPGrantedTransactions"); empty when it granted nothing.
  std::string transactionId;
  bool granted = false;
  // The store's failure reason the game was told ("UserCancelled",
  // "PaymentDeclined", "ProductUnavailable"...); empty when none.
  std::string failure;
};

// The purchase chain from the store's sheet to the grant, driven as a
// player: Buy, Cancel and Fail answer the platform store's purchase sheet;
// the back end signs the receipt, the game's purchase road checks it with
// the back end, routes it to the feature that sold it, records and consumes
// it. Needs the store's run objects (::store::InstallStoreForRun) and a back
// end at TARVELLO_BACKEND_URL; OfferKitTest has both.
class StoreDriver {
 public:
  // Runs one frame (and gives the back end's threads a moment).
  using StepFrame = std::function<void()>;
  using InFlight = std::function<int()>;

  void Attach(StepFrame stepFrame, InFlight inFlight) {
    stepFrame_ = std::move(stepFrame);
    inFlight_ = std::move(inFlight);
    Hub().SubscribeSignal<contracts::IapSuccessfulSignal>(this, &StoreDriver::OnGranted);
    Hub().SubscribeSignal<::store::IapFailSignal>(this, &StoreDriver::OnFailed);
    attached_ = true;
  }
  void Detach() {
    if (!attached_) return;
    Hub().UnsubscribeSignal<contracts::IapSuccessfulSignal>(this, &StoreDriver::OnGranted);
    Hub().UnsubscribeSignal<::store::IapFailSignal>(this, &StoreDriver::OnFailed);
    attached_ = false;
  }
  ~StoreDriver() { Detach(); }

  // Starts the run's store (the products every receiver and adder declares)
  // and waits for it; false when it did not start.
  bool Start() {
    ::store::Purchaser* purchaser = ::store::Purchaser::Instance();
    if (!purchaser) return false;
    platform::store::SetScript(platform::store::ParseScript("init=ok;buy=sheet"));
    purchaser->InitializePurchasing();
    return stepUntil_([purchaser] { return purchaser->IsInitialized(); }, 3000) && Settle();
  }

  // A purchase answered on the sheet, followed to its end.
  Purchase Buy(const std::string& productId) { return Run(productId, platform::store::SheetAnswer::Buy); }
  Purchase Cancel(const std::string& productId) { return Run(productId, platform::store::SheetAnswer::Cancel); }
  Purchase Fail(const std::string& productId) { return Run(productId, platform::store::SheetAnswer::Fail); }

  // The sheet waits for the player: the purchase the game started.
  bool AwaitSheet() {
    return stepUntil_([] { return platform::store::Waiting().has_value(); }, 600);
  }
  // Answers the sheet and follows the purchase to its end.
  Purchase Answer(const std::string& productId, platform::store::SheetAnswer answer) {
    const std::vector<std::string> before = GrantedTransactions();
    granted_.clear();
    failed_.clear();
    platform::store::Answer(answer);
    Settle();
    Purchase p;
    p.productId = productId;
    for (const std::string& tx : GrantedTransactions())
      if (std::find(before.begin(), before.end(), tx) == before.end()) p.transactionId = tx;
    p.granted = !p.transactionId.empty();
    for (const auto& [sku, reason] : failed_)
      if (sku == productId) p.failure = reason;
    return p;
  }

  // Waits until no receipt check, consume or store answer is under way.
  bool Settle() {
    int quiet = 0;
    return stepUntil_(
        [&] {
          ::store::Purchaser* purchaser = ::store::Purchaser::Instance();
          const bool busy = inFlight_() > 0 || (purchaser && purchaser->purchasesBeingChecked() > 0);
          return (busy ? quiet = 0 : ++quiet) >= 10;
        },
        3000);
  }

  // The purchase ledger's transactions, in the order they were granted.
  static std::vector<std::string> GrantedTransactions() {
    std::vector<std::string> out;
    const nlohmann::json list =
        nlohmann::json::parse(::store::kPurchasingKeys["IAPGrantedTransactions"].GetString(), nullptr, false);
    if (!list.is_array()) return out;
    for (const auto& entry : list)
      if (entry.is_object()) out.push_back(entry.value("transactionId", ""));
    return out;
  }
  // The products granted (the purchase road's success signal) and failed
  // (product, reason) since the last purchase.
  const std::vector<std::string>& granted() const { return granted_; }
  const std::vector<std::pair<std::string, std::string>>& failed() const { return failed_; }

 private:
  using SignalHub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;
  static Vessik::Core::SignalSystem::SignalManager& Hub() { return SignalHub::Me(); }

  Purchase Run(const std::string& productId, platform::store::SheetAnswer answer) {
    ::store::Purchaser* purchaser = ::store::Purchaser::Instance();
    Purchase none;
    none.productId = productId;
    if (!purchaser) {
      none.failure = "no store";
      return none;
    }
    failed_.clear();
    purchaser->BuyConsumable(productId, ::store::IapPurchaseSource::Others);
    // A product the store does not sell fails at once, with no sheet.
    for (const auto& [sku, reason] : failed_)
      if (sku == productId) none.failure = reason;
    if (!none.failure.empty()) return none;
    if (!AwaitSheet()) {
      Settle();
      for (const auto& [sku, reason] : failed_)
        if (sku == productId) none.failure = reason;
      if (none.failure.empty()) none.failure = "no sheet";
      return none;
    }
    return Answer(productId, answer);
  }

  void OnGranted(const contracts::IapSuccessfulSignal& s) { granted_.push_back(s.SkuId); }
  void OnFailed(const ::store::IapFailSignal& s) { failed_.push_back({s.SkuId, s.Error}); }

  // Frames until done() holds; false (and no test failure) past `frames`.
  bool stepUntil_(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      stepFrame_();
    }
    return done();
  }

  StepFrame stepFrame_;
  InFlight inFlight_;
  bool attached_ = false;
  std::vector<std::string> granted_;
  std::vector<std::pair<std::string, std::string>> failed_;
};

// ------------------------------------------------------------------ the fixture

// Everything above on one test: the local back end (every module, its store
// selling `products`) in the test process, the store's run objects, the
// clocks, the reward table, the analytics recorder and the popup switches.
// Subclasses install their feature in SetUp after this one's, and reset its
// statics in ResetStatics.
class OfferKitTest : public testing_support::HttpEngineTest {
 protected:
  explicit OfferKitTest(std::string label, std::vector<SoldProduct> products = {})
      : HttpEngineTest(std::move(label)), products_(std::move(products)) {}

  void SetUp() override {
    HttpEngineTest::SetUp();
    for (const char* v : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) ::unsetenv(v);
    ::unsetenv(platform::store::kScriptVariable);
    ::unsetenv(platform::store::kCurrencyVariable);
    http_->UseCurlTransport();
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    WriteProducts();
    BeforeBackendStarts();
    server_ = std::make_unique<platform::backend::Backend>(
        platform::backend::BackendSettings{.contentRoot = DataFile("content"),
                                           .dataFolder = DataFile("backend"),
                                           .modules = platform::backend::Modules(BackendModuleSettings())});
    ASSERT_GT(server_->Start(0), 0) << server_->lastError();
    ::setenv(BackendSession::kAddressVariable, server_->baseUrl().c_str(), 1);
    ::setenv(BackendSession::kDeviceVariable, "offer-kit-device", 1);

    prefs.InstallOn(engine());
    clocks.Attach(engine(), clock());
    engine().SetService<contracts::Rewards>(rewards);
    engine().SetService<contracts::Analytics>(analytics);
    ::store::InstallStoreForRun(engine());
    store.Attach(
        [this] {
          Step();
          std::this_thread::sleep_for(std::chrono::microseconds(500));
        },
        [this] { return http_->inFlightCount(); });
    switches = PopupSwitches();
  }

  void ResetStatics() override {
    BackendSession::ResetForTests();
    ::DependencyResolver::ResetForTests();
    PopUpManager::ResetForTests();
    LLUtilities::ServerDateTime::ResetForTests();
    Global::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
  }
  void BeforeEngineStops() override {
    store.Detach();
    platform::store::ResetForTests();
    ::unsetenv(BackendSession::kAddressVariable);
    ::unsetenv(BackendSession::kDeviceVariable);
    ResetStatics();
  }
  void AfterEngineStops() override { server_.reset(); }
  // The back end's module settings (a kit that needs the ads' network secret
  // or a clock sets them here).
  virtual platform::backend::ModuleSettings BackendModuleSettings() const { return {}; }
  // Writes what the back end reads at its start (below DataFile("content")).
  virtual void BeforeBackendStarts() {}

  KeptPreferences prefs;
  Clocks clocks;
  std::shared_ptr<RewardTable> rewards = std::make_shared<RewardTable>();
  std::shared_ptr<AnalyticsRecorder> analytics = std::make_shared<AnalyticsRecorder>();
  PopupSwitches switches;
  StoreDriver store;
  std::unique_ptr<platform::backend::Backend> server_;

 private:
  // The back end's store sells the test's products (and nothing else).
  void WriteProducts() {
    nlohmann::json list = nlohmann::json::array();
    for (const SoldProduct& p : products_)
      list.push_back({{"productId", p.productId}, {"title", p.title}, {"priceUsdMicros", p.usdMicros}});
    const std::filesystem::path file =
        std::filesystem::path(DataFile("content")) / platform::backend::store::kProductsFile;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << nlohmann::json{
        {"packageName", platform::backend::store::kDefaultPackageName},
        {"products", list}}.dump(2);
  }

  std::vector<SoldProduct> products_;
};

}  // namespace offer_kit
