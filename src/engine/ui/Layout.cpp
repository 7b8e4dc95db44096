/*
 * Works out UI sizes and places children in rows, columns and grids. LayoutRebuilder walks a tree
 * of rects four times, width before height, asking elements for sizes and then letting controllers
 * apply them. Groups act on both sides: they store totals in the calculate passes and read them
 * back in the set passes, so each set pass relies on the calculate pass for the same axis. The
 * list of children filled in the first pass serves all four. Setters and enable or disable events
 * only mark a root through UiModule, and a signature stored on each group records the state that
 * the last forced rebuild left behind.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace engine::ui {
namespace {

// A component that is not a Behaviour has no enabled state to consult, so being alive is enough
// for it to count.
bool Usable(Component* c) {
  if (!c || !c->alive()) return false;
  if (Behaviour* b = c->AsBehaviour()) return b->isActiveAndEnabled();
  return true;
}
// Picks one value among the object's layout elements. A negative answer is skipped without raising
// maxPriority, so a lower priority can still supply the value: if priority 1 answers -1 and
// priority 0 answers 80, the result is 80 in whichever order the components sit. A missing rect or
// object gives 0, not defaultValue.
template <class F>
float GetLayoutProperty(const RectTransform* rect, F&& property, float defaultValue) {
  if (!rect || !rect->gameObject()) return 0;
  float value = defaultValue;
  int maxPriority = INT_MIN;
  // Most objects have none: the object's table of its types says so
  // without a type test of each component.
  if (!rect->gameObject()->HasComponent<ILayoutElement>()) return value;
  for (auto& c : rect->gameObject()->components()) {
    auto* e = dynamic_cast<ILayoutElement*>(c.get());
    if (!e || !Usable(c.get())) continue;
    int priority = e->layoutPriority();
    // Tested before the property is read, so an element already outranked is never asked.
    if (priority < maxPriority) continue;
    float prop = property(*e);
    if (prop < 0) continue;  // no opinion
    if (priority > maxPriority) {
      value = prop;
      maxPriority = priority;
    } else if (prop > value) {
      // Equal priority: the larger value wins, which makes the result independent of component
      // order.
      value = prop;
    }
  }
  return value;
}

// Returns raw pointers into the object's component list, so the result is for use at once and not
// for keeping.
template <class I>
std::vector<I*> UsableComponents(const RectTransform* rect) {
  std::vector<I*> out;
  if (!rect || !rect->gameObject()) return out;
  // Most objects have none: the object's table of its types says so
  // without a type test of each component.
  if (!rect->gameObject()->HasComponent<I>()) return out;
  for (auto& c : rect->gameObject()->components())
    if (auto* i = dynamic_cast<I*>(c.get()); i && Usable(c.get())) out.push_back(i);
  return out;
}

bool HasUsableGroup(const RectTransform* rect) { return !UsableComponents<ILayoutGroup>(rect).empty(); }

// Inactive children are listed too. The callers that need enabled components filter them through
// Usable.
std::vector<RectTransform*> ChildRects(const RectTransform* rect) {
  std::vector<RectTransform*> out;
  for (auto& child : rect->transform()->childObjects())
    if (child->alive())
      if (auto* r = RectTransform::Of(child.get())) out.push_back(r);
  return out;
}

// Children before parents.
template <class F>
void PerformLayoutCalculation(RectTransform* rect, F&& action) {
  if (!rect) return;
  auto elements = UsableComponents<ILayoutElement>(rect);
  // An object with neither an element nor a group ends the descent, so layouts nested beneath such
  // an object are not reached from this root.
  if (elements.empty() && !HasUsableGroup(rect)) return;
  // Children go first because a group's totals are built from the sizes its children report.
  for (RectTransform* child : ChildRects(rect)) PerformLayoutCalculation(child, action);
  for (ILayoutElement* e : elements) action(*e);
}

// Parents before children; on one object, self controllers first.
template <class F>
void PerformLayoutControl(RectTransform* rect, F&& action) {
  if (!rect) return;
  auto controllers = UsableComponents<ILayoutController>(rect);
  // The descent follows an unbroken chain of controllers: below an object without a usable one,
  // nothing is set.
  if (controllers.empty()) return;
  // A self controller changes the object's own size, which a group on the same object reads when
  // it places its children. In the other order the group would use the old size.
  for (ILayoutController* c : controllers)
    if (dynamic_cast<ILayoutSelfController*>(c)) action(*c);
  for (ILayoutController* c : controllers)
    if (!dynamic_cast<ILayoutSelfController*>(c)) action(*c);
  // By now the groups here have sized these children, so each child's own controllers work from
  // the new rect.
  for (RectTransform* child : ChildRects(rect)) PerformLayoutControl(child, action);
}

// Stores the signature on the groups of the whole subtree, going down through objects without any
// layout component as well, unlike the two walks above.
void RefreshSignatures(RectTransform* rect) {
  if (!rect || !rect->gameObject()) return;
  for (auto* g : rect->gameObject()->GetComponents<LayoutGroup>()) g->signature = g->ComputeSignature();
  for (RectTransform* child : ChildRects(rect)) RefreshSignatures(child);
}

// The result depends on the order of the values mixed in, so swapping two siblings changes a
// signature.
uint64_t Mix(uint64_t h, uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h;
}

// Takes the exact bit pattern, so even the smallest change of a size counts and nothing is lost to
// rounding.
uint64_t Bits(float f) {
  uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

}  // namespace

// ---------------------------------------------------------------------------

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
  return axis == 0 ? GetLayoutProperty(
                         rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0)
                   : GetLayoutProperty(
                         rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

// The preferred size is never reported below the minimum: with a minimum of 120 and a preferred
// size of 80 the answer is 120. The two are looked up separately and may come from different
// components.
float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
  if (axis == 0)
    return std::max(GetLayoutProperty(
                        rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0),
                    GetLayoutProperty(
                        rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0));
  return std::max(GetLayoutProperty(
                      rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0),
                  GetLayoutProperty(
                      rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
  return axis == 0 ? GetLayoutProperty(
                         rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                   : GetLayoutProperty(
                         rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

// ---------------------------------------------------------------------------

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
  // Climbs while the direct parent has a usable group, since a change of size here can shift
  // everything those groups place. The first parent without one stops the climb, even if a group
  // sits higher up.
  if (!rect || !rect->gameObject()) return;
  RectTransform* root = rect;
  for (RectTransform* parent = root->parentRect(); parent && HasUsableGroup(parent); parent = root->parentRect())
    root = parent;
  // With no group above and no controller on the object itself, a rebuild would have nothing to
  // set. After a climb this test is not needed, because the root is then known to hold a group.
  if (root == rect && UsableComponents<ILayoutController>(root).empty()) return;
  UiModule::MarkLayoutRoot(root);
}

// The order of the four passes matters: heights are asked for only after widths have been applied,
// so an element whose height follows from its width sees the final one.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
  if (!rect || !rect->gameObject()) return;
  PerformLayoutCalculation(rect, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
  PerformLayoutControl(rect, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
  PerformLayoutCalculation(rect, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
  PerformLayoutControl(rect, [](ILayoutController& c) { c.SetLayoutVertical(); });
  // Comes last because the passes themselves change the sizes that go into a signature. Taken
  // earlier, it would make the rebuild's own work look like a change by hand.
  RefreshSignatures(rect);
}

// ---------------------------------------------------------------------------

void LayoutElement::SetDirty() {
  // There is no enabled check, as OnDisable also comes through here and must still mark the
  // layout.
  if (gameObject()) LayoutRebuilder::MarkLayoutForRebuild(RectTransform::Ensure(gameObject()));
}
void LayoutElement::set_ignoreLayout(bool on) {
  if (SetIfChanged(ignoreLayout_, on)) SetDirty();
}
void LayoutElement::set_minWidth(float v) {
  if (SetIfChanged(minWidth_, v)) SetDirty();
}
void LayoutElement::set_minHeight(float v) {
  if (SetIfChanged(minHeight_, v)) SetDirty();
}
void LayoutElement::set_preferredWidth(float v) {
  if (SetIfChanged(preferredWidth_, v)) SetDirty();
}
void LayoutElement::set_preferredHeight(float v) {
  if (SetIfChanged(preferredHeight_, v)) SetDirty();
}
void LayoutElement::set_flexibleWidth(float v) {
  if (SetIfChanged(flexibleWidth_, v)) SetDirty();
}
void LayoutElement::set_flexibleHeight(float v) {
  if (SetIfChanged(flexibleHeight_, v)) SetDirty();
}
void LayoutElement::set_layoutPriority(int p) {
  if (SetIfChanged(layoutPriority_, p)) SetDirty();
}

// ---------------------------------------------------------------------------

RectTransform* LayoutGroup::rectTransform() const { return RectTransform::Ensure(gameObject()); }

// Changes to a disabled group mark nothing; OnEnable marks the layout when the group comes back.
void LayoutGroup::SetDirty() {
  if (!gameObject() || !isActiveAndEnabled()) return;
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

// Does not go through SetDirty, whose enabled check could swallow the mark. The parent groups have
// to lay out again without this group's sizes.
void LayoutGroup::OnDisable() {
  if (gameObject()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::set_padding(RectOffset p) {
  if (SetIfChanged(padding_, p)) SetDirty();
}
void LayoutGroup::set_childAlignment(TextAnchor a) {
  if (SetIfChanged(childAlignment_, a)) SetDirty();
}

// Rebuilds the list of children that the later passes share. The vertical pass does not refill it,
// so this has to run first in each rebuild.
void LayoutGroup::CalculateLayoutInputHorizontal() {
  rectChildren_.clear();
  for (auto& child : transform()->childObjects()) {
    if (!child->alive() || !child->activeInHierarchy()) continue;
    RectTransform* r = RectTransform::Of(child.get());
    if (!r) continue;
    bool ignored = false;
    // One usable ignorer that says yes is enough to leave the child out, whatever the others
    // answer.
    for (auto& c : child->components())
      if (auto* ig = dynamic_cast<ILayoutIgnorer*>(c.get()); ig && Usable(c.get()) && ig->ignoreLayout())
        ignored = true;
    if (!ignored) rectChildren_.push_back(r);
  }
}

// Hashes what should trigger a new layout: the group's own size and, per child in sibling order,
// identity, active flag, sizeDelta and ignore flags. A child's position is not included, so moving
// one leaves the signature unchanged.
uint64_t LayoutGroup::ComputeSignature() const {
  uint64_t h = 1469598103934665603ull;
  Rect r = rectTransform()->rect();
  h = Mix(h, Bits(r.width));
  h = Mix(h, Bits(r.height));
  for (auto& child : transform()->childObjects()) {
    if (!child->alive()) continue;
    h = Mix(h, static_cast<uint64_t>(child->GetInstanceID()));
    // Inactive children are hashed as well, so showing or hiding one alters the result.
    h = Mix(h, child->activeSelf() ? 1 : 2);
    if (RectTransform* cr = RectTransform::Of(child.get())) {
      h = Mix(h, Bits(cr->sizeDelta().x));
      h = Mix(h, Bits(cr->sizeDelta().y));
    }
    for (auto& c : child->components())
      if (auto* ig = dynamic_cast<ILayoutIgnorer*>(c.get())) h = Mix(h, ig->ignoreLayout() ? 3 : 4);
  }
  return h;
}

// Reads the anchor as row * 3 + column. Value 5, for example, gives 5 % 3 = 2, so 1.0 across, and
// 5 / 3 = 1, so 0.5 down.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  int a = static_cast<int>(childAlignment_);
  return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// Expects the content size without padding and adds the padding itself. With a width of 300,
// padding of 10 left and 20 right, content of 170 and centre alignment, the surplus is 100 and the
// start is 10 + 50 = 60.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float requiredSpace =
      requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
  float availableSpace = AxisValue(rectTransform()->rect().size(), axis);
  // Goes negative when the content does not fit. Centred or far-aligned content then starts before
  // the padding and spills over on that side too.
  float surplus = availableSpace - requiredSpace;
  return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  SetAxisValue(totalMinSize_, axis, totalMin);
  SetAxisValue(totalPreferredSize_, axis, totalPreferred);
  SetAxisValue(totalFlexibleSize_, axis, totalFlexible);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos) const {
  SetChildAlongAxisWithScale(rect, axis, pos, 1.0f);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) const {
  SetChildAlongAxisWithScale(rect, axis, pos, size, 1.0f);
}

// Writes the child's current sizeDelta back as its size, so only its anchors and position change.
void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float scaleFactor) const {
  if (!rect) return;
  SetChildAlongAxisWithScale(rect, axis, pos, AxisValue(rect->sizeDelta(), axis), scaleFactor);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float size,
                                             float scaleFactor) const {
  if (!rect) return;
  // With both anchors on one point, sizeDelta is the size itself rather than a difference from the
  // parent's size. Both axes are anchored here even though only one is being placed.
  rect->set_anchorMin({0, 1});
  rect->set_anchorMax({0, 1});
  Vector2 sd = rect->sizeDelta();
  SetAxisValue(sd, axis, size);
  rect->set_sizeDelta(sd);
  Vector2 ap = rect->anchoredPosition();
  float p = AxisValue(rect->pivot(), axis);
  // The anchored position locates the pivot, so the distance from the near edge to the pivot is
  // added, scaled because scaling happens about the pivot. The y axis points up while pos counts
  // down, hence the signs. With pos 20, size 100, pivot 0.5 and scale 2, x becomes 120 and y
  // becomes -120.
  SetAxisValue(ap, axis, axis == 0 ? pos + size * p * scaleFactor : -pos - size * (1.0f - p) * scaleFactor);
  rect->set_anchoredPosition(ap);
}

// ---------------------------------------------------------------------------

void HorizontalOrVerticalLayoutGroup::set_spacing(float s) {
  if (SetIfChanged(spacing_, s)) SetDirty();
}
void HorizontalOrVerticalLayoutGroup::set_childForceExpandWidth(bool on) {
  if (SetIfChanged(childForceExpandWidth_, on)) SetDirty();
}
void HorizontalOrVerticalLayoutGroup::set_childForceExpandHeight(bool on) {
  if (SetIfChanged(childForceExpandHeight_, on)) SetDirty();
}
void HorizontalOrVerticalLayoutGroup::set_childControlWidth(bool on) {
  if (SetIfChanged(childControlWidth_, on)) SetDirty();
}
void HorizontalOrVerticalLayoutGroup::set_childControlHeight(bool on) {
  if (SetIfChanged(childControlHeight_, on)) SetDirty();
}
void HorizontalOrVerticalLayoutGroup::set_childScaleWidth(bool on) {
  if (SetIfChanged(childScaleWidth_, on)) SetDirty();
}
void HorizontalOrVerticalLayoutGroup::set_childScaleHeight(bool on) {
  if (SetIfChanged(childScaleHeight_, on)) SetDirty();
}
void HorizontalOrVerticalLayoutGroup::set_reverseArrangement(bool on) {
  if (SetIfChanged(reverseArrangement_, on)) SetDirty();
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize,
                                                    bool childForceExpand, float& min, float& preferred,
                                                    float& flexible) const {
  // A child whose size is not controlled is rigid: its current size is both minimum and preferred,
  // and it asks for no spare room.
  if (!controlSize) {
    min = AxisValue(child->sizeDelta(), axis);
    preferred = min;
    flexible = 0;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  // Force expand gives every child a weight of at least 1. This applies to uncontrolled children
  // too: their cell grows while they keep their size.
  if (childForceExpand) flexible = std::max(flexible, 1.0f);
}

static float ChildScale(RectTransform* child, int axis, bool useScale) {
  if (!useScale) return 1.0f;
  Vector3 s = child->transform()->localScale();
  return axis == 0 ? s.x : s.y;
}

// Computes the group's own wanted sizes for one axis. Along the stacking axis the children add up;
// across it the largest child decides.
void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  const float combinedPadding = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
  const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
  const bool useScale = axis == 0 ? childScaleWidth_ : childScaleHeight_;
  const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
  float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
  // True when axis is not the stacking axis: axis 0 of a vertical group or axis 1 of a horizontal
  // one.
  const bool alongOtherAxis = isVertical ^ (axis == 1);
  for (RectTransform* child : rectChildren_) {
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    float scale = ChildScale(child, axis, useScale);
    min *= scale, preferred *= scale, flexible *= scale;
    if (alongOtherAxis) {
      totalMin = std::max(min + combinedPadding, totalMin);
      totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      // Spacing is added after every child and the surplus one is taken off below. Padding of 20,
      // spacing of 5 and children of 50, 30 and 20 give 20 + 55 + 35 + 25 - 5 = 130.
      totalMin += min + spacing_;
      totalPreferred += preferred + spacing_;
      totalFlexible += flexible;
    }
  }
  // With no children no spacing was added, so none may be removed and the total stays at the
  // padding.
  if (!alongOtherAxis && !rectChildren_.empty()) {
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

// Applies the totals that CalcAlongAxis stored for the same axis, which must therefore have run
// first with the same children and settings.
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  const float size = AxisValue(rectTransform()->rect().size(), axis);
  const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
  const bool useScale = axis == 0 ? childScaleWidth_ : childScaleHeight_;
  const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
  const float alignmentOnAxis = GetAlignmentOnAxis(axis);
  const bool alongOtherAxis = isVertical ^ (axis == 1);
  const int count = static_cast<int>(rectChildren_.size());
  // Reversal changes only the order of the walk, so the last sibling gets the first place;
  // rectChildren_ keeps its sibling order.
  const int startIndex = reverseArrangement_ ? count - 1 : 0;
  const int endIndex = reverseArrangement_ ? -1 : count;
  const int step = reverseArrangement_ ? -1 : 1;

  if (alongOtherAxis) {
    const float innerSize = size - static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    for (int i = startIndex; i != endIndex; i += step) {
      RectTransform* child = rectChildren_[static_cast<size_t>(i)];
      float min, preferred, flexible;
      GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
      const float scale = ChildScale(child, axis, useScale);
      // A flexible child may fill the inner size, while others stop at their preferred size. With
      // a size of 200 and padding of 10 on each side, a child with minimum 50 and preferred 120
      // gets 120, or 180 if it is flexible.
      const float requiredSpace = Mathf::Clamp(innerSize, min, flexible > 0 ? size : preferred);
      const float startOffset = GetStartOffset(axis, requiredSpace * scale);
      if (controlSize) {
        SetChildAlongAxisWithScale(child, axis, startOffset, requiredSpace, scale);
      } else {
        // The cell can be larger than a child that keeps its own size, so the child is aligned
        // within it: a 60 wide child centred in a 180 wide cell moves in by 60.
        float offsetInCell = (requiredSpace - AxisValue(child->sizeDelta(), axis)) * alignmentOnAxis;
        SetChildAlongAxisWithScale(child, axis, startOffset + offsetInCell, scale);
      }
    }
    return;
  }

  // Used as it stands when there is no surplus: the children then start at the padding and any
  // overflow goes to the far end, whatever the alignment.
  float pos = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
  float itemFlexibleMultiplier = 0;
  const float surplusSpace = size - GetTotalPreferredSize(axis);
  if (surplusSpace > 0) {
    if (GetTotalFlexibleSize(axis) == 0) {
      // Nobody wants the spare room, so the children move as a block by the alignment.
      // GetStartOffset adds the padding again, which is why it is taken off here.
      pos = GetStartOffset(axis, GetTotalPreferredSize(axis) -
                                     static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical()));
    } else if (GetTotalFlexibleSize(axis) > 0) {
      // Spare room per unit of weight. A surplus of 100 over weights 1 and 3 gives 25, so the
      // children grow by 25 and 75.
      itemFlexibleMultiplier = surplusSpace / GetTotalFlexibleSize(axis);
    }
  }
  // How far the group's size lies from its minimum to its preferred total. For totals of 100 and
  // 300 and a size of 150 it is 0.25, and a child with minimum 20 and preferred 100 gets 40. Equal
  // totals would divide by zero, so the factor stays 0 and the minimum is used.
  float minMaxLerp = 0;
  if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
    minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
  for (int i = startIndex; i != endIndex; i += step) {
    RectTransform* child = rectChildren_[static_cast<size_t>(i)];
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    const float scale = ChildScale(child, axis, useScale);
    float childSize = Mathf::LerpUnclamped(min, preferred, minMaxLerp);
    childSize += flexible * itemFlexibleMultiplier;
    if (controlSize) {
      SetChildAlongAxisWithScale(child, axis, pos, childSize, scale);
    } else {
      float offsetInCell = (childSize - AxisValue(child->sizeDelta(), axis)) * alignmentOnAxis;
      SetChildAlongAxisWithScale(child, axis, pos + offsetInCell, scale);
    }
    // Advances by the cell and not by the child's own size, which can differ when the size is not
    // controlled. The scale matches the scaled totals, so the cells together use up exactly the
    // room that was shared out.
    pos += childSize * scale + spacing_;
  }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
  // Must come before CalcAlongAxis, which loops over the list that this call fills.
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, false);
}
// Reuses the children gathered by the horizontal pass.
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

// ---------------------------------------------------------------------------

void GridLayoutGroup::set_startCorner(Corner c) {
  if (SetIfChanged(startCorner_, c)) SetDirty();
}
void GridLayoutGroup::set_startAxis(Axis a) {
  if (SetIfChanged(startAxis_, a)) SetDirty();
}
void GridLayoutGroup::set_cellSize(Vector2 s) {
  if (s.x == cellSize_.x && s.y == cellSize_.y) return;
  cellSize_ = s;
  SetDirty();
}
void GridLayoutGroup::set_spacing(Vector2 s) {
  if (s.x == spacing_.x && s.y == spacing_.y) return;
  spacing_ = s;
  SetDirty();
}
void GridLayoutGroup::set_constraint(Constraint c) {
  if (SetIfChanged(constraint_, c)) SetDirty();
}
// The count is raised to 1 before the comparison, so passing 0 when it is already 1 marks nothing.
// The grid divides by this count and depends on it being positive.
void GridLayoutGroup::set_constraintCount(int n) {
  if (SetIfChanged(constraintCount_, std::max(1, n))) SetDirty();
}

// Seven items at three per line give 2.333 - 0.001, rounded up to 3; six give 1.999, rounded up to
// 2.
static int CeilCount(int n, int per) {
  // CeilToInt(n / (float)per - 0.001f), for per >= 1: the small bias keeps an
  // exact multiple from rounding up in float.
  return static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(per) - 0.001f));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const int n = static_cast<int>(rectChildren_.size());
  int minColumns, preferredColumns;
  if (constraint_ == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = constraintCount_;
  } else if (constraint_ == Constraint::FixedRowCount) {
    minColumns = preferredColumns = CeilCount(n, constraintCount_);
  } else {
    // Without a constraint the grid can shrink to one column and prefers a roughly square shape:
    // 10 children ask for ceil(3.16) = 4 columns.
    minColumns = 1;
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
  }
  const float h = static_cast<float>(padding_.horizontal());
  // Each column counts one spacing and the last is taken off: padding 20, cells of 100, spacing 10
  // and 4 columns give 20 + 440 - 10 = 450. The -1 means no opinion on flexible size.
  SetLayoutInputForAxis(h + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
                        h + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  const int n = static_cast<int>(rectChildren_.size());
  int minRows;
  if (constraint_ == Constraint::FixedColumnCount) {
    minRows = CeilCount(n, constraintCount_);
  } else if (constraint_ == Constraint::FixedRowCount) {
    minRows = constraintCount_;
  } else {
    // Reads the width that the horizontal set pass has just applied, so the number of rows follows
    // from the real width.
    const float width = rectTransform()->rect().width;
    const float step = cellSize_.x + spacing_.x;
    // One spacing is added to the width because the last column needs none after it: 320 holds
    // three cells of 100 with spacing 10, as 330 / 110 = 3. The small bias keeps such an exact fit
    // from rounding down to 2. If a step is not positive, all children count as one row.
    int cellCountX =
        step > 0 ? std::max(1, static_cast<int>(std::floor(
                                   (width - static_cast<float>(padding_.horizontal()) + spacing_.x + 0.001f) / step)))
                 : std::max(1, n);
    minRows = static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(cellCountX)));
  }
  const float minSpace =
      static_cast<float>(padding_.vertical()) + (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
  // Minimum and preferred height are the same, so a parent group has no range to squeeze the grid
  // within.
  SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

// Both coordinates wait for the vertical pass because the number of rows that fit, and with it the
// arrangement, can depend on the final height.
void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  const int n = static_cast<int>(rectChildren_.size());
  if (axis == 0) {
    // Sizes only here; positions come with the vertical pass.
    for (RectTransform* rect : rectChildren_) {
      rect->set_anchorMin({0, 1});
      rect->set_anchorMax({0, 1});
      rect->set_sizeDelta(cellSize_);
    }
    return;
  }
  // The clamps below use n as their upper bound with a lower bound of 1, so an empty grid must not
  // reach them.
  if (n == 0) return;
  const Rect r = rectTransform()->rect();
  const float width = r.width, height = r.height;
  int cellCountX = 1, cellCountY = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    cellCountX = constraintCount_;
    if (n > cellCountX) cellCountY = n / cellCountX + (n % cellCountX > 0 ? 1 : 0);
  } else if (constraint_ == Constraint::FixedRowCount) {
    cellCountY = constraintCount_;
    if (n > cellCountY) cellCountX = n / cellCountY + (n % cellCountY > 0 ? 1 : 0);
  } else {
    // When a cell and its spacing take up no room, any number fits. INT_MAX stands for that and is
    // cut to the number of children further down.
    cellCountX = cellSize_.x + spacing_.x <= 0
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor(
                                       (width - static_cast<float>(padding_.horizontal()) + spacing_.x + 0.001f) /
                                       (cellSize_.x + spacing_.x))));
    cellCountY = cellSize_.y + spacing_.y <= 0
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor(
                                       (height - static_cast<float>(padding_.vertical()) + spacing_.y + 0.001f) /
                                       (cellSize_.y + spacing_.y))));
  }
  // The corner's number holds two flags: the remainder is 1 for the right side and the quotient is
  // 1 for the bottom, so LowerRight, 3, gives 1 and 1.
  const int cornerX = static_cast<int>(startCorner_) % 2;
  const int cornerY = static_cast<int>(startCorner_) / 2;
  int cellsPerMainAxis, actualX, actualY;
  if (startAxis_ == Axis::Horizontal) {
    cellsPerMainAxis = cellCountX;
    // Reduces the cells that fit to those in use, so that alignment works on the occupied block.
    // Five children in room for 3 by 4 cells, filled row by row, occupy 3 by 2.
    actualX = Mathf::Clamp(cellCountX, 1, n);
    actualY = Mathf::Clamp(cellCountY, 1,
                           static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(cellsPerMainAxis))));
  } else {
    cellsPerMainAxis = cellCountY;
    actualY = Mathf::Clamp(cellCountY, 1, n);
    actualX = Mathf::Clamp(cellCountX, 1,
                           static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(cellsPerMainAxis))));
  }
  // Size of that block without padding, as GetStartOffset expects: 3 by 2 cells of 100 with
  // spacing 10 measure 320 by 210.
  const Vector2 required{static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
                         static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y};
  const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
  for (int i = 0; i < n; ++i) {
    int x, y;
    if (startAxis_ == Axis::Horizontal) {
      x = i % cellsPerMainAxis;
      y = i / cellsPerMainAxis;
    } else {
      x = i / cellsPerMainAxis;
      y = i % cellsPerMainAxis;
    }
    // Mirrors within the occupied block. With three columns in use, the fourth child, at column 0
    // of the second row, moves to column 2, so a short last row gathers at the starting corner's
    // side.
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    SetChildAlongAxis(rectChildren_[static_cast<size_t>(i)], 0,
                      start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x), cellSize_.x);
    SetChildAlongAxis(rectChildren_[static_cast<size_t>(i)], 1,
                      start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y), cellSize_.y);
  }
}

// ---------------------------------------------------------------------------

void ContentSizeFitter::SetDirty() {
  if (gameObject() && isActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(RectTransform::Ensure(gameObject()));
}
// Marks without the enabled check in SetDirty, so that switching the fitter off still leads to a
// new layout of the groups above.
void ContentSizeFitter::OnDisable() {
  if (gameObject()) LayoutRebuilder::MarkLayoutForRebuild(RectTransform::Ensure(gameObject()));
}
void ContentSizeFitter::set_horizontalFit(FitMode m) {
  if (SetIfChanged(horizontalFit_, m)) SetDirty();
}
void ContentSizeFitter::set_verticalFit(FitMode m) {
  if (SetIfChanged(verticalFit_, m)) SetDirty();
}

// Takes the size from the layout elements on the same object, such as a group or a text, whose
// inputs the calculate pass for this axis has already refreshed.
void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis) {
  FitMode fit = axis == 0 ? horizontalFit_ : verticalFit_;
  // Leaves the size on this axis to whatever else sets it, such as a parent group.
  if (fit == FitMode::Unconstrained) return;
  RectTransform* rt = RectTransform::Ensure(gameObject());
  float size =
      fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
  // The cast relies on RectTransform::Axis numbering horizontal as 0 and vertical as 1, like the
  // axis argument used throughout.
  rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

}  // namespace engine::ui
