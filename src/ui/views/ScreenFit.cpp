/*
 * Works out sizes from screen ratios and applies them to a panel, cameras and a scroll list. The
 * arithmetic sits in static functions (AnchorsFor, SizeFor, ViewportFor); the members around them
 * read the screen and write the result. The camera fitters run from Start, so a later change of
 * screen size reaches them only through another call. SafeAreaHandler instances share one area
 * through Global::safeAreaValue, while ScrollPlaceKeeper keeps reacting to list moves and window
 * resizes.
 */
#include "ui/views/ScreenFit.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/text/Format.h"
#include "engine/text/Number.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "state/global/Global.h"

using engine::Rect;
using engine::Vector2;

// --- SafeAreaHandler ------------------------------------------------------------------------

std::optional<std::pair<Vector2, Vector2>> SafeAreaHandler::AnchorsFor(Rect r, float W, float H) {
  if (!(W > 0.0f) || !(H > 0.0f)) return std::nullopt;
  // On a 1000 x 2000 screen, an area at (0, 100) sized 1000 x 1800 gives anchors (0, 0.05) and (1,
  // 0.95).
  return std::make_pair(Vector2{r.x / W, r.y / H}, Vector2{(r.x + r.width) / W, (r.y + r.height) / H});
}

Rect SafeAreaHandler::GetSafeArea() { return engine::Screen::safeArea(); }

void SafeAreaHandler::Awake() { Panel = engine::ui::RectTransform::Ensure(gameObject()); }

void SafeAreaHandler::Refresh() {
  const Rect stored = Global::safeAreaValue;
  // An all-zero rectangle stands for an area not yet read; if the screen also answers with zeros,
  // the next Refresh asks again.
  if (stored.x == 0.0f && stored.y == 0.0f && stored.width == 0.0f && stored.height == 0.0f)
    Global::safeAreaValue = GetSafeArea();
  ApplySafeArea(Global::safeAreaValue);
}

void SafeAreaHandler::ApplySafeArea(Rect r) {
  LastSafeArea = r;
  const auto anchors =
      AnchorsFor(r, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
  if (!anchors) {
    engine::Log::Warning("SafeAreaHandler: the screen has no size; the panel keeps its anchors.");
    return;
  }
  if (engine::ui::RectTransform* panel = Panel.get()) {
    panel->set_anchorMin(anchors->first);
    panel->set_anchorMax(anchors->second);
  }
  engine::Log::Info(
      engine::Format("[Test] Rect : position = ({0:F2}, {1:F2}) => AnchorMin :x = {2} y = {3} => "
                     "AnchorMax : x = {4} y = {5}",
                     r.x, r.y, anchors->first.x, anchors->first.y, anchors->second.x, anchors->second.y));
}

// --- OrthoResizer ------------------------------------------------------------------------------

float OrthoResizer::SizeFor(float aspect, Vector2 bounds, float min, float max) {
  // Bounds of 12 x 16 have a diagonal of 20: a narrow screen gets 10, a wide one 8, which the
  // default _min raises to 8.85. An aspect equal to kWideAspect counts as wide.
  const float size = aspect < kWideAspect ? bounds.magnitude() * 0.5f : bounds.y * 0.5f;
  return engine::Mathf::Clamp(size, min, max);
}

void OrthoResizer::AssignValues() { _cam = defineCamera ? _camera.get() : engine::Camera::main(); }

void OrthoResizer::ResizeOrtho() {
  engine::Camera* cam = _cam.get();
  if (!cam) {
    engine::Log::Info("cam null");
    return;
  }
  const float size = SizeFor(cam->aspect(), _bounds, _min, _max);
  cam->orthographicSize = size;
  engine::Log::Info(engine::Format("Ortho Size = {0}, bounds are {1} x {2}", size, _bounds.x, _bounds.y));
}

// --- CameraOrthoChanges ------------------------------------------------------------------------

float CameraOrthoChanges::RoundToDecimalPlaces(float number, int decimalPlaces) {
  if (decimalPlaces < 0) throw std::invalid_argument("Decimal places cannot be negative.");
  // With two places the scale is 100: 0.125 becomes 12.5, the tie goes to 12, and the result is
  // 0.12.
  const double scale = std::pow(10.0, decimalPlaces);
  // A float has no digits that far down; the scale would only overflow.
  if (!std::isfinite(scale) || !std::isfinite(static_cast<double>(number) * scale)) return number;
  // nearbyint rounds a tie to the even neighbour under the default rounding mode.
  return static_cast<float>(std::nearbyint(static_cast<double>(number) * scale) / scale);
}

float OrthoInfo::AspectRatio() const {
  if (aspectRatioValue.y == 0.0f) return 0.0f;
  return CameraOrthoChanges::RoundToDecimalPlaces(aspectRatioValue.x / aspectRatioValue.y, 2);
}

const OrthoInfo* CameraOrthoChanges::MatchingInfo() const {
  const float height = static_cast<float>(engine::Screen::height());
  if (!(height > 0.0f)) return nullptr;
  const float ratio = RoundToDecimalPlaces(static_cast<float>(engine::Screen::width()) / height, 2);
  // Exact comparison works because both sides had the same rounding: 1366 x 768 and a 16 : 9 row
  // both become 1.78. The first matching row wins, and the returned pointer is good only while the
  // vector is unchanged.
  for (const OrthoInfo& info : orthographicInfo)
    if (info.AspectRatio() == ratio) return &info;
  return nullptr;
}

void CameraOrthoChanges::Start() {
  const OrthoInfo* info = MatchingInfo();
  engine::Camera* camera = gameCamera.get();
  if (!info || !camera) return;
  camera->orthographicSize = info->orthoSize;
  if (info->shouldChangeCameraPos) camera->transform()->set_position(info->newCameraPos);
}

// --- FixedRatio -----------------------------------------------------------------------------------

namespace {

struct RatioRow {
  float value;
  // A ratio just under the row's value is cut to a different text: 0.599 becomes 0.59, which the
  // 0.6 row must accept too.
  const char* also;  // a second text the row accepts, or null
  float size;        // viewport width (portrait) or height (landscape)
};

// The known portrait shapes (width / height) and the viewport width each gets.
constexpr RatioRow kPortraitRows[] = {
    {0.6666667f, nullptr, 0.84f}, {0.625f, nullptr, 0.89f},     {0.5625f, nullptr, 0.99f},
    {0.75f, "0.74", 0.75f},       {0.5859375f, nullptr, 0.95f}, {0.6f, "0.59", 0.93f},
};
// The known landscape shapes and the viewport height each gets.
constexpr RatioRow kLandscapeRows[] = {
    {1.5f, "1.50", 0.845f},        {1.6f, "1.59", 0.9f},         {1.7777778f, nullptr, 1.0f},
    {1.3333334f, nullptr, 0.745f}, {1.7066667f, nullptr, 0.95f}, {1.6666666f, nullptr, 0.94f},
};

template <size_t N>
const RatioRow* FindRow(const RatioRow (&rows)[N], const std::string& text) {
  for (const RatioRow& row : rows)
    if (FixedRatio::RatioText(row.value) == text || (row.also && text == row.also)) return &row;
  return nullptr;
}

}  // namespace

std::string FixedRatio::RatioText(float ratio) {
  std::string text = engine::ToString(ratio);
  // The length check keeps a short text such as 0.6 intact, since resize would pad it with a null
  // character and no row would match. Longer texts are cut, not rounded: 0.6666667 becomes 0.66.
  if (text.size() > 3) text.resize(4);
  return text;
}

std::optional<Rect> FixedRatio::ViewportFor(float width, float height) {
  if (!(width > 0.0f) || !(height > 0.0f)) return std::nullopt;
  const float r = width / height;
  const std::string text = RatioText(r);
  if (height > width) {
    const RatioRow* row = FindRow(kPortraitRows, text);
    if (!row) return std::nullopt;
    // The offset follows the real ratio while the width comes from the row: 640 x 960 gives
    // (0.6667 / 0.5625 - 1) / 2 = 0.093 and a width of 0.84.
    return Rect((r / 0.5625f - 1.0f) * 0.5f, 0.0f, row->size, 1.0f);
  }
  const RatioRow* row = FindRow(kLandscapeRows, text);
  if (!row) return std::nullopt;
  return Rect(0.0f, (1.0f - r / 1.7777778f) * 0.5f, 1.0f, row->size);
}

void FixedRatio::ComputeSize() {
  targetHeight = static_cast<float>(engine::Screen::height());
  targetWidth = static_cast<float>(engine::Screen::width());
  const std::optional<Rect> viewport = ViewportFor(targetWidth, targetHeight);
  if (viewport && mainCamera) mainCamera->rect = *viewport;
}

// --- ScrollPlaceKeeper ---------------------------------------------------------------------------

void ScrollPlaceKeeper::OnEnable() {
  // A negative width makes the next Follow a first look, so a place noted before the object was
  // disabled is not forced on the list.
  width_ = -1.0f;
  Listen();
}

void ScrollPlaceKeeper::Listen() {
  engine::ui::ScrollRect* list = scroll.get();
  if (!list || list == listening_.get()) return;
  // Must come before listening_ is overwritten, since Unlisten finds the old list only there.
  Unlisten();
  list->onValueChanged.AddListener(engine::Delegate<engine::Vector2>::Bind(this, &ScrollPlaceKeeper::OnListMoved));
  listening_ = scroll;
}

void ScrollPlaceKeeper::Unlisten() {
  if (engine::ui::ScrollRect* list = listening_.get())
    list->onValueChanged.RemoveListener(engine::Delegate<engine::Vector2>::Bind(this, &ScrollPlaceKeeper::OnListMoved));
  listening_ = {};
}

void ScrollPlaceKeeper::Follow() {
  Listen();
  engine::ui::ScrollRect* list = scroll.get();
  if (!list || !list->content) return;
  engine::ui::RectTransform* view =
      list->viewport ? list->viewport.get() : engine::ui::RectTransform::Of(list->gameObject());
  if (!view) return;
  const float width = view->rect().width;
  const bool resized = width_ >= 0.0f && std::fabs(width - width_) > 0.5f;
  // Stored before the position is set: if that raises onValueChanged, Follow runs again inside
  // this call and must not see the same resize as new.
  width_ = width;
  // The list reports the move a resize made before the window's own size
  // change may arrive: either way the place from before the resize is shown.
  if (resized) list->set_horizontalNormalizedPosition(place_);
  // A list dragged past its end can report a place outside 0 to 1; the clamp notes the end itself,
  // so a resize does not restore the overshoot.
  place_ = engine::Mathf::Clamp01(list->horizontalNormalizedPosition());
}
