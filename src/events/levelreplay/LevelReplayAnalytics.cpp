/*
 * Fills one shared set of slots and then names the event, in that order, because the event call
 * carries only the name. The slots keep the last report's values until the next one resets them.
 * TrackRewards works differently: it sends nothing and leaves the slots alone, stamping its fields
 * on the reward records instead.
 */
#include "events/levelreplay/LevelReplayAnalytics.h"

#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "state/global/Global.h"

namespace events::levelreplay {

namespace {

void Send(contracts::AnalyticsEventName event) {
  contracts::Get<contracts::Analytics>().SendAnalyticsEventForAmazon(event);
}

}  // namespace

void LevelReplayAnalytics::TrackStarLevel(int levelStars, int totalStars, const std::string& state) {
  // Clearing everything first keeps a value such as the postcard report's CustomMetric3 out of a
  // report that does not set it.
  slots_ = {};
  slots_.CustomMetric1 = levelStars;
  slots_.CustomMetric2 = totalStars;
  slots_.CustomAttrib1 = state;
  Send(contracts::AnalyticsEventName::star_level);
}

void LevelReplayAnalytics::TrackStarLevelComplete(int totalStars, bool isLevelFailed) {
  slots_ = {};
  slots_.CustomMetric1 = totalStars;
  slots_.CustomAttrib1 = "complete";
  // The outcome goes in the second text here, as the first is taken by the stage; the postcard
  // report puts its outcome in the first.
  slots_.CustomAttrib2 = isLevelFailed ? "fail" : "success";
  Send(contracts::AnalyticsEventName::starlevel_complete);
}

void LevelReplayAnalytics::TrackStarLevelPostCard(int levelStars, bool earned, int pieces,
                                                  const std::string& postCardName, int starNumber) {
  slots_ = {};
  slots_.CustomMetric1 = levelStars;
  slots_.CustomMetric2 = earned ? 1 : 0;
  slots_.CustomMetric3 = pieces;
  slots_.CustomAttrib1 = earned ? "success" : "fail";
  // A postcard named "Harbour" and star 3 give "Harbour_3". The text stays empty when no piece was
  // earned or the name is unknown.
  if (earned && !postCardName.empty()) slots_.CustomAttrib2 = postCardName + "_" + std::to_string(starNumber);
  Send(contracts::AnalyticsEventName::starlevel_postcard);
}

void LevelReplayAnalytics::TrackStarLevelEntry(int totalStars) {
  slots_ = {};
  slots_.CustomMetric1 = totalStars;
  slots_.CustomAttrib1 = "start";
  Send(contracts::AnalyticsEventName::starlevel_entry);
}

// Works on its own copy of the list, so the caller must pass on the returned one; the list passed
// in does not get the stamps.
std::vector<contracts::RewardsData> LevelReplayAnalytics::TrackRewards(std::vector<contracts::RewardsData> rewards,
                                                                       int street, int completedStreets,
                                                                       const std::string& postCardName) {
  // The grant reports with its first record's fields.
  for (contracts::RewardsData& reward : rewards) {
    reward.trackingValue = "starlevel_reward";
    reward.trackingValueMetric3 = street;
    reward.trackingValueAttri2 = postCardName;
  }
  // The phase travels through a global rather than the records, so it is set even for an empty
  // list and holds until something else writes it.
  Global::phaseNum = completedStreets;
  return rewards;
}

void LevelReplayAnalytics::TrackRuvanePostCard(int pieces, int completedStreets, const std::string& postCardName) {
  slots_ = {};
  slots_.CustomMetric1 = pieces;
  slots_.CustomMetric2 = completedStreets;
  slots_.CustomAttrib1 = "success";
  slots_.CustomAttrib2 = postCardName;
  Send(contracts::AnalyticsEventName::ruvane_postcard);
}

}  // namespace events::levelreplay
