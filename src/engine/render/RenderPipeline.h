#pragma once
// Builds and paints a frame: for each camera in depth order, its background,
// then every visible item sorted by (sorting layer, order in layer, hierarchy
// order); then screen-space overlays (the UI) by their sorting order.
// Libraries add item sources: the sprite renderers are one, world-space and
// camera canvases of the UI another.

#include <functional>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Painter.h"

namespace engine {

class GameObject;

struct DrawItem {
  int layerOrder = 0;    // SortingLayers::Order
  int sortingOrder = 0;  // order in layer
  int sequence = 0;      // hierarchy order, for ties: RenderPipeline::HierarchySequence
  std::function<void(Painter&, const Camera&)> draw;
};

struct OverlayItem {
  int sortingOrder = 0;
  int sequence = 0;
  std::function<void(Painter&)> draw;  // painter in screen pixels, top-left origin
};

// Sources are process-wide: a library adds its source once (its init
// function) and the source reads the current engine's objects when called.
// Draw callbacks that throw are logged and skipped; the frame goes on.
class RenderPipeline {
 public:
  using WorldSource = std::function<void(const Camera&, std::vector<DrawItem>&)>;
  using OverlaySource = std::function<void(std::vector<OverlayItem>&)>;

  static int AddWorldSource(WorldSource s);
  static int AddOverlaySource(OverlaySource s);
  static void RemoveSource(int id);

  // Paints the current frame into `target` (resized to the screen size).
  // Cameras (enabled, on active objects) draw in increasing depth, each
  // clipped to its rect and cleared per its clearFlags; the screen outside
  // every clearing camera is black. Then overlays, with an identity
  // transform and no clip.
  static void Render(Image& target);
  // The painter transform mapping world units to pixels for this camera.
  static Affine2 WorldToPixels(const Camera& camera);
  // The sequence the built-in source gives the renderers of `go`: its place
  // in the depth-first walk of the loaded scenes' active objects (every
  // Renderer subclass is drawn by that source; don't add one for them). Other
  // sources give their items the sequence of the object they belong to, so
  // they interleave with sprites in hierarchy order. -1 for an object not in
  // the walk. Cheap during Render (one walk a frame), a fresh walk otherwise.
  static int HierarchySequence(const GameObject& go);
  static void ResetForTests();
};

}  // namespace engine
