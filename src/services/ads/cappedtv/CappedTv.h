#pragma once
// The capped TV: a limited number of gem ads a day with a wait between two
// ads, its buttons and its daily quota (CappedTvManager, CappedTvQuota.h).
//
// The wait: a rewarded capped-TV ad stamps its start with the server clock
// and sets the saved wait flag; a timer counts minutesBetweenAds down once a
// second of real time while the device is online and the server time is
// known, writes "hh:mm:ss" into the capped TV's timer label, and ends the
// wait when less than a second is left. The saved flag resumes the wait in a
// new scene or run.

#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "services/ads/manager/AdManager.h"

namespace engine {
class Engine;
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace ads::cappedtv {

// The contract's capped-TV members (contracts::Ads), in its order.
engine::GameObject* adEnabledButtton();
engine::GameObject* NextAdAvailablePopup();
void DisableCapTVAdPopup();
void InitializeCappedTvDependencies();
std::optional<int> CappedTvTotalAdsWatched();
void set_CappedTvTotalAdsWatched(int value);
std::optional<int> CappedTvTotalAdsWatchedInDay();
void set_CappedTvTotalAdsWatchedInDay(int value);
std::optional<std::string> CappedTvLastAdWatchedTime();
void set_CappedTvLastAdWatchedTime(const std::string& text);

// Asked by the ad manager's CheckAdStatus (manager/): the capped-TV
// configuration's enableFeature.
bool IsCappedTvFeatureEnabled();
// Today's quota of capped-TV ads is used up (CappedTvManager.IsDailyQuotaExhausted).
bool IsDailyQuotaExhausted();
// What the rewarded flow's capped-TV reward step calls: the reward was
// granted, both counters +1, then the wait starts.
void OnCappedTvAdRewarded();
// The scene's capped-TV objects: the scene's ad manager's set
// (AdManager::cappedTVObjects), filled by the scene's views; every one may be
// missing. Without a manager in the scene, a set of the run's own.
using CappedTvObjects = manager::CappedTVObjects;
CappedTvObjects& SceneObjects();
// --- What the ad manager's CheckAdStatus(Capped_TV) reads ---
// The remote record's enableFeature (true without the quota's manager).
bool IsFeatureActive();
bool IsCappedTvFeatureEnabled();
// Today's capped-TV ads are used up (may roll the day over).
// The saved wait flag (isTimerStartedForCappedTV).
bool isTimerStartedForCappedTV();
void set_isTimerStartedForCappedTV(bool value);
// The same, as the rewarded flow asks it: no capped-TV ad may be offered.
bool IsCappedTvWaitRunning();
// The saved start, Unix seconds; kNoCappedTvStart when none is recorded.
inline constexpr int kNoCappedTvStart = -2006054656;
int startTimeForCappedTVAdStr();
void set_startTimeForCappedTVAdStr(int unixSeconds);
// --- What the rewarded flow's capped-TV reward step calls ---
// The gems one capped-TV ad pays (Global::rewardAmountForCapTV).
int RewardAmountForCapTV();
// The reward was granted: both counters +1, then the wait starts.
// Starts the wait: the start is stamped with the server clock unless the time
// service has no time yet (then the first online cycle with the server time
// ends it), the saved flag set, the timer started.
void StartCappedTvWait();
// --- The countdown ---
// The timer runs (isTimerRunningForCappedTV).
bool isTimerRunningForCappedTV();
// "hh:mm:ss" of the wait left; "-h:-m:-s" before the first count.
const std::string& timeRemainingForCappedTV();
// One cycle of the timer (the run calls it once a second of real time).
void CappedTvTimerCycle();
// Starts the timer (the saved flag resumes it at each scene's start). With
// today's quota used up it clears the saved flag and does not run.
void StartCappedTvTimer();
// The disabled button's tap (OnClickCapTVAdDisabled): with a shown timer the
// next-ad popup opens, otherwise the disabled tap sound only.
void OnClickCapTVAdDisabled();
// The views' hook: called after each change of the timer or the wait so the
// scene's button shows its look (CheckAdStatus(Capped_TV) by default).
void RefreshButton();

void InstallForRun(engine::Engine& engine);
void ResetForTests();

}  // namespace ads::cappedtv
