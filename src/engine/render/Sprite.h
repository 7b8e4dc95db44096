#pragma once
// Sprites by name. A sprite's name is data the game compares ("CookedNaan_3"),
// so it stays exactly as given. Images come from assets/sprites/<name>.png;
// where none exists yet, the sprite is a placeholder that the painter draws as
// a shape and colour derived from the name, with a short label, so every
// screen is readable before its art exists.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace engine {

// Nine-slice borders in pixels, in the order the art stores them (x left,
// y bottom, z right, w top).
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool operator==(const SpriteBorder&) const = default;
};

class Sprite {
 public:
  Sprite(std::string name, ImagePtr image, float pixelsPerUnit = 100.0f, Vector2 pivot = {0.5f, 0.5f});
  // A region of a larger image (a sheet): rectPx in the image's pixels, top-left origin.
  Sprite(std::string name, ImagePtr image, Rect rectPx, float pixelsPerUnit = 100.0f, Vector2 pivot = {0.5f, 0.5f});
  // A placeholder of the given size in pixels.
  static std::shared_ptr<Sprite> Placeholder(std::string name, int widthPx = 100, int heightPx = 100);

  const std::string& name() const { return name_; }
  const ImagePtr& image() const { return image_; }
  bool isPlaceholder() const { return !image_; }
  int widthPx() const { return widthPx_; }
  int heightPx() const { return heightPx_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  Vector2 pivot() const { return pivot_; }  // 0..1 of the size
  // Size in world units.
  Vector2 size() const { return {widthPx_ / pixelsPerUnit_, heightPx_ / pixelsPerUnit_}; }
  // Where the sprite sits in its image, in pixels, top-left origin.
  Rect rect() const { return rect_; }
  // Used by the Sliced draw mode; zero borders stretch the whole sprite.
  const SpriteBorder& border() const { return border_; }
  void set_border(SpriteBorder b) { border_ = b; }

 private:
  std::string name_;
  ImagePtr image_;
  Rect rect_{0, 0, 100, 100};
  SpriteBorder border_;
  int widthPx_ = 100, heightPx_ = 100;
  float pixelsPerUnit_ = 100.0f;
  Vector2 pivot_{0.5f, 0.5f};
};

using SpritePtr = std::shared_ptr<Sprite>;

class Sprites {
 public:
  // The sprite of that name: a registered one, else assets/sprites/<name>.png,
  // else a placeholder. The same name gives the same sprite object.
  static SpritePtr Get(std::string_view name);
  // Only a registered sprite or a file; null when neither exists.
  static SpritePtr Find(std::string_view name);
  static void Register(SpritePtr sprite);
  // Folder searched for "<name>.png"; default: the assets folder's "sprites"
  // (Paths::assetsPath() + "/sprites"). An empty folder restores the default.
  // Names that would leave the folder ("..", absolute paths, backslashes)
  // never reach the file system: they are placeholders.
  static void SetFolder(std::string folder);
  static void ResetForTests();
};

}  // namespace engine
