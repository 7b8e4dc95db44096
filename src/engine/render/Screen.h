#pragma once
// The screen (window or headless frame) in pixels; the back end sets it.
// Screen coordinates have their origin at the bottom left, y up, as input
// and cameras use them.

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {

// Kept in the current Engine (a service), so each Engine starts at the
// defaults: 1280 x 720, 160 dpi, safe area = whole screen. Without an engine
// a process-wide default serves.
class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  // The part of the screen not covered by notches and rounded corners.
  static Rect safeArea();

  // For back ends and tests. SetSize fires resized() when the size changes
  // (sizes below 1 become 1).
  static void SetSize(int width, int height);
  static void SetDpi(float dpi);
  static void SetSafeArea(Rect r);  // an empty rect means the whole screen
  static Event<>& resized();
  static void ResetForTests();
  // Moves whenever the size or density may have changed (also when another
  // engine's screen is read): what is worked out from them is kept while it
  // stands still.
  static uint64_t changeCount();
};

}  // namespace engine
