/*
 * Builds the views' object trees, nested calls adding one component or setting at a time: a rect
 * node gets an image, a picture gets a button, a text gets its localiser. The builders create
 * objects under the parent they are given and hand back the part a caller is likely to adjust
 * next. Popups come in two shapes, one with its own canvas and one inside an existing canvas, and
 * both name their panel "Panel", which the exit animation relies on. The second half turns lists
 * of triggers and clips into animator controllers. The state kept here between calls is the cache
 * of trigger controllers; template registration goes to the running engine.
 */
#include "scenes/viewkit/ViewKit.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "app/localisation/UiLocalize.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Layout.h"

namespace viewkit {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

Transform* T(engine::Component* c) { return c->transform(); }
Transform* T(GameObject* go) { return go->transform(); }

ui::Canvas* RootCanvas(const std::string& name, int sortingOrder, ui::CanvasScaler** scaler) {
  GameObject* go = GameObject::Create(name);
  auto* canvas = go->AddComponent<ui::Canvas>();
  canvas->set_sortingOrder(sortingOrder);
  auto* s = go->AddComponent<ui::CanvasScaler>();
  s->uiScaleMode = ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  s->referenceResolution = {1280, 720};
  // The canvas is never smaller than 1280 x 720 units on either side: the
  // screens are drawn for that much room, and on another shape the extra room
  // goes to the longer side, where the anchored parts spread out.
  s->screenMatchMode = ui::CanvasScaler::ScreenMatchMode::Expand;
  s->matchWidthOrHeight = 0.5f;
  go->AddComponent<ui::GraphicRaycaster>();
  if (scaler) *scaler = s;
  return canvas;
}

// The one anchor value serves as both anchor corners and as the pivot, so `at` moves the matching
// point of the rect away from that point of the parent. With anchor {1, 1} and at {-10, -10}, the
// rect's top-right corner lies 10 units in from the parent's top-right corner, whatever the size.
ui::RectTransform* Node(const std::string& name, Transform* parent, Vector2 size, Vector2 at, Vector2 anchor) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rt = go->AddComponent<ui::RectTransform>();
  rt->SetRect(anchor, anchor, anchor, size);
  rt->set_anchoredPosition(at);
  return rt;
}

ui::RectTransform* Fill(const std::string& name, Transform* parent) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rt = go->AddComponent<ui::RectTransform>();
  // With the anchors at opposite corners of the parent, the last argument is the difference from
  // the parent's size, so zero makes the rect follow the parent through every resize.
  rt->SetRect({0, 0}, {1, 1}, rt->pivot(), {0, 0});
  rt->set_anchoredPosition({0, 0});
  return rt;
}

ui::Image* Panel(const std::string& name, Transform* parent, Vector2 size, Vector2 at, engine::Color color,
                 Vector2 anchor) {
  auto* img = Node(name, parent, size, at, anchor)->gameObject()->AddComponent<ui::Image>();
  img->set_color(color);
  return img;
}

ui::Image* Dimmer(const std::string& name, Transform* parent) {
  auto* img = Fill(name, parent)->gameObject()->AddComponent<ui::Image>();
  img->set_color(palette::kDim);
  return img;
}

void RegisterTemplateOnce(std::string_view name, std::function<engine::GameObject*()> build) {
  engine::Engine& engine = engine::Engine::Current();
  // Asked without building it: a template is made at its first instantiation.
  if (!engine.HasPrefab(name)) engine.RegisterPrefab(std::string(name), std::move(build));
}

PopupCanvas MakePopupCanvas(std::string_view nameOrPath, int sortingOrder, engine::Vector2 panelSize) {
  // Without a '/' rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
  // "Popups/Gift" gives "Gift", and "Gift" stays "Gift".
  const std::string name(nameOrPath.substr(nameOrPath.rfind('/') + 1));
  ui::CanvasScaler* scaler = nullptr;
  ui::Canvas* canvas = RootCanvas(name, sortingOrder, &scaler);
  // On a small window the popup is drawn at its readable floor as far as
  // its panel still shows whole with a margin round it: the desktop's room
  // shrunk onto a portrait window drew the events' popups at 0.47, their
  // amounts and captions at 7 to 9 pixels.
  if (scaler) {
    scaler->smallestScaleFactor = kPopupSmallestScaleFactor;
    // The margin counts on both sides of each axis: an 800 x 600 panel asks for 840 x 640 units,
    // which at the 0.7 floor is 588 x 448 pixels of window.
    scaler->floorKeepsWhole = panelSize + Vector2{2 * kPopupMargin, 2 * kPopupMargin};
  }
  // Made before the panel, because the two are siblings here and the later one is drawn on top. In
  // MakePopup the panel is the dimmer's child instead.
  Dimmer("Dimmer", T(canvas));
  return {canvas->gameObject(), Panel("Panel", T(canvas), panelSize, {0, 0}, palette::kPanel)};
}

// Two digits are a minimum: 7 gives "07" and 123 gives "123". The result is cut at 47 characters,
// so stems have to be short.
std::string Numbered(const char* stem, int n) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%s%02d", stem, n);
  return buf;
}

ui::Image* Picture(const std::string& name, Transform* parent, const std::string& sprite, Vector2 size, Vector2 at,
                   Vector2 anchor) {
  auto* img = Node(name, parent, size, at, anchor)->gameObject()->AddComponent<ui::Image>();
  img->set_sprite(engine::Sprites::Get(sprite));
  img->set_preserveAspect(false);
  return img;
}

ui::Text* Label(const std::string& name, Transform* parent, Vector2 size, Vector2 at, const LabelStyle& style,
                const std::string& text) {
  auto* t = Node(name, parent, size, at)->gameObject()->AddComponent<ui::Text>();
  t->set_fontSize(style.fontSize);
  t->set_fontStyle(style.style);
  t->set_alignment(style.align);
  t->set_color(style.color);
  t->set_horizontalOverflow(ui::HorizontalWrapMode::Wrap);
  // A translation longer than the English one shrinks to fit its box, down to
  // half the size; past that it spills over rather than vanishing.
  t->set_verticalOverflow(ui::VerticalWrapMode::Overflow);
  t->set_resizeTextForBestFit(true);
  t->set_resizeTextMaxSize(style.fontSize);
  // Half the size, but not under 8: a 26 point label may shrink to 13, a 12 point one stops at 8
  // rather than 6.
  t->set_resizeTextMinSize(std::max(8, style.fontSize / 2));
  // Text takes no taps, so a label lying on a button leaves them to the button's face.
  t->set_raycastTarget(false);
  t->set_text(text);
  return t;
}

ui::Text* AmountLabel(const std::string& name, Transform* parent, Vector2 size, Vector2 at, const LabelStyle& style,
                      const std::string& currencySprite) {
  const float side = static_cast<float>(style.fontSize);
  constexpr float kGap = 3;
  // The pair is wider than the text by the picture and the gap, all of it on the left, so the
  // label moves right by half of that. At font size 26 this is (26 + 3) / 2 = 14.5 units, which
  // leaves text and picture together centred on `at`.
  ui::Text* t = Label(name, parent, size, {at.x + (side + kGap) / 2, at.y}, style);
  auto* fit = t->gameObject()->AddComponent<ui::ContentSizeFitter>();
  // From here the width follows the text and the width in `size` no longer counts. The label is
  // pivoted at its centre, so it grows equally to both sides and the pair stays centred for any
  // amount.
  fit->set_horizontalFit(ui::ContentSizeFitter::FitMode::PreferredSize);
  // Anchored and pivoted at the middle of the label's left edge: at font size 26 the picture
  // covers -29 to -3 from that edge, leaving the gap of 3 before the figures.
  ui::Image* icon = Picture("Currency", T(t), currencySprite, {side, side}, {-(side + kGap), 0}, {0, 0.5f});
  icon->set_preserveAspect(true);
  icon->set_raycastTarget(false);
  return t;
}

ui::Text* LocalisedLabel(const std::string& name, Transform* parent, const std::string& key, Vector2 size, Vector2 at,
                         const LabelStyle& style) {
  ui::Text* t = Label(name, parent, size, at, style);
  auto* localize = t->gameObject()->AddComponent<UiLocalize>();
  localize->key = key;
  localize->LocalizeOnChangeLang = true;
  return t;
}

LabelStyle Style(int size, engine::Color color, bool bold) {
  LabelStyle s;
  s.fontSize = size;
  s.color = color;
  if (bold) s.style = ui::FontStyle::Bold;
  return s;
}

// Hands its argument back so that a builder call can be wrapped in it.
engine::GameObject* Hidden(engine::GameObject* go) {
  go->SetActive(false);
  return go;
}

// Anchor and pivot stay as they were built, so `at` has to be measured from the same anchor the
// part was made with.
void PlaceRect(engine::Component* part, Vector2 size, Vector2 at) {
  if (!part) return;
  ui::RectTransform* rect = ui::RectTransform::Of(part->gameObject());
  rect->set_sizeDelta(size);
  rect->set_anchoredPosition(at);
}

ui::Image* Badge(const std::string& name, Transform* parent, Vector2 size, Vector2 at) {
  return Panel(name, parent, size, at, {0.07f, 0.08f, 0.12f, 0.85f});
}

ui::Button* TextButton(const std::string& name, Transform* parent, const std::string& labelKey, Vector2 size,
                       Vector2 at, engine::Color color, int fontSize, Vector2 anchor) {
  ui::Image* face = Panel(name, parent, size, at, color, anchor);
  auto* button = face->gameObject()->AddComponent<ui::Button>();
  button->set_targetGraphic(face);
  LabelStyle style;
  style.fontSize = fontSize;
  style.style = engine::ui::FontStyle::Bold;
  // The label is 16 units narrower than the face, which keeps 8 clear at each side before the text
  // wraps or shrinks.
  LocalisedLabel("Label", T(face), labelKey, {size.x - 16, size.y}, {}, style);
  return button;
}

ui::Button* PictureButton(const std::string& name, Transform* parent, const std::string& sprite, Vector2 size,
                          Vector2 at, Vector2 anchor) {
  ui::Image* face = Picture(name, parent, sprite, size, at, anchor);
  auto* button = face->gameObject()->AddComponent<ui::Button>();
  button->set_targetGraphic(face);
  return button;
}

Popup MakePopup(const std::string& name, Transform* parent, Vector2 panelSize) {
  Popup p;
  ui::Image* dim = Dimmer(name, parent);
  p.root = dim->gameObject();
  // The panel hangs under the dimmer, so switching the root on or off shows or hides both
  // together.
  p.panel = Panel("Panel", T(dim), panelSize, {}, palette::kPanel);
  p.root->SetActive(false);
  return p;
}

ui::Button* CloseCross(ui::Image* panel) {
  // This is the panel's real size only while its two anchors coincide, as Panel makes them. It is
  // read once: a panel resized later needs its cross placed again.
  const Vector2 size = panel->rectTransform()->sizeDelta();
  // The cross's centre lies 18 units in from both edges. On an 800 x 600 panel that is (382, 282),
  // and with a half size of 32 the cross sticks out 14 past the corner.
  return PictureButton("CloseButton", T(panel), "Close_X", {64, 64}, {size.x / 2 - 18, size.y / 2 - 18});
}

// The trigger's name is used for the parameter, the state, the clip and the transition's target
// alike, so the names in `clips` should differ from each other and from `entry`. Each call makes a
// new controller.
std::shared_ptr<engine::AnimatorController> ClipController(const std::string& name, const std::string& entry,
                                                           const std::vector<TriggeredClip>& clips,
                                                           std::vector<engine::AnimationTrack> entryTracks) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = name;
  engine::AnimatorControllerLayer layer;
  engine::AnimatorState rest;
  rest.name = entry;
  rest.clip.name = entry;
  rest.clip.length = 1.0f;
  rest.clip.loop = true;
  rest.clip.tracks = std::move(entryTracks);
  layer.states.push_back(rest);
  for (const TriggeredClip& clip : clips) {
    engine::AnimatorControllerParameter parameter;
    parameter.name = clip.trigger;
    parameter.type = engine::AnimatorControllerParameterType::Trigger;
    controller->parameters.push_back(parameter);
    engine::AnimatorState s;
    s.name = clip.trigger;
    s.clip.name = clip.trigger;
    s.clip.length = clip.length;
    s.clip.loop = clip.loop;
    s.clip.tracks = clip.tracks;
    for (const auto& [time, method] : clip.events) {
      engine::AnimationEvent call;
      call.time = time;
      call.functionName = method;
      s.clip.events.push_back(call);
    }
    layer.states.push_back(s);
    engine::AnimatorTransition fire;
    // No `from` is given, unlike in the way back below, so the trigger is not tied to the entry
    // state and can also cut in on another trigger's state.
    fire.to = clip.trigger;
    fire.canTransitionToSelf = clip.restarts;
    fire.conditions.push_back({engine::AnimatorConditionMode::If, clip.trigger, 0.0f});
    layer.transitions.push_back(fire);
    // The way back has no condition, just an exit time counted in clip lengths: 1.0 on a 0.3
    // second clip leaves after 0.3 seconds. `then` has to name the entry or one of the triggers.
    if (!clip.then.empty()) {
      engine::AnimatorTransition back;
      back.from = clip.trigger;
      back.to = clip.then;
      back.hasExitTime = true;
      back.exitTime = 1.0f;
      layer.transitions.push_back(back);
    }
  }
  // The layer is copied in, so this has to follow the loop; states or transitions added to `layer`
  // afterwards would not reach the controller.
  controller->layers.push_back(layer);
  return controller;
}

engine::AnimatorControllerPtr TriggerController(const std::string& name, const std::string& entry,
                                                const std::vector<std::string>& triggers) {
  // No animator changes its controller, and every level's screens ask for the
  // same few: each is made once, the first time it is asked for.
  struct Made {
    std::string name;
    std::string entry;
    std::vector<std::string> triggers;
    engine::AnimatorControllerPtr controller;
  };
  // Kept for the life of the program and compared in full, order of triggers included: {"A", "B"}
  // and {"B", "A"} make two controllers.
  static std::vector<Made> made;
  for (const Made& m : made)
    if (m.name == name && m.entry == entry && m.triggers == triggers) return m.controller;
  std::vector<TriggeredClip> clips;
  for (const std::string& trigger : triggers) {
    TriggeredClip clip;
    clip.trigger = trigger;
    clip.length = 1.0f;
    clip.loop = true;
    // A trigger set again while its state plays leaves the loop running instead of jumping back to
    // its start. With `then` empty, the state lasts until another trigger is set.
    clip.restarts = false;
    clips.push_back(std::move(clip));
  }
  made.push_back({name, entry, triggers, ClipController(name, entry, clips)});
  return made.back().controller;
}

engine::AnimationTrack Track(const std::string& path, engine::AnimatedProperty property,
                             std::vector<std::pair<float, float>> keys) {
  engine::AnimationTrack track;
  track.path = path;
  track.property = property;
  for (const auto& [time, value] : keys) track.keys.push_back({time, value, {}});
  return track;
}

std::vector<engine::AnimationTrack> ScaleTracks(const std::string& path,
                                                const std::vector<std::pair<float, float>>& keys) {
  return {Track(path, engine::AnimatedProperty::LocalScaleX, keys),
          Track(path, engine::AnimatedProperty::LocalScaleY, keys)};
}

engine::Animator* ExitShrinkAnimator(engine::GameObject* root) {
  auto* animator = root->AddComponent<engine::Animator>();
  // The path "Panel" is looked up below `root`, so the popup's panel has to keep that name. The
  // entry state holds the panel at scale 1; "Out" takes it to 0.8 and, having no follow-up state,
  // stays there. Hiding the popup is left to the caller.
  animator->set_runtimeAnimatorController(ClipController(
      root->name() + "Exit", "Shown", {{"Out", 0.25f, false, ScaleTracks("Panel", {{0, 1}, {0.25f, 0.8f}}), ""}},
      ScaleTracks("Panel", {{0, 1}})));
  return animator;
}

}  // namespace viewkit
