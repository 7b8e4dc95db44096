// The starter pack as a new user meets it in the built program, against the
// back end in this process serving the packaged content (the starter-pack
// record, its art bundle, the store and its receipt check): after the first
// levels the first visit to the city map opens the starter pack; buying its
// first pack through the store's sheet pays it once and ends the offer, also
// after a restart; a cancelled or failed purchase pays nothing and leaves the
// offer on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "JourneyFixture.h"
#include "OfferLines.h"

namespace e2e {
namespace {

using offerlines::OfferLine;

// The starter pack's first answer to the store's sheet.
std::optional<OfferLine> Answered(const Journey& j) {
  const std::vector<OfferLine> answers = offerlines::Answers(j, "starter pack");
  if (answers.empty()) return std::nullopt;
  return answers.front();
}

int Showings(const Journey& j) { return offerlines::Showings(j, "starter pack"); }

// The line's position in the output; npos when it is not there.
size_t At(const Journey& j, const std::string& text) { return j.output.find(text); }

class StarterPackJourney : public E2E {
 protected:
  void SetUp() override {
    E2E::SetUp();
    // The packaged starter pack runs from 2026 on: the back end's day is a
    // year past its fixed one.
    MoveBackEndClockOnDays(365);
    ServeTheRealContent();
    env_["TARVELLO_BACKEND_URL"] = contentUrl_;
  }
};

TEST_F(StarterPackJourney, TheFirstCityMapVisitOpensTheStarterPackWhoseBoughtPackIsPaidOnceAndEndsTheOffer) {
  const Journey bought = RunJourney("journey-5", {"--starterpack", "buy"});
  ASSERT_EQ(bought.exitCode, 0) << bought.output;
  ASSERT_TRUE(bought.Passed("city map of the starter pack")) << bought.output;
  ASSERT_GE(Showings(bought), 1) << "no starter pack on the city map\n" << bought.output;
  // The first showing is the city map's, after the first levels.
  EXPECT_GT(At(bought, "starter pack shown ("), At(bought, "stop city map of the starter pack")) << bought.output;
  const std::optional<OfferLine> line = Answered(bought);
  ASSERT_TRUE(line.has_value()) << bought.output;
  EXPECT_EQ(line->answer, "buy");
  const int coins = line->coinsAfter - line->coinsBefore;
  const int gems = line->gemsAfter - line->gemsBefore;
  EXPECT_TRUE(coins > 0 || gems > 0) << "the bought starter pack paid nothing\n" << bought.output;

  // A new start holds what the purchase paid, once.
  const std::optional<Saved> saved = Report();
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->coins, line->coinsAfter);
  EXPECT_EQ(saved->gems, line->gemsAfter);

  // The next day's visit (the popups show once a day): the offer is over,
  // nothing is paid again.
  MoveBackEndClockOnDays(1);
  const Journey again = RunJourney("journey", {"--starterpack", "buy"});
  ASSERT_EQ(again.exitCode, 0) << again.output;
  EXPECT_EQ(Showings(again), 0) << "the bought starter pack is offered again\n" << again.output;
  EXPECT_NE(At(again, "starter pack: none on the city map"), std::string::npos) << again.output;
  EXPECT_FALSE(Answered(again).has_value()) << again.output;
}

// The next day's start shows the daily reward with the starter pack in
// front of it: the starter pack is answered first, then the reward claimed.
TEST_F(StarterPackJourney, ACancelledOrFailedStarterPackPaysNothingAndStaysOffered) {
  for (const char* answer : {"cancel", "fail"}) {
    SCOPED_TRACE(answer);
    UseNewProfile(answer);
    const Journey j = RunJourney("journey-5", {"--starterpack", answer});
    ASSERT_EQ(j.exitCode, 0) << j.output;
    const std::optional<OfferLine> line = Answered(j);
    ASSERT_TRUE(line.has_value()) << j.output;
    EXPECT_EQ(line->answer, answer);
    EXPECT_EQ(line->coinsAfter, line->coinsBefore) << j.output;
    EXPECT_EQ(line->gemsAfter, line->gemsBefore) << j.output;
    const std::optional<Saved> saved = Report();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->gems, line->gemsAfter);

    // Still on offer at the next day's visit.
    MoveBackEndClockOnDays(1);
    const Journey again = RunJourney("journey", {"--starterpack", answer});
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_GE(Showings(again), 1) << "a starter pack not bought is offered no more\n" << again.output;
    // The next answer's new player starts on the first day again, inside
    // the packaged cycle's three days.
    MoveBackEndClockOnDays(-1);
  }
}

}  // namespace
}  // namespace e2e
