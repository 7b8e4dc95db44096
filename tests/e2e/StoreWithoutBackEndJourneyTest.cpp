// A purchase tapped in the built program with no back end to sell through
// (the content and time services a closed port): the store's loading screen
// gives way at once to the server-issue notice, which the bot closes as a
// player does, and the journey goes on from the store with nothing paid. The
// bot used to wait in vain for a purchase sheet under the spinner until the
// purchase guard gave up.

#include <gtest/gtest.h>

#include "JourneyFixture.h"

namespace e2e {
namespace {

TEST_F(E2E, WithNoBackEndAPurchaseSaysTheServerCannotBeReachedAndTheJourneyPlaysOn) {
  const Journey j = RunJourney("journey", {"--purchase", "buy"});
  ASSERT_EQ(j.exitCode, 0) << j.output;
  ASSERT_TRUE(j.purchase.has_value()) << j.output;
  EXPECT_EQ(j.purchase->answer, "unavailable") << j.output;
  EXPECT_EQ(j.purchase->after, j.purchase->before) << "paid with no store to sell through";
  EXPECT_NE(j.output.find("notice Oops!: Could not connect to the server."), std::string::npos) << j.output;
  EXPECT_TRUE(j.Passed("back from the store")) << j.output;
}

}  // namespace
}  // namespace e2e
