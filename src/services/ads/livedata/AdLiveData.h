#pragma once
// The ads' live-ops data: the remote value "AdsData" (AdsLiveOpsManager),
// which gives the reward amount of each rewarded placement, and the ad
// configuration text "ServerDataForAd.txt" the loading scene fills.

#include <optional>
#include <string>

#include "contracts/Ads.h"

namespace engine {
class Engine;
}

namespace ads::livedata {

// The reward amount "AdsData" gives the placement (its first entry naming
// it); nothing when the data has no entry for it, and the caller uses its
// own default.
std::optional<double> RewardAmountFor(contracts::AdPlacement placement);

// The ad configuration text (AdConfigResponse), through contracts::Ads.
void WriteAdDataIntoText(const std::string& text);
void ReadDataFromText();

void InstallForRun(engine::Engine& engine);

}  // namespace ads::livedata
