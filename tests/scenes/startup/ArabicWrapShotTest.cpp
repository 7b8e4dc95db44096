// A headless screenshot of an Arabic loading tip that wraps onto several
// lines: the sentence must read from the top line down, each line shaped and
// set right to left on its own. Shaping and reordering the whole sentence
// before wrapping it (what the labels did) puts its last words on the top
// line. The PNG goes into the test's temporary folder, or into
// $TARVELLO_SCREENSHOT_DIR to keep it for a person to look at.

#include <gtest/gtest.h>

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

  // Each painted line is as wide as the line it should be: the top one as
  // the tip's first words, the bottom one as its last.
  const engine::Rect box = ImageRect(tip->rectTransform());
  const float rowsPerPx = 1.0f / layout.pixelsPerUnit;
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    const auto& l = layout.lines[i];
    const int top = static_cast<int>(box.y + l.top * rowsPerPx),
              bottom = static_cast<int>(box.y + (l.top + l.height) * rowsPerPx);
    const auto [left, right] = InkColumns(shot, top, bottom, kBack);
    ASSERT_GE(right, left) << "line " << i << " painted nothing";
    const float painted = static_cast<float>(right - left + 1) * layout.pixelsPerUnit;
    EXPECT_NEAR(painted, static_cast<float>(font_->MeasureLine(expected[i], size, false, false)), 0.1f * width)
        << "line " << i;
  }
}

}  // namespace
}  // namespace viewtest
