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

// What the rewarded flow asks of the free spin. Declared for the rewarded
// flow; answered by rewarded/InterstitialsPending.cpp until the free spin does.
// The free-spin cool-down is running (no free-spin ad may be offered).
bool IsFreeSpinCoolDownRunning();
// A free-spin ad was granted: starts the cool-down.
void StartFreeSpinCoolDown();

void InstallForRun(engine::Engine& engine);

}  // namespace ads::interstitials
