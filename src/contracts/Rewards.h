#pragma once
// The reward model every offer, pack and event prize grants through: a reward
// id names one reward or a group of them in the reward tables (RewardDependency
// with RewardDataHandler and RewardsGroupDataHandler); GetRewardData reads an
// id's rewards and GiveRewards pays them into the wallet and the booster
// counters. The session service registers and loads the tables while it
// wakes (with the player-level rewards of XpRewardDataHandler). Without the
// tables nothing is registered or loaded, an id has no rewards and nothing is
// paid.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Defaults.h"
#include "contracts/events/EventAnalytics.h"
#include "engine/core/Math.h"

namespace contracts {

// The kinds of reward (RewardDataType); the numbers are the tables'.
enum class RewardDataType {
  Coins = 0,
  Gems = 1,
  NoBurn = 2,
  JukeBox = 3,
  KCash = 4,
  CoinMultiplier = 5,
  XPMultiplier = 6,
  NoAds = 7,
};

// The kind's name as the tables and the logs write it ("Coins", "NoBurn");
// "?" for a number outside the list.
constexpr const char* RewardDataTypeName(RewardDataType type) {
  switch (type) {
    case RewardDataType::Coins:
      return "Coins";
    case RewardDataType::Gems:
      return "Gems";
    case RewardDataType::NoBurn:
      return "NoBurn";
    case RewardDataType::JukeBox:
      return "JukeBox";
    case RewardDataType::KCash:
      return "KCash";
    case RewardDataType::CoinMultiplier:
      return "CoinMultiplier";
    case RewardDataType::XPMultiplier:
      return "XPMultiplier";
    case RewardDataType::NoAds:
      return "NoAds";
  }
  return "?";
}

// One reward of a reward id (RewardsData).
struct RewardsData {
  RewardDataType rewardType = RewardDataType::Coins;
  int rewardValue = 0;
  std::string rewardID;
  // What the analytics report of the reward (its source and its item name).
  std::string analyticsSource;
  std::string analyticsItem;
  // The grant's report fields, set by the feature that grants (the no-ads
  // offer writes "no_ads", the tower "tof_grand_reward"): the source type,
  // the milestone number, a number carried along that no grant reads, the
  // source name and the pitch id (a booster's third attribute). A grant of a
  // list reports with its first record's. An empty trackingValue reports
  // analyticsSource, an empty trackingValueAttri2 analyticsItem.
  std::string trackingValue{};
  int trackingValueMetric3 = 0;
  int trackingValueMetric4 = 0;
  std::string trackingValueAttri2{};
  std::string trackingValueAttri3{};
};

// What a grant credited or a deduction took: the coins and gems that reached
// (or left) the wallet, multipliers applied and the wallet's bounds kept, and
// the festival boosters its counters took (none while no festival counts
// them; a deduction takes none).
struct RewardAmounts {
  int64_t coins = 0;
  int64_t gems = 0;
  int64_t noBurn = 0;
  int64_t jukebox = 0;
  friend bool operator==(const RewardAmounts&, const RewardAmounts&) = default;
};

// The picture a reward screen shows for a reward or a group (RewardIconData):
// the kind picks a sprite list of the screen's sprite data, the index the
// sprite in it. The numbers are the tables'.
enum class RewardIconType {
  Coins = 0,
  Gems = 1,
  NoBurn = 2,
  JukeBox = 3,
  CoinsNGems = 4,
  KCash = 5,
};

struct RewardIconData {
  RewardIconType rewardIcon = RewardIconType::Coins;
  int rewardIconIndex = 0;
  bool operator==(const RewardIconData&) const = default;
};

class Rewards {
 public:
  virtual ~Rewards() = default;

  // --- While the session service wakes (in the session's fixed order) ---
  // RewardDependency.Initialize.
  virtual void InitializeDependencies() { TARVELLO_DEFAULT_ANSWER(); }
  // RewardDataHandler.LoadData: the reward table.
  virtual void LoadData() { TARVELLO_DEFAULT_ANSWER(); }
  // RewardsGroupDataHandler.LoadData: the reward-group table.
  virtual void LoadGroupData() { TARVELLO_DEFAULT_ANSWER(); }
  // XpRewardDataHandler.LoadData: the coin and gem rewards of the player levels.
  virtual void LoadXpRewardData() { TARVELLO_DEFAULT_ANSWER(); }

  // --- The model ---
  // RewardsUtility.GetRewardData: none for an empty id; one reward when the id
  // names a single reward; else the rewards of the reward group of that id,
  // each member resolved the same way (a member may be a further group) and
  // appended in member order; else none.
  virtual std::vector<RewardsData> GetRewardData(const std::string& /*rewardId*/) {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  // CommonRewardData.GetRewardIconData, else the group's rewardIconData: the
  // icon of a single reward or of a group; none when the id names neither.
  virtual std::optional<RewardIconData> GetRewardIconData(const std::string& /*rewardId*/) {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  // RewardsExtention.GiveRewards: pays each reward in list order (coins and
  // gems times the multiplier, boosters to their counters); coins fly from
  // flyFrom unless it is the zero point; the HUD's currency display follows
  // each payment, or is held from before the first when dontUpdateHud (a
  // false one lets go of a hold); every call adds one experience point, an
  // empty list too; when trackAnalytics, the rewards are reported
  // (currency_sourced, booster_sourced) with the first record's tracking
  // fields. Answers the coins, gems and boosters credited, which is what a
  // screen showing the grant shows.
  virtual RewardAmounts GiveRewards(const std::vector<RewardsData>& /*rewards*/, bool /*dontUpdateHud*/,
                                    engine::Vector3 /*flyFrom*/, bool /*trackAnalytics*/, int /*multiplierValue*/) {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  // The same for one record; its report is the record's own (a coin or gem
  // record sends currency_sourced even for 0). A model that grants lists only
  // grants it as a list of one.
  virtual RewardAmounts GiveRewards(const RewardsData& reward, bool dontUpdateHud, engine::Vector3 flyFrom,
                                    bool trackAnalytics, int multiplierValue) {
    return GiveRewards(std::vector<RewardsData>{reward}, dontUpdateHud, flyFrom, trackAnalytics, multiplierValue);
  }
  // RewardsUtility.DeductCurrencies: takes each coin and gem price in order
  // that the balance covers (one that it does not is logged and not taken),
  // adds one experience point and reports currency_sunk as `sinkType`, with
  // `itemLevel` as the report's item level. Answers what was taken.
  virtual RewardAmounts DeductCurrencies(const std::vector<RewardsData>& /*prices*/, const std::string& /*sinkType*/,
                                         int /*itemLevel*/ = 0) {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  // RewardsUtility.HasLowCurrency: true when one coin or gem price, taken
  // alone, is more than its balance.
  virtual bool HasLowCurrency(const std::vector<RewardsData>& /*prices*/) {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The booster_sourced report's slots while a booster grant sends it
  // (metric 1 the count; texts: source type, booster name, third attribute);
  // none at other times, when a booster_sourced report is the festival's own.
  virtual const EventAnalyticsSlots* BoosterReport() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
};

}  // namespace contracts
