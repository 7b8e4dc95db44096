/*
 * Checks where the horizontal, vertical and grid layout groups place their children, and how a
 * fitter sizes a list to its content. Each test builds rects under a fresh canvas, steps a frame
 * so that the layout pass runs, and compares the results as distances from the parent's top-left
 * corner, which keeps the expected numbers independent of pivots. The table tests build and
 * destroy one group per row of the table. Later tests cover a subclass that replaces the layout
 * passes, and groups with no children or no room.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A child's rect measured from its parent's top-left corner: x right, y down.
struct Placed {
  float left, top, width, height;
};

// A child's local position is that of its pivot, and each rect is measured from its own pivot, so
// the parent's edge must be taken off again. With centred pivots, a 50 x 20 child at (-115, 35) in
// a 300 x 100 parent gives left -115 - 25 + 150 = 10 and top 50 - (35 + 10) = 5. The child must
// have a parent rect.
Placed PlacedIn(const RectTransform* child) {
  Rect pr = child->parentRect()->rect();
  Rect r = child->rect();
  Vector3 lp = child->transform()->localPosition();
  return {lp.x + r.xMin() - pr.xMin(), pr.yMax() - (lp.y + r.yMax()), r.width, r.height};
}

// The tolerance is there for sizes such as 110 / 3, which floats can't hold exactly.
void ExpectPlaced(const RectTransform* child, Placed e) {
  Placed p = PlacedIn(child);
  EXPECT_NEAR(p.left, e.left, 1e-3) << child->name();
  EXPECT_NEAR(p.top, e.top, 1e-3) << child->name();
  EXPECT_NEAR(p.width, e.width, 1e-3) << child->name();
  EXPECT_NEAR(p.height, e.height, 1e-3) << child->name();
}

class LayoutTest : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas();
  }
  // The rect's own 40 x 40 differs from the preferred sizes the tests pass in, so the result shows
  // which of the two the group used.
  RectTransform* Child(RectTransform* parent, const std::string& name, Vector2 preferred) {
    RectTransform* rt = MakeRect(name, parent, {40, 40});
    auto* e = rt->gameObject()->AddComponent<LayoutElement>();
    e->set_preferredWidth(preferred.x);
    e->set_preferredHeight(preferred.y);
    return rt;
  }
  Canvas* canvas = nullptr;
};

struct RowCase {
  const char* name;
  bool controlWidth, controlHeight, expandWidth, expandHeight;
  TextAnchor alignment;
  Placed a, b, c;
};

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenByItsSettings) {
  // 300 x 100 group, padding 10/20 (left/right) and 5/15 (top/bottom),
  // spacing 5; children prefer 50x20, 70x30 and 30x10, or are 40x40 when the
  // group does not control their size.
  const float third = 110.0f / 3.0f;
  // Inside the padding 270 x 80 is left. The children prefer 50 + 70 + 30 and two gaps take 10, so
  // 110 is spare: force expand gives each child a third of it, centring starts the row at 10 + 55
  // = 65, and right alignment starts it at 10 + 110 = 120.
  const RowCase cases[] = {
      {"preferred sizes from the upper left",
       true,
       true,
       false,
       false,
       TextAnchor::UpperLeft,
       {10, 5, 50, 20},
       {65, 5, 70, 30},
       {140, 5, 30, 10}},
      {"centred both ways",
       true,
       true,
       false,
       false,
       TextAnchor::MiddleCenter,
       {65, 35, 50, 20},
       {120, 30, 70, 30},
       {195, 40, 30, 10}},
      {"width shared out by force expand",
       true,
       true,
       true,
       false,
       TextAnchor::UpperLeft,
       {10, 5, 50 + third, 20},
       {65 + third, 5, 70 + third, 30},
       {140 + 2 * third, 5, 30 + third, 10}},
      {"height filled by force expand",
       true,
       true,
       false,
       true,
       TextAnchor::LowerRight,
       {120, 5, 50, 80},
       {175, 5, 70, 80},
       {250, 5, 30, 80}},
      {"sizes left to the children",
       false,
       false,
       false,
       false,
       TextAnchor::UpperLeft,
       {10, 5, 40, 40},
       {55, 5, 40, 40},
       {100, 5, 40, 40}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* row = MakeRect("Row", canvas, {300, 100});
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->set_padding({10, 20, 5, 15});
    group->set_spacing(5);
    group->set_childControlWidth(c.controlWidth);
    group->set_childControlHeight(c.controlHeight);
    group->set_childForceExpandWidth(c.expandWidth);
    group->set_childForceExpandHeight(c.expandHeight);
    group->set_childAlignment(c.alignment);
    RectTransform* a = Child(row, "A", {50, 20});
    RectTransform* b = Child(row, "B", {70, 30});
    RectTransform* cc = Child(row, "C", {30, 10});
    Step();
    ExpectPlaced(a, c.a);
    ExpectPlaced(b, c.b);
    ExpectPlaced(cc, c.c);
    // Removed at once, so that the next case finds the canvas without this row.
    DestroyImmediate(row->gameObject());
  }
}

TEST_F(LayoutTest, VerticalListOfTextsFitsItsContentAndFollowsChanges) {
  RectTransform* list = MakeRect("List", canvas, {100, 10});
  // With the pivot on the top edge the list grows downwards, and its top stays in place as the
  // fitter changes the height.
  list->set_pivot({0.5f, 1});
  auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
  group->set_spacing(4);
  group->set_childForceExpandHeight(false);
  list->gameObject()->AddComponent<ContentSizeFitter>()->set_verticalFit(ContentSizeFitter::FitMode::PreferredSize);
  auto addText = [&](const std::string& name, const std::string& s) {
    // The texts start with no size. The group gives them the list's width of 100, and their height
    // follows from how the text wraps in that width.
    RectTransform* rt = MakeRect(name, list, {0, 0});
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->set_fontSize(20);  // box glyphs 10 wide, lines 20 tall
    t->set_text(s);
    return t;
  };
  addText("Title", "Hello");
  Text* body = addText("Body", "aaaa bbbb cccc");  // 140 wide: wraps to two lines in 100
  Step();
  EXPECT_FLOAT_EQ(list->rect().height, 20 + 4 + 40);
  ExpectPlaced(RectTransform::Of(body), {0, 24, 100, 40});

  // Two words with their space take 90 of the 100 units and a third would need 140, so five words
  // make lines of two, two and one.
  body->set_text("aaaa bbbb cccc dddd eeee");  // three lines
  Step();
  EXPECT_FLOAT_EQ(list->rect().height, 20 + 4 + 60);

  // A row shown later joins the list on the next frame.
  Text* footer = addText("Footer", "End");
  // Hidden before its first frame, the footer adds neither its 20 nor a gap of 4, so the height
  // stays 84 until it is shown.
  footer->gameObject()->SetActive(false);
  Step();
  EXPECT_FLOAT_EQ(list->rect().height, 84);
  footer->gameObject()->SetActive(true);
  Step();
  EXPECT_FLOAT_EQ(list->rect().height, 84 + 4 + 20);
}

struct GridCase {
  const char* name;
  GridLayoutGroup::Constraint constraint;
  int count;
  GridLayoutGroup::Corner corner;
  GridLayoutGroup::Axis axis;
  TextAnchor alignment;
  Vector2 first, fourth, fifth;  // top-left corners of children 0, 3 and 4
};

// The corner decides where counting starts inside the block of cells, while the alignment places
// the block in the grid. Three columns make a block of 100 x 45 at the upper left, so from the
// lower right the first cell is at (70, 25) and the fourth at (70, 0), a row up. In the flexible
// case all five fit in one row of 170, centred at (200 - 170) / 2 = 15; its count of 2 does not
// limit the row.
TEST_F(LayoutTest, GridPlacesCellsByConstraintCornerAndAxis) {
  using G = GridLayoutGroup;
  // Five 30 x 20 cells, spacing 5, in a 200 x 100 grid.
  const GridCase cases[] = {
      {"three columns from the upper left",
       G::Constraint::FixedColumnCount,
       3,
       G::Corner::UpperLeft,
       G::Axis::Horizontal,
       TextAnchor::UpperLeft,
       {0, 0},
       {0, 25},
       {35, 25}},
      {"three columns from the lower right",
       G::Constraint::FixedColumnCount,
       3,
       G::Corner::LowerRight,
       G::Axis::Horizontal,
       TextAnchor::UpperLeft,
       {70, 25},
       {70, 0},
       {35, 0}},
      {"two rows filled down first",
       G::Constraint::FixedRowCount,
       2,
       G::Corner::UpperLeft,
       G::Axis::Vertical,
       TextAnchor::UpperLeft,
       {0, 0},
       {35, 25},
       {70, 0}},
      {"as many as fit, centred",
       G::Constraint::Flexible,
       2,
       G::Corner::UpperLeft,
       G::Axis::Horizontal,
       TextAnchor::MiddleCenter,
       {15, 40},
       {120, 40},
       {155, 40}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* gridRect = MakeRect("Grid", canvas, {200, 100});
    auto* grid = gridRect->gameObject()->AddComponent<GridLayoutGroup>();
    grid->set_cellSize({30, 20});
    grid->set_spacing({5, 5});
    grid->set_constraint(c.constraint);
    grid->set_constraintCount(c.count);
    grid->set_startCorner(c.corner);
    grid->set_startAxis(c.axis);
    grid->set_childAlignment(c.alignment);
    std::vector<RectTransform*> cells;
    // The 1 x 1 size is a throwaway: the check for 30 x 20 passes only if the grid sets the size
    // as well as the place.
    for (int i = 0; i < 5; ++i) cells.push_back(MakeRect("Cell" + std::to_string(i), gridRect, {1, 1}));
    Step();
    ExpectPlaced(cells[0], {c.first.x, c.first.y, 30, 20});
    ExpectPlaced(cells[3], {c.fourth.x, c.fourth.y, 30, 20});
    ExpectPlaced(cells[4], {c.fifth.x, c.fifth.y, 30, 20});
    DestroyImmediate(gridRect->gameObject());
  }
}

// A grid that replaces both passes: its own sizes, then the base placement
// moved down a row's height.
class ShiftedGrid : public GridLayoutGroup {
  TRV_COMPONENT(ShiftedGrid, "ShiftedGrid")
 public:
  int horizontalPasses = 0, verticalPasses = 0;
  void SetLayoutHorizontal() override {
    ++horizontalPasses;
    SetCellsAlongAxis(0);
  }
  void SetLayoutVertical() override {
    ++verticalPasses;
    // The base placement must come first, because the loop reads each child's top and adds a row
    // to it. Starting from 0 each time, a rebuild ends at 20 again; without this line the shift
    // would pile up to 40, 60 and so on.
    SetCellsAlongAxis(1);
    for (RectTransform* child : rectChildren()) {
      Placed p = PlacedIn(child);
      SetChildAlongAxis(child, 1, p.top + cellSize().y, cellSize().y);
    }
  }
};

TEST_F(LayoutTest, SubclassReplacesBothPasses) {
  RectTransform* gridRect = MakeRect("Grid", canvas, {200, 100});
  auto* grid = gridRect->gameObject()->AddComponent<ShiftedGrid>();
  grid->set_cellSize({30, 20});
  RectTransform* cell = MakeRect("Cell", gridRect, {1, 1});
  Step();
  EXPECT_EQ(grid->horizontalPasses, 1);
  EXPECT_EQ(grid->verticalPasses, 1);
  ExpectPlaced(cell, {0, 20, 30, 20});
  Step();  // nothing changed: no rebuild
  EXPECT_EQ(grid->verticalPasses, 1);
  // Forces both passes at once, with no frame stepped and nothing changed, which the second count
  // proves.
  LayoutRebuilder::ForceRebuildLayoutImmediate(gridRect);
  EXPECT_EQ(grid->verticalPasses, 2);
}

// Each of the three groups has a zero that could end up as a divisor: no children, no height to
// share out, or cells of no size.
TEST_F(LayoutTest, EmptyAndZeroSizedLayoutsStayFinite) {
  RectTransform* empty = MakeRect("Empty", canvas, {0, 0});
  empty->gameObject()->AddComponent<HorizontalLayoutGroup>();
  empty->gameObject()->AddComponent<ContentSizeFitter>()->set_horizontalFit(ContentSizeFitter::FitMode::PreferredSize);

  RectTransform* squeezed = MakeRect("Squeezed", canvas, {0, 0});
  squeezed->gameObject()->AddComponent<VerticalLayoutGroup>()->set_childForceExpandHeight(true);
  RectTransform* row = Child(squeezed, "Row", {50, 20});

  RectTransform* flat = MakeRect("Flat", canvas, {0, 0});
  auto* grid = flat->gameObject()->AddComponent<GridLayoutGroup>();
  grid->set_cellSize({0, 0});
  RectTransform* cell = MakeRect("Cell", flat, {1, 1});
  Step();

  EXPECT_FLOAT_EQ(empty->rect().width, 0);
  // isfinite is false for infinity and for NaN, so either one left by a division by zero fails
  // here. The values themselves are left open.
  for (RectTransform* r : {row, cell}) {
    Placed p = PlacedIn(r);
    EXPECT_TRUE(std::isfinite(p.left) && std::isfinite(p.top) && std::isfinite(p.width) && std::isfinite(p.height))
        << r->name();
  }
}

}  // namespace
