#include "engine/render/Screen.h"

#include <memory>

#include "engine/core/Engine.h"

namespace engine {
namespace {

// The screen's facts belong to the engine that runs the frame, so every new
// Engine (every test) starts from the defaults without a reset call.
struct ScreenState {
  int width = 1280;
  int height = 720;
  float dpi = 160.0f;
  Rect safeArea{};  // empty: the whole screen
  Event<> resized;
};

// Read many times a frame; a service lookup costs more than a compare, so
// the current engine's state is kept at hand (nothing else installs this
// type), and finding it again is kept out of the read's own path.
unsigned long long cachedEngine = 0;
ScreenState* cached = nullptr;
uint64_t changes = 0;

[[gnu::noinline]] ScreenState& FindState(Engine* e) {
  static ScreenState fallback;  // before any engine exists (tools, early start-up)
  if (!e) return fallback;
  ScreenState* raw = e->FindService<ScreenState>();
  if (!raw) {
    auto s = std::make_shared<ScreenState>();
    raw = s.get();
    e->SetService<ScreenState>(std::move(s));
  }
  cached = raw;
  cachedEngine = e->serial();
  ++changes;
  return *raw;
}

ScreenState& State() {
  Engine* e = Engine::TryCurrent();
  if (e && cached && cachedEngine == e->serial()) [[likely]]
    return *cached;
  return FindState(e);
}

bool IsEmpty(const Rect& r) { return r.width <= 0 || r.height <= 0; }

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
float Screen::dpi() { return State().dpi; }

Rect Screen::safeArea() {
  const ScreenState& s = State();
  if (IsEmpty(s.safeArea)) return {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
  return s.safeArea;
}

void Screen::SetSize(int width, int height) {
  ScreenState& s = State();
  // A zero or negative size (a minimised window) would divide by zero in every
  // camera; keep at least one pixel.
  width = width < 1 ? 1 : width;
  height = height < 1 ? 1 : height;
  if (width == s.width && height == s.height) return;
  s.width = width;
  s.height = height;
  ++changes;
  s.resized.Invoke();
}

void Screen::SetDpi(float dpi) {
  State().dpi = dpi;
  ++changes;
}
void Screen::SetSafeArea(Rect r) { State().safeArea = r; }
Event<>& Screen::resized() { return State().resized; }

void Screen::ResetForTests() {
  ScreenState& s = State();
  s.width = 1280;
  s.height = 720;
  s.dpi = 160.0f;
  s.safeArea = {};
  s.resized.Clear();
  ++changes;
}

uint64_t Screen::changeCount() { return changes; }

}  // namespace engine
