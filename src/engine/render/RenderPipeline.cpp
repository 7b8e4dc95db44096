#include "engine/render/RenderPipeline.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

struct Sources {
  int nextId = 1;
  std::vector<std::pair<int, RenderPipeline::WorldSource>> world;
  std::vector<std::pair<int, RenderPipeline::OverlaySource>> overlay;
};

Sources& SourceRegistry() {
  static Sources s;
  return s;
}

// The hierarchy walk of the frame being rendered; the index is built only
// when a source asks for it.
struct FrameWalk {
  bool active = false;
  std::vector<GameObject*> objects;
  std::unordered_map<const GameObject*, int> index;
};

FrameWalk& Walk() {
  static FrameWalk w;
  return w;
}

// Ends the frame's walk however Render leaves.
struct WalkScope {
  WalkScope() {
    FrameWalk& w = Walk();
    w.objects = Engine::TryCurrent() ? AllSceneObjects(false) : std::vector<GameObject*>{};
    w.index.clear();
    w.active = true;
  }
  ~WalkScope() {
    FrameWalk& w = Walk();
    w.active = false;
    w.objects.clear();
    w.index.clear();
  }
};

// The camera's view in world units (x, y, width, height), for culling.
Rect ViewBounds(const Camera& cam) {
  Vector3 c[4] = {cam.ViewportToWorldPoint({0, 0, 0}), cam.ViewportToWorldPoint({1, 0, 0}),
                  cam.ViewportToWorldPoint({0, 1, 0}), cam.ViewportToWorldPoint({1, 1, 0})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (auto& p : c) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// Inclusive overlap: a zero-size bounds on the view's edge still counts, the
// painter decides what covers a pixel.
bool Touches(const Rect& a, const Rect& b) {
  return a.xMax() >= b.xMin() && a.xMin() <= b.xMax() && a.yMax() >= b.yMin() && a.yMin() <= b.yMax();
}

// Every visible renderer of the loaded scenes, in hierarchy order. There is
// no near/far culling: the world is flat, the draw order comes from sorting.
void GatherRenderers(const Camera& cam, std::vector<DrawItem>& out) {
  const Rect view = ViewBounds(cam);
  const std::vector<GameObject*>& objects = Walk().objects;
  for (int seq = 0; seq < static_cast<int>(objects.size()); ++seq) {
    GameObject* go = objects[seq];
    if (!go->alive() || (cam.cullingMask & (1 << (go->layer() & 31))) == 0) continue;
    // Several renderers on one object share its sequence; the stable sort
    // keeps them in component order.
    for (Renderer* r : go->GetComponents<Renderer>()) {
      if (!r->enabled()) continue;
      if (!Touches(r->WorldBounds(), view)) continue;
      Ref<Renderer> ref(r);
      out.push_back(
          {SortingLayers::Order(r->sortingLayerName()), r->sortingOrder(), seq, [ref](Painter& p, const Camera& c) {
             if (ref) ref->Draw(p, c);
           }});
    }
  }
}

}  // namespace

int RenderPipeline::AddWorldSource(WorldSource s) {
  Sources& r = SourceRegistry();
  int id = r.nextId++;
  r.world.emplace_back(id, std::move(s));
  return id;
}

int RenderPipeline::AddOverlaySource(OverlaySource s) {
  Sources& r = SourceRegistry();
  int id = r.nextId++;
  r.overlay.emplace_back(id, std::move(s));
  return id;
}

void RenderPipeline::RemoveSource(int id) {
  Sources& r = SourceRegistry();
  std::erase_if(r.world, [id](auto& e) { return e.first == id; });
  std::erase_if(r.overlay, [id](auto& e) { return e.first == id; });
}

void RenderPipeline::ResetForTests() { SourceRegistry() = Sources{}; }

int RenderPipeline::HierarchySequence(const GameObject& go) {
  FrameWalk& w = Walk();
  if (!w.active) {
    if (!Engine::TryCurrent()) return -1;
    std::vector<GameObject*> objects = AllSceneObjects(false);
    auto it = std::find(objects.begin(), objects.end(), &go);
    return it == objects.end() ? -1 : static_cast<int>(it - objects.begin());
  }
  if (w.index.empty() && !w.objects.empty()) {
    w.index.reserve(w.objects.size());
    for (int i = 0; i < static_cast<int>(w.objects.size()); ++i) w.index.emplace(w.objects[i], i);
  }
  auto it = w.index.find(&go);
  return it == w.index.end() ? -1 : it->second;
}

Affine2 RenderPipeline::WorldToPixels(const Camera& camera) {
  const Rect pr = camera.pixelRect();
  const float screenH = static_cast<float>(Screen::height());
  const float k = camera.orthographicSize != 0 ? pr.height / (2.0f * camera.orthographicSize) : 0.0f;
  Vector3 pos = camera.transform() ? camera.transform()->position() : Vector3::zero();
  Quaternion rot = camera.transform() ? camera.transform()->rotation() : Quaternion::identity();
  Vector3 right = rot * Vector3::right(), up = rot * Vector3::up();
  // Screen x = centre + k * dot(w - pos, right); image y = top - k * dot(w - pos, up).
  Affine2 m;
  m.a = k * right.x;
  m.c = k * right.y;
  m.b = -k * up.x;
  m.d = -k * up.y;
  const float cx = pr.x + pr.width * 0.5f;
  const float cy = screenH - (pr.y + pr.height * 0.5f);
  m.tx = cx - m.a * pos.x - m.c * pos.y;
  m.ty = cy - m.b * pos.x - m.d * pos.y;
  return m;
}

void RenderPipeline::Render(Image& target) {
  const int w = Screen::width(), h = Screen::height();
  if (target.width() != w || target.height() != h) target = Image(w, h);
  Painter painter(target);

  std::vector<Camera*> cameras = Camera::allCameras();
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  // Where no camera clears, the frame is black (never the last frame's pixels
  // left in a reused target).
  const bool covered = std::any_of(cameras.begin(), cameras.end(), [&](Camera* c) {
    Rect pr = c->pixelRect();
    return (c->clearFlags == CameraClearFlags::SolidColor || c->clearFlags == CameraClearFlags::Skybox) && pr.x <= 0 &&
           pr.y <= 0 && pr.width >= static_cast<float>(w) && pr.height >= static_cast<float>(h);
  });
  if (!covered) painter.Clear(Color::black());

  // Sources may add or remove sources while they run; iterate over copies.
  auto worldSources = SourceRegistry().world;
  auto overlaySources = SourceRegistry().overlay;

  WalkScope walk;
  std::vector<DrawItem> items;
  for (Camera* cam : cameras) {
    Ref<Camera> camRef(cam);
    const Rect pr = cam->pixelRect();
    if (pr.width <= 0 || pr.height <= 0) continue;
    const Rect viewport(pr.x, static_cast<float>(h) - pr.y - pr.height, pr.width, pr.height);
    painter.SetTransform({});
    painter.SetClip(viewport);
    if (cam->clearFlags == CameraClearFlags::SolidColor || cam->clearFlags == CameraClearFlags::Skybox)
      painter.Clear(cam->backgroundColor);

    items.clear();
    GatherRenderers(*cam, items);
    for (auto& entry : worldSources) Guarded([&] { entry.second(*cam, items); });
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
      if (a.layerOrder != b.layerOrder) return a.layerOrder < b.layerOrder;
      if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
      return a.sequence < b.sequence;
    });
    const Affine2 toPixels = WorldToPixels(*cam);
    for (const DrawItem& item : items) {
      if (!item.draw || !camRef) continue;
      // Each item starts from the camera's state, whatever the one before left.
      painter.SetTransform(toPixels);
      painter.SetClip(viewport);
      Guarded([&] { item.draw(painter, *cam); });
    }
  }

  std::vector<OverlayItem> overlays;
  for (auto& entry : overlaySources) Guarded([&] { entry.second(overlays); });
  std::stable_sort(overlays.begin(), overlays.end(), [](const OverlayItem& a, const OverlayItem& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.sequence < b.sequence;
  });
  for (const OverlayItem& item : overlays) {
    if (!item.draw) continue;
    painter.SetTransform({});
    painter.SetClip({});
    Guarded([&] { item.draw(painter); });
  }
}

}  // namespace engine
