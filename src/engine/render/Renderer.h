#pragma once
// Things drawn in the 2D world, sorted by sorting layer, then order in layer,
// then hierarchy order (ties keep scene order).

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {

class Painter;
class Camera;
class Transform;
struct Affine2;

// The object's world pose projected on the xy plane (the cameras look along
// +z): the whole parent chain, so rotated or mirrored parents draw as they
// should. Unit x and y of the object map to its world axes.
Affine2 WorldAffine(const Transform& t);

// Sorting layers in drawing order; "Default" always exists (put first when
// Define leaves it out). Process-wide, as a project setting.
class SortingLayers {
 public:
  static void Define(std::vector<std::string> namesInOrder);
  // Position of the layer in the drawing order; unknown names sort as "Default".
  static int Order(const std::string& name);
  static const std::vector<std::string>& Names();
  static void ResetForTests();
};

// RenderPipeline draws every enabled Renderer on an active object by itself
// (a subclass only implements Draw and WorldBounds; it needs no source).
class Renderer : public Behaviour {
 public:
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  // Set again each frame by the customers' walk: the same name copies nothing.
  void set_sortingLayerName(std::string_view n) {
    if (sortingLayerName_ != n) sortingLayerName_.assign(n);
  }
  int sortingOrder() const { return sortingOrder_; }
  void set_sortingOrder(int o) { sortingOrder_ = o; }
  bool isVisible() const { return isActiveAndEnabled(); }

  // Draws into the painter, which already maps world units to pixels for the
  // camera and clips to its viewport.
  virtual void Draw(Painter& painter, const Camera& camera) const = 0;
  // Axis-aligned bounds in world units (x, y, width, height).
  virtual Rect WorldBounds() const = 0;

 private:
  std::string sortingLayerName_ = "Default";
  int sortingOrder_ = 0;
};

enum class SpriteDrawMode { Simple = 0, Sliced = 1, Tiled = 2 };

class SpriteRenderer : public Renderer {
  TRV_COMPONENT(SpriteRenderer, "SpriteRenderer")
 public:
  const SpritePtr& sprite() const { return sprite_; }
  void set_sprite(SpritePtr s) { sprite_ = std::move(s); }
  Color color() const { return color_; }
  void set_color(Color c) { color_ = c; }
  bool flipX = false;
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  // Size in world units for Sliced/Tiled modes; Simple uses the sprite's size.
  // Sliced keeps the sprite's borders at their size; Tiled repeats the sprite
  // from the bottom-left corner, cutting the last column and row.
  Vector2 size() const { return size_; }
  void set_size(Vector2 s) { size_ = s; }

  void Draw(Painter& painter, const Camera& camera) const override;
  Rect WorldBounds() const override;

 private:
  SpritePtr sprite_;
  Color color_ = Color::white();
  Vector2 size_{1, 1};
};

}  // namespace engine
