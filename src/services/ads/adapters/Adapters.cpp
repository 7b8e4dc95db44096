/*
 * Puts the ad networks of the run in place from the content's settings: AppLovin and AdMob join
 * the ads front as networks, while the Mintegral and ad-quality objects become engine services
 * that only hold their values.
 */
#include "services/ads/adapters/Adapters.h"

#include <cstdlib>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Paths.h"
#include "services/ads/adapters/AppLovinAdManager.h"
#include "services/ads/adapters/GoogleMobileAdsManager.h"
#include "services/ads/adapters/MediationCalls.h"

namespace ads::adapters {

namespace {

// The one slot behind Instance(). It does not own the object; the constructor and destructor keep
// it in step.
MintegralAdManager*& RegisteredMintegral() {
  static MintegralAdManager* instance = nullptr;
  return instance;
}

}  // namespace

MintegralAdManager::MintegralAdManager(const MintegralSettings& settings)
    : mtgAppId(settings.mtgAppId), mtgAppKey(settings.mtgAppKey), userid(settings.userid) {
  if (!RegisteredMintegral()) RegisteredMintegral() = this;
}

MintegralAdManager::~MintegralAdManager() {
  // Only the registered object clears the slot, so destroying an unregistered second one leaves
  // the first in place.
  if (RegisteredMintegral() == this) RegisteredMintegral() = nullptr;
}

MintegralAdManager* MintegralAdManager::Instance() { return RegisteredMintegral(); }

AdQuallitySDKInitializer::AdQuallitySDKInitializer(const std::string& contentKey) {
  const char* fromEnvironment = std::getenv(kAdQualityKeyVariable);
  // A variable that is set but empty counts as not set, and the content's key is used.
  appKey_ = fromEnvironment && *fromEnvironment ? std::string(fromEnvironment) : contentKey;
  engine::Log::Info(appKey_.empty() ? "[Ads] [AdQuality] No application key is set; the service is not started"
                                    : "[Ads] [AdQuality] The application key is held; the service is not started");
}

void InstallForRun(engine::Engine& engine) {
  const std::optional<AdNetworkSettings> read = ReadAdNetworkSettings(engine::Paths::assetsPath() + "/content");
  // Without a readable file the defaults stand: AppLovin is configured, but both adapters get no
  // rows and so know no placement.
  const AdNetworkSettings settings = read.value_or(AdNetworkSettings{});
  system::SetConfiguredNetwork(settings.currentAdNetwork);

  auto appLovin =
      std::make_shared<AppLovinAdManager>(settings.RowsOf(AppLovinAdManager::kNetworkName), PlatformMediation());
  // Started before it joins the front, so its callbacks are attached by the time the front can ask
  // it for an ad.
  appLovin->Start();
  system::AddNetwork({appLovin->NetworkName(), appLovin});

  auto adMob = std::make_shared<GoogleMobileAdsManager>(settings.RowsOf(GoogleMobileAdsManager::kNetworkName));
  adMob->Start();
  system::AddNetwork({adMob->NetworkName(), adMob});

  engine.SetService<MintegralAdManager>(std::make_shared<MintegralAdManager>(settings.mintegral));
  engine.SetService<AdQuallitySDKInitializer>(std::make_shared<AdQuallitySDKInitializer>(settings.adQualityAppKey));
}

}  // namespace ads::adapters
