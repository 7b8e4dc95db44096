#pragma once
// The interstitial ads the screens ask for, the casino's free spin and the
// offer wall's gems; the customised interstitial decision.

#include <string>

#include "contracts/Ads.h"

namespace engine {
class Engine;
}

namespace ads::interstitials {

// The contract's interstitial members (contracts::Ads), in its order.
bool IsInterstitialAdReady(const std::string& placement);
void LoadInterstitialAd(const std::string& placement);
bool ShowInterstitialAd(const std::string& placement);
contracts::AdManagerTimers adTimers();
void set_adTimers(const contracts::AdManagerTimers& timers);
bool IsCustomizedInterstitialEnabled();
bool ShallDisplayInterstitial();

// Asked by the ad manager's CheckAdStatus (manager/); a stub body in
// manager/InterstitialsPending.cpp until the free spin's own lands:
// the free spin's saved cool-down flag (isTimerStartedForCruseRoyalFreeSpin).
bool isTimerStartedForCruseRoyalFreeSpin();

void InstallForRun(engine::Engine& engine);

}  // namespace ads::interstitials
