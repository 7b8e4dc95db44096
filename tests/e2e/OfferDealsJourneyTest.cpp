// The persistent starter pack and the limited-time deal as a player meets
// them in the built program, against the back end in this process serving
// the packaged content: the persistent pack's popup after the first levels,
// the deal's once the starter pack is over and the back end's day lies in
// the deal's window. Bought through the store's sheet, an offer pays, and
// the persistent pack is offered no more; cancelled or failed, it pays
// nothing and is still offered the next day.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "JourneyFixture.h"
#include "OfferLines.h"

namespace e2e {
namespace deals {
namespace {

using namespace offerlines;

// The numbers following `key` in the line of the packaged remote
// configuration that holds `entry` (its value a JSON text in a string).
std::vector<int64_t> Numbers(const std::string& entry, const std::string& key) {
  const char* assets = std::getenv("TARVELLO_ASSETS");
  std::ifstream in(std::string(assets ? assets : ".") + "/content/RemoteConfig/RemoteConfigValues.json");
  std::vector<int64_t> numbers;
  for (std::string line; std::getline(in, line);) {
    if (line.find("\"" + entry + "\"") == std::string::npos) continue;
    const std::string quoted = key + "\\\":";
    for (size_t at = line.find(quoted); at != std::string::npos; at = line.find(quoted, at + 1))
      numbers.push_back(std::strtoll(line.c_str() + at + quoted.size(), nullptr, 10));
  }
  return numbers;
}

// The back end's fixed day (JourneyFixture.h) and the first day inside the
// deal's window once every starter-pack cycle has ended (the deal waits while
// a starter pack runs): the days between the two. The runs take that day and
// the two after it, all inside the window.
int DaysToTheDealsWindow() {
  constexpr int64_t kBackEndDay = 1749983400;
  constexpr int64_t kDay = 86400;
  const std::vector<int64_t> cycleEnds = Numbers("TRV_NewStarterPack", "endTime");
  const std::vector<int64_t> starts = Numbers("TRV_OfferData", "startDate");
  const std::vector<int64_t> ends = Numbers("TRV_OfferData", "endDate");
  if (cycleEnds.empty() || starts.size() != 1 || ends.size() != 1) return -1;
  const int64_t from = std::max(*std::max_element(cycleEnds.begin(), cycleEnds.end()), starts[0] / 1000);
  // The back end's first day at or after `from`, at its time of day.
  const int days = static_cast<int>((from - kBackEndDay + kDay - 1) / kDay);
  const int64_t first = kBackEndDay + static_cast<int64_t>(days) * kDay;
  if (first + 2 * kDay >= ends[0] / 1000) return -1;
  return days;
}

struct OfferCase {
  const char* offer;   // the bot's name of it
  const char* option;  // the journey's option answering it
};

class OfferDealsJourney : public E2E, public ::testing::WithParamInterface<OfferCase> {
 protected:
  void SetUp() override {
    E2E::SetUp();
    if (IsDeal()) {
      const int days = DaysToTheDealsWindow();
      ASSERT_GT(days, 0) << "the packaged deal has no days after the starter packs' cycles";
      MoveBackEndClockOnDays(days);
    } else {
      // The packaged offers run from 2026 on: the back end's day is a year
      // past its fixed one.
      MoveBackEndClockOnDays(365);
    }
    ServeTheRealContent();
    env_["TARVELLO_BACKEND_URL"] = contentUrl_;
  }

  static bool IsDeal() { return std::string(GetParam().offer) == "deal"; }
  // The profile brought to where the offer shows: the persistent pack after
  // the first levels (the second one won); the deal at the next day's start
  // once the player has the level it asks for (reached in the sixth level).
  Journey Meet(const OfferCase& c, const std::string& answer) {
    if (IsDeal()) {
      for (const char* plan : {"journey-5", "journey"}) {
        const Journey before = RunJourney(plan);
        EXPECT_EQ(before.exitCode, 0) << before.output;
      }
      MoveBackEndClockOnDays(1);
      return RunJourney("journey", {c.option, answer});
    }
    return RunJourney("journey-5", {c.option, answer});
  }
};

TEST_P(OfferDealsJourney, TheBoughtOfferIsPaid) {
  const OfferCase c = GetParam();
  const Journey bought = Meet(c, "buy");
  ASSERT_EQ(bought.exitCode, 0) << bought.output;
  ASSERT_GE(Showings(bought, c.offer), 1) << "no " << c.offer << " on the way\n" << bought.output;
  const std::vector<OfferLine> answers = Answers(bought, c.offer);
  ASSERT_EQ(answers.size(), 1u) << bought.output;
  EXPECT_EQ(answers[0].answer, "buy");
  EXPECT_TRUE(answers[0].paid()) << "the bought " << c.offer << " paid nothing\n" << bought.output;

  // The persistent pack ends with its purchase; the deal runs on to its end.
  if (IsDeal()) return;
  MoveBackEndClockOnDays(1);
  const Journey again = RunJourney("journey", {c.option, "buy"});
  ASSERT_EQ(again.exitCode, 0) << again.output;
  EXPECT_EQ(Showings(again, c.offer), 0) << "the bought " << c.offer << " is offered again\n" << again.output;
  EXPECT_TRUE(Answers(again, c.offer).empty()) << again.output;
  EXPECT_TRUE(Printed(again, std::string(c.offer) + ": none on the city map")) << again.output;
}

TEST_P(OfferDealsJourney, ACancelledOrFailedOfferPaysNothingAndIsStillOfferedTheNextDay) {
  const OfferCase c = GetParam();
  for (const char* answer : {"cancel", "fail"}) {
    SCOPED_TRACE(answer);
    UseNewProfile(std::string(c.option).substr(2) + "-" + answer);
    const Journey j = Meet(c, answer);
    ASSERT_EQ(j.exitCode, 0) << j.output;
    const std::vector<OfferLine> answers = Answers(j, c.offer);
    ASSERT_EQ(answers.size(), 1u) << j.output;
    EXPECT_EQ(answers[0].answer, answer);
    EXPECT_TRUE(answers[0].unchanged()) << j.output;

    MoveBackEndClockOnDays(1);
    const Journey again = RunJourney("journey", {c.option, answer});
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_GE(Showings(again, c.offer), 1) << "a " << c.offer << " not bought is offered no more\n" << again.output;
    // The next answer's new player starts on the same days (the deal's window is three days long).
    if (IsDeal()) MoveBackEndClockOnDays(-2);
  }
}

std::string Named(const ::testing::TestParamInfo<OfferCase>& param) {
  return std::string(param.param.offer) == "deal" ? "Deal" : "PersistentPack";
}

// The deal's runs also guard its HUD icon's place: while the deal runs the
// icon shows on the city map, and the journey goes on through the pasta
// street's play button after the deal is answered.
INSTANTIATE_TEST_SUITE_P(Offers, OfferDealsJourney,
                         ::testing::Values(OfferCase{"persistent pack", "--persistentpack"},
                                           OfferCase{"deal", "--ltd"}),
                         Named);

}  // namespace
}  // namespace deals
}  // namespace e2e
