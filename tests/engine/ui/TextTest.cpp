#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "UiTestSupport.h"
#include "engine/i18n/RtlText.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::ui;

namespace {

// "text" plus its style marks: b, i, size when not the base 14, colour as hex.
std::vector<std::string> Describe(const std::vector<TextRun>& runs) {
  std::vector<std::string> out;
  for (const auto& r : runs) {
    std::ostringstream s;
    s << '"' << r.text << '"';
    if (r.style.bold) s << " b";
    if (r.style.italic) s << " i";
    if (r.style.size != 14) s << " size " << r.style.size;
    if (r.style.hasColor) {
      auto hex = [](float v) { return static_cast<int>(std::lround(v * 255)); };
      char buf[16];
      std::snprintf(buf, sizeof buf, " #%02x%02x%02x%02x", hex(r.style.color.r), hex(r.style.color.g),
                    hex(r.style.color.b), hex(r.style.color.a));
      s << buf;
    }
    out.push_back(s.str());
  }
  return out;
}

struct RichCase {
  const char* text;
  std::vector<std::string> runs;
};

TEST(RichTextTest, TagsStyleRunsAndBrokenTagsStayAsText) {
  const RichCase cases[] = {
      {"plain", {"\"plain\""}},
      {"a <b>bold</b> c", {"\"a \"", "\"bold\" b", "\" c\""}},
      {"<color=#ff0000>red</color>", {"\"red\" #ff0000ff"}},
      {"<color=#ff000080>faint</color>", {"\"faint\" #ff000080"}},
      {"<color=orange>warm</color> text", {"\"warm\" #ffa500ff", "\" text\""}},
      {"<size=30>big</size>", {"\"big\" size 30"}},
      {"<b><i>both</i></b>", {"\"both\" b i"}},
      {"<B>upper-case tag</B>", {"\"upper-case tag\" b"}},
      {"<b>never closed", {"\"<b>never closed\""}},
      {"stray </b> close", {"\"stray </b> close\""}},
      {"<color=#zzzzzz>bad colour</color>", {"\"<color=#zzzzzz>bad colour</color>\""}},
      {"<color=>empty</color>", {"\"<color=>empty</color>\""}},
      {"<size=0>no size</size>", {"\"<size=0>no size</size>\""}},
      {"<u>unknown</u>", {"\"<u>unknown</u>\""}},
      {"<b>crossed <i>tags</b></i>", {"\"<b>crossed \"", "\"tags</b>\" i"}},
      {"1 < 2 > 0", {"\"1 < 2 > 0\""}},
      {"<color=red>a<b", {"\"<color=red>a<b\""}},
  };
  TextStyle base;
  for (const auto& c : cases) EXPECT_EQ(Describe(RichText::Parse(c.text, base)), c.runs) << c.text;
}

class TextLayoutTest : public ui_test::UiTest {
 protected:
  TextLayout Lay(const std::string& text, float width, float height, TextAnchor a = TextAnchor::UpperLeft,
                 float lineSpacing = 1, bool rich = true) {
    TextLayoutInput in;
    in.text = text;
    in.base.size = 20;  // box glyphs 10 wide, lines 20 tall
    in.width = width;
    in.height = height;
    in.alignment = a;
    in.lineSpacing = lineSpacing;
    in.richText = rich;
    return LayoutText(in, font.get());
  }
  static std::vector<std::string> Lines(const TextLayout& l) {
    std::vector<std::string> out;
    for (auto& line : l.lines) {
      std::string s;
      for (auto& seg : line.segments) s += seg.text;
      out.push_back(s);
    }
    return out;
  }
};

struct AlignCase {
  TextAnchor anchor;
  float x, top;
};

TEST_F(TextLayoutTest, AllNineAlignmentsPlaceTheBlock) {
  const AlignCase cases[] = {
      {TextAnchor::UpperLeft, 0, 0},   {TextAnchor::UpperCenter, 35, 0},   {TextAnchor::UpperRight, 70, 0},
      {TextAnchor::MiddleLeft, 0, 20}, {TextAnchor::MiddleCenter, 35, 20}, {TextAnchor::MiddleRight, 70, 20},
      {TextAnchor::LowerLeft, 0, 40},  {TextAnchor::LowerCenter, 35, 40},  {TextAnchor::LowerRight, 70, 40},
  };
  for (const auto& c : cases) {
    TextLayout l = Lay("abc", 100, 60, c.anchor);
    ASSERT_EQ(l.lines.size(), 1u);
    EXPECT_FLOAT_EQ(l.lines[0].x, c.x) << static_cast<int>(c.anchor);
    EXPECT_FLOAT_EQ(l.lines[0].top, c.top) << static_cast<int>(c.anchor);
  }
  // Each line of a block aligns on its own.
  TextLayout two = Lay("abcd\nab", 100, 60, TextAnchor::MiddleRight);
  EXPECT_FLOAT_EQ(two.lines[0].x, 60);
  EXPECT_FLOAT_EQ(two.lines[1].x, 80);
  EXPECT_FLOAT_EQ(two.lines[0].top, 10);
}

TEST_F(TextLayoutTest, WrapsAtSpacesThenBetweenCharacters) {
  EXPECT_EQ(Lines(Lay("aaaa bbbb cccc", 100, 100)), (std::vector<std::string>{"aaaa bbbb", "cccc"}));
  EXPECT_EQ(Lines(Lay("aaaa bbbb", 45, 100)), (std::vector<std::string>{"aaaa", "bbbb"}));
  EXPECT_EQ(Lines(Lay("abcdefghijkl", 50, 100)), (std::vector<std::string>{"abcde", "fghij", "kl"}));
  EXPECT_EQ(Lines(Lay("ab\ncd", 100, 100)), (std::vector<std::string>{"ab", "cd"}));
  EXPECT_EQ(Lines(Lay("  lead", 100, 100)), (std::vector<std::string>{"  lead"}));
  // Compounds break after their hyphens before between characters; a lone
  // hyphen or a minus sign stays.
  EXPECT_EQ(Lines(Lay("Mac-and-Cheese-Teller", 80, 100)), (std::vector<std::string>{"Mac-and-", "Cheese-", "Teller"}));
  EXPECT_FALSE(Lay("Mac-and-Cheese-Teller", 80, 100).overflowed);
  // Not after a single letter: "D-Ized" moves to the next line whole.
  EXPECT_EQ(Lines(Lay("aaaaa D-Ized", 80, 100)), (std::vector<std::string>{"aaaaa", "D-Ized"}));
  EXPECT_EQ(Lines(Lay("aaaaaa e-mail-box", 90, 100)), (std::vector<std::string>{"aaaaaa", "e-mail-", "box"}));
  EXPECT_EQ(Lines(Lay("aaaa - bb -5", 50, 100)), (std::vector<std::string>{"aaaa", "- bb", "-5"}));
  // Punctuation set off by a space wraps with the word before it.
  EXPECT_EQ(Lines(Lay("Ton client est l\u00e0 !", 60, 100)),
            (std::vector<std::string>{"Ton", "client", "est", "l\u00e0 !"}));
  EXPECT_EQ(Lines(Lay("aaaa bbbbb ?", 100, 100)), (std::vector<std::string>{"aaaa", "bbbbb ?"}));
  // A zero-wide rect still makes progress: one character a line.
  EXPECT_EQ(Lines(Lay("ab", 0, 100)), (std::vector<std::string>{"a", "b"}));
}

TEST_F(TextLayoutTest, OverflowIsReportedWhenAWordBreaksOrLinesDoNotFit) {
  struct Case {
    const char* text;
    float width, height;
    bool overflowed;
  };
  for (const Case& c : std::vector<Case>{
           {"aaaa bbbb", 100, 100, false},
           {"aaaa bbbb", 45, 40, false},     // two whole lines, exactly as tall as the rect
           {"aaaa bbbb", 45, 30, true},      // the second line is dropped
           {"abcdefghijkl", 50, 100, true},  // the word broke between characters
           {"abc", 0, 100, true},            // nothing fits a zero-wide rect
       }) {
    EXPECT_EQ(Lay(c.text, c.width, c.height).overflowed, c.overflowed) << c.text << " in " << c.width;
  }
}

TEST_F(TextLayoutTest, ChineseAndJapaneseWrapBetweenCharactersWithoutOverflow) {
  // Box glyphs: five characters fill 50 units.
  TextLayout l = Lay("\u4e3a\u6bcf\u4f4d\u987e\u5ba2\u670d\u52a1\uff01", 50, 100);
  EXPECT_EQ(Lines(l), (std::vector<std::string>{"\u4e3a\u6bcf\u4f4d\u987e\u5ba2", "\u670d\u52a1\uff01"}));
  EXPECT_FALSE(l.overflowed);
  // A Latin word beside them still stays whole.
  EXPECT_EQ(Lines(Lay("ab\u4e3a\u6bcfcdef", 50, 100)), (std::vector<std::string>{"ab\u4e3a\u6bcf", "cdef"}));
}

TEST_F(TextLayoutTest, BestFitShrinksUntilTheTextFitsWithoutBreakingAWord) {
  Canvas* canvas = MakeCanvas();
  RectTransform* rt = MakeRect("Retry", canvas, {80, 30});
  auto* t = rt->gameObject()->AddComponent<Text>();
  t->set_fontSize(20);
  t->set_text("Erneut versuchen");
  // Without best fit the 20-unit box glyphs (10 wide) break "versuchen" in two.
  EXPECT_TRUE(t->ComputeLayout().overflowed);

  t->set_resizeTextForBestFit(true);
  t->set_resizeTextMaxSize(20);
  t->set_resizeTextMinSize(8);
  TextLayout fit = t->ComputeLayout();
  EXPECT_FALSE(fit.overflowed);
  // At 15 the glyphs are 7 wide: "versuchen" takes 63 of the 80 and the two lines 30 of the 30.
  EXPECT_EQ(fit.fontSize, 15);
  EXPECT_EQ(Lines(fit), (std::vector<std::string>{"Erneut", "versuchen"}));

  // A copy (a list row instantiated from a template label) fits the same way.
  auto* copy = engine::Instantiate(t, canvas->transform());
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->resizeTextForBestFit());
  TextLayout copied = copy->ComputeLayout();
  EXPECT_FALSE(copied.overflowed);
  EXPECT_EQ(copied.fontSize, 15);

  // A single word too long even at the smallest size stays at the smallest and says so.
  t->set_text("Fr\u00fchst\u00fccksstra\u00dfeFr\u00fchst\u00fccksstra\u00dfe");
  TextLayout tooLong = t->ComputeLayout();
  EXPECT_EQ(tooLong.fontSize, 8);
  EXPECT_TRUE(tooLong.overflowed);
  // What the label asks of a layout group is its largest size.
  t->set_text("ab");
  EXPECT_FLOAT_EQ(t->preferredWidth(), 20);
}

TEST_F(TextLayoutTest, ArabicWrapsInReadingOrderThenReordersEachLine) {
  // Three words; two fit a line of the box font. The first line must hold
  // the first two words (shaped and reordered on their own), the second the
  // third: wrapping the already reordered sentence would put the last word
  // first.
  const std::string w1 = "\u0645\u0631\u062d\u0628\u0627", w2 = "\u0628\u0643", w3 = "\u0641\u064a";
  const std::string logical = w1 + " " + w2 + " " + w3;
  ASSERT_TRUE(RtlText::IsLogicalRtl(logical));
  ASSERT_FALSE(RtlText::IsLogicalRtl(RtlText::Fix(logical)));
  TextLayout l = Lay(logical, 80, 100, TextAnchor::UpperRight);
  EXPECT_EQ(Lines(l), (std::vector<std::string>{RtlText::Fix(w1 + " " + w2), RtlText::Fix(w3)}));
  EXPECT_FALSE(l.overflowed);
  // Text that arrives already fixed is laid out as it stands.
  EXPECT_EQ(Lines(Lay(RtlText::Fix(logical), 200, 100)), (std::vector<std::string>{RtlText::Fix(logical)}));
}

TEST_F(TextLayoutTest, TruncateDropsLinesThatDoNotFitWhole) {
  EXPECT_EQ(Lines(Lay("aaaa bbbb", 45, 30)), (std::vector<std::string>{"aaaa"}));
  EXPECT_TRUE(Lay("aaaa", 100, 10).lines.empty());
}

TEST_F(TextLayoutTest, LineSpacingStacksDownOrUp) {
  TextLayout wide = Lay("a\nb", 100, 100, TextAnchor::UpperLeft, 1.5f);
  EXPECT_FLOAT_EQ(wide.lines[1].top, 30);
  EXPECT_FLOAT_EQ(wide.height, 50);
  // Negative spacing (right-to-left texts): the second line sits above the first.
  TextLayout up = Lay("a\nb", 100, 100, TextAnchor::UpperLeft, -1.0f);
  EXPECT_FLOAT_EQ(up.lines[0].top, 20);
  EXPECT_FLOAT_EQ(up.lines[1].top, 0);
}

TEST_F(TextLayoutTest, StylesChangeMeasuresAndRichTextCanBeOff) {
  TextLayout sized = Lay("<size=40>A</size>b", 200, 100);
  ASSERT_EQ(sized.lines[0].segments.size(), 2u);
  EXPECT_FLOAT_EQ(sized.lines[0].segments[0].width, 20);
  EXPECT_FLOAT_EQ(sized.lines[0].segments[1].x, 20);
  EXPECT_FLOAT_EQ(sized.lines[0].height, 40);
  EXPECT_FLOAT_EQ(Lay("<b>ab</b>", 200, 100).lines[0].width, 22);
  // With rich text off a player's name shows its brackets.
  EXPECT_EQ(Lines(Lay("<b>x</b>", 200, 100, TextAnchor::UpperLeft, 1, false)), (std::vector<std::string>{"<b>x</b>"}));

  TextLayoutInput in;
  in.text = "abc <b>de</b>";
  in.base.size = 20;
  in.width = 200;
  in.height = 100;
  in.upperCase = true;
  EXPECT_EQ(Lines(LayoutText(in, font.get())), (std::vector<std::string>{"ABC DE"}));
}

TEST_F(TextLayoutTest, PreferredSizesInCanvasUnits) {
  Canvas* canvas = MakeCanvas();
  canvas->set_scaleFactor(2);  // text is rasterised at twice the size
  RectTransform* rt = MakeRect("Label", canvas, {60, 10});
  auto* t = rt->gameObject()->AddComponent<Text>();
  t->set_fontSize(20);
  t->set_text("hello world");
  EXPECT_FLOAT_EQ(t->preferredWidth(), 110);
  EXPECT_FLOAT_EQ(t->preferredHeight(), 40);  // wrapped to the rect's 60
  EXPECT_FLOAT_EQ(t->ComputeLayout().pixelsPerUnit, 2);
  t->set_text("");
  EXPECT_FLOAT_EQ(t->preferredHeight(), 0);
}

TEST_F(TextLayoutTest, DrawsGlyphsInTheirColours) {
  Canvas* canvas = MakeCanvas();
  RectTransform* rt = MakeRect("Label", canvas, {100, 20});
  auto* t = rt->gameObject()->AddComponent<Text>();
  t->set_fontSize(20);
  t->set_color(Color::white());
  t->set_text("<color=#ff0000>a</color> b");
  Step();
  engine::Image frame;
  RenderPipeline::Render(frame);
  // The rect spans x 150..250 and y 140..160 on the screen (rows 140..159 of the frame).
  EXPECT_EQ(frame.at(155, 150), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(frame.at(165, 150), (Rgba{0, 0, 0, 255}));  // the space
  EXPECT_EQ(frame.at(175, 150), (Rgba{255, 255, 255, 255}));
  const int renders = font->renders;
  RenderPipeline::Render(frame);
  EXPECT_EQ(font->renders, renders);  // an unchanged text is not rasterised again
}

}  // namespace

namespace {

// The box font with a second face that rises higher above its baseline, as
// the Arabic face does above the Latin one: its lines ("x" glyphs) come in a
// taller mask whose baseline lies half a size lower, the ink standing on it.
class TallFaceFont : public ui_test::BoxFont {
 public:
  engine::TextBitmap RenderLine(const std::string& utf8, int pixelSize, bool bold, bool italic) override {
    if (utf8.find('x') == std::string::npos) return BoxFont::RenderLine(utf8, pixelSize, bold, italic);
    engine::TextBitmap out;
    out.baseline = pixelSize * 3 / 4 + pixelSize / 2;
    out.mask = engine::Image(MeasureLine(utf8, pixelSize, bold, italic), pixelSize * 3 / 2);
    for (int y = out.baseline - pixelSize / 2; y < out.baseline; ++y)
      for (int x = 0; x < out.mask.width(); ++x) out.mask.at(x, y) = {255, 255, 255, 255};
    return out;
  }
  int Ascent(int pixelSize) override { return pixelSize * 3 / 4; }
};

// A line set by a face that rises higher stands on the line's own baseline
// (the first face's ascent below its top), where a Latin line stands: the
// Arabic labels sat on the bottom edge of their buttons, pushed down by their
// face's height.
TEST_F(TextLayoutTest, ALineOfATallerFaceStandsOnTheLinesBaseline) {
  engine::Painter::SetFontRasterizer(std::make_shared<TallFaceFont>());
  Canvas* canvas = MakeCanvas();
  // The rect spans rows 140..159 of the frame; the line's baseline is 15 rows
  // below its top, so the tall face's ink (10 rows on the baseline) fills
  // rows 145..154.
  struct Case {
    const char* text;
    int inkRow, clearRow;
  };
  for (const Case& c : {Case{"xx", 150, 157}, Case{"ab", 150, 139}}) {
    SCOPED_TRACE(c.text);
    RectTransform* rt = MakeRect(std::string("Label") + c.text, canvas, {100, 20});
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->set_fontSize(20);
    t->set_color(Color::white());
    t->set_text(c.text);
    Step();
    engine::Image frame;
    RenderPipeline::Render(frame);
    EXPECT_EQ(frame.at(155, c.inkRow), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(frame.at(155, c.clearRow), (Rgba{0, 0, 0, 255}));
    engine::Destroy(rt->gameObject());
    Step();
  }
}

}  // namespace
