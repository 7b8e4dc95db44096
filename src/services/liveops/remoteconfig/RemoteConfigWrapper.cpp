/*
 * Runs the fetch, activate and announce sequence against the remote configuration service and
 * serves single values from it. The Firebase-ready signal or RequestFetchAndActivate starts
 * FetchAndActivate, whose callbacks end in FireActivatedSignal on failure as well as success, so
 * listeners can go on either way. The manual FetchData and ActivateFetchedData stand apart: they
 * report through a shared task and fire no signal. The service pointer is asked for again inside
 * the callbacks, because it may be gone by the time they run.
 */
#include "services/liveops/remoteconfig/RemoteConfigWrapper.h"

#include <chrono>
#include <ctime>
#include <stdexcept>

#include "app/menusystem/MenuSystem.h"
#include "core/registry/DependencyResolver.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Log.h"
#include "platform/remoteconfig/FirebaseRemoteConfig.h"
#include "services/analytics/firebase/FirebaseSignals.h"
#include "services/liveops/remoteconfig/RemoteConfigSignals.h"

namespace liveops {
namespace {

using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;
using platform::remoteconfig::FetchResult;
using platform::remoteconfig::FetchStatus;
using platform::remoteconfig::FirebaseRemoteConfig;

// The same text as TestColor in RemoteConfigConstants.h, as the next one is the same as
// PlaneFeature_2 there. This file does not include that header, so a renamed key has to be changed
// in both places.
constexpr const char* kTestColor = "TRV_TestColor";
constexpr const char* kPlaneFeature = "Plane_Feature_2";

// Only GetValue goes through this throwing lookup. The fetch and activate paths test Current()
// themselves and report a missing service by signal or task.
FirebaseRemoteConfig& Service() {
  if (FirebaseRemoteConfig* service = FirebaseRemoteConfig::Current()) return *service;
  throw std::runtime_error("the run has no remote configuration service");
}

}  // namespace

// Seconds and milliseconds come from one clock reading, so they belong to the same instant. With
// 1700000000045 ms since the epoch the remainder is 45, written as ".045". The date takes 19
// characters and the whole 23, so both buffers have room; if gmtime_r fails the date part stays
// empty.
std::string RemoteConfigWrapper::RcTs() {
  const auto now = std::chrono::system_clock::now();
  const int ms =
      static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm utc{};
  char date[24] = "";
  if (gmtime_r(&t, &utc)) std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S", &utc);
  char out[32];
  std::snprintf(out, sizeof out, "%s.%03d", date, ms);
  return out;
}

// The hub was given a raw this, so the subscription has to end before the object does. After an
// explicit Detach this does nothing more.
RemoteConfigWrapper::~RemoteConfigWrapper() { Detach(); }

// The flag is static, so a second wrapper returns here with its own members still false.
// shared_from_this needs an owning shared_ptr to exist already, which rules out a wrapper on the
// stack and a call from the constructor.
void RemoteConfigWrapper::Init() {
  if (isInitialized) return;
  isInitialized = true;
  ownsRunFlag_ = true;
  ::DependencyResolver::Register<IVarWrapper>(std::static_pointer_cast<IVarWrapper>(shared_from_this()));
  Hub::Me().SubscribeSignal<FirebaseIsReadySignal>(this, &RemoteConfigWrapper::InitializeRemoteConfig);
  subscribed_ = true;
}

void RemoteConfigWrapper::Detach() {
  if (subscribed_)
    Hub::Me().UnsubscribeSignal<FirebaseIsReadySignal>(this, &RemoteConfigWrapper::InitializeRemoteConfig);
  subscribed_ = false;
  // Only the wrapper that set the run's flag clears it. Without this test, destroying a second
  // wrapper that Init had turned away would let a third one register beside the first.
  if (ownsRunFlag_) isInitialized = false;
  ownsRunFlag_ = false;
}

void RemoteConfigWrapper::InitializeRemoteConfig(const FirebaseIsReadySignal&) {
  engine::Log::Info("[Firebase][RC] Initializing Remote Config");
  FetchAndActivate();
}

void RemoteConfigWrapper::FetchAndActivate() {
  engine::Log::Info("[Firebase][RC] Fetch started");
  FirebaseRemoteConfig* service = FirebaseRemoteConfig::Current();
  if (!service) {
    // Without the service the attempt fails as a fault would.
    engine::Log::Error("[Firebase][RC] Fetch faulted: the run has no remote configuration service");
    Hub::Me().Fire<RemoteConfigFetchFailedSignal>();
    FireActivatedSignal();
    return;
  }
  // The callbacks hold the wrapper weakly, so a pending fetch does not keep it alive. If it is
  // gone when the answer comes, they return without a log line or a signal.
  std::weak_ptr<RemoteConfigWrapper> self = weak_from_this();
  service->FetchAsync(0, [self](const FetchResult& result) {
    auto wrapper = self.lock();
    FirebaseRemoteConfig* current = FirebaseRemoteConfig::Current();
    if (!wrapper) return;
    // A successful fetch with no service left counts as a failure, since nothing remains to
    // activate.
    if (result.status != FetchStatus::Success || !current) {
      if (result.status == FetchStatus::Cancelled)
        engine::Log::Error("[Firebase][RC] Fetch canceled");
      else if (result.offline)
        // A device without a connection (or a run without a back end): the
        // game goes on with what it has, as it does offline.
        engine::Log::Info("[Firebase][RC] Fetch faulted: " + result.error);
      else
        engine::Log::Error("[Firebase][RC] Fetch faulted: " +
                           (current ? result.error : std::string("the remote configuration service is gone")));
      Hub::Me().Fire<RemoteConfigFetchFailedSignal>();
      wrapper->FireActivatedSignal();
      return;
    }
    engine::Log::Info("[Firebase][RC] Fetch success");
    // Activation starts only inside the successful fetch's callback, so the signal comes after the
    // new values are active. The changed flag is merely logged: listeners are told even when it is
    // false.
    current->ActivateAsync([self](bool changed) {
      auto again = self.lock();
      if (!again) return;
      FirebaseRemoteConfig* now = FirebaseRemoteConfig::Current();
      engine::Log::Info(std::string("[Firebase][RC] Activate completed | Result=") + (changed ? "True" : "False"));
      engine::Log::Info("[Firebase][RC] Param count = " + std::to_string(now ? now->activeCount() : 0));
      // The two values are read for the log only; a missing service gives empty texts and the
      // signal still fires.
      const std::string color = now ? now->GetValue(kTestColor) : std::string();
      const std::string plane = now ? now->GetValue(kPlaneFeature) : std::string();
      engine::Log::Info("[Firebase][RC] TRV_TestColor fetched JSON (after activate): " + color);
      engine::Log::Info("[Firebase][RC] Plane_Feature fetched JSON (after activate): " +
                        (plane.empty() ? std::string("(null/empty)") : plane));
      again->FireActivatedSignal();
    });
  });
}

void RemoteConfigWrapper::FireActivatedSignal() {
  engine::Log::Info("[Firebase][RC] RemoteConfigActivatedSignal fired");
  Hub::Me().Fire<RemoteConfigActivatedSignal>();
}

// Offline it returns without any signal, so a caller must not wait for the activated one after
// calling this.
void RemoteConfigWrapper::RequestFetchAndActivate() {
  if (!MenuSystem::CheckInternetConnection()) return;
  engine::Log::Info("[Firebase][RC] RequestFetchAndActivate (e.g. internet restored)");
  FetchAndActivate();
}

std::shared_ptr<const RemoteConfigTask> RemoteConfigWrapper::FetchData() { return FetchData(0.0); }

// Fetches without activating. The task is filled when the callback runs, so the caller has to look
// at it again later; with no service it comes back already filled with the failure.
std::shared_ptr<const RemoteConfigTask> RemoteConfigWrapper::FetchData(double expireTimeSpanSeconds) {
  engine::Log::Warning("[Firebase][RC] Manual FetchData() called. Use FetchAndActivate() flow instead.");
  auto task = std::make_shared<RemoteConfigTask>();
  FirebaseRemoteConfig* service = FirebaseRemoteConfig::Current();
  if (!service) {
    *task = {true, false, "the run has no remote configuration service"};
    return task;
  }
  // The callback shares ownership of the task, so the result has somewhere to go even if the
  // caller has dropped its pointer.
  service->FetchAsync(expireTimeSpanSeconds, [task](const FetchResult& result) {
    *task = {true, result.status == FetchStatus::Success, result.error};
  });
  return task;
}

std::shared_ptr<const RemoteConfigTask> RemoteConfigWrapper::ActivateFetchedData() {
  engine::Log::Warning("[Firebase][RC] Manual ActivateFetchedData() called. Activation is handled internally.");
  auto task = std::make_shared<RemoteConfigTask>();
  FirebaseRemoteConfig* service = FirebaseRemoteConfig::Current();
  if (!service) {
    *task = {true, false, "the run has no remote configuration service"};
    return task;
  }
  // The callback's bool is ignored: an activation that changed nothing is reported as a success
  // too.
  service->ActivateAsync([task](bool) { *task = {true, true, {}}; });
  return task;
}

ConfigValue RemoteConfigWrapper::GetValue(std::string_view key) { return ConfigValue(Service().GetValue(key)); }

}  // namespace liveops
