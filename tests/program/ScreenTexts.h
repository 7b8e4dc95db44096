#pragma once
// What a player reads on a built screen, walked component by component: every
// text the screen draws and every picture that has no art (a sprite without a
// file is drawn as its name on a flat box, so it reads as a label). A screen
// test hands over the screen's root object (or none for every loaded scene)
// and gets back what a player should never read there:
//  - a picture's name drawn for want of its art ("Icon_FreeRefresh");
//  - a label of the art's names ("Icon_", "Mood_", "Flag_" in a text);
//  - a raw id: a word joined by underscores ("Level_Earning_Booster"), words
//    run together in camel case ("LevelSelection", "storeBestValue"), a
//    product id ("com.corvane.tarvello.gems_pack_1");
//  - a key of the text table shown in its place ("storeMostPopular");
//  - a pattern's marks left unfilled ("{0}", "[HH]");
//  - a text drawn mirrored (a right-to-left screen turned once too often).
// And, apart, what is cut or covered: a label whose text does not fit its box,
// and two labels of the screen drawn over each other.
//
// Header only; a binary that includes it links engine_ui and the localisation.

#include <algorithm>
#include <cctype>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/localisation/Localization.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"

namespace programtest {

struct SeenText {
  std::string where;  // the object's path from its scene root
  std::string text;   // what it shows (a picture: its sprite's name)
  std::string why;
};

inline std::string ObjectPathOf(const engine::GameObject* go) {
  std::string p = go->name();
  for (engine::Transform* t = go->transform()->parent(); t; t = t->parent()) p = t->gameObject()->name() + "/" + p;
  return p;
}

// Names the game shows that are written in camel case on purpose.
inline const std::set<std::string>& CamelCaseNames() {
  static const std::set<std::string> names{"YouTube", "TikTok", "WhatsApp", "PlayStation", "iPhone", "iOS"};
  return names;
}

// Why a text is not one a player should read; nothing when it is one.
inline std::optional<std::string> WhyNotReadable(const std::string& shown) {
  std::string text = shown;
  // Rich-text tags are the label's, not its words.
  text = std::regex_replace(text, std::regex("<[^<>]*>"), " ");
  for (const char* label : {"Icon_", "Mood_", "Flag_"})
    if (text.find(label) != std::string::npos) return std::string("an art name's label \"") + label + "\"";
  if (std::regex_search(text, std::regex(R"(\{\d+(:[^}]*)?\}|\[(HH|MM|SS|DD)\]|\[\](HH|MM|SS))")))
    return std::string("a pattern's mark left unfilled");
  if (std::regex_search(text, std::regex(R"(\b[a-z]+\.[a-z]+\.[a-z0-9_.]+\b)"))) return std::string("a product id");
  std::string trimmed = text;
  trimmed.erase(0, trimmed.find_first_not_of(" \n\t"));
  trimmed.erase(trimmed.find_last_not_of(" \n\t") + 1);
  if (!trimmed.empty() && Localization::Exists(trimmed) && Localization::Get(trimmed) != trimmed)
    return std::string("a key of the text table");
  // Word by word (ASCII letters, digits and underscores; other scripts pass).
  static const std::regex word("[A-Za-z0-9_]+");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator(); ++it) {
    const std::string w = it->str();
    if (CamelCaseNames().count(w)) continue;
    const bool hasLetter = std::any_of(w.begin(), w.end(), [](unsigned char c) { return std::isalpha(c); });
    if (hasLetter && w.find('_') != std::string::npos && w.front() != '_' && w.back() != '_')
      return "an id joined by underscores (\"" + w + "\")";
    // A lower-case letter followed by an upper-case one inside a word.
    for (size_t i = 1; i < w.size(); ++i)
      if (std::islower(static_cast<unsigned char>(w[i - 1])) && std::isupper(static_cast<unsigned char>(w[i])))
        return "words run together (\"" + w + "\")";
  }
  return std::nullopt;
}

// Whether the object draws: shown in the hierarchy and the component on.
template <class C>
bool Draws(const C* c) {
  return c && c->enabled() && c->gameObject()->activeInHierarchy();
}

// Whether the object is drawn turned over left to right: an odd number of
// mirrored scales on the way from its scene root.
inline bool Mirrored(const engine::GameObject* go) {
  bool mirrored = false;
  for (engine::Transform* t = go->transform(); t; t = t->parent())
    if (t->localScale().x < 0) mirrored = !mirrored;
  return mirrored;
}

// The objects walked: the root and all below it, or every loaded scene's.
inline std::vector<engine::GameObject*> Walked(engine::GameObject* root) {
  if (!root) return engine::AllSceneObjects(false);
  std::vector<engine::GameObject*> all;
  std::vector<engine::Transform*> open{root->transform()};
  while (!open.empty()) {
    engine::Transform* t = open.back();
    open.pop_back();
    if (!t->gameObject()->activeInHierarchy()) continue;
    all.push_back(t->gameObject());
    for (int i = 0; i < t->childCount(); ++i) open.push_back(t->GetChild(i));
  }
  return all;
}

// What a player should never read on the screen under root (every loaded
// scene without one), as it stands now.
inline std::vector<SeenText> UnreadableTexts(engine::GameObject* root = nullptr) {
  engine::ui::UiModule::UpdateLayout();
  std::vector<SeenText> found;
  for (engine::GameObject* go : Walked(root)) {
    if (auto* text = go->GetComponent<engine::ui::Text>(); Draws(text) && !text->text().empty()) {
      if (std::optional<std::string> why = WhyNotReadable(text->text()))
        found.push_back({ObjectPathOf(go), text->text(), *why});
      if (Mirrored(go)) found.push_back({ObjectPathOf(go), text->text(), "drawn mirrored"});
    }
    if (auto* image = go->GetComponent<engine::ui::Image>();
        Draws(image) && image->sprite() && image->sprite()->isPlaceholder() && image->color().a > 0)
      found.push_back({ObjectPathOf(go), image->sprite()->name(), "a picture without its art, drawn as its name"});
    if (auto* sprite = go->GetComponent<engine::SpriteRenderer>();
        Draws(sprite) && sprite->sprite() && sprite->sprite()->isPlaceholder() && sprite->color().a > 0)
      found.push_back({ObjectPathOf(go), sprite->sprite()->name(), "a picture without its art, drawn as its name"});
  }
  return found;
}

// The block of a label's laid-out lines on the screen (pixels, origin bottom
// left); nothing when it draws no line.
inline std::optional<engine::Rect> DrawnBlockOf(const engine::ui::Text* text) {
  const std::optional<engine::Rect> box = engine::ui::ScreenRectOf(text->gameObject());
  const engine::ui::TextLayout layout = text->ComputeLayout();
  if (!box || layout.lines.empty()) return std::nullopt;
  const engine::Rect local = text->rectTransform()->rect();
  // Render pixels to screen pixels: the canvas's scale, and any scale below it.
  const float k = local.width > 0 ? box->width / (local.width * layout.pixelsPerUnit) : 1.0f;
  float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
  for (const engine::ui::TextLine& line : layout.lines) {
    if (line.width <= 0) continue;
    left = std::min(left, line.x);
    right = std::max(right, line.x + line.width);
    top = std::min(top, line.top);
    bottom = std::max(bottom, line.top + line.height);
  }
  if (right <= left) return std::nullopt;
  return engine::Rect(box->xMin() + left * k, box->yMax() - bottom * k, (right - left) * k, (bottom - top) * k);
}

inline float Overlap(const engine::Rect& a, const engine::Rect& b) {
  const float w = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
  const float h = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
  return w > 0 && h > 0 ? w * h : 0;
}

// The part of the screen the masks above the object let it draw on (a
// scrolling list's viewport); nothing when no mask is above it.
inline std::optional<engine::Rect> MaskedTo(const engine::GameObject* go) {
  std::optional<engine::Rect> clip;
  for (engine::Transform* t = go->transform()->parent(); t; t = t->parent()) {
    engine::GameObject* above = t->gameObject();
    const bool masks =
        Draws(above->GetComponent<engine::ui::RectMask2D>()) || Draws(above->GetComponent<engine::ui::Mask>());
    if (!masks) continue;
    const std::optional<engine::Rect> r = engine::ui::ScreenRectOf(above);
    if (!r) continue;
    if (!clip) {
      clip = *r;
      continue;
    }
    const float x0 = std::max(clip->xMin(), r->xMin()), x1 = std::min(clip->xMax(), r->xMax());
    const float y0 = std::max(clip->yMin(), r->yMin()), y1 = std::min(clip->yMax(), r->yMax());
    clip = engine::Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
  }
  return clip;
}

// What is cut or covered on the screen under root: a label whose text does
// not fit its box (shrunk as far as its best fit lets it) or fits only
// squeezed far below its size, a label that lies partly off the screen, and
// two labels drawn over each other (more than a tenth of the smaller one's
// block).
// The share of its own size a label's best fit may take it down to and still
// count as read at a glance.
inline constexpr float kSqueezedBelow = 0.7f;

inline std::vector<SeenText> CutOrCoveredTexts(engine::GameObject* root, engine::Vector2 screen) {
  engine::ui::UiModule::UpdateLayout();
  std::vector<SeenText> found;
  struct Drawn {
    const engine::ui::Text* text;
    engine::Rect block;
  };
  std::vector<Drawn> drawn;
  for (engine::GameObject* go : Walked(root)) {
    auto* text = go->GetComponent<engine::ui::Text>();
    if (!Draws(text) || text->text().empty() || text->color().a <= 0) continue;
    const engine::ui::TextLayout layout = text->ComputeLayout();
    if (layout.overflowed) found.push_back({ObjectPathOf(go), text->text(), "does not fit its box"});
    // Best fit may take a longer translation a little smaller; squeezed far
    // below its size (three tiny lines in a badge), it no longer reads.
    if (text->resizeTextForBestFit() && layout.fontSize > 0 &&
        layout.fontSize < kSqueezedBelow * static_cast<float>(text->resizeTextMaxSize()))
      found.push_back({ObjectPathOf(go), text->text(),
                       "is squeezed to " + std::to_string(layout.fontSize) + " of its " +
                           std::to_string(text->resizeTextMaxSize())});
    std::optional<engine::Rect> block = DrawnBlockOf(text);
    if (!block) continue;
    // A scrolling list shows what it scrolls in its viewport: what lies
    // outside is scrolled away, not cut, and is read where it shows.
    if (const std::optional<engine::Rect> clip = MaskedTo(go)) {
      if (Overlap(*block, *clip) <= 0) continue;
      const float x0 = std::max(block->xMin(), clip->xMin()), x1 = std::min(block->xMax(), clip->xMax());
      const float y0 = std::max(block->yMin(), clip->yMin()), y1 = std::min(block->yMax(), clip->yMax());
      block = engine::Rect(x0, y0, x1 - x0, y1 - y0);
    }
    if (block->xMin() < -1 || block->yMin() < -1 || block->xMax() > screen.x + 1 || block->yMax() > screen.y + 1)
      found.push_back({ObjectPathOf(go), text->text(), "lies partly off the screen"});
    drawn.push_back({text, *block});
  }
  for (size_t i = 0; i < drawn.size(); ++i)
    for (size_t j = i + 1; j < drawn.size(); ++j) {
      const float shared = Overlap(drawn[i].block, drawn[j].block);
      const float smaller =
          std::min(drawn[i].block.width * drawn[i].block.height, drawn[j].block.width * drawn[j].block.height);
      if (shared > 0.1f * smaller)
        found.push_back(
            {ObjectPathOf(drawn[i].text->gameObject()), drawn[i].text->text(),
             "is drawn over by \"" + drawn[j].text->text() + "\" (" + ObjectPathOf(drawn[j].text->gameObject()) + ")"});
    }
  return found;
}

inline std::string Listed(const std::vector<SeenText>& found) {
  std::string list;
  for (const SeenText& s : found) list += "\n  " + s.where + ": \"" + s.text + "\": " + s.why;
  return list;
}

}  // namespace programtest
