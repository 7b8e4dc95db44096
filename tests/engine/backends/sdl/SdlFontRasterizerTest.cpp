#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/backends/sdl/SdlFontRasterizer.h"
#include "engine/core/Log.h"

namespace {

using engine::Image;
using engine::SdlFontRasterizer;
using engine::TextBitmap;

// "مرحبا" as the text library hands it over: presentation forms, visual order.
const std::string kArabic = "\uFE8E\uFE92\uFEA3\uFEAE\uFEE3";
const std::string kChinese = "\u4F60\u597D\u4E16\u754C";                 // 你好世界
const std::string kDevanagari = "\u0928\u092E\u0938\u094D\u0924\u0947";  // नमस्ते

class FontTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetEcho(false); }
  void TearDown() override { engine::Log::ResetForTests(); }

  // The face that drew a run, by the name the default list gives it.
  std::string FaceOf(SdlFontRasterizer& font, const SdlFontRasterizer::Run& run) {
    return font.faces().at(static_cast<size_t>(run.face)).name;
  }
};

// The lowest row with solid ink among columns [x0, x1); -1 when none.
int InkBottom(const Image& mask, int x0, int x1) {
  for (int y = mask.height() - 1; y >= 0; --y)
    for (int x = x0; x < x1; ++x)
      if (mask.at(x, y).a > 128) return y;
  return -1;
}

int InkTop(const Image& mask) {
  for (int y = 0; y < mask.height(); ++y)
    for (int x = 0; x < mask.width(); ++x)
      if (mask.at(x, y).a > 128) return y;
  return -1;
}

TEST_F(FontTest, DefaultFacesAreInstalledAndOpen) {
  SdlFontRasterizer font(SdlFontRasterizer::DefaultFaces());
  std::vector<std::string> names;
  for (const auto& f : font.faces()) names.push_back(f.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Noto Sans", "Noto Sans Arabic", "Noto Sans Devanagari",
                                             "Noto Sans CJK SC", "DejaVu Sans"}));
}

TEST_F(FontTest, EachScriptRendersInItsOwnFaceWithSaneSize) {
  SdlFontRasterizer font(SdlFontRasterizer::DefaultFaces());
  struct Case {
    std::string text;
    std::string face;
    int glyphs;
  };
  const int size = 32;
  for (const Case& c : std::vector<Case>{{"Hello", "Noto Sans", 5},
                                         {"\u041F\u0440\u0438\u0432\u0435\u0442", "Noto Sans", 6},  // Привет
                                         {"\u0393\u03B5\u03B9\u03AC", "Noto Sans", 4},              // Γειά
                                         {kArabic, "Noto Sans Arabic", 5},
                                         {kChinese, "Noto Sans CJK SC", 4},
                                         {kDevanagari, "Noto Sans Devanagari", 4}}) {
    SCOPED_TRACE(c.text);
    auto runs = font.SplitRuns(c.text, size, false, false);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(FaceOf(font, runs[0]), c.face);

    TextBitmap line = font.RenderLine(c.text, size, false, false);
    ASSERT_FALSE(line.mask.empty());
    // At least a quarter em and at most two ems per glyph; a line between one
    // and three ems tall (Arabic faces are tall).
    EXPECT_GE(line.mask.width(), c.glyphs * size / 4);
    EXPECT_LE(line.mask.width(), c.glyphs * size * 2);
    EXPECT_GE(line.mask.height(), size);
    EXPECT_LE(line.mask.height(), size * 3);
    EXPECT_GT(line.baseline, 0);
    EXPECT_LT(line.baseline, line.mask.height());
    // Ink starts above the baseline.
    int top = InkTop(line.mask);
    ASSERT_GE(top, 0);
    EXPECT_LT(top, line.baseline);
    // The measure agrees with what is drawn, so layout and painting line up.
    EXPECT_EQ(font.MeasureLine(c.text, size, false, false), line.mask.width());
  }
}

TEST_F(FontTest, MixedLineSplitsByCoverageKeepingSpacesWithTheirWord) {
  SdlFontRasterizer font(SdlFontRasterizer::DefaultFaces());
  auto runs = font.SplitRuns("Hi " + kArabic + " \u4F60\u597D!", 24, false, false);
  std::vector<std::pair<std::string, std::string>> got;
  for (const auto& r : runs) got.emplace_back(FaceOf(font, r), r.utf8);
  EXPECT_EQ(got, (std::vector<std::pair<std::string, std::string>>{{"Noto Sans", "Hi "},
                                                                   {"Noto Sans Arabic", kArabic + " "},
                                                                   {"Noto Sans CJK SC", "\u4F60\u597D"},
                                                                   {"Noto Sans", "!"}}));
}

TEST_F(FontTest, SplitKeepsMarksWithTheirLetterAndDropsControls) {
  SdlFontRasterizer font(SdlFontRasterizer::DefaultFaces());
  struct Case {
    std::string in;
    std::vector<std::string> runs;
  };
  for (const Case& c : std::vector<Case>{
           // Marks and selectors stay on the letter they follow, though the
           // Latin face (first in the list) has them too.
           {"e\u0301t\u00E9", {"e\u0301t\u00E9"}},
           {"\u4F60\u0301", {"\u4F60\u0301"}},
           {"\u4F60\uFE0F\u597D", {"\u4F60\uFE0F\u597D"}},
           {"a\tb\nc\x7F", {"abc"}},
           // A stray continuation byte and a truncated sequence become U+FFFD.
           {"a\x80z\xE4", {"a\uFFFDz\uFFFD"}},
           {"", {}},
       }) {
    SCOPED_TRACE(c.in);
    std::vector<std::string> got;
    for (const auto& r : font.SplitRuns(c.in, 20, false, false)) got.push_back(r.utf8);
    EXPECT_EQ(got, c.runs);
  }
}

TEST_F(FontTest, RunsFromDifferentFacesShareOneBaseline) {
  SdlFontRasterizer font(SdlFontRasterizer::DefaultFaces());
  const int size = 40;
  const int hWidth = font.MeasureLine("H", size, false, false);
  ASSERT_GT(hWidth, 0);
  // The CJK and Arabic faces have taller ascents than the Latin one, so a
  // mask that stacked runs by their tops would put this H higher than its
  // neighbours; its foot must sit right on the line's baseline wherever it is.
  for (const std::string& text : {std::string("H"), "H" + kChinese, kChinese + "H", "H" + kArabic, kArabic + "H"}) {
    SCOPED_TRACE(text);
    TextBitmap line = font.RenderLine(text, size, false, false);
    ASSERT_FALSE(line.mask.empty());
    const bool first = text[0] == 'H';
    const int x0 = first ? 0 : line.mask.width() - hWidth;
    EXPECT_EQ(InkBottom(line.mask, x0 + 2, x0 + hWidth - 2), line.baseline - 1);
  }
}

TEST_F(FontTest, BoldUsesMoreInkThanRegular) {
  SdlFontRasterizer font(SdlFontRasterizer::DefaultFaces());
  auto ink = [](const TextBitmap& t) {
    long sum = 0;
    for (int y = 0; y < t.mask.height(); ++y)
      for (int x = 0; x < t.mask.width(); ++x) sum += t.mask.at(x, y).a;
    return sum;
  };
  // Latin and CJK both have real bold files; italic is a real file for Latin
  // and synthesised for CJK.
  for (const std::string& text : {std::string("Hello"), kChinese}) {
    SCOPED_TRACE(text);
    long regular = ink(font.RenderLine(text, 28, false, false));
    EXPECT_GT(ink(font.RenderLine(text, 28, true, false)), regular * 11 / 10);
    EXPECT_GT(ink(font.RenderLine(text, 28, true, true)), regular * 11 / 10);
    EXPECT_GT(ink(font.RenderLine(text, 28, false, true)), 0);
  }
}

TEST_F(FontTest, ManySizesStillRenderAfterFontsAreEvicted) {
  SdlFontRasterizer font(SdlFontRasterizer::DefaultFaces());
  const std::string text = "Hi " + kChinese;
  TextBitmap first = font.RenderLine(text, 12, false, false);
  // More sizes than the open-font cache holds: the earliest fonts are closed
  // and reopened, and nothing may draw with a closed font.
  for (int size = 6; size <= 120; size += 1) {
    TextBitmap t = font.RenderLine(text, size, false, false);
    ASSERT_FALSE(t.mask.empty()) << size;
    EXPECT_EQ(font.MeasureLine(text, size, false, false), t.mask.width()) << size;
  }
  SdlFontRasterizer fresh(SdlFontRasterizer::DefaultFaces());
  TextBitmap again = fresh.RenderLine(text, 12, false, false);
  EXPECT_EQ(again.mask.width(), first.mask.width());
  EXPECT_EQ(again.baseline, first.baseline);
  EXPECT_EQ(font.RenderLine(text, 12, false, false).mask.width(), first.mask.width());
}

// A wrapping layout measures the same pieces again and again, and their
// widths are kept: each kept width is that of its own size and style, the
// same as a first measure by a rasterizer that never saw the text, and stays
// so once more pieces were measured than are kept.
TEST_F(FontTest, AMeasuredWidthIsThatOfItsOwnSizeAndStyleAndOutlivesAFullStore) {
  SdlFontRasterizer font(SdlFontRasterizer::DefaultFaces());
  const struct {
    std::string text;
    int size;
    bool bold, italic;
  } cases[] = {
      {"Serve", 20, false, false}, {"Serve", 28, false, false}, {"Serve", 20, true, false},
      {"Serve", 20, false, true},  {" ", 20, false, false},     {"Hi " + kChinese, 24, false, false},
  };
  auto firstMeasure = [](const std::string& text, int size, bool bold, bool italic) {
    SdlFontRasterizer fresh(SdlFontRasterizer::DefaultFaces());
    return fresh.MeasureLine(text, size, bold, italic);
  };
  std::vector<int> expected;
  for (const auto& c : cases) expected.push_back(firstMeasure(c.text, c.size, c.bold, c.italic));
  EXPECT_NE(expected[0], expected[1]) << "sizes differ";
  EXPECT_NE(expected[0], expected[2]) << "bold differs";
  for (int round = 0; round < 2; ++round)
    for (size_t i = 0; i < std::size(cases); ++i)
      EXPECT_EQ(font.MeasureLine(cases[i].text, cases[i].size, cases[i].bold, cases[i].italic), expected[i])
          << cases[i].text << " at " << cases[i].size << ", round " << round;
  // More distinct pieces than the store keeps.
  for (int i = 0; i < 5000; ++i) font.MeasureLine("w" + std::to_string(i), 20, false, false);
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(font.MeasureLine(cases[i].text, cases[i].size, cases[i].bold, cases[i].italic), expected[i])
        << cases[i].text << " after a full store";
  EXPECT_EQ(font.MeasureLine("w4999", 20, false, false), firstMeasure("w4999", 20, false, false));
}

TEST_F(FontTest, MissingFontFilesAreSkippedWithAWarning) {
  engine::LogCapture log;
  auto faces = SdlFontRasterizer::DefaultFaces();
  faces.insert(faces.begin(), engine::FontFace{"Gone", "/nonexistent/Gone.ttf", "", "", "", 0, ""});
  SdlFontRasterizer font(faces);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "/nonexistent/Gone.ttf"));
  ASSERT_EQ(font.faces().size(), 5u);
  EXPECT_EQ(font.faces()[0].name, "Noto Sans");
  EXPECT_FALSE(font.RenderLine("Hello", 20, false, false).mask.empty());
}

TEST_F(FontTest, WithoutAnyFontLinesAreEmptyAndNothingBreaks) {
  engine::LogCapture log;
  SdlFontRasterizer font(std::vector<engine::FontFace>{{"Gone", "/nonexistent/a.ttf", "", "", "", 0, ""},
                                                       {"Not a font", "/etc/hostname", "", "", "", 0, ""}});
  EXPECT_TRUE(font.faces().empty());
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "No font"));
  TextBitmap t = font.RenderLine("Hello " + kChinese, 20, true, true);
  EXPECT_TRUE(t.mask.empty());
  EXPECT_EQ(font.MeasureLine("Hello", 20, false, false), 0);
  EXPECT_EQ(font.LineHeight(20), 20);
  EXPECT_TRUE(font.SplitRuns("Hello", 20, false, false).empty());
}

TEST_F(FontTest, OddSizesAndEmptyTextGiveEmptyMasks) {
  SdlFontRasterizer font(SdlFontRasterizer::DefaultFaces());
  EXPECT_TRUE(font.RenderLine("", 20, false, false).mask.empty());
  EXPECT_TRUE(font.RenderLine("Hello", 0, false, false).mask.empty());
  EXPECT_TRUE(font.RenderLine("Hello", -4, false, false).mask.empty());
  // Spaces are a blank mask as wide as they measure, so layout can place them.
  TextBitmap spaces = font.RenderLine("   ", 20, false, false);
  EXPECT_EQ(spaces.mask.width(), font.MeasureLine("   ", 20, false, false));
  EXPECT_GT(spaces.mask.width(), 0);
  EXPECT_EQ(InkTop(spaces.mask), -1);
  EXPECT_GT(font.LineHeight(20), 20);
}

TEST_F(FontTest, FaceListFromTheSettingResolvesRelativePathsUnderAssets) {
  engine::LogCapture log;
  auto faces =
      SdlFontRasterizer::ParseFaceList("fonts/Body.ttf:/usr/share/x/C.ttc#2::bad.ttf#x:e.ttf#", "/game/assets");
  ASSERT_EQ(faces.size(), 2u);
  EXPECT_EQ(faces[0].regular, "/game/assets/fonts/Body.ttf");
  EXPECT_EQ(faces[0].index, 0);
  EXPECT_EQ(faces[1].regular, "/usr/share/x/C.ttc");
  EXPECT_EQ(faces[1].index, 2);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "bad.ttf#x"));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "e.ttf#"));
}

}  // namespace

namespace {

// A file of `bytes` in the test's temporary folder.
std::string WriteFile(const std::string& name, const std::string& bytes) {
  const std::string path = std::filesystem::temp_directory_path() / ("tarvello-fonttest-" + name);
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

TEST_F(FontTest, AFaceIsOpenedAtItsFirstUseAndOneThatIsNoFontIsDroppedAtTheStart) {
  const std::string truetype("\x00\x01\x00\x00", 4);
  // A collection's header: "ttcf", version 1.0, two faces.
  const std::string collection = std::string("ttcf") + std::string("\x00\x01\x00\x00\x00\x00\x00\x02", 8);
  const std::string broken = WriteFile("broken.ttf", truetype + std::string(60, 'x'));
  const std::string pair = WriteFile("pair.ttc", collection + std::string(60, 'x'));
  const std::string tiny = WriteFile("tiny.ttf", std::string("\x00\x01", 2));
  struct Case {
    std::string path;
    int index;
    bool kept;
  };
  for (const Case& c : {Case{broken, 0, true}, Case{broken, 1, false}, Case{pair, 1, true}, Case{pair, 2, false},
                        Case{tiny, 0, false}, Case{"/etc/hostname", 0, false}}) {
    SCOPED_TRACE(c.path + "#" + std::to_string(c.index));
    engine::LogCapture log;
    auto faces = SdlFontRasterizer::DefaultFaces();
    faces.insert(faces.begin() + 1, engine::FontFace{"Odd", c.path, "", "", "", c.index, ""});
    SdlFontRasterizer font(faces);
    EXPECT_EQ(font.faces().size(), c.kept ? 6u : 5u);
    EXPECT_EQ(log.Contains(engine::LogType::Warning, c.path), !c.kept) << "a file that is no font is said at once";
    // Latin comes from the first face: the second is not opened for it.
    EXPECT_FALSE(font.RenderLine("Hello", 20, false, false).mask.empty());
    if (c.kept) {
      EXPECT_EQ(log.Count(engine::LogType::Warning), 0u) << "the face was opened for Latin";
    }
    // Chinese is looked for in the second face first: a broken one is said
    // once, and the line still comes from the face that has it.
    for (int twice = 0; twice < 2; ++twice) {
      const auto runs = font.SplitRuns(kChinese, 20 + twice, false, false);
      ASSERT_EQ(runs.size(), 1u);
      EXPECT_EQ(FaceOf(font, runs[0]), "Noto Sans CJK SC");
    }
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1u) << "said once, at the start or at its first use";
  }
  for (const std::string& path : {broken, pair, tiny}) std::filesystem::remove(path);
}

}  // namespace
