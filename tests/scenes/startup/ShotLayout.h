#pragma once
// What the start-up screenshots check of a layout: the screen sizes they are
// taken at, and whether one screen rectangle lies inside or over another.

#include "engine/core/Math.h"

namespace viewtest {

struct ScreenSize {
  const char* name;
  int width;
  int height;
};

inline bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
         inner.x + inner.width <= outer.x + outer.width + 0.5f &&
         inner.y + inner.height <= outer.y + outer.height + 0.5f;
}
inline bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace viewtest
