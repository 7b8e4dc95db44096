#pragma once
// The no-ads offer (NoAdsManager and NoAdsUIManager): the product that stops
// interstitial ads, its progression record, its popups, the HUD icon and the
// store's no-ads slots. The grant and the no-ads flag are set together, once
// per validated transaction (NoAdsManager.h tells the road).

#include <functional>
#include <optional>
#include <string>

#include "contracts/Offers.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace offers::noads {

// The contract's no-ads members (contracts::Offers), in its order.
engine::GameObject* noAdsAutoPopupObj();
void ShowNoAdsPopup(contracts::NoAdsPopups popup, std::function<void()> onDone);
void PreloadNoAdsPopups();
void set_isAutoPopupShownForSession(bool value);
bool NoAdsOnBack();
void ResetNoAdsProgressionData();
bool GrantNoAdsReward(const std::string& source);
void InitializeNoAdsDependencies();

// The cloud copy's no-ads progression record (contracts::Ads).
std::optional<std::string> NoAdsProgressData();
void set_NoAdsProgressData(const std::string& json);

// The player owns no-ads: interstitials are not shown (the saved flag; a
// purchase is not taken back by the remote switch).
bool IsNoAdsPurchased();
// The ad manager asks this whenever an interstitial has closed: the
// automatic no-ads popup is queued, at most once per run, while the offer
// may show.
void CheckAndEnableAutoPopup();

void InstallForRun(engine::Engine& engine);

}  // namespace offers::noads
