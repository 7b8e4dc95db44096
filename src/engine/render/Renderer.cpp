#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Painter.h"

namespace engine {

// ---------------------------------------------------------------------------
// Sorting layers

namespace {
std::vector<std::string>& LayerNames() {
  static std::vector<std::string> names{"Default"};
  return names;
}
}  // namespace

void SortingLayers::Define(std::vector<std::string> namesInOrder) {
  std::vector<std::string> names;
  for (auto& n : namesInOrder)
    if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(std::move(n));
  // Every renderer starts on "Default", so it has to have a place; first when
  // the list leaves it out, as a new project's layer list has it.
  if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
  LayerNames() = std::move(names);
}

int SortingLayers::Order(const std::string& name) {
  const auto& names = LayerNames();
  auto it = std::find(names.begin(), names.end(), name);
  if (it == names.end()) it = std::find(names.begin(), names.end(), "Default");
  return static_cast<int>(it - names.begin());
}

const std::vector<std::string>& SortingLayers::Names() { return LayerNames(); }

void SortingLayers::ResetForTests() { LayerNames() = {"Default"}; }

Affine2 WorldAffine(const Transform& t) {
  Vector3 o = t.TransformPoint(Vector3::zero());
  Vector3 ex = t.TransformPoint(Vector3::right()) - o;
  Vector3 ey = t.TransformPoint(Vector3::up()) - o;
  return {ex.x, ex.y, ey.x, ey.y, o.x, o.y};
}

// ---------------------------------------------------------------------------
// Sprite renderer

namespace {

// The largest number of tiles drawn for one renderer: a runaway size must
// not stall the frame.
constexpr int kMaxTiles = 4096;

// Maps "sprite space" (world units, x right, y down from the sprite's top-left
// corner) to world units: sprite images have their rows top down, the world
// has y up.
Affine2 SpriteSpace(const SpriteRenderer& r, Vector2 size, Vector2 pivot) {
  Affine2 flip = Affine2::Scale(r.flipX ? -1.0f : 1.0f, r.flipY ? -1.0f : 1.0f);
  return WorldAffine(*r.transform()) * flip * Affine2::Translate(-pivot.x * size.x, (1.0f - pivot.y) * size.y) *
         Affine2::Scale(1, -1);
}

Vector2 DrawSize(const SpriteRenderer& r) {
  if (!r.sprite()) return {};
  if (r.drawMode == SpriteDrawMode::Simple) return r.sprite()->size();
  return {std::fabs(r.size().x), std::fabs(r.size().y)};
}

}  // namespace

void SpriteRenderer::Draw(Painter& painter, const Camera& camera) const {
  if (!sprite_ || !transform()) return;
  const Sprite& s = *sprite_;
  Vector2 size = DrawSize(*this);
  if (!(std::fabs(size.x) > 0) || !(std::fabs(size.y) > 0)) return;
  Affine2 base = SpriteSpace(*this, size, s.pivot());

  if (s.isPlaceholder()) {
    painter.DrawPlaceholder(base * Affine2::Scale(size.x, size.y), s.name(), color_);
    return;
  }
  const Image& image = *s.image();
  const Rect src = s.rect();
  const float ppu = s.pixelsPerUnit();

  if (drawMode == SpriteDrawMode::Simple) {
    painter.DrawImage(base * Affine2::Scale(size.x, size.y), image, src, color_);
    return;
  }

  if (drawMode == SpriteDrawMode::Sliced) {
    const SpriteBorder& b = s.border();
    // Border widths in world units; where the size is smaller than both
    // borders together they shrink in proportion.
    float l = b.left / ppu, r = b.right / ppu, t = b.top / ppu, bo = b.bottom / ppu;
    float w = size.x, h = size.y;
    if (l + r > w && l + r > 0) {
      float k = w / (l + r);
      l *= k, r *= k;
    }
    if (t + bo > h && t + bo > 0) {
      float k = h / (t + bo);
      t *= k, bo *= k;
    }
    const float dx[4] = {0, l, w - r, w}, dy[4] = {0, t, h - bo, h};
    const float sx[4] = {src.x, src.x + b.left, src.x + src.width - b.right, src.x + src.width};
    const float sy[4] = {src.y, src.y + b.top, src.y + src.height - b.bottom, src.y + src.height};
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col) {
        float cw = dx[col + 1] - dx[col], ch = dy[row + 1] - dy[row];
        float sw = sx[col + 1] - sx[col], sh = sy[row + 1] - sy[row];
        if (cw <= 0 || ch <= 0 || sw <= 0 || sh <= 0) continue;
        painter.DrawImage(base * Affine2::Translate(dx[col], dy[row]) * Affine2::Scale(cw, ch), image,
                          Rect(sx[col], sy[row], sw, sh), color_);
      }
    return;
  }

  // Tiled: whole tiles from the bottom-left corner, the last column and row
  // cut (with the matching part of the sprite).
  const Vector2 tile = s.size();
  float w = size.x, h = size.y;
  int cols = static_cast<int>(std::ceil(w / tile.x - 1e-4f)), rows = static_cast<int>(std::ceil(h / tile.y - 1e-4f));
  if (cols <= 0 || rows <= 0 || static_cast<long long>(cols) * rows > kMaxTiles) {
    painter.DrawImage(base * Affine2::Scale(w, h), image, src, color_);
    return;
  }
  for (int row = 0; row < rows; ++row) {
    float bottom = h - row * tile.y;  // sprite space has y down
    float th = std::min(tile.y, bottom);
    float srcH = src.height * th / tile.y;
    for (int col = 0; col < cols; ++col) {
      float left = col * tile.x;
      float tw = std::min(tile.x, w - left);
      float srcW = src.width * tw / tile.x;
      painter.DrawImage(base * Affine2::Translate(left, bottom - th) * Affine2::Scale(tw, th), image,
                        Rect(src.x, src.y + src.height - srcH, srcW, srcH), color_);
    }
  }
}

Rect SpriteRenderer::WorldBounds() const {
  if (!sprite_ || !transform()) {
    Vector3 p = transform() ? transform()->position() : Vector3::zero();
    return {p.x, p.y, 0, 0};
  }
  Vector2 size = DrawSize(*this);
  Affine2 m = SpriteSpace(*this, size, sprite_->pivot()) * Affine2::Scale(size.x, size.y);
  return m.UnitSquareBounds();
}

}  // namespace engine
