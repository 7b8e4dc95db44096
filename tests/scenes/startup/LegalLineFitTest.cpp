// The login choice's legal line as a player reaches it through the start-up
// scenes, in the languages with the longest words: once the loading scene has
// laid the line out, each piece's words fit their own box, the pieces sit
// side by side without overlapping, and all stay inside the line's strip.
// Each frame is written as a PNG into the test's temporary folder (or
// $TARVELLO_SCREENSHOT_DIR, kept for a person to look at).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "StartupFlowSupport.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace startup_flow {
namespace {

using engine::Rect;
using engine::ui::RectTransform;
using engine::ui::RectTransformUtility;

class LegalLineFitTest : public StartupFlowTest, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    StartupFlowTest::SetUp();
    UseFonts();
    ChooseLanguage(GetParam());
  }
};

TEST_P(LegalLineFitTest, PiecesFitTheirBoxesAndTheStripWithoutOverlapping) {
  if (!engine::Painter::fontRasterizer()) GTEST_SKIP() << "no font back end: texts measure as empty";
  ASSERT_TRUE(LaunchToLoginChoice());
  Step(10, kFrame);  // the line's layout routine
  ServerDataHandler* splash = ServerDataHandler::instance();
  ASSERT_NE(splash, nullptr);
  ASSERT_TRUE(Shown(splash->_TermsOfuse.get()));

  const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
  const std::string folder = keep && *keep ? std::string(keep) : (root_ / "shots").string();
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(engine::Screenshot::Capture(folder + "/splash_legal_line_" + GetParam() + ".png"));

  const Rect strip = RectTransformUtility::ScreenBounds(RectTransform::Of(splash->_TermsOfuse.get()), nullptr);
  const std::vector<std::pair<const char*, RectTransform*>> row = {{"terms", splash->termsOfUseRect.get()},
                                                                   {"and", splash->andTextRect.get()},
                                                                   {"privacy", splash->privacyPolicyRect.get()}};
  std::vector<Rect> boxes;
  for (const auto& [name, rect] : row) {
    SCOPED_TRACE(name);
    ASSERT_NE(rect, nullptr);
    auto* label = rect->gameObject()->GetComponent<engine::ui::Text>();
    ASSERT_NE(label, nullptr);
    ASSERT_FALSE(label->text().empty());
    EXPECT_FALSE(label->ComputeLayout().overflowed) << "'" << label->text() << "' runs out of its box";
    const Rect box = RectTransformUtility::ScreenBounds(rect, nullptr);
    EXPECT_GT(box.width, 0.0f);
    EXPECT_GE(box.xMin(), strip.xMin() - 0.5f) << "'" << label->text() << "' leaves the strip on the left";
    EXPECT_LE(box.xMax(), strip.xMax() + 0.5f) << "'" << label->text() << "' leaves the strip on the right";
    EXPECT_GE(box.yMin(), strip.yMin() - 0.5f);
    EXPECT_LE(box.yMax(), strip.yMax() + 0.5f);
    boxes.push_back(box);
  }
  for (size_t i = 1; i < boxes.size(); ++i)
    EXPECT_LE(boxes[i - 1].xMax(), boxes[i].xMin() + 0.5f) << row[i - 1].first << " overlaps " << row[i].first;

  // The line above the links fits its own box too.
  auto* english = splash->_TermsOfuse_English.get();
  ASSERT_NE(english, nullptr);
  for (auto* label : english->GetComponentsInChildren<engine::ui::Text>(false))
    EXPECT_FALSE(label->ComputeLayout().overflowed) << "'" << label->text() << "'";
  EXPECT_EQ(Escaped(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Languages, LegalLineFitTest,
                         ::testing::Values("English", "German", "French", "Russian", "Italian", "Spanish"),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
}  // namespace startup_flow
