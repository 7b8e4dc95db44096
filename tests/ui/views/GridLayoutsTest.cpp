// The two grids: the cell size that fills the rectangle, and the placement
// that aligns a short last line on its own. Table-driven over the grid
// settings, with zero counts and zero-size cells.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Layout.h"
#include "ui/views/GridLayouts.h"
#include "ui/views/ViewsTest.h"

namespace views_test {
namespace {

using engine::Vector2;
using engine::ui::GridLayoutGroup;
using engine::ui::RectOffset;
using engine::ui::TextAnchor;
using Corner = GridLayoutGroup::Corner;
using Axis = GridLayoutGroup::Axis;
using Constraint = GridLayoutGroup::Constraint;

// A rectangle with its grid settings, the number of active children, and the cell size expected
// from them.
struct CellSizeCase {
  Vector2 size;
  RectOffset padding;
  Vector2 spacing;
  int n;
  Vector2 cell;
};

// The count divides both directions. For two children the width is (400 - 20 - 10) / 2 = 185 and
// the height (300 - 20 - 10) / 2 = 135: the padding goes off first, then one gap fewer than there
// are cells. Counts below 1 are taken as 1, which leaves the rectangle less its padding.
TEST(GridCellSize, TheColumnsInUseFillTheRectangle) {
  const CellSizeCase cases[] = {
      {{400, 300}, {10, 10, 10, 10}, {10, 10}, 2, {185, 135}},
      {{400, 300}, {}, {}, 4, {100, 75}},
      {{400, 300}, {10, 10, 10, 10}, {10, 10}, 1, {380, 280}},
      {{400, 300}, {10, 10, 10, 10}, {10, 10}, 0, {380, 280}},  // no active child: one column, no division by 0
      {{400, 300}, {10, 10, 10, 10}, {10, 10}, -3, {380, 280}},
  };
  for (const CellSizeCase& c : cases) {
    const Vector2 cell = AdjustGridLayoutCellSize::CellSizeFor(c.size, c.padding, c.spacing, c.n);
    EXPECT_FLOAT_EQ(cell.x, c.cell.x) << c.n;
    EXPECT_FLOAT_EQ(cell.y, c.cell.y) << c.n;
  }
}

// The positions are the cells' top-left corners in child order, x to the right and y downwards
// from the grid's top left. The name appears in the failure message.
struct PlacementCase {
  const char* name;
  GridCellSettings settings;
  int n;
  std::vector<Vector2> positions;
};

// The defaults give 100 x 100 cells with no gaps and no padding, so a case spells out just what it
// is about.
GridCellSettings Settings(Constraint constraint, int count, Axis axis, Corner corner, TextAnchor alignment,
                          Vector2 cell = {100, 100}, Vector2 spacing = {0, 0}, RectOffset padding = {}) {
  GridCellSettings s;
  s.constraint = constraint;
  s.constraintCount = count;
  s.startAxis = axis;
  s.startCorner = corner;
  s.childAlignment = alignment;
  s.cellSize = cell;
  s.spacing = spacing;
  s.padding = padding;
  return s;
}

// The first case by numbers: two rows are 200 high in 300, so y starts at 50; a full row is 300
// wide in 400 and starts at x = 50, while the short row of two is 200 wide and starts at 100. With
// a right start corner that short row keeps its span from 100 to 300 and fills it from the right,
// 200 before 100.
TEST(GridPlacement, AShortLastLineIsAlignedOnItsOwn) {
  // A 400 x 300 grid of 100 x 100 cells.
  const PlacementCase cases[] = {
      {"five in three centred columns: the second row is centred under the first",
       Settings(Constraint::FixedColumnCount, 3, Axis::Horizontal, Corner::UpperLeft, TextAnchor::MiddleCenter),
       5,
       {{50, 50}, {150, 50}, {250, 50}, {100, 150}, {200, 150}}},
      {"six in three columns: both rows alike",
       Settings(Constraint::FixedColumnCount, 3, Axis::Horizontal, Corner::UpperLeft, TextAnchor::MiddleCenter),
       6,
       {{50, 50}, {150, 50}, {250, 50}, {50, 150}, {150, 150}, {250, 150}}},
      {"upper-left alignment starts the short row at the first column",
       Settings(Constraint::FixedColumnCount, 3, Axis::Horizontal, Corner::UpperLeft, TextAnchor::UpperLeft),
       4,
       {{0, 0}, {100, 0}, {200, 0}, {0, 100}}},
      {"a right start corner mirrors the short row within its own cells",
       Settings(Constraint::FixedColumnCount, 3, Axis::Horizontal, Corner::UpperRight, TextAnchor::MiddleCenter),
       5,
       {{250, 50}, {150, 50}, {50, 50}, {200, 150}, {100, 150}}},
      {"a lower start corner fills from the bottom row",
       Settings(Constraint::FixedColumnCount, 2, Axis::Horizontal, Corner::LowerLeft, TextAnchor::UpperLeft),
       3,
       {{0, 100}, {100, 100}, {0, 0}}},
      {"vertical start axis: a short last column is centred by itself",
       Settings(Constraint::FixedRowCount, 3, Axis::Vertical, Corner::UpperLeft, TextAnchor::MiddleCenter),
       5,
       {{100, 0}, {100, 100}, {100, 200}, {200, 50}, {200, 150}}},
      {"flexible: as many columns as fit between the padding",
       Settings(Constraint::Flexible, 0, Axis::Horizontal, Corner::UpperLeft, TextAnchor::UpperLeft, {100, 100},
                {10, 10}, {5, 5, 0, 0}),
       4,
       {{5, 0}, {115, 0}, {225, 0}, {5, 110}}},
      {"flexible cells that take no room: one unbounded line, no division by 0",
       Settings(Constraint::Flexible, 0, Axis::Horizontal, Corner::UpperLeft, TextAnchor::UpperLeft, {50, 50},
                {-50, -50}),
       3,
       {{0, 0}, {0, 0}, {0, 0}}},
      {"a fixed count of 0 counts as 1",
       Settings(Constraint::FixedColumnCount, 0, Axis::Horizontal, Corner::UpperLeft, TextAnchor::UpperLeft),
       3,
       {{0, 0}, {0, 100}, {0, 200}}},
      {"fewer children than columns: one centred row",
       Settings(Constraint::FixedColumnCount, 3, Axis::Horizontal, Corner::UpperLeft, TextAnchor::UpperCenter),
       2,
       {{100, 0}, {200, 0}}},
  };
  for (const PlacementCase& c : cases) {
    // For the flexible case the padding leaves 390, and (390 + 10) / (100 + 10) is 3.6, so three
    // columns fit and the fourth child wraps. When cell and spacing add up to 0, that division has
    // no divisor, and all children stay on one line.
    const std::vector<Vector2> got = CustomGridLayoutGroup::CellPositions(c.settings, {400, 300}, c.n);
    // Must be an assertion that stops the test, because the loop below indexes the expected list
    // with the size of the result.
    ASSERT_EQ(got.size(), c.positions.size()) << c.name;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_FLOAT_EQ(got[i].x, c.positions[i].x) << c.name << ", cell " << i;
      EXPECT_FLOAT_EQ(got[i].y, c.positions[i].y) << c.name << ", cell " << i;
    }
  }
  // No children give an empty list, even with default settings.
  EXPECT_TRUE(CustomGridLayoutGroup::CellPositions({}, {400, 300}, 0).empty());
}

class GridComponentTest : public ViewsTest {
 protected:
  // The same 400 x 300 as in the placement table, so results there can be compared with those of
  // the live component.
  engine::ui::RectTransform* MakeGridRect() {
    engine::ui::Canvas* canvas = MakeCanvas();
    return MakeRect("Grid", canvas, {400, 300});
  }
  // The child's top-left corner, from the grid's top-left (x right, y down).
  static Vector2 TopLeft(engine::ui::RectTransform* child) {
    // The anchored position is that of the pivot, with y upwards, and is valid here because the
    // layout anchors the children at the grid's top left. A 100-unit cell with a centred pivot at
    // y = -200 has its top at 200 - 50 = 150.
    const Vector2 p = child->anchoredPosition(), size = child->sizeDelta(), pivot = child->pivot();
    return {p.x - size.x * pivot.x, -p.y - size.y * (1.0f - pivot.y)};
  }
};

TEST_F(GridComponentTest, TheGridLaysOutItsChildrenThroughBothPasses) {
  engine::ui::RectTransform* rect = MakeGridRect();
  auto* grid = rect->gameObject()->AddComponent<CustomGridLayoutGroup>();
  grid->set_constraint(Constraint::FixedColumnCount);
  grid->set_constraintCount(3);
  grid->set_childAlignment(TextAnchor::MiddleCenter);
  std::vector<engine::ui::RectTransform*> children;
  // Created at 10 x 10, so a size of 100 afterwards can come only from the grid.
  for (int i = 0; i < 5; ++i) children.push_back(MakeRect("Cell" + std::to_string(i), rect, {10, 10}));
  // Runs the layout on the spot, so the positions can be read without stepping a frame.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);

  EXPECT_FLOAT_EQ(children[0]->sizeDelta().x, 100) << "the horizontal pass sizes every cell";
  EXPECT_EQ(children[0]->anchorMin(), Vector2(0, 1));
  // From here on the numbers are those of the table's case of five in three centred columns.
  EXPECT_FLOAT_EQ(TopLeft(children[2]).x, 250);
  EXPECT_FLOAT_EQ(TopLeft(children[3]).x, 100);
  EXPECT_FLOAT_EQ(TopLeft(children[3]).y, 150);
  EXPECT_FLOAT_EQ(TopLeft(children[4]).x, 200);

  children[4]->gameObject()->SetActive(false);  // four now: the short row starts at the centre of two cells
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  // The inactive child takes no cell. One cell of 100 remains in the last row, and (400 - 100) / 2
  // = 150.
  EXPECT_FLOAT_EQ(TopLeft(children[3]).x, 150);
}

TEST_F(GridComponentTest, CellSizeFollowsTheActiveChildrenAndTheRectangle) {
  engine::ui::RectTransform* rect = MakeGridRect();
  auto* grid = rect->gameObject()->AddComponent<GridLayoutGroup>();
  grid->set_constraint(Constraint::FixedColumnCount);
  grid->set_constraintCount(4);
  // Same padding and spacing as in the cell size table, so the sizes below repeat its rows for one
  // and two children.
  grid->set_padding({10, 10, 10, 10});
  grid->set_spacing({10, 10});
  // Added after the grid; it works on the grid of its own object without the test assigning it.
  auto* fit = rect->gameObject()->AddComponent<AdjustGridLayoutCellSize>();
  Step();
  EXPECT_EQ(fit->GetActiveChildInGrid(), 0);
  EXPECT_EQ(grid->cellSize(), Vector2(380, 280)) << "no active child sizes for one column";

  MakeRect("A", rect, {1, 1});
  MakeRect("B", rect, {1, 1});
  // Present but inactive, so the count must come out as 2 and not 3.
  MakeRect("Hidden", rect, {1, 1})->gameObject()->SetActive(false);
  // Called directly, so the new size can be read without a frame in between.
  fit->UpdateCellSize();
  EXPECT_EQ(fit->GetActiveChildInGrid(), 2);
  EXPECT_EQ(grid->cellSize(), Vector2(185, 135)) << "four allowed, two in use";

  // The wider rectangle gives (600 - 20 - 10) / 2 = 285, while the height stays at 135. The change
  // is picked up in the step that follows, without a call to UpdateCellSize.
  rect->set_sizeDelta({600, 300});
  Step();
  EXPECT_EQ(grid->cellSize(), Vector2(285, 135)) << "a resized rectangle sizes its cells again";

  // Without a grid the count falls back to 0, although the two active children are still there.
  fit->grid = nullptr;
  EXPECT_EQ(fit->GetActiveChildInGrid(), 0);
  fit->UpdateCellSize();  // without a grid nothing happens
}

}  // namespace
}  // namespace views_test
