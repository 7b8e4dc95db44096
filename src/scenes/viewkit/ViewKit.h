#pragma once
// Small builders shared by the views of the scenes (start-up, settings,
// pause): canvases at the game's reference resolution, rect nodes, flat
// panels, placeholder pictures, localised labels and buttons. Not part of
// the views' interface.
//
// Positions are canvas units from the parent's centre (y up) unless an anchor
// says otherwise; the reference screen is 1280 x 720 landscape.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {
class AnimatorController;
}

namespace viewkit {

// Colours of the placeholder look: flat panels, so the labels on them read.
namespace palette {
inline constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.62f};
inline constexpr engine::Color kPanel{0.13f, 0.16f, 0.24f, 1.0f};
inline constexpr engine::Color kPanelLight{0.22f, 0.27f, 0.38f, 1.0f};
inline constexpr engine::Color kTrack{0.07f, 0.08f, 0.12f, 0.9f};
inline constexpr engine::Color kGreen{0.30f, 0.69f, 0.31f, 1.0f};
inline constexpr engine::Color kOrange{0.96f, 0.58f, 0.18f, 1.0f};
inline constexpr engine::Color kBlue{0.23f, 0.35f, 0.60f, 1.0f};
inline constexpr engine::Color kGrey{0.50f, 0.52f, 0.56f, 1.0f};
inline constexpr engine::Color kLink{1.0f, 0.84f, 0.30f, 1.0f};
inline constexpr engine::Color kText{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color kClear{1.0f, 1.0f, 1.0f, 0.0f};
// The "!" marks and the prices of the upgrade screens.
inline constexpr engine::Color kRed{0.86f, 0.16f, 0.16f, 1.0f};
inline constexpr engine::Color kCoin{1.0f, 0.84f, 0.30f, 1.0f};
inline constexpr engine::Color kGem{0.55f, 0.85f, 1.0f, 1.0f};
}  // namespace palette

// A root overlay canvas that scales with the screen against 1280 x 720 (never
// fewer units than that on either side), with a raycaster. The scaler is written to *scaler when asked for.
engine::ui::Canvas* RootCanvas(const std::string& name, int sortingOrder, engine::ui::CanvasScaler** scaler = nullptr);

// A rect of `size` at `at`, anchored and pivoted at `anchor` of the parent.
engine::ui::RectTransform* Node(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                engine::Vector2 at = {}, engine::Vector2 anchor = {0.5f, 0.5f});
// A rect that fills its parent.
engine::ui::RectTransform* Fill(const std::string& name, engine::Transform* parent);

// A flat colour panel (an Image without a sprite).
engine::ui::Image* Panel(const std::string& name, engine::Transform* parent, engine::Vector2 size, engine::Vector2 at,
                         engine::Color color, engine::Vector2 anchor = {0.5f, 0.5f});
// A full-screen dimmer that also swallows taps behind a popup.
engine::ui::Image* Dimmer(const std::string& name, engine::Transform* parent);
// Registers the template `name` with the running engine unless one is
// registered under that name already (a view's own builder, registered
// first, is kept).
void RegisterTemplateOnce(std::string_view name, std::function<engine::GameObject*()> build);

// A popup's object tree: a root canvas at `sortingOrder` named after the
// text past the last '/' of `nameOrPath` (a template's path names its popup),
// a dimmer over the screens, and a centred panel of `panelSize`. The canvas
// is drawn at kPopupSmallestScaleFactor at the least where the window still
// holds the panel and a kPopupMargin round it at that scale, else as large
// as it holds them.
inline constexpr float kPopupSmallestScaleFactor = 0.7f;
inline constexpr float kPopupMargin = 20.0f;
struct PopupCanvas {
  engine::GameObject* root = nullptr;
  engine::ui::Image* panel = nullptr;
};
PopupCanvas MakePopupCanvas(std::string_view nameOrPath, int sortingOrder, engine::Vector2 panelSize);
// A numbered art name: the stem and the number in two digits ("Street_", 1 gives "Street_01").
std::string Numbered(const char* stem, int n);
// A picture: the sprite of that name, a labelled placeholder until its art exists.
engine::ui::Image* Picture(const std::string& name, engine::Transform* parent, const std::string& sprite,
                           engine::Vector2 size, engine::Vector2 at = {}, engine::Vector2 anchor = {0.5f, 0.5f});

struct LabelStyle {
  int fontSize = 26;
  engine::ui::TextAnchor align = engine::ui::TextAnchor::MiddleCenter;
  engine::Color color = palette::kText;
  engine::ui::FontStyle style = engine::ui::FontStyle::Normal;
};
// A style of that size, colour and weight, centred.
LabelStyle Style(int size, engine::Color color = palette::kText, bool bold = false);
// The object, hidden: parts built to show later.
engine::GameObject* Hidden(engine::GameObject* go);
// A label whose text the code sets.
engine::ui::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 size, engine::Vector2 at,
                        const LabelStyle& style = {}, const std::string& text = {});
// An amount with its currency's picture ("Icon_Coin", "Icon_Gem") just before
// its figures: the label is as wide as its text and the picture hangs off its
// left edge, so whatever shows, hides or moves the label takes the picture
// along. Placed half a picture right of `at`, so the pair stands about `at`.
engine::ui::Text* AmountLabel(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                              engine::Vector2 at, const LabelStyle& style, const std::string& currencySprite);
// A label showing the localised text of `key` (UiLocalize: shaped and
// right-aligned for Arabic, refreshed when the language changes).
engine::ui::Text* LocalisedLabel(const std::string& name, engine::Transform* parent, const std::string& key,
                                 engine::Vector2 size, engine::Vector2 at, const LabelStyle& style = {});

// Gives a part already built a new size and place about its anchor (a
// fitter laying a screen out again for the window); a missing part is passed over.
void PlaceRect(engine::Component* part, engine::Vector2 size, engine::Vector2 at);

// A dark plate for a number shown on a picture, so the number reads over the
// picture's placeholder name.
engine::ui::Image* Badge(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                         engine::Vector2 at = {});

// A flat button with a localised label on it, at `at` from `anchor` of the
// parent (anchored and pivoted there, as Node).
engine::ui::Button* TextButton(const std::string& name, engine::Transform* parent, const std::string& labelKey,
                               engine::Vector2 size, engine::Vector2 at, engine::Color color, int fontSize = 28,
                               engine::Vector2 anchor = {0.5f, 0.5f});
// A button drawn by a picture (close crosses, icons).
engine::ui::Button* PictureButton(const std::string& name, engine::Transform* parent, const std::string& sprite,
                                  engine::Vector2 size, engine::Vector2 at, engine::Vector2 anchor = {0.5f, 0.5f});

// A popup: a dimmer root named `name` (hidden) holding a centred panel;
// returns the panel. The root is the popup object the screens show and hide.
struct Popup {
  engine::GameObject* root = nullptr;
  engine::ui::Image* panel = nullptr;
};
Popup MakePopup(const std::string& name, engine::Transform* parent, engine::Vector2 panelSize);
// The close cross at the panel's top-right corner.
engine::ui::Button* CloseCross(engine::ui::Image* panel);

engine::Transform* T(engine::Component* c);
engine::Transform* T(engine::GameObject* go);

// A controller whose entry state is left for the state of a trigger's name
// when that trigger is set, for each trigger: enough for a screen's or a
// figure's triggers to mean something until their animations exist. The
// same name, entry and triggers give the same controller.
engine::AnimatorControllerPtr TriggerController(const std::string& name, const std::string& entry,
                                                const std::vector<std::string>& triggers);

// A placeholder clip of a triggered state: `length` seconds, looping or
// holding its end, moving parts of the animator's object (`tracks`), the
// state it leaves for at its end (none: it stays), and the methods it calls.
struct TriggeredClip {
  std::string trigger;
  float length = 0.3f;
  bool loop = false;
  std::vector<engine::AnimationTrack> tracks;
  std::string then;
  // Methods called by name on the animator's object at times of the clip.
  std::vector<std::pair<float, std::string>> events = {};
  // A trigger set again while its state plays restarts it.
  bool restarts = true;
};
// As TriggerController, each trigger's state playing its clip; the entry
// state plays `entryTracks` (the parts at rest). A trigger set again restarts
// its state.
std::shared_ptr<engine::AnimatorController> ClipController(const std::string& name, const std::string& entry,
                                                           const std::vector<TriggeredClip>& clips,
                                                           std::vector<engine::AnimationTrack> entryTracks = {});
// A track of `property` on the part at `path` ("" the animator's own
// object) through the keys (seconds, value).
engine::AnimationTrack Track(const std::string& path, engine::AnimatedProperty property,
                             std::vector<std::pair<float, float>> keys);
// Both scale tracks (x and y) of a part through the same keys.
std::vector<engine::AnimationTrack> ScaleTracks(const std::string& path,
                                                const std::vector<std::pair<float, float>>& keys);
// An animator on a popup's root whose "Out" clip shrinks its "Panel" in a
// quarter second: the events' popups' way out.
engine::Animator* ExitShrinkAnimator(engine::GameObject* root);

}  // namespace viewkit
