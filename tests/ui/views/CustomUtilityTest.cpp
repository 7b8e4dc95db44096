// The store's price text, the colour tag, the clipboard, and the scroll view
// centring of the leaderboard's own row.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/system/Application.h"
#include "engine/ui/ScrollRect.h"
#include "ui/views/CustomUtility.h"
#include "ui/views/ViewsTest.h"

namespace views_test {
namespace {

using engine::ui::RectTransform;
using engine::ui::ScrollRect;

// One price and its expected text; the test feeds the value in twice, as a double and as a float.
struct PriceCase {
  double value;
  const char* text;
};

// Whole results lose their decimals (4.999 gives 5), others keep two (4.5 gives 4.50), and a
// negative value that rounds to zero loses its sign. The double nearest to 1.005 lies slightly
// below it, so rounding the binary value would give 1.00; the expected 1.01 needs the decimals as
// written.
TEST(CustomUtilityPrice, RoundsHalvesAwayFromZeroOnTheWrittenDecimals) {
  const PriceCase cases[] = {
      {4.999, "5"},        {4.5, "4.50"},     {4, "4"},      {0.994, "0.99"},  {0.995, "1"},
      {2.675, "2.68"},     {1.005, "1.01"},   {9.995, "10"}, {99.99, "99.99"}, {0.001, "0"},
      {1234.5, "1234.50"}, {-1.005, "-1.01"}, {-0.004, "0"}, {19.9, "19.90"},
  };
  for (const PriceCase& c : cases) {
    EXPECT_EQ(CustomUtility::ConvertToTwoDecimalPlaces(c.value), c.text) << c.value;
    // The cast makes it harder: 1.005f is about 1.004999995, and the text must still be 1.01.
    EXPECT_EQ(CustomUtility::ConvertToTwoDecimalPlaces(static_cast<float>(c.value)), c.text) << c.value << "f";
  }
}

TEST(CustomUtilityText, ColourTagAndClipboard) {
  EXPECT_EQ(CustomUtility::ToColor("x2", "#FFD700"), "<color=#FFD700>x2</color>");
  // Empty text still gets its pair of tags.
  EXPECT_EQ(CustomUtility::ToColor("", "red"), "<color=red></color>");

  auto clipboard = std::make_shared<engine::MemoryClipboard>();
  engine::GUIUtility::SetClipboardProvider(clipboard);
  CustomUtility::CopyToAndroidClipboard("TRV-1234");
  EXPECT_EQ(clipboard->text, "TRV-1234");
  // The provider is set for the whole process, so it is put back for the tests that follow.
  engine::GUIUtility::ResetForTests();
}

// A 400 x 400 view over a list of ten 100-unit rows (1000 units).
class ScrollToCentreTest : public ViewsTest {
 protected:
  void SetUp() override {
    ViewsTest::SetUp();
    engine::ui::Canvas* canvas = MakeCanvas();
    view = MakeRect("View", canvas, {400, 400});
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    content = MakeRect("Content", view, {0, 1000});
    // Anchored across the top edge, a width of 0 means the view's full 400. With the pivot at the
    // top as well, y = 0 shows the start of the list, and y grows to 600 at its end.
    content->set_anchorMin({0, 1});
    content->set_anchorMax({1, 1});
    content->set_pivot({0.5f, 1});
    content->set_anchoredPosition({0, 0});
    scroll->content = content;
    for (int i = 0; i < 10; ++i) {
      RectTransform* row = MakeRect("Row_" + std::to_string(i), content, {400, 100});
      row->set_anchorMin({0.5f, 1});
      row->set_anchorMax({0.5f, 1});
      // The centre of row i lies 50 + 100 * i below the top of the list, so row 5 sits at 550.
      row->set_anchoredPosition({0, -50.0f - 100.0f * static_cast<float>(i)});
      rows[i] = row;
    }
  }
  // Corners 0 and 1 are the bottom left and the top left, so their mean is the centre height
  // whatever the pivot.
  float WorldCentreY(RectTransform* rect) {
    auto corners = rect->GetWorldCorners();
    return (corners[0].y + corners[1].y) * 0.5f;
  }

  RectTransform* view = nullptr;
  RectTransform* content = nullptr;
  RectTransform* rows[10] = {};
  ScrollRect* scroll = nullptr;
};

TEST_F(ScrollToCentreTest, PutsTheTargetRowInTheMiddleOfTheView) {
  ASSERT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  UIExtensions::ScrollToCeneter(scroll, rows[5]);
  EXPECT_NEAR(WorldCentreY(rows[5]), WorldCentreY(view), 0.5f);
  // Row 5 is 550 down and the middle of the view 200 down, so the list moves 350 of its 600 hidden
  // units. Position 1 is the top, hence the subtraction.
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 350.0f / 600.0f, 1e-4f);
}

TEST_F(ScrollToCentreTest, RowsNearTheEndsStopAtTheEnds) {
  // Centring row 9 would take 950 - 200 = 750 units, more than the 600 there are; row 0 would take
  // -150. Both are clamped.
  UIExtensions::ScrollToCeneter(scroll, rows[9]);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0) << "the last row cannot be centred; the list ends";
  UIExtensions::ScrollToCeneter(scroll, rows[0]);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
}

TEST_F(ScrollToCentreTest, AListNoTallerThanItsViewIsLeftAlone) {
  for (float height : {400.0f, 300.0f}) {
    content->set_sizeDelta({0, height});
    content->set_anchoredPosition({0, 0});
    // At height 400 nothing is hidden and the result is 0. At 300 the hidden part is 300 - 400 =
    // -100, so 120 gives -1.2.
    EXPECT_FLOAT_EQ(UIExtensions::NormalizeScrollDistance(scroll, 1, 120.0f), height == 400.0f ? 0.0f : -1.2f)
        << "nothing hidden divides by nothing";
    UIExtensions::ScrollToCeneter(scroll, rows[3]);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0) << height;
  }
}

TEST_F(ScrollToCentreTest, BoundsAndDistancesWithoutTheirParts) {
  const UIBounds box = UIExtensions::TransformBoundsTo(rows[0], view->transform());
  EXPECT_FLOAT_EQ(box.size().x, 400);
  EXPECT_FLOAT_EQ(box.size().y, 100);
  // Measured from the view's centre: its top is at 200 and the row's centre 50 below that.
  EXPECT_FLOAT_EQ(box.center().y, 150);

  const UIBounds none = UIExtensions::TransformBoundsTo(nullptr, view->transform());
  EXPECT_FLOAT_EQ(none.size().magnitude(), 0);
  EXPECT_FLOAT_EQ(none.center().magnitude(), 0);
  EXPECT_FLOAT_EQ(UIExtensions::NormalizeScrollDistance(nullptr, 1, 50.0f), 0);
  scroll->content = nullptr;
  EXPECT_FLOAT_EQ(UIExtensions::NormalizeScrollDistance(scroll, 1, 50.0f), 0);
  UIExtensions::ScrollToCeneter(scroll, rows[5]);  // nothing to move, nothing breaks
  UIExtensions::ScrollToCeneter(nullptr, rows[5]);
}

}  // namespace
}  // namespace views_test
