#include "services/offers/noads/NoAds.h"

namespace offers::noads {

engine::GameObject* noAdsAutoPopupObj() { return nullptr; }
void ShowNoAdsPopup(contracts::NoAdsPopups /*popup*/, std::function<void()> /*onDone*/) {}
void PreloadNoAdsPopups() {}
void set_isAutoPopupShownForSession(bool /*value*/) {}
bool NoAdsOnBack() { return false; }
void ResetNoAdsProgressionData() {}
void InitializeNoAdsDependencies() {}
std::optional<std::string> NoAdsProgressData() { return std::nullopt; }
void set_NoAdsProgressData(const std::string& /*json*/) {}
bool IsNoAdsPurchased() { return false; }

void InstallForRun(engine::Engine& /*engine*/) {}

}  // namespace offers::noads
