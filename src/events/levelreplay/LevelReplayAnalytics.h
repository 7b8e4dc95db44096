#pragma once
// Level replay's reports: four numbers and four texts filled just before one
// of its analytics events is named; the analytics dispatcher reads them back
// (as "levelReplay.CustomMetric1" ...) with the star level's number in the
// street (Global::levelNumberForLRAnalytics). Each report starts from empty
// values.
//   star_level          the star level's stars, total stars, "begin" or "complete"
//   starlevel_complete  total stars, "complete", "success" or "fail"
//   starlevel_postcard  the star level's stars, 1 when a piece was earned, the
//                       street's pieces, "success" or "fail", and for an earned
//                       piece the postcard's name, "_" and the star number
//                       (nothing while the postcard's bundle is not in)
//   starlevel_entry     total stars, "start"
//   currency_sourced    sent by the grant of a postcard reward, from the
//                       fields TrackRewards stamps on it: source
//                       "starlevel_reward" named by the postcard, the street
//                       as milestone and the whole postcards as phase
//   ruvane_postcard     the street's pieces, the streets with a whole postcard,
//                       "success", the postcard's name
// "Total stars" are the street's normal and star levels' stars together.

#include <string>
#include <vector>

#include "contracts/Rewards.h"
#include "contracts/events/EventAnalytics.h"

namespace events::levelreplay {

class LevelReplayAnalytics {
 public:
  const contracts::EventAnalyticsSlots& slots() const { return slots_; }

  void TrackStarLevel(int levelStars, int totalStars, const std::string& state);
  void TrackStarLevelComplete(int totalStars, bool isLevelFailed);
  // postCardName: the street's postcard name (its bundle's), empty when unknown.
  void TrackStarLevelPostCard(int levelStars, bool earned, int pieces, const std::string& postCardName, int starNumber);
  void TrackStarLevelEntry(int totalStars);
  // The rewards as they go to the grant, which reports them once.
  std::vector<contracts::RewardsData> TrackRewards(std::vector<contracts::RewardsData> rewards, int street,
                                                   int completedStreets, const std::string& postCardName);
  void TrackRuvanePostCard(int pieces, int completedStreets, const std::string& postCardName);

 private:
  contracts::EventAnalyticsSlots slots_;
};

}  // namespace events::levelreplay
