#pragma once
// Sprites by name. A sprite's name is data the game compares ("CookedNaan_3"),
// so it stays exactly as given. Images come from assets/sprites/<name>.png,
// whose size is read from the file's header when the sprite is made and whose
// pixels are decoded when the sprite is first drawn;
// where none exists yet, the sprite is a placeholder that the painter draws as
// a shape and colour derived from the name, with a short label, so every
// screen is readable before its art exists.

#include <functional>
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
  // A picture of a known size whose pixels are decoded the first time they
  // are asked for (by image() or isPlaceholder(), which drawing asks): the
  // decoder gives the image, or null when the pixels do not decode, and the
  // sprite then draws as a placeholder of the same size. Size, rect, pivot and
  // borders never need the pixels.
  using Decoder = std::function<ImagePtr()>;
  Sprite(std::string name, int widthPx, int heightPx, Decoder decode, float pixelsPerUnit = 100.0f,
         Vector2 pivot = {0.5f, 0.5f});
  // A placeholder of the given size in pixels.
  static std::shared_ptr<Sprite> Placeholder(std::string name, int widthPx = 100, int heightPx = 100);

  const std::string& name() const { return name_; }
  // The pixels, decoded here on the first call of a sprite made with a decoder.
  const ImagePtr& image() const;
  bool isPlaceholder() const { return !image(); }
  // False while a decoder's pixels have not been asked for yet.
  bool decoded() const { return !decode_; }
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
  mutable ImagePtr image_;
  mutable Decoder decode_;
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
