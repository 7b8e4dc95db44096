#pragma once
// What a campaign button does with the level just played, and the texts the
// campaign views share.
//
// - DistributeRewardsForMultiplier: a coin multiplier pays its value times
//   the level's coins without its tips (reckoned in 64 bits and held between
//   0 and the largest 32-bit amount, so neither a huge multiplier nor more
//   tips than coins pays a wrapped or negative sum); an XP multiplier adds
//   its value times the level's experience and shows the level-up when one
//   follows. Other rewards are not the button's to pay.
// - GetCurrentPlacementBasedOnState: the screen as an in-app placement
//   ("level_selection"), or the state's own name where none is given.
// - The countdown text: "02h:05m:09s" below a day, "01d:02h:05m" from a day
//   on; a time past its end reads as zero.

#include <cstdint>
#include <string>
#include <vector>

#include "app/menusystem/StateID.h"
#include "contracts/Rewards.h"
#include "engine/text/TimeSpan.h"

namespace campaigns {

// The coins a coin multiplier pays: value x (coins - tips), held as above.
int32_t MultipliedCoins(int rewardValue, int coinsCollected, int tipsEarned);

// What DistributeRewardsForMultiplier paid.
struct MultiplierPayout {
  int64_t coins = 0;
  int64_t xp = 0;
};
MultiplierPayout DistributeRewardsForMultiplier(const std::vector<contracts::RewardsData>& rewardDatas);

// A no-ads reward among `rewards` (one worth more than 0, as its badge
// shows) is the no-ads offer's to keep: the player
// owns no-ads from then on (through contracts::Offers). False when there was
// one and the offer could not keep it (logged).
bool GrantNoAdsRewards(const std::vector<contracts::RewardsData>& rewards);

// The currency_sourced report of a campaign grant ("Kinoa", "Kinoa Multiplier").
void TrackCurrenySourcedAnalytics(int64_t gcSourcedValue, int64_t pcSourcedValue);

std::string PlacementOfState(StateID state);
// Empty without a screen host.
std::string GetCurrentPlacementBasedOnState();

std::string CountdownText(engine::TimeSpan remaining);

// The milestone bar: "{current}/{max}" with the current score cut to a whole
// number, and the fill as a fraction (0 for a maximum of 0 or less).
std::string MilestoneProgressText(double currentProgress, int64_t maxScore);
float MilestoneFraction(double currentProgress, int64_t maxScore);
// The marker's world x on a bar of `width` local units starting at world x
// `left` with world scale `scale`.
float MarqueWorldX(float left, float width, float scale, float fraction);

// A gift box's or the grand prize's coins and gems: a later entry of a type
// overrides an earlier one, other types are ignored.
struct CoinsAndGems {
  int coins = 0;
  int gems = 0;
  bool hasCoins = false;
  bool hasGems = false;
};
CoinsAndGems CoinsAndGemsOf(const std::vector<contracts::RewardsData>& rewards);

}  // namespace campaigns
