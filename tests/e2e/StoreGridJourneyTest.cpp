// The store's seasonal day grid as a player meets it in the built program,
// against the back end in this process serving the packaged content: on a
// day of the Chinese New Year offer a paying player past level 2 whose
// starter pack is over, once the server's weekend offer has ended, finds the
// day's packs at the top of the store's full view; the bot's store errand
// (--purchase-pack seasonal) taps the grid's first pack and answers the
// store's purchase sheet. Cancel pays nothing; Buy pays the pack once, and a
// later start holds it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "JourneyFixture.h"
#include "engine/storage/SqlitePreferenceStore.h"

namespace e2e {
namespace storegrid {
namespace {

// Days from the back end's fixed day (JourneyFixture.h) to the second day of
// the packaged Chinese New Year window; -1 when the record has none.
int DaysToTheChineseNewYear() {
  constexpr std::int64_t kBackEndDay = 1749983400;
  const char* assets = std::getenv("TARVELLO_ASSETS");
  std::ifstream in(std::string(assets ? assets : ".") + "/content/RemoteConfig/RemoteConfigValues.json");
  for (std::string line; std::getline(in, line);) {
    if (line.find("\"TRV_SeasonalOffers\"") == std::string::npos) continue;
    const std::string key = "\\\"chineseNewYear\\\":{\\\"enabled\\\":true,\\\"startDate\\\":\\\"";
    const size_t at = line.find(key);
    if (at == std::string::npos) return -1;
    std::tm date{};
    if (std::sscanf(line.c_str() + at + key.size(), "%d/%d/%d", &date.tm_mon, &date.tm_mday, &date.tm_year) != 3)
      return -1;
    date.tm_mon -= 1;
    date.tm_year -= 1900;
    date.tm_hour = 12;
    return static_cast<int>((timegm(&date) - kBackEndDay) / 86400) + 1;
  }
  return -1;
}

// Days the clock moves on past the packaged weekend offer's three.
constexpr int kPastTheWeekendOffer = 4;

class StoreGridJourney : public E2E {
 protected:
  void SetUp() override {
    E2E::SetUp();
    ServeTheRealContent();
    env_["TARVELLO_BACKEND_URL"] = contentUrl_;
  }
  // The store errand's road to a pack of the grid, in order.
  static void ExpectTheGridsRoad(const Journey& j) {
    auto from = j.stops.begin();
    for (const char* stop : {"store plus", "store full view", "store pack", "purchase sheet", "purchase answered",
                             "store closed", "back from the store"}) {
      from = std::find(from, j.stops.end(), stop);
      ASSERT_NE(from, j.stops.end()) << "no stop \"" << stop << "\" in order\n" << j.output;
    }
  }
};

TEST_F(StoreGridJourney, APayingPlayerBuysTheSeasonalGridsFirstPackOnceThroughTheStoresSheet) {
  const int days = DaysToTheChineseNewYear();
  ASSERT_GT(days, 0) << "the packaged seasonal record has no Chinese New Year window";
  MoveBackEndClockOnDays(days);
  UseNewProfile("seasonal-grid");
  // A paying player past level 2: five levels won and the store's first coin
  // pack bought on the way (the grid waits for both).
  const Journey paying = RunJourney("journey-5", {"--purchase", "buy"});
  ASSERT_EQ(paying.exitCode, 0) << paying.output;
  ASSERT_TRUE(paying.purchase.has_value()) << paying.output;
  ASSERT_GT(paying.purchase->after, paying.purchase->before) << "the first coin pack was not paid\n" << paying.output;
  // A player whose starter pack is over: the offer sheet of an earlier
  // version of the game ended it for a paying player (this version reads no
  // offer sheet, so nothing here ends it), and the seasonal offer waits for it.
  {
    engine::SqlitePreferenceStore prefs(profile_ + "/" + engine::SqlitePreferenceStore::kDefaultFileName);
    ASSERT_TRUE(prefs.persistent());
    prefs.Set("IsStarterPackExpired", engine::PreferenceValue(int32_t{1}));
    prefs.Commit();
  }
  // More levels: the player's third level, where the server's weekend offer
  // (three days long) meets them; it holds the store's grid while it runs.
  const Journey third = RunJourney("journey-5");
  ASSERT_EQ(third.exitCode, 0) << third.output;
  // Four days on it is over; the seasonal offer runs its sixth day.
  MoveBackEndClockOnDays(kPastTheWeekendOffer);

  struct Case {
    const char* answer;
    bool pays;
  };
  for (const Case& c : std::vector<Case>{{"cancel", false}, {"buy", true}}) {
    SCOPED_TRACE(c.answer);
    const Journey j = RunJourney("journey", {"--purchase", c.answer, "--purchase-pack", "seasonal"});
    ASSERT_EQ(j.exitCode, 0) << j.output;
    ExpectTheGridsRoad(j);
    ASSERT_TRUE(j.purchase.has_value()) << j.output;
    const Journey::Purchase& p = *j.purchase;
    EXPECT_NE(p.sku.find("_anniversary_offer"), std::string::npos)
        << "the pack tapped is not one of the seasonal grid's: " << p.sku << "\n"
        << j.output;
    if (c.pays) {
      EXPECT_TRUE(p.after > p.before || p.gemsAfter > p.gemsBefore) << "the bought pack paid nothing\n" << j.output;
    } else {
      EXPECT_EQ(p.after, p.before) << j.output;
      EXPECT_EQ(p.gemsAfter, p.gemsBefore) << j.output;
    }
    // What the next start holds is what the purchase left: paid once.
    const std::optional<Saved> saved = Report();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->coins, p.after) << j.output;
    EXPECT_EQ(saved->gems, p.gemsAfter) << j.output;
  }
}

}  // namespace
}  // namespace storegrid
}  // namespace e2e
