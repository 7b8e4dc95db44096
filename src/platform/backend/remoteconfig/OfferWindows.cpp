/*
 * Shifts one authored week of offer windows onto an install's own week by rewriting times inside
 * the JSON texts of two served values. Read parses and checks both records, yielding either a
 * fault or an anchor. MoveOfferWindows and OfferWindowFaults both go through it, so whatever is
 * reported as a fault is also what stops a move. Cycles hold seconds and the deal milliseconds, so
 * the one shift, kept in seconds, is multiplied by 1000 for the deal.
 */
#include "platform/backend/remoteconfig/OfferWindows.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

namespace platform::backend::remoteconfig {
namespace {

using nlohmann::json;

// A record's own values: inside its experiment envelope when it has one.
json* Body(json& record) {
  // Text that failed to parse is not an object either, so it ends here as null too.
  if (!record.is_object()) return nullptr;
  if (auto it = record.find("experimentData"); it != record.end() && it->is_object()) return &*it;
  return &record;
}

// A missing or non-integer member reads as 0, which the range checks in Read then reject.
std::int64_t Number(const json& object, const char* name) {
  auto it = object.find(name);
  return it != object.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

// The optionals keep each whole document, envelope included, so dumping it after a move preserves
// the members around the windows.
struct Records {
  std::optional<json> starter, deal;
  std::int64_t anchor = 0;  // the first cycle's start
  std::vector<std::string> faults;
};

Records Read(const std::map<std::string, std::string>& values) {
  Records records;
  auto starterText = values.find(kStarterPackKey);
  auto dealText = values.find(kDealKey);
  if (starterText == values.end()) {
    if (dealText != values.end())
      records.faults.push_back(std::string("the deal \"") + kDealKey + "\" has no starter-pack week to follow (no \"" +
                               kStarterPackKey + "\"); its window is served as authored");
    return records;
  }
  records.starter = json::parse(starterText->second, nullptr, false);
  json* starter = Body(*records.starter);
  // Indexing a missing member adds a null, which the array test below turns into a fault.
  const json* cycles = starter ? &(*starter)["cycleData"] : nullptr;
  if (!cycles || !cycles->is_array() || cycles->empty()) {
    records.faults.push_back(std::string("\"") + kStarterPackKey +
                             "\" has no readable cycles; the offers' windows are served as authored");
    return records;
  }
  std::int64_t anchor = std::numeric_limits<std::int64_t>::max(), last = 0;
  for (const json& cycle : *cycles) {
    const std::int64_t start = cycle.is_object() ? Number(cycle, "startTime") : 0;
    const std::int64_t end = cycle.is_object() ? Number(cycle, "endTime") : 0;
    if (start <= 0 || end <= start) {
      records.faults.push_back(std::string("a cycle of \"") + kStarterPackKey +
                               "\" has no start or no end after it; the offers' windows are served as authored");
      return records;
    }
    anchor = std::min(anchor, start);
    last = std::max(last, end);
  }
  // The cycles may come in any order, so the span runs from earliest start to latest end; exactly
  // seven days still fits.
  if (last - anchor > kOfferWeekSeconds) {
    records.faults.push_back(std::string("the cycles of \"") + kStarterPackKey +
                             "\" span more than a week; the offers' windows are served as authored");
    return records;
  }
  if (dealText != values.end()) {
    records.deal = json::parse(dealText->second, nullptr, false);
    json* deal = Body(*records.deal);
    const std::int64_t start = deal ? Number(*deal, "startDate") / 1000 : 0;
    const std::int64_t end = deal ? Number(*deal, "endDate") / 1000 : 0;
    if (start < anchor || end <= start || end > anchor + kOfferWeekSeconds) {
      records.faults.push_back(
          std::string("the deal \"") + kDealKey +
          "\" does not lie in the starter pack's week; the offers' windows are served as authored");
      return records;
    }
  }
  records.anchor = anchor;
  return records;
}

// a / b rounded down, for b above 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

std::int64_t InstallWeekStart(std::int64_t now, std::int64_t firstServed) {
  // First served at 1000000, an install's first day starts at 950400; at 1600000 one full week has
  // passed, giving 1555200.
  const std::int64_t firstDay = FloorDiv(firstServed, kOfferDaySeconds) * kOfferDaySeconds;
  return firstDay + FloorDiv(now - firstDay, kOfferWeekSeconds) * kOfferWeekSeconds;
}

std::vector<std::string> OfferWindowFaults(const std::map<std::string, std::string>& values) {
  return Read(values).faults;
}

void MoveOfferWindows(std::map<std::string, std::string>& values, std::int64_t nowUnixSeconds,
                      std::int64_t firstServedUnixSeconds) {
  Records records = Read(values);
  // No starter record without a fault means neither offer is authored, so there is nothing to
  // move.
  if (!records.faults.empty() || !records.starter) return;
  const std::int64_t shift = InstallWeekStart(nowUnixSeconds, firstServedUnixSeconds) - records.anchor;
  for (json& cycle : (*Body(*records.starter))["cycleData"]) {
    cycle["startTime"] = Number(cycle, "startTime") + shift;
    cycle["endTime"] = Number(cycle, "endTime") + shift;
  }
  values[kStarterPackKey] = records.starter->dump();
  if (!records.deal) return;
  json& deal = *Body(*records.deal);
  const std::int64_t nextWeekMs = (records.anchor + kOfferWeekSeconds + shift) * 1000;
  deal["startDate"] = Number(deal, "startDate") + shift * 1000;
  // A deal may end exactly at the week's end: with the next week at 2160000 seconds, its end
  // becomes 2159999000 milliseconds.
  deal["endDate"] = std::min(Number(deal, "endDate") + shift * 1000, nextWeekMs - 1000);
  values[kDealKey] = records.deal->dump();
}

}  // namespace platform::backend::remoteconfig
