#pragma once
// Orthographic cameras. World units map to pixels by the orthographic size
// (half the view height in world units); the camera looks along +z.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct Ray {
  Vector3 origin;
  Vector3 direction;  // unit length
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// Numeric values are fixed: scenes store them. Skybox clears like SolidColor
// (there is no sky here); Depth and Nothing leave what earlier cameras drew.
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Behaviour {
  TRV_COMPONENT(Camera, "Camera")
 public:
  // The first (by creation order) enabled camera on an active object tagged
  // "MainCamera"; null when there is none.
  static Camera* main();
  // Every enabled camera on an active object, in creation order.
  static std::vector<Camera*> allCameras();

  bool orthographic = true;
  float orthographicSize = 5.0f;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
  float depth = 0;  // cameras draw in increasing depth
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  int cullingMask = -1;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  // Part of the screen it draws to, in 0..1 (x, y, width, height).
  Rect rect{0, 0, 1, 1};

  // The rect in screen pixels (bottom-left origin), clamped to the screen.
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;
  // Screen point (pixels, z = distance in front of the camera) to world and back.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Ray ScreenPointToRay(Vector3 screen) const;
  // World units per pixel at this camera's scale.
  float worldUnitsPerPixel() const;

  // Cameras enrol with the current engine when they wake; a subclass that
  // overrides these must call the base.
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace engine
