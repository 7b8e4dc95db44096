/*
 * Checks that Format puts its arguments into numbered {index,width:pattern} placeholders and
 * refuses malformed ones. Numbers, text, enums, dates and spans go through the same placeholder
 * syntax, but the part after the colon is read by the rules of the argument's own type. The two
 * enums declared here show the difference between a type that has its own ToString and one that
 * has none.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Errors.h"
#include "engine/text/DateTime.h"
#include "engine/text/Format.h"

using engine::DateTime;
using engine::Format;
using engine::FormatException;
using engine::TimeSpan;

namespace {

// Has no ToString, so Format writes its number, and numeric patterns apply: B gives 7, and 07
// under "00".
enum class Bare { A = 3, B = 7 };

}  // namespace

namespace shop {
enum class Pack { Coins = 0, Gems = 1 };
// Stands in the enum's own namespace so that argument-dependent lookup finds it for a Pack
// argument; Gems then prints as its name, not as 1.
std::string ToString(Pack p) { return p == Pack::Coins ? "Coins" : "Gems"; }
}  // namespace shop

namespace {

TEST(FormatTest, TheGamesNumberPatterns) {
  EXPECT_EQ(Format("{0:00}:{1:00}", 4, 7), "04:07");
  EXPECT_EQ(Format("{0:00}:{1:00}:{2:00}", 1, 2, 3), "01:02:03");
  EXPECT_EQ(Format("{0:00}h:{1:00}m:{2:00}s", 23, 59, 5), "23h:59m:05s");
  EXPECT_EQ(Format("{0:D2}m:{1:D2}s", 3, 7), "03m:07s");
  EXPECT_EQ(Format("{0:D2}h:{1:D2}m:{2:D2}s", 0, 0, 0), "00h:00m:00s");
  EXPECT_EQ(Format("{0:D1}d:{1:D2}h", 2, 2), "2d:02h");
  EXPECT_EQ(Format("{0:D2}d:{1:D2}h:{2:D2}m", 12, 3, 45), "12d:03h:45m");
  // D2 sets a minimum width, so 100 keeps all three digits.
  EXPECT_EQ(Format("{0:D2}:{1:D2}", 100, 5), "100:05");
  EXPECT_EQ(Format("L1_M{0:000}_{1}", 5, "Pasta"), "L1_M005_Pasta");
  EXPECT_EQ(Format("{0:N0}", 200000), "200,000");
  EXPECT_EQ(Format("{0:N2}", 1234.5), "1,234.50");
  EXPECT_EQ(Format("{0:F2}", 3.14159), "3.14");
  EXPECT_EQ(Format("{0:0.##}", 2.5), "2.5");
  // The tie goes away from zero; rounding to even would give 2.
  EXPECT_EQ(Format("{0:0}", 2.5f), "3");
  EXPECT_EQ(Format("{0:0.00}", 0.5f), "0.50");
  EXPECT_EQ(Format("{0:#,0}", 1234567), "1,234,567");
  EXPECT_EQ(Format("- {0}%", 15), "- 15%");
  EXPECT_EQ(Format("{0}/{1}", 3, 10), "3/10");
  EXPECT_EQ(Format("{0:X}", 255), "FF");
}

TEST(FormatTest, ArgumentsOfEveryKind) {
  std::string name = "Ada";
  const char* none = nullptr;
  EXPECT_EQ(Format("{0}\n{1}", "a", name), "a\nAda");
  // A null C string counts as empty text.
  EXPECT_EQ(Format("[{0}]", none), "[]");
  EXPECT_EQ(Format("{0}", std::string_view("view")), "view");
  EXPECT_EQ(Format("{0} {1}", true, false), "True False");
  EXPECT_EQ(Format("{0}", 'c'), "c");
  EXPECT_EQ(Format("{0}", int64_t{-9000000000}), "-9000000000");
  // A uint8_t prints as a number although it is a character type in C++, while a plain char prints
  // as a character.
  EXPECT_EQ(Format("{0}", uint8_t{200}), "200");
  EXPECT_EQ(Format("{0}", 13.0f / 6.0f), "2.1666667");
  EXPECT_EQ(Format("{0}", 13.0 / 6.0), "2.1666666666666665");
  EXPECT_EQ(Format("{0}", engine::DayOfWeek::Friday), "Friday");
  EXPECT_EQ(Format("{0}", shop::Pack::Gems), "Gems");
  EXPECT_EQ(Format("{0} {0:00}", Bare::B), "7 07");
  EXPECT_EQ(Format("{1}{0}{1}", "a", "b"), "bab");
  EXPECT_EQ(Format("no items"), "no items");
}

TEST(FormatTest, AlignmentAndBraces) {
  EXPECT_EQ(Format("{0,5}|", 42), "   42|");
  // A negative width aligns to the left, and text longer than the width is never cut.
  EXPECT_EQ(Format("{0,-5}|", 42), "42   |");
  EXPECT_EQ(Format("{0,6:N0}|", 1234), " 1,234|");
  EXPECT_EQ(Format("{0,2}|", "long"), "long|");
  // The text takes five bytes in UTF-8, so counting bytes would add no padding at width 4.
  EXPECT_EQ(Format("{0,4}|", "\xC3\xA9t\xC3\xA9"), " \xC3\xA9t\xC3\xA9|");  // "été" is three characters
  // The outer pairs turn into single braces around the 7. In the next line both pairs are escapes,
  // so the argument is not used.
  EXPECT_EQ(Format("{{{0}}}", 7), "{7}");
  EXPECT_EQ(Format("{{0}}", 7), "{0}");
  EXPECT_EQ(Format("{0 , 3 :00}|", 7), " 07|");
}

TEST(FormatTest, MalformedPatternsThrow) {
  // The last row closes its placeholder properly and then fails on the single brace left over.
  for (const char* bad : {"{0", "{", "}", "x}y", "{a}", "{-1}", "{0,}", "{0,a}", "{0:D2", "{0:{}", "{ 0}", "{0}}"})
    EXPECT_THROW(Format(bad, 1), FormatException) << bad;
  // An index without an argument throws instead of leaving a gap.
  EXPECT_THROW(Format("{1}", 1), FormatException);
  EXPECT_THROW(Format("{0}"), FormatException);
}

TEST(FormatTest, DatesAndSpansUseTheirOwnPatterns) {
  DateTime t = DateTime(2024, 3, 5, 14, 7, 9, 123);
  EXPECT_EQ(Format("at {0:yyyy-MM-dd HH:mm:ss.fff}.", t), "at 2024-03-05 14:07:09.123.");
  EXPECT_EQ(Format("{0}", t), "03/05/2024 14:07:09");
  EXPECT_EQ(Format("{0}", TimeSpan(1, 2, 3)), "01:02:03");

  // The ticking-time patterns of each display mode.
  struct {
    // Index 0 may appear several times, each with its own pattern. Within a span pattern,
    // separators need a backslash; text outside the braces does not.
    const char* pattern;
    // Three arguments are hours, minutes and seconds; four start with days.
    TimeSpan span;
    const char* expected;
  } cases[] = {
      {"{0:%d}d:{0:%h}h", TimeSpan(3, 4, 0, 0), "3d:4h"},
      {"{0:%h}h:{0:%m}m", TimeSpan(2, 5, 9), "2h:5m"},
      {"{0:hh}H:{0:mm}M", TimeSpan(2, 5, 9), "02H:05M"},
      {"{0:%m}m:{0:%s}s", TimeSpan(0, 0, 45), "0m:45s"},
      {"{0:%m}M:{0:%s}S", TimeSpan(0, 1, 5), "1M:5S"},
      {"{0:%d}D:{0:%h}H", TimeSpan(3, 4, 0, 0), "3D:4H"},
      {"{0:dd\\.hh\\:mm\\:ss}", TimeSpan(3, 4, 5, 6), "03.04:05:06"},
      {"{0:hh\\:mm\\:ss}", TimeSpan(4, 5, 6), "04:05:06"},
      {"{0:mm\\:ss}", TimeSpan(0, 5, 6), "05:06"},
      {"{0:dd} Day {0:hh} Hour {0:mm} Min {0:ss} Sec", TimeSpan(3, 4, 5, 6), "03 Day 04 Hour 05 Min 06 Sec"},
      {"{0:dd}D:{0:hh}H", TimeSpan(12, 1, 0, 0), "12D:01H"},
      {"{0:mm}M:{0:ss}S", TimeSpan(0, 9, 8), "09M:08S"},
  };
  for (const auto& c : cases) EXPECT_EQ(Format(c.pattern, c.span), c.expected) << c.pattern;
  // A span pattern with an unescaped separator is the platform's FormatException.
  EXPECT_THROW(Format("{0:hh:mm}", TimeSpan(1, 2, 3)), FormatException);
}

}  // namespace
