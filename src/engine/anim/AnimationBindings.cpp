/*
 * Reads and writes an object's colour and sprite through the first kind of graphic that answers:
 * the built-in components, then the registered bindings. The animator calls in here for its colour
 * and sprite tracks, and a false result means that nothing on the object could answer. The
 * overloads with KeptGraphics follow the same order but reuse component pointers from an earlier
 * call. The bindings live in one list for the whole program, so they must be registered before the
 * first track that needs them is applied.
 */
#include "engine/anim/AnimationBindings.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// The list is created at first use, so a binding may be added at any point of start-up.
std::vector<GraphicBinding>& bindings() {
  static std::vector<GraphicBinding> b;
  return b;
}

}  // namespace

void AnimationBindings::AddGraphic(GraphicBinding binding) { bindings().push_back(std::move(binding)); }

bool AnimationBindings::GetColor(GameObject& go, Color& out) {
  if (auto* sr = go.GetComponent<SpriteRenderer>()) {
    out = sr->color();
    return true;
  }
  if (auto* g = go.GetComponent<ui::Graphic>()) {
    out = g->color();
    return true;
  }
  // A binding may leave any of its functions empty; it is then passed over for that operation
  // alone.
  for (auto& b : bindings())
    if (b.getColor && b.getColor(go, out)) return true;
  return false;
}

bool AnimationBindings::SetColor(GameObject& go, Color c) {
  if (auto* sr = go.GetComponent<SpriteRenderer>()) {
    sr->set_color(c);
    return true;
  }
  if (auto* g = go.GetComponent<ui::Graphic>()) {
    g->set_color(c);
    return true;
  }
  for (auto& b : bindings())
    if (b.setColor && b.setColor(go, c)) return true;
  return false;
}

bool AnimationBindings::GetSprite(GameObject& go, std::string& out) {
  if (auto* sr = go.GetComponent<SpriteRenderer>()) {
    // A renderer without a sprite still answers, with an empty name, so the search ends here.
    out = sr->sprite() ? sr->sprite()->name() : std::string();
    return true;
  }
  if (auto* img = go.GetComponent<ui::Image>()) {
    out = img->sprite() ? img->sprite()->name() : std::string();
    return true;
  }
  for (auto& b : bindings())
    if (b.getSprite && b.getSprite(go, out)) return true;
  return false;
}

bool AnimationBindings::ShowsSprite(GameObject& go, const std::string& spriteName) {
  auto named = [&](const SpritePtr& sprite) { return sprite ? sprite->name() == spriteName : spriteName.empty(); };
  if (auto* sr = go.GetComponent<SpriteRenderer>()) return named(sr->sprite());
  if (auto* img = go.GetComponent<ui::Image>()) return named(img->sprite());
  std::string have;
  // Only registered bindings can still answer here, and those do copy the name out.
  return GetSprite(go, have) && have == spriteName;
}

bool AnimationBindings::SetSprite(GameObject& go, const std::string& spriteName) {
  SpritePtr sprite = spriteName.empty() ? nullptr : Sprites::Get(spriteName);
  if (auto* sr = go.GetComponent<SpriteRenderer>()) {
    sr->set_sprite(sprite);
    return true;
  }
  if (auto* img = go.GetComponent<ui::Image>()) {
    img->set_sprite(sprite);
    return true;
  }
  // Bindings get the name itself, not the sprite found above.
  for (auto& b : bindings())
    if (b.setSprite && b.setSprite(go, spriteName)) return true;
  return false;
}

namespace {

AnimationBindings::KeptGraphics& Kept(GameObject& go, AnimationBindings::KeptGraphics& kept) {
  // The kept pointers are raw, so object and stamp are compared before any of them is used. Three
  // null pointers are kept as well: an object without built-in graphics is not searched again
  // until its components change.
  if (kept.object == &go && kept.componentsStamp == go.componentsStamp()) return kept;
  kept.object = &go;
  kept.componentsStamp = go.componentsStamp();
  kept.renderer = go.GetComponent<SpriteRenderer>();
  kept.graphic = go.GetComponent<ui::Graphic>();
  kept.image = go.GetComponent<ui::Image>();
  return kept;
}

}  // namespace

bool AnimationBindings::GetColor(GameObject& go, Color& out, KeptGraphics& kept) {
  const KeptGraphics& found = Kept(go, kept);
  if (found.renderer) {
    out = found.renderer->color();
    return true;
  }
  if (found.graphic) {
    out = found.graphic->color();
    return true;
  }
  for (auto& b : bindings())
    if (b.getColor && b.getColor(go, out)) return true;
  return false;
}

bool AnimationBindings::SetColor(GameObject& go, Color c, KeptGraphics& kept) {
  const KeptGraphics& found = Kept(go, kept);
  if (found.renderer) {
    found.renderer->set_color(c);
    return true;
  }
  if (found.graphic) {
    found.graphic->set_color(c);
    return true;
  }
  for (auto& b : bindings())
    if (b.setColor && b.setColor(go, c)) return true;
  return false;
}

bool AnimationBindings::ShowsSprite(GameObject& go, const std::string& spriteName, KeptGraphics& kept) {
  auto named = [&](const SpritePtr& sprite) { return sprite ? sprite->name() == spriteName : spriteName.empty(); };
  const KeptGraphics& found = Kept(go, kept);
  if (found.renderer) return named(found.renderer->sprite());
  if (found.image) return named(found.image->sprite());
  std::string have;
  return GetSprite(go, have) && have == spriteName;
}

void AnimationBindings::ResetForTests() { bindings().clear(); }

}  // namespace engine
