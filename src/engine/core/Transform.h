#pragma once
// Position, rotation and scale of a scene object, and its place in the
// hierarchy. The hierarchy itself (parent, ordered children) lives here;
// GameObject forwards to it.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform : public Component {
  TRV_COMPONENT(Transform, "Transform")
 public:
  Transform() = default;
  Transform(const Transform& other);
  Transform* AsTransform() final { return this; }

  // Pose.
  Vector3 localPosition() const { return localPosition_; }
  void set_localPosition(Vector3 p);
  Quaternion localRotation() const { return localRotation_; }
  void set_localRotation(Quaternion q);
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void set_localEulerAngles(Vector3 e) { set_localRotation(Quaternion::Euler(e)); }
  Vector3 localScale() const { return localScale_; }
  void set_localScale(Vector3 s);

  Vector3 position() const;
  void set_position(Vector3 p);
  Quaternion rotation() const;
  void set_rotation(Quaternion q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void set_eulerAngles(Vector3 e) { set_rotation(Quaternion::Euler(e)); }
  // Product of the scales up the chain (rotation ignored, as the game needs it).
  Vector3 lossyScale() const;

  void Translate(Vector3 delta);  // in world space
  void Rotate(Vector3 eulerDegrees);
  void SetPositionAndRotation(Vector3 p, Quaternion q);
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  Vector3 forward() const { return rotation() * Vector3::forward(); }

  // Hierarchy.
  Transform* parent() const { return parent_; }
  void set_parent(Transform* p) { SetParent(p, true); }
  // worldPositionStays: keep the world pose (default) or the local values.
  void SetParent(Transform* p, bool worldPositionStays = true);
  Transform* root() const;
  int childCount() const { return static_cast<int>(children_.size()); }
  // Out of range throws std::out_of_range.
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  void DetachChildren();
  // A direct child by name, or a path of names "A/B/C" below this one. Finds
  // inactive children too.
  Transform* Find(std::string_view path) const;
  // A new value whenever what Find can answer below this transform may have
  // changed: a child added, removed, destroyed, re-ordered or renamed anywhere
  // in the tree under it. Callers that keep what Find found compare it.
  uint64_t treeStamp() const { return treeStamp_; }
  bool IsChildOf(const Transform* other) const;

  // The owned child objects (for the engine and for walks).
  const std::vector<std::shared_ptr<GameObject>>& childObjects() const { return children_; }

  // Called by the engine whenever the world pose of this transform may have
  // changed; counted so colliders and renderers can cache.
  uint32_t poseVersion() const { return poseVersion_; }

  // A transform the UI hit-tests through (it carries a rect): a change to its
  // pose counts as a change to the UI (see NoteUiChange).
  bool uiWatched() const { return uiWatched_; }
  void set_uiWatched(bool on) { uiWatched_ = on; }

 private:
  friend class GameObject;
  friend class Engine;
  void touch();
  // Stamps this transform and every one above it (their trees hold this one's).
  void NoteTreeChange();
  Vector3 localPosition_{};
  Quaternion localRotation_{};
  Vector3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<std::shared_ptr<GameObject>> children_;
  uint32_t poseVersion_ = 0;
  uint64_t treeStamp_ = 0;
  bool uiWatched_ = false;
};

}  // namespace engine
