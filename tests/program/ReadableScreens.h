#pragma once
// What a player can read and see of the running program at a screen size:
// the screen sizes the game is played at (a desktop window, the small
// landscape and portrait windows and a phone's short landscape), every shown
// text drawn under 12 pixels, a shown text that draws none of its lines, and
// every station of a level's kitchen, customer or order bubble that reaches
// past the screen. A look at a screen names each fault with the object's path.
//
// A text or a kitchen part counts once it has shown so for half a second of
// looks in a row (a popup that grows in from nothing, a customer walking in
// from the street edge), each named once per run: four looks at least, over
// the game time four looks an eighth of a second apart take, however fine
// the frames it is looked at.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "gameplay/level/ingame/InGameState.h"

namespace readable {

struct ScreenSize {
  int width;
  int height;
  const char* name;
};

// The sizes the game is laid out for: the desktop window, a 4:3 window, the
// same turned to portrait, and a phone's short landscape.
inline constexpr ScreenSize kSupportedScreens[] = {
    {1280, 720, "1280x720"}, {800, 600, "800x600"}, {600, 800, "600x800"}, {700, 320, "700x320"}};

// The smallest font a player is asked to read, in screen pixels.
inline constexpr float kSmallestReadablePixels = 12.0f;

inline std::string PathOf(const engine::GameObject* go) {
  std::string path = go->name();
  for (const engine::Transform* t = go->transform()->parent(); t; t = t->parent())
    path = t->gameObject()->name() + "/" + path;
  return path;
}

inline std::string Str(const engine::Rect& r) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.0f,%.0f %.0fx%.0f)", r.x, r.y, r.width, r.height);
  return buf;
}

inline bool HasLetters(const std::string& s) {
  return std::any_of(s.begin(), s.end(), [](unsigned char c) { return c >= 0x80 || std::isalnum(c); });
}

// The alpha of the canvas groups over the object.
inline float GroupAlpha(const engine::GameObject* go) {
  float alpha = 1.0f;
  for (const engine::GameObject* g = go; g; g = g->parentObject()) {
    bool stop = false;
    for (const engine::ui::CanvasGroup* group : g->GetComponents<engine::ui::CanvasGroup>()) {
      if (!group->enabled()) continue;
      alpha *= group->alpha();
      if (group->ignoreParentGroups()) stop = true;
    }
    if (stop) break;
  }
  return alpha;
}

// Every root object of the scene and of the objects kept across scenes.
inline std::vector<engine::GameObject*> Roots() {
  std::vector<engine::GameObject*> roots = engine::SceneManager::GetActiveScene().GetRootGameObjects();
  for (engine::GameObject* root : engine::Engine::Current().persistentScene().GetRootGameObjects())
    roots.push_back(root);
  return roots;
}

inline engine::Rect ScreenArea() {
  return {0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

// A shown text a player sees: letters or digits, not see-through, on the screen.
struct ShownText {
  const engine::ui::Text* text;
  engine::Rect screen;
  float pixels;  // the font size its smallest run draws at, in screen pixels
  bool drawsNothing;
};

// The font size the text's smallest run with letters draws at, in screen
// pixels: its own scale and its parents' on top of the canvas's. 0 where it
// draws no such run or has no size on the screen.
inline float SmallestPixels(const engine::ui::Text& text, const engine::Rect& onScreen,
                            const engine::ui::TextLayout& layout) {
  const engine::Rect local = text.rectTransform()->rect();
  const float units = local.height > 0.5f ? local.height : local.width;
  const float shown = local.height > 0.5f ? onScreen.height : onScreen.width;
  if (!(units > 0.5f) || !(layout.pixelsPerUnit > 0)) return 0;
  // Screen pixels per render pixel of the layout.
  const float scale = shown / (units * layout.pixelsPerUnit);
  float smallest = 0;
  for (const engine::ui::TextLine& line : layout.lines)
    for (const engine::ui::TextSegment& segment : line.segments)
      if (HasLetters(segment.text)) {
        const float px = static_cast<float>(segment.pixelSize) * scale;
        smallest = smallest > 0 ? std::min(smallest, px) : px;
      }
  return smallest;
}

inline std::vector<ShownText> ShownTexts() {
  std::vector<ShownText> shown;
  engine::ui::UiModule::UpdateLayoutIfDue();
  const engine::Rect area = ScreenArea();
  for (engine::GameObject* root : Roots())
    for (engine::ui::Text* text : root->GetComponentsInChildren<engine::ui::Text>(false)) {
      if (!text->enabled() || !HasLetters(text->text())) continue;
      if (text->color().a * GroupAlpha(text->gameObject()) < 0.1f) continue;
      const engine::ui::Canvas* canvas = text->canvas();
      if (!canvas || !canvas->enabled()) continue;
      const std::optional<engine::Rect> on = engine::ui::ScreenRectOf(text->gameObject());
      if (!on || !on->Overlaps(area)) continue;
      const engine::Rect local = text->rectTransform()->rect();
      const engine::ui::TextLayout layout = text->ComputeLayout();
      const float units = local.height > 0.5f ? local.height : local.width;
      if (!(units > 0.5f) || !(layout.pixelsPerUnit > 0)) continue;
      shown.push_back({text, *on, SmallestPixels(*text, *on, layout), layout.lines.empty()});
    }
  return shown;
}

// The kitchen's parts as the level shows them: each station on the
// kitchen's floor layer, each customer standing at the counter with the
// order bubble, the patience bar and the dessert bubble it shows.
struct KitchenPart {
  const engine::GameObject* object;
  engine::Rect screen;
};

inline std::vector<KitchenPart> KitchenParts() {
  std::vector<KitchenPart> parts;
  MenuSystem* host = MenuSystem::instance();
  if (!host || host->currentStateID != StateID::InGameState) return parts;
  InGameState* level = InGameState::instance();
  if (!level || !InGameState::isPlayerPlaying || !level->gameObject()->activeInHierarchy()) return parts;
  const engine::SpriteRenderer* floor = level->KitchenImage.get();
  const engine::Transform* kitchen = floor ? floor->transform()->parent() : nullptr;
  const engine::Camera* camera = engine::Camera::main();
  if (!kitchen || !camera) return parts;
  auto onScreen = [camera](const engine::Rect& w) {
    const engine::Vector3 a = camera->WorldToScreenPoint({w.xMin(), w.yMin(), 0});
    const engine::Vector3 b = camera->WorldToScreenPoint({w.xMax(), w.yMax(), 0});
    return engine::Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  };
  // The stations: what lies over the floor and the counter on the floor's layer.
  for (int i = 0; i < kitchen->childCount(); ++i) {
    const engine::Transform* station = kitchen->GetChild(i);
    if (!station->gameObject()->activeInHierarchy()) continue;
    std::optional<engine::Rect> drawn;
    for (const engine::SpriteRenderer* r :
         station->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(false)) {
      if (!r->isVisible() || !r->sprite() || r->color().a <= 0.0f || r->sortingLayerName() != floor->sortingLayerName())
        continue;
      if (r == floor || r->sortingOrder() <= -5) continue;
      const engine::Rect w = r->WorldBounds();
      if (!drawn) {
        drawn = w;
      } else {
        const float x0 = std::min(drawn->xMin(), w.xMin()), y0 = std::min(drawn->yMin(), w.yMin());
        drawn = engine::Rect{x0, y0, std::max(drawn->xMax(), w.xMax()) - x0, std::max(drawn->yMax(), w.yMax()) - y0};
      }
    }
    if (drawn) parts.push_back({station->gameObject(), onScreen(*drawn)});
  }
  // The customers with their order shown, and what they show beside them.
  if (engine::GameObject* customers = engine::GameObject::Find("Customers"))
    for (int i = 0; i < customers->transform()->childCount(); ++i) {
      const engine::Transform* c = customers->transform()->GetChild(i);
      const engine::Transform* callout = c->Find("ItemPlace");
      if (!c->gameObject()->activeInHierarchy() || !callout || !callout->gameObject()->activeInHierarchy()) continue;
      for (const engine::SpriteRenderer* r : c->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(false))
        if (r->isVisible() && r->sprite() && r->color().a > 0.0f)
          parts.push_back({r->gameObject(), onScreen(r->WorldBounds())});
    }
  return parts;
}

// Looks at the screen as it is now and keeps the faults that lasted.
class Looker {
 public:
  // Whether a text drawn under 12 pixels counts as a fault.
  bool checkTextSize = true;
  // The screens (their root objects' names, or the path of a part of one:
  // that part's texts alone) whose texts are held to 12 pixels; none named
  // holds every screen.
  std::vector<std::string> sizedScreens;

  // `where` names the screen for the faults' lines (a stop of a journey).
  void Look(const std::string& where) {
    ++looks_;
    const engine::Rect area = ScreenArea();
    std::map<std::string, std::string> now;
    for (const ShownText& t : ShownTexts()) {
      const std::string path = PathOf(t.text->gameObject());
      if (t.drawsNothing) {
        now["text " + path] = "draws none of its lines: '" + t.text->text() + "'";
      } else if (checkTextSize && Sized(path) && t.pixels > 0 && t.pixels < kSmallestReadablePixels - 0.25f) {
        char px[32];
        std::snprintf(px, sizeof px, "%.1f px", t.pixels);
        now["text " + path] = std::string(px) + ": '" + t.text->text() + "'";
      }
      ++textsLooked_;
    }
    for (const KitchenPart& p : KitchenParts()) {
      ++kitchenLooked_;
      if (p.screen.xMin() < area.xMin() - 1 || p.screen.yMin() < area.yMin() - 1 || p.screen.xMax() > area.xMax() + 1 ||
          p.screen.yMax() > area.yMax() + 1)
        now["kitchen " + PathOf(p.object)] = "cut: " + Str(p.screen) + " on " + Str(area);
    }
    const float at = engine::Time::unscaledTime();
    std::map<std::string, Lasting> lasting;
    for (const auto& [key, what] : now) {
      const auto was = running_.find(key);
      const Lasting seen = was != running_.end() ? Lasting{was->second.looks + 1, was->second.since} : Lasting{1, at};
      lasting[key] = seen;
      if (seen.looks >= kLooksThatCount && at - seen.since >= kSecondsThatCount - 0.001f &&
          reported_.insert(key).second)
        faults_.push_back(where + ": " + key + " " + what);
    }
    running_ = std::move(lasting);
  }
  const std::vector<std::string>& faults() const { return faults_; }
  int looks() const { return looks_; }
  int textsLooked() const { return textsLooked_; }
  int kitchenLooked() const { return kitchenLooked_; }

  // Looks in a row a fault must last: half a second of looks at the program
  // tests' eighth-of-a-second frames; and the game time from the first of
  // them to the last, so that a journey stepped in finer frames (a popup's
  // growth of half a second looked at sixty times a second) holds its faults
  // to the same half second.
  static constexpr int kLooksThatCount = 4;
  static constexpr float kSecondsThatCount = 0.375f;

 private:
  struct Lasting {
    int looks;
    float since;  // the game's unscaled time at the first look
  };
  bool Sized(const std::string& path) const {
    if (sizedScreens.empty()) return true;
    return std::any_of(sizedScreens.begin(), sizedScreens.end(),
                       [&path](const std::string& s) { return path.rfind(s + "/", 0) == 0; });
  }

  std::map<std::string, Lasting> running_;
  std::set<std::string> reported_;
  std::vector<std::string> faults_;
  int looks_ = 0, textsLooked_ = 0, kitchenLooked_ = 0;
};

}  // namespace readable
