// Expected outputs are code points in drawing order (left to right). The
// shaped forms were worked out apart from ICU by make_expected.py (Unicode
// joining types plus the character names of the presentation forms, e.g.
// "ARABIC LETTER SEEN INITIAL FORM" = U+FEB3) and agree with ICU's shaper;
// the placement of numbers, brackets and Latin runs follows the bidi rules
// for a right-to-left paragraph (numbers and Latin words keep their own order).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/i18n/DevanagariText.h"
#include "engine/i18n/RtlText.h"

using namespace engine;

namespace {

std::string U8(const std::vector<char32_t>& cps) {
  std::string out;
  for (char32_t c : cps) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

// The code points of a UTF-8 string, for failure messages.
std::string Hex(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char b = static_cast<unsigned char>(s[i]);
    char32_t c;
    int len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    c = len == 1 ? b : b & (0xFF >> (len + 1));
    for (int k = 1; k < len && i + k < s.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += static_cast<size_t>(len);
    char buf[16];
    if (c >= 0x20 && c < 0x7F)
      snprintf(buf, sizeof buf, "'%c' ", static_cast<char>(c));
    else
      snprintf(buf, sizeof buf, "%04X ", static_cast<unsigned>(c));
    out += buf;
  }
  return out;
}

struct Case {
  const char* what;
  const char* input;
  RtlOptions options;
  std::vector<char32_t> expected;
};

RtlOptions Opt(bool tashkeel, bool hindu) {
  RtlOptions o;
  o.showTashkeel = tashkeel;
  o.useHinduNumbers = hindu;
  return o;
}

TEST(RtlText, ShapesAndReordersArabicWithNumbersAndLatin) {
  const Case cases[] = {
      {"salam: seen initial, lam-alef final, meem isolated", "سلام", {}, {0xFEE1, 0xFEFC, 0xFEB3}},
      {"marhaba: reh and alef do not join to the left", "مرحبا", {}, {0xFE8E, 0xFE92, 0xFEA3, 0xFEAE, 0xFEE3}},
      {"lam-alef alone is the isolated ligature", "لا", {}, {0xFEFB}},
      {"lam with alef madda after an alef", "الآن", {}, {0xFEE5, 0xFEF5, 0xFE8D}},
      {"vowel marks dropped", "كَتَبَ", {}, {0xFE90, 0xFE98, 0xFEDB}},
      {"vowel marks kept, each after its letter",
       "كَتَبَ",
       Opt(true, false),
       {0xFE90, 0x064E, 0xFE98, 0x064E, 0xFEDB, 0x064E}},
      {"level 5 with Western digits",
       "المستوى 5",
       {},
       {'5', ' ', 0xFEEF, 0xFEEE, 0xFE98, 0xFEB4, 0xFEE4, 0xFEDF, 0xFE8D}},
      {"level 5 with Eastern digits",
       "المستوى 5",
       Opt(false, true),
       {0x0665, ' ', 0xFEEF, 0xFEEE, 0xFE98, 0xFEB4, 0xFEE4, 0xFEDF, 0xFE8D}},
      {"a number keeps its digit order",
       "لديك 120 قطعة",
       {},
       {0xFE94, 0xFECC, 0xFEC4, 0xFED7, ' ', '1', '2', '0', ' ', 0xFEDA, 0xFEF3, 0xFEAA, 0xFEDF}},
      {"Eastern digits keep their order too",
       "لديك 120 قطعة",
       Opt(false, true),
       {0xFE94, 0xFECC, 0xFEC4, 0xFED7, ' ', 0x0661, 0x0662, 0x0660, ' ', 0xFEDA, 0xFEF3, 0xFEAA, 0xFEDF}},
      {"a Latin run with its number stays readable",
       "مستوى Level 5",
       {},
       {'L', 'e', 'v', 'e', 'l', ' ', '5', ' ', 0xFEEF, 0xFEEE, 0xFE98, 0xFEB4, 0xFEE3}},
      {"brackets are mirrored so they still enclose", "عدد (5)", {}, {'(', '5', ')', ' ', 0xFEA9, 0xFEAA, 0xFECB}},
      {"a text without Arabic keeps its order",
       "Hello, 5 coins.",
       {},
       {'H', 'e', 'l', 'l', 'o', ',', ' ', '5', ' ', 'c', 'o', 'i', 'n', 's', '.'}},
  };
  for (const Case& c : cases) {
    std::string got = RtlText::Fix(c.input, c.options);
    EXPECT_EQ(got, U8(c.expected)) << c.what << "\n  got      " << Hex(got) << "\n  expected " << Hex(U8(c.expected));
  }
}

TEST(RtlText, ArabicFixerGivesTheGamesTwoForms) {
  EXPECT_EQ(ArabicFixer::Fix("المستوى 5"), RtlText::Fix("المستوى 5", Opt(false, false)));
  EXPECT_EQ(ArabicFixer::Fix("المستوى 5", false, true), RtlText::Fix("المستوى 5", Opt(false, true)));
}

TEST(RtlText, EachLineIsReorderedOnItsOwnAndKeepsItsPlace) {
  std::string got = RtlText::Fix("سلام\r\nLevel 5\nلا");
  EXPECT_EQ(got, U8({0xFEE1, 0xFEFC, 0xFEB3, '\r', '\n', 'L', 'e', 'v', 'e', 'l', ' ', '5', '\n', 0xFEFB})) << Hex(got);
}

TEST(RtlText, ColourTagsSurviveInNormalFormFromEitherSpelling) {
  // "Start now free" with "now" highlighted. The game spells the tags backwards
  // for Arabic (the first form); the normal spelling gives the same result.
  const std::vector<char32_t> arabicFree = {0xFE8E, 0xFEE7, 0xFE8E, 0xFEA0, 0xFEE3};
  const std::vector<char32_t> now = {0xFEE5, 0xFEF5, 0xFE8D};
  const std::vector<char32_t> start = {0xFE83, 0xFEAA, 0xFE91, 0xFE8D};
  std::string expected = U8(arabicFree) + " <color=#176fb7>" + U8(now) + "</color> " + U8(start);
  EXPECT_EQ(RtlText::Fix("ابدأ >/color<الآن>color=#176fb7< مجانا"), expected);
  EXPECT_EQ(RtlText::Fix("ابدأ <color=#176fb7>الآن</color> مجانا"), expected);

  // A tag spanning a line break is closed at the end of the line and reopened.
  EXPECT_EQ(RtlText::Fix("<b>لا\nلا</b>"),
            U8({'<', 'b', '>', 0xFEFB, '<', '/', 'b', '>', '\n', '<', 'b', '>', 0xFEFB, '<', '/', 'b', '>'}));
  // Angle brackets that are no known tag are text.
  EXPECT_EQ(RtlText::Fix("<x>", {}), "<x>");
  RtlOptions plain;
  plain.richText = false;
  EXPECT_EQ(RtlText::Fix("<b>Hi</b>", plain), "<b>Hi</b>");
}

TEST(RtlText, ATagAroundMixedDirectionsWrapsEachPiece) {
  // The bold span runs from the middle of a Latin phrase into the Arabic word
  // after it. Drawn, the Arabic word sits left of the phrase and the phrase's
  // unbolded start lies between them, so the span becomes two.
  std::string got = RtlText::Fix("لا AB <b>CD لا</b>");
  EXPECT_EQ(got, U8({'<', 'b', '>', 0xFEFB, ' ', '<', '/', 'b', '>', 'A', 'B',   ' ',
                     '<', 'b', '>', 'C',    'D', '<', '/', 'b', '>', ' ', 0xFEFB}))
      << Hex(got);
}

TEST(RtlText, IsRtlFindsAnyRightToLeftLetter) {
  EXPECT_TRUE(RtlText::IsRtl("Level 5 مستوى"));
  EXPECT_TRUE(RtlText::IsRtl("שלום"));
  EXPECT_TRUE(RtlText::IsRtl(U8({0xFEFB})));  // already shaped text still counts
  EXPECT_FALSE(RtlText::IsRtl("Level 5"));
  EXPECT_FALSE(RtlText::IsRtl("١٢٣"));  // digits have no direction of their own
  EXPECT_FALSE(RtlText::IsRtl(""));
}

TEST(RtlText, BadInputNeverThrowsOrLosesText) {
  EXPECT_EQ(RtlText::Fix(""), "");
  EXPECT_EQ(RtlText::Fix("\n"), "\n");
  std::string invalid =
      "\xFF"
      "a";
  EXPECT_EQ(RtlText::Fix(invalid), U8({0xFFFD, 'a'}));
  // A character outside the basic plane inside an Arabic run keeps both halves together.
  std::string got = RtlText::Fix("لا \U0001F600 لا");
  EXPECT_EQ(got, U8({0xFEFB, ' ', 0x1F600, ' ', 0xFEFB})) << Hex(got);
}

TEST(DevanagariText, MovesTheShortIVowelSignBeforeItsCluster) {
  struct C {
    const char* in;
    std::vector<char32_t> out;
  } cases[] = {
      {"कि", {0x093F, 0x0915}},                                     // ki
      {"किताब", {0x093F, 0x0915, 0x0924, 0x093E, 0x092C}},          // kitab: only the sign moves
      {"स्थिति", {0x093F, 0x0938, 0x094D, 0x0925, 0x093F, 0x0924}},  // sthiti: over the whole conjunct
      {"ड़ि", {0x093F, 0x0921, 0x093C}},                             // with nukta
      {"हिन्दी", {0x093F, 0x0939, 0x0928, 0x094D, 0x0926, 0x0940}},  // long ii stays after
      {"ि", {0x093F}},                                              // nothing to move over
  };
  for (const C& c : cases)
    EXPECT_EQ(DevanagariText::Fix(c.in), U8(c.out)) << c.in << ": " << Hex(DevanagariText::Fix(c.in));
}

}  // namespace
