#pragma once
// The starter pack's cycles and the limited-time deal as the live-ops team
// would run them: every week, in each player's own week. The authored records
// ("TRV_NewStarterPack", its cycles' "startTime" and "endTime" in Unix
// seconds; "TRV_OfferData", its "startDate" and "endDate" in Unix
// milliseconds) hold one week's windows, anchored at the first cycle's start.
// An install's week starts on the day (UTC) the back end first served it
// (its first fetch), so whatever day a player comes, the starter pack is
// served at once and the deal after it, as the authored week lays them out
// (a day between them meets neither); the next week brings them again. On any
// date, then, a player meets the starter pack (one whose week starts that
// day) and a player meets the deal (one a few days into the week): the deal
// waits while a starter-pack window is live, so the two never share a
// player's day. The deal never reaches the next week's first cycle: its end
// is held a second before it. Records whose windows do not fit one week from
// that anchor are served as they are.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace platform::backend::remoteconfig {

constexpr const char* kStarterPackKey = "TRV_NewStarterPack";
constexpr const char* kDealKey = "TRV_OfferData";
constexpr std::int64_t kOfferDaySeconds = 24 * 60 * 60;
constexpr std::int64_t kOfferWeekSeconds = 7 * kOfferDaySeconds;

// The two records' texts (by key, among the other served values) with their
// windows laid on the week, at nowUnixSeconds, of an install first served at
// firstServedUnixSeconds; the other keys unchanged. An unreadable or
// unfitting record leaves both as they are.
void MoveOfferWindows(std::map<std::string, std::string>& values, std::int64_t nowUnixSeconds,
                      std::int64_t firstServedUnixSeconds);
// The start of the install's week that holds now: its weeks run from the
// start of the (UTC) day it was first served. MoveOfferWindows lays the
// windows on this week, and on nothing else of its two times.
std::int64_t InstallWeekStart(std::int64_t nowUnixSeconds, std::int64_t firstServedUnixSeconds);

// Why the authored records cannot be moved (empty when they can, or when
// neither is authored), for the back end's log at its start.
std::vector<std::string> OfferWindowFaults(const std::map<std::string, std::string>& values);

}  // namespace platform::backend::remoteconfig
