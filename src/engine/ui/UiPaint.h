#pragma once
// Pixel work the painter has no primitive for: a quad (optionally textured)
// of which only the part a predicate accepts is drawn; radial fills use it.

#include <functional>

#include "engine/render/Painter.h"

namespace engine::ui {

// Fills the unit square mapped by `m` (v down, painter pixels), keeping to
// `clip` (empty: the whole target), where inside(u, v) holds (v up). With an
// image, samples `src` of it (nearest texel) tinted; else the plain tint.
void FillQuadWhere(Painter& painter, const Affine2& m, Rect clip, const engine::Image* image, Rect src, Color tint,
                   const std::function<bool(float u, float v)>& inside);

}  // namespace engine::ui
