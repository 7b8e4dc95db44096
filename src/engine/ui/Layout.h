#pragma once
// Automatic layout, in two passes. A rebuild of
// a layout root runs, in order:
//   1. CalculateLayoutInputHorizontal, children before parents (sizes wanted);
//   2. SetLayoutHorizontal, parents before children (sizes and x given);
//   3. CalculateLayoutInputVertical, children first (heights can depend on
//      the widths just given, as wrapped text does);
//   4. SetLayoutVertical, parents first.
// Self controllers (ContentSizeFitter) run before the groups on the same
// object. Every pass is virtual, so a subclass of a group can replace both
// of its passes (the game's grid that centres its last row does).
//
// When a rebuild happens: the UI system rebuilds, once a frame before
// drawing, every root marked since (a setter here, a text or sprite change, a
// group enabled or disabled) and every group whose children changed (added,
// removed, shown, hidden, reordered, resized by hand) or whose own rect
// changed size. LayoutRebuilder::ForceRebuildLayoutImmediate does it at once.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiTypes.h"

namespace engine::ui {

class RectTransform;

// Sizes an object asks for. Negative values mean "no opinion".
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() = 0;
  virtual void CalculateLayoutInputVertical() = 0;
  virtual float minWidth() const = 0;
  virtual float preferredWidth() const = 0;
  virtual float flexibleWidth() const = 0;
  virtual float minHeight() const = 0;
  virtual float preferredHeight() const = 0;
  virtual float flexibleHeight() const = 0;
  virtual int layoutPriority() const = 0;
};

// A graphic that asks only for its content's size (Image, Text): no minimum,
// no share of the spare room, priority 0, and nothing to work out first.
class ContentSizedLayoutElement : public ILayoutElement {
 public:
  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float minWidth() const override { return 0; }
  float flexibleWidth() const override { return -1; }
  float minHeight() const override { return 0; }
  float flexibleHeight() const override { return -1; }
  int layoutPriority() const override { return 0; }
};

// What the layout inputs' setters share: stores the value and says whether it
// changed, so that only a change marks the layout for a rebuild.
template <class T, class U>
bool SetIfChanged(T& field, U&& value) {
  if (field == value) return false;
  field = std::forward<U>(value);
  return true;
}

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

// Drives its children's rects.
class ILayoutGroup : public ILayoutController {};
// Drives its own rect.
class ILayoutSelfController : public ILayoutController {};

class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool ignoreLayout() const = 0;
};

class LayoutUtility {
 public:
  // The value of the highest-priority enabled layout element on the object
  // that has one (the largest among equal priorities), else the default.
  static float GetMinSize(const RectTransform* rect, int axis);
  static float GetPreferredSize(const RectTransform* rect, int axis);
  static float GetFlexibleSize(const RectTransform* rect, int axis);
  static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
  static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
  static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
  static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
  static float GetFlexibleWidth(const RectTransform* rect) { return GetFlexibleSize(rect, 0); }
  static float GetFlexibleHeight(const RectTransform* rect) { return GetFlexibleSize(rect, 1); }
};

class LayoutRebuilder {
 public:
  // Marks the layout root above `rect` (the topmost of an unbroken chain of
  // enabled layout groups) for the next UI pass.
  static void MarkLayoutForRebuild(RectTransform* rect);
  // Runs the four passes with `rect` as the root, now.
  static void ForceRebuildLayoutImmediate(RectTransform* rect);
};

// Overrides the sizes of its object for the layout, or takes it out of it.
class LayoutElement : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
  TRV_COMPONENT(LayoutElement, "LayoutElement")
 public:
  bool ignoreLayout() const override { return ignoreLayout_; }
  void set_ignoreLayout(bool on);
  float minWidth() const override { return minWidth_; }
  void set_minWidth(float v);
  float minHeight() const override { return minHeight_; }
  void set_minHeight(float v);
  float preferredWidth() const override { return preferredWidth_; }
  void set_preferredWidth(float v);
  float preferredHeight() const override { return preferredHeight_; }
  void set_preferredHeight(float v);
  float flexibleWidth() const override { return flexibleWidth_; }
  void set_flexibleWidth(float v);
  float flexibleHeight() const override { return flexibleHeight_; }
  void set_flexibleHeight(float v);
  int layoutPriority() const override { return layoutPriority_; }
  void set_layoutPriority(int p);

  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }

 private:
  void SetDirty();
  bool ignoreLayout_ = false;
  float minWidth_ = -1, minHeight_ = -1, preferredWidth_ = -1, preferredHeight_ = -1;
  float flexibleWidth_ = -1, flexibleHeight_ = -1;
  int layoutPriority_ = 1;
};

// Base of the layout groups: the children it lays out, padding, alignment,
// and the helpers subclasses place children with.
class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup {
 public:
  const RectOffset& padding() const { return padding_; }
  void set_padding(RectOffset p);
  TextAnchor childAlignment() const { return childAlignment_; }
  void set_childAlignment(TextAnchor a);

  // Fills rectChildren; subclasses call it first.
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override = 0;
  float minWidth() const override { return totalMinSize_.x; }
  float preferredWidth() const override { return totalPreferredSize_.x; }
  float flexibleWidth() const override { return totalFlexibleSize_.x; }
  float minHeight() const override { return totalMinSize_.y; }
  float preferredHeight() const override { return totalPreferredSize_.y; }
  float flexibleHeight() const override { return totalFlexibleSize_.y; }
  int layoutPriority() const override { return 0; }

  RectTransform* rectTransform() const;
  // The active children with a RectTransform that do not ignore layout, in
  // sibling order (valid after CalculateLayoutInputHorizontal).
  const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

  void SetDirty();
  void OnEnable() override { SetDirty(); }
  void OnDisable() override;

  // --- for the UI system: detects children or size changed by hand ---
  uint64_t ComputeSignature() const;
  uint64_t signature = 0;

 protected:
  LayoutGroup() = default;
  LayoutGroup(const LayoutGroup&) = default;

  float GetTotalMinSize(int axis) const { return AxisValue(totalMinSize_, axis); }
  float GetTotalPreferredSize(int axis) const { return AxisValue(totalPreferredSize_, axis); }
  float GetTotalFlexibleSize(int axis) const { return AxisValue(totalFlexibleSize_, axis); }
  // Padding before the content plus the share of the free space that the
  // alignment puts before it.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  // 0, 0.5 or 1 along the axis, from the child alignment.
  float GetAlignmentOnAxis(int axis) const;
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  // Places a child at `pos` from the top-left inner edge (x right, y down)
  // with the given size; the child's anchors go to the top-left corner.
  void SetChildAlongAxis(RectTransform* rect, int axis, float pos) const;
  void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) const;
  void SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float scaleFactor) const;
  void SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float size, float scaleFactor) const;

  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
  std::vector<RectTransform*> rectChildren_;  // rebuilt every pass; raw within it

 private:
  Vector2 totalMinSize_{}, totalPreferredSize_{}, totalFlexibleSize_{};
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void set_spacing(float s);
  bool childForceExpandWidth() const { return childForceExpandWidth_; }
  void set_childForceExpandWidth(bool on);
  bool childForceExpandHeight() const { return childForceExpandHeight_; }
  void set_childForceExpandHeight(bool on);
  bool childControlWidth() const { return childControlWidth_; }
  void set_childControlWidth(bool on);
  bool childControlHeight() const { return childControlHeight_; }
  void set_childControlHeight(bool on);
  bool childScaleWidth() const { return childScaleWidth_; }
  void set_childScaleWidth(bool on);
  bool childScaleHeight() const { return childScaleHeight_; }
  void set_childScaleHeight(bool on);
  bool reverseArrangement() const { return reverseArrangement_; }
  void set_reverseArrangement(bool on);

 protected:
  HorizontalOrVerticalLayoutGroup() = default;
  HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

  float spacing_ = 0;
  bool childForceExpandWidth_ = true;
  bool childForceExpandHeight_ = true;
  bool childControlWidth_ = true;
  bool childControlHeight_ = true;
  bool childScaleWidth_ = false;
  bool childScaleHeight_ = false;
  bool reverseArrangement_ = false;

 private:
  void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool childForceExpand, float& min,
                     float& preferred, float& flexible) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  TRV_COMPONENT(HorizontalLayoutGroup, "HorizontalLayoutGroup")
 public:
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  TRV_COMPONENT(VerticalLayoutGroup, "VerticalLayoutGroup")
 public:
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
};

class GridLayoutGroup : public LayoutGroup {
  TRV_COMPONENT(GridLayoutGroup, "GridLayoutGroup")
 public:
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

  Corner startCorner() const { return startCorner_; }
  void set_startCorner(Corner c);
  Axis startAxis() const { return startAxis_; }
  void set_startAxis(Axis a);
  Vector2 cellSize() const { return cellSize_; }
  void set_cellSize(Vector2 s);
  Vector2 spacing() const { return spacing_; }
  void set_spacing(Vector2 s);
  Constraint constraint() const { return constraint_; }
  void set_constraint(Constraint c);
  int constraintCount() const { return constraintCount_; }
  // At least 1, so a grid always has a row or column to fill.
  void set_constraintCount(int n);

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
  void SetLayoutVertical() override { SetCellsAlongAxis(1); }

 protected:
  // Axis 0 sizes the cells; axis 1 places them.
  virtual void SetCellsAlongAxis(int axis);

  Corner startCorner_ = Corner::UpperLeft;
  Axis startAxis_ = Axis::Horizontal;
  Vector2 cellSize_{100, 100};
  Vector2 spacing_{0, 0};
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

// Sizes its own rect to the preferred or minimum size of what it holds.
class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
  TRV_COMPONENT(ContentSizeFitter, "ContentSizeFitter")
 public:
  enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
  FitMode horizontalFit() const { return horizontalFit_; }
  void set_horizontalFit(FitMode m);
  FitMode verticalFit() const { return verticalFit_; }
  void set_verticalFit(FitMode m);

  void SetLayoutHorizontal() override { HandleSelfFittingAlongAxis(0); }
  void SetLayoutVertical() override { HandleSelfFittingAlongAxis(1); }
  void OnEnable() override { SetDirty(); }
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override { SetDirty(); }

 private:
  void SetDirty();
  void HandleSelfFittingAlongAxis(int axis);
  FitMode horizontalFit_ = FitMode::Unconstrained;
  FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace engine::ui
