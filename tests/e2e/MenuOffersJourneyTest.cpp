// The piggy bank, the party bus and the Christmas offer as a player meets
// them in the built program, against the back end in this process serving
// the packaged content. The piggy bank fills with won levels and is bought
// through the store's sheet: Cancel and Fail pay nothing and leave it full,
// Buy pays its gems once, and a later start pays nothing more. The party
// bus leaves through its rewarded ad (a skipped ad sends nothing) and pays
// its gems once on a later day. The Christmas offer meets the player on the
// maps and pays only when bought.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "JourneyFixture.h"
#include "OfferLines.h"

namespace e2e {
namespace menuoffers {
namespace {

using namespace offerlines;

class MenuOffersJourney : public E2E {
 protected:
  void SetUp() override {
    E2E::SetUp();
    ServeTheRealContent();
    env_["TARVELLO_BACKEND_URL"] = contentUrl_;
  }
};

// --- The piggy bank ---

// Runs of the five first levels a new player needs before the bank holds
// its minimum (one drop per won level once it unlocks).
constexpr int kMostFillRuns = 5;

TEST_F(MenuOffersJourney, ThePiggyBankFillsWithWonLevelsAndIsPaidOnceWhenBought) {
  // The bank is filled with won levels; the run that finds it full answers
  // the sheet with the table's first answer.
  struct Step {
    const char* answer;
    bool pays;
  };
  const std::vector<Step> steps{{"cancel", false}, {"fail", false}, {"buy", true}};
  std::vector<OfferLine> first;
  for (int run = 0; run < kMostFillRuns && first.empty(); ++run) {
    const Journey j = RunJourney("journey-5", {"--piggybank", steps[0].answer});
    ASSERT_EQ(j.exitCode, 0) << j.output;
    first = Answers(j, "piggy bank");
    if (first.empty()) {
      EXPECT_TRUE(Printed(j, "piggy bank: none on the city map")) << j.output;
    }
  }
  ASSERT_EQ(first.size(), 1u) << "won levels never filled the piggy bank to its minimum";

  for (size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    SCOPED_TRACE(step.answer);
    std::vector<OfferLine> answers = first;
    std::string output = "(the filling run)";
    if (i > 0) {
      const Journey j = RunJourney("journey", {"--piggybank", step.answer});
      ASSERT_EQ(j.exitCode, 0) << j.output;
      answers = Answers(j, "piggy bank");
      output = j.output;
    }
    // Cancelled or failed, the bank kept its gems: the next start offers it again.
    ASSERT_EQ(answers.size(), 1u) << "the full bank was not offered\n" << output;
    EXPECT_EQ(answers[0].answer, step.answer);
    EXPECT_EQ(answers[0].coinsAfter, answers[0].coinsBefore) << output;
    if (step.pays) {
      EXPECT_GE(answers[0].gemsAfter - answers[0].gemsBefore, 50) << "the bank paid less than its minimum\n" << output;
    } else {
      EXPECT_TRUE(answers[0].unchanged()) << output;
    }
  }

  // Bought, it is empty: a new start of the program pays nothing again.
  const Journey again = RunJourney("journey", {"--piggybank", "buy"});
  ASSERT_EQ(again.exitCode, 0) << again.output;
  EXPECT_TRUE(Answers(again, "piggy bank").empty()) << "the bought bank paid again\n" << again.output;
  EXPECT_TRUE(Printed(again, "piggy bank: none on the city map")) << again.output;
}

// --- The party bus ---

// The bus opens with the player level of a later street; the bot buys the
// tex-mex street as a player who has earned it does, and then visits the bus.
const std::vector<std::string> kBusVisit{"--street", "2", "--partybus"};

std::vector<std::string> BusVisit(const char* ads) {
  std::vector<std::string> args = kBusVisit;
  args.insert(args.end(), {"--ads", ads});
  return args;
}

TEST_F(MenuOffersJourney, TheBusLeavesOnlyThroughItsWatchedAd) {
  struct Case {
    const char* ads;
    const char* outcome;
  };
  for (const Case& c :
       std::vector<Case>{{"skip", "party bus not sent: no trip"}, {"watch", "party bus sent: trip under way"}}) {
    SCOPED_TRACE(c.ads);
    UseNewProfile(std::string("bus-") + c.ads);
    const Journey j = RunJourney("journey", BusVisit(c.ads));
    ASSERT_EQ(j.exitCode, 0) << j.output;
    ASSERT_TRUE(Printed(j, "party bus screen (")) << "the bus screen did not open\n" << j.output;
    EXPECT_TRUE(Printed(j, "party bus send tapped")) << j.output;
    EXPECT_TRUE(Printed(j, c.outcome)) << j.output;
    EXPECT_TRUE(Printed(j, "party bus: back on the city map")) << j.output;
  }
  // The skipped ad left the bus at its stop: watched, it leaves at once.
  UseNewProfile("bus-skip");
  const Journey again = RunJourney("journey", BusVisit("watch"));
  ASSERT_EQ(again.exitCode, 0) << again.output;
  EXPECT_TRUE(Printed(again, "party bus sent: trip under way")) << again.output;
}

int BusClaim(const Journey& j, int& gemsBefore) {
  int claims = 0;
  for (const std::string& line : Lines(j.output)) {
    int before = 0, after = 0;
    if (std::sscanf(line.c_str(), "party bus claim: gems %d -> %d", &before, &after) == 2) {
      ++claims;
      gemsBefore = after - before;
    }
  }
  return claims;
}

TEST_F(MenuOffersJourney, TheBusPaysItsGemsOnceOnALaterDay) {
  const Journey sent = RunJourney("journey", BusVisit("watch"));
  ASSERT_EQ(sent.exitCode, 0) << sent.output;
  ASSERT_TRUE(Printed(sent, "party bus sent: trip under way")) << sent.output;
  int paid = 0;
  EXPECT_EQ(BusClaim(sent, paid), 0) << "the bus paid before its trip\n" << sent.output;

  MoveBackEndClockOnDays(1);
  const Journey back = RunJourney("journey", BusVisit("watch"));
  ASSERT_EQ(back.exitCode, 0) << back.output;
  ASSERT_EQ(BusClaim(back, paid), 1) << back.output;
  EXPECT_GT(paid, 0) << "the bus came back with no gems\n" << back.output;

  // Claimed, the gems are not there a second time: the bus is at its stop again.
  const Journey later = RunJourney("journey", BusVisit("skip"));
  ASSERT_EQ(later.exitCode, 0) << later.output;
  EXPECT_EQ(BusClaim(later, paid), 0) << "the bus paid twice\n" << later.output;
}

// --- The Christmas offer ---

// Days from the back end's fixed day (JourneyFixture.h) to the second day
// of the packaged Christmas window; -1 when the record has none.
int DaysToChristmas() {
  constexpr std::int64_t kBackEndDay = 1749983400;
  const char* assets = std::getenv("TARVELLO_ASSETS");
  std::ifstream in(std::string(assets ? assets : ".") + "/content/RemoteConfig/RemoteConfigValues.json");
  for (std::string line; std::getline(in, line);) {
    if (line.find("\"TRV_SeasonalOffers\"") == std::string::npos) continue;
    const std::string key = "\\\"christmas\\\":{\\\"enabled\\\":true,\\\"startDate\\\":\\\"";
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

// On a Christmas day a player past level 4 meets the offer on the maps (its
// popup opens by itself once a day, its HUD button opens it again). Cancel
// and Fail pay nothing and the next start still offers it; Buy pays.
TEST_F(MenuOffersJourney, TheChristmasOfferIsPaidOnlyWhenBought) {
  const int days = DaysToChristmas();
  ASSERT_GT(days, 0) << "the packaged seasonal record has no Christmas window";
  MoveBackEndClockOnDays(days);
  UseNewProfile("christmas");
  // The offer waits for the player's fourth level.
  for (const char* plan : {"journey-5", "journey-5", "journey-5"}) {
    const Journey before = RunJourney(plan);
    ASSERT_EQ(before.exitCode, 0) << before.output;
  }
  struct Case {
    const char* answer;
    bool pays;
  };
  for (const Case& c : std::vector<Case>{{"cancel", false}, {"fail", false}, {"buy", true}}) {
    SCOPED_TRACE(c.answer);
    const Journey j = RunJourney("journey", {"--seasonal", c.answer});
    ASSERT_EQ(j.exitCode, 0) << j.output;
    const std::vector<OfferLine> answers = Answers(j, "seasonal offer");
    ASSERT_EQ(answers.size(), 1u) << "the offer was not there to answer\n" << j.output;
    EXPECT_EQ(answers[0].answer, c.answer);
    if (c.pays) {
      EXPECT_GT(answers[0].gemsAfter, answers[0].gemsBefore) << "the bought offer paid nothing\n" << j.output;
      EXPECT_EQ(answers[0].coinsAfter, answers[0].coinsBefore) << "the gem pack paid coins\n" << j.output;
    } else {
      EXPECT_TRUE(answers[0].unchanged()) << j.output;
    }
  }
}

}  // namespace
}  // namespace menuoffers
}  // namespace e2e
