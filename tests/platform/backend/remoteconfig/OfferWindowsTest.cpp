// The starter pack's and the deal's windows as the back end serves them on its
// clock: the packaged records fetched over HTTP as the game fetches them,
// naming its install. On every weekday a new player meets the starter pack
// and a player four days into their week meets the deal; an install's week
// runs from the day it was first served, its days as the authored week lays
// them out, each window at most a week long and the deal clear of every
// starter-pack cycle, this week's and the next's. Without the switch, and for
// records that do not fit a week, the authored dates are served.

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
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
  // The packaged values served by a back end whose clock reads `now`, to the
  // install `install` names (none: a fetch without it). The back end keeps
  // its data in the test's folder from one fetch to the next.
  json Fetch(std::int64_t now, bool live = true, const char* install = "install-a") {
    auto clock = std::make_shared<platform::backend::timeservice::Clock>([now] { return now; });
    platform::backend::Backend backend(platform::backend::BackendSettings{
        .contentRoot = content_,
        .dataFolder = data_.path(),
        .modules = platform::backend::Modules({.clock = clock, .liveOfferWindows = live})});
    backend.SetLogger([this](const std::string& line) { lines_.push_back(line); });
    EXPECT_GT(backend.Start(0), 0) << backend.lastError();
    httplib::Client client("127.0.0.1", backend.port());
    json body = json::object();
    if (install) body["appInstanceId"] = install;
    auto res = client.Post("/v1/projects/tarvello-local/namespaces/firebase:fetch", body.dump(), "application/json");
    EXPECT_TRUE(res && res->status == 200);
    if (!res) return {};
    return json::parse(res->body)["entries"];
  }

  std::string content_ = std::string(TARVELLO_ASSETS_DIR) + "/content";
  testing_support::TempFolder data_{"offer_windows"};
  std::vector<std::string> lines_;
};

enum Meets { kStarterPack, kDeal, kNeither };

// What the served windows give at `now`, with the checks every served week
// holds: each window at most a week, the deal clear of this week's cycles and
// the next week's (the deal would not start over one).
Meets MeetsAt(const Windows& w, std::int64_t now) {
  bool inCycle = false;
  for (const auto& [start, end] : w.cycles) {
    EXPECT_GT(end, start);
    EXPECT_LE(end - start, kWeek) << "the cycle runs for more than a week";
    // The game's window: after its start, up to its end.
    inCycle = inCycle || (start < now && now <= end);
    for (std::int64_t week : {0LL, static_cast<long long>(kWeek)})
      EXPECT_TRUE(w.dealEnd < start + week || w.dealStart > end + week)
          << "the deal's window meets a cycle's: it would not start";
  }
  EXPECT_GT(w.dealEnd, w.dealStart);
  EXPECT_LE(w.dealEnd - w.dealStart, kWeek) << "the deal runs for more than a week";
  const bool inDeal = w.dealStart <= now && now <= w.dealEnd;
  EXPECT_FALSE(inCycle && inDeal);
  return inCycle ? kStarterPack : inDeal ? kDeal : kNeither;
}

const char* Name(Meets m) { return m == kStarterPack ? "the starter pack" : m == kDeal ? "the deal" : "neither"; }

// The starter pack used to be served only from Sunday to Wednesday and the
// deal only from Thursday to Saturday, whoever asked: a player who came on a
// Thursday never met the starter pack.
TEST_F(ServedOfferWindows, OnEveryWeekdayANewPlayerMeetsTheStarterPackAndAPlayerFourDaysOnMeetsTheDeal) {
  // Seven days from a Sunday, a year past the authored week, each at a
  // different time of day.
  const std::int64_t sunday = kAuthoredStart + 52 * kWeek;
  for (int day = 0; day < 7; ++day) {
    const std::int64_t now = sunday + day * kDay + (day * 3 + 1) * 3600 + 59;
    SCOPED_TRACE("weekday " + std::to_string(day) + " of the week from a Sunday");
    const std::string newcomer = "new-on-day-" + std::to_string(day);
    EXPECT_STREQ(Name(MeetsAt(Read(Fetch(now, true, newcomer.c_str())), now)), Name(kStarterPack));
    const std::string regular = "came-four-days-before-day-" + std::to_string(day);
    Fetch(now - 4 * kDay, true, regular.c_str());
    EXPECT_STREQ(Name(MeetsAt(Read(Fetch(now, true, regular.c_str())), now)), Name(kDeal));
  }
}

TEST_F(ServedOfferWindows, AnInstallsWeekRunsFromTheDayItWasFirstServedAndComesAgainEachWeek) {
  // First served on a Wednesday at 15:00, ten weeks past the authored week.
  const std::int64_t firstDay = kAuthoredStart + 10 * kWeek + 3 * kDay;
  Fetch(firstDay + 15 * 3600);
  // {days after the first day, at that hour, what it meets}: the authored
  // week's days from the first one, the fourth day between the two offers.
  const struct {
    int day, hour;
    Meets meets;
  } cases[] = {
      {0, 0, kStarterPack}, {0, 23, kStarterPack},   {2, 23, kStarterPack}, {3, 12, kNeither},
      {4, 1, kDeal},        {6, 23, kDeal},          {7, 0, kStarterPack},  {9, 12, kStarterPack},
      {11, 5, kDeal},       {364, 12, kStarterPack}, {368, 12, kDeal},
  };
  std::optional<Windows> firstWeek;
  for (const auto& c : cases) {
    const std::int64_t now = firstDay + c.day * kDay + c.hour * 3600 + (c.hour == 0 ? 1 : 0);
    SCOPED_TRACE("day " + std::to_string(c.day) + " at " + std::to_string(c.hour) + ":00");
    const Windows w = Read(Fetch(now));
    EXPECT_STREQ(Name(MeetsAt(w, now)), Name(c.meets));
    // The week's windows are the same at every fetch inside it.
    if (c.day < 7) {
      if (!firstWeek) firstWeek = w;
      EXPECT_EQ(w.cycles, firstWeek->cycles);
      EXPECT_EQ(w.dealStart, firstWeek->dealStart);
      EXPECT_EQ(w.dealEnd, firstWeek->dealEnd);
    }
  }
  // Kept with the back end's data: a new back end over the same folder goes
  // on with the install's week, and another install has its own.
  const std::int64_t later = firstDay + 5 * kDay + 3600;
  EXPECT_STREQ(Name(MeetsAt(Read(Fetch(later)), later)), Name(kDeal));
  EXPECT_STREQ(Name(MeetsAt(Read(Fetch(later, true, "another")), later)), Name(kStarterPack));
  // A fetch that names no install, or an id longer than any install's, is a
  // new install's week, and is not kept.
  for (const std::string& id : {std::string(), std::string(200, 'x')}) {
    SCOPED_TRACE(id.empty() ? "no install" : "a long id");
    for (int day : {0, 5})
      EXPECT_STREQ(Name(MeetsAt(Read(Fetch(firstDay + day * kDay + 3600, true, id.empty() ? nullptr : id.c_str())),
                                firstDay + day * kDay + 3600)),
                   Name(kStarterPack));
  }
}

TEST_F(ServedOfferWindows, TheServedRecordsKeepEverythingButTheirDatesAndTheOtherValuesAsAuthored) {
  // An install first served on the 30th week's first day, at 10:00.
  const json authored = Fetch(kAuthoredStart + 30 * kWeek + 36000, false);
  const json moved = Fetch(kAuthoredStart + 30 * kWeek + 36000);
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
    if (key == "CV_Login" || key == "Xsolla" || key == "TRV_RidoVE" || key == "TRV_KGen_DailyChallenge") {
      // Each back end serves its own address in these: the rest is the same.
      json left = json::parse(text.get<std::string>()), right = json::parse(moved[key].get<std::string>());
      for (json* record : {&left, &right}) {
        for (const char* address : {"hostUrl", "baseUrl", "mainServerUrl"}) (*record)["experimentData"].erase(address);
        if ((*record)["experimentData"].contains("mainInfoData"))
          (*record)["experimentData"]["mainInfoData"].erase("mainServerUrl");
      }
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
    rc::MoveOfferWindows(values, 1000000 + 50 * kWeek, 1000000);
    EXPECT_EQ(values.size(), c.values.size() + 1);
    for (const auto& [key, text] : c.values) EXPECT_EQ(values[key], text);
  }
  EXPECT_TRUE(rc::OfferWindowFaults({{"Other", "1"}}).empty()) << "nothing authored, nothing to say";
}

}  // namespace
