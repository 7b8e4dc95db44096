// A headless screenshot of an Arabic loading tip that wraps onto several
// lines: the sentence must read from the top line down, each line shaped and
// set right to left on its own. Shaping and reordering the whole sentence
// before wrapping it (what the labels did) puts its last words on the top
// line. The PNG goes into the test's temporary folder, or into
// $TARVELLO_SCREENSHOT_DIR to keep it for a person to look at.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/i18n/RtlText.h"
#include "engine/render/Image.h"
#include "engine/render/Screenshot.h"
#include "scenes/viewkit/ViewKit.h"
#include "support/TempFolder.h"
#include "support/ViewTestSupport.h"

namespace viewtest {
namespace {

class ArabicWrapShot : public ViewTest {
 protected:
  void SetUp() override { SetUpIn("Arabic"); }
};

// Columns of the image rows [top, bottom) that hold ink on `background`.
std::pair<int, int> InkColumns(const engine::Image& shot, int top, int bottom, engine::Color background) {
  int left = shot.width(), right = -1;
  for (int y = std::max(0, top); y < std::min(bottom, shot.height()); ++y)
    for (int x = 0; x < shot.width(); ++x)
      if (InkIn(shot, {static_cast<float>(x), static_cast<float>(y), 1, 1}, background) > 0) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  return {left, right};
}

TEST_F(ArabicWrapShot, AWrappedTipReadsFromTheTopLineDown) {
  if (!hasFont()) GTEST_SKIP() << "no font back end: nothing is painted";
  constexpr engine::Color kBack{0.13f, 0.16f, 0.24f, 1.0f};
  engine::ui::Canvas* canvas = viewkit::RootCanvas("Canvas", 0);
  engine::ui::Image* panel = viewkit::Panel("Panel", viewkit::T(canvas), {1280, 720}, {}, kBack);
  viewkit::LabelStyle style;
  style.fontSize = 30;
  engine::ui::Text* tip = viewkit::LocalisedLabel("Tip", viewkit::T(panel), "tip1", {330, 300}, {}, style);
  Step();

  // The tip's words in reading order, wrapped greedily by the painted width
  // of each line's shaped text: the lines the label must show, top first.
  const std::string logical = Localization::Get("tip1");
  ASSERT_TRUE(engine::RtlText::IsLogicalRtl(logical));
  const engine::ui::TextLayout layout = tip->ComputeLayout();
  const int size = static_cast<int>(static_cast<float>(layout.fontSize) * layout.pixelsPerUnit + 0.5f);
  const float width = 330 * layout.pixelsPerUnit;
  std::vector<std::string> expected;
  std::istringstream words(logical);
  std::string word, line;
  while (words >> word) {
    const std::string longer = line.empty() ? word : line + " " + word;
    if (!line.empty() && font_->MeasureLine(engine::RtlText::Fix(longer), size, false, false) > width) {
      expected.push_back(engine::RtlText::Fix(line));
      line = word;
    } else {
      line = longer;
    }
  }
  expected.push_back(engine::RtlText::Fix(line));
  ASSERT_GE(expected.size(), 3u) << "the tip must wrap onto several lines to show their order";

  std::vector<std::string> shown;
  for (const auto& l : layout.lines) {
    std::string s;
    for (const auto& seg : l.segments) s += seg.text;
    shown.push_back(s);
  }
  EXPECT_EQ(shown, expected);

  testing_support::TempFolder temp("arabic-wrap");
  std::string folder = temp.path();
  if (const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR"); keep && *keep) folder = keep;
  std::filesystem::create_directories(folder);
  const std::string path = folder + "/arabic_wrapped_tip.png";
  ASSERT_TRUE(engine::Screenshot::Capture(path)) << path;
  engine::Image shot;
  ASSERT_TRUE(engine::Image::LoadPng(path, shot)) << path;

  // The painted lines are as wide as the lines they should be, relative to
  // each other: with the lines in reverse order the short last line of the
  // sentence would be painted on top.
  const engine::Rect box = ImageRect(tip->rectTransform());
  const float rowsPerPx = 1.0f / layout.pixelsPerUnit;
  std::vector<int> painted;
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    const auto& l = layout.lines[i];
    // The middle of the line's box: Arabic letters reach above and below it into the next lines'.
    const int top = static_cast<int>(box.y + (l.top + l.height * 0.2f) * rowsPerPx);
    const int bottom = static_cast<int>(box.y + (l.top + l.height * 0.8f) * rowsPerPx);
    const auto [left, right] = InkColumns(shot, top, bottom, kBack);
    ASSERT_GE(right, left) << "line " << i << " painted nothing";
    painted.push_back(right - left + 1);
  }
  for (size_t i = 0; i + 1 < expected.size(); ++i) {
    const int wanted =
        font_->MeasureLine(expected[i], size, false, false) - font_->MeasureLine(expected[i + 1], size, false, false);
    if (std::abs(wanted) < 20) continue;  // too close to tell apart on the screen
    EXPECT_EQ(painted[i] > painted[i + 1], wanted > 0)
        << "lines " << i << " and " << i + 1 << " painted " << painted[i] << " and " << painted[i + 1] << " wide";
  }
}

}  // namespace
}  // namespace viewtest
