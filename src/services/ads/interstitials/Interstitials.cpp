#include "services/ads/interstitials/Interstitials.h"

namespace ads::interstitials {

bool IsInterstitialAdReady(const std::string& /*placement*/) { return false; }
void LoadInterstitialAd(const std::string& /*placement*/) {}
bool ShowInterstitialAd(const std::string& /*placement*/) { return false; }
contracts::AdManagerTimers adTimers() { return {}; }
void set_adTimers(const contracts::AdManagerTimers& /*timers*/) {}
bool IsCustomizedInterstitialEnabled() { return false; }
bool ShallDisplayInterstitial() { return false; }

void InstallForRun(engine::Engine& /*engine*/) {}

}  // namespace ads::interstitials
