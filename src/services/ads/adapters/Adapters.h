#pragma once
// The ads module's network adapters: AppLovin (the one that serves the
// game's ads, over the platform's mediation client), AdMob (a placeholder
// that never has an ad), and the Mintegral and ad-quality holders. Their
// settings (each adapter's placement rows, the configured network, the held
// keys) are the content folder's "Ads/AdNetworks.json" (AdNetworkSettings.h).

#include <string>

#include "services/ads/adapters/AdNetworkSettings.h"

namespace engine {
class Engine;
}

namespace ads::adapters {

// The Mintegral network's configuration. Nothing reads it and the network is
// never called. At most one is registered: a later one, while another is
// registered, stays unregistered (as a second copy of a scene singleton
// destroys itself).
class MintegralAdManager {
 public:
  explicit MintegralAdManager(const MintegralSettings& settings);
  ~MintegralAdManager();
  MintegralAdManager(const MintegralAdManager&) = delete;
  MintegralAdManager& operator=(const MintegralAdManager&) = delete;

  // The registered one; null when none is.
  static MintegralAdManager* Instance();
  bool IsRegistered() const { return Instance() == this; }

  std::string mtgAppId;
  std::string mtgAppKey;
  std::string userid;
};

// Holds the ad-quality service's application key, a setting: the
// environment's TARVELLO_AD_QUALITY_APP_KEY when set, else the content's
// "adQualityAppKey". The service is never started; the key is never logged.
class AdQuallitySDKInitializer {
 public:
  explicit AdQuallitySDKInitializer(const std::string& contentKey);
  const std::string& appKey() const { return appKey_; }

 private:
  std::string appKey_;
};

// Reads the settings, sets the configured network, and puts the AppLovin and
// AdMob adapters (started) on the run's front, with the two holders; once
// with the ads module, after the front is installed.
void InstallForRun(engine::Engine& engine);

}  // namespace ads::adapters
