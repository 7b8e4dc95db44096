/*
 * Records the name of the sprite a marked object shows, and repaints marked UI images through a
 * name lookup the caller supplies.
 */
#include "content/bundles/SpriteBundle.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"

void SpriteBundle::OnGetSpriteName() {
  std::string name;
  // The sprite renderer takes precedence: if one exists but holds no sprite, the UI image is not
  // tried and spriteName keeps its value.
  if (auto* renderer = GetComponent<engine::SpriteRenderer>()) {
    if (renderer->sprite()) name = renderer->sprite()->name();
  } else if (auto* image = GetComponent<engine::ui::Image>()) {
    if (image->sprite()) name = image->sprite()->name();
  }
  if (!name.empty()) spriteName = std::move(name);
}

int RepaintMarkedImages(engine::GameObject* view,
                        const std::function<std::shared_ptr<engine::Sprite>(const std::string&)>& lookup) {
  if (!engine::IsAlive(view) || !lookup) return 0;
  int repainted = 0;
  for (SpriteBundle* marked : view->GetComponentsInChildren<SpriteBundle>(true)) {
    auto* image = marked->GetComponent<engine::ui::Image>();
    if (!image) continue;
    if (std::shared_ptr<engine::Sprite> sprite = lookup(marked->spriteName)) {
      image->set_sprite(std::move(sprite));
      ++repainted;
    }
  }
  return repainted;
}
