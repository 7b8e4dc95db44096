#pragma once
// The no-ads offer (NoAdsManager and NoAdsUIManager): the product that stops
// interstitial ads, its progression record, its popups, the HUD icon and the
// store's no-ads slots. The grant and the no-ads flag are set together, once
// per validated transaction.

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
void InitializeNoAdsDependencies();

// The cloud copy's no-ads progression record (contracts::Ads).
std::optional<std::string> NoAdsProgressData();
void set_NoAdsProgressData(const std::string& json);

// The player owns no-ads: interstitials are not shown.
bool IsNoAdsPurchased();
// Pending (declared for the interstitials; stub in services/ads/interstitials/NoAdsPending.cpp):
// after an interstitial closes, the no-ads offer checks and enables its automatic popup.
void CheckAndEnableAutoPopup();

void InstallForRun(engine::Engine& engine);

}  // namespace offers::noads
