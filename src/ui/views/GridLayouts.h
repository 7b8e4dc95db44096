#pragma once
// The two grid components: one sizes its grid's cells so that the columns in
// use fill the rectangle, one places an incomplete last row (or column) by
// the grid's own alignment instead of starting it at the first cell.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiTypes.h"

namespace engine::ui {
class RectTransform;
}

// Sizes the cells of the grid on its object so that as many columns as are in
// use (the constraint count, or fewer active children) fill the rectangle.
class AdjustGridLayoutCellSize : public engine::Behaviour {
  TRV_COMPONENT(AdjustGridLayoutCellSize, "AdjustGridLayoutCellSize")
 public:
  engine::Ref<engine::ui::RectTransform> rectTansform;
  engine::Ref<engine::ui::GridLayoutGroup> grid;

  // The cell size for n cells across (fewer than 2 count as 1, so there is
  // always a divisor), on a rectangle of size, with the grid's padding and spacing.
  static engine::Vector2 CellSizeFor(engine::Vector2 size, const engine::ui::RectOffset& padding,
                                     engine::Vector2 spacing, int n);

  void Awake() override;
  void Start() override { UpdateCellSize(); }
  void OnRectTransformDimensionsChange() override { UpdateCellSize(); }
  void UpdateCellSize();
  // Direct children of the grid whose own active flag is set; 0 without a grid.
  int GetActiveChildInGrid() const;
};

// The settings CustomGridLayoutGroup places its cells by (those of the
// toolkit's grid).
struct GridCellSettings {
  engine::ui::RectOffset padding;
  engine::ui::TextAnchor childAlignment = engine::ui::TextAnchor::UpperLeft;
  engine::ui::GridLayoutGroup::Corner startCorner = engine::ui::GridLayoutGroup::Corner::UpperLeft;
  engine::ui::GridLayoutGroup::Axis startAxis = engine::ui::GridLayoutGroup::Axis::Horizontal;
  engine::Vector2 cellSize{100, 100};
  engine::Vector2 spacing{0, 0};
  engine::ui::GridLayoutGroup::Constraint constraint = engine::ui::GridLayoutGroup::Constraint::Flexible;
  int constraintCount = 2;
};

// A grid whose last line, when it is not full, is aligned on its own: with a
// centred alignment an incomplete last row is centred under the full rows.
class CustomGridLayoutGroup : public engine::ui::GridLayoutGroup {
  TRV_COMPONENT(CustomGridLayoutGroup, "CustomGridLayoutGroup")
 public:
  // The top-left corner of each of n cells, measured from the grid's
  // top-left inner edge (x right, y down), on a rectangle of size.
  static std::vector<engine::Vector2> CellPositions(const GridCellSettings& settings, engine::Vector2 size, int n);

  GridCellSettings settings() const;

 protected:
  void SetCellsAlongAxis(int axis) override;
};
