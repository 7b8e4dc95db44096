/*
 * Pins the behaviour of the core extension helpers for text, null tests, dates, time spans, enums,
 * JSON, maps and lists. Each test calls static helpers with literal input, so the expected values
 * serve as the contract, including what happens for null, blank, overflowing and malformed input.
 * One rule runs through several helpers: blank text counts as absent, in the null tests, in
 * splitting, in list copies and in JSON conversion. The small record and enum types declared here
 * feed the JSON, enum and list tests. The date format is shared static state, so the fixture that
 * changes it also resets it.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/extensions/DateTimeExtensions.h"
#include "core/extensions/EnumExtensions.h"
#include "core/extensions/JsonExtensions.h"
#include "core/extensions/KeyValuePairExtensions.h"
#include "core/extensions/ListArrayExtensions.h"
#include "core/extensions/ObjectExtension.h"
#include "core/extensions/StringExtension.h"
#include "core/extensions/TimeSpanExtensions.h"
#include "support/EngineTest.h"

namespace {

using namespace Vessik::Core::Extensions;
using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

// A plain record without an equality operator; its field list drives the JSON form, and amount
// starts at 0 so that a defaulted record can be recognised.
struct Reward {
  TRV_JSON_FIELDS(Reward, id, amount)
  std::string id;
  int amount = 0;
};

// The gaps and the negative value are deliberate inputs: 7 is a number without a name, and -1
// tests the sort order.
enum class EventState { Locked = 0, Running = 2, Finished = 5, Unknown = -1 };
TRV_JSON_ENUM_NAMES(EventState, Locked, Running, Finished, Unknown)

TEST(StringExtensionTest, BlankTextCountsAsAbsent) {
  EXPECT_TRUE(StringExtension::IsNullOrEmpty("   "));
  // The no-break space and the ideographic space take several bytes in UTF-8, so the blank test
  // has to look at whole letters, not single bytes.
  EXPECT_TRUE(StringExtension::IsNullOrEmpty("\t\n\u00A0\u3000"));
  // The casts choose an overload, since a bare nullptr would fit both pointer types.
  EXPECT_TRUE(StringExtension::IsNullOrEmpty(static_cast<const char*>(nullptr)));
  EXPECT_TRUE(StringExtension::IsNullOrEmpty(static_cast<const std::string*>(nullptr)));
  EXPECT_FALSE(StringExtension::IsNullOrEmpty(" a "));
  EXPECT_FALSE(StringExtension::IsNullOrEmpty("\u00E9"));  // a letter, not a space
  EXPECT_TRUE(StringExtension::HasValue(std::string("x")));
  EXPECT_FALSE(StringExtension::IsNotNull(std::string(" ")));
}

TEST(ObjectExtensionTest, TheNullRuleCoversPointersOptionalsAndBlankTextButNotZero) {
  const std::string blank = "   ";
  EXPECT_TRUE(ObjectExtension::IsNull(blank));
  // The pointer itself is not null; the test follows it to the text and finds that blank.
  EXPECT_TRUE(ObjectExtension::IsNull(&blank));
  EXPECT_TRUE(ObjectExtension::IsNull(std::make_shared<std::string>("")));
  EXPECT_TRUE(ObjectExtension::IsNull(std::optional<int>()));
  EXPECT_TRUE(ObjectExtension::IsNull(static_cast<Reward*>(nullptr)));
  EXPECT_FALSE(ObjectExtension::IsNull(0));
  EXPECT_FALSE(ObjectExtension::IsNull(Reward{}));
  // An optional is judged by whether it holds a value, so one holding 0 is present.
  EXPECT_TRUE(ObjectExtension::IsNotNull(std::optional<int>(0)));
}

TEST(ObjectExtensionTest, KindTestsFollowTheLibraryRules) {
  EXPECT_TRUE(ObjectExtension::IsNumber(int16_t{1}));
  EXPECT_TRUE(ObjectExtension::IsNumber(uint64_t{1}));
  EXPECT_TRUE(ObjectExtension::IsNumber(1.5f));
  EXPECT_FALSE(ObjectExtension::IsNumber(uint8_t{1}));  // bytes are not numbers here
  EXPECT_FALSE(ObjectExtension::IsNumber('a'));
  EXPECT_FALSE(ObjectExtension::IsNumber(true));
  EXPECT_TRUE(ObjectExtension::IsPrimitiveType(true));
  EXPECT_TRUE(ObjectExtension::IsPrimitiveType(std::string("a")));
  EXPECT_FALSE(ObjectExtension::IsPrimitiveType(Reward{}));
  EXPECT_TRUE(ObjectExtension::IsKVPObject(std::map<std::string, int>{}));
  EXPECT_FALSE(ObjectExtension::IsKVPObject(std::vector<int>{}));

  struct Base {
    // The virtual destructor makes Base polymorphic, which a run-time type test through a Base
    // reference needs.
    virtual ~Base() = default;
  };
  struct Derived : Base {};
  Derived d;
  const Base& asBase = d;
  EXPECT_TRUE(ObjectExtension::IsA<Derived>(asBase));
  EXPECT_TRUE(ObjectExtension::IsA<Base>(&d));
  EXPECT_FALSE(ObjectExtension::IsA<Derived>(Base{}));
  // A null pointer is no instance of anything, even though its static type derives from Base.
  EXPECT_FALSE(ObjectExtension::IsA<Base>(static_cast<Derived*>(nullptr)));
}

TEST(StringExtensionTest, LeftAndRightKeepTheWholeTextWhenItIsShort) {
  struct Case {
    int count;
    const char* left;
    const char* right;
  };
  // For count 2, Left gives the first two letters and Right the last two. Count 5 exceeds the
  // three letters and returns the whole text instead of failing.
  for (const Case& c : {Case{0, "", ""}, Case{2, "ab", "bc"}, Case{3, "abc", "abc"}, Case{5, "abc", "abc"}}) {
    EXPECT_EQ(StringExtension::Left("abc", c.count), c.left) << c.count;
    EXPECT_EQ(StringExtension::Right("abc", c.count), c.right) << c.count;
  }
  // Counted in letters, so a two-byte letter is never cut in half.
  EXPECT_EQ(StringExtension::Left("\u00E9t\u00E9", 1), "\u00E9");
  // The text has three letters in five bytes; its last two letters take three bytes.
  EXPECT_EQ(StringExtension::Right("\u00E9t\u00E9", 2), "t\u00E9");
  // A negative count is refused, unlike one that is too large.
  EXPECT_THROW(StringExtension::Left("abc", -1), engine::ArgumentOutOfRangeException);
}

TEST(StringExtensionTest, SplittingDropsBlankPiecesWithoutTrimmingTheOthers) {
  // The split yields five pieces, of which the single space and the empty one are dropped.
  EXPECT_EQ(StringExtension::SplitItemToList("a, ,b,,c", ','), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(StringExtension::SplitItemToList(" a ,b", ','), (std::vector<std::string>{" a ", "b"}));
  EXPECT_TRUE(StringExtension::SplitItemToList("", ',').empty());
  EXPECT_EQ(StringExtension::SplitItemToIntList("1,x,2", ','), (std::vector<int>{1, 2}));
  // Spaces and a sign are accepted around a whole number. 2147483648 is one above the int maximum
  // and 3.0 is not a whole number, so both are skipped without an error.
  EXPECT_EQ(StringExtension::SplitItemToIntList(" -4 ,+5,2147483648,3.0", ','), (std::vector<int>{-4, 5}));
}

// The order of the texts matters: in "ab", replacing "a" with "b" gives "bb", and then replacing
// "bb" gives "b".
TEST(StringExtensionTest, ReplaceTextAppliesEachTextInTurn) {
  EXPECT_EQ(StringExtension::ReplaceText("{name} has {n} {n}", "?", {"{name}", "{n}"}), "? has ? ?");
  // The second text sees the result of the first.
  EXPECT_EQ(StringExtension::ReplaceText("ab", "b", {"a", "bb"}), "b");
  // An empty search text is refused with an exception.
  EXPECT_THROW(StringExtension::ReplaceText("ab", "x", {""}), std::invalid_argument);
}

// Gives the date tests a settable clock and restores the date format after each one, because a
// changed pattern would otherwise carry over into later tests.
class DateTimeExtensionsTest : public testing_support::EngineTest {
 protected:
  void TearDown() override {
    DateTimeExtensions::ResetForTests();
    EngineTest::TearDown();
  }
};

TEST_F(DateTimeExtensionsTest, TextIsReadAsUtcAndReturnedInLocalTime) {
  // With local time two hours ahead of UTC, 09:15:30 in the text is read as UTC and comes back as
  // 11:15:30 local.
  clock().SetLocalOffsetSeconds(2 * 3600);
  const DateTime local = DateTimeExtensions::ConvertDateTime("2024.03.05 09:15:30");
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  EXPECT_EQ(local, DateTime(2024, 3, 5, 11, 15, 30));
  // Writing applies no offset, and the default pattern shows a 12-hour clock without a day half,
  // so 21:15:30 is written as 09:15:30.
  EXPECT_EQ(DateTimeExtensions::ConvertDateTime(DateTime(2024, 3, 5, 21, 15, 30)), "2024.03.05 09:15:30");

  // The new pattern applies to both directions: writing now shows 21:15, and reading that text
  // adds the two hours and gives 23:15.
  DateTimeExtensions::SetTimeFormat("yyyy-MM-dd HH:mm");
  EXPECT_EQ(DateTimeExtensions::ConvertDateTime(DateTime(2024, 3, 5, 21, 15, 0)), "2024-03-05 21:15");
  EXPECT_EQ(DateTimeExtensions::ConvertDateTime("2024-03-05 21:15"), DateTime(2024, 3, 5, 23, 15, 0));
}

TEST_F(DateTimeExtensionsTest, TextOfAnotherPatternFails) {
  try {
    DateTimeExtensions::ConvertDateTime("05/03/2024 09:15:30");
    // Reached when nothing was thrown; it fails the test so that a missing exception cannot pass
    // unnoticed.
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Date time Convert's fail");
  }
}

TEST(DateTimeEpochTest, EpochSecondsIgnoreTheKindAndTruncate) {
  EXPECT_EQ(DateTimeExtensions::GetEpochTime(DateTime(1970, 1, 1, 0, 0, 30, DateTimeKind::Utc)), 30);
  EXPECT_EQ(DateTimeExtensions::GetUnixEpochTime(DateTime(1970, 1, 1, 0, 0, 30, DateTimeKind::Local)), 30);
  // This moment is half a second before the epoch; -0.5 is cut towards zero and gives 0, where
  // rounding down would give -1.
  EXPECT_EQ(DateTimeExtensions::GetEpochTime(DateTime(1969, 12, 31, 23, 59, 59, 500)), 0);
  // 86400 seconds are exactly one day, and the result is marked as UTC.
  const DateTime day = DateTimeExtensions::GetDateFromEpoch(86400);
  EXPECT_EQ(day, DateTime(1970, 1, 2));
  EXPECT_EQ(day.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTimeExtensions::ConvertMinutesToTimeSpan(90), TimeSpan(1, 30, 0));
}

TEST(TimeSpanExtensionsTest, EachModeChoosesItsPatternByStrictDayAndHourTests) {
  struct Case {
    TimeSpan span;
    TimeMode mode;
    const char* text;
  };
  // Four arguments mean days, hours, minutes and seconds; three mean hours, minutes and seconds.
  const TimeSpan threeDays4h(3, 4, 0, 0);
  const TimeSpan twoHours(2, 5, 9);
  const TimeSpan fortyFive(0, 0, 45);
  // A span must exceed one day to get the day pattern, so a day and one second reads "01D:00H".
  // The value 9, passed by cast, yields "01:05", the same minute and second form that Countdown
  // gives for 45 seconds.
  const Case cases[] = {
      {threeDays4h, TimeMode::Minimal, "3d:4h"},
      {twoHours, TimeMode::Minimal, "2h:5m"},
      {fortyFive, TimeMode::Minimal, "0m:45s"},
      {twoHours, TimeMode::Compact, "02H:05M"},
      {threeDays4h, TimeMode::Compact, "03D:04H"},
      // Exactly a day takes the hour pattern and exactly an hour the minute
      // pattern, whose fields then read zero for that one second.
      {TimeSpan(1, 0, 0, 0), TimeMode::Compact, "00H:00M"},
      {TimeSpan(1, 0, 0), TimeMode::Compact, "00M:00S"},
      {TimeSpan(1, 0, 0, 1), TimeMode::Compact, "01D:00H"},
      {threeDays4h, TimeMode::Countdown, "03.04:00:00"},
      {twoHours, TimeMode::Countdown, "02:05:09"},
      {fortyFive, TimeMode::Countdown, "00:45"},
      {TimeSpan(0, 1, 5), static_cast<TimeMode>(9), "01:05"},
      {threeDays4h, TimeMode::Full, "03 Day 04 Hour 00 Min 00 Sec"},
      {fortyFive, TimeMode::Full, "00 Min 45 Sec"},
      {twoHours, TimeMode::MinimalCaps, "2h:5M"},
      {threeDays4h, TimeMode::MinimalCaps, "3D:4H"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TimeSpanExtensions::GetTickingTime(c.span, c.mode), c.text) << static_cast<int>(c.mode);
  // Without a mode the text matches the Minimal one.
  EXPECT_EQ(TimeSpanExtensions::GetTickingTime(fortyFive), "0m:45s");
}

TEST(EnumExtensionsTest, NamesParseInAnyLetterCaseAndNumbersAreAccepted) {
  EXPECT_EQ(EnumExtensions::ParseEnumValue<EventState>("running"), EventState::Running);
  EXPECT_EQ(EnumExtensions::ParseEnumValue<EventState>(" FINISHED "), EventState::Finished);
  EXPECT_EQ(EnumExtensions::ParseEnumValue<EventState>("2"), EventState::Running);
  // A number need not belong to a named value; callers can receive a value outside the declared
  // names.
  EXPECT_EQ(EnumExtensions::ParseEnumValue<EventState>("7"), static_cast<EventState>(7));
  EXPECT_THROW(EnumExtensions::ParseEnumValue<EventState>("Paused"), std::invalid_argument);
  EXPECT_THROW(EnumExtensions::ParseEnumValue<EventState>(""), std::invalid_argument);
  // Digits too large for the enum raise a different exception type from an unknown name or empty
  // text.
  EXPECT_THROW(EnumExtensions::ParseEnumValue<EventState>("99999999999"), engine::OverflowException);
  // Value order, unsigned as the platform sorts: -1 comes last.
  EXPECT_EQ(EnumExtensions::GetEnumNames<EventState>(),
            (std::vector<std::string>{"Locked", "Running", "Finished", "Unknown"}));
}

TEST(JsonExtensionsTest, RecordsRoundTripAndTheReaderIsLenient) {
  const Reward r{"coins", 50};
  EXPECT_EQ(JsonExtensions::ToJson(r), R"({"id":"coins","amount":50})");
  EXPECT_EQ(JsonExtensions::ToJson(r, Formatting::Indented), "{\n  \"id\": \"coins\",\n  \"amount\": 50\n}");
  EXPECT_EQ(JsonExtensions::ToJson(static_cast<const Reward*>(nullptr)), "null");
  // Field names match in any letter case, and a quoted number is accepted for an int field.
  const Reward back = JsonExtensions::FromJson<Reward>(R"({"ID":"gems","amount":"7"})");
  EXPECT_EQ(back.id, "gems");
  EXPECT_EQ(back.amount, 7);
  // Blank text yields a default record rather than a parse error.
  EXPECT_EQ(JsonExtensions::FromJson<Reward>("  ").amount, 0);
  EXPECT_EQ(JsonExtensions::FromJson<std::optional<Reward>>("null"), std::nullopt);
  EXPECT_THROW(JsonExtensions::FromJson<Reward>("{not json"), engine::JsonParseError);
  // Well-formed JSON of the wrong shape fails with the same exception type as broken text.
  EXPECT_THROW(JsonExtensions::FromJson<Reward>("[1,2]"), engine::JsonParseError);
}

// Shares just the amount field with Reward, so a conversion shows that the surplus id is ignored.
struct Grant {
  TRV_JSON_FIELDS(Grant, amount)
  int amount = 0;
};

TEST(JsonExtensionsTest, ConvertToGoesThroughJsonAndRefusesPrimitives) {
  EXPECT_EQ(JsonExtensions::ConvertTo<Grant>(Reward{"coins", 9}).amount, 9);
  EXPECT_EQ(JsonExtensions::ConvertTo<Grant>(std::map<std::string, int>{{"amount", 4}}).amount, 4);
  EXPECT_EQ(JsonExtensions::ConvertTo<Grant>(engine::JsonNode::Parse(R"({"amount":3})")).amount, 3);
  // A null source gives a default Grant.
  EXPECT_EQ(JsonExtensions::ConvertTo<Grant>(static_cast<Reward*>(nullptr)).amount, 0);
  EXPECT_EQ(JsonExtensions::ConvertTo<Grant>(std::string("  ")).amount, 0);  // blank text is absent
  // The leading plus turns each lambda into a plain function pointer, giving the list one element
  // type. The text "{}" is refused although it is valid JSON, because a non-blank string counts as
  // a primitive.
  for (auto convert : {+[] { JsonExtensions::ConvertTo<Grant>(5); }, +[] { JsonExtensions::ConvertTo<Grant>(true); },
                       +[] { JsonExtensions::ConvertTo<Grant>(std::string("{}")); }}) {
    try {
      convert();
      // Records the failure without leaving the test, so the remaining conversions still run.
      ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "Primitive data type can't converted to Json.");
    }
  }
}

TEST(KeyValuePairExtensionsTest, MergeOverwritesAndKeepsWhileCopyReplaces) {
  using Map = std::map<std::string, int>;
  Map target{{"a", 1}, {"b", 2}};
  const Map source{{"b", 20}, {"c", 30}};
  // Key b is overwritten from 2 to 20, a is kept and c is added.
  EXPECT_EQ(KeyValuePairExtensions::Merge(target, source), (Map{{"a", 1}, {"b", 20}, {"c", 30}}));
  EXPECT_EQ(KeyValuePairExtensions::Merge(target, static_cast<const Map*>(nullptr)).size(), 3u);
  // The third argument makes the merge replace the content, so key a disappears.
  EXPECT_EQ(KeyValuePairExtensions::Merge(target, source, true), source);
  // Copying from a null map empties the target, whereas the list version of Copy leaves its target
  // alone.
  EXPECT_TRUE(KeyValuePairExtensions::Copy(target, static_cast<const Map*>(nullptr)).empty());
  Map self{{"k", 1}};
  // Clearing the target before reading the source would lose the entry here, since both are the
  // same map.
  EXPECT_EQ(KeyValuePairExtensions::Copy(self, self), (Map{{"k", 1}}));
}

TEST(ListArrayExtensionsTest, PushAndPullMakeAStack) {
  std::vector<int> stack;
  ListArrayExtensions::Push(stack, 1);
  ListArrayExtensions::Push(stack, 2);
  // Pushing to a null list does nothing, while pulling from one throws.
  ListArrayExtensions::Push(static_cast<std::vector<int>*>(nullptr), 3);
  EXPECT_EQ(ListArrayExtensions::Pull(stack), 2);
  EXPECT_EQ(ListArrayExtensions::Pull(stack), 1);
  try {
    // Both items are gone by now, so the list is empty but not null, which has its own exception
    // type and message.
    ListArrayExtensions::Pull(stack);
    FAIL();
  } catch (const ArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.ParamName(), "list");
    EXPECT_STREQ(e.what(), "List does not have any element. Can not pull any item from it.");
  }
  try {
    ListArrayExtensions::Pull(static_cast<std::vector<int>*>(nullptr));
    FAIL();
  } catch (const ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "list");
    EXPECT_STREQ(e.what(), "List object is null can not be pull item from null Object.");
  }
}

TEST(ListArrayExtensionsTest, CopySkipsAbsentItemsAndAnAbsentSourceKeepsTheTarget) {
  std::vector<std::string> target{"old"};
  ListArrayExtensions::Copy(target, static_cast<const std::vector<std::string>*>(nullptr));
  EXPECT_EQ(target, (std::vector<std::string>{"old"}));
  // A present source replaces the old content, and its blank items are left out.
  ListArrayExtensions::Copy(target, std::vector<std::string>{"a", " ", "", "b"});
  EXPECT_EQ(target, (std::vector<std::string>{"a", "b"}));
}

TEST(ListArrayExtensionsTest, MergeComparesItemsByTheirJson) {
  const Reward a{"coins", 1}, b{"gems", 2};
  std::vector<Reward> target{a};
  // The target already holds a, so both copies of it are skipped and b alone is added, making two
  // items.
  ListArrayExtensions::Merge(target, std::vector<Reward>{a, a, b});
  ASSERT_EQ(target.size(), 2u);
  EXPECT_EQ(target[1].id, "gems");
  std::vector<Reward> grown{b};
  ListArrayExtensions::Merge(grown, std::vector<Reward>{a, a});
  EXPECT_EQ(grown.size(), 2u);  // duplicates inside the source go in once
}

}  // namespace
