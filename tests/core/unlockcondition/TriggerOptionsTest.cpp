// Unlock triggers: the version text of a point of progress read, written and
// ordered, the JSON form the remote records carry, and when a trigger is met.

#include <gtest/gtest.h>

#include <vector>

#include "core/unlockcondition/TriggerOptions.h"

namespace {

using Corvane::Utility::UnlockCondition::Condition;
using Corvane::Utility::UnlockCondition::EventTrigger;
using Corvane::Utility::UnlockCondition::TriggerOptions;

// A text and what TryParse must make of it. The condition is a plain int so that a row can hold
// -1, the value for a part the text leaves out.
struct ParseCase {
  const char* text;
  bool parsed;
  int world, restaurant, level, condition;
};

// Runs the test below once for each row of the Texts table.
class TriggerOptionsParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(TriggerOptionsParseTest, ReadsTwoToFourWholeNumbers) {
  const ParseCase& c = GetParam();
  // Filled with values no row expects, so a field that TryParse leaves untouched fails the test,
  // also when the text is refused.
  TriggerOptions result(9, 9, 9, Condition::Complete);  // TryParse starts it afresh
  EXPECT_EQ(TriggerOptions::TryParse(c.text, result), c.parsed) << c.text;
  EXPECT_EQ(result.world, c.world) << c.text;
  EXPECT_EQ(result.restaurant, c.restaurant) << c.text;
  EXPECT_EQ(result.level, c.level) << c.text;
  EXPECT_EQ(static_cast<int>(result.condition), c.condition) << c.text;
}

// Two parts are enough: level and condition then read -1, which differs from a given 0. A refused
// text leaves all four parts at 0, even if its first parts were readable, as in "1.2x". The last
// row is refused because 99999999999 is beyond the 2147483647 a 32-bit int can hold.
INSTANTIATE_TEST_SUITE_P(Texts, TriggerOptionsParseTest,
                         ::testing::Values(ParseCase{"3.7", true, 3, 7, -1, -1},       //
                                           ParseCase{"1.2.3", true, 1, 2, 3, -1},      //
                                           ParseCase{"1.2.5.1", true, 1, 2, 5, 1},     //
                                           ParseCase{"1.2.3.9", true, 1, 2, 3, 1},     // above 1 is Complete
                                           ParseCase{"0.0.4.0", true, 0, 0, 4, 0},     //
                                           ParseCase{"", false, 0, 0, 0, 0},           //
                                           ParseCase{"5", false, 0, 0, 0, 0},          // one part
                                           ParseCase{"1.2.3.4.5", false, 0, 0, 0, 0},  // five parts
                                           ParseCase{"1.-2", false, 0, 0, 0, 0},       // negative
                                           ParseCase{"1..2", false, 0, 0, 0, 0},       // an empty part
                                           ParseCase{"1.2.", false, 0, 0, 0, 0},       //
                                           ParseCase{"a.b", false, 0, 0, 0, 0},        //
                                           ParseCase{"1.2x", false, 0, 0, 0, 0},       //
                                           ParseCase{"99999999999.1", false, 0, 0, 0, 0}));

// ToString writes all four parts, the condition as its number, so nothing is lost on the way back
// through TryParse.
TEST(TriggerOptionsTest, WritesWorldRestaurantLevelAndConditionAndReadsItBack) {
  const TriggerOptions at(1, 2, 5, Condition::Complete);
  EXPECT_EQ(at.ToString(), "1.2.5.1");
  TriggerOptions read;
  ASSERT_TRUE(TriggerOptions::TryParse(at.ToString(), read));
  EXPECT_EQ(read.CompareTo(at), 0);
}

// Two points of progress, the first of which must sort before the second.
struct OrderCase {
  TriggerOptions earlier, later;
};

class TriggerOptionsOrderTest : public ::testing::TestWithParam<OrderCase> {};

// Compares in both directions, since an order that holds one way only would break sorting.
TEST_P(TriggerOptionsOrderTest, OrdersPartByPartAsNumbers) {
  const OrderCase& c = GetParam();
  EXPECT_LT(c.earlier.CompareTo(c.later), 0) << c.earlier.ToString() << " before " << c.later.ToString();
  EXPECT_GT(c.later.CompareTo(c.earlier), 0) << c.later.ToString() << " after " << c.earlier.ToString();
}

// The first part that differs decides, and later parts can't outweigh it: 0.1.40 comes before
// 1.0.1, and 0.9.40 completed before 0.10.1 merely reached. Compared as text, "10" would come
// before "9".
INSTANTIATE_TEST_SUITE_P(Pairs, TriggerOptionsOrderTest,
                         ::testing::Values(OrderCase{{0, 1, 40, Condition::Reach}, {1, 0, 1, Condition::Reach}},
                                           // numbers, not texts: 9 before 10
                                           OrderCase{{0, 0, 9, Condition::Reach}, {0, 0, 10, Condition::Reach}},
                                           OrderCase{{0, 2, 3, Condition::Reach}, {0, 2, 3, Condition::Complete}},
                                           OrderCase{{0, 9, 40, Condition::Complete}, {0, 10, 1, Condition::Reach}}));

TEST(TriggerOptionsTest, AnAbsentOtherIsTheVersionZeroZero) {
  // 0.0.0.0 has more parts than 0.0, so it comes after it.
  EXPECT_GT(TriggerOptions().CompareTo(nullptr), 0);
  // The first two parts are equal here as well, so the parts that the absent other lacks decide.
  EXPECT_GT(TriggerOptions(0, 0, 1, Condition::Reach).CompareTo(nullptr), 0);
}

// The default option is restaurant 0, level 4. Restaurants count from 0 and levels from 1, so the
// stars are read at index 0 * 40 + 4 - 1 = 3, and a single star is enough.
TEST(EventTriggerTest, ADefaultTriggerIsMetOnceLevelFourOfTheFirstStreetHasStars) {
  const EventTrigger trigger;
  // 960 entries are 24 streets of 40 levels.
  std::vector<int> stars(960, 0);
  EXPECT_FALSE(trigger.IsMet(99, stars)) << "the player level takes no part";
  stars[2] = 3;  // level 3
  EXPECT_FALSE(trigger.IsMet(0, stars));
  stars[3] = 1;  // level 4
  EXPECT_TRUE(trigger.IsMet(0, stars));
}

// Restaurant 2, level 5 is index 2 * 40 + 5 - 1 = 84. The two starred neighbours, 83 and 44, catch
// a level or a street that is off by one.
TEST(EventTriggerTest, ALevelOfALaterStreetIsReadFortyLevelsAStreetOn) {
  EventTrigger trigger;
  trigger.triggerOption = TriggerOptions(7, 2, 5, Condition::Complete);  // world and condition play no part
  std::vector<int> stars(960, 0);
  stars[2 * 40 + 4 - 1] = 2;  // level 4 of street 2, and level 5 of street 1
  stars[1 * 40 + 5 - 1] = 2;
  EXPECT_FALSE(trigger.IsMet(0, stars));
  stars[2 * 40 + 5 - 1] = 1;
  EXPECT_TRUE(trigger.IsMet(0, stars));
  // Index 24 * 40 + 5 - 1 = 964 lies past the 960 entries, so the trigger must count as unmet
  // instead of reading beyond the vector. The last entry gets stars to catch an index that is
  // clamped to the end.
  trigger.triggerOption.restaurant = 24;  // past the saved streets
  stars.back() = 3;
  EXPECT_FALSE(trigger.IsMet(0, stars));
}

// In this mode the first argument is compared with triggerValue, and being equal is enough: 11
// fails, 12 passes. The empty vector in the last check shows that the stars aren't needed at all.
TEST(EventTriggerTest, ASingleValueIsThePlayerLevelToReach) {
  EventTrigger trigger;
  trigger.isSingleTriggerValue = true;
  trigger.triggerValue = 12;
  const std::vector<int> allStarred(960, 3);
  EXPECT_FALSE(trigger.IsMet(11, allStarred)) << "the street's stars take no part";
  EXPECT_TRUE(trigger.IsMet(12, allStarred));
  EXPECT_TRUE(trigger.IsMet(40, {}));
}

TEST(EventTriggerTest, TheRemoteJsonFormKeepsTheDefaultsOfWhatItLacks) {
  // Compared as exact text, so the order of the fields is fixed too, and renaming or reordering
  // them fails here.
  EXPECT_EQ(engine::ToJson(EventTrigger{}), R"({"isSingleTriggerValue":false,"triggerValue":0,)"
                                            R"("triggerOption":{"condition":0,"world":0,"restaurant":0,"level":4}})");
  // Fields may come in any order and be left out: level stays 4 and isSingleTriggerValue false.
  // 9000000000 doesn't fit in 32 bits, so triggerValue has to be a 64-bit number.
  const auto read =
      engine::FromJson<EventTrigger>(R"({"triggerOption":{"restaurant":3,"condition":1},"triggerValue":9000000000})");
  ASSERT_TRUE(read.has_value());
  EXPECT_FALSE(read->isSingleTriggerValue);
  EXPECT_EQ(read->triggerValue, 9000000000LL);
  EXPECT_EQ(read->triggerOption.restaurant, 3);
  EXPECT_EQ(read->triggerOption.level, 4);
  EXPECT_EQ(read->triggerOption.condition, Condition::Complete);
}

}  // namespace
