#pragma once
// The starter pack's cycles and the limited-time deal as the live-ops team
// would run them: every week. The authored records ("TRV_NewStarterPack", its
// cycles' "startTime" and "endTime" in Unix seconds; "TRV_OfferData", its
// "startDate" and "endDate" in Unix milliseconds) hold one week's windows,
// anchored at the first cycle's start. Served on a clock, each window moves by
// whole weeks into the week of that clock's now, so a player meets the starter
// pack and then the deal on any date, as the authored week lays them out (a
// day between them meets neither). The deal never reaches the next week's
// first cycle: its end is held a second before it. Records whose windows do
// not fit one week from that anchor are served as they are.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace platform::backend::remoteconfig {

constexpr const char* kStarterPackKey = "TRV_NewStarterPack";
constexpr const char* kDealKey = "TRV_OfferData";
constexpr std::int64_t kOfferWeekSeconds = 7 * 24 * 60 * 60;

// The two records' texts (by key, among the other served values) with their
// windows moved into nowUnixSeconds's week; the other keys unchanged. An
// unreadable or unfitting record leaves both as they are.
void MoveOfferWindows(std::map<std::string, std::string>& values, std::int64_t nowUnixSeconds);

// Why the authored records cannot be moved (empty when they can, or when
// neither is authored), for the back end's log at its start.
std::vector<std::string> OfferWindowFaults(const std::map<std::string, std::string>& values);

}  // namespace platform::backend::remoteconfig
