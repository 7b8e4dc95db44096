#include "ui/views/GridLayouts.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

using engine::Vector2;
using engine::ui::GridLayoutGroup;

// --- AdjustGridLayoutCellSize ---------------------------------------------------------------------

Vector2 AdjustGridLayoutCellSize::CellSizeFor(Vector2 size, const engine::ui::RectOffset& padding, Vector2 spacing,
                                              int n) {
  if (n < 2) n = 1;
  const float count = static_cast<float>(n);
  return {(size.x - static_cast<float>(padding.left + padding.right) - spacing.x * (count - 1.0f)) / count,
          (size.y - static_cast<float>(padding.top + padding.bottom) - spacing.y * (count - 1.0f)) / count};
}

void AdjustGridLayoutCellSize::Awake() {
  rectTansform = engine::ui::RectTransform::Of(gameObject());
  grid = GetComponent<GridLayoutGroup>();
}

int AdjustGridLayoutCellSize::GetActiveChildInGrid() const {
  GridLayoutGroup* g = grid.get();
  if (!g) return 0;
  int active = 0;
  for (const auto& child : g->transform()->childObjects())
    if (child->alive() && child->activeSelf()) ++active;
  return active;
}

void AdjustGridLayoutCellSize::UpdateCellSize() {
  GridLayoutGroup* g = grid.get();
  engine::ui::RectTransform* rect = rectTansform.get();
  if (!g || !rect) return;
  const int n = std::min(g->constraintCount(), GetActiveChildInGrid());
  g->set_cellSize(CellSizeFor(rect->rect().size(), g->padding(), g->spacing(), n));
}

// --- CustomGridLayoutGroup ------------------------------------------------------------------------

namespace {

float AlignmentOnAxis(engine::ui::TextAnchor alignment, int axis) {
  const int a = static_cast<int>(alignment);
  return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// The padding before the content plus the share of the free room the
// alignment puts before it, for content of `extent` along axis.
float StartOffset(const GridCellSettings& settings, Vector2 size, int axis, float extent) {
  const float padding = static_cast<float>(axis == 0 ? settings.padding.horizontal() : settings.padding.vertical());
  const float available = axis == 0 ? size.x : size.y;
  const float surplus = available - (extent + padding);
  return static_cast<float>(axis == 0 ? settings.padding.left : settings.padding.top) +
         surplus * AlignmentOnAxis(settings.childAlignment, axis);
}

// How many cells fit along an axis of a flexible grid; unbounded when a cell
// and its spacing take no room.
int FlexibleCount(float length, float padding, float cell, float spacing) {
  if (cell + spacing <= 0.0f) return INT_MAX;
  return std::max(1, static_cast<int>(std::floor((length - padding + spacing + 0.001f) / (cell + spacing))));
}

int CeilDiv(int a, int b) { return a / b + (a % b > 0 ? 1 : 0); }

}  // namespace

std::vector<Vector2> CustomGridLayoutGroup::CellPositions(const GridCellSettings& settings, Vector2 size, int n) {
  std::vector<Vector2> positions;
  if (n <= 0) return positions;
  const Vector2 cell = settings.cellSize;
  const Vector2 gap = settings.spacing;
  // The toolkit never lets a fixed count fall below 1; settings made by hand may.
  const int count = std::max(1, settings.constraintCount);

  int columns = 1, rows = 1;
  switch (settings.constraint) {
    case GridLayoutGroup::Constraint::FixedColumnCount:
      columns = count;
      if (n > columns) rows = CeilDiv(n, columns);
      break;
    case GridLayoutGroup::Constraint::FixedRowCount:
      rows = count;
      if (n > rows) columns = CeilDiv(n, rows);
      break;
    case GridLayoutGroup::Constraint::Flexible:
      columns = FlexibleCount(size.x, static_cast<float>(settings.padding.horizontal()), cell.x, gap.x);
      rows = FlexibleCount(size.y, static_cast<float>(settings.padding.vertical()), cell.y, gap.y);
      break;
  }

  const bool horizontal = settings.startAxis == GridLayoutGroup::Axis::Horizontal;
  const int perLine = horizontal ? columns : rows;
  int usedX, usedY;
  if (horizontal) {
    usedX = std::clamp(columns, 1, n);
    usedY = std::clamp(rows, 1, CeilDiv(n, columns));
  } else {
    usedY = std::clamp(rows, 1, n);
    usedX = std::clamp(columns, 1, CeilDiv(n, rows));
  }

  auto extent = [](int cells, float cellLength, float spacing) {
    return static_cast<float>(cells) * cellLength + static_cast<float>(cells - 1) * spacing;
  };
  const Vector2 offset{StartOffset(settings, size, 0, extent(usedX, cell.x, gap.x)),
                       StartOffset(settings, size, 1, extent(usedY, cell.y, gap.y))};

  // The last line, and where it starts when it is aligned on its own.
  const int lastCount = n % perLine == 0 ? std::min(perLine, n) : n % perLine;
  Vector2 lastOffset = offset;
  if (horizontal)
    lastOffset.x = StartOffset(settings, size, 0, extent(lastCount, cell.x, gap.x));
  else
    lastOffset.y = StartOffset(settings, size, 1, extent(lastCount, cell.y, gap.y));

  const int cornerX = static_cast<int>(settings.startCorner) % 2;
  const int cornerY = static_cast<int>(settings.startCorner) / 2;
  positions.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    int column = horizontal ? i % perLine : i / perLine;
    int row = horizontal ? i / perLine : i % perLine;
    // A short last line is mirrored within its own cells: mirrored across the
    // full width it would start past the last column it occupies.
    const bool inLastLine = i >= n - lastCount;
    if (cornerX == 1) column = (inLastLine && horizontal ? lastCount : usedX) - 1 - column;
    if (cornerY == 1) row = (inLastLine && !horizontal ? lastCount : usedY) - 1 - row;
    const Vector2 start = inLastLine ? lastOffset : offset;
    positions.push_back({start.x + (cell.x + gap.x) * static_cast<float>(column),
                         start.y + (cell.y + gap.y) * static_cast<float>(row)});
  }
  return positions;
}

GridCellSettings CustomGridLayoutGroup::settings() const {
  GridCellSettings s;
  s.padding = padding_;
  s.childAlignment = childAlignment_;
  s.startCorner = startCorner_;
  s.startAxis = startAxis_;
  s.cellSize = cellSize_;
  s.spacing = spacing_;
  s.constraint = constraint_;
  s.constraintCount = constraintCount_;
  return s;
}

void CustomGridLayoutGroup::SetCellsAlongAxis(int axis) {
  if (axis == 0) {
    // Sizes and anchors only; the places come with the vertical pass.
    for (engine::ui::RectTransform* child : rectChildren_) {
      child->set_anchorMin({0, 1});
      child->set_anchorMax({0, 1});
      child->set_sizeDelta(cellSize_);
    }
    return;
  }
  const std::vector<Vector2> positions =
      CellPositions(settings(), rectTransform()->rect().size(), static_cast<int>(rectChildren_.size()));
  for (size_t i = 0; i < positions.size(); ++i) {
    SetChildAlongAxis(rectChildren_[i], 0, positions[i].x, cellSize_.x);
    SetChildAlongAxis(rectChildren_[i], 1, positions[i].y, cellSize_.y);
  }
}
