#pragma once
// The UI system of an engine: the canvases it knows, the layout roots due
// for a rebuild, the frame pass that keeps rects and layout current, and the
// drawing of canvases through the render pipeline.
//
// Frame order: the event system handles the pointer at FramePhase::Input;
// rects, size-change callbacks and layout run at PostLateUpdate (and again
// before drawing when something changed since); screen-space overlay canvases
// are drawn as overlay items by sorting order, camera and world canvases as
// world items that sort with sprites by sorting layer and order (on a tie a
// canvas draws before the sprites, as if it sat behind them).
//
// Components install it on first use (a canvas waking, a layout marked);
// the program may call Install() up front.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Camera;
class GameObject;
class Painter;
struct Affine2;
}  // namespace engine

namespace engine::ui {

class Canvas;
class CanvasScaler;
class EventSystem;
class Graphic;
class RectTransform;

class UiModule {
 public:
  // Adds the UI systems and draw sources to the current engine (once).
  static void Install();
  // The rect and layout pass, now.
  static void UpdateLayout();
  // The pass, when it has not run this frame or a layout was marked since.
  static void UpdateLayoutIfDue();
  // Whether a layout was marked since the last pass.
  static bool layoutDirty();
  // What the passes of this engine have done so far, for tests that check
  // what a change costs: the rects their walks synced, the layout roots they
  // rebuilt.
  struct PassCounts {
    uint64_t rectsWalked = 0;
    uint64_t rootsRebuilt = 0;
  };
  static PassCounts passCounts();

  // The nearest enabled canvas on the object or above it.
  static Canvas* NearestCanvas(const GameObject* go);

  // A canvas drawn as a batch of its own: a root canvas, or a nested one that
  // overrides sorting.
  struct Batch {
    Canvas* canvas = nullptr;
    Canvas* root = nullptr;
    int sequence = 0;  // hierarchy order
  };
  // Every batch of the loaded scenes, in hierarchy order.
  static std::vector<Batch> Batches();

  // A graphic of a batch, in drawing order.
  struct WalkItem {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the nearest canvas (its raycaster decides hits)
    float alpha = 1;           // canvas groups
    bool visible = true;       // false for a mask's hidden graphic
    int depth = 0;
    const std::vector<RectTransform*>* masks = nullptr;  // the enclosing clip rects
  };
  static void WalkBatch(const Batch& batch, const std::function<void(const WalkItem&)>& visit);

  // Draws a batch; toPixels maps world units to painter pixels, baseClip is
  // the painter clip to stay inside (empty: none).
  static void DrawBatch(const Batch& batch, Painter& painter, const Affine2& toPixels, Rect baseClip);

  // --- registries, for the components ---
  static void RegisterCanvas(Canvas* c);
  static void UnregisterCanvas(Canvas* c);
  static void RegisterScaler(CanvasScaler* s);
  static void UnregisterScaler(CanvasScaler* s);
  // Every enabled scaler writes its canvas's factor, when the UI, the layout
  // or the screen changed or a scaler came or went since the last pass (each
  // scaler's own writes stand still in between: see CanvasScaler::Handle).
  static void UpdateScalers();
  static void RegisterEventSystem(EventSystem* e);
  static void UnregisterEventSystem(EventSystem* e);
  static EventSystem* CurrentEventSystem();
  static void MarkLayoutRoot(RectTransform* root);
  static bool rebuildingLayout();
};

}  // namespace engine::ui
