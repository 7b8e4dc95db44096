#pragma once
// The interstitial ads the screens ask for, the casino's free spin and the
// offer wall's gems; the customised interstitial decision.
//
// An interstitial is never shown while the player owns no-ads. A shown or
// closed one resets the level attempts counted since the last one
// (Global::LevelAttemptCountInSession).

#include <optional>
#include <string>

#include "contracts/Ads.h"
#include "services/ads/interstitials/FreeSpin.h"

namespace engine {
class Engine;
}

namespace ads::system {
class AdsSystemManager;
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

// The screen name the interstitial's analytics report for the current screen
// ("level_map", "interior_upgrade_screen", "exterior_upgrade_screen",
// "lvl_complete_screen", else "city_map").
std::string InterstitialScreenName();
// The module's interstitial events (shown, closed, failed to show), attached
// to the ads module's front once per run.
void AttachToFront();

void InstallForRun(engine::Engine& engine);
void ResetForTests();
// Tests: the ads module's front the interstitials use (null: the run's).
void SetFrontForTests(system::AdsSystemManager* front);
// Tests: whether no-ads is owned, in place of the no-ads offer's answer
// (nothing: the offer's own).
void SetNoAdsOwnedForTests(std::optional<bool> owned);

}  // namespace ads::interstitials
