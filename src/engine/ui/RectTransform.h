#pragma once
// The rectangle of a UI object. It is a component next to the object's
// Transform (every scene object here has a plain Transform): the rect is
// computed from the parent's RectTransform, and the RectTransform writes the
// Transform's local position so that everything reading the Transform
// (world positions, tweens, the hierarchy) sees where the rect's pivot is.
//
// How the two stay in step:
//  - The local position of the pivot is anchorReference + anchoredPosition,
//    where anchorReference is the point of the parent's rect that the anchors
//    and pivot pick.
//  - A setter here writes the Transform at once and moves the children whose
//    reference point moved (their anchored positions are kept).
//  - Code that writes the Transform's local position directly (tweens, the
//    game's "local x = 463") is adopted: the anchored position becomes the new
//    local position minus the reference point in force at that time.
//  - After a re-parenting, a local position that was left as it was keeps the
//    anchored position (SetParent(p, false), Instantiate under a parent); a
//    local position the re-parenting changed (world position kept) is adopted.
//  - The UI system syncs the rects under a canvas once a frame when anything
//    of the UI changed since its last sync, and every getter syncs the chain
//    it reads, so reads are always current.
//  - rect() is kept until a rect's anchors, size or pivot, the hierarchy or
//    a component anywhere change (engine::LayoutChangeCount), and the parent
//    rect is kept until the parent or its components change.
// A RectTransform whose parent has none measures against an empty rect at the
// parent's origin.

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace engine::ui {

class Canvas;

class RectTransform final : public Component {
  TRV_COMPONENT(RectTransform, "RectTransform")
 public:
  enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };

  RectTransform() = default;
  RectTransform(const RectTransform&);

  // The RectTransform of an object (null when it has none).
  static RectTransform* Of(const GameObject* go);
  static RectTransform* Of(const Component* c);
  // The object's RectTransform, added when missing.
  static RectTransform* Ensure(GameObject* go);

  Vector2 anchorMin() const { return anchorMin_; }
  void set_anchorMin(Vector2 v);
  Vector2 anchorMax() const { return anchorMax_; }
  void set_anchorMax(Vector2 v);
  Vector2 pivot() const { return pivot_; }
  void set_pivot(Vector2 v);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void set_sizeDelta(Vector2 v);
  // The four above set in one go, as set_anchorMin, set_anchorMax, set_pivot
  // and set_sizeDelta in turn would leave them: the rect and what hangs
  // below it are brought up to date once.
  void SetRect(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta);
  Vector2 anchoredPosition() const;
  void set_anchoredPosition(Vector2 v);
  Vector3 anchoredPosition3D() const;
  void set_anchoredPosition3D(Vector3 v);
  // Lower-left and upper-right corners relative to the anchors.
  Vector2 offsetMin() const;
  void set_offsetMin(Vector2 v);
  Vector2 offsetMax() const;
  void set_offsetMax(Vector2 v);

  // The rect in local space, relative to the pivot.
  Rect rect() const;
  // Bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;
  void GetLocalCorners(Vector3 out[4]) const;
  void GetWorldCorners(Vector3 out[4]) const;

  void SetSizeWithCurrentAnchors(Axis axis, float size);
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // The parent's RectTransform, if it has one.
  RectTransform* parentRect() const;
  // Brings this rect and its ancestors up to date with their parents.
  void ForceUpdateRectTransforms() const { SyncChain(); }
  // The same for a pass over many rects with nothing moved in between (a hit
  // test of every graphic): the rects in `synced` are current already, so the
  // chain is synced from below the nearest of them, and the rects synced are
  // added. A rect synced twice with nothing moved keeps what it had.
  void ForceUpdateRectTransforms(std::vector<const RectTransform*>& synced) const;

  // --- for the UI system ---
  // Adopts outside writes and follows the parent's rect; then the same for
  // every descendant.
  void SyncSubtree() const;
  void Sync() const;
  // The size last reported through OnRectTransformDimensionsChange.
  bool TakeSizeChange();

 protected:
  void Attached() override;

 private:
  friend class Canvas;
  // Anchors, size or pivot are about to take a different value.
  static void NoteRectChange();
  void SyncChain() const;
  Vector2 ReferencePoint(const RectTransform* parent) const;
  void WriteLocal() const;
  Vector2 SizeIn(const RectTransform* parent) const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  // Sync state: the anchored position, the reference point and local
  // position last written, and the parent they were measured against.
  mutable Vector2 anchoredPosition_{};
  mutable Vector2 lastReference_{};
  mutable Vector3 lastLocal_{};
  mutable int parentId_ = 0;
  mutable bool synced_ = false;
  Vector2 reportedSize_{};
  bool reported_ = false;
  // Caches: the parent's RectTransform for a parent transform and the state
  // of its components, and rect() for a layout change count.
  mutable const Transform* cachedParentTransform_ = nullptr;
  mutable uint64_t cachedParentStamp_ = 0;
  mutable RectTransform* cachedParentRect_ = nullptr;
  mutable Rect cachedRect_{};
  mutable uint64_t cachedRectCount_ = ~uint64_t{0};
};

// Conversions between screen pixels (origin bottom-left), world space and a
// rect's local space. `camera` is the canvas's event camera: null for
// screen-space overlay canvases, where world space is screen pixels.
class RectTransformUtility {
 public:
  // The point on the rect's plane under a screen point; false when the view
  // ray runs along the plane.
  static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                                 Vector3& worldPoint);
  // The same for a rect brought up to date already (ForceUpdateRectTransforms).
  static bool ScreenPointToWorldPointInUpdatedRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* camera, Vector3& worldPoint);
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                                 Vector2& localPoint);
  static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                           const Camera* camera = nullptr);
  // A rect scaled to 0 across or up, by itself or a parent, covers no point
  // of the screen: the inverse of a scale of 0 is taken as 0, so without
  // this a rect shrunk away, or a popup at the first frame of its growing
  // in, held every point along that axis.
  static bool ScaledToNothing(const Transform& t);
  static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
  // The axis-aligned box of the rect's world corners on the screen, in pixels.
  static Rect ScreenBounds(const RectTransform* rect, const Camera* camera);
};

}  // namespace engine::ui
