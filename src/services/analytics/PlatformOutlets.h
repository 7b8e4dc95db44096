#pragma once
// The program's way out for the analytics front: the outside services'
// stand-ins of the platform, the set installed in the engine at the moment
// of each call (OutsideServices::Current(); with none, nothing leaves).
// Firebase and Facebook events go through the trackers of the run's in-house
// module (InHouseModule, an engine service; with none, they do not leave).
// Until the feature's own pieces
// are wired in, three answers come from hooks with safe defaults:
//   - Firebase's readiness (the Firebase glue's): not ready;
//   - the attribution wrapper's start (EnsureInitialized): a warning, and the
//     call still goes to the SDK, as it does without the wrapper;
//   - GameStateLabs' gate (VIZManager's): every event goes to the SDK, which
//     refuses events before it is initialised.

#include <functional>
#include <string>

#include "services/analytics/AnalyticsOutlets.h"

namespace analytics {

class PlatformOutlets : public AnalyticsOutlets {
 public:
  void TrackGameStateLabsEvent(const std::string& eventName, const AnalyticsProperties& properties) override;
  bool FirebaseCoreInitialized() override { return firebaseCoreInitialized_ && firebaseCoreInitialized_(); }
  bool FirebaseAnalyticsReady() override { return firebaseAnalyticsReady_ && firebaseAnalyticsReady_(); }
  void LogFirebaseEvent(const std::string& eventName, const AnalyticsProperties& parameters) override;
  bool FacebookInitialized() override;
  void LogFacebookEvent(const std::string& eventName, std::optional<float> valueToSum,
                        const TextPairs& parameters) override;
  void EnsureSingularStarted(const std::string& reason) override;
  void SendSingularEvent(const std::string& eventName, const TextPairs& data) override;
  void SendSingularPurchase(const std::optional<std::string>& eventName, const contracts::StoreProduct& product,
                            const TextPairs& attributes, bool isRestored) override;
  void SendSingularAdRevenue(const AdRevenueReport& report) override;
  void TrackInHousePurchase(const std::string& eventName, const contracts::StoreProduct& product,
                            const TextPairs& attributes, bool isRestored) override;

  // The hooks the feature's pieces take over.
  void set_firebaseReadiness(std::function<bool()> coreInitialized, std::function<bool()> analyticsReady) {
    firebaseCoreInitialized_ = std::move(coreInitialized);
    firebaseAnalyticsReady_ = std::move(analyticsReady);
  }
  void set_ensureSingular(std::function<void(const std::string&)> ensure) { ensureSingular_ = std::move(ensure); }
  void set_gameStateLabsTrack(std::function<void(const std::string&, const AnalyticsProperties&)> track) {
    gameStateLabsTrack_ = std::move(track);
  }

 private:
  std::function<bool()> firebaseCoreInitialized_;
  std::function<bool()> firebaseAnalyticsReady_;
  std::function<void(const std::string&)> ensureSingular_;
  std::function<void(const std::string&, const AnalyticsProperties&)> gameStateLabsTrack_;
  bool warnedNoWrapper_ = false;
};

}  // namespace analytics
