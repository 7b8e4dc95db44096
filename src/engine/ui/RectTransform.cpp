/*
 * Computes each UI rect from the rect of its parent and keeps the object's Transform in step with
 * it. Sizes come down the parent chain through rect(), cached against a global change count, so a
 * new anchor, size or pivot has to be announced through NoteRectChange. Sync compares the
 * Transform's local position and parent with those last recorded, and either adopts the position
 * or writes a new one. Setters sync first, change their fields, then place what depends on them.
 * RectTransformUtility uses the synced rects to map between screen points and local points.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/UiMarks.h"
#include "engine/render/Camera.h"

namespace engine::ui {

RectTransform* RectTransform::Of(const GameObject* go) { return go ? go->GetComponent<RectTransform>() : nullptr; }

RectTransform* RectTransform::Of(const Component* c) { return c ? Of(c->gameObject()) : nullptr; }

RectTransform* RectTransform::Ensure(GameObject* go) {
  if (!go) return nullptr;
  if (auto* r = go->GetComponent<RectTransform>()) return r;
  return go->AddComponent<RectTransform>();
}

namespace {
bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
}  // namespace

// A copy starts with empty caches: it belongs to another object.
RectTransform::RectTransform(const RectTransform& o)
    : Component(o),
      anchorMin_(o.anchorMin_),
      anchorMax_(o.anchorMax_),
      pivot_(o.pivot_),
      sizeDelta_(o.sizeDelta_),
      anchoredPosition_(o.anchoredPosition_),
      lastReference_(o.lastReference_),
      lastLocal_(o.lastLocal_),
      parentId_(o.parentId_),
      synced_(o.synced_),
      reportedSize_(o.reportedSize_),
      reported_(o.reported_) {}

void RectTransform::Attached() {
  if (Transform* t = transform()) t->set_uiWatched(true);
  NoteUiStructureChange();
  cachedParentTransform_ = nullptr;
  // No count is expected to equal this value, so the next rect() measures instead of returning a
  // stale rect.
  cachedRectCount_ = ~uint64_t{0};
}

// The layout count behind every cached rect() moves on here. Callers do this just before writing
// their fields, so rect() must not be read in between: the old rect would be kept under the new
// count.
void RectTransform::NoteRectChange() {
  NoteLayoutChange();
  NoteUiChange();
}

namespace {
// Every rect below measures against a rect whose anchors, size or pivot
// change, and a layout group above counts its size: the UI's rect walk
// visits them again.
void MarkRectChanged(const RectTransform* rect) { MarkForUiWithParent(rect->transform()); }
}  // namespace

RectTransform* RectTransform::parentRect() const {
  Transform* t = transform();
  Transform* p = t ? t->parent() : nullptr;
  if (!p) return nullptr;
  const GameObject* pg = p->gameObject();
  // A parent without a RectTransform is remembered as null; the components stamp is what lets one
  // added later be found.
  if (p != cachedParentTransform_ || pg->componentsStamp() != cachedParentStamp_) {
    cachedParentRect_ = Of(pg);
    cachedParentTransform_ = p;
    cachedParentStamp_ = pg->componentsStamp();
  }
  return cachedParentRect_;
}

// The anchors' share of the parent plus sizeDelta: in a parent 800 wide, anchors 0.25 to 0.75 and
// a sizeDelta of -20 give 400 - 20 = 380. With equal anchors the parent drops out and the size is
// sizeDelta.
Vector2 RectTransform::SizeIn(const RectTransform* parent) const {
  Vector2 parentSize = parent ? parent->rect().size() : Vector2::zero();
  return {parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
          parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

// The pivot is the origin: a size of 200 by 100 with pivot (0.25, 0.5) gives x -50 and y -50. On a
// stale count the parent's rect() is asked first, which repeats up the chain.
Rect RectTransform::rect() const {
  const uint64_t count = LayoutChangeCount();
  if (cachedRectCount_ == count) return cachedRect_;
  Vector2 size = SizeIn(parentRect());
  cachedRect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
  cachedRectCount_ = count;
  return cachedRect_;
}

// The result is in the parent's local space. In a parent 800 wide with pivot 0.5 (left edge at
// -400), anchors 0 to 0.5 and a pivot of 0.5 pick 0.25 of the width: -400 + 200 = -200.
Vector2 RectTransform::ReferencePoint(const RectTransform* parent) const {
  if (!parent) return Vector2::zero();
  Rect pr = parent->rect();
  float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
  float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
  return {pr.x + pr.width * ax, pr.y + pr.height * ay};
}

// Relies on lastReference_ being current, so callers sync or measure it first. The Transform's z
// is kept as found.
void RectTransform::WriteLocal() const {
  Transform* t = transform();
  if (!t) return;
  Vector3 lp = t->localPosition();
  Vector3 want{lastReference_.x + anchoredPosition_.x, lastReference_.y + anchoredPosition_.y, lp.z};
  if (want.x != lp.x || want.y != lp.y) t->set_localPosition(want);
  // Read back from the Transform so the next Sync finds no difference and does not take this write
  // for an outside one.
  lastLocal_ = t->localPosition();
}

void RectTransform::Sync() const {
  Transform* t = transform();
  if (!t) return;
  const RectTransform* parent = parentRect();
  const int pid = t->parent() ? t->parent()->GetInstanceID() : 0;
  const Vector2 reference = ReferencePoint(parent);
  const Vector3 lp = t->localPosition();
  // Only x and y tell an outside write; z plays no part in the anchoring.
  const bool external = lp.x != lastLocal_.x || lp.y != lastLocal_.y;

  if (!synced_ || (pid != parentId_ && external)) {
    // First sight, or a re-parenting that moved the local position: the
    // object stays where it is and its anchored position follows.
    anchoredPosition_ = Vector2(lp) - reference;
    lastReference_ = reference;
    lastLocal_ = lp;
  } else {
    // The outside write was made against the old reference point, so it is measured before the new
    // one is stored. With reference 100 and local x moved from 120 to 150, the anchored x becomes
    // 50; if the reference is now 130, WriteLocal puts the object at 180.
    if (external) anchoredPosition_ = Vector2(lp) - lastReference_;
    const bool moved = reference.x != lastReference_.x || reference.y != lastReference_.y;
    lastReference_ = reference;
    if (moved || pid != parentId_) {
      WriteLocal();
    } else {
      lastLocal_ = lp;
    }
  }
  parentId_ = pid;
  synced_ = true;
}

void RectTransform::SyncChain() const {
  // Top-down, so each rect is measured against an up-to-date parent.
  std::vector<const RectTransform*> chain;
  // The chain ends at the first parent without a RectTransform, even if one exists further up.
  for (const RectTransform* r = this; r; r = r->parentRect()) chain.push_back(r);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Sync();
}

void RectTransform::ForceUpdateRectTransforms(std::vector<const RectTransform*>& synced) const {
  // The rects from this one up to the first one already brought up to date
  // go onto the end of the list, and are synced from the top down.
  const size_t before = synced.size();
  for (const RectTransform* r = this; r; r = r->parentRect()) {
    // Only entries present before this call are searched. The end is taken anew each round because
    // push_back may move the list's storage.
    const auto done = synced.begin() + static_cast<std::ptrdiff_t>(before);
    if (std::find(synced.begin(), done, r) != done) break;
    synced.push_back(r);
  }
  // Counts down without wrapping below zero: with 2 entries before and 5 now, it syncs 4, 3, 2,
  // which is parent before child.
  for (size_t i = synced.size(); i-- > before;) synced[i]->Sync();
}

// A child without a RectTransform ends the descent on its branch, so rects below it are not
// reached from here.
void RectTransform::SyncSubtree() const {
  Sync();
  Transform* t = transform();
  if (!t) return;
  for (auto& child : t->childObjects())
    if (child->alive())
      if (auto* r = Of(child.get())) r->SyncSubtree();
}

// Taking a change also records it: after a first call at 100 by 100, a width of 120 returns true
// once, then false until the size differs again. The first call returns false.
bool RectTransform::TakeSizeChange() {
  Vector2 size = rect().size();
  if (!reported_) {
    reported_ = true;
    reportedSize_ = size;
    return false;
  }
  if (size.x == reportedSize_.x && size.y == reportedSize_.y) return false;
  reportedSize_ = size;
  return true;
}

Vector2 RectTransform::anchoredPosition() const {
  Sync();
  return anchoredPosition_;
}

// The Sync refreshes the reference point that WriteLocal adds to. Children keep their local
// positions, since their reference points depend on this rect's size and pivot, not on where it
// stands.
void RectTransform::set_anchoredPosition(Vector2 v) {
  Sync();
  anchoredPosition_ = v;
  WriteLocal();
}

Vector3 RectTransform::anchoredPosition3D() const {
  Vector2 a = anchoredPosition();
  Transform* t = transform();
  return {a.x, a.y, t ? t->localPosition().z : 0.0f};
}

void RectTransform::set_anchoredPosition3D(Vector3 v) {
  if (Transform* t = transform()) {
    Vector3 lp = t->localPosition();
    if (lp.z != v.z) {
      // Writes z alone; x and y go through set_anchoredPosition below, whose WriteLocal keeps this
      // z.
      t->set_localPosition({lp.x, lp.y, v.z});
      lastLocal_.z = v.z;
    }
  }
  set_anchoredPosition({v.x, v.y});
}

// Anchors, pivot and size keep the anchored position (the rect moves around
// it) and move the children whose reference point depends on this rect.
void RectTransform::set_anchorMin(Vector2 v) {
  // On a rect never synced this measures the anchored position with the old anchors. Left until
  // after the change, the first sync would hold the object in place and alter its anchored
  // position instead.
  Sync();
  if (!Same(anchorMin_, v)) {
    NoteRectChange();
    MarkRectChanged(this);
  }
  anchorMin_ = v;
  SyncSubtree();
}

void RectTransform::set_anchorMax(Vector2 v) {
  Sync();
  if (!Same(anchorMax_, v)) {
    NoteRectChange();
    MarkRectChanged(this);
  }
  anchorMax_ = v;
  SyncSubtree();
}

// With equal anchors the reference point does not depend on the pivot, so the Transform stays put
// and the rect shifts around it.
void RectTransform::set_pivot(Vector2 v) {
  Sync();
  if (!Same(pivot_, v)) {
    NoteRectChange();
    MarkRectChanged(this);
  }
  pivot_ = v;
  SyncSubtree();
}

void RectTransform::set_sizeDelta(Vector2 v) {
  Sync();
  if (!Same(sizeDelta_, v)) {
    NoteRectChange();
    MarkRectChanged(this);
  }
  sizeDelta_ = v;
  SyncSubtree();
}

void RectTransform::SetRect(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta) {
  Sync();
  if (!Same(anchorMin_, anchorMin) || !Same(anchorMax_, anchorMax) || !Same(pivot_, pivot) ||
      !Same(sizeDelta_, sizeDelta)) {
    NoteRectChange();
    MarkRectChanged(this);
  }
  anchorMin_ = anchorMin;
  anchorMax_ = anchorMax;
  pivot_ = pivot;
  sizeDelta_ = sizeDelta;
  SyncSubtree();
}

// With anchored x 20, sizeDelta 100 and pivot 0.5, offsetMin is 20 - 50 = -30 and offsetMax is 20
// + 50 = 70.
Vector2 RectTransform::offsetMin() const {
  Vector2 a = anchoredPosition();
  return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
  Vector2 a = anchoredPosition();
  return {a.x + sizeDelta_.x * (1.0f - pivot_.x), a.y + sizeDelta_.y * (1.0f - pivot_.y)};
}

// Moves one corner and keeps offsetMax. From anchored x 20, sizeDelta 100 and pivot 0.5, setting
// -10 gives an offset of 20, so sizeDelta becomes 80 and the anchored x 30: the corners are then
// -10 and 70.
void RectTransform::set_offsetMin(Vector2 v) {
  Vector2 offset = v - offsetMin();
  Vector2 a = anchoredPosition();
  if (offset.x != 0 || offset.y != 0) {
    NoteRectChange();
    MarkRectChanged(this);
  }
  sizeDelta_ = sizeDelta_ - offset;
  anchoredPosition_ = {a.x + offset.x * (1.0f - pivot_.x), a.y + offset.y * (1.0f - pivot_.y)};
  // Needed before SyncSubtree: this rect's own reference point has not moved, so Sync would not
  // write the new anchored position.
  WriteLocal();
  SyncSubtree();
}

void RectTransform::set_offsetMax(Vector2 v) {
  Vector2 offset = v - offsetMax();
  Vector2 a = anchoredPosition();
  if (offset.x != 0 || offset.y != 0) {
    NoteRectChange();
    MarkRectChanged(this);
  }
  sizeDelta_ = sizeDelta_ + offset;
  anchoredPosition_ = {a.x + offset.x * pivot_.x, a.y + offset.y * pivot_.y};
  WriteLocal();
  SyncSubtree();
}

// Solves SizeIn for sizeDelta: a size of 300 in a parent 800 wide with anchors 0.25 to 0.75 needs
// 300 - 400 = -100. Without a parent rect, sizeDelta becomes the size itself.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = static_cast<int>(axis);
  Vector2 parentSize = parentRect() ? parentRect()->rect().size() : Vector2::zero();
  Vector2 d = sizeDelta_;
  if (i == 0) {
    d.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
  } else {
    d.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
  }
  set_sizeDelta(d);
}

// Pins both anchors of one axis to the edge and leaves the other axis alone. For Right with inset
// 10, size 100 and pivot 0.5, the pivot lands at -10 - 50 = -60 from the parent's right edge; for
// Left it lands at 10 + 50 = 60.
void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  const bool end = edge == Edge::Top || edge == Edge::Right;
  const float anchor = end ? 1.0f : 0.0f;
  Sync();
  NoteRectChange();
  MarkRectChanged(this);
  Vector2 a = anchoredPosition_;
  if (axis == 0) {
    anchorMin_.x = anchorMax_.x = anchor;
    sizeDelta_.x = size;
    a.x = end ? -inset - size * (1.0f - pivot_.x) : inset + size * pivot_.x;
  } else {
    anchorMin_.y = anchorMax_.y = anchor;
    sizeDelta_.y = size;
    a.y = end ? -inset - size * (1.0f - pivot_.y) : inset + size * pivot_.y;
  }
  // The reference point moved with the anchors: measure again, then place.
  lastReference_ = ReferencePoint(parentRect());
  anchoredPosition_ = a;
  WriteLocal();
  SyncSubtree();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  Rect r = rect();
  return {Vector3{r.x, r.y, 0}, Vector3{r.x, r.y + r.height, 0}, Vector3{r.x + r.width, r.y + r.height, 0},
          Vector3{r.x + r.width, r.y, 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  // TransformPoint goes through the ancestors' Transforms, so they have to be placed before the
  // corners are converted.
  SyncChain();
  std::array<Vector3, 4> c = GetLocalCorners();
  if (Transform* t = transform())
    for (auto& p : c) p = t->TransformPoint(p);
  return c;
}

void RectTransform::GetLocalCorners(Vector3 out[4]) const {
  auto c = GetLocalCorners();
  std::copy(c.begin(), c.end(), out);
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
  auto c = GetWorldCorners();
  std::copy(c.begin(), c.end(), out);
}

// ---------------------------------------------------------------------------

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
  if (rect && rect->transform()) rect->ForceUpdateRectTransforms();
  return ScreenPointToWorldPointInUpdatedRectangle(rect, screenPoint, camera, worldPoint);
}

bool RectTransformUtility::ScreenPointToWorldPointInUpdatedRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                                     const Camera* camera, Vector3& worldPoint) {
  // On a false return the caller is left with the screen point, not a point on the plane.
  worldPoint = Vector3(screenPoint);
  if (!rect || !rect->transform()) return false;
  Transform* t = rect->transform();
  Vector3 origin, direction;
  if (camera) {
    Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
    origin = ray.origin;
    direction = ray.direction;
  } else {
    origin = {screenPoint.x, screenPoint.y, -1.0f};
    direction = Vector3::forward();
  }
  Vector3 normal = t->rotation() * Vector3::back();
  float denom = Vector3::Dot(direction, normal);
  if (std::fabs(denom) < 1e-6f) return false;
  // The sign is not checked, so a plane behind the ray's start still yields a point.
  float distance = Vector3::Dot(t->position() - origin, normal) / denom;
  worldPoint = origin + direction * distance;
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
  // Zero is also the pivot's own local point, so only the return value tells a miss from a hit
  // there.
  localPoint = Vector2::zero();
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  localPoint = Vector2(rect->transform()->InverseTransformPoint(world));
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* camera) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
  // Both sides are in the rect's local space with the pivot as origin. A null rect has already
  // returned false above.
  return rect->rect().Contains(local) && !ScaledToNothing(*rect->transform());
}

// The test is for exactly 0, so a scale of 0.001 still counts as covering; z is not looked at.
bool RectTransformUtility::ScaledToNothing(const Transform& t) {
  for (const Transform* up = &t; up; up = up->parent()) {
    const Vector3 scale = up->localScale();
    if (scale.x == 0 || scale.y == 0) return true;
  }
  return false;
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
  if (!camera) return {worldPoint.x, worldPoint.y};
  return Vector2(camera->WorldToScreenPoint(worldPoint));
}

Rect RectTransformUtility::ScreenBounds(const RectTransform* rect, const Camera* camera) {
  if (!rect) return {};
  auto corners = rect->GetWorldCorners();
  // Starting from a corner, not from zero, keeps the screen origin out of the box. At scale 1 and
  // without a camera, a square of side 100 turned 45 degrees in the screen plane gives a box about
  // 141 wide.
  Vector2 lo = WorldToScreenPoint(camera, corners[0]), hi = lo;
  for (auto& c : corners) {
    Vector2 p = WorldToScreenPoint(camera, c);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine::ui
