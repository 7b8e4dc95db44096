#pragma once
// Components that fit screens and cameras to the device: the panel kept inside
// the display's safe area, the two orthographic-size fitters and the viewport
// fitter of the main camera.
//
// Every ratio here divides by a screen or vector size; a zero size gives no
// change (the panel, camera or viewport is left as it is) instead of an
// infinite or undefined value.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
namespace ui {
class RectTransform;
class ScrollRect;
}  // namespace ui
}  // namespace engine

// Keeps its own panel inside the display's safe area. The area is read from
// the screen once per run (by the first handler, or the loading scene) and
// kept in Global::safeAreaValue for every later one.
class SafeAreaHandler : public engine::Behaviour {
  TRV_COMPONENT(SafeAreaHandler, "SafeAreaHandler")
 public:
  engine::Ref<engine::ui::RectTransform> Panel;
  engine::Rect LastSafeArea;

  // The panel's anchors for safe area r on a W x H pixel screen; nothing for a
  // screen without width or height.
  static std::optional<std::pair<engine::Vector2, engine::Vector2>> AnchorsFor(engine::Rect r, float W, float H);
  // The screen's current safe area.
  static engine::Rect GetSafeArea();

  void Awake() override;
  void OnEnable() override { Refresh(); }
  void Refresh();
  void ApplySafeArea(engine::Rect r);
};

// Picks the orthographic size that shows _bounds: the half diagonal on
// screens narrower than 16:9, half the height on wider ones, within _min.._max.
class OrthoResizer : public engine::Behaviour {
  TRV_COMPONENT(OrthoResizer, "OrthoResizer")
 public:
  static constexpr float kWideAspect = 1.7777778f;  // 16:9

  bool defineCamera = false;
  engine::Ref<engine::Camera> _camera;
  float _min = 8.85f;
  float _max = 11.5f;
  engine::Vector2 _bounds;  // width, height in world units
  engine::Ref<engine::Camera> _cam;

  // The size for a camera of that aspect ratio (width / height).
  static float SizeFor(float aspect, engine::Vector2 bounds, float min, float max);

  void Start() override {
    AssignValues();
    ResizeOrtho();
  }
  void AssignValues();
  void ResizeOrtho();
};

// One row of CameraOrthoChanges' table.
struct OrthoInfo {
  engine::Vector2 aspectRatioValue;  // x : y, such as 16 : 9
  float orthoSize = 5.0f;
  bool shouldChangeCameraPos = false;
  engine::Vector3 newCameraPos;

  // x / y rounded to two places; 0 (which no screen has) for a row without y.
  float AspectRatio() const;
};

// Sets the game camera's orthographic size (and position) from the row of its
// table that matches the screen's aspect ratio rounded to two places.
class CameraOrthoChanges : public engine::Behaviour {
  TRV_COMPONENT(CameraOrthoChanges, "CameraOrthoChanges")
 public:
  engine::Ref<engine::Camera> gameCamera;
  std::vector<OrthoInfo> orthographicInfo;

  // number x 10^places rounded half to even, then divided back, in double
  // precision. A negative place count throws std::invalid_argument.
  static float RoundToDecimalPlaces(float number, int decimalPlaces);

  void Start() override;
  // The row the current screen takes, or null.
  const OrthoInfo* MatchingInfo() const;
};

// Fits the main camera's viewport to a table of known screen shapes (portrait
// widths, landscape heights); other shapes keep the viewport as it is.
class FixedRatio : public engine::Behaviour {
  TRV_COMPONENT(FixedRatio, "FixedRatio")
 public:
  float targetWidth = 0.0f;
  float targetHeight = 0.0f;
  engine::Ref<engine::Camera> mainCamera;

  // The viewport for a screen of that size; nothing when the table has no row
  // for its shape (or the size is empty).
  static std::optional<engine::Rect> ViewportFor(float width, float height);
  // The text a ratio is compared as: its default text, cut to four characters
  // when longer than three.
  static std::string RatioText(float ratio);

  void Start() override { ComputeSize(); }
  void ComputeSize();
};

// Keeps a sideways list at the same place along its length when its window
// changes width (the player resizes the game's window): the window grows and
// shrinks about its centre, so without this a list shown from its start
// would slide its first entries out of view. It sits on the list's window
// (the scroll rect's viewport, or the scroll rect's own object when it has
// none) and works only when something changed: the list moved (its place is
// noted) or the window's size changed (the noted place is shown again); a
// frame where neither happened costs it nothing.
class ScrollPlaceKeeper : public engine::Behaviour {
  TRV_COMPONENT(ScrollPlaceKeeper, "ScrollPlaceKeeper")
 public:
  engine::Ref<engine::ui::ScrollRect> scroll;

  void OnEnable() override;
  void Start() override { Listen(); }
  void OnDisable() override { Unlisten(); }
  void OnRectTransformDimensionsChange() override { Follow(); }

 private:
  // Follows the list's moves (the list is set after the keeper is added).
  void Listen();
  void Unlisten();
  // The list's place noted, or shown again after the window's width changed.
  void Follow();
  void OnListMoved(engine::Vector2) { Follow(); }

  engine::Ref<engine::ui::ScrollRect> listening_;  // the list whose moves are followed
  float width_ = -1.0f;                            // the list window's width when last seen; below 0 before the first
  float place_ = 0.0f;                             // its place then, 0 at the start and 1 at the end
};
