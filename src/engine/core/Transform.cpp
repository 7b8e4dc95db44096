/*
 * Keeps the transform tree and turns local poses into world poses, which are computed by walking
 * the parents at each read and are not stored. Setters write local values, then touch() raises the
 * pose version of the whole subtree. Changes to parents or sibling order also stamp the ancestors
 * and raise the UI and layout counters where they matter. Beside this, a single process-wide list
 * gathers the transforms the UI must look at again; one taker empties it, and learns whether the
 * list was complete.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/UiMarks.h"

namespace engine {

namespace {
// A frame that marks more than this walks everything, as a new screen does
// anyway.
constexpr size_t kMaxUiMarks = 256;

struct UiMarkList {
  std::vector<UiMark> marks;
  // Where each marked transform's mark is: an open-addressed table of twice
  // the marks' room, so that marking one already marked is one look-up, not
  // a pass over every mark of the frame; `used` lists its filled slots.
  static constexpr size_t kSlots = 2 * kMaxUiMarks;
  std::array<const Transform*, kSlots> slotOf{};
  std::array<uint16_t, kSlots> indexAt{};
  std::vector<uint16_t> used;
  const void* taker = nullptr;

  // The shift by 55 leaves 9 bits, 0 to 511, which is just the 512 slots. A larger kMaxUiMarks
  // needs a smaller shift to spread over the whole table.
  static size_t Home(const Transform* t) {
    return static_cast<size_t>((reinterpret_cast<uintptr_t>(t) >> 4) * 0x9E3779B97F4A7C15ull >> 55) & (kSlots - 1);
  }
  // The slot that holds t, or the empty one where it would go.
  size_t Slot(const Transform* t) const {
    // The probe ends because at most 256 of the 512 slots are filled, so an empty one is always
    // met. Slots are emptied only all together, in Clear(); emptying a single one could cut off
    // entries that were probed past it.
    size_t i = Home(t);
    while (slotOf[i] && slotOf[i] != t) i = (i + 1) & (kSlots - 1);
    return i;
  }
  void Clear() {
    marks.clear();
    // Resets only the filled slots instead of all 512. indexAt may keep old values, since it is
    // read only where slotOf is set.
    for (uint16_t i : used) slotOf[i] = nullptr;
    used.clear();
  }
};
UiMarkList& UiMarks() {
  static UiMarkList list;
  return list;
}

void DropUiMarks(UiMarkList& list) { list.Clear(); }
}  // namespace

namespace {
uint64_t g_uiStructureChanges = 0;
}  // namespace

void NoteUiStructureChange() { ++g_uiStructureChanges; }
uint64_t UiStructureChangeCount() { return g_uiStructureChanges; }

namespace detail {
bool uiMarksLost = false;
}  // namespace detail

// Hands over the marks and starts a new list. False means that `out` may lack changes, because
// marks were dropped or because someone else took the last batch; the taker must then walk
// everything. A taker's first call gives false for the same reason.
bool TakeUiMarks(const void* taker, std::vector<UiMark>& out) {
  UiMarkList& list = UiMarks();
  const bool whole = !detail::uiMarksLost && list.taker == taker;
  out.clear();
  out.swap(list.marks);  // both keep their room for the next frames
  list.Clear();
  detail::uiMarksLost = false;
  list.taker = taker;
  return whole;
}

// Also true for anyone but the last taker, who has to take once before the list can count as whole
// for them.
bool UiMarksWaiting(const void* taker) {
  const UiMarkList& list = UiMarks();
  return detail::uiMarksLost || list.taker != taker || !list.marks.empty();
}

void detail::MarkForUiListed(Transform* t, bool subtree) {
  UiMarkList& list = UiMarks();
  const size_t slot = list.Slot(t);
  if (list.slotOf[slot]) {
    UiMark& mark = list.marks[list.indexAt[slot]];
    // A transform gone since may have left its address to this one: that
    // one's mark stays as it is, and this one gets a mark of its own.
    if (!mark.transform.expired()) {
      // A mark only ever widens: a later call for the transform alone does not narrow an earlier
      // subtree mark.
      mark.subtree = mark.subtree || subtree;
      return;
    }
  }
  std::weak_ptr<Object> self = t->weak_from_this();
  // An object that no shared_ptr owns cannot be held weakly, so it cannot be listed. In that case,
  // or at the 257th mark, the whole list is given up and the flag stays set until the next
  // TakeUiMarks.
  if (self.expired() || list.marks.size() >= kMaxUiMarks) {
    uiMarksLost = true;
    DropUiMarks(list);
    return;
  }
  // A slot reused from an expired mark already holds this address and is already in `used`; only
  // its index moves on to the new mark.
  if (!list.slotOf[slot]) {
    list.slotOf[slot] = t;
    list.used.push_back(static_cast<uint16_t>(slot));
  }
  list.indexAt[slot] = static_cast<uint16_t>(list.marks.size());
  list.marks.push_back({std::move(self), subtree});
}

void MarkForUiWithParent(Transform* t) {
  if (!t) return;
  MarkForUi(t, true);
  MarkForUi(t->parent(), false);
}

// Copies the local pose alone; parent and children are not carried over, so the copy has to be
// linked into a tree separately.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

// One stamp goes to this transform and every ancestor, so a cache kept at any level sees a change
// anywhere below it by comparing a single number.
void Transform::NoteTreeChange() {
  const uint64_t stamp = NextChangeStamp();
  for (Transform* t = this; t; t = t->parent_) t->treeStamp_ = stamp;
}

// World poses depend on all ancestors, so the versions below must move too. The cost grows with
// the size of the subtree.
void Transform::touch() {
  ++poseVersion_;
  if (uiWatched_) NoteUiChange();
  for (auto& c : children_) c->transform()->touch();
}

void Transform::set_localPosition(Vector3 p) {
  localPosition_ = p;
  if (uiWatched_) MarkForUi(this, false);
  touch();
}
void Transform::set_localRotation(Quaternion q) {
  localRotation_ = q.normalized();
  touch();
}
void Transform::set_localScale(Vector3 s) {
  localScale_ = s;
  touch();
}

// Most transforms of a 2D scene are not turned: their points skip the
// rotation's call (which gives them back as they are) at every level.
static bool Unturned(const Quaternion& q) { return q.x == 0 && q.y == 0 && q.z == 0 && q.w == 1; }

// Scale, then turn, then shift, then the same in the parent. Unturned, with scale 2 and position x
// 3, a local x of 1 becomes 5 in the parent's space.
Vector3 Transform::TransformPoint(Vector3 local) const {
  const Vector3 scaled = Vector3::Scale(local, localScale_);
  Vector3 p = (Unturned(localRotation_) ? scaled : localRotation_ * scaled) + localPosition_;
  return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint in the opposite order, outermost parent first: x 5 becomes (5 - 3) / 2 =
// 1. An axis scaled to 0 cannot be undone and gives 0.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  p = Unturned(localRotation_) ? p - localPosition_ : Quaternion::Inverse(localRotation_) * (p - localPosition_);
  auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
  return {safeDiv(p.x, localScale_.x), safeDiv(p.y, localScale_.y), safeDiv(p.z, localScale_.z)};
}

// localPosition_ is already in the parent's space, so this transform's own turn and scale play no
// part.
Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::set_position(Vector3 p) { set_localPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

// The turns from the root down, folded in that order; an unturned level
// (most of them) changes nothing and is skipped.
Quaternion Transform::rotation() const {
  constexpr int kKept = 32;
  const Transform* chain[kKept];
  int n = 0;
  for (const Transform* t = this; t; t = t->parent_) {
    // The array holds 32 levels; a longer chain recurses through the parent until the rest fits.
    if (n == kKept) return parent_->rotation() * localRotation_;  // deeper than any scene of the game
    chain[n++] = t;
  }
  // chain[n - 1] is the root and chain[0] this transform; n is at least 1, as the walk starts
  // here.
  Quaternion turned = chain[n - 1]->localRotation_;
  for (int i = n - 2; i >= 0; --i) {
    const Quaternion& next = chain[i]->localRotation_;
    if (Unturned(next)) continue;
    turned = Unturned(turned) ? next : turned * next;
  }
  return turned;
}

void Transform::set_rotation(Quaternion q) {
  // World rotation is the parent's times the local one, so the parent's inverse goes on the left.
  set_localRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

// Multiplies the scales axis by axis and ignores rotations, so it is not exact below a turned
// parent with uneven scale.
Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale_);
  return s;
}

void Transform::Translate(Vector3 delta) { set_position(position() + delta); }

void Transform::Rotate(Vector3 eulerDegrees) { set_localRotation(localRotation_ * Quaternion::Euler(eulerDegrees)); }

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
  set_position(p);
  set_rotation(q);
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) throw std::out_of_range("Transform child out of bounds");
  return children_[static_cast<size_t>(index)]->transform();
}

// A transform counts as its own child here; SetParent relies on that to refuse itself as parent.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

// Also 0 when the object is in no list, so 0 alone does not prove that it comes first.
int Transform::GetSiblingIndex() const {
  const std::vector<std::shared_ptr<GameObject>>* list = nullptr;
  if (parent_) {
    list = &parent_->children_;
  } else if (gameObject_ && gameObject_->scene()) {
    list = &gameObject_->scene()->roots_;
  }
  if (!list) return 0;
  for (size_t i = 0; i < list->size(); ++i)
    if ((*list)[i].get() == gameObject_) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  std::vector<std::shared_ptr<GameObject>>* list = nullptr;
  if (parent_) {
    list = &parent_->children_;
  } else if (gameObject_ && gameObject_->scene()) {
    list = &gameObject_->scene()->roots_;
  }
  if (!list || list->empty()) return;
  auto it = std::find_if(list->begin(), list->end(), [&](auto& g) { return g.get() == gameObject_; });
  if (it == list->end()) return;
  // Holds a reference across the erase, which could otherwise release the last one and destroy
  // this object.
  auto keep = *it;
  list->erase(it);
  // Clamped after the erase, so the index counts the other siblings: in A, B, C, moving A to 1
  // gives B, A, C, and a huge index puts it last.
  index = std::clamp(index, 0, static_cast<int>(list->size()));
  list->insert(list->begin() + index, keep);
  if (parent_) parent_->NoteTreeChange();
  MarkForUi(parent_, false);
  NoteUiChange();  // drawing and hit order follow sibling order
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Transform::SetParent(Transform* p, bool worldPositionStays) {
  if (p == parent_) return;
  if (p && p->IsChildOf(this)) {
    Log::Error("Cannot make a transform a child of its own descendant: " + gameObject_->name());
    return;
  }
  Engine& engine = Engine::Current();
  // The world pose has to be read while the old parent is still linked.
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();

  // Take the object out of its current list, keeping it alive.
  std::shared_ptr<GameObject> self;
  if (parent_) {
    auto& list = parent_->children_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& g) { return g.get() == gameObject_; });
    if (it != list.end()) {
      self = *it;
      list.erase(it);
      parent_->NoteTreeChange();
    }
  } else {
    self = engine.DetachRoot(gameObject_);
  }
  if (!self) return;

  Scene* oldScene = gameObject_->scene();
  // parent_ is still the old parent here, so both the one left and the one joined are marked.
  MarkForUi(parent_, false);
  MarkForUi(p, false);
  MarkForUi(this, true);
  parent_ = p;
  if (p) {
    p->children_.push_back(self);
    p->NoteTreeChange();
  } else {
    engine.AdoptRoot(self, oldScene ? oldScene : &engine.activeScene());
  }

  if (worldPositionStays) {
    // Solves for local values under the new parent. With it unturned at x 2 and scale 2, a world x
    // of 6 becomes (6 - 2) / 2 = 2, and a world scale of 1 becomes 0.5. The fields are written
    // directly, so that the one touch() below serves all three.
    localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * worldRot : worldRot;
    Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
    auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
  }
  touch();
  NoteUiChange();
  NoteLayoutChange();
  // Activity is inherited, so it is worked out again from the new parent; a root has nothing above
  // it to switch it off.
  gameObject_->RecomputeActive(parent_ ? parent_->gameObject()->activeInHierarchy() : true);
}

// The loop ends only because each SetParent takes its child out of children_. Going from the back
// leaves the others unmoved.
void Transform::DetachChildren() {
  while (!children_.empty()) children_.back()->transform()->SetParent(nullptr, true);
}

// Walks "a/b" one name at a time, taking the first living child that matches, inactive ones
// included. It never goes back: if the first "a" has no "b", a second "a" is not tried. An empty
// path gives null.
Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const Transform* next = nullptr;
    for (auto& c : cur->children_)
      if (c->alive() && c->name() == part) {
        next = c->transform();
        break;
      }
    if (!next) return nullptr;
    cur = next;
  }
  return cur == this ? nullptr : const_cast<Transform*>(cur);
}

}  // namespace engine
