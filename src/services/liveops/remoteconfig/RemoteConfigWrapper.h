#pragma once
// The only code that talks to the remote-configuration service. Once Firebase
// is ready it fetches with a zero cache expiry (every call goes to the
// server), activates what came, and announces the attempt: after a cancelled
// or failed fetch RemoteConfigFetchFailedSignal then RemoteConfigActivatedSignal
// (the values active before stay readable), after a success and its
// activation RemoteConfigActivatedSignal. It registers itself in the game's
// DependencyResolver as IVarWrapper, where readers find it.
//
//   auto wrapper = std::make_shared<RemoteConfigWrapper>();
//   wrapper->Init();  // once per run; subscribes to FirebaseIsReadySignal
//
// The service is the run's stand-in (platform/remoteconfig), looked up at each
// use. Main thread only.

#include <memory>
#include <string>
#include <string_view>

#include "core/remoteconfig/IVarWrapper.h"

struct FirebaseIsReadySignal;

namespace liveops {

class RemoteConfigWrapper : public IVarWrapper, public std::enable_shared_from_this<RemoteConfigWrapper> {
 public:
  // Set by the first Init of the run (cleared when the wrapper that set it
  // detaches at the run's end).
  static inline bool isInitialized = false;

  RemoteConfigWrapper() = default;
  ~RemoteConfigWrapper() override;
  RemoteConfigWrapper(const RemoteConfigWrapper&) = delete;
  RemoteConfigWrapper& operator=(const RemoteConfigWrapper&) = delete;

  // Nothing when the run has one already; else registers this wrapper as
  // IVarWrapper and subscribes InitializeRemoteConfig to FirebaseIsReadySignal.
  // The wrapper must be held by a shared_ptr.
  void Init();
  // The run's end: unsubscribes and gives the run's flag back.
  void Detach();

  void InitializeRemoteConfig(const FirebaseIsReadySignal&);
  // The fetch-and-activate sequence.
  void FetchAndActivate();
  void FireActivatedSignal();

  std::shared_ptr<const RemoteConfigTask> FetchData() override;
  std::shared_ptr<const RemoteConfigTask> FetchData(double expireTimeSpanSeconds) override;
  std::shared_ptr<const RemoteConfigTask> ActivateFetchedData() override;
  // The active value. Throws std::runtime_error when the run has no service.
  ConfigValue GetValue(std::string_view key) override;
  // Online: logs and fetches again; offline: nothing.
  void RequestFetchAndActivate() override;

  // The current UTC time as the remote configuration's log lines write it:
  // "yyyy-MM-dd HH:mm:ss.fff".
  static std::string RcTs();

 private:
  bool subscribed_ = false;
  bool ownsRunFlag_ = false;
};

}  // namespace liveops
