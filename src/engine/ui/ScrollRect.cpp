/*
 * Moves a content rect inside a view by drag, wheel, inertia and spring, and reports changes from
 * LateUpdate. UpdateBounds caches the view's and the content's bounds in the view's local space,
 * and CalculateOffset reads that cache, so the bounds must be fresh before it is asked. The
 * pointer handlers place the content at once; LateUpdate carries on the motion between events,
 * derives the velocity from a drag and compares with the last recorded state to decide whether
 * onValueChanged fires.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiModule.h"

namespace engine::ui {
namespace {

// A critically damped spring (as Mathf.SmoothDamp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  // The floor keeps omega finite when smoothTime is zero or negative.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // Approximates exp(-x), the decay over this step.
  float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTo = target;
  target = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * e;
  float output = target + (change + temp) * e;
  // Once the output has passed the target it is pinned there with zero velocity, so the spring
  // does not swing back and forth.
  if ((originalTo - current > 0.0f) == (output > originalTo)) {
    output = originalTo;
    velocity = deltaTime > 0 ? (output - originalTo) / deltaTime : 0;
  }
  return output;
}

// Overscroll shrinks the further it goes: never more than the view's size.
float RubberDelta(float overStretching, float viewSize) {
  // Guards the division below; written as a negation so that NaN ends here too.
  if (!(viewSize > 0)) return 0;
  // In a view of 100, an overstretch of 100 shows as about 35.5 and one of 1000 as about 84.6.
  return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(overStretching);
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.get()) return v;
  return RectTransform::Ensure(gameObject());
}

ScrollRect::Bounds ScrollRect::GetBounds() const {
  RectTransform* c = content.get();
  RectTransform* view = viewRect();
  if (!c || !view) return {};
  auto corners = c->GetWorldCorners();
  // All four corners are taken into view space, so rotated or scaled content still gets its full
  // enclosing box.
  Transform* vt = view->transform();
  Vector2 lo = Vector2(vt->InverseTransformPoint(corners[0])), hi = lo;
  for (auto& w : corners) {
    Vector2 p = Vector2(vt->InverseTransformPoint(w));
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo, hi};
}

// Const because the cached bounds are mutable: the normalised position getters refresh them on
// demand.
void ScrollRect::UpdateBounds() const {
  RectTransform* view = viewRect();
  Rect vr = view ? view->rect() : Rect{};
  viewBounds_ = {{vr.xMin(), vr.yMin()}, {vr.xMax(), vr.yMax()}};
  contentBounds_ = GetBounds();
  RectTransform* c = content.get();
  if (!c) return;
  // A content smaller than the view grows to the view's size around its
  // pivot, so it cannot scroll along that axis.
  Vector2 size = contentBounds_.size(), center = contentBounds_.center();
  const Vector2 pivot = c->pivot();
  const Vector2 excess = viewBounds_.size() - size;
  if (excess.x > 0) {
    // View 100 wide, content from 0 to 60, pivot 0: the excess of 40 moves the centre from 30 to
    // 50, and the box becomes 0 to 100, its left edge kept. With pivot 0.5 it grows by 20 on both
    // sides.
    center.x -= excess.x * (pivot.x - 0.5f);
    size.x = viewBounds_.size().x;
  }
  if (excess.y > 0) {
    center.y -= excess.y * (pivot.y - 0.5f);
    size.y = viewBounds_.size().y;
  }
  contentBounds_ = {center - size * 0.5f, center + size * 0.5f};
}

// Gives the shift that brings the content back over the view once it has moved by delta, or zero
// if there is no gap. View 0 to 100, content 0 to 300, delta 20: the content would start at 20, so
// the offset is -20.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset{};
  if (movementType == MovementType::Unrestricted) return offset;
  Vector2 min = contentBounds_.min, max = contentBounds_.max;
  if (horizontal) {
    min.x += delta.x;
    max.x += delta.x;
    float maxOffset = viewBounds_.max.x - max.x, minOffset = viewBounds_.min.x - min.x;
    // The tolerance keeps rounding noise from counting as overscroll and waking the spring.
    if (minOffset < -0.001f) {
      offset.x = minOffset;
    } else if (maxOffset > 0.001f) {
      offset.x = maxOffset;
    }
  }
  if (vertical) {
    min.y += delta.y;
    max.y += delta.y;
    float maxOffset = viewBounds_.max.y - max.y, minOffset = viewBounds_.min.y - min.y;
    if (maxOffset > 0.001f) {
      offset.y = maxOffset;
    } else if (minOffset < -0.001f) {
      offset.y = minOffset;
    }
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* c = content.get();
  if (!c) return;
  Vector2 current = c->anchoredPosition();
  // A locked axis keeps its present coordinate, so callers may pass a full vector.
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position.x != current.x || position.y != current.y) {
    c->set_anchoredPosition(position);
    // The cached bounds still describe the old place; the next CalculateOffset would be wrong
    // without this.
    UpdateBounds();
  }
}

float ScrollRect::horizontalNormalizedPosition() const {
  UpdateBounds();
  const float cs = contentBounds_.size().x, vs = viewBounds_.size().x;
  // With nothing to scroll, the division below would be by zero or a negative number, so the
  // answer snaps to one end.
  if (cs <= vs || Mathf::Approximately(cs, vs)) return viewBounds_.min.x > contentBounds_.min.x ? 1.0f : 0.0f;
  // View 0 to 100 and content -50 to 250 give 50 / 200 = 0.25.
  return (viewBounds_.min.x - contentBounds_.min.x) / (cs - vs);
}

float ScrollRect::verticalNormalizedPosition() const {
  UpdateBounds();
  const float cs = contentBounds_.size().y, vs = viewBounds_.size().y;
  if (cs <= vs || Mathf::Approximately(cs, vs)) return viewBounds_.min.y > contentBounds_.min.y ? 1.0f : 0.0f;
  return (viewBounds_.min.y - contentBounds_.min.y) / (cs - vs);
}

void ScrollRect::set_normalizedPosition(Vector2 v) {
  SetNormalizedPosition(v.x, 0);
  SetNormalizedPosition(v.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* c = content.get();
  if (!c) return;
  // A pending layout can still change the content's size, so it is settled before the hidden
  // length is measured.
  UiModule::UpdateLayoutIfDue();
  UpdateBounds();
  const float hidden = AxisValue(contentBounds_.size(), axis) - AxisValue(viewBounds_.size(), axis);
  // The reverse of the getters: with 200 hidden, 0.25 puts the content's lower edge at 50 below
  // the view's. The value is not clamped.
  const float contentMin = AxisValue(viewBounds_.min, axis) - value * hidden;
  Transform* t = c->transform();
  Vector3 lp = t->localPosition();
  float now = axis == 0 ? lp.x : lp.y;
  float next = now + contentMin - AxisValue(contentBounds_.min, axis);
  if (std::fabs(now - next) > 0.01f) {
    (axis == 0 ? lp.x : lp.y) = next;
    t->set_localPosition(lp);
    // The position was written through the Transform, so the RectTransform is synced before the
    // bounds are read again.
    c->Sync();
    SetAxisValue(velocity_, axis, 0);
    UpdateBounds();
  }
}

// Ends inertia before a drag starts. An elastic pull back goes on, since it follows from the
// offset and not from the velocity.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
  if (e.button != InputButton::Left) return;
  velocity_ = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (e.button != InputButton::Left || !isActiveAndEnabled() || !content) return;
  UpdateBounds();
  pointerStartLocalCursor_ = Vector2::zero();
  RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, e.pressEventCamera(),
                                                           pointerStartLocalCursor_);
  contentStartPosition_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  if (e.button != InputButton::Left) return;
  dragging_ = false;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  // dragging_ is false when OnBeginDrag refused the drag, and its start values would then be
  // stale.
  if (!dragging_ || e.button != InputButton::Left || !isActiveAndEnabled() || !content) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, e.pressEventCamera(), local))
    return;
  UpdateBounds();
  // Measured from the start of the drag rather than step by step, so the rubber band's shrinking
  // does not pile up from event to event.
  Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
  // The cached bounds belong to the content's present place, so the delta is counted from there,
  // not from the drag's start.
  Vector2 offset = CalculateOffset(position - content->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    // The position is at the edge by now. Taking off the shortened offset, which has the same
    // sign, lets it go past again by less than the pointer did.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!isActiveAndEnabled() || !content || dragging_) return;
  UpdateBounds();
  // A row scrolls with the ordinary wheel as well as a sideways one.
  Vector2 notches = e.scrollDelta;
  if (horizontal && !vertical && notches.x == 0) notches = {-notches.y, 0};
  if (vertical && !horizontal && notches.y == 0) notches = {0, -notches.x};
  // Content moves against the direction of travel: on down a list is the content moving up.
  Vector2 delta{horizontal ? -notches.x : 0.0f, vertical ? -notches.y : 0.0f};
  // In a row, a scrollDelta.y of -1 has become x = 1 and then delta.x = -1: the content moves left
  // and what lies to the right comes in.
  delta = delta * scrollSensitivity;
  Vector2 position = content->anchoredPosition() + delta;
  if (movementType != MovementType::Unrestricted) position += CalculateOffset(position - content->anchoredPosition());
  // Leftover velocity would carry the content on from the place the wheel chose.
  StopMovement();
  SetContentAnchoredPosition(position);
  UpdateBounds();
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  if (!c) return;
  UiModule::UpdateLayoutIfDue();
  UpdateBounds();
  const float dt = Time::unscaledDeltaTime();
  Vector2 offset = CalculateOffset(Vector2::zero());
  // The division by dt below needs this. The change check further down runs even when no time has
  // passed.
  if (dt > 0) {
    if (!dragging_ && (offset != Vector2::zero() || velocity_ != Vector2::zero())) {
      Vector2 position = c->anchoredPosition();
      for (int axis = 0; axis < 2; ++axis) {
        float v = AxisValue(velocity_, axis);
        float off = AxisValue(offset, axis);
        if (movementType == MovementType::Elastic && off != 0) {
          float p = AxisValue(position, axis);
          // v goes in by reference, so the spring takes over whatever speed inertia had left.
          SetAxisValue(position, axis, SmoothDamp(p, p + off, v, elasticity, dt));
          if (std::fabs(v) < 1) v = 0;
        } else if (inertia) {
          // pow makes the decay independent of the frame rate: at 0.135, two steps of half a
          // second leave the same 13.5% as one of a second.
          v *= std::pow(decelerationRate, dt);
          // Speeds under 1 unit per second are dropped; pure decay would never reach zero.
          if (std::fabs(v) < 1) v = 0;
          SetAxisValue(position, axis, AxisValue(position, axis) + v * dt);
        } else {
          v = 0;
        }
        SetAxisValue(velocity_, axis, v);
      }
      if (movementType == MovementType::Clamped) {
        // Checked for the step about to be made, so clamped content is corrected before it is
        // placed.
        offset = CalculateOffset(position - c->anchoredPosition());
        position += offset;
      }
      SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia) {
      // prevPosition_ is still the last recorded place here, because UpdatePrevData runs only
      // below.
      Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
      // Blending evens out jerky pointer steps: at dt 0.02 a fifth of the new velocity enters.
      velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10.0f);
    }
  }
  // hasPrev_ is false after OnEnable, so the first pass with content fires the event even if
  // nothing moved.
  if (!hasPrev_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
      c->anchoredPosition().x != prevPosition_.x || c->anchoredPosition().y != prevPosition_.y) {
    onValueChanged.Invoke(normalizedPosition());
    UpdatePrevData();
  }
}

void ScrollRect::UpdatePrevData() {
  prevPosition_ = content ? content->anchoredPosition() : Vector2::zero();
  prevViewBounds_ = viewBounds_;
  prevContentBounds_ = contentBounds_;
  hasPrev_ = true;
}

void ScrollRect::OnEnable() { hasPrev_ = false; }

void ScrollRect::OnDisable() {
  // OnDrag goes by this flag, so a drag cut off by disabling does not resume when the view comes
  // back.
  dragging_ = false;
  velocity_ = Vector2::zero();
}

}  // namespace engine::ui
