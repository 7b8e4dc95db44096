// The starter pack's and the deal's windows as the back end serves them on its
// clock: the packaged records fetched over HTTP on several dates, each date in
// the window of one offer (the authored day between them in neither), every
// window at most a week long and the deal clear of every starter-pack cycle,
// this week's and the next's. Without the switch, and for records that do not
// fit a week, the authored dates are served.

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/backend/modules/Modules.h"
#include "platform/backend/remoteconfig/OfferWindows.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
namespace rc = platform::backend::remoteconfig;

constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr std::int64_t kWeek = rc::kOfferWeekSeconds;
// The authored week's first day, 2026-06-14 00:00 UTC: the starter pack's
// cycle runs to 06-17, the deal 06-18 to 06-21.
constexpr std::int64_t kAuthoredStart = 1781395200;

json Body(const json& record) { return record.contains("experimentData") ? record["experimentData"] : record; }

struct Windows {
  std::vector<std::pair<std::int64_t, std::int64_t>> cycles;  // seconds
  std::int64_t dealStart = 0, dealEnd = 0;                    // seconds
};

Windows Read(const json& entries) {
  Windows w;
  const json starter = Body(json::parse(entries.at(rc::kStarterPackKey).get<std::string>()));
  for (const json& cycle : starter["cycleData"])
    w.cycles.emplace_back(cycle["startTime"].get<std::int64_t>(), cycle["endTime"].get<std::int64_t>());
  const json deal = Body(json::parse(entries.at(rc::kDealKey).get<std::string>()));
  w.dealStart = deal["startDate"].get<std::int64_t>() / 1000;
  w.dealEnd = deal["endDate"].get<std::int64_t>() / 1000;
  return w;
}

class ServedOfferWindows : public ::testing::Test {
 protected:
  // The packaged values served by a back end whose clock reads `now`.
  json Fetch(std::int64_t now, bool live = true) {
    auto clock = std::make_shared<platform::backend::timeservice::Clock>([now] { return now; });
    platform::backend::Backend backend(platform::backend::BackendSettings{
        .contentRoot = content_,
        .dataFolder = data_.path(),
        .modules = platform::backend::Modules({.clock = clock, .liveOfferWindows = live})});
    backend.SetLogger([this](const std::string& line) { lines_.push_back(line); });
    EXPECT_GT(backend.Start(0), 0) << backend.lastError();
    httplib::Client client("127.0.0.1", backend.port());
    auto res = client.Post("/v1/projects/tarvello-local/namespaces/firebase:fetch", R"({"appInstanceId":"x"})",
                           "application/json");
    EXPECT_TRUE(res && res->status == 200);
    if (!res) return {};
    return json::parse(res->body)["entries"];
  }

  std::string content_ = std::string(TARVELLO_ASSETS_DIR) + "/content";
  testing_support::TempFolder data_{"offer_windows"};
  std::vector<std::string> lines_;
};

TEST_F(ServedOfferWindows, EveryDateMeetsOneOfferAndTheDealMissesEveryStarterPackCycle) {
  // Dates from a year before the authored week to years after it, at times
  // of day either side of midnight: {now, what it meets}.
  enum Meets { kStarterPack, kDeal, kNeither };
  const struct {
    const char* label;
    std::int64_t now;
    Meets meets;
  } cases[] = {
      {"the authored first instant", kAuthoredStart, kStarterPack},
      {"the e2e back end's day, 2025-06-15 10:30", 1749983400, kStarterPack},
      {"a year before, the week's 5th day", kAuthoredStart - 52 * kWeek + 4 * kDay + 3600, kDeal},
      {"the authored deal's first day", kAuthoredStart + 4 * kDay + 60, kDeal},
      {"the authored day between them", kAuthoredStart + 3 * kDay + 12 * 3600, kNeither},
      {"ten weeks on, the 3rd day at 23:59", kAuthoredStart + 10 * kWeek + 3 * kDay - 60, kStarterPack},
      {"ten weeks on, the last second of the week", kAuthoredStart + 11 * kWeek - 1, kDeal},
      {"three years on, the 2nd day", kAuthoredStart + 156 * kWeek + kDay + 7200, kStarterPack},
      {"the day before the authored week", kAuthoredStart - 3600, kDeal},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const Windows w = Read(Fetch(c.now));
    ASSERT_FALSE(w.cycles.empty());
    bool inCycle = false;
    for (const auto& [start, end] : w.cycles) {
      EXPECT_GT(end, start);
      EXPECT_LE(end - start, kWeek) << "the cycle runs for more than a week";
      inCycle = inCycle || (start <= c.now && c.now <= end);
      // The deal's window, both ends included, misses this week's cycles
      // and the next week's (served once the clock is there).
      for (std::int64_t week : {0LL, static_cast<long long>(kWeek)})
        EXPECT_TRUE(w.dealEnd < start + week || w.dealStart > end + week)
            << "the deal's window meets a cycle's: it would not start";
    }
    EXPECT_GT(w.dealEnd, w.dealStart);
    EXPECT_LE(w.dealEnd - w.dealStart, kWeek) << "the deal runs for more than a week";
    const bool inDeal = w.dealStart <= c.now && c.now <= w.dealEnd;
    EXPECT_EQ(inCycle, c.meets == kStarterPack);
    EXPECT_EQ(inDeal, c.meets == kDeal);
  }
}

TEST_F(ServedOfferWindows, TheServedRecordsKeepEverythingButTheirDatesAndTheOtherValuesAsAuthored) {
  const json authored = Fetch(kAuthoredStart + 30 * kWeek, false);
  const json moved = Fetch(kAuthoredStart + 30 * kWeek);
  ASSERT_EQ(authored.size(), moved.size());
  // Off, the authored dates exactly.
  const Windows a = Read(authored);
  EXPECT_EQ(a.cycles.front().first, kAuthoredStart);
  EXPECT_EQ(a.dealStart, kAuthoredStart + 4 * kDay);
  const Windows m = Read(moved);
  EXPECT_EQ(m.cycles.front().first, kAuthoredStart + 30 * kWeek);
  EXPECT_EQ(m.dealStart, a.dealStart + 30 * kWeek);
  EXPECT_EQ(m.dealEnd, kAuthoredStart + 31 * kWeek - 1) << "held a second before the next week's cycle";
  for (const auto& [key, text] : authored.items()) {
    SCOPED_TRACE(key);
    if (key == "CV_Login" || key == "Xsolla") {
      // Each back end serves its own address in these: the rest is the same.
      json left = json::parse(text.get<std::string>()), right = json::parse(moved[key].get<std::string>());
      for (json* record : {&left, &right})
        for (const char* address : {"hostUrl", "baseUrl"}) (*record)["experimentData"].erase(address);
      EXPECT_EQ(left, right);
      continue;
    }
    if (key != rc::kStarterPackKey && key != rc::kDealKey) {
      EXPECT_EQ(moved[key], text);
      continue;
    }
    // Put the dates back: the rest of the record is as authored.
    json back = json::parse(moved[key].get<std::string>());
    json& body = back.contains("experimentData") ? back["experimentData"] : back;
    if (key == rc::kDealKey) {
      body["startDate"] = body["startDate"].get<std::int64_t>() - 30 * kWeek * 1000;
      body["endDate"] = Body(json::parse(text.get<std::string>()))["endDate"];
    } else {
      for (json& cycle : body["cycleData"]) {
        cycle["startTime"] = cycle["startTime"].get<std::int64_t>() - 30 * kWeek;
        cycle["endTime"] = cycle["endTime"].get<std::int64_t>() - 30 * kWeek;
      }
    }
    EXPECT_EQ(back, json::parse(text.get<std::string>()));
  }
}

// Records that cannot be laid on one week are served as they are, with the
// reason logged when the back end starts.
TEST(OfferWindows, RecordsThatDoNotFitAWeekAreServedAsAuthored) {
  const std::string deal = R"({"experimentData":{"startDate":1000000000,"endDate":1200000000}})";
  const struct {
    const char* label;
    std::map<std::string, std::string> values;
  } cases[] = {
      {"an unreadable starter pack", {{rc::kStarterPackKey, "{not json"}, {rc::kDealKey, deal}}},
      {"a cycle without an end", {{rc::kStarterPackKey, R"({"cycleData":[{"startTime":1000,"endTime":0}]})"}}},
      {"cycles over more than a week",
       {{rc::kStarterPackKey,
         R"({"cycleData":[{"startTime":1000,"endTime":2000},{"startTime":700000,"endTime":800000}]})"}}},
      {"a deal outside the week",
       {{rc::kStarterPackKey, R"({"cycleData":[{"startTime":1000000,"endTime":1100000}]})"},
        {rc::kDealKey, R"({"startDate":5000000000,"endDate":5100000000})"}}},
      {"a deal without a starter pack", {{rc::kDealKey, deal}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::map<std::string, std::string> values = c.values;
    values["Other"] = "1";
    EXPECT_FALSE(rc::OfferWindowFaults(values).empty());
    rc::MoveOfferWindows(values, 1000000 + 50 * kWeek);
    EXPECT_EQ(values.size(), c.values.size() + 1);
    for (const auto& [key, text] : c.values) EXPECT_EQ(values[key], text);
  }
  EXPECT_TRUE(rc::OfferWindowFaults({{"Other", "1"}}).empty()) << "nothing authored, nothing to say";
}

}  // namespace
