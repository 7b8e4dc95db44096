#include "autoplay/LessonHint.h"

#include <array>

#include "autoplay/Readers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/UiModule.h"

namespace autoplay {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using look::Child;
using look::ChildAt;
using look::Shown;
namespace ui = engine::ui;

constexpr std::array<const char*, 2> kTapHands{"Tapping_Hand", "Tapping_Hand2"};
constexpr const char* kFingerTip = "Corrected Tapping Palm/Tap With Ripple";

// The camera the object's canvas is seen through (none on the screen's overlay).
const engine::Camera* EventCamera(GameObject* go) {
  ui::Canvas* canvas = ui::UiModule::NearestCanvas(go);
  return canvas != nullptr ? canvas->eventCamera() : nullptr;
}

engine::Rect ScreenRect(GameObject* go) { return ui::ScreenRectOf(go).value_or(engine::Rect{}); }

// The message of the step shown now: the last shown one, drawn over the others.
GameObject* ShownMessage() {
  GameObject* messages = Child(GameObject::Find("Canvas_OnBoarding"), "Messages");
  GameObject* shown = nullptr;
  for (int i = 0; Shown(messages) && i < messages->transform()->childCount(); ++i)
    if (GameObject* m = ChildAt(messages, i); Shown(m)) shown = m;
  return shown;
}

// The message's dark screen, when it shows; whether it takes a tap is seen
// by where a tap lands (TapPointOn).
GameObject* ShownDarkScreen(GameObject* message) {
  GameObject* dark = Child(message, "Dark Screen");
  return Shown(dark) && ui::ExecuteEvents::CanHandle<ui::IPointerClickHandler>(dark) ? dark : nullptr;
}

// Where a tap reaches the dark screen: on the message's box where a tap
// there is the dark screen's, else in the middle of the screen, else near a
// corner of it; none when a tap nowhere reaches it (it lets touches through
// to the kitchen).
std::optional<Vector2> TapPointOn(GameObject* dark, GameObject* message) {
  ui::EventSystem* events = ui::EventSystem::current();
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  std::vector<Vector2> points;
  if (GameObject* box = Child(message, "Message Box"); Shown(box)) points.push_back(ScreenRect(box).center());
  points.insert(points.end(), {{w / 2, h / 2}, {w * 0.1f, h * 0.9f}, {w * 0.9f, h * 0.9f}, {w * 0.1f, h * 0.1f}});
  for (const Vector2& p : points) {
    if (events == nullptr) return std::nullopt;
    const std::vector<ui::RaycastResult> hits = events->RaycastAll(p);
    if (!hits.empty() && hits.front().gameObject &&
        ui::ExecuteEvents::GetEventHandler<ui::IPointerClickHandler>(hits.front().gameObject.get()) == dark)
      return p;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Vector2> ShownFingerTip() {
  for (const char* name : kTapHands) {
    GameObject* hand = GameObject::Find(name);
    if (!Shown(hand)) continue;
    if (GameObject* tip = Child(hand, kFingerTip); Shown(tip)) return ScreenRect(tip).center();
  }
  return std::nullopt;
}

std::optional<DragEnds> ShownDragEnds() {
  ui::UiModule::UpdateLayoutIfDue();
  GameObject* hint = GameObject::Find("DragHolder/DragHint");
  ui::RectTransform* rect = Shown(hint) ? ui::RectTransform::Of(hint) : nullptr;
  if (rect == nullptr) return std::nullopt;
  const engine::Camera* camera = EventCamera(hint);
  // Where the art draws its finger tip and its arrow's tip, marked on it;
  // its left and right middles where it carries no marks.
  GameObject* start = Child(hint, "HintStart");
  GameObject* end = Child(hint, "HintEnd");
  if (start && end)
    return DragEnds{ui::RectTransformUtility::WorldToScreenPoint(camera, start->transform()->position()),
                    ui::RectTransformUtility::WorldToScreenPoint(camera, end->transform()->position())};
  const std::array<Vector3, 4> c = rect->GetWorldCorners();
  return DragEnds{ui::RectTransformUtility::WorldToScreenPoint(camera, (c[0] + c[1]) * 0.5f),
                  ui::RectTransformUtility::WorldToScreenPoint(camera, (c[2] + c[3]) * 0.5f)};
}

std::optional<LessonHint> ShownLessonHint() {
  GameObject* message = ShownMessage();
  if (message == nullptr) return std::nullopt;
  ui::UiModule::UpdateLayoutIfDue();
  LessonHint hint;
  hint.step = message->name();
  hint.message = message;
  if (std::optional<Vector2> tip = ShownFingerTip()) {
    hint.kind = LessonHint::Tap;
    hint.at = *tip;
  } else if (std::optional<DragEnds> drag = ShownDragEnds()) {
    hint.kind = LessonHint::Drag;
    hint.from = drag->from;
    hint.to = drag->to;
  } else if (GameObject* dark = ShownDarkScreen(message)) {
    if (std::optional<Vector2> at = TapPointOn(dark, message)) {
      hint.kind = LessonHint::TapOn;
      hint.at = *at;
    }
  }
  return hint;
}

}  // namespace autoplay
